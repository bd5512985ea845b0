// The plane-curve tool's calculations: every page's defaults, the listed
// values against the closed forms of the symmetric transition curve (p and q
// integrated from the clothoid), placing at the typed point and azimuth, the
// stored keys read back, the listing's end on bad element counts.
#include "roaddesign/PlaneCurveTool.h"
#include "roaddesign/PlaneCurveTwoCircles.h"

#include "roaddesign/CurveDesign.h"
#include "roaddesign/OlinesLength.h"
#include "roaddesign/TransitionChords.h"
#include "roaddesign/TransitionCurve.h"
#include "ClothoidFixture.h"
#include "RouteFixture.h"
#include "ThrownMessage.h"

#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"

#include <gtest/gtest.h>
#include <array>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TPlaneCurveInput Defaults(int code) { return ParsePlaneCurveTexts(code, DefaultPlaneCurveTexts(code)); }

// The number after a label in the listing; NaN when the label is missing.
double Listed(const QStringList& lines, const QString& label)
{
    for (const QString& l : lines)
        if (l.startsWith(label))
            return StrToFloat(l.mid(label.size()));
    return std::nan("");
}

QString ListedText(const QStringList& lines, const QString& label)
{
    for (const QString& l : lines)
        if (l.startsWith(label))
            return l.mid(label.size());
    return QString();
}

// "K1+234.5" as 1234.5.
double KValue(const QString& k)
{
    const int plus = k.indexOf(QLatin1Char('+'));
    if (!k.startsWith(QLatin1Char('K')) || plus < 0)
        return std::nan("");
    return StrToFloat(k.mid(1, plus - 1)) * 1000 + StrToFloat(k.mid(plus + 1));
}

// Closed forms of the symmetric transition curve with p, q integrated.
struct Closed
{
    double T, E, L;
};

Closed ClosedForm(double R, double Ls, double alfa)
{
    long double p = 0, q = 0;
    ExactShiftAndOffset(Ls, R, p, q);
    return {double((R + p) * std::tan(alfa / 2) + q), double((R + p) / std::cos(alfa / 2) - R),
            R * (alfa - Ls / R) + 2 * Ls};
}

// End point of a symmetric transition curve from its start point and
// heading (counter-clockwise from +X), integrating the unit tangent of the
// curvature law piece by piece.
TUserDefPoint IntegratedEnd(TUserDefPoint s, long double phi0, long double R, long double Ls, long double L)
{
    const long double Ly = L - 2 * Ls;
    long double x = s.X, y = s.Y, phi = phi0;
    auto piece = [&](long double len, auto heading) {
        x += clothoid_detail::Integrate([&](long double t) { return std::cos(heading(t)); }, 0, len);
        y += clothoid_detail::Integrate([&](long double t) { return std::sin(heading(t)); }, 0, len);
        phi = heading(len);
    };
    long double a = phi;
    piece(Ls, [&](long double t) { return a + t * t / (2 * R * Ls); });
    a = phi;
    piece(Ly, [&](long double t) { return a + t / R; });
    a = phi;
    piece(Ls, [&](long double t) { return a + t / R - t * t / (2 * R * Ls); });
    return {double(x), double(y)};
}

// Heading and point after pieces of linearly changing curvature (left
// positive), integrated from the start point and heading.
struct Pose
{
    long double x, y, phi;
};

Pose Integrated(Pose p, std::initializer_list<std::array<long double, 3>> pieces)
{
    for (const auto& piece : pieces) {
        const long double L = piece[0], k0 = piece[1], k1 = piece[2];
        if (!(L > 0))
            continue;
        const long double a = p.phi;
        auto heading = [&](long double t) { return a + k0 * t + (k1 - k0) * t * t / (2 * L); };
        p.x += clothoid_detail::Integrate([&](long double t) { return std::cos(heading(t)); }, 0, L);
        p.y += clothoid_detail::Integrate([&](long double t) { return std::sin(heading(t)); }, 0, L);
        p.phi = heading(L);
    }
    return p;
}

double Heading(const TLine& l)
{
    const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
    return std::atan2(b.Y - a.Y, b.X - a.X);
}

