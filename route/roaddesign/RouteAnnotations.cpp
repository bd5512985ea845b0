#include "roaddesign/RouteAnnotations.h"

#include "alignment/BrokenLinkP.h"
#include "roaddesign/OlinesLength.h"
#include "roaddesign/TransitionCurve.h"
#include "stakes/StakeLine.h"

#include "canvas/Canvas.h"
#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineOffset.h"
#include "kernel/PointMarks.h"
#include "kernel/TextObjects.h"
#include "lines/OlinesOrdering.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreHelpers.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

const QString kMsgPointNotOnRoute = QStringLiteral("给定点不在线路中线上，无法确定起点桩号，操作失败！");
const QString kMsgLeaderTransition = QStringLiteral("圆位置或半径不合适，不能生成缓和曲线，请重新拟订参数后计算！");
const QString kMsgStakeLineFailed = QStringLiteral("创建桩线失败，操作失败！");

namespace {

void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }
double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
TUserDefPoint PointKeys(const TLine& l, const char* kx, const char* ky) { return {Val(l, kx), Val(l, ky)}; }

bool IsElementHead(const TLine& l)
{
    const int t = int(std::trunc(Val(l, "tcType=")));
    return t == 49 || t == 50 || t == 51 || t == 52 || t == 100;
}

// The first elements of a route as many as it has heads; empty when a head
// has no line count.
QList<TOLines> SplitIntoElements(const TOLines& route)
{
    int heads = 0;
    for (qsizetype i = 1; i < route.size(); ++i)
        heads += IsElementHead(route[i]) ? 1 : 0;
    QList<TOLines> out;
    qsizetype i = 1;
    while (i < route.size() && out.size() < heads) {
        const qsizetype count = qsizetype(std::trunc(Val(route[i], "segCount=")));
        if (count <= 0)
            return {};
        TOLines e{TLine()};
        for (qsizetype j = i; j < route.size() && j < i + count; ++j)
            e.append(route[j]);
        out.append(e);
        i += count;
    }
    return out;
}

TOLines RadiusLinesOfElement(const TOLines& e)
{
    TOLines out;
    const TLine& h = e[1];
    switch (int(std::trunc(Val(h, "tcType=")))) {
    case 50:
        AppendLineToOlines(out, GetLineFromTwoPoint(h.po, GetLineStartPoint(h)));
        AppendLineToOlines(out, GetLineFromTwoPoint(h.po, GetLineEndPoint(h)));
        break;
    case 51: {
        // The transition's end on the circle.
        const TUserDefPoint onCircle = Val(h, "reverse=") == 1 ? GetLineStartPoint(h) : GetLineEndPoint(e.last());
        AppendLineToOlines(out, GetLineFromTwoPoint(PointKeys(h, "pox=", "poy="), onCircle));
        break;
    }
    case 52:
        AppendLineToOlines(out, GetLineFromTwoPoint(PointKeys(h, "po1x=", "po1y="), GetLineStartPoint(h)));
        AppendLineToOlines(out, GetLineFromTwoPoint(PointKeys(h, "po2x=", "po2y="), GetLineEndPoint(e.last())));
        break;
    case 100:
        for (qsizetype i = 1; i < e.size(); ++i)
            if (IsCurvedLine(e[i])) {
                out = TOLines();
                AppendLineToOlines(out, GetLineFromTwoPoint(e[i].po, GetLineStartPoint(e[i])));
                AppendLineToOlines(out, GetLineFromTwoPoint(e[i].po, GetLineEndPoint(e[i])));
            }
        break;
    default: break;
    }
    SetOlinesUseTypeExceptTextAndArrow(31, out);
    for (qsizetype i = 1; i < out.size(); ++i)
        Key(out[i], "isRoad=", 1);
    return out;
}

} // namespace

