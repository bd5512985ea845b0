#include "traverse/RigorousTraverse.h"
#include "PrintQString.h"

#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

const double kPi = std::acos(-1.0);

double Dms(double d, double m, double s) { return d + m / 60 + s / 3600; }

double Wrap360(double a)
{
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}

// Azimuth in degrees by atan2, independent of the code's quadrant rules.
double Az(double x1, double y1, double x2, double y2) { return Wrap360(std::atan2(y2 - y1, x2 - x1) * 180 / kPi); }

// Solves M z = v by Gaussian elimination with partial pivoting.
std::vector<double> Solve(std::vector<std::vector<double>> M, std::vector<double> v)
{
    const size_t m = v.size();
    for (size_t c = 0; c < m; ++c) {
        size_t p = c;
        for (size_t r = c + 1; r < m; ++r)
            if (std::fabs(M[r][c]) > std::fabs(M[p][c]))
                p = r;
        std::swap(M[c], M[p]);
        std::swap(v[c], v[p]);
        for (size_t r = c + 1; r < m; ++r) {
            const double f = M[r][c] / M[c][c];
            for (size_t k = c; k < m; ++k)
                M[r][k] -= f * M[c][k];
            v[r] -= f * v[c];
        }
    }
    std::vector<double> z(m);
    for (size_t c = m; c-- > 0;) {
        double s = v[c];
        for (size_t k = c + 1; k < m; ++k)
            s -= M[c][k] * z[k];
        z[c] = s / M[c][c];
    }
    return z;
}

// An iterated weighted least-squares solution of a connecting traverse with
// left angles: the observation functions are evaluated exactly (atan2,
// hypot), the Jacobian by central differences, iterated until the step is
// below 1e-9 m. Returns X, Y of all stations.
struct TReference
{
    std::vector<double> X, Y;
    double vtpv = 0;
    std::vector<double> qxx, qyy;     // cofactors of the new stations' X and Y
    std::vector<double> sideRelative; // S / MS of every side
};

TReference IteratedAdjustment(double a0, double an, std::vector<double> X, std::vector<double> Y,
                              const std::vector<double>& beta, const std::vector<double>& S,
                              const std::vector<double>& pS)
{
    const size_t n = X.size();
    const size_t m = 2 * (n - 2);
    const auto observe = [&](const std::vector<double>& x, const std::vector<double>& y) {
        std::vector<double> f;
        for (size_t i = 0; i < n; ++i) {
            const double back = i == 0 ? Wrap360(a0 + 180) : Az(x[i], y[i], x[i - 1], y[i - 1]);
            const double fwd = i == n - 1 ? an : Az(x[i], y[i], x[i + 1], y[i + 1]);
            f.push_back(Wrap360(fwd - back) * 3600);
        }
        for (size_t j = 0; j + 1 < n; ++j)
            f.push_back(std::hypot(x[j + 1] - x[j], y[j + 1] - y[j]));
        return f;
    };
    std::vector<double> obs, w;
    for (double b : beta)
        obs.push_back(b * 3600), w.push_back(1);
    for (size_t j = 0; j < S.size(); ++j)
        obs.push_back(S[j]), w.push_back(pS[j]);
    TReference ref;
    std::vector<std::vector<double>> J;
    // The normal matrix and right-hand side at the current stations.
    const auto normals = [&](std::vector<std::vector<double>>& N, std::vector<double>& rhs) {
        const std::vector<double> f0 = observe(X, Y);
        J.assign(obs.size(), std::vector<double>(m));
        for (size_t u = 0; u < m; ++u) {
            const double h = 1e-4;
            std::vector<double> xp = X, yp = Y, xm = X, ym = Y;
            (u % 2 == 0 ? xp : yp)[1 + u / 2] += h;
            (u % 2 == 0 ? xm : ym)[1 + u / 2] -= h;
            const std::vector<double> fp = observe(xp, yp), fm = observe(xm, ym);
            for (size_t o = 0; o < obs.size(); ++o)
                J[o][u] = (fp[o] - fm[o]) / (2 * h);
        }
        N.assign(m, std::vector<double>(m, 0.0));
        rhs.assign(m, 0.0);
        for (size_t o = 0; o < obs.size(); ++o) {
            double d = obs[o] - f0[o];
            if (o < n)
                d = std::remainder(d, 1296000.0);
            for (size_t a = 0; a < m; ++a) {
                rhs[a] += J[o][a] * w[o] * d;
                for (size_t b = 0; b < m; ++b)
                    N[a][b] += J[o][a] * w[o] * J[o][b];
            }
        }
    };
    std::vector<std::vector<double>> N;
    std::vector<double> rhs;
    for (int iter = 0; iter < 50; ++iter) {
        normals(N, rhs);
        const std::vector<double> dz = Solve(N, rhs);
        double step = 0;
        for (size_t u = 0; u < m; ++u) {
            (u % 2 == 0 ? X : Y)[1 + u / 2] += dz[u];
            step = std::max(step, std::fabs(dz[u]));
        }
        if (step < 1e-9)
            break;
    }
    const std::vector<double> f = observe(X, Y);
    for (size_t o = 0; o < obs.size(); ++o) {
        double d = obs[o] - f[o];
        if (o < n)
            d = std::remainder(d, 1296000.0);
        ref.vtpv += w[o] * d * d;
    }
    ref.X = X, ref.Y = Y;
    // Cofactors: the dense inverse of the normal matrix.
    normals(N, rhs);
    std::vector<std::vector<double>> Q;
    for (size_t u = 0; u < m; ++u) {
        std::vector<double> e(m, 0.0);
        e[u] = 1;
        Q.push_back(Solve(N, e));
        (u % 2 == 0 ? ref.qxx : ref.qyy).push_back(Q[u][u]);
    }
    // A side's error from the cofactor of its length, hᵀQh with h its row
    // of the Jacobian; its own adjusted length over it.
    const double sigma0 = std::sqrt(ref.vtpv / 3);
    for (size_t j = 0; j + 1 < n; ++j) {
        const std::vector<double>& h = J[n + j];
        double q = 0;
        for (size_t a = 0; a < m; ++a)
            for (size_t b = 0; b < m; ++b)
                q += h[a] * Q[a][b] * h[b];
        ref.sideRelative.push_back(std::hypot(X[j + 1] - X[j], Y[j + 1] - Y[j]) / (sigma0 * std::sqrt(q)));
    }
    return ref;
}

