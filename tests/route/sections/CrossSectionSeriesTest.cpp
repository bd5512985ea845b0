#include "CappingFixture.h"
#include "SectionImage.h"
#include "sections/ArgumentCrossSectionP.h"
#include "sections/CrossSectionArrayP.h"

#include "objects/GeoObjects.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fill area of the fill template over level ground d below the road:
// a trapezoid 10 wide on top, 10 + 3d at the bottom.
double FillArea(double d) { return d * (20 + 3 * d) / 2; }

// A flat ground line at y (above the road: no fill, no cut), shown, dated.
TOLines Ground(double y, double date)
{
    return Polyline({{-30, y}, {30, y}}, {{"IsEnable=", "-1"}, {"Date=", FloatToStr(date)}});
}

// Five sections at 0, 20, 40, 60 and 100, given out of order; ground line
// 1 at depths 2, 4, (above the road), 2, 2, surveyed 2019-03-01 on the first
// three and 2019-03-03 on the others; ground line 2 one below the road
// everywhere, surveyed 2019-04-10.
TOLinesSet FiveSections()
{
    const struct
    {
        double lenDis, y1, date1;
    } rows[] = {{40, 1, 43525}, {0, -2, 43525}, {20, -4, 43525}, {100, -2, 43527}, {60, -2, 43527}};
    TOLinesSet set{TOLines{}};
    for (const auto& r : rows) {
        auto s = Section(kFill, {{"LenDis=", FloatToStr(r.lenDis)}, {"K=", FloatToStr(r.lenDis)}});
        s->SetDiMianOLinesSet({TOLines{}, Ground(r.y1, r.date1), Ground(-1, 43565)});
        set.append(s->GetDataOlines());
    }
    return set;
}

double Val(const QString& text, const char* key) { return GetDouble(text, QString::fromLatin1(key), -999); }

// The longitudinal lines of an elevation diagram.
int Longitudinal(const TOLines& d)
{
    int n = 0;
    for (qsizetype i = 1; i < d.size(); ++i)
        n += GetString(d[i].lineStr, QStringLiteral("ZongLine=")) == QStringLiteral("1");
    return n;
}

} // namespace

TEST(CrossSectionSeries, VolumesByAverageEndAreasEqualTheHandTable)
{
    TCrossSectionArray a;
    a.SetDataOlinesSet(FiveSections());
    const TOLines t = a.GetVolume(1, 1, false, false, 0);
    ASSERT_EQ(t.size() - 1, 5);
    // Hand table: areas 26, 64, 0, 26, 26 at 0, 20, 40, 60, 100. Between a
    // fill section and one without fill the fill volume is A·L/2.
    const double at[] = {26, 64, 0, 26, 26};
    const double vt[] = {0, 900, 640, 260, 1040};
    const double k[] = {0, 20, 40, 60, 100};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Val(t[i + 1].pageName, "At="), at[i], 1e-6);
        EXPECT_NEAR(Val(t[i + 1].pageName, "LenDis="), k[i], 1e-9);
        if (i > 0) {
            EXPECT_NEAR(Val(t[i + 1].pageName, "Vt="), vt[i], 1e-6);
        }
        EXPECT_NEAR(Val(t[i + 1].pageName, "Vw="), i == 0 ? -999 : 0, 1e-6);
    }
    EXPECT_NEAR(Val(t[1].lineStr, "SumVt="), 2840, 1e-6);
    EXPECT_EQ(GetString(t[1].lineStr, QStringLiteral("SumCount=")), QStringLiteral("1"));

    // Prismoidal between two fills, and A·L/3 where one side has none.
    const TOLines p = a.GetVolume(1, 2, false, false, 0);
    EXPECT_NEAR(Val(p[2].pageName, "Vt="), 20 * (26 + 64 + std::sqrt(26.0 * 64)) / 3, 1e-6);
    EXPECT_NEAR(Val(p[3].pageName, "Vt="), 20 * 64 / 3.0, 1e-6);

    // A gap over 30 ends the segment: 60 → 100 gets no volume.
    const TOLines f = a.GetVolume(1, 1, false, true, 30);
    EXPECT_EQ(GetString(f[1].lineStr, QStringLiteral("SumCount=")), QStringLiteral("2"));
    EXPECT_NEAR(Val(f[1].lineStr, "SumVt1="), 1800, 1e-6);
    EXPECT_NEAR(Val(f[1].lineStr, "SumVt2="), 0, 1e-6);
    EXPECT_NEAR(Val(f[1].lineStr, "SumVt="), 1800, 1e-6);
    EXPECT_NEAR(Val(f[5].pageName, "Vt="), -999, 0);
}