TOLines CreateRadiusLinesOfRouteElements(const TOLines& route, const TUserDefPoint& p, bool allElements)
{
    TOLines all;
    for (const TOLines& e : SplitIntoElements(route)) {
        if (!allElements && !IsPointOnOlines(p, e))
            continue;
        const TOLines lines = RadiusLinesOfElement(e);
        for (qsizetype i = 1; i < lines.size(); ++i)
            AppendLineToOlines(all, lines[i]);
        if (!allElements)
            break;
    }
    TOLines out;
    DeleteRepeatedLinesOfOlines(all, out);
    return out;
}

TOLinesSet CreateElementParameterLabels(const TOLines& route)
{
    TOLinesSet labels;
    const double offset = ViewerLengthToUser(15), h = ViewerLengthToUser(14);
    for (const TOLines& e : SplitIntoElements(route)) {
        const int type = int(std::trunc(Val(e[1], "tcType=")));
        QString text;
        if (type == 51 || type == 52)
            text = QStringLiteral("A=") + FloatToStr(RoundToDigits(Val(e[1], "AA="), 4));
        else if (type == 50)
            text = QStringLiteral("R=") + FloatToStr(RoundToDigits(std::fabs(Val(e[1], "R=")), 4));
        else
            continue;
        const TOLines at = GetOlinesLinesAtPoint(GetMiddlePointOfOlines(e), e);
        if (at.size() < 2)
            continue;
        AppendOlinesToSet(CreateTextOlinesAtLineMiddle(GetParallelLine(at[1], offset), text, h), labels);
    }
    return labels;
}

TUserDefPoint GetFirstCurveStartPointOfOlines(const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (Val(o[i], "tcType=") > 49 || IsCurvedLine(o[i]))
            return GetLineStartPoint(o[i]);
    return o.size() > 1 ? GetLineStartPoint(o[1]) : TUserDefPoint{};
}

void GetMainPointsOfTransitionCurveOlines(const TOLines& o, TUserDefPoint& start, TUserDefPoint& end,
                                          TUserDefPoint& arcStart, TUserDefPoint& arcEnd, TUserDefPoint& arcMiddle)
{
    if (o.size() < 2)
        return;
    start = GetLineStartPoint(o[1]);
    end = GetLineEndPoint(o.last());
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsCurvedLine(o[i])) {
            arcStart = GetLineStartPoint(o[i]);
            arcEnd = GetLineEndPoint(o[i]);
            arcMiddle = GetLineMiddlePoint(o[i]);
            return;
        }
}

TOLines& RefitArcsOfOlinesToNeighbours(TOLines& o)
{
    for (qsizetype i = 2; i + 1 < o.size(); ++i) {
        if (!IsCurvedLine(o[i]))
            continue;
        TLine arc =
            GetArcOfThreePoints(GetLineEndPoint(o[i - 1]), GetLineMiddlePoint(o[i]), GetLineStartPoint(o[i + 1]));
        CopyLineProperty(arc, o[i]);
        arc.lineStr = o[i].lineStr;
        arc.pageName = o[i].pageName;
        o[i] = arc;
    }
    return o;
}

TOLines GetOlinesLinesConnectedToLine(const TLine& line, const TOLines& o)
{
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i) {
        TUserDefPoint c;
        if (GetCommonPointOfTwoLines(line, o[i], c))
            AppendLineToOlines(out, o[i]);
    }
    return out;
}

TOLines& SetRouteStartChainageByPoint(TOLines& route, const TUserDefPoint& p, double k)
{
    // A point off the route has no length along it: refused rather than
    // shifting the chainage by the length routine's marker value.
    if (route.size() < 2 || !IsPointOnOlines(p, route))
        throw TarvolaError(kMsgPointNotOnRoute);
    const double d = GetLengthOfPointOnOlines(p, route);
    const TBrokenLink link = TBrokenLink::CreateFromCs1605Olines(route);
    double km = 0, m = 0;
    const bool repeated = link.GetWithBrokenLinkKUnrounded(km, m, 0, k - d);
    Key(route[1], "lich0=", km);
    Key(route[1], "m0=", m);
    Key(route[1], "lich0H=", repeated ? 1 : 0);
    return route;
}

