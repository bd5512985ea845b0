#include "bars/ContinuousBeam.h"

#include "builders/EleNumbering.h"
#include "model/FrameModel.h"
#include "loads/LoadObjects.h"
#include "frames/BoundFrames.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pick/PickOlines.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kJX = QStringLiteral("JX=");
constexpr double kMaxBeamLength = 500;
constexpr int kMaxElements = 100000;

int JX(const TOLines& o) { return TruncToInt(GetLineValue(o[1], kJX)); }

// Where a load acts: the head of a straight arrow, the centre of a moment arc.
TUserDefPoint LoadPoint(const TLine& l) { return l.IsArc() ? l.po : l.ExtractPoint(1); }

// Sorted by X, points closer than 1e-4 once.
void Arrange(QList<TUserDefPoint>& pts)
{
    std::stable_sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
    QList<TUserDefPoint> r;
    for (const TUserDefPoint& p : pts)
        if (r.isEmpty() || !IsSamePoint(r.last(), p))
            r.append(p);
    pts = r;
}

TOLines MovedBy(TOLines o, double dx, double dy)
{
    MoveOlinesInPlace(o, dx, dy);
    return o;
}

// The point where the segments a and b cross (as infinite lines); false when
// they are parallel.
bool CrossPoint(const TLine& a, const TLine& b, TUserDefPoint& p)
{
    const TUserDefPoint a1 = a.ExtractPoint(0), a2 = a.ExtractPoint(1);
    const TUserDefPoint b1 = b.ExtractPoint(0), b2 = b.ExtractPoint(1);
    const double d1x = a2.X - a1.X, d1y = a2.Y - a1.Y, d2x = b2.X - b1.X, d2y = b2.Y - b1.Y;
    const double den = d1x * d2y - d1y * d2x;
    if (std::abs(den) < 1e-12)
        return false;
    const double t = ((b1.X - a1.X) * d2y - (b1.Y - a1.Y) * d2x) / den;
    p = {a1.X + t * d1x, a1.Y + t * d1y};
    return true;
}

// The codes of the two pieces of an element of code f cut at a load.
std::pair<int, int> PieceCodes(int f)
{
    switch (f) {
    case 0: return {3, 5};
    case 1: return {4, 6};
    case 3:
    case 4: return {f, 2};
    case 5:
    case 6: return {2, f};
    default: return {f, f};
    }
}

} // namespace

TOLinesSet CreateContinuousBeamModel(const TContinuousBeamSketch& s)
{
    const double h = s.maxElementLength;
    if (!(h > 0) || !std::isfinite(h))
        throw TarvolaError(QStringLiteral("单元最大长度应大于0！"));
    TOLines R;
    GetNearestOlinesOfPoint(s.P0, s.frames, R);
    if (R.size() < 2)
        throw TarvolaError(QStringLiteral("荷载不在矩形框内，无法创建模型！"));

    TOLinesSet markers{TOLines()};
    for (qsizetype i = 1; i < s.markers.size(); ++i)
        if (s.markers[i].size() > 1)
            markers.append(s.markers[i]);
    bool hasBoundary = false;
    for (qsizetype i = 1; i < markers.size(); ++i)
        hasBoundary = hasBoundary || JX(markers[i]) == 3;
    if (s.elements.size() == 2 && s.elements[1].size() > 1 && !hasBoundary) {
        const TLine top = GetOlinesTopLine(s.elements[1]);
        for (int e = 0; e < 2; ++e) {
            const TUserDefPoint p = top.ExtractPoint(e);
            TLine l = GetLineFromTwoPoint({p.X, p.Y - 4}, {p.X, p.Y + 4});
            l.LineGroupUseType = kMultiIndicatorLineKind;
            SetLineValue(l, kJX, 3);
            markers.append({TLine(), l});
        }
    }
    for (qsizetype i = 1; i < s.supports.size(); ++i)
        if (s.supports[i].size() > 1) {
            TOLines o = s.supports[i];
            for (qsizetype k = 1; k < o.size(); ++k)
                SetLineValue(o[k], kJX, 1);
            markers.append(o);
        }
    if (markers.size() - 1 < 2)
        throw TarvolaError(kTooFewMarkersMessage);

    const TLine bottom = GetParallelLine(GetOlinesBottomLine(R), -1);
    const double baseY = std::min(bottom.Points[0].Y, bottom.Points[1].Y);
    QList<TUserDefPoint> all, sup, load, bound;
    auto add = [&](double x, int jx) {
        const TUserDefPoint p{x, baseY};
        all.append(p);
        if (jx == 1)
            sup.append(p);
        else if (jx == 2)
            load.append(p);
        else if (jx == 3)
            bound.append(p);
    };
    for (qsizetype i = 1; i < markers.size(); ++i)
        add(markers[i][1].ExtractPoint(0).X, JX(markers[i]));
    for (qsizetype i = 1; i < s.loads.size(); ++i)
        if (s.loads[i].size() > 1)
            add(LoadPoint(s.loads[i][1]).X, 2);
    if (!bound.isEmpty() && bound.size() != 2)
        throw TarvolaError(kBoundaryCountMessage);
    for (QList<TUserDefPoint>* l : {&all, &sup, &load, &bound})
        Arrange(*l);
    if (bound.size() == 1)
        throw TarvolaError(kBoundaryCountMessage);
    TUserDefPoint first = all.first(), last = all.last();
    if (last.X - first.X > kMaxBeamLength)
        throw TarvolaError(kBeamTooLongMessage);
    if (bound.size() == 2) {
        first = bound[0];
        last = bound[1];
    }
    auto inside = [&](const TUserDefPoint& p) { return p.X >= first.X - 1e-9 && p.X <= last.X + 1e-9; };
    for (QList<TUserDefPoint>* l : {&all, &sup, &load})
        l->removeIf([&](const TUserDefPoint& p) { return !inside(p); });

    TOLines ele{TLine()};
    qsizetype count = 0;
    for (qsizetype i = 0; i + 1 < all.size(); ++i) {
        const double Ls = all[i + 1].X - all[i].X;
        const double n = std::max(1.0, std::ceil(Ls / h - 1e-9));
        count += qsizetype(n);
        if (count > kMaxElements)
            throw TarvolaError(QStringLiteral("单元最大长度太小，单元数量超过100000，无法创建模型！"));
        const TOLines pieces = GetEvenDividedOlinesOfLine(GetLineFromTwoPoint(all[i], all[i + 1]), int(n));
        for (qsizetype k = 1; k < pieces.size(); ++k) {
            TLine l = pieces[k];
            l.LineGroupUseType = kEleObjectKind;
            ele.append(l);
        }
    }
    TOLinesSet result{TOLines()};
    result.append(SortAndNumberEleOlines(ele, true));

    for (const TUserDefPoint& p : load) {
        bool drawn = false;
        for (qsizetype i = 1; i < s.loads.size(); ++i) {
            if (s.loads[i].size() < 2)
                continue;
            const TUserDefPoint at = LoadPoint(s.loads[i][1]);
            if (std::abs(at.X - p.X) > 1e-5)
                continue;
            // The drawn load as it is, its point moved onto the beam.
            result.append(MovedBy(s.loads[i], p.X - at.X, p.Y - at.Y));
            drawn = true;
        }
        if (!drawn) {
            TLine arrow;
            CreateConcentratedLoadLine(GetLineFromTwoPoint({p.X, p.Y + 0.8}, p), arrow, 20, 0);
            result.append({TLine(), arrow});
        }
    }
    for (qsizetype i = 0; i < sup.size(); ++i)
        result.append(CreateSupportOlines(i == 0 ? 2 : 1, GetLineFromTwoPoint(sup[i], {sup[i].X, sup[i].Y - 0.3})));

    const double dy = baseY - GetOlinesSetTopLeftPoint(result).Y;
    for (qsizetype i = 1; i < result.size(); ++i)
        MoveOlinesInPlace(result[i], 0, dy);
    return result;
}

