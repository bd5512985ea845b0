#include "EditingFixture.h"

#include "kernel/ViewTransform.h"
#include "commands/ObjRotateFm.h"
#include <QLineEdit>
#include "records/PropertyText.h"
#include "ProjectFixture.h"
#include "commands/ArrayObjectFm.h"
#include "commands/UIRibbonCommandManger.h"
#include <QSpinBox>
#include <QTest>
#include <QPushButton>
#include "streams/LineStreams.h"

#include <numbers>

namespace {
using EditActionsTest = EditingFixture;

TEST_F(EditActionsTest, MoveShiftsTheSelectedLineAndArc)
{
    AddLine(0, 0, 10, 0);
    TLine arc = GetLineFromTwoPoint({10, 0}, {0, 10});
    arc.po = {0, 0};
    arc.r = 10;
    AppendOlinesToMylines({TLine{}, arc});
    AddLine(50, 50, 60, 50); // not selected
    SelectGroup(1);
    SelectGroup(2);
    cmds.Edit.StartMoveMode();
    Click(0, 0);
    Click(10, 5);
    ExpectPoint(P(1, 0), 10, 5);
    ExpectPoint(P(1, 1), 20, 5);
    ExpectPoint(P(2, 0), 20, 5);
    ExpectPoint(GetMylinesLine(2).po, 10, 5);
    EXPECT_EQ(GetMylinesLine(2).r, 10);
    ExpectPoint(P(3, 0), 50, 50);
    EXPECT_FALSE(modes.Modes.isMoveObjectMode);
    EXPECT_EQ(GetSelectedLinesCount(), 0);
}

TEST_F(EditActionsTest, PickPhaseThenCopyPlacesOneCopyPerClickAndEnterEnds)
{
    AddLine(0, 0, 10, 0);
    cmds.Edit.StartCopyMode();
    EXPECT_EQ(modes.MouseDownCount, -100);
    Click(5, 0); // picks the line
    EXPECT_EQ(GetSelectedLinesCount(), 1);
    cmds.Edit.EnterCommand();
    EXPECT_EQ(modes.MouseDownCount, 0);
    Click(0, 0);
    Click(0, 10);
    Click(0, 20);
    ASSERT_EQ(GetMylinesGroupCount(), 3);
    ExpectPoint(P(2, 0), 0, 10);
    ExpectPoint(P(3, 1), 10, 20);
    cmds.Edit.EnterCommand(); // copies placed: the mode ends, the selection stays
    EXPECT_FALSE(modes.Modes.isCopyObjectMode);
    EXPECT_EQ(GetSelectedLinesCount(), 1);
}

TEST_F(EditActionsTest, CopyModeGivesCopiedPicturesTheirOwnAttachment)
{
    ProgramProjectScope project; // the program's project holds the attachments
    TLine frame = GetLineFromTwoPoint({0, 0}, {10, 0});
    const QByteArray picture("picture bytes");
    AppendLineStream(frame, &picture, true);
    AppendOlinesToMylines({TLine{}, frame});
    SelectGroup(1);
    cmds.Edit.StartCopyMode();
    Click(0, 0);
    Click(0, 10);
    ASSERT_EQ(GetMylinesGroupCount(), 2);
    const TLine copy = GetMylinesLine(2);
    EXPECT_NE(int(copy.tagD), int(frame.tagD));
    TLine source = GetMylinesLine(1);
    const QByteArray replaced("replaced");
    AppendLineStream(source, &replaced, true);
    QByteArray bytes;
    bool isPicture = false;
    ASSERT_TRUE(GetLineStream(copy, bytes, isPicture));
    EXPECT_EQ(bytes, picture);
}

TEST_F(EditActionsTest, ArrayCommandLaysOutCopiesThroughItsDialog)
{
    RegisterUIRibbonCommandManger();
    cmds.Register();
    // The dialog as the user fills it: 2 rows 5 apart, 3 columns 10 apart, 90 degrees.
    QList<TOLines> shown;
    cmds.Edit.ArrayDialog = [&](const TOLines& o) {
        shown.append(o);
        TArrayObjectFm form;
        form.Olines = o;
        form.FormInitialize(pm.GetActiveWindowData());
        EXPECT_EQ(form.SpinEdit1()->value(), 1); // a page without stored settings
        EXPECT_EQ(form.Edit1()->text(), QStringLiteral("5"));
        EXPECT_EQ(form.Edit3()->text(), QStringLiteral("0"));
        form.SpinEdit1()->setValue(2);
        form.SpinEdit2()->setValue(3);
        form.Edit2()->setText(QStringLiteral("10"));
        form.Edit3()->setText(QStringLiteral("90"));
        form.Button1Click();
    };
    AddLine(1, 1, 2, 1);
    AddLine(50, 50, 60, 50);
    SelectAllLines();
    GetUIRibbonCommandManger()->OnCommandExecute(51); // two objects: nothing
    EXPECT_TRUE(shown.isEmpty());
    ClearMylinesStore();
    AddLine(1, 1, 2, 1);
    SelectGroup(1);
    GetUIRibbonCommandManger()->OnCommandExecute(51);
    ASSERT_EQ(shown.size(), 1);
    ASSERT_EQ(GetMylinesGroupCount(), 6);
    ExpectPoint(P(2, 0), -4, 1); // row 1 of column 0, turned onto -X
    ExpectPoint(P(3, 0), 1, 11); // column 1 along Y
    ExpectPoint(P(6, 0), -4, 21);
    EXPECT_EQ(GetSelectedLinesCount(), 0);
    const TLine& kept = pm.GetActiveWindowData()->Line12;
    EXPECT_EQ(GetLineValue(kept, QStringLiteral("colCount=")), 3);
    EXPECT_EQ(GetLineValue(kept, QStringLiteral("angle=")), 90);

    // The next opening shows the last settings; a row spacing of "1a" empties.
    TArrayObjectFm again;
    again.FormInitialize(pm.GetActiveWindowData());
    EXPECT_EQ(again.SpinEdit2()->value(), 3);
    EXPECT_EQ(again.Edit2()->text(), QStringLiteral("10"));
    again.Edit1()->setText(QStringLiteral("1"));
    again.Edit1()->setText(QStringLiteral("1a"));
    EXPECT_TRUE(again.Edit1()->text().isEmpty());

    // Templates get no dialog.
    ClearMylinesStore();
    AddLine(0, 0, 1, 0, 7655);
    SelectGroup(1);
    GetUIRibbonCommandManger()->OnCommandExecute(51);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(GetSelectedLinesCount(), 0);
    UnregisterUIRibbonCommandManger();
}

// Rows and columns as large as the fields allow would ask for a billion
// copies: the array is refused with a message before anything is made, and
// the dialog stays open for other numbers.
TEST_F(EditActionsTest, AnArrayTooLargeForThePageIsRefused)
{
    RegisterUIRibbonCommandManger();
    cmds.Register();
    bool stayed = false;
    cmds.Edit.ArrayDialog = [&](const TOLines& o) {
        TArrayObjectFm form;
        form.Olines = o;
        form.FormInitialize(pm.GetActiveWindowData());
        form.SpinEdit1()->setValue(10000);
        form.SpinEdit2()->setValue(100000);
        form.show();
        QPushButton* ok = form.findChild<QPushButton*>(QStringLiteral("Button1"));
        ASSERT_TRUE(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        stayed = form.isVisible();
    };
    AddLine(1, 1, 2, 1);
    SelectGroup(1);
    GetUIRibbonCommandManger()->OnCommandExecute(51);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("阵列对象过多")))
        << MessageRecorder::current()->lastText().toStdString();
    UnregisterUIRibbonCommandManger();
}

