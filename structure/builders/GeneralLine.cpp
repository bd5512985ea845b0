#include "GeneralLine.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kinds/MeasureLines.h"
#include "pagestore/PageLineStore.h"
#include "records/ObjectKinds.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr TColor kDimColor = 0xFF0000; // blue

TLine DimLine(const TlineData& data, int kind, double tagD)
{
    TLine l = LineDataToLine(data);
    l.LineGroupUseType = kind;
    l.LineColor = kDimColor;
    l.tagD = tagD;
    return l;
}

void AddToStore(TLine l, int objectXh)
{
    l.LineGroupXh = objectXh;
    AddLineToMylines(l);
}

// Runs `add`, which appends lines to the store as objects of their own, and
// makes every line it added one object with the group number objectXh.
template <typename F>
void AddAsGroup(int objectXh, F add)
{
    TLines& s = Mylines();
    const int first = s.LineNumber + 1;
    const int groups = s.LineGroupNumber;
    add();
    for (int i = first; i <= GetLinesLastIndex(s); ++i)
        s.Lines[i].LineGroupXh = objectXh;
    s.LineGroupNumber = std::max(groups, objectXh);
}
} // namespace

// ---- loading ------------------------------------------------------------------------------

void TTLineObject::StraightLineInitial(const TlineData& data) { line = LineDataToLine(data); }

void TTLineObject::ArcLineInitial(const TarcData& data) { line = ArcDataToLine(data); }

TlineData TTLineObject::GetStraightLineData()
{
    lineData = LineToLineData(line);
    return lineData;
}

TarcData TTLineObject::GetArcLineData()
{
    arcData = LineToArcData(line);
    return arcData;
}

bool TTLineObject::isStraightLine() const { return std::fabs(line.r) <= 0.001; }

void TTLineObject::loadStraight() { hlLine.LineInitial(GetStraightLineData()); }

void TTLineObject::loadArc() { HlArc.ArcInitial(GetArcLineData()); }

// ---- straight rules -------------------------------------------------------------------------

TLine TTLineObject::GetRadiusLineAtLeftEnd(double length)
{
    loadStraight();
    return LineDataToLine(hlLine.GetRadiusLineAtLeftEnd(length));
}

TLine TTLineObject::GetRadiusLineAtRightEnd(double length)
{
    loadStraight();
    return LineDataToLine(hlLine.GetRadiusLineAtRightEnd(length));
}

TLine TTLineObject::GetSegmentLine(int segment, int segmentCount)
{
    loadStraight();
    return LineDataToLine(hlLine.GetSegmentLine(segment, segmentCount));
}

TOLines TTLineObject::GetAllSegmentLines(int segmentCount)
{
    TOLines o{TLine{}};
    for (int i = 1; i <= segmentCount; ++i)
        o.append(GetSegmentLine(i, segmentCount));
    return o;
}

TOLines TTLineObject::GetAllParallelLines(int lineCount, double disX)
{
    TOLines o{TLine{}};
    for (int i = 0; i < lineCount; ++i) {
        TLine l = line;
        l.Points[0].X += i * disX;
        l.Points[1].X += i * disX;
        o.append(l);
    }
    return o;
}

TLine TTLineObject::GetHalfRadialLineAtOnePoint(double leftL, double dis)
{
    const TlineData d = GetStraightLineData();
    const TUserDefPoint p = GetPointAtDistanceTowards(d.pt1, d.pt2, leftL);
    const double theta = dis >= 0 ? kPi / 2 : -kPi / 2;
    return LineDataToLine({p, GetPointByAngleAndDistance(p, d.pt2, std::fabs(dis), theta)});
}

TLine TTLineObject::GetSeletedViewerLengthLine(double viewerL)
{
    const TlineData d = GetStraightLineData();
    return LineDataToLine({d.pt1, GetPointAtDistanceTowards(d.pt1, d.pt2, ViewerLengthToUser(viewerL))});
}

TLine TTLineObject::GetHalfRadiusLineAtLeftEnd(bool clockWise, double length)
{
    loadStraight();
    return LineDataToLine(hlLine.GetHalfRadiusLineAtLeftEnd(clockWise, length));
}

