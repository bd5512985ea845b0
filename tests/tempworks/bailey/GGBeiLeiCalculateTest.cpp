// The steel-pipe Bailey support calculation: its layout tables, the layout
// lines read back from the page, the spans of a beam line, the member
// drawings of the reference project and the column, the strip colours, the
// group types of the section split and the layouts in the three views,
// drawn through the page's object dispatch.
#include "falsework/bailey/GGBeiLeiCalculate.h"

#include "falsework/bailey/BeiLeiAllowables.h"

#include "ImagePixels.h"
#include "LongLineText.h"
#include "PageRender.h"
#include "TempworksInstall.h"
#include "ThrownMessage.h"
#include "kernel/CadMirror.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "objects/ObjectUtils.h"
#include "project/GouJianLookup.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <numbers>

namespace {

QString Str(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key)); }
double Num(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), 0); }

TOLines Table(int kind, const QStringList& values)
{
    TMyDrawGrid g;
    g.SetRowCount(int(values.size()) + 1);
    g.SetColCount(2);
    g.SetCells(1, 1, QStringLiteral("项目"));
    g.SetCells(1, 2, QStringLiteral("取值"));
    for (int r = 0; r < values.size(); ++r)
        g.SetCells(r + 2, 2, values[r]);
    TOLines o = g.GetGridOlines();
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

TOLines BaileyTable(const QString& jiaQiang, const QString& isDouble)
{
    return Table(kPipeBaileyLayoutTableKind,
                 {jiaQiang, isDouble, QStringLiteral("钢管"), QStringLiteral("20"), QStringLiteral("20"),
                  QStringLiteral("大横梁"), QStringLiteral("小横梁"), QStringLiteral("0"), QStringLiteral("1.2")});
}

// A member table of rectangles (mm): pipe 600 × 600, big cross beam 400 wide
// and 500 high, small cross beam 200 × 300.
TOLines Members()
{
    TGouJianGrid g;
    const auto add = [&](const char16_t* name, int w, int h) {
        TLine prop = CreateDefaultLine(), arg = CreateDefaultLine();
        Parse(prop.lineStr, QStringLiteral("GouJianName="), QString::fromUtf16(name));
        Parse(arg.lineStr, QStringLiteral("Arg1="), QString::number(w));
        Parse(arg.lineStr, QStringLiteral("Arg2="), QString::number(h));
        g.AddGouJian(prop, TGouJianGrid::GetTypeSection(5, arg));
    };
    add(u"钢管", 600, 600);
    add(u"大横梁", 400, 500);
    add(u"小横梁", 200, 300);
    return g.GetOlines();
}

TGGBeiLeiCalculate Calculation(const QString& jiaQiang = QStringLiteral("否"),
                               const QString& isDouble = QStringLiteral("否"))
{
    TGGBeiLeiCalculate c;
    c.SetGJOlines(Members());
    c.SetGGBLBZOlines(BaileyTable(jiaQiang, isDouble));
    return c;
}

TOlinesLimit Box(const TOLines& o) { return GetOlinesLimit(o); }

} // namespace

TEST(GGBeiLeiTables, LayoutTableAndPanelCountTakeThePublishedAllowables)
{
    // One truss row of 321 panels: 788.2 kN·m single storey, 1687.5 kN·m
    // with reinforcing chords; a double storey is published for two rows
    // (3265.4 and 6750 kN·m), so one row takes half. Shear 245.2 kN a row.
    struct
    {
        const char16_t *jq, *db;
        double two, jia, rm;
    } cases[] = {{u"否", u"否", 1, 0, 788.2},
                 {u"是", u"否", 1, 1, 1687.5},
                 {u"否", u"是", 2, 0, 3265.4 / 2},
                 {u"是", u"是", 2, 1, 6750.0 / 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.rm);
        TGGBeiLeiCalculate d;
        d.SetGGBLBZOlines(BaileyTable(QString::fromUtf16(k.jq), QString::fromUtf16(k.db)));
        const TBeiLeiPianCount n = GetBeiLeiPianCount(0, 0, k.two, k.jia);
        EXPECT_NEAR(Num(d.GGBLArgLine(), "BeiLeiRM="), k.rm, 1e-9);
        EXPECT_NEAR(n.PermitMaxM, k.rm, 1e-9);
        EXPECT_NEAR(Num(d.GGBLArgLine(), "BeiLeiRQ="), 245.2, 1e-9);
        EXPECT_NEAR(n.PermitMaxQ, 245.2, 1e-9);
    }

    // Rows for the beam's largest moment and shear with the factor 1.2, two
    // rows a group. 1350 kN·m on one reinforced row: 1.2 × 1350 = 1620 is
    // below 1687.5, so one row will do.
    struct
    {
        double m, q, two, jia;
        int n1, n2, n, groups;
    } counts[] = {
        {1350, 0, 1, 1, 1, 1, 1, 1},    {1400, 0, 1, 1, 1, 1, 1, 1},   {1410, 0, 1, 1, 2, 1, 2, 1},
        {3000, 300, 2, 1, 2, 2, 2, 1},  {0, 0, 1, 0, 1, 1, 1, 1},      {-700, 500, 0, 0, 2, 3, 3, 2},
        {1000, -700, 1, 1, 1, 4, 4, 2}, {3000, 100, 2, 0, 3, 1, 3, 2}, {14000, 0, 2, 1, 5, 1, 5, 3},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.m);
        const TBeiLeiPianCount r = GetBeiLeiPianCount(c.m, c.q, c.two, c.jia);
        EXPECT_EQ(r.n1, c.n1);
        EXPECT_EQ(r.n2, c.n2);
        EXPECT_EQ(r.n, c.n);
        EXPECT_EQ(r.BlpCount, c.groups);
    }
    EXPECT_THROW(GetBeiLeiPianCount(100, 100, 3, 0), TarvolaError);
    EXPECT_THROW(GetBeiLeiPianCount(100, 100, 2, 2), TarvolaError);
}

