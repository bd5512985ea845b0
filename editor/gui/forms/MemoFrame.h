#pragma once
// A plain multi-line text box for lists of comma-separated records, with a
// context menu of six actions: clear, copy, paste, select all, and the two
// exchanges with a spreadsheet, which put tabs between the cells of a row
// where the memo has commas.
#include <QStringList>
#include <QWidget>

class QAction;
class QMenu;
class QPlainTextEdit;

class TMemoFrame : public QWidget
{
public:
    explicit TMemoFrame(QWidget* parent = nullptr);

    QPlainTextEdit* FMemo = nullptr;
    QMenu* FPopupMenu = nullptr;
    QAction* ActClear = nullptr;          // 清空
    QAction* ActCopy = nullptr;           // 复制
    QAction* ActPaste = nullptr;          // 粘贴
    QAction* ActSelectAll = nullptr;      // 全选
    QAction* ActCopyToExcel = nullptr;    // 复制到Excel
    QAction* ActPasteFromExcel = nullptr; // 从Excel粘贴

    // The memo's lines, as the host dialogs read and write them.
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    void Clear();
    void AddLine(const QString& line);
    int LineCount() const;

    // The selection with every line ended by CR LF and commas turned into
    // tabs; empty for an empty selection.
    static QString ExcelTextOfSelection(const QString& selection);

    void CopyToExcel();
    void PasteFromExcel();
};
