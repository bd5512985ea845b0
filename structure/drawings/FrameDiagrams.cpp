#include "drawings/FrameDiagrams.h"

#include "builders/EleNumbering.h"
#include "drawings/FrameDisplayState.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "kernel/ValueLabelText.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// The colour of hot-tracked items of the desktop's default scheme.
constexpr TColor kHotTrackColor = 0xCC6600;
constexpr TColor kFuchsia = 0xFF00FF;
constexpr TColor kLime = 0x00FF00;

TColor ReleaseLabelColor(int code)
{
    switch (code) {
    case 0:
    case 1: return clRed;
    case 2: return clBlue;
    case 3:
    case 4:
    case 5:
    case 6: return kHotTrackColor;
    case 7: return kLime;
    case 8: return kFuchsia;
    default: return clBlack;
    }
}

bool HasRow(const TForceRows& rows, int e) { return e >= 1 && size_t(e) < rows.size(); }

// A straight line of default attributes in the given colour.
TLine Segment(const TUserDefPoint& a, const TUserDefPoint& b, TColor colour = clBlack)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineColor = colour;
    return l;
}

// Unit normal to the left of a straight line's direction.
TUserDefPoint LeftNormal(const TLine& line)
{
    const double t = GetLineAngle(line);
    return {-std::sin(t), std::cos(t)};
}

QPoint Screen(const TUserDefPoint& p) { return UserToViewerInteger(p); }

// Writes a label at the far end of an ordinate lengthened by 8 pixels.
void LabelOrdinate(TCanvas& canvas, const TLine& ordinate, double value, TColor colour)
{
    if (GetLineLength(ordinate) <= 0)
        return;
    TLine l = ExtendLineAtEnd(ordinate, ViewerLengthToUser(8));
    l.LineColor = colour;
    DrawValueLabelAtLineEnd(canvas, l, FormatFixed(value, 2));
}

// The moment diagram of an element bent between its ends: the ordinate ends
// at its tenths (drawing points), from the moments of the span table.
QList<TUserDefPoint> SpanOutline(const TLine& line, int e, double hS, double hE, double height)
{
    const TFrameDisplayState& s = FrameDisplayState();
    const TUserDefPoint n = LeftNormal(line);
    const double length = GetLineLength(line);
    QList<TUserDefPoint> points;
    for (int i = 0; i <= 10; ++i) {
        const double h = i == 0 ? hS : i == 10 ? -hE : -s.SpanTable[size_t(e)][size_t(i)] / s.DiagramExtreme * height;
        const TUserDefPoint p = GetPointOfLineAtLength(line, length * i / 10);
        points.append({p.X + h * n.X, p.Y + h * n.Y});
    }
    return points;
}

// Coloured strips between the tenths of an element and its curved outline.
void FillSpanDiagramBands(TCanvas& canvas, const TLine& line, int e, const QList<TUserDefPoint>& outline)
{
    const TFrameDisplayState& s = FrameDisplayState();
    const double length = GetLineLength(line);
    const TCanvasPen pen = canvas.Pen;
    const TCanvasBrush brush = canvas.Brush;
    canvas.Brush.Style = bsSolid;
    const auto value = [&](int i) {
        const std::array<double, 7>& f = s.ForceTable[size_t(e)];
        return i == 0 ? -f[3] : i == 10 ? f[6] : s.SpanTable[size_t(e)][size_t(i)];
    };
    for (int i = 1; i <= 10; ++i) {
        const TUserDefPoint p0 = GetPointOfLineAtLength(line, length * (i - 1) / 10);
        const TUserDefPoint p1 = GetPointOfLineAtLength(line, length * i / 10);
        const double v = RoundToDigits((value(i - 1) + value(i)) / 2, 2);
        canvas.Brush.Color = canvas.Pen.Color = GetDiagramBandColor(GetDiagramColorBand(s.DiagramMin, s.DiagramMax, v));
        canvas.Polygon({Screen(p0), Screen(p1), Screen(outline[i]), Screen(outline[i - 1]), Screen(p0)});
    }
    canvas.Pen = pen;
    canvas.Brush = brush;
}

} // namespace

int GetDiagramColorBand(double min, double max, double v)
{
    if (std::abs(max - min) < 1e-5 || v >= max)
        return 9;
    if (v <= min)
        return 1;
    return 1 + int(std::floor(8 * (v - min) / (max - min) + 0.5));
}

TColor GetDiagramBandColor(int band)
{
    static const TColor colours[] = {0xFF0000, 0xFF7F00, 0xFFFF00, 0x7FFF00, 0x00FF00,
                                     0x00FF7F, 0x00FFFF, 0x007FFF, 0x0000FF};
    return band >= 1 && band <= 8 ? colours[band - 1] : colours[8];
}

