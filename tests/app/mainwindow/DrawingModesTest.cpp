#include "mainwindow/DrawingModes.h"

#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModeCommands.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
// A drawing window of 1000 x 1000 pixels at one drawing unit per pixel,
// with plain hit tests on the page store.
class FakeWindow : public IDrawingWindow
{
public:
    TUserDefPoint ScreenToUser(const QPointF& p) override { return {p.x(), 1000 - p.y()}; }
    QPointF UserToScreen(const TUserDefPoint& p) override { return {p.X, 1000 - p.Y}; }
    int MouseOnLineEx(const QPointF& p) override { return Hit(p, 10); }
    int MouseOnLine(const QPointF& p) override { return Hit(p, 3); }
    double PixelsToUserLength(double pixels) override { return pixels; }
    void Redraw() override { ++redraws; }
    void ExecuteCommand(quint32 id) override { commands.append(id); }
    int redraws = 0;
    QList<quint32> commands;

private:
    int Hit(const QPointF& screen, double tolerance)
    {
        const TUserDefPoint u = ScreenToUser(screen);
        const TLines& s = Mylines();
        for (int i = 1; i <= GetLinesLastIndex(s); ++i) {
            const TLine& l = s.Lines[i];
            double d;
            if (l.IsArc()) {
                d = std::abs(GetDistanceOfTwoPoint(u, l.po) - std::abs(l.r));
            } else {
                const TUserDefPoint a = l.ExtractPoint(0), b = l.ExtractPoint(1);
                const double len2 = (b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y);
                const double t = std::clamp(((u.X - a.X) * (b.X - a.X) + (u.Y - a.Y) * (b.Y - a.Y)) / len2, 0.0, 1.0);
                d = std::hypot(u.X - a.X - t * (b.X - a.X), u.Y - a.Y - t * (b.Y - a.Y));
            }
            if (d <= tolerance)
                return i;
        }
        return 0;
    }
};

class DrawingModesTest : public ::testing::Test
{
protected:
    void SetUp() override { ClearMylinesStore(); }
    void TearDown() override { ClearMylinesStore(); }

    // A left click at a drawing point.
    void Click(double x, double y, TShiftState extra = 0)
    {
        const QPointF p = window.UserToScreen({x, y});
        modes.MPaintBoxMouseMove(0, p);
        modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft | extra, p);
        modes.MPaintBoxMouseUp(TMouseButton::mbLeft, extra, p);
    }
    void DoubleClick(double x, double y)
    {
        Click(x, y);
        Click(x, y, ssDouble);
        modes.MPaintBoxDblClick();
    }
    static void AddLine(double x1, double y1, double x2, double y2)
    {
        AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({x1, y1}, {x2, y2})});
    }
    static TOLinesSet Page() { return GetMylinesOlinesSet(); }

    FakeWindow window;
    TDrawingModes modes{window};
};
} // namespace

TEST_F(DrawingModesTest, PolylineCollectsClicksAndDoubleClickMakesOneObject)
{
    modes.StartPolyLineMode(0);
    Click(0, 0);
    Click(0, 0); // a repeated point gives no line
    Click(100, 0);
    DoubleClick(100, 50);
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size(), 2);
    const TOLines& o = page[1];
    ASSERT_EQ(o.size(), 3); // the double click's press adds no point
    for (int i = 1; i < o.size(); ++i) {
        EXPECT_EQ(o[i].LineGroupUseType, 31);
        EXPECT_TRUE(o[i].lsSelected);
    }
    EXPECT_DOUBLE_EQ(o[2].Points[1].Y, 50);
    EXPECT_FALSE(modes.AnyDrawingMode());
}

TEST_F(DrawingModesTest, RectangleAndSelectorOutlines)
{
    modes.StartRectangleMode(0);
    Click(0, 0);
    Click(40, 30);
    ASSERT_EQ(Page().size(), 2);
    const TOLines rect = Page()[1];
    ASSERT_EQ(rect.size(), 5);
    EXPECT_EQ(rect[1].LineGroupUseType, 3);
    EXPECT_DOUBLE_EQ(rect[1].Points[1].X, 40);
    EXPECT_DOUBLE_EQ(rect[1].Points[1].Y, 0);
    EXPECT_TRUE(window.commands.isEmpty()); // nothing else on the page

    // A second rectangle on a page with lines copies its inside as a picture.
    modes.StartRectangleMode(0);
    Click(100, 100);
    Click(150, 120);
    EXPECT_EQ(window.commands, QList<quint32>{22});

    modes.StartWindowPickOutlineMode();
    Click(200, 200);
    Click(220, 230);
    modes.StartCrossingPickOutlineMode();
    Click(300, 300);
    Click(320, 330);
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size(), 5);
    EXPECT_EQ(page[3][1].LineGroupUseType, 28);
    EXPECT_EQ(page[3][1].LineColor, clGreen);
    EXPECT_EQ(GetLineValue(page[3][1], "selectObjectType="), 1);
    EXPECT_EQ(page[4][1].LineColor, clBlue);
    EXPECT_EQ(GetLineValue(page[4][1], "selectObjectType="), 0);
}

