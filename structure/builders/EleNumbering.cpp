#include "builders/EleNumbering.h"

#include "model/FrameModel.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/NumberText.h"
#include "sections/EachPropertyText.h"
#include "sections/ShearCoefficient.h"
#include "sections/EleSecProperty.h"
#include "sections/SteelSections.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using P = TUserDefPoint;

P Start(const TLine& l) { return GetLineStartPoint(l); }
P End(const TLine& l) { return GetLineEndPoint(l); }
QList<TLine> Lines(const TOLines& o) { return o.mid(1); }
TOLines Object(const QList<TLine>& l)
{
    TOLines o{TLine()};
    o.append(l);
    return o;
}

bool IsHorizontal(const TLine& l) { return std::abs(End(l).Y - Start(l).Y) <= 1e-6; }
bool IsVertical(const TLine& l) { return std::abs(End(l).X - Start(l).X) <= 1e-6; }

// The ends of lines sorted by X, to find the ends at a point without
// testing every line: IsSamePoint holds only within 1e-4 in X, so the ends
// of a point lie in a short run. Unusable (every line is tested then) where
// an end is not finite.
class TLineEnds
{
public:
    explicit TLineEnds(const QList<TLine>& lines)
    {
        m_ends.reserve(size_t(2 * lines.size()));
        for (qsizetype k = 0; k < lines.size(); ++k)
            for (const bool start : {true, false}) {
                const P p = start ? Start(lines[k]) : End(lines[k]);
                if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
                    m_ends.clear();
                    m_usable = false;
                    return;
                }
                m_ends.push_back({p.X, k, start});
            }
        std::sort(m_ends.begin(), m_ends.end(), [](const TEnd& a, const TEnd& b) { return a.x < b.x; });
    }
    bool Usable() const { return m_usable; }
    // f(k, start) for every end of line k that may be p (a superset of
    // those IsSamePoint takes), in no particular order.
    template <typename F>
    void Near(const P& p, F f) const
    {
        auto it =
            std::lower_bound(m_ends.begin(), m_ends.end(), p.X - 2e-4, [](const TEnd& e, double x) { return e.x < x; });
        for (; it != m_ends.end() && it->x <= p.X + 2e-4; ++it)
            f(it->line, it->start);
    }

private:
    struct TEnd
    {
        double x;
        qsizetype line;
        bool start;
    };
    std::vector<TEnd> m_ends;
    bool m_usable = true;
};

// The lines as one end-to-end chain, each turned to follow it, line 1 keeping
// its direction; empty when they branch or fall apart. Kinds and keys are kept.
QList<TLine> ArrangeChain(const QList<TLine>& lines)
{
    const qsizetype n = lines.size();
    if (n == 0)
        return {};
    const TLineEnds ends(lines);
    const bool indexed = ends.Usable();
    // The ends at p: f(k, start) for each end of line k IsSamePoint takes.
    const auto forEachEndAt = [&](const P& p, auto f) {
        const auto at = [&](qsizetype k, bool start) {
            if (IsSamePoint(start ? Start(lines[k]) : End(lines[k]), p))
                f(k, start);
        };
        if (indexed && std::isfinite(p.X))
            ends.Near(p, at);
        else
            for (qsizetype k = 0; k < n; ++k) {
                at(k, true);
                at(k, false);
            }
    };
    const auto degree = [&](const P& p) {
        int d = 0;
        forEachEndAt(p, [&](qsizetype, bool) { ++d; });
        return d;
    };
    for (const TLine& l : lines)
        if (degree(Start(l)) > 2 || degree(End(l)) > 2)
            return {};
    // Walk back from the start of line 1 to the chain's first point (round a
    // closed loop to the end of line 1): the last unused line at the head.
    QList<bool> used(n, false);
    P head = Start(lines[0]);
    used[0] = true;
    for (qsizetype steps = 0; steps < n; ++steps) {
        qsizetype next = -1;
        forEachEndAt(head, [&](qsizetype k, bool) {
            if (!used[k])
                next = std::max(next, k);
        });
        if (next < 0)
            break;
        used[next] = true;
        head = IsSamePoint(Start(lines[next]), head) ? End(lines[next]) : Start(lines[next]);
    }
    QList<TLine> chain;
    used.fill(false);
    P cur = head;
    for (qsizetype steps = 0; steps < n; ++steps) {
        // Line 1 first when it leaves here, so that it keeps its direction:
        // the first unused line starting here, else the first ending here.
        qsizetype fromStart = -1, fromEnd = -1;
        forEachEndAt(cur, [&](qsizetype k, bool start) {
            if (used[k])
                return;
            qsizetype& first = start ? fromStart : fromEnd;
            if (first < 0 || k < first)
                first = k;
        });
        const qsizetype next = fromStart >= 0 ? fromStart : fromEnd;
        if (next < 0)
            return {};
        used[next] = true;
        const TLine l = IsSamePoint(Start(lines[next]), cur) ? lines[next] : BuildReverseLine(lines[next]);
        chain.append(l);
        cur = End(l);
    }
    return chain;
}

