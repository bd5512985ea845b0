#include "piers/TieLuDunMao.h"

#include "piers/TieLuPierPlan.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "records/GEOUnit.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {

constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x008000;

TLine Numbered(const TUserDefPoint& p, int n)
{
    TLine c = CreateCircleLine(p, 0.1);
    c.tag1 = n;
    return c;
}

TLine Seg(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

} // namespace

QStringList DunMaoDimLabels(int type)
{
    if (type == 2 || type == 3)
        return {QStringLiteral("a"),  QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("W1"),
                QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W4")};
    if (type == 4 || type == 5)
        return {QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("a2"), QStringLiteral("b2"),
                QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W4"),
                QStringLiteral("W5"), QStringLiteral("W6")};
    return {QStringLiteral("a"),  QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("W1"),
            QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W4"), QStringLiteral("W5")};
}

QStringList DunMaoDimDefaults(int type)
{
    if (type == 2 || type == 3)
        return {QStringLiteral("1.3"), QStringLiteral("1.0"), QStringLiteral("1.1"), QStringLiteral("11.6"),
                QStringLiteral("4.4"), QStringLiteral("2.8"), QStringLiteral("3.1")};
    if (type == 4 || type == 5)
        return {QStringLiteral("1.3"),  QStringLiteral("1.0"), QStringLiteral("1.4"), QStringLiteral("1.1"),
                QStringLiteral("11.6"), QStringLiteral("4.4"), QStringLiteral("1.2"), QStringLiteral("1.7"),
                QStringLiteral("1.55"), QStringLiteral("1.55")};
    return {QStringLiteral("1.3"), QStringLiteral("1.0"), QStringLiteral("1.1"), QStringLiteral("11.6"),
            QStringLiteral("4.4"), QStringLiteral("0.8"), QStringLiteral("1.7"), QStringLiteral("1.55")};
}

QStringList ZhiZuoDimLabels(int mode)
{
    if (mode == 1)
        return {QStringLiteral("d"), QStringLiteral("B1"), QStringLiteral("B2")};
    return {QStringLiteral("d"), QStringLiteral("B")};
}

QStringList ZhiZuoDimDefaults(int mode)
{
    if (mode == 1)
        return {QStringLiteral("0.3"), QStringLiteral("1.5"), QStringLiteral("1.0")};
    return {QStringLiteral("0.3"), QStringLiteral("4")};
}

QList<double> ReadDimensionCells(const QStringList& cells, const QStringList& labels, const QString& caption)
{
    QList<double> v;
    for (int i = 0; i < labels.size(); ++i) {
        const QString text = i < cells.size() ? cells[i].trimmed() : QString();
        double x = 0;
        if (!TryStrToFloat(text.isEmpty() ? QStringLiteral("0") : text, x) || !std::isfinite(x))
            throw TarvolaError(
                QStringLiteral("%1第%2行（%3）的值“%4”不是数值").arg(caption).arg(i + 1).arg(labels[i], text));
        // Every row is a size or a spacing: 0 or less folds the cap or its pads over.
        if (!(x > 0) || x > kNumberLimit)
            throw TarvolaError(
                QStringLiteral("%1第%2行（%3）的值“%4”%5")
                    .arg(caption)
                    .arg(i + 1)
                    .arg(labels[i], text, x > 0 ? QStringLiteral("超出范围") : QStringLiteral("必须大于0")));
        v << x;
    }
    return v;
}

TOLines GetDunMaoLunKuoOlines1(double W1, double W2)
{
    const double L = W1 - W2;
    TOLines o{TLine()};
    o << Seg(0, 0, L, 0) << Numbered({0, 0}, 1) << Numbered({L / 2, 0}, 2) << Numbered({L, 0}, 3);
    o << Seg(0, 0, 0, -W2) << Numbered({0, -W2}, 4);
    o << Seg(0, -W2, L, -W2) << Numbered({L / 2, -W2}, 5) << Numbered({L, -W2}, 6);
    o << Seg(L, 0, L, -W2);
    o << GetArcOfThreePoints({0, -W2}, {-W2 / 2, -W2 / 2}, {0, 0}) << Numbered({-W2 / 2, -W2 / 2}, 7);
    o << GetArcOfThreePoints({L, 0}, {L + W2 / 2, -W2 / 2}, {L, -W2}) << Numbered({L + W2 / 2, -W2 / 2}, 8);
    const TUserDefRect box = ExtentWithoutCircles(o);
    o << Numbered(box.CenterPoint(), 9);
    return o;
}

TOLines GetDunMaoLunKuoOlines2(double W1, double W2)
{
    TOLines o{TLine()};
    o << Seg(0, 0, W1, 0) << Numbered({0, 0}, 1) << Numbered({W1 / 2, 0}, 2) << Numbered({W1, 0}, 3);
    o << Seg(0, 0, 0, -W2) << Numbered({0, -W2}, 4);
    o << Seg(0, -W2, W1, -W2) << Numbered({W1 / 2, -W2}, 5);
    o << Seg(W1, 0, W1, -W2);
    o << Numbered({W1, -W2}, 6) << Numbered({0, -W2 / 2}, 7) << Numbered({W1 / 2, -W2 / 2}, 8)
      << Numbered({W1, -W2 / 2}, 9);
    return o;
}

TOLines GetDunMaoLunKuoOlines(int type, const QList<double>& v)
{
    const bool pairs = type == 4 || type == 5;
    const double W1 = v.value(pairs ? 4 : 3), W2 = v.value(pairs ? 5 : 4);
    return type % 2 == 0 ? GetDunMaoLunKuoOlines1(W1, W2) : GetDunMaoLunKuoOlines2(W1, W2);
}

namespace {

TOLines DoublePad(const TUserDefPoint& p0, double a, double b1, double b2)
{
    const TUserDefPoint p1{p0.X + a, p0.Y}, p2{p0.X, p0.Y - b2}, p3{p2.X + a, p2.Y}, p4{p2.X, p2.Y - b1},
        p5{p4.X + a, p4.Y};
    TOLines o{TLine()};
    o << GetLineFromTwoPoint(p0, p1) << GetLineFromTwoPoint(p2, p3) << GetLineFromTwoPoint(p4, p5)
      << GetLineFromTwoPoint(p0, p2) << GetLineFromTwoPoint(p1, p3) << GetLineFromTwoPoint(p2, p4)
      << GetLineFromTwoPoint(p3, p5);
    for (const TUserDefPoint& p : {p0, p1, p2, p3, p4, p5})
        o << CreateCircleLine(p, 0.1);
    return o;
}

TOLines RectPad(const TUserDefPoint& p0, double a, double b)
{
    const TUserDefPoint p1{p0.X + a, p0.Y}, p2{p0.X + a, p0.Y - b}, p3{p0.X, p0.Y - b};
    TOLines o{TLine()};
    o << GetLineFromTwoPoint(p0, p1) << GetLineFromTwoPoint(p1, p2) << GetLineFromTwoPoint(p2, p3)
      << GetLineFromTwoPoint(p3, p0);
    for (const TUserDefPoint& p : {p0, p1, p2, p3})
        o << CreateCircleLine(p, 0.1);
    return o;
}

TOLines Moved(const TOLines& o, double dx)
{
    TOLines m = o;
    MoveOlinesInPlace(m, dx, 0);
    return m;
}

} // namespace

TOLines GetDianShiOlines1(const TUserDefPoint& p0, double a, double b1, double b2, double W3, double W4, double d)
{
    const TOLines pad = DoublePad(p0, a, b1, b2);
    const double s1 = a + W3, s2 = s1 + a + W4 + d, s3 = s2 + a + W3;
    return MergeOlinesSetToOlines({TOLines(), pad, Moved(pad, s1), Moved(pad, s2), Moved(pad, s3)});
}

TOLines GetDianShiOlines2(const TUserDefPoint& p0, double a, double b1, double b2, double W3, double d)
{
    const TOLines pad = DoublePad(p0, a, b1, b2);
    return MergeOlinesSetToOlines({TOLines(), pad, Moved(pad, a + W3 + d)});
}

TOLines GetDianShiOlines3(const TUserDefPoint& p1, const TUserDefPoint& p2, double a1, double b1, double a2, double b2,
                          double W3, double W4, double d)
{
    const TOLines first = RectPad(p1, a2, b2), second = RectPad(p2, a1, b1);
    return MergeOlinesSetToOlines({TOLines(), first, Moved(first, a2 + W4 + d), second, Moved(second, a1 + W3 + d)});
}

TOLines GetDianShiOlinesOfType(int type, const QList<double>& v, const TUserDefPoint& T, double d)
{
    if (type == 4 || type == 5) {
        const double a1 = v.value(0), b1 = v.value(1), a2 = v.value(2), b2 = v.value(3), W2 = v.value(5),
                     W3 = v.value(6), W4 = v.value(7), W5 = v.value(8), W6 = v.value(9);
        return GetDianShiOlines3({T.X + W5, T.Y - W2 / 2 + b2}, {T.X + W6, T.Y - W2 / 2}, a1, b1, a2, b2, W3, W4, d);
    }
    const double a = v.value(0), b1 = v.value(1), b2 = v.value(2), W2 = v.value(4), W3 = v.value(5), W4 = v.value(6);
    if (type == 2 || type == 3)
        return GetDianShiOlines2({T.X + W4, T.Y - W2 / 2 + b2}, a, b1, b2, W3, d);
    // The end distance is W5; W4 is the gap between the two tracks' pads.
    const double W5 = v.value(7);
    return GetDianShiOlines1({T.X + W5, T.Y - W2 / 2 + b2}, a, b1, b2, W3, W4, d);
}

TOLines GetDunMaoOlinesAndDianShiOlines(const TOLines& edited, int type, const QList<double>& v)
{
    TOLines outline = GetDunMaoLunKuoOlines(type, v);
    const TUserDefRect own = ExtentWithoutCircles(outline);
    if (edited.size() > 1) {
        const TUserDefRect target = ExtentWithoutCircles(edited);
        outline = MoveOlines(outline, {own.Left, own.Top}, {target.Left, target.Top});
    }
    const TUserDefRect placed = ExtentWithoutCircles(outline);
    TOLines pads = GetDianShiOlinesOfType(type, v, {placed.Left, placed.Top}, 0);
    SetOlinesLineColor(kBlue, outline);
    SetOlinesLineColor(kGreen, pads);
    TOLines o = ConcatOlines(outline, pads);
    if (o.size() < 2)
        return o;
    SetOlinesUseTypeExceptTextAndArrow(kRailwayCapKind, o);
    TUserDefRect box = ExtentWithoutCircles(o);
    RotateOlinesAboutPoint({box.Right, box.Top}, o, -std::numbers::pi / 2);
    box = ExtentWithoutCircles(o);
    o = GetMirrorOlines(o, GetLineFromTwoPoint({box.Left, box.Bottom}, {box.Left, box.Top}));
    box = ExtentWithoutCircles(o);
    if (edited.size() > 1) {
        const TUserDefRect target = ExtentWithoutCircles(edited);
        o = MoveOlines(o, {box.Left, box.Bottom}, {target.Left, target.Bottom});
    }
    return o;
}

TOLines GetRotatedDunMaoLunKuoOlines(const TLine& axis, const TOLines& cap)
{
    TOLines o = cap;
    const TUserDefRect box = TOlinesHelper::GetLimit(o);
    RotateOlinesAboutPoint({(box.Left + box.Right) / 2, box.Bottom}, o, std::numbers::pi / 2);
    return PlaceOlinesOnLine(o, axis, 1);
}