TLine TTLineObject::GetHalfRadiusLineAtRightEnd(bool clockWise, double length)
{
    loadStraight();
    return LineDataToLine(hlLine.GetHalfRadiusLineAtRightEnd(clockWise, std::fabs(length)));
}

// ---- moving and drawing ---------------------------------------------------------------------

void TTLineObject::LineMove(double uwDx, double uwDy)
{
    for (TUserDefPoint3D& p : line.Points) {
        p.X += uwDx;
        p.Y += uwDy;
    }
    line.po.X += uwDx;
    line.po.Y += uwDy;
}

void TTLineObject::ShowLine(TCanvas& canvas)
{
    if (isStraightLine()) {
        loadStraight();
        hlLine.ShowLine(canvas);
    } else {
        loadArc();
        HlArc.ShowArc(canvas);
    }
}

// ---- offsets and end ticks ------------------------------------------------------------------

TLine TTLineObject::GetParallellGeneralLine(double dis)
{
    TLine result = line;
    if (isStraightLine()) {
        loadStraight();
        const TlineData p = hlLine.GetParalellLine(false, dis);
        result.SetPoint(0, p.pt1);
        result.SetPoint(1, p.pt2);
        // Offset as a straight segment, the copy is a straight line: a tiny
        // radius kept would make an arc whose ends are off its circle.
        result.r = 0;
    } else {
        loadArc();
        const TarcData a = HlArc.GetParalellArc(false, dis);
        result.SetPoint(0, a.pt1);
        result.SetPoint(1, a.pt2);
        result.po = a.po;
        result.r = a.r;
    }
    return result;
}

TLine TTLineObject::GetPseudoParallellGeneralLine(double dis1, double dis2)
{
    loadStraight();
    TLine result = line;
    result.SetPoint(0, hlLine.GetParalellLine(false, dis1).pt1);
    result.SetPoint(1, hlLine.GetParalellLine(false, dis2).pt2);
    return result;
}

TLine TTLineObject::GetRadiusGeneralLineAtLeftEnd(double height)
{
    if (isStraightLine()) {
        loadStraight();
        return LineDataToLine(hlLine.GetRadiusLineAtLeftEnd(height));
    }
    loadArc();
    return LineDataToLine(HlArc.GetRadiusLineAtLeftEnd(height));
}

TLine TTLineObject::GetRadiusGeneralLineAtRightEnd(double height)
{
    if (isStraightLine()) {
        loadStraight();
        return LineDataToLine(hlLine.GetRadiusLineAtRightEnd(height));
    }
    loadArc();
    return LineDataToLine(HlArc.GetRadiusLineAtRightEnd(height));
}

// ---- measures -------------------------------------------------------------------------------

void TTLineObject::ForceTLineToTGenaralLine()
{
    TGeneralLine& g = GeneralLine;
    g.pt1 = line.ExtractPoint(0);
    g.pt2 = line.ExtractPoint(1);
    g.PointR1 = g.PointR2 = 0;
    g.po = line.po;
    g.r = line.r;
    g.LineColor = 0;
    g.LineStyle = psSolid;
    g.LineWidth = 1;
    g.ControlValue = 1;
    g.LineGroupUseType = g.LineGroupTag = g.tag1 = g.tag2 = 0;
    g.tagD = 0;
    g.lsSelected = true;
    g.lsDeleted = g.lsCopied = false;
    g.lineStr.clear();
}

double TTLineObject::GetGeneralLineLength()
{
    if (isStraightLine()) {
        loadStraight();
        return hlLine.GetLineLength();
    }
    loadArc();
    return HlArc.GetArcLineLength();
}

double TTLineObject::GetGeneralLineLx()
{
    ForceTLineToTGenaralLine();
    return std::fabs(GeneralLine.pt1.X - GeneralLine.pt2.X);
}

double TTLineObject::GetGeneralLineLy()
{
    ForceTLineToTGenaralLine();
    return std::fabs(GeneralLine.pt1.Y - GeneralLine.pt2.Y);
}

double TTLineObject::GetGeneralLineAangle()
{
    if (isStraightLine())
        return 0;
    loadArc();
    return HlArc.GetArcLineAlfa();
}

// ---- dimension objects ----------------------------------------------------------------------

