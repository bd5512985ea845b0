#include "records/PubTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TLine Line(double x1, double y1, double x2, double y2, double r = 0)
{
    TLine l;
    l.Points[0] = {x1, y1};
    l.Points[1] = {x2, y2};
    l.r = r;
    return l;
}

} // namespace

TEST(PubTypes, LineTypeBounds)
{
    struct Case
    {
        TLine line;
        TLineType type;
    };
    const Case cases[] = {
        {Line(0, 0, 1, 0, 5e-7), ltStraight},
        {Line(0, 0, 5e-7, 0, 2e-6), ltCircle},
        {Line(0, 0, 2e-6, 0, 2e-6), ltArc},
        {Line(0, 0, 1, 0, -1e-6), ltStraight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line.GetLineType(), c.type);
    EXPECT_TRUE(Line(1, 0, 1, 0, 1).IsArc());
    EXPECT_TRUE(Line(1, 0, 1, 0, 1).IsCircle());
}

TEST(PubTypes, PointsKeepDoublePrecision)
{
    const TUserDefPoint gauss = TUserDefPoint::Create(3000000.123456, 500000.987654);
    EXPECT_EQ(gauss.X, 3000000.123456);
    EXPECT_EQ(gauss.Y, 500000.987654);
    const TUserDefPoint half = gauss / 3.0;
    EXPECT_DOUBLE_EQ(half.X, 3000000.123456 / 3.0);
    EXPECT_EQ(gauss / 0.0, gauss);
    EXPECT_TRUE(TUserDefPoint(1, 2) == TUserDefPoint(1.0000009, 2));
    EXPECT_FALSE(TUserDefPoint(1, 2) == TUserDefPoint(1.0000011, 2));
}

TEST(PubTypes, CartesianAngle)
{
    const TUserDefPoint o;
    EXPECT_DOUBLE_EQ(o.CartesianAngle({0, -1}), 3 * M_PI / 2);
    EXPECT_DOUBLE_EQ(o.CartesianAngle({-1, 0}), M_PI);
    EXPECT_EQ(o.CartesianAngle({0, 0}), 0);
    EXPECT_DOUBLE_EQ(o.CartesianAngle({1, 1}), M_PI / 4);
    EXPECT_DOUBLE_EQ(o.CartesianAngle({-1, 1}), 3 * M_PI / 4);
    EXPECT_DOUBLE_EQ(o.CartesianAngle({1, -1}), 7 * M_PI / 4);
}

TEST(PubTypes, Rectangles)
{
    EXPECT_EQ(TUserDefRect::Union(TPointsSet{}), TUserDefRect(0, 0, 0, 0));
    const TUserDefRect r1(0, 0, 1, 1);
    EXPECT_EQ(TUserDefRect::Union(r1, TUserDefRect(1, 1, 1, 1), true), r1);
    EXPECT_EQ(TUserDefRect::Union(r1, TUserDefRect(1, 1, 1, 1), false), r1);
    EXPECT_EQ(TUserDefRect::Union(r1, TUserDefRect(2, 3, 2, 3), false), TUserDefRect(0, 0, 2, 3));
    EXPECT_FALSE(r1.IntersectsWith(TUserDefRect(1, 0, 2, 1)));
    EXPECT_TRUE(r1.contains(TUserDefPoint(1, 0.5)));
    EXPECT_EQ(TUserDefRect::Intersect(r1, TUserDefRect(2, 2, 3, 3)), TUserDefRect(2, 2, 1, 1));
    TUserDefRect n(500000, 3000000, 499000, 2999000);
    n.NormalizeRect();
    EXPECT_EQ(n, TUserDefRect(499000, 2999000, 500000, 3000000));
    TUserDefRect inf(0, 0, 10, 10);
    inf.Inflate(1, 2, 3, 4);
    EXPECT_EQ(inf, TUserDefRect(-1, -2, 13, 14));
    EXPECT_TRUE(TUserDefRect(0, 0, 0, 5).IsEmpty());
}
