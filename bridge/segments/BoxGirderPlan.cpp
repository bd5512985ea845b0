#include "segments/BoxGirderPlan.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "lines/OlinesIntersections.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "roaddesign/OlinesLength.h"
#include "sections/TypeBoxSection.h"
#include "setout/StakeBatch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kBlue = 16711680;

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void Mark(TLine& l, const char* k, double v = 1) { SetLineValue(l, QString::fromLatin1(k), v); }
void MarkAll(TOLines& o, const char* k, double v = 1)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        Mark(o[i], k, v);
}

TOLines One(const TLine& l) { return {TLine(), l}; }

TOLines Extended(TOLines o, double d)
{
    ExtendOlinesEnds(o, d);
    return o;
}

// The one crossing of two objects; any other count raises the message.
TUserDefPoint OnePoint(const TOLines& a, const TOLines& b, const QString& message)
{
    TPointsSet p;
    GetTwoOlinesIntersectionPoints(a, b, p);
    if (p.size() != 2)
        throw TarvolaError(message);
    return p[1];
}

void Append(TOLines& to, const TOLines& from)
{
    for (qsizetype i = 1; i < from.size(); ++i)
        to.append(from[i]);
}

// ---- box-cell plan ------------------------------------------------------------------

// The line of one value: the boundary's parallel toward the inside of the
// cell (the side the reference point lies on), or the boundary moved by the
// value along X (sideways boundaries) or Y (top and bottom) toward it.
TOLines CellLine(const TOLines& boundary, const TUserDefPoint& reference, double value, bool parallel, bool alongX)
{
    TOLines b = boundary;
    const double signedValue = IsPointBesideExtendedOlines(reference, b) ? value : -value;
    const TOLines par = GetParallelOlines(boundary, signedValue);
    if (parallel)
        return par;
    // The parallel shows which way the inside lies along the axis.
    const TUserDefPoint from = GetLineStartPoint(boundary[1]);
    const TUserDefPoint to = GetLineStartPoint(par[1]);
    const double along = alongX ? to.X - from.X : to.Y - from.Y;
    const double d = along < 0 ? -value : value;
    return alongX ? MoveOlinesByOffset(boundary, d, 0) : MoveOlinesByOffset(boundary, 0, d);
}

// ---- plan generator -----------------------------------------------------------------

struct TTypical
{
    double topPlateH, SecH, btmWidth, btmPlateH, flangeW, flangeH, upGenleiA, upGenleiB, downGenleiA, downGenleiB,
        outerGenLeiH, SideWebW, midWebW, outH;
    int cellCount;
};

TTypical ReadTypical(const TLine& l)
{
    TTypical t{};
    t.topPlateH = Key(l, "topPlateH=");
    t.SecH = Key(l, "SecH=");
    t.btmWidth = Key(l, "btmWidth=");
    t.btmPlateH = Key(l, "btmPlateH=");
    t.flangeW = Key(l, "flangeW=");
    t.flangeH = Key(l, "flangeH=");
    t.upGenleiA = Key(l, "upGenleiA=");
    t.upGenleiB = Key(l, "upGenleiB=");
    t.downGenleiA = Key(l, "downGenleiA=");
    t.downGenleiB = Key(l, "downGenleiB=");
    t.outerGenLeiH = Key(l, "outerGenLeiH=");
    t.SideWebW = Key(l, "SideWebW=");
    t.midWebW = Key(l, "midWebW=");
    t.outH = Key(l, "outH=");
    t.cellCount = int(std::lround(Key(l, "cellCount=")));
    return t;
}

double Beam(const QList<double>& v, qsizetype k) { return k >= 0 && k < v.size() ? v[k] : 0; }

// Beam width counted in a span: whole at the girder's ends, half inside.
double CountedBeam(const QList<double>& v, qsizetype k, qsizetype n)
{
    return (k == 1 || k == n) ? Beam(v, k) : Beam(v, k) / 2;
}

const QString kCalcFailed = QStringLiteral("计算有问题，操作失败！");

