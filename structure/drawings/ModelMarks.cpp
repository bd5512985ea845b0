#include "drawings/ModelMarks.h"

#include "edit/OlinesEdit.h"
#include "model/FrameModel.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/PointMarks.h"
#include "kernel/TextDraw.h"
#include "lines/OlinesIntersections.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "select/OlinesSelect.h"

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// Text size of the active page (the text style's size without a page).
double PageFontSize()
{
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    return w && w->fontSize > 0 ? w->fontSize : DrawContext().FontShowMode.Size;
}

TUserDefPoint AlongFromStart(const TLine& l, double d) { return GetPointOfLineAtLength(l, d); }
TUserDefPoint BeforeEnd(const TLine& l, double d) { return GetPointOfLineAtLength(l, GetLineLength(l) - d); }

} // namespace

void DrawAxisMark(TCanvas& canvas, const TLine& line)
{
    DrawArrowHeadOnCanvas(canvas, line);
    const double size = PageFontSize();
    const TUserDefPoint e = GetLineEndPoint(line);
    if (Key(line, "CoordType=") == 1) {
        TLine t = GetLineFromTwoPoint({e.X - size / 2, e.Y + size}, {e.X + size / 2, e.Y + size});
        t.LineColor = line.LineColor;
        SetLineValue(t, QStringLiteral("textH="), size);
        DrawTextAlongLine(canvas, t, QStringLiteral("H"));
        return;
    }
    QString label = QStringLiteral("x");
    if (Key(line, "isX=") == 1)
        label = QStringLiteral("X");
    if (Key(line, "isY=") == 1)
        label = QStringLiteral("Y");
    const TCanvasFont font = canvas.Font;
    canvas.Font.Height = std::max(1, int(std::lround(UserLengthToViewer(size))));
    const double w = ViewerLengthToUser(canvas.TextWidth(label));
    canvas.Font = font;
    const double len = GetLineLength(line);
    if (len <= 0)
        return;
    TLine t = GetLineFromTwoPoint(e, GetPointOfLineAtLength(line, len + 1.5 * w));
    t.LineColor = line.LineColor;
    SetLineValue(t, QStringLiteral("textH="), size);
    DrawTextAlongLine(canvas, t, label);
}

void DrawDistanceMark(TCanvas& canvas, const TLine& line)
{
    const double d = ViewerLengthToUser(3);
    DrawCircleAtPoint(canvas, AlongFromStart(line, d / 2), clBlue, d, line.lsSelected);
    DrawCircleAtPoint(canvas, BeforeEnd(line, d / 2), clBlue, d, line.lsSelected);
}

void DrawSpringReactionArrows(TCanvas& canvas, const TUserDefPoint& p, const QString& textX, const QString& textY)
{
    const TCanvasPen pen = canvas.Pen;
    canvas.Pen.Color = clBlue;
    const double L = ViewerLengthToUser(40);
    TLine h = GetLineFromTwoPoint({p.X - 4 * L / 3, p.Y}, {p.X - L / 3, p.Y});
    TLine v = GetLineFromTwoPoint({p.X, p.Y - 4 * L / 3}, {p.X, p.Y - L / 3});
    for (auto [arrow, text] : {std::pair{&h, &textX}, std::pair{&v, &textY}}) {
        arrow->LineColor = clBlue;
        DrawArrowLineOnCanvas(canvas, *arrow);
        DrawTextAlongLine(canvas, *arrow, *text);
    }
    canvas.Pen = pen;
}

void DrawSpringValueLabels(TCanvas& canvas, const TLine& line)
{
    const double px = ViewerLengthToUser(1);
    if (line.tag1 == 100) {
        DrawCircleAtPoint(canvas, AlongFromStart(line, 1.5 * px), clRed, 3 * px, line.lsSelected);
        DrawSpringReactionArrows(canvas, GetLineStartPoint(line), FloatToStr(Key(line, "Rx=")),
                                 FloatToStr(Key(line, "Ry=")));
    } else {
        DrawCircleAtPoint(canvas, AlongFromStart(line, 0.5 * px), clRed, px, line.lsSelected);
        DrawCircleAtPoint(canvas, BeforeEnd(line, 0.5 * px), clRed, px, line.lsSelected);
    }
    if (line.tagD == 100)
        DrawCircleAtPoint(canvas, BeforeEnd(line, 1.5 * px), clBlue, 3 * px, line.lsSelected);
    const TCanvasFont font = canvas.Font;
    canvas.Font.Color = line.LineColor;
    DrawTextOnLine(canvas, line, QString::number(line.tag2));
    canvas.Font = font;
}

