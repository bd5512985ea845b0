// The element influence line's extremes are the line's own, also where the
// unit load makes them between the tenths it runs over.
#include "bars/EleEditing.h"
#include "bars/InflObject.h"

#include "FrameFixture.h"

#include "BarsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace frametest;
using namespace barstest;

namespace {

TOLines Deck(std::initializer_list<std::pair<double, double>> spans)
{
    TOLines m{TLine()};
    int k = 0;
    for (const auto& [a, b] : spans) {
        ++k;
        m.append(Ele(k, k, {a, 0}, k + 1, {b, 0}));
        SetLineValue(m.last(), QStringLiteral("qm="), 1);
    }
    return m;
}

} // namespace

TEST(InfluenceExtremes, TheMomentOverASupportPeaksBetweenTheTenths)
{
    // A beam of 12 m + 30 m, the long span in elements of 3, 15 and 12 m.
    // By the three-moment equation a load P at a from the middle support in
    // the span of L2 = 30 (L1 = 12) gives there M = −P·a·b·(L2 + b) /
    // (2·L2·(L1 + L2)), b = L2 − a: largest at a = L2·(1 − 1/√3), 12.68 m
    // from the support, 9.68 m into the 15 m element, at no tenth of it
    // (tenths 1.5 m apart), where M = −P·L2²·2/(3√3) / (2·(L1 + L2)).
    const double P = 1000, L1 = 12, L2 = 30;
    const double a = L2 * (1 - 1 / std::sqrt(3.0));
    const double peak = -P * L2 * L2 * 2 / (3 * std::sqrt(3.0)) / (2 * (L1 + L2));
    const auto atTenth = [&](double x) {
        const double d = x - L1, b = L2 - d;
        return -P * d * b * (L2 + b) / (2 * L2 * (L1 + L2));
    };
    TOLinesSet page{TOLines()};
    const TOLines beam = Deck({{0, 12}, {12, 15}, {15, 30}, {30, 42}});
    const TOLines sup = Obj({Support({0, 0}, 2), Support({12, 0}, 1), Support({42, 0}, 1)});
    // Mj of element 1 is the moment over the middle support.
    const TOLines infl = ElementInfluenceLine(beam, 1, sup, page);
    ASSERT_GT(infl.size(), 1);
    EXPECT_NEAR(Key(infl[1], "maxM="), peak, 0.01);
    EXPECT_NEAR(Key(infl[1], "maxMx="), L1 + a, 0.01);
    // The tenths nearest to the peak fall short of it by far more.
    EXPECT_GT(std::abs(atTenth(24) - peak), 5);
    EXPECT_GT(std::abs(atTenth(25.5) - peak), 5);
    for (qsizetype k = 1; k < infl.size(); ++k)
        EXPECT_EQ(Key(infl[k], "maxM="), Key(infl[1], "maxM="));
    // The line the vehicle loading reads holds the peak as a point of its
    // own, and nothing above it.
    TOLines shown = infl;
    for (qsizetype k = 1; k < shown.size(); ++k)
        SetLineValue(shown[k], QStringLiteral("fdIndex="), 6);
    const TInflData data = GetInfluenceLineData(shown);
    int atPeak = 0;
    for (int k = 1; k <= data.inflNodeNum + 1; ++k) {
        EXPECT_LE(std::abs(data.inflV1[k]), std::abs(peak) + 0.01);
        atPeak +=
            std::abs(data.inflX[k] + infl[1].Points[0].X - (L1 + a)) < 1e-6 && std::abs(data.inflV1[k] - peak) < 0.01;
    }
    EXPECT_EQ(atPeak, 1);

    // A simple span of 8 in two elements: the moment at its middle is
    // largest with the load on it, a load position; the shear at the left
    // support with the load just right of it.
    const TOLines simple = Deck({{0, 4}, {4, 8}});
    const TOLines infl2 = ElementInfluenceLine(simple, 1, Obj({Support({0, 0}, 2), Support({8, 0}, 1)}), page);
    ASSERT_GT(infl2.size(), 1);
    EXPECT_NEAR(std::abs(Key(infl2[1], "maxM=")), P * 4 * 4 / 8, 1e-3);
    EXPECT_NEAR(Key(infl2[1], "maxMx="), 4, 1e-9);
    EXPECT_NEAR(std::abs(Key(infl2[1], "maxQ=")), P, 1e-3);
    EXPECT_NEAR(Key(infl2[1], "maxQx="), 0, 1e-9);
}
