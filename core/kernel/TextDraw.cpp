#include "TextDraw.h"
#include "canvas/PixelRound.h"

#include "CadMirror.h"
#include "CanvasDraw.h"
#include "TextGeometry.h"
#include "records/GEOUnit.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "TextObjects.h"
#include "records/DrawContext.h"
#include "records/PaintLabels.h"
#include "ValueLabelText.h"
#include "records/PropertyText.h"
#include "records/NumberText.h"

#include <QPolygonF>

#include <cmath>

namespace {

class FontGuard
{
public:
    explicit FontGuard(TCanvas& c) : m_canvas(c), m_font(c.Font), m_brush(c.Brush) {}
    ~FontGuard()
    {
        m_canvas.Font = m_font;
        m_canvas.Brush = m_brush;
    }

private:
    TCanvas& m_canvas;
    TCanvasFont m_font;
    TCanvasBrush m_brush;
};

// Font of a text of height h (drawing units) at angle (radians).
void SetTextFont(TCanvas& canvas, double h, double angle)
{
    const int px = TruncatedPixel(UserLengthToViewer(h));
    canvas.Font.Height = px < 1 ? 1 : px;
    canvas.Font.Orientation = TruncatedPixel(angle * 180 / M_PI * 10);
}

bool IsTextBoxInView(const TLine& b, double h)
{
    TUserDefRect box = TLineHelper::GetLimit(b);
    box.Union(TLineHelper::GetLimit(GetParallelLine(b, h)), false);
    return IsRectInView(box);
}

void WriteAt(TCanvas& canvas, const TUserDefPoint& p, const QString& text)
{
    const QPointF s = UserToViewer(p);
    canvas.TextOut(TruncatedPixel(s.x()), TruncatedPixel(s.y()), text);
}

void Mirror(const TLine& line, const TLine& base, double h, TColor color, const QString& text)
{
    if (IsCadMirrorOn() && line.lsSelected)
        AddTextToCad(text, GetLineStartPoint(base), color, GetLineDirection(base), h);
}

} // namespace

void DrawTextAlongLine(TCanvas& canvas, const TLine& line, const QString& text)
{
    FontGuard guard(canvas);
    const TUserDefPoint m = GetLineMiddlePoint(line);
    TLine c0 = TLineHelper::GetLineFromTwoPoint(GetLineStartPoint(line), GetLineEndPoint(line));
    TLine c = TextGeometry::ChordThroughMiddle(line);
    if (GetLineStartPoint(line).X - GetLineEndPoint(line).X > 1e-6 && line.ControlValue != 100) {
        c0 = GetReverseLine(c0);
        c = GetReverseLine(c);
    }
    if (TLineHelper::GetLength(c) < 0.001)
        return;
    double h = GetLineValue(line, QStringLiteral("textH="));
    if (h == 0)
        h = ViewerLengthToUser(17);
    const double off = GetLineValue(line, QStringLiteral("textOffSet="));
    TLine b = c;
    const bool straight = std::fabs(line.r) <= 1e-6;
    if (straight || isPointStandOnLine(m, c0))
        b = GetParallelLine(c, h + off);
    const double theta = GetLineDirection(b);
    SetTextFont(canvas, h, theta);
    const double w = ViewerLengthToUser(canvas.TextWidth(text));
    if (GetLineValue(line, QStringLiteral("CIR=")) == 1) {
        const TUserDefPoint centre = GetLineMiddlePoint(GetParallelLine(c0, h / 2));
        const double radius = ViewerLengthToUser(2) + (w >= h ? w / 2 : h / 2);
        TLine circle = TLineHelper::GetCircleLine(centre, radius);
        circle.LineColor = line.LineColor;
        circle.lsSelected = line.lsSelected;
        DrawArcOnCanvas(canvas, circle);
    }
    b = ExtendLineToLength(b, w);
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = line.LineColor;
    if (IsTextBoxInView(b, -h))
        WriteAt(canvas, GetLineStartPoint(b), text);
    Mirror(line, GetParallelLine(b, -0.9 * h), h, line.LineColor, text);
}

