#pragma once
// Tables and notes kept inside an object, so that they travel with it
// through the page, the clipboard, undo and the project file:
// - a table cell is a copy of a template line with tag1 = row, tag2 =
//   column, tagD = table number, the cell text as lineStr and lsDeleted set;
//   the first cell carries the grid's RowCount (fixed row included) in
//   LineWidth. Row 0 and column 0 (the headers) are not stored;
// - a note line is a copy of a template line with tag1 = 999, tag2 = the
//   note number and one text line as lineStr.
// Both are appended with AppendLineToOlines, so a template of zero length
// stores nothing.
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QStringList>

inline constexpr int kOlinesTextLineTag = 999;

// One cell line per cell of rows 1.. and columns 1..; an empty cell (or one
// of blanks only) is first set to "0" in the grid itself and stored as "0", so that every reader of
// the table finds a number there and the grid shows what was stored.
TOLines SaveStringGridToOlines(const TLine& templ, TStringGridData& grid, int table);
// The same for a grid built only for the save.
TOLines SaveStringGridToOlines(const TLine& templ, TStringGridData&& grid, int table);
// The same with empty cells stored empty and the grid left as it is: for
// tables whose empty cells mean "none" (names, notes, optional texts).
TOLines SaveStringGridToOlinesAsIs(const TLine& templ, const TStringGridData& grid, int table);

// Reads the hidden lines (lsDeleted) of the table into the grid: RowCount
// from the first cell's LineWidth (never beyond the rows stored), the texts,
// and the row numbers 1, 2, ... in column 0. ColCount stays as the form set
// it. Nothing changes when the table has no cell.
void LoadStringGridFromOlines(const TOLines& o, TStringGridData& grid, int table);
// The same, selecting the lines whose tag1 is not 999 whatever their hidden flag.
void LoadStringGridFromTableLines(const TOLines& o, TStringGridData& grid, int table);

// Data rows of a table stored alone in the object (LineWidth of line 1 - 1).
int GetOlinesTableRowCount(const TOLines& o);
// The last line with tag1 = row and tag2 = col (any table); false and
// `cell` untouched when none.
bool GetOlinesTableCell(const TOLines& o, int row, int col, TLine& cell);
// The cells of one column, rows 1..GetOlinesTableRowCount in order; a
// missing cell gives a line with an empty text there, so rows stay aligned.
TOLines GetOlinesTableColumn(const TOLines& o, int col);
// Removes the lines of the table and appends the new lines.
void ReplaceOlinesTableLines(TOLines& o, const TOLines& newLines, int table);

// The object without its cell and note lines (tag1 999 or lsDeleted), in place.
TOLines DeleteOlinesHiddenLines(TOLines& o);
void RemoveOlinesHiddenLines(TOLines& o);

// One note line per text line, first to last.
TOLines SaveRichEditTextToOlines(const TLine& templ, const QStringList& lines, int textNo);
// The text lines of the note, in object order.
QStringList LoadOlinesTextToRichEdit(const TOLines& o, int textNo);
// Removes the lines whose tag2 is the note number and appends the new lines.
void ReplaceOlinesTextLines(TOLines& o, const TOLines& newLines, int textNo);
