// The curved-bridge synthesis: every "平分中矢法" joint of the table laid out
// with the pier and cap types its row names, each from its own joint and its
// two neighbours, checked against the layouts of the whole table; the
// refusals that stop a run; the rows of the elevation sketch on a profile.
#include "../../route/RouteFixture.h"

#include "piers/TieLuDunMao.h"
#include "piers/TieLuPierPlan.h"
#include "piers/TieLuQiaoLiangZongHe.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "roaddesign/OlinesLength.h"
#include "setout/RailwayProfile.h"
#include "tables/OlinesTables.h"
#include "tempsupport/BeamZDM.h"

#include "ThrownMessage.h"
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kR = 700, kL = 32.6;

// A left-hand circle of radius kR from (kR, 0), chainage 0 there.
TOLines Route()
{
    TLine a = Arc(kR, 0, -kR, 0, 0, 0, kR);
    SetKeys(a, {{"tcType=", 50}, {"segCount=", 1}});
    return Object({a});
}

TOLines Named(TOLines o, const QString& name)
{
    SetLineAngleBracketText(o[1], name);
    return o;
}

// A stored pier type: the default plan with its dimension table.
TOLines PierType(const QString& name)
{
    TOLines o = CreateTieLuQiaoDun(CreateRectOlines({0, 0}, 4, 0.4), TTieLuPierDims(), 0, 3);
    TStringGridData dims(2, 10);
    for (int r = 1; r <= 9; ++r)
        dims.SetCells(1, r, TieLuPierDimDefaults()[r - 1]);
    o.append(SaveStringGridToOlines(o[1], dims, 2).mid(1));
    SetOlinesUseTypeExceptTextAndArrow(kRailwayPierKind, o);
    return Named(o, name);
}

// A stored cap type of type 0 and bearing mode 1 with its tables.
TOLines CapType(const QString& name)
{
    const QList<double> v = ReadDimensionCells(DunMaoDimDefaults(0), DunMaoDimLabels(0), {});
    TOLines o = GetDunMaoOlinesAndDianShiOlines(CreateRectOlines({0, 0}, 4, 0.4), 0, v);
    TStringGridData dims(2, int(v.size()) + 1), bearing(2, 4);
    for (int r = 1; r <= v.size(); ++r)
        dims.SetCells(1, r, DunMaoDimDefaults(0)[r - 1]);
    for (int r = 1; r <= 3; ++r)
        bearing.SetCells(1, r, ZhiZuoDimDefaults(1)[r - 1]);
    SetLineValue(o[1], QStringLiteral("TYP2="), 1);
    o.append(SaveStringGridToOlines(o[1], dims, 2).mid(1));
    o.append(SaveStringGridToOlines(o[1], bearing, 3).mid(1));
    SetOlinesUseTypeExceptTextAndArrow(kRailwayCapKind, o);
    return Named(o, name);
}

// n joints kL apart from chainage 100; the inner ones by "平分中矢法".
TStringGridData Joints(int n)
{
    TStringGridData g = ZongHeJointGrid(n);
    for (int r = 1; r <= n; ++r) {
        const bool end = r == 1 || r == n;
        const QStringList row{QStringLiteral("%1#").arg(r),
                              FloatToStr(100 + kL * (r - 1)),
                              QStringLiteral(" QD-1 "),
                              QStringLiteral("DM-1"),
                              QString(),
                              QStringLiteral("0.3"),
                              QStringLiteral("0.1"),
                              QStringLiteral("0.2"),
                              QStringLiteral("5"),
                              QStringLiteral("0.6"),
                              QStringLiteral("0"),
                              QStringLiteral("0.55"),
                              end ? QStringLiteral("桥台") : kBisectedMidOrdinate,
                              QStringLiteral("2.8")};
        for (int c = 1; c < kZhColumns; ++c)
            g.SetCells(c, r, row[c - 1]);
    }
    return g;
}

QList<TPierJointRow> WholeTable(const TStringGridData& g, bool pier)
{
    QList<TPierJointRow> rows;
    for (int r = 1; r < g.RowCount(); ++r) {
        TPierJointRow j;
        j.K = StrToFloat(g.Cells(kZhChainage, r));
        j.XE = 5;
        j.E = 0.3 + (pier ? 0.1 : 0.0);
        j.Ze = 0.2;
        j.LF1 = j.LF2 = 0.6;
        j.Name = g.Cells(kZhCode, r);
        rows << j;
    }
    return rows;
}

TOLinesSet PierTypes() { return {TOLines(), PierType(QStringLiteral("QD-2")), PierType(QStringLiteral("QD-1"))}; }
TOLinesSet CapTypes() { return {TOLines(), CapType(QStringLiteral("DM-1"))}; }

} // namespace