// The outlines of cell i over span R.
TOLines CellOutline(const TOLines& wi, const TOLines& wj, double m, double mm, const TOLines& stakeR,
                    const TOLines& stakeR1, int i, int R, qsizetype n, const TBoxGirderBeams& beams, double A)
{
    const double p = CountedBeam(beams.horBeamWidth, R, n);
    const double q = CountedBeam(beams.horBeamWidth, R + 1, n);
    const double glR = Beam(beams.genLeiWidth, R), glR1 = Beam(beams.genLeiWidth, R + 1);
    const double cwR = Beam(beams.cornerWidth, R), cwR1 = Beam(beams.cornerWidth, R + 1);
    auto par = [](const TOLines& o, double d) { return Extended(GetParallelOlines(o, d), 10); };
    TOLines a = par(stakeR, -p), e = par(stakeR, -(p + glR));
    TOLines c = par(stakeR1, q), g = par(stakeR1, q + glR1);
    TOLines b = par(wi, -m), f = par(wi, -(m + A));
    TOLines d = par(wj, mm), h = par(wj, mm + A);
    const TOLines s1 = par(wi, -(m + cwR)), s2 = par(wi, -(m + cwR1));
    const TOLines s3 = par(wj, mm + cwR1), s4 = par(wj, mm + cwR);
    const QString& x = kCalcFailed;
    const TUserDefPoint Q1 = OnePoint(a, b, x), Q2 = OnePoint(b, c, x), Q3 = OnePoint(c, d, x), Q4 = OnePoint(d, a, x);
    const TUserDefPoint T1 = OnePoint(e, f, x), T2 = OnePoint(f, g, x), T3 = OnePoint(g, h, x), T4 = OnePoint(h, e, x);
    const TUserDefPoint U1 = OnePoint(a, s1, x), U2 = OnePoint(c, s2, x), U3 = OnePoint(c, s3, x),
                        U4 = OnePoint(a, s4, x);
    const TUserDefPoint V1 = OnePoint(e, b, x), V2 = OnePoint(g, b, x), V3 = OnePoint(g, d, x), V4 = OnePoint(e, d, x);
    a = GetOlinesPartBetweenTwoPoints(GetOlinesPartBetweenTwoPoints(a, Q1, Q4), U1, U4);
    b = GetOlinesPartBetweenTwoPoints(GetOlinesPartBetweenTwoPoints(b, Q1, Q2), V1, V2);
    c = GetOlinesPartBetweenTwoPoints(GetOlinesPartBetweenTwoPoints(c, Q2, Q3), U2, U3);
    d = GetOlinesPartBetweenTwoPoints(GetOlinesPartBetweenTwoPoints(d, Q3, Q4), V3, V4);
    e = GetOlinesPartBetweenTwoPoints(e, T1, T4);
    f = GetOlinesPartBetweenTwoPoints(f, T1, T2);
    g = GetOlinesPartBetweenTwoPoints(g, T2, T3);
    h = GetOlinesPartBetweenTwoPoints(h, T3, T4);
    TOLines widen{TLine()};
    for (const auto& [from, to] :
         {std::pair{V1, U1}, {T1, U1}, {V2, U2}, {T2, U2}, {V3, U3}, {T3, U3}, {V4, U4}, {T4, U4}})
        widen.append(GetLineFromTwoPoint(from, to));
    MarkAll(a, "leftOlines1=");
    MarkAll(e, "leftOlines2=");
    MarkAll(c, "rightOlines1=");
    MarkAll(g, "rightOlines1=");
    MarkAll(b, "topOlines1=");
    MarkAll(f, "topOlines2=");
    MarkAll(d, "btmOlines1=");
    MarkAll(h, "btmOlines1=");
    MarkAll(widen, "widenOlines=");
    TOLines cell{TLine()};
    for (const TOLines* o : {&a, &b, &c, &d, &e, &f, &g, &h, &widen})
        Append(cell, *o);
    MarkAll(cell, "cellIndex=", i);
    MarkAll(cell, "segIndex=", R);
    return cell;
}

} // namespace

// ---- box-cell plan ------------------------------------------------------------------

bool IsBoxCellBoundaryObject(const TOLines& o)
{
    if (o.size() < 2)
        return false;
    switch (o[1].LineGroupUseType) {
    case kArcKind:
    case kCompoundLineKind:
    case kPolyLineKind:
    case kStakeLineKind:
    case kArchAxisKind:
    case kTransitionSegmentKind:
    case kRouteCentreLineKind: return true;
    default: return false;
    }
}

