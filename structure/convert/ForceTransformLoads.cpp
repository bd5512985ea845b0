#include "ForceTransformLoads.h"

#include "ConvertMessages.h"

#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

constexpr TColor kRed = 255;

void MakeLoad(TLine& l, double p, double arrowSize, bool unknown, TColor color)
{
    l.LineGroupUseType = kJointLoadKind;
    SetLineValue(l, QStringLiteral("p="), p);
    SetLineValue(l, QStringLiteral("arrowSize="), arrowSize);
    SetLineValue(l, QStringLiteral("isUnknownP="), unknown ? 1 : 0);
    l.LineColor = color;
}

// Replaces each source object by its converted line, after all were built.
// Only single lines are converted: with none among the selection the page
// stays as it is and the user is told why.
void ReplaceByLines(const QList<std::pair<TLine, TLine>>& sourceAndNew)
{
    const TPageStoreRollback keepPage;
    if (sourceAndNew.isEmpty())
        throw ConvertRefusal(kNotSingleLineRefusal);
    for (const auto& [source, line] : sourceAndNew) {
        DeleteMylinesOlinesOfLine(source);
        AppendLineAsOlinesToMylines(line);
    }
}

} // namespace

int ConvertToKnownLoads(const TOLinesSet& selected, double p, double arrowSize)
{
    QList<std::pair<TLine, TLine>> out;
    for (qsizetype i = 1; i < selected.size(); ++i) {
        if (selected[i].size() != 2)
            continue;
        TLine l = p < 0 ? BuildReverseLine(selected[i][1]) : selected[i][1];
        MakeLoad(l, std::fabs(p), arrowSize, false, kRed);
        SetLineValue(l, QStringLiteral("MD="), 0);
        out.append({selected[i][1], l});
    }
    ReplaceByLines(out);
    return int(out.size());
}

int ConvertToUnknownLoads(const TOLinesSet& selected, double arrowSize)
{
    QList<std::pair<TLine, TLine>> out;
    for (qsizetype i = 1; i < selected.size(); ++i) {
        if (selected[i].size() != 2)
            continue;
        TLine l = selected[i][1];
        MakeLoad(l, 100, arrowSize, true, 0);
        out.append({selected[i][1], l});
    }
    ReplaceByLines(out);
    return int(out.size());
}

int ConvertToPlaneSupports(const TOLinesSet& selected, double length, int tag)
{
    QList<std::pair<TLine, TLine>> out;
    for (qsizetype i = 1; i < selected.size(); ++i) {
        if (selected[i].size() != 2)
            continue;
        const TLine& l = selected[i][1];
        TUserDefPoint p = l.ExtractPoint(0);
        // The line itself always lies on its start: another line there
        // means the start is a joint of the structure.
        if (GetMylinesLinesAtPoint(p).size() <= 2)
            p = l.ExtractPoint(1);
        TLine s = GetLineFromPointAndOffset(p, 0, -std::fabs(length));
        s.LineGroupUseType = kSupportKind;
        // A sliding hinge holds the vertical only; a fixed hinge both
        // translations. Neither holds the rotation.
        SetLineValue(s, QStringLiteral("r1="), tag == 2 ? 1 : 0);
        SetLineValue(s, QStringLiteral("r3="), 0);
        SetLineValue(s, QStringLiteral("r2="), 1);
        SetLineValue(s, QStringLiteral("supportType="), tag == 2 ? 2 : 1);
        out.append({l, s});
    }
    ReplaceByLines(out);
    return int(out.size());
}

bool ConvertLiveLoadToConcentratedLoads(const TOLinesSet& selected, double arrowSize)
{
    const TPageStoreRollback keepPage;
    if (selected.size() < 2 || selected[1].size() < 2 || selected[1][1].LineGroupUseType != kVehicleLiveLoadKind) {
        throw ConvertRefusal(QStringLiteral("所选择对象不是活载对向，转换操作失败!"));
    }
    const TOLines& live = selected[1];
    QList<TLine> loads;
    for (qsizetype i = 1; i < live.size(); ++i) {
        double w = 0;
        for (const char* key : {"w1=", "w2=", "w3=", "w4=", "w5="}) {
            w = GetLineValue(live[i], QString::fromLatin1(key));
            if (w != 0)
                break;
        }
        if (w <= 0)
            continue;
        TLine l = live[i];
        MakeLoad(l, w, arrowSize, false, kRed);
        loads.append(l);
    }
    DeleteMylinesOlinesOfLine(live[1]);
    for (const TLine& l : loads)
        AppendLineAsOlinesToMylines(l);
    return true;
}
