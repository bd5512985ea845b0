#include "WorkbookExportScope.h"
#include "GalleryPick.h"
#include "PrintQString.h"
#include "LibreOfficeSupport.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/SurveyCommands.h"
#include "mainwindow/MainUnit.h"

#include "traverse/PinChaFm.h"
#include "formhost/TextReport.h"
#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "excel/ExcelOutput.h"
#include "kinds/ObjectDispatcher.h"
#include "workbook/WorkbookReader.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "traverse/PinChaCalc.h"
#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "workbook/WorkbookReader.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTableWidget>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a shown traverse form held: the connecting tab's rows and known points.
struct Shown
{
    int MyTag = -1;
    QList<QStringList> rows;
    QStringList known;
};

Shown Capture(TPinChaFm& fm)
{
    Shown s;
    s.MyTag = fm.MyTag;
    for (int r = 1; r < fm.StringGrid5->rowCount(); ++r)
        s.rows.append({GridCell(fm.StringGrid5, r, 1), GridCell(fm.StringGrid5, r, 2), GridCell(fm.StringGrid5, r, 3)});
    for (QLineEdit* e : {fm.Edit4, fm.Edit3, fm.Edit1, fm.Edit2, fm.Edit5, fm.Edit7, fm.Edit18, fm.Edit16})
        s.known << e->text();
    return s;
}

// The main window on a new project with the ribbon commands registered; the
// forms are driven by `drive` instead of a modal loop.
class SurveyCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_oldRunner = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TPinChaFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++shownForms;
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_oldRunner);
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    // Runs the gallery item "导线近似平差" as the ribbon does.
    void PickTraverseTool() { PickGalleryItem(118, QStringLiteral("导线近似平差"), 2); }
    static TOLinesSet Traverses() { return GetMylinesOlinesSetOfUseType(kPinChaObjectKind); }
    // Stores the first connecting example from the gallery (the page kept).
    void StoreFirstConnectingExample()
    {
        drive = [](TPinChaFm& fm) {
            fm.ComboBox2->setCurrentIndex(0);
            fm.Button9Click();
            fm.Button19Click(fm.Button19);
            return fm.result();
        };
        PickTraverseTool();
    }

    TProjectManager pm;
    TMainForm form{pm};
    std::function<int(TPinChaFm&)> drive;
    int shownForms = 0;

private:
    TFormRunner m_oldRunner;
};

// Fills the form with the third connecting example and stores the adjusted traverse.
int StoreExample3(TPinChaFm& fm, Shown* typed)
{
    fm.ComboBox2->setCurrentIndex(2);
    fm.Button9Click();
    if (typed)
        *typed = Capture(fm);
    fm.Button19Click(fm.Button19);
    return fm.result();
}

} // namespace

TEST_F(SurveyCommands, GalleryToolStoresOneTraverseThatReopensWithTheSameValues)
{
    const TLine other = GetLineFromTwoPoint({0, 0}, {10, 0});
    AppendOlinesToMylines({TLine(), other});

    Shown typed;
    drive = [&](TPinChaFm& fm) {
        EXPECT_EQ(fm.MyTag, 100);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("导线近似平差"));
        return StoreExample3(fm, &typed);
    };
    PickTraverseTool();
    ASSERT_EQ(shownForms, 1);
    EXPECT_EQ(GetMylinesGroupCount(), 2); // the other object is kept
    TOLinesSet set = Traverses();
    ASSERT_EQ(set.size(), 2);
    EXPECT_EQ(GetLineValue(set[1][1], QStringLiteral("PinCha=")), 1);
    EXPECT_EQ(GetLineValue(set[1][1], QStringLiteral("MeasureAngN=")), 13);

    // A double click on the traverse opens the form on it through the dispatcher.
    EXPECT_EQ(EditorFormOfKindName(QStringLiteral("导线平差对象")), QStringLiteral("TPinChaFm"));
    Shown reopened;
    drive = [&](TPinChaFm& fm) {
        reopened = Capture(fm);
        fm.Button19Click(fm.Button19); // storing again replaces the object
        return fm.result();
    };
    TOLines object = set[1];
    ActiveOlinesForm(object);
    ASSERT_EQ(shownForms, 2);
    EXPECT_EQ(reopened.MyTag, 0);
    ASSERT_EQ(reopened.rows.size(), typed.rows.size());
    for (int i = 0; i < typed.rows.size(); ++i) {
        EXPECT_EQ(reopened.rows[i][0], typed.rows[i][0]) << i;
        EXPECT_NEAR(DmsStrToRadian(reopened.rows[i][1]), DmsStrToRadian(typed.rows[i][1]), 1e-9) << i;
        EXPECT_EQ(reopened.rows[i][2].toDouble(), typed.rows[i][2].toDouble()) << i;
    }
    for (int i = 0; i < typed.known.size(); ++i)
        EXPECT_NEAR(reopened.known[i].toDouble(), typed.known[i].toDouble(), 1e-6) << i;
    EXPECT_EQ(Traverses().size(), 2);
    EXPECT_EQ(GetMylinesGroupCount(), 2);
}

