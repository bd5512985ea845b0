#include "roaddesign/PlaneCurve.h"

#include "roaddesign/CurveSupport.h"
#include "roaddesign/TransitionChords.h"
#include "roaddesign/TransitionCurve.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "kernel/CornerConstruct.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineObject.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "records/FastGEO.h"
#include "records/GEOUnit.h"
#include "records/TarvolaError.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

const QString kMsgPlaneCurveArguments = QStringLiteral("圆曲线半径必须大于0，缓和曲线长度不能为负数，无法生成平曲线！");
const QString kMsgParallelTangents = QStringLiteral("两切线平行或在同一直线上，无法生成平曲线！");
const QString kMsgCircleArguments = QStringLiteral("切线长、外距和半径必须是大于0的数，无法生成圆曲线！");
const QString kMsgTransitionsTooLong = QStringLiteral("缓和曲线所需的转角大于两切线的转角，无法生成平曲线！");

using namespace CurveSupport;

namespace {

void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

TUserDefPoint Foot(const TUserDefPoint& p, const TLine& line)
{
    return FastGEO::ClosestPointOnLineFromPoint(line.Points[0].X, line.Points[0].Y, line.Points[1].X, line.Points[1].Y,
                                                p.X, p.Y);
}

TUserDefPoint CentreOf(const TOLines& o) { return GetPointKeys(o[1], QStringLiteral("pox="), QStringLiteral("poy=")); }

void SetKeyOnAll(TOLines& o, const char* key, double v)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        Key(o[i], key, v);
}

// The geometry shared by the combined curve and its three-object form.
struct CurveParts
{
    TOLines t1, arc, t2; // t2 runs from the arc towards the exit tangent point when built
    TUserDefPoint J, O, F1, F2, QZ;
    TLine ext1, ext2;
    double s = 1, alfa = 0, L = 0;
    bool ok = false;
};

bool ValidArguments(double Ls1, double Ls2, double R)
{
    if (R > 0 && Ls1 >= 0 && Ls2 >= 0 && std::isfinite(R) && std::isfinite(Ls1) && std::isfinite(Ls2))
        return true;
    throw TarvolaError(kMsgPlaneCurveArguments);
}

// One side of the curve: the transition of length ls and signed radius r
// laid from the point `from` of the tangent (given the backward line there),
// and the tangent moved to pass through the transition's centre; without a
// transition the tangent's parallel at the distance `parallel`. False when
// the transition cannot be built.
bool LaySide(const TLine& tangent, const TLine& backward, const TUserDefPoint& from, double ls, double r,
             double parallel, TOLines& t, TUserDefPoint& centre, TLine& off)
{
    if (ls == 0) {
        off = GetParallelLine(tangent, parallel);
        return true;
    }
    TLine endT;
    t = CreateTransitionOlinesFromTangent(backward, ls, r, endT);
    if (t.size() < 2)
        return false;
    centre = CentreOf(t);
    off = MoveLineByOffset(tangent, centre.X - from.X, centre.Y - from.Y);
    return true;
}

