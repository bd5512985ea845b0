#include "DimensionObjects.h"

#include "canvas/Canvas.h"
#include "kernel/CadMirror.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LinePlotHook.h"
#include "kernel/PointMarks.h"
#include "kernel/TextDraw.h"
#include "kernel/TextObjects.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineObject.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "session/Session.h"

#include <cmath>

namespace {
TActivePageDimensionLink& Link() { return SessionSlot<TActivePageDimensionLink>(); }

struct TOwnStore
{
    TLine DimLine;
    double ArrowSize = 0;
    double FontSize = 0;
};
TOwnStore& Own()
{
    static TOwnStore s;
    return s;
}

double Px(double n) { return DrawContext().PixelsToUnits(n); }

const char* const kKeys[] = {"dimH=",      "dimOffset=", "textH=", "textHoffset=", "textVoffSet=",
                             "arrowSize=", "precision=", "scale=", "arrowType="};

struct TSettings
{
    double v[9];
};

TSettings ReadSettings(const TLine& l)
{
    TSettings s;
    for (int i = 0; i < 9; ++i)
        s.v[i] = GetLineValue(l, QString::fromLatin1(kKeys[i]));
    return s;
}

void WriteSettings(TLine& l, const TSettings& s, int from, int to)
{
    for (int i = from; i < to; ++i)
        SetLineValue(l, QString::fromLatin1(kKeys[i]), s.v[i]);
}
} // namespace

void SetActivePageDimensionLink(TActivePageDimensionLink link) { Link() = std::move(link); }

TLine& ActiveDimLine()
{
    if (Link().ActiveDimLine)
        if (TLine* l = Link().ActiveDimLine())
            return *l;
    return Own().DimLine;
}

double& ActivePageArrowSize()
{
    if (Link().ArrowSize)
        if (double* v = Link().ArrowSize())
            return *v;
    return Own().ArrowSize;
}

double& ActivePageFontSize()
{
    if (Link().FontSize)
        if (double* v = Link().FontSize())
            return *v;
    return Own().FontSize;
}

namespace {
// The default settings of a new dimension with its sizes in pixels taken at
// unitsPerPixel; the page's arrow size follows.
TSettings DefaultSettings(double unitsPerPixel)
{
    const auto px = [unitsPerPixel](double n) { return n * unitsPerPixel; };
    ActivePageArrowSize() = px(6);
    return {{px(10), px(4), px(14), 0, 0, px(6), 3, 1, 2}};
}

void BuildDimension(const TLine& measured, TOLines& olines, double x, const TSettings& s, TColor colour)
{
    TLine d = GetParallelLine(measured, x);
    const double side = x > 0 ? 1 : -1;
    const TLine far = GetParallelLine(d, side * s.v[0]);
    const TLine nearLine = GetParallelLine(measured, side * s.v[1]);
    TLine ext1 = GetLineFromTwoPoint(GetLineStartPoint(nearLine), GetLineStartPoint(far));
    TLine ext2 = GetLineFromTwoPoint(GetLineEndPoint(nearLine), GetLineEndPoint(far));
    WriteSettings(d, s, 0, 9);
    d.LineColor = colour;
    ActiveDimLine() = d;
    d.LineGroupUseType = kDimensionKind;
    d.tag1 = kDimensionLineTag;
    ext1.LineGroupUseType = kDimensionKind;
    ext2.LineGroupUseType = kDimensionKind;
    olines = {TLine(), d, ext1, ext2};
    for (qsizetype i = 1; i < olines.size(); ++i)
        olines[i].LineColor = colour;
}
} // namespace

void CreateDimensionOlines(const TLine& measured, TOLines& olines, double x)
{
    const TLine remembered = ActiveDimLine();
    if (GetLineValue(remembered, QStringLiteral("dimH=")) != 0)
        BuildDimension(measured, olines, x, ReadSettings(remembered), remembered.LineColor);
    else
        BuildDimension(measured, olines, x, DefaultSettings(Px(1)), 0xFF0000);
}

void CreateDimensionOlinesAtScale(const TLine& measured, TOLines& olines, double x, double unitsPerPixel)
{
    if (!(unitsPerPixel > 0)) {
        CreateDimensionOlines(measured, olines, x);
        return;
    }
    BuildDimension(measured, olines, x, DefaultSettings(unitsPerPixel), 0xFF0000);
}