// Checks the adjustment of a traverse against the iterated reference.
void ExpectMatchesReference(const TRigorousTraverseInput& in, double a0, double an, double tolerance)
{
    TRigorousTraverseInput full = in;
    full.decimals = 12;
    const TRigorousTraverseResult r = AdjustRigorousTraverse(full);
    const int n = in.count();
    std::vector<double> beta, S, pS, X(n), Y(n);
    for (int i = 0; i < n; ++i)
        beta.push_back(GetRealAngleOfDuFenMiao(in.angles[i]));
    const double mb = in.mBeta.toDouble(), a = in.sideA.toDouble(), b = in.sideB.toDouble();
    for (int j = 0; j < n - 1; ++j) {
        S.push_back(in.sides[j].toDouble());
        const double ms = in.sideForm == spSquareRoot ? a + b * std::sqrt(S[j])
                          : in.sideForm == spLinear   ? a + b * S[j] / 1000
                                                      : std::hypot(a, b * S[j] / 1000);
        pS.push_back(mb * mb / (ms * ms * 1e-6));
    }
    X[0] = in.BX.toDouble(), Y[0] = in.BY.toDouble(), X[n - 1] = in.CX.toDouble(), Y[n - 1] = in.CY.toDouble();
    // Start from the stations carried along the traverse.
    double az = a0;
    for (int i = 1; i < n - 1; ++i) {
        az = Wrap360(az + 180 + beta[i - 1]);
        X[i] = X[i - 1] + S[i - 1] * std::cos(az * kPi / 180);
        Y[i] = Y[i - 1] + S[i - 1] * std::sin(az * kPi / 180);
    }
    const TReference ref = IteratedAdjustment(a0, an, X, Y, beta, S, pS);
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(r.X[i], ref.X[i], tolerance) << "station " << i + 1;
        EXPECT_NEAR(r.Y[i], ref.Y[i], tolerance) << "station " << i + 1;
    }
    EXPECT_EQ(r.redundancy, 3);
    EXPECT_NEAR(r.pvv, ref.vtpv, 1e4 * tolerance * std::max(1.0, ref.vtpv));
    EXPECT_NEAR(r.sigma0, std::sqrt(ref.vtpv / 3), 1e4 * tolerance);
    // Point errors from the cofactors of the dense inverse.
    ASSERT_EQ(r.points.size(), n - 2);
    for (int p = 0; p < n - 2; ++p) {
        EXPECT_NEAR(r.points[p].MX, 1000 * r.sigma0 * std::sqrt(ref.qxx[p]), 1e-3 * r.points[p].MX) << p;
        EXPECT_NEAR(r.points[p].MY, 1000 * r.sigma0 * std::sqrt(ref.qyy[p]), 1e-3 * r.points[p].MY) << p;
    }
    // Each side's relative precision is its own length over its own error;
    // the weakest side has the smallest.
    ASSERT_EQ(r.sideRelative.size(), n - 1);
    int weakest = 0;
    for (int j = 0; j < n - 1; ++j) {
        EXPECT_NEAR(r.sideRelative[j], ref.sideRelative[j], 1e-3 * ref.sideRelative[j]) << "side " << j + 1;
        if (ref.sideRelative[j] < ref.sideRelative[weakest])
            weakest = j;
    }
    EXPECT_EQ(r.weakestSide, weakest);
}

