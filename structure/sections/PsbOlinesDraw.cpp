#include "sections/PsbOlinesDraw.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineMeasure.h"
#include "kernel/TextDraw.h"
#include "plot/PlotLine.h"
#include "prestress/PrestressTendon.h"
#include "prestress/PsbDesignData.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "session/Session.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

struct TDisplayControl
{
    TLine line;
};

double Value(const TLine& line, const char* key) { return GetLineValue(line, QString::fromLatin1(key)); }

QString Text(const TLine& line, const char* key) { return FloatToStr(Value(line, key)); }

bool IsArc(const TLine& l) { return std::abs(l.r) >= 1e-7; }

void DrawSlopeTriangle(TCanvas& canvas, const TLine& l);

// Rebar segments: the length of each line, arcs also their angle (degrees)
// and radius (cm), inclined lines their slope triangle.
void DrawSegmentLabels(TCanvas& canvas, const TOLines& olines)
{
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        QString label = FloatToStr(RoundToDigits(GetLineLength(l), 3));
        if (IsArc(l)) {
            const double a1 = std::atan2(l.Points[0].Y - l.po.Y, l.Points[0].X - l.po.X);
            const double a2 = std::atan2(l.Points[1].Y - l.po.Y, l.Points[1].X - l.po.X);
            double sweep = std::abs(a2 - a1);
            if (sweep > std::numbers::pi)
                sweep = 2 * std::numbers::pi - sweep;
            label += QStringLiteral(" ") + FloatToStr(RoundToDigits(sweep * 180 / std::numbers::pi, 2)) +
                     QStringLiteral(" R=") + FloatToStr(RoundToDigits(std::abs(l.r), 1) * 100);
        } else {
            DrawSlopeTriangle(canvas, l);
        }
        DrawTextAlongLine(canvas, l, label);
    }
}

// A straight piece between two points with the attributes of line l.
TLine Piece(const TLine& l, const TUserDefPoint& a, const TUserDefPoint& b)
{
    TLine p = l;
    p.r = 0;
    p.SetPoint(0, a);
    p.SetPoint(1, b);
    return p;
}

void DrawLabelledLine(TCanvas& canvas, const TLine& l, double value)
{
    DrawLineOnCanvas(canvas, l);
    DrawTextAlongLine(canvas, l, FloatToStr(RoundToDigits(value, 3)));
}

// The slope of an inclined straight line: a horizontal leg of 1 (0.1 on a
// line shorter than 4) from its lower end under the line and the vertical
// leg up to the line, each labelled with its length.
void DrawSlopeTriangle(TCanvas& canvas, const TLine& l)
{
    TUserDefPoint p{l.Points[0].X, l.Points[0].Y}, q{l.Points[1].X, l.Points[1].Y};
    if (p.Y > q.Y)
        std::swap(p, q);
    const double dx = q.X - p.X, dy = q.Y - p.Y;
    if (std::abs(dx) < 1e-6 || std::abs(dy) < 1e-6)
        return;
    const double a = GetLineLength(l) < 4 ? 0.1 : 1;
    const TUserDefPoint h{p.X + (dx > 0 ? a : -a), p.Y};
    const double v = a * dy / std::abs(dx);
    DrawLabelledLine(canvas, Piece(l, p, h), a);
    DrawLabelledLine(canvas, Piece(l, h, {h.X, h.Y + v}), v);
}

// The hooks of a bar: its ends carried on straight by the hook length, in red.
void DrawHookExtensions(TCanvas& canvas, const TOLines& olines, double ext)
{
    if (ext <= 0)
        return;
    const auto tangentEnd = [](const TLine& l, bool atStart) {
        const double len = GetLineLength(l), step = std::min(1e-4, len / 2);
        const TUserDefPoint e = atStart ? GetPointOfLineAtLength(l, 0) : GetPointOfLineAtLength(l, len);
        const TUserDefPoint n = atStart ? GetPointOfLineAtLength(l, step) : GetPointOfLineAtLength(l, len - step);
        const double d = std::hypot(e.X - n.X, e.Y - n.Y);
        return std::pair{e, d > 0 ? TUserDefPoint{(e.X - n.X) / d, (e.Y - n.Y) / d} : TUserDefPoint{}};
    };
    for (const auto& [e, t] : {tangentEnd(olines[1], true), tangentEnd(olines.last(), false)}) {
        if (t.X == 0 && t.Y == 0)
            continue;
        TLine hook = Piece(olines[1], e, {e.X + t.X * ext, e.Y + t.Y * ext});
        hook.LineColor = 255;
        DrawLabelledLine(canvas, hook, ext);
    }
}

