#include "tunnel/TunnelSectionRender.h"

#include "setout/ProfileHeight.h"

#include "canvas/Canvas.h"
#include "kernel/AngleText.h"
#include "frames/OlinesFrames.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/PointMarks.h"
#include "kernel/TextDraw.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <array>
#include <cmath>

namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TColor kLightGrey = 0xC0C0C0;

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TLine Seg(const TUserDefPoint& a, const TUserDefPoint& b, TColor colour = 0)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineColor = colour;
    l.lsSelected = true; // also goes to the AutoCAD mirror
    return l;
}

TOLines RectObject(double left, double bottom, double right, double top)
{
    return TOLines{TLine(), Seg({left, top}, {right, top}), Seg({right, top}, {right, bottom}),
                   Seg({right, bottom}, {left, bottom}), Seg({left, bottom}, {left, top})};
}

void PlotAll(TCanvas& canvas, const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        PlotLine(canvas, o[i]);
}

// Break part and radial-line part by the layout of "Force=".
void BreakAndRadialParts(const TOLines& o, const TOLinesSet& parts, TOLines& breaks, TOLines& radial)
{
    const bool forced = Val(o[1], "Force=") != 0;
    const int b = forced ? 3 : 4, r = forced ? 4 : 5;
    breaks = b < parts.size() ? parts[b] : TOLines();
    radial = r < parts.size() ? parts[r] : TOLines();
}

} // namespace

TUserDefPoint TunnelSectionCentrePoint(const TOLines& o)
{
    const TOLinesSet parts = GroupOlinesByLineType(o);
    if (parts.size() < 2)
        return o.size() > 1 ? GetLineStartPoint(o[1]) : TUserDefPoint();
    const TOLines& contour = parts[1];
    TUserDefPoint c = GetLineStartPoint(contour[1]);
    if (Val(o[1], "Force=") == 1) {
        const TOlinesLimit box = GetOlinesLimit(contour);
        c = {(box.MinX + box.MaxX) / 2, box.MaxY};
        for (qsizetype i = 1; i < o.size(); ++i)
            if (Val(o[i], "BasePtFlag=") == 1) {
                c = {c.X + Val(o[i], "mdx="), c.Y + Val(o[i], "mdy=")};
                break;
            }
    }
    return {c.X - Val(contour[1], "CenX="), c.Y - Val(contour[1], "CenH=")};
}

std::array<double, 4> TunnelSectionGridFrame(const TOLines& o, const TUserDefPoint& c)
{
    const TOlinesLimit box = GetOlinesLimit(o);
    auto out = [](double distance, double extra) { return std::trunc(std::abs(distance)) + extra; };
    return {c.X - out(c.X - box.MinX, 2), c.Y - out(c.Y - box.MinY, 2), c.X + out(box.MaxX - c.X, 2),
            c.Y + out(box.MaxY - c.Y, 1)};
}

void DrawTunnelSectionGridOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    const TUserDefPoint c = TunnelSectionCentrePoint(o);
    const std::array<double, 4> f = TunnelSectionGridFrame(o, c);
    const TOLines frame = RectObject(f[0], f[1], f[2], f[3]);

    // The metre grid, clipped to the frame.
    TOLines grid{TLine()};
    for (int k = -50; k <= 50; ++k) {
        grid.append(Seg({c.X - 100, c.Y + k}, {c.X + 100, c.Y + k}, kLightGrey));
        grid.append(Seg({c.X + k, c.Y - 100}, {c.X + k, c.Y + 100}, kLightGrey));
    }
    const TOLines clipped = ClipLinesToRectOlines(grid, frame);
    PlotAll(canvas, clipped);

    // Centre mark: a triangle on its apex and the design elevation beside it.
    const TUserDefPoint a{c.X + 0.3, c.Y + 0.3}, b{c.X - 0.3, c.Y + 0.3};
    PlotAll(canvas, TOLines{TLine(), Seg(c, a, kRed), Seg(c, b, kRed), Seg(b, a, kRed)});
    const TLine elevation = Seg(a, {a.X + 1.5, a.Y}, kRed);
    PlotLine(canvas, elevation);
    DrawTextAlongLine(canvas, elevation, FormatFixed(Val(o[1], "DH="), 3) + QStringLiteral("m"));
    PlotAll(canvas, ClipLinesToRectOlines(TOLines{TLine(), Seg({c.X - 100, c.Y}, {c.X + 100, c.Y}, kRed),
                                                  Seg({c.X, c.Y - 100}, {c.X, c.Y + 100}, kRed)},
                                          frame));

    // Rulers: whole-metre offsets from the centre below and left of the grid.
    const TOlinesLimit g = GetOlinesLimit(clipped);
    if (g.MinX > g.MaxX)
        return;
    const double shift = ViewerLengthToUser(14);
    const long nx = long(RoundHalfEven(g.MaxX - g.MinX)), kx = long(RoundHalfEven(c.X - g.MinX));
    for (long i = 0; i <= nx; ++i) {
        const double y = g.MinY - shift;
        DrawTextAlongLine(canvas, Seg({g.MinX + i - 1 + 0.5, y}, {g.MinX + i + 0.5, y}), QString::number(i - kx));
    }
    const long ny = long(RoundHalfEven(g.MaxY - g.MinY)), ky = long(RoundHalfEven(c.Y - g.MinY));
    for (long i = 0; i <= ny; ++i)
        DrawTextAlongLine(canvas, Seg({g.MinX, g.MinY + i - 1 + 0.5}, {g.MinX, g.MinY + i + 0.5}),
                          QString::number(i - ky));
}

QString TunnelSectionChainageText(const TLine& head) { return KFormText(Val(head, "lich="), Val(head, "mi=")); }

void DrawTunnelSectionOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    TCanvasStateGuard guard(canvas);
    canvas.Pen.Mode = pmCopy;
    const TOLinesSet parts = GroupOlinesByLineType(o);
    if (Val(o[1], "ShG=") == 0)
        DrawTunnelSectionGridOlines(canvas, o);
    TOLines breaks, radial;
    BreakAndRadialParts(o, parts, breaks, radial);

    const TOlinesLimit box = GetOlinesLimit(o);
    TLine label = Seg({box.MinX, box.MinY - 3}, {box.MaxX, box.MinY - 3});
    DrawTextAlongLine(canvas, label, TunnelSectionChainageText(o[1]));
    if (std::lround(Val(o[1], "RadValue=")) == 1)
        for (qsizetype i = 1; i < radial.size(); ++i) {
            TLine text = SetLineLengthAtEnd(radial[i], Val(radial[i], "Len="));
            text.lsSelected = true;
            DrawTextAlongLine(canvas, text, GetLineAngleBracketText(radial[i]));
            PlotLine(canvas, radial[i]);
        }
    if (breaks.size() > 1) {
        const TWindowData* w = ProjectManager().GetActiveWindowData();
        const double down = 1.2 * (w ? w->fontSize : 0);
        label = Seg({box.MinX, box.MinY - 3 - down}, {box.MaxX, box.MinY - 3 - down});
        DrawTextAlongLine(canvas, label,
                          QStringLiteral("  超挖=") + FloatToStr(Val(breaks[1], "ChaoWa=")) + QStringLiteral("m2") +
                              QStringLiteral("  欠挖=") + FloatToStr(Val(breaks[1], "QianWa=")) + QStringLiteral("m2"));
    }
    const double r = ViewerLengthToUser(3);
    for (qsizetype p = 1; p < parts.size(); ++p)
        for (qsizetype i = 1; i < parts[p].size(); ++i) {
            const TLine& l = parts[p][i];
            if (Val(l, "SanDian=") == 1) {
                DrawCircleAtPoint(canvas, GetLineStartPoint(l), kRed, r, l.lsSelected);
                DrawCircleAtPoint(canvas, GetLineEndPoint(l), kRed, r, l.lsSelected);
            } else {
                PlotLine(canvas, l);
            }
        }
}