TEST(TieLuQiaoLiangZongHe, FiveJointsLayThreePiersCapsAndBearingsOfTheWholeTable)
{
    const TOLines route = Route();
    const TStringGridData g = Joints(5);
    const TOLinesSet kPierTypes = PierTypes(), kCapTypes = CapTypes();

    // Piers: eccentricity plus pre-eccentricity, the named type (trimmed).
    const TZongHeResult piers = RunZongHeLayout(g, TZongHeRun::Piers, route, kPierTypes, {});
    EXPECT_EQ(piers.Piers, 3);
    ASSERT_EQ(piers.Points.size(), 4);
    TOLines plan = kPierTypes[2];
    DeleteOlinesHiddenLines(plan);
    const TPierLayout whole =
        LayoutPiersOnCurve(route, CreateTieLuQiaoDun(plan, TTieLuPierDims(), 0, 3), WholeTable(g, true), false);
    ASSERT_EQ(whole.QiaoDunOlinesSet.size(), 4);
    for (int p = 1; p <= 3; ++p) {
        const TUserDefRect a = TOlinesHelper::GetLimit(piers.Points[p]),
                           b = TOlinesHelper::GetLimit(whole.QiaoDunOlinesSet[p]);
        EXPECT_NEAR(a.Left, b.Left, 1e-9) << p;
        EXPECT_NEAR(a.Top, b.Top, 1e-9) << p;
        EXPECT_EQ(piers.Points[p][1].LineGroupUseType, kPlacedRailwayPierKind);
    }
    EXPECT_DOUBLE_EQ(piers.Smallest, 100);
    EXPECT_DOUBLE_EQ(piers.Largest, 100 + 4 * kL);

    // The drawing page spans the centre line from 30 m before to 30 m after.
    const TOLinesSet page = ZongHeDrawingPage(piers, route);
    EXPECT_NEAR(GetOlinesLength(page.last()), 4 * kL + 60, 1e-6);

    // Caps: both beam ends the half joint width from the pier centre.
    const TZongHeResult caps = RunZongHeLayout(g, TZongHeRun::Caps, route, {}, kCapTypes);
    ASSERT_EQ(caps.Points.size(), 4);
    TOLines capType = kCapTypes[1];
    DeleteOlinesHiddenLines(capType);
    const TCapLayout wholeCaps = LayoutCapsOnCurve(route, capType, WholeTable(g, false), 0.3, 1.5, 1.0, false);
    for (int p = 1; p <= 3; ++p) {
        const TUserDefRect a = TOlinesHelper::GetLimit(caps.Points[p]),
                           b = TOlinesHelper::GetLimit(wholeCaps.DunMaoLunKuoOlinesSet[p]);
        EXPECT_NEAR(a.Left, b.Left, 1e-9) << p;
        EXPECT_NEAR(a.Bottom, b.Bottom, 1e-9) << p;
        const TLine& axis = wholeCaps.lfOlines[p];
        EXPECT_EQ(GetLineValue(axis, QStringLiteral("LF1=")), 0.6);
        EXPECT_EQ(GetLineValue(axis, QStringLiteral("LF2=")), 0.6);
    }

    // Bearings: 21 centres a pier in mode 1, numbered for the table.
    const TZongHeResult bearings = RunZongHeLayout(g, TZongHeRun::Bearings, route, {}, kCapTypes);
    ASSERT_EQ(bearings.Points.size(), 4);
    EXPECT_EQ(bearings.Points[1][1].LineGroupUseType, kBearingLineKind);
    EXPECT_EQ(ZongHePointList(bearings).size(), 1 + 3 * 21);

    // Plan sketch: joint lines of kind 1639, no type needed.
    const TZongHeResult sketch = RunZongHeLayout(g, TZongHeRun::Plan, route, {}, {});
    int joints = 0;
    for (qsizetype i = 1; i < sketch.Drawing.size(); ++i)
        joints += sketch.Drawing[i][1].LineGroupUseType == kBeamJointLineKind;
    EXPECT_EQ(joints, 3);
}

