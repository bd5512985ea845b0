#include "../GeoTestSupport.h"
#include "lines/Olines3D.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TLine Seg3(double x1, double y1, double z1, double x2, double y2, double z2)
{
    TLine l = Seg(x1, y1, x2, y2);
    SetLineValue(l, QStringLiteral("Z1="), z1);
    SetLineValue(l, QStringLiteral("Z2="), z2);
    return l;
}
double Z1(const TLine& l) { return GetLineValue(l, QStringLiteral("Z1=")); }
double Z2(const TLine& l) { return GetLineValue(l, QStringLiteral("Z2=")); }
} // namespace

TEST(Olines3D, NodesAndMoves)
{
    EXPECT_EQ(GetOlinesEndPoints3D(Obj({Seg3(0, 0, 1, 1, 0, 2), Seg3(1, 0, 2, 2, 0, 3)})).size(), 4);
    EXPECT_EQ(GetOlinesEndPoints3D(Obj({Seg3(0, 0, 1, 1, 0, 2), Seg3(1, 0, 5, 2, 0, 3)})).size(), 5);

    TPointsSet3D pts;
    AppendNoSamePoint3D({1, 1, 1}, pts);
    ASSERT_EQ(pts.size(), 2);
    EXPECT_EQ(GetPoint3DIndex({1.00009, 0.99991, 1.00009}, pts), 1);
    EXPECT_EQ(GetPoint3DIndex({1, 1, 1.0002}, pts), 0);
    AppendNoSamePoints3D(TPointsSet3D{{}, {1, 1, 1.00005}, {2, 2, 2}}, pts);
    EXPECT_EQ(pts.size(), 3);

    // A post (one plan point, two heights) stays; a point in space is left out.
    TOLines o = Obj({Seg3(0, 0, 5, 1, 0, 0), Seg3(4, 4, 0, 4, 4, -1), Seg3(6, 6, 2, 6, 6, 2)});
    const TOLines moved = MoveOlines3D(o, 1, 2, 3);
    ASSERT_EQ(moved.size(), 3);
    EXPECT_EQ(o.size(), 4);
    EXPECT_EQ(o[1].Points[0].X, 2);
    EXPECT_EQ(o[1].Points[0].Y, 3);
    EXPECT_EQ(Z1(o[1]), 6);
    EXPECT_EQ(Z2(o[1]), 1);
}

TEST(Olines3D, RotationsAndProjection)
{
    TOLines o = Obj({Seg(0, 0, 2, 0)});
    RotateOlinesAboutYAxis3D(o, {0, 0}, M_PI / 3);
    EXPECT_NEAR(o[1].Points[1].X, 1, 1e-12);
    EXPECT_NEAR(Z1(o[1]), 0, 1e-12);
    EXPECT_NEAR(Z2(o[1]), -std::sqrt(3.0), 1e-6);

    TOLines x = Obj({Seg(0, 1, 0, 3)});
    RotateOlinesAboutXAxis3D(x, {0, 1}, M_PI / 2);
    EXPECT_NEAR(x[1].Points[1].Y, 1, 1e-12);
    EXPECT_NEAR(Z2(x[1]), 2, 1e-6);

    const TOLines p = ProjectOlinesOntoLine3D(Obj({Seg(0, 1, 5, 1), Seg(2, 0, 2, 3)}), Seg(-10, 0, 10, 0));
    ASSERT_EQ(p.size(), 3);
    EXPECT_NEAR(p[1].Points[0].Y, 0, 1e-12);
    EXPECT_NEAR(p[1].Points[1].Y, 0, 1e-12);
    EXPECT_NEAR(std::fabs(Z1(p[1])), 1, 1e-9);
    EXPECT_NEAR(Z1(p[1]), -Z2(p[1]), 1e-9);
    // A line square on the reference becomes a point and stays; its start on
    // the line keeps its height key.
    EXPECT_NEAR(p[2].Points[1].X, 2, 1e-12);
    EXPECT_NEAR(p[2].Points[1].Y, 0, 1e-12);
    EXPECT_EQ(Z1(p[2]), 0);
}
