#include "EditorGuiInstall.h"
#include "forms/ShellDialogsForm.h"
#include "ModalDialog.h"
#include "EditorInstall.h"
#include "desktop/DefaultProgram.h"
#include "excel/GridExchange.h"
#include "forms/AnnotationKinds.h"
#include "forms/BoxFm.h"
#include "forms/JwGridP.h"
#include "forms/TableFm.h"
#include "forms/TextFm.h"
#include "forms/remain.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "ProjectFixture.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "table/GridWorkbook.h"
#include "tables/TableProcess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QButtonGroup>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {
// A project with an empty page, the editors installed, and forms run by the
// test instead of shown modally.
class Editors : public ::testing::Test
{
protected:
    ProgramProjectScope project;
    MessageRecorder messages;
    TEditorFormRunner previous;
    std::function<void(QDialog&)> onShow;

    void SetUp() override
    {
        InstallEditor();
        InstallEditorGui();
        ClearMylinesStore();
        previous = SetEditorFormRunner([this](QDialog& d) {
            if (onShow)
                onShow(d);
            return d.result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(previous);
        UninstallEditorGui();
        UninstallEditor();
    }

    static TOLinesSet Page() { return GetMylinesOlinesSet(); }
    static TOLinesSet PageOfKind(int kind)
    {
        TOLinesSet out{TOLines()};
        const TOLinesSet all = Page();
        for (qsizetype k = 1; k < all.size(); ++k)
            if (all[k].size() > 1 && all[k][1].LineGroupUseType == kind)
                out.append(all[k]);
        return out;
    }
    // Double-click on the page object holding the line: the dispatcher opens its editor.
    static void Open(const TOLines& o)
    {
        TOLines copy = o;
        ActiveOlinesForm(copy);
    }
    template <typename F>
    void Then(std::function<void(F&)> f)
    {
        onShow = [f](QDialog& d) {
            auto* fm = dynamic_cast<F*>(&d);
            ASSERT_NE(fm, nullptr);
            f(*fm);
        };
    }
    static QStringList Texts(const TOLines& o)
    {
        QStringList l;
        for (qsizetype k = 1; k < o.size(); ++k)
            if (!o[k].pageName.isEmpty())
                l << o[k].pageName;
        return l;
    }
    // Writes a new text of the rows along the x axis at y.
    void NewText(const QString& rows, double y, double height = 4, double spacing = 2)
    {
        Then<TTextFm>([&](TTextFm& fm) {
            fm.RichEdit1->setPlainText(rows);
            fm.FontSize->setText(QString::number(height));
            fm.Edit2->setText(QString::number(spacing));
            fm.Button1Click();
        });
        OpenTextFormForDirection(TLineHelper::GetLineFromTwoPoint({0, y}, {10, y}));
    }
};

TOLines TableData(const QList<QStringList>& rows)
{
    TOLines d{TLine()};
    TLine head = TLineHelper::GetLineFromTwoPoint({0, 0}, {10, 0});
    head.tagD = rows.size();
    head.r = rows.first().size();
    d.append(head);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            TLine cell = TLineHelper::GetLineFromTwoPoint({0, 0}, {10, 0});
            cell.lineStr = QLatin1Char('<') + rows[r][c] + QLatin1Char('>');
            cell.tag1 = r;
            cell.tag2 = c;
            d.append(cell);
        }
    return d;
}
} // namespace

