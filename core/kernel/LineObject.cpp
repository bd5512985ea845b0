#include "kernel/LineObject.h"

#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

void THlLine::ForceGeneralLineDataToLineData(const TLine& line) { lineData = LineToLineData(line); }

TlineData THlLine::GetHorizontalLine() const { return {lineData.pt1, {lineData.pt2.X, lineData.pt1.Y}}; }

TlineData THlLine::GetStraightenLine() const
{
    return {lineData.pt1, {lineData.pt1.X + GetLineLength(), lineData.pt1.Y}};
}

TlineData THlLine::GetVerticalLine() const { return {lineData.pt2, {lineData.pt2.X, lineData.pt1.Y}}; }

TlineData THlLine::GetParalellLine(bool clockWise, double dis) const
{
    const double theta = clockWise ? -kPi / 2 : kPi / 2;
    return {GetPointByAngleAndDistance(lineData.pt1, lineData.pt2, dis, theta),
            GetPointByAngleAndDistance(lineData.pt2, lineData.pt1, dis, -theta)};
}

TlineData THlLine::GetRadiusLineAtLeftEnd(double length) const
{
    return {GetPointByAngleAndDistance(lineData.pt1, lineData.pt2, length / 2, kPi / 2),
            GetPointByAngleAndDistance(lineData.pt1, lineData.pt2, length / 2, -kPi / 2)};
}

TlineData THlLine::GetRadiusLineAtRightEnd(double length) const
{
    return {GetPointByAngleAndDistance(lineData.pt2, lineData.pt1, length / 2, -kPi / 2),
            GetPointByAngleAndDistance(lineData.pt2, lineData.pt1, length / 2, kPi / 2)};
}

TUserDefPoint THlLine::GetLineMiddlePoint() const { return GetCenterOfTwoPoints(lineData.pt1, lineData.pt2); }

TlineData THlLine::GetHalfRadiusLineAtLeftEnd(bool clockWise, double length) const
{
    const double theta = clockWise ? -kPi / 2 : kPi / 2;
    return {lineData.pt1, GetPointByAngleAndDistance(lineData.pt1, lineData.pt2, length, theta)};
}

TlineData THlLine::GetHalfRadiusLineAtRightEnd(bool clockWise, double length) const
{
    const double theta = clockWise ? -kPi / 2 : kPi / 2;
    return {lineData.pt2, GetPointByAngleAndDistance(lineData.pt2, lineData.pt1, length, theta)};
}

TlineData THlLine::GetExtendedLineAtLeftEnd(double length) const
{
    return {GetPointAtDistanceTowards(lineData.pt2, lineData.pt1, GetLineLength() + length), lineData.pt2};
}

TlineData THlLine::GetExtendedLineAtRightEnd(double length) const
{
    return {lineData.pt1, GetPointAtDistanceTowards(lineData.pt1, lineData.pt2, GetLineLength() + length)};
}

TlineData THlLine::GetExtendedLine(double leftL, double rightL)
{
    lineData = GetExtendedLineAtLeftEnd(leftL);
    return GetExtendedLineAtRightEnd(rightL);
}

TlineData THlLine::GetSegmentLine(int segment, int segmentCount) const
{
    return GetLineDivisionSegment(lineData, segmentCount, segment);
}

void THlLine::GetRectangleLeftLine(TlineData& leftLine, TlineData& rightLine, TlineData& paraLine, double rectH) const
{
    leftLine = GetHalfRadiusLineAtLeftEnd(false, rectH);
    rightLine = GetHalfRadiusLineAtRightEnd(false, -rectH);
    paraLine = GetParalellLine(false, rectH);
}

TlineData THlLine::ChangeLineAccordingLength(double length) const
{
    const TUserDefPoint m = GetLineMiddlePoint();
    TlineData res;
    GetPointAtDistanceOnSegment(m, lineData.pt1, res.pt1, length / 2);
    GetPointAtDistanceOnSegment(m, lineData.pt2, res.pt2, length / 2);
    return res;
}

double THlLine::GetLineAngle() const { return GetAngleOfTwoPoint(lineData.pt1, lineData.pt2); }

double THlLine::GetLineLx() const { return std::fabs(lineData.pt2.X - lineData.pt1.X); }

double THlLine::GetLineLy() const { return std::fabs(lineData.pt2.Y - lineData.pt1.Y); }

double THlLine::GetLineLength() const { return GetDistanceOfTwoPoint(lineData.pt1, lineData.pt2); }

TlineData THlLine::GetShringeLineData(double ratio)
{
    const double d = -(GetLineLength() / 2) * (1 - ratio);
    return GetExtendedLine(d, d);
}

THlLine TLineObject::geometry() const
{
    THlLine g;
    g.lineData = lineData;
    return g;
}

void TLineObject::ForceGeneralLineDataToLineData(const TLine& line) { lineData = LineToLineData(line); }

TLine TLineObject::GetHorizontalLine() const { return LineDataToLine(geometry().GetHorizontalLine()); }
TLine TLineObject::GetStraightenLine() const { return LineDataToLine(geometry().GetStraightenLine()); }
TLine TLineObject::GetVerticalLine() const { return LineDataToLine(geometry().GetVerticalLine()); }

TLine TLineObject::GetParalellLine(bool clockWise, double dis) const
{
    return LineDataToLine(geometry().GetParalellLine(clockWise, dis));
}