// A polyline B -> A -> ... -> C -> D drawn on the page as a traverse object
// without its measurements opens the form on the connecting tab; the angles
// on the right of the route show two-digit minutes and seconds (hand values
// from the drawn coordinates).
TEST_F(SurveyCommands, DrawnPolylineOpensWithPaddedAngles)
{
    const struct
    {
        QList<TUserDefPoint> pts;
        QStringList angles;
    } cases[] = {
        {{{0, -100}, {0, 0}, {100, 0}, {100, 100}, {200, 200}}, {"90:00:00", "270:00:00", "135:00:00"}},
        // atan(1/3) = 18.4349488°: 180 - 18.4349488 and 90 + 18.4349488.
        {{{0, -100}, {0, 0}, {30, 10}, {130, 10}, {130, 110}}, {"108:26:05.8", "161:33:54.2", "270:00:00"}},
    };
    for (const auto& c : cases) {
        ClearMylinesStore();
        TOLines drawn{TLine()};
        for (int i = 0; i + 1 < c.pts.size(); ++i) {
            TLine side = GetLineFromTwoPoint(c.pts[i], c.pts[i + 1]);
            side.LineGroupUseType = kPinChaObjectKind;
            drawn.append(side);
        }
        AppendOlinesToMylines(drawn);
        TOLinesSet set = Traverses();
        ASSERT_EQ(set.size(), 2);

        Shown opened;
        int tab = -1;
        drive = [&](TPinChaFm& fm) {
            opened = Capture(fm);
            tab = fm.PageControl1->currentIndex();
            return int(QDialog::Rejected);
        };
        ActiveOlinesForm(set[1]);
        ASSERT_EQ(opened.rows.size(), 3);
        EXPECT_EQ(tab, 0);
        QStringList angles;
        for (const QStringList& row : opened.rows)
            angles << row[1];
        EXPECT_EQ(angles, c.angles);
    }
}

// The tool never offers to delete the user's drawing: the traverse is added
// beside what the page holds.
TEST_F(SurveyCommands, TheToolKeepsThePageAndAsksNothing)
{
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({0, 0}, {10, 0})});
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({0, 5}, {10, 5})});
    const TLines before = Mylines();

    // The form closed without a result: the page is as it was.
    drive = [](TPinChaFm& fm) {
        fm.Button1Click();
        return fm.result();
    };
    PickTraverseTool();
    EXPECT_EQ(shownForms, 1);
    EXPECT_EQ(GetMylinesGroupCount(), 2);

    // A stored traverse joins the two lines.
    drive = [](TPinChaFm& fm) { return StoreExample3(fm, nullptr); };
    PickTraverseTool();
    EXPECT_EQ(shownForms, 2);
    EXPECT_EQ(GetMylinesGroupCount(), 3);
    EXPECT_EQ(Traverses().size(), 2);
    for (int i = 1; i <= GetLinesLastIndex(before); ++i) {
        EXPECT_EQ(Mylines().Lines[i].Points[0].X, before.Lines[i].Points[0].X) << i;
        EXPECT_EQ(Mylines().Lines[i].Points[0].Y, before.Lines[i].Points[0].Y) << i;
    }
    for (const auto& e : MessageRecorder::current()->entries())
        EXPECT_FALSE(e.text.contains(QStringLiteral("删除"))) << e.text.toStdString();
}

namespace {
// Types a count into a spin box as a user does: select all, the digits, Return.
void TypeCount(QSpinBox* spin, const QString& digits)
{
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, digits);
    QTest::keyClick(spin, Qt::Key_Return);
}

QStringList GridRow(const QTableWidget* g, int row)
{
    return {GridCell(g, row, 1), GridCell(g, row, 2), GridCell(g, row, 3)};
}
} // namespace