TRigorousTraverseInput AsRightAngles(TRigorousTraverseInput in)
{
    in.rightAngles = true;
    for (QString& a : in.angles)
        a = GetDuFenMiaoOfAngleEx(360 - GetRealAngleOfDuFenMiao(a));
    return in;
}

} // namespace

TEST(RigorousTraverse, ExampleThreeMatchesIteratedLeastSquares)
{
    const TRigorousTraverseInput in = RigorousTraverseExample(2);
    ExpectMatchesReference(in, Dms(226, 44, 59), Dms(267, 57, 29), 1e-4);
}

TEST(RigorousTraverse, ExampleOneByCoordinatesMatchesIteratedLeastSquares)
{
    const TRigorousTraverseInput in = RigorousTraverseExample(0);
    const double a0 = Az(312303.586, 499860.308, 311970.966, 499740.297);
    const double an = Az(303521.015, 497684.195, 303069.052, 497407.154);
    // 19 stations: one linearised pass stops up to 0.15 mm short; the
    // relinearised solution is the least-squares one.
    ExpectMatchesReference(in, a0, an, 1e-4);
}

TEST(RigorousTraverse, LongWindingTraverseMatchesIteratedLeastSquares)
{
    // 30 stations with errors of a few seconds and millimetres: the banded
    // solution and the band of the inverse against the dense reference.
    const int n = 30;
    std::vector<double> X(n), Y(n), az(n + 1);
    az[0] = 80, az[n] = 95;
    for (int j = 1; j < n; ++j) {
        az[j] = 90 + 25 * std::sin(j * 0.37);
        const double s = 200 + 20 * std::sin(j * 1.3);
        X[j] = X[j - 1] + s * std::cos(az[j] * kPi / 180);
        Y[j] = Y[j - 1] + s * std::sin(az[j] * kPi / 180);
    }
    TRigorousTraverseInput in;
    for (int i = 0; i < n; ++i) {
        in.names << QStringLiteral("P%1").arg(i + 1);
        const double beta = Wrap360(az[i + 1] - az[i] - 180) * 3600 + 3 * std::sin(i * 2.1);
        in.angles << QStringLiteral("0,0,%1").arg(beta, 0, 'f', 1);
        in.sides << (i + 1 < n ? QString::number(
                                     std::hypot(X[i + 1] - X[i], Y[i + 1] - Y[i]) + 0.004 * std::cos(i * 0.9), 'f', 3)
                               : QString());
    }
    in.Edit1 = QStringLiteral("80"), in.Edit3 = QStringLiteral("95");
    in.BX = QStringLiteral("0"), in.BY = QStringLiteral("0");
    in.CX = QString::number(X[n - 1], 'f', 3), in.CY = QString::number(Y[n - 1], 'f', 3);
    in.mBeta = QStringLiteral("5"), in.sideA = QStringLiteral("2"), in.sideB = QStringLiteral("2");
    in.sideForm = spLinear;
    ExpectMatchesReference(in, 80, 95, 1e-4);
}

