#include "ProjectFixture.h"
#include "formhost/TextReport.h"
#include "forms/remain.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QStatusBar>
#include <QToolBar>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPrinter>
#include <QSpinBox>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTest>
#include <QMouseEvent>

#include <cmath>

#include <gtest/gtest.h>

namespace {
class WordFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = GetWordForm();
        form->FileNew();
        TwordForm::Dialogs() = {};
        TwordForm::Dialogs().SaveFileName = [this](QWidget*, const QString& caption, const QString& filter,
                                                   QString* selected) {
            ++asked;
            lastCaption = caption;
            if (selected)
                *selected = chosenFilter.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : chosenFilter;
            return chosen;
        };
    }
    void TearDown() override
    {
        TwordForm::Dialogs() = {};
        // The report window is shared: a case that showed it leaves it hidden.
        form->wordEditor->document()->setModified(false);
        form->hide();
    }
    void Report(const QStringList& lines)
    {
        form->StartReport();
        for (const QString& l : lines)
            form->AddLine(l);
    }
    QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TwordForm* form = nullptr;
    QTemporaryDir dir;
    QString chosen;
    QString chosenFilter;
    QString lastCaption;
    int asked = 0;
};
} // namespace

TEST_F(WordFormTest, OneWindowForTheWholeProgram)
{
    EXPECT_EQ(GetWordForm(), form);
    EXPECT_EQ(ExistingWordForm(), form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("文档"));
    EXPECT_EQ(form->wordEditor->objectName(), "wordEditor");
    for (const QStringList& lines : {QStringList{"第一行", "", "  第三行"}, QStringList{"", "=====", "面积Area=1"},
                                     QStringList{""}, QStringList{"", ""}}) {
        Report(lines);
        EXPECT_EQ(form->Lines(), lines);
    }
    form->wordEditor->clear();
    EXPECT_TRUE(form->Lines().isEmpty());
}

// A report shown from a dialog: the dialog waits behind the result window,
// and the window says so; shown on its own it says nothing of the kind.
TEST_F(WordFormTest, ReportOverADialogSaysTheDialogWaits)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("截面对象"));
    QString said;
    QTimer::singleShot(0, &dialog, [&] {
        QTimer::singleShot(0, form, [&] {
            said = form->WaitingPanel->text();
            // Beside the caret's position, not over it.
            QApplication::processEvents();
            EXPECT_TRUE(form->WaitingPanel->isVisible() && form->CaretPanel->isVisible());
            EXPECT_FALSE(form->WaitingPanel->geometry().intersects(form->CaretPanel->geometry()));
            EXPECT_TRUE(form->StatusBar->currentMessage().isEmpty());
            form->wordEditor->document()->setModified(false);
            form->close();
            dialog.reject();
        });
        ShowTextReport({QStringLiteral("截面面积A=1.2")});
    });
    dialog.exec();
    EXPECT_TRUE(said.contains(QStringLiteral("“截面对象”"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("关闭结果窗口"))) << said.toStdString();

    said = QStringLiteral("?");
    QTimer::singleShot(0, form, [&] {
        said = form->WaitingPanel->text();
        form->wordEditor->document()->setModified(false);
        form->close();
    });
    ShowTextReport({QStringLiteral("截面面积A=1.2")});
    EXPECT_EQ(said, QString());
}

