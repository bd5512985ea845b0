#include "SurveyReport.h"

#include "forms/remain.h"
#include "session/Session.h"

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
    w->exec();
}