TOLines CreateBoxCellPlanOlines(const TOLines& guide, const TOLinesSet& page, const TBoxCellPlanInput& in)
{
    TOLinesSet candidates{TOLines()};
    for (qsizetype i = 1; i < page.size(); ++i)
        if (IsBoxCellBoundaryObject(page[i]))
            candidates.append(page[i]);
    if (guide.size() - 1 != 3)
        throw TarvolaError(QStringLiteral("应该绘制三指引线，操作失败！"));
    const TUserDefPoint P[4] = {GetLineStartPoint(guide[1]), GetLineStartPoint(guide[2]), GetLineStartPoint(guide[3]),
                                GetLineEndPoint(guide[3])};
    const QString missing[4] = {
        QStringLiteral("起点没有捕捉到对象，操作失败！"), QStringLiteral("第二点没有捕捉到对象，操作失败！"),
        QStringLiteral("第三点没有捕捉到对象，操作失败！"), QStringLiteral("终点没有捕捉到对象，操作失败！")};
    TOLines boundary[4]; // left, top, right, bottom
    for (int k = 0; k < 4; ++k) {
        GetNearestOlinesOfPoint(P[k], candidates, boundary[k]);
        if (boundary[k].size() < 2)
            throw TarvolaError(missing[k]);
    }
    double v[12];
    for (int k = 0; k < 12; ++k)
        if (k >= in.Values.size() || !TryStrToFloat(in.Values[k].trimmed(), v[k]))
            throw TarvolaError(QStringLiteral("原始数据有错误，操作失败！"));
    const double d1 = v[0], d2 = v[1], d3 = v[2], d4 = v[3];
    const double dd1 = v[4], dd2 = v[5], dd3 = v[6], dd4 = v[7];
    const double h1 = v[8], h2 = v[9], h3 = v[10], h4 = v[11];
    const TOLines &left = boundary[0], &top = boundary[1], &right = boundary[2], &bottom = boundary[3];
    const auto& t = in.Parallel; // CheckBox1..12 at 0..11
    auto line = [](const TOLines& b, const TUserDefPoint& ref, double value, bool parallel, bool alongX) {
        return Extended(CellLine(b, ref, value, parallel, alongX), 10);
    };
    TOLines left1 = line(left, P[1], d1, t[0], true);
    TOLines left2 = line(left, P[1], d1 + dd1, t[4], true);
    TOLines top1 = line(top, P[2], d2, t[1], false);
    TOLines top2 = line(top, P[2], d2 + dd2, t[5], false);
    const TOLines topH1 = line(top, P[2], h1, t[8], false);
    const TOLines topH2 = line(top, P[2], h2, t[9], false);
    TOLines right1 = line(right, P[3], d3, t[2], true);
    TOLines right2 = line(right, P[3], d3 + dd3, t[6], true);
    TOLines bottom1 = line(bottom, P[0], d4, t[3], false);
    TOLines bottom2 = line(bottom, P[0], d4 + dd4, t[7], false);
    const TOLines btmH3 = line(bottom, P[0], h3, t[10], false);
    const TOLines btmH4 = line(bottom, P[0], h4, t[11], false);

    const QString leftTop = QStringLiteral("捕捉到的左对象和上对象的交点数不是1，操作失败！");
    const QString next = QStringLiteral("捕捉到的相邻对象的交点数不是1，操作失败！");
    const TUserDefPoint A = OnePoint(left1, top1, leftTop);
    const TUserDefPoint B = OnePoint(top1, right1, next);
    const TUserDefPoint C = OnePoint(right1, bottom1, next);
    const TUserDefPoint D = OnePoint(bottom1, left1, next);
    const TUserDefPoint E = OnePoint(left2, top2, leftTop);
    const TUserDefPoint F = OnePoint(top2, right2, next);
    const TUserDefPoint G = OnePoint(right2, bottom2, next);
    const TUserDefPoint H = OnePoint(bottom2, left2, next);
    const TUserDefPoint K1 = OnePoint(left1, topH1, next);
    const TUserDefPoint K2 = OnePoint(right1, topH2, next);
    const TUserDefPoint K3 = OnePoint(right1, btmH3, next);
    const TUserDefPoint K4 = OnePoint(left1, btmH4, next);
    const TUserDefPoint L1 = OnePoint(left2, top1, next);
    const TUserDefPoint L2 = OnePoint(right2, top1, next);
    const TUserDefPoint L3 = OnePoint(right2, bottom1, next);
    const TUserDefPoint L4 = OnePoint(left2, bottom1, next);

    left1 = GetOlinesPartBetweenTwoPoints(GetOlinesPartBetweenTwoPoints(left1, A, D), K1, K4);
    top1 = GetOlinesPartBetweenTwoPoints(GetOlinesPartBetweenTwoPoints(top1, A, B), L1, L2);
    right1 = GetOlinesPartBetweenTwoPoints(GetOlinesPartBetweenTwoPoints(right1, B, C), K2, K3);
    bottom1 = GetOlinesPartBetweenTwoPoints(GetOlinesPartBetweenTwoPoints(bottom1, C, D), L3, L4);
    left2 = GetOlinesPartBetweenTwoPoints(left2, E, H);
    top2 = GetOlinesPartBetweenTwoPoints(top2, E, F);
    right2 = GetOlinesPartBetweenTwoPoints(right2, F, G);
    bottom2 = GetOlinesPartBetweenTwoPoints(bottom2, G, H);
    TOLines corners{TLine()};
    for (const auto& [p, q] : {std::pair{L1, K1}, {E, K1}, {L2, K2}, {F, K2}, {L3, K3}, {G, K3}, {L4, K4}, {H, K4}})
        corners.append(GetLineFromTwoPoint(p, q));

    MarkAll(left1, "leftOlines1=");
    MarkAll(left2, "leftOlines2=");
    MarkAll(top1, "topOlines1=");
    MarkAll(top2, "topOlines2=");
    MarkAll(right1, "rightOlines1=");
    MarkAll(right2, "rightOlines1=");
    MarkAll(bottom1, "btmOlines1=");
    MarkAll(bottom2, "btmOlines1=");
    MarkAll(corners, "trimOlines=");
    TOLines plan;
    for (const TOLines* o : {&left1, &top1, &right1, &bottom1, &left2, &top2, &right2, &bottom2, &corners})
        plan = ConcatOlines(plan, *o);
    SetOlinesUseTypeExceptTextAndArrow(kBoxGirderPlanKind, plan);
    return plan;
}

