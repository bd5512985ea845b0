// 3D node objects: moving to coordinates, and the simply supported span of
// a constraint within its substructure of girder segments.
#include "space/SpaceLinks.h"
#include "space/SpaceNodes.h"

#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

TLine Seg(double x1, double y1, double x2, double y2, int kind)
{
    TLine l = GetLineFromTwoPoint({x1, y1}, {x2, y2});
    l.LineGroupUseType = kind;
    return l;
}

// A girder segment: the rectangle x1..x2 below y = 0 with its substructure.
TOLines Segment(double x1, double x2, double sgb)
{
    TOLines o{TLine(), Seg(x1, 0, x2, 0, kGirderSegmentKind), Seg(x2, 0, x2, -2, kGirderSegmentKind),
              Seg(x2, -2, x1, -2, kGirderSegmentKind), Seg(x1, -2, x1, 0, kGirderSegmentKind)};
    SetLineValue(o[1], QStringLiteral("SGB="), sgb);
    return o;
}

// A constraint symbol of seven lines below its node (the end of line 7).
TOLines Constraint(double x, double y)
{
    TOLines o{TLine()};
    for (int i = 0; i < 6; ++i)
        o.append(Seg(x - 0.5 + 0.2 * i, y - 1, x - 0.4 + 0.2 * i, y - 1.2, kSpaceNodeKind));
    o.append(Seg(x, y - 1, x, y, kSpaceNodeKind));
    SetSpaceNodeValues(o[1], "d", {1, 1, 1, 1, 1, 1});
    SetSpaceNodeValues(o[1], "k", {5, 5, 5, 5, 5, 5});
    return o;
}

TSixValues D(const TOLines& o) { return SpaceNodeValues(o[1], "d"); }

TUserDefPoint Node(const TOLines& o)
{
    TUserDefPoint p;
    EXPECT_TRUE(SpaceConstraintNode(o, p));
    return p;
}

} // namespace

TEST(SpaceNodesTest, LocatingMovesTheNode)
{
    TOLines load{TLine(), Seg(1, 1, 1, 3, kSpaceNodeKind)};
    SetLineValue(load[1], QStringLiteral("TYP="), 1);
    const TOLines l = LocateSpaceNodeObject(load, {4, 5}, 7);
    EXPECT_EQ(l[1].ExtractPoint(0).X, 4);
    EXPECT_EQ(l[1].ExtractPoint(0).Y, 5);
    EXPECT_EQ(l[1].ExtractPoint(1).Y, 3);
    EXPECT_EQ(GetLineValue(l[1], QStringLiteral("Z=")), 7);

    // A constraint moves whole: its node lands on the point.
    const TOLines c = LocateSpaceNodeObject(Constraint(2, 0), {10, 20}, 3);
    TUserDefPoint node;
    ASSERT_TRUE(SpaceConstraintNode(c, node));
    EXPECT_NEAR(node.X, 10, 1e-12);
    EXPECT_NEAR(node.Y, 20, 1e-12);
    EXPECT_NEAR(c[1].ExtractPoint(0).X, 10 - 0.5, 1e-12);
    EXPECT_EQ(GetLineValue(c[1], QStringLiteral("Z=")), 3);
}

TEST(SpaceNodesTest, SpanOfTheEditedConstraint)
{
    // Substructure 1: segments 0..4, 4..8, 8..12 in a row, a gap, 14..18;
    // substructure 2 beside it at 18..22.
    const TOLinesSet segments{TOLines(),         Segment(0, 4, 1),   Segment(4, 8, 1),
                              Segment(8, 12, 1), Segment(14, 18, 1), Segment(18, 22, 2)};
    TOLines load{TLine(), Seg(6, 0, 6, 1, kSpaceNodeKind)};
    SetLineValue(load[1], QStringLiteral("TYP="), 1);
    const TOLinesSet nodes{
        TOLines(), Constraint(0, 0), Constraint(6, 0), Constraint(12, 0), Constraint(16, 0), Constraint(20, 0), load};
    TOLinesSet taken;
    const TOLinesSet changed = SimplySupportedSpanConstraints(nodes[2], segments, nodes, taken);
    ASSERT_EQ(changed.size(), 4);
    ASSERT_EQ(taken.size(), 4);
    EXPECT_EQ(Node(taken[1]), Node(nodes[1]));
    EXPECT_EQ(Node(taken[3]), Node(nodes[3]));
    EXPECT_EQ(D(changed[1]), (TSixValues{0, 1, 1, 1, 0, 1}));
    EXPECT_EQ(D(changed[2]), (TSixValues{1, 1, 1, 1, 0, 1}));
    EXPECT_EQ(D(changed[3]), (TSixValues{0, 1, 1, 1, 0, 1}));
    EXPECT_EQ(SpaceNodeValues(changed[2][1], "k"), TSixValues{});

    // Beyond the gap the span is the one segment.
    const TOLinesSet other = SimplySupportedSpanConstraints(nodes[4], segments, nodes, taken);
    ASSERT_EQ(other.size(), 2);
    EXPECT_EQ(Node(taken[1]), Node(nodes[4]));
    EXPECT_EQ(D(other[1]), (TSixValues{1, 1, 1, 1, 0, 1}));

    // A node on no segment is refused.
    try {
        SimplySupportedSpanConstraints(Constraint(40, 0), segments, nodes, taken);
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("当前约束属于无效约束对象"));
    }
}
