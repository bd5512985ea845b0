#include "builders/GirderSegments.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"

#include <cmath>
#include <algorithm>
#include <functional>

namespace {

constexpr TColor kSegmentColor = 0xFF0000;

double Item(const QList<double>& a, int i) { return i < a.size() ? a[i] : 0; }

TUserDefPoint Plus(const TUserDefPoint& p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }

// The end-section array from the keys prefix1..prefix15 of `keys`.
QList<double> SectionData(const TOLines& segment, const TLine& keys, const QString& prefix)
{
    QList<double> out(18, 0.0);
    if (segment.size() < 3)
        return out;
    auto d = [&](int i) { return GetLineValue(keys, prefix + QString::number(i) + QLatin1Char('=')); };
    const double t1 = GetLineValue(segment[1], QStringLiteral("t1="));
    const double t2 = GetLineValue(segment[1], QStringLiteral("t2="));
    double depth = d(14);
    if (std::lround(GetLineValue(segment[2], QStringLiteral("LG="))) == 1)
        depth -= (2 * d(4) + d(10)) / 2 * t2 / 100;
    const double items[18] = {0,    depth, d(10), d(7), d(13), d(4), d(1),  d(11), d(12),
                              d(6), d(8),  d(2),  d(5), d(9),  t1,   d(15), t2,    d(3)};
    for (int i = 1; i < 18; ++i)
        out[i] = items[i];
    return out;
}

double SegmentsLength(const TOLines& o)
{
    double l = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        l += GetLineLength(o[i]);
    return l;
}

// Every segment from its start moved by f(s0) to its end moved by f(s1).
void ParabolicOffset(const TOLines& segments, TOLines& result, const std::function<double(double)>& f)
{
    TOLines out{TLine()};
    double s0 = 0;
    for (qsizetype i = 1; i < segments.size(); ++i) {
        const double s1 = s0 + GetLineLength(segments[i]);
        out.append(GetLineFromTwoPoint(GetLineStartPoint(GetParallelLine(segments[i], f(s0))),
                                       GetLineEndPoint(GetParallelLine(segments[i], f(s1)))));
        s0 = s1;
    }
    result = out;
}

// Every segment end carried along its normal onto the arc.
void ArcOffset(const TOLines& segments, TOLines& result, double x, const TLine& arc)
{
    TOLines out{TLine()};
    auto onArc = [&](const TUserDefPoint& from, const TUserDefPoint& to) {
        const TPointsSet p = GetLinesIntersectionPoints(GetLineFromTwoPoint(from, to), arc);
        if (p.size() < 2)
            throw TarvolaError(QStringLiteral("梁底曲线计算失败：节段端点的法线与圆弧无交点"));
        return p[1];
    };
    for (qsizetype i = 1; i < segments.size(); ++i) {
        const TLine& s = segments[i];
        const TLine far = GetParallelLine(s, 2 * x);
        out.append(GetLineFromTwoPoint(onArc(GetLineStartPoint(s), GetLineStartPoint(far)),
                                       onArc(GetLineEndPoint(s), GetLineEndPoint(far))));
    }
    result = out;
}

void Unmoved(const TOLines& segments, TOLines& result)
{
    ParabolicOffset(segments, result, [](double) { return 0.0; });
}

TLine Chord(const TOLines& segments)
{
    return GetLineFromTwoPoint(GetLineStartPoint(segments[1]), GetLineEndPoint(segments[segments.size() - 1]));
}

} // namespace

TOLines CreateEleSegOlines(const TUserDefPoint& p, const QList<double>& left, const QList<double>& right, double t1,
                           double t2, double t3)
{
    const TUserDefPoint a = Plus(p, t3, 0);
    const TUserDefPoint c = Plus(a, 0, -Item(right, 14));
    const TUserDefPoint b = Plus(p, 0, -Item(left, 14));
    TLine top = GetLineFromTwoPoint(p, a);
    for (int i = 1; i <= 15; ++i)
        SetLineValue(top, QStringLiteral("d%1=").arg(i), Item(left, i));
    SetLineValue(top, QStringLiteral("t1="), t1);
    SetLineValue(top, QStringLiteral("t2="), t2);
    SetLineValue(top, QStringLiteral("t3="), t3);
    TLine end = GetLineFromTwoPoint(a, c);
    for (int i = 1; i <= 15; ++i)
        SetLineValue(end, QStringLiteral("r%1=").arg(i), Item(right, i));
    TOLines o{TLine(),
              top,
              end,
              GetLineFromTwoPoint(c, b),
              GetLineFromTwoPoint(p, b),
              GetLineFromTwoPoint(Plus(p, 0, -Item(left, 7)), Plus(a, 0, -Item(right, 7))),
              GetLineFromTwoPoint(Plus(c, 0, Item(right, 13)), Plus(b, 0, Item(left, 13)))};
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kGirderSegmentKind;
        o[i].LineColor = kSegmentColor;
    }
    return o;
}

QList<double> GetEleSegLeftSecData(const TOLines& segment)
{
    return segment.size() < 3 ? QList<double>(18, 0.0) : SectionData(segment, segment[1], QStringLiteral("d"));
}

QList<double> GetEleSegRightSecData(const TOLines& segment)
{
    return segment.size() < 3 ? QList<double>(18, 0.0) : SectionData(segment, segment[2], QStringLiteral("r"));
}

void GetParabolicOffsetOlinesFullSpan(const TOLines& segments, TOLines& result, double x)
{
    const double l = SegmentsLength(segments);
    if (l <= 0)
        return Unmoved(segments, result);
    ParabolicOffset(segments, result, [=](double s) { return 4 * x / l * (s - s * s / l); });
}

