#include "MeasureLines.h"

#include "kernel/ArcObject.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineObject.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "pagestore/PageLineStore.h"

#include <cmath>

namespace {
void AddTick(TColor colour, const TlineData& tick)
{
    if (const int i = AddLineDataToMylines(tick))
        SetMylinesLineColor(i, colour);
}
} // namespace

void AddSegmentLabelLineToMylines(TColor colour, const TlineData& data, const QString& text)
{
    const int i = AddLineDataToMylines(data);
    if (i == 0)
        return;
    SetMylinesLineColor(i, colour);
    SetMylinesLineUseType(i, 151);
    SetMylinesLineStr(i, text);
}

void AddDimensionLineToMylines(TColor colour, const TlineData& data, double t)
{
    THlLine h;
    h.LineInitial(data);
    AddTick(colour, h.GetRadiusLineAtLeftEnd(t));
    AddTick(colour, h.GetRadiusLineAtRightEnd(t));
    const int i = AddLineDataToMylines(data);
    if (i == 0)
        return;
    SetMylinesLineUseType(i, kDimensionKind);
    SetMylinesLineTagD(i, GetDistanceOfTwoPoint(data.pt1, data.pt2));
    SetMylinesLineColor(i, 0xFF0000);
}

void AddArcDimensionToMylines(TColor colour, const TarcData& data, double v, double t)
{
    THlArc h;
    h.ArcInitial(data);
    AddTick(colour, h.GetRadiusLineAtLeftEnd(t));
    AddTick(colour, h.GetRadiusLineAtRightEnd(t));
    const int i = AddArcDataToMylines(data);
    if (i == 0)
        return;
    SetMylinesLineUseType(i, 9);
    SetMylinesLineGroupTag(i, int(std::trunc(v * 100)));
}

void PlaceDimensionAtPoint(const TLine& measured, const TUserDefPoint& p)
{
    const TUserDefPoint s = GetLineStartPoint(measured);
    const TUserDefPoint e = GetLineEndPoint(measured);
    TLine d;
    switch (measured.LineGroupUseType) {
    case 8: d = GetLineFromTwoPoint({s.X, p.Y}, {e.X, p.Y}); break;
    case 9: d = GetLineFromTwoPoint({p.X, s.Y}, {p.X, e.Y}); break;
    case 10: {
        const double dist = GetDistanceOfPointToLine(measured, p);
        d = GetParallelLine(measured, isPointStandOnLine(p, measured) ? dist : -dist);
        break;
    }
    default: return;
    }
    SetPtKeysOfLine(d, measured);
    if (GetLineLength(d) < 1e-8)
        return;
    TOLines o;
    CreateDimensionBetweenTwoLines(d, o);
    ActiveDimLine() = o[1];
    AppendOlinesToMylines(o);
}

void RemoveLastMylinesLine() { DeleteLastLineOfLines(Mylines()); }