// Distance of a point from the straight line through l, positive to its left.
double LeftOf(const TLine& l, long double x, long double y)
{
    const TUserDefPoint a = GetLineStartPoint(l);
    const double h = Heading(l);
    return double(-(x - a.X) * std::sin(h) + (y - a.Y) * std::cos(h));
}

// Distance along l from its start to the foot of a point.
double Along(const TLine& l, long double x, long double y)
{
    const TUserDefPoint a = GetLineStartPoint(l);
    const double h = Heading(l);
    return double((x - a.X) * std::cos(h) + (y - a.Y) * std::sin(h));
}

} // namespace

TEST(PlaneCurveTool, EveryPageComputesItsDefaultsAndReportsMainPoints)
{
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        TPlaneCurveInput in = Defaults(code);
        TPlaneCurveResult r = ComputePlaneCurve(in);
        ASSERT_GT(r.curve.size(), 1) << code;
        ASSERT_GT(r.leader.size(), 2) << code;
        const QStringList report = PlaneCurveComputeReport(in, r, 2);
        EXPECT_TRUE(report.contains(QStringLiteral("  主点桩号"))) << code;
        int mainPoints = 0;
        for (const QString& l : report)
            mainPoints += l.contains(QStringLiteral("=K")) ? 1 : 0;
        EXPECT_GE(mainPoints, 3) << code;
        // The curve starts and ends on the leader lines.
        EXPECT_LT(GetDistanceOfPointToLine(r.leader[1], GetOlinesStartPoint(r.curve)), 1e-6) << code;
    }
}

TEST(PlaneCurveTool, ListedValuesAgreeWithTheClosedForms)
{
    // Page 1 by external distance with the coordination condition, and by
    // tangent length with a typed transition; page 5 symmetric.
    struct Case
    {
        int code;
        int control;
        int transition;
        double value; // E or T
        double Ls;
    };
    for (const Case& c : {Case{1, 0, 0, 2, 0}, Case{1, 1, 0, 300, 0}, Case{1, 1, 1, 120, 40}, Case{1, 0, 1, 15, 50}}) {
        TPlaneCurveInput in = Defaults(c.code);
        in.Set(QStringLiteral("ControlId1="), c.control);
        in.Set(QStringLiteral("ControlId2="), c.transition);
        in.Set(c.control == 0 ? QStringLiteral("EE=") : QStringLiteral("TT="), c.value);
        in.Set(QStringLiteral("Ls="), c.Ls);
        TPlaneCurveResult r = ComputePlaneCurve(in);
        const QStringList list = PlaneCurveComputeReport(in, r, 2);
        const double alfa = std::fabs(in.Value(QStringLiteral("JA=")));
        const double R = Listed(list, QStringLiteral("圆曲线半径R=")),
                     Ls = Listed(list, QStringLiteral("缓和曲线长Ls="));
        // The listed radius is rounded; the curve's own serves the closed forms.
        const double Rc = V(r.curve[1], "R="), Lsc = V(r.curve[1], "ls1=");
        EXPECT_NEAR(R, Rc, 5e-4);
        EXPECT_NEAR(Ls, Lsc, 5e-4);
        const Closed f = ClosedForm(Rc, Lsc, alfa);
        EXPECT_NEAR(Listed(list, QStringLiteral("切距T=")), f.T, 5.1e-4) << c.code << c.control;
        EXPECT_NEAR(Listed(list, QStringLiteral("外矢距E=")), f.E, 5.1e-4);
        EXPECT_NEAR(Listed(list, QStringLiteral("曲线总长L=")), f.L, 5.1e-4);
        if (c.control == 0)
            EXPECT_NEAR(f.E, c.value, 1e-6);
        else
            EXPECT_NEAR(f.T, c.value, 1e-6);
        EXPECT_EQ(ListedText(list, QStringLiteral("转角JA=")), RadianToDmsStr(in.Value(QStringLiteral("JA="))));
        // Main points: JA at 1200 less T, then the transition, half the
        // circle, and on.
        const double ZH = 1200 - f.T;
        EXPECT_NEAR(KValue(ListedText(list, QStringLiteral("ZH="))), ZH, 1.1e-3);
        EXPECT_NEAR(KValue(ListedText(list, QStringLiteral("HY="))), ZH + Lsc, 1.1e-3);
        EXPECT_NEAR(KValue(ListedText(list, QStringLiteral("QZ="))), ZH + f.L / 2, 1.1e-3);
        EXPECT_NEAR(KValue(ListedText(list, QStringLiteral("HZ="))), ZH + f.L, 1.1e-3);
    }
}

