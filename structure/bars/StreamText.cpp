#include "bars/StreamText.h"
#include "session/Session.h"

namespace {
struct TStreamTextSinkSlot
{
    TStreamTextSink Value;
};

TStreamTextSink& Sink() { return SessionSlot<TStreamTextSinkSlot>().Value; }
} // namespace

TStreamTextSink SetStreamTextSink(TStreamTextSink sink)
{
    TStreamTextSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}

void ShowStreamText(const QStringList& lines, bool copyToClipboard)
{
    if (Sink())
        Sink()(lines, copyToClipboard);
}