// 常用工具 › 导线近似平差 › 闭合导线 with the example: the count is taken when the
// edit is finished, rows kept keep their data, dropping typed rows is asked.
TEST_F(SurveyCommands, TraverseCountChangeKeepsTypedRows)
{
    QList<QStringList> before, grown, afterNo;
    int countAfterNo = 0, rowsAfterYes = 0;
    QStringList lastRowAfterYes;
    bool stillOpen = false;
    drive = [&](TPinChaFm& fm) {
        fm.show();
        QTabBar* tabs = fm.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QTableWidget* g = fm.StringGrid1;
        for (int r = 1; r < g->rowCount(); ++r)
            before << GridRow(g, r);
        // "10" typed over the example's 10 passes through no smaller count.
        TypeCount(fm.SpinEdit2, QStringLiteral("10"));
        // Growing to 11 adds one numbered row at the end; every row is kept.
        TypeCount(fm.SpinEdit2, QStringLiteral("11"));
        for (int r = 1; r < g->rowCount(); ++r)
            grown << GridRow(g, r);
        stillOpen = fm.isVisible() && fm.result() == 0; // Return pressed no button
        // Dropping rows 9 to 11, which hold angles: No puts the count back.
        MessageRecorder::current()->queueAnswer(IDNO);
        TypeCount(fm.SpinEdit2, QStringLiteral("8"));
        countAfterNo = fm.SpinEdit2->value();
        for (int r = 1; r < g->rowCount(); ++r)
            afterNo << GridRow(g, r);
        MessageRecorder::current()->queueAnswer(IDYES);
        TypeCount(fm.SpinEdit2, QStringLiteral("8"));
        rowsAfterYes = g->rowCount() - 1;
        lastRowAfterYes = GridRow(g, 8);
        fm.hide();
        return fm.result();
    };
    PickTraverseTool();
    ASSERT_EQ(shownForms, 1);
    ASSERT_EQ(before.size(), 10);
    EXPECT_EQ(before[0], QStringList({"A", "228:57:21", "307.103"}));
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(grown.size(), 11);
    EXPECT_EQ(grown.mid(0, 10), before);
    EXPECT_EQ(grown[10], QStringList({"C", "", ""}));

    const QList<MessageRecorder::Entry>& asked = MessageRecorder::current()->entries();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].text, QStringLiteral("减少观测角数将删除第9行至第11行已输入的数据，是否继续？"));
    EXPECT_EQ(asked[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(countAfterNo, 11);
    EXPECT_EQ(afterNo, grown);
    EXPECT_EQ(rowsAfterYes, 8);
    EXPECT_EQ(lastRowAfterYes, before[7]); // a typed name stays as typed
}

// A cell the computation needs is refused before computing, named by field
// and row; nothing is reported or stored.
TEST_F(SurveyCommands, TraverseRefusesEmptyAndMalformedCells)
{
    struct Case
    {
        int row, col;
        QString text;
        QString message;
    };
    const Case cases[] = {
        {3, 2, "", "第3行测角为空"},
        {3, 2, "236:o8:07", "第3行测角“236:o8:07”不是有效的角度（度:分:秒）"},
        {5, 3, " ", "第5行边长为空"},
        {5, 3, "461.9m", "第5行边长“461.9m”不是有效的数字"},
    };
    int reports = 0;
    const TReportHandler oldReport = SetReportHandler([&](const QStringList&) { ++reports; });
    for (const Case& c : cases) {
        MessageRecorder::current()->clear();
        int result = -1;
        drive = [&](TPinChaFm& fm) {
            fm.show();
            SetGridCell(fm.StringGrid5, c.row, c.col, c.text);
            QTest::mouseClick(fm.Button20, Qt::LeftButton); // 平差数据
            QTest::mouseClick(fm.Button19, Qt::LeftButton); // 平差后图形
            result = fm.result();
            fm.hide();
            return result;
        };
        PickTraverseTool();
        EXPECT_EQ(result, 0) << c.message.toStdString();
        ASSERT_EQ(MessageRecorder::current()->entries().size(), 2);
        EXPECT_EQ(MessageRecorder::current()->entries()[0].text, c.message);
        EXPECT_EQ(MessageRecorder::current()->lastText(), c.message);
    }
    SetReportHandler(oldReport);
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(Traverses().size() <= 1);
}

// The Excel buttons write the calculation of a stored traverse: in the
// gallery dialog, which has none, they are disabled; in the editor of a
// stored traverse they work.
TEST_F(SurveyCommands, TraverseExcelButtonsNeedAStoredTraverse)
{
    const auto check = [](TPinChaFm& fm, bool enabled) {
        for (QPushButton* b : {fm.Button22, fm.Button23, fm.Button24}) {
            EXPECT_EQ(b->isEnabled(), enabled) << b->objectName().toStdString();
            EXPECT_FALSE(b->toolTip().startsWith(QStringLiteral("尚未提供"))) << b->objectName().toStdString();
        }
        EXPECT_TRUE(fm.Button19->isEnabled());
        EXPECT_TRUE(fm.Button20->isEnabled());
    };
    drive = [&](TPinChaFm& fm) {
        check(fm, false);
        return StoreExample3(fm, nullptr);
    };
    PickTraverseTool();
    ASSERT_EQ(Traverses().size(), 2);
    drive = [&](TPinChaFm& fm) {
        check(fm, true);
        return fm.result();
    };
    TOLines object = Traverses()[1];
    ActiveOlinesForm(object);
    EXPECT_EQ(shownForms, 2);
}

TEST_F(SurveyCommands, ControlStakesOfAStoredTraverseReplaceOlderOnes)
{
    // Without a stored traverse there is nothing to stake.
    drive = [&](TPinChaFm& fm) {
        EXPECT_FALSE(fm.Button4->isEnabled());
        fm.Button4Click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("请创建平差后图形后再操作，操作失败"));
        fm.ComboBox2->setCurrentIndex(0);
        fm.Button9Click();
        fm.Button19Click(fm.Button19);
        return fm.result();
    };
    PickTraverseTool();
    ASSERT_EQ(Traverses().size(), 2);
    const TOLines stored = Traverses()[1];
    const int decimals = int(GetLineValue(stored[1], QStringLiteral("SE4=")));

    auto stake = [&] {
        drive = [&](TPinChaFm& fm) {
            EXPECT_TRUE(fm.Button4->isEnabled());
            fm.Button4->click();
            return fm.result();
        };
        TOLines object = Traverses()[1];
        ActiveOlinesForm(object);
    };
    stake();
    stake(); // a second run puts no second stake on any point
    const TOLinesSet stakes = GetMylinesOlinesSetOfUseType(55);
    QStringList names;
    for (qsizetype i = 1; i < stakes.size(); ++i) {
        const TLine& c = stakes[i][1];
        names << GetLineAngleBracketText(c);
        EXPECT_TRUE(c.IsCircle());
        EXPECT_DOUBLE_EQ(std::fabs(c.r), 1);
        EXPECT_EQ(GetLineValue(c, QStringLiteral("ShowName=")), 1);
    }
    EXPECT_EQ(names, (QStringList{"A", "1", "2", "3", "4", "5", "6", "7", "C", "D", "B"}));
    // On the stored coordinates, rounded to the coordinate decimals: A is the
    // end of the start side B→A, D the end of the end side C→D.
    ASSERT_EQ(stakes.size(), 12);
    const TUserDefPoint a = RoundPoint(GetLineEndPoint(stored[1]), decimals);
    EXPECT_NEAR(stakes[1][1].po.X, a.X, 1e-9);
    EXPECT_NEAR(stakes[1][1].po.Y, a.Y, 1e-9);
    const TUserDefPoint b = RoundPoint(GetLineStartPoint(stored[1]), decimals);
    EXPECT_NEAR(stakes[11][1].po.X, b.X, 1e-9);
    EXPECT_NEAR(stakes[11][1].po.Y, b.Y, 1e-9);
}

namespace {

// The texts of an object: the page name of every text line.
QStringList TextsOf(const TOLines& o, QList<TColor>* colours = nullptr)
{
    QStringList out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].LineGroupUseType == 110 && !o[i].pageName.isEmpty()) {
            out << o[i].pageName;
            if (colours)
                colours->append(o[i].LineColor);
        }
    return out;
}

} // namespace

