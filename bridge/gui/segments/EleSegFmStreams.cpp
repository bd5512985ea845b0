#include "segments/EleSegFm.h"
#include "forms/EditorDialog.h"

#include "forms/remain.h"

#include "bars/StreamText.h"
#include "frames/OlinesFrames.h"
#include "objects/GeoObjects.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/MessageBox.h"
#include "segments/SegmentAnsysStream.h"
#include "segments/SegmentMidasStream.h"
#include "segments/SegmentPlanSource.h"

#include "alignment/RouteProject.h"
#include "records/NumberText.h"

#include <QLineEdit>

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

void TeleSegFm::CreateMctDataByPlanObject(int)
{
    // The model of the framed planning object's stages, always as the Midas
    // stream; the caller closes the form.
    TPlanObjectExtractionInput in;
    in.boxedSegments = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    in.boxedPiers = GetOlinesSetOfUseTypeInFrame(Olines, kPierSegmentKind);
    in.boxedPlans = GetOlinesSetOfUseTypeInFrame(Olines, kStagePlanKind);
    in.boxedNodes = GetOlinesSetOfUseTypeInFrame(Olines, kSpaceNodeKind);
    TOLinesSet outside, inside;
    in.tendons = GetNeededPsbOlinesSetForConstructionCalculation(outside, inside);
    in.route = RouteProject::GetUniqueOlinesOfUseType(kRouteCentreLineKind);
    in.guaLan1 = FieldValue(Edit57);
    in.guaLan2 = FieldValue(Edit58);
    in.stakD = FieldValue(Edit98);
    in.secondStageLoad = Edit97->text().trimmed();
    TPlanObjectExtraction r;
    if (!RunShowingMessages([&] { r = ExtractPlanObjectModel(in); }))
        return;
    AllBeamOlinesSet = r.AllBeamOlinesSet;
    AllPierOlinesSet = r.AllPierOlinesSet;
    allPageSupOlinesSet = {TOLines()};
    savedAllSupOlinesSet = r.sets.savedAllSupOlinesSet;
    bridgeJointCount = r.sets.bridgeJointCount;
    SecOlines = r.SecOlines;
    rawDataLines = r.lines;
    TwordForm* word = GetWordForm();
    for (const QString& l : r.lines)
        word->AddLine(l);
    if (r.nodeCountMismatch) {
        ShowMessageBox(QStringLiteral("主梁节点实际总数与编码总数不相等,请编码后再处理!"), MB_OKCANCEL | MB_ICONWARNING,
                       QString());
        return;
    }
    maxTimeCount = r.maxTimeCount;
    // The plan names its tendons: the stream writes them by name.
    isOldVersion = false;
    CreateMidasMCT();
}
