// The catenary axis against its closed form, the division defaults by span,
// the refined length against a numerical integration of the arc length and
// the two left-to-right divisions.
#include "arch/HlArchAxis.h"

#include "kernel/LineConstruct.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Arch
{
    double m, L0, ratio, camber;
    double k() const { return std::log(m + std::sqrt(m * m - 1)); }
    double f() const { return ratio * L0; }
    // Closed form of the height at x from the left springing.
    double y(double x) const
    {
        const double xi = (x - L0 / 2) / (L0 / 2), u = x - L0 / 2;
        return f() - (std::cosh(k() * xi) - 1) * f() / (m - 1) + (1 - 4 * u * u / (L0 * L0)) * camber;
    }
    double dy(double x) const
    {
        const double xi = (x - L0 / 2) / (L0 / 2), u = x - L0 / 2;
        return -std::sinh(k() * xi) * k() / (L0 / 2) * f() / (m - 1) - 8 * u / (L0 * L0) * camber;
    }
    // Composite Simpson of √(1 + y′²) over the span.
    double length() const
    {
        const int n = 200000;
        const double h = L0 / n;
        double s = 0;
        for (int i = 0; i <= n; ++i) {
            const double w = i == 0 || i == n ? 1 : (i % 2 ? 4 : 2);
            s += w * std::sqrt(1 + dy(i * h) * dy(i * h));
        }
        return s * h / 3;
    }
};

THlArchAxis AxisOf(const Arch& a, int divCount = 0)
{
    THlArchAxis h;
    h.ArchAxisData.m = a.m;
    h.ArchAxisData.L0 = a.L0;
    h.ArchAxisData.Ratio = a.ratio;
    h.ArchAxisData.Camber = a.camber;
    h.ArchAxisData.divCount = divCount;
    return h;
}

} // namespace

// Every joint of the drawn axis lies on the closed form; the lines run from
// the right springing through the crown to the left one around the middle
// of the springing line.
TEST(HlArchAxis, DrawnAxisFollowsTheCatenaryWithCamber)
{
    for (const Arch a : {Arch{1.3, 100, 0.3, 0}, Arch{2.814, 60, 0.2, 0.05}}) {
        THlArchAxis h = AxisOf(a, 12);
        const TOLines o = h.CreateArchAxisEgobject();
        ASSERT_EQ(o.size(), 13);
        for (int i = 1; i <= 12; ++i) {
            const TUserDefPoint s = GetLineStartPoint(o[i]), e = GetLineEndPoint(o[i]);
            EXPECT_NEAR(s.X, a.L0 / 2 - (i - 1) * a.L0 / 12, 1e-9);
            EXPECT_NEAR(s.Y, a.y(s.X + a.L0 / 2), 1e-9);
            EXPECT_NEAR(e.Y, a.y(e.X + a.L0 / 2), 1e-9);
        }
        EXPECT_NEAR(GetLineStartPoint(o[1]).Y, 0, 1e-9);
        EXPECT_NEAR(GetLineEndPoint(o[12]).X, -a.L0 / 2, 1e-9);
        EXPECT_NEAR(GetLineEndPoint(o[12]).Y, 0, 1e-9);
        EXPECT_NEAR(GetLineEndPoint(o[6]).Y, a.f() + a.camber, 1e-9); // the crown
    }
}

TEST(HlArchAxis, DefaultDivisionsBySpan)
{
    const std::pair<double, int> cases[] = {{100, 48}, {100.001, 96}, {200, 96}, {300, 144}, {300.001, 192}};
    for (const auto& [span, lines] : cases) {
        THlArchAxis h = AxisOf({1.5, span, 0.25, 0});
        EXPECT_EQ(h.CreateArchAxisEgobject().size() - 1, lines) << span;
    }
}

TEST(HlArchAxis, RefinedLengthMatchesTheArcLengthIntegral)
{
    for (const Arch a : {Arch{1.3, 100, 0.3, 0.0737}, Arch{1.756, 300, 0.2, 0}}) {
        const double exact = a.length();
        THlArchAxis h = AxisOf(a);
        EXPECT_NEAR(h.GetArchAxisL(), exact, 2e-4) << a.L0;
        h.GetArchAxisJointPoint(100);
        EXPECT_NEAR(h.axisL, exact, 2e-4);
        // At least two passes: 100 + 400 and 100 + 800 divisions.
        EXPECT_GE(h.divCount, 900);
        ASSERT_EQ(h.ArchAxisLine.size(), h.divCount + 2);
        EXPECT_NEAR(h.ArchAxisLine.last().X, a.L0, 1e-9);
        for (int i : {1, h.divCount / 3, h.divCount + 1})
            EXPECT_NEAR(h.ArchAxisLine[i].Y, a.y(h.ArchAxisLine[i].X), 1e-9);
        // A second length asked of the same instance is refined again.
        EXPECT_NEAR(h.GetArchAxisL(), exact, 2e-4);
    }
}

TEST(HlArchAxis, ArcLengthToAPosition)
{
    const Arch a{1.3, 100, 0.3, 0};
    THlArchAxis h = AxisOf(a);
    int j = 0;
    const double whole = h.GetArchAxisS(j, 1000, a.L0);
    EXPECT_EQ(j, h.divCount);
    EXPECT_NEAR(whole, a.length(), 2e-4);
    const double first = h.GetArchAxisS(j, 1000, 0);
    EXPECT_EQ(j, 1);
    EXPECT_NEAR(first, std::hypot(h.ArchAxisLine[2].X, h.ArchAxisLine[2].Y), 1e-12);
    EXPECT_THROW(h.GetArchAxisS(j, 1000, a.L0 + 1), TarvolaError);
    // Symmetric halves.
    const TDoubleArray l = h.GetArchAxisSegL({0, 0, 50, 100});
    ASSERT_EQ(l.size(), 3);
    EXPECT_NEAR(l[2], whole / 2, 0.02);
}

// Both divisions run left to right from the left springing; a set of
// distances that falls short of the span ends short of the right springing.
TEST(HlArchAxis, DivisionsByDistancesAndOneLargeSegment)
{
    const Arch a{1.3, 100, 0.3, 0.1};
    THlArchAxis h = AxisOf(a);
    const TOLines o = h.CreateArchAxisOlinesByHorSegDis({0, 30, 40, 20});
    ASSERT_EQ(o.size(), 4);
    EXPECT_NEAR(GetLineStartPoint(o[1]).X, 0, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(o[3]).X, 90, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(o[2]).Y, a.y(70), 1e-9);
    EXPECT_NEAR(h.axisL,
                std::hypot(30, a.y(30)) + std::hypot(40, a.y(70) - a.y(30)) + std::hypot(20, a.y(90) - a.y(70)), 1e-9);

    h.segX = {0, 11.1, 11.1, 77.8};
    const TOLines s = h.GetArchSegOlines(2, 3);
    ASSERT_EQ(s.size(), 4);
    EXPECT_NEAR(GetLineStartPoint(s[1]).X, 11.1, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(s[3]).X, 22.2, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(s[1]).Y, a.y(14.8), 1e-9);
}

TEST(HlArchAxis, RejectsAxesWithoutACatenary)
{
    for (const Arch a : {Arch{1, 100, 0.3, 0}, Arch{1.3, 0, 0.3, 0}}) {
        THlArchAxis h = AxisOf(a);
        EXPECT_THROW(h.CreateArchAxisEgobject(), TarvolaError);
    }
}