TEST_F(EditActionsTest, RotateTurnsByTheDirectionOrByTheDialog)
{
    AddLine(10, 0, 20, 0);
    SelectGroup(1);
    cmds.Edit.StartRotateMode();
    Click(0, 0);
    Click(0, 10);
    ExpectPoint(P(1, 0), 0, 10);
    ExpectPoint(P(1, 1), 0, 20);

    // The dialog closed with "关闭": angle 0 about (0, 0), nothing moves.
    SelectGroup(1);
    cmds.Edit.RotateDialog = [](const TLine&, TUserDefPoint& base, double& angle) {
        base = {0, 0};
        angle = 0;
    };
    cmds.Edit.StartRotateMode();
    Click(0, 0);
    Click(10, 10);
    ExpectPoint(P(1, 0), 0, 10);
    ExpectPoint(P(1, 1), 0, 20);
}

TEST_F(EditActionsTest, MirrorAddsMirroredLineAndArcOrReplacesThem)
{
    AddLine(1, 0, 5, 2);
    TLine arc = GetLineFromTwoPoint({12, 0}, {10, 2});
    arc.po = {10, 0};
    arc.r = 2;
    AppendOlinesToMylines({TLine{}, arc});
    SelectAllLines();
    cmds.Edit.StartMirrorMode();
    Click(0, 0);
    Click(0, 10);
    ASSERT_EQ(GetMylinesGroupCount(), 4);
    ExpectPoint(P(3, 0), -1, 0);
    ExpectPoint(P(3, 1), -5, 2);
    ExpectPoint(GetMylinesLine(4).po, -10, 0);
    EXPECT_EQ(GetMylinesLine(4).r, -2);

    // The dialog asks to remove the sources.
    ClearMylinesStore();
    AddLine(1, 0, 5, 2);
    SelectGroup(1);
    cmds.Edit.MirrorDialog = [](TLine& axis) {
        axis.lsDeleted = true;
        return true;
    };
    cmds.Edit.StartMirrorMode();
    Click(0, 0);
    Click(0, 10);
    ASSERT_EQ(GetMylinesGroupCount(), 1);
    ExpectPoint(P(1, 0), -1, 0);
}