TEST(TieLuQiaoLiangZongHe, RefusalsNameTheRowAndCollectNothing)
{
    const TOLines route = Route();
    const TOLinesSet kPierTypes = PierTypes(), kCapTypes = CapTypes();
    struct Case
    {
        const char* what;
        std::function<void(TStringGridData&)> edit;
        TZongHeRun run;
        QString message;
    };
    const QList<Case> cases{
        {"no such pier type", [](TStringGridData& g) { g.SetCells(kZhPierType, 3, QStringLiteral("QD-9")); },
         TZongHeRun::Piers, QStringLiteral("第3号桥墩没有定义匹配的桥墩平面对象，请定义后再操作")},
        {"abutment without cap type", [](TStringGridData& g) { g.SetCells(kZhCapType, 1, QString()); },
         TZongHeRun::Caps, QStringLiteral("第1号桥墩没有定义匹配的桥墩墩帽对象，请定义后再操作")},
        {"first row by the method", [](TStringGridData& g) { g.SetCells(kZhMethod, 1, kBisectedMidOrdinate); },
         TZongHeRun::Piers,
         QStringLiteral("第1行是桥台（首行或末行），没有相邻梁缝，不能按平分中矢法布置，请改用其他布置方式")},
        {"last row by the method", [](TStringGridData& g) { g.SetCells(kZhMethod, 5, kBisectedMidOrdinate); },
         TZongHeRun::Bearings,
         QStringLiteral("第5行是桥台（首行或末行），没有相邻梁缝，不能按平分中矢法布置，请改用其他布置方式")},
        {"a chainage that is no number", [](TStringGridData& g) { g.SetCells(kZhChainage, 4, QStringLiteral("K1")); },
         TZongHeRun::Caps, QStringLiteral("第4行“梁缝里程”的值“K1”不是数值")},
        {"double track without spacing", [](TStringGridData& g) { g.SetCells(kZhXE, 3, QStringLiteral("0")); },
         TZongHeRun::Piers, QStringLiteral("第3行布置失败：双线线路，需要输入线间距后再操作")},
        {"joint off the route", [](TStringGridData& g) { g.SetCells(kZhChainage, 5, QStringLiteral("9000")); },
         TZongHeRun::Plan, QStringLiteral("第4行布置失败：梁缝桩号9000超出路线中线范围（0～2199.1")},
    };
    for (const Case& c : cases) {
        TStringGridData g = Joints(5);
        c.edit(g);
        const QString m = ThrownMessage([&] { RunZongHeLayout(g, c.run, route, kPierTypes, kCapTypes); });
        EXPECT_TRUE(m.startsWith(c.message)) << c.what << ": " << m.toStdString();
    }
    EXPECT_EQ(ThrownMessage([&] { RunZongHeLayout(Joints(5), TZongHeRun::Piers, {}, kPierTypes, {}); }),
              kMsgNoUniqueCentreLine);
    // The first type of that name wins; blanks around names do not count.
    const TOLinesSet twice{TOLines(), Named(kCapTypes[1], QStringLiteral("A")),
                           Named(kCapTypes[1], QStringLiteral("A"))};
    EXPECT_EQ(GetSelectedDunMaoOlines(QStringLiteral(" A "), twice)[1].LineColor, twice[1][1].LineColor);
    EXPECT_TRUE(GetSelectedDunMaoOlines(QStringLiteral("B"), twice).isEmpty());
}

TEST(TieLuQiaoLiangZongHe, ElevationSketchSpansRunFromBeamEndToBeamEnd)
{
    TTextTable t{{"", "里程", "高程", "半径"}, {"1", "0", "100", "0"}, {"2", "1000", "110", "0"}};
    const TOLines profile = CreateRailwayProfileOlines(t, {{"", "断链前里程", "断链长度"}}).Profile;
    TStringGridData g = Joints(3);
    g.SetCells(kZhHalfJoint, 2, QStringLiteral("0.1"));
    g.SetCells(kZhBeamHeight, 3, QStringLiteral("3.2"));
    const QList<QStringList> rows = ZongHeElevationRows(g, profile);
    ASSERT_EQ(rows.size(), 4);
    // Span 1 from 100 + 0.6 to 132.6 − 0.1, span 2 from 132.6 + 0.1 to 165.2 − 0.6.
    const double ends[4] = {100.6, 132.5, 132.7, 164.6};
    const double H[4] = {2.8, 2.8, 3.2, 3.2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(StrToFloat(rows[i][1]), ends[i], 1e-9) << i;
        EXPECT_NEAR(StrToFloat(rows[i][2]), 100 + ends[i] / 100, 1e-4) << i;
        EXPECT_NEAR(StrToFloat(rows[i][3]), H[i], 1e-12) << i;
        EXPECT_NEAR(StrToFloat(rows[i][4]), StrToFloat(rows[i][2]) - H[i], 1e-9) << i;
    }

    // The rows go to the registered builder as simply supported spans.
    bool spans = false;
    SetMonitoringSegmentBuilder([&](const QList<QStringList>& r, bool simple) {
        spans = simple;
        return TOLines{TLine(), GetLineFromTwoPoint({StrToFloat(r[0][1]), 0}, {1, 1})};
    });
    EXPECT_EQ(ZongHeElevationSketch(g, profile).size(), 2);
    EXPECT_TRUE(spans);
    SetMonitoringSegmentBuilder({});

    TStringGridData off = Joints(3);
    off.SetCells(kZhChainage, 3, QStringLiteral("2000"));
    EXPECT_EQ(ThrownMessage([&] { ZongHeElevationRows(off, profile); }),
              QStringLiteral("第2跨的桩号1999.4不在纵断面范围内，未生成桥梁立面布置简图"));
    TOLines noRatio = profile;
    for (qsizetype i = 1; i < noRatio.size(); ++i)
        SetLineValue(noRatio[i], QStringLiteral("Ratio="), 0);
    EXPECT_EQ(ThrownMessage([&] { ZongHeElevationRows(g, noRatio); }),
              QStringLiteral("纵断面对象的横向比例\"Ratio=\"无效（不能为0或负数）！"));
}
