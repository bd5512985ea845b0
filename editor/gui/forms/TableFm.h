#pragma once
// "表格处理": the cells of one table object (kind 111) in a grid; the user
// changes texts and the number of rows, exchanges the grid with the
// spreadsheet program or the clipboard, and redraws the table in place,
// keeping its "TableType=".
#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"

class QComboBox;
class QMenu;
class QPushButton;
class QSpinBox;
class TJwAdvGrid;

class TTableFm : public TEditorDialog
{
public:
    explicit TTableFm(QWidget* parent = nullptr);

    TOLines Olines;
    QStringList TitleStr;

    void FormInitialize();
    void Button4Click();
    void SpinEdit1Change();
    void Button3Click();
    void Excel1Click();
    void Excle1Click();
    // Clipboard import: rows of tab-separated cells, the first row the header row.
    void EXCELL1Click();
    void EXCELL1Paste(const QString& text);
    void InValidateLinkedOlinesSet(const TOLines& NewTabOLines) { Q_UNUSED(NewTabOLines); }
    // The name the exports of the table are given: the table object's own
    // name, else the title of its table type ("" when it has neither).
    QString TableName() const;

    TJwAdvGrid* StringGrid1;
    QSpinBox* SpinEdit1;
    QComboBox* ColorBox1;
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QMenu* PopupMenu1;
    QAction *EXCELL1, *Excle1, *Excel1;
};

// The title the table writer puts over a table of the type.
QString TableTitleOfType(int tableType);

TObjectEditorResult OpenTableFmEditor(const TObjectEditorRequest& request, const TOLines& olines);