TEST(GGBeiLeiTables, BaileyTableWritesItsKeysAndAllowables)
{
    TGGBeiLeiCalculate c;
    EXPECT_EQ(c.ActiveDHLId(), -1);
    c.SetGGBLBZOlines(BaileyTable(QStringLiteral("是"), QStringLiteral("否")));
    const TLine& a = c.GGBLArgLine();
    EXPECT_EQ(Str(a, "IsBL="), "-1");
    EXPECT_EQ(Str(a, "IsJiaQiangBeiLei="), "-1");
    EXPECT_EQ(Str(a, "IsDoubleBeiLei="), "0");
    EXPECT_EQ(Str(a, "BeiLeiRM="), "1687.500000000000000");
    EXPECT_EQ(Str(a, "BeiLeiRN1="), "1126.000000000000000");
    EXPECT_DOUBLE_EQ(Num(a, "BeiLeiRQ="), 245.2);
    EXPECT_EQ(Str(a, "BeiLeiRQ=").section(QLatin1Char('.'), 1).size(), 15);
    EXPECT_EQ(Str(a, "BeiLeiRN2="), "213");
    EXPECT_EQ(Str(a, "BeiLeiRN3="), "171");
    EXPECT_EQ(Str(a, "GGTopH="), "20.000000000000000");
    EXPECT_EQ(Str(a, "GGName="), QStringLiteral("钢管"));
    EXPECT_DOUBLE_EQ(Num(a, "K="), 1.2);

    // The four combinations of storeys and reinforcement; "是 " is no.
    struct
    {
        const char16_t *jq, *db;
        double rm, rn1;
    } cases[] = {{u"否", u"否", 788.2, 563},
                 {u"是", u"是", 3375, 1126},
                 {u"否", u"是", 1632.7, 563},
                 {u"是 ", u"是", 1632.7, 563}};
    for (const auto& k : cases) {
        TGGBeiLeiCalculate d;
        d.SetGGBLBZOlines(BaileyTable(QString::fromUtf16(k.jq), QString::fromUtf16(k.db)));
        EXPECT_DOUBLE_EQ(Num(d.GGBLArgLine(), "BeiLeiRM="), k.rm);
        EXPECT_DOUBLE_EQ(Num(d.GGBLArgLine(), "BeiLeiRN1="), k.rn1);
    }

    // A section-steel table afterwards: "IsBL=" 0, the Bailey keys stay.
    c.SetGGBLBZOlines(
        Table(kPipeSteelBeamLayoutTableKind,
              {QStringLiteral("I40a"), QStringLiteral("钢管2"), QStringLiteral("16"), QStringLiteral("12"),
               QStringLiteral("大横梁"), QStringLiteral("小横梁"), QStringLiteral("6")}));
    EXPECT_EQ(Str(a, "IsBL="), "0");
    EXPECT_EQ(Str(a, "ZLName="), "I40a");
    EXPECT_EQ(Str(a, "GGName="), QStringLiteral("钢管2"));
    EXPECT_DOUBLE_EQ(Num(a, "XHLLen="), 6);
    EXPECT_DOUBLE_EQ(Num(a, "K="), 1.2);
    EXPECT_DOUBLE_EQ(Num(a, "BeiLeiRM="), 1687.5);

    // Empty and foreign tables write nothing; a bad number stops at its row.
    const QString before = a.lineStr;
    c.SetGGBLBZOlines(TOLines());
    c.SetGGBLBZOlines(Table(kGouJianGridKind, {QStringLiteral("x")}));
    EXPECT_EQ(c.GGBLArgLine().lineStr, before);
    TOLines bad = BaileyTable(QStringLiteral("否"), QStringLiteral("否"));
    TMyDrawGrid g;
    g.SetGridOlines(bad);
    g.SetCells(6, 2, QStringLiteral("abc"));
    bad = g.GetGridOlines();
    for (qsizetype i = 1; i < bad.size(); ++i)
        bad[i].LineGroupUseType = kPipeBaileyLayoutTableKind;
    TGGBeiLeiCalculate e;
    EXPECT_ANY_THROW(e.SetGGBLBZOlines(bad));
    EXPECT_DOUBLE_EQ(Num(e.GGBLArgLine(), "GGTopH="), 20);
    EXPECT_EQ(Str(e.GGBLArgLine(), "DHLName="), "");
}

TEST(GGBeiLeiTables, InputTablesFromSelectionThenModel)
{
    TGGBeiLeiCalculate c;
    const TOLines layout = Table(kScaffoldLayoutTableKind, QStringList(11, QStringLiteral("0")));
    const TOLines load = Table(kStandardLoadTableKind, QStringList(11, QStringLiteral("1")));
    TOLines members = Members();
    const TOLines bailey = BaileyTable(QStringLiteral("否"), QStringLiteral("否"));
    const TOLinesSet selected{TOLines(), layout, bailey};
    const TOLinesSet model{TOLines(), load, members, BaileyTable(QStringLiteral("是"), QStringLiteral("是"))};
    const TOLinesSet placed = c.ExtractBasicTableOlinesSet(selected, model);
    ASSERT_EQ(placed.size(), 3);
    EXPECT_EQ(placed[1][1].LineGroupUseType, kStandardLoadTableKind);
    EXPECT_EQ(placed[2][1].LineGroupUseType, kGouJianGridKind);
    EXPECT_DOUBLE_EQ(Num(c.GGBLArgLine(), "BeiLeiRM="), 788.2); // the selection's table
    EXPECT_EQ(ThrownMessage([&] {
                  c.ExtractBasicTableOlinesSet(selected, {TOLines(), load});
              }),
              QStringLiteral("缺少构件表，操作失败"));
}