QList<TLine> Reversed(const QList<TLine>& chain)
{
    QList<TLine> r;
    for (qsizetype i = chain.size() - 1; i >= 0; --i)
        r.append(BuildReverseLine(chain[i]));
    return r;
}

// Lines whose ends and middle lie within half a band width of the infinite
// line through `axis`.
bool InBand(const TLine& l, const TLine& axis, double half)
{
    return GetDistanceOfPointToLine(axis, Start(l)) <= half && GetDistanceOfPointToLine(axis, End(l)) <= half &&
           GetDistanceOfPointToLine(axis, GetLineMiddlePoint(l)) <= half;
}

// Chain groups along horizontal (or vertical) lines, taken out of `rest`.
QList<QList<TLine>> ExtractChainGroups(QList<TLine>& rest, bool horizontal)
{
    QList<QList<TLine>> groups;
    qsizetype i = 0;
    while (i < rest.size()) {
        const TLine& l = rest[i];
        if (IsCurvedLine(l) || !(horizontal ? IsHorizontal(l) : IsVertical(l))) {
            ++i;
            continue;
        }
        const TLine axis = ExtendLine(CopyAsStraightLine(l), 1000, 1000);
        QList<TLine> band;
        QList<qsizetype> idx;
        for (qsizetype k = 0; k < rest.size(); ++k)
            if (InBand(rest[k], axis, 0.05)) {
                band.append(rest[k]);
                idx.append(k);
            }
        const QList<TLine> chain = ArrangeChain(band);
        if (chain.isEmpty())
            break; // the search ends at a band that is not one chain
        for (qsizetype k = idx.size() - 1; k >= 0; --k)
            rest.removeAt(idx[k]);
        groups.append(chain);
        i = 0;
    }
    return groups;
}

// Orders groups by the distance of their start from the reference line.
void SortGroupsByDistance(QList<QList<TLine>>& groups, const TLine& ref)
{
    std::stable_sort(groups.begin(), groups.end(), [&](const QList<TLine>& a, const QList<TLine>& b) {
        return GetDistanceOfPointToLine(ref, Start(a.first())) < GetDistanceOfPointToLine(ref, Start(b.first())) - 1e-4;
    });
}

// Numbers the ordered lines: joints as first met, start joint below end joint.
TOLines Number(const QList<TLine>& ordered)
{
    TOLines o = Object(ordered);
    QList<P> joints;
    const auto joint = [&](const P& p) {
        for (qsizetype j = 0; j < joints.size(); ++j)
            if (GetDistanceOfTwoPoint(joints[j], p) < 1e-4)
                return int(j + 1);
        joints.append(p);
        return int(joints.size());
    };
    for (qsizetype k = 1; k < o.size(); ++k) {
        const int a = joint(Start(o[k])), b = joint(End(o[k]));
        TLine& l = o[k];
        l.LineGroupTag = int(k);
        l.tag1 = a;
        l.tag2 = b;
        if (b < a) {
            l = BuildReverseLine(l);
            l.tag1 = b;
            l.tag2 = a;
        }
    }
    return o;
}

