#include "earthwork/RoadbedSection.h"

#include "records/PropertyText.h"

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
    } cases[] = {{0, 1000, 3.5}, {0, 1100, 4.5}, {0, 1050, 4.0}, {1, 1050, 3.8125}, {1, 1150, 3.8125},
                 {1, 1025, 3.5 + (4 * 0.015625 - 3 * 0.00390625)}, {1, 1175, 3.5 + (4 * 0.015625 - 3 * 0.00390625)},
                 {2, 1050, 0}, {0, 999, 0}, {0, 1201, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(InterpolateRoadWidth(K, W, c.transition, c.x), c.width, 1e-12) << c.transition << " " << c.x;
    // A width far from the first row's is still found (an independent
    // straight-line value at the middle).
    EXPECT_NEAR(InterpolateRoadWidth(K, {0, 3.5, 250, 3.5}, 0, 1050), (3.5 + 250) / 2, 1e-9);
}

TEST(RoadbedSection, WidthTableAndCrownSlope)
{
    const TRoadWidthTable t = ReadRoadWidthTable(Rows({
        {{"Lich=", 1}, {"Mi=", 0}, {"LeftW1=", 3.5}, {"LeftW2=", 0}, {"LeftW3=", 0.75}, {"RightW1=", 3.5}, {"RightW2=", 2.5}, {"RightW3=", 0.75}},
        {{"Lich=", 1}, {"Mi=", 100}, {"LeftW1=", 4.5}, {"LeftW2=", 0.0005}, {"LeftW3=", 0.75}, {"RightW1=", 3.5}, {"RightW2=", 2.5}, {"RightW3=", 150}},
    }));
    ASSERT_EQ(t.K.size(), 3);
    EXPECT_DOUBLE_EQ(t.K[2], 1100);
    const auto w = GetRoadWidthsAtChainage(t, wtQuartic, 0, 1050);
    EXPECT_DOUBLE_EQ(w[0], 3.812);  // 3.8125 rounded to 3 decimals, half to even
    EXPECT_DOUBLE_EQ(w[1], 0);      // 0 → 0.0005 barely changes: its own first width, not another band's
    EXPECT_DOUBLE_EQ(w[2], 0.75);
    EXPECT_DOUBLE_EQ(w[3], 3.5);
    EXPECT_DOUBLE_EQ(w[4], 2.5);
    EXPECT_NEAR(w[5], 0.75 + (150 - 0.75) * 0.3125, 1e-3);
    // Outside the table all six are 0; a last row within 0.001 of the route length is snapped to it.
    EXPECT_EQ(GetRoadWidthsAtChainage(t, wtLinear, 0, 1100.0005)[0], 0);
    EXPECT_DOUBLE_EQ(GetRoadWidthsAtChainage(t, wtLinear, 1100.0005, 1100.0005)[0], 4.5);

    EXPECT_DOUBLE_EQ(CrownSlopeOfCrossSlopeTable(Rows({{{"LeftPoDu1=", 2}, {"RightPoDu1=", 2}},
                                                       {{"LeftPoDu1=", -2}, {"RightPoDu1=", -2}}})),
                     0.02);
    EXPECT_DOUBLE_EQ(CrownSlopeOfCrossSlopeTable(Rows({{{"LeftPoDu1=", 2}, {"RightPoDu1=", -2}}})), 0);
}

TEST(RoadbedSection, ElevationsForTheThreeRotationAxes)
{
    // Median 2 (a = 1), bands 3.5 / 2.5 / 0.75 on both sides, shoulders -4 %.
    auto at = [](int type, double uL, double uR) {
        return GetSectionPointElevations(type, 100, 2, 3.75, 3.5, 2.5, 0.75, 3.5, 2.5, 0.75, uL, uR, -0.04, -0.04, 0.02);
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
    EXPECT_NEAR(s[1], 100.075, 1e-9);          // median edges at a = 0 coincide with the centre
    EXPECT_NEAR(s[5], 100.075, 1e-9);
    EXPECT_NEAR(s[2], 100.075 + 0.15, 1e-9);   // outer (left) edge
    EXPECT_NEAR(s[6], 100 - 0.02 * 3.75, 1e-9); // inner edge: 99.925, not the 99.85 of turning about the centre
    // Type 2: median edges at H0, bands measured from them.
    const auto m = at(2, -0.02, -0.02);
    EXPECT_NEAR(m[1], 100, 1e-9);
    EXPECT_NEAR(m[2], 99.93, 1e-9);
    EXPECT_NEAR(m[8], 99.85, 1e-9);
    EXPECT_EQ(at(5, -0.02, -0.02), (std::array<double, 9>{}));
}
