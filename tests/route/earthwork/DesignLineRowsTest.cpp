#include "ThrownMessage.h"
#include "earthwork/DesignLineRows.h"

#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {

constexpr double U = kUnknownRowValue;

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

void ExpectSegment(const TLine& l, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(l.ExtractPoint(0).X, x1, 1e-9);
    EXPECT_NEAR(l.ExtractPoint(0).Y, y1, 1e-9);
    EXPECT_NEAR(l.ExtractPoint(1).X, x2, 1e-9);
    EXPECT_NEAR(l.ExtractPoint(1).Y, y2, 1e-9);
}

} // namespace

TEST(DesignLineRows, SegmentsDerivedFromTwoOfThreeValues)
{
    // Left: a 2 % lane rising outwards (C unknown), then a 1:1.5 fill slope
    // 4 high (A unknown). Right: the same lane, then a slope of 4 by 6 with
    // its slope unknown.
    const TUserDefPoint p0{100, 50};
    const TOLines o = CreateCrossSectionDesignOlines({0, -3.75, U}, {0, 3.75, 6}, {0, U, -4}, {0, U, -4},
                                                     {0, 0.02, -1.5}, {0, 0.02, U}, 1, 234.5, 101.25, p0);
    ASSERT_EQ(o.size(), 5);
    ExpectSegment(o[1], 100, 50, 96.25, 50.075);
    EXPECT_EQ(Key(o[1], "PingJu="), 1);
    EXPECT_EQ(Key(o[1], "GaoCha="), 0);
    EXPECT_EQ(Key(o[1], "left="), 1);
    EXPECT_NEAR(Key(o[1], "b!="), 0.075, 1e-12);
    // A = −C × D on the left: −(−4 × −1.5) = −6; the last segment is 30 longer.
    const TLine& slope = o[2];
    EXPECT_NEAR(Key(slope, "a!="), -6, 1e-12);
    EXPECT_EQ(Key(slope, "PingJu="), 0);
    EXPECT_NEAR(slope.ExtractPoint(0).X, 96.25, 1e-9);
    EXPECT_NEAR(std::hypot(slope.ExtractPoint(1).X - 96.25, slope.ExtractPoint(1).Y - 50.075), std::hypot(6, 4) + 30,
                1e-9);
    // The right side starts at the base point again.
    ExpectSegment(o[3], 100, 50, 103.75, 50.075);
    EXPECT_EQ(Key(o[4], "PoDu="), 0);
    EXPECT_EQ(Key(o[4], "p!="), U);
    EXPECT_EQ(Key(o[4], "right="), 1);
    for (qsizetype i = 1; i < o.size(); ++i) {
        EXPECT_EQ(o[i].LineColor, 255);
        EXPECT_EQ(Key(o[i], "DesignLine="), 1);
    }
    EXPECT_EQ(Key(o[1], "basePt1x="), 100);
    EXPECT_EQ(Key(o[2], "mi="), 234.5);
    EXPECT_EQ(Key(o[2], "GaoCheng="), 101.25);
    EXPECT_EQ(Key(o[2], "PuTongTu="), 100);
    EXPECT_EQ(Key(o[2], "TianFangTu="), 100);
}

TEST(DesignLineRows, SlopeLimitsAndRefusedRows)
{
    const TUserDefPoint p0{0, 0};
    // 0.2 is a 1:m slope (C = A / 0.2), 0.19 a gradient; D = 0 with A unknown is vertical.
    const TOLines o =
        CreateCrossSectionDesignOlines({0, -1}, {0, 1, U}, {0, U}, {0, U, 2}, {0, 0.19}, {0, 0.2, 0}, 0, 0, 0, p0);
    ASSERT_EQ(o.size(), 4);
    EXPECT_NEAR(Key(o[1], "b!="), 0.19, 1e-12);
    EXPECT_NEAR(Key(o[2], "b!="), 5, 1e-12);
    EXPECT_NEAR(Key(o[3], "a!="), 0, 1e-12);
    EXPECT_NEAR(o[3].ExtractPoint(1).Y - o[3].ExtractPoint(0).Y, 32, 1e-9); // 2 high, lengthened by 30

    // Two unknowns in a row, or none, are refused rather than drawn with −1000.
    EXPECT_FALSE(ThrownMessage([&] {
                     CreateCrossSectionDesignOlines({0, U}, {0, 1}, {0, U}, {0, U}, {0, 0.02}, {0, 0.02}, 0, 0, 0, p0);
                 }).isEmpty());
    EXPECT_FALSE(ThrownMessage([&] {
                     CreateCrossSectionDesignOlines({0, -1}, {0, 1}, {0, 0}, {0, U}, {0, 0.02}, {0, 0.02}, 0, 0, 0, p0);
                 }).isEmpty());
}