TEST_F(Editors, TextRowsAreWrittenReadBackAndKeepTheirGap)
{
    // A new text: one object per row; an empty row keeps its place.
    NewText(QStringLiteral("第一行\n\n第三行  "), 100);
    TOLinesSet texts = PageOfKind(kTextKind);
    ASSERT_EQ(High(texts), 2);
    EXPECT_EQ(Texts(texts[1]), QStringList({"第一行"}));
    EXPECT_EQ(Texts(texts[2]), QStringList({"第三行"}));
    EXPECT_NEAR(texts[1][1].Points[0].Y - texts[2][1].Points[0].Y, 2 * (4 + 2), 1e-9);
    EXPECT_EQ(texts[1][1].tag1, 2000);
    // The remembered row gives the next text its height and spacing.
    EXPECT_DOUBLE_EQ(project.Page().activeTextLine.tagD, 4);

    // Rewriting an existing text with three rows: one object of six lines,
    // which reads back as three rows.
    Then<TTextFm>([](TTextFm& fm) {
        EXPECT_EQ(fm.RichEdit1->toPlainText(), QStringLiteral("第一行"));
        EXPECT_EQ(fm.FontSize->text(), QStringLiteral("4"));
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("2"));
        fm.RichEdit1->setPlainText(QStringLiteral("甲\n乙\n丙"));
        fm.Button1Click();
    });
    Open(texts[1]);
    texts = PageOfKind(kTextKind);
    ASSERT_EQ(High(texts), 2);
    const TOLines& rewritten = texts[2];
    EXPECT_EQ(High(rewritten), 6);
    EXPECT_EQ(Texts(rewritten), QStringList({"甲", "乙", "丙"}));
    Then<TTextFm>([](TTextFm& fm) { EXPECT_EQ(fm.RichEdit1->toPlainText(), QStringLiteral("甲\n乙\n丙")); });
    Open(rewritten);
}

TEST_F(Editors, NewTextHeightFromTheRememberedRow)
{
    struct Case
    {
        double remembered;
        double expected;
    };
    // 14 pixels at one drawing unit a pixel is the default.
    for (const Case c : {Case{0, 14}, Case{14 * 1.7, 14}, Case{14 * 1.5, 14 * 1.5}, Case{14 * 0.7, 14}}) {
        project.Page().activeTextLine.tagD = c.remembered;
        Then<TTextFm>([&](TTextFm& fm) { EXPECT_DOUBLE_EQ(fm.FontSize->text().toDouble(), c.expected); });
        OpenTextFormForDirection(TLineHelper::GetLineFromTwoPoint({0, 0}, {0, 10}));
    }
    // What is typed stays as typed; a value the field cannot take is
    // refused by the field's caption when written, and the page is left.
    struct Bad
    {
        QLineEdit* TTextFm::*field;
        QString text;
        QString caption;
    };
    for (const Bad& b : {Bad{&TTextFm::Edit2, QStringLiteral("-"), QStringLiteral("行距")},
                         Bad{&TTextFm::Edit1, QStringLiteral("400"), QStringLiteral("角度")},
                         Bad{&TTextFm::FontSize, QStringLiteral("0"), QStringLiteral("字体大小")},
                         Bad{&TTextFm::FontSize, QString(), QStringLiteral("字体大小")}}) {
        TTextFm fm;
        fm.RichEdit1->setPlainText(QStringLiteral("x"));
        (fm.*b.field)->setText(b.text);
        EXPECT_EQ((fm.*b.field)->text(), b.text);
        const qsizetype before = messages.entries().size();
        fm.Button1->click();
        EXPECT_EQ((fm.*b.field)->text(), b.text);
        EXPECT_LE(Page().size(), 1) << b.text.toStdString();
        ASSERT_GT(messages.entries().size(), before) << b.text.toStdString();
        EXPECT_TRUE(messages.lastText().contains(b.caption)) << messages.lastText().toStdString();
    }
}

TEST_F(Editors, BoxDiagramConnectsItsRowsAndSkipsEmptyOnes)
{
    Then<TTextFm>([](TTextFm& fm) {
        fm.RichEdit1->setPlainText(QStringLiteral("开始\n\n计算\n检查\n结束"));
        fm.Button4Click();
    });
    OpenTextFormForDirection(TLineHelper::GetLineFromTwoPoint({0, 0}, {10, 0}));
    const TOLinesSet frames = PageOfKind(kTextBoxKind);
    const TOLinesSet arrows = PageOfKind(kArrowKind);
    ASSERT_EQ(High(frames), 4);
    EXPECT_EQ(High(arrows), 3);
    EXPECT_EQ(High(PageOfKind(kTextKind)), 4);
    // Frames centred on one vertical line, each connector from a bottom to the next top.
    const double mx = TOlinesHelper::GetTopMiddlePoint(frames[1]).X;
    for (qsizetype k = 1; k < frames.size(); ++k) {
        EXPECT_NEAR(TOlinesHelper::GetTopMiddlePoint(frames[k]).X, mx, 1e-9);
        EXPECT_EQ(GetLineValue(frames[k][1], QStringLiteral("Width=")), 1);
    }
    EXPECT_NEAR(arrows[1][1].Points[0].Y, TOlinesHelper::GetLimit(frames[1]).Bottom, 1e-9);
    EXPECT_NEAR(arrows[1][1].Points[1].Y, TOlinesHelper::GetLimit(frames[2]).Top, 1e-9);
}