void DrawAlignedText(TCanvas& canvas, const TLine& line)
{
    FontGuard guard(canvas);
    const QString text = line.pageName;
    double h = GetDouble(line.lineStr, QStringLiteral("TextH="), 0);
    const int a = TruncToInt(GetDouble(line.lineStr, QStringLiteral("TextAlign="), 2));
    const int v = TruncToInt(GetDouble(line.lineStr, QStringLiteral("TextVAlign="), 1));
    if (h == 0)
        h = ViewerLengthToUser(17);
    TLine l = line;
    if (v == 2)
        l = GetParallelLine(l, -h / 2);
    else if (v == 3)
        l = GetParallelLine(l, -h);
    TLine b = GetParallelLine(l, GetDouble(line.lineStr, QStringLiteral("textOffSet="), 0));
    const double theta = GetLineDirection(b);
    SetTextFont(canvas, h, theta);
    const double w = GetTextLengthOnCanvas(canvas, text, h);
    if (a == 1)
        b = SetLineLengthAtEnd(b, w);
    else if (a == 2)
        b = ExtendLineToLength(b, w);
    else if (a == 3)
        b = SetLineLengthAtStart(b, w);
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = line.LineColor;
    if (UserLengthToViewer(h) > 1 && IsTextBoxInView(b, h))
        WriteAt(canvas, GetLineStartPoint(GetParallelLine(b, h)), text);
    Mirror(line, GetParallelLine(b, 0.1 * h), h, line.LineColor, text);
}

void DrawTextInCell(TCanvas& canvas, const TLine& line, const QString& text)
{
    FontGuard guard(canvas);
    const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    double h = GetDouble(line.lineStr, QStringLiteral("TextH="), 0);
    if (h == 0)
        h = 0.9 * (s.Y - e.Y);
    const double off = GetDouble(line.lineStr, QStringLiteral("textOffSet="), 0);
    // The cell's top edge moved through its centre.
    const double cy = (s.Y + e.Y) / 2;
    const TLine k = TLineHelper::GetLineFromTwoPoint({std::min(s.X, e.X), cy}, {std::max(s.X, e.X), cy});
    TLine b = GetParallelLine(k, -h / 2 + off);
    SetTextFont(canvas, h, 0);
    b = ExtendLineToLength(b, GetTextLengthOnCanvas(canvas, text, h));
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = line.LineColor;
    if (UserLengthToViewer(h) > 1 && IsTextBoxInView(b, h))
        WriteAt(canvas, GetLineStartPoint(GetParallelLine(b, h)), text);
    Mirror(line, GetParallelLine(b, 0.1 * h), h, line.LineColor, text);
}

void DrawTextLine(TCanvas& canvas, const TLine& line)
{
    if (!IsTextBoxInView(line, -line.tagD))
        return;
    const double deg = std::trunc(GetLineDirection(line) * 180 / M_PI);
    const QString text = line.pageName;
    if (text.isEmpty())
        return;
    {
        FontGuard guard(canvas);
        canvas.Font.Orientation = int(deg * 10);
        const int px = TruncatedPixel(UserLengthToViewer(line.tagD));
        canvas.Font.Height = px == 0 ? 1 : px;
        canvas.Font.Color = line.LineColor;
        canvas.Brush.Style = bsClear;
        WriteAt(canvas, GetLineStartPoint(line), text);
    }
    Mirror(line, GetParallelLine(line, -line.tagD), line.tagD, canvas.Font.Color, text);
}

void DrawTextOnLine(TCanvas& canvas, const TLine& line, const QString& text)
{
    FontGuard guard(canvas);
    TFontShowMode& style = DrawContext().FontShowMode;
    const TFontShowMode savedStyle = style;
    TLine l = line;
    if (GetLineStartPoint(l).X - GetLineEndPoint(l).X > 1e-5)
        l = GetReverseLine(l);
    double h = GetLineValue(line, QStringLiteral("textH="));
    if (style.Name.isEmpty())
        style.Name = canvas.Font.Name;
    if (style.Style == 0)
        style.Style = canvas.Font.Style;
    double size = style.Size;
    if (h == 0) {
        size = ViewerLengthToUser(14);
        h = size;
    }
    TLine b = GetParallelLine(l, GetLineValue(line, QStringLiteral("textOffSet=")));
    const double theta = GetLineDirection(b);
    canvas.Font.Name = style.Name;
    canvas.Font.Style = style.Style;
    const double w = GetTextLength(canvas, text, size);
    b = ExtendLineToLength(b, w);
    SetTextFont(canvas, size, theta);
    canvas.Brush.Style = bsClear;
    WriteAt(canvas, GetLineStartPoint(b), text);
    Mirror(line, GetParallelLine(b, -0.9 * h), h, canvas.Font.Color, text);
    style = savedStyle;
}