void FillEleDiagramBands(TCanvas& canvas, int k, const TLine& line, const TLine& startOrdinate,
                         const TLine& endOrdinate)
{
    const TFrameDisplayState& s = FrameDisplayState();
    const double length = GetLineLength(line);
    if (length <= 0 || s.DiagramHeight == 0)
        return;
    const double step = length / 10;
    const TLine edge = ExtendLine(GetLineBetweenEndPoints(startOrdinate, endOrdinate), 100, 100);
    const TUserDefPoint n = LeftNormal(line);
    const TCanvasPen pen = canvas.Pen;
    const TCanvasBrush brush = canvas.Brush;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = canvas.Pen.Color = GetDiagramBandColor(1);
    const auto onEdge = [&](const TUserDefPoint& p) {
        return GetExtendedLinesCrossPoint(Segment(p, {p.X + 10 * n.X, p.Y + 10 * n.Y}), edge);
    };
    try {
        for (int i = 1; i <= 10; ++i) {
            const TUserDefPoint p0 = GetPointOfLineAtLength(line, (i - 1) * step);
            const TUserDefPoint p1 = GetPointOfLineAtLength(line, i * step);
            const TUserDefPoint m{(p0.X + p1.X) / 2, (p0.Y + p1.Y) / 2};
            const TUserDefPoint t0 = onEdge(p0), t = onEdge(m), t1 = onEdge(p1);
            double value = RoundToDigits(GetDistanceOfTwoPoint(m, t) * s.DiagramExtreme / s.DiagramHeight, 2);
            const bool left = isPointStandOnLine(t, line);
            if ((k == 3 && left) || (k != 3 && !left))
                value = -value;
            canvas.Brush.Color = canvas.Pen.Color =
                GetDiagramBandColor(GetDiagramColorBand(s.DiagramMin, s.DiagramMax, value));
            canvas.Polygon({Screen(p0), Screen(p1), Screen(t1), Screen(t0), Screen(p0)});
        }
    } catch (const TarvolaError&) {
        // An edge without a crossing (a degenerate diagram) leaves the rest unfilled.
    }
    canvas.Pen = pen;
    canvas.Brush = brush;
}

