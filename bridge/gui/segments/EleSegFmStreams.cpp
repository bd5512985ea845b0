#include "segments/EleSegFm.h"

#include "forms/remain.h"

#include "bars/StreamText.h"
#include "frames/OlinesFrames.h"
#include "objects/GeoObjects.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "segments/SegmentAnsysStream.h"

// The command-stream writers. Until a writer is installed the raw data lines
// stay in the result window as the extraction wrote them.

void TeleSegFm::CreateMidasMCT() {}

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
