#include "ScreenDrawHelpers.h"
#include "canvas/PixelRound.h"

#include "kernel/CadMirror.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LinePlotHook.h"
#include "kernel/LineTransform.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {
double ViewScale(const TDrawContext& view) { return view.Scale == 0 ? 1 : view.Scale; }

// Puts back the brush colour and style and the pen colour.
class TCanvasGuard
{
public:
    explicit TCanvasGuard(TCanvas& c) : m_c(c), m_brush(c.Brush), m_pen(c.Pen.Color) {}
    ~TCanvasGuard()
    {
        m_c.Brush = m_brush;
        m_c.Pen.Color = m_pen;
    }

private:
    TCanvas& m_c;
    TCanvasBrush m_brush;
    TColor m_pen;
};

QVector<QPoint> ScreenPolygon(const QList<TUserDefPoint>& pts)
{
    QVector<QPoint> v;
    for (const TUserDefPoint& p : pts)
        v.append(UserPointToViewerPoint(DrawContext(), p));
    return v;
}

double Delimited(const TLine& l, const char* key, double def)
{
    return GetDouble(l.lineStr, QString::fromLatin1(key), def);
}
} // namespace

QPointF UserPointToViewerFloat(const TDrawContext& view, const TUserDefPoint& p)
{
    const double s = ViewScale(view);
    return {(p.X - view.X0) / s, view.Height - (p.Y - view.Y0) / s};
}

QPoint UserPointToViewerPoint(const TDrawContext& view, const TUserDefPoint& p)
{
    const QPointF f = UserPointToViewerFloat(view, p);
    return {TruncatedPixel(f.x()), TruncatedPixel(f.y())};
}

double UserLengthToViewerLen(const TDrawContext& view, double l) { return l / ViewScale(view); }

int UserLengthToViewerInt(const TDrawContext& view, double l) { return TruncatedPixel(l / ViewScale(view)); }

double ApplyWindowScale(const TDrawContext& view, double l) { return l * ViewScale(view); }

TLine SetArrowProperty(const TLine& line, int arrowType, bool isExt, double arrowSize)
{
    TLine l = line;
    Parse(l.lineStr, QStringLiteral("ArrowType="), QString::number(arrowType));
    Parse(l.lineStr, QStringLiteral("ArrowSize="), FormatFixed(arrowSize, 15));
    Parse(l.lineStr, QStringLiteral("IsArrowFill="), QStringLiteral("-1"));
    Parse(l.lineStr, QStringLiteral("IsExt="), isExt ? QStringLiteral("-1") : QStringLiteral("0"));
    return l;
}

void DrawLineText(TCanvas& canvas, const TLine& line)
{
    if (GetBoolean(line.lineStr, QStringLiteral("IsDoubleStr="), false))
        DrawMultiLineText(canvas, line);
    else
        DrawSingleLineText(canvas, line);
}

void DrawSingleLineText(TCanvas& canvas, const TLine& line)
{
    const TDrawContext& view = DrawContext();
    double h = Delimited(line, "TextH=", 0);
    if (h == 0)
        h = ApplyWindowScale(view, 17);
    if (UserLengthToViewerLen(view, h) < 1)
        return;
    TCanvasGuard guard(canvas);
    TLine w = line;
    const int vAlign = TruncatedPixel(Delimited(line, "TextVAlign=", 1));
    if (vAlign == 2)
        w = GetParallelLine(w, -h / 2);
    else if (vAlign == 3)
        w = GetParallelLine(w, -h);
    const double offset = Delimited(line, "textOffSet=", 0);
    if (offset != 0)
        w = GetParallelLine(w, offset);
    const double degrees = GetAngleOfTwoPoint(GetLineStartPoint(w), GetLineEndPoint(w)) * 180 / kPi;
    const TCanvasFont savedFont = canvas.Font;
    const int px = UserLengthToViewerInt(view, h);
    canvas.Font.Height = px == 0 ? 1 : px;
    canvas.Font.Orientation = int(std::lround(degrees * 10));
    const QString text = line.pageName;
    const double width = ApplyWindowScale(view, canvas.TextWidth(text));
    const int align = TruncatedPixel(Delimited(line, "TextAlign=", 2));
    if (align == 1)
        w = SetLineLengthAtEnd(w, width);
    else if (align == 2)
        w = ExtendLineToLength(w, width);
    else if (align == 3)
        w = SetLineLengthAtStart(w, width);
    w = GetParallelLine(w, h);
    const QPoint at = UserPointToViewerPoint(view, GetLineStartPoint(w));
    canvas.Font.Color = line.LineColor;
    canvas.Brush.Style = bsClear;
    canvas.TextOut(at.x(), at.y(), text);
    canvas.Font = savedFont;
    if (IsCadMirrorOn() && line.lsSelected) {
        const TLine base = GetParallelLine(w, -h + 0.1 * h);
        AddTextToCad(text, GetLineStartPoint(base), line.LineColor, GetLineDirection(base), h);
    }
}

void DrawMultiLineText(TCanvas& canvas, const TLine& line)
{
    double h = Delimited(line, "TextH=", 0);
    if (std::fabs(h) < 1e-6)
        h = ApplyWindowScale(DrawContext(), 17);
    TLine l = line;
    const QStringList parts = line.pageName.split(QChar(13));
    for (const QString& part : parts) {
        TLine one = l;
        one.pageName = part;
        DrawSingleLineText(canvas, one);
        l = GetParallelLine(l, -h);
    }
}

