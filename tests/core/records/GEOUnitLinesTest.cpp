#include "records/GEOUnit.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TLineHelper;

namespace {

TLine Seg(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

TLine Arc(double x1, double y1, double x2, double y2, double cx, double cy, double r)
{
    TLine l = Seg(x1, y1, x2, y2);
    l.po = {cx, cy};
    l.r = r;
    return l;
}

// Quarter arc (1, 0) to (0, 1) about the origin; r = -1 makes it the three-quarter arc.
TLine Quarter(double r = 1) { return Arc(1, 0, 0, 1, 0, 0, r); }

void ExpectPoint(const TUserDefPoint& p, double x, double y, const QString& what = {})
{
    EXPECT_NEAR(p.X, x, 1e-9) << qPrintable(what);
    EXPECT_NEAR(p.Y, y, 1e-9) << qPrintable(what);
}

void ExpectEnds(const TLine& l, double x1, double y1, double x2, double y2)
{
    ExpectPoint(l.ExtractPoint(0), x1, y1, "start");
    ExpectPoint(l.ExtractPoint(1), x2, y2, "end");
}

} // namespace

TEST(LineConstruction, ConstructorsClearAttributes)
{
    const TLine d = GetDefaultLine();
    ExpectEnds(d, 0, 0, 10, 10);
    EXPECT_EQ(d.ControlValue, 0);
    EXPECT_EQ(d.r, 0);

    const TLine c = GetCircleLine({1, 2}, -3);
    ExpectEnds(c, -2, 2, -2, 2); // clockwise circle starts left of the centre
    EXPECT_EQ(c.GetLineType(), ltCircle);
    EXPECT_EQ(c.r, -3);

    TLine a = Quarter();
    a.LineColor = 255;
    a.lineStr = "x";
    a.Points[0].Z = 7;
    const TLine inv = GetInverseLine(a);
    ExpectEnds(inv, 0, 1, 1, 0);
    EXPECT_EQ(inv.r, -1);
    EXPECT_NEAR(GetLength(inv), M_PI / 2, 1e-12);
    EXPECT_EQ(inv.LineColor, 255);
    EXPECT_EQ(inv.lineStr, "x");
    EXPECT_EQ(GetInverseLine(Seg(0, 0, 1, 0)).r, 0);

    InitializeProperty(a);
    EXPECT_EQ(a.LineColor, 0);
    EXPECT_TRUE(a.lineStr.isEmpty());
    EXPECT_EQ(a.r, 1);           // geometry kept
    EXPECT_EQ(a.Points[0].Z, 7); // Z untouched
}

TEST(LineConstruction, ArcFromThreePoints)
{
    TLine a = GetArcFromThreePoint({1, 0}, {0, 1}, {-1, 0});
    ExpectPoint(a.po, 0, 0);
    EXPECT_NEAR(a.r, 1, 1e-12);
    ExpectEnds(a, 1, 0, -1, 0);
    a = GetArcFromThreePoint({1, 0}, {0, -1}, {-1, 0});
    EXPECT_NEAR(a.r, -1, 1e-12);

    // Collinear points give the straight line, never a centre at infinity.
    struct Case
    {
        TUserDefPoint p1, p2, p3;
    };
    const Case collinear[] = {
        {{0, 0}, {1, 0}, {2, 0}},
        {{0, 0}, {5, 0}, {2, 0}}, // middle point beyond the end
        {{1, 1}, {1, 1}, {1, 1}},
        {{3e6, 5e5}, {3e6 + 1, 5e5 + 1e-9}, {3e6 + 2, 5e5}},
    };
    for (const Case& c : collinear) {
        const TLine l = GetArcFromThreePoint(c.p1, c.p2, c.p3);
        EXPECT_EQ(l.r, 0);
        EXPECT_EQ(l.GetLineType(), ltStraight);
        ExpectEnds(l, c.p1.X, c.p1.Y, c.p3.X, c.p3.Y);
    }
}

TEST(LineConstruction, ArcFromTwoPointsAndRadius)
{
    TLine a = GetArcFromTwoPointAndRadius({0, 0}, {2, 0}, 1);
    ExpectPoint(a.po, 1, 0);
    EXPECT_EQ(a.r, 1);
    EXPECT_EQ(GetArcFromTwoPointAndRadius({0, 0}, {2, 0}, 0.9).r, 0);
    EXPECT_EQ(GetArcFromTwoPointAndRadius({0, 0}, {2, 0}, 1e-7).r, 0);
    EXPECT_EQ(GetArcFromTwoPointAndRadius({1, 1}, {1, 1}, 5).r, 0);

    // Always the shorter arc: the centre lies left of the chord for R > 0, right for R < 0.
    a = GetArcFromTwoPointAndRadius({0, 0}, {2, 0}, 2);
    EXPECT_GT(a.po.Y, 0);
    EXPECT_LT(GetArcAngle(a), M_PI);
    a = GetArcFromTwoPointAndRadius({0, 0}, {2, 0}, -2);
    EXPECT_LT(a.po.Y, 0);
    EXPECT_LT(GetArcAngle(a), M_PI);
    EXPECT_NEAR(GetMiddlePoint(a).Y, 2 - std::sqrt(3), 1e-12); // bulges upward, clockwise
}

TEST(LineMeasures, LengthsAnglesAndPoints)
{
    EXPECT_NEAR(GetLength(Quarter(1)), M_PI / 2, 1e-12);
    EXPECT_NEAR(GetLength(Quarter(-1)), 3 * M_PI / 2, 1e-12);
    EXPECT_NEAR(GetLength(GetCircleLine({0, 0}, -2)), 4 * M_PI, 1e-12);
    EXPECT_DOUBLE_EQ(GetLength(Seg(0, 0, 3, 4)), 5);
    EXPECT_EQ(GetArcAngle(Seg(0, 0, 3, 4)), 0);
    EXPECT_NEAR(GetAngle(Seg(0, 0, 0, -1)), 3 * M_PI / 2, 1e-12);

    const TLine s = Seg(0, 0, 10, 0);
    ExpectPoint(GetPointOnLine(s, -1), -1, 0);
    ExpectPoint(GetPointOnLine(s, 15), 15, 0);
    ExpectPoint(GetPointOnLine(Seg(2, 2, 2, 2), 5), 2, 2);
    ExpectPoint(GetPointBeforeStart(s, 2), -2, 0);
    ExpectPoint(GetPointAfterEnd(s, 2), 12, 0);
    ExpectPoint(GetPointOnLine(Quarter(1), M_PI / 2), 0, 1);
    ExpectPoint(GetPointOnLine(Quarter(-1), M_PI / 2), 0, -1);
    ExpectPoint(GetMiddlePoint(GetCircleLine({0, 0}, 2)), -2, 0);
    ExpectPoint(GetMiddlePoint(Quarter(1)), std::sqrt(0.5), std::sqrt(0.5));
    ExpectPoint(GetMiddlePoint(s), 5, 0);

    EXPECT_EQ(GetPointSide(s, {3, 1}), 1);
    EXPECT_EQ(GetPointSide(s, {3, -1}), -1);
    EXPECT_EQ(GetPointSide(s, {30, 0}), 0);
}

TEST(LineMeasures, Limits)
{
    struct Case
    {
        TLine line;
        TUserDefRect box;
        const char* what;
    };
    const Case cases[] = {
        {Seg(5, 1, 2, 4), {2, 1, 5, 4}, "straight, normalised"},
        {Quarter(1), {0, 0, 1, 1}, "quarter arc"},
        {Quarter(-1), {-1, -1, 1, 1}, "three-quarter arc, clockwise"},
        {Arc(0, 1, 1, 0, 0, 0, 1), {-1, -1, 1, 1}, "three-quarter arc, counter-clockwise"},
        {Arc(1, 0, -1, 0, 0, 0, 1), {-1, 0, 1, 1}, "upper half"},
        {GetCircleLine({1, 1}, -2), {-1, -1, 3, 3}, "circle"},
    };
    for (const Case& c : cases) {
        const TUserDefRect r = GetLimit(c.line);
        EXPECT_TRUE(r.EqualsTo(c.box, 1e-9))
            << c.what << ": " << r.Left << " " << r.Bottom << " " << r.Right << " " << r.Top;
    }
}

TEST(LineTests, PointOnLine)
{
    struct Case
    {
        TLine line;
        TUserDefPoint p;
        bool on;
        const char* what;
    };
    const Case cases[] = {
        {Seg(0, 0, 10, 0), {5, 0}, true, "inside"},
        {Seg(0, 0, 10, 0), {5, 1e-9}, true, "rounding noise off a horizontal segment"},
        {Seg(0, 0, 0, 10), {-1e-9, 5}, true, "rounding noise off a vertical segment"},
        {Seg(0, 0, 10, 0), {5, 1e-3}, false, "off"},
        {Seg(0, 0, 10, 0), {11, 0}, false, "beyond the end"},
        {Seg(0, 0, 10, 0), {10.0000005, 0}, true, "end within 1e-6"},
        {GetCircleLine({0, 0}, 2), {0, -2}, true, "circle"},
        {GetCircleLine({0, 0}, 2), {0, -2.1}, false, "off the circle"},
        {Quarter(1), {std::sqrt(0.5), std::sqrt(0.5)}, true, "quarter arc"},
        {Quarter(1), {-1, 0}, false, "outside the quarter"},
        {Quarter(-1), {-1, 0}, true, "three-quarter arc"},
        {Quarter(-1), {0, -1}, true, "three-quarter arc, lower"},
        {Quarter(-1), {std::sqrt(0.5), std::sqrt(0.5)}, false, "gap of the three-quarter arc"},
        {Quarter(-1), {1, 0}, true, "end point"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointOnLine(c.line, c.p), c.on) << c.what;
}

TEST(LineTests, GeometricSameness)
{
    EXPECT_TRUE(IsGeometricSameWithOtherLine(Seg(0, 0, 1, 0), Seg(1, 0, 0, 0)));
    EXPECT_TRUE(IsGeometricSameWithOtherLine(Seg(0, 0, 1, 0), Seg(0, 0, 1.0000005, 0)));
    EXPECT_FALSE(IsGeometricSameWithOtherLine(Seg(0, 0, 1, 0), Seg(0, 0, 1, 1)));
    // A tiny line at one end of a long one is not the same line; a tiny line is the same as itself.
    EXPECT_FALSE(IsGeometricSameWithOtherLine(Seg(0, 0, 5, 0), Seg(0, 0, 5e-7, 0)));
    EXPECT_TRUE(IsGeometricSameWithOtherLine(Seg(0, 0, 5e-7, 0), Seg(0, 0, 5e-7, 0)));
    EXPECT_FALSE(IsGeometricSameWithOtherLine(Seg(1, 0, 0, 1), Quarter()));
    EXPECT_TRUE(IsGeometricSameWithOtherLine(GetCircleLine({0, 0}, 1), GetCircleLine({0, 0}, 1)));
    EXPECT_FALSE(IsGeometricSameWithOtherLine(GetCircleLine({0, 0}, 1), GetCircleLine({0, 0}, -1)));
    EXPECT_TRUE(IsGeometricSameWithOtherLine(Quarter(), Quarter()));
    EXPECT_FALSE(IsGeometricSameWithOtherLine(Quarter(), GetInverseLine(Quarter())));
    EXPECT_FALSE(IsGeometricSameWithOtherLine(Quarter(), Arc(1, 0, -1, 0, 0, 0, 1)));
    // The same middle at 45 degrees, 15 degrees longer at each end.
    const double a = -M_PI / 12, b = 7 * M_PI / 12;
    const TLine wider = Arc(std::cos(a), std::sin(a), std::cos(b), std::sin(b), 0, 0, 1);
    EXPECT_FALSE(IsGeometricSameWithOtherLine(Quarter(), wider));
    EXPECT_FALSE(IsGeometricSameWithOtherLine(wider, Quarter()));
}

TEST(LineIntersections, ByType)
{
    const TLine circle = GetCircleLine({0, 0}, 1);
    struct Case
    {
        TLine a, b;
        TPointsSet expected;
        const char* what;
    };
    const Case cases[] = {
        {Seg(0, 0, 2, 0), Seg(1, -1, 1, 1), {{1, 0}}, "segments crossing"},
        {Seg(0, 0, 2, 0), Seg(1, 0, 3, 0), {{1, 0}}, "collinear overlap: start of the other"},
        {Seg(0, 0, 1, 0), Seg(0, 1, 1, 1), {}, "parallel"},
        {Seg(-2, 0, 2, 0), circle, {{-1, 0}, {1, 0}}, "segment through a circle"},
        {circle, Seg(-2, 0, 2, 0), {{-1, 0}, {1, 0}}, "circle with a segment"},
        {circle, Seg(-0.5, 0, 0.5, 0), {}, "segment inside the circle does not meet it"},
        {circle, Seg(0, 0, 0, 1), {{0, 1}}, "segment from the centre to the circle"},
        {Quarter(), Seg(-2, 0.6, 2, 0.6), {{0.8, 0.6}}, "arc keeps its own range"},
        {Seg(-2, 0.6, 2, 0.6), Quarter(), {{0.8, 0.6}}, "segment with an arc"},
        {Quarter(-1), Seg(-2, 0.6, 2, 0.6), {{-0.8, 0.6}}, "three-quarter arc"},
        {circle, GetCircleLine({2, 0}, 1), {{1, 0}}, "circles touching outside: one point"},
        {circle, GetCircleLine({1, 0}, 1), {{0.5, -std::sqrt(0.75)}, {0.5, std::sqrt(0.75)}}, "circles crossing"},
        {circle, GetCircleLine({0.5, 0}, 0.5), {}, "circle inside, touching"},
        {circle, circle, {}, "identical circles"},
        {Quarter(), GetCircleLine({1, 0}, 1), {{0.5, std::sqrt(0.75)}}, "arc with a circle"},
        {GetCircleLine({1, 0}, 1), Quarter(), {{0.5, std::sqrt(0.75)}}, "circle with an arc"},
        {Quarter(), Arc(0, 1, -1, 0, 0, 0, 1), {{0, 1}, {0, 1}}, "arcs of one circle: shared end from each side"},
        {Quarter(), Arc(0.5, 0, 0, 0.5, 0, 0, 0.5), {}, "arc inside another arc's circle"},
        {Quarter(), Arc(1, 0, 0.5, 0.5, 0.5, 0, 0.5), {{1, 0}}, "arcs touching from inside"},
    };
    for (const Case& c : cases) {
        const TPointsSet got = GetIntersectPoints(c.a, c.b);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (qsizetype i = 0; i < got.size(); ++i)
            ExpectPoint(got[i], c.expected[i].X, c.expected[i].Y, c.what);
    }
}

TEST(LineIntersections, AtSurveyCoordinates)
{
    // Gauss coordinates of 3e6 with a 1 km radius: crossings are still found.
    const double cx = 3512345.678, cy = 498765.432;
    const TLine circle = GetCircleLine({cx, cy}, 1000);
    const TPointsSet pts = GetIntersectPoints(Seg(cx - 2000, cy + 600, cx + 2000, cy + 600), circle);
    ASSERT_EQ(pts.size(), 2);
    EXPECT_NEAR(pts[0].X, cx - 800, 1e-6);
    EXPECT_NEAR(pts[1].X, cx + 800, 1e-6);
    const TLine arc = Arc(cx + 1000, cy, cx, cy + 1000, cx, cy, 1000);
    const TPointsSet onArc = GetIntersectPoints(arc, Seg(cx - 2000, cy + 600, cx + 2000, cy + 600));
    ASSERT_EQ(onArc.size(), 1);
    EXPECT_NEAR(onArc[0].X, cx + 800, 1e-6);
    EXPECT_TRUE(IsPointOnLine(arc, onArc[0]));
}

TEST(LineIntersections, WithObjectAndRectangle)
{
    TOLines o;
    TOlinesHelper::AddLine(o, Seg(1, -1, 1, 1));
    TOlinesHelper::AddLine(o, Seg(1, -1, 1, 1)); // the same crossing twice
    TOlinesHelper::AddLine(o, Seg(3, -1, 3, 1));
    const TPointsSet pts = GetIntersectPointsWithOlines(Seg(0, 0, 5, 0), o);
    ASSERT_EQ(pts.size(), 2);
    ExpectPoint(pts[0], 1, 0);
    ExpectPoint(pts[1], 3, 0);

    // Left, right, top, bottom; a corner crossing appears twice.
    const TPointsSet r = GetIntersectPointsWithRect(Seg(-1, -1, 3, 3), {0, 0, 2, 2});
    ASSERT_EQ(r.size(), 4);
    ExpectPoint(r[0], 0, 0);
    ExpectPoint(r[1], 2, 2);
    ExpectPoint(r[2], 2, 2);
    ExpectPoint(r[3], 0, 0);
}

TEST(LineChanges, MoveExtendOffset)
{
    TLine s = Seg(0, 0, 10, 0);
    SetLengthAtEnd(s, 4);
    ExpectEnds(s, 6, 0, 10, 0);
    s = Seg(0, 0, 10, 0);
    ExtendToLength(s, 14);
    ExpectEnds(s, -2, 0, 12, 0);
    Extend(s, -2, -2);
    ExpectEnds(s, 0, 0, 10, 0);

    TLine a = Quarter();
    Extend(a, 0, M_PI / 2);
    ExpectEnds(a, 1, 0, -1, 0);
    TLine c = GetCircleLine({0, 0}, 1);
    Extend(c, 1, 1);
    ExpectEnds(c, 1, 0, 1, 0); // a full circle has no ends to extend

    a = Quarter();
    Move(a, 2, 3);
    ExpectEnds(a, 3, 3, 2, 4);
    ExpectPoint(a.po, 2, 3);
    s = Seg(0, 0, 1, 0);
    Move(s, TUserDefPoint{1, 1}, TUserDefPoint{1.0000005, 1});
    ExpectEnds(s, 0, 0, 1, 0);
    Move(s, TUserDefPoint{1, 1}, TUserDefPoint{2, 3});
    ExpectEnds(s, 1, 2, 2, 2);
    EXPECT_EQ(s.po.X, 0); // a straight line has no centre to move

    s = Seg(0, 0, 10, 0);
    OffsetParallel(s, 1);
    ExpectEnds(s, 0, -1, 10, -1);
    OffsetParallel(s, -2);
    ExpectEnds(s, 0, 1, 10, 1);
    OffsetParallel(s, 1e-7);
    ExpectEnds(s, 0, 1, 10, 1);
    s = Seg(2, 2, 2, 2);
    OffsetParallel(s, 1);
    ExpectEnds(s, 2, 2, 2, 2);

    a = Arc(5, 0, 0, 5, 0, 0, 5);
    OffsetParallel(a, 1);
    EXPECT_EQ(a.r, 6);
    ExpectEnds(a, 6, 0, 0, 6);
    a = Arc(0, 5, 5, 0, 0, 0, -5);
    OffsetParallel(a, 1);
    EXPECT_EQ(a.r, -6);
    c = GetCircleLine({0, 0}, 2);
    OffsetParallel(c, -1);
    ExpectEnds(c, 1, 0, 1, 0);
    EXPECT_EQ(c.r, 1);

    TLine e = Seg(0, 0, 1, 0);
    ExchangeTwoEndPoint(e);
    ExpectEnds(e, 1, 0, 0, 0);
}

TEST(LineChanges, EvenDivision)
{
    EXPECT_TRUE(GetEvenDividedSegmentOlines(Seg(0, 0, 4, 0), 0).isEmpty());
    const TOLines s = GetEvenDividedSegmentOlines(Seg(0, 0, 3, 0), 3);
    ASSERT_EQ(s.size(), 4);
    ExpectEnds(s[1], 0, 0, 1, 0);
    ExpectEnds(s[3], 2, 0, 3, 0);

    const TOLines a = GetEvenDividedSegmentOlines(Arc(1, 0, -1, 0, 0, 0, 1), 2);
    ASSERT_EQ(a.size(), 3);
    ExpectEnds(a[1], 1, 0, 0, 1);
    ExpectEnds(a[2], 0, 1, -1, 0);
    EXPECT_NEAR(a[2].r, 1, 1e-9);
    ExpectPoint(a[2].po, 0, 0);
}

TEST(PointAndRectHelpers, RotateAndEdges)
{
    TUserDefPoint p{2, 1};
    TUserDefPointHelper::Rotate(p, M_PI / 2, {1, 1});
    ExpectPoint(p, 1, 2);
    TUserDefPointHelper::Rotate(p, M_PI);
    ExpectPoint(p, -1, -2);
    ExpectPoint(TUserDefPointHelper::GetRotatedPoint({1, 0}, -M_PI / 2, {0, 0}), 0, -1);
    ExpectPoint(TUserDefPointHelper::GetMiddlePoint({0, 0}, {2, 4}), 1, 2);
    ExpectPoint(TUserDefPointHelper::GetMovedPoint({1, 1}, 2, 3), 3, 4);

    const TUserDefRect r{0, 0, 4, 2};
    ExpectEnds(TUserDefRectHelper::GetBottomLine(r), 0, 0, 4, 0);
    ExpectEnds(TUserDefRectHelper::GetLeftLine(r), 0, 0, 0, 2);
    ExpectEnds(TUserDefRectHelper::GetRightLine(r), 4, 0, 4, 2);
    ExpectEnds(TUserDefRectHelper::GetTopLine(r), 0, 2, 4, 2);
    ExpectPoint(TUserDefRectHelper::GetTopMiddlePoint(r), 2, 2);
    ExpectPoint(TUserDefRectHelper::GetLeftMiddlePoint(r), 0, 1);
    ExpectPoint(TUserDefRectHelper::GetCenterPoint(r), 2, 1);
}

TEST(AngleText, Format)
{
    const double deg = M_PI / 180;
    struct Case
    {
        double angle;
        const char* sep;
        const char* text;
    };
    const Case cases[] = {
        {0.5236, ":", "30:0:0.25"},
        {-M_PI / 2, ":", "-90:0:0.00"},
        {29.9999999 * deg, ":", "30:0:0.00"},                        // 60 seconds carried into the degrees
        {(10 + 20.0 / 60 + 59.999 / 3600) * deg, ":", "10:21:0.00"}, // carried into the minutes
        {0, ":", "0:0:0.00"},
        {(30 + 15.0 / 60 + 30.0 / 3600) * deg, "%d", "30%d15%d30.00"}, // separators are plain text
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatAngleTextBySep(QString::fromUtf8(c.sep), c.angle), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(FormatAngleText("°", "′", "″", 45.5 * deg), QString::fromUtf8("45°30′0.00″"));
    EXPECT_THROW(FormatAngleTextBySep(":", std::nan("")), TarvolaError);
}

TEST(AngleText, ParseAndErrors)
{
    const double deg = M_PI / 180;
    EXPECT_NEAR(ParseAngleText("30:15:30", ":"), 30.2583333333 * deg, 1e-12);
    EXPECT_NEAR(ParseAngleText("-30:15", ":"), -30.25 * deg, 1e-12);
    EXPECT_NEAR(ParseAngleText("-0:30", ":"), -0.5 * deg, 1e-12);
    EXPECT_NEAR(ParseAngleText("45", ":"), 45 * deg, 1e-12);
    EXPECT_NEAR(ParseAngleText("1:0:60", ":"), (1 + 1.0 / 60) * deg, 1e-12);
    for (double a : {0.5236, -1.25, 3.0})
        EXPECT_NEAR(ParseAngleText(FormatAngleTextBySep(":", a), ":"), a, 0.005 / 3600 * deg);

    struct Case
    {
        const char* text;
        const char* message;
    };
    const Case errors[] = {
        {"", "“”不是一个以“:”为分割符的角度."},
        {"1:2:3:4", "“1:2:3:4”不是一个以“:”为分割符的角度."},
        {"3x:15", "“3x:15”中的度“3x”不是一个可用整数."},
        {"30.5", "“30.5”中的度“30.5”不是一个可用整数."},
        {"30:60", "“30:60”中的分“60”不是一个可用数值."},
        {"30:-1", "“30:-1”中的分“-1”不是一个可用数值."},
        {"30:15:61", "“30:15:61”中的秒“61”不是一个可用数值."},
        {"30:15:x", "“30:15:x”中的秒“x”不是一个可用数值."},
    };
    for (const Case& c : errors) {
        try {
            ParseAngleText(QString::fromUtf8(c.text), ":");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}

TEST(AngleText, FloatWithPrefix)
{
    struct Case
    {
        const char* text;
        bool ok, hasPrefix;
        double value;
    };
    const Case cases[] = {
        {" #12.5", true, true, 12.5},   {"12.5", true, false, 12.5},
        {"x12", false, false, 0}, // a text without the prefix is not a number
        {"#", false, true, 0},          {"#abc", false, true, 0},
        {"  -3E2 ", true, false, -300},
    };
    for (const Case& c : cases) {
        bool hasPrefix = !c.hasPrefix;
        double value = 99;
        EXPECT_EQ(ParseFloatWithPrefix(QString::fromUtf8(c.text), hasPrefix, value, "#"), c.ok) << c.text;
        EXPECT_EQ(hasPrefix, c.hasPrefix) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
    bool hasPrefix = false;
    double value = 0;
    EXPECT_TRUE(ParseFloatWithPrefix("k5", hasPrefix, value, "K"));
    EXPECT_TRUE(hasPrefix);
    EXPECT_EQ(value, 5);
}

TEST(LineLength, SetAndCopyWithLength)
{
    TLine l = Seg(0, 0, 3, 4);
    SetLineLengthKeepStart(l, 10);
    ExpectEnds(l, 0, 0, 6, 8);
    SetLineLengthKeepStart(l, 2.5);
    ExpectEnds(l, 0, 0, 1.5, 2);

    const TLine four = Seg(0, 0, 4, 0);
    ExpectEnds(GetLineWithLength(four, 0, 2), 0, 0, 2, 0);
    ExpectEnds(GetLineWithLength(four, 1, 2), 1, 0, 3, 0); // both ends move by 1
    ExpectEnds(GetLineWithLength(four, 2, 2), 2, 0, 4, 0);
    ExpectEnds(GetLineWithLength(four, 1, 6), -1, 0, 5, 0);
    ExpectEnds(four, 0, 0, 4, 0); // the given line stays

    const TLine far = Seg(3.5e6, 5.2e5, 3.5e6 + 4, 5.2e5);
    const TLine mid = GetLineWithLength(far, 1, 2);
    EXPECT_NEAR(mid.Points[0].X, 3.5e6 + 1, 1e-6);
    EXPECT_NEAR(mid.Points[1].X, 3.5e6 + 3, 1e-6);

    const TLine arc = GetLineWithLength(Quarter(), 1, M_PI);
    EXPECT_NEAR(GetLength(arc), M_PI, 1e-9);
    EXPECT_NEAR(GetMiddlePoint(arc).X, std::sqrt(0.5), 1e-9); // the middle stays
    EXPECT_NEAR(GetMiddlePoint(arc).Y, std::sqrt(0.5), 1e-9);
}

TEST(LineArrows, HeadPointsAtBothEnds)
{
    struct Case
    {
        bool right, ext;
        double a;
        TPointsSet expected;
    };
    const Case cases[] = {
        {false, false, 2, {{2, 0}, {1.4, 0.6}, {1.4, -0.6}}},  {false, false, -2, {{2, 0}, {1.4, 0.6}, {1.4, -0.6}}},
        {false, true, 2, {{0, 0}, {-0.6, 0.6}, {-0.6, -0.6}}}, {true, false, 2, {{8, 0}, {8.6, -0.6}, {8.6, 0.6}}},
        {true, true, 2, {{10, 0}, {10.6, -0.6}, {10.6, 0.6}}},
    };
    const TLine l = Seg(0, 0, 10, 0);
    for (const Case& c : cases) {
        const TPointsSet got = c.right ? GetArrowRightPoints(l, c.ext, c.a) : GetArrowLeftPoints(l, c.ext, c.a);
        ASSERT_EQ(got.size(), 3);
        for (int i = 0; i < 3; ++i)
            ExpectPoint(got[i], c.expected[i].X, c.expected[i].Y,
                        QStringLiteral("%1 %2 %3").arg(c.right).arg(c.ext).arg(i));
    }
    ExpectEnds(GetVerticalLineOfpoint({1, 2}, -3), 1, -1, 1, 5);
}

TEST(LineIntersections, WithInfiniteLine)
{
    struct Case
    {
        TLine element, straight;
        TPointsSet expected;
        const char* what;
    };
    const TLine circle = GetCircleLine({0, 0}, 1);
    const double h = std::sqrt(0.5);
    const Case cases[] = {
        {circle, Seg(-0.1, 0, 0.1, 0), {{-1, 0}, {1, 0}}, "circle: the infinite line through a short segment"},
        {circle, Seg(0, 2, 1, 2), {}, "a line missing the circle"},
        {circle, Seg(0, 1, 1, 1), {{0, 1}}, "tangent"},
        {Quarter(-1), Seg(-0.1, -0.6, 0.1, -0.6), {{-0.8, -0.6}, {0.8, -0.6}}, "270 degree arc: both crossings"},
        {Quarter(-1), Seg(0, 0, 0.1, 0.1), {{-h, -h}}, "270 degree arc: the crossing in its gap is dropped"},
        {Quarter(), Seg(0, 0, 0.1, 0.1), {{h, h}}, "quarter arc"},
        {Seg(0, 0, 1, 0), Seg(5, 1, 5, 2), {{5, 0}}, "straight elements: crossing of the infinite lines"},
        {Seg(0, 0, 1, 0), Seg(0, 1, 1, 1), {}, "parallel straight elements"},
    };
    for (const Case& c : cases) {
        TPointsSet got{{9, 9}}; // cleared first
        GetIntersectPointsWithLine(c.element, c.straight, got);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (qsizetype i = 0; i < got.size(); ++i)
            ExpectPoint(got[i], c.expected[i].X, c.expected[i].Y, c.what);
    }

    // A major arc at survey coordinates, checked against the angles of the points.
    const TUserDefPoint c{3512345.5, 412345.25};
    const double r = 150;
    TLine major = Arc(c.X + r, c.Y, c.X, c.Y + r, c.X, c.Y, -r); // 270 degrees clockwise
    TPointsSet got;
    GetIntersectPointsWithLine(major, Seg(c.X - 200, c.Y - 90, c.X - 199, c.Y - 90), got);
    ASSERT_EQ(got.size(), 2);
    for (const TUserDefPoint& p : got) {
        EXPECT_NEAR(p.LineL(c), r, 1e-6);
        const double ang = std::atan2(p.Y - c.Y, p.X - c.X); // below the centre: in the arc's range
        EXPECT_LT(ang, 0);
    }
    TPointsSet list;
    EXPECT_EQ(AppendPointToList(list, {1, 2}), 0);
    EXPECT_EQ(AppendPointToList(list, {3, 4}), 1);
    ExpectPoint(list[1], 3, 4);
}