TEST_F(EditActionsTest, TrimRemovesThePickedPiece)
{
    AddLine(0, 0, 30, 0);
    AddLine(10, -5, 10, 5);
    AddLine(20, -5, 20, 5);
    cmds.Edit.StartTrimMode();
    for (double x : {5.0, 10.0, 20.0})
        Click(x, x == 5.0 ? 0 : 4);
    Click(0, 0, TMouseButton::mbRight); // ends the pick phase
    Click(15, 0);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 4);
    const TOLines& trimmed = page[3];
    ASSERT_EQ(trimmed.size(), 3);
    ExpectPoint(trimmed[1].ExtractPoint(0), 0, 0);
    ExpectPoint(trimmed[1].ExtractPoint(1), 10, 0);
    ExpectPoint(trimmed[2].ExtractPoint(0), 20, 0);
    ExpectPoint(trimmed[2].ExtractPoint(1), 30, 0);

    cmds.Edit.EnterCommand();
    EXPECT_FALSE(modes.Modes.isTrimObjectMode);
    EXPECT_EQ(GetSelectedLinesCount(), 0);

    // One crossing: the part on the far side of the click stays.
    ClearMylinesStore();
    AddLine(0, 0, 30, 0);
    AddLine(10, -5, 10, 5);
    SelectAllLines();
    cmds.Edit.TrimSelectedLine(1, {5, 0});
    const TOLines kept = GetMylinesOlinesSet()[2];
    ASSERT_EQ(kept.size(), 2);
    ExpectPoint(kept[1].ExtractPoint(0), 10, 0);
    ExpectPoint(kept[1].ExtractPoint(1), 30, 0);
}

TEST_F(EditActionsTest, ExtendStopsAtTheNearerLineAndClosesArcs)
{
    AddLine(0, 0, 10, 0);
    AddLine(30, -5, 30, 5);
    AddLine(20, -5, 20, 5);
    SelectAllLines();
    cmds.Edit.StartExtendMode();
    Click(0, 0, TMouseButton::mbRight);
    Click(9, 0);
    ExpectPoint(P(1, 0), 0, 0);
    ExpectPoint(P(1, 1), 20, 0);

    // A quarter arc of radius 10 about the origin, a vertical line at x = -5.
    ClearMylinesStore();
    TLine arc = GetLineFromTwoPoint({10, 0}, {0, 10});
    arc.po = {0, 0};
    arc.r = 10;
    AppendOlinesToMylines({TLine{}, arc});
    AddLine(-5, 0, -5, 20);
    SelectAllLines();
    cmds.Edit.ExtendSelectedLine(1, {0.5, 9.99});
    const TLine extended = GetMylinesLine(1);
    ExpectPoint(extended.ExtractPoint(0), 10, 0);
    EXPECT_NEAR(extended.ExtractPoint(1).X, -5, 1e-9);
    EXPECT_NEAR(extended.ExtractPoint(1).Y, std::sqrt(75.0), 1e-9);
}

