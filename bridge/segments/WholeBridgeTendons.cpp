#include "segments/WholeBridgeTendons.h"

#include "kernel/LineConstruct.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "lines/LineIntersections.h"
#include "records/BoxSweep.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "segments/TendonCollectors.h"
#include "tendons/BentTendonFamilies.h"
#include "tendons/WebTendon.h"

#include <algorithm>
#include <cmath>

const QString kMsgTensionOrderMisaligned = QStringLiteral("主梁节段单元错位,不符合钢束自动化条件，操作失败!");
const QString kMsgTensionOrderNotNumbered = QStringLiteral("请先进行单元自动化，再操作!");
const QString kMsgTensionOrderOutside = QStringLiteral("钢束布置在梁体外,有问题,请修改后再处理!");

namespace {

int TypeOf(const TOLines& s) { return s.size() > 1 ? int(GetLineValue(s[1], QStringLiteral("HLD="))) : -1; }

double CentreX(const TOLines& s)
{
    const TOlinesLimit b = GetOlinesLimit(s);
    return (b.MinX + b.MaxX) / 2;
}

TOlinesLimit LimitOf(const TOLinesSet& s)
{
    TOlinesLimit b;
    for (qsizetype i = 1; i < s.size(); ++i)
        b.Include(GetOlinesLimit(s[i]));
    return b;
}

// The segments of `from` whose centre lies strictly within d of x, or all
// of them when M lies in the middle of the piece (within 0.001).
TOLinesSet Symmetric(const TOLinesSet& from, double x)
{
    const TOlinesLimit b = LimitOf(from);
    const double dL = x - b.MinX, dR = b.MaxX - x;
    if (std::abs(dL - dR) < 0.001)
        return from;
    const double d = std::min(dL, dR);
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < from.size(); ++i) {
        const double c = CentreX(from[i]);
        if (c > x - d && c < x + d)
            out.append(from[i]);
    }
    return out;
}

QList<TUserDefPoint> Crossings(const TLine& line, const TOLines& o)
{
    TPointsSet pts;
    GetLineOlinesCrossPoints(line, o, pts);
    return QList<TUserDefPoint>(pts.begin() + (pts.isEmpty() ? 0 : 1), pts.end());
}

// The box within which an object's lines can be crossed: the union of its
// lines' boxes, each widened by its margin; not finite (met by every line)
// when one of them is not.
TLineBox CrossingBox(const TOLines& o)
{
    TLineBox u;
    u.MinX = u.MinY = HUGE_VAL;
    u.MaxX = u.MaxY = -HUGE_VAL;
    u.Finite = true;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLineBox b = GetLineBox(o[i]);
        u.Finite = u.Finite && b.Finite;
        u.MinX = std::min(u.MinX, b.MinX - b.Pad);
        u.MinY = std::min(u.MinY, b.MinY - b.Pad);
        u.MaxX = std::max(u.MaxX, b.MaxX + b.Pad);
        u.MaxY = std::max(u.MaxY, b.MaxY + b.Pad);
    }
    return u;
}

// Objects by the boxes of their lines: the objects a line may cross (those
// with a line whose box comes within the margins of the line's), in set
// order; an object without lines is never offered.
class TCrossingIndex
{
public:
    explicit TCrossingIndex(const TOLinesSet& set)
    {
        for (qsizetype i = 1; i < set.size(); ++i) {
            if (set[i].size() < 2)
                continue;
            const TLineBox b = CrossingBox(set[i]);
            if (b.Finite)
                m_sweep.Add(b.MinX, b.MinY, b.MaxX, b.MaxY, i);
            else
                m_sweep.Add(NAN, NAN, NAN, NAN, i); // offered to every line
        }
        m_sweep.Build();
    }
    const std::vector<qsizetype>& Near(const TLineBox& box) const
    {
        if (box.Finite)
            m_sweep.Query(box.MinX, box.MinY, box.MaxX, box.MaxY, box.Pad, m_ids);
        else
            m_sweep.Query(NAN, NAN, NAN, NAN, 0, m_ids);
        return m_ids;
    }

private:
    TBoxSweep m_sweep;
    mutable std::vector<qsizetype> m_ids;
};

// The location by the vertical through the middle of the tendon's top
// edge, crossed with the segments `near` offers for that line (every
// segment it can cross, in any order).
template <typename NearSegments>
int LocationType(const TOLines& tendon, const TOLinesSet& seg, NearSegments near)
{
    if (tendon.size() < 2)
        return -100;
    const TOlinesLimit b = GetOlinesLimit(tendon);
    const double x = (b.MinX + b.MaxX) / 2;
    const TLine vertical = GetLineFromTwoPoint({x, b.MaxY - 100}, {x, b.MaxY + 100});
    const QList<TUserDefPoint> own = Crossings(vertical, tendon);
    if (own.isEmpty())
        return -100;
    QList<std::pair<double, qsizetype>> hits; // y, segment
    near(vertical, [&](qsizetype s) {
        for (const TUserDefPoint& q : Crossings(vertical, seg[s]))
            hits.append({q.Y, s});
    });
    if (hits.isEmpty())
        return -100;
    std::sort(hits.begin(), hits.end());
    const double P = own.first().Y, low = hits.first().first, high = hits.last().first;
    if (std::abs(P - low) < std::abs(P - high) || TypeOf(seg[hits.first().second]) == 2)
        return 1;
    return 0;
}

} // namespace

