#include "kernel/LineConstruct.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tubes/TubeSkewCuts.h"

#include "ThrownMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TUserDefPoint Start(const TLine& l) { return GetLineStartPoint(l); }
TUserDefPoint End(const TLine& l) { return GetLineEndPoint(l); }

// Value of the ellipse equation in the frame of centre c, long axis along
// angle phi: 1 on the curve.
double EllipseValue(const TUserDefPoint& p, const TUserDefPoint& c, double phi, double along, double across)
{
    const double dx = p.X - c.X, dy = p.Y - c.Y;
    const double u = dx * std::cos(phi) + dy * std::sin(phi);
    const double v = -dx * std::sin(phi) + dy * std::cos(phi);
    return u * u / (along * along) + v * v / (across * across);
}

// An 80-sided closed polygon whose every vertex lies on the ellipse.
void ExpectClosedPolygonOnEllipse(const TOLines& e, const TUserDefPoint& c, double phi, double along, double across)
{
    ASSERT_EQ(e.size(), 81);
    for (qsizetype i = 1; i < e.size(); ++i) {
        EXPECT_NEAR(EllipseValue(Start(e[i]), c, phi, along, across), 1, 1e-12) << i;
        const TUserDefPoint next = Start(e[i % 80 + 1]);
        EXPECT_NEAR(End(e[i]).X, next.X, 1e-12);
        EXPECT_NEAR(End(e[i]).Y, next.Y, 1e-12);
        EXPECT_EQ(e[i].LineGroupUseType, kTubeEllipseKind);
        EXPECT_EQ(e[i].LineColor, 255);
    }
}

// Tube of radius r along the X axis: edge line 1 at y = r, edge line 2 at y = −r.
TOLines Tube(double r)
{
    return {TLine(), GetLineFromTwoPoint({-100, r}, {100, r}), GetLineFromTwoPoint({-100, -r}, {100, -r})};
}

TLine SectionAt(const TUserDefPoint& p, double angle)
{
    return GetLineFromTwoPoint({p.X - 50 * std::cos(angle), p.Y - 50 * std::sin(angle)},
                               {p.X + 50 * std::cos(angle), p.Y + 50 * std::sin(angle)});
}
} // namespace

TEST(TubeSkewCuts, CircleChordsAndHalves)
{
    const TOLines halves = GetCircleHalfArcsOlines({1, 2}, 3);
    ASSERT_EQ(halves.size(), 3);
    EXPECT_DOUBLE_EQ(halves[1].r, 3);
    EXPECT_DOUBLE_EQ(halves[2].r, -3);
    EXPECT_DOUBLE_EQ(End(halves[1]).Y, 8);

    const TOLines chords = GetCircleChordsOlines({1, 2}, 3);
    ASSERT_EQ(chords.size(), 41);
    for (qsizetype i = 1; i < chords.size(); ++i)
        for (const TUserDefPoint& p : {Start(chords[i]), End(chords[i])})
            EXPECT_NEAR(std::hypot(p.X - 1, p.Y - 5), 3, 1e-12) << i;
    // Chords 2 and 3 are the first vertical chords of the right and left halves.
    EXPECT_NEAR(Start(chords[2]).X, 1 + 3 * std::sin(kPi / 40), 1e-12);
    EXPECT_NEAR(Start(chords[3]).X, 1 - 3 * std::sin(kPi / 40), 1e-12);
    EXPECT_NEAR(Start(chords[40]).X, -2, 1e-12); // the horizontal diameter runs left to right
}

TEST(TubeSkewCuts, EllipseOfACutAtAnAngle)
{
    struct Case
    {
        double degrees, verR;
    };
    for (const Case c : {Case{90, 2}, Case{30, 4}, Case{60, 2 / std::sin(kPi / 3)}}) {
        const TOLines e = GetSkewCutEllipseOlines({5, 7}, c.degrees * kPi / 180, 2);
        SCOPED_TRACE(c.degrees);
        ExpectClosedPolygonOnEllipse(e, {5, 7 + c.verR}, kPi / 2, c.verR, 2);
        // Keys are stored with 8 decimals.
        EXPECT_NEAR(GetLineValue(e[1], QStringLiteral("VerR=")), c.verR, 1e-8);
        EXPECT_DOUBLE_EQ(GetLineValue(e[1], QStringLiteral("HorR=")), 2);
        EXPECT_DOUBLE_EQ(GetLineValue(e[1], QStringLiteral("cenPtY=")), 9);
        // Lowest vertex on p, highest 2·VerR above it.
        EXPECT_DOUBLE_EQ(Start(e[1]).Y, 7);
        EXPECT_NEAR(Start(e[41]).Y, 7 + 2 * c.verR, 1e-12);
    }
    EXPECT_TRUE(GetSkewCutEllipseOlines({0, 0}, 0, 2).isEmpty());
}

