#include "LoadDrawing.h"

#include "loads/LoadObjects.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "kernel/ValueLabelText.h"
#include "kernel/TextObjects.h"
#include "kinds/ObjectRenderDispatch.h"
#include "plot/PlotLine.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x008000;

double Px(double n) { return ViewerLengthToUser(n); }
double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
QString Num(double v) { return FloatToStr(v); }

bool IsStraight(const TLine& l) { return std::fabs(l.r) < 1e-6; }

// The line drawn as a plain line (its kind cleared, so no symbol is drawn).
void PlotPlainLine(TCanvas& canvas, TLine l)
{
    l.LineGroupUseType = 0;
    PlotLine(canvas, l);
}

// A label line along `along` for the line `source`: its texts reach the
// AutoCAD mirror when the source is selected.
TLine LabelLine(const TLine& source, const TLine& along, TColor colour, double textH = 0)
{
    TLine t = along;
    t.lsSelected = source.lsSelected;
    t.LineColor = colour;
    t.lineStr.clear();
    if (textH > 0)
        SetLineValue(t, QStringLiteral("textH="), textH);
    return t;
}

// Load lines of a vehicle or crawler object: vertical straight lines with "Side=" 0.
bool IsLoadLine(const TLine& l) { return IsStraight(l) && IsVerticalLine(l) && Key(l, "Side=") == 0; }

} // namespace

void DrawLoadArrowOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    TLine l = olines[1];
    if (Key(l, "KJ=") == 1) {
        DrawArrowHeadOnCanvas(canvas, l);
        PlotPlainLine(canvas, l);
        const TUserDefPoint m = GetLineMiddlePoint(l);
        const char* keys[] = {"XP=", "YP=", "ZP=", "XM=", "YM=", "ZM="};
        for (int i = 0; i < 6; ++i) {
            canvas.Font.Color = l.LineColor;
            DrawTextAndAddToCad(l.lsSelected, canvas, {m.X + Px(14), m.Y + i * Px(14)},
                                QString::fromLatin1(keys[i]) + Num(Key(l, keys[i])));
        }
        return;
    }
    double p = RoundToDigits(Key(l, "p="), 2);
    if (p < 0) {
        p = -p;
        l.LineColor = kBlue;
        l = GetReverseLine(l);
    }
    DrawArrowHeadOnCanvas(canvas, l);
    PlotPlainLine(canvas, l);
    if (Key(l, "shV=") == 1)
        return;
    const bool arc = !IsStraight(l);
    QString label = arc ? QStringLiteral("m=%1kN.m").arg(Num(p)) : Num(p) + QStringLiteral("kN");
    TColor colour = l.LineColor;
    if (Key(l, "isUnknownP=") == 1) {
        colour = clBlack;
        label = arc                   ? QStringLiteral("m=?")
                : IsHorizontalLine(l) ? QStringLiteral("H=?")
                : IsVerticalLine(l)   ? QStringLiteral("V=?")
                                      : QStringLiteral("R=?");
    }
    if (!arc && IsVerticalLine(l)) {
        if (Key(l, "MD=") != 1) {
            // Just beyond the tail, beside the arrow, whichever way it points.
            TLine t = ExtendLine(MoveLineByOffset(GetReverseLine(l), Px(6.5), 0), 0, Px(4));
            DrawValueLabelAtLineEnd(canvas, LabelLine(l, t, colour), label);
        } else {
            DrawValueLabelAlongLine(canvas, LabelLine(l, OrientLineBottomToTop(l), colour), label);
        }
        return;
    }
    DrawValueLabelAlongLine(canvas, LabelLine(l, l, colour), label);
}

