// The boundary-line dialog, opened as the user opens it: by the dispatcher
// on a boundary line (a double click) and by Enter at the end of a guide
// line drawn in the boundary-line mode.
#include "HelpOffer.h"
#include "EditingFixture.h"

#include "commands/UIRibbonCommandManger.h"
#include "boundary/CaseSymbolFm.h"
#include "mainwindow/DrawingModeCommands.h"
#include "mainwindow/MainUnit.h"

#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"
#include "frames/BoundFrames.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "pick/PickOlines.h"
#include "pagestore/PageStoreHelpers.h"
#include "records/ObjectKinds.h"
#include "boundary/SectionSplit.h"
#include "sections/SectionData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

TOLines Boundary(double x, double y0, double y1, double jx = 0)
{
    TLine l = GetLineFromTwoPoint({x, y0}, {x, y1});
    l.LineGroupUseType = kMultiIndicatorLineKind;
    l.LineColor = kBoundaryLineColor;
    if (jx != 0)
        SetLineValue(l, QStringLiteral("JX="), jx);
    return {TLine(), l};
}

TOLines Rect(double x0, double y0, double x1, double y1, int kind)
{
    TOLines o = CreateRectOlines({x0, y0}, x1 - x0, y1 - y0);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

QList<double> StartXs(const TOLinesSet& s)
{
    QList<double> x;
    for (const TOLines& o : GetArrangedOlinesSetFromLeft(s))
        if (o.size() > 1)
            x.append(GetLineStartPoint(o[1]).X);
    return x;
}

TOLinesSet OfKind(int kind)
{
    TOLinesSet s;
    ExtractOlinesSetByUseTypeFromActivePage(kind, QString(), s);
    return s;
}

class CaseSymbolFmTest : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        RegisterUIRibbonCommandManger();
        RegisterDrawingModeCommands(modes);
        cmds.InstallDialogs(nullptr);
        cmds.Register();
        m_old = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TCaseSymbolFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++opened;
            if (fm && drive)
                drive(*fm);
            return d.result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_old);
        UnregisterUIRibbonCommandManger();
        EditingFixture::TearDown();
    }
    static void Exec(quint32 id) { GetUIRibbonCommandManger()->OnCommandExecute(id); }
    // A double click on the object that holds the line at the point.
    void DoubleClickObjectAt(const TUserDefPoint& p)
    {
        TOLines o = GetMylinesNearestOlines(p);
        ActiveOlinesForm(o);
    }

    TMainForm form{pm};
    std::function<void(TCaseSymbolFm&)> drive;
    int opened = 0;

private:
    TEditorFormRunner m_old;
};

} // namespace

TEST_F(CaseSymbolFmTest, DispatcherOpensTheInitialisedDialogOnItsPages)
{
    AppendOlinesToMylines(Rect(-5, -5, 30, 20, kRectangleKind));
    AppendOlinesToMylines(Boundary(0, 0, 10, 1));
    AppendOlinesToMylines(Boundary(12.5, 0, 10, 1));
    AppendOlinesToMylines(Boundary(20, 0, 10, 3));
    drive = [](TCaseSymbolFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("分界线对象"));
        QStringList tabs;
        for (int i = 0; i < fm.PageControl1->count(); ++i)
            if (fm.PageControl1->isTabVisible(i))
                tabs << fm.PageControl1->tabText(i);
        EXPECT_EQ(tabs, (QStringList{QStringLiteral("功能1 "), QStringLiteral("截面区域荷载组合计算")}));
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet1);
        EXPECT_EQ(fm.PageControl1->tabText(fm.PageControl1->indexOf(fm.TabSheet2)), QStringLiteral("功能2 "));
        EXPECT_EQ(fm.PageControl1->tabText(fm.PageControl1->indexOf(fm.TabSheet3)), QStringLiteral("功能3 "));
        // State handed to the commands of every page.
        ASSERT_EQ(fm.DirectionOlines.size(), 2);
        ASSERT_EQ(fm.Olines.size(), 2);
        ExpectPoint(GetLineStartPoint(fm.Olines[1]), 12.5, 0);
        EXPECT_EQ(StartXs(fm.BoundaryOlinesSet), (QList<double>{0, 12.5, 20}));
        EXPECT_EQ(fm.FrameOrPageObjectsOfKind(kMultiIndicatorLineKind).size(), 4);
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("0.2")); // nothing stored: the defaults
        EXPECT_EQ(fm.Edit10->text(), QStringLiteral("26"));
        EXPECT_EQ(fm.Edit13->text(), QStringLiteral("10"));
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        ASSERT_EQ(fm.StringGrid1->rowCount(), 2);
        EXPECT_EQ(fm.StringGrid1->item(0, 0)->text(), QStringLiteral("12.5"));
        EXPECT_EQ(fm.StringGrid1->item(1, 0)->text(), QStringLiteral("7.5"));
        EXPECT_EQ(fm.Button20->text(), QStringLiteral("截面等荷载分割计算(E)"));
        EXPECT_TRUE(fm.CheckBox3->isChecked());
        EXPECT_EQ(fm.SpinEdit2->value(), 12);
    };
    DoubleClickObjectAt({12.5, 5});
    EXPECT_EQ(opened, 1);
}

