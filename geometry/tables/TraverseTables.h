#pragma once
// Calculation tables of a traverse drawn on the page as plain objects: cell
// frames of straight lines with text objects inside. The generic cell
// routines stack texts in a cell, build a column of equal cells or a column
// of cells of their own heights; the two table heads are those of the
// traverse calculation table and the traverse coordinate table.
//
// A texts object holds one text per line in lineStr; the line's colour is the
// text's colour, its tagD a cell height where a routine says so, and tag1 100
// asks for left-aligned texts. A cell rectangle's first line may carry
// "DuiQi=" (non-zero: left-aligned) and "DuiQiW=" (indent from the left edge).
// Cells with a negative height hang below their top-left corner.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

// One text object per non-empty text, stacked one text height T apart from
// the cell's first edge and centred vertically in the cell as a block.
void FillTableCellTexts(TCanvas& canvas, const TOLines& cell, const TOLines& texts, TOLinesSet& items, double t);
// One cell w × h at origin: its text objects, then its four frame lines.
void CreateTextCellOlines(TCanvas& canvas, const TUserDefPoint& origin, const TOLines& texts, TOLines& result, double w,
                          double h, double t);
// A column of equal cells, one per text line, each cell's frame followed by its texts.
void CreateTableRowOlines(TCanvas& canvas, const TUserDefPoint& origin, const TOLines& texts, TOLines& result, double w,
                          double h, double t);
// A column of cells whose heights are the texts' tagD; shared edges drawn once.
void CreateTableRowOlinesByWidths(TCanvas& canvas, const TUserDefPoint& origin, const TOLines& texts, TOLines& result,
                                  double w, double t);

// Head of the traverse calculation table, 3h high: kind 1 observes right
// angles; mode 3 leaves out the correction columns; the point column is
// 1.2·c·h wide.
void CreateTraverseTableOlines(TCanvas& canvas, int kind, const TUserDefPoint& origin, int mode, double h, double t,
                               int c, TOLines& result);
// Head of the traverse coordinate table, 21.2h wide and 3h high.
void CreateTraverseCoordinateTableOlines(TCanvas& canvas, int kind, const TUserDefPoint& origin, double h, double t,
                                         TOLines& result);