void Colour(TOLines& o) { SetOlinesLineColor(kNumberedEleColor, o); }

// The two parts of a line split at p, keeping its keys; release codes of the
// parts from the table of the split kind.
QList<TLine> SplitAt(const TLine& l, const P& p, bool atSupport)
{
    TLine a = SetLineEnds(l, Start(l), p), b = SetLineEnds(l, p, End(l));
    const int code = GetEleReleaseType(l);
    int ca = code, cb = code;
    switch (code) {
    case 0: ca = 3, cb = 5; break;
    case 1: ca = 4, cb = atSupport ? 5 : 6; break;
    case 3:
    case 4: cb = 2; break;
    case 5:
    case 6: ca = 2; break;
    default: break;
    }
    if (ca != code || cb != code) {
        SetLineValue(a, QStringLiteral("!="), ca);
        SetLineValue(b, QStringLiteral("!="), cb);
    }
    QList<TLine> res;
    for (const TLine& part : {a, b})
        if (GetLineLength(part) >= 1e-6)
            res.append(part);
    return res;
}

bool IsEndOf(const P& p, const TLine& l) { return IsSamePoint(p, Start(l)) || IsSamePoint(p, End(l)); }

} // namespace

TOLines SortAndNumberEleOlines(const TOLines& eleOlines, bool withDefaults)
{
    if (eleOlines.size() < 2)
        return {};
    const TOlinesLimit box = GetOlinesLimit(eleOlines);
    TLine T = GetLineFromTwoPoint({box.MinX, box.MaxY}, {box.MaxX, box.MaxY});
    TLine Lf = GetLineFromTwoPoint({box.MinX, box.MinY}, {box.MinX, box.MaxY});
    if (GetLineLength(T) > 0)
        T = GetParallelLine(T, 10);
    if (GetLineLength(Lf) > 0)
        Lf = GetParallelLine(Lf, 10);
    QList<TLine> rest = Lines(eleOlines);
    QList<QList<TLine>> hor = ExtractChainGroups(rest, true);
    QList<QList<TLine>> ver = ExtractChainGroups(rest, false);
    for (QList<TLine>& g : hor)
        if (Start(g.first()).X > End(g.last()).X)
            g = Reversed(g);
    for (QList<TLine>& g : ver)
        if (End(g.last()).Y > Start(g.first()).Y)
            g = Reversed(g);
    // Horizontal groups against the top reference, vertical ones against the left.
    if (GetLineLength(T) > 0)
        SortGroupsByDistance(hor, T);
    if (GetLineLength(Lf) > 0)
        SortGroupsByDistance(ver, Lf);
    QList<TLine> ordered;
    for (const QList<TLine>& g : hor)
        ordered.append(g);
    for (const QList<TLine>& g : ver)
        ordered.append(g);
    ordered.append(rest);
    // One unbranched straight chain: numbered along it from its left end.
    QList<TLine> chain = ArrangeChain(ordered);
    if (!chain.isEmpty() && std::none_of(chain.begin(), chain.end(), [](const TLine& l) { return IsCurvedLine(l); })) {
        if (Start(chain.first()).X > End(chain.last()).X)
            chain = Reversed(chain);
        ordered = chain;
    }
    TOLines o = Object(ordered);
    if (withDefaults)
        InitializeOlinesProperty(o);
    o = Number(Lines(o));
    if (withDefaults) {
        WriteEachPropertyText(o, [](TLine& l) { l = SetDefaultEleProperty(l); });
        // The default section and its shear coefficient are the same every
        // time: worked out once.
        static const TSectionValues sec([] {
            TOLines s = CreateSteelShapeSecOlines(1, 25, 1, {0, 0}, 0);
            SetOlinesQieYingLiK(s);
            return s;
        }());
        sec.WriteTo(o);
    }
    Colour(o);
    return o;
}