TEST_F(CaseSymbolFmTest, EnterAtTheEndOfAGuideLineOpensTheDialogOnTheGuideLine)
{
    TOLines seen;
    drive = [&](TCaseSymbolFm& fm) {
        seen = fm.DirectionOlines;
        EXPECT_TRUE(fm.Olines.isEmpty()); // not initialised
        EXPECT_TRUE(fm.BoundaryOlinesSet.isEmpty());
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("0.4"));
        EXPECT_EQ(fm.ComboBox1->currentIndex(), -1);
        EXPECT_EQ(fm.ComboBox1->placeholderText(), QStringLiteral("支座边界线"));
    };
    Exec(73);
    ASSERT_TRUE(modes.Modes.isBoundaryLineMode);
    for (const TUserDefPoint& p : {TUserDefPoint{0, 0}, TUserDefPoint{10, 0}, TUserDefPoint{10, 10}})
        modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
    Exec(23);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(seen.size(), 3);
    ExpectPoint(GetLineStartPoint(seen[1]), 0, 0);
    ExpectPoint(GetLineEndPoint(seen[2]), 10, 10);
    EXPECT_EQ(GetMylinesLineCount(), 0); // the guide line is not left on the page
    EXPECT_FALSE(modes.Modes.isBoundaryLineMode);
}

namespace {
double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

void SetCell(QTableWidget* g, int row, const QString& t) { g->setItem(row, 0, new QTableWidgetItem(t)); }

// Boundary lines of the page from left: start X, "JX=".
QList<std::pair<double, double>> Row()
{
    QList<std::pair<double, double>> r;
    for (const TOLines& o : GetArrangedOlinesSetFromLeft(OfKind(kMultiIndicatorLineKind)))
        if (o.size() > 1)
            r.append({GetLineStartPoint(o[1]).X, Key(o[1], "JX=")});
    return r;
}
} // namespace

TEST_F(CaseSymbolFmTest, TypeOfOneBoundaryLine)
{
    struct Case
    {
        double jx, bailey;
        int shown, choice;
        double newJx, newBailey;
    };
    const Case cases[] = {
        {0, 0, -1, -1, 0, 0}, // nothing typed, nothing chosen
        {1, 1, 4, 0, 1, 0},   // a Bailey indicator made a support is drawn as a support
        {3, 0, 2, 4, 1, 1},
        {1, 0, 0, 3, 4, 0},
    };
    for (const Case& c : cases) {
        ClearMylinesStore();
        TOLines o = Boundary(5, 0, 8, c.jx);
        SetLineValue(o[1], QStringLiteral("BeiLeiDir="), c.bailey);
        AppendOlinesToMylines(o);
        drive = [&](TCaseSymbolFm& fm) {
            EXPECT_EQ(fm.ComboBox1->currentIndex(), c.shown);
            fm.ComboBox1->setCurrentIndex(c.choice);
            EXPECT_TRUE(fm.Button11Click());
        };
        DoubleClickObjectAt({5, 4});
        const TOLinesSet s = OfKind(kMultiIndicatorLineKind);
        ASSERT_EQ(s.size(), 2);
        EXPECT_EQ(Key(s[1][1], "JX="), c.newJx);
        EXPECT_EQ(Key(s[1][1], "BeiLeiDir="), c.newBailey);
    }
}

