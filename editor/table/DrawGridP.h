#pragma once
// The drawn table (object kind 7690, "表格对象"): a grid of cells with texts,
// merged blocks and seven title texts around it. TMyDrawGrid edits it in
// memory, renders it into an object and loads it back; Show7690Olines draws
// such an object. The class holds no widgets: forms exchange its texts and
// merges through a TStringGridData.
//
// A cell is a TLine: text in pageName, text colour in LineColor, the cell's
// keys as delimited property text in lineStr. A cell inside a merged block
// other than the block's base cell is hidden (tag1 = 9999).
#include "canvas/Canvas.h"
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "tables/StringGridData.h"

#include <array>

inline constexpr int kHiddenCellTag = 9999;

struct TGridTitle
{
    QString Title;    // empty: no title
    double TextH = 0; // 0: the table's TextH
    int Align = 1;    // 1 left, 2 centre, 3 right
    TColor Color = 0;
};

class TMyDrawGrid
{
public:
    TMyDrawGrid();

    TUserDefPoint LeftTopPoint;
    double DefaultRowHeight() const { return FRowHeight; }
    void SetDefaultRowHeight(double v) { FRowHeight = v; }
    double DefaultColWidth() const { return FColWidth; }
    void SetDefaultColWidth(double v) { FColWidth = v; }
    double TextH() const { return FTextH; }
    void SetTextH(double v) { FTextH = v; }
    TColor LineColor() const { return FLineColor; }
    void SetLineColor(TColor c) { FLineColor = c; }
    TColor TextColor() const { return FTextColor; }
    // Also the text colour of every cell.
    void SetTextColor(TColor c);

    int GetRowCount() const { return FRowCount; }
    int GetColCount() const { return FColCount; }
    // Below 1 raises "表格行数最小为1" / "表格列数最小为1". New rows are blank
    // copies of row 1, new columns blank copies of cell (1, 1).
    void SetRowCount(int value);
    void SetColCount(int value);

    // Rows and columns from 1; a bad row raises "无效行", a bad column "无效列".
    QString GetCells(int ARow, int ACol) const;
    void SetCells(int ARow, int ACol, const QString& text);
    TColor GetCellTextColor(int ARow, int ACol) const;
    void SetCellTextColor(int ARow, int ACol, TColor c);
    // The stored size or the default; setting 0 or less changes nothing.
    double GetRowHeight(int ARow) const;
    void SetRowHeight(int ARow, double h);
    double GetColWidth(int ACol) const;
    void SetColWidth(int ACol, double w);

    // Title slots 1 centre, 2..4 top left/centre/right, 5..7 bottom left/centre/right.
    const TGridTitle& Title(int slot) const { return FTitles[slot]; }
    void SetTitle(int slot, const TGridTitle& title);
    const TGridTitle& GetCentreTitLe() const { return FTitles[1]; }
    void SetCentreTitLe(const TGridTitle& t) { SetTitle(1, t); }
    const TGridTitle& GetTopLeftTitLe() const { return FTitles[2]; }
    void SetTopLeftTitLe(const TGridTitle& t) { SetTitle(2, t); }
    const TGridTitle& GetTopCenTitLe() const { return FTitles[3]; }
    void SetTopCenTitLe(const TGridTitle& t) { SetTitle(3, t); }
    const TGridTitle& GetTopRightTitle() const { return FTitles[4]; }
    void SetTopRightTitle(const TGridTitle& t) { SetTitle(4, t); }
    const TGridTitle& GetBottomLeftTitle() const { return FTitles[5]; }
    void SetBottomLeftTitle(const TGridTitle& t) { SetTitle(5, t); }
    const TGridTitle& GetBottomCenTitle() const { return FTitles[6]; }
    void SetBottomCenTitle(const TGridTitle& t) { SetTitle(6, t); }
    const TGridTitle& GetBottomRightTitle() const { return FTitles[7]; }
    void SetBottomRightTitle(const TGridTitle& t) { SetTitle(7, t); }

    // The cell as stored (row and column from 1, checked).
    const TLine& Cell(int ARow, int ACol) const;

    // Loads the table from an object of this format; an empty object changes nothing.
    void SetGridOlines(const TOLines& GridOLines);
    // Renders the table into a new object of kind 7690.
    void GetGridOlines(TOLines& Result);
    TOLines GetGridOlines();
    // Merges SpinX columns by SpinY rows from (ARow, ACol); spans below 1 count as 1.
    void MergeCell(int ARow, int ACol, int SpinX, int SpinY);
    void SplitCells(int ARow, int ACol);
    // Undoes every merge of the table.
    void SplitAllCells();
    // Every column as wide as its longest text (merged texts wider than one
    // column and hidden cells aside).
    void AutoColSize();

    // Texts and merges into a plain grid: cell (i, j) at grid row i + SR - 1,
    // column j + SC - 1; with ChangeSize the grid gets RowCount + SR rows and
    // ColCount + SC columns. Empty texts are not written.
    void ExportToAdvstringGrid(TStringGridData& grid, int SR, int SC, bool ChangeSize) const;
    // Size, texts and merges from a plain grid (rows from SR, columns from
    // SC). The merges of the table are replaced by those of the grid.
    void ImportFromAdvstringGrid(const TStringGridData& grid, int SR, int SC);

    // Draws an object of this format: grid lines, cell texts and titles.
    static void Show7690Olines(TCanvas& TheCan, const TOLines& Olines);

    // Cell lines of the last rendering; title lines of the last rendering (1..7).
    const TOLines& TemOlines() const { return FTemOlines; }
    const TOLines& TitleOlines() const { return FTitleOlines; }

private:
    void CheckCell(int ARow, int ACol) const;
    TLine& CellRef(int ARow, int ACol);
    bool IsMergedBase(const TLine& cell) const;
    double RowHeightOf(int row) const;
    double ColWidthOf(int col) const;

    TLine FBaseLine;
    TOLines FTemOlines;
    TOLinesSet FGridData;
    TOLines FTitleOlines;
    int FRowCount = 1;
    int FColCount = 1;
    double FRowHeight = 0;
    double FColWidth = 0;
    double FTextH = 0;
    TColor FLineColor = 0;
    TColor FTextColor = 0;
    std::array<TGridTitle, 8> FTitles;
};