TEST(CrossSectionSeries, PrismoidalVolumeIsContinuousAtAZeroEndArea)
{
    // L·(A1 + A2 + √(A1·A2))/3 tends to A·L/3 as the other area tends to 0.
    const double a = 30, l = 20, limit = l * a / 3;
    ASSERT_DOUBLE_EQ(limit, 200);
    for (const double other : {0.0, 1e-12}) {
        SCOPED_TRACE(other);
        EXPECT_NEAR(TCrossSectionArray::GetVolumeBetweenAreas(2, l, a, other), limit, 1e-6 * limit);
        EXPECT_NEAR(TCrossSectionArray::GetVolumeBetweenAreas(2, l, other, a), limit, 1e-6 * limit);
        // Average end areas keep A·L/2.
        EXPECT_NEAR(TCrossSectionArray::GetVolumeBetweenAreas(1, l, a, other), 300, 1e-9);
    }
    EXPECT_DOUBLE_EQ(TCrossSectionArray::GetVolumeBetweenAreas(2, l, a, 0), 200);
    // Just off zero the value is the formula's own, √(A·1e-12) included.
    EXPECT_NEAR(TCrossSectionArray::GetVolumeBetweenAreas(2, l, a, 1e-12), l * (a + 1e-12 + std::sqrt(a * 1e-12)) / 3,
                1e-10);
}

TEST(CrossSectionSeries, VolumeFormulasAndSingleRow)
{
    EXPECT_DOUBLE_EQ(TCrossSectionArray::GetVolumeBetweenAreas(1, 20, 10, 30), 400);
    EXPECT_NEAR(TCrossSectionArray::GetVolumeBetweenAreas(2, 20, 10, 30), 20 * (40 + std::sqrt(300.0)) / 3, 1e-9);
    EXPECT_DOUBLE_EQ(TCrossSectionArray::GetVolumeBetweenAreas(1, 20, 10, 0), 100);
    EXPECT_DOUBLE_EQ(TCrossSectionArray::GetVolumeBetweenAreas(2, 20, 0, 10), 200 / 3.0);
    EXPECT_DOUBLE_EQ(TCrossSectionArray::GetVolumeBetweenAreas(3, 20, 10, 30), 0);

    TLine row = Segment(0, 0, 10, 0);
    Parse(row.pageName, QStringLiteral("At="), QStringLiteral("5"));
    const TOLines one = TCrossSectionArray::CalculateVolumeRows({TLine(), row}, 1, 0, false);
    EXPECT_EQ(GetString(one[1].lineStr, QStringLiteral("SumVt1=")).toDouble(), 0);
    EXPECT_EQ(GetString(one[1].lineStr, QStringLiteral("SumCount=")), QStringLiteral("1"));
    EXPECT_EQ(GetString(one[1].lineStr, QStringLiteral("SumVw=")).toDouble(), 0);
}

TEST(CrossSectionSeries, ClearingAndStagedTables)
{
    TCrossSectionArray a;
    a.SetDataOlinesSet(FiveSections());
    // Fill widths 16, 22, 0, 16, 16; clearing depth 0.3.
    const TOLines c = a.GetClearSurfaceVolume(1, 0.3, 1, 1, false, false, 0);
    ASSERT_EQ(c.size() - 1, 5);
    EXPECT_NEAR(Val(c[2].pageName, "ClearW="), 22, 1e-6);
    EXPECT_NEAR(Val(c[2].pageName, "ClearA="), 6.6, 1e-6);
    EXPECT_NEAR(Val(c[1].lineStr, "SumClearSA="), 380 + 220 + 160 + 640, 1e-6);
    EXPECT_NEAR(Val(c[1].lineStr, "SumClearV="), 114 + 66 + 48 + 192, 1e-6);
    EXPECT_THROW(a.GetClearSurfaceVolume(1, 0.3, 4, 1, false, false, 0), TarvolaError);

    // By ground-line number: two tables; the second has area 11.5 everywhere.
    const TOLinesSet byId = a.GetFenQiShuLiangGrid(1, false, 0, false, 0);
    ASSERT_EQ(byId.size() - 1, 2);
    EXPECT_NEAR(Val(byId[1][1].lineStr, "SumVt="), 2840, 1e-6);
    EXPECT_NEAR(Val(byId[2][1].lineStr, "SumVt="), 1150, 1e-6);

    // By date with 3 days: 03-01 and 03-03 form one stage, 04-10 another.
    const TOLinesSet byDate = a.GetFenQiShuLiangGrid(1, true, 3, false, 0);
    ASSERT_EQ(byDate.size() - 1, 2);
    EXPECT_NEAR(Val(byDate[1][1].lineStr, "Date1="), 43525, 1e-9);
    EXPECT_NEAR(Val(byDate[1][1].lineStr, "SumVt="), 2840, 1e-6);
    EXPECT_NEAR(Val(byDate[2][1].lineStr, "SumVt="), 1150, 1e-6);
    // With 1 day the sections surveyed on 03-03 fall out of the first stage.
    const TOLinesSet narrow = a.GetFenQiShuLiangGrid(1, true, 1, false, 0);
    ASSERT_EQ(narrow.size() - 1, 3);
    EXPECT_EQ(narrow[1].size() - 1, 3);

    // Slope foot rows carry the slope ends.
    const TOLines feet = a.GetSlopeFootCoordinate(2, false);
    EXPECT_NEAR(Val(feet[1].pageName, "LeftPtL="), 6.5, 1e-6);
}

