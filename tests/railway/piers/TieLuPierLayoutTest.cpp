// Railway pier and cap types and their layout on curves by the bisected
// mid-ordinate method, checked on circular and straight fixture routes
// against positions computed here from the circle.
#include "../../route/RouteFixture.h"

#include "piers/TieLuDunMao.h"
#include "piers/TieLuPierLayout.h"
#include "piers/TieLuPierPlan.h"

#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPiT = std::numbers::pi;

#define EXPECT_PT(a, b)                                                                                                \
    do {                                                                                                               \
        EXPECT_NEAR((a).X, (b).X, 1e-6);                                                                               \
        EXPECT_NEAR((a).Y, (b).Y, 1e-6);                                                                               \
    } while (0)

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
double Dist(const TUserDefPoint& p, const TUserDefPoint& q) { return std::hypot(p.X - q.X, p.Y - q.Y); }
TUserDefPoint Dir(const TLine& l)
{
    const TUserDefPoint d = GetLineEndPoint(l) - GetLineStartPoint(l);
    const double n = std::hypot(d.X, d.Y);
    return {d.X / n, d.Y / n};
}

// A circular route of radius R: counter-clockwise about the origin from
// (R, 0) (a left-hand curve) or clockwise from (−R, 0) (a right-hand one),
// both heading north at chainage 0. Position at s and the unit vector from
// the centre.
struct Circle
{
    double R;
    bool right;
    TOLines Route() const
    {
        TLine a = right ? Arc(-R, 0, 0, R, 0, 0, -R) : Arc(R, 0, 0, R, 0, 0, R);
        SetKeys(a, {{"tcType=", 50}, {"segCount=", 1}});
        return Object({a});
    }
    TUserDefPoint Radial(double s) const
    {
        const double t = s / R;
        return right ? TUserDefPoint{-std::cos(t), std::sin(t)} : TUserDefPoint{std::cos(t), std::sin(t)};
    }
    TUserDefPoint At(double s, double off = 0) const { return Radial(s) * (R + off); }
};

QList<TPierJointRow> Joints(int n, double L, double XE, double E, double Ze = 0, double k0 = 0)
{
    QList<TPierJointRow> rows;
    for (int i = 0; i < n; ++i) {
        TPierJointRow r;
        r.K = k0 + i * L;
        r.XE = XE;
        r.E = E;
        r.Ze = Ze;
        r.LF1 = 0.6;
        r.LF2 = 0.9;
        r.Name = QStringLiteral("P%1").arg(i);
        rows << r;
    }
    return rows;
}

TOLines DefaultPlan(int layout = 0, int mode = 3, TTieLuPierDims d = {})
{
    const TOLines rect = {TLine(), Segment(0, 0, 4, 0), Segment(4, 0, 4, 0.4), Segment(4, 0.4, 0, 0.4),
                          Segment(0, 0.4, 0, 0)};
    return CreateTieLuQiaoDun(rect, d, layout, mode);
}

int Circles(const TOLines& o, int ptType = 0, bool unusedOnly = false)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsCircleLine(o[i]) && (ptType == 0 || V(o[i], "PtType=") == ptType) &&
            (!unusedOnly || V(o[i], "unUSE=") == 1))
            ++n;
    return n;
}

} // namespace