TEST_F(Editors, DeletingAllTextsAndResizingKeepEveryRow)
{
    for (int n : {5, 6}) {
        ClearMylinesStore();
        AppendOlinesToMylines({TLine(), TLineHelper::GetLineFromTwoPoint({0, -50}, {10, -50})});
        for (int i = 0; i < n; ++i)
            NewText(QStringLiteral("文本%1").arg(i), i * 20);
        ASSERT_EQ(High(PageOfKind(kTextKind)), n);
        Then<TTextFm>([](TTextFm& fm) { fm.Button5Click(); });
        OpenTextFormForDirection(TLineHelper::GetLineFromTwoPoint({0, 0}, {10, 0}));
        EXPECT_EQ(High(PageOfKind(kTextKind)), 0) << n;
        EXPECT_EQ(High(Page()), 1) << n;
    }

    // Resizing: no text gives a warning; a rewritten text of three rows keeps them.
    ClearMylinesStore();
    Then<TTextFm>([](TTextFm& fm) { fm.Button6Click(); });
    OpenTextFormForDirection(TLineHelper::GetLineFromTwoPoint({0, 0}, {10, 0}));
    EXPECT_EQ(messages.lastText(), QStringLiteral("没有文本！"));
    NewText(QStringLiteral("一"), 0);
    Then<TTextFm>([](TTextFm& fm) {
        fm.RichEdit1->setPlainText(QStringLiteral("一\n二\n三"));
        fm.Button1Click();
    });
    Open(PageOfKind(kTextKind)[1]);
    Then<TTextFm>([](TTextFm& fm) {
        fm.Edit3->setText(QStringLiteral("8"));
        fm.Button6Click();
    });
    OpenTextFormForDirection(TLineHelper::GetLineFromTwoPoint({0, 0}, {10, 0}));
    const TOLinesSet texts = PageOfKind(kTextKind);
    ASSERT_EQ(High(texts), 1);
    EXPECT_EQ(Texts(texts[1]), QStringList({"一", "二", "三"}));
    EXPECT_DOUBLE_EQ(texts[1][1].tagD, 8);
    // The rows keep their pitch for the new height: 8 + 2 apart.
    QList<double> ys;
    for (qsizetype k = 1; k < texts[1].size(); ++k)
        if (!texts[1][k].pageName.isEmpty())
            ys << texts[1][k].Points[0].Y;
    EXPECT_NEAR(ys[0] - ys[1], 10, 1e-9);
    EXPECT_NEAR(ys[1] - ys[2], 10, 1e-9);
}

