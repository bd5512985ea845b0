#include "DesignTableFixture.h"
#include "SectionFixture.h"
#include "SectionImage.h"
#include "alignment/CenterLineCalculate.h"
#include "sections/ArgumentCrossSectionP.h"
#include "sections/CrossSectionP.h"

#include "objects/GeoObjects.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Key(const TLine& l, const QString& key) { return GetDouble(l.lineStr, key, -999); }

// The definition of the acceptance case: left one segment (3 m at K0+000, 5 m
// at K0+100, falling 2 %), right two segments (3.5 m flat, 2 m falling 1:1.5).
TArgumentCrossSections TwoRowDefinition()
{
    TArgumentCrossSections a;
    a.SetLeftCount(1);
    a.SetRightCount(2);
    a.SetIsPoDu(true);
    a.SetStartK(QStringLiteral("0"));
    a.SetEndK(QStringLiteral("100"));
    a.SetMidH(0.5);
    FillTable(a.FLeftGrid, 1, {{QStringLiteral("100"), {"5", "-2%"}}, {QStringLiteral("0"), {"3", "-2%"}}}, true);
    FillTable(a.FRightGrid, 2, {{QStringLiteral("0"), {"3.5", "0", "2", "-1.5"}}}, true);
    return a;
}

} // namespace

TEST(ArgumentCrossSections, GradeTextsAndInputModes)
{
    const struct
    {
        const char* text;
        double w, dh;
    } grades[] = {{"-2%", 8, -0.16}, {"-1.5", 10, -10 / 1.5}, {"0.75", 0, 0.75}, {"0", 5, 0}, {"-0.4", 0, -0.4}};
    for (const auto& g : grades)
        EXPECT_NEAR(TArgumentCrossSections::GetHeightOfPoDu(QString::fromLatin1(g.text), g.w), g.dh, 1e-12) << g.text;
    EXPECT_THROW(TArgumentCrossSections::GetHeightOfPoDu(QStringLiteral("abc"), 2), TarvolaError);

    TArgumentCrossSections a;
    a.SetLMode(1);
    a.SetHMode(1);
    FillTable(a.FLeftGrid, 3, {{QStringLiteral("0"), {"3", "0.1", "7", "0.3", "10", "-0.2"}}});
    const TOLines rows = a.GetTableOlinesFromGrid(a.FLeftGrid, 3);
    ASSERT_EQ(rows.size(), 2);
    const double dis[] = {3, 4, 3}, dh[] = {0.1, 0.2, -0.5};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_NEAR(Key(rows[1], QStringLiteral("Dis%1=").arg(j)), dis[j - 1], 1e-12);
        EXPECT_NEAR(Key(rows[1], QStringLiteral("DH%1=").arg(j)), dh[j - 1], 1e-12);
        EXPECT_EQ(GetString(rows[1].lineStr, QStringLiteral("Name%1=").arg(j)), QStringLiteral("板块%1").arg(j));
    }
    // Heights from the centre stake, with a percentage among them: a grade
    // over its own plate (4 m falling 2 %), from which the next height is
    // taken (0.1 - 0.08 = 0.02 m, then -0.5 m from the centre: 0.52 down).
    a.SetLMode(0);
    FillTable(a.FLeftGrid, 3, {{QStringLiteral("0"), {"3", "0.1", "4", "-2%", "2", "-0.5"}}});
    const TOLines graded = a.GetTableOlinesFromGrid(a.FLeftGrid, 3);
    ASSERT_EQ(graded.size(), 2);
    const double gradedDh[] = {0.1, -0.08, -0.52};
    for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR(Key(graded[1], QStringLiteral("DH%1=").arg(j)), gradedDh[j - 1], 1e-12) << j;
    FillTable(a.FLeftGrid, 1, {{QStringLiteral("0"), {"x", "1"}}});
    EXPECT_THROW(a.GetTableOlinesFromGrid(a.FLeftGrid, 1), TarvolaError);
    FillTable(a.FLeftGrid, 1, {{QStringLiteral("0"), {"2", "%"}}});
    EXPECT_THROW(a.GetTableOlinesFromGrid(a.FLeftGrid, 1), TarvolaError);
}

