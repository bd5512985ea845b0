#include "BottomSlabTendon.h"

#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "lines/OlinesIntersections.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "segments/SegmentTendonLayouts.h"
#include "tendons/TendonFamilyGeometry.h"

#include <cmath>
#include <optional>

const QString kMsgBottomTendonNoFramedSegment = QStringLiteral("矩形绘制有问题，没有框选预应力钢束的单元节段！");
const QString kMsgBottomTendonTooFewSegments =
    QStringLiteral("选择的底板钢束对象没有布置在单元节段中，不能修改钢束布置参数！");
const QString kMsgBottomTendonUnreasonable = QStringLiteral("钢束数据不合理，修改不成功");
const QString kMsgMidSpanTendonUnsymmetric = QStringLiteral("节段布置不对称，操作失败!");

namespace {

using namespace TendonGeometry;

[[noreturn]] void Unreasonable() { throw TarvolaError(kMsgBottomTendonUnreasonable); }

TOlinesLimit LimitOfSet(const TOLinesSet& s)
{
    TOlinesLimit b;
    for (qsizetype i = 1; i < s.size(); ++i)
        b.Include(GetOlinesLimit(s[i]));
    return b;
}

// The point of the chain above or below x, raised by h.
TUserDefPoint Raised(const TOLines& chain, double x, double h)
{
    const std::optional<TUserDefPoint> p = PointOfChainAtX(chain, x);
    if (!p)
        Unreasonable();
    return {p->X, p->Y + h};
}

// One leg of a bottom-slab tendon.
struct TLeg
{
    TLine straight; // anchor side
    std::optional<TLine> arc;
    qsizetype runIndex = 0; // the run line the leg joins
    TUserDefPoint joint;    // where the leg leaves the run line (curve end)
};

// The leg from anchor A through B down to the run: `fromLeft` the leg at the
// left end (the run line after the crossing is followed), else the right one.
TLeg BuildLeg(const TOLines& run, const TUserDefPoint& A, const TUserDefPoint& B, bool fromLeft)
{
    const double ab = Distance(A, B);
    if (ab < 1e-9)
        Unreasonable();
    const TUserDefPoint u{(B.X - A.X) / ab, (B.Y - A.Y) / ab};
    const std::optional<TRayHit> hit = FirstRayCrossing(run, A, u, ab + 100);
    if (!hit)
        Unreasonable();
    TLeg leg;
    leg.runIndex = hit->index;
    TUserDefPoint K = hit->point;
    const double T = Distance(B, K);
    // The part of the run line on the curve's side of the crossing.
    const TLine& H = run[leg.runIndex];
    const TUserDefPoint far = fromLeft ? GetLineEndPoint(H) : GetLineStartPoint(H);
    const qsizetype next = fromLeft ? leg.runIndex + 1 : leg.runIndex - 1;
    if (T + 0.2 >= Distance(K, far) && next >= 1 && next < run.size()) {
        // Too short for the curve: it is fitted against the next run line.
        const std::optional<TUserDefPoint> k = LinesCrossing(A, u, run[next]);
        if (!k)
            Unreasonable();
        K = *k;
        leg.runIndex = next;
    }
    const TUserDefPoint v = Direction(run[leg.runIndex]);
    if (fromLeft) {
        const TFillet f = FilletByTangent(K, u, v, T);
        leg.straight = GetLineFromTwoPoint(A, f.start);
        leg.arc = f.arc;
        leg.joint = f.end;
    } else {
        const TUserDefPoint w{-u.X, -u.Y};
        const TFillet f = FilletByTangent(K, v, w, T);
        leg.straight = GetLineFromTwoPoint(f.end, A);
        leg.arc = f.arc;
        leg.joint = f.start;
    }
    return leg;
}

// The run lines from `from` on line i to `to` on line j (i <= j).
void AppendRun(TOLines& out, const TOLines& run, qsizetype i, const TUserDefPoint& from, qsizetype j,
               const TUserDefPoint& to)
{
    if (i > j)
        Unreasonable();
    if (i == j) {
        out.append(GetLineFromTwoPoint(from, to));
        return;
    }
    out.append(GetLineFromTwoPoint(from, GetLineEndPoint(run[i])));
    for (qsizetype k = i + 1; k < j; ++k)
        out.append(GetLineFromTwoPoint(GetLineStartPoint(run[k]), GetLineEndPoint(run[k])));
    out.append(GetLineFromTwoPoint(GetLineStartPoint(run[j]), to));
}

void AppendLeftLeg(TOLines& out, const TLeg& leg)
{
    out.append(leg.straight);
    if (leg.arc)
        out.append(*leg.arc);
}

// The run: the bottom chain DH above the bottom, plain lines.
TOLines RunOf(const TOLines& chain, double DH)
{
    const TOLines offset = GetParallelOlines(chain, DH);
    TOLines run{TLine()};
    for (qsizetype i = 1; i < offset.size(); ++i)
        run.append(GetLineFromTwoPoint(GetLineStartPoint(offset[i]), GetLineEndPoint(offset[i])));
    return run;
}

void CheckRightwards(const TOLines& t)
{
    if (!isCanPsbOlines(t))
        Unreasonable();
}

void Set(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

} // namespace

TOLinesSet GetSegmentsUnderTendonChord(const TOLines& tendon, const TOLinesSet& segments)
{
    TOLinesSet crossed{TOLines()};
    if (tendon.size() < 2)
        return crossed;
    TUserDefPoint a = GetLineStartPoint(tendon[1]), b = GetLineEndPoint(tendon.last());
    a.X += 0.1;
    b.X -= 0.1;
    const TLine chord = GetLineFromTwoPoint(a, b);
    for (qsizetype i = 1; i < segments.size(); ++i) {
        if (segments[i].size() < 2)
            continue;
        TPointsSet pts;
        GetLineOlinesCrossPoints(chord, segments[i], pts);
        if (pts.size() > 1) // element 0 is the placeholder
            crossed.append(segments[i]);
    }
    return crossed;
}

TOLinesSet GetSpannedBottomSegments(const TOLines& tendon, const TOLinesSet& candidates, bool reportNoneCrossed,
                                    double* crossedTopLength)
{
    const TOLinesSet crossed = GetSegmentsUnderTendonChord(tendon, candidates);
    if (crossed.size() < 2 && reportNoneCrossed)
        throw TarvolaError(kMsgBottomTendonNoFramedSegment);
    const TOlinesLimit box = LimitOfSet(crossed);
    if (crossedTopLength)
        *crossedTopLength = crossed.size() < 2 ? 0 : box.MaxX - box.MinX;
    TOLinesSet inside{TOLines()};
    for (qsizetype i = 1; i < candidates.size(); ++i) {
        if (candidates[i].size() < 2 || crossed.size() < 2)
            continue;
        const TOlinesLimit l = GetOlinesLimit(candidates[i]);
        const double e = 1e-6;
        if (l.MinX >= box.MinX - e && l.MaxX <= box.MaxX + e && l.MinY >= box.MinY - e && l.MaxY <= box.MaxY + e)
            inside.append(candidates[i]);
    }
    TOLinesSet ordered = GetArrangedEleOlinesSet(inside);
    if (ordered.size() < 3)
        throw TarvolaError(kMsgBottomTendonTooFewSegments);
    return ordered;
}

TOLines GetGirderBottomChain(const TOLinesSet& orderedSegments)
{
    TOLines chain{TLine()};
    for (qsizetype s = 1; s < orderedSegments.size(); ++s) {
        const TOLines& seg = orderedSegments[s];
        const TOlinesLimit b = GetOlinesLimit(seg);
        const double x = (b.MinX + b.MaxX) / 2;
        std::optional<TLine> lowest;
        double low = 0;
        for (qsizetype i = 1; i < seg.size(); ++i) {
            const std::optional<TUserDefPoint> p = PointOfLineAtX(seg[i], x);
            if (p && p->Y >= b.MaxY - 100 && (!lowest || p->Y < low - 1e-9)) {
                low = p->Y;
                lowest = seg[i];
            }
        }
        if (!lowest)
            continue;
        TLine edge = GetLineFromTwoPoint(GetLineStartPoint(*lowest), GetLineEndPoint(*lowest));
        if (GetLineEndPoint(edge).X < GetLineStartPoint(edge).X)
            edge = GetReverseLine(edge);
        chain.append(edge);
    }
    return chain;
}

double GetGirderDepthAt(const TOLinesSet& segments, double x)
{
    const TOlinesLimit box = LimitOfSet(segments);
    const TLine v = GetLineFromTwoPoint({x, box.MinY - 10}, {x, box.MaxY + 10});
    double lo = 0, hi = 0;
    bool any = false;
    for (qsizetype i = 1; i < segments.size(); ++i) {
        TPointsSet pts;
        GetLineOlinesCrossPoints(v, segments[i], pts);
        for (qsizetype k = 1; k < pts.size(); ++k) {
            const TUserDefPoint& p = pts[k];
            lo = any ? std::min(lo, p.Y) : p.Y;
            hi = any ? std::max(hi, p.Y) : p.Y;
            any = true;
        }
    }
    return hi - lo;
}

TOLines BuildBottomSlabTendonChain(const TOLinesSet& orderedSegments, const TBottomSlabTendonParams& p)
{
    if (orderedSegments.size() < 3)
        throw TarvolaError(kMsgBottomTendonTooFewSegments);
    const TOLines chain = GetGirderBottomChain(orderedSegments);
    if (chain.size() < 2)
        Unreasonable();
    const TOLines run = RunOf(chain, p.DH);
    const double left = GetOlinesLimit(orderedSegments[1]).MinX;
    const double right = GetOlinesLimit(orderedSegments.last()).MaxX;
    const TLeg l = BuildLeg(run, Raised(chain, left + p.LD1, p.LH1), Raised(chain, left + p.LD1 + p.LD2, p.LH2), true);
    const TLeg r =
        BuildLeg(run, Raised(chain, right - p.RD1, p.RH1), Raised(chain, right - p.RD1 - p.RD2, p.RH2), false);
    TOLines t{TLine()};
    AppendLeftLeg(t, l);
    AppendRun(t, run, l.runIndex, l.joint, r.runIndex, r.joint);
    if (r.arc)
        t.append(*r.arc);
    t.append(r.straight);
    CheckRightwards(t);
    return t;
}

TBottomSlabTendonParams BottomParamsFromTopDepths(const TOLinesSet& segments, const TBottomSlabTendonParams& p,
                                                  const TTopRelativeParams& v)
{
    const TOlinesLimit box = LimitOfSet(segments);
    const auto depth = [&](double x) { return GetGirderDepthAt(segments, x); };
    TBottomSlabTendonParams q = p;
    q.LH1 = depth(box.MinX + p.LD1) - v.V1;
    q.LH2 = depth(box.MinX + p.LD1 + p.LD2) - v.V6;
    q.DH = depth(box.MinX + v.V2) - v.V3;
    q.RH1 = depth(box.MaxX - p.RD1) - v.V5;
    q.RH2 = depth(box.MaxX - p.RD1 - p.RD2) - v.V4;
    return q;
}

TTopRelativeParams TopDepthsFromBottomParams(const TOLinesSet& segments, const TBottomSlabTendonParams& p,
                                             double crossedTopLength)
{
    const TOlinesLimit box = LimitOfSet(segments);
    const auto depth = [&](double x) { return GetGirderDepthAt(segments, x); };
    TTopRelativeParams v;
    v.V1 = RoundToDigits(depth(box.MinX + p.LD1) - p.LH1, 3);
    v.V6 = RoundToDigits(depth(box.MinX + p.LD1 + p.LD2) - p.LH2, 3);
    v.V2 = RoundToDigits(crossedTopLength / 2, 3);
    v.V3 = RoundToDigits(depth(box.MinX + crossedTopLength / 2) - p.DH, 3);
    v.V4 = RoundToDigits(depth(box.MaxX - p.RD1 - p.RD2) - p.RH2, 3);
    v.V5 = RoundToDigits(depth(box.MaxX - p.RD1) - p.RH1, 3);
    return v;
}

void SetBottomSlabTendonKeys(TOLines& tendon, const TBottomSlabTendonParams& p)
{
    if (tendon.size() < 2)
        return;
    SetOlinesLineColor(255, tendon);
    TLine& l = tendon[1];
    Set(l, "csCount=", double(tendon.size() - 1));
    Set(l, "LH1=", p.LH1);
    Set(l, "LH2=", p.LH2);
    Set(l, "LD1=", p.LD1);
    Set(l, "LD2=", p.LD2);
    Set(l, "RH1=", p.RH1);
    Set(l, "RH2=", p.RH2);
    Set(l, "RD1=", p.RD1);
    Set(l, "RD2=", p.RD2);
    Set(l, "DH=", p.DH);
    Set(l, "TYP=", 3);
}

TOLines CreateBottomPsbOlines(double LD1, double LD2, double LH1, double LH2, double RD1, double RD2, double RH1,
                              double RH2, double DH, double BeginE, double endE, const TOLinesSet& BeamEleSegOlinesSet)
{
    const qsizetype b = qsizetype(std::trunc(BeginE)), e = qsizetype(std::trunc(endE));
    TOLinesSet segs{TOLines()};
    for (qsizetype i = std::max<qsizetype>(b, 1); i <= e && i < BeamEleSegOlinesSet.size(); ++i)
        segs.append(BeamEleSegOlinesSet[i]);
    const TBottomSlabTendonParams p{LD1, LH1, LD2, LH2, DH, RD1, RH1, RD2, RH2};
    TOLines t = BuildBottomSlabTendonChain(segs, p);
    SetPsbDataOfOlines(t, TPsbData());
    SetBottomSlabTendonKeys(t, p);
    return t;
}

TOLines BuildMidSpanTendonChain(const TOLinesSet& crossedSegments, double D1, double D2, double LH1, double LH2,
                                double DH, double& leftRadius)
{
    leftRadius = 0;
    const TOLinesSet segs = GetArrangedEleOlinesSet(crossedSegments);
    if (segs.size() < 3)
        throw TarvolaError(kMsgBottomTendonTooFewSegments);
    const TOlinesLimit box = LimitOfSet(segs);
    const double axis = (box.MinX + box.MaxX) / 2;
    // Joints: the start of every segment's top edge and the end of the last.
    int onLeft = 0, onRight = 0;
    for (qsizetype i = 1; i <= segs.size(); ++i) {
        const double x = i < segs.size() ? GetOlinesLimit(segs[i]).MinX : GetOlinesLimit(segs.last()).MaxX;
        onLeft += x < axis - 0.001 ? 1 : 0;
        onRight += x > axis + 0.001 ? 1 : 0;
    }
    // The mirror image follows the right half only where the joints match.
    if (onLeft != onRight)
        throw TarvolaError(kMsgMidSpanTendonUnsymmetric);
    const TOLines chain = GetGirderBottomChain(segs);
    if (chain.size() < 2)
        Unreasonable();
    const TOLines run = RunOf(chain, DH);
    const std::optional<TRayHit> mid = FirstRayCrossing(run, {axis, box.MaxY + 1}, {0, -1}, box.MaxY - box.MinY + 200);
    if (!mid)
        Unreasonable();
    const double left = GetOlinesLimit(segs[1]).MinX;
    const TLeg l = BuildLeg(run, Raised(chain, left + D1, LH1), Raised(chain, left + D1 + D2, LH2), true);
    if (l.arc)
        leftRadius = std::fabs(l.arc->r);
    TOLines half{TLine()};
    AppendLeftLeg(half, l);
    AppendRun(half, run, l.runIndex, l.joint, mid->index, mid->point);
    CheckRightwards(half);
    const TOLines mirror = GetReversedOlines(GetMirrorOlines(half, GetLineFromTwoPoint({axis, 0}, {axis, 1})));
    TOLines t = ConcatOlines(half, mirror);
    CheckRightwards(t);
    return t;
}

TOLinesSet CreateSideSpanTendons(const TOLinesSet& segments, const TBottomSlabTendonParams& p, bool outermostOnly,
                                 int radio)
{
    TOLinesSet out{TOLines()};
    const TOLinesSet segs = segments.size() > 1 ? GetArrangedEleOlinesSet(segments) : TOLinesSet{TOLines()};
    const int n = int(segs.size()) - 1;
    QList<std::pair<int, int>> ranges;
    if (outermostOnly)
        ranges.append({1, n});
    else if (radio == 1)
        for (int k = 1; k <= n - 3; ++k)
            ranges.append({k, n});
    else
        for (int k = 4; k <= n; ++k)
            ranges.append({1, k});
    for (const auto& [b, e] : ranges) {
        if (e - b < 1)
            continue;
        TOLines t;
        try {
            t = CreateBottomPsbOlines(p.LD1, p.LD2, p.LH1, p.LH2, p.RD1, p.RD2, p.RH1, p.RH2, p.DH, b, e, segs);
        } catch (const TarvolaError& err) {
            throw TarvolaError(QStringLiteral("第%1至%2节段的钢束：").arg(b).arg(e) + err.message());
        }
        Set(t[1], "DisH=", p.LH1);
        Set(t[1], "DingW=", 1);
        Set(t[1], "Radio=", radio);
        out.append(t);
    }
    return out;
}