TEST_F(Editors, BoxEditorRebuildsOnlyItsOwnDiagram)
{
    Then<TTextFm>([](TTextFm& fm) {
        fm.RichEdit1->setPlainText(QStringLiteral("短\n较长的一行\n中等行"));
        fm.ColorBox1->setCurrentIndex(fm.ColorBox1->findText(QStringLiteral("红色")));
        fm.Button4Click();
    });
    OpenTextFormForDirection(TLineHelper::GetLineFromTwoPoint({0, 0}, {10, 0}));
    // Another diagram of one box in the same column, far below, with its text.
    Then<TTextFm>([](TTextFm& fm) {
        fm.RichEdit1->setPlainText(QStringLiteral("别的框"));
        fm.Button4Click();
    });
    OpenTextFormForDirection(TLineHelper::GetLineFromTwoPoint({0, -500}, {10, -500}));
    TOLinesSet frames = PageOfKind(kTextBoxKind);
    ASSERT_EQ(High(frames), 4);

    Then<TBoxFm>([](TBoxFm& fm) {
        EXPECT_EQ(fm.RichEdit1->toPlainText(), QStringLiteral("短\n较长的一行\n中等行"));
        EXPECT_EQ(High(fm.bbOlinesSet), 3);
        EXPECT_EQ(High(fm.aaOlinesSet), 2);
        EXPECT_EQ(fm.RadioGroup3->checkedId(), 1);
        fm.RadioGroup3->button(0)->setChecked(true);
        fm.RichEdit1->setPlainText(QStringLiteral("短\n\n较长的一行\n中等行"));
        fm.Edit1->setText(QStringLiteral("6"));
        fm.Button1Click();
    });
    Open(frames[2]);
    frames = PageOfKind(kTextBoxKind);
    ASSERT_EQ(High(frames), 4);
    EXPECT_EQ(High(PageOfKind(kArrowKind)), 2);
    EXPECT_EQ(High(PageOfKind(kTextKind)), 4);
    // The other diagram is where it was; the rebuilt boxes share one width.
    QList<double> widths;
    bool otherKept = false;
    for (qsizetype k = 1; k < frames.size(); ++k) {
        const TUserDefRect r = TOlinesHelper::GetLimit(frames[k]);
        if (r.Top < -400)
            otherKept = true;
        else
            widths << r.Width();
    }
    EXPECT_TRUE(otherKept);
    ASSERT_EQ(widths.size(), 3);
    EXPECT_NEAR(widths[0], widths[1], 1e-9);
    EXPECT_NEAR(widths[1], widths[2], 1e-9);
    const TOLinesSet arrows = PageOfKind(kArrowKind);
    EXPECT_NEAR(TLineHelper::GetLength(arrows[1][1]), 6, 1e-9);
    // The rebuilt texts keep the colour the diagram's texts were written in.
    const TOLinesSet texts = PageOfKind(kTextKind);
    int red = 0;
    for (qsizetype k = 1; k < texts.size(); ++k)
        if (TOlinesHelper::GetLimit(texts[k]).Top > -400) {
            EXPECT_EQ(texts[k][1].LineColor, clRed) << texts[k][1].pageName.toStdString();
            ++red;
        }
    EXPECT_EQ(red, 3);
}

TEST_F(Editors, ArrowsStraightenAndMoveThePage)
{
    struct Case
    {
        TUserDefPoint s, e;
        int adjust;
        TUserDefPoint s2, e2;
    };
    const Case cases[] = {
        {{0, 0}, {3, 4}, 1, {0, 0}, {0, 4}},  {{0, 0}, {3, 4}, 2, {0, 4}, {3, 4}}, {{0, 0}, {5, 0}, 1, {0, 0}, {0, 5}},
        {{1, 1}, {1, 6}, 2, {1, 1}, {-4, 1}}, {{0, 0}, {3, 4}, 0, {0, 0}, {3, 4}},
    };
    for (const Case& c : cases) {
        ClearMylinesStore();
        TLine a = TLineHelper::GetLineFromTwoPoint(c.s, c.e);
        a.LineGroupUseType = kArrowKind;
        a.LineColor = clRed;
        AppendOlinesToMylines({TLine(), a});
        Then<TArrowFm>([&](TArrowFm& fm) {
            fm.RadioGroup2->button(c.adjust)->setChecked(true);
            fm.RadioGroup1->button(2)->setChecked(true);
            fm.Button1Click();
        });
        Open(PageOfKind(kArrowKind)[1]);
        const TOLinesSet arrows = PageOfKind(kArrowKind);
        ASSERT_EQ(High(arrows), 1);
        const TLine& l = arrows[1][1];
        EXPECT_NEAR(l.Points[0].X, c.s2.X, 1e-9);
        EXPECT_NEAR(l.Points[0].Y, c.s2.Y, 1e-9);
        EXPECT_NEAR(l.Points[1].X, c.e2.X, 1e-9);
        EXPECT_NEAR(l.Points[1].Y, c.e2.Y, 1e-9);
        EXPECT_EQ(GetLineValue(l, QStringLiteral("TY=")), 2);
        EXPECT_EQ(l.LineColor, clRed);
    }

    // The page moves so the arrow's end gets the typed point; its own end changes nothing.
    AppendOlinesToMylines({TLine(), TLineHelper::GetLineFromTwoPoint({10, 10}, {20, 10})});
    Then<TArrowFm>([](TArrowFm& fm) {
        EXPECT_EQ(fm.RadioGroup1->checkedId(), 2);
        fm.Edit5->setText(QStringLiteral("103"));
        fm.Edit6->setText(QStringLiteral("204"));
        fm.Button25Click();
    });
    Open(PageOfKind(kArrowKind)[1]);
    const TOLinesSet all = Page();
    EXPECT_NEAR(PageOfKind(kArrowKind)[1][1].Points[1].X, 103, 1e-9);
    EXPECT_NEAR(PageOfKind(kArrowKind)[1][1].Points[1].Y, 204, 1e-9);
    EXPECT_NEAR(all[2][1].Points[0].X, 110, 1e-9);
    EXPECT_NEAR(all[2][1].Points[0].Y, 210, 1e-9);
}