TEST(GGBeiLeiTables, ReferencePageHoldsTheInputTables)
{
    TGGBeiLeiCalculate c;
    const TOLinesSet page = LoadReferencePageOlinesSet(15);
    const TOLinesSet placed = c.ExtractBasicTableOlinesSet({TOLines()}, page);
    QList<int> kinds;
    for (qsizetype i = 1; i < placed.size(); ++i)
        kinds.append(placed[i][1].LineGroupUseType);
    // The result table of the page's support comes too: a support drawn
    // without one gets it.
    EXPECT_EQ(kinds, (QList<int>{kScaffoldLayoutTableKind, kStandardLoadTableKind, kGouJianGridKind,
                                 kPipeBaileyLayoutTableKind, kPipeBaileyResultTableKind}));
    EXPECT_EQ(Str(c.GGBLArgLine(), "DHLName="), QStringLiteral("大横梁"));
    EXPECT_EQ(Str(c.GGBLArgLine(), "GGName="), QStringLiteral("钢管"));
    EXPECT_EQ(GetDouble(c.GeneralArgLine().lineStr, QStringLiteral("Lh="), 0), 0.45);
    EXPECT_TRUE(c.GouJianGrid().GetGouJianNameList().contains(QStringLiteral("小横梁")));
    EXPECT_EQ(ThrownMessage([] { LoadReferencePageOlinesSet(99); }), QStringLiteral("构件库工程中没有第99页"));
}

