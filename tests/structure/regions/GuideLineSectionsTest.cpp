#include "RegionFixture.h"

#include "regions/GuideLineSections.h"
#include "sections/SectionCut.h"

#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SectionData.h"
#include "tables/TableProcess.h"

#include <gtest/gtest.h>

namespace {

TOLines Rectangle(double x0, double y0, double w, double h)
{
    return Section(Poly({{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}}));
}

// A square tube: 1 x 1 outside, 0.8 x 0.8 inside.
TOLines Tube(double x0)
{
    return Section(Join(Poly({{x0, 0}, {x0 + 1, 0}, {x0 + 1, 1}, {x0, 1}}),
                        Poly({{x0 + 0.1, 0.1}, {x0 + 0.9, 0.1}, {x0 + 0.9, 0.9}, {x0 + 0.1, 0.9}})));
}

TTableObjectCells Cells(const TOLines& table)
{
    TTableObjectCells c;
    EXPECT_TRUE(ReadTableObjectCells(table, c));
    return c;
}

class GuideLineSections : public ::testing::Test
{
protected:
    void SetUp() override { ClearMylinesStore(); }
    void TearDown() override { ClearMylinesStore(); }
    DrawContextScope view{FixedView()};
};

} // namespace

TEST(SectionCut, DepthWidthAndFirstMomentAboveTheCut)
{
    // A 2 x 1 rectangle: at the centroid S = 2 x 0.5 x 0.25.
    const TOLines r = Rectangle(0, 0, 2, 1);
    const struct
    {
        double y0, x1, x2;
        double y, b, S;
    } cases[] = {
        {0.5, 0.5, 1.5, 0.5, 2, 0.25}, {0.75, -1, 3, 0.25, 2, 2 * 0.25 * 0.375}, {1, 0, 2, 0, 2, 0},
        {0.2, 3, 4, 0, 0, 0}, // misses the middle line
        {1.5, 0, 2, 0, 0, 0}, // above the section
    };
    for (const auto& c : cases) {
        const TSecCutParameters p =
            GetSecParameterOfPointByHorizontalLine(r, GetLineFromTwoPoint({c.x1, c.y0}, {c.x2, c.y0}));
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.y0;
        EXPECT_NEAR(p.b, c.b, 1e-9) << c.y0;
        EXPECT_NEAR(p.S, c.S, 1e-9) << c.y0;
    }
    // Through the cell of a tube: two walls of 0.1, S of the top wall and
    // the wall stubs above the centroid.
    const TSecCutParameters t =
        GetSecParameterOfPointByHorizontalLine(Tube(0), GetLineFromTwoPoint({0, 0.5}, {1, 0.5}));
    EXPECT_NEAR(t.b, 0.2, 1e-9);
    EXPECT_NEAR(t.S, 0.1 * 0.45 + 2 * 0.1 * 0.4 * 0.2, 1e-9);
}

TEST_F(GuideLineSections, CompositeOfTwoRectanglesAndOfTwoSteelTubes)
{
    const TOLines m = CombineSectionOlines(Set({Rectangle(0, 0, 1, 2), Rectangle(1, 0, 1, 2)}), false);
    const TSectionData d = GetSectionDataOfSecOlines(m);
    EXPECT_NEAR(d.Area, 4, 1e-9);
    EXPECT_NEAR(d.secYx, 1, 1e-9);
    EXPECT_NEAR(d.secYs, 1, 1e-9);
    EXPECT_NEAR(d.xc, 1, 1e-9);
    EXPECT_NEAR(d.Iyc, 2 * (1 * 8.0 / 12), 1e-9); // twice each one's own
    EXPECT_NEAR(d.Ixc, 2 * 8.0 / 12, 1e-9);       // the 2 x 2 square about its axis
    EXPECT_EQ(GetLineValue(m[1], QStringLiteral("isCombinedSection=")), 1);
    EXPECT_EQ(m.size() - 1, 8);
    for (qsizetype i = 1; i < m.size(); ++i)
        EXPECT_EQ(m[i].LineColor, kSectionColor);

    // Steel tubes side by side: each ring at n = 20 / 3.45, its own second
    // moment included, and its core once more at 1.
    const double n = 20 / 3.45;
    const TSectionData t = GetSectionDataOfSecOlines(CombineSectionOlines(Set({Tube(0), Tube(2)}), true));
    EXPECT_NEAR(t.Area, 2 * (0.36 * n + 0.64), 1e-6);
    EXPECT_NEAR(t.secYx, 0.5, 1e-9);
    const double ringI = (1 - 0.4096) / 12, coreI = 0.4096 / 12;
    EXPECT_NEAR(t.Iyc, 2 * (n * ringI + coreI), 1e-6);
}