void DrawEleInternalForceDiagram(TCanvas& canvas, const TLine& line)
{
    TFrameDisplayState& s = FrameDisplayState();
    const TColor savedFont = canvas.Font.Color;
    const TColor savedPen = canvas.Pen.Color;
    const int c = GetEleReleaseType(line);
    TColor font = ReleaseLabelColor(c);
    if (Key(line, "#=") == 1)
        font = canvas.Pen.Color = clYellow;
    const int k = s.FdIndex;
    const int e = line.LineGroupTag;
    // Only the three force columns have diagrams; element numbers without a
    // row have nothing to show.
    if (k < 1 || k > 3 || !HasRow(s.ForceTable, e) || std::abs(s.DiagramExtreme) < 1e-6) {
        canvas.Font.Color = savedFont;
        canvas.Pen.Color = savedPen;
        return;
    }
    double vS = s.ForceTable[size_t(e)][size_t(k)];
    double vE = s.ForceTable[size_t(e)][size_t(k + 3)];
    TLine b = line;
    if (k <= 2) {
        const TUserDefPoint p1 = GetLineStartPoint(b), p2 = GetLineEndPoint(b);
        const bool vertical = std::abs(p1.X - p2.X) < 1e-4;
        if ((vertical && p1.Y > p2.Y) || (!vertical && p1.X > p2.X)) {
            b = BuildReverseLine(b);
            vS = -s.ForceTable[size_t(e)][size_t(k + 3)];
            vE = -s.ForceTable[size_t(e)][size_t(k)];
        }
    }
    if (s.DiagramHeight == 0)
        s.DiagramHeight = ViewerLengthToUser(16);
    const double hS = vS / s.DiagramExtreme * s.DiagramHeight;
    const double hE = vE / s.DiagramExtreme * s.DiagramHeight;
    TLine startOrd = k == 1 ? GetPerpendicularLineAtStart(b, 0, -hS) : GetPerpendicularLineAtStart(b, 0, hS);
    TLine endOrd = k == 1 ? GetPerpendicularLineAtEnd(b, 0, hE) : GetPerpendicularLineAtEnd(b, 0, -hE);
    TLine outline = GetLineBetweenEndPoints(startOrd, endOrd);
    for (TLine* l : {&startOrd, &endOrd, &outline}) {
        l->LineColor = clBlack;
        l->lsSelected = line.lsSelected;
    }
    if (c == 0 || c == 1) {
        if (s.FdMark == 0)
            FillEleDiagramBands(canvas, k, b, startOrd, endOrd);
        DrawLineOnCanvas(canvas, outline);
        DrawLineOnCanvas(canvas, startOrd);
        DrawLineOnCanvas(canvas, endOrd);
        if (s.FdMark != 0) {
            TLine t = b;
            t.lsSelected = line.lsSelected;
            t.LineColor = vS <= 0 ? clBlue : clRed;
            DrawValueLabelAlongLine(canvas, t, FloatToStr(-vS + 0.0));
        }
    } else if (c == 8) {
        if (std::abs(hS) >= 1e-5)
            DrawEleAxialForceBar(canvas, b, FloatToStr(-vS + 0.0), -hS);
    } else if (c >= 2 && c <= 6) {
        // A moment that the element's own loads bend between its ends is
        // drawn through its tenths (the parabola of a uniform load).
        const bool span = k == 3 && size_t(e) < s.HasSpan.size() && s.HasSpan[size_t(e)];
        const QList<TUserDefPoint> curve = span ? SpanOutline(b, e, hS, hE, s.DiagramHeight) : QList<TUserDefPoint>();
        if (s.FdMark != 4 || e == s.ExtremeElement) {
            if (s.FdMark == 0) {
                if (span)
                    FillSpanDiagramBands(canvas, b, e, curve);
                else
                    FillEleDiagramBands(canvas, k, b, startOrd, endOrd);
            }
            vS = std::abs(vS);
            vE = std::abs(vE);
            DrawLineOnCanvas(canvas, startOrd);
            if (s.FdMark == 1 || s.FdMark == 2 || s.FdMark == 4)
                LabelOrdinate(canvas, startOrd, vS, font);
            DrawLineOnCanvas(canvas, endOrd);
            if (s.FdMark == 1 || s.FdMark == 3 || s.FdMark == 4)
                LabelOrdinate(canvas, endOrd, vE, font);
            if (!span) {
                DrawLineOnCanvas(canvas, outline);
            } else {
                for (int i = 1; i <= 10; ++i) {
                    TLine piece = Segment(curve[i - 1], curve[i]);
                    piece.lsSelected = line.lsSelected;
                    DrawLineOnCanvas(canvas, piece);
                }
                // The largest moment inside the element, where it passes both ends.
                int at = 0;
                double largest = std::max(vS, vE);
                for (int i = 1; i <= 9; ++i)
                    if (std::abs(s.SpanTable[size_t(e)][size_t(i)]) > largest + 1e-9) {
                        largest = std::abs(s.SpanTable[size_t(e)][size_t(i)]);
                        at = i;
                    }
                if (at > 0 && s.FdMark != 0) {
                    const TUserDefPoint foot = GetPointOfLineAtLength(b, GetLineLength(b) * at / 10);
                    LabelOrdinate(canvas, Segment(foot, curve[at]), largest, font);
                }
            }
            canvas.Pen.Color = clBlack;
        }
    }
    canvas.Font.Color = savedFont;
    canvas.Pen.Color = savedPen;
}

bool AddEleDiagramExtents(const TOLines& olines, TUserDefRect& extents)
{
    PrepareInternalForceDiagramData(olines);
    const TFrameDisplayState& s = FrameDisplayState();
    const int k = s.FdIndex, mode = s.ElementMark;
    if (k < 1 || k > 3 || mode == 0 || mode == 1 || mode == 2 || mode == 7 || std::abs(s.DiagramExtreme) < 1e-6)
        return false;
    const double height = s.DiagramHeight == 0 ? ViewerLengthToUser(16) : s.DiagramHeight;
    bool any = false;
    const auto take = [&](const TUserDefPoint& p) {
        extents.Left = std::min(extents.Left, p.X);
        extents.Right = std::max(extents.Right, p.X);
        extents.Bottom = std::min(extents.Bottom, p.Y);
        extents.Top = std::max(extents.Top, p.Y);
        any = true;
    };
    for (qsizetype n = 1; n < olines.size(); ++n) {
        const TLine& line = olines[n];
        const int a = int(std::trunc(Key(line, "asmNum="))), d = int(std::trunc(Key(line, "delNum=")));
        const int e = line.LineGroupTag, c = GetEleReleaseType(line);
        if (a == 0 || a < d || Key(line, "XY=") != 0 || Key(line, "bt=") != 0 || c > 6 || !HasRow(s.ForceTable, e))
            continue;
        // The ordinates as the diagram draws them: N and Q on the oriented line.
        const std::array<double, 7>& f = s.ForceTable[size_t(e)];
        TLine b = line;
        double vS = f[size_t(k)], vE = f[size_t(k + 3)];
        const TUserDefPoint p1 = GetLineStartPoint(b), p2 = GetLineEndPoint(b);
        const bool vertical = std::abs(p1.X - p2.X) < 1e-4;
        if (k <= 2 && ((vertical && p1.Y > p2.Y) || (!vertical && p1.X > p2.X))) {
            b = BuildReverseLine(b);
            vS = -f[size_t(k + 3)];
            vE = -f[size_t(k)];
        }
        const double hS = vS / s.DiagramExtreme * height, hE = vE / s.DiagramExtreme * height;
        take(GetLineEndPoint(k == 1 ? GetPerpendicularLineAtStart(b, 0, -hS) : GetPerpendicularLineAtStart(b, 0, hS)));
        take(GetLineEndPoint(k == 1 ? GetPerpendicularLineAtEnd(b, 0, hE) : GetPerpendicularLineAtEnd(b, 0, -hE)));
        if (k == 3 && size_t(e) < s.HasSpan.size() && s.HasSpan[size_t(e)])
            for (const TUserDefPoint& p : SpanOutline(b, e, hS, hE, height))
                take(p);
    }
    return any;
}

