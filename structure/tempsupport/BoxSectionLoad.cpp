#include "tempsupport/BoxSectionLoad.h"

#include "frames/BoundFrames.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "lines/LineIntersections.h"
#include "loads/LoadObjects.h"
#include "loads/LoadRegions.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "sections/SectionRegions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSame = 1e-4;

struct TParams
{
    double q1, q2, q3, rou, u1, u2;
    explicit TParams(const TLine& l)
        : q1(GetLineValue(l, QStringLiteral("MuBan="))), q2(GetLineValue(l, QStringLiteral("RenQun="))),
          q3(GetLineValue(l, QStringLiteral("ZhengDao="))), rou(GetLineValue(l, QStringLiteral("RongZhong="))),
          u1(GetLineValue(l, QStringLiteral("U1="))), u2(GetLineValue(l, QStringLiteral("U2=")))
    {}
    double Load(double h) const { return (rou * h + q1) * u1 + (q3 + q2) * u2; }
};

[[noreturn]] void NoLoad() { throw TarvolaError(QStringLiteral("荷载参数全为0，无法绘制横向分布荷载")); }

double SectionArea(const TOLines& outline)
{
    const TOLines s = CreateSectionOlinesFromOutline(outline, false);
    return s.size() < 2 ? -1 : GetSectionDataOfSecOlines(s).Area;
}

// The areas of a strip's parts: the whole, or the parts at a four-line
// junction, or its closed loops.
QList<double> PartAreas(const TOLines& strip)
{
    const TOLinesSet junction = TBoxSectionLoad::GetCommonPointSectionOlinesSet(strip);
    if (junction.size() < 2) {
        const double a = SectionArea(strip);
        if (a >= 0)
            return {a};
    }
    QList<double> areas;
    if (junction.size() >= 2) {
        for (qsizetype i = 1; i < junction.size(); ++i)
            areas.append(GetSectionDataOfSecOlines(junction[i]).Area);
        return areas;
    }
    const TOLinesSet parts = GetOlinesClosedLoops(strip);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const double a = SectionArea(parts[i]);
        if (a > 0)
            areas.append(a);
    }
    return areas;
}

bool IsVertical(const TLine& l) { return !l.IsArc() && std::abs(l.Points[0].X - l.Points[1].X) <= 1e-9; }

} // namespace

TOLinesSet TBoxSectionLoad::GetCommonPointSectionOlinesSet(const TOLines& secOlines)
{
    return SplitDoubleCellSectionOlines(secOlines);
}

double TBoxSectionLoad::GetAreaBetweenTwoVerticaLine(const TOLines& mySecOlines, const TLine& verLine1,
                                                     const TLine& verLine2)
{
    const double a = verLine1.Points[0].X, b = verLine2.Points[0].X;
    const TOLines strip = CutSecOlinesBetweenVerticals(mySecOlines, std::min(a, b), std::max(a, b));
    double s = 0;
    for (double v : PartAreas(strip))
        s += v;
    return s;
}