TWholeBridgePieces GetWholeBridgePieces(const TOLinesSet& seg)
{
    TWholeBridgePieces p;
    const int n = int(seg.size()) - 1;
    QList<int> closures, pierTops;
    for (int i = 1; i <= n; ++i) {
        if (TypeOf(seg[i]) == 2)
            closures << i;
        if (TypeOf(seg[i]) == 1)
            pierTops << i;
    }
    // T-structures between consecutive closures.
    for (qsizetype c = 0; c + 1 < closures.size(); ++c) {
        const double a = CentreX(seg[closures[c]]), b = CentreX(seg[closures[c + 1]]);
        TOLinesSet tee{TOLines()}, blocks{TOLines()};
        for (int i = 1; i <= n; ++i) {
            const int t = TypeOf(seg[i]);
            const double x = CentreX(seg[i]);
            if ((t == 0 || t == 1) && x > a && x < b) {
                tee.append(seg[i]);
                if (t == 1)
                    blocks.append(seg[i]);
            }
        }
        if (blocks.size() < 2)
            continue;
        const TOlinesLimit bb = LimitOf(blocks);
        p.tees.append(Symmetric(tee, (bb.MinX + bb.MaxX) / 2));
    }
    if (pierTops.isEmpty())
        return p;
    p.leftSide = TOLinesSet{TOLines()} + seg.mid(1, pierTops.first() - 1);
    p.rightSide = TOLinesSet{TOLines()} + seg.mid(pierTops.last() + 1);
    // Mid spans: from each pier-top block the cantilever-cast and closure
    // segments up to the cantilever segment before the next block, or up to
    // the second-last segment.
    for (int i = 1; i <= n; ++i) {
        if (TypeOf(seg[i]) != 1)
            continue;
        TOLinesSet span{TOLines()};
        int j = i + 1;
        for (; j <= n - 1; ++j) {
            const int t = TypeOf(seg[j]);
            if (t != 0 && t != 2)
                continue;
            span.append(seg[j]);
            if (t == 0 && j + 1 <= n && TypeOf(seg[j + 1]) == 1)
                break;
        }
        QList<qsizetype> inSpan;
        for (qsizetype k = 1; k < span.size(); ++k)
            if (TypeOf(span[k]) == 2)
                inSpan << k;
        if (inSpan.size() == 1) {
            const TOlinesLimit cb = GetOlinesLimit(span[inSpan[0]]);
            p.midSpans.append(Symmetric(span, (cb.MinX + cb.MaxX) / 2));
        }
        i = std::max(i, j);
    }
    return p;
}

int GetPsbOlinesLocationType(const TOLines& tendon, const TOLinesSet& seg)
{
    return LocationType(tendon, seg, [&](const TLine&, auto take) {
        for (qsizetype s = 1; s < seg.size(); ++s)
            take(s);
    });
}

TOLinesSet GetTendonsInTensionOrder(const TOLinesSet& tendons, const TOLinesSet& seg)
{
    for (qsizetype i = 1; i + 1 < seg.size(); ++i) {
        const TUserDefPoint e = GetSegmentTopCorner(seg[i], false), s = GetSegmentTopCorner(seg[i + 1], true);
        if (std::hypot(e.X - s.X, e.Y - s.Y) > 1e-4)
            throw TarvolaError(kMsgTensionOrderMisaligned);
    }
    double maxSgb = 0;
    for (qsizetype i = 1; i < seg.size(); ++i)
        maxSgb = std::max(maxSgb, GetLineValue(seg[i][1], QStringLiteral("sgb=")));
    if (maxSgb < 4)
        throw TarvolaError(kMsgTensionOrderNotNumbered);
    // The closures' left edges, each with its pour number.
    TOLinesSet edges{TOLines()};
    QList<double> closurePours{0};
    for (qsizetype i = 1; i < seg.size(); ++i)
        if (TypeOf(seg[i]) == 2) {
            const TOlinesLimit cb = GetOlinesLimit(seg[i]);
            edges.append(TOLines{TLine(), GetLineFromTwoPoint({cb.MinX, cb.MinY}, {cb.MinX, cb.MaxY})});
            closurePours.append(GetLineValue(seg[i][1], QStringLiteral("sgb=")));
        }
    // Each tendon meets only the segments and closure edges near it.
    const TSegmentScopeIndex scopes(seg);
    const TCrossingIndex nearSegments(seg), nearEdges(edges);
    auto near = [&](const TLine& line, auto take) {
        for (qsizetype s : nearSegments.Near(GetLineBox(line)))
            take(s);
    };
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < tendons.size(); ++i) {
        TOLines t = tendons[i];
        int beginE = 0, endE = 0;
        scopes.Scope(beginE, endE, t);
        const qsizetype at = beginE > 0 ? scopes.Position(beginE) : 0;
        // A tendon whose left end lies in no segment has no pour number.
        if (at == 0)
            throw TarvolaError(kMsgTensionOrderOutside);
        SetLineValue(t[1], QStringLiteral("sgb="), GetLineValue(seg[at][1], QStringLiteral("sgb=")));
        const int location = LocationType(t, seg, near);
        if (location == -100)
            throw TarvolaError(kMsgTensionOrderOutside);
        if (location == 1) {
            const TLineBox tb = CrossingBox(t);
            for (qsizetype c : nearEdges.Near(tb))
                if (!Crossings(edges[c][1], t).isEmpty()) {
                    SetLineValue(t[1], QStringLiteral("sgb="), closurePours[c]);
                    break;
                }
        }
        out.append(t);
    }
    return out;
}