TLine TLineObject::GetRadiusLineAtLeftEnd(double length) const
{
    return LineDataToLine(geometry().GetRadiusLineAtLeftEnd(length));
}

TLine TLineObject::GetRadiusLineAtRightEnd(double length) const
{
    return LineDataToLine(geometry().GetRadiusLineAtRightEnd(length));
}

TUserDefPoint TLineObject::GetLineMiddlePoint() const { return geometry().GetLineMiddlePoint(); }

TLine TLineObject::GetHalfRadiusLineAtLeftEnd(bool clockWise, double length) const
{
    return LineDataToLine(geometry().GetHalfRadiusLineAtLeftEnd(clockWise, length));
}

TLine TLineObject::GetHalfRadiusLineAtRightEnd(bool clockWise, double length) const
{
    return LineDataToLine(geometry().GetHalfRadiusLineAtRightEnd(clockWise, length));
}

TLine TLineObject::GetExtendedLineAtLeftEnd(double length) const
{
    return LineDataToLine(geometry().GetExtendedLineAtLeftEnd(length));
}

TLine TLineObject::GetExtendedLineAtRightEnd(double length) const
{
    return LineDataToLine(geometry().GetExtendedLineAtRightEnd(length));
}

TLine TLineObject::GetExtendedLine(double leftL, double rightL)
{
    THlLine g = geometry();
    const TlineData res = g.GetExtendedLine(leftL, rightL);
    lineData = g.lineData;
    return LineDataToLine(res);
}

TLine TLineObject::GetSegmentLine(int segment, int segmentCount) const
{
    return LineDataToLine(geometry().GetSegmentLine(segment, segmentCount));
}

void TLineObject::GetRectangleLeftLine(TLine& leftLine, TLine& rightLine, TLine& paraLine, double rectH) const
{
    TlineData l, r, p;
    geometry().GetRectangleLeftLine(l, r, p, rectH);
    leftLine = LineDataToLine(l);
    rightLine = LineDataToLine(r);
    paraLine = LineDataToLine(p);
}

TLine TLineObject::ChangeLineAccordingLength(double length) const
{
    return LineDataToLine(geometry().ChangeLineAccordingLength(length));
}

double TLineObject::GetLineAngle() const { return geometry().GetLineAngle(); }
double TLineObject::GetLineLx() const { return geometry().GetLineLx(); }
double TLineObject::GetLineLy() const { return geometry().GetLineLy(); }
double TLineObject::GetLineLength() const { return geometry().GetLineLength(); }

TLine TLineObject::GetShringeLineData(double ratio)
{
    THlLine g = geometry();
    const TlineData res = g.GetShringeLineData(ratio);
    lineData = g.lineData;
    return LineDataToLine(res);
}

TLine TLineObject::CreateOneStraightLine(int objectXh, int lineGroupUseType) const
{
    TLine line = LineDataToLine(lineData);
    line.LineGroupXh = objectXh;
    line.LineGroupUseType = lineGroupUseType;
    line.LineWidth = 1;
    line.lsSelected = true;
    return line;
}

void SetPtKeysOfLine(TLine& target, const TLine& line)
{
    const TUserDefPoint s = GetLineStartPoint(line);
    const TUserDefPoint e = GetLineEndPoint(line);
    SetLineValue(target, QStringLiteral("pt1x="), s.X);
    SetLineValue(target, QStringLiteral("pt1y="), s.Y);
    SetLineValue(target, QStringLiteral("pt2x="), e.X);
    SetLineValue(target, QStringLiteral("pt2y="), e.Y);
}

TLine GetLineFromPtKeys(const TLine& line)
{
    return GetLineFromTwoPoint(
        {GetLineValue(line, QStringLiteral("pt1x=")), GetLineValue(line, QStringLiteral("pt1y="))},
        {GetLineValue(line, QStringLiteral("pt2x=")), GetLineValue(line, QStringLiteral("pt2y="))});
}

// ---- drawing ------------------------------------------------------------------------------

namespace {
double Pixel(double v) { return double(RoundHalfEven(v)); }

void StrokeViewer(TCanvas& canvas, const QPointF& a, const QPointF& b, bool mirror)
{
    if (mirror) {
        DrawLineAndAddToCad(canvas, Pixel(a.x()), Pixel(a.y()), Pixel(b.x()), Pixel(b.y()));
        return;
    }
    canvas.MoveTo(int(Pixel(a.x())), int(Pixel(a.y())));
    canvas.LineTo(int(Pixel(b.x())), int(Pixel(b.y())));
}

QPointF AsViewer(const TUserDefPoint& p) { return {p.X, p.Y}; }
} // namespace

void THlLine::ShowLine(TCanvas& canvas) const
{
    StrokeViewer(canvas, UserToViewer(lineData.pt1), UserToViewer(lineData.pt2), true);
}

void THlLine::ShowViewerLine(TCanvas& canvas) const
{
    StrokeViewer(canvas, AsViewer(lineData.pt1), AsViewer(lineData.pt2), true);
}

void TLineObject::ShowLine(TCanvas& canvas) const
{
    StrokeViewer(canvas, UserToViewer(lineData.pt1), UserToViewer(lineData.pt2), false);
}

void TLineObject::ShowViewerLine(TCanvas& canvas) const
{
    StrokeViewer(canvas, AsViewer(lineData.pt1), AsViewer(lineData.pt2), false);
}
