#include "CanvasDraw.h"

#include "CadMirror.h"
#include "kernel/ArcShapes.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "session/Session.h"

#include <cmath>

TCanvasSettings& CanvasSettings()
{
    static TCanvasSettings s;
    return s;
}

namespace {
struct TLinePictureLoaderSlot
{
    TLinePictureLoader Loader;
};
} // namespace

TLinePictureLoader& LinePictureLoader() { return SessionSlot<TLinePictureLoaderSlot>().Loader; }

namespace {

double ActiveScale()
{
    const double s = DrawContext().Scale;
    return s == 0 ? 1 : s;
}

QPoint Rounded(const QPointF& p) { return {int(std::lround(p.x())), int(std::lround(p.y()))}; }

TUserDefPoint Start(const TLine& l) { return l.ExtractPoint(0); }
TUserDefPoint End(const TLine& l) { return l.ExtractPoint(1); }

} // namespace

QPointF UserToViewer(const TUserDefPoint& p) { return DrawContext().ToScreen(p); }

QPoint UserToViewerInteger(const TUserDefPoint& p)
{
    const QPointF s = UserToViewer(p);
    return {int(RoundHalfEven(s.x())), int(RoundHalfEven(s.y()))};
}

TUserDefPoint ViewerToUser(const QPointF& p) { return DrawContext().ToDrawing(p); }

double ViewerLengthToUser(double pixels) { return pixels * ActiveScale(); }

double UserLengthToViewer(double length) { return length / ActiveScale(); }

double ViewerLengthToUserAtAngle(double angle, double b)
{
    const double s = ActiveScale();
    return std::hypot(std::cos(angle) * b * s, std::sin(angle) * b * s);
}

double UserLengthToViewerAtAngle(double angle, double b)
{
    const double s = ActiveScale();
    return std::hypot(std::cos(angle) * b / s, std::sin(angle) * b / s);
}

// The view and the two pixels around it: a line just outside the view still
// rounds onto the border pixels or reaches them with its pen.
TViewBox CurrentViewBox()
{
    const TDrawContext& c = DrawContext();
    TViewBox v;
    v.all = c.CadMirrorMode || CanvasSettings().DrawAll;
    const double s = ActiveScale();
    const double m = 2 * std::fabs(s);
    v.left = c.X0 - m;
    v.bottom = c.Y0 - m;
    v.right = c.X0 + c.Width * s + m;
    v.top = c.Y0 + c.Height * s + m;
    return v;
}

namespace {
// The box (left <= right, bottom <= top) meets the view box.
bool IsBoxInBox(const TViewBox& v, double l, double r, double b, double t)
{
    return v.all || (r >= v.left && l <= v.right && t >= v.bottom && b <= v.top);
}
} // namespace

bool IsRectInView(const TUserDefRect& box)
{
    return IsBoxInBox(CurrentViewBox(), std::min(box.Left, box.Right), std::max(box.Left, box.Right),
                      std::min(box.Bottom, box.Top), std::max(box.Bottom, box.Top));
}

bool IsLineInViewBox(const TLine& line, const TViewBox& box)
{
    if (std::fabs(line.r) > 1e-6) {
        const TUserDefRect r = TLineHelper::GetLimit(line);
        return IsBoxInBox(box, std::min(r.Left, r.Right), std::max(r.Left, r.Right), std::min(r.Bottom, r.Top),
                          std::max(r.Bottom, r.Top));
    }
    const TUserDefPoint3D &a = line.Points[0], &b = line.Points[1];
    return IsBoxInBox(box, std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y));
}

bool IsLineInViewArea(const TLine& line) { return IsLineInViewBox(line, CurrentViewBox()); }

// ---- lines and arcs -------------------------------------------------------------------------

void SetCanvasPenStyleOfLine(TCanvas& canvas, const TLine& line)
{
    canvas.Pen.Style = line.lsSelected && CanvasSettings().EditModeOn ? psDot : line.LineStyle;
}

void DrawVisibleLineOnCanvas(TCanvas& canvas, const TLine& line)
{
    if (!IsLineInViewArea(line))
        return;
    canvas.Pen.Color = line.LineColor;
    canvas.Pen.Width = !CanvasSettings().ShowLineWeight || line.LineWidth == 0 ? 1 : line.LineWidth;
    const QPoint a = Rounded(UserToViewer(Start(line)));
    const QPoint b = Rounded(UserToViewer(End(line)));
    canvas.MoveTo(a.x(), a.y());
    canvas.LineTo(b.x(), b.y());
}

void DrawLineOnCanvas(TCanvas& canvas, const TLine& line)
{
    DrawVisibleLineOnCanvas(canvas, line);
    if (IsCadMirrorOn() && line.lsSelected)
        ExportLineToCad(line);
}

