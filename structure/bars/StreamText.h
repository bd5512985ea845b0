#pragma once
// The one text sink of the command-stream writers: a writer hands its whole
// text here; the shell installs the result window (filled, selected and put
// on the clipboard when asked, shown modally). Tests install a recorder.
#include <QStringList>

#include <functional>

using TStreamTextSink = std::function<void(const QStringList& lines, bool copyToClipboard)>;

// Returns the sink that was installed before.
TStreamTextSink SetStreamTextSink(TStreamTextSink sink);
// Nothing happens while no sink is installed.
void ShowStreamText(const QStringList& lines, bool copyToClipboard);