TOLines TTLineObject::projectionDimension(const TLine& myLine, bool horizontal, double dis, double dimHeight, bool left,
                                          bool right, int tickKind)
{
    line = myLine;
    loadStraight();
    const TlineData proj = horizontal ? hlLine.GetHorizontalLine() : hlLine.GetVerticalLine();
    const double measure = horizontal ? hlLine.GetLineLx() : hlLine.GetLineLy();
    THlLine p;
    p.LineInitial(proj);
    p.LineInitial(p.GetParalellLine(false, dis));
    TOLines o{TLine{}, DimLine(p.lineData, kDimensionKind, measure)};
    if (left)
        o.append(DimLine(p.GetRadiusLineAtLeftEnd(dimHeight), tickKind, 0));
    if (right)
        o.append(DimLine(p.GetRadiusLineAtRightEnd(dimHeight), tickKind, 0));
    return o;
}

TOLines TTLineObject::CreateTLineHorDimension(const TLine& myLine, double dis, double dimHeight)
{
    return projectionDimension(myLine, true, dis, dimHeight, true, true, kDimensionKind);
}

TOLines TTLineObject::CreateTLineVerDimension(const TLine& myLine, double dis, double dimHeight)
{
    return projectionDimension(myLine, false, dis, dimHeight, true, true, kDimensionKind);
}

TOLines TTLineObject::CreateTLineHorDimensionEx(const TLine& myLine, double dis, double dimHeight, int left, int right)
{
    return projectionDimension(myLine, true, dis, dimHeight, left == 1, right == 1, 0);
}

TOLines TTLineObject::CreateTLineVerDimensionEx(const TLine& myLine, double dis, double dimHeight, int left, int right)
{
    return projectionDimension(myLine, false, dis, dimHeight, left == 1, right == 1, 0);
}

TOLines TTLineObject::CreateStraightTLineDimension(const TLine& myLine, double dimHeight)
{
    THlLine h;
    h.ForceGeneralLineDataToLineData(myLine);
    TLine copy = myLine;
    copy.tagD = h.GetLineLength();
    return {TLine{}, LineDataToLine(h.GetRadiusLineAtLeftEnd(dimHeight)),
            LineDataToLine(h.GetRadiusLineAtRightEnd(dimHeight)), copy};
}

void TTLineObject::CreateGeneralLineLDimension(int objectXh, double dis, double dimHeight)
{
    const double length = GetGeneralLineLength();
    TLine offset = GetParallellGeneralLine(dis);
    offset.LineGroupUseType = kDimensionKind;
    offset.LineColor = kDimColor;
    offset.tagD = length;
    const TLine saved = line;
    line = offset;
    TLine startTick = GetRadiusGeneralLineAtLeftEnd(dimHeight);
    TLine endTick = GetRadiusGeneralLineAtRightEnd(dimHeight);
    line = saved;
    for (TLine* t : {&startTick, &endTick}) {
        t->LineGroupUseType = kDimensionKind;
        t->LineColor = kDimColor;
    }
    AddToStore(offset, objectXh);
    AddToStore(startTick, objectXh);
    AddToStore(endTick, objectXh);
}

void TTLineObject::CreateGeneralLineRDimension(int objectXh)
{
    if (isStraightLine())
        return;
    const double r = std::fabs(line.r);
    AddToStore(DimLine({line.po, line.ExtractPoint(0)}, kDimensionKind, r), objectXh);
    AddToStore(DimLine({line.po, line.ExtractPoint(1)}, kDimensionKind, r), objectXh);
}

void TTLineObject::CreateGeneralLineRDimensionEx(int objectXh)
{
    if (isStraightLine())
        return;
    const double r = std::fabs(line.r);
    THlLine h;
    h.LineInitial({line.po, line.ExtractPoint(0)});
    const double cut = -h.GetLineLength() / 4;
    AddToStore(DimLine(h.GetExtendedLineAtLeftEnd(cut), kDimensionKind, r), objectXh);
    h.LineInitial({line.po, line.ExtractPoint(1)});
    AddToStore(DimLine(h.GetExtendedLineAtLeftEnd(cut), kDimensionKind, r), objectXh);
}