double GetScreenDirectionAngle(const QPoint& a, const QPoint& b)
{
    // The screen's y axis points down: flip it and measure as in the drawing.
    return TUserDefPoint(a.x(), -a.y()).CartesianAngle(TUserDefPoint(b.x(), -b.y()));
}

void DrawArcOnCanvas(TCanvas& canvas, const TLine& line)
{
    if (IsCadMirrorOn() && line.lsSelected)
        ExportLineToCad(line);
    if (!IsLineInViewArea(line))
        return;
    const TCanvasPen saved = canvas.Pen;
    canvas.Pen.Color = line.LineColor;
    canvas.Pen.Width = line.LineWidth; // line weights are not suppressed on arcs
    const int c = int(std::lround(std::fabs(line.r) / ActiveScale()));
    if (c <= 0) {
        canvas.Pen = saved;
        return;
    }
    const QPoint s = Rounded(UserToViewer(Start(line)));
    const QPoint e = Rounded(UserToViewer(End(line)));
    const QPoint o = Rounded(UserToViewer(line.po));
    const QRectF box(o.x() - c, o.y() - c, 2 * c, 2 * c);
    // Counter-clockwise angles as seen on the screen.
    const double aS = GetScreenDirectionAngle(o, s);
    const double aE = GetScreenDirectionAngle(o, e);
    auto wrap = [](double a) {
        a = std::fmod(a, 2 * M_PI);
        return a < 0 ? a + 2 * M_PI : a;
    };
    const double toDeg = 180 / M_PI;
    if (line.IsCircle()) {
        canvas.AngleArc(box, aS * toDeg, 360);
    } else if (c <= 1) {
        canvas.MoveTo(s.x(), s.y());
        canvas.LineTo(e.x(), e.y());
    } else if (line.r < 0) {
        // Clockwise from the start to the end.
        canvas.AngleArc(box, aS * toDeg, -wrap(aS - aE) * toDeg);
    } else {
        // Counter-clockwise from the start to the end.
        canvas.AngleArc(box, aS * toDeg, wrap(aE - aS) * toDeg);
    }
    canvas.Pen = saved;
}

void DrawLineAndAddToCad(TCanvas& canvas, double x1, double y1, double x2, double y2)
{
    canvas.MoveTo(int(std::lround(x1)), int(std::lround(y1)));
    canvas.LineTo(int(std::lround(x2)), int(std::lround(y2)));
    if (IsCadMirrorOn())
        CadMirrorDocument()->AddLine(ViewerToUser({x1, y1}), ViewerToUser({x2, y2}), kAciByLayer);
}

void DrawArcAndAddToCad(TCanvas& canvas, bool force, double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4)
{
    const QPoint r3(int(std::lround(x3)), int(std::lround(y3)));
    const QPoint r4(int(std::lround(x4)), int(std::lround(y4)));
    if (!force && r3 == r4)
        return;
    canvas.Arc(int(std::lround(x1)), int(std::lround(y1)), int(std::lround(x2)), int(std::lround(y2)), r3.x(), r3.y(),
               r4.x(), r4.y());
    if (IsCadMirrorOn()) {
        const TUserDefPoint c1 = ViewerToUser({x1, y1}), c2 = ViewerToUser({x2, y2});
        const TUserDefPoint centre = TUserDefPointHelper::GetMiddlePoint(c1, c2);
        const double radius = std::fabs(centre.X - c1.X);
        CadMirrorDocument()->AddArc(centre, radius, centre.CartesianAngle(ViewerToUser({x3, y3})),
                                    centre.CartesianAngle(ViewerToUser({x4, y4})), kAciByLayer);
    }
}

// ---- filled shapes and arrow heads ---------------------------------------------------------

namespace {
TArrowData HeadSize(double length, double width)
{
    TArrowData d;
    d.length = length;
    d.width = width;
    return d;
}
} // namespace

void DrawFilledPolygon(TCanvas& canvas, const TPointsSet& points, bool send)
{
    canvas.Brush.Style = bsSolid;
    QVector<QPoint> screen;
    for (qsizetype i = 1; i < points.size(); ++i)
        screen << Rounded(UserToViewer(points[i]));
    canvas.Polygon(screen);
    if (send && IsCadMirrorOn() && points.size() > 3) {
        TOLines outline{TLine()};
        for (qsizetype i = 1; i + 1 < points.size(); ++i)
            outline << TLineHelper::GetLineFromTwoPoint(points[i], points[i + 1]);
        AddArrowSolidToCad(outline);
    }
}