TEST(TieLuPierPlan, CapPierAndPilesOfEachLayoutAndDisplayMode)
{
    // Layout 0: a round-ended pier, uniform 3 × 3 piles centred in the cap.
    const TOLines plan = DefaultPlan(0, 3);
    EXPECT_EQ(Circles(plan, 1), 8);
    EXPECT_EQ(Circles(plan, 2), 6);
    EXPECT_EQ(Circles(plan, 3), 9);
    EXPECT_EQ(Circles(plan, 0, true), 0); // mode 3 hides nothing
    // Stored turned by −π/2: the cap's W runs along Y, H along X.
    const TUserDefRect box = ExtentWithoutCircles(plan);
    EXPECT_NEAR(box.Width(), 9.1, 1e-9);
    EXPECT_NEAR(box.Height(), 14, 1e-9);
    TUserDefPoint capCentre = box.CenterPoint(), pileCentre;
    int arcs = 0;
    for (qsizetype i = 1; i < plan.size(); ++i) {
        if (V(plan[i], "PtType=") == 3)
            pileCentre = pileCentre + plan[i].po * (1.0 / 9);
        if (V(plan[i], "PtType=") == 2 && plan[i].IsArc() && !IsCircleLine(plan[i])) {
            ++arcs;
            EXPECT_NEAR(std::fabs(plan[i].r), 3.7 / 2, 1e-9);
        }
    }
    EXPECT_EQ(arcs, 2);
    EXPECT_PT(pileCentre, capCentre);

    // Mode 0 leaves only the piles numbered.
    const TOLines m0 = DefaultPlan(0, 0);
    EXPECT_EQ(Circles(m0, 0, true), 14);
    for (qsizetype i = 1; i < m0.size(); ++i) {
        if (V(m0[i], "PtType=") == 3) {
            EXPECT_EQ(V(m0[i], "unUSE="), 0);
        }
    }

    struct Case
    {
        int layout, rows, cols, piles, pierArcs;
    } cases[] = {{0, 1, 1, 1, 2}, {1, 3, 1, 2, 2}, {1, 3, 3, 8, 2}, {2, 3, 3, 9, 0}, {3, 2, 4, 7, 0}, {2, 0, 3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout * 100 + c.rows * 10 + c.cols);
        TTieLuPierDims d;
        d.rows = c.rows;
        d.cols = c.cols;
        const TOLines o = DefaultPlan(c.layout, 3, d);
        EXPECT_EQ(Circles(o, 3), c.piles);
        int pierLines = 0, arcs = 0;
        for (qsizetype i = 1; i < o.size(); ++i)
            if (V(o[i], "PtType=") == 2 && !IsCircleLine(o[i])) {
                ++pierLines;
                arcs += o[i].IsArc() ? 1 : 0;
            }
        EXPECT_EQ(pierLines, 4);
        EXPECT_EQ(arcs, c.pierArcs);
        for (qsizetype i = 1; c.piles == 1 && i < o.size(); ++i) {
            if (V(o[i], "PtType=") == 3) {
                EXPECT_PT(o[i].po, ExtentWithoutCircles(o).CenterPoint());
            }
        }
    }
}

TEST(TieLuPierPlan, DimensionTableIsCheckedBeforeAnythingIsBuilt)
{
    QStringList cells = TieLuPierDimDefaults();
    EXPECT_EQ(ReadTieLuPierDims(cells).W, 14);
    cells[2] = QStringLiteral("5,8m");
    EXPECT_EQ(ErrorOf([&] { ReadTieLuPierDims(cells); }), QStringLiteral("桥墩尺寸表第3行（W1）的值“5,8m”不是数值"));
    cells = TieLuPierDimDefaults();
    cells[7] = QStringLiteral("2.5");
    EXPECT_TRUE(ErrorOf([&] { ReadTieLuPierDims(cells); }).contains(QStringLiteral("不是整数")));
    // A size, a spacing or a count must be above 0 and of a project's scale.
    const struct
    {
        int row;
        const char* text;
        const char* error;
    } bad[] = {{0, "-5", "桥墩尺寸表第1行（W）的值“-5”必须大于0"},
               {0, "1e308", "桥墩尺寸表第1行（W）的值“1e308”超出范围"},
               {6, "0", "桥墩尺寸表第7行（r）的值“0”必须大于0"},
               {5, "", "桥墩尺寸表第6行（b）的值“”必须大于0"},
               {8, "0", "桥墩尺寸表第9行（桩列数）的值“0”必须大于0"},
               // 10000 by 10000 piles would be 1e8 circles.
               {7, "101", "桥墩尺寸表第8行（桩行数）的值“101”必须是1～100的整数"},
               {8, "10000", "桥墩尺寸表第9行（桩列数）的值“10000”必须是1～100的整数"}};
    for (const auto& b : bad) {
        cells = TieLuPierDimDefaults();
        cells[b.row] = QString::fromUtf8(b.text);
        EXPECT_EQ(ErrorOf([&] { ReadTieLuPierDims(cells); }), QString::fromUtf8(b.error)) << b.text;
    }
}

