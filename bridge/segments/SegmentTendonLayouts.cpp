#include "segments/SegmentTendonLayouts.h"

#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "roaddesign/PlaneCurve.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

void Set(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

int Hld(const TOLines& o) { return o.size() > 1 ? int(std::lround(GetLineValue(o[1], QStringLiteral("HLD=")))) : 0; }

TOlinesLimit LimitOfSet(const TOLinesSet& s)
{
    TOlinesLimit b;
    for (qsizetype i = 1; i < s.size(); ++i)
        b.Include(GetOlinesLimit(s[i]));
    return b;
}

// The tendon record of an empty data set, then the line keys of the layout.
void MakeTendon(TOLines& t) { SetPsbDataOfOlines(t, TPsbData()); }

// Where the vertical x = const meets a straight line (within its X range).
std::optional<TUserDefPoint> AtX(const TLine& l, double x)
{
    const TUserDefPoint a = l.ExtractPoint(0), b = l.ExtractPoint(1);
    const double lo = std::min(a.X, b.X), hi = std::max(a.X, b.X);
    if (x < lo - 1e-9 || x > hi + 1e-9 || hi - lo < 1e-12)
        return std::nullopt;
    return TUserDefPoint{x, a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X)};
}

std::optional<TUserDefPoint> AtX(const TOLines& o, double x)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (auto p = AtX(o[i], x))
            return p;
    return std::nullopt;
}

// The crossing of the infinite line through a, b with the segment l.
std::optional<TUserDefPoint> Crossing(const TUserDefPoint& a, const TUserDefPoint& b, const TLine& l)
{
    const TUserDefPoint c = l.ExtractPoint(0), d = l.ExtractPoint(1);
    const double rx = b.X - a.X, ry = b.Y - a.Y, sx = d.X - c.X, sy = d.Y - c.Y;
    const double den = rx * sy - ry * sx;
    if (std::abs(den) < 1e-12)
        return std::nullopt;
    const double u = ((c.X - a.X) * ry - (c.Y - a.Y) * rx) / den;
    if (u < -1e-9 || u > 1 + 1e-9)
        return std::nullopt;
    return TUserDefPoint{c.X + u * sx, c.Y + u * sy};
}