TEST_F(SurveyCommands, CalculationTableOfAStoredConnectingTraverseBelowIt)
{
    StoreFirstConnectingExample();
    ASSERT_EQ(Traverses().size(), 2);
    const int groups = GetMylinesGroupCount();

    TOLines table;
    QList<double> corrections;
    QString ax, cx;
    int decimals = 0;
    TOLines adjusted;
    drive = [&](TPinChaFm& fm) {
        EXPECT_TRUE(fm.Button16->isEnabled());
        fm.Button16->click();
        table = fm.lastTable;
        corrections = fm.pinChaAlfa;
        ax = fm.Edit4->text();
        cx = fm.Edit5->text();
        decimals = fm.SpinEdit4->value();
        adjusted = fm.pinChaOlines;
        return fm.result();
    };
    TOLines object = Traverses()[1];
    ActiveOlinesForm(object);
    // The table is one more object; the traverse is only computed, not replaced.
    EXPECT_EQ(GetMylinesGroupCount(), groups + 1);
    EXPECT_EQ(Traverses().size(), 2);
    ASSERT_GT(table.size(), 100);
    const TUserDefRect t = TOlinesHelper::GetLimit(table), o = TOlinesHelper::GetLimit(object);
    EXPECT_LT(t.Top, o.Bottom); // below the traverse

    QList<TColor> colours;
    const QStringList texts = TextsOf(table, &colours);
    EXPECT_TRUE(texts.contains(QStringLiteral("计算项目：附和导线近似平差计算   (") +
                               GetDengjiName(int(GetLineValue(object[1], QStringLiteral("ID=")))) +
                               QStringLiteral(")")))
        << texts.first().toStdString();
    for (const char* s : {"B", "D", "∑", "辅", "坐标增量"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(s))) << s;
    // The correction of every station, each as a plain number.
    const int n = int(corrections.size()) - 1;
    ASSERT_GT(n, 2);
    for (int i = 1; i <= n; ++i)
        EXPECT_TRUE(texts.contains(FloatToStr(corrections[i]))) << i;
    // The corrected increments add up to the coordinate difference of the
    // known points C and A (north), to the 3 decimals of the sum.
    const double north = cx.toDouble() - ax.toDouble();
    EXPECT_TRUE(texts.contains(FloatToStr(RoundToDigits(north, 3)))) << north;
    // Every station's adjusted coordinates.
    for (qsizetype k = 1; k < adjusted.size() - 1; ++k) {
        const TUserDefPoint p = RoundPoint(GetLineEndPoint(adjusted[k]), decimals);
        EXPECT_TRUE(texts.contains(FloatToStr(p.Y))) << k;
    }
    // Angles and azimuths show two-digit minutes and seconds.
    const QRegularExpression dms(QStringLiteral("^\\d+:\\d+:\\d+(\\.\\d+)?$"));
    const QRegularExpression padded(QStringLiteral("^\\d+:\\d\\d:\\d\\d(\\.\\d+)?$"));
    int angles = 0;
    for (const QString& s : texts)
        if (dms.match(s).hasMatch()) {
            ++angles;
            EXPECT_TRUE(padded.match(s).hasMatch()) << s.toStdString();
        }
    EXPECT_GT(angles, 2 * n);
    // The check lines: a passing check is blue, a failing one red.
    int checks = 0;
    for (int i = 0; i < texts.size(); ++i) {
        if (!texts[i].startsWith(QStringLiteral("1、计算角度闭合差fβ=")))
            continue;
        ++checks;
        EXPECT_EQ(colours[i], texts[i].contains(QStringLiteral(">")) ? TColor(0x0000FF) : TColor(0xFF0000));
    }
    EXPECT_EQ(checks, 1);
}

TEST_F(SurveyCommands, CalculationTablesOfTheOtherTraversesReplaceTheirObject)
{
    // Closed, open and non-oriented examples stored from the gallery, then
    // each reopened and tabulated: the adjusted object stays once, the table is added.
    const struct
    {
        int tab;
        const char* title;
    } cases[] = {{1, "计算项目：附和导线近似平差计算   "},
                 {2, "计算项目：支导线计算表   "},
                 {3, "计算项目：无定向导线计算表   "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ClearMylinesStore();
        drive = [&](TPinChaFm& fm) {
            fm.PageControl1->setCurrentIndex(c.tab);
            fm.PageControl1Change();
            QPushButton* store = c.tab == 1 ? fm.Button5 : c.tab == 2 ? fm.Button11 : fm.Button13;
            store->click();
            return fm.result();
        };
        PickTraverseTool();
        ASSERT_EQ(Traverses().size(), 2);
        TOLines table;
        drive = [&](TPinChaFm& fm) {
            QPushButton* b = c.tab == 1 ? fm.Button17 : c.tab == 2 ? fm.Button18 : fm.Button21;
            b->click();
            table = fm.lastTable;
            return fm.result();
        };
        TOLines object = Traverses()[1];
        ActiveOlinesForm(object);
        EXPECT_EQ(Traverses().size(), 2);
        const QStringList texts = TextsOf(table);
        ASSERT_FALSE(texts.isEmpty());
        bool titled = false;
        for (const QString& s : texts)
            titled = titled || s.startsWith(QString::fromUtf8(c.title));
        EXPECT_TRUE(titled);
        if (c.tab == 3) {
            bool remark = false;
            for (const QString& s : texts)
                remark = remark || s.startsWith(QStringLiteral("  相对闭合差=1/"));
            EXPECT_TRUE(remark);
        }
    }
}

TEST_F(SurveyCommands, TraverseGridRowsPastedFromASpreadsheetAndBack)
{
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    QStringList names, lengths;
    QString exported;
    drive = [&](TPinChaFm& fm) {
        fm.PageControl1->setCurrentIndex(1);
        fm.PageControl1Change();
        QTableWidget* g = fm.StringGrid1;
        QAction* in = nullptr;
        QAction* out = nullptr;
        for (QAction* a : g->actions()) {
            if (a->text() == QStringLiteral("导入EXCELL数据(&I)"))
                in = a;
            if (a->text() == QStringLiteral("将表格数据导出到EXCELL（&X）"))
                out = a;
        }
        EXPECT_TRUE(in && out);
        if (!in || !out)
            return int(QDialog::Rejected);
        const int before = g->rowCount();
        // A side like K1 is no chainage: nothing changes; nor does an empty clipboard.
        EXPECT_FALSE(fm.ImportGridRows(g, fm.SpinEdit2, QStringLiteral("A\t90:0:0\tK1\n")));
        EXPECT_FALSE(fm.ImportGridRows(g, fm.SpinEdit2, QStringLiteral("\n\n")));
        EXPECT_EQ(g->rowCount(), before);
        // Names that look like chainages stay names.
        EXPECT_TRUE(fm.ImportGridRows(g, fm.SpinEdit2, QStringLiteral("K1\t90:0:0\t100\nK1+200\t90:0:0\t100\n")));
        EXPECT_EQ(GridCell(g, 1, 1), QStringLiteral("K1"));
        EXPECT_EQ(GridCell(g, 2, 1), QStringLiteral("K1+200"));
        EXPECT_EQ(GridCell(g, 2, 2), QStringLiteral("90:0:0"));
        // Three rows among blank lines, one without a name, a chainage length.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("\nA\t120:0:0\t100.5\n\n\n\t120:0:0\tK1+200\nC\t120:0:0\t99\n\t\t\n"));
        in->trigger();
        EXPECT_EQ(fm.SpinEdit2->value(), 3);
        for (int r = 1; r < g->rowCount(); ++r) {
            names << GridCell(g, r, 1);
            lengths << GridCell(g, r, 3);
            EXPECT_EQ(GridCell(g, r, 0), QString::number(r));
        }
        out->trigger();
        exported = OutputWorkbookPath();
        return int(QDialog::Rejected);
    };
    PickTraverseTool();
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0], QStringLiteral("A"));
    EXPECT_FALSE(names[1].isEmpty()); // the count's default name stays
    EXPECT_EQ(names[2], QStringLiteral("C"));
    EXPECT_EQ(lengths, (QStringList{"100.5", "1200", "99"}));
    ASSERT_EQ(opened.size(), 1);
    const TWorkSheet s = ReadWorkbookFile(exported).Sheets.first();
    EXPECT_EQ(s.Text(1, 1), QStringLiteral("A"));
    EXPECT_EQ(s.Text(2, 3), QStringLiteral("1200"));
}