TEST(PlaneCurveTool, ChecksOfThePages)
{
    auto message = [](int code, std::initializer_list<std::pair<const char*, double>> values) {
        TPlaneCurveInput in = Defaults(code);
        for (const auto& [k, v] : values)
            in.Set(QString::fromLatin1(k), v);
        return ThrownMessage([&] { ComputePlaneCurve(in); });
    };
    EXPECT_EQ(message(1, {{"EE=", 0}}), QStringLiteral("给定的外距<=0，操作失败！"));
    EXPECT_EQ(message(1, {{"ControlId1=", 2}, {"Y0=", 0}, {"T0=", 5}}), QStringLiteral("切距<=0，操作失败！"));
    EXPECT_EQ(message(1, {{"ControlId1=", 1}, {"ControlId2=", 1}, {"TT=", 50}, {"Ls=", 40 * 4}}),
              QStringLiteral("原始数据不合理：缓和曲线太长或切距太小，操作失败！"));
    EXPECT_EQ(message(2, {{"JB=", -0.5}}), QStringLiteral("两个转向角必须同时向左或向右，操作失败！"));
    EXPECT_EQ(message(2, {{"ControlId1=", 1}, {"RR=", -5}}), QStringLiteral("半径R<=0，操作失败！"));
    EXPECT_EQ(message(3, {{"ControlId1=", 3}}), QStringLiteral("给定的曲线半径<=0，操作失败！"));
    EXPECT_EQ(message(5, {{"Ls1=", -1}}), QStringLiteral("缓和曲线长度ls<0，操作失败！"));
    EXPECT_EQ(message(9, {{"RR=", -5}}), QStringLiteral("半径R<=0，操作失败！"));
    EXPECT_EQ(message(9, {{"JB=", -1}}), QStringLiteral("两个转向角必须同向，操作失败！"));
    // An S pair whose second curve gets no tangent length is refused whole.
    EXPECT_FALSE(message(7, {{"ControlId1=", 2}, {"R1=", 0}, {"T1=", 130.26}}).isEmpty());
    // Page 1 with a typed transition of 0 gives one circular arc.
    TPlaneCurveInput in = Defaults(1);
    in.Set(QStringLiteral("ControlId1="), 1);
    in.Set(QStringLiteral("ControlId2="), 1);
    in.Set(QStringLiteral("TT="), 50);
    EXPECT_EQ(ComputePlaneCurve(in).curve.size(), 2);
}

TEST(PlaneCurveTool, DoubleIntersectionAndHairpin)
{
    // Tangent to the base line, circular: R = AB / (tan JA/2 + tan JB/2).
    TPlaneCurveInput in = Defaults(2);
    in.Set(QStringLiteral("JA="), 45 * M_PI / 180);
    in.Set(QStringLiteral("JB="), 35 * M_PI / 180);
    in.Set(QStringLiteral("ControlId2="), 2);
    TPlaneCurveResult r = ComputePlaneCurve(in);
    ASSERT_EQ(r.curve.size(), 2);
    EXPECT_NEAR(std::fabs(r.curve[1].r), 65 / (std::tan(22.5 * M_PI / 180) + std::tan(17.5 * M_PI / 180)), 1e-9);

    // Hairpin: three elements, leaving along leader line 3.
    TPlaneCurveInput h = Defaults(9);
    TPlaneCurveResult hr = ComputePlaneCurve(h);
    ASSERT_GT(hr.curve.size(), 3);
    EXPECT_LT(GetDistanceOfPointToLine(hr.leader[3], GetOlinesEndPoint(hr.curve)), 1e-6);
    EXPECT_LT(GetDistanceOfPointToLine(hr.leader[1], GetOlinesStartPoint(hr.curve)), 1e-6);
    const double alfa0 = std::fabs(h.Value(QStringLiteral("JA=")) + h.Value(QStringLiteral("JB="))) - 30.0 / 33;
    EXPECT_NEAR(V(hr.curve[1], "alfa0="), alfa0, 1e-8);
    const QStringList rep = PlaneCurveComputeReport(h, hr, 2);
    EXPECT_NEAR(Listed(rep, QStringLiteral("曲线总长L=")), 60 + RoundToDigits(alfa0 * 33, 3), 1e-9);

    // Half a turn without transitions: not moved, "A180=" 1 and "AB0=" 2R.
    h.Set(QStringLiteral("JA="), M_PI / 2);
    h.Set(QStringLiteral("JB="), M_PI / 2);
    h.Set(QStringLiteral("Ls="), 0);
    hr = ComputePlaneCurve(h);
    EXPECT_EQ(V(hr.leader[1], "A180="), 1);
    EXPECT_NEAR(V(hr.leader[1], "AB0="), 66, 1e-4);
}