void CreateDimensionBetweenTwoLines(const TLine& dimLine, TOLines& olines)
{
    TLine d = dimLine;
    d.LineGroupUseType = kDimensionKind;
    d.tag1 = kDimensionLineTag;
    const TLine remembered = ActiveDimLine();
    const double dimH = GetLineValue(remembered, QStringLiteral("dimH="));
    const double jiyi = GetLineValue(remembered, QStringLiteral("jiyi="));
    TSettings s;
    // A remembered text height above 1.3 x 12 pixels was set at another zoom.
    if (dimH != 0 && GetLineValue(remembered, QStringLiteral("textH=")) <= 1.3 * Px(12)) {
        s = ReadSettings(remembered);
    } else {
        s = {{Px(8), Px(6), Px(18), 0, 0, Px(6), 3, 1, 0}};
        ActivePageArrowSize() = Px(6);
    }
    const TLine m = GetLineFromPtKeys(d);
    const TUserDefPoint ds = GetLineStartPoint(d);
    const TUserDefPoint de = GetLineEndPoint(d);
    auto extension = [&](const TUserDefPoint& from, const TUserDefPoint& to) {
        const double len = GetDistanceOfTwoPoint(from, to);
        TLine l = GetLineFromTwoPoint(GetPointAtDistanceTowards(from, to, s.v[1]),
                                      GetPointAtDistanceTowards(from, to, len + s.v[0]));
        l.LineGroupUseType = kDimensionKind;
        return l;
    };
    const TLine ext1 = extension(GetLineStartPoint(m), ds);
    const TLine ext2 = extension(GetLineEndPoint(m), de);
    WriteSettings(d, s, 0, 6);
    ActivePageArrowSize() = s.v[5];
    WriteSettings(d, s, 6, 9);
    SetLineValue(d, QStringLiteral("ColorItemIndex="), 0);
    SetLineValue(d, QStringLiteral("jiyi="), jiyi);
    olines = {TLine(), d, ext1, ext2};
    for (qsizetype i = 1; i < olines.size(); ++i)
        olines[i].LineColor = 0;
}

TDimData ParseDimensionOlines(const TOLines& olines)
{
    TDimData r;
    if (olines.size() < 2)
        return r;
    const TLine& l = olines[1];
    const TSettings s = ReadSettings(l);
    r.dimH = s.v[0];
    r.dimOffset = s.v[1];
    r.textH = s.v[2];
    r.textHoffset = s.v[3];
    r.textVoffSet = s.v[4];
    r.arrowSize = s.v[5];
    r.precision = s.v[6];
    r.scale = s.v[7];
    r.arrowType = s.v[8];
    r.ColorItemIndex = GetLineValue(l, QStringLiteral("ColorItemIndex="));
    r.dimLine = l;
    if (olines.size() < 4)
        return r;
    r.leftBoundLine = olines[2];
    const TLine a = ExtendLineAtStart(olines[2], r.dimOffset);
    const TLine b = ExtendLineAtStart(olines[3], r.dimOffset);
    r.baseLine = GetLineFromTwoPoint(GetLineStartPoint(a), GetLineStartPoint(b));
    return r;
}

// ---- drawing ---------------------------------------------------------------------------------

namespace {
QString BracketText(const TLine& line)
{
    const QString s = WholeLineText(line);
    const qsizetype a = s.indexOf(QLatin1Char('<'));
    const qsizetype b = a < 0 ? -1 : s.indexOf(QLatin1Char('>'), a + 1);
    return b < 0 ? QString() : s.mid(a + 1, b - a - 1);
}

// A vertical dimension line runs bottom to top.
TLine Upward(const TLine& line)
{
    if (std::fabs(line.Points[0].X - line.Points[1].X) <= 1e-6 && line.Points[1].Y < line.Points[0].Y)
        return GetReverseLine(line);
    return line;
}
} // namespace