double Dist(const TUserDefPoint& a, const TUserDefPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// The soffit line of a segment: its line lowest under the middle of the top
// edge, turned to run from left to right.
TLine SoffitLine(const TOLines& seg)
{
    const TOlinesLimit b = GetOlinesLimit(seg);
    const double x = (b.MinX + b.MaxX) / 2;
    TLine best;
    double low = 1e300;
    for (qsizetype i = 1; i < seg.size(); ++i)
        if (auto p = AtX(seg[i], x); p && p->Y < low) {
            low = p->Y;
            best = seg[i];
        }
    if (best.ExtractPoint(0).X > best.ExtractPoint(1).X)
        best = GetReverseLine(best);
    return best;
}

TLine Plain(const TUserDefPoint& a, const TUserDefPoint& b) { return GetLineFromTwoPoint(a, b); }

// One end of a bottom-slab tendon: the incline from the anchor at height h1
// (x1 along the girder) through the point at height h2 (x2), down to the
// bottom run B, joined by a circular curve with tangent length |Pb V|. The
// lines come back ordered from the anchor; `runIndex` the line of B the end
// runs along and `runEnd` the point where that piece of B ends (toward the
// middle). Throws when the incline misses B.
struct TEnd
{
    TOLines lines{TLine()};
    qsizetype runIndex = 0;
    TUserDefPoint tail; // where the end's piece of B leaves off
};

TEnd TendonEnd(const TOLines& S, const TOLines& B, double x1, double h1, double x2, double h2, bool fromLeft)
{
    const auto q1 = AtX(S, x1), q2 = AtX(S, x2);
    if (!q1 || !q2)
        throw TarvolaError(QStringLiteral("钢束锚点不在节段底板范围内"));
    const TUserDefPoint pa{q1->X, q1->Y + h1}, pb{q2->X, q2->Y + h2};
    // The first crossing of the incline, beyond Pb, with B.
    std::optional<TUserDefPoint> v;
    qsizetype idx = 0;
    const double ux = (pb.X - pa.X) / Dist(pa, pb), uy = (pb.Y - pa.Y) / Dist(pa, pb);
    const TUserDefPoint far{pb.X + 100 * ux, pb.Y + 100 * uy};
    for (qsizetype i = 1; i < B.size(); ++i) {
        auto c = Crossing(pa, far, B[i]);
        if (!c)
            continue;
        const double t = (c->X - pa.X) * ux + (c->Y - pa.Y) * uy;
        if (t < 0 || t > Dist(pa, far))
            continue;
        if (!v || t < (v->X - pa.X) * ux + (v->Y - pa.Y) * uy) {
            v = c;
            idx = i;
        }
    }
    if (!v)
        throw TarvolaError(QStringLiteral("钢束斜线与底板钢束线不相交"));
    const double T = Dist(pb, *v);
    // The run piece from V toward the middle; too short for the curve, the
    // next line of B takes its place.
    const qsizetype next = fromLeft ? idx + 1 : idx - 1;
    TUserDefPoint vtx = *v;
    TUserDefPoint runFar = fromLeft ? B[idx].ExtractPoint(1) : B[idx].ExtractPoint(0);
    if (Dist(*v, runFar) <= T + 0.2 && next >= 1 && next < B.size()) {
        idx = next;
        const TLine ext = ExtendLine(B[idx], 100, 100);
        auto c = Crossing(pa, pb, ext);
        if (!c)
            throw TarvolaError(QStringLiteral("钢束斜线与底板钢束线不相交"));
        vtx = *c;
        runFar = fromLeft ? B[idx].ExtractPoint(1) : B[idx].ExtractPoint(0);
    }
    TLine incline = Plain(pa, vtx), run = Plain(vtx, runFar);
    TLine arc = CreateCircularCurveByTangent(incline, run, T);
    TLineHelper::InitializeProperty(arc);
    arc.LineGroupUseType = 0;
    const TUserDefPoint cs =
        Dist(arc.ExtractPoint(0), pa) < Dist(arc.ExtractPoint(1), pa) ? arc.ExtractPoint(0) : arc.ExtractPoint(1);
    const TUserDefPoint ce =
        Dist(arc.ExtractPoint(0), pa) < Dist(arc.ExtractPoint(1), pa) ? arc.ExtractPoint(1) : arc.ExtractPoint(0);
    TEnd e;
    e.lines.append(Plain(pa, cs));
    e.lines.append(arc);
    e.lines.append(Plain(ce, runFar));
    e.runIndex = idx;
    e.tail = runFar;
    return e;
}

TOLines Mirror(const TOLines& o, double axisX)
{
    TOLines m{TLine()};
    for (qsizetype i = o.size() - 1; i >= 1; --i) {
        TLine l = o[i];
        const TUserDefPoint a = l.ExtractPoint(0), b = l.ExtractPoint(1);
        l.SetPoint(0, {2 * axisX - b.X, b.Y});
        l.SetPoint(1, {2 * axisX - a.X, a.Y});
        if (l.IsArc())
            l.po.X = 2 * axisX - l.po.X;
        m.append(l);
    }
    return m;
}

} // namespace

bool isCanPsbOlines(const TOLines& psbOlines)
{
    if (psbOlines.size() < 2)
        return false;
    const auto finite = [](const TUserDefPoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y); };
    for (qsizetype i = 1; i < psbOlines.size(); ++i) {
        const TLine& l = psbOlines[i];
        const TUserDefPoint a = l.ExtractPoint(0), b = l.ExtractPoint(1);
        // Values typed far too large leave points that are no numbers, which
        // no comparison refuses: such a tendon is not one.
        if (!finite(a) || !finite(b) || (IsCurvedLine(l) && !(std::isfinite(l.r) && finite(l.po))))
            return false;
        if (b.X < a.X)
            return false;
    }
    return true;
}