namespace {
// Continuation of length w beyond the line's end (or before its start),
// oriented bottom to top when vertical and left to right when horizontal.
TLine Continuation(const TLine& line, double w, bool atEnd)
{
    TLine piece = line;
    const TUserDefPoint from = atEnd ? GetLineEndPoint(line) : GetLineStartPoint(line);
    const TUserDefPoint to = atEnd ? TLineHelper::GetPointAfterEnd(line, w) : TLineHelper::GetPointBeforeStart(line, w);
    piece.SetPoint(0, from);
    piece.SetPoint(1, to);
    piece.r = 0;
    if (std::fabs(from.X - to.X) < 1e-6 ? from.Y > to.Y : from.X > to.X)
        piece = GetReverseLine(piece);
    return piece;
}
} // namespace

void DrawTextAtLineEnd(TCanvas& canvas, const TLine& line, const QString& text)
{
    double h = GetLineValue(line, QStringLiteral("textH="));
    if (h == 0)
        h = ViewerLengthToUser(11);
    DrawTextAlongLine(canvas, Continuation(line, GetTextLength(canvas, text, h), true), text);
}

namespace {
// The screen rectangle DrawTextAlongLine fills with the text on a straight
// line: from the start of the line (read left to right), the text's width
// along it and its height to its left.
QRectF ValueLabelRect(TCanvas& canvas, const TLine& line, const QString& text)
{
    TLine c = TLineHelper::GetLineFromTwoPoint(GetLineStartPoint(line), GetLineEndPoint(line));
    if (GetLineStartPoint(line).X - GetLineEndPoint(line).X > 1e-6 && line.ControlValue != 100)
        c = GetReverseLine(c);
    double h = GetLineValue(line, QStringLiteral("textH="));
    if (h == 0)
        h = ViewerLengthToUser(17);
    const double length = TLineHelper::GetLength(c);
    if (length < 0.001)
        return {};
    const double w = GetTextLength(canvas, text, h);
    const TUserDefPoint s = GetLineStartPoint(c), e = GetLineEndPoint(c);
    const TUserDefPoint u{(e.X - s.X) / length, (e.Y - s.Y) / length};
    const TUserDefPoint n{-u.Y, u.X};
    const double off = h + GetLineValue(line, QStringLiteral("textOffSet="));
    QPolygonF corners;
    for (const TUserDefPoint& p :
         {s, TUserDefPoint{s.X + u.X * w, s.Y + u.Y * w}, TUserDefPoint{s.X + n.X * off, s.Y + n.Y * off},
          TUserDefPoint{s.X + u.X * w + n.X * off, s.Y + u.Y * w + n.Y * off}})
        corners << UserToViewer(p);
    // With a margin, so that labels set apart do not read as one.
    return corners.boundingRect().adjusted(-1, -1, 1, 1);
}

enum class TLabelPlace
{
    Free,
    Taken,
    Same
};

TLabelPlace PlaceOf(const QRectF& r, const QString& text)
{
    const auto* placed = PaintValueLabels();
    if (!placed || r.isEmpty())
        return TLabelPlace::Free;
    TLabelPlace place = TLabelPlace::Free;
    for (const auto& [q, t] : *placed) {
        if (!q.intersects(r))
            continue;
        const QRectF common = q.intersected(r);
        if (t == text &&
            common.width() * common.height() >= 0.5 * std::min(q.width() * q.height(), r.width() * r.height()))
            return TLabelPlace::Same;
        place = TLabelPlace::Taken;
    }
    return place;
}

void Note(const QRectF& r, const QString& text)
{
    if (auto* placed = PaintValueLabels(); placed && !r.isEmpty())
        placed->append({r, text});
}

// Writes the label along `line`, moved on along `towards` (a unit vector)
// past every value label it would cover.
bool PlaceValueLabel(TCanvas& canvas, TLine line, const QString& text, const TUserDefPoint& towards)
{
    if (std::fabs(line.r) > 1e-6) {
        DrawTextAlongLine(canvas, line, text);
        return true;
    }
    const double step = ViewerLengthToUser(4);
    for (int attempt = 0; attempt < 40; ++attempt) {
        const QRectF r = ValueLabelRect(canvas, line, text);
        const TLabelPlace place = PlaceOf(r, text);
        if (place == TLabelPlace::Same)
            return false;
        if (place == TLabelPlace::Free || attempt == 39) {
            DrawTextAlongLine(canvas, line, text);
            Note(r, text);
            return true;
        }
        line = MoveLineByOffset(line, towards.X * step, towards.Y * step);
    }
    return false;
}

TUserDefPoint UnitAlong(const TLine& line)
{
    const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    const double length = std::hypot(e.X - s.X, e.Y - s.Y);
    return length < 1e-12 ? TUserDefPoint{0, 1} : TUserDefPoint{(e.X - s.X) / length, (e.Y - s.Y) / length};
}
} // namespace