// ---- equal-width longitudinal section ------------------------------------------------

TOLines CreateZdmOlines(const TUserDefPoint& basePt, const TOLines& stakeOlines, const TOLines& TypeSecOlines,
                        const TOLines& midCsOlines, const TBoxGirderBeams& beams, TOLines& verOlines)
{
    verOlines = {TLine()};
    const qsizetype n = stakeOlines.size() - 1;
    if (n < 2 || TypeSecOlines.size() < 2)
        return {TLine()};
    const TTypical t = ReadTypical(TypeSecOlines[1]);
    // 1. Chainages from the first stake line.
    // A stake line turned upward may start on the centre line: its chainage
    // is taken at the end that lies on it.
    const auto chainage = [&](const TLine& stake) {
        const TUserDefPoint end = GetLineEndPoint(stake);
        const TUserDefPoint on = IsPointOnOlines(end, midCsOlines) ? end : GetLineStartPoint(stake);
        return GetLengthOfPointOnOlines(on, midCsOlines);
    };
    QList<double> x(n + 1, 0.0);
    const double x0 = chainage(stakeOlines[1]);
    for (qsizetype k = 1; k <= n; ++k)
        x[k] = chainage(stakeOlines[k]) - x0;
    const double L = x[n];
    // 2. Outline.
    const TLine bottom = GetLineFromTwoPoint(basePt, GetMovedPoint(basePt, L, 0));
    const TLine rightEnd = GetLineFromTwoPoint(GetMovedPoint(basePt, L, 0), GetMovedPoint(basePt, L, t.SecH));
    const TLine top = GetParallelLine(bottom, t.SecH);
    const TLine leftEnd = GetParallelLine(rightEnd, L);
    TOLines result{TLine(), top, rightEnd, bottom, leftEnd};
    TOLines markers{TLine(), leftEnd, rightEnd};
    // 3. Levels.
    const TLine slabTop = GetParallelLine(bottom, t.btmPlateH);
    const TLine btmHaunch = GetParallelLine(bottom, t.btmPlateH + t.downGenleiB);
    const TLine topHaunch = GetParallelLine(top, -(t.topPlateH + t.upGenleiB));
    const TLine topSlab = GetParallelLine(top, -t.topPlateH);
    auto vertical = [&](double at) { return GetParallelLine(leftEnd, -at); };
    auto cross = [](const TLine& v, const TLine& level) { return GetExtendedLinesCrossPoint(v, level); };
    // 4. Spans.
    for (qsizetype i = 1; i < n; ++i) {
        const double N = CountedBeam(beams.horBeamWidth, i, n);
        const double O = CountedBeam(beams.horBeamWidth, i + 1, n);
        const double glL = Beam(beams.genLeiWidth, i), glR = Beam(beams.genLeiWidth, i + 1);
        const TLine stakeL = vertical(x[i]), stakeR = vertical(x[i + 1]);
        const TLine faceL = vertical(x[i] + N), haunchL = vertical(x[i] + N + glL);
        const TLine faceR = vertical(x[i + 1] - O), haunchR = vertical(x[i + 1] - O - glR);
        if (N > 0.8)
            markers << stakeL << faceL << haunchL;
        if (O > 0.8)
            markers << haunchR << faceR << stakeR;
        TOLines span{TLine()};
        auto add = [&](const TUserDefPoint& p, const TUserDefPoint& q, const char* key, double value) {
            TLine l = GetLineFromTwoPoint(p, q);
            if (GetLineLength(l) <= 0.001)
                return;
            Mark(l, key, value);
            span.append(l);
        };
        add(cross(faceL, btmHaunch), cross(haunchL, slabTop), "downLine1=", 1);
        add(cross(haunchL, slabTop), cross(haunchR, slabTop), "downLine2=", 1);
        add(cross(haunchR, slabTop), cross(faceR, btmHaunch), "downLine3=", 1);
        add(cross(faceL, btmHaunch), cross(faceR, btmHaunch), "downHorLine=", 1);
        add(cross(faceL, topHaunch), cross(haunchL, topSlab), "upLine1=", 1);
        add(cross(haunchL, topSlab), cross(haunchR, topSlab), "upLine2=", 1);
        add(cross(haunchR, topSlab), cross(faceR, topHaunch), "upLine3=", 1);
        add(cross(faceL, topHaunch), cross(faceR, topHaunch), "upHorLine=", 1);
        add(cross(faceL, btmHaunch), cross(faceL, topHaunch), "verLine=", 1);
        if (glL > 0.6)
            add(cross(haunchL, btmHaunch), cross(haunchL, topHaunch), "verLine=", 2);
        if (glR > 0.6)
            add(cross(haunchR, btmHaunch), cross(haunchR, topHaunch), "verLine=", 3);
        add(cross(faceR, btmHaunch), cross(faceR, topHaunch), "verLine=", 4);
        MarkAll(span, "cellItemIndex=", double(i));
        if (span.size() > 1) {
            Mark(span[1], "leftHorBeamWidth=", N);
            Mark(span[1], "rightHorBeamWidth=", O);
        }
        Append(result, span);
    }
    // 5. Colour and span count.
    Mark(result[1], "cellCount=", double(n - 1));
    SetOlinesLineColor(kBlue, result);
    // 6. Markers closed by their common bottom edge, split at their crossings.
    markers.append(GetOlinesBottomLine(markers));
    SplitOlinesAtIntersections(markers, verOlines);
    return result;
}

