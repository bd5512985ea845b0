#include "kernel/ArcShapes.h"
#include "kernel/CornerConstruct.h"
#include "kernel/LineConstruct.h"
#include "records/TarvolaError.h"

#include "kernel/LineMeasure.h"
#include "records/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TLine L(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

void ExpectPoint(const TUserDefPoint& p, double x, double y, const char* what = "")
{
    EXPECT_NEAR(p.X, x, 1e-9) << what;
    EXPECT_NEAR(p.Y, y, 1e-9) << what;
}

void ExpectLine(const TLine& l, double x1, double y1, double x2, double y2, const char* what = "")
{
    ExpectPoint(GetLineStartPoint(l), x1, y1, what);
    ExpectPoint(GetLineEndPoint(l), x2, y2, what);
}

} // namespace

TEST(ArcShapes, ArcsThroughPointsAndOnChords)
{
    const TLine a = CreateArcByThreePoints({0, 0}, {1, 1}, {2, 0});
    ExpectLine(a, 0, 0, 2, 0);
    ExpectPoint(a.po, 1, 0);
    EXPECT_NEAR(a.r, -1, 1e-12);
    EXPECT_EQ(a.ControlValue, 1);

    const TLine one = CreateArcByThreePoints({3, 3}, {3, 3}, {3, 3});
    EXPECT_EQ(one.r, 0);
    ExpectLine(one, 3, 3, 3, 3);
    EXPECT_THROW(CreateArcByThreePoints({0, 0}, {1, 0}, {2, 0}), TarvolaError);

    ExpectPoint(CreateArcByChordAndRadius({0, 0}, {2, 0}, 1).po, 1, 0);
    const TLine left = CreateArcByChordAndRadius({0, 0}, {2, 0}, 2);
    ExpectPoint(left.po, 1, std::sqrt(3.0));
    EXPECT_EQ(left.r, 2);
    ExpectPoint(CreateArcByChordAndRadius({0, 0}, {2, 0}, -2).po, 1, -std::sqrt(3.0));
    EXPECT_EQ(CreateArcByChordAndRadius({0, 0}, {2, 0}, 0).r, 0);
    // No real centre: an error, never a line with coordinates that are not numbers.
    EXPECT_THROW(CreateArcByChordAndRadius({0, 0}, {2, 0}, 0.5), TarvolaError);
}

TEST(ArcShapes, FilletsAndVertex)
{
    const TLine f = GetFilletArcOfTwoLines(L(0, 0, 10, 0), L(0, 0, 0, 10), 1);
    ExpectLine(f, 1, 0, 0, 1);
    ExpectPoint(f.po, 1, 1);
    EXPECT_NEAR(GetLineLength(f), M_PI / 2, 1e-9);
    EXPECT_THROW(GetFilletArcOfTwoLines(L(0, 0, 10, 0), L(0, 0, 5, 0), 1), TarvolaError);

    const TLine c = GetFilletArcOfConnectedLines(L(-10, 0, 0, 0), L(0, 0, 0, 10), 2);
    ExpectLine(c, -2, 0, 0, 2);
    ExpectPoint(c.po, -2, 2);
    // Touching the other way round gives the same fillet.
    const TLine c2 = GetFilletArcOfConnectedLines(L(0, 0, -10, 0), L(0, 10, 0, 0), 2);
    ExpectPoint(c2.po, -2, 2);
    EXPECT_THROW(GetFilletArcOfConnectedLines(L(-10, 0, 0, 0), L(0, 0, -5, 0), 2), TarvolaError);

    TLine quarter = L(1, 0, 0, 1);
    quarter.r = 1;
    ExpectPoint(GetArcVertexPoint(quarter), 1, 1);
    TLine half = L(1, 0, -1, 0);
    half.r = 1;
    EXPECT_THROW(GetArcVertexPoint(half), TarvolaError);
}

