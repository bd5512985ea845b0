// The plane-curve tool's calculations: every page's defaults, the listed
// values against the closed forms of the symmetric transition curve (p and q
// integrated from the clothoid), placing at the typed point and azimuth, the
// stored keys read back, the listing's end on bad element counts.
#include "roaddesign/PlaneCurveTool.h"

#include "roaddesign/CurveDesign.h"
#include "roaddesign/OlinesLength.h"
#include "roaddesign/TransitionChords.h"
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

} // namespace

TEST(PlaneCurveTool, EveryPageComputesItsDefaultsAndReportsMainPoints)
{
    for (int code : {1, 2, 3, 4, 5, 7, 9}) {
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
        const double R = Listed(list, QStringLiteral("圆曲线半径R=")), Ls = Listed(list, QStringLiteral("缓和曲线长Ls="));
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
            ASSERT_EQ(p.curve[i].LineGroupUseType, kRouteKind);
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