TOLinesSet CreateNegativeMomentTendons(const TOLinesSet& segments, const TNegativeTendonParams& in)
{
    TNegativeTendonParams p = in;
    if (p.topStraight)
        p.H1 = p.R = p.D2 = p.DH = 0;
    const TOLinesSet segs = GetArrangedEleOlinesSet(segments);
    if (segs.size() < 2)
        return {};
    const TOlinesLimit all = LimitOfSet(segs);
    const TUserDefPoint mid{(all.MinX + all.MaxX) / 2, all.MaxY};
    // Joints: the left edge of every segment except those continuing a
    // zero-block run, and the right edge of the last one.
    QList<double> joints;
    for (qsizetype i = 1; i < segs.size(); ++i) {
        const bool continuesZeroBlock = i > 1 && Hld(segs[i - 1]) == 1 && Hld(segs[i]) == 1;
        const TOlinesLimit b = GetOlinesLimit(segs[i]);
        if (!continuesZeroBlock)
            joints << b.MinX;
        if (i + 1 == segs.size())
            joints << b.MaxX;
    }
    std::sort(joints.begin(), joints.end());
    QList<double> anchors;
    for (double x : joints)
        if (x < mid.X - 0.001 && (anchors.isEmpty() || std::abs(anchors.last() - x) > 1e-4))
            anchors << x;
    TOLinesSet result{TOLines()};
    int c = int(anchors.size());
    for (qsizetype j = 0; j < anchors.size(); ++j) {
        const double s = double(j) * p.DH;
        const double y = mid.Y - p.TD - s, z = p.TD + s;
        const TUserDefPoint p1{anchors[j] + p.D1, y - p.H1}, p2{anchors[j] + p.D1 + p.D2, y};
        const TUserDefPoint p3{2 * mid.X - p2.X, y}, p4{p3.X + p.D2, y - p.H1};
        if (p3.X - p2.X < 0.2)
            break;
        TOLines t{TLine()};
        for (auto [a, b, bend] : {std::tuple{p1, p2, true}, std::tuple{p2, p3, true}, std::tuple{p3, p4, false}}) {
            if (Dist(a, b) < 1e-9)
                continue;
            TLine l = Plain(a, b);
            l.LineGroupUseType = kTendonKind;
            if (bend) {
                Set(l, "r1=", p.R);
                Set(l, "r2=", p.R);
            }
            t.append(l);
        }
        if (p.R > 0)
            t = GetPsbOlinesWithFillets(t);
        if (isCanPsbOlines(t)) {
            if (p.topStraight) {
                // The straight part with a short tick up at each end.
                TOLines k{TLine(), t[1]};
                const TUserDefPoint a = t[1].ExtractPoint(0), b = t[1].ExtractPoint(1);
                k.append(Plain(a, {a.X, a.Y + 1}));
                k.append(Plain(b, {b.X, b.Y + 1}));
                t = k;
            }
            MakeTendon(t);
            TLine& l = t[1];
            Set(l, "csCount=", double(t.size() - 1));
            Set(l, "Z1=", z);
            Set(l, "X1=", mid.X - p2.X);
            Set(l, "X2=", p.D2);
            Set(l, "Z2=", p.H1);
            --c;
            SetLineAngleBracketText(l,
                                    (p.topStraight ? QStringLiteral("T") : QStringLiteral("F")) + QString::number(c));
            Set(l, "DBPSB=", p.topStraight ? 1 : 0);
            Set(l, "DisH=", z);
            Set(l, "DingW=", 0);
            Set(l, "X1P=", mid.X - p2.X);
            Set(l, "X2P=", p.D2);
            Set(l, "Z2P=", p.H1);
            Set(l, "R1=", p.R);
            Set(l, "R1P=", p.R);
            Set(l, "TYP=", 1);
            Set(l, "jdX=", p.jdX);
            SetOlinesLineColor(p.topStraight ? 0xFF00 : 255, t);
        }
        result.append(t);
        if (p.outermostOnly)
            break;
    }
    return result.size() < 2 ? TOLinesSet() : result;
}

