#pragma once
// The text reports of the forms (tool results, listings) go to
// the program's one result window (GetWordForm): cleared, filled with the
// report lines and shown modally; it starts unmodified, so closing it
// unedited asks no save question.
// Tests replace the window by a handler that records the lines.
#include <QStringList>
#include <functional>

class QWidget;

using TReportHandler = std::function<void(const QStringList& lines)>;
// Replaces the window (tests); returns the previous handler. An empty handler
// restores the window.
TReportHandler SetReportHandler(TReportHandler handler);
// Shows the lines modally in the result window.
void ShowTextReport(const QStringList& lines, QWidget* parent = nullptr);
// Lists the points of rows beginRow .. rowCount of the table (texts 1, 2, 3:
// name, X, Y) in the result window in the layout of the active page's
// measuring-data settings (TwordForm::ShowPointCoordinate); a handler gets
// the lines so laid out.
void ShowPointCoordinateReport(const QList<QStringList>& table, int colCount, int rowCount, int beginRow,
                               QWidget* parent = nullptr);
