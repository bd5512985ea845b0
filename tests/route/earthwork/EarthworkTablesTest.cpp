#include "../sections/CappingFixture.h"
#include "earthwork/EarthworkTables.h"
#include "sections/CrossSectionArrayP.h"

#include "records/PropertyText.h"
#include "table/DrawGridP.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A flat ground line at y, shown or not, surveyed on a date.
TOLines Ground(double y, double date, bool shown = true)
{
    return Polyline({{-30, y}, {30, y}}, {{"IsEnable=", shown ? "-1" : "0"}, {"Date=", FloatToStr(date)}});
}

// Three single sections of the fill template at 0, 20 and 40 (given out of
// order): ground line 1 lies 2, 4 and (above the road) -1 below it, so the
// fill areas are 26, 64 and 0 m² and the fill widths 16, 22 and 0 m; ground
// line 2 lies 1 below the road everywhere (11.5 m², a later survey).
TCrossSectionArray ThreeSections()
{
    const struct
    {
        double k, y;
    } rows[] = {{20, -4}, {0, -2}, {40, 1}};
    TOLinesSet set{TOLines{}};
    for (const auto& r : rows) {
        auto s = Section(kFill, {{"LenDis=", FloatToStr(r.k)}, {"K=", FloatToStr(r.k)}});
        s->SetDiMianOLinesSet({TOLines{}, Ground(r.y, 43525), Ground(-1, 43565)});
        set.append(s->GetDataOlines());
    }
    TCrossSectionArray a;
    a.SetDataOlinesSet(set);
    return a;
}

TMyDrawGrid Read(const TOLines& o)
{
    TMyDrawGrid g;
    g.SetGridOlines(o);
    return g;
}

void ExpectRow(const TMyDrawGrid& g, int row, const QStringList& cells)
{
    for (int c = 1; c <= cells.size(); ++c)
        EXPECT_EQ(g.GetCells(row, c), cells[c - 1]) << "row " << row << " column " << c;
}

} // namespace

TEST(EarthworkTables, QuantityTablesIAndIIEqualTheHandTable)
{
    TCrossSectionArray a = ThreeSections();
    const TOLines v = a.GetVolume(1, 1, false, false, 0);
    // Hand table by average end areas; the empty end counts 0:
    // 0→20: 20 × (26 + 64) / 2 = 900; 20→40: 20 × (64 + 0) / 2 = 640.
    const TMyDrawGrid t1 = Read(CreateVolumeTableI(v, 0.5));
    ASSERT_EQ(t1.GetRowCount(), 6);
    ASSERT_EQ(t1.GetColCount(), 7);
    EXPECT_EQ(t1.GetCentreTitLe().Title, QStringLiteral("土石方数量计算表I"));
    EXPECT_DOUBLE_EQ(t1.GetCentreTitLe().TextH, 1.0);
    ExpectRow(t1, 1, {"桩号", "面积(㎡)", "", "距离(m)", "挖方数量(m³)", "填方数量(m³)", "备注"});
    ExpectRow(t1, 2, {"", "挖方", "填方"});
    ExpectRow(t1, 3, {"K0+0", "0.000", "26.000", "", "", "", ""});
    ExpectRow(t1, 4, {"K0+20", "0.000", "64.000", "20.000", "0.000", "900.000", ""});
    ExpectRow(t1, 5, {"K0+40", "0.000", "0.000", "20.000", "0.000", "640.000", ""});
    ExpectRow(t1, 6, {"合计", "总挖方=0.000m³   总填方=1540.000m³"});

    // Table II: two half rows per section, the interval values in the cells between.
    const TMyDrawGrid t2 = Read(CreateVolumeTableII(v, 0.5));
    ASSERT_EQ(t2.GetRowCount(), 9);
    EXPECT_EQ(t2.GetCentreTitLe().Title, QStringLiteral("土石方数量计算表II"));
    EXPECT_DOUBLE_EQ(t2.GetRowHeight(3), 0.3125);
    ExpectRow(t2, 3, {"K0+0", "0.000", "26.000"});
    ExpectRow(t2, 4, {"", "", "", "20.000", "0.000", "900.000"});
    ExpectRow(t2, 5, {"K0+20", "0.000", "64.000"});
    ExpectRow(t2, 6, {"", "", "", "20.000", "0.000", "640.000"});
    ExpectRow(t2, 7, {"K0+40", "0.000", "0.000", "", "", "", ""});
    ExpectRow(t2, 9, {"合计", "总挖方=0.000m³   总填方=1540.000m³"});
    EXPECT_EQ(t2.Cell(5, 4).tag1, 9999); // row 5 of columns 4–6 lies under the merge from row 4

    EXPECT_TRUE(CreateVolumeTableI(TOLines{}, 0.5).isEmpty());
}

