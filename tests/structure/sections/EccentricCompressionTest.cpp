#include "SectionCheckFixtures.h"
#include "ThrownMessage.h"

#include "kernel/KernelTypes.h"
#include "records/NumberText.h"
#include "sections/EccentricCompression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr double kFcd = 13.8, kFsd = 280, kEs = 200000;

double Bars(int n, double d) { return n * kPi * d * d / 4 / 1e6; } // m²

// Root of an increasing function on [a, b] by plain bisection.
double Bisect(const std::function<double(double)>& f, double a, double b)
{
    for (int k = 0; k < 200; ++k) {
        const double m = (a + b) / 2;
        (f(m) < 0 ? a : b) = m;
    }
    return (a + b) / 2;
}

TSectionData Data(const TOLines& s, int crClass = 2)
{
    TSectionData d = GetSectionDataOfSecOlines(s);
    d.crClass = crClass;
    return d;
}

// A 0.4 x 0.6 column, C30, HRB335, 4 bars of 22 mm each side at 0.04.
TEccentricInput Column(double Nd, double Md, double L = 4)
{
    TEccentricInput in;
    in.Nd = Nd;
    in.Md = Md;
    in.L = L;
    in.support = 2;
    in.gjClass = 1;
    in.dc = in.dt = 22;
    in.nc = in.nt = 4;
    in.asc = in.as = 0.04;
    return in;
}

} // namespace

TEST(EccentricCompression, RectangleInLargeAndSmallEccentricityEqualsTheClosedForm)
{
    const TOLines s = RectSection(0.4, 0.6);
    const double b = 0.4, h = 0.6, h0 = 0.56, a = 0.04, As = Bars(4, 22);
    for (const double Nd : {500.0, 2500.0}) {
        const TEccentricInput in = Column(Nd, 250);
        const TEccentricResult r = CheckEccentricCompression(s, Data(s), in);
        // η of JTG 5.3.10 (l0/i = 23 > 17.5).
        const double e0 = 250 / Nd, z1 = std::min(1.0, 0.2 + 2.7 * e0 / h0), z2 = std::min(1.0, 1.15 - 0.04 / h);
        const double eta = 1 + (4 / h) * (4 / h) * z1 * z2 * h0 / (1400 * e0);
        EXPECT_NEAR(r.eta, eta, 1e-12);
        const double es = eta * e0 + h / 2 - a;
        // Moments about the tension bars, forces along the axis.
        auto sigma = [&](double x, bool large) {
            return large ? kFsd : std::clamp(0.0033 * kEs * (0.8 * h0 / x - 1), -kFsd, kFsd);
        };
        auto N = [&](double x, bool large) { return kFcd * b * x + kFsd * As - sigma(x, large) * As; };
        auto residual = [&](double x, bool large) {
            return N(x, large) * es - kFcd * b * x * (h0 - x / 2) - kFsd * As * (h0 - a);
        };
        const double xl = Bisect([&](double x) { return residual(x, true); }, 0.0, h);
        const bool large = xl <= 0.56 * h0;
        const double x = large ? xl : Bisect([&](double x) { return residual(x, false); }, 0.56 * h0, h);
        EXPECT_EQ(r.small, !large) << Nd;
        EXPECT_NEAR(r.x, x, 1e-6) << Nd;
        EXPECT_NEAR(r.Nu, N(x, large) * 1000, 0.05) << Nd;
        EXPECT_EQ(r.lines[39], large ? QStringLiteral(" 13、偏心受压构件计算类型：大偏心受压构件")
                                     : QStringLiteral(" 13、偏心受压构件计算类型：小偏心受压构件"));
        EXPECT_EQ(r.lines[44], QStringLiteral(" 18、截面轴向承载力(kN)：") + FloatToStr(RoundByFormat(r.Nu, 2)));
    }
}

