#include "loads/ConcreteSidePressure.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "lines/LineIntersections.h"
#include "objects/GeoObjects.h"
#include "plot/PlotLine.h"
#include "records/NumberText.h"
#include "records/PropertyNumberScan.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr int kCutLineTag = 100;
constexpr TColor kRedColor = 0x0000FF;

// The value of a numeric key, when it is there and reads as a finite number.
std::optional<double> ReadKey(const TLine& line, const char* key, bool& present)
{
    const QString k = QString::fromLatin1(key);
    const QString t = NumericText(line);
    const qsizetype p = t.indexOf(k);
    present = p >= 0;
    if (!present)
        return std::nullopt;
    const qsizetype from = p + k.size();
    double v = 0;
    const qsizetype n = ReadNumberLength(t, from);
    if (n > 0 && TryStrToFloat(t.mid(from, n), v) && std::isfinite(v))
        return v;
    return std::nullopt;
}

[[noreturn]] void BadKey(const char* key, const QString& name)
{
    throw TarvolaError(
        QStringLiteral("模板水平荷载参数“%1”（%2）为空或不是有效数值，计算失败").arg(name, QString::fromLatin1(key)));
}

// A key the formulas need: present and a finite number.
double Needed(const TLine& line, const char* key, const QString& name)
{
    bool present = false;
    const std::optional<double> v = ReadKey(line, key, present);
    if (!v)
        BadKey(key, name);
    return *v;
}

// An optional key: missing reads 0, but a value that is there must be a number.
double Optional(const TLine& line, const char* key, const QString& name)
{
    bool present = false;
    const std::optional<double> v = ReadKey(line, key, present);
    if (!present)
        return 0;
    if (!v)
        BadKey(key, name);
    return *v;
}

bool IsCutLine(const TLine& l) { return l.tag1 == kCutLineTag; }

// A positive value rounded to 15 significant digits as digits · 10^exponent,
// the digits widened to 18 places (1e17 <= digits < 1e18).
struct TDecimal
{
    uint64_t digits = 0;
    int exponent = 0;
};

TDecimal Decimal15(double v, uint64_t factor)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", v); // d.dddddddddddddde±x; the point may be a locale's
    TDecimal d;
    const char* p = text;
    for (; *p != 0 && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits = d.digits * 10 + uint64_t(*p - '0');
    d.exponent = (*p == 'e' ? std::atoi(p + 1) : 0) - 14;
    d.digits *= factor; // below 1e15 · 1000
    while (d.digits < 100000000000000000ULL) {
        d.digits *= 10;
        --d.exponent;
    }
    return d;
}

} // namespace

bool IsHeadRatioBelowBound(double V, double T)
{
    if (!(T > 0))
        return false;
    if (!(V > 0))
        return true;
    // V/T < 0.035 as 1000·V < 35·T, both sides exact in decimal.
    const TDecimal a = Decimal15(V, 1000), b = Decimal15(T, 35);
    return a.exponent != b.exponent ? a.exponent < b.exponent : a.digits < b.digits;
}

TConcreteSidePressure CalculateConcreteSidePressure(const TLine& line)
{
    const double rc = Needed(line, "RC=", QStringLiteral("混凝土重度"));
    const double t0 = Needed(line, "t0=", QStringLiteral("初凝时间"));
    const double k1 = Needed(line, "K1=", QStringLiteral("外加剂影响修正系数"));
    const double k2 = Needed(line, "K2=", QStringLiteral("坍落度影响修正系数"));
    const double v = Needed(line, "V=", QStringLiteral("浇筑速度"));
    const double t = Needed(line, "T=", QStringLiteral("混凝土温度"));
    const double show = Needed(line, "showHeight=", QStringLiteral("显示宽度"));
    const double u1 = Optional(line, "U1=", QStringLiteral("侧压力分项系数"));
    const double u2 = Optional(line, "U2=", QStringLiteral("附加荷载分项系数"));
    const double ceP = Optional(line, "ceP=", QStringLiteral("附加水平荷载"));
    if (t <= 0)
        throw TarvolaError(QStringLiteral("混凝土温度T必须大于0，计算失败"));
    if (v < 0)
        throw TarvolaError(QStringLiteral("浇筑速度V不能小于0，计算失败"));
    if (show <= 0)
        throw TarvolaError(QStringLiteral("显示宽度必须大于0，计算失败"));

    TConcreteSidePressure r;
    r.F1 = 0.22 * rc * t0 * k1 * k2 * std::sqrt(v);
    const double ratio = v / t;
    r.h = IsHeadRatioBelowBound(v, t) ? 0.22 + 24.9 * ratio : 1.53 + 3.8 * ratio;
    r.F2 = k1 * rc * r.h;
    const double f1 = RoundToDigits(r.F1, 2), f2 = RoundToDigits(r.F2, 2);
    r.P = f2 < f1 ? f2 : f1;
    r.Pmax = u1 * r.P + u2 * ceP;
    return r;
}

