// Supports of the bar workbench: reaction arrows of a calculated model that
// balance the applied loads, the threshold and the type-11 rule, type and
// length changes that keep the joint.
#include "bars/AppfCalc.h"
#include "bars/SupportReaction.h"

#include "FrameFixture.h"

#include "BarsTestSupport.h"

#include <gtest/gtest.h>
#include <numbers>

using namespace frametest;
using namespace barstest;

namespace {

TOLinesSet Page(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s.append(o);
    return s;
}

struct Resultant
{
    double fx = 0, fy = 0, m = 0; // m about the origin, anticlockwise
};

// Forces of arrows (tail → head, magnitude p=) and moments of arcs (sign of
// p= times the sign of the radius for loads; p= as drawn for reactions).
void Add(Resultant& r, const TLine& l, bool reaction)
{
    const double p = Key(l, "p=");
    if (std::abs(l.r) >= 1e-7) {
        r.m += reaction ? p : (l.r > 0 ? p : -p);
        return;
    }
    const TUserDefPoint a = FrameGeo::StartPoint(l), b = FrameGeo::EndPoint(l);
    const double len = std::hypot(b.X - a.X, b.Y - a.Y);
    const double fx = p * (b.X - a.X) / len, fy = p * (b.Y - a.Y) / len;
    r.fx += fx;
    r.fy += fy;
    r.m += a.X * fy - a.Y * fx;
}

} // namespace

TEST(SupportReactions, ArrowsOfACalculatedPortalBalanceTheLoads)
{
    // Portal: fixed foot at (0,0), pinned foot at (4,0); a push at the left
    // knee, a load and a moment on the right knee and a load straight on the
    // fixed support (it goes into the support without the elements).
    TOLines ele = Obj({Ele(1, 1, {0, 0}, 2, {0, 3}), Ele(2, 2, {0, 3}, 3, {4, 3}), Ele(3, 3, {4, 3}, 4, {4, 0})});
    const TOLines fixed = Obj({Support({0, 0}, 3)}), pin = Obj({Support({4, 0}, 2)});
    const TOLinesSet loads{TOLines(), Force({0, 3}, 6, 0), Force({4, 3}, 10, -kPi / 2), Moment({4, 3}, 5),
                           Force({0, 0}, 3, -kPi / 2)};
    TOLinesSet page = Page({ele, fixed, pin});
    page.append(loads.mid(1));
    TAppfCases cases;
    cases.momentCopy = false;
    const TAppfCalcResult calc = CalculateAppfModel(ele, Obj({fixed[1], pin[1]}), {}, page, cases, {});
    page[1] = calc.eleOlines;

    const TOLines supports = GetStructureSupportLines(page, calc.eleOlines);
    ASSERT_EQ(supports.size(), 3);
    const TOLinesSet arrows = CreateReactionOlines(page, supports, 1.5, 0.2);
    Resultant all;
    for (qsizetype i = 1; i < arrows.size(); ++i) {
        EXPECT_EQ(arrows[i][1].LineGroupUseType, kJointLoadKind);
        EXPECT_EQ(arrows[i][1].LineColor, 255u);
        Add(all, arrows[i][1], true);
    }
    for (qsizetype i = 1; i < loads.size(); ++i)
        Add(all, loads[i][1], false);
    // Each reaction is rounded to 0.1.
    EXPECT_NEAR(all.fx, 0, 0.11);
    EXPECT_NEAR(all.fy, 0, 0.11);
    EXPECT_NEAR(all.m, 0, 0.5);
    // Vertical reactions by hand: the 3 kN on the fixed foot goes there whole.
    double up = 0;
    for (qsizetype i = 1; i < arrows.size(); ++i) {
        const TLine& l = arrows[i][1];
        if (std::abs(l.r) < 1e-7 && l.Points[0].X == l.Points[1].X)
            up += Key(l, "p=") * (l.Points[1].Y > l.Points[0].Y ? 1 : -1);
    }
    EXPECT_NEAR(up, 13, 0.11);

    // Only the one support: its arrows alone.
    const TOLinesSet one = CreateReactionOlines(page, Obj({pin[1]}), 1.5, 0.2);
    for (qsizetype i = 1; i < one.size(); ++i)
        EXPECT_TRUE(IsSamePoint(FrameGeo::EndPoint(one[i][1]), {4, 0}) ||
                    IsSamePoint(FrameGeo::StartPoint(one[i][1]), {4, 0}));
}

TEST(SupportReactions, ThresholdOnTheRoundedValueAndTypeElevenShowsOnlyItsMoment)
{
    struct Case
    {
        int type;
        double f2, f3;
        int arrows;
        double p;
    } cases[] = {{2, 0.14, 0, 0, 0}, {2, 0.16, 0, 1, 0.2}, {11, 5, 2, 1, 2}};
    for (const Case& c : cases) {
        TOLines ele = Obj({Ele(1, 1, {0, 0}, 2, {2, 0})});
        SetLineValue(ele[1], QStringLiteral("f2="), c.f2);
        SetLineValue(ele[1], QStringLiteral("f3="), c.f3);
        TLine s = Support({0, 0}, c.type);
        const TOLinesSet r = CreateReactionOlines(Page({ele, Obj({s})}), Obj({s}), 1, 0.2);
        ASSERT_EQ(r.size() - 1, c.arrows) << c.type << " " << c.f2;
        if (c.arrows) {
            EXPECT_EQ(Key(r[1][1], "p="), c.p);
        }
    }
}

TEST(SupportEdits, TypeChangesKeepTheJointAndLengthChangesFollowTheType)
{
    // A fixed hinge of length 0.2 becomes fixed: its middle on the old start.
    TLine hinge = Support({1, 1}, 2);
    TLine fixed = ChangeSupportType(hinge, 3, 0.2);
    EXPECT_TRUE(IsSamePoint(FrameGeo::MiddlePoint(fixed), {1, 1}));
    EXPECT_EQ(Key(fixed, "supportType="), 3);
    EXPECT_EQ(Key(fixed, "r3="), 1);
    // Back to a fixed hinge: its start on the old middle; a shorter length.
    TLine back = ChangeSupportType(fixed, 2, 0.1);
    EXPECT_TRUE(IsSamePoint(FrameGeo::StartPoint(back), {1, 1}));
    EXPECT_NEAR(FrameGeo::Length(back), 0.1, 1e-9);
    EXPECT_EQ(Key(back, "r1="), 1);
    EXPECT_EQ(Key(back, "r3="), 0);
    TLine roller = ChangeSupportType(back, 1, 0.1);
    EXPECT_EQ(Key(roller, "r1="), 0);
    EXPECT_EQ(Key(roller, "r2="), 1);

    const TLine longer = ChangeSupportLineLength(fixed, 1);
    EXPECT_TRUE(IsSamePoint(FrameGeo::MiddlePoint(longer), {1, 1}));
    EXPECT_NEAR(FrameGeo::Length(longer), 1, 1e-9);
    const TLine sliding = Support({0, 0}, 9);
    EXPECT_EQ(ChangeSupportLineLength(sliding, 1).Points[1].Y, sliding.Points[1].Y);

    const TLine marker = SupportBoundaryMarker(hinge);
    EXPECT_EQ(marker.LineGroupUseType, 152);
    EXPECT_TRUE(IsSamePoint(FrameGeo::EndPoint(marker), {1, -2}));
    EXPECT_EQ(Key(marker, "JX="), 1);
}