TEST(EccentricCompression, CapacityIsContinuousAtTheLargeSmallBoundary)
{
    const TOLines s = RectSection(0.4, 0.6);
    const TSectionData d = Data(s);
    // The moment at which the member turns small-eccentric, to 1e-4 kN·m.
    double lo = 50, hi = 2000;
    while (hi - lo > 1e-4) {
        const double m = (lo + hi) / 2;
        (CheckEccentricCompression(s, d, Column(1500, m)).small ? lo : hi) = m;
    }
    const TEccentricResult small = CheckEccentricCompression(s, d, Column(1500, lo));
    const TEccentricResult large = CheckEccentricCompression(s, d, Column(1500, hi));
    ASSERT_TRUE(small.small);
    ASSERT_FALSE(large.small);
    EXPECT_NEAR(small.Nu, large.Nu, 0.2);
    EXPECT_LE(small.sigma, kFsd);
}

TEST(EccentricCompression, TeeLeverArmsAboutTheCentroid)
{
    // Flange 1.2 x 0.2 on a 0.4 web, 0.8 high; the zone stays in the flange,
    // so the section acts as a rectangle 1.2 wide with es about the centroid.
    const TOLines s = TeeSection(1.2, 0.2, 0.4, 0.8);
    const TSectionData d = Data(s);
    TEccentricInput in = Column(1500, 450, 1);
    const TEccentricResult r = CheckEccentricCompression(s, d, in);
    EXPECT_EQ(r.eta, 1);
    const double h0 = 0.76, a = 0.04, As = Bars(4, 22), e0 = 0.3;
    const double es = e0 + h0 - d.secYs;
    ASSERT_GT(std::fabs(d.secYs - 0.4), 0.05);
    // fcd·bf·x·es = fcd·bf·x·(h0 − x/2) + f'sd·A's·(h0 − a') with equal bars.
    const double k = kFcd * 1.2;
    const double x = (-(k * (es - h0)) + std::sqrt(k * k * (es - h0) * (es - h0) + 2 * k * kFsd * As * (h0 - a))) / k;
    ASSERT_LT(x, 0.2);
    ASSERT_GT(x, 2 * a);
    EXPECT_NEAR(r.x, x, 1e-6);
    EXPECT_NEAR(r.es, es, 1e-12);
    EXPECT_NEAR(r.Nu, k * x * 1000, 0.05);
}

// 0.4 x 0.6, C30, HRB335, 8 bars of 25 mm at the top, 2 of 16 mm at the
// bottom, both at 0.04; 1 m long (η = 1).
TEccentricInput HeavyTop(double Nd, double e0)
{
    TEccentricInput in = Column(Nd, Nd * e0, 1);
    in.dc = 25;
    in.nc = 8;
    in.dt = 16;
    in.nt = 2;
    return in;
}