// The texts of the unreadable tendons the user was told of: each is told
// once while the program runs, not on every paint.
struct TUnlabelledTendons
{
    QSet<QString> Told;
};

void ReportUnlabelledTendon(const TarvolaError& e)
{
    const QString text = e.message() + QStringLiteral("该钢束不显示标注。");
    if (SessionSlot<TUnlabelledTendons>().Told.contains(text))
        return;
    SessionSlot<TUnlabelledTendons>().Told.insert(text);
    CalcWarning(text);
}

} // namespace

TLine& DisplayControlLine() { return SessionSlot<TDisplayControl>().line; }

QString GetPsbLabelText(const TLine& l, int choice)
{
    // The record is read only for a label that shows one of its values.
    switch (choice) {
    case 11: return Value(l, "DingW=") != 0 ? QStringLiteral("相对梁底") : QStringLiteral("相对梁顶");
    case 12: return QStringLiteral("定位距离:") + Text(l, "DisH=");
    case 13: return QStringLiteral("实际施工步:") + Text(l, "SGB=");
    default:
        if (choice < 1 || choice > 14)
            return {};
        break;
    }
    const TPsbData d = GetPsbDataOfLine(l);
    switch (choice) {
    case 1: return QStringLiteral("T=") + FloatToStr(d.zlStage);
    case 2: return FloatToStr(d.gN) + d.psbName;
    case 3: return QStringLiteral("束数=") + FloatToStr(d.gN);
    case 4: return QStringLiteral("根数=") + FloatToStr(d.gshuN);
    case 5: return QStringLiteral("σ控制=") + FloatToStr(d.kzhiYingLi);
    case 6: return QStringLiteral("张拉类型=") + FloatToStr(d.zlType);
    case 7: return QStringLiteral("松弛系数=") + FloatToStr(d.sChi);
    case 8: return QStringLiteral("摩阻系数=") + FloatToStr(d.mozu);
    case 9: return QStringLiteral("孔道直径=") + FloatToStr(d.kDia);
    case 10: return QStringLiteral("回缩=") + FloatToStr(d.HuiSuo);
    case 14: return GetStrandSpecText(int(d.gshD));
    default: return {};
    }
}

void DrawPsbOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TCanvasStateGuard keep(canvas, true);
    const TLine& first = olines[1];
    if (Value(first, "gjType=") == 0) {
        canvas.Font.Height = -13; // 10 points
        const TUserDefPoint at = Value(first, "YZ=") == 1
                                     ? TUserDefPoint{olines.last().Points[1].X, olines.last().Points[1].Y}
                                     : TUserDefPoint{first.Points[0].X, first.Points[0].Y};
        const double choice = Value(DisplayControlLine(), "SHY=");
        QString label;
        if (choice >= 1 && choice <= 14 && choice == std::trunc(choice)) {
            try {
                label = GetPsbLabelText(first, int(choice));
            } catch (const TarvolaError& e) {
                // A record that cannot be read is drawn without its label.
                ReportUnlabelledTendon(e);
            }
        }
        if (!label.isEmpty())
            DrawTextAndAddToCad(first.lsSelected, canvas, at, label);
        PlotOlines(canvas, olines);
        return;
    }
    PlotOlines(canvas, olines);
    if (Value(first, "showSegLength=") == 1) {
        DrawSegmentLabels(canvas, olines);
        if (Value(first, "guJin=") == 1)
            DrawHookExtensions(canvas, olines, Value(first, "GuJinExtL="));
    }
}
