#pragma once
// General table routines that draw tables of texts as table objects (kind
// 111): texts are text lines (kind 110) inside the object, grid lines and
// hidden cell markers carry kind 111.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QDate>
#include <QStringList>

// Delimited key of line 1 of a table object holding the table's name (for
// example "中桩坐标表"), which its workbook exports are named after.
inline constexpr char16_t kTableNameKey[] = u"TableName=";

class TTableProcess
{
public:
    // The table of a data object at basePt (its top-left corner): line 1 of
    // the data object holds the row count in tagD and the column count in r;
    // each cell line holds its row in tag1 and column in tag2 (from 0) and its
    // text between "<" and ">". The title comes from orgDataLine.lineStr, the
    // colour of every line from orgDataLine.LineColor; a footer row holds
    // "日期" and the date, "制表：" and "   复核：". Every cell's text is
    // followed by a hidden marker line whose tag1 and tag2 are its row and
    // column counted from 1 (an empty cell has a hidden line without text
    // there). Line 1 carries "TableType=" 1.
    static void CreateTableOlines(const TUserDefPoint& basePt, const TOLines& tabDataOlines, TOLines& result,
                                  const TLine& orgDataLine, double textHeight = 0,
                                  const QDate& date = QDate::currentDate());

    // The fixed tables of the temporary supports, three columns "序号",
    // "项目", "数值" (column 1 the grid row number, values in column 3), top-left
    // corner at basePt, with title, date and footer. The count estimate takes
    // its values from the numeric keys of orgDataLine; the others ignore it.
    // "TableType=": 1 control table and count estimate, 2 load table, 3
    // scaffold table.
    static TOLines CreateGgblControlTableOlines(const TUserDefPoint& basePt, const TLine& orgDataLine,
                                                const QDate& date = QDate::currentDate());
    static TOLines CreateLoadBasicParameterTableOlines(const TUserDefPoint& basePt, const TLine& orgDataLine,
                                                       const QDate& date = QDate::currentDate());
    static TOLines CreateManTangBasicParameterTableOlines(const TUserDefPoint& basePt, const TLine& orgDataLine,
                                                          const QDate& date = QDate::currentDate());
    static TOLines CreateBeiLeiPianCountCalculationTableOlines(const TUserDefPoint& basePt, const TLine& orgDataLine,
                                                               const QDate& date = QDate::currentDate());

    // The text of the cell (row and column from 1): the text line before the
    // first marker line of that cell; empty when the table has no such cell.
    static QString GetCellString(const TOLines& table, int row, int col);
    // The cell as a number in the system's format; 0 for text that is not one.
    static double GetCellStringValue(const TOLines& table, int row, int col);

    // The tables of the frame enclosing `olines` on the active page. The load
    // table and scaffold table are the first of their "TableType=" (2, 3); of
    // the tables of "TableType=" 1 the control table is the one whose first
    // item is "贝雷片数", so a count estimate in the same frame is never read
    // in its place. Each throws TarvolaError naming the table when the frame
    // holds none (or, for the control table, more than one).
    static TOLines GetLoadBasicParameterTable(const TOLines& olines);
    static TOLines GetManTangBasicParameterTable(const TOLines& olines);
    static TOLines GetGgblControlTable(const TOLines& olines);
    // A value cell (column 3) of a fixed table; throws TarvolaError naming the
    // table, the row and its item when the row is missing or not a number.
    static double GetTableRowValue(const TOLines& table, int row);

    // The load-combination line from the load table of the enclosing frame:
    // "MuBan=", "RenQun=", "ZhengDao=", "RongZhong=", "U1=", "U2=" from rows 2
    // to 7 on a default line.
    static TLine GetLoadZuHeParameterOrgDataLine(const TOLines& olines);
    // The same keys read from a given load table.
    static TLine GetLoadZuHeParameterOrgDataLineOfTable(const TOLines& loadTable);
};

// The cells of a table object as the table editor reads them: the text of the
// line before each marker line (tag1 and tag2 both non-zero), by row and
// column counted from 1. False when the object has no marker.
struct TTableObjectCells
{
    int Rows = 0;
    int Cols = 0;
    QList<QStringList> Cells; // [row - 1][col - 1]
};
bool ReadTableObjectCells(const TOLines& table, TTableObjectCells& cells);

// Rows of cell texts drawn as a table object at point (its top-left corner)
// with the given column widths and row heights (a negative height runs
// downwards as a positive one does); texts at the canvas's text height
// (0.6 of the smallest row height when the canvas has none). Grid lines in
// colour 255.
void CreateStringTableOlines(TCanvas& canvas, const TUserDefPoint& point, const QList<double>& rowHeights,
                             TOLines& olines, const QList<QStringList>& cells, const QList<double>& colWidths,
                             double textHeight);
