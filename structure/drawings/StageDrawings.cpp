#include "drawings/StageDrawings.h"

#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "kinds/ObjectTypeName.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "plot/PlotLine.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

constexpr TColor kAqua = 0xFFFF00;
constexpr TColor kInactiveCaption = 0xF2E4D7; // the light blue of inactive title bars

double Px(double pixels) { return ViewerLengthToUser(pixels); }
double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
int I(const TLine& l, const char* key) { return int(std::lround(V(l, key))); }

QString Name(const TOLines& o) { return o.size() > 1 ? GetLineAngleBracketText(o[1]) : QString(); }

void Text(TCanvas& canvas, const TUserDefPoint& p, const QString& text, TColor color = clBlack)
{
    canvas.Font.Color = color;
    DrawTextAndAddToCad(true, canvas, p, text);
}

void TextAlong(TCanvas& canvas, TLine line, const QString& text, TColor color)
{
    line.LineColor = color;
    DrawTextAlongLine(canvas, line, text);
}

// The bounding box of the lines, filled with the brush and outlined with the pen.
void FillBox(TCanvas& canvas, const TOLines& o, TColor brush, TBrushStyle style, TColor pen)
{
    const TOlinesLimit b = GetOlinesLimit(o);
    if (b.IsEmpty())
        return;
    canvas.Brush.Color = brush;
    canvas.Brush.Style = style;
    canvas.Pen.Color = pen;
    const QPoint a = UserToViewerInteger({b.MinX, b.MaxY}), c = UserToViewerInteger({b.MaxX, b.MinY});
    canvas.Rectangle(a.x(), a.y(), c.x() + 1, c.y() + 1);
}

void PlotAll(TCanvas& canvas, const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        PlotLine(canvas, o[i]);
}

} // namespace

int& SegmentDisplaySetting()
{
    static int setting = 0;
    return setting;
}

QStringList SegmentLabels(const TLine& first, int s)
{
    switch (s) {
    case 1: return {FloatToStr(V(first, "dyh="))};
    case 2: return {FloatToStr(V(first, "jdh1=")), FloatToStr(V(first, "jdh2="))};
    case 3: return {QStringLiteral("T=") + FloatToStr(V(first, "sgb="))};
    case 4: return {QStringLiteral("S=") + FloatToStr(V(first, "SGB="))};
    case 5: {
        const int cb = I(first, "CB=");
        return {QStringLiteral("C=") + QString::number(cb >= 0 && cb <= 6 ? 40 + 5 * cb : cb)};
    }
    case 6: return {QStringLiteral("lq=") + FloatToStr(V(first, "lq="))};
    default: return {};
    }
}

void DrawBridgeStagePlanOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 4)
        return;
    const TCanvasStateGuard keep(canvas, true);
    for (const TUserDefPoint& p : {GetLineEndPoint(olines[3]), GetLineStartPoint(olines[1])}) {
        TLine l = GetLineFromTwoPoint(p, {p.X + 16, p.Y});
        l.LineColor = clRed;
        canvas.Pen.Color = clRed;
        DrawLineOnCanvas(canvas, l);
        DrawTextAlongLine(canvas, l, QStringLiteral("桥梁施工阶段规划"));
    }
    const TColor fills[3] = {clGreen, clBlue, kAqua};
    for (int k = 0; k < 3; ++k) {
        TOLines four{TLine()};
        for (int i = 1 + 4 * k; i <= 4 + 4 * k && i < olines.size(); ++i)
            four.append(olines[i]);
        if (four.size() > 1)
            FillBox(canvas, four, fills[k], bsSolid, clYellow);
    }
    PlotOlines(canvas, olines);
}

