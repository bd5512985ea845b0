#include "kernel/ViewTransform.h"
#include "kernel/LineConstruct.h"
#include "records/GEOUnit.h"

#include <gtest/gtest.h>

namespace {
struct View
{
    View(double x0, double y0, double scale, int w = 200, int h = 100) : t(line)
    {
        t.SetSurface(w, h);
        t.SetView(x0, y0, scale);
    }
    TLine line;
    TViewTransform t;
};

TLines Store(const QList<TLine>& lines)
{
    TLines s;
    s.Lines << TLine() << lines;
    s.LineNumber = int(lines.size());
    return s;
}
TLine L(double x1, double y1, double x2, double y2) { return TLineHelper::GetLineFromTwoPoint({x1, y1}, {x2, y2}); }
TLine CircleAt(double x, double y, double r) { return CreateCircleLine({x, y}, r); }
} // namespace

TEST(ViewTransform, ForwardAndBack)
{
    View v(10, 20, 0.5);
    const TUserDefPoint s = v.t.userToViewer({15, 30});
    EXPECT_DOUBLE_EQ(s.X, 10);
    EXPECT_DOUBLE_EQ(s.Y, 80);
    const TUserDefPoint u = v.t.GetUserPoint(s);
    EXPECT_DOUBLE_EQ(u.X, 15);
    EXPECT_DOUBLE_EQ(u.Y, 30);
    EXPECT_EQ(v.t.UserToViewerInteger({11.25, 20}), QPoint(2, 100)); // 2.5 -> 2
    v.t.UpdateVisibleCorner();
    EXPECT_DOUBLE_EQ(v.line.Points[1].X, 110);
    EXPECT_DOUBLE_EQ(v.line.Points[1].Y, 70);
    View unset(10, 20, 0);
    EXPECT_EQ(unset.t.CalcuXPosition(15), 0);
    EXPECT_EQ(unset.t.CalcuYPosition(15), 0);
}

TEST(ViewTransform, ZoomAllFitsWithoutMargin)
{
    View v(0, 0, 1);
    const TUserDefRect wide{0, 0, 400, 20}; // wider than the 200 x 100 surface
    v.t.ZoomAll(&wide, 200, 100);
    EXPECT_DOUBLE_EQ(v.t.Scale(), 2);
    EXPECT_DOUBLE_EQ(v.t.X0(), 0);
    EXPECT_DOUBLE_EQ(v.t.Y0(), 10 - 2 * 50);
    const TUserDefRect tall{0, 0, 20, 400};
    v.t.ZoomAll(&tall, 200, 101);
    EXPECT_DOUBLE_EQ(v.t.Scale(), 400.0 / 101);
    EXPECT_DOUBLE_EQ(v.t.Y0(), 0);
    EXPECT_DOUBLE_EQ(v.t.X0(), 10 - 400.0 / 101 * 100);
    v.t.ZoomAll(nullptr, 200, 100);
    EXPECT_EQ(v.t.Scale(), 1);
    EXPECT_EQ(v.t.X0(), 0);
    EXPECT_EQ(v.t.Y0(), 0);
    const TUserDefRect point{5, 5, 5, 5};
    v.t.ZoomAll(&point, 200, 100);
    EXPECT_GT(v.t.Scale(), 0);
}

TEST(ViewTransform, WheelAndPanKeepThePointUnderTheMouse)
{
    View v(3, 4, 0.25);
    const QPointF mouse(37, 61);
    const TUserDefPoint before = v.t.GetUserPoint(mouse);
    ASSERT_TRUE(v.t.MagnifyOnMouseWheel(mouse, true));
    TUserDefPoint after = v.t.GetUserPoint(mouse);
    EXPECT_NEAR(after.X, before.X, 1e-12);
    EXPECT_NEAR(after.Y, before.Y, 1e-12);
    ASSERT_TRUE(v.t.MagnifyOnMouseWheel(mouse, false));
    after = v.t.GetUserPoint(mouse);
    EXPECT_NEAR(after.X, before.X, 1e-12);
    EXPECT_NEAR(after.Y, before.Y, 1e-12);
    EXPECT_NEAR(v.t.Scale(), 0.25 * 0.99, 1e-15);

    View tiny(0, 0, 0.9e-4);
    EXPECT_FALSE(tiny.t.MagnifyOnMouseWheel(mouse, true));
    EXPECT_EQ(tiny.t.Scale(), 0.9e-4);

    // Dragging moves the drawing with the mouse.
    const QPointF anchor(50, 50), to(80, 30);
    const TUserDefPoint grabbed = v.t.GetUserPoint(anchor);
    v.t.BeginPan();
    v.t.PanTo(anchor, to);
    after = v.t.GetUserPoint(to);
    EXPECT_NEAR(after.X, grabbed.X, 1e-12);
    EXPECT_NEAR(after.Y, grabbed.Y, 1e-12);
}