CurveParts BuildParts(const TLine& line1, const TLine& line2, double Ls1, double Ls2, double R, bool reverseExit)
{
    CurveParts c;
    c.J = GetLineEndPoint(line1);
    const double beta = GetAngleOfTwoLinesReversed(line1, line2);
    if (!(beta > 1e-7) || !(M_PI - beta > 1e-7))
        throw TarvolaError(kMsgParallelTangents);
    c.s = isPointStandOnLine(GetLineEndPoint(line2), line1) ? 1 : -1;
    c.alfa = c.s * (M_PI - beta);
    // Each transition turns the tangent by Ls/(2R); together they may turn
    // it at most by the deflection, the rest being the arc. Checked before
    // the transitions are laid: a clothoid curled past that point is not
    // a curve at all and its chords would never close.
    if ((Ls1 + Ls2) / (2 * R) > std::fabs(c.alfa) * (1 + 1e-9))
        throw TarvolaError(kMsgTransitionsTooLong);
    TLine off1, off2;
    TUserDefPoint c1, c2;
    if (!LaySide(line1, FlipLineAtStart(line1), GetLineStartPoint(line1), Ls1, c.s * R, c.s * R, c.t1, c1, off1) ||
        !LaySide(line2, FlipLineAtStart(BuildReverseLine(line2)), GetLineEndPoint(line2), Ls2, -c.s * R, c.s * R, c.t2,
                 c2, off2))
        return c;
    if (!CrossPoint(off1, off2, c.O))
        throw TarvolaError(kMsgParallelTangents);
    // The transitions move onto the common centre with their point keys.
    if (c.t1.size() > 1) {
        MoveOlinesInPlace(c.t1, c.O.X - c1.X, c.O.Y - c1.Y);
        MovePointKeys(c.t1, c.O.X - c1.X, c.O.Y - c1.Y);
    }
    if (c.t2.size() > 1) {
        MoveOlinesInPlace(c.t2, c.O.X - c2.X, c.O.Y - c2.Y);
        MovePointKeys(c.t2, c.O.X - c2.X, c.O.Y - c2.Y);
    }
    c.ext1 = ExtendLine(line1, 2000, 2000);
    c.ext2 = ExtendLine(line2, 2000, 2000);
    c.F1 = Foot(c.O, c.ext1);
    c.F2 = Foot(c.O, c.ext2);
    const TUserDefPoint pStart = c.t1.size() > 1 ? GetOlinesEndPoint(c.t1) : c.F1;
    const TUserDefPoint pEnd = c.t2.size() > 1 ? GetOlinesEndPoint(c.t2) : c.F2;
    if (c.t2.size() > 1 && reverseExit) {
        c.t2 = ReversedTransition(c.t2);
        Key(c.t2[1], "tcType=", 0);
        SetKeyOnAll(c.t2, "MREV=", 1);
        Key(c.t2[1], "reverse=", 1);
    }
    TLine arc = GetLineFromTwoPoint(pStart, pEnd);
    arc.po = c.O;
    arc.r = c.s * R;
    c.L = Ls1 + Ls2;
    if (GetDistanceOfTwoPoint(pStart, pEnd) >= 1e-7) {
        // Transitions that need more turning than the tangents give leave no
        // arc between them: the arc would run the wrong way round the circle.
        if (GetLineArcAngle(arc) > std::fabs(c.alfa) + 1e-6)
            throw TarvolaError(kMsgTransitionsTooLong);
        c.L += GetLineLength(arc);
        c.QZ = GetLineMiddlePoint(arc);
        c.arc = {TLine(), arc};
    } else {
        c.QZ = c.t1.size() > 1 ? GetOlinesEndPoint(c.t1) : pStart;
    }
    const bool oneTransition = (c.t1.size() > 1) != (c.t2.size() > 1);
    if (c.arc.size() > 1 && GetLineLength(arc) <= 0.01 && oneTransition) {
        if (c.t1.size() > 1) {
            SetLineEndPoint(GetLineEndPoint(arc), c.t1.last());
            Key(c.t1[1], "RZ=", arc.r);
        } else {
            TLine& first = reverseExit ? c.t2[1] : c.t2.last();
            if (reverseExit)
                SetLineStartPoint(GetLineStartPoint(arc), first);
            else
                SetLineEndPoint(GetLineStartPoint(arc), first);
            Key(c.t2[1], "RZ=", arc.r);
        }
        c.arc.clear();
    }
    c.ok = true;
    return c;
}

// "T1=", "ls1=", "P1=", "Q1=" (or the keys of side 2) rounded to 4
// decimals; without a transition on that side the last three are 0. Returns
// the shift written.
double WriteSideKeys(TLine& head, const char* side, double ls, double t, double p, double q)
{
    auto key = [&](const char* name) { return QString::fromLatin1(name) + QLatin1String(side) + QLatin1Char('='); };
    SetLineValue(head, key("T"), RoundToDigits(t, 4));
    const double shift = ls != 0 ? RoundToDigits(p, 4) : 0;
    SetLineValue(head, key("ls"), ls);
    SetLineValue(head, key("P"), shift);
    SetLineValue(head, key("Q"), ls != 0 ? RoundToDigits(q, 4) : 0);
    return shift;
}

} // namespace

void SetPxKeysOfLine(TLine& target, const TLine& line)
{
    Key(target, "px1=", line.Points[0].X);
    Key(target, "py1=", line.Points[0].Y);
    Key(target, "px2=", line.Points[1].X);
    Key(target, "py2=", line.Points[1].Y);
}