QString GetDimensionValueText(const TLine& line)
{
    if (GetLineValue(line, QStringLiteral("selfDefinition=")) == 1)
        return BracketText(line);
    const TLine l = Upward(line);
    double v = GetLineLength(l) * GetLineValue(l, QStringLiteral("scale="));
    if (l.tag2 == 1000)
        v = GetLineValue(l, QStringLiteral("Len=")) * GetLineValue(l, QStringLiteral("scale="));
    return FloatToStr(RoundToDigits(v, int(RoundHalfEven(GetLineValue(l, QStringLiteral("precision="))))));
}

void DrawArcDimensionObject(TCanvas& canvas, const TLine& line)
{
    if (line.tag1 != kDimensionLineTag)
        return;
    const TColor pen = canvas.Pen.Color;
    // A working copy: drawing changes nothing in the page's line.
    TLine l = Upward(line);
    const double scale = GetLineValue(l, QStringLiteral("scale="));
    double h = GetLineValue(l, QStringLiteral("textH="));
    if (h == 0)
        h = ViewerLengthToUser(12);
    const double wb = GetLineValue(l, QStringLiteral("WB="));
    double a = GetLineValue(l, QStringLiteral("arrowSize="));
    if (a > ViewerLengthToUser(15))
        a = ViewerLengthToUser(6);
    const QString text = GetDimensionValueText(line);
    canvas.Pen.Color = l.LineColor;
    const double type = GetLineValue(l, QStringLiteral("arrowType="));
    if (type == 0) {
        TLine heads = l;
        SetLineValue(heads, QStringLiteral("arrowSize="), a);
        DrawArrowHeadsAtBothEnds(canvas, heads);
    } else if (type == 1) {
        DrawLineEndDots(canvas, l, l.LineColor, a / 2);
    } else if (type == 2) {
        const double g = std::sin(kPi / 4) * a / 2;
        const double dir = GetLineDirection(l);
        const TLine fwd = MoveLineByOffset(GetParallelLine(l, g), g * std::cos(dir), g * std::sin(dir));
        const TLine back = MoveLineByOffset(GetParallelLine(l, -g), -g * std::cos(dir), -g * std::sin(dir));
        for (int end = 0; end < 2; ++end) {
            TLine tick = GetLineFromTwoPoint(fwd.Points[end].GetPoint2D(), back.Points[end].GetPoint2D());
            tick.LineColor = l.LineColor;
            tick.lsSelected = l.lsSelected;
            PlotLineWithKindPlotter(canvas, tick);
        }
    }
    TLine along = l;
    SetLineValue(along, QStringLiteral("textH="), h);
    if (l.tag2 == 1000) {
        const double alpha = RoundToDigits(GetLineArcAngle(l) * 180 / kPi, 3);
        const double r = GetLineValue(l, QStringLiteral("R=")) * scale;
        TLine chord = GetLineFromTwoPoint(GetLineStartPoint(l), GetLineEndPoint(l));
        chord = MoveLineFromPointToPoint(chord, GetLineMiddlePoint(chord), GetLineMiddlePoint(l));
        chord.LineColor = l.LineColor;
        chord.lsSelected = l.lsSelected;
        SetLineValue(chord, QStringLiteral("textH="), h);
        DrawTextAlongLine(canvas, chord, text);
        DrawTextAlongLine(canvas, GetParallelLine(chord, 1.3 * ActivePageFontSize()),
                          QStringLiteral("R=") + FloatToStr(r) + QStringLiteral(" α=") + FloatToStr(alpha));
    } else {
        const double w = GetTextLength(canvas, text, h);
        const double len = GetLineLength(l);
        TLine seg = along;
        if (wb == 1)
            seg = SetLineEnds(along, GetPointOfLineAtLength(l, -(h / 2 + w)), GetLineStartPoint(l));
        else if (wb == 2)
            seg = SetLineEnds(along, GetLineEndPoint(l), GetPointOfLineAtLength(l, len + h / 2 + w));
        DrawTextAlongLine(canvas, seg, text);
    }
    canvas.Pen.Color = pen;
}

void DrawDimensionObject(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() > 1 && IsCadMirrorOn() && olines[1].lsSelected) {
        ExportDimensionToCad(olines);
        return;
    }
    for (qsizetype i = 1; i < olines.size(); ++i)
        PlotLineWithKindPlotter(canvas, olines[i]);
}
