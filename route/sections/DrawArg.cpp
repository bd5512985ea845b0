#include "sections/DrawArg.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "objects/GeoObjects.h"
#include "records/PropertyText.h"
#include "records/NumberText.h"

#include <QVector>

#include <cmath>
#include <numbers>

namespace {

// Pen colour and width of the line (width 0 drawn 1), restored afterwards.
class TLinePen
{
public:
    TLinePen(TCanvas& c, const TLine& l) : m_c(c), m_pen(c.Pen)
    {
        c.Pen.Color = l.LineColor;
        c.Pen.Width = l.LineWidth == 0 ? 1 : l.LineWidth;
    }
    ~TLinePen()
    {
        m_c.Pen.Color = m_pen.Color;
        m_c.Pen.Width = m_pen.Width;
        m_c.Pen.Style = m_pen.Style;
    }

private:
    TCanvas& m_c;
    TCanvasPen m_pen;
};

} // namespace

QPointF TDrawArg::GetViewerPoint(const TUserDefPoint& pt)
{
    FixScale();
    return {(pt.X - StartPoint.X) / Blc, Height - (pt.Y - StartPoint.Y) / Blc};
}

QPoint TDrawArg::GetViewerIntPoint(const TUserDefPoint& pt)
{
    const QPointF p = GetViewerPoint(pt);
    return {int(std::lround(p.x())), int(std::lround(p.y()))};
}

double TDrawArg::GetViewerLength(double length)
{
    FixScale();
    return length / Blc;
}

void TDrawArg::DrawStraightLine(TCanvas& canvas, const TLine& line)
{
    TLinePen pen(canvas, line);
    const QPoint a = GetViewerIntPoint(GetLineStartPoint(line)), b = GetViewerIntPoint(GetLineEndPoint(line));
    canvas.MoveTo(a.x(), a.y());
    canvas.LineTo(b.x(), b.y());
}

void TDrawArg::DrawArcLine(TCanvas& canvas, const TLine& line)
{
    TLinePen pen(canvas, line);
    const TCanvasBrush brush = canvas.Brush;
    canvas.Brush.Style = bsClear;
    const double R = std::abs(line.r);
    const QPoint p1 = GetViewerIntPoint({line.po.X - R, line.po.Y - R});
    const QPoint p2 = GetViewerIntPoint({line.po.X + R, line.po.Y + R});
    QPoint s = GetViewerIntPoint(GetLineStartPoint(line)), e = GetViewerIntPoint(GetLineEndPoint(line));
    if (IsCircleLine(line)) {
        canvas.Ellipse(p1.x(), p1.y(), p2.x(), p2.y());
    } else if (std::hypot(double(s.x() - e.x()), double(s.y() - e.y())) < 10) {
        canvas.MoveTo(s.x(), s.y());
        canvas.LineTo(e.x(), e.y());
    } else {
        if (line.r < 0)
            std::swap(s, e);
        canvas.Arc(p1.x(), p1.y(), p2.x(), p2.y(), s.x(), s.y(), e.x(), e.y());
    }
    canvas.Brush = brush;
}

void TDrawArg::DrawLine(TCanvas& canvas, const TLine& line)
{
    if (std::abs(line.r) >= 1e-7)
        DrawArcLine(canvas, line);
    else
        DrawStraightLine(canvas, line);
}

void TDrawArg::DrawTextLine(TCanvas& canvas, const TLine& line)
{
    FixScale();
    const QString& s = line.lineStr;
    double h = GetDouble(s, QStringLiteral("TextH="));
    if (h == 0)
        h = GetUserLength(17);
    if (GetViewerLength(h) < 1)
        return;
    TLine b = line;
    const int valign = TruncToInt(GetDouble(s, QStringLiteral("TextVAlign="), 1));
    if (valign == 2)
        b = GetParallelLine(line, -h / 2);
    else if (valign == 3)
        b = GetParallelLine(line, -h);
    if (const double off = GetDouble(s, QStringLiteral("textOffSet=")); off != 0)
        b = GetParallelLine(b, off);

    const TCanvasFont font = canvas.Font;
    canvas.Font.Orientation = TruncToInt(GetLineDirection(b) * 180 / std::numbers::pi * 10);
    canvas.Font.Height = std::max(1, int(std::trunc(h / Blc)));
    const double length = canvas.TextWidth(line.pageName) * Blc;
    const int align = TruncToInt(GetDouble(s, QStringLiteral("TextAlign="), 2));
    if (align == 1)
        b = SetLineLengthAtEnd(b, length);
    else if (align == 3)
        b = SetLineLengthAtStart(b, length);
    else
        b = ExtendLineToLength(b, length);
    b = GetParallelLine(b, h);
    const QPointF p = GetViewerPoint(GetLineStartPoint(b));
    const TCanvasBrush brush = canvas.Brush;
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = line.LineColor;
    canvas.TextOut(int(p.x()), int(p.y()), line.pageName);
    canvas.Font = font;
    canvas.Brush.Style = bsClear;
    canvas.Brush.Color = brush.Color;
}

void TDrawArg::DrawArrowLine(TCanvas& canvas, const TLine& line)
{
    const TPointsSet pts = GetPoints(line.lineStr, QStringLiteral("ArrowPts"));
    DrawLine(canvas, line);
    const int type = TruncToInt(GetDouble(line.lineStr, QStringLiteral("ArrowType=")));
    const qsizetype n = pts.size() - 1;
    QVector<QVector<QPoint>> heads;
    auto head = [&](int from) {
        QVector<QPoint> t;
        for (int i = from; i < from + 3; ++i)
            t << GetViewerIntPoint(pts[i]);
        heads << t;
    };
    if ((type == 0 || type == 1) && n == 3)
        head(1);
    else if (type == 2 && n == 6) {
        head(1);
        head(4);
    }
    if (heads.isEmpty())
        return;
    const TCanvasBrush brush = canvas.Brush;
    const TColor pen = canvas.Pen.Color;
    canvas.Brush.Color = canvas.Pen.Color = line.LineColor;
    canvas.Brush.Style = GetBoolean(line.lineStr, QStringLiteral("IsArrowFill=")) ? bsSolid : bsClear;
    for (const QVector<QPoint>& t : heads)
        canvas.Polygon(t);
    canvas.Brush = brush;
    canvas.Pen.Color = pen;
}

void TDrawArg::ZoomOfOlines(const TOLines& olines)
{
    if (olines.size() < 2) {
        Blc = 1;
        StartPoint = {0, 0};
        return;
    }
    if (Width * Height == 0)
        return;
    const TOlinesLimit box = GetOlinesVisibleLimit(olines);
    const double sx = (box.MaxX - box.MinX) / Width, sy = (box.MaxY - box.MinY) / Height;
    Blc = std::max(sx, sy);
    FixScale();
    if (sx >= sy)
        StartPoint = {box.MinX, (box.MinY + box.MaxY) / 2 - (Height / 2) * Blc};
    else
        StartPoint = {(box.MinX + box.MaxX) / 2 - (Width / 2) * Blc, box.MinY};
}