TEST(GGBeiLeiLines, PlanElevationAndBigCrossBeamsReadBack)
{
    TGGBeiLeiCalculate c;
    // Plan groups of types 0, 3 and 7: two, one and no truss lines.
    TOLinesSet groups{TOLines()};
    for (int t : {0, 3, 7}) {
        const double y = -3.0 * groups.size();
        TOLines g{TLine(), GetLineFromTwoPoint({0, y - 0.2}, {6, y - 0.2}),
                  GetLineFromTwoPoint({0, y + 0.2}, {6, y + 0.2})};
        Parse(g[1].lineStr, QStringLiteral("BLType="), QString::number(t));
        groups.append(g);
    }
    c.ExtractBLPMOLinesEx(MergeOlinesSetWithIndexKey(groups, QStringLiteral("BLId=")));
    ASSERT_EQ(c.BLPMHorOlines().size(), 4);
    ASSERT_EQ(c.BLPMHorOlines1().size(), 4);
    EXPECT_NEAR(c.BLPMHorOlines1()[1].Points[0].Y, -3 + 0.225, 1e-12);
    EXPECT_NEAR(c.BLPMHorOlines1()[2].Points[0].Y, -3 - 0.225, 1e-12);
    EXPECT_NEAR(c.BLPMHorOlines1()[3].Points[0].Y, -6, 1e-12);

    // Big cross beams given right to left: "Dis=" from the leftmost, the
    // picked one's position as given.
    TOLinesSet beams{TOLines()};
    for (double x : {9.0, 0.0, 4.0}) {
        TOLines b{TLine(), GetLineFromTwoPoint({x, -5}, {x, 5})};
        Parse(b[1].lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
        TLine col = GetLineFromTwoPoint({x - 0.3, 2}, {x + 0.3, 2});
        Parse(col.lineStr, QStringLiteral("LineType="), QStringLiteral("2"));
        b.append(col);
        beams.append(b);
    }
    c.ExtractDHLOlinesSet(beams, beams[3]);
    EXPECT_EQ(c.ActiveDHLId(), 3);
    ASSERT_EQ(c.DHLOlines().size(), 4);
    EXPECT_NEAR(c.DHLOlines()[1].Points[0].X, 0, 1e-12);
    EXPECT_NEAR(c.DHLOlines()[1].Points[0].Y, 5, 1e-12); // from the upper end
    EXPECT_DOUBLE_EQ(Num(c.DHLOlines()[1], "Dis="), 0);
    EXPECT_DOUBLE_EQ(Num(c.DHLOlines()[2], "Dis="), 4);
    EXPECT_DOUBLE_EQ(Num(c.DHLOlines()[3], "Dis="), 5);
    EXPECT_DOUBLE_EQ(Num(c.DHLOlines()[3], "Len="), 10);
    ASSERT_EQ(c.GGVerOlinesSet().size(), 4);
    EXPECT_DOUBLE_EQ(Num(c.GGVerOlinesSet()[2][1], "Dis="), 3);
}

TEST(GGBeiLeiLines, SpansOfABeamLine)
{
    const auto ver = [](QList<double> xs) {
        TOLines o{TLine()};
        for (double x : xs)
            o.append(GetLineFromTwoPoint({x, -1}, {x, 1}));
        return o;
    };
    bool sf = true, ef = true;
    // Supports at both ends (within 0.001) and one inside.
    TOLines s =
        TGGBeiLeiCalculate::SplitLineByVerOlines(GetLineFromTwoPoint({10, 0}, {0, 0}), ver({0.0005, 4, 10}), sf, ef);
    ASSERT_EQ(s.size(), 3);
    EXPECT_FALSE(sf);
    EXPECT_FALSE(ef);
    EXPECT_NEAR(GetLineLength(s[1]), 4 - 0.0005, 1e-12);
    // Nothing at or beyond the end: a span up to it and the free flag; the
    // start rests on the support just before it.
    s = TGGBeiLeiCalculate::SplitLineByVerOlines(GetLineFromTwoPoint({1, 0}, {10, 0}), ver({0, 4, 8}), sf, ef);
    ASSERT_EQ(s.size(), 4);
    EXPECT_FALSE(sf);
    EXPECT_TRUE(ef);
    EXPECT_NEAR(s[1].Points[0].X, 0, 1e-12);
    EXPECT_NEAR(s[3].Points[1].X, 10, 1e-12);
}

TEST(GGBeiLeiDrawings, PanelsGroupsColumnAndColours)
{
    // Double storey and reinforced: the chord on top of the upper storey
    // and under the lower one, both centred.
    const TOLines plain = TGGBeiLeiCalculate::GetHorBeiLeiGouJianOLinesEx(1, false, false, true);
    const TOLines both = TGGBeiLeiCalculate::GetHorBeiLeiGouJianOLinesEx(1, true, true, true);
    ASSERT_GT(plain.size(), 1);
    EXPECT_NEAR(Box(plain).MaxY - Box(plain).MinY, 1.5, 1e-9);
    EXPECT_NEAR(Box(both).MaxY, 3.1, 1e-9);
    EXPECT_NEAR(Box(both).MinY, -0.1, 1e-9);
    EXPECT_NEAR((Box(both).MaxX + Box(both).MinX) / 2, 0.45, 1e-9);
    EXPECT_TRUE(TGGBeiLeiCalculate::GetHorBeiLeiGouJianOLinesEx(4, false, false, true).isEmpty());

    // Elevation: count panels from 3 m right of the loaded one; plan: one
    // panel for n 0.
    EXPECT_TRUE(TGGBeiLeiCalculate::GetZDMBeiLeiGouJianOLines(0, false, true, false).isEmpty());
    const TOLines four = TGGBeiLeiCalculate::GetZDMBeiLeiGouJianOLines(4, false, true, false);
    EXPECT_NEAR(Box(four).MinX, 3, 1e-9);
    EXPECT_NEAR(Box(four).MaxX, 15, 1e-9);
    const TOLines one = TGGBeiLeiCalculate::GetPMBeiLeiGouJianOLines(2, 0);
    EXPECT_NEAR(Box(one).MaxX - Box(one).MinX, 3, 1e-9);
    EXPECT_NEAR(Box(one).MaxY - Box(one).MinY, 1.35, 1e-9);
    const TOLines five = TGGBeiLeiCalculate::GetPMBeiLeiGouJianOLines(3, 5);
    EXPECT_NEAR(Box(five).MaxX - Box(five).MinX, 15, 1e-9);

    // A 5 m column with 20 mm plates: body 4.96 m high, plates 0.02 m.
    TGGBeiLeiCalculate c = Calculation();
    const TOLines col = c.GetGGLiZhuOlines(GetLineFromTwoPoint({0, 5}, {0, 0}), 1);
    ASSERT_EQ(col.size(), 1 + 4 + 2 + 4 + 4 + 2);
    const TOLines body = CopyOlinesLineRange(col, 7, 10);
    EXPECT_NEAR(Box(body).MaxY - Box(body).MinY, 4.96, 1e-9);
    EXPECT_NEAR(Box(body).MaxX - Box(body).MinX, 0.6, 1e-9);
    EXPECT_NEAR(Box(col).MaxX - Box(col).MinX, 0.8, 1e-9);
    EXPECT_NEAR(Box(CopyOlinesLineRange(col, 1, 4)).MaxY, 0.02, 1e-9);
    const TOLines plan = c.GetGGLiZhuOlines(GetLineFromTwoPoint({2, 3}, {2, 8}), 2);
    EXPECT_NEAR((Box(plan).MinX + Box(plan).MaxX) / 2, 2, 1e-9);
    EXPECT_NEAR((Box(plan).MinY + Box(plan).MaxY) / 2, 3, 1e-9);
    EXPECT_TRUE(c.GetGGLiZhuOlines(GetLineFromTwoPoint({0, 0}, {0, 5}), 4).isEmpty());

    // Palette.
    EXPECT_EQ(TGGBeiLeiCalculate::GetBeiLeiGroupColor(8), 255u);
    EXPECT_EQ(TGGBeiLeiCalculate::GetBeiLeiGroupColor(14), 0xFF0000u);
    EXPECT_EQ(TGGBeiLeiCalculate::GetBeiLeiGroupColor(0), 255u);
    EXPECT_EQ(TGGBeiLeiCalculate::GetBeiLeiGroupColor(-3), 255u);
    EXPECT_EQ(TGGBeiLeiCalculate::GetBeiLeiGroupColor(2), 0x007FFFu);
}

TEST(GGBeiLeiLayouts, GroupTypeOfAStripWidth)
{
    // Closed at the lower bounds: 0.45 m and 1.1 m take the narrower group.
    const std::pair<double, int> cases[] = {{0.44, 3}, {0.45, 0}, {0.8, 0}, {1.1, 1},
                                            {1.2, 1},  {1.5, 2},  {1.6, 2}, {0.0, 3}};
    for (const auto& [w, t] : cases)
        EXPECT_EQ(TGGBeiLeiCalculate::BLTypeOfStripWidth(w), t) << w;
}

TEST(GGBeiLeiLayouts, InitialElevationAndPlanBaseAxis)
{
    TLine bl;
    const TOLines cols = TGGBeiLeiCalculate::GetInitializeZDMBZ({10, 2}, 2, 6, bl);
    EXPECT_NEAR(GetLineLength(bl), 18, 1e-12);
    EXPECT_NEAR(bl.Points[0].X, 1, 1e-12);
    EXPECT_EQ(Str(bl, "BeiLeiCount="), "6");
    EXPECT_EQ(Str(bl, "KCount="), "2");
    ASSERT_EQ(cols.size(), 4);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(cols[k + 1].Points[0].X, 1 + 9 * k, 1e-12);
        EXPECT_NEAR(GetLineLength(cols[k + 1]), 4, 1e-12);
        EXPECT_NEAR(cols[k + 1].Points[1].Y, 2, 1e-12);
    }

    // Base axis vertical through the base group's start; every other line
    // shifted by its own "BasePtDis=".
    TOLines lines{TLine()};
    for (int i = 0; i < 3; ++i) {
        TLine l = GetLineFromTwoPoint({2.0 * i, -1.5 * i}, {2.0 * i + 5, -1.5 * i});
        Parse(l.lineStr, QStringLiteral("BeiLeiCount="), QString::number(2 + i));
        Parse(l.lineStr, QStringLiteral("BasePtDis="), QString::number(0.5 * i + 1));
        lines.append(l);
    }
    Parse(lines[1].lineStr, QStringLiteral("BasePtId="), QStringLiteral("0"));
    TGGBeiLeiCalculate::JustPMBLByBaseLineAndDis(lines);
    EXPECT_NEAR(lines[1].Points[0].X, 0, 1e-9);
    EXPECT_NEAR(GetLineLength(lines[1]), 6, 1e-9);
    EXPECT_NEAR(lines[2].Points[0].X, 1.5, 1e-9);
    EXPECT_NEAR(lines[2].Points[0].Y, -1.5, 1e-9);
    EXPECT_NEAR(lines[3].Points[0].X, 2, 1e-9);
    EXPECT_NEAR(GetLineLength(lines[3]), 12, 1e-9);
    TUserDefPoint p;
    EXPECT_EQ(ThrownMessage([&] { TGGBeiLeiCalculate::GetBaseLineOfBLOlines(lines, 4, 0, 0, p); }),
              QStringLiteral("无效贝雷组ID4"));
}