TEST_F(WordFormTest, NewDocumentAsksForANameAndSavesPlainTextWithItsByteOrderMark)
{
    Report({"结果", "面积Area=12.5"});
    QTextCursor c(form->wordEditor->document());
    c.select(QTextCursor::Document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
    EXPECT_TRUE(form->wordEditor->document()->isModified());
    EXPECT_EQ(form->ModifiedPanel->text(), QStringLiteral("修改"));

    chosen = dir.filePath("report");
    ASSERT_TRUE(form->FileSave());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form->FFileName, dir.filePath("report.txt"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("report.txt - Tarvola 2017"));
    EXPECT_FALSE(form->wordEditor->document()->isModified());
    EXPECT_EQ(form->ModifiedPanel->text(), QString());
    // A report for people: UTF-8 with its byte-order mark.
    const QByteArray written = Read(dir.filePath("report.txt"));
    EXPECT_TRUE(written.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(written.mid(3)), QStringLiteral("结果\r\n面积Area=12.5"));

    // Saving again writes to the same file without asking.
    form->AddLine("more");
    ASSERT_TRUE(form->FileSave());
    EXPECT_EQ(asked, 1);
    // As HTML the formatting is kept.
    chosen = dir.filePath("report.html");
    ASSERT_TRUE(form->FileSaveAs());
    const QString html = QString::fromUtf8(Read(dir.filePath("report.html")));
    EXPECT_TRUE(html.contains(QStringLiteral("面积Area=12.5")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:700")) || html.contains("font-weight:600"))
        << html.toStdString();
    // Reading it back.
    ASSERT_TRUE(form->LoadDocumentFile(dir.filePath("report.txt")));
    EXPECT_EQ(form->Lines(), QStringList({"结果", "面积Area=12.5", "more"}));
}

// A typed name without an extension gets the one of the chosen filter (a
// suffix of digits is none), one typed stays; HTML keeps the text escaped.
TEST_F(WordFormTest, SavedNamesGetTheExtensionOfTheChosenFilter)
{
    struct Case
    {
        const char* typed;
        const char* filter;
        const char* written;
    };
    const Case cases[] = {
        {"plain", "文本文件 (*.txt)", "plain.txt"},   {"page", "网页文件 (*.html *.htm)", "page.html"},
        {"kept.htm", "文本文件 (*.txt)", "kept.htm"}, {"v1.2", "文本文件 (*.txt)", "v1.2.txt"},
        {"beam.mct", "文本文件 (*.txt)", "beam.mct"}, // a command stream keeps its extension
    };
    Report({QStringLiteral("导线等级：一级"), "a<b & c"});
    for (const Case& c : cases) {
        chosen = dir.filePath(QString::fromUtf8(c.typed));
        chosenFilter = QString::fromUtf8(c.filter);
        ASSERT_TRUE(form->FileSaveAs()) << c.typed;
        EXPECT_EQ(form->FFileName, dir.filePath(QString::fromUtf8(c.written))) << c.typed;
    }
    const QString page = QString::fromUtf8(Read(dir.filePath("page.html")));
    EXPECT_TRUE(page.contains(QStringLiteral("a&lt;b &amp; c")));
    EXPECT_TRUE(page.contains(QStringLiteral("导线等级：一级")));
    // A folder that does not exist: the user is told, nothing is assigned.
    chosen = dir.filePath("missing/r.txt");
    chosenFilter.clear();
    MessageRecorder recorder;
    EXPECT_FALSE(form->FileSaveAs());
    EXPECT_TRUE(recorder.lastText().startsWith(QStringLiteral("无法保存文件")));
    EXPECT_EQ(form->FFileName, dir.filePath("beam.mct"));
}

// Reports written before in the ANSI code page still read back; the menus
// and the file filters speak Chinese.
TEST_F(WordFormTest, OldAnsiReportsReadAndTheWindowSpeaksChinese)
{
    const QString path = dir.filePath("old.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringEncoder gb("GB18030");
        f.write(gb.encode(QStringLiteral("导线等级：一级\r\n闭合差")));
    }
    ASSERT_TRUE(form->LoadDocumentFile(path));
    EXPECT_EQ(form->Lines(), QStringList({QStringLiteral("导线等级：一级"), QStringLiteral("闭合差")}));

    const QRegularExpression latinOnly(QStringLiteral("^[&A-Za-z. ]+$"));
    // The window's own menus, reached from its menu bar; menus Qt makes for
    // itself (a tool bar's overflow once shown) are not part of them.
    QList<QAction*> items;
    QList<QAction*> pending = form->PopupMenu1->actions();
    for (QMenuBar* bar : form->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
        pending << bar->actions();
    while (!pending.isEmpty()) {
        QAction* a = pending.takeFirst();
        items << a;
        if (a->menu())
            pending << a->menu()->actions();
    }
    ASSERT_GT(items.size(), 10);
    for (QAction* a : items)
        EXPECT_FALSE(latinOnly.match(a->text()).hasMatch()) << a->text().toStdString();
    QString filter;
    TwordForm::Dialogs().SaveFileName = [&](QWidget*, const QString&, const QString& offered, QString*) {
        filter = offered;
        return QString();
    };
    form->FileSaveAs();
    EXPECT_EQ(filter, QStringLiteral("文本文件 (*.txt);;网页文件 (*.html *.htm)"));
}

TEST_F(WordFormTest, AnsweringNoToOverwriteKeepsTheFileAndTheDocumentModified)
{
    const QString path = dir.filePath("old.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    Report({"new"});
    chosen = path;
    MessageRecorder recorder;
    recorder.queueAnswer(IDNO);
    EXPECT_FALSE(form->FileSaveAs());
    EXPECT_EQ(recorder.lastText(), QStringLiteral("覆盖"));
    EXPECT_EQ(Read(path), "old");
    EXPECT_TRUE(form->wordEditor->document()->isModified());
    EXPECT_TRUE(form->FFileName.isEmpty());
}

// Two reports in a row as a calculation shows them: the second one opens
// untitled, its toolbar Save asks for a name, and the first report's file is
// written over only after "覆盖" is answered Yes.
TEST_F(WordFormTest, EachReportStartsUntitledAndSaveNeverWritesOverTheLastOneUnasked)
{
    const QString first = dir.filePath("closedtrav.txt");
    // While the window is shown: the title, then the toolbar's Save, then close.
    const auto showAndSave = [&](const QStringList& lines, QString* title) {
        QTimer::singleShot(0, form, [&, title] {
            *title = form->windowTitle();
            form->SaveAction->trigger();
            form->close();
        });
        ShowTextReport(lines);
    };
    QString title;
    chosen = first;
    showAndSave({"闭合导线", "fx=0.011"}, &title);
    EXPECT_EQ(title, QStringLiteral("文档"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(QString::fromUtf8(Read(first).mid(3)), QStringLiteral("闭合导线\r\nfx=0.011"));

    // The next report: untitled, and Save asks again. Picking the same file
    // asks "覆盖"; No keeps the first report.
    MessageRecorder recorder;
    recorder.queueAnswer(IDNO); // 覆盖
    recorder.queueAnswer(IDNO); // 您要保存数据吗? on closing
    showAndSave({"水准网平差", "已知点数: 2"}, &title);
    EXPECT_EQ(title, QStringLiteral("文档"));
    EXPECT_EQ(asked, 2);
    ASSERT_FALSE(recorder.entries().isEmpty());
    EXPECT_EQ(recorder.entries().first().text, QStringLiteral("覆盖"));
    EXPECT_EQ(QString::fromUtf8(Read(first).mid(3)), QStringLiteral("闭合导线\r\nfx=0.011"));

    // A new name keeps both reports.
    chosen = dir.filePath("level2.txt");
    showAndSave({"水准网平差"}, &title);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(QString::fromUtf8(Read(first).mid(3)), QStringLiteral("闭合导线\r\nfx=0.011"));
    EXPECT_EQ(QString::fromUtf8(Read(chosen).mid(3)), QStringLiteral("水准网平差"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("level2.txt - Tarvola 2017"));
}

TEST_F(WordFormTest, ClosingAModifiedDocumentAsksAndCancelKeepsItOpen)
{
    form->show();
    Report({"未保存"});
    MessageRecorder recorder;
    recorder.queueAnswer(IDCANCEL);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(recorder.lastText(), QStringLiteral("  您要保存数据吗?"));
    EXPECT_TRUE(form->isVisible());
    recorder.queueAnswer(IDNO);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Lines(), QStringList({"未保存"})); // the document stays for the next use
}

TEST_F(WordFormTest, CopyButtonCopiesEverythingAndTheMenuItemTheSelection)
{
    Report({"abc", "def"});
    QTextCursor c = form->wordEditor->textCursor();
    c.setPosition(0);
    form->wordEditor->setTextCursor(c);
    EXPECT_FALSE(form->CutAction->isEnabled());
    EXPECT_FALSE(form->CopyAction->isEnabled());
    c.setPosition(1);
    c.setPosition(3, QTextCursor::KeepAnchor);
    form->wordEditor->setTextCursor(c);
    EXPECT_TRUE(form->CutAction->isEnabled());
    EXPECT_TRUE(form->CopyAction->isEnabled());
    form->CopyAction->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "bc");
    form->wordEditor->setTextCursor(c);
    form->CopyAllButton->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "abc\ndef");
}

TEST_F(WordFormTest, PrintsToPdfWithoutAScreen)
{
    Report({"打印测试", "第二行"});
    chosen = dir.filePath("out");
    ASSERT_TRUE(form->FilePrintPdf());
    EXPECT_TRUE(Read(dir.filePath("out.pdf")).startsWith("%PDF"));

    // The print dialog's choice of a PDF file prints there.
    TwordForm::Dialogs().Print = [this](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("dialog.pdf"));
        return true;
    };
    ASSERT_TRUE(form->FilePrint());
    EXPECT_TRUE(Read(dir.filePath("dialog.pdf")).startsWith("%PDF"));
    TwordForm::Dialogs().Print = [](QWidget*, QPrinter&) { return false; };
    EXPECT_FALSE(form->FilePrint());
}

TEST_F(WordFormTest, FormattingButtonsChangeTheSelection)
{
    Report({"abcdef"});
    QTextCursor c = form->wordEditor->textCursor();
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    form->wordEditor->setTextCursor(c);
    form->BoldAction->trigger();
    form->FontSize->setValue(16);
    form->CenterAction->trigger();
    QTextCursor probe(form->wordEditor->document());
    probe.setPosition(2);
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(probe.charFormat().fontPointSize(), 16);
    probe.setPosition(5);
    EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(probe.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(form->BoldAction->isChecked());
    EXPECT_EQ(form->CaretPanel->text(), QStringLiteral("行:   1   列:   4"));
}

TEST_F(WordFormTest, CopyToPageArmsThePlacingOfTheTextAndCloses)
{
    ProgramProjectScope project;
    Report({"放到页面"});
    form->wordEditor->document()->setModified(false);
    form->show();
    form->CopyToPageItem->trigger();
    EXPECT_EQ(project.Page().activeTextLine.tag1, 10001);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Lines(), QStringList({"放到页面"}));
}

TEST_F(WordFormTest, RulerMarkersSetTheParagraphIndents)
{
    Report({"缩进的段落", "下一段"});
    form->resize(800, 600);
    form->show();
    QTextCursor c(form->wordEditor->document());
    form->wordEditor->setTextCursor(c);
    QWidget* left = form->findChild<QWidget*>("LeftInd");
    ASSERT_NE(left, nullptr);
    const int x0 = left->x();
    // Dragged 40 pixels to the right: 30 points more left indent.
    QTest::mousePress(left, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(45, 5), left->mapToGlobal(QPointF(45, 5)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(left, &move);
    QTest::mouseRelease(left, Qt::LeftButton, {}, QPoint(45, 5));
    const QTextBlockFormat f = form->wordEditor->textCursor().blockFormat();
    EXPECT_NEAR(f.leftMargin(), std::trunc((x0 + 40 + 5 - 6) * 0.75) * 4 / 3, 2);
    EXPECT_LT(f.textIndent(), 0); // the first line keeps its place
    EXPECT_NEAR(left->x(), x0 + 40, 2);
    QTextCursor next(form->wordEditor->document()->findBlockByNumber(1));
    EXPECT_EQ(next.blockFormat().leftMargin(), 0); // only the current paragraph
    QDir().mkpath("review");
    form->grab().save(QStringLiteral("review/result-window.png"));
}

TEST_F(WordFormTest, PointListsFollowTheMeasureLineOptions)
{
    const QList<QStringList> table{{}, {"", "P1", "10", "20"}, {"", "P2", "11", "21"}};
    TLine options;
    auto set = [&](std::initializer_list<std::pair<const char*, double>> keys) {
        options = TLine();
        for (const auto& [k, v] : keys)
            SetLineValue(options, QString::fromLatin1(k), v);
    };
    set({{"MeasureData=", 1}, {"DouHao=", 0}, {"BianMa1=", 1}, {"BianMa2=", 0}, {"X=", 2}, {"Y=", 2}});
    EXPECT_EQ(TwordForm::PointCoordinateLines(table, 2, 1, options), (QStringList{"1 P1 20 10 P1 ", "2 P2 21 11 P2 "}));
    set({{"MeasureData=", 1}, {"DouHao=", 1}, {"BianMa1=", 0}, {"BianMa2=", 1}, {"X=", 1}, {"Y=", 1}});
    EXPECT_EQ(TwordForm::PointCoordinateLines(table, 2, 2, options), QStringList{"1,11,21,"});
    set({{"MeasureData=", 0}});
    EXPECT_EQ(TwordForm::PointCoordinateLines(table, 2, 1, options).first(), QStringLiteral("1,P1,10,20,"));
    set({{"MeasureData=", 2}});
    EXPECT_TRUE(TwordForm::PointCoordinateLines(table, 2, 1, options).isEmpty());
}