TEST(EccentricCompression, ForceBetweenTheCentroidsIsCheckedOnTheFarSide)
{
    // e0 = 0.02 puts the force between the geometric centroid (0.3 from the
    // top) and the plastic one (heavy top bars), inside both bar groups.
    const TOLines s = RectSection(0.4, 0.6);
    const double b = 0.4, h = 0.6, a = 0.04, h0 = h - a, e0 = 0.02;
    const double Asp = Bars(8, 25), As = Bars(2, 16);
    const double plastic =
        (kFcd * b * h * h / 2 + kFsd * Asp * a + kFsd * As * h0) / (kFcd * b * h + kFsd * (Asp + As));
    ASSERT_LT(plastic, h / 2 - e0);
    // The zone would pass the bottom: x = h, σs by strain compatibility there.
    const double sigma = 0.0033 * kEs * (0.8 * h0 / h - 1);
    const double Nu = (kFcd * b * h + kFsd * Asp - sigma * As) * 1000;
    // Moments about the top bars with the whole section at fcd and the
    // bottom bars at f'sd, e' = h/2 − e0 − a's.
    const double eFar = h / 2 - e0 - a, hp0 = h - a;
    const double NuFar = (kFcd * b * h * (hp0 - h / 2) + kFsd * As * (hp0 - a)) * 1000 / eFar;
    ASSERT_LT(NuFar, Nu);
    const struct
    {
        double design;
        bool passes;
    } cases[] = {{NuFar - 10, true}, {NuFar + 10, false}, {Nu + 10, false}};
    for (const auto& c : cases) {
        const TEccentricResult r = CheckEccentricCompression(s, Data(s), HeavyTop(c.design, e0));
        EXPECT_TRUE(r.small);
        EXPECT_DOUBLE_EQ(r.x, h);
        EXPECT_NEAR(r.sigma, sigma, 1e-9);
        EXPECT_NEAR(r.Nu, Nu, 1e-6);
        ASSERT_TRUE(r.farSide);
        EXPECT_NEAR(r.NuFar, NuFar, 1e-6);
        EXPECT_EQ(r.capacity, c.passes) << c.design;
        const qsizetype at =
            r.lines.indexOf(QStringLiteral(" 18、截面轴向承载力(kN)：") + FloatToStr(RoundByFormat(Nu, 2)));
        ASSERT_GE(at, 0);
        EXPECT_EQ(
            r.lines[at + 1],
            QStringLiteral(" 18.1、轴向力作用于两侧钢筋合力点之间，远离轴向力一侧混凝土压碎时截面轴向承载力(kN)：") +
                FloatToStr(RoundByFormat(NuFar, 2)));
        EXPECT_TRUE(
            r.lines.last().startsWith(c.passes ? QStringLiteral(" 20、vvvvvvvv") : QStringLiteral(" 20、xxxxxxxxx")));
    }
    // A force outside the top bars (e' < 0) and a large eccentricity have no
    // far-side check.
    EXPECT_FALSE(CheckEccentricCompression(s, Data(s), HeavyTop(3000, 0.27)).farSide);
    const TEccentricResult large = CheckEccentricCompression(s, Data(s), Column(500, 250));
    EXPECT_FALSE(large.small);
    EXPECT_FALSE(large.farSide);
}

TEST(EccentricCompression, ShallowZoneTakesMomentsAboutTheCompressionBars)
{
    // a' = 0.1 and a large eccentricity: x < 2a', Nu·e's = fsd·As·(h0 − a').
    const TOLines s = RectSection(0.4, 0.6);
    TEccentricInput in = Column(200, 400, 1);
    in.asc = 0.1;
    const TEccentricResult r = CheckEccentricCompression(s, Data(s), in);
    ASSERT_LT(r.x, 0.2);
    const double esp = 2 - 0.3 + 0.1;
    EXPECT_NEAR(r.Nu, kFsd * Bars(4, 22) * (0.56 - 0.1) / esp * 1000, 1e-6);
    EXPECT_EQ(r.lines[42], QString(39, QLatin1Char('x')));
}

TEST(EccentricCompression, StabilityPartAndItsLimits)
{
    const TOLines s = RectSection(0.4, 0.6);
    TSectionData d = Data(s);
    TEccentricInput in = Column(1000, 100, 4);
    // Support factors; l0/i 17.5 is the limit of η.
    const double factors[] = {0.5, 0.7, 1.0, 2.0};
    for (int k = 0; k < 4; ++k) {
        in.support = k;
        EXPECT_NEAR(CheckEccentricCompression(s, d, in).L0, 4 * factors[k], 1e-12);
    }
    const double i = 0.6 / std::sqrt(12.0);
    EXPECT_EQ(EccentricityFactor(0.1, 0.6, 0.56, 17.5 * i, i), 1);
    EXPECT_GT(EccentricityFactor(0.1, 0.6, 0.56, 17.6 * i, i), 1);
    in.support = 2;
    EXPECT_EQ(CheckEccentricCompression(s, d, Column(1000, 100, 17 * i)).lines[35],
              QStringLiteral(" 8、L0/i<=17.5,偏心距增大系数eta=1"));

    // ρ exactly 0.03 keeps the full area, 0.0301 prints A − Ast.
    const double Ast = 2 * Bars(4, 22);
    for (const double rho : {0.03, 0.0301}) {
        d.Area = Ast / rho;
        while (Ast / d.Area > rho)
            d.Area = std::nextafter(d.Area, 1.0);
        const TEccentricResult r = CheckEccentricCompression(s, d, in);
        const bool deduct = rho > 0.03;
        EXPECT_EQ(r.Aeff, deduct ? d.Area - Ast : d.Area);
        EXPECT_EQ(
            r.lines.contains(QStringLiteral("因配筋率大于3%扣除钢筋面积后的构件截面面积：") + FloatToStr(d.Area - Ast)),
            deduct);
        EXPECT_NEAR(r.Nu1, RoundByFormat(0.9 * r.phi * (kFcd * r.Aeff + kFsd * Ast) * 1000, 2), 1e-9);
    }
    // A capacity equal to the design force fails.
    d = Data(s);
    const double nu1 = CheckEccentricCompression(s, d, in).Nu1;
    in.Nd = nu1;
    in.Md = 10;
    const TEccentricResult eq = CheckEccentricCompression(s, d, in);
    EXPECT_FALSE(eq.stable);
    EXPECT_TRUE(eq.lines[19].startsWith(QStringLiteral(" 17、xxxxxxxxx")));

    EXPECT_FALSE(ThrownMessage([&] { CheckEccentricCompression(s, d, Column(1000, 0)); }).isEmpty());
    EXPECT_FALSE(ThrownMessage([&] { CheckEccentricCompression(s, d, Column(0, 100)); }).isEmpty());
}

