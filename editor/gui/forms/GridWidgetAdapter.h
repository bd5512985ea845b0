#pragma once
// A QTableWidget shown as a string grid with a fixed header row and
// row-number column: widget cell (r, c) is grid cell (c + 1, r + 1); the
// grid's row 0 and column 0 are the widget's header labels. Merged blocks
// become the widget's spans. Also the lines of a rich-text editor.
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QStringList>

class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class QTextEdit;

TStringGridData GridFromTableWidget(const QTableWidget& widget);
// Resizes the widget to the grid (RowCount-1 by ColCount-1), replaces its
// texts and spans, and numbers the headers 1, 2, ... where row 0 or column 0
// of the grid is empty.
void GridToTableWidget(const TStringGridData& grid, QTableWidget& widget);
// The widget's table as hidden cell lines (SaveStringGridToOlines): an empty
// cell is first set to "0" in the widget, so the form shows at once what
// was stored.
TOLines SaveStringGridToOlines(const TLine& templ, QTableWidget& widget, int table);
// Headers numbered 1, 2, ...
void NumberTableWidgetHeaders(QTableWidget& widget);
// Row headers numbered 1, 2, ...; the column headings are kept.
void NumberTableWidgetRows(QTableWidget& widget);
// Keeps each column at least as wide as its texts and its heading: a column
// is widened whenever one of its cells is set or edited, so numbers are
// never cut short. Never narrows a column the user widened.
void KeepColumnsFitted(QTableWidget& widget);
// Widens every column, once, to its heading and its texts (after widths set
// by the code or by a configuration).
void FitColumnsToTexts(QTableWidget& widget);
// Keeps the columns of every grid the program shows fitted as above, from
// the moment it is first shown.
void KeepEveryGridFitted();
// Grids shown after this are left as their code sizes them.
void StopKeepingEveryGridFitted();
// Keeps the grid at least as wide as its shown columns (up to most of the
// screen), measured now and each time it is shown, so that the window
// holding it opens wide enough for every column.
void KeepColumnsInView(QTableWidget& widget);
// The width the item's text takes in the grid (its longest line and icon).
int GridTextWidth(const QTableWidget& widget, const QTableWidgetItem& item);

// A block copied from a spreadsheet pasted into the widget as
// ImportExcelDataToGrid fills a grid (one row per line that holds something,
// an empty field empties its cell), the spin edit (when given) showing the
// number of data rows. The result window is not touched. Returns the rows.
int PasteExcelTextToStringGrid(QTableWidget& widget, QSpinBox* spin, const QString& clipboardText);
int PasteExcelTextToStringGrid(QTableWidget& widget, QSpinBox* spin); // the system clipboard

QStringList RichEditLines(const QTextEdit& editor);
void SetRichEditLines(QTextEdit& editor, const QStringList& lines);