TEST(TubeSkewCuts, TubeCutTurnedAlongTheSectionLine)
{
    // A section line at 30° to a tube of radius 1 through the origin: the cut
    // is the ellipse of half axes 1/sin 30° = 2 along the line and 1 across.
    const double a = kPi / 6;
    const TOLines e = GetTubeSkewCutEllipseOlines(Tube(1), SectionAt({0, 0}, a));
    TUserDefPoint top, bottom;
    double horR = 0, verR = 0;
    GetSkewCutEllipseKeys(e, top, bottom, horR, verR);
    EXPECT_NEAR(verR, 2, 1e-8);
    EXPECT_DOUBLE_EQ(horR, 1);
    EXPECT_NEAR(top.X, std::sqrt(3.0), 1e-8);
    EXPECT_NEAR(top.Y, 1, 1e-8);
    EXPECT_NEAR(bottom.X, -std::sqrt(3.0), 1e-8);
    ExpectClosedPolygonOnEllipse(e, {0, 0}, a, 2, 1);
    EXPECT_NEAR(GetEllipseCentrePoint(e).X, 0, 1e-12);

    // A section parallel to the tube cuts nothing.
    EXPECT_TRUE(GetTubeSkewCutEllipseOlines(Tube(1), SectionAt({0, 0}, 0)).isEmpty());

    // Moving across the line keeps the key points on the outline.
    const TOLines moved = MoveEllipseAcrossLine(e, SectionAt({0, 0}, a), 4);
    GetSkewCutEllipseKeys(moved, top, bottom, horR, verR);
    EXPECT_NEAR(top.X, std::sqrt(3.0) + 2 * std::sin(a), 1e-8);
    EXPECT_NEAR(top.Y, 1 - 2 * std::cos(a), 1e-8);
    EXPECT_NEAR(Start(moved[1]).X, Start(e[1]).X + 2 * std::sin(a), 1e-12);

    // A zero half axis leaves the stored one.
    TOLines keyed = e;
    SetSkewCutEllipseKeys(keyed, {1, 1}, {2, 2}, 3, 0);
    GetSkewCutEllipseKeys(keyed, top, bottom, horR, verR);
    EXPECT_DOUBLE_EQ(horR, 3);
    EXPECT_NEAR(verR, 2, 1e-8);
}

TEST(TubeSkewCuts, PointsByOffsetAxisLines)
{
    MessageRecorder messages;
    // A square cut of a tube of radius 2: a circle about the origin, axis
    // from (0, 2) down to (0, −2); offsets to the left of the axis go to +X.
    const TOLines e = GetTubeSkewCutEllipseOlines(
        {TLine(), GetLineFromTwoPoint({-100, 0}, {-100, 1}), GetLineFromTwoPoint({-96, 0}, {-96, 1})},
        GetLineFromTwoPoint({-200, 0}, {0, 0}));
    // (The tube runs along Y here: x = −100 and x = −96; the cut circle lies on the section line.)
    ASSERT_EQ(e.size(), 81);
    const TUserDefPoint c = GetEllipseCentrePoint(e);
    const std::optional<TUserDefPoint> top = GetEllipseAxisOffsetTopPoint2(e, 1);
    ASSERT_TRUE(top.has_value());
    EXPECT_NEAR(std::hypot(top->X - c.X, top->Y - c.Y), 2, 2 * (1 - std::cos(kPi / 80)));
    const std::optional<TUserDefPoint> bottom = GetEllipseAxisOffsetBottomPoint2(e, 1);
    ASSERT_TRUE(bottom.has_value());
    EXPECT_LT(bottom->Y, c.Y);
    EXPECT_TRUE(messages.entries().isEmpty());

    // An offset beyond the half axis finds no point and says so.
    EXPECT_FALSE(RunShowingMessages([&] { GetEllipseAxisOffsetTopPoint2(e, 2.5); }));
    EXPECT_EQ(messages.lastText(), QStringLiteral("原始数据不合理，计算失败！"));
    EXPECT_EQ(messages.entries().last().flags, MB_OKCANCEL | MB_ICONWARNING);
    EXPECT_EQ(ThrownMessage([&] { GetEllipsesOuterLine(e, e, 2.5, 0); }), QStringLiteral("原始数据不合理，计算失败！"));
}

