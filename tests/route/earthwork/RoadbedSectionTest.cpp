#include "earthwork/RoadbedSection.h"

#include "kernel/ArcShapes.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "records/PropertyText.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TOLines Rows(std::initializer_list<std::initializer_list<std::pair<const char*, double>>> rows)
{
    TOLines t{TLine()};
    for (const auto& r : rows) {
        TLine l;
        for (const auto& [k, v] : r)
            SetLineValue(l, QString::fromLatin1(k), v);
        t.append(l);
    }
    return t;
}

} // namespace

TEST(RoadbedSection, WidthsBetweenRowsLinearAndQuartic)
{
    const QList<double> K{0, 1000, 1100, 1200};
    // Widening 3.5 → 4.5 and narrowing 4.5 → 3.5 over 100 m; the quartic
    // curve is measured from the narrow end: 3.5 + 1·(4·0.125 − 3·0.0625).
    const QList<double> W{0, 3.5, 4.5, 3.5};
    const struct
    {
        int transition;
        double x, width;
    } cases[] = {{0, 1000, 3.5},
                 {0, 1100, 4.5},
                 {0, 1050, 4.0},
                 {1, 1050, 3.8125},
                 {1, 1150, 3.8125},
                 {1, 1025, 3.5 + (4 * 0.015625 - 3 * 0.00390625)},
                 {1, 1175, 3.5 + (4 * 0.015625 - 3 * 0.00390625)},
                 {2, 1050, 0},
                 {0, 999, 0},
                 {0, 1201, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(InterpolateRoadWidth(K, W, c.transition, c.x), c.width, 1e-12) << c.transition << " " << c.x;
    // A width far from the first row's is still found (an independent
    // straight-line value at the middle).
    EXPECT_NEAR(InterpolateRoadWidth(K, {0, 3.5, 250, 3.5}, 0, 1050), (3.5 + 250) / 2, 1e-9);
}

TEST(RoadbedSection, WidthTableAndCrownSlope)
{
    const TRoadWidthTable t = ReadRoadWidthTable(Rows({
        {{"Lich=", 1},
         {"Mi=", 0},
         {"LeftW1=", 3.5},
         {"LeftW2=", 0},
         {"LeftW3=", 0.75},
         {"RightW1=", 3.5},
         {"RightW2=", 2.5},
         {"RightW3=", 0.75}},
        {{"Lich=", 1},
         {"Mi=", 100},
         {"LeftW1=", 4.5},
         {"LeftW2=", 0.0005},
         {"LeftW3=", 0.75},
         {"RightW1=", 3.5},
         {"RightW2=", 2.5},
         {"RightW3=", 150}},
    }));
    ASSERT_EQ(t.K.size(), 3);
    EXPECT_DOUBLE_EQ(t.K[2], 1100);
    const auto w = GetRoadWidthsAtChainage(t, wtQuartic, 0, 1050);
    EXPECT_DOUBLE_EQ(w[0], 3.812); // 3.8125 rounded to 3 decimals, half to even
    EXPECT_DOUBLE_EQ(w[1], 0);     // 0 → 0.0005 barely changes: its own first width, not another band's
    EXPECT_DOUBLE_EQ(w[2], 0.75);
    EXPECT_DOUBLE_EQ(w[3], 3.5);
    EXPECT_DOUBLE_EQ(w[4], 2.5);
    EXPECT_NEAR(w[5], 0.75 + (150 - 0.75) * 0.3125, 1e-3);
    // Outside the table all six are 0; a last row within 0.001 of the route length is snapped to it.
    EXPECT_EQ(GetRoadWidthsAtChainage(t, wtLinear, 0, 1100.0005)[0], 0);
    EXPECT_DOUBLE_EQ(GetRoadWidthsAtChainage(t, wtLinear, 1100.0005, 1100.0005)[0], 4.5);

    EXPECT_DOUBLE_EQ(CrownSlopeOfCrossSlopeTable(
                         Rows({{{"LeftPoDu1=", 2}, {"RightPoDu1=", 2}}, {{"LeftPoDu1=", -2}, {"RightPoDu1=", -2}}})),
                     0.02);
    EXPECT_DOUBLE_EQ(CrownSlopeOfCrossSlopeTable(Rows({{{"LeftPoDu1=", 2}, {"RightPoDu1=", -2}}})), 0);
}

TEST(RoadbedSection, ElevationsForTheThreeRotationAxes)
{
    // Median 2 (a = 1), bands 3.5 / 2.5 / 0.75 on both sides, shoulders -4 %.
    auto at = [](int type, double uL, double uR) {
        return GetSectionPointElevations(type, 100, 2, 3.75, 3.5, 2.5, 0.75, 3.5, 2.5, 0.75, uL, uR, -0.04, -0.04,
                                         0.02);
    };
    const auto crowned = at(0, -0.02, -0.02);
    const std::array<double, 9> want0{100, 99.98, 99.91, 99.86, 99.83, 99.98, 99.91, 99.86, 99.83};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(crowned[i], want0[i], 1e-9) << i;
    // Type 1 with uL = uR is type 0.
    EXPECT_EQ(at(1, -0.02, -0.02), crowned);

    // Superelevated 4 % to the right side about the inner (right) edge at
    // d 3.75: the inner edge keeps its crowned elevation 100 − 0.02·3.75,
    // the centre is raised by 0.075 and both halves meet there.
    const auto s = GetSectionPointElevations(1, 100, 0, 3.75, 3.75, 0, 0, 3.75, 0, 0, 0.04, -0.04, 0, 0, 0.02);
    EXPECT_NEAR(s[0], 100.075, 1e-9);
    EXPECT_NEAR(s[1], 100.075, 1e-9); // median edges at a = 0 coincide with the centre
    EXPECT_NEAR(s[5], 100.075, 1e-9);
    EXPECT_NEAR(s[2], 100.075 + 0.15, 1e-9);    // outer (left) edge
    EXPECT_NEAR(s[6], 100 - 0.02 * 3.75, 1e-9); // inner edge: 99.925, not the 99.85 of turning about the centre
    // Type 2: median edges at H0, bands measured from them.
    const auto m = at(2, -0.02, -0.02);
    EXPECT_NEAR(m[1], 100, 1e-9);
    EXPECT_NEAR(m[2], 99.93, 1e-9);
    EXPECT_NEAR(m[8], 99.85, 1e-9);
    EXPECT_EQ(at(5, -0.02, -0.02), (std::array<double, 9>{}));
}

namespace {

// A straight centre line from chainage K1+000 at (0, 0) running east, plus a
// 90° left arc of radius 50 so the offset follows a curve too.
TOLines EastThenArc()
{
    TOLines o{TLine(), MakeLineOfTwoPoints({0, 0}, {100, 0})};
    SetLineValue(o[1], QStringLiteral("lich0="), 1);
    SetLineValue(o[1], QStringLiteral("m0="), 0);
    o.append(CreateArcByThreePoints({100, 0}, {100 + 50 * std::sqrt(0.5), 50 - 50 * std::sqrt(0.5)}, {150, 50}));
    return o;
}

// Distance of p from the centre line's foot, signed positive to the left.
double LeftOffset(const TUserDefPoint& p)
{
    if (p.X <= 100 + 1e-9)
        return p.Y;
    return 50 - std::hypot(p.X - 100, p.Y - 50);
}

} // namespace

TEST(RoadbedSection, OffsetLinesFollowTheRouteAtTheTableOffsets)
{
    const TOLines c = EastThenArc();
    // 0 → 0 copies the route; 3.5 → 3.5 offsets it whole (across the arc);
    // 3.5 → 4.5 on the arc widens through chords; a 0.4 m pair draws nothing.
    const double arcMid = 1100 + 12.5 * M_PI, end = 1100 + 25 * M_PI;
    const QList<double> K{0, 1000, 1050, 1050, arcMid, end - 0.4, end};
    const QList<double> W{0, 0, 0, 3.5, 3.5, 4.5, 5.0};
    for (int transition : {0, 1}) {
        SCOPED_TRACE(transition);
        const TOLines e = CreateOffsetLinesOfRouteByChainages(c, K, W, transition);
        ASSERT_GE(e.size(), 4);
        // The copied piece: the centre line from 0 to 50, blue.
        EXPECT_NEAR(GetLineStartPoint(e[1]).X, 0, 1e-6);
        EXPECT_NEAR(GetLineEndPoint(e[1]).X, 50, 1e-6);
        EXPECT_NEAR(GetLineEndPoint(e[1]).Y, 0, 1e-6);
        EXPECT_EQ(e[1].LineColor, 0xFF0000);
        int constant = 0, chords = 0;
        for (qsizetype i = 2; i < e.size(); ++i) {
            const TUserDefPoint a = GetLineStartPoint(e[i]), b = GetLineEndPoint(e[i]);
            if (e[i].LineColor == 0xFF0000) {
                ++constant;
                EXPECT_NEAR(LeftOffset(a), 3.5, 1e-6) << i;
                EXPECT_NEAR(LeftOffset(b), 3.5, 1e-6) << i;
            } else {
                ++chords;
                EXPECT_GE(LeftOffset(a), 3.5 - 1e-6);
                EXPECT_LE(LeftOffset(b), 4.5 + 1e-6);
                EXPECT_GT(LeftOffset(b), LeftOffset(a));
            }
        }
        EXPECT_GE(constant, 2);
        // λ = 12.5π − 0.4 ≈ 38.87 → 39 chords; the last ends on the 4.5 offset.
        EXPECT_EQ(chords, 39);
        EXPECT_NEAR(LeftOffset(GetLineEndPoint(e[e.size() - 1])), 4.5, 1e-6);
    }
}

TEST(RoadbedSection, WidthGraphJoinsTheRowsFromTheFirstChainage)
{
    const TOLines g = CreateWidthGraphOlines({0, 1000, 1100, 1250}, {0, 3.5, 4.5, 4.5});
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(GetLineStartPoint(g[1]).X, 0);
    EXPECT_EQ(GetLineStartPoint(g[1]).Y, 3.5);
    EXPECT_EQ(GetLineEndPoint(g[1]).X, 100);
    EXPECT_EQ(GetLineEndPoint(g[2]).X, 250);
    EXPECT_EQ(GetLineEndPoint(g[2]).Y, 4.5);
    EXPECT_EQ(CreateWidthGraphOlines({0, 1000}, {0, 3.5}).size(), 1);
}