TEST_F(CaseSymbolFmTest, RememberedValuesAndHelp)
{
    TOLines o = Boundary(5, 0, 8, 1);
    SetLineValue(o[1], QStringLiteral("D2="), 5);
    AppendOlinesToMylines(o);
    drive = [](TCaseSymbolFm& fm) {
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("5"));
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("0")); // one value stored: the others as stored
        EXPECT_EQ(fm.Edit10->text(), QStringLiteral("0"));
        EXPECT_EQ(fm.SpinEdit1->value(), 1); // one boundary line: the grid as created
        EXPECT_EQ(fm.StringGrid1->rowCount(), 1);
        fm.Button12->click();
    };
    DoubleClickObjectAt({5, 4});
    // The shipped help page, which no program opens here: its path and folder offered.
    EXPECT_TRUE(OffersHelpFolder(*MessageRecorder::current())) << MessageRecorder::current()->lastText().toStdString();
}

TEST_F(CaseSymbolFmTest, TypeOfAllBoundaryLinesOfTheFrame)
{
    AppendOlinesToMylines(Rect(-5, -5, 30, 20, kRectangleKind));
    for (double x : {0.0, 6.0, 9.0})
        AppendOlinesToMylines(Boundary(x, 0, 10, 1));
    AppendOlinesToMylines(Boundary(50, 0, 10, 1)); // outside the frame
    drive = [](TCaseSymbolFm& fm) {
        fm.ComboBox1->setCurrentIndex(3);
        EXPECT_TRUE(fm.Button19Click());
    };
    DoubleClickObjectAt({6, 5});
    EXPECT_EQ(Row(), (QList<std::pair<double, double>>{{0, 4}, {6, 4}, {9, 4}, {50, 1}}));
}

TEST_F(CaseSymbolFmTest, RowOfBoundaryLinesFromTheGrid)
{
    struct Case
    {
        bool allEnds, section;
        QList<std::pair<double, double>> row;
    };
    const Case cases[] = {
        {false, false, {{3, 3}, {5, 1}, {8, 1}, {10, 3}}},
        {true, false, {{3, 3}, {5, 3}, {8, 3}, {10, 3}}},
        // Centred on the section (top edge from 20 to 40), all region cuts.
        {false, true, {{26.5, 4}, {28.5, 4}, {31.5, 4}, {33.5, 4}}},
    };
    for (const Case& c : cases) {
        ClearMylinesStore();
        AppendOlinesToMylines(Rect(-5, -5, 50, 30, kRectangleKind));
        AppendOlinesToMylines(Boundary(3, 0, 10, 1));
        AppendOlinesToMylines(Boundary(12, 0, 10, 1));
        if (c.section)
            AppendOlinesToMylines(Rect(20, 12, 40, 20, kSectionKind));
        drive = [&](TCaseSymbolFm& fm) {
            fm.SpinEdit1->setValue(3);
            SetCell(fm.StringGrid1, 0, QStringLiteral("2"));
            SetCell(fm.StringGrid1, 1, QStringLiteral("3"));
            SetCell(fm.StringGrid1, 2, QStringLiteral("2"));
            fm.Edit13->setText(QStringLiteral("6"));
            fm.CheckBox2->setChecked(c.allEnds);
            EXPECT_TRUE(fm.Button18Click());
        };
        DoubleClickObjectAt({3, 5});
        EXPECT_EQ(Row(), c.row);
        for (const TOLines& o : OfKind(kMultiIndicatorLineKind))
            if (o.size() > 1) {
                EXPECT_EQ(o.size(), 2); // one line each
                EXPECT_NEAR(GetLineLength(o[1]), 6, 1e-9);
                EXPECT_EQ(o[1].LineColor, kBoundaryLineColor);
            }
    }
}