TEST(RigorousTraverse, RightAnglesGiveTheLeftAngleSolution)
{
    for (int example : {0, 1, 2}) {
        const TRigorousTraverseInput left = RigorousTraverseExample(example);
        const TRigorousTraverseResult l = AdjustRigorousTraverse(left);
        const TRigorousTraverseResult r = AdjustRigorousTraverse(AsRightAngles(left));
        ASSERT_EQ(l.X.size(), r.X.size());
        for (int i = 0; i < l.X.size(); ++i) {
            EXPECT_NEAR(l.X[i], r.X[i], 1e-9);
            EXPECT_NEAR(l.Y[i], r.Y[i], 1e-9);
        }
        for (int i = 0; i < l.angleCorrections.size(); ++i)
            EXPECT_NEAR(l.angleCorrections[i], -r.angleCorrections[i], 1e-6);
        EXPECT_NEAR(l.sigma0, r.sigma0, 1e-9);
        EXPECT_NEAR(l.points[l.weakestPoint].MP, r.points[r.weakestPoint].MP, 1e-9);
    }
}

TEST(RigorousTraverse, PrecisionOfTheSinglePointOfExampleThree)
{
    // One new point: its ellipse from the 2x2 cofactor matrix must satisfy
    // E^2 + F^2 = MX^2 + MY^2 = MP^2, and both sides touch known stations,
    // so their relative ellipses are the point's.
    const TRigorousTraverseResult r = AdjustRigorousTraverse(RigorousTraverseExample(2));
    ASSERT_EQ(r.points.size(), 1);
    const TRigorousPointPrecision& p = r.points[0];
    EXPECT_NEAR(p.E * p.E + p.F * p.F, p.MP * p.MP, 1e-9);
    EXPECT_GE(p.E, p.F);
    EXPECT_EQ(r.weakestPoint, 0);
    EXPECT_TRUE(r.weakestSide == 0 || r.weakestSide == 1);
    for (const TRigorousPointPrecision& s : r.sideEllipses) {
        EXPECT_DOUBLE_EQ(s.E, p.E);
        EXPECT_DOUBLE_EQ(s.T, p.T);
    }
    // Every angle error equals sigma0 (weight 1); a side's is sigma0/sqrt(P) in mm.
    for (int j = 0; j < r.sideErrors.size(); ++j)
        EXPECT_NEAR(r.sideErrors[j], 1000 * r.sigma0 / std::sqrt(r.sideWeights[j]), 1e-9);
}

TEST(RigorousTraverse, AngleTexts)
{
    struct Case
    {
        const char* text;
        double degrees;
    };
    for (const Case& c : {Case{"226,44,59", Dms(226, 44, 59)}, Case{"226:44:59", Dms(226, 44, 59)},
                          Case{"226;44;59", Dms(226, 44, 59)}, Case{"226,44;59", Dms(226, 44, 59)}, Case{"-1,30", -1.5},
                          Case{"12:30", 12.5}, Case{"12", 12}, Case{"12,,30", Dms(12, 0, 30)}})
        EXPECT_NEAR(GetRealAngleOfDuFenMiao(QString::fromLatin1(c.text)), c.degrees, 1e-12) << c.text;
    EXPECT_THROW(GetRealAngleOfDuFenMiao(QStringLiteral("12,x,3")), TarvolaError);

    struct Out
    {
        double degrees;
        const char* text;
    };
    for (const Out& o :
         {Out{Dms(359, 59, 59.999), "0:00:00.00"}, Out{Dms(10, 59, 59.95), "11:00:00.00"},
          Out{Dms(12, 30, 59.93), "12:31:00.00"}, Out{Dms(5, 0, 5.5), "5:00:05.50"}, Out{Dms(12, 31, 0), "12:31:00.00"},
          Out{-Dms(1, 30, 0), "-1:30:00.00"}, Out{Dms(7, 8, 59.89), "7:08:59.89"}})
        EXPECT_EQ(GetDuFenMiaoOfAngleEx(o.degrees), QString::fromLatin1(o.text)) << o.degrees;
}

