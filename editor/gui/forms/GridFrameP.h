#pragma once
// A frame holding a string grid with a fixed context menu of six actions:
// copy, paste, editing the table in the spreadsheet program, export, import
// and clear. Forms embed it for their tables.
#include "forms/JwGridP.h"

#include <QWidget>

class TGridFrame : public QWidget
{
public:
    explicit TGridFrame(QWidget* parent = nullptr);

    TJwAdvGrid* Grid() const { return FAdvStringGrid; }
    QMenu* PopupMenu() const { return FPopupMenu; }
    bool FixedColCount = false;
    bool FixedRowCount = false;
    TOpenExcelProcedure OpenExcelProcess;
    TGridSizeChangedEvent OnGridSizeChanged;

    void ActCopyExecute();
    void ActPasteExecute();
    void ActEditInExcelExecute();
    QString ActEportExcelExecute();
    void ActImportExcelExecute();
    void ActDelExecute();

    QAction *ActCopy, *ActPaste, *ActEditInExcel, *ActEportExcel, *ActImportExcel, *ActDel;

private:
    void SizeChanged();
    void Run(void (TGridFrame::*handler)());

    TJwAdvGrid* FAdvStringGrid;
    QMenu* FPopupMenu;
};
