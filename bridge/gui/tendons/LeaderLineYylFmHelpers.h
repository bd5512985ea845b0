#pragma once
// Helpers shared by the source files of the tendon dialog: the titles of its
// pages, the cells of its grids, and the tendons around the edited object.
#include "records/PubTypes.h"

#include <QStringList>

class QBoxLayout;
class QButtonGroup;
class QTableWidget;
class QWidget;

namespace LeaderLineYyl {

// The titles of the dialog's pages, in their order.
extern const QStringList kPages;

// The strand diameter types of the property page and the batch edits.
QStringList StrandDiameterTypeTexts();

double Key(const TLine& l, const char* k);
QString Text(double v);

// A grid whose row 0 holds the headings, as the form's grids are read by row.
QTableWidget* Grid(QWidget* parent, const QStringList& headings, int rows, bool one = false);
QString CellText(const QTableWidget* g, int row, int col);
void SetCell(QTableWidget* g, int row, int col, const QString& text);
// The number of a cell; an empty cell is set to "0"; a text that is not a
// number throws the conversion error.
double CellValue(QTableWidget* g, int row, int col);
QButtonGroup* Radios(QWidget* parent, QBoxLayout* layout, const QStringList& items);

// The tendons a drawing command acts on: those of the frame around the
// edited object, or only the edited one.
TOLinesSet DrawnTendons(const TOLines& edited, bool currentOnly);
// The single-line objects of kinds 30 and 31 in the frame around the edited object.
TOLinesSet FramedPlainLines(const TOLines& edited);
// The page's tendons `from` replaced by `to`.
void ReplaceTendons(const TOLinesSet& from, const TOLinesSet& to);

} // namespace LeaderLineYyl