TOLines SortAndNumberEleOlinesII(const TOLines& eleOlines)
{
    QList<TLine> hor, ver, other;
    for (const TLine& l : Lines(eleOlines))
        (IsCurvedLine(l) ? other : IsHorizontal(l) ? hor : IsVertical(l) ? ver : other).append(l);
    // Groups: a chain when the group forms one; otherwise every line is kept
    // (a gap, an overlap or a branch must not lose elements).
    QList<QList<TLine>> hg, vg, og;
    while (!hor.isEmpty()) {
        const double y = Start(hor.first()).Y;
        QList<TLine> g;
        for (qsizetype k = hor.size() - 1; k >= 0; --k)
            if (std::abs(Start(hor[k]).Y - y) < 1e-4)
                g.prepend(hor.takeAt(k));
        for (TLine& l : g)
            l = GetLineFromLeftToRight(l);
        std::stable_sort(g.begin(), g.end(), [](const TLine& a, const TLine& b) { return Start(a).X < Start(b).X; });
        hg.append(g);
    }
    std::stable_sort(hg.begin(), hg.end(), [](const QList<TLine>& a, const QList<TLine>& b) {
        const TOlinesLimit la = GetOlinesLimit(Object(a)), lb = GetOlinesLimit(Object(b));
        return la.MinY < lb.MinY - 1e-4 || (std::abs(la.MinY - lb.MinY) <= 1e-4 && la.MinX < lb.MinX);
    });
    while (!ver.isEmpty()) {
        const double x = Start(ver.first()).X;
        QList<TLine> g;
        for (qsizetype k = ver.size() - 1; k >= 0; --k)
            if (std::abs(Start(ver[k]).X - x) < 1e-4)
                g.prepend(ver.takeAt(k));
        const QList<TLine> chain = ArrangeChain(g);
        vg.append(chain.isEmpty() ? g : chain);
    }
    std::stable_sort(vg.begin(), vg.end(), [](const QList<TLine>& a, const QList<TLine>& b) {
        return GetOlinesLimit(Object(a)).MinX < GetOlinesLimit(Object(b)).MinX - 1e-4;
    });
    while (!other.isEmpty()) {
        const TLine axis = ExtendLine(CopyAsStraightLine(other.first()), 1000, 1000);
        QList<TLine> g{other.takeFirst()};
        for (qsizetype k = 0; k < other.size();)
            if (!IsCurvedLine(other[k]) && !IsCurvedLine(g.first()) && InBand(other[k], axis, 1e-4))
                g.append(other.takeAt(k));
            else
                ++k;
        const QList<TLine> chain = ArrangeChain(g);
        og.append(chain.isEmpty() ? g : chain);
    }
    QList<TLine> ordered;
    for (const auto* groups : {&hg, &vg, &og})
        for (const QList<TLine>& g : *groups)
            ordered.append(g);
    TOLines o = Number(ordered);
    Colour(o);
    return o;
}

TLine SetDefaultEleProperty(const TLine& line)
{
    TLine l = line;
    SetLineValue(l, QStringLiteral("!="), 2);
    const auto def = [&l](const char* key, double v) {
        const QString k = QString::fromLatin1(key);
        if (GetLineValue(l, k) == 0)
            SetLineValue(l, k, v);
    };
    const bool aWasZero = GetLineValue(l, QStringLiteral("a=")) == 0;
    const bool iyWasZero = GetLineValue(l, QStringLiteral("iy=")) == 0;
    def("@=", 1.2);
    def("em=", 2e8);
    def("u=", 0.16);
    def("r=", 78);
    def("a=", 0.00485883);
    def("iy=", 0.00022855);
    def("ix=", 7.4e-6);
    def("yx=", 0.2);
    def("ys=", 0.2);
    def("H=", 0.4);
    def("B=", 0.144);
    def("uQ=", 321.83662);
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    if (w && w->enviromentStyleType == 1) {
        if (aWasZero)
            SetLineValue(l, QStringLiteral("a="), 0.24);
        if (iyWasZero)
            SetLineValue(l, QStringLiteral("iy="), 0.0072);
    }
    SetLineValue(l, QStringLiteral("!="), 2);
    SetLineValue(l, QStringLiteral("asmNum="), 1);
    l.LineGroupUseType = kEleObjectKind;
    return l;
}

