#include "roaddesign/PlaneCurveTool.h"

#include "roaddesign/CurveDesign.h"
#include "roaddesign/CurveSupport.h"
#include "roaddesign/OlinesLength.h"
#include "roaddesign/PlaneCurve.h"
#include "roaddesign/PlaneCurveTwoCircles.h"
#include "roaddesign/RouteElements.h"
#include "roaddesign/TransitionChords.h"
#include "stakes/ChainageText.h"
#include "stakes/StakeLine.h"

#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineObject.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "pagestore/PageStoreHelpers.h"

#include <QSet>

#include <algorithm>
#include <cmath>

const QString kMsgPlaneCurveDataError = QStringLiteral("数据有错误，操作失败！");

namespace {

const QString kMsgLsNegative = QStringLiteral("缓和曲线长度ls<0，操作失败！");
const QString kMsgBaseLine = QStringLiteral("基线长度<=0，操作失败！");
const QString kMsgBaseLineAB = QStringLiteral("基线长度ab<=0，操作失败！");
const QString kMsgSameTurn = QStringLiteral("两个转向角必须同时向左或向右，操作失败！");
const QString kMsgRadiusR = QStringLiteral("半径R<=0，操作失败！");

constexpr TColor kRed = 255;
constexpr TColor kBlue = 16711680;

void Key(TLine& l, const QString& key, double v) { SetLineValue(l, key, v); }
void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }
double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

[[noreturn]] void Refuse(const QString& text) { throw TarvolaError(text); }

QString Num(double v) { return FloatToStr(RoundToDigits(v, 3)); }

TOLines OneLine(const TLine& line)
{
    TOLines o;
    AppendLineToOlines(o, line);
    return o;
}

void MarkOneElement(TOLines& curve)
{
    if (curve.size() < 2)
        Refuse(kMsgPlaneCurveDataError);
    Key(curve[1], "LineEleCount=", 1);
}

// ---------------------------------------------------------------------------
// Single intersection (page 1), unequal transitions (5), convex (3)

TPlaneCurveResult SingleIntersection(const TPlaneCurveInput& in)
{
    const int control = in.Index(QStringLiteral("ControlId1="));
    const bool typedLs = in.Index(QStringLiteral("ControlId2=")) == 1;
    const double JA = in.Value(QStringLiteral("JA=")), Ls = in.Value(QStringLiteral("Ls="));
    const double E = in.Value(QStringLiteral("EE=")), T = in.Value(QStringLiteral("TT="));
    const double t0 = in.Value(QStringLiteral("T0=")), y0 = in.Value(QStringLiteral("Y0="));
    if (control == 0 && !(E > 0))
        Refuse(QStringLiteral("给定的外距<=0，操作失败！"));
    if (control == 1 && !(T > 0))
        Refuse(QStringLiteral("给定的切距<=0，操作失败！"));
    if (control >= 2 && (!(y0 > 0) || !(t0 > 0)))
        Refuse(QStringLiteral("切距<=0，操作失败！"));
    if (typedLs && Ls < 0)
        Refuse(kMsgLsNegative);
    TPlaneCurveResult r;
    r.leader = BuildPlaneCurveLeaders({{200, 0}, {200, JA}});
    const TLine& l1 = r.leader[1];
    const TLine& l2 = r.leader[2];
    TLine arc;
    if (control == 0) {
        if (!typedLs)
            r.curve = CreateBalancedPlaneCurveOlinesByExternalDistance(l1, l2, E, arc);
        else if (Ls != 0)
            r.curve = CreatePlaneCurveOlinesByExternalDistance(l1, l2, E, Ls, arc);
        else
            r.curve = OneLine(CreateCircularCurveByExternalDistance(l1, l2, E));
    } else if (control == 1) {
        if (!typedLs) {
            r.curve = CreateBalancedPlaneCurveOlinesByTangentLength(l1, l2, T, arc);
        } else if (Ls != 0) {
            const QString tooShort = QStringLiteral("原始数据不合理：缓和曲线太长或切距太小，操作失败！");
            try {
                r.curve = CreatePlaneCurveOlinesByTangentLength(l1, l2, T, Ls, arc);
            } catch (const TarvolaError&) {
                Refuse(tooShort);
            }
            if (r.curve.size() < 2)
                Refuse(tooShort);
        } else {
            r.curve = OneLine(CreateCircularCurveByTangent(l1, l2, T));
        }
    } else {
        // The control point: t0 from the intersection point along a tangent,
        // then y0 square to it towards the inside of the turn (JA ≥ 0 turns right).
        const TUserDefPoint J = GetLineEndPoint(l1);
        const bool front = control == 2;
        const TLine& along = front ? l1 : l2;
        const double len = GetLineLength(along);
        const double ux = (along.Points[1].X - along.Points[0].X) / len;
        const double uy = (along.Points[1].Y - along.Points[0].Y) / len;
        const TUserDefPoint F =
            front ? TUserDefPoint{J.X - t0 * ux, J.Y - t0 * uy} : TUserDefPoint{J.X + t0 * ux, J.Y + t0 * uy};
        const double side = JA >= 0 ? -1 : 1; // left normal (−uy, ux) times side
        const TUserDefPoint P{F.X - side * y0 * uy, F.Y + side * y0 * ux};
        if (!typedLs || Ls != 0)
            r.curve = CreatePlaneCurveOlinesThroughPoint(P, l1, l2, typedLs ? Ls : 0, arc);
        else
            r.curve = CreateCircularCurveThroughPoint(P, l1, l2);
    }
    MarkOneElement(r.curve);
    return r;
}

TPlaneCurveResult UnequalTransitions(const TPlaneCurveInput& in)
{
    const double R = in.Value(QStringLiteral("RR=")), Ls1 = in.Value(QStringLiteral("Ls1=")),
                 Ls2 = in.Value(QStringLiteral("Ls2="));
    if (!(R > 0))
        Refuse(QStringLiteral("半径<=0，操作失败！"));
    if (Ls1 < 0 || Ls2 < 0)
        Refuse(kMsgLsNegative);
    TPlaneCurveResult r;
    r.leader = BuildPlaneCurveLeaders({{200, 0}, {200, in.Value(QStringLiteral("JA="))}});
    TLine arc;
    r.curve = CreatePlaneCurveOlines(r.leader[1], r.leader[2], Ls1, Ls2, R, arc);
    MarkOneElement(r.curve);
    return r;
}