namespace {
// Vertex points 1..n of an object: start of every line, then the end of the last.
TPointsSet VertexPoints(const TOLines& o)
{
    TPointsSet pts{TUserDefPoint()};
    for (qsizetype i = 1; i < o.size(); ++i)
        pts << Start(o[i]);
    if (o.size() > 1)
        pts << End(o.last());
    return pts;
}

void FillHead(TCanvas& canvas, const TOLines& head, bool send)
{
    if (head.size() < 3)
        return;
    // Tip and the two base corners.
    const TPointsSet pts{TUserDefPoint(), Start(head[1]), End(head[1]), End(head[2])};
    DrawFilledPolygon(canvas, pts, send);
}

bool IsOlinesBoxInView(const TOLines& o)
{
    if (o.size() < 2)
        return false;
    TUserDefRect box = TLineHelper::GetLimit(o[1]);
    for (qsizetype i = 2; i < o.size(); ++i)
        box.Union(TLineHelper::GetLimit(o[i]), false);
    return IsRectInView(box);
}
} // namespace

void DrawFilledOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    const TColor pen = canvas.Pen.Color, brush = canvas.Brush.Color;
    canvas.Pen.Color = canvas.Brush.Color = o[1].LineColor;
    DrawFilledPolygon(canvas, VertexPoints(o), o[1].lsSelected);
    canvas.Pen.Color = pen;
    canvas.Brush.Color = brush;
}

void DrawArrowHeadOnCanvas(TCanvas& canvas, const TLine& line)
{
    const TColor brush = canvas.Brush.Color;
    canvas.Pen.Color = canvas.Brush.Color = line.LineColor;
    TLine l = line;
    if (l.GetLineType() != ltStraight) {
        // The last fifth of the arc, then its chord from the middle to the end,
        // so the head follows the arc's end direction.
        TLineHelper::Extend(l, -0.8 * TLineHelper::GetLength(line), 0);
        l = TLineHelper::GetLineFromTwoPoint(TLineHelper::GetMiddlePoint(l), End(l));
    }
    // Painted 6 pixels long whatever the page's stored arrow size; the stored
    // value is left alone.
    double a = ViewerLengthToUser(6);
    double w;
    if (std::fabs(a) < 1e-6) {
        a = TLineHelper::GetLength(l);
        w = 0.5;
    } else {
        w = a / 2;
    }
    const TOLines head = GetArrowHeadOlinesAtEnd(l, HeadSize(a, w));
    if (IsOlinesBoxInView(head))
        FillHead(canvas, head, line.lsSelected);
    canvas.Brush.Color = brush;
}

void DrawArrowLineOnCanvas(TCanvas& canvas, const TLine& line)
{
    const TColor brush = canvas.Brush.Color;
    canvas.Pen.Color = canvas.Brush.Color = line.LineColor;
    const QPoint a = Rounded(UserToViewer(Start(line)));
    const QPoint b = Rounded(UserToViewer(End(line)));
    canvas.MoveTo(a.x(), a.y());
    canvas.LineTo(b.x(), b.y());
    const double len = ViewerLengthToUser(10), width = len / 3;
    const int ty = TruncToInt(GetLineValue(line, QStringLiteral("TY=")));
    if (ty == 0 || ty == 2)
        FillHead(canvas, GetArrowHeadOlinesAtEnd(line, HeadSize(len, width)), line.lsSelected);
    if (ty == 1 || ty == 2)
        FillHead(canvas, GetArrowHeadOlinesAtStart(line, HeadSize(len, width)), line.lsSelected);
    canvas.Brush.Color = brush;
}

void DrawLineWithEndArrow(TCanvas& canvas, const TLine& line, double headLength, double headWidth)
{
    const TColor pen = canvas.Pen.Color;
    canvas.Pen.Color = line.LineColor;
    const QPoint a = Rounded(UserToViewer(Start(line)));
    const QPoint b = Rounded(UserToViewer(End(line)));
    canvas.MoveTo(a.x(), a.y());
    canvas.LineTo(b.x(), b.y());
    FillHead(canvas, GetArrowHeadOlinesAtEnd(line, HeadSize(headLength, headWidth)), line.lsSelected);
    canvas.Pen.Color = pen;
}

void DrawArrowHeadsAtBothEnds(TCanvas& canvas, const TLine& line)
{
    const TColor brush = canvas.Brush.Color;
    canvas.Brush.Color = line.LineColor;
    double len = GetLineValue(line, QStringLiteral("arrowSize="));
    double width = len / 2;
    if (std::fabs(len) < 1e-6) {
        len = Start(line).LineL(End(line));
        width = 0.5;
    }
    FillHead(canvas, GetArrowHeadOlinesAtEnd(line, HeadSize(len, width)), line.lsSelected);
    FillHead(canvas, GetArrowHeadOlinesAtStart(line, HeadSize(len, width)), line.lsSelected);
    canvas.Brush.Color = brush;
}