void TTLineObject::CreateGeneralLineAlfaDimension(int objectXh)
{
    if (isStraightLine())
        return;
    const double r = std::fabs(line.r);
    const double d = 0.75 * r;
    const TLine outer = GetParallellGeneralLine(d);
    const TLine inner = GetParallellGeneralLine(-d);
    TLine arc = GetDistanceOfTwoPoint(inner.ExtractPoint(0), inner.po) < r ? inner : outer;
    arc.LineGroupUseType = kDimensionKind;
    arc.LineColor = kDimColor;
    arc.tagD = GetGeneralLineAangle() * 180 / kPi;
    AddToStore(arc, objectXh);
}

TLine TTLineObject::Rotate(double angle, const TUserDefPoint& basePt)
{
    TarcData a;
    a.pt1 = RotatePoint(line.ExtractPoint(0), basePt, angle);
    a.pt2 = RotatePoint(line.ExtractPoint(1), basePt, angle);
    a.po = RotatePoint(line.po, basePt, angle);
    a.r = line.r;
    return ArcDataToLine(a);
}

void TTLineObject::GetLineCharateristicPoints(TUserDefPoint& pt1, TUserDefPoint& pt2, TUserDefPoint& po) const
{
    pt1 = line.ExtractPoint(0);
    pt2 = line.ExtractPoint(1);
    po = line.po;
}

// ---- the preview face -----------------------------------------------------------------------

void ThlGeneralLine::CreateParallellGeneralLine(double dis, int objectXh)
{
    AddToStore(GetParallellGeneralLine(dis), objectXh);
}

void ThlGeneralLine::CreateGeneralLineHorDimension(int objectXh, double dis, double dimHeight)
{
    const TOLines o = CreateTLineHorDimension(line, dis, dimHeight);
    for (qsizetype i = 1; i < o.size(); ++i)
        AddToStore(o[i], objectXh);
}

void ThlGeneralLine::CreateGeneralLineVerDimension(int objectXh, double dis, double dimHeight)
{
    const TOLines o = CreateTLineVerDimension(line, dis, dimHeight);
    for (qsizetype i = 1; i < o.size(); ++i)
        AddToStore(o[i], objectXh);
}

// ---- line-store dimensions of the bare helpers ----------------------------------------------

void MakeLineDataToDimension(const TlineData& segment, int objectXh, double dimHeight)
{
    AddAsGroup(objectXh, [&] { AddDimensionLineToMylines(kDimColor, segment, dimHeight); });
}

void CreateLineLDim(const TlineData& segment, int objectXh, double dis, double dimHeight)
{
    THlLine h;
    h.LineInitial(segment);
    MakeLineDataToDimension(h.GetParalellLine(false, dis), objectXh, dimHeight);
}

void CreateLineLyDim(const TlineData& segment, int objectXh, double dis, double dimHeight)
{
    THlLine h;
    h.LineInitial(segment);
    MakeLineDataToDimension(GetParallelLineData(h.GetVerticalLine(), false, dis), objectXh, dimHeight);
}

void CreateTextMarkLine(const TlineData& segment, int objectXh, double distance, const QString& markText)
{
    THlLine h;
    h.LineInitial(segment);
    AddAsGroup(objectXh, [&] { AddSegmentLabelLineToMylines(0, h.GetParalellLine(false, distance), markText); });
}

void CreateArcLxDim(const TarcData& arc, int objectXh, double dis, double dimHeight)
{
    THlArc h;
    h.ArcInitial(arc);
    MakeLineDataToDimension(GetParallelLineData(h.GetHorizontalLine(), false, dis), objectXh, dimHeight);
}

void CreateArcLyDim(const TarcData& arc, int objectXh, double dis, double dimHeight)
{
    THlArc h;
    h.ArcInitial(arc);
    MakeLineDataToDimension(GetParallelLineData(h.GetVerticalLine(), false, dis), objectXh, dimHeight);
}

void CreateArcLDim(const TarcData& arc, int objectXh, double dis, double dimHeight)
{
    THlArc h;
    h.ArcInitial(arc);
    const double radius = std::fabs(arc.r) + dis;
    TarcData d;
    d.po = arc.po;
    d.pt1 = GetPointAtDistanceTowards(arc.po, arc.pt1, radius);
    d.pt2 = GetPointAtDistanceTowards(arc.po, arc.pt2, radius);
    d.r = arc.r < 0 ? -radius : radius;
    const double length = h.GetArcLineLength();
    AddAsGroup(objectXh, [&] { AddArcDimensionToMylines(kDimColor, d, length, dimHeight); });
}