TPlaneCurveResult ConvexCurve(const TPlaneCurveInput& in)
{
    TPlaneCurveResult r;
    r.leader = BuildPlaneCurveLeaders({{200, 0}, {200, in.Value(QStringLiteral("JA="))}});
    const double E = in.Value(QStringLiteral("EE=")), T = in.Value(QStringLiteral("TT="));
    const double Ls = in.Value(QStringLiteral("Ls=")), R = in.Value(QStringLiteral("RR="));
    const TLine& l1 = r.leader[1];
    const TLine& l2 = r.leader[2];
    switch (in.Index(QStringLiteral("ControlId1="))) {
    case 0:
        if (!(E > 0))
            Refuse(QStringLiteral("给定的外距<=0，操作失败！"));
        r.curve = CreateConvexCurveOlines(l1, l2, E, 0, 0, 0);
        break;
    case 1:
        if (!(T > 0))
            Refuse(QStringLiteral("给定的切距<=0，操作失败！"));
        r.curve = CreateConvexCurveOlines(l1, l2, 0, T, 0, 0);
        break;
    case 2:
        if (!(Ls > 0))
            Refuse(QStringLiteral("给定的缓和曲线长<=0，操作失败！"));
        r.curve = CreateConvexCurveOlines(l1, l2, 0, 0, Ls, 0);
        break;
    default:
        if (!(R > 0))
            Refuse(QStringLiteral("给定的曲线半径<=0，操作失败！"));
        r.curve = CreateConvexCurveOlines(l1, l2, 0, 0, 0, R);
        break;
    }
    MarkOneElement(r.curve);
    return r;
}

// ---------------------------------------------------------------------------
// Double intersection (2), three-point circle (4), hairpin (9)

TPlaneCurveResult DoubleIntersection(const TPlaneCurveInput& in)
{
    const bool virtualJD = in.Index(QStringLiteral("ControlId1=")) == 1;
    const int method = in.Index(QStringLiteral("ControlId2="));
    const double JA = in.Value(QStringLiteral("JA=")), JB = in.Value(QStringLiteral("JB="));
    const double AB = in.Value(QStringLiteral("AB=")), R = in.Value(QStringLiteral("RR=")),
                 Ls = in.Value(QStringLiteral("Ls="));
    if (!(AB > 0))
        Refuse(kMsgBaseLine);
    if (virtualJD && !(R > 0))
        Refuse(kMsgRadiusR);
    if (method == 1 && Ls < 0)
        Refuse(kMsgLsNegative);
    if (JA * JB < 0)
        Refuse(kMsgSameTurn);
    TPlaneCurveResult r;
    r.leader = BuildPlaneCurveLeaders({{200, 0}, {AB, JA}, {200, JB}});
    TLine l1 = r.leader[1], l3 = r.leader[3];
    TLine arc;
    if (virtualJD) {
        if (method == 0)
            r.curve = CreateCurveOlinesOfTwoVirtualJD(l1, l3, R, 0, arc);
        else if (method == 1 && Ls > 0)
            r.curve = CreateCurveOlinesOfTwoVirtualJD(l1, l3, R, Ls, arc);
        else
            r.curve = CreateCircularCurveOlinesOfTwoVirtualJD(l1, l3, R, arc);
    } else if (method == 0 || (method == 1 && Ls > 0)) {
        r.curve = CreatePlaneCurveOlinesTangentToBaseLine(l1, r.leader[2], l3, method == 0 ? 0 : Ls);
    } else {
        r.curve = CreateCircularCurveTangentToBaseLine(JA > 0 ? 1 : 0, l1, r.leader[2], l3);
    }
    MarkOneElement(r.curve);
    return r;
}

TPlaneCurveResult ThreePoint(const TPlaneCurveInput& in)
{
    const double AB = in.Value(QStringLiteral("AB=")), BC = in.Value(QStringLiteral("BC="));
    const double R = in.Value(QStringLiteral("RR=")), Ls = in.Value(QStringLiteral("Ls="));
    const bool typedLs = in.Index(QStringLiteral("ControlId1=")) == 1;
    if (!(AB > 0) || !(BC > 0))
        Refuse(kMsgBaseLine);
    if (!(R > 0))
        Refuse(QStringLiteral("半径<=0，操作失败！"));
    if (typedLs && Ls < 0)
        Refuse(kMsgLsNegative);
    TPlaneCurveResult r;
    r.leader = BuildPlaneCurveLeaders({{400, 0},
                                       {AB, in.Value(QStringLiteral("JA="))},
                                       {BC, in.Value(QStringLiteral("JB="))},
                                       {400, in.Value(QStringLiteral("JC="))}});
    TLine arc;
    r.curve = CreateThreePointCurveOlines(r.leader[1], r.leader[4], R, typedLs ? Ls : -10, arc);
    MarkOneElement(r.curve);
    return r;
}