TEST(TieLuPierLayout, PiersOnCircularCurvesOfBothHandsAgreeWithTheCircle)
{
    constexpr double R = 800, L = 32.7, E = 0.35, XE = 5;
    for (bool right : {false, true}) {
        SCOPED_TRACE(right);
        const Circle c{R, right};
        const QList<TPierJointRow> rows = Joints(6, L, XE, E);
        const TPierLayout out = LayoutPiersOnCurve(c.Route(), DefaultPlan(), rows, false);
        ASSERT_FALSE(out.NotSuccess) << out.Warning.toStdString();
        ASSERT_EQ(out.lfOlines.size(), 5); // n − 2 piers
        ASSERT_EQ(out.QiaoDunOlinesSet.size(), 5);
        ASSERT_EQ(out.LiangFengStakeOlines.size(), 5);
        // Outside of the curve: R + E; the right line lies on the right.
        const double sideOfE = right ? 1 : 1, rightLine = right ? -XE : XE;
        for (int p = 1; p <= 4; ++p) {
            const double s = p * L;
            const TLine& g = out.lfOlines[p];
            EXPECT_PT(GetLineStartPoint(g), c.At(s, sideOfE * E));
            EXPECT_PT(GetLineEndPoint(g), c.At(s, sideOfE * E + rightLine));
            // Stake line radial, ending on the centre line.
            const TLine& stake = out.LiangFengStakeOlines[p];
            EXPECT_PT(GetLineEndPoint(stake), c.At(s));
            const TUserDefPoint sd = Dir(stake), rad = c.Radial(s);
            EXPECT_NEAR(std::fabs(sd.X * rad.X + sd.Y * rad.Y), 1, 1e-9);
            EXPECT_EQ(GetLineBraceText(stake), QStringLiteral("P%1").arg(p));
            // The axis is radial: it bisects the two chords.
            const TUserDefPoint qm = c.At(s - L, E), q = c.At(s, E), qp = c.At(s + L, E);
            const TUserDefPoint a = (qm - q) * (1 / Dist(qm, q)), b = (qp - q) * (1 / Dist(qp, q));
            const TUserDefPoint ax = Dir(g);
            EXPECT_NEAR(ax.X * a.X + ax.Y * a.Y, ax.X * b.X + ax.Y * b.Y, 1e-9);
            // Consecutive chords turn by L / R; "ALFA=" in signed degrees.
            const double turn = L / R * 180 / kPiT;
            EXPECT_NEAR(V(g, "ALFA="), right ? turn : -turn, 1e-7);
            EXPECT_EQ(V(g, "XE="), XE);
            EXPECT_EQ(V(g, "PianXin="), E);
            // The placed pier's cap centre on the middle of the axis line.
            const TOLines& pier = out.QiaoDunOlinesSet[p];
            EXPECT_EQ(pier[1].LineGroupUseType, kPlacedRailwayPierKind);
            EXPECT_PT(TOlinesHelper::GetCenterPoint(pier), c.At(s, sideOfE * E + rightLine / 2));
        }
        // Work line: every chord once.
        EXPECT_EQ(out.workOLines1.size(), 1 + 5);
        // Four piers: three lines between their right-line and mid-track points.
        EXPECT_EQ(out.workOLines2.size(), 1 + 3);
        EXPECT_EQ(out.RoadCenOlines.size(), 1 + 3);
        EXPECT_EQ(out.RoadCenOlines[1].LineColor, 0xFF0000);
    }
}