TEST(PlaneCurveTool, PlacedAtTheTypedPointAndAzimuthAndReadBack)
{
    for (double az : {90.0, 0.0, 180.0}) {
        TPlaneCurveInput in = Defaults(1);
        in.Set(QStringLiteral("JAX="), 1000);
        in.Set(QStringLiteral("JAY="), 2000);
        in.Set(QStringLiteral("DirAng="), az * M_PI / 180);
        const TPlaneCurveResult r = ComputePlaneCurve(in);
        const TPlacedPlaneCurve p = PlacePlaneCurve(in, r, 4321, 2);
        // JA lands at drawing (typed Y, typed X).
        EXPECT_TRUE(IsSamePoint(GetLineEndPoint(p.leader[1]), {2000, 1000})) << az;
        // The first leader line runs along the azimuth (clockwise from north).
        const TUserDefPoint s = GetLineStartPoint(p.leader[1]), e = GetLineEndPoint(p.leader[1]);
        const double heading = std::atan2(e.X - s.X, e.Y - s.Y);
        EXPECT_NEAR(std::remainder(heading - az * M_PI / 180, 2 * M_PI), 0, 1e-9) << az;
        EXPECT_EQ(V(p.curve[1], "jimu="), 3);
        EXPECT_EQ(V(p.curve[1], "LinkedTag="), 4321);
        EXPECT_EQ(V(p.leader[1], "LinkedTag="), 4321);
        EXPECT_EQ(V(p.leader[1], "isPlaneLine="), 1);
        ASSERT_FALSE(p.stakes.isEmpty());
        for (const TOLines& st : p.stakes)
            EXPECT_EQ(V(st[1], "LinkedTag="), 4321);
        for (qsizetype i = 1; i < p.curve.size(); ++i)
            ASSERT_EQ(p.curve[i].LineGroupUseType, kRouteCentreLineKind);
        EXPECT_TRUE(IsSamePoint(GetLineStartPoint(p.leader[1]), GetOlinesStartPoint(p.curve)));
        EXPECT_TRUE(IsSamePoint(GetLineEndPoint(p.leader.last()), GetOlinesEndPoint(p.curve)));

        // The end point agrees with the integrated curvature law.
        const double R = V(p.curve[1], "R="), Ls = V(p.curve[1], "ls1=");
        const double alfa = std::fabs(in.Value(QStringLiteral("JA=")));
        const double phi0 = M_PI / 2 - az * M_PI / 180;
        // A right turn: mirror the law by integrating with −R.
        const TUserDefPoint end = IntegratedEnd(GetOlinesStartPoint(p.curve), phi0, -R, Ls, R * alfa + Ls);
        EXPECT_NEAR(GetOlinesEndPoint(p.curve).X, end.X, 1e-6) << az;
        EXPECT_NEAR(GetOlinesEndPoint(p.curve).Y, end.Y, 1e-6) << az;

        // Re-opening gives every stored value back.
        const TPlaneCurveInput back = ReadPlaneCurveInput(p.leader);
        EXPECT_EQ(back.code, 1);
        for (const QString& key : PlaneCurvePageKeys(1) + QStringList{"JAX=", "JAY=", "DirAng=", "JdLich=", "JdMi="})
            EXPECT_NEAR(back.Value(key), in.Value(key), 1e-8) << key.toStdString();
    }
}

