#include "PointMarks.h"
#include "canvas/PixelRound.h"

#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {
QPoint Screen(const TUserDefPoint& p) { return UserToViewerInteger(p); }

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
} // namespace

void DrawPointMarker(TCanvas& canvas, const TUserDefPoint& p, TColor colour, double x, int shape)
{
    if (shape < 1 || shape > 6)
        return;
    const TCanvasPen pen = canvas.Pen;
    const TCanvasBrush brush = canvas.Brush;
    canvas.Pen.Color = colour;
    canvas.Pen.Mode = pmCopy;
    canvas.Brush.Color = colour;
    canvas.Brush.Style = bsSolid;
    auto at = [&](double dx, double dy) { return Screen({p.X + dx, p.Y + dy}); };
    const double h = x / 2;
    switch (shape) {
    case 1: {
        const QPoint a = at(-h, 0), b = at(h, 0), c = at(0, -h), d = at(0, h);
        canvas.MoveTo(a.x(), a.y());
        canvas.LineTo(b.x(), b.y());
        canvas.MoveTo(c.x(), c.y());
        canvas.LineTo(d.x(), d.y());
        break;
    }
    case 2: canvas.Polygon({at(-h, h), at(h, h), at(h, -h), at(-h, -h)}); break;
    case 3: canvas.Polygon({at(-h, 0), at(0, h), at(h, 0), at(0, -h)}); break;
    case 4: canvas.Polygon({at(-h, -x / 3), at(0, h), at(h, -x / 3)}); break;
    case 5: canvas.Polygon({at(-h, x / 3), at(h, x / 3), at(0, -h)}); break;
    case 6: {
        const QPoint a = at(-h, h), b = at(h, -h);
        canvas.Ellipse(a.x(), a.y(), b.x(), b.y());
        break;
    }
    }
    canvas.Pen = pen;
    canvas.Brush = brush;
}

void DrawCharateristicCenterPoints(TCanvas& canvas, const TPointsSet& centerPoints)
{
    for (qsizetype i = 1; i < centerPoints.size(); ++i)
        DrawPointMarker(canvas, centerPoints[i], clRed, ViewerLengthToUser(6), 1);
}

void DrawDotAtPoint(TCanvas& canvas, const TUserDefPoint& p, TColor colour, double x)
{
    const TColor pen = canvas.Pen.Color;
    const double r = UserLengthToViewer(x);
    const QPointF c = UserToViewer(p);
    canvas.Pen.Color = colour;
    canvas.Brush.Color = colour;
    canvas.Brush.Style = bsSolid;
    canvas.Ellipse(int(std::lround(c.x() - r)), int(std::lround(c.y() - r)), int(std::lround(c.x() + r)),
                   int(std::lround(c.y() + r)));
    canvas.Brush.Color = clBlack;
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = pen;
}

void DrawCircleAtPoint(TCanvas& canvas, const TUserDefPoint& p, TColor colour, double x, bool selected)
{
    TLine c = CreateCircleLine(p, x);
    c.LineColor = colour;
    c.lsSelected = selected;
    DrawArcOnCanvas(canvas, c);
}

void DrawLineEndCircles(TCanvas& canvas, const TLine& line, TColor colour, double radius)
{
    DrawCircleAtPoint(canvas, GetLineStartPoint(line), colour, radius, line.lsSelected);
    DrawCircleAtPoint(canvas, GetLineEndPoint(line), colour, radius, line.lsSelected);
}

void DrawLineEndDots(TCanvas& canvas, const TLine& line, TColor colour, double radius)
{
    DrawDotAtPoint(canvas, GetLineStartPoint(line), colour, radius);
    DrawDotAtPoint(canvas, GetLineEndPoint(line), colour, radius);
}

QColor ColorToGdipColor(TColor colour)
{
    QColor c = ColorFromTColor(colour);
    c.setAlpha(255);
    return c;
}

QString GetElevationMarkText(const TLine& line)
{
    if (Key(line, "flag=") != 1)
        return QString();
    QString text = QStringLiteral("H=") + FloatToStr(RoundToDigits(Key(line, "GaoCheng="), 3));
    const double x = RoundToDigits(Key(line, "pt1x="), 3);
    const double y = RoundToDigits(Key(line, "pt1y="), 3);
    if (x != 0 && y != 0)
        text += QStringLiteral("(x=") + FloatToStr(x) + QStringLiteral(",y=") + FloatToStr(y) + QStringLiteral(")");
    return text;
}

void DrawElevationMark(TCanvas& canvas, const TLine& line)
{
    const QString text = GetElevationMarkText(line);
    if (!text.isEmpty())
        DrawTextAlongLine(canvas, line, text);
}

TLine GetVerticalMeasureLine(const TLine& line)
{
    TLine l = line;
    l.Points[1].X = l.Points[0].X;
    if (l.Points[0].Y > l.Points[1].Y)
        l = GetReverseLine(l);
    return l;
}

void DrawVerticalMeasureLine(TCanvas& canvas, const TLine& line)
{
    if (line.tag1 != 100)
        return;
    const TLine l = GetVerticalMeasureLine(line);
    DrawTextAlongLine(canvas, l, FloatToStr(RoundToDigits(GetLineLength(l), l.tag2)));
    DrawLineEndCircles(canvas, l, clBlack, ViewerLengthToUser(1.5));
}

QString GetLineInfoLabelText(const TLine& line)
{
    if (std::fabs(line.r) > 1e-6)
        return QString();
    const int d = TruncatedPixel(Key(line, "ShDir="));
    QString dir;
    if (d == 1)
        GetLineAzimuth(line, dir);
    QString len;
    if (Key(line, "ShLen=") == 1)
        len = (d != 0 ? QStringLiteral("  ") : QString()) + FloatToStr(RoundToDigits(GetLineLength(line), 3));
    return dir + len;
}

void DrawLineInfoLabel(TCanvas& canvas, const TLine& line)
{
    const double dot = Key(line, "DOT=");
    if (dot >= 1)
        DrawPointMarker(canvas, GetLineEndPoint(line), line.LineColor, 0.2, int(RoundHalfEven(dot)));
    if (std::fabs(line.r) > 1e-6)
        return;
    const QString text = GetLineInfoLabelText(line);
    if (!text.isEmpty())
        DrawTextAlongLine(canvas, line, text);
    if (Key(line, "endFlag=") == 1) {
        const double t = ViewerLengthToUser(2);
        DrawLineOnCanvas(canvas, GetPerpendicularLineAtStart(line, t, -t));
        DrawLineOnCanvas(canvas, GetPerpendicularLineAtEnd(line, t, -t));
    }
}

TLine GetAngleDimensionTextLine(const TLine& arc)
{
    TLine c = GetLineFromTwoPoint(GetLineStartPoint(arc), GetLineEndPoint(arc));
    if (c.Points[0].X - c.Points[1].X > 1e-6)
        c = GetReverseLine(c);
    c = MoveLineFromPointToPoint(c, GetLineMiddlePoint(c), GetLineMiddlePoint(arc));
    if (!TLineHelper::GetIntersectPoints(GetParallelLine(c, ViewerLengthToUser(3)), arc).isEmpty())
        c = GetParallelLine(c, -ViewerLengthToUser(14));
    c.lsSelected = true;
    return c;
}

void DrawAngleDimension(TCanvas& canvas, const TLine& arc)
{
    DrawTextAlongLine(canvas, GetAngleDimensionTextLine(arc), RadianToDmsStr(Key(arc, "angle=")));
}