TEST(CrossSectionSeries, SortingArrangingAndShifting)
{
    TCrossSectionArray a;
    a.SetDataOlinesSet(FiveSections());
    auto early = a.Section(1);
    a.SortByLenDis();
    // A section taken before sorting stays usable.
    EXPECT_EQ(early->GetK(), QStringLiteral("40"));
    EXPECT_EQ(a.Section(1)->GetK(), QStringLiteral("0"));

    // Five drawings in 4 columns: four on the bottom row, the fifth above
    // the first; the result runs column by column from the bottom up.
    const TOLinesSet grid = a.GetArrangedByCol(4, 10, 10);
    ASSERT_EQ(grid.size() - 1, 5);
    auto centre = [](const TOLines& o) {
        const TOlinesLimit l = GetOlinesVisibleLimit(o);
        return TUserDefPoint{(l.MinX + l.MaxX) / 2, (l.MinY + l.MaxY) / 2};
    };
    EXPECT_NEAR(centre(grid[1]).X, centre(grid[2]).X, 1e-9);
    EXPECT_GT(centre(grid[2]).Y, centre(grid[1]).Y);
    EXPECT_NEAR(centre(grid[1]).Y, centre(grid[3]).Y, 1e-9);
    EXPECT_GT(centre(grid[3]).X, centre(grid[1]).X);
    EXPECT_EQ(GetString(grid[2][1].lineStr, QStringLiteral("K=")), QStringLiteral("100"));

    const TOLinesSet rows = a.GetArrangedByRow(2, 10, 10);
    ASSERT_EQ(rows.size() - 1, 5);
    // Row by row: the first row holds 0, 40, 100; the second 20, 60.
    EXPECT_NEAR(centre(rows[1]).Y, centre(rows[3]).Y, 1e-9);
    EXPECT_GT(centre(rows[4]).Y, centre(rows[1]).Y);
    EXPECT_THROW(a.GetArrangedByRow(0, 10, 10), TarvolaError);

    // Ground line 3 exists nowhere: with the last ground line instead every
    // section gives its ground line 2; a section without any ground line
    // gives no row, and its drawing is still returned after a shift.
    TOLinesSet withBare = a.GetDataOlinesSet();
    withBare.append(Section(kFill, {{"LenDis=", "120"}, {"K=", "120"}})->GetDataOlines());
    TCrossSectionArray bare;
    bare.SetDataOlinesSet(withBare);
    EXPECT_TRUE(bare.GetVolume(3, 1, false, false, 0).isEmpty());
    const TOLines last = bare.GetVolume(3, 1, true, false, 0);
    ASSERT_EQ(last.size() - 1, 5);
    EXPECT_NEAR(Val(last[5].pageName, "At="), FillArea(1), 1e-6);
    EXPECT_EQ(bare.GetOlinesSetOfAdjustH(3, -1, true).size() - 1, 6);

    // Ground line 2 moved down by 1 on every section: its fill grows.
    a.GetOlinesSetOfAdjustH(2, -1, false);
    const TOLines t = a.GetVolume(2, 1, false, false, 0);
    EXPECT_NEAR(Val(t[1].pageName, "At="), FillArea(2), 1e-6);
}

