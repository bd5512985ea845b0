#include "GjBendBars.h"

#include "GjEditBars.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "pick/PickOlines.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/GjData.h"

#include <cmath>
#include <numbers>

namespace {

[[noreturn]] void Fail(const char16_t* text) { throw TarvolaError(QString::fromUtf16(text)); }

struct TGuide
{
    TUserDefPoint V[6]; // V1..V5 at 1..5
    TLine line2;        // guide line 2 lengthened by 100 at both ends
    double length1 = 0; // length of guide line 1
};

TGuide ReadGuide(const TOLines& guide, const char16_t* countMessage)
{
    if (guide.size() != 5)
        Fail(countMessage);
    TGuide g;
    for (int i = 1; i <= 4; ++i)
        g.V[i] = GetLineStartPoint(guide[i]);
    g.V[5] = GetLineEndPoint(guide[4]);
    g.line2 = ExtendLine(guide[2], 100, 100);
    g.length1 = GetLineLength(guide[1]);
    return g;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

double Diameter(const TOLines& bar) { return GetLineValue(bar[1], QStringLiteral("gjD=")); }

// The point reached from p in the direction of the angle at distance far.
TUserDefPoint Along(const TUserDefPoint& p, double angle, double far)
{
    return RotateAroundCenterPoint(p, GetMovedPoint(p, far, 0), Radians(angle));
}

// The bar nearest to p, joined into one chain, and its line nearest to p.
struct TPicked
{
    TOLines picked; // as on the page
    TOLines joined;
    TLine line;
};

bool PickJoined(const TUserDefPoint& p, TPicked& out)
{
    out.picked = GetActivePageNearestOlinesOfUseType(p, kTendonKind);
    if (out.picked.size() < 2 || GetLineValue(out.picked[1], QStringLiteral("gjType=")) != 1)
        return false;
    out.joined = JoinGjOlines(out.picked);
    return out.joined.size() > 1;
}

// The foot of the perpendicular from p on line; false when there is none.
bool Foot(const TUserDefPoint& p, const TLine& line, TUserDefPoint& foot)
{
    const TLine perpendicular = GetPerpendicularLineFromPoint(p, line);
    if (perpendicular.lsDeleted)
        return false;
    foot = GetLineEndPoint(perpendicular);
    return true;
}

// The single crossing of line with o; false unless there is exactly one.
bool SingleCrossing(const TLine& line, const TOLines& o, TUserDefPoint& p)
{
    TPointsSet pts;
    GetLineOlinesCrossPoints(line, o, pts);
    if (pts.size() != 2)
        return false;
    p = pts[1];
    return true;
}

// The part of o (split at p) that holds q.
TOLines PartHolding(const TOLines& o, const TUserDefPoint& p, const TUserDefPoint& q, const char16_t* message)
{
    TOLines first, second;
    SplitOlinesAtPoint(p, o, first, second);
    if (first.size() > 1 && IsPointOnOlines(q, first))
        return first;
    if (second.size() > 1 && IsPointOnOlines(q, second))
        return second;
    Fail(message);
}

TUserDefPoint Unit(const TUserDefPoint& from, const TUserDefPoint& to)
{
    const double dx = to.X - from.X, dy = to.Y - from.Y, l = std::hypot(dx, dy);
    if (l < 1e-12)
        Fail(u"钢筋方向不能确定，操作失败");
    return {dx / l, dy / l};
}

TOLines Lines(std::initializer_list<TLine> lines)
{
    TOLines o{TLine()};
    for (const TLine& l : lines)
        o.append(l);
    return o;
}

} // namespace

bool GetNearestGjFootLine(const TOLines& o, const TUserDefPoint& p, TLine& line)
{
    TPointsSet feet;
    TOLines nearest;
    GetNearestFootPointOnOlines(o, p, feet, nearest);
    if (nearest.size() < 2)
        return false;
    line = nearest[1];
    return true;
}

TOLines ChainGjParts(const TOLines& parts)
{
    TOLines chain;
    GetArrangedConnectedOlines(parts, chain);
    if (chain.size() < 2)
        Fail(u"新钢筋不能连成一根钢筋，操作失败");
    return chain;
}

TOLinesSet MakeOlinesSet(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s.append(o);
    return s;
}

TGjEditResult CreateBentUpGjOlines(const TOLines& guide, double h, double angle, double tail)
{
    const TGuide g = ReadGuide(guide, u"钢筋弯起需要绘制4指引线，操作失败");
    TPicked A, B;
    TLine segA, segB;
    if (!PickJoined(g.V[2], A))
        Fail(u"指引线第二点没有捕捉到钢筋对象，操作失败");
    if (!GetNearestGjFootLine(A.joined, g.V[2], segA))
        Fail(u"问题：指引线第二点没有捕捉到最近的钢筋线段，操作失败");
    if (!PickJoined(g.V[3], B) || !GetNearestGjFootLine(B.joined, g.V[3], segB))
        Fail(u"指引线第三点没有捕捉到钢筋对象，操作失败");

    // Bend point: the vertical through M, widened step by step until it
    // crosses bar A exactly once.
    const TUserDefPoint M = GetMovedPoint(g.V[5], h, 0);
    TUserDefPoint K;
    bool found = false;
    for (int i = 0; i < 20 && !found; ++i)
        found = SingleCrossing(GetVerticalLineOfPoint(M, 0.2 + 0.1 * i), A.joined, K);
    if (!found)
        Fail(u"钢筋起弯点不在钢筋对象上");

    TUserDefPoint legEnd;
    if (!SingleCrossing(GetLineFromTwoPoint(K, Along(K, angle, g.length1 + 100)), B.joined, legEnd))
        Fail(u"钢筋起弯后与第二钢筋对象没有交点，起弯点位置不合适，操作失败");
    TLine segB4;
    if (!GetNearestGjFootLine(B.joined, g.V[4], segB4))
        Fail(u"指引线第四点的没有捕捉到钢筋线段");
    TUserDefPoint F4;
    if (!Foot(g.V[4], segB4, F4))
        Fail(u"指引线第4点到第二钢筋对象的垂直线段没有交点，操作失败");
    const TUserDefPoint C = GetExtendedLinesCrossPoint(g.line2, segB);
    const TLine alongB = GetLineFromTwoPoint(C, F4);

    // The leg stops at B's face, on the side it comes from.
    const double dA = GetGjOuterDiameter(Diameter(A.joined)), dB = GetGjOuterDiameter(Diameter(B.joined));
    double k = dA / 2 + dB / 2;
    const TLine leg0 = GetLineFromTwoPoint(K, legEnd);
    if (!isPointStandOnLine(GetLineEndPoint(ExtendLine(leg0, 0, -dA)), alongB))
        k = -k;
    const TUserDefPoint Y = GetExtendedLinesCrossPoint(ExtendLine(GetParallelLine(alongB, k), 100, 100), leg0);
    const TUserDefPoint u = Unit(C, F4);
    const TLine tailLine = GetLineFromTwoPoint(Y, {Y.X + u.X * tail, Y.Y + u.Y * tail});

    TLine segA1;
    if (!GetNearestGjFootLine(A.joined, g.V[1], segA1))
        Fail(u"指引线第一点的没有捕捉到钢筋线段");
    TUserDefPoint F1;
    if (!Foot(g.V[1], segA1, F1))
        Fail(u"指引线第一点到第一钢筋对象的垂线没有交点");
    const TOLines kept = PartHolding(A.joined, K, F1, u"指引线第一点不在保留的钢筋段上，操作失败");

    TOLines parts = ConcatOlines(kept, Lines({GetLineFromTwoPoint(K, Y)}));
    if (tail > 0)
        parts = ConcatOlines(parts, Lines({tailLine}));
    TOLines bar = ChainGjParts(parts);
    if (GetLineStartPoint(bar[1]).X > GetLineEndPoint(bar.last()).X)
        bar = GetReversedOlines(bar);
    InitializeOlinesProperty(bar);
    SetGjDataOfOlines(bar, GetGjDataOfOlines(A.picked));
    return {MakeOlinesSet({bar}), MakeOlinesSet({A.picked})};
}

TGjEditResult CreateWeldedDiagonalGjOlines(const TOLines& guide, const TWeldedGjInput& in)
{
    const TGuide g = ReadGuide(guide, u"钢筋弯起需要绘制4指引线，操作失败");
    TOLines A, B;
    TLine segA, segB;
    PickGjAtPoint(g.V[2], A, segA);
    PickGjAtPoint(g.V[3], B, segB);

    const TLine V = GetVerticalLineOfPoint(GetMovedPoint(g.V[5], in.h, 0), 0.25);
    const TUserDefPoint R = GetExtendedLinesCrossPoint(g.line2, segA);
    const TUserDefPoint R2 = GetExtendedLinesCrossPoint(g.line2, segB);
    TUserDefPoint G1, G4;
    if (!Foot(g.V[1], segA, G1) || !Foot(g.V[4], segB, G4))
        Fail(u"指引线第2点的垂直线与第1钢筋对象没有交点");
    const TUserDefPoint uA = Unit(R, G1), uB = Unit(R2, G4);

    TGjData data;
    InitGjData(data);
    data.gjD = in.d;
    data.gjClass = 1;
    data.guJin = 0;
    data.showSegLength = 0;
    data.gjCount = 1;
    data.numbering = in.name;
    data.Number = GetGjNumberOfName(in.name);
    const double u = GetGjOuterDiameter(in.d);
    const auto face = [u](const TLine& seg, const TOLines& bar, const TUserDefPoint& side) {
        double k = GetGjOuterDiameter(Diameter(bar)) / 2 + u / 2;
        if (!isPointStandOnLine(side, seg))
            k = -k;
        return GetParallelLine(seg, k);
    };
    const TLine faceA = face(segA, A, g.V[2]), faceB = face(segB, B, g.V[3]);
    const TUserDefPoint M2 = GetExtendedLinesCrossPoint(V, faceA);
    const TUserDefPoint Y = GetExtendedLinesCrossPoint(GetLineFromTwoPoint(M2, Along(M2, in.angle, 100)), faceB);

    // Weld runs along each bar's face, meeting the diagonal at its ends.
    const TLine runA = GetLineFromTwoPoint({M2.X + uA.X * in.weld, M2.Y + uA.Y * in.weld}, M2);
    const TLine runB = GetLineFromTwoPoint(Y, {Y.X + uB.X * in.weld, Y.Y + uB.Y * in.weld});
    TOLines parts = Lines({GetLineFromTwoPoint(Y, M2)});
    if (in.weld > 0)
        parts = ConcatOlines(Lines({runA}), ConcatOlines(parts, Lines({runB})));
    TOLines bar = ChainGjParts(parts);
    InitializeOlinesProperty(bar);
    SetGjDataOfOlines(bar, data);
    return {MakeOlinesSet({bar}), MakeOlinesSet({})};
}

TGjEditResult CreateBendJointGjOlines(const TOLines& guide, double h, double angle)
{
    const TGuide g = ReadGuide(guide, u"钢筋弯接需要绘制4指引线，操作失败");
    TOLines A, B;
    TLine segA, segB;
    PickGjAtPoint(g.V[2], A, segA);
    PickGjAtPoint(g.V[3], B, segB);
    const TOLines joinedA = JoinGjOlines(A);
    TOLines joinedB;
    GetArrangedConnectedOlines(JoinGjOlines(B), joinedB);
    if (joinedB.size() < 2)
        joinedB = JoinGjOlines(B);

    const TUserDefPoint K = GetExtendedLinesCrossPoint(GetVerticalLineOfPoint(GetMovedPoint(g.V[5], h, 0), 0.25), segA);
    const TUserDefPoint Y = GetExtendedLinesCrossPoint(GetLineFromTwoPoint(K, Along(K, angle, 100)), segB);
    if (!IsPointOnOlines(K, joinedA))
        Fail(u"钢筋弯接点不在第一钢筋对象上，操作失败");
    if (!IsPointOnOlines(Y, joinedB))
        Fail(u"弯接线与第二钢筋对象没有交点，操作失败");

    const TUserDefPoint F1 = GetFootPointOnLine(g.V[1], segA);
    const TUserDefPoint C = GetExtendedLinesCrossPoint(g.line2, segB);
    const TUserDefPoint F4 = GetFootPointOnLine(g.V[4], segB);
    const TUserDefPoint F4b{F4.X + Y.X - C.X, F4.Y + Y.Y - C.Y};
    const TOLines keptA = PartHolding(joinedA, K, F1, u"指引线第一点不在保留的钢筋段上，操作失败");
    const TOLines keptB = PartHolding(joinedB, Y, F4b, u"指引线第四点不在保留的钢筋段上，操作失败");

    TOLines bar = ConcatOlines(ConcatOlines(keptA, Lines({GetLineFromTwoPoint(Y, K)})), keptB);
    InitializeOlinesProperty(bar);
    bar = ChainGjParts(bar);
    SetGjDataOfOlines(bar, GetGjDataOfOlines(A));
    return {MakeOlinesSet({bar}), MakeOlinesSet({A, B})};
}
