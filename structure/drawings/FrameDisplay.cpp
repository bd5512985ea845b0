#include "drawings/FrameDisplay.h"

#include "appf/Appf.h"
#include "builders/EleNumbering.h"
#include "drawings/FrameDiagrams.h"
#include "drawings/FrameDisplayState.h"
#include "model/FrameModel.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/PointMarks.h"
#include "kernel/TextDraw.h"
#include "objects/GeoObjects.h"
#include "plot/PlotLine.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>
#include <numbers>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

using CanvasGuard = TCanvasStateGuard;

// A full circle of default attributes drawn as an arc.
void DrawPlainCircle(TCanvas& canvas, const TUserDefPoint& p, double r)
{
    DrawArcOnCanvas(canvas, CreateCircleLine(p, r));
}

void DrawReleaseSymbol(TCanvas& canvas, const TLine& l, int code)
{
    const double s = ViewerLengthToUser(6);
    const double len = GetLineLength(l);
    const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
    const auto circle = [&](const TUserDefPoint& p) { DrawCircleAtPoint(canvas, p, l.LineColor, s / 2, l.lsSelected); };
    switch (code) {
    case 0:
        DrawPlainCircle(canvas, a, s / 2);
        DrawPlainCircle(canvas, b, s / 2);
        DrawLineOnCanvas(canvas, ExtendLine(l, -s / 2, -s / 2));
        break;
    case 1:
    case 8:
        circle(GetPointOfLineAtLength(l, s / 2));
        circle(GetPointOfLineAtLength(l, len - s / 2));
        DrawLineOnCanvas(canvas, ExtendLine(l, -s, -s));
        break;
    case 2: {
        const double w = ViewerLengthToUser(2);
        const TLine up = GetParallelLine(l, w), down = GetParallelLine(l, -w);
        DrawLineOnCanvas(canvas, GetLineFromTwoPoint(GetLineStartPoint(up), GetLineStartPoint(down)));
        TLine endCap = GetLineFromTwoPoint(GetLineEndPoint(up), GetLineEndPoint(down));
        endCap.LineColor = l.LineColor;
        DrawLineOnCanvas(canvas, endCap);
        if (Key(l, "cur=") == 1) {
            TLine arc = l;
            arc.po = GetLineMiddlePoint(GetLineFromTwoPoint(a, b));
            arc.r = len / 2;
            DrawArcOnCanvas(canvas, arc);
        } else if (l.IsArc()) {
            DrawArcOnCanvas(canvas, l);
        } else {
            DrawLineOnCanvas(canvas, l);
        }
        break;
    }
    case 3:
        circle(a);
        DrawLineOnCanvas(canvas, ExtendLine(l, -s / 2, 0));
        break;
    case 4:
        circle(GetPointOfLineAtLength(l, s / 2));
        DrawLineOnCanvas(canvas, ExtendLine(l, -s, 0));
        break;
    case 5:
        circle(b);
        DrawLineOnCanvas(canvas, ExtendLine(l, 0, -s / 2));
        break;
    case 6:
        circle(GetPointOfLineAtLength(l, len - s / 2));
        DrawLineOnCanvas(canvas, ExtendLine(l, 0, -s));
        break;
    default: break;
    }
}

void DrawSectionOutline(TCanvas& canvas, const TLine& l)
{
    const double ys = Key(l, "ys="), yx = Key(l, "yx=");
    const double ys1 = Key(l, "ys1=") == 0 ? ys : Key(l, "ys1=");
    const double yx1 = Key(l, "yx1=") == 0 ? yx : Key(l, "yx1=");
    const double hi = yx + ys;
    const double hj = yx1 + ys1 == 0 ? hi : yx1 + ys1;
    TLine top, bottom;
    if (Key(l, "top=") != 0) {
        top = l;
        bottom =
            GetLineFromTwoPoint(GetLineStartPoint(GetParallelLine(l, -hi)), GetLineEndPoint(GetParallelLine(l, -hj)));
    } else {
        top = GetLineFromTwoPoint(GetLineStartPoint(GetParallelLine(l, ys)), GetLineEndPoint(GetParallelLine(l, ys1)));
        bottom =
            GetLineFromTwoPoint(GetLineStartPoint(GetParallelLine(l, -yx)), GetLineEndPoint(GetParallelLine(l, -yx1)));
    }
    top.r = bottom.r = 0;
    TLine edges[] = {top, bottom, GetLineBetweenStartPoints(top, bottom), GetLineBetweenEndPoints(top, bottom)};
    for (TLine& e : edges) {
        e.LineColor = l.LineColor;
        DrawLineOnCanvas(canvas, e);
    }
}