TEST_F(CaseSymbolFmTest, RowRefusedKeepsThePage)
{
    AppendOlinesToMylines(Rect(-5, -5, 50, 30, kRectangleKind));
    AppendOlinesToMylines(Boundary(3, 0, 10, 1));
    AppendOlinesToMylines(Boundary(12, 0, 10, 1));
    const QList<std::pair<double, double>> before = Row();
    drive = [](TCaseSymbolFm& fm) {
        SetCell(fm.StringGrid1, 0, QStringLiteral("2,5x"));
        fm.Button18->click(); // the bad spacing is refused before the old lines go
        EXPECT_NE(fm.result(), QDialog::Accepted);
    };
    DoubleClickObjectAt({3, 5});
    EXPECT_EQ(Row(), before);
    EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());

    // On a guide line without a frame there are no boundary lines to replace.
    MessageRecorder::current()->clear();
    drive = [](TCaseSymbolFm& fm) { EXPECT_FALSE(fm.Button18Click()); };
    OpenCaseSymbolFmOnGuideLine({TLine(), GetLineFromTwoPoint({100, 100}, {120, 100})});
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->entries()[0].text, kNoBoundaryInFrameMessage);
    EXPECT_EQ(MessageRecorder::current()->entries()[0].caption, QStringLiteral("Tarvola 2017"));
    EXPECT_EQ(Row(), before);
}

TEST_F(CaseSymbolFmTest, ContinuousBeamModelFromTheFrame)
{
    AppendOlinesToMylines(Rect(-5, -5, 30, 20, kRectangleKind));
    for (double x : {0.0, 10.0, 20.0})
        AppendOlinesToMylines(Boundary(x, 0, 10, 1));
    const int groups = GetMylinesGroupCount();
    drive = [](TCaseSymbolFm& fm) {
        fm.Edit1->setText(QStringLiteral("2.5"));
        EXPECT_TRUE(fm.Button10Click());
    };
    DoubleClickObjectAt({10, 5});
    EXPECT_EQ(GetMylinesGroupCount(), groups + 4); // three supports and the elements
    const TOLinesSet ele = OfKind(kEleObjectKind);
    ASSERT_EQ(ele.size(), 2);
    EXPECT_EQ(ele[1].size() - 1, 8);
    EXPECT_EQ(OfKind(kSupportKind).size() - 1, 3);

    // Opened on a guide line the dialog is not initialised: no frame, no model.
    MessageRecorder::current()->clear();
    drive = [](TCaseSymbolFm& fm) { EXPECT_FALSE(fm.Button10Click()); };
    OpenCaseSymbolFmOnGuideLine({TLine(), GetLineFromTwoPoint({0, 5}, {20, 5})});
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("绘制指示线不能够少于两条"));
    EXPECT_EQ(GetMylinesGroupCount(), groups + 4);
}

TEST_F(CaseSymbolFmTest, SplitOfTheSectionReplacesTheBoundaryLinesOfTheFrame)
{
    AppendOlinesToMylines(Rect(-5, -10, 30, 20, kRectangleKind));
    AppendOlinesToMylines(Rect(0, 0, 20, 2, kSectionKind));
    AppendOlinesToMylines(Boundary(0, 3, 8, 4));
    AppendOlinesToMylines(Boundary(10, 3, 8, 4));
    drive = [](TCaseSymbolFm& fm) {
        fm.PageControl1->setCurrentWidget(fm.TabSheet4);
        fm.RadioGroup1->button(1)->click();
        EXPECT_EQ(fm.Button20->text(), QStringLiteral("截面等面积分割计算(&E)"));
        fm.SpinEdit2->setValue(4);
        EXPECT_TRUE(fm.Button20Click());
    };
    DoubleClickObjectAt({10, 5});
    const QList<std::pair<double, double>> row = Row();
    ASSERT_EQ(row.size(), 5); // the old lines gone, the cuts at quarter areas
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(row[i].first, 5 * i, 1e-9);
        EXPECT_EQ(row[i].second, 4);
    }
    EXPECT_EQ(OfKind(kJointLoadKind).size() - 1, 4);
    EXPECT_EQ(OfKind(7999).size() - 1, 4);
}