TEST_F(EditActionsTest, ZoomInStopsAtTheLimitAndZoomWindowFitsTheBox)
{
    TWindowData* w = pm.GetActiveWindowData();
    TViewTransform v(w->Line24);
    v.SetView(0, 0, 2e-4);
    cmds.Edit.ZoomInCommand();
    EXPECT_NEAR(v.Scale(), 1.8e-4, 1e-12);
    EXPECT_NEAR(v.GetUserPoint({500, 500}).X, 0.1, 1e-9); // the centre stays
    cmds.Edit.ZoomInCommand();
    EXPECT_TRUE(window.status.isEmpty());
    v.SetView(0, 0, 9e-5);
    cmds.Edit.ZoomInCommand();
    EXPECT_EQ(window.status, QStringLiteral("图形已经无法缩放"));
    EXPECT_EQ(v.Scale(), 9e-5);

    v.SetView(0, 0, 1);
    cmds.Edit.StartZoomWindowMode();
    Click(100, 100);
    Click(100, 300); // one screen column: the view stays
    EXPECT_EQ(v.Scale(), 1);
    EXPECT_EQ(w->fontSize, 17);
    Click(100, 100);
    Click(300, 200); // 200 x 100 pixels, width-bound
    EXPECT_NEAR(v.Scale(), 0.2, 1e-12);
    EXPECT_NEAR(v.X0(), 100, 1e-9);
    EXPECT_NEAR(v.Y0(), 150 - 0.2 * 500, 1e-9);
    EXPECT_TRUE(modes.Modes.isZoomWindowMode);

    Click(10, 10);
    cmds.Edit.EnterCommand(); // forgets the corner, mode off
    EXPECT_TRUE(modes.AnchorPoints.isEmpty());
    EXPECT_FALSE(modes.Modes.isZoomWindowMode);
}

TEST_F(EditActionsTest, EnterFinishesIndicatorAndLeadLines)
{
    TWindowData* w = pm.GetActiveWindowData();
    SetLineValue(w->measureLine, QStringLiteral("IsNotShow="), 1);
    modes.StartPolyLineMode(123456789);
    modes.Modes.isIndicatorLineMode = true;
    Click(0, 0);
    modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen({0, 0}));
    modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen({10, 10}));
    modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen({20, 10}));
    cmds.Edit.EnterCommand();
    ASSERT_EQ(GetMylinesLineCount(), 2);
    EXPECT_EQ(GetMylinesLine(1).LineGroupUseType, 1919);
    EXPECT_EQ(GetMylinesLine(2).LineColor, 0xFF0000);
    EXPECT_EQ(GetLineValue(GetMylinesLine(1), QStringLiteral("IsNotShow=")), 1);
    EXPECT_FALSE(modes.Modes.isPolyLineMode);

    ClearMylinesStore();
    w->enviromentStyleType = 2;
    modes.StartPolyLineMode(0);
    for (const auto& p : {TUserDefPoint{0, 0}, TUserDefPoint{10, 0}, TUserDefPoint{10, 10}})
        modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
    cmds.Edit.EnterCommand();
    ASSERT_EQ(GetMylinesLineCount(), 2);
    EXPECT_EQ(GetLineValue(GetMylinesLine(1), QStringLiteral("LineCount=")), 2);
    EXPECT_EQ(GetLineValue(GetMylinesLine(1), QStringLiteral("isRoad=")), 1);
}