// The property label of display mode 7.
void DrawPropertyLabel(TCanvas& canvas, const TLine& l, int txType)
{
    const TEleData d = GetEleDataOfLine(l);
    const bool jy = Key(l, "JY=") == 1;
    const auto pair = [](double i, double j) {
        return i == j ? FloatToStr(i) : FloatToStr(i) + QStringLiteral(",") + FloatToStr(j);
    };
    QString text;
    TLine t = l;
    switch (txType) {
    case 0: text = pair(d.Areai, d.Areaj); break;
    case 1: text = pair(d.Iyi, d.Iyj); break;
    case 2: text = FloatToStr(RoundToDigits(GetLineLength(l), 3)); break;
    case 3: text = FloatToStr(RoundToDigits(GetLineAngle(l) * 180 / std::numbers::pi, 3)); break;
    case 4: text = FloatToStr(d.E); break;
    case 5: text = FloatToStr(d.r); break;
    case 7:
        if (jy)
            text = FloatToStr(Key(l, "NL="));
        break;
    case 8:
        if (jy)
            text = FloatToStr(Key(l, "NA="));
        break;
    case 9:
        if (jy) {
            const double f1 = Key(l, "f1="), nl = Key(l, "NL=");
            text = FloatToStr(f1) + QStringLiteral("(") + FloatToStr(nl) + QStringLiteral(")");
            if (std::abs(nl) < std::abs(f1))
                t.LineColor = clRed;
        }
        break;
    default: break;
    }
    if (!text.isEmpty())
        DrawTextAlongLine(canvas, t, text);
}

} // namespace

QString GetEleModelTitle(int code)
{
    switch (code) {
    case 1: return QStringLiteral("主构架模型 ");
    case 2: return QStringLiteral("前上、下横梁及吊杆模型");
    case 3: return QStringLiteral("后下横梁及吊杆模型");
    case 4: return QStringLiteral("主构架横联模型");
    case 5: return QStringLiteral("主构件斜联模型");
    case 6: return QStringLiteral("底模纵梁");
    case 7: return QStringLiteral("内滑梁模型");
    case 8: return QStringLiteral("外滑梁模型");
    case 21: return QStringLiteral("主承重杆件结构模型");
    case 22: return QStringLiteral("小横梁模型");
    case 23: return QStringLiteral("大横梁模型");
    case 24: return QStringLiteral("小纵梁模型");
    case 25: return QStringLiteral("基准钢管立柱模型");
    case 26: return QStringLiteral("一般钢管立柱模型");
    case 27: return QStringLiteral("纵向制动墩模型");
    default: return QString();
    }
}

TOLines GetAxisShiftedEleOlines(const TOLines& olines)
{
    Tappf solver;
    solver.eleOlines = olines;
    solver.GetModifiedElementOLines();
    return solver.modifiedEleOlines;
}

void DrawEleModelOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    CanvasGuard guard(canvas);
    canvas.Pen.Mode = pmCopy;
    const TLine& first = olines[1];
    const int title = int(std::trunc(Key(first, "TZX=")));
    if (title > 0) {
        TLine t = GetParallelLine(GetOlinesBottomLine(olines), -ViewerLengthToUser(25));
        t.LineColor = clRed;
        DrawTextWithDoubleUnderline(canvas, t, GetEleModelTitle(title), ViewerLengthToUser(15));
    }
    PrepareInternalForceDiagramData(olines);
    const TFrameDisplayState& s = FrameDisplayState();
    if (s.FdMark == 0 && s.FdIndex >= 1 && s.FdIndex <= 3)
        DrawDiagramColorLegend(canvas, olines);
    const TOLines drawn = Key(first, "lk=") == 2 ? GetAxisShiftedEleOlines(olines) : olines;
    for (qsizetype k = 1; k < drawn.size(); ++k) {
        const TLine& l = drawn[k];
        canvas.Pen.Color = l.LineColor;
        canvas.Pen.Width = 1;
        canvas.Pen.Style = l.LineStyle;
        if (Key(l, "XY=") == 0)
            PlotLine(canvas, l);
    }
}