TPlaneCurveResult Hairpin(const TPlaneCurveInput& in)
{
    const double JA = in.Value(QStringLiteral("JA=")), JB = in.Value(QStringLiteral("JB="));
    const double AB = in.Value(QStringLiteral("AB=")), R = in.Value(QStringLiteral("RR=")),
                 Ls = in.Value(QStringLiteral("Ls="));
    if (!(AB > 0))
        Refuse(kMsgBaseLine);
    if (!(R > 0))
        Refuse(kMsgRadiusR);
    if (Ls < 0)
        Refuse(kMsgLsNegative);
    if (JA * JB < 0)
        Refuse(QStringLiteral("两个转向角必须同向，操作失败！"));
    const double beta0 = Ls / (2 * R), alfa0 = std::fabs(JA + JB) - 2 * beta0;
    if (!(alfa0 > 0))
        Refuse(kMsgTransitionsTooLong);
    const double r0 = JA > 0 ? -R : R;
    TPlaneCurveResult res;
    res.leader = BuildPlaneCurveLeaders({{200, 0}, {AB, JA}, {1000, JB}});
    const TLine& l1 = res.leader[1];
    const TLine& l3 = res.leader[3];
    const TUserDefPoint J = GetLineEndPoint(l1);
    TLine tangent = GetLineFromTwoPoint(J, GetLineStartPoint(l1)), next;
    TOLines curve{TLine()};
    auto chain = [&](double L, double R1, double R2) {
        const TOLines e = CreateRouteElementByRadiiAndLength(tangent, L, R1, R2, next);
        if (e.size() < 2)
            Refuse(kMsgPlaneCurveDataError);
        curve = ConcatOlines(curve, e);
        tangent = next;
    };
    if (Ls != 0)
        chain(Ls, 1e30, r0);
    chain(alfa0 * R, r0, r0);
    if (Ls != 0)
        chain(Ls, r0, 1e30);
    // Slide the curve along leader line 1 until its exit tangent lies on
    // leader line 3.
    const TPointsSet x1 = GetExtendedLinesIntersection(l1, l3);
    const TPointsSet x2 = GetExtendedLinesIntersection(l1, tangent);
    if (x1.size() > 1 && x2.size() > 1) {
        MoveOlinesInPlace(curve, x1[1].X - x2[1].X, x1[1].Y - x2[1].Y);
        CurveSupport::MovePointKeys(curve, x1[1].X - x2[1].X, x1[1].Y - x2[1].Y);
    } else if (x1.size() < 2 && x2.size() < 2) {
        Key(res.leader[1], "A180=", 1);
        Key(res.leader[1],
            "AB0=", RoundToDigits(GetDistanceOfTwoPoint(GetOlinesStartPoint(curve), GetOlinesEndPoint(curve)), 4));
    } else {
        // One tangent parallel, the other not: the curve cannot be fitted.
        Refuse(kMsgPlaneCurveDataError);
    }
    Key(curve[1], "Ly=", alfa0 * R);
    Key(curve[1], "alfa0=", alfa0);
    Key(curve[1], "beta0=", beta0);
    res.curve = curve;
    return res;
}

// ---------------------------------------------------------------------------
// S- and C-shaped pair (7)

TPlaneCurveResult SOrCPair(const TPlaneCurveInput& in)
{
    const double AB = in.Value(QStringLiteral("AB="));
    const double Ls1 = in.Value(QStringLiteral("Ls1=")), Ls2 = in.Value(QStringLiteral("Ls2="));
    if (!(AB > 0))
        Refuse(kMsgBaseLineAB);
    if (Ls1 < 0)
        Refuse(QStringLiteral("缓和曲线长度ls1<0，操作失败！"));
    if (Ls2 < 0)
        Refuse(QStringLiteral("缓和曲线长度ls2<0，操作失败！"));
    TPlaneCurveResult r;
    r.leader = BuildPlaneCurveLeaders(
        {{400, 0}, {AB, in.Value(QStringLiteral("JA="))}, {400, in.Value(QStringLiteral("JB="))}});
    const TLine& l1 = r.leader[1];
    const TLine& l2 = r.leader[2];
    const TLine& l3 = r.leader[3];
    const TUserDefPoint A = GetLineEndPoint(l1), B = GetLineEndPoint(l2);
    TLine arc;
    auto byT = [&](const TLine& a, const TLine& b, double T, double Ls) {
        // A curve that cannot take its share of the base line leaves the
        // pair incomplete: refused rather than joined with a gap.
        if (!(T > 0))
            Refuse(QStringLiteral("切线长<=0，S(C)型曲线无法生成，操作失败！"));
        TOLines o = CreatePlaneCurveOlinesByTangentLength(a, b, T, Ls, arc);
        if (o.size() < 2)
            Refuse(QStringLiteral("原始数据不合理：缓和曲线太长或切距太小，操作失败！"));
        return o;
    };
    auto byR = [&](const TLine& a, const TLine& b, double R, double Ls) {
        TOLines o = CreatePlaneCurveOlines(a, b, Ls, Ls, R, arc);
        if (o.size() < 2)
            Refuse(kMsgPlaneCurveDataError);
        return o;
    };
    const double R1 = in.Value(QStringLiteral("R1=")), R2 = in.Value(QStringLiteral("R2="));
    const double T1 = in.Value(QStringLiteral("T1=")), T2 = in.Value(QStringLiteral("T2="));
    TOLines c1, c2;
    bool built = false;
    if (R1 != 0) {
        c1 = byR(l1, l2, R1, Ls1);
        c2 = byT(l2, l3, AB - GetDistanceOfTwoPoint(A, GetOlinesEndPoint(c1)), Ls2);
        built = true;
    }
    if (R2 != 0) {
        c2 = byR(l2, l3, R2, Ls2);
        c1 = byT(l1, l2, AB - GetDistanceOfTwoPoint(B, GetOlinesStartPoint(c2)), Ls1);
        built = true;
    }
    if (T1 != 0) {
        c1 = byT(l1, l2, T1, Ls1);
        c2 = byT(l2, l3, AB - T1, Ls2);
        built = true;
    }
    if (T2 != 0) {
        c2 = byT(l2, l3, T2, Ls2);
        c1 = byT(l1, l2, AB - T2, Ls1);
        built = true;
    }
    if (!built)
        Refuse(kMsgPlaneCurveDataError);
    r.curve = ConcatOlines(c1, c2);
    return r;
}

} // namespace

int TPlaneCurveInput::Index(const QString& key) const { return int(std::lround(Value(key))); }

TPlaneCurveResult ComputePlaneCurve(const TPlaneCurveInput& in)
{
    switch (PlaneCurvePage(in.code)) {
    case PlaneCurvePage::SingleIntersection: return SingleIntersection(in);
    case PlaneCurvePage::DoubleIntersection: return DoubleIntersection(in);
    case PlaneCurvePage::Convex: return ConvexCurve(in);
    case PlaneCurvePage::ThreePoint: return ThreePoint(in);
    case PlaneCurvePage::UnequalTransitions:
        PlaneCurveStartAzimuth(in); // a start point on JA is refused first
        return UnequalTransitions(in);
    case PlaneCurvePage::Compound: return CalculateCompoundCurve(in);
    case PlaneCurvePage::STypeOrCType: return SOrCPair(in);
    case PlaneCurvePage::Egg: return CalculateEggCurve(in);
    case PlaneCurvePage::Hairpin: return Hairpin(in);
    default: Refuse(kMsgPlaneCurveDataError);
    }
}