// In selection mode a rectangle dragged to the right selects the objects
// wholly inside it; dragged to the left also those crossing its edges.
TEST_F(EditActionsTest, SelectionRectangleIsAWindowToTheRightAndCrossingToTheLeft)
{
    AddLine(2, 2, 4, 4);         // inside
    AddLine(8, 5, 30, 5);        // across the right edge
    AddLine(100, 100, 110, 100); // outside
    auto selected = [] {
        QList<int> groups;
        for (int i = 1; i <= GetMylinesLineCount(); ++i)
            if (GetMylinesLine(i).lsSelected)
                groups.append(GetMylinesLine(i).LineGroupXh);
        return groups;
    };
    auto press = [&](double x, double y) {
        modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen({x, y}));
    };
    modes.StartSelectMode();
    press(-5, -5);
    press(10, 10);
    EXPECT_EQ(selected(), (QList<int>{1}));
    EXPECT_EQ(modes.SelectedOlinesSet.size(), 2);
    EXPECT_TRUE(modes.Modes.isSelectObjectMode);

    for (int i = 1; i <= GetMylinesLineCount(); ++i)
        Mylines().Lines[i].lsSelected = false;
    press(10, 10);
    press(-5, -5);
    EXPECT_EQ(selected(), (QList<int>{1, 2}));
    EXPECT_EQ(modes.SelectedOlinesSet.size(), 3);
}

TEST_F(EditActionsTest, EnterEndsThePickPhaseOfMirror)
{
    AddLine(1, 0, 5, 0);
    cmds.Edit.StartMirrorMode();
    EXPECT_EQ(modes.MouseDownCount, -100);
    cmds.Edit.EnterCommand();
    EXPECT_EQ(modes.MouseDownCount, 0);
    cmds.Edit.EnterCommand(); // a mode that does nothing more with Enter
    EXPECT_TRUE(modes.Modes.isMirrorObjectMode);
}
} // namespace

namespace {
TEST(ObjRotateFmTest, InitialisesFromTheLineAndRefusesBadInput)
{
    TobjRotateFm form;
    form.FormInitialize(GetLineFromTwoPoint({1, 2}, {1, 5}));
    EXPECT_EQ(form.EditX()->text(), QStringLiteral("1"));
    EXPECT_EQ(form.EditAngle()->text(), QStringLiteral("90"));
    form.EditAngle()->setText(QStringLiteral("400"));
    EXPECT_EQ(form.EditAngle()->text(), QStringLiteral("90"));
    form.EditX()->setText(QStringLiteral("abc"));
    EXPECT_EQ(form.EditX()->text(), QStringLiteral("1"));
    form.EditAngle()->setText(QStringLiteral("-45"));
    form.OkClick();
    EXPECT_EQ(form.RoatateAngle, -45);
    ExpectPoint(form.basePoint, 1, 2);

    TobjRotateFm closed;
    closed.FormInitialize(GetLineFromTwoPoint({1, 2}, {1, 5}));
    closed.CloseClick();
    EXPECT_EQ(closed.RoatateAngle, 0);
    ExpectPoint(closed.basePoint, 0, 0);
}
} // namespace

namespace {
TEST_F(EditActionsTest, VertexEditMovesOnlyTheVerticesOfThePickedEnd)
{
    TLine a = GetLineFromTwoPoint({0, 0}, {10, 0});
    TLine b = GetLineFromTwoPoint({10, 0}, {10, 10});
    a.LineGroupUseType = b.LineGroupUseType = 31;
    AppendOlinesToMylines({TLine{}, a, b});
    AddLine(50, 50, 60, 50);
    SelectAllLines();
    EXPECT_FALSE(cmds.Edit.TogglePolyLineEdit(true)); // two objects selected
    modes.ResetDrawingModesAndSelection();
    SelectGroup(1);
    ASSERT_TRUE(cmds.Edit.TogglePolyLineEdit(true));

    Click(0.5, 0.5); // the first vertex
    EXPECT_EQ(modes.MouseDownCount, 2);
    Click(-5, -5);
    const TOLines first = GetMylinesOlinesSet()[2];
    ExpectPoint(first[1].ExtractPoint(0), -5, -5);
    ExpectPoint(first[1].ExtractPoint(1), 10, 0);
    ExpectPoint(first[2].ExtractPoint(0), 10, 0);

    SelectGroup(2);
    Click(10, 0); // the shared vertex: end of line 1, start of line 2
    Click(12, 2);
    const TOLines moved = GetMylinesOlinesSet()[2];
    ExpectPoint(moved[1].ExtractPoint(1), 12, 2);
    ExpectPoint(moved[2].ExtractPoint(0), 12, 2);
    ExpectPoint(moved[2].ExtractPoint(1), 10, 10);
    cmds.Edit.EnterCommand();
    EXPECT_FALSE(modes.Modes.isPolyLineEditMode);
}
} // namespace