TEST(PlaneCurveTool, ListingEndsOnBadElementCounts)
{
    TLine a = Segment(0, 0, 0, 100), b = Segment(0, 100, 0, 200);
    SetKeys(a, {{"tcType=", 49}, {"segCount=", 0}});
    TOLines o = Object({a, b});
    const QStringList list = ListPlaneCurveElements(o);
    EXPECT_EQ(list.size(), 2);
    EXPECT_TRUE(ListPlaneCurveElements(TOLines()).isEmpty());
}

// Compound and egg curves: the element chain integrated from the curve's
// start by its curvature law must end on the last leader line in its
// direction, and meet the base line (or keep the shift from it) at GQ.
TEST(PlaneCurveTool, CompoundAndEggCurvesAgreeWithTheirIntegratedCurvature)
{
    struct Case
    {
        int code;
        int type;   // page 6: 0 tangent to the base line, 1 not
        int method; // 0 front circle given, 1 back one
        double R1, R2, Ls1, Ls2;
    };
    const Case cases[] = {
        {6, 0, 0, 80, 0, 30, 30}, {6, 0, 0, 80, 0, 0, 0},   {6, 1, 0, 80, 0, 30, 0},  {6, 0, 1, 0, 150, 30, 40},
        {6, 1, 1, 0, 150, 0, 35}, {8, 0, 0, 60, 0, 40, 30}, {8, 0, 1, 0, 60, 30, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << "/" << c.type << "/" << c.method);
        TPlaneCurveInput in = Defaults(c.code);
        in.Set(QStringLiteral("ControlId1="), c.method);
        if (c.code == 6)
            in.Set(QStringLiteral("ControlId2="), c.type);
        in.Set(QStringLiteral("R1="), c.R1);
        in.Set(QStringLiteral("R2="), c.R2);
        in.Set(QStringLiteral("Ls1="), c.Ls1);
        in.Set(QStringLiteral("Ls2="), c.Ls2);
        if (c.code == 8 && c.method == 1) {
            in.Set(QStringLiteral("JA="), 42 * M_PI / 180);
            in.Set(QStringLiteral("JB="), 50 * M_PI / 180);
        }
        TPlaneCurveResult r;
        ASSERT_NO_THROW(r = ComputePlaneCurve(in));
        const TLine& sum = r.curve[2];
        const double R1 = V(sum, "R1="), R2 = V(sum, "R2="), Ls1 = V(sum, "Ls1="), Ls2 = V(sum, "Ls2=");
        const double Ly1 = V(sum, "Ly1="), Ly2 = V(sum, "Ly2="), Lf = V(sum, "Lf="), GQ = V(sum, "GQ=");
        if (c.method == 0)
            EXPECT_NEAR(R1, c.R1, 1e-9);
        else
            EXPECT_NEAR(R2, c.R2, 1e-6);
        const double s = in.Value(QStringLiteral("JA=")) > 0 ? -1 : 1; // right turns bend clockwise
        const long double k1 = s / R1, k2 = s / R2;
        const TUserDefPoint start = GetOlinesStartPoint(r.curve);
        const Pose p0{start.X, start.Y, Heading(r.leader[1])};
        EXPECT_NEAR(LeftOf(r.leader[1], p0.x, p0.y), 0, 1e-9);
        // The end of the first arc: GQ of a compound curve, where it runs along
        // the base line, on it (tangent) or the first transition's shift away.
        const Pose g = Integrated(p0, {{Ls1, 0, k1}, {Ly1, k1, k1}});
        if (c.code == 6) {
            EXPECT_NEAR(std::remainder(double(g.phi) - Heading(r.leader[2]), 2 * M_PI), 0, 1e-9);
            const double shift =
                c.type == 0 ? 0 : s * (Ls1 * Ls1 / (24 * R1) - std::pow(Ls1, 4) / (2688 * std::pow(R1, 3)));
            EXPECT_NEAR(LeftOf(r.leader[2], g.x, g.y), shift, 2e-6);
            EXPECT_NEAR(Along(r.leader[2], g.x, g.y), GQ, 1e-6);
            const Pose e = Integrated(g, {{Ly2, k2, k2}, {Ls2, k2, 0}});
            EXPECT_NEAR(LeftOf(r.leader[3], e.x, e.y), 0, 1e-6);
            EXPECT_NEAR(std::remainder(double(e.phi) - Heading(r.leader[3]), 2 * M_PI), 0, 1e-9);
            EXPECT_NEAR(V(sum, "TotalL="), Ls1 + Ly1 + Ly2 + Ls2, 1e-7); // stored to 8 decimals
            EXPECT_NEAR(V(r.curve[1], "LineEleCount="), c.Ls1 == 0 && c.type == 0 ? 2 : 4, 0);
        } else {
            const Pose e = Integrated(g, {{Lf, k1, k2}, {Ly2, k2, k2}, {Ls2, k2, 0}});
            EXPECT_NEAR(LeftOf(r.leader[3], e.x, e.y), 0, 1e-6);
            EXPECT_NEAR(std::remainder(double(e.phi) - Heading(r.leader[3]), 2 * M_PI), 0, 1e-9);
            EXPECT_EQ(V(r.curve[1], "LineEleCount="), 5);
            EXPECT_EQ(V(r.curve[1], "jimu="), 3);
            // Both centres stand on the normal of the base line at GQ.
            const TLine& base = r.leader[2];
            const double h = Heading(base);
            auto footOfCentre = [&](const Pose& q, long double k) {
                const long double cx = q.x - std::sin(q.phi) / k, cy = q.y + std::cos(q.phi) / k;
                const TUserDefPoint A = GetLineStartPoint(base);
                return double((cx - A.X) * std::cos(h) + (cy - A.Y) * std::sin(h));
            };
            EXPECT_NEAR(footOfCentre(g, k1), GQ, 1e-6);
            EXPECT_NEAR(footOfCentre(Integrated(g, {{Lf, k1, k2}}), k2), GQ, 1e-6);
        }
        // The chain's own end point agrees with the integration to 1e-6 m.
        const Pose whole =
            c.code == 6 ? Integrated(p0, {{Ls1, 0, k1}, {Ly1, k1, k1}, {Ly2, k2, k2}, {Ls2, k2, 0}})
                        : Integrated(p0, {{Ls1, 0, k1}, {Ly1, k1, k1}, {Lf, k1, k2}, {Ly2, k2, k2}, {Ls2, k2, 0}});
        EXPECT_NEAR(GetOlinesEndPoint(r.curve).X, double(whole.x), 1e-6);
        EXPECT_NEAR(GetOlinesEndPoint(r.curve).Y, double(whole.y), 1e-6);
        // The report lists the page's lines and the main points.
        const QStringList rep = PlaneCurveComputeReport(in, r, 2);
        EXPECT_TRUE(rep.contains(QStringLiteral("  主点桩号")));
        if (c.code == 6)
            EXPECT_NEAR(Listed(rep, QStringLiteral("后圆曲线半径: R2=")), R2, 5e-4);
        else
            EXPECT_NEAR(Listed(rep, QStringLiteral("中间缓和曲线长Lf=")), Lf, 5e-4);
    }
}