TOLines TBoxSectionLoad::GetHorDistributedLoadOlines(const TOLines& sec) const
{
    const TParams p(orgDataLoadLine);
    QList<double> xs;
    const TOLines bounds = CreateSecRegionBoundLines(sec);
    for (qsizetype i = 1; i < bounds.size(); ++i) {
        const double x = GetLineStartPoint(bounds[i]).X;
        if (std::none_of(xs.begin(), xs.end(), [&](double v) { return std::abs(v - x) <= kSame; }))
            xs.append(x);
    }
    std::sort(xs.begin(), xs.end());
    if (xs.size() < 2)
        return {};
    TUserDefPoint base = GetOlinesBottomLeftPoint(sec);
    base.Y -= 2;
    const double pixels8 = ViewerLengthToUser(8);
    double qref = 0, pref = 0, href = 0;
    TOLinesSet trapezoids{TOLines()}, uniforms{TOLines()};
    for (qsizetype i = 0; i + 1 < xs.size(); ++i) {
        const TOLines strip = CutSecOlinesBetweenVerticals(sec, xs[i], xs[i + 1]);
        if (strip.size() < 2)
            continue;
        double hL = 0, hR = 0;
        GetOlinesLeftAndRightHeight(strip, hL, hR);
        const double w = GetOlinesWidth(strip);
        const QList<double> areas = PartAreas(strip);
        double g = 0;
        if (areas.size() == 1)
            g = RoundToDigits(p.rou * areas[0], 1);
        else
            for (double a : areas)
                g = RoundToDigits(g + p.rou * a, 1);
        const double load = RoundToDigits((g + p.q1 * w) * p.u1 + (p.q2 + p.q3) * w * p.u2, 1);
        const double q = w > 0 ? load / w : 0;
        const bool first = trapezoids.size() + uniforms.size() == 2;
        if (first) {
            if (!(q > 0) || !std::isfinite(q))
                NoLoad();
            qref = q;
        }
        const TLine baseLine = GetLineFromTwoPoint(base, {base.X + w, base.Y});
        base.X += w;
        const int n = int(RoundHalfEven(w / pixels8));
        TOLines obj;
        if (hL == hR) {
            CreateEleEvenLoadOlines(n > 2 ? n : 3, baseLine, obj, RoundToDigits(q, 1), 0.5 * q / qref);
            if (first) {
                pref = RoundToDigits(q, 1);
                href = 0.5;
            }
            uniforms.append(obj);
        } else {
            const double qL = RoundToDigits(p.Load(hL), 1), qR = RoundToDigits(p.Load(hR), 1);
            const double aL = 0.5 * qL / qref, aR = 0.5 * qR / qref;
            const TUserDefPoint s = GetLineStartPoint(baseLine), e = GetLineEndPoint(baseLine);
            TLine left = GetLineFromTwoPoint({s.X, s.Y + aL}, s), right = GetLineFromTwoPoint({e.X, e.Y + aR}, e);
            SetLineValue(left, QStringLiteral("p="), qL);
            SetLineValue(right, QStringLiteral("p="), qR);
            CreateDistributedLoadOlines(left, right, n > 1 ? n : 3, 0, 0, obj);
            if (first) {
                pref = qL;
                href = aL;
            }
            trapezoids.append(obj);
        }
    }
    TOLinesSet all = trapezoids;
    all.append(uniforms.mid(1));
    if (all.size() < 2)
        return {};
    const double bottom = GetOlinesSetBottomLine(all).Points[0].Y;
    TOLines d{TLine()};
    for (qsizetype i = 1; i < all.size(); ++i) {
        const TOLines moved = MoveOlinesByOffset(all[i], 0, bottom - GetOlinesBottomLine(all[i]).Points[0].Y);
        d.append(moved.mid(1));
    }
    SetLineValue(d[1], QStringLiteral("P="), pref);
    for (qsizetype i = 1; i < d.size(); ++i)
        if (IsVertical(d[i]) && GetLineLength(d[i]) > 1e-12) {
            std::swap(d[i].Points[0], d[i].Points[1]);
            SetLineValue(d[i], QStringLiteral("P="), RoundToDigits(GetLineLength(d[i]) / href * pref, 1));
            SetLineValue(d[i], QStringLiteral("Tag="), 1);
        }
    d.append(GetOlinesBottomLine(d));
    SetOlinesLineColor(255, d);
    SetOlinesUseTypeExceptTextAndArrow(kLineLoadKind, d);
    return d;
}