TEST(EccentricCompression, HighGradesTakeTheirStrainAndBlockFactor)
{
    const struct
    {
        int grade;
        double ecu, beta;
    } cases[] = {{30, 0.0033, 0.8}, {50, 0.0033, 0.8}, {60, 0.0032, 0.78}, {80, 0.003, 0.74}};
    for (const auto& c : cases) {
        double ecu = 0, beta = 0;
        ConcreteUltimateStrain(c.grade, ecu, beta);
        EXPECT_NEAR(ecu, c.ecu, 1e-15) << c.grade;
        EXPECT_NEAR(beta, c.beta, 1e-15) << c.grade;
    }
    // C80 takes the table's ξb, the formula β/(1 + fsd/(Es·εcu)) = 0.5045 rounded.
    EXPECT_DOUBLE_EQ(EccentricLimitRatio(1, 12), 0.50);
    EXPECT_NEAR(EccentricLimitRatio(1, 12), 0.74 / (1 + 280 / (kEs * 0.003)), 0.005);
    const TOLines s = RectSection(0.4, 0.6);
    const TEccentricResult r = CheckEccentricCompression(s, Data(s, 12), Column(5000, 100));
    EXPECT_TRUE(r.small);
    EXPECT_NEAR(r.sigma, std::clamp(0.003 * kEs * (0.74 * 0.56 / r.x - 1), -kFsd, kFsd), 1e-9);
}

namespace {

// Independent strain compatibility of a circle: closed-form segments.
struct TCircleCase
{
    double D, a, ds, Nd, Md;
    int n;
};

double CircleCapacity(const TCircleCase& c, double& xOut)
{
    const double R = c.D / 2, e = c.Md / c.Nd, Ab = kPi * std::pow(c.ds / 1000, 2) / 4, fsd = kFsd;
    const double cTop = e - R; // force line above the top
    auto segment = [&](double d, double& area, double& depth) {
        d = std::clamp(d, 0.0, 2 * R);
        const double t = std::acos((R - d) / R);
        area = R * R * (t - std::sin(t) * std::cos(t));
        const double ybar = area > 0 ? 2 * std::pow(R * std::sin(t), 3) / (3 * area) : R;
        depth = R - ybar; // centroid below the top
    };
    auto sigma = [&](double x, double y) { return std::clamp(kEs * 0.0033 * (x - R + y) / x, -fsd, fsd); };
    auto beta = [&](double x) { return x / c.D <= 1 ? 0.8 : 1.067 - 0.267 * x / c.D; };
    auto W = [&](double x) {
        double area = 0, depth = 0;
        segment(beta(x) * x, area, depth);
        double w = kFcd * area * (cTop + depth);
        for (int k = 0; k < c.n; ++k) {
            const double y = (R - c.a) * std::sin(2 * kPi * k / c.n);
            w += sigma(x, y) * Ab * (cTop + R - y);
        }
        return w;
    };
    // W changes sign once past the start 2a/0.8.
    double x0 = 2.5 * c.a, x1 = x0;
    const double w0 = W(x0 + 0.002);
    while (W(x1 + 0.002) * w0 > 0)
        x1 += 0.002;
    x0 = x1;
    x1 += 0.002;
    for (int k = 0; k < 100; ++k) {
        const double m = (x0 + x1) / 2;
        (W(m) * w0 > 0 ? x0 : x1) = m;
    }
    const double x = xOut = (x0 + x1) / 2;
    double area = 0, depth = 0;
    segment(beta(x) * x, area, depth);
    double n = kFcd * area;
    for (int k = 0; k < c.n; ++k)
        n += sigma(x, (R - c.a) * std::sin(2 * kPi * k / c.n)) * Ab;
    return n * 1000;
}

} // namespace