TEST_F(GuideLineSections, CompositeRefusals)
{
    TOLines other = Poly({{0, 0}, {1, 0}, {1, 1}});
    const TOLines r = Rectangle(0, 0, 1, 1);
    const struct
    {
        TOLinesSet picked;
        const char* message;
    } cases[] = {
        {Set({r}), "指引线捕捉到的对象数据少于2个，操作失败！"},
        {Set({r, other}), "指引线捕捉到的对象中不全是截面对象，包含有其它图形对象，操作失败！"},
        {Set({r, r}), "指引线捕捉到了相同的截面对象，操作失败！"},
    };
    for (const auto& c : cases) {
        ExpectRefusal([&] { CombineSectionOlines(c.picked, false); }, c.message);
    }
}

TEST_F(GuideLineSections, CompositeReplacesThePickedSectionsOnThePage)
{
    AppendOlinesToMylines(Rectangle(0, 0, 1, 2));
    AppendOlinesToMylines(Rectangle(1, 0, 1, 2));
    RunCombineSections(Guide({{0, 1}, {2, 1}}), false);
    ASSERT_EQ(GetMylinesGroupCount(), 1);
    EXPECT_EQ(GetLineValue(GetLastOlinesOfMylines()[1], QStringLiteral("isCombinedSection=")), 1);
}

TEST_F(GuideLineSections, PropertyAndStressTables)
{
    // A 2 x 1 rectangle carrying N 100 kN, M 10 kN·m, Q 20 kN, and a second
    // section beside it.
    TOLines r = Rectangle(0, 0, 2, 1);
    SetLineValue(r[1], QStringLiteral("N="), 100);
    SetLineValue(r[1], QStringLiteral("M="), 10);
    SetLineValue(r[1], QStringLiteral("Q="), 20);
    AppendOlinesToMylines(r);
    AppendOlinesToMylines(Rectangle(4, 0, 1, 1));

    const TTableObjectCells p = Cells(RunSectionPropertyTable(Guide({{0, 0.5}, {4, 0.5}, {8, 5}})));
    ASSERT_EQ(p.Rows, 3);
    EXPECT_EQ(p.Cells[0][5], QStringLiteral("Iy(m4)"));
    EXPECT_EQ(p.Cells[1].mid(0, 5), (QStringList{"1", "1", "0.5", "2", "0.25"}));
    EXPECT_NEAR(p.Cells[1][5].toDouble(), 2.0 / 12, 1e-6); // unscaled, m⁴
    EXPECT_EQ(p.Cells[2][3], QStringLiteral("1"));

    // Horizontal lines at the centroid, a quarter below the top and one
    // beside the section (from the lowest up).
    TOLines levels{TLine()};
    for (const TLine& l : {GetLineFromTwoPoint({0.5, 0.5}, {1.5, 0.5}), GetLineFromTwoPoint({-1, 0.75}, {3, 0.75}),
                           GetLineFromTwoPoint({3, 0.2}, {3.5, 0.2})})
        levels.append(l);
    AppendOlinesToMylines(levels);
    const TTableObjectCells s = Cells(RunSectionStressTable(Guide({{0, 0.5}, {3.2, 0.2}, {8, 5}})));
    ASSERT_EQ(s.Rows, 4);
    ASSERT_EQ(s.Cols, 12);
    // σ = (N/A + M·e/I) / 1000 in MPa, τ = Q·S/(I·b) / 1000, I = 2/12.
    const double I = 2.0 / 12;
    const double sigma[3] = {(50 + 10 * 0.5 / I) / 1000, 50.0 / 1000, (50 + 10 * 0.25 / I) / 1000};
    const double tau[3] = {0, 20 * 0.25 / I / 2 / 1000, 20 * 0.1875 / I / 2 / 1000};
    const double b[3] = {0, 2, 2};
    for (int i = 0; i < 3; ++i) {
        const QStringList& row = s.Cells[i + 1];
        EXPECT_EQ(row[6], FloatToStr(b[i])) << i;
        EXPECT_EQ(row[8], FloatToStr(RoundToDigits(sigma[i], 3))) << i;
        EXPECT_EQ(row[9], FloatToStr(RoundToDigits(tau[i], 3))) << i;
        const double rr = std::sqrt(sigma[i] * sigma[i] / 4 + tau[i] * tau[i]);
        EXPECT_EQ(row[11], FloatToStr(RoundToDigits(sigma[i] / 2 + rr, 3))) << i;
    }
    EXPECT_EQ(s.Cells[2][4], QStringLiteral("0.5"));

    // One line only, or a second object that is not horizontal lines.
    EXPECT_THROW(RunSectionStressTable(Guide({{0, 0.5}, {8, 5}})), TarvolaError);
    EXPECT_THROW(RunSectionStressTable(Guide({{0, 0.5}, {4, 0.5}, {8, 5}})), TarvolaError);
}