namespace {

// The output workbook goes to a folder of the test; opening it is recorded.
struct WorkbookCapture
{
    WorkbookCapture()
    {
        SetOutputWorkbookFolder(dir.path());
        previous = SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
    }
    ~WorkbookCapture()
    {
        SetDefaultProgramOpener(previous);
        SetOutputWorkbookFolder(QString());
    }
    TWorkSheet Sheet() const { return ReadWorkbookFile(OutputWorkbookPath()).Sheets.value(0); }
    QTemporaryDir dir;
    QStringList opened;
    TDefaultProgramOpener previous;
};

// Text of a cell as the spreadsheet counts (row from 1, column letter).
QString CellText(const TWorkSheet& s, int row, char col) { return s.Text(row - 1, col - 'A'); }

bool Merged(const TWorkSheet& s, int r1, char c1, int r2, char c2)
{
    return s.Merges.contains(TCellRange{r1 - 1, c1 - 'A', r2 - 1, c2 - 'A'});
}

} // namespace

// Each workbook is a new file of the export folder named after its table;
// when no program opens it the user is told its full path and may open the
// folder. Its corrections close exactly: Σ of the shown angle corrections is
// −fβ, the shown corrected increments add up to C − A.
TEST_F(SurveyCommands, TraverseWorkbooksAreNewFilesShownByPathAndCloseExactly)
{
    WorkbookCapture capture;
    StoreFirstConnectingExample();
    QStringList opened;
    bool opens = true;
    const TDefaultProgramOpener recorder = SetDefaultProgramOpener([&](const QString& f) {
        opened << f;
        return opens && QFileInfo(f).isFile();
    });
    QString ax, ay, cx, cy;
    int n = 0;
    drive = [&](TPinChaFm& fm) {
        ax = fm.Edit4->text(), ay = fm.Edit3->text(), cx = fm.Edit5->text(), cy = fm.Edit7->text();
        n = fm.SpinEdit6->value();
        fm.Button22->click();
        return fm.result();
    };
    TOLines object = Traverses()[1];
    ActiveOlinesForm(object);
    ASSERT_EQ(opened.size(), 1);
    const QString first = opened.first();
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(capture.dir.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith(QStringLiteral("附合导线计算表_")));

    // Σ of the angle corrections (column C) and of the corrected increments
    // (columns K, L of the sum row) as the sheet shows them; fβ of the example
    // (+8″ over its 9 angles, the case) from the adjustment's summary.
    const TWorkSheet s = ReadWorkbookFile(first).Sheets.value(0);
    long long sumV = 0;
    for (int k = 1; k <= n; ++k)
        sumV += std::llround(CellText(s, 2 * k + 4, 'C').toDouble() * 100);
    const TPinChaInput in = ConnectingTraverseExample(0).input;
    const TPinChaResult r = AdjustConnectingTraverse(in);
    EXPECT_EQ(sumV, (in.rightAngles ? 1 : -1) * std::llround(r.jsResult[1] * 100));
    // K holds the north increments (survey X), L the east ones (survey Y).
    EXPECT_EQ(std::llround(CellText(s, 2 * n + 8, 'K').toDouble() * 1e4),
              std::llround((cx.toDouble() - ax.toDouble()) * 1e4));
    EXPECT_EQ(std::llround(CellText(s, 2 * n + 8, 'L').toDouble() * 1e4),
              std::llround((cy.toDouble() - ay.toDouble()) * 1e4));

    // Again, with no program for it: a second file, its full path said.
    opens = false;
    opened.clear();
    MessageRecorder::current()->clear();
    object = Traverses()[1];
    ActiveOlinesForm(object);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_NE(opened[0], first);
    EXPECT_TRUE(QFileInfo(opened[0]).isFile());
    EXPECT_TRUE(QFileInfo(first).isFile());
    const QString said = MessageRecorder::current()->lastText();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(opened[0]))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("未安装Excel")));
    SetDefaultProgramOpener(recorder);
}