void SetArchAxisData(TLine& line, double m, double l0, double f, double camber, double ys, double yx, int segCount,
                     int divCount)
{
    line.LineGroupUseType = 90;
    SetLineValue(line, QStringLiteral("m="), m);
    SetLineValue(line, QStringLiteral("l0="), l0);
    SetLineValue(line, QStringLiteral("f="), f);
    SetLineValue(line, QStringLiteral("ys="), ys);
    SetLineValue(line, QStringLiteral("yx="), yx);
    SetLineValue(line, QStringLiteral("camber="), camber);
    SetLineValue(line, QStringLiteral("segCount="), segCount);
    SetLineValue(line, QStringLiteral("divCount="), divCount);
}

void CreateWebPsbCurveOlines(const TUserDefPoint& p, TOLines& olines, double d1, double d2, double d3, double d4,
                             double d5, double d6)
{
    const TUserDefPoint p1{p.X + d1, p.Y};
    const TUserDefPoint p2{p1.X + d2, p1.Y - d4};
    const TUserDefPoint p3{p2.X + d3, p2.Y - (d5 - d4)};
    const TLine straight = ExtendLineAtEnd(GetLineFromTwoPoint(p, p1), 10);
    const TLine inclined = ExtendLineAtEnd(GetLineFromTwoPoint(p3, p2), 1000);
    const TUserDefPoint x = GetExtendedLinesCrossPoint(straight, inclined);
    TLine a = GetLineFromTwoPoint(p, x), b = GetLineFromTwoPoint(x, p3);
    SetLineValue(a, QStringLiteral("r2="), d6);
    SetLineValue(b, QStringLiteral("r1="), d6);
    const TOLines half = GetOlinesWithFillets({TLine(), a, b});
    const TOLines mirrored = GetReversedOlines(GetMirrorOlines(half, GetLineFromTwoPoint(p, {p.X, p.Y + 1})));
    olines = ConcatOlines(mirrored, half);
    if (olines.size() < 2)
        return;
    const double d[] = {d1, d2, d3, d4, d5, d6};
    for (int i = 0; i < 6; ++i)
        SetLineValue(olines[1], QStringLiteral("d%1=").arg(i + 1), d[i]);
}

void SplitOuterAndInnerLines(const TOLines& olines, TOLines& others, TOLines& topLines)
{
    topLines = {TLine()};
    if (others.isEmpty())
        others.append(TLine());
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        const TUserDefPoint m = GetLineMiddlePoint(l);
        TPointsSet crossings, ordered;
        GetLineOlinesCrossPoints(GetLineFromTwoPoint({m.X, m.Y - 1000}, {m.X, m.Y + 1000}), olines, crossings);
        GetChainedPointsSetReversed(crossings, ordered);
        const bool top =
            ordered.size() <= 2 || (std::abs(ordered[1].X - m.X) < 1e-4 && std::abs(ordered[1].Y - m.Y) < 1e-4);
        (top ? topLines : others).append(l);
    }
}

bool GetEleOlinesOfPage(const QString& pageName, TOLines& olines)
{
    TOLinesSet page;
    GetPageDataByName(pageName, page);
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i].size() > 1 && page[i][1].LineGroupUseType == kEleObjectKind) {
            olines = page[i];
            return true;
        }
    return false;
}

void GetSupportOlinesOfEleOlines(const TOLines& eleOlines, const TLines& lines, TOLines& supports)
{
    supports = {TLine()};
    for (int i = 1; i <= GetLinesLastIndex(lines); ++i) {
        const TLine& l = lines.Lines[i];
        if (l.LineGroupUseType >= kSupportKind && l.LineGroupUseType <= 10018 &&
            GetSupportJointNumber(l, eleOlines) > 0)
            supports.append(l);
    }
}