void AttachStakeLineToRoute(TLine& stakeLine)
{
    const TUserDefPoint e = GetLineEndPoint(stakeLine);
    const TOLines atEnd = GetMylinesLinesAtPoint(e);
    int group = -1;
    for (qsizetype i = 1; i < atEnd.size() && group < 0; ++i)
        if (atEnd[i].LineGroupUseType == kRouteCentreLineKind)
            group = atEnd[i].LineGroupXh;
    if (group < 0)
        return;
    TOLines route;
    GetOlinesOfGroupFromLines(Mylines(), group, route);
    if (route.size() < 2)
        return;
    // The route's tangent at E in the direction of increasing chainage (the
    // stake line's own direction and side say nothing about it: a line drawn
    // to the route from its left runs the other way to one drawn from its
    // right), and the side the stake line's outer end lies on.
    double dirAngle = 0;
    TLine probe;
    CreateStakeLineAtPoint(e, route, dirAngle, 10, probe);
    Key(stakeLine, "lenDis=", GetLengthOfPointOnOlines(e, route));
    if (!probe.lsDeleted) {
        const TUserDefPoint s = GetLineStartPoint(stakeLine);
        const double side = std::sin(dirAngle) * (s.Y - e.Y) - std::cos(dirAngle) * (s.X - e.X);
        Key(stakeLine, "DirAngle=", dirAngle);
        if (std::fabs(side) > 1e-9)
            Key(stakeLine, "Left=", side > 0 ? 1 : 0);
    }
    Key(stakeLine, "lich0=", Val(route[1], "lich0="));
    Key(stakeLine, "m0=", Val(route[1], "m0="));
    Key(stakeLine, "lich0H=", std::trunc(Val(route[1], "lich0H=")));
    Key(stakeLine, "DuanLianID=", std::trunc(Val(route[1], "DuanLianID=")));
    TBrokenLink::ModifyStakeLineToGetWithBrokenLinkK(stakeLine);
}

TOLines CreateStakeMarkOfPoint(const TUserDefPoint& p, const TOLines& route)
{
    TLine s = GetPerpendicularLineToOlines(p, route);
    if (s.lsDeleted || route.size() < 2)
        return {};
    const TUserDefPoint foot = GetLineEndPoint(s);
    s.LineColor = 0xFF0000;
    Key(s, "isShowCoord=", 0);
    Key(s, "isShowStake=", 1);
    Key(s, "lich0=", Val(route[1], "lich0="));
    Key(s, "m0=", Val(route[1], "m0="));
    // Where the point stands, for those that take its chainage and offset
    // from the mark.
    Key(s, "lenDis=", GetLengthOfPointOnOlines(foot, route));
    const TOLines at = GetOlinesLinesAtPoint(foot, route);
    Key(s, "left=", at.size() > 1 && isPointStandOnLine(p, at[1]) ? 1 : -1);
    const TLine tick = GetLineFromTwoPoint(foot, GetLineEndPoint(GetParallelLine(s, 10)));
    return {TLine(), s, tick};
}