TEST(TieLuPierLayout, StraightsSlightCurvesAndACurveThroughNorth)
{
    // On a straight the axis is perpendicular with the right line to the right.
    {
        const TPierLayout out = LayoutPiersOnCurve(NorthStraight(300), DefaultPlan(), Joints(3, 32, 4.6, 0.2), false);
        ASSERT_EQ(out.lfOlines.size(), 2); // three rows place one pier
        EXPECT_PT(GetLineStartPoint(out.lfOlines[1]), (TUserDefPoint{0.2, 32}));
        EXPECT_PT(GetLineEndPoint(out.lfOlines[1]), (TUserDefPoint{4.8, 32}));
    }
    // Turning angles of 0.4″, 1″ and 3″ on right-hand curves: from 0.5″ on the
    // centres go to the outside (left) and the axis bisects the chords.
    for (double sec : {0.4, 1.0, 3.0}) {
        SCOPED_TRACE(sec);
        constexpr double L = 30;
        const double R = L / (sec / 3600 * kPiT / 180);
        const Circle c{R, true};
        const TPierLayout out = LayoutPiersOnCurve(c.Route(), DefaultPlan(), Joints(3, L, 5, 0.5), false);
        ASSERT_FALSE(out.NotSuccess) << out.Warning.toStdString();
        ASSERT_EQ(out.lfOlines.size(), 2);
        const TLine& g = out.lfOlines[1];
        EXPECT_NEAR(V(g, "ALFA=") * 3600, sec, 1e-3);
        const bool curve = sec >= 0.5;
        EXPECT_PT(GetLineStartPoint(g), c.At(L, curve ? 0.5 : -0.5));
        const TUserDefPoint rad = c.Radial(L);
        // The right line 5 m to the right: along the bisector (inwards) on a
        // curve, perpendicular to the chord behind on a straight.
        const TUserDefPoint q = GetLineStartPoint(g), qm = c.At(0, curve ? 0.5 : -0.5);
        const TUserDefPoint u = (q - qm) * (1 / Dist(q, qm));
        const TUserDefPoint expected = curve ? c.At(L, -4.5) : q + TUserDefPoint{u.Y, -u.X} * 5;
        EXPECT_PT(GetLineEndPoint(g), expected);
        EXPECT_NEAR(std::fabs(Dir(g).X * rad.X + Dir(g).Y * rad.Y), 1, 1e-9);
    }
    // A right-hand curve whose chords run at 355° and 5°: a turn of 10°, not 350°.
    {
        constexpr double R = 200;
        const double a0 = 190 * kPiT / 180, a1 = 100 * kPiT / 180;
        TLine arc = Arc(R * std::cos(a0), R * std::sin(a0), R * std::cos(a1), R * std::sin(a1), 0, 0, -R);
        SetKeys(arc, {{"tcType=", 50}, {"segCount=", 1}});
        const double L = R * 10 * kPiT / 180;
        const TPierLayout out = LayoutPiersOnCurve(Object({arc}), DefaultPlan(), Joints(3, L, 5, 0.4), false);
        ASSERT_EQ(out.lfOlines.size(), 2);
        EXPECT_NEAR(V(out.lfOlines[1], "ALFA="), 10, 1e-7);
        const TUserDefPoint q{(R + 0.4) * std::cos(kPiT), 0};
        EXPECT_PT(GetLineStartPoint(out.lfOlines[1]), q);
        EXPECT_PT(GetLineEndPoint(out.lfOlines[1]), (TUserDefPoint{-(R - 4.6), 0}));
    }
}