TOLines CreatePlaneCurveOlines(const TLine& line1, const TLine& line2, double Ls1, double Ls2, double R, TLine& arcOut)
{
    if (!ValidArguments(Ls1, Ls2, R))
        return {};
    const double AA1 = RoundToDigits(std::sqrt(Ls1 * R), 6), AA2 = RoundToDigits(std::sqrt(Ls2 * R), 6);
    const double AA = Ls1 == Ls2 ? AA1 : 0;
    CurveParts c = BuildParts(line1, line2, Ls1, Ls2, R, true);
    if (!c.ok)
        return {};
    const double L = RoundToDigits(c.L, 5);
    SetKeyOnAll(c.t1, "%Z=", 0);
    SetKeyOnAll(c.arc, "%Z=", 1);
    SetKeyOnAll(c.t2, "%Z=", 2);
    TOLines res = ConcatOlines(ConcatOlines(ConcatOlines(TOLines(), c.t1), c.arc), c.t2);
    TLine& head = res[1];
    Key(head, "AG1=", Azimuth(line1));
    const TUserDefPoint S = GetLineStartPoint(head);
    const TUserDefPoint E = c.t2.size() > 1 ? GetOlinesEndPoint(c.t2)
                                            : (c.arc.size() > 1 ? GetOlinesEndPoint(c.arc) : GetOlinesEndPoint(c.t1));
    const double T1 = GetDistanceOfTwoPoint(S, c.J), T2 = GetDistanceOfTwoPoint(E, c.J);
    for (TLine& l : res)
        l.LineGroupUseType = kRouteCentreLineKind;
    res[0].LineGroupUseType = 0;
    const double P1 =
        WriteSideKeys(head, "1", Ls1, T1, GetDistanceOfTwoPoint(c.O, c.F1) - R, GetDistanceOfTwoPoint(S, c.F1));
    const double P2 =
        WriteSideKeys(head, "2", Ls2, T2, GetDistanceOfTwoPoint(c.O, c.F2) - R, GetDistanceOfTwoPoint(E, c.F2));
    Key(head, "AA=", AA);
    Key(head, "AA1=", AA1);
    Key(head, "AA2=", AA2);
    // The tangent-curve difference uses the true tangent lengths, with or
    // without transitions (2T − L for a plain circular curve).
    const double D = RoundToDigits(-(L - RoundToDigits(T1, 4) - RoundToDigits(T2, 4)), 4);
    Key(head, "W=", RoundToDigits(GetDistanceOfTwoPoint(c.QZ, c.J), 4));
    Key(head, "D=", D);
    Key(head, "L=", L);
    Key(head, "ALFA=", c.alfa);
    Key(head, "R=", std::fabs(R));
    if (c.arc.size() > 1) {
        Key(head, "RZ=", c.arc[1].r);
        Key(head, "W=", GetDistanceOfTwoPoint(c.O, c.J) - std::fabs(c.arc[1].r));
    }
    // The head describes the whole curve: its centre and intersection point.
    SetPointKeys(head, QStringLiteral("pox="), QStringLiteral("poy="), c.O);
    SetPointKeys(head, QStringLiteral("jdx="), QStringLiteral("jdy="), c.J);
    const int count = int(res.size() - 1);
    head.tag1 = count;
    if (Ls1 == 0 && Ls2 == 0) {
        Key(head, "tcType=", kElementCircle);
        Key(head, "T=", T1);
        Key(head, "R1=", R);
        Key(head, "R2=", R);
    } else {
        Key(head, "tcType=", kElementCombined);
    }
    Key(head, "segCount=", count);
    if ((Ls1 != 0 || Ls2 != 0) && count >= 3) {
        SetPtKeysOfLine(res[2], c.ext1);
        SetPtKeysOfLine(res[3], c.ext2);
    }
    if (P1 < 0 || P2 < 0 || P1 > 1000 || P2 > 1000)
        return {};
    for (qsizetype i = 1; i < res.size(); ++i) {
        if (std::fabs(res[i].r) > 1) {
            arcOut = res[i];
            break;
        }
    }
    return res;
}

TOLines CreateSymmetricPlaneCurveOlines(const TLine& line1, const TLine& line2, double Ls, double R, TLine& arcOut)
{
    return CreatePlaneCurveOlines(line1, line2, Ls, Ls, R, arcOut);
}