TEST(ArcShapes, MarksBandsEdgesAndCrossLines)
{
    const TOLines mark = GetCrossMarkOlines({0, 0}, 1);
    ASSERT_EQ(mark.size(), 5);
    const double k = std::sqrt(0.5);
    ExpectPoint(GetLineEndPoint(mark[1]), -k, -k);
    ExpectPoint(GetLineEndPoint(mark[2]), k, k);
    ExpectPoint(GetLineEndPoint(mark[3]), -k, k);
    ExpectPoint(GetLineEndPoint(mark[4]), k, -k);

    TLine axis = L(0, 0, 10, 0);
    axis.LineColor = 255;
    const TOLines band = GetLineBandOlines(axis, 2);
    ASSERT_EQ(band.size(), 5);
    ExpectLine(band[1], 0, 1, 10, 1);
    ExpectLine(band[2], 0, -1, 10, -1);
    ExpectLine(band[3], 0, -1, 0, 1);
    ExpectLine(band[4], 10, -1, 10, 1);
    EXPECT_EQ(band[1].LineColor, 255);
    EXPECT_EQ(band[3].LineColor, 0);

    const TOLines edges = GetOlinesBoundLines({TLine(), L(0, 0, 4, 2), L(1, -1, 2, 3)});
    ASSERT_EQ(edges.size(), 5);
    ExpectLine(edges[1], 0, 3, 4, 3, "top");
    ExpectLine(edges[2], 0, -1, 4, -1, "bottom");
    ExpectLine(edges[3], 0, -1, 0, 3, "left");
    ExpectLine(edges[4], 4, -1, 4, 3, "right");

    ExpectLine(GetStartCrossLine(axis, 2), 0, 1, 0, -1);
    ExpectLine(GetEndCrossLine(axis, 2), 10, 1, 10, -1);
}

TEST(ArcShapes, ArrowHeads)
{
    TArrowData d;
    d.length = 2;
    d.width = 1;
    const TOLines start = GetArrowHeadOlinesAtStart(L(0, 0, 10, 0), d);
    ASSERT_EQ(start.size(), 4);
    ExpectLine(start[1], 0, 0, 2, 0.5);
    ExpectLine(start[2], 0, 0, 2, -0.5);
    ExpectLine(start[3], 2, 0.5, 2, -0.5);

    const TOLines end = GetArrowHeadOlinesAtEnd(L(0, 0, 10, 0), d);
    ExpectPoint(GetLineStartPoint(end[1]), 10, 0);
    ExpectLine(end[3], 8, -0.5, 8, 0.5);

    d.Pt = {1, 1};
    d.angle = M_PI / 2;
    const TOLines up = GetArrowHeadOlines(d);
    ExpectLine(up[3], 0.5, 3, 1.5, 3);
}

TEST(ArcShapes, GrowingObjects)
{
    const TLine a = L(0, 0, 1, 0), b = L(0, 0, 0, 1), c = L(0, 0, 1, 1);
    EXPECT_EQ(AddLineToOlines({}, a).size(), 2);
    // The line of an empty object lands in element 1, where readers find it.
    const TOLines concat = ConcatLineToOlines({}, a);
    ASSERT_EQ(concat.size(), 2);
    EXPECT_TRUE(IsGeometricSameLine(concat[1], a));
    EXPECT_EQ(ConcatLineToOlines(concat, b).size(), 3);

    const TOLines o{TLine(), a, b};
    const TOLines atEnd = InsertLineToOlines(c, 3, o);
    ASSERT_EQ(atEnd.size(), 4);
    EXPECT_TRUE(IsGeometricSameLine(atEnd[3], c));
    const TOLines first = InsertLineToOlines(c, 1, o);
    EXPECT_TRUE(IsGeometricSameLine(first[1], c));
    EXPECT_TRUE(IsGeometricSameLine(first[2], a));
    EXPECT_THROW(InsertLineToOlines(c, 4, o), EArgumentOutOfRange);

    const TOLines removed = RemoveSameLineFromOlines(L(1, 0, 0, 0), {TLine(), a, b, a});
    ASSERT_EQ(removed.size(), 2);
    EXPECT_TRUE(IsGeometricSameLine(removed[1], b));

    const TOLines unfolded = UnfoldPointsAlongX({{}, {0, 0}, {3, 4}, {3, 4}, {3, 6}});
    ASSERT_EQ(unfolded.size(), 4);
    ExpectLine(unfolded[1], 0, 0, 5, 0);
    ExpectLine(unfolded[3], 5, 0, 7, 0);
    EXPECT_TRUE(UnfoldPointsAlongX({}).isEmpty());

    const TPointsSet turned = RotatePointsAboutFirstPoint({{}, {10, 0}, {20, 0}, {10, 0.00001}}, 90);
    ASSERT_EQ(turned.size(), 3);
    ExpectPoint(turned[1], 0, 10);
    ExpectPoint(turned[2], 0, 20);
}