// The connecting Excel button of a stored traverse computes, stores the
// adjusted traverse in place of the object, writes the sheet and opens it;
// no table goes on the page.
TEST_F(SurveyCommands, ConnectingTraverseWorkbookOfTheFirstExample)
{
    WorkbookCapture capture;
    StoreFirstConnectingExample();
    ASSERT_EQ(Traverses().size(), 2);
    const int groups = GetMylinesGroupCount();

    QString ax, ay, cx, cy;
    QStringList names;
    int n = 0;
    int result = -1;
    drive = [&](TPinChaFm& fm) {
        // A typed with more digits than the sheet's coordinates carry.
        fm.Edit4->setText(fm.Edit4->text() + QStringLiteral("00"));
        ax = fm.Edit4->text(), ay = fm.Edit3->text(), cx = fm.Edit5->text(), cy = fm.Edit7->text();
        n = fm.SpinEdit6->value();
        for (int r = 1; r <= n; ++r)
            names << GridCell(fm.StringGrid5, r, 1);
        EXPECT_TRUE(fm.Button22->isEnabled());
        fm.Button22->click();
        result = fm.result();
        return result;
    };
    TOLines object = Traverses()[1];
    ActiveOlinesForm(object);
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_EQ(GetMylinesGroupCount(), groups); // replaced, no table added
    ASSERT_EQ(Traverses().size(), 2);
    ASSERT_EQ(capture.opened, QStringList{OutputWorkbookPath()});

    ASSERT_EQ(n, 9);
    const TWorkSheet s = capture.Sheet();
    EXPECT_EQ(s.Name, QStringLiteral("附合导线计算表"));
    EXPECT_EQ(CellText(s, 1, 'B'), QStringLiteral("观测角β(左)"));
    EXPECT_EQ(CellText(s, 1, 'G'), QStringLiteral("坐标增量及改正数(m)"));
    EXPECT_TRUE(Merged(s, 1, 'G', 1, 'J'));
    EXPECT_EQ(CellText(s, 3, 'N'), QStringLiteral("   14"));
    EXPECT_EQ(CellText(s, 4, 'A'), QStringLiteral("B"));
    for (int k = 1; k <= n; ++k)
        EXPECT_EQ(CellText(s, 2 * k + 4, 'A'), names[k - 1]) << k;
    EXPECT_EQ(CellText(s, 24, 'A'), QStringLiteral("D"));
    EXPECT_EQ(CellText(s, 26, 'A'), QStringLiteral("∑"));
    EXPECT_TRUE(Merged(s, 26, 'A', 27, 'A'));
    EXPECT_TRUE(Merged(s, 26, 'K', 27, 'K'));
    EXPECT_EQ(CellText(s, 28, 'A'), QStringLiteral("相关辅助计算："));
    EXPECT_TRUE(Merged(s, 28, 'A', 28, 'N'));
    EXPECT_TRUE(CellText(s, 29, 'A').startsWith(QStringLiteral("    1、计算角度闭合差fβ=")));
    EXPECT_TRUE(CellText(s, 35, 'A').startsWith(QStringLiteral("    4、导线全长相对闭合差K=fD/∑D=1/")));
    EXPECT_TRUE(Merged(s, 35, 'A', 36, 'N'));
    // A exactly as typed.
    EXPECT_EQ(CellText(s, 6, 'M'), ax);
    EXPECT_EQ(CellText(s, 6, 'N'), ay);
    // Typed angles in blank-separated form.
    EXPECT_EQ(CellText(s, 6, 'B'), QStringLiteral("175 21 12"));

    // The measured sides (rows 7, 9, … 21): the corrected increments add up
    // to the increments plus the corrections, and to C − A of the known points.
    double dx = 0, corr = 0, corrected = 0, dy = 0, correctedY = 0;
    for (int i = 1; i <= n - 1; ++i) {
        const int row = 2 * i + 5;
        dx += CellText(s, row, 'G').toDouble();
        corr += CellText(s, row, 'H').toDouble();
        corrected += CellText(s, row, 'K').toDouble();
        dy += CellText(s, row, 'I').toDouble();
        correctedY += CellText(s, row, 'L').toDouble();
    }
    EXPECT_TRUE(CellText(s, 5, 'G').isEmpty()); // the known side B→A
    EXPECT_NEAR(CellText(s, 26, 'G').toDouble(), dx, 1e-4);
    EXPECT_NEAR(CellText(s, 26, 'K').toDouble(), corrected, 1e-4);
    EXPECT_NEAR(CellText(s, 26, 'K').toDouble(), CellText(s, 26, 'G').toDouble() + corr, 1e-4);
    EXPECT_NEAR(CellText(s, 26, 'K').toDouble(), cx.toDouble() - ax.toDouble(), n * 1e-4);
    EXPECT_NEAR(CellText(s, 26, 'L').toDouble(), cy.toDouble() - ay.toDouble(), n * 1e-4);
    EXPECT_NEAR(CellText(s, 26, 'L').toDouble(), correctedY, 1e-4);
    EXPECT_NEAR(CellText(s, 26, 'I').toDouble(), dy, 1e-6);
    EXPECT_TRUE(CellText(s, 26, 'H').isEmpty());
    // The sum of the typed 3-decimal lengths shows no binary remainder.
    EXPECT_EQ(CellText(s, 26, 'F'), QStringLiteral("4850.638"));
    // The adjusted end point C lands on the typed C.
    EXPECT_NEAR(CellText(s, 22, 'M').toDouble(), cx.toDouble(), 1e-3);
}