TOLines CreateStakeLineOfDrawnLine(const TLine& drawnLine)
{
    TLine line = drawnLine;
    int mode = 0;
    TUserDefPoint point;
    const TOLines route = FindRouteOfDrawnLine(line, mode, point);
    if (route.size() < 2) {
        DeleteLastOlinesFromMylines();
        return {};
    }
    if (mode == 1) {
        const double length = std::max(GetLineLength(drawnLine), std::nearbyint(ViewerLengthToUser(20)));
        double dirAngle = 0;
        TLine stake;
        CreateStakeLineAtPoint(GetLineStartPoint(drawnLine), route, dirAngle, length, stake);
        // On the side the line was drawn to: the side whose outer end is nearer
        // the drawn line's end (a drawn line shorter than the stake line lies
        // nearer the route point on either side).
        const TUserDefPoint drawnEnd = GetLineEndPoint(drawnLine);
        TLine flipped;
        FlipLineToOtherSide(stake, flipped);
        if (GetDistanceOfTwoPoint(drawnEnd, GetLineStartPoint(flipped)) <
            GetDistanceOfTwoPoint(drawnEnd, GetLineStartPoint(stake)))
            stake = flipped;
        Key(stake, "isShowCoord=", 0);
        Key(stake, "isShowStake=", 1);
        return {TLine(), stake};
    }
    if (!line.lsDeleted && GetLineLength(line) >= 1e-6)
        return {TLine(), line};
    throw TarvolaError(kMsgStakeLineFailed);
}

bool IsLeaderLineWithTransition(const TLine& line) { return line.LineGroupUseType == 30 && Val(line, "ls=") > 0; }

TOLines CreateTransitionCurveOlinesOfLeaderLine(const TLine& arc, int n)
{
    const double Ls = Val(arc, "ls=");
    if (Ls == 0)
        return {TLine(), arc};
    const TUserDefPoint ZH = PointKeys(arc, "zhhx=", "zhhy="), HZ = PointKeys(arc, "hzhx=", "hzhy=");
    const TUserDefPoint JD = PointKeys(arc, "jdx=", "jdy=");
    const TLine M1 = GetLineFromTwoPoint(ZH, JD), M2 = GetLineFromTwoPoint(HZ, JD);
    const double A = std::sqrt(Ls * std::fabs(arc.r));
    // The chords bend towards the arc's centre: to the same side of the curve
    // on both tangents, which is the other side of M2 as it runs backwards.
    const double side1 = isPointStandOnLine(arc.po, M1) ? 1 : -1;
    auto at = [&](const TLine& M, double side, double l) {
        const TUserDefPoint s = GetLineStartPoint(M), e = GetLineEndPoint(M);
        const double len = GetDistanceOfTwoPoint(s, e);
        const double ux = (e.X - s.X) / len, uy = (e.Y - s.Y) / len;
        const double x = GetClothoidXBySeries(l, A), y = side * GetClothoidYBySeries(l, A);
        return TUserDefPoint{s.X + x * ux - y * uy, s.Y + x * uy + y * ux};
    };
    auto chord = [&](const TUserDefPoint& a, const TUserDefPoint& b) {
        TLine c = GetLineFromTwoPoint(a, b);
        c.LineGroupUseType = arc.LineGroupUseType;
        c.LineColor = arc.LineColor;
        return c;
    };
    for (int m = std::max(1, n); m <= 4000; ++m) {
        const double o = Ls / m;
        TOLines out{TLine()};
        double sum = 0;
        for (int i = 1; i <= m; ++i) {
            out.append(chord(at(M1, side1, (i - 1) * o), at(M1, side1, i * o)));
            sum += GetLineLength(out.last());
        }
        if (!(std::fabs(sum - Ls) < 0.001))
            continue;
        out.append(arc);
        for (int j = 0; j < m; ++j)
            out.append(chord(at(M2, -side1, Ls - j * o), at(M2, -side1, Ls - (j + 1) * o)));
        return out;
    }
    throw TarvolaError(kMsgLeaderTransition);
}

void DrawTransitionMainPointMarks(TCanvas& canvas, const TLine& line)
{
    if (line.tag1 != 100 || Val(line, "ls=") == 0)
        return;
    const double r = ViewerLengthToUser(3);
    for (const TUserDefPoint& p : {PointKeys(line, "zhhx=", "zhhy="), PointKeys(line, "qzx=", "qzy="),
                                   PointKeys(line, "hzhx=", "hzhy="), GetLineStartPoint(line), GetLineEndPoint(line)})
        DrawCircleAtPoint(canvas, p, clRed, r, false);
}