TEST(EarthworkTables, ClearingAndStagedTables)
{
    TCrossSectionArray a = ThreeSections();
    // Fill widths 16, 22, 0 by 0.3: areas 4.8, 6.6, 0; surfaces 20 × 19 and 20 × 11.
    const TMyDrawGrid c = Read(CreateClearSurfaceTable(a.GetClearSurfaceVolume(1, 0.3, 1, 1, false, false, 0), 0.5));
    ASSERT_EQ(c.GetRowCount(), 5);
    ASSERT_EQ(c.GetColCount(), 8);
    ExpectRow(c, 1, {"桩号", "宽度(m)", "厚度(m)", "面积(㎡)", "距离(m)", "表面积(㎡)", "体积(m³)", "备注"});
    ExpectRow(c, 2, {"K0+0", "16.000", "0.300", "4.800", "", "", ""});
    ExpectRow(c, 3, {"K0+20", "22.000", "0.300", "6.600", "20.000", "380.000", "114.000"});
    ExpectRow(c, 4, {"K0+40", "0.000", "0.300", "0.000", "20.000", "220.000", "66.000"});
    ExpectRow(c, 5, {"合计", "总表面积=600.000㎡   总体积=180.000m³"});

    // Two stages by period: 11 columns, the chainages down column 1.
    TOLinesSet stages = a.GetFenQiShuLiangGrid(1, false, 0, false, 0);
    ASSERT_EQ(stages.size() - 1, 2);
    QStringList ks;
    for (int i = 1; i < a.Count(); ++i)
        ks << a.Section(i)->GetK();
    // A line without its section's position stays out of the header.
    TLine stray = stages[2][1];
    Parse(stray.pageName, QStringLiteral("Id="), QString());
    stages[2].append(stray);
    const TMyDrawGrid s = Read(CreateFenQiShuLiangTable(stages, ks, false, 0.5));
    ASSERT_EQ(s.GetColCount(), 11);
    ASSERT_EQ(s.GetRowCount(), 7);
    ExpectRow(s, 1, {"桩号", "1期", "", "", "", "", "2期"});
    ExpectRow(s, 2, {"", "面积(㎡)", "", "距离(m)", "挖方数量(m³)", "填方数量(m³)", "面积(㎡)"});
    ExpectRow(s, 3, {"", "挖方", "填方", "", "", "", "挖方", "填方"});
    ExpectRow(s, 4, {"K0+0", "0.000", "26.000", "", "", "", "0.000", "11.500", "", "", ""});
    ExpectRow(
        s, 5,
        {"K0+20", "0.000", "64.000", "20.000", "0.000", "900.000", "0.000", "11.500", "20.000", "0.000", "230.000"});
    ExpectRow(
        s, 7,
        {"", "合计", "总挖方=0.000m³   总填方=1540.000m³", "", "", "", "合计", "总挖方=0.000m³   总填方=460.000m³"});

    // By date the captions carry the survey date.
    const TMyDrawGrid d = Read(CreateFenQiShuLiangTable(a.GetFenQiShuLiangGrid(1, true, 3, false, 0), ks, true, 0.5));
    EXPECT_EQ(d.GetCells(1, 2), QStringLiteral("1期  2019/03/01"));
    EXPECT_EQ(d.GetCells(1, 7), QStringLiteral("2期  2019/04/10"));
    // No stage: the chainage column alone.
    EXPECT_EQ(Read(CreateFenQiShuLiangTable({TOLines{}}, ks, false, 0.5)).GetColCount(), 1);
}