// ---- equal-width box girder plan ----------------------------------------------------

TBoxGirderRoute GetBoxGirderRouteOfGuideLine(const TLine& directionLine, double axisOffset)
{
    TBoxGirderRoute r;
    r.centre = GetActivePageNearestOlinesOfUseType(GetLineEndPoint(directionLine), kRouteCentreLineKind);
    if (r.centre.size() < 2)
        throw TarvolaError(QStringLiteral("起点没有捕捉到路线中线对象，操作失败！"));
    if (axisOffset != 0)
        r.centre = GetParallelOlines(r.centre, axisOffset);
    TOLines stakes = SortStakeLinesByLenDis(ExtractStakeLinesOnRoute(r.centre));
    for (qsizetype k = 1; k < stakes.size(); ++k)
        if (GetLineStartPoint(stakes[k]).Y > GetLineEndPoint(stakes[k]).Y)
            stakes[k] = GetReverseLine(stakes[k]);
    r.stakes = stakes;
    return r;
}

void setPropertyOfBoxGirderPlaneGraphic(TOLines& boxPlaneOlines, const TOLines& TypeSecOlines)
{
    if (boxPlaneOlines.size() < 2 || TypeSecOlines.size() < 2)
        return;
    const TTypical t = ReadTypical(TypeSecOlines[1]);
    TTypeSecOlinesData d;
    d.topPlateH = t.topPlateH;
    d.SecH = t.SecH;
    d.btmWidth = t.btmWidth;
    d.btmPlateH = t.btmPlateH;
    d.flangeW = t.flangeW;
    d.flangeH = t.flangeH;
    d.upGenleiA = t.upGenleiA;
    d.upGenleiB = t.upGenleiB;
    d.downGenleiA = t.downGenleiA;
    d.downGenleiB = t.downGenleiB;
    d.outerGenLeiH = t.outerGenLeiH;
    d.SideWebW = t.SideWebW;
    d.midWebW = t.midWebW;
    d.cellCount = t.cellCount;
    SetTypeSectionParameters(boxPlaneOlines, d);
}