TEST_F(CaseSymbolFmTest, SplitNeedsOneSectionAndNumbers)
{
    AppendOlinesToMylines(Rect(-5, -10, 60, 20, kRectangleKind));
    AppendOlinesToMylines(Rect(0, 0, 20, 2, kSectionKind));
    AppendOlinesToMylines(Boundary(0, 3, 8, 4));
    const int groups = GetMylinesGroupCount();
    drive = [](TCaseSymbolFm& fm) {
        fm.Edit9->setText(QStringLiteral("x"));
        fm.Button20->click(); // a field that is no number
        EXPECT_NE(fm.result(), QDialog::Accepted);
    };
    DoubleClickObjectAt({0, 5});
    EXPECT_EQ(GetMylinesGroupCount(), groups);
    EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());

    AppendOlinesToMylines(Rect(30, 0, 50, 2, kSectionKind));
    MessageRecorder::current()->clear();
    drive = [](TCaseSymbolFm& fm) { fm.Button20->click(); };
    DoubleClickObjectAt({0, 5});
    EXPECT_EQ(MessageRecorder::current()->lastText(), kOneSectionInFrameMessage);
    EXPECT_EQ(GetMylinesGroupCount(), groups + 1);
}

TEST_F(CaseSymbolFmTest, SpacingsPastedFromASpreadsheet)
{
    AppendOlinesToMylines(Boundary(5, 0, 8, 1));
    drive = [](TCaseSymbolFm& fm) {
        QGuiApplication::clipboard()->setText(QStringLiteral("2\n3.5\n\n4\n"));
        fm.PopupMenu1->findChild<QAction*>(QStringLiteral("EXCELLI1"))->trigger();
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        ASSERT_EQ(fm.StringGrid1->rowCount(), 3);
        EXPECT_EQ(fm.StringGrid1->item(1, 0)->text(), QStringLiteral("3.5"));
        EXPECT_EQ(fm.StringGrid1->verticalHeaderItem(2)->text(), QStringLiteral("3"));
        QGuiApplication::clipboard()->setText(QStringLiteral("7\n8\n"));
        fm.StringGrid1->setCurrentCell(0, 0);
        fm.PopupMenu1->findChild<QAction*>(QStringLiteral("EXCELLL1"))->trigger();
        EXPECT_EQ(fm.StringGrid1->item(0, 0)->text(), QStringLiteral("7"));
        EXPECT_EQ(fm.StringGrid1->item(1, 0)->text(), QStringLiteral("8"));
        EXPECT_EQ(fm.StringGrid1->item(2, 0)->text(), QStringLiteral("0"));
        EXPECT_EQ(fm.StringGrid1->horizontalHeaderItem(0)->text(), QStringLiteral("长度"));
    };
    DoubleClickObjectAt({5, 4});
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}

TEST_F(CaseSymbolFmTest, GuideLineTypedIsAddedToThePage)
{
    drive = [](TCaseSymbolFm& fm) {
        fm.ComboBox1->setCurrentIndex(3);
        EXPECT_TRUE(fm.Button11Click());
    };
    Exec(73);
    for (const TUserDefPoint& p : {TUserDefPoint{0, 0}, TUserDefPoint{0, 10}})
        modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
    Exec(23);
    ASSERT_EQ(GetMylinesGroupCount(), 1);
    EXPECT_EQ(Key(GetMylinesLine(1), "JX="), 4);
    EXPECT_NE(GetMylinesLine(1).LineGroupUseType, kMultiIndicatorLineKind); // the kind stays as drawn
}