TEST(EarthworkTables, SectionEarthworkAndPointCoordinates)
{
    auto sec = Section(kFill);
    TOLinesSet grounds{TOLines{}, Ground(-2, 43525), Ground(-4, 43526, false)};
    SetDelimited(grounds[1][1], {{"Name=", "原地面"}});
    const TStrTable t = CreateSectionEarthworkTable(*sec, grounds);
    ASSERT_EQ(t.size(), 3); // empty row 0, headers, one enabled ground line
    EXPECT_EQ(t[1][8], QStringLiteral("坐标X"));
    EXPECT_EQ(t[2][1], QStringLiteral("原地面"));
    EXPECT_EQ(t[2][2], QStringLiteral("2019/03/01"));
    EXPECT_NEAR(t[2][5].toDouble(), 26, 1e-9);
    EXPECT_NEAR(t[2][6].toDouble(), 0, 1e-9);

    // Two point objects: the chainage on the first row of each, coordinates
    // X = the drawing's Y key.
    auto pts = [](const char* k, int n) {
        TOLines o{TLine()};
        for (int i = 1; i <= n; ++i) {
            TLine l = Segment(0, 0, 1, 0);
            SetDelimited(l, {{"PtX=", FloatToStr(500 + i)},
                             {"PtY=", FloatToStr(3000 + i)},
                             {"PtH=", "100.12345"},
                             {"DisX=", FloatToStr(-i)}});
            if (i == 1)
                SetDelimited(l, {{"PtName=", "左边"}});
            o.append(l);
        }
        SetDelimited(o[1], {{"K=", k}});
        return o;
    };
    const TOLinesSet objects{TOLines{}, pts("1234.5", 3), pts("1260", 1)};
    const TStrTable s = CreatePointCoordinateStrTable(objects);
    ASSERT_EQ(s.size(), 2 + 4);
    EXPECT_EQ(s[2], QStringList({"", "K1+234.5", "1", "左边", "-1.0000", "3001.0000", "501.0000", "100.1235"}));
    EXPECT_EQ(s[3], QStringList({"", "", "2", "", "-2.0000", "3002.0000", "502.0000", "100.1235"}));
    EXPECT_EQ(s[5][1], QStringLiteral("K1+260"));
    const TMyDrawGrid g = Read(CreatePointCoordinateGridOlines(objects, 0.5));
    ASSERT_EQ(g.GetRowCount(), 5);
    EXPECT_EQ(g.GetCells(2, 1), QStringLiteral("K1+234.5"));
    EXPECT_EQ(g.Cell(4, 1).tag1, 9999);
    EXPECT_NE(g.Cell(5, 1).tag1, 9999);
}

TEST(EarthworkTables, SlopeFootPlanLeavesOutSectionsWithoutSlopePoints)
{
    auto row = [](double k, bool withPoints) {
        TLine l;
        Parse(l.pageName, QStringLiteral("K="), FloatToStr(k));
        if (withPoints)
            for (const auto& [key, v] : {std::pair{"LeftPtX=", -8.0}, std::pair{"LeftPtY=", k},
                                         std::pair{"RightPtX=", 8.0}, std::pair{"RightPtY=", k}})
                Parse(l.pageName, QString::fromLatin1(key), FloatToStr(v));
        return l;
    };
    // Three sections: three lines across, two along each side.
    const TOLines plan = CreateSlopeFootPlanOlines({TLine(), row(0, true), row(20, true), row(40, true)});
    ASSERT_EQ(plan.size() - 1, 7);
    // The middle one has no slope points: its neighbours are joined, no line runs to the origin.
    const TOLines gap = CreateSlopeFootPlanOlines({TLine(), row(0, true), row(20, false), row(40, true)});
    ASSERT_EQ(gap.size() - 1, 4);
    for (qsizetype i = 1; i < gap.size(); ++i)
        for (int e = 0; e < 2; ++e)
            EXPECT_GT(std::hypot(gap[i].ExtractPoint(e).X, gap[i].ExtractPoint(e).Y), 7) << i;
    EXPECT_EQ(CreateSlopeFootPlanOlines({TLine(), row(0, false)}).size(), 0);

    // The table: two rows a section, the sides' distance, X (the Y key), Y and elevation.
    TLine r = row(20, true);
    Parse(r.pageName, QStringLiteral("LeftPtL="), QStringLiteral("8"));
    Parse(r.pageName, QStringLiteral("RightPtH="), QStringLiteral("98.25"));
    const TMyDrawGrid g = Read(CreateSlopeFootTable({TLine(), r}, 1));
    ASSERT_EQ(g.GetRowCount(), 4);
    ExpectRow(g, 3, {"1", "K0+20", "左", "8.000", "20.000", "-8.000", "0.000"});
    ExpectRow(g, 4, {"", "", "右", "0.000", "20.000", "8.000", "98.250"});
    EXPECT_EQ(CreateSlopeFootTable({TLine()}, 1).size(), 0);
}