bool DrawValueLabelAlongLine(TCanvas& canvas, const TLine& line, const QString& text, const TUserDefPoint* towards)
{
    return PlaceValueLabel(canvas, line, text, towards ? *towards : UnitAlong(line));
}

bool DrawValueLabelAtLineEnd(TCanvas& canvas, const TLine& line, const QString& text)
{
    double h = GetLineValue(line, QStringLiteral("textH="));
    if (h == 0)
        h = ViewerLengthToUser(11);
    // Onwards beyond the line's end, away from what the line labels.
    return PlaceValueLabel(canvas, Continuation(line, GetTextLength(canvas, text, h), true), text, UnitAlong(line));
}

void DrawTextAtLineStart(TCanvas& canvas, const TLine& line, const QString& text)
{
    const double w = GetTextLength(canvas, text, DrawContext().FontShowMode.Size);
    DrawTextAlongLine(canvas, Continuation(line, w, false), text);
}

void DrawTextBesideLine(TCanvas& canvas, const TLine& line, const QString& text)
{
    double h = GetLineValue(line, QStringLiteral("textH="));
    if (h == 0)
        h = DrawContext().FontShowMode.Size;
    DrawTextAlongLine(canvas, GetParallelLine(line, -(ViewerLengthToUser(2) + h)), text);
}

namespace {
void DrawTextAtEdge(bool send, TCanvas& canvas, const TOLines& o, const QString& text, double h, bool above)
{
    if (o.size() < 2)
        return;
    const TUserDefRect r = TOlinesHelper::GetLimit(o);
    const double y = above ? r.Top : r.Bottom;
    TLine t = TLineHelper::GetLineFromTwoPoint({r.Left, y}, {r.Right, y});
    if (o.size() == 2 && o[1].GetLineType() == ltStraight &&
        std::fabs(GetLineStartPoint(o[1]).X - GetLineEndPoint(o[1]).X) < 1e-6) {
        const double half = ViewerLengthToUser(90);
        const TUserDefPoint s = GetLineStartPoint(t);
        t = TLineHelper::GetLineFromTwoPoint(s - TUserDefPoint(half, 0), s + TUserDefPoint(half, 0));
    }
    SetLineValue(t, QStringLiteral("textH="), h);
    TLineHelper::Move(t, 0, above ? ViewerLengthToUser(8) : -ViewerLengthToUser(16));
    t.lsSelected = send;
    DrawTextAlongLine(canvas, t, text);
}
} // namespace

void DrawTextAboveOlines(bool send, TCanvas& canvas, const TOLines& o, const QString& text, double h)
{
    DrawTextAtEdge(send, canvas, o, text, h, true);
}

void DrawTextBelowOlines(bool send, TCanvas& canvas, const TOLines& o, const QString& text, double h)
{
    DrawTextAtEdge(send, canvas, o, text, h, false);
}

void DrawTextWithDoubleUnderline(TCanvas& canvas, const TLine& line, const QString& text, double h)
{
    const TCanvasFont font = canvas.Font;
    TLine l = FitLineToTextLength(canvas, line, text, h);
    canvas.Font = font;
    SetLineValue(l, QStringLiteral("textH="), h);
    DrawTextAlongLine(canvas, l, text);
    TLine u = l;
    u.LineColor = clBlue;
    DrawLineOnCanvas(canvas, u);
    TLineHelper::Move(u, 0, -ViewerLengthToUser(2));
    DrawLineOnCanvas(canvas, u);
}