TEST(ViewTransform, HitTestsPickTheRightLine)
{
    View v(0, 0, 1, 200, 200);
    // Two overlapping horizontals at y 100 (screen row 100), a vertical at x 150.
    TLine deleted = L(0, 50, 100, 50);
    deleted.lsDeleted = true;
    TLine hidden = L(0, 30, 100, 30);
    hidden.tag1 = 999;
    const TLines s = Store({L(0, 100, 100, 100), L(20, 100, 80, 100), L(150, 20, 150, 180), deleted, hidden});
    TUserDefRect extents{1e30, 1e30, 1e30, 1e30};
    // Overlap: the line stored later wins.
    EXPECT_EQ(MouseOnLineEx(s, v.t, {50, 100}), 2);
    EXPECT_EQ(MouseOnLine(s, v.t, {50, 101}, extents), 2);
    EXPECT_EQ(extents.Right, 150); // computed on first use
    // Vertical line: 10 pixels to either side for the wide test, 3 for the narrow one.
    EXPECT_EQ(MouseOnLineEx(s, v.t, {159.5, 100}), 3);
    EXPECT_EQ(MouseOnLineEx(s, v.t, {140.5, 100}), 3);
    EXPECT_EQ(MouseOnLineEx(s, v.t, {161, 100}), 0);
    // Also beside the outermost line of the page, not only within 0.1 units of it.
    EXPECT_EQ(MouseOnLine(s, v.t, {152.9, 100}, extents), 3);
    EXPECT_EQ(MouseOnLine(s, v.t, {154, 100}, extents), 0);
    // Deleted and hidden lines.
    EXPECT_EQ(MouseOnLineEx(s, v.t, {50, 150}), 4);
    EXPECT_EQ(MouseOnLine(s, v.t, {50, 150}, extents), 0);
    EXPECT_EQ(MouseOnLine(s, v.t, {50, 170}, extents), 0);
    EXPECT_EQ(MouseOnLineEx(s, v.t, {50, 170}), 5);
    // Of two lines within the tolerance the nearer one, whichever is stored later.
    const TLines near = Store({L(0, 100, 100, 100), L(0, 108, 100, 108)});
    EXPECT_EQ(MouseOnLineEx(near, v.t, {50, 97}), 1);
    EXPECT_EQ(MouseOnLineEx(near, v.t, {50, 93}), 2);
    // A small circle on a line (a hole on a contour): a click inside it is
    // on the circle, stored before or after the line; the smaller of two
    // nested ones first; a circle wider than twice the tolerance takes only
    // the clicks near its own line.
    TLine hole = CircleAt(100, 100, 8), wide = CircleAt(100, 100, 25), ring = CircleAt(100, 100, 4);
    const TLine contour = L(0, 100, 200, 100);
    EXPECT_EQ(MouseOnLineEx(Store({hole, contour}), v.t, {104, 100}), 1);
    EXPECT_EQ(MouseOnLineEx(Store({contour, hole}), v.t, {103, 102}), 2);
    EXPECT_EQ(MouseOnLineEx(Store({ring, hole, contour}), v.t, {101, 100}), 1);
    EXPECT_EQ(MouseOnLineEx(Store({ring, hole, contour}), v.t, {106, 100}), 2);
    EXPECT_EQ(MouseOnLineEx(Store({wide, contour}), v.t, {110, 101}), 2);
    EXPECT_EQ(MouseOnLineEx(Store({contour, wide}), v.t, {125, 105}), 2);
    // Far away and empty page.
    EXPECT_EQ(MouseOnLineEx(s, v.t, {199, 1}), 0);
    TUserDefRect none{1e30, 1e30, 1e30, 1e30};
    EXPECT_EQ(MouseOnLineEx(Store({}), v.t, {50, 100}), 0);
    EXPECT_EQ(MouseOnLine(Store({}), v.t, {50, 100}, none), 0);
}
