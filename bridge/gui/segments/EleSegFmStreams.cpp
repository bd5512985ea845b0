#include "segments/EleSegFm.h"

#include "forms/remain.h"

#include "bars/StreamText.h"
#include "frames/OlinesFrames.h"
#include "objects/GeoObjects.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/MessageBox.h"
#include "segments/SegmentAnsysStream.h"
#include "segments/SegmentMidasStream.h"

// The command-stream writers: the second step of the extraction buttons.

void TeleSegFm::CreateMidasMCT()
{
    // The raw data lines of the result window become the MCT stream, shown
    // in their place and put on the clipboard; a stream that stopped shows
    // its rows up to the failing one and leaves the clipboard alone.
    const QStringList raw = GetWordForm()->Lines();
    rawDataLines = raw;
    TSegmentMidasStream s;
    RunShowingMessages([&] { s = CreateSegmentMidasStream(raw, SecOlines, maxTimeCount, isOldVersion); });
    if (!s.failure.isEmpty())
        ShowMessageBox(s.failure, (s.failureAsksOkCancel ? MB_OKCANCEL : MB_OK) | MB_ICONWARNING);
    ShowStreamText(s.lines, s.failure.isEmpty());
}

void TeleSegFm::BridgeAnsysProcess()
{
    // The raw data lines of the result window become the APDL stream, shown
    // in their place. Z 0 of the stream is the top of the framed girder.
    const TOLinesSet girder = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    TOlinesLimit top;
    for (qsizetype i = 1; i < girder.size(); ++i)
        top.Include(GetOlinesLimit(girder[i]));
    const double deck = girder.size() > 1 ? top.MaxY : 0;
    const QStringList raw = GetWordForm()->Lines();
    RunShowingMessages([&] { ShowStreamText(CreateBridgeAnsysStream(raw, deck), false); });
}