namespace {

// Draws the set through the dispatch into an image saved under `file`, and
// returns the numbers that the selected copies hand to the AutoCAD mirror.
QStringList Draw(const TOLinesSet& set, const TDrawContext& c, const QString& file, QImage& image)
{
    DrawContextScope scope(c);
    return DrawMirrored(set, c.Width, c.Height, file, image).texts;
}

} // namespace

TEST(GGBeiLeiLayouts, SectionPlanAndElevationDrawn)
{
    InstallTempworks();
    for (const char* r : {"Show7732OLines", "Show7735Olines", "Show7736Olines", "Show7737OLines"})
        EXPECT_TRUE(HasObjectRenderer(QString::fromLatin1(r))) << r;
    TGGBeiLeiCalculate c = Calculation(QStringLiteral("是"), QStringLiteral("否"));
    TOLines slab{TLine(), GetLineFromTwoPoint({0, 0}, {8, 0}), GetLineFromTwoPoint({8, 0}, {8, 1.5}),
                 GetLineFromTwoPoint({8, 1.5}, {0, 1.5}), GetLineFromTwoPoint({0, 1.5}, {0, 0})};
    c.SetSectionOlines(slab);

    // Section: four groups of the four types under a small cross beam; the
    // numbers shown where "IsShowId=" is set, 2.6 drawn as 2.
    TOLines groups{TLine()};
    const double xs[] = {1, 3, 5, 7};
    for (int t = 0; t < 4; ++t) {
        TLine g = GetLineFromTwoPoint({xs[t], -3}, {xs[t], -1});
        Parse(g.lineStr, QStringLiteral("BLType="), QString::number(t));
        Parse(g.lineStr, QStringLiteral("Id="), t == 1 ? QStringLiteral("2.6") : QString::number(t + 1));
        Parse(g.lineStr, QStringLiteral("IsShowId="), t == 2 ? QStringLiteral("0") : QStringLiteral("-1"));
        groups.append(g);
    }
    TOLinesSet section = c.UpdataHorBZOfBeiLei(groups);
    ASSERT_EQ(section.size(), 6);
    EXPECT_EQ(section[1][1].LineGroupUseType, kSmallCrossBeamKind);
    EXPECT_NEAR(Box(section[1]).MaxX - Box(section[1]).MinX, 8, 1e-9);
    EXPECT_NEAR(Box(section[1]).MaxY, 0, 1e-9);
    EXPECT_NEAR(Box(section[1]).MinY, -0.3, 1e-9);
    EXPECT_EQ(section[2][1].LineGroupUseType, kHorBaileyGroupKind);
    // Reinforced: the chords on top and underneath, the top under the beam.
    EXPECT_NEAR(Box(section[3]).MaxY, -0.3, 1e-9);
    EXPECT_NEAR(Box(section[3]).MinY, -0.3 - 1.7, 1e-9);
    EXPECT_EQ(groups[1].LineColor, 0xFF0000u);
    section.append(slab);
    TDrawContext view;
    view.Scale = 0.02;
    view.Width = 500;
    view.Height = 300;
    view.X0 = -1;
    view.Y0 = -3;
    QImage image;
    EXPECT_EQ(Draw(section, view, QStringLiteral("tarvola-bailey-section.png"), image),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}));
    EXPECT_GT(Pixels(image, qRgb(0xFF, 0, 0xFF)), 200);

    // Plan: three groups of 4 panels on a vertical base axis, drawn shown.
    TOLines plan{TLine()};
    for (int i = 0; i < 3; ++i) {
        TLine l = GetLineFromTwoPoint({0, -1.5 * i}, {12, -1.5 * i});
        Parse(l.lineStr, QStringLiteral("BLType="), QString::number(i));
        Parse(l.lineStr, QStringLiteral("BeiLeiCount="), QStringLiteral("4"));
        Parse(l.lineStr, QStringLiteral("Id="), QString::number(i + 1));
        plan.append(l);
    }
    Parse(plan[1].lineStr, QStringLiteral("IsShowId="), QStringLiteral("-1"));
    Parse(plan[1].lineStr, QStringLiteral("IsShowBaseLine="), QStringLiteral("-1"));
    TOLinesSet planSet{TOLines(), c.UpdataPMBZOfBeiLei(plan)};
    EXPECT_EQ(planSet[1][1].LineGroupUseType, kPlanBaileyGroupKind);
    EXPECT_EQ(SplitOlinesByIndexKey(planSet[1], QStringLiteral("BLId=")).size(), 4);
    TOLines dhl{TLine(), GetLineFromTwoPoint({1, 1}, {1, -4}), GetLineFromTwoPoint({11, 1}, {11, -4})};
    Parse(dhl[1].lineStr, QStringLiteral("Id="), QStringLiteral("1"));
    Parse(dhl[1].lineStr, QStringLiteral("IsShowId="), QStringLiteral("-1"));
    const TOLinesSet beams = c.GetPMBZOfDHL(dhl);
    ASSERT_EQ(beams.size(), 3);
    EXPECT_EQ(beams[1].size(), 1 + 5 + 3);
    EXPECT_NEAR(Box(beams[1]).MaxX - Box(beams[1]).MinX, 1, 1e-9); // the column circles
    // The beam lines carry the column values the column tab shows.
    for (const char* key : {"GGLZH=", "GGLZH1=", "GGLZJCL=", "GGLZJCW=", "GGLZJCH="})
        EXPECT_EQ(Str(beams[2][1], key), "4.000000000000000") << key;
    AppendOlinesSetToSet(beams, planSet);
    view.Scale = 0.04;
    view.Y0 = -7;
    const QStringList planIds = Draw(planSet, view, QStringLiteral("tarvola-bailey-plan.png"), image);
    EXPECT_EQ(planIds,
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_GT(Pixels(image, qRgb(0, 0xFF, 0)), 100); // the base axis

    // Elevation: 6 panels on 3 columns, small cross beams at the poles.
    TLine bl;
    TOLines cols = TGGBeiLeiCalculate::GetInitializeZDMBZ({9, 0}, 2, 6, bl);
    c.ZLGVerOlines = {TLine()};
    for (double x : {1.0, 4.0, 7.0, 25.0})
        c.ZLGVerOlines.append(GetLineFromTwoPoint({x, 0}, {x, 5}));
    Parse(bl.lineStr, QStringLiteral("IsShowId="), QStringLiteral("-1"));
    const TOLinesSet zdm = c.UpdataZDMBZ(bl, cols);
    ASSERT_EQ(zdm.size(), 6);
    const TOLines& e = zdm[5];
    EXPECT_EQ(e[1].LineGroupUseType, kPipeBaileyElevationKind);
    EXPECT_NEAR(zdm[1][1].Points[0].Y, 0.3, 1e-9); // cut at the raised Bailey top
    EXPECT_NEAR(zdm[4][1].Points[0].Y, 0, 1e-9);   // beyond the Bailey line: unchanged
    EXPECT_EQ(SplitOlinesByIndexKey(e, QStringLiteral("XHL=")).size(), 4);
    EXPECT_NEAR(Box(e).MaxX - Box(e).MinX, 18 + 0.8, 1e-9); // the plates of the end columns
    EXPECT_NEAR(Box(e).MinY, -1.7 - 0.5 - 4, 1e-9);
    view.Scale = 0.05;
    view.X0 = -1;
    view.Y0 = -8;
    view.Width = 440;
    const QStringList zdmIds = Draw(zdm, view, QStringLiteral("tarvola-bailey-elevation.png"), image);
    EXPECT_EQ(zdmIds, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    UninstallTempworks();
}

TEST(GGBeiLeiLayouts, SectionSplitIntoGroupsAndDefaultColumns)
{
    TGGBeiLeiCalculate c = Calculation();
    TOLines slab{TLine(), GetLineFromTwoPoint({0, 0}, {6, 0}), GetLineFromTwoPoint({6, 0}, {6, 1}),
                 GetLineFromTwoPoint({6, 1}, {0, 1}), GetLineFromTwoPoint({0, 1}, {0, 0})};
    c.SetIsEqualSec(true);
    c.SetSectionOlines(slab);
    c.SetHZOlines(Table(kStandardLoadTableKind,
                        {QStringLiteral("2.5"), QStringLiteral("1.5"), QStringLiteral("1"), QStringLiteral("2"),
                         QStringLiteral("1.5"), QStringLiteral("0.75"), QStringLiteral("26"), QStringLiteral("1.2"),
                         QStringLiteral("1.4"), QStringLiteral("1.05"), QStringLiteral("1.5")}));
    // A uniform slab split by equal load into 3 and into 8 strips: groups
    // at the strips' middles, 2 m strips type 2, 0.75 m strips type 0.
    for (const auto& [n, type] : {std::pair{3, 2}, std::pair{8, 0}}) {
        TOLinesSet diagram{TOLines()};
        const TOLines g = c.GetInitializeHorBZ(false, true, diagram, n, 2);
        ASSERT_EQ(g.size(), n + 1);
        const double w = 6.0 / n;
        double total = 0;
        for (int i = 1; i <= n; ++i) {
            EXPECT_NEAR(g[i].Points[0].X, w * (i - 0.5), 1e-6);
            EXPECT_NEAR(GetLineLength(g[i]), 4, 1e-9);
            EXPECT_EQ(Str(g[i], "BLType="), QString::number(type));
            // One strip in the one colour of its width, then its arrow.
            EXPECT_EQ(diagram[i][1].LineGroupUseType, kLoadStripKind);
            EXPECT_EQ(diagram[i][1].LineColor, 255u);
            const double p = GetLineValue(diagram[n + i][1], QStringLiteral("p="));
            EXPECT_NEAR(p, GetLineValue(diagram[n + 1][1], QStringLiteral("p=")), 1e-6);
            total += p;
        }
        EXPECT_EQ(diagram.size(), 2 * n + 1);
        // ((P3 + Rou1·h)·K1 + (P13 + P2)·K2) over the 6 m width, 1 m long,
        // within the diagram's stored drawing ratio.
        EXPECT_NEAR(total, ((1.5 + 26 * 1) * 1.2 + (1 + 2) * 1.4) * 6, 1e-3);
    }

    // No column lines: three 8 m columns at the thirds of the section, moved
    // with the beam under the first group.
    TOLines groups{TLine(), GetLineFromTwoPoint({1, -3}, {1, -1})};
    Parse(groups[1].lineStr, QStringLiteral("BLType="), QStringLiteral("0"));
    TOLines columns;
    const TLine hl = GetLineFromTwoPoint({0, -5}, {6, -5});
    const TOLinesSet section = c.UpdataHorBZ(groups, columns, hl);
    ASSERT_EQ(columns.size(), 4);
    const TOLines& support = section.last();
    EXPECT_EQ(support[1].LineGroupUseType, kHorPipeColumnSupportKind);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(GetLineLength(columns[i]), 8, 1e-9);
        EXPECT_EQ(columns[i].LineColor, 255u);
    }
    // The section's bottom edge (0..6) centred on the first group's X: the
    // thirds' middles 1, 3, 5 shifted by 1 − 3.
    EXPECT_NEAR(columns[1].Points[0].X, -1, 1e-6);
    EXPECT_NEAR(columns[3].Points[0].X, 3, 1e-6);
    // Columns hang from the beam, the beam (0.5 m) from the groups' bottom.
    const double groupBottom = GetOlinesLimit(section[2]).MinY;
    EXPECT_NEAR(columns[1].Points[1].Y, groupBottom - 0.5, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(support).MaxY, groupBottom, 1e-9);

    // The whole transverse view with the girder, as the page draws it.
    InstallTempworks();
    TOLinesSet view = section;
    view.append(slab);
    TDrawContext dc;
    dc.Scale = 0.03;
    dc.Width = 400;
    dc.Height = 400;
    dc.X0 = -3;
    dc.Y0 = -11;
    QImage image;
    Draw(view, dc, QStringLiteral("tarvola-bailey-transverse.png"), image);
    EXPECT_GT(Pixels(image, qRgb(0xFF, 0, 0)), 3 * 2 * 250); // the columns
    UninstallTempworks();
}