TOLinesSet CreatePlaneCurveOlinesSet(const TLine& line1, const TLine& line2, double Ls1, double Ls2, double R)
{
    TOLinesSet set;
    if (!ValidArguments(Ls1, Ls2, R) || !(Ls1 > 0) || !(Ls2 > 0))
        return set;
    CurveParts c = BuildParts(line1, line2, Ls1, Ls2, R, false);
    if (!c.ok)
        return set;
    // The entry transition keeps none of its own keys; its head is rewritten below.
    TLine& h1 = c.t1[1];
    h1.pageName.clear();
    h1.lineStr.clear();
    // The exit transition keeps its building order (from the exit tangent
    // point towards the arc), marked as running reversed.
    SetKeyOnAll(c.t2, "MREV=", 1);
    Key(c.t2[1], "reverse=", 1);
    const TUserDefPoint S = GetLineStartPoint(h1);
    const TUserDefPoint E = GetLineStartPoint(c.t2[1]);
    const double L = RoundToDigits(c.L, 3);
    const double T1 = RoundToDigits(GetDistanceOfTwoPoint(S, c.J), 3);
    const double T2 = RoundToDigits(GetDistanceOfTwoPoint(E, c.J), 3);
    Key(h1, "T1=", T1);
    Key(h1, "ls1=", Ls1);
    Key(h1, "P1=", RoundToDigits(GetDistanceOfTwoPoint(c.O, c.F1) - R, 3));
    Key(h1, "Q1=", RoundToDigits(GetDistanceOfTwoPoint(S, c.F1), 3));
    Key(h1, "T2=", T2);
    Key(h1, "ls2=", Ls2);
    Key(h1, "P2=", RoundToDigits(GetDistanceOfTwoPoint(c.O, c.F2) - R, 3));
    Key(h1, "Q2=", RoundToDigits(GetDistanceOfTwoPoint(E, c.F2), 3));
    Key(h1, "W=", RoundToDigits(GetDistanceOfTwoPoint(c.QZ, c.J), 3));
    Key(h1, "D=", RoundToDigits(-(L - T1 - T2), 3));
    Key(h1, "L=", L);
    Key(h1, "ALFA=", c.alfa);
    Key(h1, "R=", std::fabs(R));
    h1.tag1 = int(c.t1.size() - 1);
    Key(h1, "tcType=", kElementTransition);
    Key(h1, "reverse=", 0);
    Key(h1, "segCount=", double(c.t1.size() - 1));
    Key(c.t2[1], "tcType=", kElementTransition);
    Key(c.t2[1], "resverse=", 1);
    // The stored key above is misspelt; readers of the element (the listing,
    // the radius lines) look for "reverse=".
    Key(c.t2[1], "reverse=", 1);
    Key(c.t2[1], "segCount=", double(c.t2.size() - 1));
    set.append(TOLines());
    for (TOLines* o : {&c.t1, &c.arc, &c.t2}) {
        if (o->size() < 2)
            continue;
        for (qsizetype i = 1; i < o->size(); ++i)
            (*o)[i].LineGroupUseType = kRouteCentreLineKind;
        set.append(*o);
    }
    return set;
}

TOLines CreatePlaneCurveOlinesByTangentLength(const TLine& line1, const TLine& line2, double T, double Ls,
                                              TLine& arcOut)
{
    TLine l1 = line1, l2 = line2;
    OrientTwoConnectedLines(l1, l2);
    const double alfa = M_PI - GetAngleOfTwoLinesReversed(l1, l2);
    const double R = SolveRadiusByTangentLength(T, Ls, alfa);
    if (!(R > 0))
        return {};
    // The tangent length of the curve as it is built, clothoid and all.
    const double check =
        (R + GetTransitionShiftOfClothoid(Ls, R)) * std::tan(alfa / 2) + GetTransitionTangentOffsetOfClothoid(Ls, R);
    if (std::fabs(check - T) > 0.001)
        return {};
    return CreateSymmetricPlaneCurveOlines(l1, l2, Ls, R, arcOut);
}

