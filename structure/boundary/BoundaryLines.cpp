#include "BoundaryLines.h"

#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "edit/OlinesEdit.h"
#include "kernel/LineTransform.h"
#include "pagestore/PageLineStore.h"
#include "sections/SectionData.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {
const QString kJX = QStringLiteral("JX=");
const QString kBeiLeiDir = QStringLiteral("BeiLeiDir=");
} // namespace

QStringList BoundaryLineTypeNames()
{
    return {QStringLiteral("支座边界线"),     QStringLiteral("集中荷载边界线"),   QStringLiteral("梁端边界线"),
            QStringLiteral("截面区域分界线"), QStringLiteral("单片贝雷指示意线"), QStringLiteral("截面底板边界线")};
}

void SetBoundaryLineType(TLine& line, int choice)
{
    if (choice == kBaileyTypeChoice) {
        SetLineValue(line, kJX, 1);
        SetLineValue(line, kBeiLeiDir, 1);
        return;
    }
    SetLineValue(line, kJX, choice < 0 ? 0 : choice + 1);
    if (GetLineValue(line, kBeiLeiDir) != 0)
        SetLineValue(line, kBeiLeiDir, 0);
}

int BoundaryLineTypeChoice(const TLine& line)
{
    const double t = std::nearbyint(GetLineValue(line, kJX));
    if (t == 1 && std::nearbyint(GetLineValue(line, kBeiLeiDir)) == 1)
        return kBaileyTypeChoice;
    if (t < 1 || t > 6 || t == 5)
        return -1;
    return int(t) - 1;
}

QStringList BoundaryLoadKeys()
{
    return {QStringLiteral("D1="),  QStringLiteral("D2="), QStringLiteral("D9="),  QStringLiteral("D8="),
            QStringLiteral("D11="), QStringLiteral("D3="), QStringLiteral("D12="), QStringLiteral("D10=")};
}

QList<double> RememberedBoundaryValues(const TLine& line)
{
    QList<double> v;
    bool stored = false;
    for (const QString& k : BoundaryLoadKeys()) {
        v.append(GetLineValue(line, k));
        stored = stored || v.last() != 0;
    }
    if (stored)
        return v;
    const TBoundaryLoadValues d;
    return {d.maxElementLength, d.formwork,   d.crowd,      d.vibration,
            d.segmentLength,    d.deadFactor, d.liveFactor, d.density};
}

void WriteBoundaryLoadValues(TLine& line, const TBoundaryLoadValues& v)
{
    const double values[] = {v.maxElementLength, v.formwork,   v.crowd,      v.vibration,
                             v.segmentLength,    v.deadFactor, v.liveFactor, v.density};
    const QStringList keys = BoundaryLoadKeys();
    for (int i = 0; i < keys.size(); ++i)
        SetLineValue(line, keys[i], values[i]);
}

TOLinesSet BoundaryLinesInFrame(const TOLines& edited)
{
    return GetArrangedOlinesSetFromLeft(GetOlinesSetOfUseTypeInFrame(edited, kMultiIndicatorLineKind));
}

TOLinesSet FrameOrPageObjects(const TOLines& edited, int kind)
{
    TOLinesSet s = GetOlinesSetOfUseTypeInFrame(edited, kind);
    if (s.size() > 1)
        return s;
    s.clear();
    ExtractOlinesSetByUseTypeFromActivePage(kind, QString(), s);
    return s;
}

QList<double> BoundaryLineSpacings(const TOLinesSet& sorted)
{
    QList<double> d;
    for (qsizetype r = 1; r + 1 < sorted.size(); ++r) {
        if (sorted[r].size() < 2 || sorted[r + 1].size() < 2)
            continue;
        d.append(RoundToDigits(GetLineStartPoint(sorted[r + 1][1]).X - GetLineStartPoint(sorted[r][1]).X, 3));
    }
    return d;
}

TOLines BoundaryLineRow(const TOLinesSet& sortedBoundaries, const TOLinesSet& sections, const TOLinesSet& loads,
                        const QList<double>& spacings, double length, bool allBeamEnds)
{
    const TOLines merged = MergeOlinesSetToOlines(sortedBoundaries);
    if (merged.size() < 2)
        return {};
    TUserDefPoint a = GetLineMiddlePoint(GetOlinesSetTopLine(sortedBoundaries));
    TLine t = SetLineLengthAtEnd(merged[1], length);
    t.LineGroupUseType = kMultiIndicatorLineKind;
    t.LineColor = kBoundaryLineColor;
    SetLineValue(t, kJX, 3);
    TOLines row{TLine(), t};
    for (int r = 0; r < spacings.size(); ++r) {
        t = MoveLineByOffset(t, spacings[r], 0);
        SetLineValue(t, kJX, r + 1 == spacings.size() ? 3 : 1);
        row.append(t);
    }
    if (allBeamEnds)
        SetOlinesLinesValue(row, kJX, 3);
    const TUserDefPoint b = GetLineMiddlePoint(GetOlinesTopLine(row));
    if (sections.size() > 1) {
        a.X = GetLineMiddlePoint(GetOlinesSetTopLine(sections)).X;
        SetOlinesLinesValue(row, kJX, 4);
        row = MoveOlines(row, b, a);
    } else if (loads.size() > 1) {
        a.X = GetLineMiddlePoint(GetOlinesSetTopLine(loads)).X;
        row = MoveOlines(row, b, a);
    }
    return row;
}

bool CreateBoundaryLineRow(const TOLines& edited, const QList<double>& spacings, double length, bool allBeamEnds)
{
    const TPageStoreRollback keepPage;
    const TOLinesSet sorted = BoundaryLinesInFrame(edited);
    const TOLines row =
        BoundaryLineRow(sorted, GetOlinesSetOfUseTypeInFrame(edited, kSectionKind),
                        GetOlinesSetOfUseTypeInFrame(edited, kJointLoadKind), spacings, length, allBeamEnds);
    if (row.size() < 2)
        return false;
    DeleteOlinesSetFromMylines(sorted);
    AppendOlinesLinesAsOlinesToMylines(row);
    return true;
}