TEST_F(Editors, TableRedrawKeepsTypeCornerAndCells)
{
    TOLines table;
    TLine title;
    title.lineStr = TableTitleOfType(2);
    title.LineColor = clRed; // a red table stays red when its colour is left alone
    TTableProcess::CreateTableOlines({100, 50}, TableData({{"组合", "系数", "说明"}, {"基本", "1.2", ""}}), table,
                                     title, 3);
    ASSERT_GT(High(table), 1);
    EXPECT_EQ(GetLineValue(table[1], QStringLiteral("TableType=")), 1);
    SetLineValue(table[1], QStringLiteral("TableType="), 2);
    AppendOlinesToMylines(table);
    const TUserDefPoint corner = TOlinesHelper::GetTopLeftPoint(PageOfKind(kTableKind)[1]);

    Then<TTableFm>([](TTableFm& fm) {
        EXPECT_EQ(fm.StringGrid1->columnCount(), 3);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 2);
        EXPECT_EQ(fm.SpinEdit1->value(), 1);
        EXPECT_EQ(fm.TitleStr, QStringList({"组合", "系数", "说明"}));
        EXPECT_EQ(fm.StringGrid1->Cell(1, 1), QStringLiteral("1.2"));
        fm.SpinEdit1->setValue(3);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 4);
        fm.StringGrid1->SetCell(2, 3, QStringLiteral("新"));
        fm.Button4Click();
    });
    Open(PageOfKind(kTableKind)[1]);
    const TOLinesSet tables = PageOfKind(kTableKind);
    ASSERT_EQ(High(tables), 1);
    EXPECT_EQ(GetLineValue(tables[1][1], QStringLiteral("TableType=")), 2);
    EXPECT_TRUE(Texts(tables[1]).contains(QStringLiteral("荷载组合控制数据")));
    const TUserDefPoint after = TOlinesHelper::GetTopLeftPoint(tables[1]);
    EXPECT_NEAR(after.X, corner.X, 1e-9);
    EXPECT_NEAR(after.Y, corner.Y, 1e-9);
    TTableObjectCells cells;
    ASSERT_TRUE(ReadTableObjectCells(tables[1], cells));
    EXPECT_EQ(cells.Rows, 4);
    EXPECT_EQ(cells.Cells[3], QStringList({"", "", "新"}));
    EXPECT_EQ(cells.Cells[2], QStringList({"", "", ""}));
    for (qsizetype k = 1; k < tables[1].size(); ++k)
        EXPECT_EQ(tables[1][k].LineColor, clRed) << k;
}

TEST_F(Editors, TableClipboardImportLeavesTheReportAlone)
{
    GetWordForm()->wordEditor->setPlainText(QStringLiteral("计算书"));
    TTableFm fm;
    fm.StringGrid1->setColumnCount(2);
    fm.StringGrid1->setRowCount(2);
    fm.StringGrid1->SetCell(0, 0, QStringLiteral("序"));
    fm.StringGrid1->SetCell(1, 1, QStringLiteral("旧"));
    // Every cell followed by a tab; blank lines dropped; a chainage becomes metres.
    fm.EXCELL1Paste(QStringLiteral("a\tb\tc\t\n\t \n\n1\tK1+200\t3\t\n4\t\t6\t\n"));
    EXPECT_EQ(fm.StringGrid1->columnCount(), 4);
    EXPECT_EQ(fm.StringGrid1->rowCount(), 3);
    EXPECT_EQ(fm.StringGrid1->Cell(0, 0), QStringLiteral("序"));
    EXPECT_EQ(fm.StringGrid1->Cell(1, 0), QStringLiteral("a"));
    EXPECT_EQ(fm.StringGrid1->Cell(2, 1), QStringLiteral("1200"));
    EXPECT_EQ(fm.StringGrid1->Cell(2, 2), QString());
    EXPECT_EQ(fm.SpinEdit1->value(), 2);
    EXPECT_EQ(GetWordForm()->wordEditor->toPlainText(), QStringLiteral("计算书"));

    // Header texts that hold a "K" or a "+" but are no chainage stay as typed.
    QApplication::clipboard()->setText(QStringLiteral("桩号K\t恒载+活载\t\nK0+050\t2\t\n"));
    const qsizetype before = messages.entries().size();
    fm.EXCELL1->trigger();
    EXPECT_EQ(messages.entries().size(), before) << messages.lastText().toStdString();
    EXPECT_EQ(fm.StringGrid1->rowCount(), 2);
    EXPECT_EQ(fm.StringGrid1->Cell(1, 0), QStringLiteral("桩号K"));
    EXPECT_EQ(fm.StringGrid1->Cell(2, 0), QStringLiteral("恒载+活载"));
    EXPECT_EQ(fm.StringGrid1->Cell(1, 1), QStringLiteral("50"));
}