TEST(TieLuPierLayout, RefusalsAndSingleTrack)
{
    const Circle c{500, false};
    // A chainage beyond the centre line stops with a message; nothing at the origin.
    QList<TPierJointRow> rows = Joints(4, 30, 5, 0.3);
    rows[3].K = 5000;
    TPierLayout out = LayoutPiersOnCurve(c.Route(), DefaultPlan(), rows, false);
    EXPECT_TRUE(out.NotSuccess);
    EXPECT_TRUE(out.Warning.startsWith(QStringLiteral("梁缝桩号5000超出路线中线范围"))) << out.Warning.toStdString();
    EXPECT_EQ(out.QiaoDunOlinesSet.size(), 2); // the pier before that row stays
    rows = Joints(4, 30, 5, 0.3, 0, -10);
    EXPECT_TRUE(LayoutPiersOnCurve(c.Route(), DefaultPlan(), rows, false).NotSuccess);
    // No centre line; a missing line spacing on double track.
    EXPECT_EQ(LayoutPiersOnCurve({}, DefaultPlan(), Joints(3, 30, 5, 0), false).Warning, kMsgNoUniqueCentreLine);
    out = LayoutPiersOnCurve(c.Route(), DefaultPlan(), Joints(3, 30, 0, 0), false);
    EXPECT_TRUE(out.NotSuccess);
    EXPECT_EQ(out.Warning, kMsgNeedLineSpacing);
    EXPECT_EQ(out.QiaoDunOlinesSet.size(), 1);

    // Single track: 5 m axes centred on the pier centre, shifted along the line by Ze.
    for (double ze : {0.0, 0.25}) {
        SCOPED_TRACE(ze);
        out = LayoutPiersOnCurve(c.Route(), DefaultPlan(), Joints(3, 30, 0, 0.3, ze), true);
        ASSERT_FALSE(out.NotSuccess);
        EXPECT_TRUE(out.workOLines2.size() < 2 && out.RoadCenOlines.size() < 2);
        const TLine& g = out.lfOlines[1];
        EXPECT_NEAR(GetLineLength(g), 5, 1e-9);
        EXPECT_EQ(V(g, "XE="), 5);
        const TLine& P = out.BridgeCenOlines[1];
        const TUserDefPoint q = c.At(30, 0.3);
        const TUserDefPoint m = GetLineMiddlePoint(P);
        EXPECT_NEAR(Dist(m, q), ze, 1e-9);
        EXPECT_PT(TOlinesHelper::GetCenterPoint(out.QiaoDunOlinesSet[1]), m);
    }
}

namespace {

QList<double> Defaults(int type)
{
    return ReadDimensionCells(DunMaoDimDefaults(type), DunMaoDimLabels(type), QStringLiteral("墩帽尺寸表"));
}

// The pad rectangles of a type as x ranges along the cap (unrotated drawing).
QList<std::pair<double, double>> PadSpans(int type)
{
    const QList<double> v = Defaults(type);
    const TOLines outline = GetDunMaoLunKuoOlines(type, v);
    const TUserDefRect box = ExtentWithoutCircles(outline);
    const TOLines pads = GetDianShiOlinesOfType(type, v, {box.Left, box.Top}, 0);
    QList<std::pair<double, double>> spans;
    for (qsizetype i = 1; i < pads.size(); ++i) {
        const TLine& l = pads[i];
        if (IsCircleLine(l) || std::fabs(l.Points[0].Y - l.Points[1].Y) > 1e-9)
            continue;
        const std::pair<double, double> s{std::min(l.Points[0].X, l.Points[1].X) - box.Left,
                                          std::max(l.Points[0].X, l.Points[1].X) - box.Left};
        bool seen = false;
        for (const auto& t : spans)
            seen = seen || (std::fabs(t.first - s.first) < 1e-9 && std::fabs(t.second - s.second) < 1e-9);
        if (!seen)
            spans << s;
    }
    std::sort(spans.begin(), spans.end());
    return spans;
}

} // namespace