TEST(PlaneCurveTool, CompoundAndEggCurvesRunFromEitherEndAlike)
{
    // The radius solved from the front circle, given as the back one, gives
    // the front circle back.
    for (int code : {6, 8}) {
        TPlaneCurveInput front = Defaults(code);
        const TPlaneCurveResult a = ComputePlaneCurve(front);
        TPlaneCurveInput back = front;
        back.Set(QStringLiteral("ControlId1="), 1);
        back.Set(QStringLiteral("R1="), 0);
        back.Set(QStringLiteral("R2="), V(a.curve[2], "R2="));
        const TPlaneCurveResult b = ComputePlaneCurve(back);
        EXPECT_NEAR(V(b.curve[2], "R1="), front.Value(QStringLiteral("R1=")), 1e-6) << code;
        EXPECT_NEAR(V(b.curve[2], "GQ="), V(a.curve[2], "GQ="), 1e-6) << code;
        EXPECT_TRUE(IsSamePoint(GetOlinesStartPoint(a.curve), GetOlinesStartPoint(b.curve))) << code;
    }
    // Without transitions the back arc is the plain circle with tangent
    // length |GQ B|: R2 = (AB − GQ) / tan(JB/2).
    TPlaneCurveInput in = Defaults(6);
    in.Set(QStringLiteral("Ls1="), 0);
    in.Set(QStringLiteral("Ls2="), 0);
    const TPlaneCurveResult r = ComputePlaneCurve(in);
    ASSERT_EQ(r.curve.size(), 3);
    const double JA = in.Value(QStringLiteral("JA=")), JB = in.Value(QStringLiteral("JB="));
    const double GQ = 80 * std::tan(JA / 2);
    EXPECT_NEAR(V(r.curve[2], "GQ="), GQ, 1e-7);
    EXPECT_NEAR(V(r.curve[2], "R2="), (67.92 - GQ) / std::tan(JB / 2), 1e-7);
}