// The connecting traverse workbook as a spreadsheet program shows it: the
// corrected increments of the sum row are C − A of the typed known points,
// A stands as typed and the adjusted end lands on the typed C.
TEST_F(SurveyCommands, ConnectingTraverseWorkbookReadsBackInLibreOffice)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    WorkbookCapture capture;
    StoreFirstConnectingExample();
    QString ax, ay, cx, cy;
    int n = 0;
    drive = [&](TPinChaFm& fm) {
        ax = fm.Edit4->text(), ay = fm.Edit3->text(), cx = fm.Edit5->text(), cy = fm.Edit7->text();
        n = fm.SpinEdit6->value();
        fm.Button22->click();
        return fm.result();
    };
    TOLines object = Traverses()[1];
    ActiveOlinesForm(object);
    ASSERT_EQ(capture.opened.size(), 1);
    const QString csv = ConvertWithLibreOffice(
        capture.opened[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), capture.dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_EQ(n, 9);
    ASSERT_GE(rows.size(), 26);
    // Rows from 1 and columns from A as the sheet counts.
    auto cell = [&](int row, char col) { return rows[row - 1].value(col - 'A').toDouble(); };
    EXPECT_NEAR(cell(26, 'K'), cx.toDouble() - ax.toDouble(), n * 1e-3);
    EXPECT_NEAR(cell(26, 'L'), cy.toDouble() - ay.toDouble(), n * 1e-3);
    EXPECT_NEAR(cell(6, 'M'), ax.toDouble(), 1e-3);
    EXPECT_NEAR(cell(6, 'N'), ay.toDouble(), 1e-3);
    EXPECT_NEAR(cell(22, 'M'), cx.toDouble(), 1e-3);
    EXPECT_NEAR(cell(22, 'N'), cy.toDouble(), 1e-3);
    EXPECT_NEAR(cell(26, 'F'), 4850.638, 1e-9);
}

namespace {

// Stores the example of a tab from the gallery, reopens the stored traverse
// and presses the tab's Excel button; `look` sees the form before the click.
struct WorkbookRun
{
    int result = -1;
    int count = 0;
    QStringList names;
    QString ax, ay;
    TWorkSheet written;
};

} // namespace

// The closed and the open Excel button store the adjusted traverse in place
// of the object, write their sheet and close the dialog.
TEST_F(SurveyCommands, ClosedAndOpenTraverseWorkbooks)
{
    for (const int tab : {1, 2}) {
        SCOPED_TRACE(tab);
        ClearMylinesStore();
        WorkbookCapture capture;
        drive = [&](TPinChaFm& fm) {
            fm.PageControl1->setCurrentIndex(tab);
            fm.PageControl1Change();
            (tab == 1 ? fm.Button5 : fm.Button11)->click();
            return fm.result();
        };
        PickTraverseTool();
        ASSERT_EQ(Traverses().size(), 2);
        const int groups = GetMylinesGroupCount();
        WorkbookRun run;
        drive = [&](TPinChaFm& fm) {
            QTableWidget* grid = tab == 1 ? fm.StringGrid1 : fm.StringGrid2;
            run.count = (tab == 1 ? fm.SpinEdit2 : fm.SpinEdit1)->value();
            for (int r = 1; r <= run.count; ++r)
                run.names << GridCell(grid, r, 1);
            run.ax = (tab == 1 ? fm.Edit8 : fm.Edit10)->text();
            run.ay = (tab == 1 ? fm.Edit13 : fm.Edit11)->text();
            (tab == 1 ? fm.Button23 : fm.Button24)->click();
            run.written = fm.lastSheet;
            run.result = fm.result();
            return run.result;
        };
        TOLines object = Traverses()[1];
        ActiveOlinesForm(object);
        EXPECT_EQ(run.result, int(QDialog::Accepted));
        EXPECT_EQ(GetMylinesGroupCount(), groups);
        EXPECT_EQ(Traverses().size(), 2);
        ASSERT_EQ(capture.opened.size(), 1);
        const TWorkSheet s = capture.Sheet();
        const int n = run.count;
        ASSERT_GT(n, 2);
        if (tab == 1) {
            EXPECT_EQ(s.Name, QStringLiteral("闭合导线计算表"));
            EXPECT_EQ(CellText(s, 4, 'A'), run.names[0]);
            EXPECT_TRUE(CellText(s, 4, 'B').isEmpty()); // the connection angle is not listed
            EXPECT_FALSE(CellText(s, 6, 'B').isEmpty());
            EXPECT_EQ(CellText(s, 4, 'M'), run.ax);
            EXPECT_EQ(CellText(s, 4, 'N'), run.ay);
            EXPECT_EQ(CellText(s, 2 * n + 4, 'A'), run.names[1]);
            EXPECT_EQ(CellText(s, 2 * n + 6, 'A'), QStringLiteral("∑"));
            EXPECT_EQ(CellText(s, 2 * n + 8, 'A'), QStringLiteral("相关辅助计算："));
            EXPECT_TRUE(CellText(s, 2 * n + 15, 'A').startsWith(QStringLiteral("    4、")));
            EXPECT_TRUE(CellText(s, 3, 'A') == QStringLiteral("   1"));
            // Around the polygon the corrected increments close: they add up
            // to nothing (within the 4-decimal rounding of each side's
            // increment and correction), and to the increments plus the corrections.
            double sumG = 0, sumH = 0;
            for (int k = 1; k <= n - 1; ++k) {
                sumG += CellText(s, 2 * k + 3, 'G').toDouble();
                sumH += CellText(s, 2 * k + 3, 'H').toDouble();
            }
            const double k = CellText(s, 2 * n + 6, 'K').toDouble();
            EXPECT_NEAR(k, 0, n * 1e-4);
            EXPECT_NEAR(CellText(s, 2 * n + 6, 'L').toDouble(), 0, n * 1e-4);
            EXPECT_NEAR(CellText(s, 2 * n + 6, 'G').toDouble() + sumH, k, 1e-4);
            EXPECT_NEAR(CellText(s, 2 * n + 6, 'G').toDouble(), sumG, 1e-4);
            // The polygon's own angle sum: (points − 2) · 180°.
            EXPECT_EQ(CellText(s, 2 * n + 6, 'D'), QString::number((n - 1 - 2) * 180) + QStringLiteral(" 0 0"));
            // A check line's colour tells its outcome.
            const TCell* line3 = run.written.Find(2 * n + 12, 0);
            ASSERT_NE(line3, nullptr);
            EXPECT_EQ(line3->Style.FontColor, 0x0000FF);
        } else {
            EXPECT_EQ(s.Name, QStringLiteral("附合导线计算表"));
            EXPECT_EQ(CellText(s, 1, 'E'), QStringLiteral("坐  标(m)"));
            EXPECT_EQ(CellText(s, 4, 'A'), QStringLiteral("A"));
            // Angles turned at B and the stations; each grid row's name on
            // the point its side reaches, down to the last computed point.
            EXPECT_EQ(CellText(s, 6, 'A'), QStringLiteral("B"));
            for (int k = 1; k <= n; ++k) {
                EXPECT_EQ(CellText(s, 2 * k + 6, 'A'), run.names[k - 1]) << k;
                EXPECT_FALSE(CellText(s, 2 * k + 4, 'B').isEmpty()) << k;
            }
            EXPECT_NEAR(CellText(s, 4, 'E').toDouble(), run.ax.toDouble(), 1e-4);
            EXPECT_NEAR(CellText(s, 4, 'F').toDouble(), run.ay.toDouble(), 1e-4);
            // The computed end point and the last side; no sums.
            EXPECT_FALSE(CellText(s, 2 * n + 6, 'E').isEmpty());
            EXPECT_FALSE(CellText(s, 2 * n + 5, 'D').isEmpty());
            EXPECT_TRUE(Merged(s, 2 * n + 6, 'A', 2 * n + 7, 'A'));
            EXPECT_LE(s.RowCount(), 2 * n + 7);
            for (int r = 1; r <= 2 * n + 7; ++r)
                EXPECT_NE(CellText(s, r, 'A'), QStringLiteral("∑"));
        }
    }
}