TEST(ArgumentCrossSections, InterpolationByPositionAlongTheRoute)
{
    TOLines table{TLine()};
    for (const auto& [l, d] : {std::pair{10.0, 2.0}, std::pair{30.0, 6.0}}) {
        TLine p = Segment(0, 0, 10, 0);
        SetDelimited(p, {{"LenDis=", FloatToStr(l)},
                         {"Dis1=", FloatToStr(d)},
                         {"DH1=", FloatToStr(-d / 10)},
                         {"Name1=", "a"},
                         {"K=", FloatToStr(l)}});
        table.append(p);
    }
    const struct
    {
        double x, dis;
        bool whole;
    } cases[] = {{0, 2, true}, {10, 2, true}, {15, 3, false}, {25, 5, false}, {30, 6, true}, {99, 6, true}};
    for (const auto& c : cases) {
        const TLine l = TArgumentCrossSections::GetArgLineOfLenDis(table, 1, c.x);
        EXPECT_NEAR(Key(l, QStringLiteral("Dis1=")), c.dis, 1e-12) << c.x;
        EXPECT_NEAR(Key(l, QStringLiteral("DH1=")), -c.dis / 10, 1e-12) << c.x;
        // A row taken whole keeps its chainage; an interpolated one has none.
        EXPECT_EQ(GetString(l.lineStr, QStringLiteral("K=")).isEmpty(), !c.whole) << c.x;
    }
    EXPECT_TRUE(TArgumentCrossSections::GetArgLineOfLenDis(TOLines(), 1, 5).lineStr.isEmpty());
}

TEST(ArgumentCrossSections, SeriesEveryTwentyMetresWithPlacedPointMarks)
{
    SectionPages pages(200, 200);
    TArgumentCrossSections a = TwoRowDefinition();
    const TOLinesSet series = a.CreateCrossSectionArray(a.GetStartK(), a.GetEndK(), 20);
    ASSERT_EQ(series.size() - 1, 6);

    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    double previousBottom = 0;
    for (int i = 1; i <= 6; ++i) {
        const double x = 20.0 * (i - 1);
        TCrossSection s;
        s.SetDataOLines(series[i]);
        EXPECT_EQ(series[i][1].LineGroupUseType, kCrossSectionKind);
        EXPECT_NEAR(s.GetDesignH(), SectionPages::Grade(x) + 0.5, 1e-9);
        EXPECT_EQ(s.GetK().toDouble(), x);
        EXPECT_TRUE(s.GetIsTrimedDiMianXian());
        EXPECT_EQ(s.DesignOLines().size() - 1, 3);
        // Each centre point stands 2 below the lowest point of the section before.
        const TUserDefPoint base = s.GetBasePt();
        if (i == 1) {
            EXPECT_NEAR(base.X, 0, 1e-12);
            EXPECT_NEAR(base.Y, 0, 1e-12);
        } else {
            EXPECT_NEAR(base.Y, previousBottom - 2, 1e-9);
        }
        TOLines pts = s.PtOLines();
        ASSERT_EQ(pts.size() - 1, 4);
        s.CalculateSectionCoordinate(pts, &centerLine, &zdm);
        // Left edge: width 3 + 2 x / 100 at -2 %; right edge 5.5 m out,
        // 2 / 1.5 below the centre.
        const double wl = 3 + 2 * x / 100;
        const double h0 = SectionPages::Grade(x) + 0.5;
        const struct
        {
            const char* name;
            double px, h;
        } marks[] = {{"中桩", 0, h0}, {"板块1", -wl, h0 - 0.02 * wl}, {"板块1", 3.5, h0}, {"板块2", 5.5, h0 - 2 / 1.5}};
        for (int m = 0; m < 4; ++m) {
            const QString& t = pts[m + 1].lineStr;
            EXPECT_EQ(GetString(t, QStringLiteral("PtName=")), QString::fromUtf8(marks[m].name));
            EXPECT_NEAR(GetDouble(t, QStringLiteral("PtX=")), marks[m].px, 1e-9) << i << " " << m;
            EXPECT_NEAR(GetDouble(t, QStringLiteral("PtY=")), x, 1e-9) << i << " " << m;
            EXPECT_NEAR(GetDouble(t, QStringLiteral("PtH=")), marks[m].h, 1e-9) << i << " " << m;
        }
        previousBottom = GetOlinesBottomMidPoint(series[i]).Y;
    }
}