TEST(GGBeiLeiLayouts, PlanColumnsOnTheirBigCrossBeams)
{
    TGGBeiLeiCalculate c = Calculation();
    // Columns at 1 m and 3 m of a 10 m beam, centred: at 4 m and 6 m.
    const TOLines beam{TLine(), GetLineFromTwoPoint({0, 0}, {0, 10})};
    TOLines markers{TLine(), GetLineFromTwoPoint({0, 9}, {0.2, 9}), GetLineFromTwoPoint({0, 7}, {0.2, 7})};
    Parse(markers[1].lineStr, QStringLiteral("Dis="), QStringLiteral("1"));
    Parse(markers[1].lineStr, QStringLiteral("IsCenter="), QStringLiteral("-1"));
    Parse(markers[2].lineStr, QStringLiteral("Dis="), QStringLiteral("2"));
    TOLinesSet set{TOLines(), markers};
    const TOLinesSet plan = c.UpdataPMBZOfDHLAndGGLZ(beam, set);
    ASSERT_EQ(plan.size(), 2);
    ASSERT_EQ(set.size(), 2);
    ASSERT_EQ(set[1].size(), 3);
    EXPECT_NEAR(set[1][1].Points[0].Y, 6, 1e-9);
    EXPECT_NEAR(set[1][2].Points[0].Y, 4, 1e-9);
    const TOLinesSet parts = SplitOlinesByIndexKey(plan[1], QStringLiteral("LineType="));
    ASSERT_EQ(parts.size(), 4);
    EXPECT_NEAR(GetOlinesCenterPoint(parts[2]).Y, 6, 1e-9);
    EXPECT_EQ(plan[1][1].LineGroupUseType, kPlanBigCrossBeamKind);
    // A bare beam line gets the column values the column tab shows (4 m);
    // values it holds stay.
    for (const char* key : {"GGLZH=", "GGLZH1=", "GGLZJCL=", "GGLZJCW=", "GGLZJCH="})
        EXPECT_EQ(Str(plan[1][1], key), "4.000000000000000") << key;
    TOLines set6 = beam;
    Parse(set6[1].lineStr, QStringLiteral("GGLZH1="), QStringLiteral("6"));
    TOLinesSet markers6{TOLines(), markers};
    EXPECT_EQ(Str(c.UpdataPMBZOfDHLAndGGLZ(set6, markers6)[1][1], "GGLZH1="), "6");

    // Initial markers: three per one-line beam, none for a drawn beam.
    const TOLinesSet initial = TGGBeiLeiCalculate::GetInitialDHLOlinesSet({TOLines(), beam, plan[1]});
    ASSERT_EQ(initial.size(), 2);
    EXPECT_NEAR(initial[1][1].Points[0].Y, 7.5, 1e-9);
    EXPECT_NEAR(initial[1][3].Points[0].Y, 2.5, 1e-9);

    // The initial plan from three transverse groups 2 m apart: Bailey lines
    // 2 m apart, KCount + 1 big cross beams with three markers each.
    TOLines hor{TLine()};
    for (double x : {1.0, 3.0, 5.0})
        hor.append(GetLineFromTwoPoint({x, 0}, {x, 2}));
    TOLines dhl;
    TOLinesSet gg;
    const TOLines bl = c.GetInitializePMBZ({0, 0}, 3, 4, hor, hor, dhl, gg);
    ASSERT_EQ(bl.size(), 4);
    EXPECT_NEAR(bl[1].Points[0].X, -6, 1e-9);
    EXPECT_NEAR(bl[3].Points[0].Y, -4, 1e-9);
    EXPECT_EQ(Str(bl[2], "BeiLeiCount="), "4");
    ASSERT_EQ(dhl.size(), 5);
    EXPECT_NEAR(dhl[4].Points[0].X, 6, 1e-9);
    for (const char* key : {"GGLZH=", "GGLZH1=", "GGLZJCL=", "GGLZJCW=", "GGLZJCH="})
        EXPECT_EQ(Str(dhl[4], key), "4.000000000000000") << key;
    ASSERT_EQ(gg.size(), 5);
    EXPECT_EQ(gg[2].size(), 4);
    EXPECT_NEAR(GetOlinesCenterPoint(gg[2]).X, -2, 1e-9);
}