TBoxGirderDrawings CreateBoxGirderPlaneDrawings(const TLine& directionLine, double axisOffset,
                                                const TBoxGirderBeams& beams)
{
    const TBoxGirderRoute route = GetBoxGirderRouteOfGuideLine(directionLine, axisOffset);
    const TOLines& C = route.centre;
    const TOLines& stakes = route.stakes;
    const qsizetype n = stakes.size() - 1;
    // A girder needs a span: no stake line is refused as one is.
    if (n < 1)
        throw TarvolaError(QStringLiteral("路线中线上没有桩线对象，操作失败！"));
    if (n == 1)
        throw TarvolaError(QStringLiteral("路线中线上只有一个桩线对象，操作失败！"));
    TBoxGirderDrawings out;
    out.typicalSection = GetActivePageNearestOlinesOfUseType(GetLineStartPoint(directionLine), kBoxSectionOutlineKind);
    if (out.typicalSection.size() < 2)
        throw TarvolaError(QStringLiteral("指引线第二点没有捕捉到典型截面，操作失败！"));
    if (Key(out.typicalSection[1], "typeSec=") != 1)
        throw TarvolaError(QStringLiteral("指引线第二点没有捕捉到典型截面1，操作失败！"));
    const TTypical t = ReadTypical(out.typicalSection[1]);
    const int G = t.cellCount;
    if (G >= 8)
        throw TarvolaError(QStringLiteral("暂不作处理！"));
    // The clear cell width divides by the cell count.
    if (G < 1)
        throw TarvolaError(QStringLiteral("典型截面的箱室数小于1，操作失败！"));

    // 4. Deck edges; 5. web reference lines w1..w(G+1).
    const double deck = (t.btmWidth + 2 * t.flangeW) / 2;
    TOLines deckLeft = GetParallelOlines(C, deck), deckRight = GetParallelOlines(C, -deck);
    QList<TOLines> w(G + 2);
    w[1] = GetParallelOlines(C, t.btmWidth / 2);
    w[G + 1] = G <= 3 ? GetParallelOlines(C, -t.btmWidth / 2) : GetParallelOlines(w[1], -t.btmWidth);
    const double K = (t.btmWidth - 2 * t.SideWebW - (G - 1) * t.midWebW) / G;
    for (int j = 1; j <= G - 1; ++j)
        w[j + 1] = GetParallelOlines(w[1], -(t.SideWebW + K + t.midWebW / 2 + (j - 1) * (K + t.midWebW)));
    if (G == 2)
        w[2] = C;
    if (G == 3)
        w[3] = GetParallelOlines(w[4], t.SideWebW + K + t.midWebW / 2);
    auto half = [&](int i, bool first) {
        if (G == 1)
            return t.SideWebW;
        if ((first && i == 1) || (!first && i == G))
            return t.SideWebW;
        return t.midWebW / 2;
    };

    // 6. Cell outlines, cells outer, spans inner.
    QList<TOLines> stake(n + 1);
    for (qsizetype k = 1; k <= n; ++k)
        stake[k] = Extended(One(stakes[k]), 20);
    TOLines plan{TLine()};
    for (int i = 1; i <= G; ++i)
        for (int R = 1; R < n; ++R) {
            Append(plan, CellOutline(w[i], w[i + 1], half(i, true), half(i, false), stake[R], stake[R + 1], i, R, n,
                                     beams, t.downGenleiA));
            MarkAll(plan, "singleCell=");
        }

    // 7. Deck lines across the end stakes, deck edges and outer webs.
    deckLeft = Extended(deckLeft, 10);
    deckRight = Extended(deckRight, 10);
    const TOLines& first = stake[1];
    const TOLines& last = stake[n];
    const TUserDefPoint l1 = OnePoint(deckLeft, first, kCalcFailed), l2 = OnePoint(deckLeft, last, kCalcFailed);
    const TUserDefPoint r1 = OnePoint(deckRight, first, kCalcFailed), r2 = OnePoint(deckRight, last, kCalcFailed);
    TLine leftSide = GetLineFromTwoPoint(l1, r1), rightSide = GetLineFromTwoPoint(l2, r2);
    Mark(leftSide, "leftSideLine=");
    Mark(rightSide, "rightSideLine=");
    TOLines outLeft = GetOlinesPartBetweenTwoPoints(deckLeft, l1, l2);
    TOLines outRight = GetOlinesPartBetweenTwoPoints(deckRight, r1, r2);
    MarkAll(outLeft, "leftOutOlines=");
    MarkAll(outRight, "rightOutOlines=");
    // The outer webs are lengthened as the deck edges so that a stake at the
    // route's very end still crosses them.
    const TOLines web1 = Extended(w[1], 10), webN = Extended(w[G + 1], 10);
    TOLines side1 =
        GetOlinesPartBetweenTwoPoints(web1, OnePoint(web1, first, kCalcFailed), OnePoint(web1, last, kCalcFailed));
    TOLines side2 =
        GetOlinesPartBetweenTwoPoints(webN, OnePoint(webN, first, kCalcFailed), OnePoint(webN, last, kCalcFailed));
    MarkAll(side1, "sideRadiusOlines1=");
    MarkAll(side2, "sideRadiusOlines2=");
    plan << leftSide << rightSide;
    for (const TOLines* o : {&outLeft, &outRight, &side1, &side2})
        Append(plan, *o);

    // 8. Kind, colour and the typical section's parameters.
    SetOlinesUseTypeExceptTextAndArrow(kBoxGirderPlanKind, plan);
    SetOlinesLineColor(kBlue, plan);
    setPropertyOfBoxGirderPlaneGraphic(plan, out.typicalSection);
    out.plan = plan;

    // 9. Longitudinal section above the plan, the typical section above that.
    TOLines verOlines;
    out.zdm = CreateZdmOlines(GetMovedPoint(GetLineStartPoint(GetOlinesTopLine(plan)), 0, 10), stakes,
                              out.typicalSection, C, beams, verOlines);
    SetOlinesUseTypeExceptTextAndArrow(kEqualBoxGirderKind, out.zdm);
    const TUserDefPoint sectionAt = GetMovedPoint(GetLineStartPoint(GetOlinesTopLine(out.zdm)), 0, 20);
    TOLines parameters = out.typicalSection;
    CreateTypeSectionOfParameterOlines(sectionAt, parameters, out.sectionDrawing);
    out.movedTypicalSection =
        MoveOlines(parameters, GetLineStartPoint(GetOlinesTopLine(parameters)), GetMovedPoint(sectionAt, 20, 0));
    const TOLines moved = MoveOlinesByOffset(verOlines, 0, 10);
    out.markers = {TOLines()};
    for (qsizetype k = 1; k < moved.size(); ++k)
        out.markers.append(One(moved[k]));
    return out;
}

void PlaceBoxGirderPlaneDrawings(const TBoxGirderDrawings& d)
{
    const TPageStoreRollback keepPage;
    DeleteMylinesOlinesOfLine(d.typicalSection[1]);
    AppendOlinesToMylines(d.plan);
    AppendOlinesToMylines(d.zdm);
    AppendOlinesToMylines(d.sectionDrawing);
    AppendOlinesToMylines(d.movedTypicalSection);
    for (qsizetype k = 1; k < d.markers.size(); ++k)
        AppendOlinesToMylines(d.markers[k]);
}