TEST(ArgumentCrossSections, SeriesEndsAndBadIntervals)
{
    SectionPages pages(200, 150);
    TArgumentCrossSections a = TwoRowDefinition();
    const struct
    {
        const char* start;
        const char* end;
        double dis;
        std::vector<double> at;
    } cases[] = {{"0", "50", 20, {0, 20, 40, 50}}, {"60", "60", 20, {60}}, {"70", "60", 20, {60}}};
    for (const auto& c : cases) {
        const TOLinesSet s = a.CreateCrossSectionArray(QString::fromLatin1(c.start), QString::fromLatin1(c.end), c.dis);
        ASSERT_EQ(s.size() - 1, qsizetype(c.at.size())) << c.start;
        for (size_t i = 0; i < c.at.size(); ++i)
            EXPECT_EQ(GetString(s[i + 1][1].lineStr, QStringLiteral("K=")).toDouble(), c.at[i]);
    }
    EXPECT_EQ(ErrorOf([&] { a.CreateCrossSectionArray(QStringLiteral("0"), QStringLiteral("50"), 0); }),
              QStringLiteral("桩间距不能为0，请修改"));
    EXPECT_EQ(ErrorOf([&] { a.CreateCrossSectionArray(QStringLiteral("0"), QStringLiteral("50"), -10); }),
              QStringLiteral("桩间距不能小于0，请修改"));
    // Beyond the vertical section (it ends at 150) the series stops.
    EXPECT_EQ(ErrorOf([&] { a.CreateCrossSectionArray(QStringLiteral("100"), QStringLiteral("180"), 20); }),
              QStringLiteral("桩号超出范围，纵断面高程计算失败"));
}

TEST(ArgumentCrossSections, StoredAndReadBackWithoutACentreLine)
{
    PagesScope nothing({Page({})});
    TArgumentCrossSections a = TwoRowDefinition();
    a.SetKDis(12.5);
    a.BasePt = {100, 50};
    const TOLines o = a.GetDataOlines();
    ASSERT_GT(o.size(), 2);
    EXPECT_EQ(o[1].LineGroupUseType, kArgumentCrossSectionKind);

    TArgumentCrossSections b;
    b.SetDataOLines(o);
    EXPECT_DOUBLE_EQ(b.GetKDis(), 12.5);
    EXPECT_EQ(b.GetLeftCount(), 1);
    EXPECT_EQ(b.GetRightCount(), 2);
    EXPECT_TRUE(b.GetIsPoDu());
    EXPECT_NEAR(b.GetMidH(), 0.5, 1e-15);
    EXPECT_NEAR(b.BasePt.X, 100, 1e-9);
    EXPECT_NEAR(b.BasePt.Y, 50, 1e-9);
    EXPECT_EQ(b.FLeftGrid.GetCells(3, 3), QStringLiteral("5"));
    EXPECT_EQ(b.FRightGrid.GetCells(3, 6), QStringLiteral("-1.5"));
    EXPECT_EQ(b.FRightGrid.GetCells(1, 5), QStringLiteral("板块2"));
    // Storing again gives the same object, line for line and key for key.
    const TOLines again = b.GetDataOlines();
    ASSERT_EQ(again.size(), o.size());
    EXPECT_EQ(again[1].lineStr, o[1].lineStr);

    // Drawn as its two titled tables.
    const SectionImage img(o, TArgumentCrossSections::Show7680Olines, QStringLiteral("definition7680"));
    EXPECT_GT(img.Inked(), 1000);
}