TEST(GGBeiLeiTables, ReportSetAndShortTables)
{
    TGGBeiLeiCalculate c = Calculation();
    // A member named in the table but missing from the member table.
    TGouJianGrid g;
    g.SetOlines(Members());
    TGGBeiLeiCalculate d;
    d.SetGJOlines(Members());
    TOLines t = BaileyTable(QStringLiteral("否"), QStringLiteral("否"));
    TMyDrawGrid grid;
    grid.SetGridOlines(t);
    grid.SetCells(7, 2, QStringLiteral("无此构件"));
    t = grid.GetGridOlines();
    for (qsizetype i = 1; i < t.size(); ++i)
        t[i].LineGroupUseType = kPipeBaileyLayoutTableKind;
    d.SetGGBLBZOlines(t);
    EXPECT_TRUE(ThrownMessage([&] { d.ExtractPropertyOlinesSet(); }).contains(QStringLiteral("无此构件")));
    EXPECT_TRUE(ThrownMessage([&] {
                    d.GetPMBZOfDHL({TLine(), GetLineFromTwoPoint({0, 0}, {0, 1})});
                }).contains(QStringLiteral("不存在")));
    // A table shorter than the rows read: the drawn table's error.
    TGGBeiLeiCalculate e;
    EXPECT_FALSE(ThrownMessage([&] {
                     e.SetGGBLBZOlines(Table(kPipeBaileyLayoutTableKind,
                                             {QStringLiteral("是"), QStringLiteral("否"), QStringLiteral("钢管")}));
                 }).isEmpty());
}