TDroppedLoads DropLoadsOntoElements(const TOLinesSet& loads, const TOLinesSet& elements)
{
    if (elements.size() != 2 || elements[1].size() < 2)
        throw TarvolaError(kOneElementObjectMessage);
    TDroppedLoads r;
    r.oldElementFirstLine = elements[1][1];
    r.oldLoads = loads;
    r.newLoads = {TOLines()};
    TOLines E = elements[1];
    for (qsizetype i = 1; i < loads.size(); ++i) {
        if (loads[i].size() < 2)
            continue;
        TOLines load = loads[i];
        const TUserDefPoint end = load[1].ExtractPoint(1);
        // Straight down (or up) onto the nearest element line below or above.
        bool found = false;
        TUserDefPoint best;
        for (qsizetype k = 1; k < E.size(); ++k) {
            const TLine& l = E[k];
            const TUserDefPoint a = l.ExtractPoint(0), b = l.ExtractPoint(1);
            if (std::abs(b.X - a.X) < 1e-12 || end.X < std::min(a.X, b.X) - 1e-9 || end.X > std::max(a.X, b.X) + 1e-9)
                continue;
            const TUserDefPoint p{end.X, a.Y + (end.X - a.X) / (b.X - a.X) * (b.Y - a.Y)};
            if (std::abs(p.Y - end.Y) > 1000)
                continue;
            if (!found || std::abs(p.Y - end.Y) < std::abs(best.Y - end.Y)) {
                best = p;
                found = true;
            }
        }
        if (found)
            MoveOlinesInPlace(load, 0, best.Y - end.Y);
        r.newLoads.append(load);

        const TLine& ll = load[1];
        bool atJoint = false;
        for (const TUserDefPoint& p : {ll.ExtractPoint(0), ll.ExtractPoint(1)})
            for (qsizetype k = 1; k < E.size(); ++k)
                atJoint = atJoint || IsSamePoint(E[k].ExtractPoint(0), p) || IsSamePoint(E[k].ExtractPoint(1), p);
        if (atJoint)
            continue;
        for (const TUserDefPoint& p : {ll.ExtractPoint(0), ll.ExtractPoint(1)}) {
            const TOLines at = FrameGeo::LinesAtPoint(p, E);
            if (at.size() != 2)
                continue;
            const TLine L = at[1];
            const TLine longer = ExtendLineAtEnd(ExtendLineAtStart(ll, 10), 10);
            TUserDefPoint x;
            if (!CrossPoint(longer, L, x))
                continue;
            TLine p1 = L, p2 = L;
            p1.SetPoint(1, x);
            p2.SetPoint(0, x);
            const auto [c1, c2] = PieceCodes(TruncToInt(GetLineValue(L, QStringLiteral("!="))));
            SetLineValue(p1, QStringLiteral("!="), c1);
            SetLineValue(p2, QStringLiteral("!="), c2);
            TOLines next{E.value(0)};
            for (qsizetype k = 1; k < E.size(); ++k)
                if (!IsGeometricSameLine(E[k], L))
                    next.append(E[k]);
            next.append(p1);
            next.append(p2);
            E = SortAndNumberEleOlines(next, false);
        }
    }
    r.newElements = E;
    return r;
}