TEST(PlaneCurveTool, CompoundAndEggRefusals)
{
    auto message = [](int code, std::initializer_list<std::pair<const char*, double>> values) {
        TPlaneCurveInput in = Defaults(code);
        for (const auto& [k, v] : values)
            in.Set(QString::fromLatin1(k), v);
        return ThrownMessage([&] { ComputePlaneCurve(in); });
    };
    EXPECT_EQ(message(6, {{"Ls2=", 0}}), QStringLiteral("有缓和曲线长度为ls1或ls2为0，操作失败！"));
    EXPECT_EQ(message(6, {{"Ls1=", 0}}), QStringLiteral("有缓和曲线长度为0，操作失败！"));
    EXPECT_EQ(message(6, {{"AB=", 0}}), QStringLiteral("基线长度ab<=0，操作失败！"));
    EXPECT_EQ(message(6, {{"ControlId2=", 1}, {"AB=", 0}}), QStringLiteral("基线长度<=0，操作失败！"));
    EXPECT_EQ(message(6, {{"ControlId2=", 1}, {"ControlId1=", 1}, {"R2=", 0}, {"Ls2=", 30}}),
              QStringLiteral("后圆曲线半径R2<0，操作失败！"));
    EXPECT_EQ(message(6, {{"JB=", -0.5}}), QStringLiteral("两个转向角必须同时向左或向右，操作失败！"));
    // A back transition too long for any circle on the rest of the base line.
    EXPECT_EQ(message(6, {{"Ls2=", 400}}), kMsgNoIterationValue);
    EXPECT_EQ(message(8, {{"Ls1=", 0}}), QStringLiteral("前缓和曲线长度ls1<0，操作失败！"));
    EXPECT_EQ(message(8, {{"R1=", 0}}), QStringLiteral("前曲线半径R1<0，操作失败！"));
    EXPECT_EQ(message(8, {{"ControlId1=", 1}, {"R2=", -3}}), QStringLiteral("后曲线半径R2<0，操作失败！"));
    EXPECT_EQ(message(8, {{"Ls2=", 2000}}), kMsgEggNoRoot);
}

TEST(PlaneCurveTool, EggWithEqualRadiiIsRefused)
{
    // A symmetric polygon puts the back circle on the front one's radius.
    TPlaneCurveInput eq = Defaults(8);
    eq.Set(QStringLiteral("JA="), 40 * M_PI / 180);
    eq.Set(QStringLiteral("JB="), 40 * M_PI / 180);
    eq.Set(QStringLiteral("Ls1="), 30);
    eq.Set(QStringLiteral("Ls2="), 30);
    eq.Set(QStringLiteral("R1="), 100);
    eq.Set(QStringLiteral("AB="), 2 * (100 + GetTransitionShiftOfClothoid(30, 100)) * std::tan(20 * M_PI / 180));
    EXPECT_EQ(ThrownMessage([&] { ComputePlaneCurve(eq); }), kMsgEggEqualRadii);
}