void DrawEleDiagram(TCanvas& canvas, const TLine& line)
{
    const int a = int(std::trunc(Key(line, "asmNum="))), d = int(std::trunc(Key(line, "delNum=")));
    if (a == 0 || a < d)
        return;
    const int mode = FrameDisplayState().ElementMark;
    if (mode == 0 || mode == 1 || mode == 2 || mode == 7)
        return;
    const double bt = Key(line, "bt=");
    if (mode == 6 && bt == 0)
        DrawEleDeformedShape(canvas, line);
    else if (bt == 1)
        DrawEleSecondTableDiagram(canvas, line);
    else
        DrawEleInternalForceDiagram(canvas, line);
}

void DrawEleInformation(TCanvas& canvas, const TLine& line)
{
    CanvasGuard guard(canvas);
    const TFrameDisplayState& s = FrameDisplayState();
    const int code = GetEleReleaseType(line);
    DrawReleaseSymbol(canvas, line, code);
    const int mode = s.ElementMark;
    if (mode == 1) {
        TLine chord = GetLineFromTwoPoint(GetLineStartPoint(line), GetLineEndPoint(line));
        if (std::abs(chord.Points[0].X - chord.Points[1].X) < 1e-6 && chord.Points[0].Y > chord.Points[1].Y)
            chord = GetReverseLine(chord);
        canvas.Font.Color = Key(line, "qm=") == 1 ? clBlue : line.LineColor;
        DrawTextOnLine(canvas, chord, QString::number(line.LineGroupTag));
    }
    if (Key(line, "lk=") == 1)
        DrawSectionOutline(canvas, line);
    if (mode == 2) {
        TFontShowMode& style = DrawContext().FontShowMode;
        const double saved = style.Size;
        style.Size = ViewerLengthToUser(17);
        const double h = style.Size / 2;
        canvas.Font.Color = line.LineColor;
        DrawTextCenteredAtPointWithOffset(canvas, GetLineStartPoint(line), QString::number(line.tag1), h, h);
        DrawTextCenteredAtPointWithOffset(canvas, GetLineEndPoint(line), QString::number(line.tag2), h, h);
        style.Size = saved;
    }
    if (mode == 7 && s.TxType == 6) {
        DrawTextAlongLine(canvas, line, QStringLiteral("t1=") + FloatToStr(Key(line, "t1=")) + QStringLiteral("C"));
        const TLine below = GetParallelLine(line, -DrawContext().FontShowMode.Size);
        DrawTextAlongLine(canvas, below, QStringLiteral("t2=") + FloatToStr(Key(line, "t2=")) + QStringLiteral("C"));
    }
    if (mode == 13) {
        // Linear stiffness E·I/L of the element record (modulus "em=").
        const double len = GetLineLength(line);
        if (len > 0) {
            const TEleData d = GetEleDataOfLine(line);
            canvas.Font.Color = line.LineColor;
            DrawTextOnLine(canvas, line, FloatToStr(RoundToDigits(d.E * Key(line, "iy=") / len, 3)));
        }
    }
    if (mode == 7)
        DrawPropertyLabel(canvas, line, s.TxType);
}

void DrawSameDisplacementLink(TCanvas& canvas, const TLine& line)
{
    double d = Key(line, "userL=");
    if (d == 0)
        d = 0.6;
    const TLine inner = ExtendLine(line, -d / 2, -d / 2);
    DrawCircleAtPoint(canvas, GetLineStartPoint(inner), canvas.Pen.Color, d / 2, line.lsSelected);
    DrawCircleAtPoint(canvas, GetLineEndPoint(inner), canvas.Pen.Color, d / 2, line.lsSelected);
    DrawLineOnCanvas(canvas, ExtendLine(line, -d, -d));
}

void DrawHighlightLine(TCanvas& canvas, const TLine& line)
{
    DrawLineEndCircles(canvas, line, clRed, ViewerLengthToUser(1.5));
}