// Lines whose texts hold 254 to 2,000 characters (delimited keys past the
// 255th of lineStr, numbers continued in pageName) give the drawn plan,
// big-cross-beam and elevation objects and the base line their whole text.
TEST(GGBeiLeiLayouts, DrawnObjectsCarryTheWholeTextOfTheirLines)
{
    InstallTempworks();
    for (const int length : kLongTextLengths) {
        SCOPED_TRACE(length);
        TGGBeiLeiCalculate c = Calculation();
        TOLines plan{TLine()};
        TLongText planText;
        for (int i = 0; i < 2; ++i) {
            TLine l = GetLineFromTwoPoint({0, -1.5 * i}, {12, -1.5 * i});
            Parse(l.lineStr, QStringLiteral("BLType="), QStringLiteral("1"));
            Parse(l.lineStr, QStringLiteral("BeiLeiCount="), QStringLiteral("4"));
            planText = WriteLongText(l, length);
            plan.append(l);
        }
        const TOLinesSet groups = SplitOlinesByIndexKey(c.UpdataPMBZOfBeiLei(plan), QStringLiteral("BLId="));
        ASSERT_EQ(groups.size(), 3);
        for (qsizetype i = 1; i < groups.size(); ++i)
            EXPECT_TRUE(ReadsLongText(groups[i][1], planText)) << "plan group " << i;

        TOLines dhl{TLine(), GetLineFromTwoPoint({1, 1}, {1, -4})};
        const TLongText beamText = WriteLongText(dhl[1], length, QStringLiteral("b"));
        const TOLinesSet beams = c.GetPMBZOfDHL(dhl);
        ASSERT_EQ(beams.size(), 2);
        EXPECT_TRUE(ReadsLongText(beams[1][1], beamText)) << "big cross beam";
        TOLinesSet markers{TOLines(), TOLines{TLine(), GetLineFromTwoPoint({1, -1}, {1.2, -1})}};
        const TOLinesSet columns = c.UpdataPMBZOfDHLAndGGLZ(dhl, markers);
        ASSERT_EQ(columns.size(), 2);
        EXPECT_TRUE(ReadsLongText(columns[1][1], beamText)) << "big cross beam with columns";

        TLine bl;
        const TOLines cols = TGGBeiLeiCalculate::GetInitializeZDMBZ({9, 0}, 2, 6, bl);
        const TLongText elevationText = WriteLongText(bl, length, QStringLiteral("e"));
        c.ZLGVerOlines = {TLine()};
        for (double x : {1.0, 4.0, 7.0})
            c.ZLGVerOlines.append(GetLineFromTwoPoint({x, 0}, {x, 5}));
        const TOLinesSet zdm = c.UpdataZDMBZ(bl, cols);
        bool found = false;
        for (qsizetype i = 1; i < zdm.size(); ++i)
            if (zdm[i].size() > 1 && zdm[i][1].LineGroupUseType == kPipeBaileyElevationKind) {
                found = true;
                EXPECT_TRUE(ReadsLongText(zdm[i][1], elevationText)) << "elevation";
            }
        EXPECT_TRUE(found);

        // The base line of the plan takes the elevation line's text.
        c.SetBLZDMLine(bl);
        EXPECT_TRUE(ReadsLongText(c.GetPMBaseBLLine(plan), elevationText)) << "base line";
    }
    UninstallTempworks();
}