QList<TLine> SplitEleLineAtPoint(const TLine& line, const TUserDefPoint& p) { return SplitAt(line, p, false); }

int GetEleReleaseType(const TLine& line) { return TruncToInt(GetLineValue(line, QStringLiteral("!="))); }

TOLines SplitEleOlinesAtCrossLines(const TOLines& eleOlines, TOLinesSet& connectors)
{
    TOLines E = eleOlines;
    for (qsizetype c = 1; c < connectors.size(); ++c) {
        if (connectors[c].size() < 2)
            continue;
        TLine con = connectors[c][1];
        TPointsSet pts;
        GetLineOlinesCrossPoints(GetVerticalLineOfPoint(End(con), 1000), E, pts);
        if (pts.size() > 1) {
            P top = pts[1];
            for (qsizetype k = 2; k < pts.size(); ++k)
                if (pts[k].Y > top.Y)
                    top = pts[k];
            con = MoveLineEndToPoint(con, false, top);
            con.LineColor = 255;
            connectors[c][1] = con;
        }
    }
    for (qsizetype c = 1; c < connectors.size(); ++c) {
        if (connectors[c].size() < 2)
            continue;
        const TLine con = connectors[c][1];
        const P S = Start(con), Q = End(con);
        bool atEnd = false;
        QList<qsizetype> on;
        for (qsizetype k = 1; k < E.size(); ++k) {
            if (IsEndOf(S, E[k]) || IsEndOf(Q, E[k]))
                atEnd = true;
            if (IsPointOnLineOrArc(S, E[k]))
                on.append(k);
            if (IsPointOnLineOrArc(Q, E[k]))
                on.append(k);
        }
        if (atEnd || on.size() != 1)
            continue;
        const TLine target = E[on.first()];
        const TPointsSet x = GetLinesIntersectionPoints(ExtendLine(CopyAsStraightLine(con), 10, 10), target);
        if (x.size() < 2)
            continue;
        E.removeAt(on.first());
        E.append(SplitAt(target, x[1], false));
        E = SortAndNumberEleOlines(E, false);
    }
    return E;
}

TOLines SplitEleOlinesAtSupports(const TOLinesSet& supports, const TOLines& eleOlines)
{
    TOLines E = eleOlines;
    for (qsizetype s = 1; s < supports.size(); ++s) {
        if (supports[s].size() < 2)
            continue;
        const P p = GetSupportJointPoint(supports[s][1]);
        QList<qsizetype> on;
        for (qsizetype k = 1; k < E.size(); ++k)
            if (IsPointOnLineOrArc(p, E[k]))
                on.append(k);
        if (on.size() != 1 || IsEndOf(p, E[on.first()]))
            continue;
        const TLine target = E.takeAt(on.first());
        E.append(SplitAt(target, p, true));
    }
    return SortAndNumberEleOlinesII(E);
}