// A workbook that cannot be written is reported; the adjusted traverse stays
// stored, nothing is opened and the dialog closes.
TEST_F(SurveyCommands, TraverseWorkbookThatCannotBeWrittenIsReported)
{
    WorkbookCapture capture;
    drive = [&](TPinChaFm& fm) {
        fm.PageControl1->setCurrentIndex(1);
        fm.PageControl1Change();
        fm.Button5->click();
        return fm.result();
    };
    PickTraverseTool();
    ASSERT_EQ(Traverses().size(), 2);
    // The export folder's place is taken by a file.
    const QString blocked = capture.dir.filePath(QStringLiteral("blocked"));
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    SetOutputWorkbookFolder(blocked);
    int result = -1;
    drive = [&](TPinChaFm& fm) {
        fm.Button23->click();
        result = fm.result();
        return result;
    };
    TOLines object = Traverses()[1];
    MessageRecorder::current()->clear();
    ActiveOlinesForm(object);
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_EQ(Traverses().size(), 2);
    EXPECT_TRUE(capture.opened.isEmpty());
    EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("无法写入表格文件")))
        << MessageRecorder::current()->lastText().toStdString();
}

// A closed traverse round a square of 100 m sides (left angles, azimuths 30°,
// 300°, 210°, 120°): four polygon points whose angles add up to a full
// circle. The sums in the page table and in the workbook keep their 360°,
// which the degree text of a direction would fold to 0, whether the
// observed angles close exactly or by 10″.
TEST_F(SurveyCommands, FourPointClosedTraverseSumsReadAFullCircle)
{
    const struct
    {
        const char* angles[4];
        const char* tableObserved;
        const char* sheetObserved;
        // By hand: the 10″ spread equally over the four angles; the corners
        // of the exact square (X north, Y east).
        QStringList shown;
    } cases[] = {{{"90:00:05", "90:00:00", "90:00:05", "90:00:00"},
                  "360:00:10",
                  "360 0 10",
                  {"-2.5", "90:00:02.5", "89:59:57.5"}},
                 {{"90:00:00", "90:00:00", "90:00:00", "90:00:00"},
                  "360:00:00",
                  "360 0 0",
                  {"86.6025", "136.6025", "-36.6025", "-86.6025"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tableObserved);
        ClearMylinesStore();
        drive = [&](TPinChaFm& fm) {
            QTabBar* tabs = fm.PageControl1->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            QString rows = QStringLiteral("A\t210:00:00\t100\n");
            const char* names[4] = {"1", "2", "3", "A"};
            for (int i = 0; i < 4; ++i)
                rows += QString::fromUtf8(names[i]) + QLatin1Char('\t') + QString::fromUtf8(c.angles[i]) +
                        (i < 3 ? QStringLiteral("\t100\n") : QStringLiteral("\t\n"));
            EXPECT_TRUE(fm.ImportGridRows(fm.StringGrid1, fm.SpinEdit2, rows));
            EXPECT_EQ(fm.SpinEdit2->value(), 5);
            fm.Edit8->setText(QStringLiteral("0"));
            fm.Edit13->setText(QStringLiteral("0"));
            fm.Edit6->setText(QStringLiteral("-100"));
            fm.Edit9->setText(QStringLiteral("0"));
            fm.Button5->click();
            return fm.result();
        };
        PickTraverseTool();
        ASSERT_EQ(Traverses().size(), 2);

        TOLines table;
        drive = [&](TPinChaFm& fm) {
            fm.Button17->click();
            table = fm.lastTable;
            return fm.result();
        };
        TOLines object = Traverses()[1];
        ActiveOlinesForm(object);
        const QStringList texts = TextsOf(table);
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.tableObserved))) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("360")));
        EXPECT_FALSE(texts.contains(QStringLiteral("0:00:00")));
        for (const QString& t : c.shown)
            EXPECT_TRUE(texts.contains(t)) << t.toStdString();

        WorkbookCapture capture;
        drive = [&](TPinChaFm& fm) {
            fm.Button23->click();
            return fm.result();
        };
        object = Traverses()[1];
        ActiveOlinesForm(object);
        ASSERT_EQ(capture.opened.size(), 1);
        const TWorkSheet s = capture.Sheet();
        const int n = 5;
        ASSERT_EQ(CellText(s, 2 * n + 6, 'A'), QStringLiteral("∑"));
        EXPECT_EQ(CellText(s, 2 * n + 6, 'B'), QString::fromUtf8(c.sheetObserved));
        EXPECT_EQ(CellText(s, 2 * n + 6, 'D'), QStringLiteral("360"));
    }
}