TEST(TubeSkewCuts, JointOutlineAndWebTubeEdges)
{
    MessageRecorder messages;
    // Three square cuts of radius 1: an upper tube at (0, 10), lower ones at (±8, 0).
    auto circle = [](double x, double y) {
        TOLines e = GetSkewCutEllipseOlines({x, y - 1}, kPi / 2, 1);
        SetSkewCutEllipseKeys(e, {x, y + 1}, {x, y - 1}, 1, 1);
        return e;
    };
    const TOLines e1 = circle(0, 10), e2 = circle(-8, 0), e3 = circle(8, 0);
    const TOLines joint = GetTubeJointOutlineOlines(e1, e2, e3, 0.3, 0.4, 0.5, 0.5);
    ASSERT_EQ(joint.size(), 10);
    auto onOneCircle = [&](const TUserDefPoint& p) {
        for (const TOLines* e : {&e1, &e2, &e3}) {
            const TUserDefPoint c = GetEllipseCentrePoint(*e);
            if (std::fabs(std::hypot(p.X - c.X, p.Y - c.Y) - 1) < 1 - std::cos(kPi / 80) + 1e-12)
                return true;
        }
        return false;
    };
    for (qsizetype i = 1; i < joint.size(); ++i) {
        EXPECT_EQ(joint[i].LineColor, 255);
        EXPECT_TRUE(onOneCircle(Start(joint[i])) && onOneCircle(End(joint[i]))) << i;
    }
    // Line 7 runs between the lower tubes from surface to surface.
    EXPECT_NEAR(Start(joint[7]).X, -7, 1e-12);
    EXPECT_NEAR(End(joint[7]).X, 7, 1e-12);
    EXPECT_TRUE(messages.entries().isEmpty());

    // Web-tube edges between two horizontal chords 10 apart, section vertical.
    const TOLines upper{TLine(), GetLineFromTwoPoint({-50, 11}, {50, 11}), GetLineFromTwoPoint({-50, 9}, {50, 9})};
    const TOLines lower{TLine(), GetLineFromTwoPoint({-50, 1}, {50, 1}), GetLineFromTwoPoint({-50, -1}, {50, -1})};
    const TLine section = GetLineFromTwoPoint({0, 20}, {0, -20});
    const std::optional<TLine> left = GetWebTubeEdgeLine(upper, lower, section, 0.2, 0, 0, 0, 0);
    const std::optional<TLine> right = GetWebTubeEdgeLine2(upper, lower, section, 0.2, 0, 0, 0, 0);
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(std::fabs(Start(*left).X - Start(*right).X), 0.4, 1e-9);
    EXPECT_NEAR(std::fabs(Start(*left).X - End(*left).X), 0, 1e-9); // along the section line
}

TEST(TubeSkewCuts, DevelopmentOutline)
{
    TOLines o{TLine()};
    for (double x : {0.0, 1.0, 2.0}) {
        TLine l = GetLineFromTwoPoint({x, 0}, {x, 10});
        SetLineValue(l, QStringLiteral("ver="), 1);
        o.append(l);
    }
    o.append(GetLineFromTwoPoint({0, 0}, {2, 0})); // not a development line
    const TOLines d = GetTubeDevelopmentOlines(o, GetLineFromTwoPoint({0, 2}, {1, 3}), 7);
    // Two pieces per line, two joins between neighbours, one closing line.
    ASSERT_EQ(d.size(), 1 + 6 + 4 + 1);
    EXPECT_EQ(d[1].tag1, 100);
    EXPECT_EQ(d[1].tag2, 7);
    EXPECT_NEAR(End(d[1]).Y, 2, 1e-12);
    EXPECT_NEAR(End(d[9]).Y, 4, 1e-12); // third line cut at y = 4
    EXPECT_EQ(d.last().LineColor, 0xFF0000);
    EXPECT_EQ(d[1].LineColor, 255);
    EXPECT_EQ(d[1].LineGroupUseType, kTubeDevelopmentKind);

    EXPECT_THROW(GetTubeDevelopmentOlines({TLine(), o[1], o[4]}, GetLineFromTwoPoint({0, 2}, {1, 3}), 0), TarvolaError);
    EXPECT_THROW(GetTubeDevelopmentOlines(o, GetLineFromTwoPoint({0, 20}, {1, 20}), 0), TarvolaError);
}