void CreateConcreteSidePressureOlines(const TLine& line, TOLines& olines)
{
    const TConcreteSidePressure p = CalculateConcreteSidePressure(line);
    const double show = GetLineValue(line, QStringLiteral("showHeight="));
    const double topH = Optional(line, "TopH=", QStringLiteral("计算深度"));
    const bool left = std::lround(GetLineValue(line, QStringLiteral("Left="))) == 1;

    // The formwork line runs from its bottom point B up to its top point A.
    TLine first = line;
    if (GetLineEndPoint(first).Y < GetLineStartPoint(first).Y)
        first = SetLineEnds(first, GetLineEndPoint(first), GetLineStartPoint(first));
    const TUserDefPoint b = GetLineStartPoint(first), a = GetLineEndPoint(first);
    const double height = GetDistanceOfTwoPoint(b, a);
    SetLineValue(first, QStringLiteral("effectiveH="), p.h);
    SetLineValue(first, QStringLiteral("Pmax="), p.Pmax);
    SetLineValue(first, QStringLiteral("FUN="), 2);

    TOLines o{TLine(), first};
    const TLine bottom = GetLineFromTwoPoint(b, {b.X - show, b.Y});
    o.append(bottom);
    const TUserDefPoint foot = GetLineEndPoint(bottom);
    const bool triangle = p.h >= height;
    if (triangle) {
        o.append(GetLineFromTwoPoint(foot, a));
    } else {
        const TLine shoulder = MoveLineByOffset(bottom, 0, height - p.h);
        o.append(shoulder);
        o.append(GetLineFromTwoPoint(foot, GetLineEndPoint(shoulder)));
        o.append(GetLineFromTwoPoint(GetLineEndPoint(shoulder), a));
    }
    // The pressure at depth TopH: where the lowered top edge crosses the outline.
    if (topH != 0) {
        const TLine top = GetOlinesTopLine(o);
        const TLine probe = ExtendLine(MoveLineByOffset(top, 0, -topH), 100, 100);
        const TPointsSet cuts = GetLineOlinesIntersectionPoints(probe, o);
        if (cuts.size() == 3) {
            TUserDefPoint l = cuts[1], r = cuts[2];
            if (r.X < l.X)
                std::swap(l, r);
            TLine cut = GetLineFromTwoPoint(l, r);
            cut.tag1 = kCutLineTag;
            SetLineValue(cut, QStringLiteral("topP="), RoundToDigits(GetDistanceOfTwoPoint(l, r) / show * p.Pmax, 3));
            o.append(cut);
        }
    }
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kFormworkLoadKind;
        o[i].LineColor = kRedColor;
    }
    if (left)
        o = GetMirrorOlines(o, first);
    olines = o;
}

void DrawConcreteSidePressureOlines(TCanvas& canvas, const TOLines& olines)
{
    if (olines.size() < 3)
        return;
    const TCanvasStateGuard keep(canvas, true);
    const double step = ViewerLengthToUser(18);
    TLine label = MoveLineByOffset(olines[2], 0, -step);
    DrawTextAlongLine(canvas, label, FloatToStr(GetLineValue(olines[1], QStringLiteral("Pmax="))));
    // The caption in green: the text takes the colour of its line.
    label = MoveLineByOffset(label, 0, -step);
    label.LineColor = 0x008000;
    DrawTextAlongLine(canvas, label, QStringLiteral("混凝土水平侧压力,kN/m"));
    for (qsizetype i = 1; i < olines.size(); ++i)
        if (IsCutLine(olines[i]))
            DrawTextAlongLine(canvas, olines[i], FloatToStr(GetLineValue(olines[i], QStringLiteral("topP="))));
    PlotOlines(canvas, olines);
}