namespace {

void DrawSegment(TCanvas& canvas, const TOLines& olines, bool pier)
{
    if (olines.size() < 2)
        return;
    const TCanvasStateGuard keep(canvas, true);
    TOLines o = olines;
    const TLine& first = o[1];
    if (!pier) {
        switch (I(first, "HLD=")) {
        case 0:
            for (qsizetype i = 1; i < o.size(); ++i)
                o[i].LineColor = clBlue;
            break;
        case 1:
            for (qsizetype i = 1; i < o.size(); ++i)
                o[i].LineColor = clGreen;
            FillBox(canvas, o, kInactiveCaption, bsCross, kInactiveCaption);
            break;
        case 2: FillBox(canvas, o, clBlack, bsCross, clYellow); break;
        case 3: FillBox(canvas, o, kAqua, bsCross, kAqua); break;
        default: break;
        }
    }
    const int s = SegmentDisplaySetting();
    const QStringList labels = pier && s == 6 ? QStringList() : SegmentLabels(first, s);
    const TOlinesLimit b = GetOlinesLimit(o);
    const TLine label = MoveLineByOffset(GetOlinesTopLine(o), 0, Px(4));
    const TUserDefPoint centre{(b.MinX + b.MaxX) / 2, (b.MinY + b.MaxY) / 2};
    const TLine across = GetLineFromTwoPoint({centre.X - 5, centre.Y}, {centre.X + 5, centre.Y});
    canvas.Brush.Style = bsClear;
    if (s == 1) {
        const TUserDefPoint c = pier ? centre : GetLineMiddlePoint(label);
        TLine circle = CreateCircleLine({c.X, c.Y + Px(7)}, Px(12));
        circle.LineColor = clRed;
        canvas.Pen.Color = clRed;
        DrawArcOnCanvas(canvas, circle);
    }
    if (s == 2 && labels.size() == 2) {
        const TLine& ends = pier ? first : label;
        Text(canvas, GetLineStartPoint(ends), labels[0]);
        Text(canvas, GetLineEndPoint(ends), labels[1]);
    } else if (!labels.isEmpty()) {
        TextAlong(canvas, pier ? across : label, labels[0], clBlack);
    }
    PlotAll(canvas, o);
}

} // namespace

void DrawStageDataOlines(TCanvas& canvas, const TOLines& olines) { DrawSegment(canvas, olines, false); }

void DrawStageDataOlinesII(TCanvas& canvas, const TOLines& olines) { DrawSegment(canvas, olines, true); }

double FormworkBottomElevation(const TLine& line)
{
    const double camber = I(line, "RD1=") == 0 ? 0 : V(line, "YGD1=") / 1000;
    const double y = I(line, "BMP=") == 1 ? RoundToDigits(V(line, "pt1y="), 3) : GetLineStartPoint(line).Y;
    return y + camber;
}

double FormworkTopElevation(const TLine& line)
{
    const double camber = I(line, "RD1=") == 0 ? 0 : V(line, "YGD1=") / 1000;
    const double y = I(line, "BMP=") == 1 ? RoundToDigits(V(line, "pt2y="), 3) : GetLineEndPoint(line).Y;
    return y + camber;
}

void DrawFormworkElevationOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TCanvasStateGuard keep(canvas, true);
    PlotAll(canvas, olines);
    const TLine& first = olines[1];
    if (I(first, "IS=") != 1) {
        for (qsizetype i = 1; i < olines.size(); ++i)
            if (I(olines[i], "SHOW=") == 1) {
                const double u = V(olines[i], "U=");
                const double len = GetLineLength(olines[i]) / (u == 0 ? 1 : u);
                TextAlong(canvas, olines[i], FloatToStr(RoundToDigits(len, 1)), olines[i].LineColor);
            }
        canvas.Font.Height = -16; // 12 points
        TextAlong(canvas, MoveLineByOffset(GetOlinesBottomLine(olines), 0, -Px(30)), Name(olines), clBlue);
        return;
    }
    int n = 0;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        if (V(l, "VERL=") == 0)
            continue;
        ++n;
        TUserDefPoint p = GetLineEndPoint(l);
        if (I(l, "BMP=") == 1)
            p = {V(l, "pt1x="), V(l, "pt1y=")};
        p = {RoundToDigits(p.X, 3), RoundToDigits(p.Y, 3)};
        if (V(first, "shK=") != 0)
            Text(canvas, GetLineEndPoint(GetParallelLine(ExtendLineAtEnd(l, Px(17)), -Px(18))), ChainageToKStr(p.X),
                 clBlue);
        if (V(first, "shH=") != 0)
            TextAlong(canvas, l, FloatToStr(RoundToDigits(GetLineLength(l), 3)), clGreen);
        if (V(first, "shSEC=") != 0)
            TextAlong(canvas, GetParallelLine(l, -Px(18)), QStringLiteral("%1--%1").arg(n), clGreen);
        canvas.Font.Height = 12;
        if (V(first, "DiMoBiaoGao=") != 0) {
            const QString t = FloatToStr(RoundToDigits(FormworkBottomElevation(l), 3));
            const double w = 1.56 * Px(canvas.TextWidth(t));
            const TUserDefPoint s = GetLineStartPoint(l);
            const TLine beyond = GetLineFromTwoPoint(s, GetLineStartPoint(ExtendLineAtStart(l, w)));
            TextAlong(canvas, beyond, t, clBlack);
        }
        if (V(first, "shBiaoGao=") != 0) {
            const QString t = FloatToStr(RoundToDigits(FormworkTopElevation(l), 3));
            const double w = 1.56 * Px(canvas.TextWidth(t));
            const TUserDefPoint e = GetLineEndPoint(l);
            TextAlong(canvas, GetLineFromTwoPoint(e, GetLineEndPoint(ExtendLineAtEnd(l, w))), t, clBlack);
        }
    }
}

