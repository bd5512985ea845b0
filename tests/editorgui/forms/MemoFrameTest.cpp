// The memo frame's exchange with a spreadsheet through the clipboard.
#include "forms/MemoFrame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

void Select(TMemoFrame& f, int from, int to)
{
    QTextCursor c = f.FMemo->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    f.FMemo->setTextCursor(c);
}

} // namespace

TEST(MemoFrame, CopyToExcelTurnsCommasIntoTabsAndEndsLinesWithCrLf)
{
    TMemoFrame f;
    f.SetLines({QStringLiteral("a,b"), QStringLiteral("c,d,e")});
    Select(f, 0, 3);
    f.ActCopyToExcel->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\tb\r\n"));
    f.FMemo->selectAll();
    f.ActCopyToExcel->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\tb\r\nc\td\te\r\n"));
    // An empty selection copies an empty text, not a lone line end.
    Select(f, 1, 1);
    f.ActCopyToExcel->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    // Bare LF line ends become CR LF.
    EXPECT_EQ(TMemoFrame::ExcelTextOfSelection(QStringLiteral("1,2\n3,4\n")), QStringLiteral("1\t2\r\n3\t4\r\n"));
}

TEST(MemoFrame, PasteFromExcelTurnsEveryTabIntoACommaAndPlainActionsKeepSeparators)
{
    TMemoFrame f;
    f.SetLines({QStringLiteral("x\ty")});
    f.FMemo->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("\n1\t2\t3\r\n4\t5\t6"));
    f.ActPasteFromExcel->trigger();
    EXPECT_EQ(f.Lines(), (QStringList{QStringLiteral("x,y"), QStringLiteral("1,2,3"), QStringLiteral("4,5,6")}));
    EXPECT_EQ(f.LineCount(), 3);

    // "粘贴" and "复制" leave tabs and commas alone; the clipboard round trips.
    f.ActClear->trigger();
    EXPECT_EQ(f.LineCount(), 0);
    QApplication::clipboard()->setText(QStringLiteral("p\tq,r"));
    f.ActPaste->trigger();
    EXPECT_EQ(f.FMemo->toPlainText(), QStringLiteral("p\tq,r"));
    f.ActSelectAll->trigger();
    f.ActCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("p\tq,r"));
    f.FMemo->selectAll();
    f.ActCopyToExcel->trigger();
    f.ActClear->trigger();
    f.ActPasteFromExcel->trigger();
    EXPECT_EQ(f.FMemo->toPlainText(), QStringLiteral("p,q,r\n"));
}