TEST(CornerConstruct, AnglesBisectorsAndCrossings)
{
    EXPECT_NEAR(GetAngleOfTwoLines(L(0, 0, 10, 0), L(0, 0, 0, 3)), M_PI / 2, 1e-12);
    EXPECT_EQ(GetAngleOfTwoLines(L(0, 0, 10, 0), L(0, 0, 10, 0)), 0);
    EXPECT_NEAR(GetAngleOfTwoLines(L(0, 0, 1, 0), L(0, 0, -5, 0)), M_PI, 1e-12);
    EXPECT_NEAR(GetAngleOfTwoLinesReversed(L(-10, 0, 0, 0), L(0, 0, 0, 5)), M_PI / 2, 1e-12);
    // Nearly equal directions: no not-a-number from a ratio rounded above 1.
    EXPECT_TRUE(std::isfinite(GetAngleOfTwoLines(L(0, 0, 3e6, 1e-3), L(0, 0, 3e6, 0))));

    const TLine bis = GetAngleBisectorLine(L(0, 0, 10, 0), L(0, 0, 0, 10), 2);
    ExpectLine(bis, 0, 0, std::sqrt(2.0), std::sqrt(2.0));
    EXPECT_EQ(bis.ControlValue, 1);
    EXPECT_NEAR(GetLineLength(GetAngleBisectorLine(L(0, 0, 10, 0), L(0, 0, -10, 0), 2)), 0, 1e-12);

    ExpectPoint(GetCrossingPointByDistanceRatio(L(0, -1, 0, 3), L(-5, 0, 5, 0)), 0, 0);
    ExpectLine(GetLineToCrossingOfLine(L(0, -1, 0, 3), L(-5, 0, 5, 0)), 0, -1, 0, 0);
    // A segment lying on the line: its start, not a division by zero.
    ExpectPoint(GetCrossingPointByDistanceRatio(L(1, 0, 3, 0), L(-5, 0, 5, 0)), 1, 0);
}

TEST(CornerConstruct, CornerOffsetsAndParallels)
{
    // Left and right turns: the corner of the two left parallels at distance 1.
    ExpectPoint(GetLineEndPoint(GetCornerOffsetLine(L(-10, 0, 0, 0), L(0, 0, 0, 10), 1)), -1, 1, "left turn");
    ExpectPoint(GetLineEndPoint(GetCornerOffsetLine(L(-10, 0, 0, 0), L(0, 0, 0, -10), 1)), 1, 1, "right turn");
    ExpectPoint(GetLineEndPoint(GetCornerOffsetLine(L(-10, 0, 0, 0), L(0, 0, 10, 0), 1)), 0, 1, "straight on");
    EXPECT_THROW(GetCornerOffsetLine(L(-10, 0, 0, 0), L(0, 0, -10, 0), 1), TarvolaError);

    MessageRecorder::current()->clear();
    const TLine p = GetParallelLineOfGivenLeftDis(L(0, 0, 0, 10), L(10, 0, 10, 10), 4);
    ExpectLine(p, 4, 10, 4, 0);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    try {
        GetParallelLineOfGivenLeftDis(L(0, 0, 0, 10), L(0, 20, 0, 25), 4);
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("GetParallelLineOfGivenLeftDis(...)计算有问题，操作失败！"));
    }
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}
