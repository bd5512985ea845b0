#include "ProjectFixture.h"
#include "forms/remain.h"
#include "records/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QSpinBox>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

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
    void TearDown() override { TwordForm::Dialogs() = {}; }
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
    Report({"第一行", "", "  第三行"});
    EXPECT_EQ(form->Lines(), QStringList({"第一行", "", "  第三行"}));
}

TEST_F(WordFormTest, NewDocumentAsksForANameAndSavesPlainTextInTheAnsiCodePage)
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
    QStringDecoder gb("GB18030");
    EXPECT_EQ(QString(gb.decode(Read(dir.filePath("report.txt")))), QStringLiteral("结果\r\n面积Area=12.5"));

    // Saving again writes to the same file without asking.
    form->AddLine("more");
    ASSERT_TRUE(form->FileSave());
    EXPECT_EQ(asked, 1);
    // As HTML the formatting is kept.
    chosen = dir.filePath("report.html");
    ASSERT_TRUE(form->FileSaveAs());
    const QString html = QString::fromUtf8(Read(dir.filePath("report.html")));
    EXPECT_TRUE(html.contains(QStringLiteral("面积Area=12.5")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:700")) || html.contains("font-weight:600")) << html.toStdString();
    // Reading it back.
    ASSERT_TRUE(form->LoadDocumentFile(dir.filePath("report.txt")));
    EXPECT_EQ(form->Lines(), QStringList({"结果", "面积Area=12.5", "more"}));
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
