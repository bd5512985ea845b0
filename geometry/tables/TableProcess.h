#pragma once
// General table routines that draw tables of texts as table objects (kind
// 111): texts are text lines (kind 110) inside the object, grid lines and
// hidden cell markers carry kind 111.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QDate>
#include <QStringList>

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