namespace {

struct Corner
{
    TLine l1, l2;
    TUserDefPoint J;
    double beta = 0;
    bool ok = false;
};

Corner MakeCorner(const TLine& line1, const TLine& line2)
{
    Corner c;
    c.l1 = line1;
    c.l2 = line2;
    OrientTwoConnectedLines(c.l1, c.l2);
    c.J = GetLineEndPoint(c.l1);
    c.beta = GetAngleOfTwoLinesReversed(c.l1, c.l2);
    c.ok = c.beta > 1e-7 && M_PI - c.beta > 1e-7;
    if (!c.ok)
        throw TarvolaError(kMsgParallelTangents);
    return c;
}

TUserDefPoint PointFromJ(const Corner& c, const TUserDefPoint& towards, double d)
{
    return GetPointAtDistanceTowards(c.J, towards, d);
}

// The point at distance d from J along the bisector of the corner.
TUserDefPoint OnBisector(const Corner& c, double d)
{
    const TUserDefPoint a = PointFromJ(c, GetLineStartPoint(c.l1), 1);
    const TUserDefPoint b = PointFromJ(c, GetLineEndPoint(c.l2), 1);
    return PointFromJ(c, {(a.X + b.X) / 2, (a.Y + b.Y) / 2}, d);
}

// A size that is not a positive number ends the construction.
[[noreturn]] void BadSize() { throw TarvolaError(kMsgCircleArguments); }

// "W=", "L=", "T=", the centre, the intersection point, "ALFA=" and "R=".
void WriteCircleKeys(TLine& arc, const Corner& c, double E, double T, const TUserDefPoint& O, double alfa, double r)
{
    Key(arc, "W=", E);
    Key(arc, "L=", GetLineLength(arc));
    Key(arc, "T=", T);
    SetPointKeys(arc, QStringLiteral("pox="), QStringLiteral("poy="), O);
    SetPointKeys(arc, QStringLiteral("jdx="), QStringLiteral("jdy="), c.J);
    Key(arc, "ALFA=", alfa);
    Key(arc, "R=", r);
}

void ElementHead(TLine& arc)
{
    arc.LineGroupUseType = kRouteCentreLineKind;
    Key(arc, "tcType=", kElementCircle);
    Key(arc, "segCount=", 1);
}

} // namespace

TLine CreateCircularCurveByTangent(const TLine& line1, const TLine& line2, double T)
{
    const Corner c = MakeCorner(line1, line2);
    if (!(T > 0) || !std::isfinite(T))
        BadSize();
    const double R = T * std::tan(c.beta / 2);
    const double E = R / std::sin(c.beta / 2) - R;
    const TUserDefPoint zy = PointFromJ(c, GetLineStartPoint(c.l1), T);
    const TUserDefPoint yz = PointFromJ(c, GetLineEndPoint(c.l2), T);
    const TUserDefPoint qz = OnBisector(c, E), O = OnBisector(c, E + R);
    TLine arc = TLineHelper::GetArcFromThreePoint(zy, qz, yz);
    arc.ControlValue = 1;
    WriteCircleKeys(arc, c, E, T, O, M_PI - c.beta, std::fabs(arc.r));
    SetPtKeysOfLine(arc, c.l1);
    SetPxKeysOfLine(arc, c.l2);
    ElementHead(arc);
    return arc;
}

TLine CreateCircularCurveByExternalDistance(const TLine& line1, const TLine& line2, double E)
{
    const Corner c = MakeCorner(line1, line2);
    if (!(E > 0) || !std::isfinite(E))
        BadSize();
    const double R = E / (1 / std::sin(c.beta / 2) - 1);
    const double T = R / std::tan(c.beta / 2);
    const TUserDefPoint zy = PointFromJ(c, GetLineStartPoint(c.l1), T);
    const TUserDefPoint yz = PointFromJ(c, GetLineEndPoint(c.l2), T);
    TLine arc = TLineHelper::GetArcFromThreePoint(zy, OnBisector(c, E), yz);
    arc.ControlValue = 1;
    SetPtKeysOfLine(arc, c.l1);
    SetPxKeysOfLine(arc, c.l2);
    const double side = isPointStandOnLine(GetLineEndPoint(c.l2), c.l1) ? 1 : -1;
    WriteCircleKeys(arc, c, E, T, arc.po, (M_PI - c.beta) * side, arc.r);
    ElementHead(arc);
    return arc;
}

TLine CreateCircularCurveByRadius(const TLine& line1, const TLine& line2, double R)
{
    const Corner c = MakeCorner(line1, line2);
    if (!(R > 0) || !std::isfinite(R))
        BadSize();
    const double T = R / std::tan(c.beta / 2);
    const double E = R / std::sin(c.beta / 2) - R;
    const TUserDefPoint O = OnBisector(c, E + R);
    TLine arc = GetLineFromTwoPoint(PointFromJ(c, GetLineStartPoint(c.l1), T), PointFromJ(c, GetLineEndPoint(c.l2), T));
    const TUserDefPoint left = GetLineMiddlePoint(GetParallelLine(arc, R));
    const TUserDefPoint right = GetLineMiddlePoint(GetParallelLine(arc, -R));
    arc.po = O;
    arc.r = GetDistanceOfTwoPoint(O, left) < GetDistanceOfTwoPoint(O, right) ? R : -R;
    SetPtKeysOfLine(arc, c.l1);
    SetPxKeysOfLine(arc, c.l2);
    WriteCircleKeys(arc, c, E, T, O, M_PI - c.beta, std::fabs(R));
    ElementHead(arc);
    return arc;
}