void DrawEleSecondTableDiagram(TCanvas& canvas, const TLine& line)
{
    TFrameDisplayState& s = FrameDisplayState();
    s.ForceTable = s.DisplacementTableCopy;
    DrawEleInternalForceDiagram(canvas, line);
}

void DrawEleAxialForceBar(TCanvas& canvas, const TLine& line, const QString& text, double h)
{
    Q_UNUSED(text);
    const double w = ViewerLengthToUser(1);
    const TUserDefPoint a = GetLineStartPoint(line), b = GetLineEndPoint(line);
    if (a.Y == b.Y)
        return;
    const TUserDefPoint p = a.Y < b.Y ? a : b;
    DrawLineOnCanvas(canvas, Segment({p.X - w, p.Y}, {p.X - w, p.Y + h}));
    DrawLineOnCanvas(canvas, Segment({p.X + w, p.Y}, {p.X + w, p.Y + h}));
    DrawLineOnCanvas(canvas, Segment({p.X - w, p.Y}, {p.X + w, p.Y}));
    DrawLineOnCanvas(canvas, Segment({p.X - w, p.Y + h}, {p.X + w, p.Y + h}));
}

TUserDefPoint GetGlobalPointOfLocal(const TUserDefPoint& local, const TLine& line)
{
    const TUserDefPoint o = GetLineStartPoint(line);
    const double a = GetLineAngle(line);
    return {o.X + local.X * std::cos(a) - local.Y * std::sin(a), o.Y + local.X * std::sin(a) + local.Y * std::cos(a)};
}

TUserDefPoint GetDeflectionCurvePoint(const TLine& line, double ti, double tj, double t)
{
    const double L = GetLineLength(line);
    if (L <= 0)
        return {t, 0};
    return {t, ti * t - (2 * ti + tj) * t * t / L + (ti + tj) * t * t * t / (L * L)};
}

void DrawEleDeformedShape(TCanvas& canvas, const TLine& line)
{
    TFrameDisplayState& s = FrameDisplayState();
    if (s.DiagramHeight == 0)
        s.DiagramHeight = ViewerLengthToUser(14);
    if (s.DisplacementTable.empty())
        return;
    const double D = GetMaxResultantDisplacement(s.DisplacementTable);
    s.DiagramExtreme = D;
    const int e = line.LineGroupTag;
    if (std::abs(D) < 1e-6 || !HasRow(s.DisplacementTable, e))
        return;
    // Drawing units per millimetre: the largest joint translation becomes
    // DiagramHeight long. The rotations (mrad) take the same magnification,
    // so the curve meets the displaced joints at the magnified slopes.
    const double f = s.DiagramHeight / D;
    const auto& d = s.DisplacementTable[size_t(e)];
    const TUserDefPoint a = GetLineStartPoint(line), b = GetLineEndPoint(line);
    const TUserDefPoint pi{a.X + d[1] * f, a.Y + d[2] * f};
    const TUserDefPoint pj{b.X + d[4] * f, b.Y + d[5] * f};
    const TLine chord = GetLineFromTwoPoint(pi, pj);
    const double lc = GetLineLength(chord);
    canvas.Pen.Color = clRed;
    const QPoint start = Screen(pi);
    canvas.MoveTo(start.x(), start.y());
    const int c = GetEleReleaseType(line);
    if (c == 0 || c == 1 || c == 8 || lc <= 0) {
        const QPoint end = Screen(pj);
        canvas.LineTo(end.x(), end.y());
    } else {
        // End slopes relative to the displaced chord.
        double psi = GetLineAngle(chord) - GetLineAngle(line);
        psi = std::remainder(psi, 2 * std::numbers::pi);
        const double ti = d[3] * f - psi, tj = d[6] * f - psi;
        for (int i = 1; i <= 10; ++i) {
            const TUserDefPoint q =
                i == 10 ? pj : GetGlobalPointOfLocal(GetDeflectionCurvePoint(chord, ti, tj, i * lc / 10), chord);
            const QPoint sq = Screen(q);
            canvas.LineTo(sq.x(), sq.y());
        }
    }
    canvas.Pen.Color = clBlack;
}