TOLinesSet CreateMidSpanTendons(const TOLinesSet& segments, const TMidSpanTendonParams& p)
{
    const TOLinesSet segs = GetArrangedEleOlinesSet(segments);
    const qsizetype n = segs.size() - 1;
    if (n < 1)
        return {};
    TOLines S{TLine()};
    for (qsizetype i = 1; i <= n; ++i)
        S.append(SoffitLine(segs[i]));
    TOLines B = GetParallelOlines(S, p.DH);
    for (qsizetype i = 1; i < B.size(); ++i)
        TLineHelper::InitializeProperty(B[i]);
    QList<std::pair<qsizetype, qsizetype>> pairs;
    if (p.outermostOnly)
        pairs.append({1, n});
    else
        for (qsizetype k = 1; k <= (n - 1) / 2; ++k)
            pairs.append({k, n + 1 - k});
    TOLinesSet result{TOLines()};
    for (const auto& [li, ri] : pairs) {
        const TOlinesLimit lb = GetOlinesLimit(segs[li]), rb = GetOlinesLimit(segs[ri]);
        const TEnd left = TendonEnd(S, B, lb.MinX + p.LD1, p.LH1, lb.MinX + p.LD1 + p.LD2, p.LH2, true);
        // The right end is built as the left end of the girder mirrored about
        // the right segment's right edge, then mirrored back.
        const double ax = rb.MaxX;
        const TOLines mS = Mirror(S, ax), mB = Mirror(B, ax);
        const TEnd right = TendonEnd(mS, mB, ax + p.RD1, p.RH1, ax + p.RD1 + p.RD2, p.RH2, true);
        const TOLines rightLines = Mirror(right.lines, ax);
        const double rightStart = 2 * ax - right.tail.X;
        TOLines t{TLine()};
        t.append(left.lines.mid(1));
        if (left.tail.X < rightStart - 1e-9)
            for (qsizetype i = 1; i < B.size(); ++i) {
                const double lo = std::min(B[i].ExtractPoint(0).X, B[i].ExtractPoint(1).X);
                const double hi = std::max(B[i].ExtractPoint(0).X, B[i].ExtractPoint(1).X);
                if (lo >= left.tail.X - 1e-6 && hi <= rightStart + 1e-6)
                    t.append(B[i]);
            }
        t.append(rightLines.mid(1));
        TOLines chain;
        GetArrangedConnectedOlines(t, chain);
        if (chain.size() < 2)
            chain = t;
        if (!isCanPsbOlines(chain))
            continue;
        for (qsizetype i = 1; i < chain.size(); ++i)
            chain[i].LineGroupUseType = kTendonKind;
        SetOlinesLineColor(255, chain);
        MakeTendon(chain);
        TLine& l = chain[1];
        Set(l, "csCount=", double(chain.size() - 1));
        const std::pair<const char*, double> keys[] = {{"LH1=", p.LH1}, {"DisH=", p.LH1}, {"DingW=", 1},
                                                       {"LH2=", p.LH2}, {"LD1=", p.LD1},  {"LD2=", p.LD2},
                                                       {"RH1=", p.RH1}, {"RH2=", p.RH2},  {"RD1=", p.RD1},
                                                       {"RD2=", p.RD2}, {"DH=", p.DH},    {"Radio=", double(p.radio)},
                                                       {"TYP=", 3}};
        for (const auto& [k, v] : keys)
            Set(l, k, v);
        result.append(chain);
    }
    return result.size() < 2 ? TOLinesSet() : result;
}
