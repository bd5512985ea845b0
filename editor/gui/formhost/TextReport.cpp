#include "TextReport.h"

#include "forms/remain.h"
#include "session/Session.h"

#include <QTextDocument>
#include <QTextEdit>

namespace {
struct TReportHandlerSlot
{
    TReportHandler Value;
};

TReportHandler& Handler() { return SessionSlot<TReportHandlerSlot>().Value; }
} // namespace

TReportHandler SetReportHandler(TReportHandler handler)
{
    TReportHandler previous = Handler();
    Handler() = std::move(handler);
    return previous;
}

void ShowTextReport(const QStringList& lines, QWidget*)
{
    if (Handler()) {
        Handler()(lines);
        return;
    }
    TwordForm* w = GetWordForm();
    w->StartReport();
    for (const QString& line : lines)
        w->AddLine(line);
    // The report holds nothing typed by the user and is made again by the
    // command: closing it unedited asks no save question, an edit still does.
    w->wordEditor->document()->setModified(false);
    w->exec();
}

void ShowPointCoordinateReport(const QList<QStringList>& table, int colCount, int rowCount, int beginRow, QWidget*)
{
    if (Handler()) {
        Handler()(TwordForm::PointCoordinateLines(table, rowCount, beginRow));
        return;
    }
    GetWordForm()->ShowPointCoordinate(table, colCount, rowCount, beginRow);
}