// ---- pictures ---------------------------------------------------------------------------------

void DrawImageLine(TCanvas& canvas, const TLine& line)
{
    QImage image;
    if (!LinePictureLoader() || !LinePictureLoader()(line, image) || image.isNull())
        return;
    const QRect rect(Rounded(UserToViewer(Start(line))), Rounded(UserToViewer(End(line))));
    const bool smooth = GetBoolean(line.lineStr, QStringLiteral("IsGDIPImage="));
    canvas.StretchDraw(rect.normalized(), image, smooth);
}

// ---- texts ----------------------------------------------------------------------------------

void DrawTextAndAddToCad(bool send, TCanvas& canvas, const TUserDefPoint& p, const QString& text)
{
    if (canvas.Font.Height == 0)
        canvas.Font.Height = 1;
    const QPoint s = Rounded(UserToViewer(p));
    canvas.TextOut(s.x(), s.y(), text);
    canvas.Font.Color = clBlack;
    if (send && IsCadMirrorOn())
        AddTextToCad(text, p, clBlack, 0, ViewerLengthToUser(std::abs(canvas.Font.Height)));
}

void DrawTextCenteredAtPointWithOffset(TCanvas& canvas, const TUserDefPoint& p, const QString& text, double dx,
                                       double dy)
{
    canvas.Brush.Style = bsClear;
    canvas.Font.Height = int(std::lround(DrawContext().FontShowMode.Size / ActiveScale()));
    const double w = ViewerLengthToUser(canvas.TextWidth(text));
    const double h = ViewerLengthToUser(canvas.TextHeight(text));
    const QPoint s = Rounded(UserToViewer({p.X - w / 2 + dx, p.Y + h / 2 + dy}));
    canvas.TextOut(s.x(), s.y(), text);
}

void DrawTextCenteredAtPoint(TCanvas& canvas, const TUserDefPoint& p, const QString& text)
{
    const TBrushStyle brush = canvas.Brush.Style;
    DrawTextCenteredAtPointWithOffset(canvas, p, text, 0, 0);
    canvas.Brush.Style = brush;
}

void DrawTextAtViewerPoint(TCanvas& canvas, const QPointF& p, const QString& text)
{
    const TFontShowMode& style = DrawContext().FontShowMode;
    canvas.Brush.Style = bsClear;
    if (!style.Name.isEmpty())
        canvas.Font.Name = style.Name;
    canvas.Font.Style = style.Style;
    canvas.Font.Height = int(std::lround(style.Size / ActiveScale()));
    canvas.Font.Orientation = int(10 * style.Angle);
    const QPoint s = Rounded(p);
    canvas.TextOut(s.x(), s.y(), text);
    if (IsCadMirrorOn())
        CadMirrorDocument()->AddText(text, ViewerToUser(p), 0.6 * style.Size, 0, kAciByLayer);
}

void DrawTextAtViewerXY(TCanvas& canvas, int x, int y, const QString& text)
{
    DrawTextAtViewerPoint(canvas, QPointF(x, y), text);
}

QString MylinesLineLengthText(const TLine& line)
{
    const double v = line.LineGroupTag / 100.0;
    const bool integral = v == std::trunc(v);
    return FormatText(integral ? QStringLiteral("%7.0f") : QStringLiteral("%7.2f"), {v});
}

QString MylinesLineAngleText(const TLine& line)
{
    const double v = std::fabs(line.tagD);
    if (v == std::trunc(v))
        return QStringLiteral("α=") + FormatText(QStringLiteral("%7.0f"), {v});
    return QStringLiteral("alfa=") + FormatText(QStringLiteral("%7.2f"), {v});
}

void DrawMylinesLineLengthText(TCanvas& canvas, const TLines& store, int i)
{
    if (i < 1 || i >= store.Lines.size())
        return;
    const QPoint s = Rounded(UserToViewer(TLineHelper::GetMiddlePoint(store.Lines[i])));
    DrawTextAtViewerXY(canvas, s.x(), s.y(), MylinesLineLengthText(store.Lines[i]));
}

void DrawMylinesLineAngleText(TCanvas& canvas, const TLines& store, int i)
{
    if (i < 1 || i >= store.Lines.size())
        return;
    const QPoint s = Rounded(UserToViewer(TLineHelper::GetMiddlePoint(store.Lines[i])));
    DrawTextAtViewerXY(canvas, s.x(), s.y(), MylinesLineAngleText(store.Lines[i]));
}