TOLines TBoxSectionLoad::GetHorDistributedAreaOlines(const TOLines& s, const TLine& loadLine)
{
    TOLines result{TLine()};
    if (s.size() < 2)
        return result;
    const TParams p(loadLine);
    const bool asLoad = GetLineValue(s[1], QStringLiteral("Load=")) == 1;
    const bool noSteps = GetLineValue(s[1], QStringLiteral("NotNeed=")) == 1;
    const TLine baseLine = GetOlinesBottomLine(s);
    const double y0 = baseLine.Points[0].Y;
    QList<double> vertices;
    for (qsizetype i = 1; i < s.size(); ++i)
        for (const TUserDefPoint& e : {GetLineStartPoint(s[i]), GetLineEndPoint(s[i])})
            vertices.append(e.X);
    std::sort(vertices.begin(), vertices.end());
    vertices.erase(std::unique(vertices.begin(), vertices.end(), [](double a, double b) { return b - a <= kSame; }),
                   vertices.end());
    const double c = p.Load(1.8);
    if (asLoad && !(c > 0))
        NoLoad();
    const double k = asLoad ? 1.8 / c : 1;
    QList<double> xs;
    for (qsizetype i = 0; i < vertices.size(); ++i) {
        xs.append(vertices[i]);
        if (i + 1 < vertices.size()) {
            const double gap = vertices[i + 1] - vertices[i];
            if (gap > 0.3 + 1e-12) {
                const int parts = TruncToInt(gap / 0.3) + 1;
                for (int j = 1; j < parts; ++j)
                    xs.append(vertices[i] + gap * j / parts);
            }
        }
    }
    double last = 0;
    const auto depth = [&](double x) {
        const TLine probe = GetLineFromTwoPoint({x, y0 - 100}, {x, y0 + 100 + GetOlinesHeight(s)});
        QList<double> ys;
        for (qsizetype i = 1; i < s.size(); ++i) {
            const TPointsSet pts = GetLinesIntersectionPoints(probe, s[i]);
            for (qsizetype j = 1; j < pts.size(); ++j)
                if (std::none_of(ys.begin(), ys.end(), [&](double y) { return std::abs(y - pts[j].Y) <= kSame; }))
                    ys.append(pts[j].Y);
        }
        std::sort(ys.begin(), ys.end());
        if (ys.size() == 1)
            last = 0;
        else if (ys.size() == 2)
            last = ys[1] - ys[0];
        else if (ys.size() == 3)
            last = ys[2] - ys[0];
        else if (ys.size() == 4)
            last = ys[1] - ys[0] + ys[3] - ys[2];
        double d = last;
        if (asLoad)
            d = p.Load(d) * k;
        return RoundToDigits(d, 4);
    };
    const auto add = [&](const TUserDefPoint& a, const TUserDefPoint& b, int ver) {
        if (std::hypot(a.X - b.X, a.Y - b.Y) < 1e-6)
            return;
        TLine l = GetLineFromTwoPoint(a, b);
        if (ver >= 0)
            SetLineValue(l, QStringLiteral("Ver="), ver);
        result.append(l);
    };
    for (qsizetype i = 0; i + 1 < xs.size(); ++i) {
        const double dL = depth(xs[i] + 0.0002), dR = depth(xs[i + 1] - 0.0002);
        const TUserDefPoint pi{xs[i], y0}, pj{xs[i + 1], y0};
        add(pi, {pi.X, y0 + dL}, 1);
        add(pj, {pj.X, y0 + dR}, i + 2 == xs.size() ? 0 : 1);
        if (i > 0 && !noSteps) {
            const double dJ = depth(xs[i] - 0.0002);
            if (dJ != dL)
                add({pi.X, y0 + dJ}, {pi.X, y0 + dL}, -1);
        }
        add({pi.X, y0 + dL}, {pj.X, y0 + dR}, -1);
    }
    if (result.size() > 1)
        SetLineValue(result[1], QStringLiteral("Ver="), 0);
    if (result.size() > 2)
        SetLineValue(result[result.size() - 2], QStringLiteral("Ver="), 0);
    for (qsizetype i = 1; i < result.size(); ++i)
        if (IsVertical(result[i]) && std::any_of(vertices.begin(), vertices.end(), [&](double v) {
                return std::abs(v - result[i].Points[0].X) <= kSame;
            }))
            SetLineValue(result[i], QStringLiteral("Tag="), 1);
    TOLines o{TLine(), baseLine};
    o.append(result.mid(1));
    SetOlinesLineColor(255, o);
    return o;
}

TOLines TBoxSectionLoad::GetHorDistributedLoadOlinesEx(const TOLines& mySecOlines, const TLine& myDataLoadLine)
{
    // The caller's section stays as it is: the step-free diagram is drawn of a copy.
    TOLines copy = mySecOlines;
    if (copy.size() > 1)
        SetLineValue(copy[1], QStringLiteral("NotNeed="), 1);
    const TOLines d = GetHorDistributedAreaOlines(copy, myDataLoadLine);
    const TParams p(myDataLoadLine);
    const double scale = p.Load(GetOlinesHeight(d));
    if (!(scale > 0))
        NoLoad();
    const double k = 1.8 / scale;
    TOLines o{TLine(), GetOlinesBottomLine(d)};
    QList<TUserDefPoint> tops;
    for (qsizetype i = 1; i < d.size(); ++i)
        if (IsVertical(d[i])) {
            const double load = p.Load(GetLineLength(d[i]));
            TLine a = d[i];
            const TUserDefPoint s = GetLineStartPoint(d[i]);
            a.Points[1].X = s.X;
            a.Points[1].Y = s.Y + RoundToDigits(load * k, 4);
            SetLineValue(a, QStringLiteral("P="), RoundToDigits(load, 1));
            o.append(a);
            tops.append(GetLineEndPoint(a));
        }
    for (qsizetype i = 0; i + 1 < tops.size(); ++i)
        if (std::hypot(tops[i].X - tops[i + 1].X, tops[i].Y - tops[i + 1].Y) > 1e-9)
            o.append(GetLineFromTwoPoint(tops[i], tops[i + 1]));
    SetOlinesLineColor(255, o);
    SetOlinesUseTypeExceptTextAndArrow(kLineLoadKind, o);
    return o;
}