void DrawDistributedLoadOlines(TCanvas& canvas, const TLine& line)
{
    const double d = Key(line, "isDistributedLoad=");
    if (d == 0) {
        if (line.tag1 == 100) {
            if (Key(line, "qSh=") != 1)
                return;
            TLine header = line;
            const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
            if (IsHorizontalLine(line) && s.X > e.X)
                header = GetParallelLine(line, Px(20));
            const double q = Key(line, "q=");
            QString label = Num(q) + QStringLiteral("kN/m");
            switch (int(Key(line, "ManBu="))) {
            case 1: label = QStringLiteral("满布%1kPa").arg(Num(q)); break;
            case 2: label = QStringLiteral("条形%1kPa").arg(Num(q)); break;
            case 3: label = QStringLiteral("矩形%1kPa(L=%2m)").arg(Num(q), Num(Key(line, "L="))); break;
            default: break;
            }
            if (Key(line, "D3=") == 0)
                label = Num(q);
            DrawValueLabelAlongLine(canvas, LabelLine(line, header, line.LineColor), label);
        } else if (Key(line, "arrow=") != 1) {
            DrawArrowHeadOnCanvas(canvas, line);
        }
        return;
    }
    if (d != 1 || Key(line, "arrowSize=") == 0)
        return;
    if (line.tag1 == 100 || line.tag1 == 200) {
        const bool left = line.tag1 == 100;
        const double v = Key(line, left ? "q1=" : "q2=");
        const bool hidden = Key(line, left ? "leftNotShow=" : "BuXianShiR=") != 0;
        QString label = Num(v);
        if (Key(line, "D2=") == 1)
            label += QStringLiteral("kN/m");
        if (v != 0 && !hidden) {
            const double h = Px(14);
            const double w = GetTextLength(canvas, label, h) + Px(6);
            const TUserDefPoint tail = GetLineStartPoint(line);
            TLine t;
            switch (int(Key(line, "D1="))) {
            case 1: t = GetPerpendicularLineAtStart(line, w / 2, -w / 2); break;
            case 2:
                t = left ? GetReverseLine(line) : line;
                t.ControlValue = 100; // read as it runs, not turned
                break;
            default: t = GetLineFromTwoPoint(tail, GetPointAtDistanceTowards(tail, GetLineEndPoint(line), -w)); break;
            }
            t.r = 0;
            DrawValueLabelAlongLine(canvas, LabelLine(line, t, line.LineColor, h), label);
        }
    }
    DrawArrowHeadOnCanvas(canvas, line);
}

void DrawEleEvenLoadOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    if (Key(olines[1], "AxisLoad=") == 1) {
        DrawAxisEvenLoadOlines(canvas, olines);
        return;
    }
    for (qsizetype i = 1; i < olines.size(); ++i)
        PlotLine(canvas, olines[i]);
}

void DrawAxisEvenLoadOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TLine marker = olines.last();
    const TUserDefPoint ms = GetLineStartPoint(marker), me = GetLineEndPoint(marker);
    TOLines pieces;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TUserDefPoint s = GetLineStartPoint(olines[i]), e = GetLineEndPoint(olines[i]);
        const bool same = (IsSamePoint(s, ms) && IsSamePoint(e, me)) || (IsSamePoint(s, me) && IsSamePoint(e, ms));
        if (!same)
            pieces.append(olines[i]);
    }
    if (!pieces.isEmpty() && Key(olines[1], "qSh=") == 1) {
        const TLine base = GetLineFromTwoPoint(GetLineStartPoint(pieces.first()), GetLineEndPoint(pieces.last()));
        DrawTextAlongLine(canvas, LabelLine(olines[1], base, olines[1].LineColor),
                          Num(Key(olines[1], "q=")) + QStringLiteral("kN/m"));
    }
    for (const TLine& l : pieces) {
        DrawArrowHeadOnCanvas(canvas, l);
        TLine g = l;
        g.LineColor = kGreen;
        PlotPlainLine(canvas, g);
    }
    TLine dotted = marker;
    dotted.LineStyle = psDot;
    dotted.lineStr.clear();
    const TLineStyle style = canvas.Pen.Style;
    canvas.Pen.Style = psDot;
    DrawLineOnCanvas(canvas, dotted);
    canvas.Pen.Style = style;
}

void DrawVehicleLoadOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const int type = int(Key(olines[1], "TYP="));
    if (type == 1)
        DrawTextBelowOlines(true, canvas, olines, QStringLiteral("汽车荷载"), Px(15));
    else if (type == 2)
        DrawTextAboveOlines(true, canvas, olines, QStringLiteral("汽车重P=%1kN").arg(Num(Key(olines[1], "SumP="))),
                            Px(15));
    TOLines outline{TLine{}};
    for (qsizetype i = 1; i < olines.size(); ++i) {
        TLine l = olines[i];
        if (!IsLoadLine(l)) {
            outline.append(l);
            continue;
        }
        if (type == 2) {
            l.LineGroupUseType = kDistributedLoadKind;
            PlotLine(canvas, l);
        } else {
            l.LineGroupUseType = kJointLoadKind;
            DrawLoadArrowOlines(canvas, {TLine{}, l});
        }
    }
    PlotOlines(canvas, outline);
}

void DrawCrawlerLoadOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const int type = int(Key(olines[1], "TYP="));
    if (type == 1)
        DrawTextAboveOlines(true, canvas, olines, QStringLiteral("履带车荷载q=%1kN/m").arg(Num(Key(olines[1], "q="))),
                            Px(15));
    else if (type == 2)
        // Below its diagram: the transverse diagram stands a few metres beside
        // the longitudinal one, whose label is above it, and over the section
        // with the vehicle's, whose label is above too.
        DrawTextBelowOlines(true, canvas, olines, QStringLiteral(" 履带车重P=%1kN").arg(Num(Key(olines[1], "P="))),
                            Px(15));
    TOLines loads{TLine{}}, outline{TLine{}};
    for (qsizetype i = 1; i < olines.size(); ++i) {
        TLine l = olines[i];
        if (IsLoadLine(l)) {
            l.LineGroupUseType = kDistributedLoadKind;
            loads.append(l);
        } else {
            outline.append(l);
        }
    }
    PlotOlines(canvas, loads);
    PlotOlines(canvas, outline);
}

void DrawKMark(TCanvas& canvas, const TLine& line)
{
    DrawArrowHeadOnCanvas(canvas, line);
    DrawTextAlongLine(canvas, LabelLine(line, line, line.LineColor), QStringLiteral("K"));
    TLine circle;
    const TUserDefPoint s = GetLineStartPoint(line);
    const double r = ActiveArrowSize();
    if (r <= 0)
        return;
    circle.SetPoint(0, {s.X + r, s.Y});
    circle.SetPoint(1, {s.X + r, s.Y});
    circle.po = s;
    circle.r = r;
    circle.LineColor = line.LineColor;
    circle.ControlValue = 1;
    PlotLine(canvas, circle);
}

void DrawLiveLoadAxleLabel(TCanvas& canvas, const TLine& line)
{
    double v = 0;
    for (const char* k : {"w1=", "w2=", "w3=", "w4=", "w5="}) {
        v = Key(line, k);
        if (v != 0)
            break;
    }
    if (v <= 0)
        return;
    DrawValueLabelAlongLine(canvas, LabelLine(line, line, line.LineColor), Num(v) + QStringLiteral("kN"));
    DrawArrowHeadOnCanvas(canvas, line);
}

void InstallLoadDrawing()
{
    RegisterObjectRenderer(QStringLiteral("DrawLoadArrowOlines"), DrawLoadArrowOlines);
    RegisterObjectRenderer(QStringLiteral("DrawAxleLoadOlines"), DrawEleEvenLoadOlines);
    RegisterObjectRenderer(QStringLiteral("DrawVehicleLoadOlines"), DrawVehicleLoadOlines);
    RegisterObjectRenderer(QStringLiteral("DrawCrawlerLoadOlines"), DrawCrawlerLoadOlines);
    RegisterPlotLineSymbol(kDistributedLoadKind, [](TCanvas& c, const TLine& l) {
        DrawDistributedLoadOlines(c, l);
        return false;
    });
    RegisterPlotLineSymbol(kEleSpaceLoadKind, [](TCanvas& c, const TLine& l) {
        DrawKMark(c, l);
        return false;
    });
    RegisterPlotLineSymbol(kVehicleLiveLoadKind, [](TCanvas& c, const TLine& l) {
        DrawLiveLoadAxleLabel(c, l);
        return false;
    });
}