TEST(RigorousTraverse, AzimuthQuadrants)
{
    EXPECT_EQ(GetAzimuthOfLine(0, 0, -5, 0), 180);
    EXPECT_EQ(GetAzimuthOfLine(0, 0, 5, 0), 0);
    EXPECT_EQ(GetAzimuthOfLine(0, 0, 0, 5), 90);
    EXPECT_EQ(GetAzimuthOfLine(0, 0, 0, -5), 270);
    EXPECT_NEAR(GetAzimuthOfLine(0, 0, 1, -1), 315, 1e-12);
    EXPECT_NEAR(GetAzimuthOfLine(0, 0, -1, 1), 135, 1e-12);
    EXPECT_NEAR(GetAzimuthOfLine(0, 0, -1, -1), 225, 1e-12);
    EXPECT_THROW(GetAzimuthOfLine(3, 4, 3, 4), TarvolaError);
}

TEST(RigorousTraverse, FieldsAndRounding)
{
    EXPECT_EQ(FixedLengthString(QStringLiteral("5"), 7, 2), QStringLiteral("   5.00"));
    EXPECT_EQ(FixedLengthString(QStringLiteral("3046.3629"), 6, 2), QStringLiteral("3046.3629"));
    EXPECT_EQ(FixedLengthString(QStringLiteral("0.05"), 6, 4), QStringLiteral("0.0500"));
    EXPECT_EQ(GetValueOfPrecision(0, 2.5), 2);
    EXPECT_EQ(GetValueOfPrecision(2, 1.005), std::round(1.005 * 100) / 100);
    EXPECT_EQ(GetValueOfPrecision(13, 1.23456), 1.23456);
}

TEST(RigorousTraverse, ReportOfExampleThree)
{
    TRigorousTraverseInput in = RigorousTraverseExample(2);
    const QStringList lines = RigorousTraverseReport(in, AdjustRigorousTraverse(in));
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("                    先验单位权中误差:5.00")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("             未知点数: 1         观测角个数: 3          观测边个数: 2")));
    EXPECT_FALSE(all.contains(QLatin1String("nan"), Qt::CaseInsensitive));
    EXPECT_FALSE(all.contains(QLatin1String("inf"), Qt::CaseInsensitive));
    // The station rows of the coordinate table: B, the new point, C.
    const qsizetype head = lines.indexOf(
        QStringLiteral("       点名          X(m)             Y(m)    MX(mm)  MY(mm) MP(mm) E(mm)  F(mm)   T(DMS)"));
    ASSERT_GE(head, 0);
    EXPECT_EQ(lines[head + 2], QStringLiteral("      B(1)      203020.3480      -59049.8010"));
    EXPECT_EQ(lines[head + 4], QStringLiteral("      C(3)      203071.8020      -59451.6090"));

    // Whole numbers with no decimals.
    in.decimals = 0;
    const QStringList whole = RigorousTraverseReport(in, AdjustRigorousTraverse(in));
    const qsizetype h0 = whole.indexOf(lines[head]);
    EXPECT_EQ(whole[h0 + 2], QStringLiteral("      B(1)           203020           -59050"));
}

TEST(RigorousTraverse, ErrorFreeTraverseHasNoNonFiniteNumbers)
{
    // A right-angled traverse with exact observations: sigma0 = 0.
    TRigorousTraverseInput in;
    in.names = QStringList{QStringLiteral("B"), QStringLiteral("P"), QStringLiteral("C")};
    in.angles = QStringList{QStringLiteral("180,0,0"), QStringLiteral("90,0,0"), QStringLiteral("180,0,0")};
    in.sides = QStringList{QStringLiteral("100"), QStringLiteral("100"), QString()};
    in.Edit1 = QStringLiteral("0,0,0"), in.Edit3 = QStringLiteral("270,0,0");
    in.BX = QStringLiteral("0"), in.BY = QStringLiteral("0"), in.CX = QStringLiteral("100"),
    in.CY = QStringLiteral("-100");
    in.mBeta = QStringLiteral("5"), in.sideA = QStringLiteral("2"), in.sideB = QStringLiteral("2");
    const TRigorousTraverseResult r = AdjustRigorousTraverse(in);
    EXPECT_NEAR(r.X[1], 100, 1e-9);
    EXPECT_NEAR(r.Y[1], 0, 1e-9);
    EXPECT_NEAR(r.sigma0, 0, 1e-6);
    const QString all = RigorousTraverseReport(in, r).join(QLatin1Char('\n'));
    EXPECT_FALSE(all.contains(QLatin1String("nan"), Qt::CaseInsensitive));
    EXPECT_FALSE(all.contains(QLatin1String("inf"), Qt::CaseInsensitive));
}