void GetParabolicOffsetOlinesNegativeHalf(const TOLines& segments, TOLines& result, double x)
{
    const double l = SegmentsLength(segments);
    if (l <= 0)
        return Unmoved(segments, result);
    ParabolicOffset(segments, result, [=](double s) { return 2 * x / l * (s - s * s / (2 * l)); });
}

void GetParabolicOffsetOlinesPositiveHalf(const TOLines& segments, TOLines& result, double x)
{
    const double l = SegmentsLength(segments);
    if (l <= 0)
        return Unmoved(segments, result);
    ParabolicOffset(segments, result, [=](double s) { return 2 * x / l * ((l + s) - (l + s) * (l + s) / (2 * l)); });
}

void GetArcOffsetOlinesFullSpan(const TOLines& segments, TOLines& result, double x)
{
    if (segments.size() < 2 || x == 0)
        return Unmoved(segments, result);
    const TLine c = Chord(segments);
    const TUserDefPoint mid = GetLineEndPoint(GetParallelLine(CutLineToLength(c, GetLineLength(c) / 2), x));
    ArcOffset(segments, result, x, GetArcOfThreePoints(GetLineStartPoint(c), mid, GetLineEndPoint(c)));
}

void GetArcOffsetOlinesNegativeHalf(const TOLines& segments, TOLines& result, double x)
{
    if (segments.size() < 2 || x == 0)
        return Unmoved(segments, result);
    const TLine c = Chord(segments);
    const TLine twice = ExtendLineAtEnd(c, GetLineLength(c));
    const TUserDefPoint top = GetLineEndPoint(GetParallelLine(c, x));
    ArcOffset(segments, result, x, GetArcOfThreePoints(GetLineStartPoint(c), top, GetLineEndPoint(twice)));
}

void GetArcOffsetOlinesPositiveHalf(const TOLines& segments, TOLines& result, double x)
{
    if (segments.size() < 2 || x == 0)
        return Unmoved(segments, result);
    const TLine c = Chord(segments);
    const TLine twice = ExtendLineAtStart(c, GetLineLength(c));
    const TUserDefPoint top = GetLineStartPoint(GetParallelLine(c, x));
    ArcOffset(segments, result, x, GetArcOfThreePoints(GetLineStartPoint(twice), top, GetLineEndPoint(c)));
}

namespace {

// The numeric text holds `key` where GetLineValue finds it.
bool HasKey(const TLine& line, const QString& key) { return NumericText(line).contains(key); }

void CopyKey(const TLine& from, const QString& fromKey, TOLines& to, const QString& toKey)
{
    if (HasKey(from, fromKey))
        SetLineValue(to[1], toKey, GetLineValue(from, fromKey));
}

QList<double> EndArray(const TLine& line, QChar prefix)
{
    QList<double> a(16, 0.0);
    for (int i = 1; i <= 15; ++i)
        a[i] = GetLineValue(line, QString(prefix) + QString::number(i) + QLatin1Char('='));
    return a;
}

} // namespace

TOLines GetMirrorEleSegOlines(const TLine& axis, const TOLines& s)
{
    if (s.size() < 3)
        return {};
    const TLine& top = s[1];
    TOLines m = CreateEleSegOlines(GetMirrorPoint(GetLineEndPoint(top), axis), EndArray(s[2], QLatin1Char('r')),
                                   EndArray(top, QLatin1Char('d')), GetLineValue(top, QStringLiteral("t1=")),
                                   GetLineValue(top, QStringLiteral("t2=")), GetLineValue(top, QStringLiteral("t3=")));
    for (const char* key : {"CB=", "lq=", "HLD=", "Zero=", "Side=", "sgb=", "dyh=", "SegL="})
        CopyKey(top, QString::fromLatin1(key), m, QString::fromLatin1(key));
    for (const char* key : {"Height", "TopH", "BtmH", "WebW"}) {
        const QString a = QString::fromLatin1(key) + QLatin1Char('=');
        const QString b = QString::fromLatin1(key) + QStringLiteral("1=");
        CopyKey(top, a, m, b);
        CopyKey(top, b, m, a);
    }
    if (HasKey(s[2], QStringLiteral("LG=")))
        SetLineValue(m[2], QStringLiteral("LG="), GetLineValue(s[2], QStringLiteral("LG=")));
    return m;
}

TOLinesSet GetMirrorSegOlinesSet(const TLine& axis, const TOLinesSet& segments)
{
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < segments.size(); ++i)
        if (segments[i].size() >= 3)
            out.append(GetMirrorEleSegOlines(axis, segments[i]));
    return out;
}

TOLinesSet GetArrangedEleOlinesSet(const TOLinesSet& segments)
{
    QList<std::pair<TUserDefPoint, qsizetype>> corners;
    for (qsizetype i = 1; i < segments.size(); ++i) {
        if (segments[i].size() < 2)
            continue;
        const TOlinesLimit l = GetOlinesLimit(segments[i]);
        const TUserDefPoint c{l.MinX, l.MaxY};
        bool repeated = false;
        for (const auto& [p, k] : corners)
            repeated = repeated || (std::abs(p.X - c.X) < 1e-4 && std::abs(p.Y - c.Y) < 1e-4);
        if (!repeated)
            corners.append({c, i});
    }
    std::stable_sort(corners.begin(), corners.end(),
                     [](const auto& a, const auto& b) { return a.first.X < b.first.X; });
    TOLinesSet out{TOLines()};
    for (const auto& [p, k] : corners)
        out.append(segments[k]);
    return out;
}
