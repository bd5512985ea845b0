#include "bars/StreamText.h"

namespace {
TStreamTextSink& Sink()
{
    static TStreamTextSink sink;
    return sink;
}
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