void DrawDiagramColorLegend(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TFrameDisplayState& s = FrameDisplayState();
    const TCanvasPen pen = canvas.Pen;
    const TCanvasBrush brush = canvas.Brush;
    const TLine& first = olines[1];
    double ofs = Key(first, "Ofs="), ofsw = Key(first, "Ofsw="), ofsh = Key(first, "Ofsh=");
    if (ofs == 0)
        ofs = ViewerLengthToUser(40);
    if (ofsh == 0)
        ofsh = ViewerLengthToUser(17);
    const TLine bottom = GetParallelLine(GetOlinesBottomLine(olines), -ofs);
    TLine right = GetOlinesRightLine(olines);
    if (GetLineLength(right) > 1e-8)
        right = GetParallelLine(right, -ofs);
    const double lb = GetLineLength(bottom), lr = GetLineLength(right);
    const bool horizontal = lb > lr;
    const auto label = [&s](int i) {
        return FloatToStr(RoundToDigits(s.DiagramMin + (s.DiagramMax - s.DiagramMin) * (i - 1) / 8, 2) + 0.0);
    };
    // The bands are wide enough that no two numbers of the legend meet:
    // across, each second number shares a row (two bands apart); down, each
    // number takes a band's height.
    double d = std::max(lb, lr) / 9;
    {
        const TCanvasFont font = canvas.Font;
        const int px = int(std::trunc(UserLengthToViewer(ofsh)));
        canvas.Font.Height = px < 1 ? 1 : px;
        canvas.Font.Orientation = 0;
        double widest = 0;
        for (int i = 1; i <= 9; ++i)
            widest = std::max(widest, ViewerLengthToUser(canvas.TextWidth(label(i))));
        canvas.Font = font;
        d = std::max(d, horizontal ? (widest + ViewerLengthToUser(6)) / 2 : 1.2 * ofsh);
    }
    if (ofsw == 0)
        ofsw = ViewerLengthToUser(horizontal ? 12 : 20);
    const TUserDefPoint o = GetLineStartPoint(horizontal ? bottom : right);
    canvas.Brush.Style = bsSolid;
    for (int i = 1; i <= 9; ++i) {
        TUserDefPoint c0, c1, c2, c3; // lower left, lower right, upper right, upper left
        if (horizontal) {
            c0 = {o.X + (i - 1) * d, o.Y - ofsw};
            c1 = {o.X + i * d, o.Y - ofsw};
            c2 = {o.X + i * d, o.Y};
            c3 = {o.X + (i - 1) * d, o.Y};
        } else {
            c0 = {o.X, o.Y + (i - 1) * d};
            c1 = {o.X + ofsw, o.Y + (i - 1) * d};
            c2 = {o.X + ofsw, o.Y + i * d};
            c3 = {o.X, o.Y + i * d};
        }
        canvas.Brush.Color = GetDiagramBandColor(i);
        canvas.Polygon({Screen(c0), Screen(c1), Screen(c2), Screen(c3), Screen(c0)});
        const QString text = label(i);
        if (horizontal) {
            const double down = i % 2 == 0 ? ofsh : 2 * ofsh;
            TLine t = Segment({c0.X, c0.Y - down}, {c1.X, c1.Y - down});
            SetLineValue(t, QStringLiteral("textH="), ofsh);
            const TUserDefPoint away{0, -1};
            DrawValueLabelAlongLine(canvas, t, text, &away);
        } else {
            const TUserDefPoint m{c1.X, (c1.Y + c2.Y) / 2};
            TLine t = Segment(m, {m.X + ViewerLengthToUser(12), m.Y});
            SetLineValue(t, QStringLiteral("textH="), ofsh);
            DrawValueLabelAtLineEnd(canvas, t, text);
        }
    }
    canvas.Pen = pen;
    canvas.Brush = brush;
}