QStringList SectionPropertyRows(const TOLines& olines)
{
    if (olines.size() < 2)
        return {};
    const TLine& f = olines[1];
    const double u = V(f, "U=") == 0 ? 1 : V(f, "U=");
    auto r = [](double v, int d) { return FloatToStr(RoundToDigits(v, d)); };
    return {QStringLiteral("Name=") + Name(olines),
            QStringLiteral("A=") + r(V(f, "area=") * 10000, 2) + QStringLiteral("cm2"),
            QStringLiteral("Ix=") + r(V(f, "Iyc=") * 1e8 / u, 3) + QStringLiteral("cm4"),
            QStringLiteral("Iy=") + r(V(f, "Ixc=") * 1e8 / u, 3) + QStringLiteral("cm4"),
            QStringLiteral("H=") + r((V(f, "secYs=") + V(f, "secYx=")) * 100, 2) + QStringLiteral("cm"),
            QStringLiteral("Yc=") + r(V(f, "secYs=") * 100, 2) + QStringLiteral("cm"),
            QStringLiteral("Xc=") + r(V(f, "x0=") * 100, 2) + QStringLiteral("cm")};
}

void DrawSectionPropertyTable(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TCanvasStateGuard keep(canvas, true);
    const TLine& f = olines[1];
    if (I(f, "TZX=") == 16)
        DrawTextBelowOlines(true, canvas, olines,
                            QStringLiteral("最重顶板截面（L=") + FloatToStr(V(f, "SegL=")) + QStringLiteral("m)"),
                            Px(15));
    if (I(f, "SH=") == 1) {
        canvas.Pen.Color = clRed;
        TLine x = ExtendLine(MoveLineByOffset(OrientLineLeftToRight(GetOlinesTopLine(olines)), 0, -V(f, "secYs=")),
                             Px(8), Px(8));
        TLine y = ExtendLine(MoveLineByOffset(OrientLineBottomToTop(GetOlinesLeftLine(olines)), V(f, "x0="), 0), Px(25),
                             Px(25));
        x.LineColor = y.LineColor = clRed;
        DrawArrowLineOnCanvas(canvas, x);
        DrawArrowLineOnCanvas(canvas, y);
        Text(canvas, GetLineEndPoint(x), QStringLiteral("X"));
        const TUserDefPoint ye = GetLineEndPoint(y);
        Text(canvas, {ye.X - Px(3), ye.Y}, QStringLiteral("Y"));
        TUserDefPoint at = GetLineEndPoint(OrientLineBottomToTop(GetOlinesRightLine(olines)));
        at.X += Px(30);
        for (const QString& row : SectionPropertyRows(olines)) {
            Text(canvas, at, row);
            at.Y -= Px(18);
        }
    }
    DrawCompoundOlinesName(canvas, olines);
    PlotAll(canvas, olines);
}