TEST(CircularEccentricCompression, CapacityEqualsStrainCompatibilityOfTheCircle)
{
    for (const TCircleCase c : {TCircleCase{1.0, 0.06, 25, 2000, 600, 12}, TCircleCase{0.8, 0.06, 20, 3000, 300, 10}}) {
        const TOLines s = CircleSection(c.D);
        TSectionData d = Data(s);
        TCircularEccentricInput in;
        in.Nd = c.Nd;
        in.Md = c.Md;
        in.L = 1;
        in.gjClass = 1;
        in.ds = c.ds;
        in.n = c.n;
        in.a = c.a;
        in.crClass = 2;
        const TCircularEccentricResult r = CheckCircularEccentricCompression(s, d, in);
        double x = 0;
        const double nu = CircleCapacity(c, x);
        EXPECT_NEAR(r.R, c.D / 2, 1e-12);
        EXPECT_NEAR(r.x, x, 1e-5) << c.D;
        EXPECT_NEAR(r.Nu, nu, 0.5) << c.D;
        EXPECT_EQ(r.lines[17], QStringLiteral(" 16、截面轴向承载力(kN)：") + FloatToStr(RoundByFormat(r.Nu, 1)));
        EXPECT_EQ(r.lines.size(), 19);
    }
}

TEST(CircularEccentricCompression, RefusalsInTheirOrder)
{
    const struct
    {
        double D;
        int n;
        double ds, a;
        const char* message; // empty: accepted
    } cases[] = {
        {1.0, 6, 25, 0.06, ""},
        {1.0, 5, 25, 0.06, "纵向受力钢筋的根数<6,不符合规范要求!"},
        {0.4, 8, 25, 0.06, ""},
        {0.38, 8, 25, 0.06, "圆形截面直径<0.4m,不符合规范要求!"},
        {0.38, 5, 25, 0.06, "纵向受力钢筋的根数<6,不符合规范要求!"},
        {1.0, 8, 12, 0.06, ""},
        {1.0, 8, 10, 0.06, "纵向钢筋的直径<12mm,不符合规范要求!"},
        {1.0, 8, 25, 0.059, ""},
        {1.0, 8, 25, 0.058, "纵向钢筋的保护层厚度<60mm,不符合规范要求!"},
    };
    for (const auto& c : cases) {
        const TOLines s = CircleSection(c.D);
        TCircularEccentricInput in;
        in.Nd = 1000;
        in.Md = 100;
        in.n = c.n;
        in.ds = c.ds;
        in.a = c.a;
        EXPECT_EQ(ThrownMessage([&] { CheckCircularEccentricCompression(s, Data(s), in); }),
                  QString::fromUtf8(c.message))
            << c.D << " " << c.n << " " << c.ds << " " << c.a;
    }
    // A section that is not a circle has no radius.
    const TOLines r = RectSection(1, 1);
    EXPECT_EQ(ThrownMessage([&] { CheckCircularEccentricCompression(r, Data(r), TCircularEccentricInput()); }),
              QStringLiteral("圆形截面直径<0.4m,不符合规范要求!"));
    const TOLines s = CircleSection(1);
    TCircularEccentricInput in;
    in.a = 0.06;
    in.Md = 0;
    EXPECT_FALSE(ThrownMessage([&] { CheckCircularEccentricCompression(s, Data(s), in); }).isEmpty());
}