TEST(RigorousTraverse, RefusesWhatCannotBeAdjusted)
{
    struct Case
    {
        const char* what;
        std::function<void(TRigorousTraverseInput&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"empty side", [](TRigorousTraverseInput& in) { in.sides[1].clear(); }, "角度或距离数据输入不完整！"},
        {"empty last angle", [](TRigorousTraverseInput& in) { in.angles[2].clear(); }, "角度或距离数据输入不完整！"},
        {"empty AB", [](TRigorousTraverseInput& in) { in.Edit1.clear(); }, "起始方向数据输入不完整！"},
        {"empty CD", [](TRigorousTraverseInput& in) { in.Edit3.clear(); }, "附合方向数据输入不完整！"},
        {"empty AY", [](TRigorousTraverseInput& in) { in.byCoordinates = true, in.Edit2.clear(); },
         "起始方向数据输入不完整！"},
        {"empty BY", [](TRigorousTraverseInput& in) { in.BY.clear(); }, "起始点坐标数据输入不完整！"},
        {"empty CX", [](TRigorousTraverseInput& in) { in.CX.clear(); }, "附合点坐标数据输入不完整！"},
        {"empty m", [](TRigorousTraverseInput& in) { in.mBeta.clear(); }, "测角精度数据输入不完整！"},
        {"empty b", [](TRigorousTraverseInput& in) { in.sideB.clear(); }, "测距精度数据输入不完整！"},
        {"m_S = 0", [](TRigorousTraverseInput& in) { in.sideA = in.sideB = QStringLiteral("0"); }, "测距中误差为0"},
        {"zero side", [](TRigorousTraverseInput& in) { in.sides[0] = QStringLiteral("0"); }, "必须大于0"},
        {"A on B",
         [](TRigorousTraverseInput& in) {
             in.byCoordinates = true, in.Edit1 = in.BX, in.Edit2 = in.BY, in.Edit3 = QStringLiteral("1"),
             in.Edit4 = QStringLiteral("1");
         },
         "两点重合"},
        {"new point on C",
         [](TRigorousTraverseInput& in) {
             in.CX = QStringLiteral("100"), in.CY = QStringLiteral("0"), in.BX = in.BY = QStringLiteral("0"),
             in.Edit1 = QStringLiteral("0"), in.angles[0] = QStringLiteral("180"), in.sides[0] = QStringLiteral("100");
         },
         "两点重合"},
        {"not a number", [](TRigorousTraverseInput& in) { in.BX = QStringLiteral("12a"); }, ""},
    };
    // Sides of no weight leave the scale of a longer traverse undetermined.
    TRigorousTraverseInput weightless = RigorousTraverseExample(1);
    weightless.mBeta = QStringLiteral("1e-200");
    try {
        AdjustRigorousTraverse(weightless);
        ADD_FAILURE() << "weightless sides: no error";
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("奇异"))) << e.what();
    }
    for (const Case& c : cases) {
        TRigorousTraverseInput in = RigorousTraverseExample(2);
        c.change(in);
        try {
            AdjustRigorousTraverse(in);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.what << ": " << e.what();
        }
    }
}

TEST(RigorousTraverse, GrossAngleErrorsConvergeOrAreRefused)
{
    // 30° wrong at the sixth station of example one: the solution is still
    // the least-squares one (the huge σ0 shows the error), not the state of
    // an iteration cut short.
    TRigorousTraverseInput in = RigorousTraverseExample(0);
    in.angles[5] = GetDuFenMiaoOfAngleEx(GetRealAngleOfDuFenMiao(in.angles[5]) + 30);
    const double a0 = Az(312303.586, 499860.308, 311970.966, 499740.297);
    const double an = Az(303521.015, 497684.195, 303069.052, 497407.154);
    ExpectMatchesReference(in, a0, an, 1e-4);
    EXPECT_GT(AdjustRigorousTraverse(in).sigma0, 1e4);
    // 90° wrong: the corrections never settle, and nothing is adjusted.
    in = RigorousTraverseExample(0);
    in.angles[5] = GetDuFenMiaoOfAngleEx(GetRealAngleOfDuFenMiao(in.angles[5]) + 90);
    try {
        AdjustRigorousTraverse(in);
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("平差迭代30次仍未收敛"))) << e.what();
    }
}