TEST(TieLuDunMao, OutlinesAndPadsOfTheDefaultTypes)
{
    // Type 1: four pads from W5 = 1.55 with gaps 0.8, 1.7, 0.8, closing on 11.6.
    const auto t1 = PadSpans(0);
    ASSERT_EQ(t1.size(), 4);
    const double starts[] = {1.55, 3.65, 6.65, 8.75};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(t1[i].first, starts[i], 1e-9);
        EXPECT_NEAR(t1[i].second - t1[i].first, 1.3, 1e-9);
    }
    EXPECT_NEAR(11.6 - t1[3].second, 1.55, 1e-9);
    const auto t2 = PadSpans(1); // the rectangular cap takes the same pads
    ASSERT_EQ(t2.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(t2[i].first, starts[i], 1e-9);
    // Type 3: two pads 3.1 from each end.
    const auto t3 = PadSpans(2);
    ASSERT_EQ(t3.size(), 2);
    EXPECT_NEAR(t3[0].first, 3.1, 1e-9);
    EXPECT_NEAR(11.6 - t3[1].second, 3.1, 1e-9);
    // A round-ended cap is W1 long, its straight edges W1 − W2.
    const TOLines round = GetDunMaoLunKuoOlines1(11.6, 4.4);
    EXPECT_NEAR(ExtentWithoutCircles(round).Width(), 11.6, 1e-9);
    EXPECT_NEAR(GetLineLength(round[1]), 7.2, 1e-9);
    EXPECT_EQ(Circles(round), 9);
    EXPECT_EQ(Circles(GetDunMaoLunKuoOlines2(11.6, 4.4)), 9);

    // The stored type keeps the lower-left corner of the edited object.
    const TOLines rect{TLine(), Segment(10, 20, 14, 20), Segment(14, 20, 14, 20.4), Segment(14, 20.4, 10, 20.4),
                       Segment(10, 20.4, 10, 20)};
    const TOLines stored = GetDunMaoOlinesAndDianShiOlines(rect, 0, Defaults(0));
    TUserDefRect box = ExtentWithoutCircles(stored);
    EXPECT_NEAR(box.Left, 10, 1e-9);
    EXPECT_NEAR(box.Bottom, 20, 1e-9);
    EXPECT_NEAR(box.Height(), 11.6, 1e-9);
    EXPECT_EQ(stored[1].LineGroupUseType, kRailwayCapKind);
    const TOLines again = GetDunMaoOlinesAndDianShiOlines(stored, 0, Defaults(0));
    ASSERT_EQ(again.size(), stored.size());
    for (qsizetype i = 1; i < again.size(); ++i)
        EXPECT_PT(GetLineStartPoint(again[i]), GetLineStartPoint(stored[i]));
    EXPECT_TRUE(ErrorOf([] {
                    ReadDimensionCells({QStringLiteral("x")}, DunMaoDimLabels(0), QStringLiteral("墩帽尺寸表"));
                }).startsWith(QStringLiteral("墩帽尺寸表第1行（a）")));
}

