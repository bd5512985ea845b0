// The hoisting search of an arch segment model against a hand-solved
// balance, the messages that end it, the segment that carries the weight
// and reactions that a second calculation replaces.
#include "arch/ArchHoisting.h"

#include "kernel/LineConstruct.h"
#include "records/CalcWarnings.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kStep = 1.7453292519943296e-6;

TLine Line(double x1, double y1, double x2, double y2, double tagD = 0)
{
    TLine l = GetLineFromTwoPoint({x1, y1}, {x2, y2});
    l.tagD = tagD;
    return l;
}

TLine Cable(double ax, double ay, double bx, double by, double ea)
{
    TLine l = Line(ax, ay, bx, by);
    SetLineValue(l, QStringLiteral("em="), ea);
    SetLineValue(l, QStringLiteral("a="), 1);
    return l;
}

// The first step count at which E·A·ΔL/L of the cable from (10, 10) to the
// turned tip of a 10 m beam, times its arm, exceeds the beam's weight
// moment q·10·5·cos θ by more than 1: brute force on exact geometry.
int StepsOfVerticalCable(double ea, double q)
{
    for (int n = 1;; ++n) {
        const double t = -n * kStep;
        const double tx = 10 * std::cos(t), ty = 10 * std::sin(t);
        const double len = std::hypot(tx - 10, ty - 10);
        const double tension = ea * (len - 10) / 10;
        const double arm = std::abs((tx - 10) * (0 - 10) - (ty - 10) * (0 - 10)) / len;
        if (tension * arm - q * 10 * 5 * std::cos(t) > 1)
            return n;
    }
}

} // namespace

TEST(ArchHoisting, TurnBalancesCableAgainstWeight)
{
    const double ea = 2e5, q = 2;
    const TOLines seg{TLine(), Line(0, 0, 10, 0, 100)};
    const TOLines cables{TLine(), Cable(10, 10, 10, 0, ea)};
    TCalcWarnings w;
    const TArchHoistResult r = CalculateArchSegmentHoisting(seg, {0, q}, cables, {TLine()});
    EXPECT_TRUE(w.IsEmpty());
    const int n = StepsOfVerticalCable(ea, q);
    EXPECT_NEAR(r.theta, -n * kStep, kStep / 10);
    // The tension is the cable's strain times E·A: with the cable 10 long a
    // product E·A·ΔL would be ten times larger.
    const double tx = 10 * std::cos(r.theta), ty = 10 * std::sin(r.theta);
    const double t = ea * (std::hypot(tx - 10, ty - 10) - 10) / 10;
    EXPECT_NEAR(r.tensions[1], t, 1e-9 * t);
    // The reactions: the cable pulls straight up on the tip as found, the
    // weight 2·10 acts down.
    EXPECT_NEAR(r.dRx, 0, 1e-9);
    EXPECT_NEAR(r.dRy, q * 10 - t, 1e-9);
}

TEST(ArchHoisting, SearchEndsWithItsMessage)
{
    const TOLines seg{TLine(), Line(0, 0, 10, 0, 100)};
    struct Case
    {
        TOLines cables;
        const char16_t* text;
        bool shortened;
    } cases[] = {
        // An anchor below the tip: the turn shortens the cable.
        {{TLine(), Cable(10, -10, 10, 0, 1e5)}, u"钢索伸长为负值，计算有问题！", true},
        // A cable too weak to hold the weight before 45°.
        {{TLine(), Cable(10, 10, 10, 0, 1e-3)}, u"钢管段下转角度太大，计算有问题！", false},
        {{TLine()}, u"扣索连接有问题！", false},
    };
    for (Case& c : cases) {
        if (c.cables.size() > 1)
            SetLineValue(c.cables[1], QStringLiteral("suoAddedT="), 7);
        TCalcWarnings w;
        const TArchHoistResult r = CalculateArchSegmentHoisting(seg, {0, 2}, c.cables, {TLine()});
        ASSERT_EQ(w.Texts().size(), 1);
        EXPECT_EQ(w.Texts()[0], QString::fromUtf16(c.text));
        if (c.shortened) {
            // The reaction takes the cable's own tension as stored.
            EXPECT_NEAR(r.theta, -kStep, 1e-15);
            EXPECT_NEAR(r.dRy, 20 - 7 * -1, 1e-9); // the cable points down to its anchor
        }
    }
}

// Only the last segment's lines weigh; a model of one segment is all of it,
// one without closing lines weighs nothing.
TEST(ArchHoisting, WeightOfTheLastSegment)
{
    const TOLines cables{TLine(), Cable(10, 10, 10, 0, 1e7)};
    const TDoubleArray q{0, 1, 2, 3};
    struct Case
    {
        double tags[3];
        double weight;
    } cases[] = {{{0, 0, 100}, 1 * 4 + 2 * 3 + 3 * 3}, {{0, 100, 100}, 3 * 3}, {{100, 0, 100}, 2 * 3 + 3 * 3}};
    for (const Case& c : cases) {
        const TOLines seg{TLine(), Line(0, 0, 4, 0, c.tags[0]), Line(4, 0, 7, 0, c.tags[1]),
                          Line(7, 0, 10, 0, c.tags[2])};
        EXPECT_EQ(GetSegmentCount(seg), int(c.tags[0] / 100 + c.tags[1] / 100 + 1));
        TCalcWarnings w;
        const TArchHoistResult r = CalculateArchSegmentHoisting(seg, q, cables, {TLine()});
        // The cable pulls straight up on the tip as found.
        EXPECT_NEAR(r.dRy + r.tensions[1], c.weight, 1e-6);
    }
    const TOLines open{TLine(), Line(0, 0, 10, 0)};
    TLine load = Line(5, 1, 5, 0);
    SetLineValue(load, QStringLiteral("p="), 4);
    TCalcWarnings w;
    const TArchHoistResult r = CalculateArchSegmentHoisting(open, {0, 5}, cables, {TLine(), load});
    // The load alone: its moment 4·5 is held at once by the first steps.
    EXPECT_NEAR(r.dRy, 4 - r.tensions[1], 1e-9);
}

TEST(ArchHoisting, SecondCalculationReplacesItsReactions)
{
    TLine l = Line(0, 0, 1, 0);
    SetLineValue(l, QStringLiteral("Rx="), 10);
    SetLineValue(l, QStringLiteral("Ry="), 20);
    SetArchFootReactions(l, 1.234, -5.5);
    EXPECT_DOUBLE_EQ(GetLineValue(l, QStringLiteral("Rx=")), 11.23);
    EXPECT_DOUBLE_EQ(GetLineValue(l, QStringLiteral("Ry=")), 14.5);
    SetArchFootReactions(l, 1.234, -5.5);
    EXPECT_DOUBLE_EQ(GetLineValue(l, QStringLiteral("Rx=")), 11.23);
    EXPECT_DOUBLE_EQ(GetLineValue(l, QStringLiteral("Ry=")), 14.5);
    EXPECT_DOUBLE_EQ(GetLineValue(l, QStringLiteral("addedRx=")), 1.23);
    EXPECT_DOUBLE_EQ(GetLineValue(l, QStringLiteral("*=")), 1);
}
