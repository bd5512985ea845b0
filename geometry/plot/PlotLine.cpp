#include "PlotLine.h"
#include "records/ObjectKinds.h"

#include "kernel/CadMirror.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LinePlotHook.h"
#include "kernel/PointMarks.h"
#include "kernel/TextDraw.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "records/PropertyText.h"
#include "session/Registry.h"
#include "session/Session.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {
struct TPlotSymbolRegistry : TRegistry<int, TPlotSymbolFunc>
{};

TPlotSymbolRegistry& SymbolTable() { return SessionSlot<TPlotSymbolRegistry>(); }

QPoint Rounded(const QPointF& p) { return {int(std::lround(p.x())), int(std::lround(p.y()))}; }

// A filled dot of radius r (drawing units) about p.
void DrawDot(TCanvas& canvas, const TUserDefPoint& p, double r, TColor colour)
{
    const TCanvasPen pen = canvas.Pen;
    const TCanvasBrush brush = canvas.Brush;
    canvas.Pen.Color = canvas.Brush.Color = colour;
    canvas.Brush.Style = bsSolid;
    const QPointF c = UserToViewer(p);
    const double rp = std::max(1.0, UserLengthToViewer(std::fabs(r)));
    canvas.Ellipse(int(std::lround(c.x() - rp)), int(std::lround(c.y() - rp)), int(std::lround(c.x() + rp)),
                   int(std::lround(c.y() + rp)));
    canvas.Pen = pen;
    canvas.Brush = brush;
}
} // namespace

void RegisterPlotLineSymbol(int kind, TPlotSymbolFunc f) { SymbolTable().Register(kind, std::move(f)); }

bool HasPlotLineSymbol(int kind) { return SymbolTable().Contains(kind); }

void UnregisterPlotLineSymbol(int kind) { SymbolTable().Unregister(kind); }

bool IsPlainDrawnKind(int kind)
{
    if (kind >= 19011)
        return true;
    if (kind >= 10000)
        return false;
    return !((kind >= 20 && kind <= 25) || kind == kTextKind || kind == kSameDisplacementLinkKind ||
             kind == kTextLineKind);
}

bool IsLineOfKindDrawnAlone(int kind)
{
    // The kinds PlotLine gives a symbol, a mark or a label of its own (its
    // switch below, and the leader line's label after it).
    static constexpr int kOwnDrawing[] = {14, 18, 30, 31, 32, 59, 68, 1609, 1801, 1802, 1902, 1903, 1907};
    for (const int own : kOwnDrawing)
        if (kind == own)
            return false;
    if (kind == kTextKind || kind == kTextLineKind || kind == kLongitudinalSectionKind || HasPlotLineSymbol(kind))
        return false;
    return IsPlainDrawnKind(kind);
}

void PlotLine(TCanvas& canvas, const TLine& line)
{
    if (line.tag1 == 999 || line.lsDeleted)
        return;
    const int kind = line.LineGroupUseType;
    bool drawn = false;
    // The kind's own symbol: built-in ones, then those registered by their subsystems.
    switch (kind) {
    case 59: DrawArrowLineOnCanvas(canvas, line); break;
    case 14: DrawArrowHeadOnCanvas(canvas, line); break;
    case 1902: DrawDot(canvas, line.po, line.r, clRed); break;
    case 1903:
        DrawArcOnCanvas(canvas, line);
        DrawDot(canvas, line.po, line.r, clRed);
        drawn = true;
        break;
    case 1907: DrawMarkTextLine(canvas, line); break;
    case 18: DrawAngleDimension(canvas, line); break; // the value beside the arc
    case 31:
    case 1801: DrawLineInfoLabel(canvas, line); break;
    case 1802: DrawVerticalMeasureLine(canvas, line); break; // the cut length with its end marks
    case 1609: DrawElevationMark(canvas, line); break;
    case 32:
    case 68: {
        TLine h = line;
        h.LineColor = clRed;
        h.LineWidth = 2;
        const bool weights = CanvasSettings().ShowLineWeight;
        CanvasSettings().ShowLineWeight = true;
        DrawLineOnCanvas(canvas, h);
        CanvasSettings().ShowLineWeight = weights;
        break;
    }
    default: break;
    }
    if (const TPlotSymbolFunc* symbol = SymbolTable().Find(kind); symbol && *symbol)
        drawn = (*symbol)(canvas, line) || drawn;
    // A leader line shows its direction and length after its main points.
    if (kind == 30)
        DrawLineInfoLabel(canvas, line);
    if (drawn)
        return;
    // The line itself.
    if (std::fabs(line.r) < 1e-5) {
        if (kind == kTextKind)
            DrawTextLine(canvas, line);
        else if (kind == kTextLineKind)
            DrawAlignedText(canvas, line);
        else if (kind == kLongitudinalSectionKind)
            DrawElementNumberLabel(canvas, line.ControlValue);
        else if (IsPlainDrawnKind(kind))
            DrawLineOnCanvas(canvas, line);
    } else if (kind < 10000) {
        DrawArcOnCanvas(canvas, line);
        if (kind == 9)
            DrawMylinesLineLengthText(canvas, Mylines(), line.ControlValue);
        else if (kind == kArcAngleLineKind)
            DrawMylinesLineAngleText(canvas, Mylines(), line.ControlValue);
    }
}