QList<QList<TUserDefPoint>> GetArrowObjectHeads(const TLine& line)
{
    QList<QList<TUserDefPoint>> heads;
    const int type = TruncatedPixel(Delimited(line, "ArrowType=", 0));
    if (type < 0 || type > 2)
        return heads;
    const double s = Delimited(line, "ArrowSize=", 0);
    const bool ext = GetBoolean(line.lineStr, QStringLiteral("IsExt="), true);
    const double l = GetLineLength(line);
    auto head = [&](double tipAt, double baseAt, double cornerAt) {
        const TUserDefPoint base = GetPointOfLineAtLength(line, baseAt);
        const TUserDefPoint c = GetPointOfLineAtLength(line, cornerAt);
        heads.append({GetPointOfLineAtLength(line, tipAt), RotatePointAroundPoint(c, base, kPi / 2),
                      RotatePointAroundPoint(c, base, -kPi / 2)});
    };
    if (type == 0 || type == 2) {
        if (ext)
            head(-s, 0, -0.3 * s);
        else
            head(0, s, 0.7 * s);
    }
    if (type == 1 || type == 2) {
        if (ext)
            head(l + s, l, l + 0.3 * s);
        else
            head(l, l - s, l - s + 0.3 * s);
    }
    return heads;
}

void DrawArrowObjectLine(TCanvas& canvas, const TLine& line)
{
    PlotLineWithKindPlotter(canvas, line);
    TCanvasGuard guard(canvas);
    const bool fill = GetBoolean(line.lineStr, QStringLiteral("IsArrowFill="), false);
    canvas.Pen.Color = line.LineColor;
    canvas.Brush.Color = line.LineColor;
    canvas.Brush.Style = fill ? bsSolid : bsClear;
    for (const QList<TUserDefPoint>& h : GetArrowObjectHeads(line)) {
        canvas.Polygon(ScreenPolygon(h));
        if (IsCadMirrorOn() && line.lsSelected)
            AddArrowSolidToCad({TLine(), GetLineFromTwoPoint(h[0], h[1]), GetLineFromTwoPoint(h[1], h[2])});
    }
}

void DrawFilledCircleLine(TCanvas& canvas, const TLine& line)
{
    TCanvasGuard guard(canvas);
    const QPoint c = UserPointToViewerPoint(DrawContext(), line.po);
    const int r = std::abs(UserLengthToViewerInt(DrawContext(), line.r));
    canvas.Pen.Color = line.LineColor;
    canvas.Brush.Color = line.LineColor;
    canvas.Brush.Style = bsSolid;
    canvas.Ellipse(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
}

void DrawWideLine(TCanvas& canvas, const TLine& line)
{
    TCanvasGuard guard(canvas);
    const double w = std::fabs(Delimited(line, "LineWidth=", 0));
    const TLine a = GetParallelLine(line, -w / 2);
    const TLine b = GetParallelLine(line, w / 2);
    canvas.Pen.Color = line.LineColor;
    canvas.Brush.Color = line.LineColor;
    canvas.Brush.Style = bsSolid;
    canvas.Polygon(ScreenPolygon({GetLineStartPoint(a), GetLineEndPoint(a), GetLineEndPoint(b), GetLineStartPoint(b)}));
    // The mirror's solid covers the whole band: AutoCAD fills a solid's
    // corners in the order 1-2-4-3, so each side goes in from start to end.
    if (IsCadMirrorOn() && line.lsSelected)
        CadMirrorDocument()->AddSolid(GetLineStartPoint(a), GetLineEndPoint(a), GetLineStartPoint(b),
                                      GetLineEndPoint(b), kAciByLayer);
}

TMovePreviewState& MovePreviewState()
{
    static TMovePreviewState s;
    return s;
}

void DrawMovingOlinesPreview(TCanvas& canvas, const TUserDefPoint& basePoint, const TUserDefPoint& currentPoint,
                             const TOLines& olines)
{
    const TCanvasPen saved = canvas.Pen;
    QPainter* p = canvas.painter();
    const QPainter::CompositionMode mode = p ? p->compositionMode() : QPainter::CompositionMode_SourceOver;
    canvas.Pen.Style = psDot;
    canvas.Pen.Color = clRed;
    if (p)
        p->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    TMovePreviewState& st = MovePreviewState();
    const TDrawContext& view = DrawContext();
    if (st.State == 100) {
        st.State = 0;
    } else {
        // Drawn again in the same place, the previous preview disappears.
        const TUserDefPoint prev = view.ToDrawing(QPointF(st.Previous));
        DrawOlinesMoved(canvas, olines, prev.Y - basePoint.Y, prev.X - basePoint.X);
    }
    st.Previous = UserPointToViewerPoint(view, currentPoint);
    const TUserDefPoint now = view.ToDrawing(QPointF(st.Previous));
    DrawOlinesMoved(canvas, olines, now.Y - basePoint.Y, now.X - basePoint.X);
    if (p)
        p->setCompositionMode(mode);
    canvas.Pen = saved;
}

void DrawOlinesMoved(TCanvas& canvas, const TOLines& olines, double dy, double dx)
{
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        if (l.lsDeleted || l.tag1 == 999)
            continue;
        PlotLineWithKindPlotter(canvas, MoveLineByOffset(l, dx, dy));
    }
}
