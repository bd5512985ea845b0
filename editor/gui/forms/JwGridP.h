#pragma once
// The shared grid: a string grid with clear, copy, paste, export to a
// workbook opened in the spreadsheet program, and import from a workbook;
// paste and import keep the column and/or row count when asked to. Its
// context menu offers a chosen set of these operations.
#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <functional>

#include "tables/StringGridData.h"

enum TJwGridActionType
{
    raDel,
    raCopy,
    raPaste,
    raExportExcel,
    raImportExcel,
};
using TJwGridActionSet = QList<TJwGridActionType>;

using TGridSizeChangedEvent = std::function<void(QObject* sender, int colCount, int rowCount)>;
// Called after a table was handed to the spreadsheet program, with the workbook file.
using TOpenExcelProcedure = std::function<void(QObject* sender, const QString& workbookFile)>;

class TJwGridAction : public QAction
{
public:
    TJwGridAction(QObject* owner, TJwGridActionType type) : QAction(owner), ActionType(type) {}
    TJwGridActionType ActionType;
};

class TJwAdvGrid : public QTableWidget
{
public:
    explicit TJwAdvGrid(QWidget* parent = nullptr);

    // Paste and import never change the number of columns (rows).
    bool FixedColCount = true;
    bool FixedRowCount = false;
    TOpenExcelProcedure OpenExcelProcess;
    TGridSizeChangedEvent OnGridSizeChanged;

    void JwClear();
    void JwCopy();
    // Pastes the clipboard's text from the selection's top-left cell.
    void JwPaste();
    void JwPasteText(const QString& text);
    // Reads the workbook (.xlsx or .xls) into the grid from its first cell.
    void JwImport(const QString& fileName);
    // Writes the grid to the workbook (a new temporary file when the name is
    // empty) and opens it in the spreadsheet program; returns the file.
    QString JwExport(const QString& fileName);

    // All cells as a plain grid, and back (the grid takes its size).
    TStringGridData Data() const;
    void SetData(const TStringGridData& data);
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // The open-file dialog of the import; tests replace it.
    static std::function<QString(QWidget* owner, const QString& title, const QString& filter)>& OpenFileDialog();

    // Shared by the grid and the frame: paste at (row, col) (a fixed count
    // stays and what lies beyond it is not pasted; "表格过大，无法导入：…"
    // when the grid would grow past the limits of CheckGridImportSize),
    // restore counts, read a workbook.
    static void PasteInto(QTableWidget& grid, int row, int col, const QString& text, bool fixedCols = false,
                          bool fixedRows = false);
    static void RestoreCounts(QTableWidget& grid, int cols0, int rows0, bool fixedCols, bool fixedRows);
    static void ImportInto(QTableWidget& grid, const QString& fileName);
    static QString ExportFrom(const QTableWidget& grid, const QString& fileName);
    static void CopySelection(const QTableWidget& grid);
    static void ClearSelection(QTableWidget& grid);

private:
    void FireSizeChanged();
};

class TJwGridPopuMenu : public QMenu
{
public:
    explicit TJwGridPopuMenu(QWidget* parent = nullptr);

    TJwGridActionSet ActionSet() const { return m_actionSet; }
    void SetActionSet(const TJwGridActionSet& value);
    TJwAdvGrid* Grid() const { return m_grid; }
    // Makes this menu the grid's context menu.
    void SetGrid(TJwAdvGrid* value);
    void BuildMenu();
    void ActionExecute(TJwGridAction* action);
    const QList<TJwGridAction*>& Actions() const { return m_actionList; }

private:
    void Execute(TJwGridActionType type);
    TJwGridAction* CreateAction(const QString& name, const QString& caption, TJwGridActionType type,
                                const QString& shortCut);

    QList<TJwGridAction*> m_actionList;
    TJwGridActionSet m_actionSet{raDel, raCopy, raPaste, raExportExcel};
    TJwAdvGrid* m_grid = nullptr;
};