TEST(PlaneCurveTool, IterationWithoutSignChangeFails)
{
    // Base line along +X to B (100, 0), line 3 turning 45° right; GQ at 50.
    const TLine base = Segment(50, 0, 100, 0), line3 = Segment(100, 0, 200, -100);
    const double R0 = 50 / std::tan(M_PI / 8);
    // Without a transition: the plain circle with tangent length 50.
    EXPECT_NEAR(GetIterationValue({50, 0}, base, R0, 0, line3), R0, 1e-9);
    // With one: the centre (50, −R) stands R + p from line 3.
    const double R = GetIterationValue({50, 0}, base, R0, 20, line3);
    long double p = 0, q = 0;
    ExactShiftAndOffset(20, R, p, q);
    EXPECT_NEAR((R + 50) / std::sqrt(2.0), R + double(p), 1e-7);
    EXPECT_LT(R, R0);
    // A transition whose shift fits no circle here: no sign change, no value.
    EXPECT_EQ(ThrownMessage([&] { GetIterationValue({50, 0}, base, R0, 150, line3); }), kMsgNoIterationValue);
}

// Page 5 from a typed start point: the azimuth is that of the line from the
// start point to JA; a start point on the first tangent before the curve
// adds a straight from it, one between the curve and JA adds nothing.
TEST(PlaneCurveTool, StartPointModeOfPageFive)
{
    const double az = 30 * M_PI / 180;
    auto input = [&](double before) {
        TPlaneCurveInput in = Defaults(5);
        in.Set(QStringLiteral("JAX="), 1000);
        in.Set(QStringLiteral("JAY="), 2000);
        in.Set(QStringLiteral("QDXY="), 1);
        // Drawing point = (typed Y, typed X).
        in.Set(QStringLiteral("qdY="), 2000 - before * std::sin(az));
        in.Set(QStringLiteral("qdX="), 1000 - before * std::cos(az));
        return in;
    };
    TPlaneCurveInput in = input(10);
    EXPECT_NEAR(PlaneCurveStartAzimuth(in), az, 1e-12);
    const TPlaneCurveResult r = ComputePlaneCurve(in);
    const double TA = PlaneCurveTA(r);

    // 50 m before the curve's start: a 50 m straight from S.
    in = input(TA + 50);
    const TPlacedPlaneCurve p = PlacePlaneCurve(in, ComputePlaneCurve(in), 777, 2);
    const TUserDefPoint S{in.Value(QStringLiteral("qdY=")), in.Value(QStringLiteral("qdX="))};
    EXPECT_EQ(V(p.curve[1], "tcType="), 49);
    EXPECT_NEAR(GetLineLength(p.curve[1]), 50, 1e-6);
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(p.curve[1]), S));
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(p.leader[1]), S));
    EXPECT_NEAR(V(p.curve[1], "lich0=") * 1000 + V(p.curve[1], "m0="), 1200 - TA - 50, 1e-3);
    EXPECT_EQ(V(p.curve[2], "jimu="), 3);
    EXPECT_EQ(V(p.leader[1], "QDXY="), 1);
    EXPECT_NEAR(V(p.leader[1], "DirAng="), az, 1e-8);
    // The stakes include the straight's start.
    bool atS = false;
    for (const TOLines& st : p.stakes)
        atS = atS || IsSamePoint(GetLineEndPoint(st[1]), S);
    EXPECT_TRUE(atS);
    // Read back: the start point mode and its values.
    const TPlaneCurveInput back = ReadPlaneCurveInput(p.leader);
    EXPECT_EQ(back.Index(QStringLiteral("QDXY=")), 1);
    EXPECT_NEAR(back.Value(QStringLiteral("qdY=")), S.X, 1e-8);

    // Between the curve's start and JA: no straight.
    in = input(TA / 2);
    const TPlacedPlaneCurve q = PlacePlaneCurve(in, ComputePlaneCurve(in), 778, 2);
    EXPECT_NE(V(q.curve[1], "tcType="), 49);
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(q.leader[1]), GetOlinesStartPoint(q.curve)));

    // On JA: refused.
    in = input(0);
    EXPECT_EQ(ThrownMessage([&] { ComputePlaneCurve(in); }),
              QStringLiteral("警告：起点和路线交点的坐标为一点，操作失败"));
}
