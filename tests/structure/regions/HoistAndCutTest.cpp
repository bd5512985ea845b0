#include "RegionFixture.h"

#include "regions/HoistAndCut.h"

#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SectionData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kE = 1.95e8; // kN/m²
constexpr double kD = 15.2;   // mm

TOLines Cable(TUserDefPoint a, TUserDefPoint b, double p)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kJointLoadKind;
    l.tagD = kE;
    SetLineValue(l, QStringLiteral("isSuo="), 1);
    SetLineValue(l, QStringLiteral("p="), p);
    SetLineValue(l, QStringLiteral("d="), kD);
    return {TLine(), l};
}

TOLines Plain(TUserDefPoint a, TUserDefPoint b) { return {TLine(), GetLineFromTwoPoint(a, b)}; }

class HoistAndCut : public ::testing::Test
{
protected:
    void SetUp() override { ClearMylinesStore(); }
    void TearDown() override { ClearMylinesStore(); }
    DrawContextScope view{FixedView()};
};

} // namespace

TEST_F(HoistAndCut, RotationTurnsTheObjectAndUpdatesItsCables)
{
    AppendOlinesToMylines(Plain({0, 0}, {10, 0}));       // the hoisted beam, lines 1
    AppendOlinesToMylines(Cable({10, 0}, {10, 10}, 50)); // line 2: lower end on the beam
    AppendOlinesToMylines(Cable({2, 0}, {4, 0}, 30));    // line 3: both ends on the beam
    const TUserDefPoint s3{10 * std::cos(M_PI / 6), 10 * std::sin(M_PI / 6)};
    RunHoistingRotation(Guide({{0, 0}, {10, 0}, s3, {5, 0}, {10, 10}, {3, 0}}));

    const TLine beam = GetMylinesLine(1);
    EXPECT_NEAR(GetLineEndPoint(beam).X, s3.X, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(beam).Y, s3.Y, 1e-9);

    // p + E·A·(L' - L) / L with A = π/4 · d², computed from the turned end.
    const TLine a = GetMylinesLine(2);
    const double area = M_PI / 4 * (kD / 1000) * (kD / 1000);
    const double l1 = std::hypot(10 - s3.X, 10 - s3.Y);
    EXPECT_NEAR(GetLineStartPoint(a).X, s3.X, 1e-9);
    EXPECT_NEAR(GetLineValue(a, QStringLiteral("p=")), 50 + kE * area * (l1 - 10) / 10, 1e-3);
    const TLine b = GetMylinesLine(3);
    EXPECT_NEAR(GetLineLength(b), 2, 1e-9);
    EXPECT_NEAR(GetLineValue(b, QStringLiteral("p=")), 30, 1e-9);
    EXPECT_EQ(GetMylinesGroupCount(), 3); // written back in place

    // Lines 2 and 3 starting at one point turn nothing.
    RunHoistingRotation(Guide({{0, 0}, s3, s3, {5, 2.5}}));
    EXPECT_NEAR(GetLineEndPoint(GetMylinesLine(1)).X, s3.X, 1e-9);
    EXPECT_THROW(RunHoistingRotation(Guide({{0, 0}, {1, 1}, {2, 2}})), TarvolaError);
}

TEST_F(HoistAndCut, CutSectionTakesTheDepthAtTheCut)
{
    // Elevation: four horizontal lines, depth 2, cut by a vertical at x 10;
    // four short lines drawn above the cut; a 2 x 1.5 section outline.
    for (double y : {0.0, 0.3, 1.7, 2.0})
        AppendOlinesToMylines(Plain({0, y}, {20, y}));
    AppendOlinesToMylines(Plain({10, 0}, {10, 2}));
    for (double y : {4.0, 5.0, 6.0, 7.0})
        AppendOlinesToMylines(Plain({9, y}, {11, y}));
    AppendOlinesToMylines(Poly({{30, 0}, {32, 0}, {32, 1.5}, {30, 1.5}}));

    const TOLines q = RunBridgeCutSection(Guide({{10, 1}, {31, 0.75}, {50, 10}}));
    const TOlinesLimit box = GetOlinesLimit(q);
    EXPECT_NEAR(box.MaxY - box.MinY, 2, 1e-9); // stretched to the depth at the cut
    EXPECT_NEAR(box.MaxX - box.MinX, 2, 1e-9);
    EXPECT_NEAR(box.MinX, 50, 1e-9);
    EXPECT_NEAR(box.MaxY, 10, 1e-9);
    EXPECT_EQ(q[1].LineGroupUseType, kSectionKind);

    const int groups = GetMylinesGroupCount();
    const struct
    {
        TOLines guide;
        const char* message;
    } cases[] = {
        {Guide({{10, 1}, {31, 0.75}}), "不是2指引线，操作失败!"},
        {Guide({{5, 0.3}, {31, 0.75}, {50, 10}}), "指引线起点没有捕捉到垂直线，操作失败!"},
        {Guide({{10, 1}, {10, 5}, {50, 10}}), "指引线第二点没有捕捉到截面对象，操作失败!"},
    };
    for (const auto& c : cases) {
        ExpectRefusal([&] { RunBridgeCutSection(c.guide); }, c.message);
    }
    // A fifth line across the cut.
    AppendOlinesToMylines(Plain({0, 1}, {20, 1}));
    EXPECT_THROW(RunBridgeCutSection(Guide({{10, 1.5}, {31, 0.75}, {50, 10}})), TarvolaError);
    EXPECT_EQ(GetMylinesGroupCount(), groups + 1);
}
