#include "RouteAndPictureRenderers.h"

#include "ObjectRenderDispatch.h"
#include "kernel/CadMirror.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "records/PropertyText.h"
#include "records/ObjectKinds.h"

#include <cmath>
#include <numbers>

namespace {

// Sweep of a curved line in radians (positive), from its centre.
double Sweep(const TLine& line)
{
    const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    const double a0 = std::atan2(s.Y - line.po.Y, s.X - line.po.X);
    const double a1 = std::atan2(e.Y - line.po.Y, e.X - line.po.X);
    double d = line.r > 0 ? a1 - a0 : a0 - a1;
    d = std::fmod(d, 2 * std::numbers::pi);
    if (d <= 1e-12)
        d += 2 * std::numbers::pi;
    return d;
}

// The line's own pen: its colour and style, its weight in pixels when line
// weights are shown.
void SetOwnPen(TCanvas& canvas, const TLine& line)
{
    canvas.Pen.Color = line.LineColor;
    canvas.Pen.Style = line.LineStyle;
    const int w = int(std::lround(UserLengthToViewer(line.LineWidth) / 1e6));
    canvas.Pen.Width = CanvasSettings().ShowLineWeight && w > 0 ? w : 1;
}

void DrawChord(TCanvas& canvas, const TLine& piece)
{
    const QPointF a = UserToViewer(GetLineStartPoint(piece)), b = UserToViewer(GetLineEndPoint(piece));
    canvas.MoveTo(int(std::lround(a.x())), int(std::lround(a.y())));
    canvas.LineTo(int(std::lround(b.x())), int(std::lround(b.y())));
}

void DrawChords(TCanvas& canvas, const TLine& line, int n)
{
    const TOLines pieces = SplitCurvedLine(line, n);
    for (qsizetype i = 1; i < pieces.size(); ++i)
        DrawChord(canvas, pieces[i]);
}
} // namespace

int RouteChordCount(const TLine& line)
{
    const double pixels = UserLengthToViewer(GetLineLength(line));
    const int n = pixels >= 1000 ? int(std::lround(Sweep(line) / 0.001)) : int(std::lround(pixels / 5));
    return std::max(n, 2);
}

TOLines SplitCurvedLine(const TLine& line, int n)
{
    if (std::fabs(line.r) < 1e-12 || n < 1)
        return {TLine(), line};
    const double step = (line.r > 0 ? 1 : -1) * Sweep(line) / n;
    const TUserDefPoint c = line.po;
    const TUserDefPoint s = GetLineStartPoint(line);
    TOLines pieces{TLine()};
    TUserDefPoint from = s;
    for (int k = 1; k <= n; ++k) {
        const TUserDefPoint to = k == n ? GetLineEndPoint(line) : RotatePoint(s, c, k * step);
        TLine piece = line;
        piece.SetPoint(0, from);
        piece.SetPoint(1, to);
        pieces.append(piece);
        from = to;
    }
    return pieces;
}

void DrawRouteCenterLineOlines(TCanvas& canvas, const TOLines& olines)
{
    const TCanvasPen saved = canvas.Pen;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& line = olines[i];
        SetOwnPen(canvas, line);
        if (std::fabs(line.r) < 1e-12) {
            DrawChord(canvas, line);
        } else if (IsLineVisible(line)) {
            const int n = RouteChordCount(line);
            if (n <= 500) {
                DrawChords(canvas, line, n);
            } else {
                // A long arc: only the visible pieces of about 0.2 rad are drawn.
                const TOLines pieces = SplitCurvedLine(line, std::max(1, int(std::lround(Sweep(line) / 0.2))));
                for (qsizetype k = 1; k < pieces.size(); ++k)
                    if (IsLineVisible(pieces[k]))
                        DrawChords(canvas, pieces[k], RouteChordCount(pieces[k]));
            }
        }
        if (IsCadMirrorOn() && line.lsSelected)
            ExportLineToCad(line);
    }
    canvas.Pen = saved;
}

void DrawPictureAttachmentOlines(TCanvas& canvas, const TOLines& olines)
{
    const TCanvasPen saved = canvas.Pen;
    const TOLines pictures = ExtractOlinesByUseType(olines, kPictureAttachmentKind);
    if (pictures.size() > 1 && GetBoolean(pictures[1].lineStr, QStringLiteral("IsShowPic="), true))
        DrawImageLine(canvas, pictures[1]);
    TOLines rest = olines;
    DeleteOlinesByUseType(rest, kPictureAttachmentKind);
    if (rest.size() > 1)
        DrawOlinesSet(canvas, {TOLines(), rest}, false);
    canvas.Pen = saved;
}

void InstallRouteAndPictureRenderers()
{
    RegisterObjectRenderer(QStringLiteral("DrawRouteCalculationOlines"), DrawRouteCenterLineOlines);
    RegisterObjectRenderer(QStringLiteral("DrawPictureAttachmentOlines"), DrawPictureAttachmentOlines);
}