// A pasted second line of 100,000 fields would size the table's grid far
// beyond what it shows: the paste gives the message and the grid stays.
TEST_F(Editors, TableClipboardImportIsSizedFirst)
{
    TTableFm fm;
    fm.StringGrid1->setColumnCount(2);
    fm.StringGrid1->setRowCount(2);
    fm.StringGrid1->SetCell(1, 1, QStringLiteral("旧"));
    QApplication::clipboard()->setText(QStringLiteral("a\tb\n1") + QStringLiteral("\t1").repeated(99999));
    fm.EXCELL1->trigger();
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("表格过大，无法导入：2行×100000列")))
        << messages.lastText().toStdString();
    EXPECT_EQ(fm.StringGrid1->columnCount(), 2);
    EXPECT_EQ(fm.StringGrid1->rowCount(), 2);
    EXPECT_EQ(fm.StringGrid1->Cell(1, 1), QStringLiteral("旧"));
}

// Wide tables open whole, and editing in the spreadsheet covers the header row too.
TEST_F(Editors, TableEditorKeepsWideTablesAndItsFirstRowsInTheSpreadsheet)
{
    TOLines wide{TLine()};
    for (int c = 1; c <= 450; ++c) {
        TLine text = TLineHelper::GetLineFromTwoPoint({double(c), 0}, {c + 0.5, 0});
        text.LineGroupUseType = kTextKind;
        text.pageName = QString::number(c);
        TLine marker = TLineHelper::GetLineFromTwoPoint({double(c), 0}, {c + 0.5, -1});
        marker.lsDeleted = true;
        marker.tag1 = 1 + c % 2;
        marker.tag2 = c;
        wide << text << marker;
    }
    wide[1].LineGroupUseType = kTableKind;
    TTableFm fm;
    fm.Olines = wide;
    fm.FormInitialize();
    EXPECT_EQ(fm.StringGrid1->columnCount(), 450);
    EXPECT_EQ(fm.StringGrid1->Cell(449, 0), QStringLiteral("450"));
    EXPECT_EQ(fm.StringGrid1->Cell(448, 1), QStringLiteral("449"));

    fm.StringGrid1->setColumnCount(2);
    fm.StringGrid1->setRowCount(3);
    auto previous = SetGridWorkbookExchange({&WriteGridWorkbook, &ReadGridWorkbook, {}});
    auto opener = SetDefaultProgramOpener([](const QString& path) {
        TStringGridData d = ReadGridWorkbook(path, QString::fromUtf16(kGridSheetName));
        d.SetRowCount(3);
        d.SetCells(0, 0, QStringLiteral("表头"));
        d.SetCells(1, 2, QStringLiteral("末行"));
        WriteGridWorkbook(path, QString::fromUtf16(kGridSheetName), d);
        return true;
    });
    WhenModal<TFileEditFrm>([](TFileEditFrm& w) { w.close(); });
    fm.Excle1Click();
    SetDefaultProgramOpener(opener);
    SetGridWorkbookExchange(previous);
    EXPECT_EQ(fm.StringGrid1->Cell(0, 0), QStringLiteral("表头"));
    EXPECT_EQ(fm.StringGrid1->Cell(1, 2), QStringLiteral("末行"));
    EXPECT_EQ(fm.SpinEdit1->value(), 2);
}