TEST(TieLuPierLayout, CapsBeamEndsBearingLinesAndBearingCentres)
{
    constexpr double R = 600, L = 32.6, E = 0.4, XE = 5;
    const Circle c{R, false};
    const TOLines rect{TLine(), Segment(0, 0, 4, 0), Segment(4, 0, 4, 0.4), Segment(4, 0.4, 0, 0.4),
                       Segment(0, 0.4, 0, 0)};
    const TOLines cap = GetDunMaoOlinesAndDianShiOlines(rect, 0, Defaults(0));
    const TCapLayout out = LayoutCapsOnCurve(c.Route(), cap, Joints(3, L, XE, E), 0.3, 4, 0, false);
    ASSERT_FALSE(out.NotSuccess) << out.Warning.toStdString();
    ASSERT_EQ(out.SupCenOlines.size(), 6);
    ASSERT_EQ(out.DunMaoLunKuoOlinesSet.size(), 2);
    const TUserDefPoint qm = c.At(0, E), q = c.At(L, E), qp = c.At(2 * L, E);
    const TUserDefPoint u1 = (qm - q) * (1 / Dist(qm, q)), u2 = (qp - q) * (1 / Dist(qp, q));
    const TLine &bearBehind = out.SupCenOlines[1], &endBehind = out.SupCenOlines[2], &g = out.SupCenOlines[3],
                &endAhead = out.SupCenOlines[4], &bearAhead = out.SupCenOlines[5];
    EXPECT_PT(GetLineStartPoint(endBehind), q + u1 * 0.6);
    EXPECT_PT(GetLineStartPoint(endAhead), q + u2 * 0.9);
    EXPECT_PT(GetLineStartPoint(bearBehind), q + u1 * 0.9);
    EXPECT_PT(GetLineStartPoint(bearAhead), q + u2 * 1.2);
    for (const TLine* l : {&bearBehind, &endBehind, &g, &endAhead, &bearAhead}) {
        EXPECT_NEAR(GetLineLength(*l), XE, 1e-9);
        EXPECT_EQ(V(*l, "StakeDis="), L);
        EXPECT_EQ(GetLineBraceText(*l), QStringLiteral("P1"));
    }
    EXPECT_EQ(V(bearBehind, "B1="), 4);
    EXPECT_PT(GetLineEndPoint(g), c.At(L, E + XE));
    EXPECT_NEAR(V(g, "ALFA="), L / R, 1e-8); // stored to 8 decimals
    EXPECT_EQ(V(g, "SINGL="), 0);
    EXPECT_NEAR(V(g, "LF1Y="), RoundToDigits(Dist(GetLineEndPoint(g), GetLineEndPoint(endBehind)), 3), 1e-12);
    // Three rows: the right-line and mid-track pieces of both spans are added.
    EXPECT_EQ(out.workOLines2.size(), 1 + 2);
    EXPECT_EQ(out.RoadCenOlines.size(), 1 + 2);
    // The placed cap: kind 1219, "SHAXIS=" 1, centred on the cap axis line.
    const TOLines& placed = out.DunMaoLunKuoOlinesSet[1];
    EXPECT_EQ(placed[1].LineGroupUseType, kRailwayPierDisplayKind);
    EXPECT_EQ(V(placed[1], "SHAXIS="), 1);
    EXPECT_EQ(GetLineBraceText(placed[1]), QStringLiteral("墩帽P1"));
    EXPECT_PT(TOlinesHelper::GetCenterPoint(placed), GetLineMiddlePoint(out.BridgeCenOlines[1]));

    // Bearing centres: 11 per pier in mode 1, 21 in mode 2.
    for (int mode : {0, 1}) {
        TOLines sup = out.SupCenOlines;
        SetLineValue(sup[1], QStringLiteral("B1="), 1.5);
        SetLineValue(sup[1], QStringLiteral("B2="), 1.0);
        TOLinesSet b = BearingCentreObjects(sup, mode);
        ASSERT_EQ(b.size(), 2);
        EXPECT_EQ(Circles(b[1]), mode ? 21 : 11);
        EXPECT_EQ(b[1][1].LineGroupUseType, kBearingLineKind);
        for (qsizetype i = 1; i < b[1].size(); ++i)
            EXPECT_EQ(V(b[1][i], "StakeDis="), L);
        EXPECT_EQ(GetLineBraceText(b[1][1]), QStringLiteral("桥墩P1"));
        // The last circle is the middle of the axis line.
        EXPECT_PT(b[1].last().po, GetLineMiddlePoint(g));
        const TOLines list = NumberedPointList(b);
        EXPECT_EQ(list.size() - 1, mode ? 21 : 11);
        EXPECT_EQ(GetLineAngleBracketText(list[1]), QStringLiteral("桥墩"));
    }

    // Single track: 24 m across-lines centred on the work line, or the typed beam width.
    for (double width : {0.0, 13.4}) {
        SCOPED_TRACE(width);
        const TCapLayout s = LayoutCapsOnCurve(c.Route(), cap, Joints(3, L, width, E), 0.3, 4, 0, true);
        ASSERT_FALSE(s.NotSuccess);
        const double len = width > 0 ? width : 24;
        for (qsizetype i = 1; i < s.SupCenOlines.size(); ++i)
            EXPECT_NEAR(GetLineLength(s.SupCenOlines[i]), len, 1e-9);
        EXPECT_PT(GetLineMiddlePoint(s.SupCenOlines[3]), q);
        EXPECT_PT(GetLineMiddlePoint(s.SupCenOlines[2]), q + u1 * 0.6);
        EXPECT_EQ(V(s.SupCenOlines[3], "XE="), len / 2);
    }
    // A straight axis carries "SINGL=" 1.
    const TCapLayout st = LayoutCapsOnCurve(NorthStraight(200), cap, Joints(3, 30, XE, E), 0.3, 4, 0, false);
    ASSERT_EQ(st.lfOlines.size(), 2);
    EXPECT_EQ(V(st.lfOlines[1], "SINGL="), 1);
}