TEST(CrossSectionSeries, ElevationDiagramAlongTheRoute)
{
    SectionPages pages(200, 200);
    TOLinesSet set{TOLines{}};
    for (const char* k : {"40", "20"}) {
        auto s = Section(kFill, {{"K=", QString::fromLatin1(k)}, {"LenDis=", QString::fromLatin1(k)}});
        s->SetPtOLines(TCrossSection::GetPtOlinesFormOlines(s->DesignOLines()));
        set.append(s->GetDataOlines());
    }
    TCrossSectionArray a;
    a.SetDataOlinesSet(set);
    const TOLines d = a.CreateDisAndHeightOlines();
    // 3 segments per station and 4 longitudinal lines.
    ASSERT_EQ(d.size() - 1, 10);
    const TLine& first = d[1];
    EXPECT_EQ(GetString(first.lineStr, QStringLiteral("K=")), QStringLiteral("20"));
    EXPECT_NEAR(Val(first.lineStr, "Dis="), 3, 1e-9);
    EXPECT_NEAR(Val(first.lineStr, "DH="), -2, 1e-9);
    EXPECT_NEAR(Val(first.lineStr, "PoDu="), -200.0 / 3, 1e-9);
    EXPECT_NEAR(Val(first.lineStr, "H1="), 98, 1e-9);
    EXPECT_NEAR(Val(first.lineStr, "H2="), 100, 1e-9);
    // The route runs north: the left edge lies 8 west of the centre line.
    EXPECT_NEAR(first.ExtractPoint(0).X, -8, 1e-6);
    EXPECT_NEAR(first.ExtractPoint(0).Y, 20, 1e-6);
    EXPECT_NEAR(Val(d[3].lineStr, "DH="), -2, 1e-9);
    EXPECT_EQ(d[1].LineGroupUseType, kElevationDiagramKind);
    EXPECT_EQ(d[1].LineColor, 0xFF0000);
    EXPECT_EQ(Longitudinal(d), 4);

    // Drawn: blue segment and longitudinal lines with their labels; the
    // level road segment of station 20 carries its width and slope above it.
    const SectionImage img(d, TArgumentCrossSections::Show7684Olines, QStringLiteral("diagram7684"));
    EXPECT_GT(img.Count(qRgb(0, 0, 255)), 500);
    const QPoint road = img.ToScreen(0, 20);
    EXPECT_GT(img.Inked(QRect(road.x() - 40, road.y() - 30, 80, 28)), 20);

    // A later station with fewer break points: the longitudinal lines join
    // only the points both have.
    auto narrow = Section({{-5, 0}, {5, 0}, {8, -2}}, {{"K=", "60"}, {"LenDis=", "60"}});
    narrow->SetPtOLines(TCrossSection::GetPtOlinesFormOlines(narrow->DesignOLines()));
    set.append(narrow->GetDataOlines());
    TCrossSectionArray three;
    three.SetDataOlinesSet(set);
    EXPECT_EQ(Longitudinal(three.CreateDisAndHeightOlines()), 4 + 3);

    // A kerb (a vertical step at −5) keeps both of its points: its
    // zero-width segment is dropped, the longitudinal lines through both
    // points remain (3 + 3 segments and 5 longitudinal lines).
    TOLinesSet kerbs{TOLines{}};
    for (const char* k : {"20", "40"}) {
        auto s = Section({{-8, -2}, {-5, 0}, {-5, 0.2}, {5, 0.2}, {8, -2}},
                         {{"K=", QString::fromLatin1(k)}, {"LenDis=", QString::fromLatin1(k)}});
        s->SetPtOLines(TCrossSection::GetPtOlinesFormOlines(s->DesignOLines()));
        kerbs.append(s->GetDataOlines());
    }
    TCrossSectionArray kerbed;
    kerbed.SetDataOlinesSet(kerbs);
    const TOLines dk = kerbed.CreateDisAndHeightOlines();
    EXPECT_EQ(Longitudinal(dk), 5);
    EXPECT_EQ(dk.size() - 1 - Longitudinal(dk), 6);

    TCrossSectionArray single;
    single.SetDataOlinesSet({TOLines{}, set[1]});
    EXPECT_TRUE(single.CreateDisAndHeightOlines().isEmpty());
}

TEST(CrossSectionSeries, ElevationDiagramLabelsAtTheirBound)
{
    // Width, then the slope in percent below 10 % and as 1:n from 10 % on;
    // 10 % from drawn coordinates (10.7 - 10 over 7) lies just below 10.
    const struct
    {
        double dis, poDu;
        const char* label;
    } cases[] = {
        {3.75, -2, "3.75,-2%"},
        {7, 10, "7,1:10"},
        {7, (10.7 - 10) / 7 * 100, "7,1:10"},
        {7, -(10.7 - 10) / 7 * 100, "7,1:-10"},
        {6, -200.0 / 3, "6,1:-1.5"},
        {2, 9.99, "2,9.99%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElevationDiagramLabel(c.dis, c.poDu), QString::fromUtf8(c.label)) << c.poDu;
}