void PlotOlines(TCanvas& canvas, const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        PlotLine(canvas, o[i]);
}

void DrawMarkTextLine(TCanvas& canvas, const TLine& line)
{
    if (!(GetLineValue(line, QStringLiteral("Mark=")) > 0))
        return;
    const QString text = GetLineAngleBracketText(line);
    if (GetLineValue(line, QStringLiteral("upText=")) == 1)
        DrawTextAlongLine(canvas, line, text);
    else
        DrawTextBesideLine(canvas, line, text);
}

TZongDuanMianShow& ZongDuanMianShow()
{
    static TZongDuanMianShow show;
    return show;
}

void DrawElementNumberLabel(TCanvas& canvas, int index)
{
    const TZongDuanMianShow& show = ZongDuanMianShow();
    if (!show.IsElementShow && !show.isElementCentroidShow)
        return;
    const TLines& store = Mylines();
    if (index < 1 || index >= store.Lines.size())
        return;
    const TLine& line = store.Lines[index];
    const int n = line.LineGroupTag;
    if (n == 0)
        return;
    const TCanvasPen saved = canvas.Pen;
    canvas.Pen.Style = psDot;
    canvas.Pen.Width = 1;
    canvas.Font.Color = clRed;
    TUserDefPoint s = line.ExtractPoint(0), e = line.ExtractPoint(1);
    TUserDefPoint s2 = s, e2 = e;
    if (n >= 0 && n < show.Centroid.size() && show.Centroid[n].size() > 2) {
        s2.Y += show.Centroid[n][1];
        e2.Y += show.Centroid[n][2];
    }
    const QPointF ss = UserToViewer(s), se = UserToViewer(e);
    canvas.Pen.Color = clGreen;
    if (show.IsElementShow) {
        const QString text = QStringLiteral("(%1)").arg(n);
        const QPointF mid = (ss + se) / 2;
        const TBrushStyle brush = canvas.Brush.Style;
        canvas.Brush.Style = bsClear;
        canvas.TextOut(int(std::lround(mid.x() - canvas.TextWidth(text) / 2.0)), int(std::lround(mid.y())), text);
        canvas.Brush.Style = brush;
    }
    if (show.isElementCentroidShow)
        DrawViewerLine(canvas, UserToViewer(s2), UserToViewer(e2));
    canvas.Pen.Color = saved.Color;
    canvas.Pen.Style = saved.Style;
}

void DrawViewerLine(TCanvas& canvas, const QPointF& p1, const QPointF& p2)
{
    if (IsCadMirrorOn())
        CadMirrorDocument()->AddLine(ViewerToUser(p1), ViewerToUser(p2), kAciByLayer);
    const QPoint a = Rounded(p1), b = Rounded(p2);
    canvas.MoveTo(a.x(), a.y());
    canvas.LineTo(b.x(), b.y());
}

void DrawRubberShape(TCanvas& canvas, const QPointF& p1, const QPointF& p2, int shape, TPenMode mode)
{
    canvas.Pen.Mode = mode;
    const QPoint a = Rounded(p1), b = Rounded(p2);
    switch (shape) {
    case 1:
        canvas.MoveTo(a.x(), a.y());
        canvas.LineTo(b.x(), b.y());
        break;
    case 2: {
        const TBrushStyle brush = canvas.Brush.Style;
        canvas.Brush.Style = bsClear;
        canvas.Rectangle(a.x(), a.y(), b.x(), b.y());
        canvas.Brush.Style = brush;
        break;
    }
    case 3: {
        const TBrushStyle brush = canvas.Brush.Style;
        canvas.Brush.Style = bsClear;
        canvas.Ellipse(a.x(), a.y(), b.x(), b.y());
        canvas.Brush.Style = brush;
        break;
    }
    default: break;
    }
}

double GetUserPerViewerScale()
{
    const QPointF a = UserToViewer({10, 0}), b = UserToViewer({20, 0});
    const double d = std::hypot(b.x() - a.x(), b.y() - a.y());
    return d == 0 ? 0 : 10 / d;
}

int GetDevicePixelsPerInch(const QString& device)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenDpi = screen ? int(std::lround(screen->logicalDotsPerInch())) : 0;
    if (device == QStringLiteral("SCREEN"))
        return screenDpi;
    // No printer device is reachable from here: "PRINTER" counts as a device
    // that cannot be asked.
    return 0;
}

TDrawingWindowHooks& DrawingWindowHooks() { return SessionSlot<TDrawingWindowHooks>(); }

void RedrawMainWindow()
{
    if (DrawingWindowHooks().RedrawActivePage)
        DrawingWindowHooks().RedrawActivePage();
}

void ResetDrawingModesAndSelection()
{
    TLines& store = Mylines();
    for (int i = 1; i < store.Lines.size(); ++i)
        store.Lines[i].lsSelected = false;
    if (DrawingWindowHooks().ClearDrawingModes)
        DrawingWindowHooks().ClearDrawingModes(false);
    RedrawMainWindow();
}

void ResetDrawingModes()
{
    if (DrawingWindowHooks().ClearDrawingModes)
        DrawingWindowHooks().ClearDrawingModes(true);
    RefreshMylinesExtent();
    RedrawMainWindow();
}
