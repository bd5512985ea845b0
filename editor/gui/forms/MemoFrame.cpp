#include "forms/MemoFrame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

TMemoFrame::TMemoFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TMemoFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("FMemo"));
    layout->addWidget(FMemo);
    FPopupMenu = new QMenu(this);
    auto add = [this](const QString& caption, const char* name) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        FPopupMenu->addAction(a);
        return a;
    };
    ActClear = add(QStringLiteral("清空"), "ActClear");
    ActCopy = add(QStringLiteral("复制"), "ActCopy");
    ActPaste = add(QStringLiteral("粘贴"), "ActPaste");
    ActSelectAll = add(QStringLiteral("全选"), "ActSelectAll");
    ActCopyToExcel = add(QStringLiteral("复制到Excel"), "ActCopyToExcel");
    ActPasteFromExcel = add(QStringLiteral("从Excel粘贴"), "ActPasteFromExcel");
    connect(ActClear, &QAction::triggered, this, [this] { Clear(); });
    connect(ActCopy, &QAction::triggered, FMemo, &QPlainTextEdit::copy);
    connect(ActPaste, &QAction::triggered, FMemo, &QPlainTextEdit::paste);
    connect(ActSelectAll, &QAction::triggered, FMemo, &QPlainTextEdit::selectAll);
    connect(ActCopyToExcel, &QAction::triggered, this, [this] { CopyToExcel(); });
    connect(ActPasteFromExcel, &QAction::triggered, this, [this] { PasteFromExcel(); });
    FMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FMemo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { FPopupMenu->popup(FMemo->mapToGlobal(p)); });
}

QStringList TMemoFrame::Lines() const
{
    const QString text = FMemo->toPlainText();
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

void TMemoFrame::SetLines(const QStringList& lines) { FMemo->setPlainText(lines.join(QLatin1Char('\n'))); }

void TMemoFrame::Clear() { FMemo->clear(); }

void TMemoFrame::AddLine(const QString& line) { FMemo->appendPlainText(line); }

int TMemoFrame::LineCount() const { return int(Lines().size()); }

QString TMemoFrame::ExcelTextOfSelection(const QString& selection)
{
    if (selection.isEmpty())
        return QString();
    QStringList lines = selection.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // A selection that ends with a line end has no further line after it.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    text.replace(QLatin1Char(','), QLatin1Char('\t'));
    return text;
}

void TMemoFrame::CopyToExcel()
{
    const QString selection = FMemo->textCursor().selection().toPlainText();
    QApplication::clipboard()->setText(ExcelTextOfSelection(selection));
}

void TMemoFrame::PasteFromExcel()
{
    FMemo->setUpdatesEnabled(false);
    FMemo->paste();
    QString text = FMemo->toPlainText();
    if (text.contains(QLatin1Char('\t'))) {
        const int caret = FMemo->textCursor().position();
        text.replace(QLatin1Char('\t'), QLatin1Char(','));
        FMemo->setPlainText(text);
        QTextCursor c = FMemo->textCursor();
        c.setPosition(std::min(caret, int(text.size())));
        FMemo->setTextCursor(c);
    }
    FMemo->setUpdatesEnabled(true);
}