TEST_F(DrawingModesTest, CircleNeedsDistinctCentreAndRim)
{
    modes.StartCircleMode();
    Click(10, 10);
    Click(10, 10);
    EXPECT_EQ(Page().size(), 0);
    modes.StartCircleMode();
    Click(10, 10);
    Click(13, 14);
    ASSERT_EQ(Page().size(), 2);
    const TLine c = Page()[1][1];
    EXPECT_EQ(c.LineGroupUseType, 2);
    EXPECT_DOUBLE_EQ(c.r, 5);
    EXPECT_DOUBLE_EQ(c.po.X, 10);
    EXPECT_TRUE(c.IsCircle());
}

TEST_F(DrawingModesTest, ArcAndItsFallbacks)
{
    const struct
    {
        TUserDefPoint p1, p2, p3;
        int objects; // 0 or 1 made
        int kind;
        bool arc;
        TUserDefPoint end; // end point of the line made
    } cases[] = {
        {{0, 0}, {50, 50}, {100, 0}, 1, 1, true, {100, 0}},
        {{0, 0}, {30, 40}, {0, 0}, 1, 31, false, {30, 40}}, // first and third coincide
        {{0, 0}, {50, 0}, {100, 0}, 1, 1, false, {100, 0}}, // second between the others
        {{0, 0}, {150, 0}, {100, 0}, 0, 0, false, {}},      // one line, second outside
        {{5, 5}, {5, 5}, {5, 5}, 0, 0, false, {}},          // all coincide
    };
    for (const auto& c : cases) {
        ClearMylinesStore();
        modes.StartArcMode();
        Click(c.p1.X, c.p1.Y);
        Click(c.p2.X, c.p2.Y);
        Click(c.p3.X, c.p3.Y);
        const TOLinesSet page = Page();
        ASSERT_EQ(page.size(), c.objects ? 2 : 0) << c.p2.X;
        EXPECT_FALSE(modes.Modes.isArcMode);
        if (!c.objects)
            continue;
        const TLine l = page[1][1];
        EXPECT_EQ(l.LineGroupUseType, c.kind);
        EXPECT_EQ(l.IsArc(), c.arc);
        EXPECT_NEAR(l.Points[1].X, c.end.X, 1e-9);
        EXPECT_NEAR(l.Points[1].Y, c.end.Y, 1e-9);
    }
}

TEST_F(DrawingModesTest, AngleDimensionInsideAndReflex)
{
    const double a = std::numbers::pi / 3;
    const struct
    {
        TUserDefPoint p2;
        double angle;
    } cases[] = {
        {{60 * std::cos(a / 2), 60 * std::sin(a / 2)}, a},
        {{-45, -20}, 2 * std::numbers::pi - a},
        // An arc about the vertex: the line of the first leg meets its circle at P1 too.
        {{50 * std::cos(a / 2), 50 * std::sin(a / 2)}, a},
    };
    for (const auto& c : cases) {
        ClearMylinesStore();
        AddLine(0, 0, 100, 0);
        AddLine(0, 0, 100 * std::cos(a), 100 * std::sin(a));
        modes.StartAngleDimensionMode();
        Click(50, 0);
        Click(c.p2.X, c.p2.Y);
        Click(50 * std::cos(a), 50 * std::sin(a));
        const TOLinesSet page = Page();
        ASSERT_EQ(page.size(), 4);
        EXPECT_EQ(page[3][1].LineGroupUseType, 18);
        EXPECT_NEAR(GetLineValue(page[3][1], "angle="), c.angle, 1e-6);
    }
}

TEST_F(DrawingModesTest, ClickSelectionShiftAddsAndMissKeeps)
{
    AddLine(0, 0, 100, 0);
    AddLine(0, 100, 100, 100);
    Click(50, 2);
    EXPECT_TRUE(Mylines().Lines[1].lsSelected);
    EXPECT_FALSE(Mylines().Lines[2].lsSelected);
    Click(50, 98, ssShift);
    EXPECT_TRUE(Mylines().Lines[1].lsSelected);
    EXPECT_TRUE(Mylines().Lines[2].lsSelected);
    Click(50, 50); // beside every line
    EXPECT_TRUE(Mylines().Lines[1].lsSelected);
    EXPECT_TRUE(Mylines().Lines[2].lsSelected);
    Click(50, 101); // a plain click replaces the selection
    EXPECT_FALSE(Mylines().Lines[1].lsSelected);
    EXPECT_TRUE(Mylines().Lines[2].lsSelected);
}