// ---------------------------------------------------------------------------
// Listing

QStringList ListPlaneCurveElements(const TOLines& curve)
{
    QStringList out;
    if (curve.size() < 2)
        return out;
    out << QString() << QStringLiteral("         计算结果");
    auto isHead = [](const TLine& l) {
        const int t = int(std::trunc(Val(l, "tcType=")));
        return t == 49 || t == 50 || t == 51 || t == 52 || t == 100;
    };
    int heads = 0;
    for (qsizetype i = 1; i < curve.size(); ++i)
        heads += isHead(curve[i]) ? 1 : 0;
    const QString signs(29, QLatin1Char('='));
    const QString blanks(15, QLatin1Char(' '));
    qsizetype i = 1;
    int element = 0;
    while (i < curve.size()) {
        // An element is "segCount=" lines from its head; a count below 1
        // still advances by one line, so the listing always ends.
        const qsizetype count = std::max<qsizetype>(1, qsizetype(std::trunc(Val(curve[i], "segCount="))));
        const qsizetype last = std::min(curve.size() - 1, i + count - 1);
        TOLines e{TLine()};
        for (qsizetype j = i; j <= last; ++j)
            e.append(curve[j]);
        ++element;
        const TLine& h = curve[i];
        const QString prefix =
            heads == 1 ? QString() : QStringLiteral("第") + QString::number(element) + QStringLiteral("线元参数:   ");
        const double length = RoundToDigits(GetOlinesLength(e), 3);
        const int type = int(std::trunc(Val(h, "tcType=")));
        const bool reverse = int(std::trunc(Val(h, "reverse="))) != 0;
        const QString JA = RadianToDmsStr(-Val(h, "ALFA="));
        switch (type) {
        case 50:
            out << signs << prefix + QStringLiteral("圆曲线要素：")
                << QStringLiteral("半径R=") + Num(std::fabs(Val(h, "R=")))
                << QStringLiteral("外矢距E=") + Num(Val(h, "W=")) << QStringLiteral("切距T=") + Num(Val(h, "T="))
                << QStringLiteral("转角JA=") + JA << QStringLiteral("曲线总长L=") + Num(Val(h, "L="));
            break;
        case 100: {
            const double ls1 = RoundToDigits(Val(h, "ls1="), 3), ls2 = RoundToDigits(Val(h, "ls2="), 3);
            const double L = Val(h, "L=");
            const QString Ly = Num(L - Val(h, "ls1=") - Val(h, "ls2="));
            out << signs << prefix + QStringLiteral("   缓和曲线要素：");
            if (std::fabs(ls1 - ls2) < 1e-4) {
                out << QStringLiteral("缓和曲线长Ls=") + Num(ls1) << QStringLiteral("圆曲线半径R=") + Num(Val(h, "R="))
                    << QStringLiteral("圆曲线长Ly=") + Ly << QStringLiteral("曲线总长L=") + Num(L)
                    << QStringLiteral("内移值P=") + Num(Val(h, "P1=")) << QStringLiteral("切距T=") + Num(Val(h, "T1="))
                    << QStringLiteral("外矢距E=") + Num(Val(h, "W=")) << QStringLiteral("转角JA=") + JA;
            } else {
                out << QStringLiteral("前缓和曲线长Ls1=") + Num(ls1) << QStringLiteral("后缓和曲线长Ls2=") + Num(ls2)
                    << QStringLiteral("圆曲线长Ly=") + Ly << QStringLiteral("曲线总长L=") + Num(L)
                    << QStringLiteral("曲线半径R=") + Num(Val(h, "R="))
                    << QStringLiteral("前缓和曲线内移值P1=") + Num(Val(h, "P1="))
                    << QStringLiteral("前缓和曲线切距T1=") + Num(Val(h, "T1="))
                    << QStringLiteral("后缓和曲线内移值P2=") + Num(Val(h, "P2="))
                    << QStringLiteral("后缓和曲线切距T2=") + Num(Val(h, "T2="))
                    << QStringLiteral("外矢距E=") + Num(Val(h, "W=")) << QStringLiteral("转角JA=") + JA;
            }
            break;
        }
        case 51:
            out << blanks << blanks << signs
                << prefix + (reverse ? QStringLiteral("  逆向完全型缓和曲线") : QStringLiteral("  正向完全型缓和曲线"))
                << blanks << QStringLiteral("半径R:") + Num(std::fabs(Val(h, "R=")))
                << QStringLiteral("长度Ls:") + Num(length);
            break;
        case 52:
            out << signs << blanks << blanks
                << prefix +
                       (reverse ? QStringLiteral("  逆向不完全型缓和曲线") : QStringLiteral("  正向不完全型缓和曲线"))
                << blanks << QStringLiteral("长度Ls:") + Num(length)
                << QStringLiteral("半径R1:") + Num(std::fabs(Val(h, "R1=")))
                << QStringLiteral("半径R2:") + Num(std::fabs(Val(h, "R2=")));
            break;
        default: break;
        }
        i = last + 1;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Chainage, stakes and the compute report

double PlaneCurveTA(const TPlaneCurveResult& r)
{
    return GetDistanceOfTwoPoint(GetOlinesStartPoint(r.curve), GetLineEndPoint(r.leader[1]));
}

double PlaneCurveTB(const TPlaneCurveResult& r)
{
    return GetDistanceOfTwoPoint(GetOlinesEndPoint(r.curve), GetLineStartPoint(r.leader.last()));
}

void SetPlaneCurveStartChainage(const TPlaneCurveInput& in, TPlaneCurveResult& r)
{
    const double s0 = in.Value(QStringLiteral("JdLich=")) * 1000 + in.Value(QStringLiteral("JdMi=")) - PlaneCurveTA(r);
    double km = 0, m = 0;
    SplitChainageUnrounded(s0, km, m);
    Key(r.curve[1], "lich0=", km);
    Key(r.curve[1], "m0=", m);
}

TOLines PlaneCurveMainPointStakes(TOLines& curve, double stakeLength)
{
    TOLines stakes = CreateMainPointStakeLinesOfRoute(curve, stakeLength);
    if (stakes.size() > 2)
        std::stable_sort(stakes.begin() + 1, stakes.end(),
                         [](const TLine& a, const TLine& b) { return Val(a, "lenDis=") < Val(b, "lenDis="); });
    return stakes;
}

QStringList MainPointReport(const TOLines& stakes, const TOLines& curve)
{
    QStringList out;
    out << QString() << QString() << QString() << QStringLiteral("  主点桩号");
    for (qsizetype s = 1; s < stakes.size(); ++s) {
        const TUserDefPoint P = GetLineEndPoint(stakes[s]);
        QString K;
        GetStakeStrOfStakeLine(stakes[s], K);
        QList<const TLine*> at;
        for (qsizetype i = 1; i < curve.size(); ++i)
            if (IsPointOnLineOrArc(P, curve[i]))
                at.append(&curve[i]);
        if (at.size() == 1) {
            const TLine& l = *at[0];
            if (std::fabs(l.r) >= 1e-7 && IsSamePoint(P, GetLineMiddlePoint(l)))
                out << QStringLiteral("QZ=") + K;
            const int z = int(Val(l, "ZZHH="));
            if (IsSamePoint(P, GetLineStartPoint(l))) {
                if (z == 1)
                    out << QStringLiteral("ZH=") + K;
                else if (z == 2)
                    out << QStringLiteral("ZY=") + K;
            }
            if (IsSamePoint(P, GetLineEndPoint(l))) {
                if (z == 1)
                    out << QStringLiteral("HZ=") + K;
                else if (z == 2)
                    out << QStringLiteral("YZ=") + K;
            }
        } else if (at.size() == 2) {
            const TLine& a = *at[0];
            const TLine& b = *at[1];
            const double za = Val(a, "ZZHH="), zb = Val(b, "ZZHH=");
            if (za == 1 && zb == 2)
                out << QStringLiteral("HY=") + K;
            if (za == 2 && zb == 1)
                out << QStringLiteral("YH=") + K;
            if (za == 2 && zb == 2)
                out << QStringLiteral("YY=") + K;
            if (Val(a, "End=") == 1 && Val(b, "Begin=") == 1)
                out << QStringLiteral("HH=") + K;
        }
    }
    return out;
}

QStringList PlaneCurveComputeReport(const TPlaneCurveInput& in, TPlaneCurveResult& r, double stakeLength)
{
    QStringList out;
    const int code = in.code;
    if (code == 3)
        Key(r.curve[1], "Convex=", 1);
    if (code == 1 || code == 3 || code == 5 || code == 7)
        out = ListPlaneCurveElements(r.curve);
    SetPlaneCurveStartChainage(in, r);
    const TOLines stakes = PlaneCurveMainPointStakes(r.curve, stakeLength);
    const double TA = PlaneCurveTA(r), TB = PlaneCurveTB(r);
    auto angle = [&](const char* key) { return RadianToDmsStr(in.Value(QString::fromLatin1(key))); };
    auto typed = [&](const char* key) { return FloatToStr(in.Value(QString::fromLatin1(key))); };
    const QString signs31(31, QLatin1Char('='));
    const TLine& h = r.curve[1];
    auto circleLines = [&]() {
        out << QStringLiteral("缓和曲线长Ls=") + Num(Val(h, "ls1="))
            << QStringLiteral("圆曲线半径R=") + Num(Val(h, "R="))
            << QStringLiteral("圆曲线长Ly=") + Num(Val(h, "L=") - Val(h, "ls1=") - Val(h, "ls2="))
            << QStringLiteral("曲线总长L=") + Num(Val(h, "L="));
    };
    switch (code) {
    case 2:
        out << QStringLiteral("    计算结果") << signs31 << QStringLiteral("前切线长TA=") + Num(TA)
            << QStringLiteral("基线长AB=") + typed("AB=") << QStringLiteral("后切线长TB=") + Num(TB)
            << QStringLiteral("转角JA=") + angle("JA=") << QStringLiteral("转角JB=") + angle("JB=");
        circleLines();
        break;
    case 4:
        out << QStringLiteral("    计算结果") << signs31 << QStringLiteral("前切线长 TA=") + Num(TA)
            << QStringLiteral("后切线长: TB=") + Num(TB) << QStringLiteral("转角JA=") + angle("JA=")
            << QStringLiteral("转角JB=") + angle("JB=") << QStringLiteral("转角JC=") + angle("JC=")
            << QStringLiteral("基线AB=") + typed("AB=") << QStringLiteral("基线BC=") + typed("BC=");
        circleLines();
        break;
    case 6: {
        const TLine& s = r.curve[2];
        out << QStringLiteral("    计算结果") << signs31 << QStringLiteral("前切线长: TA=") + Num(TA)
            << QStringLiteral("基线长: AB=") + typed("AB=") << QStringLiteral("后切线长: TB=") + Num(TB)
            << QStringLiteral("路线转角: JA=") + angle("JA=") << QStringLiteral("路线转角: JB=") + angle("JB=")
            << QStringLiteral("前缓和曲线长: Ls1=") + Num(Val(s, "Ls1="))
            << QStringLiteral("前圆曲线半径: R1=") + Num(Val(s, "R1="))
            << QStringLiteral("前圆曲线长: Ly1=") + Num(Val(s, "Ly1="))
            << QStringLiteral("后缓和曲线长: Ls2=") + Num(Val(s, "Ls2="))
            << QStringLiteral("后圆曲线半径: R2=") + Num(Val(s, "R2="))
            << QStringLiteral("后圆曲线长: Ly2=") + Num(Val(s, "Ly2="))
            << QStringLiteral("曲线总长: L=") + Num(Val(s, "TotalL="))
            << QStringLiteral("公切点GQ到A点的距离: T1=") + Num(Val(s, "GQ="));
        break;
    }
    case 8: {
        const TLine& s = r.curve[2];
        out << QStringLiteral("  计算结果") << QString(29, QLatin1Char('='))
            << QStringLiteral("前缓和曲线长Ls1=") + Num(Val(s, "Ls1="))
            << QStringLiteral("前圆曲线半径R1=") + Num(Val(s, "R1=")) << QStringLiteral("前切线长TA=") + Num(TA)
            << QStringLiteral("前园曲线长Ly1=") + Num(Val(s, "Ly1=")) << QStringLiteral("基线长AB=") + typed("AB=")
            << QStringLiteral("后缓和曲线长Ls2=") + Num(Val(s, "Ls2="))
            << QStringLiteral("后园曲线长Ly2=") + Num(Val(s, "Ly2="))
            << QStringLiteral("后圆曲线半径R2=") + Num(Val(s, "R2=")) << QStringLiteral("后切线长TB=") + Num(TB)
            << QStringLiteral("转角JA=") + angle("JA=") << QStringLiteral("转角JB=") + angle("JB=")
            << QStringLiteral("曲线总长L=") + Num(GetOlinesLength(r.curve))
            << QStringLiteral("中间缓和曲线长Lf=") + Num(Val(s, "Lf="))
            << QStringLiteral("公切点GQ到A点的距离T1=") + Num(Val(s, "GQ="));
        break;
    }
    case 7:
        out << signs31 << QStringLiteral("TA=") + Num(TA) << QStringLiteral("AB=") + typed("AB=")
            << QStringLiteral("TB=") + Num(TB) << QStringLiteral("JA=") + angle("JA=")
            << QStringLiteral("JB=") + angle("JB=");
        break;
    case 9: {
        const double Ls = in.Value(QStringLiteral("Ls=")), Ly = RoundToDigits(Val(h, "Ly="), 3);
        out << QStringLiteral("    计算结果") << signs31 << QStringLiteral("前切线长TA=") + Num(TA)
            << QStringLiteral("基线长AB=") + typed("AB=") << QStringLiteral("后切线长TB=") + Num(TB)
            << QStringLiteral("转角JA=") + angle("JA=") << QStringLiteral("转角JB=") + angle("JB=")
            << QStringLiteral("缓和曲线长Ls=") + typed("Ls=") << QStringLiteral("圆曲线半径R=") + typed("RR=")
            << QStringLiteral("圆曲线长Ly=") + FloatToStr(Ly) << QStringLiteral("曲线总长L=") + FloatToStr(2 * Ls + Ly)
            << QStringLiteral("圆曲线包角alfa=") + RadianToDmsStr(Val(h, "alfa0="))
            << QStringLiteral("缓和曲线包角beta=") + RadianToDmsStr(Val(h, "beta0="));
        break;
    }
    default: break;
    }
    out << MainPointReport(stakes, r.curve);
    return out;
}

// ---------------------------------------------------------------------------
// Placing, storing and re-opening

QStringList PlaneCurvePageKeys(int code)
{
    switch (code) {
    case 1: return {"TT=", "EE=", "T0=", "Y0=", "ControlId1=", "ControlId2=", "Ls=", "JA="};
    case 2: return {"JA=", "JB=", "AB=", "Ls=", "RR=", "ControlId1=", "ControlId2="};
    case 3: return {"TT=", "EE=", "RR=", "Ls=", "ControlId1=", "JA="};
    case 4: return {"JA=", "JB=", "JC=", "AB=", "BC=", "Ls=", "RR=", "ControlId1="};
    case 5: return {"Ls1=", "Ls2=", "JA=", "RR="};
    case 6: return {"JA=", "JB=", "AB=", "Ls1=", "Ls2=", "R1=", "R2=", "ControlId1=", "ControlId2="};
    case 7: return {"JA=", "JB=", "AB=", "Ls1=", "Ls2=", "ControlId1=", "R1=", "R2=", "T1=", "T2="};
    case 8: return {"JA=", "JB=", "AB=", "Ls1=", "Ls2=", "R1=", "R2=", "ControlId1="};
    case 9: return {"JA=", "JB=", "AB=", "Ls=", "RR="};
    default: return {};
    }
}

bool IsPlaneCurveAngleKey(const QString& key)
{
    return key == QLatin1String("JA=") || key == QLatin1String("JB=") || key == QLatin1String("JC=") ||
           key == QLatin1String("DirAng=");
}

namespace {

const QStringList kCommonKeys{"JAX=", "JAY=", "DirAng=", "JdLich=", "JdMi="};
const QStringList kStartPointKeys{"QDXY=", "qdX=", "qdY="};

bool IsStartPointMode(const TPlaneCurveInput& in)
{
    return in.code == int(PlaneCurvePage::UnequalTransitions) && in.Index(QStringLiteral("QDXY=")) == 1;
}

TUserDefPoint StartPoint(const TPlaneCurveInput& in)
{
    return {in.Value(QStringLiteral("qdY=")), in.Value(QStringLiteral("qdX="))};
}

// Page 5 from a start point: when the typed start lies on the backward
// continuation of the first tangent before the curve, the route begins
// there with a straight up to the curve, and so does the leader polygon.
void ExtendToStartPoint(const TPlaneCurveInput& in, TPlacedPlaneCurve& out, int linkTag)
{
    const TUserDefPoint S = StartPoint(in);
    if (IsPointOnOlines(S, out.curve))
        return;
    const TUserDefPoint curveStart = GetOlinesStartPoint(out.curve);
    // The first tangent beyond the curve's start, away from JA.
    const TLine& first = out.leader[1];
    const TUserDefPoint JA = GetLineEndPoint(first);
    const double len = GetDistanceOfTwoPoint(JA, curveStart);
    if (!(len > 0))
        return;
    const double ux = (curveStart.X - JA.X) / len, uy = (curveStart.Y - JA.Y) / len;
    const TLine test = GetLineFromTwoPoint({curveStart.X + 0.01 * ux, curveStart.Y + 0.01 * uy},
                                           {curveStart.X + 100000 * ux, curveStart.Y + 100000 * uy});
    if (!IsPointOnLineOrArc(S, test))
        return;
    TLine straight = GetLineFromTwoPoint(S, curveStart);
    const TLine& head = out.curve[1];
    const double s0 = Val(head, "lich0=") * 1000 + Val(head, "m0=") - GetLineLength(straight);
    double km = 0, m = 0;
    SplitChainageUnrounded(s0, km, m);
    Key(straight, "lich0=", km);
    Key(straight, "m0=", m);
    Key(straight, "tcType=", 49);
    Key(straight, "segCount=", 1);
    // The route's head keeps telling how the route is read and what it is
    // linked with; the former head keeps its keys too.
    Key(straight, "jimu=", 3);
    Key(straight, "LinkedTag=", linkTag);
    straight.LineGroupUseType = kRouteCentreLineKind;
    straight.LineColor = kRed;
    out.curve.insert(1, straight);
    SetLineStartPoint(S, out.leader[1]);
}

} // namespace

double PlaneCurveStartAzimuth(const TPlaneCurveInput& in)
{
    if (!IsStartPointMode(in))
        return in.Value(QStringLiteral("DirAng="));
    const TUserDefPoint S = StartPoint(in);
    const TUserDefPoint PJA{in.Value(QStringLiteral("JAY=")), in.Value(QStringLiteral("JAX="))};
    if (IsSamePoint(S, PJA))
        Refuse(QStringLiteral("警告：起点和路线交点的坐标为一点，操作失败"));
    const double a = std::atan2(PJA.X - S.X, PJA.Y - S.Y);
    return a < 0 ? a + 2 * M_PI : a;
}

TPlacedPlaneCurve PlacePlaneCurve(const TPlaneCurveInput& in, const TPlaneCurveResult& r, int linkTag,
                                  double stakeLength)
{
    if (r.curve.size() < 2 || r.leader.size() < 2)
        Refuse(kMsgPlaneCurveDataError);
    TPlacedPlaneCurve out;
    out.curve = r.curve;
    out.leader = r.leader;
    Key(out.curve[1], "jimu=", 3);
    if (in.code == 3)
        Key(out.curve[1], "Convex=", 1);
    SetOlinesUseTypeExceptTextAndArrow(kRouteCentreLineKind, out.curve);
    SetOlinesLineColor(kRed, out.curve);
    SetOlinesUseTypeExceptTextAndArrow(31, out.leader);
    SetOlinesLineColor(kBlue, out.leader);
    // The typed X is the northing (drawing Y), the typed Y the easting.
    const TUserDefPoint PJA{in.Value(QStringLiteral("JAY=")), in.Value(QStringLiteral("JAX="))};
    const TUserDefPoint B = GetLineEndPoint(out.leader[1]);
    for (TOLines* o : {&out.curve, &out.leader}) {
        MoveOlinesInPlace(*o, PJA.X - B.X, PJA.Y - B.Y);
        CurveSupport::MovePointKeys(*o, PJA.X - B.X, PJA.Y - B.Y);
    }
    const double azimuth = PlaneCurveStartAzimuth(in);
    const double theta = M_PI / 2 - azimuth;
    if (theta != 0) {
        for (TOLines* o : {&out.curve, &out.leader}) {
            RotateOlinesAboutPoint(PJA, *o, theta);
            CurveSupport::RotatePointKeys(*o, PJA, theta);
        }
    }
    TLine& head = out.leader[1];
    Key(head, "isRoad=", 1);
    Key(head, "isPlaneLine=", in.code);
    for (const QString& key : PlaneCurvePageKeys(in.code))
        Key(head, key, in.Value(key));
    for (const QString& key : kCommonKeys)
        Key(head, key, in.Value(key));
    Key(head, "DirAng=", azimuth);
    if (IsStartPointMode(in)) {
        Key(head, "qdX=", in.Value(QStringLiteral("qdX=")));
        Key(head, "qdY=", in.Value(QStringLiteral("qdY=")));
        Key(head, "QDXY=", 1);
    }
    Key(head, "LinkedTag=", linkTag);
    Key(out.curve[1], "LinkedTag=", linkTag);
    Key(out.curve[1], "AG1=", azimuth);
    TPlaneCurveResult placed{out.leader, out.curve};
    SetPlaneCurveStartChainage(in, placed);
    out.curve = placed.curve;
    // The leader polygon runs from the curve's start to its end.
    TLine& first = out.leader[1];
    const TUserDefPoint end = GetOlinesEndPoint(out.curve);
    if (in.code == 9 && Val(first, "A180=") == 1) {
        Key(first, "AB=", Val(first, "AB0="));
        if (out.leader.size() > 3) {
            const TUserDefPoint from = GetLineEndPoint(out.leader[2]);
            SetLineEndPoint(end, out.leader[2]);
            out.leader[3] = MoveLineByOffset(out.leader[3], end.X - from.X, end.Y - from.Y);
        }
    } else {
        SetLineStartPoint(GetOlinesStartPoint(out.curve), first);
        SetLineEndPoint(end, out.leader.last());
    }
    if (IsStartPointMode(in))
        ExtendToStartPoint(in, out, linkTag);
    TOLines stakes = PlaneCurveMainPointStakes(out.curve, stakeLength);
    for (qsizetype i = 1; i < stakes.size(); ++i) {
        Key(stakes[i], "LinkedTag=", linkTag);
        out.stakes.append(TOLines{TLine(), stakes[i]});
    }
    return out;
}

TPlaneCurveInput ReadPlaneCurveInput(const TOLines& leader)
{
    TPlaneCurveInput in;
    if (leader.size() < 2)
        return in;
    const TLine& head = leader[1];
    in.code = int(std::lround(GetLineValue(head, QStringLiteral("isPlaneLine="))));
    for (const QString& key : PlaneCurvePageKeys(in.code) + kCommonKeys)
        in.Set(key, GetLineValue(head, key));
    if (in.code == int(PlaneCurvePage::UnequalTransitions))
        for (const QString& key : kStartPointKeys)
            in.Set(key, GetLineValue(head, key));
    return in;
}

QMap<QString, QString> DefaultPlaneCurveTexts(int code)
{
    using Texts = QMap<QString, QString>;
    Texts t;
    switch (code) {
    case 1:
        t = Texts{{"JA=", "45:34:56.6"}, {"EE=", "2"}, {"TT=", "0"},           {"T0=", "0"},
                  {"Y0=", "0"},          {"Ls=", "0"}, {"DirAng=", "65:34:32"}};
        break;
    case 2:
        t = Texts{{"JA=", "45:34:56.6"}, {"JB=", "35:34:56.6"}, {"AB=", "65"},
                  {"RR=", "85"},         {"Ls=", "32"},         {"DirAng=", "45:30:0"}};
        break;
    case 3:
        t = Texts{{"JA=", "42:49"}, {"EE=", "14"}, {"TT=", "0"}, {"Ls=", "0"}, {"RR=", "0"}, {"DirAng=", "65:35:21"}};
        break;
    case 4:
        t = Texts{{"JA=", "25"}, {"JB=", "24"},  {"JC=", "35:34"}, {"AB=", "65"},
                  {"BC=", "87"}, {"RR=", "300"}, {"Ls=", "0"},     {"DirAng=", "45:34:21"}};
        break;
    case 5:
        t = Texts{{"JA=", "31:10"}, {"RR=", "300"},          {"Ls1=", "60"},
                  {"Ls2=", "75"},   {"DirAng=", "70:34:21"}, {"qdX=", "90"}};
        break;
    case 6:
        t = Texts{{"JA=", "47:34"}, {"JB=", "35:46"}, {"R1=", "80"},    {"Ls1=", "30"},
                  {"R2=", "0"},     {"Ls2=", "30"},   {"AB=", "67.92"}, {"DirAng=", "45:32:33"}};
        break;
    case 7:
        t = Texts{{"JA=", "45:34:56.6"}, {"JB=", "-35:34:56.6"}, {"Ls1=", "40"}, {"Ls2=", "40"},
                  {"R1=", "65"},         {"R2=", "0"},           {"T1=", "0"},   {"T2=", "0"},
                  {"AB=", "130.26"},     {"DirAng=", "45:30:0"}};
        break;
    case 8:
        t = Texts{{"JA=", "50:30"}, {"JB=", "42:02"}, {"R1=", "60"},    {"R2=", "0"},
                  {"Ls1=", "40"},   {"Ls2=", "30"},   {"AB=", "70.78"}, {"DirAng=", "45:34:21"}};
        break;
    case 9:
        t = Texts{{"JA=", "119:09"}, {"JB=", "103:23"}, {"AB=", "60.84"},
                  {"Ls=", "30"},     {"RR=", "33"},     {"DirAng=", "45:34:21"}};
        break;
    default: return t;
    }
    t.insert(QStringLiteral("JdLich="), code == 6 || code == 7 ? QStringLiteral("2") : QStringLiteral("1"));
    t.insert(QStringLiteral("JdMi="), QStringLiteral("200"));
    t.insert(QStringLiteral("JAX="), QStringLiteral("0"));
    t.insert(QStringLiteral("JAY="), QStringLiteral("0"));
    for (const QString& key : PlaneCurvePageKeys(code))
        if (key.startsWith(QLatin1String("ControlId")))
            t.insert(key, QStringLiteral("0"));
    return t;
}

TPlaneCurveInput ParsePlaneCurveTexts(int code, const QMap<QString, QString>& texts)
{
    TPlaneCurveInput in;
    in.code = code;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        in.Set(it.key(),
               IsPlaneCurveAngleKey(it.key()) ? DmsStrToRadian(it.value()) : StrToFloat(it.value().trimmed()));
    return in;
}

TOLines JoinHairpinLeaderLines(const TOLines& leader)
{
    if (leader.size() < 4)
        return leader;
    const TPointsSet x = GetExtendedLinesIntersection(leader[1], leader[3]);
    if (x.size() < 2)
        Refuse(QStringLiteral("首末两条交点线平行，无法求出交点，操作失败！"));
    TOLines out = leader;
    SetLineStartPoint(x[1], out[1]);
    SetLineEndPoint(x[1], out[3]);
    return out;
}

int NewUniqueLinkedTag(const TOLinesSet& page)
{
    QSet<int> used;
    for (qsizetype g = 1; g < page.size(); ++g)
        for (qsizetype i = 1; i < page[g].size(); ++i)
            used.insert(int(std::lround(GetLineValue(page[g][i], QStringLiteral("LinkedTag=")))));
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const int id = GetRandomId();
        if (!used.contains(id))
            return id;
    }
    // Every draw taken: the first free number in the range.
    for (int id = 1000; id < 500000; ++id)
        if (!used.contains(id))
            return id;
    Refuse(kMsgPlaneCurveDataError);
}

TOLinesSet PlaneCurveObjectsToReplace(const TOLines& leader, const TOLinesSet& page)
{
    TOLinesSet out;
    if (leader.size() < 2)
        return out;
    const TLine& head = leader[1];
    const TUserDefPoint p = Val(head, "A180=") == 1 ? GetLineEndPoint(head) : GetLineStartPoint(head);
    auto through = [](const TOLines& o, const TUserDefPoint& q) {
        for (qsizetype i = 1; i < o.size(); ++i)
            if (IsPointOnLineOrArc(q, o[i]))
                return true;
        return false;
    };
    TOLines route;
    for (qsizetype g = 1; g < page.size() && route.isEmpty(); ++g)
        if (page[g].size() > 1 && page[g][1].LineGroupUseType == kRouteCentreLineKind && through(page[g], p))
            route = page[g];
    AppendOlinesToSet(route, out);
    if (route.size() > 1) {
        for (qsizetype g = 1; g < page.size(); ++g) {
            const TOLines& o = page[g];
            if (o.size() > 1 && o[1].LineGroupUseType == kStakeLineKind && through(route, GetLineEndPoint(o[1])))
                AppendOlinesToSet(TOLines{TLine(), o[1]}, out);
        }
    }
    AppendOlinesToSet(leader, out);
    if (route.size() > 1) {
        const TUserDefPoint start = GetLineStartPoint(route[1]);
        for (qsizetype g = 1; g < page.size(); ++g)
            if (page[g].size() > 1 && page[g][1].LineGroupUseType == 1606 && through(page[g], start)) {
                AppendOlinesToSet(page[g], out);
                break;
            }
    }
    return out;
}

TOLines BuildPlaneCurveLeaders(std::initializer_list<std::pair<double, double>> legs)
{
    TOLines o;
    TUserDefPoint p{0, 0};
    double theta = 0;
    for (const auto& [length, deflection] : legs) {
        theta -= deflection;
        const TUserDefPoint q{p.X + length * std::cos(theta), p.Y + length * std::sin(theta)};
        AppendLineToOlines(o, GetLineFromTwoPoint(p, q));
        p = q;
    }
    return o;
}