namespace {

// Length of the first support object on the page, or 0 when there is none.
double FirstSupportLength()
{
    const TOLinesSet supports = GetMylinesOlinesSetOfUseType(kSupportKind);
    for (qsizetype i = 1; i < supports.size(); ++i)
        if (supports[i].size() > 1)
            return GetLineLength(supports[i][1]);
    return 0;
}

TLine ShapedSupportLine(int type, const TLine& line, double c)
{
    const P p = Start(line), e = End(line);
    const double dx = e.X - p.X, dy = e.Y - p.Y;
    TLine s;
    if (type == 1 || type == 9) {
        // A line at 45° (or of no length) gives the vertical roller: the
        // usual bearing under a beam.
        if (std::abs(dy) < std::abs(dx))
            s = GetLineFromTwoPoint(p, {p.X + (dx > 0 ? c : -c), p.Y});
        else
            s = GetLineFromTwoPoint(p, {p.X, p.Y + (dy > 0 ? c : -c)});
        SetLineValue(s, std::abs(dy) < std::abs(dx) ? QStringLiteral("r1=") : QStringLiteral("r2="), 1);
        if (type == 9)
            SetLineValue(s, QStringLiteral("r3="), 1);
    } else if (type == 2) {
        s = CutLineToLength(GetLineFromTwoPoint(p, e), c);
        SetLineValue(s, QStringLiteral("r1="), 1);
        SetLineValue(s, QStringLiteral("r2="), 1);
    } else if (type == 3) {
        const TLine dir = GetLineFromTwoPoint(p, e);
        const double L = GetLineLength(dir);
        const P u = L > 0 ? (e - p) / L : P(1, 0);
        s = GetLineFromTwoPoint(p - u * (c / 2), p + u * (c / 2));
        SetLineValue(s, QStringLiteral("r1="), 1);
        SetLineValue(s, QStringLiteral("r2="), 1);
        SetLineValue(s, QStringLiteral("r3="), 1);
    } else {
        return s;
    }
    SetLineValue(s, QStringLiteral("supportType="), type);
    return s;
}

TOLines SupportObject(TLine s)
{
    TOLines o = CreateOlinesFromLine(s);
    SetOlinesUseTypeExceptTextAndArrow(kSupportKind, o);
    SetOlinesLineColor(255, o);
    return o;
}

} // namespace

TOLines CreateSupportOlines(int type, const TLine& line)
{
    TWindowData* w = ProjectManager().GetActiveWindowData();
    double size = 0.28;
    const double supL = GetLineValue(line, QStringLiteral("SupL="));
    if (supL != 0)
        size = supL;
    if (w)
        w->surpportSize = size;
    const double existing = FirstSupportLength();
    return SupportObject(ShapedSupportLine(type, line, existing > 0 ? existing : size));
}

void AddSupportOlinesToPage(int type, const TLine& line)
{
    const double size = ViewerLengthToUser(24);
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        w->surpportSize = size;
    const double existing = FirstSupportLength();
    TLine s = ShapedSupportLine(type, line, existing > 0 ? existing : size);
    const P at = GetNearestMylinesEndPoint(Start(line));
    s = MoveLineFromPointToPoint(s, type == 3 ? GetLineMiddlePoint(s) : Start(s), at);
    AppendOlinesToMylines(SupportObject(s));
}

TOLinesSet CreateSupportsAtPoints(const TPointsSet& points)
{
    TOLinesSet res{TOLines()};
    for (qsizetype i = 0; i < points.size(); ++i) {
        const P p = points[i];
        res.append(CreateSupportOlines(i == 0 ? 2 : 1, GetLineFromTwoPoint(p, {p.X, p.Y - 0.5})));
    }
    return res;
}

TOLinesSet CreateSupportsAtIndicatorLines(const TOLines& eleOlines, const TOLines& indicatorLines)
{
    TOLinesSet res{TOLines()};
    for (qsizetype i = 1; i < indicatorLines.size(); ++i) {
        TPointsSet pts;
        GetLineOlinesCrossPoints(ExtendLine(indicatorLines[i], 1000, 1000), eleOlines, pts);
        if (pts.size() < 2)
            continue;
        P low = pts[1];
        for (qsizetype k = 2; k < pts.size(); ++k)
            if (pts[k].Y < low.Y)
                low = pts[k];
        TLine s = GetLineFromTwoPoint(low, {low.X, low.Y - 0.4});
        SetLineValue(s, QStringLiteral("supportType="), 1);
        SetLineValue(s, QStringLiteral("r2="), 1);
        s.LineGroupUseType = kSupportKind;
        res.append(CreateOlinesFromLine(s));
    }
    if (res.size() > 1) {
        SetLineValue(res[1][1], QStringLiteral("r1="), 1);
        SetLineValue(res[1][1], QStringLiteral("supportType="), 2);
    }
    return res;
}