TEST_F(DrawingModesTest, SelectionModeWindowPicksWholeObjects)
{
    AddLine(10, 10, 20, 10);
    AddLine(10, 50, 200, 50); // sticks out of the window
    modes.StartSelectMode();
    Click(0, 0);
    Click(100, 100);
    EXPECT_TRUE(Mylines().Lines[1].lsSelected);
    EXPECT_FALSE(Mylines().Lines[2].lsSelected);
    EXPECT_EQ(modes.SelectedOlinesSet.size(), 2);
    EXPECT_TRUE(modes.Modes.isSelectObjectMode);
}

TEST_F(DrawingModesTest, SelectAllAndPendingObjectDrop)
{
    AddLine(0, 0, 10, 0);
    AddLine(0, 5, 10, 5);
    modes.StartCircleMode();
    modes.SelectAll();
    EXPECT_FALSE(modes.AnyDrawingMode());
    EXPECT_TRUE(Mylines().Lines[1].lsSelected && Mylines().Lines[2].lsSelected);

    modes.PlaceObject({TLine{}, GetLineFromTwoPoint({0, 0}, {4, 0})}, {2, 0});
    Click(50, 60);
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size(), 4);
    EXPECT_DOUBLE_EQ(page[3][1].Points[0].X, 48);
    EXPECT_DOUBLE_EQ(page[3][1].Points[0].Y, 60);
    EXPECT_FALSE(modes.isPlaceObjectMode);
}

TEST_F(DrawingModesTest, TwoPointModesHandTheLineToTheirFormsAndSkipCoincidentPoints)
{
    QList<TLine> texts;
    modes.Forms.TextForm = [&](const TLine& d) { texts.append(d); };
    modes.StartTextMode();
    Click(5, 5);
    Click(5, 5);
    EXPECT_TRUE(texts.isEmpty());
    modes.StartTextMode();
    Click(5, 5);
    Click(25, 5);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_DOUBLE_EQ(texts[0].Points[1].X, 25);
    EXPECT_EQ(Page().size(), 0); // the direction line is not kept

    modes.StartArrowMode();
    Click(0, 0);
    Click(0, 30);
    ASSERT_EQ(Page().size(), 2);
    EXPECT_EQ(Page()[1][1].LineGroupUseType, 59);
}

TEST_F(DrawingModesTest, DoubleClickOpensTheEditorOfTheObject)
{
    AddLine(0, 0, 100, 0);
    AddLine(0, 100, 100, 100);
    QList<TOLines> opened;
    modes.Forms.ActiveOlinesForm = [&](const TOLines& o) { opened.append(o); };
    DoubleClick(30, 101);
    ASSERT_EQ(opened.size(), 1);
    ASSERT_EQ(opened[0].size(), 2);
    EXPECT_DOUBLE_EQ(opened[0][1].Points[0].Y, 100);
    EXPECT_EQ(opened[0][1].LineGroupUseType, 1);
    DoubleClick(50, 50); // beside every line: nothing
    EXPECT_EQ(opened.size(), 1);

    // A double click that no move announced picks where it is, not where the
    // mouse was last seen.
    modes.MPaintBoxMouseMove(0, window.UserToScreen({50, 50}));
    const QPointF at = window.UserToScreen({30, 1});
    modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, at);
    modes.MPaintBoxMouseUp(TMouseButton::mbLeft, 0, at);
    modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft | ssDouble, at);
    modes.MPaintBoxDblClick();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_DOUBLE_EQ(opened[1][1].Points[0].Y, 0);
}

// Drawing modes that go take their commands with them: the modes made after
// them register their own, and a command runs into no destroyed modes.
TEST_F(DrawingModesTest, CommandsLeaveWithTheirDrawingModes)
{
    RegisterUIRibbonCommandManger();
    {
        FakeWindow other;
        TDrawingModes gone(other);
        RegisterDrawingModeCommands(gone);
        ExecuteRibbonCommand(37);
        EXPECT_TRUE(gone.Modes.isPolyLineMode);
    }
    EXPECT_FALSE(GetUIRibbonCommandManger()->IsCommandAvailable(37));
    RegisterDrawingModeCommands(modes);
    ExecuteRibbonCommand(37); // 折线
    EXPECT_TRUE(modes.Modes.isPolyLineMode);
    UnregisterUIRibbonCommandManger();
}
