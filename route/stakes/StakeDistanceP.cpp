#include "stakes/StakeDistanceP.h"

#include "alignment/BrokenLinkP.h"
#include "alignment/BrokenStakeLines.h"
#include "roaddesign/CurveSupport.h"
#include "roaddesign/OlinesLength.h"
#include "roaddesign/RouteAnnotations.h"
#include "setout/StakeBatch.h"
#include "stakes/RouteEditModel.h"
#include "stakes/StakeLine.h"

#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

const QString kMsgStakeBeyondRoute = QStringLiteral("所给定桩号超出当前线路范围，修正桩号后再作计算 ");
const QString kMsgStakeLengthOnly = QStringLiteral("该命令只能够修改所有桩线的桩线长度，而不改变桩线的切支距和方位!");

namespace {

constexpr TColor kStakeBlue = 0xFF0000;
constexpr TColor kAddedStakeColor = 0xFF00FF;
constexpr int kCurveGroupType = 100;
constexpr double kMainPointTolerance = 0.1;

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

double RouteLength(const TOLines& route) { return GetOlinesLength(route); }

bool IsBrokenStake(const TLine& l)
{
    return std::trunc(GetDouble(l.lineStr, QStringLiteral("IsBrokenStake="), 0)) == 1;
}

TUserDefPoint StartOf(const TLine& l) { return GetLineStartPoint(l); }
TUserDefPoint EndOf(const TLine& l) { return GetLineEndPoint(l); }

// The skew stake's offset from the tangent: the stake's own length L turned
// by α, or L itself along the tangent (α of 0 or ±180°, −180° taken as +180°).
double SkewOffset(double& alfa, double length)
{
    const double deg = alfa * 180 / M_PI;
    if (std::fabs(alfa) <= 1e-5 || std::fabs(deg - 180) <= 1e-5)
        return length;
    if (std::fabs(deg + 180) <= 1e-5) {
        alfa = M_PI;
        return length;
    }
    return std::fabs(std::sin(alfa) * length);
}

// The stake lines of the route on the page, and each one's object taken off.
void DeleteStakeObjects(const TOLines& stakes)
{
    const TPageStoreRollback keepPage;
    for (qsizetype i = 1; i < stakes.size(); ++i)
        DeleteMylinesOlinesOfLine(stakes[i]);
}

void AppendEach(const TOLines& lines)
{
    for (qsizetype i = 1; i < lines.size(); ++i)
        AppendLineAsOlinesToMylines(lines[i]);
}

void SetShowKeys(TLine& s, bool showStake, bool showCoord)
{
    Key(s, "isShowStake=", showStake ? 1 : 0);
    Key(s, "isShowCoord=", showCoord ? 1 : 0);
}

} // namespace

TOLines GetRouteOfPagePassingPoint(const TUserDefPoint& p)
{
    const TOLines at = GetMylinesLinesAtPoint(p);
    for (qsizetype i = 1; i < at.size(); ++i) {
        if (at[i].LineGroupUseType != kRouteCentreLineKind)
            continue;
        TOLines route;
        GetOlinesOfGroupFromLines(Mylines(), at[i].LineGroupXh, route);
        return route;
    }
    return TOLines();
}

// ---- main points -----------------------------------------------------------------------

TOLinesSet GetMainPointElementsOfRoute(const TOLines& route)
{
    TOLinesSet out{TOLines()};
    const qsizetype n = route.size() - 1;
    qsizetype i = 1;
    while (i <= n) {
        const TLine& head = route[i];
        qsizetype count = 1;
        if (std::lround(Val(head, "tcType=")) == kCurveGroupType)
            count = std::max<qsizetype>(1, head.tag1);
        TOLines e{TLine()};
        for (qsizetype j = i; j <= std::min(n, i + count - 1); ++j)
            e.append(route[j]);
        out.append(e);
        i += count;
    }
    return out;
}

namespace {

// Main points of a curve group: ZH, HZ and, when it has an arc, HY, YH, QZ.
struct TMainPoints
{
    TUserDefPoint ZH, HZ, HY, YH, QZ;
    bool HasArc = false;
};

TMainPoints MainPointsOf(const TOLines& element)
{
    TMainPoints m;
    GetMainPointsOfTransitionCurveOlines(element, m.ZH, m.HZ, m.HY, m.YH, m.QZ);
    for (qsizetype i = 1; i < element.size(); ++i)
        if (element[i].IsArc())
            m.HasArc = true;
    return m;
}

bool IsOneLineElement(const TOLines& element)
{
    return element.size() > 1 && std::lround(Val(element[1], "tcType=")) != kCurveGroupType;
}

} // namespace

TOLines MainPointStakeLinesOfElement(const TOLines& route, const TOLines& element, double length, bool showStake,
                                     bool showCoord)
{
    TOLines out{TLine()};
    if (element.size() < 2)
        return out;
    QList<TUserDefPoint> points;
    if (std::lround(Val(element[1], "tcType=")) == 50) {
        points = {StartOf(element[1]), EndOf(element[1]), GetLineMiddlePoint(element[1])};
    } else {
        const TMainPoints m = MainPointsOf(element);
        points = {m.ZH, m.HZ};
        const bool noArc = !m.HasArc || GetDistanceOfTwoPoint(m.HY, m.YH) <= kMainPointTolerance;
        if (!noArc) {
            points.append(m.QZ);
            if (GetDistanceOfTwoPoint(m.YH, m.HZ) > kMainPointTolerance)
                points.append(m.YH);
            if (GetDistanceOfTwoPoint(m.HY, m.ZH) > kMainPointTolerance)
                points.append(m.HY);
        }
    }
    for (const TUserDefPoint& p : points) {
        double dir = 0;
        TLine s;
        CreateStakeLineAtPoint(p, route, dir, length, s);
        if (s.lsDeleted || GetLineLength(s) < 1e-6)
            continue;
        SetShowKeys(s, showStake, showCoord);
        out.append(s);
    }
    return out;
}

void CreateMainPointStakeLineOfTransitionCurveOlines(const TOLines& route, const TOLines& element, double length,
                                                     bool showStake, bool showCoord)
{
    AppendEach(MainPointStakeLinesOfElement(route, element, length, showStake, showCoord));
}

TOLines GetNearestTransitionCurveOlines(const TOLines& route, const TUserDefPoint& p, TUserDefPoint* nearest)
{
    const TOLinesSet elements = GetMainPointElementsOfRoute(route);
    double best = 1e30;
    TOLines result;
    for (qsizetype i = 1; i < elements.size(); ++i) {
        const TOLines& e = elements[i];
        QList<TUserDefPoint> candidates;
        if (IsOneLineElement(e)) {
            candidates = {StartOf(e[1]), EndOf(e[1]), GetLineMiddlePoint(e[1])};
        } else {
            const TMainPoints m = MainPointsOf(e);
            if (m.HasArc)
                candidates = {m.HY, m.YH, m.ZH, m.HZ, m.QZ};
            else
                candidates = {m.ZH, m.HZ};
        }
        for (const TUserDefPoint& c : candidates) {
            const double d = GetDistanceOfTwoPoint(c, p);
            if (d < best) {
                best = d;
                result = e;
                if (nearest)
                    *nearest = c;
            }
        }
    }
    return result;
}

TLine CreateStakeAtNearestMainPoint(const TOLines& route, const TLine& stake, bool showStake, bool showCoord)
{
    TUserDefPoint m;
    TLine s;
    if (GetNearestTransitionCurveOlines(route, EndOf(stake), &m).size() < 2) {
        s.lsDeleted = true;
        return s;
    }
    double dir = 0;
    CreateStakeLineAtPoint(m, route, dir, GetLineLength(stake), s);
    if (s.lsDeleted)
        return s;
    SetShowKeys(s, showStake, showCoord);
    Key(s, "plGroupXh=", stake.LineGroupXh);
    return s;
}

// ---- stakes at chainages ----------------------------------------------------------------

TLine BuildStakeAtChainage(const TOLines& route, const TLine& edited, const TStakeEditInput& in)
{
    if (route.size() < 2 || !IsPointOnOlines(EndOf(edited), route)) {
        TLine none;
        none.lsDeleted = true;
        return none;
    }
    const double cir = Val(edited, "CIR=");
    const QString prefix = GetLineAngleBracketText(edited);
    const TBrokenLink br = TBrokenLink::CreateFromCs1605Olines(route);
    const double length = RouteLength(route);
    const double s = RoundToDigits(br.GetNotBrokenLinkK(in.Km, in.M, RouteStartContinuousChainage(route, br)), 5);
    if (s < 0 || s > length + 0.001)
        throw TarvolaError(kMsgStakeBeyondRoute);
    const TUserDefPoint p = GetPointOfOlinesAtLength(route, std::min(s, length));
    double alfa = in.Angle.trimmed().isEmpty() ? M_PI / 2 : DmsStrToRadian(in.Angle);
    const double d = in.PerDis ? in.Length : SkewOffset(alfa, in.Length);
    double dir = 0;
    TLine stake;
    CreateSkewStakeLineAtPoint(p, route, dir, d, alfa, stake);
    if (stake.lsDeleted)
        return stake;
    const TLine& head = route[1];
    Key(stake, "lich0H=", std::trunc(Val(head, "lich0H=")));
    Key(stake, "DuanLianID=", std::trunc(Val(head, "DuanLianID=")));
    br.ModifyStakeLine(stake);
    Key(stake, "CIR=", cir);
    SetShowKeys(stake, in.ShowStake, in.ShowCoord);
    Key(stake, "AddedStake=", in.Added ? 1 : 0);
    stake.LineColor = in.Added ? kAddedStakeColor : kStakeBlue;
    Key(stake, "isBreaked=", Val(head, "isBreaked="));
    Key(stake, "PerDis=", in.PerDis ? d : 0);
    stake.LineGroupUseType = kStakeLineKind;
    Key(stake, "lich0=", Val(head, "lich0="));
    Key(stake, "m0=", Val(head, "m0="));
    SetLineAngleBracketText(stake, prefix);
    return stake;
}

void ModifyStakeToChainage(const TOLines& route, const TLine& edited, const TStakeEditInput& in)
{
    const TPageStoreRollback keepPage;
    const TLine stake = BuildStakeAtChainage(route, edited, in);
    if (stake.lsDeleted)
        return;
    DeleteMylinesOlinesOfLine(edited);
    AppendLineAsOlinesToMylines(stake);
}

void AddStakeAtChainage(const TOLines& route, const TLine& edited, const TStakeEditInput& in)
{
    const TLine stake = BuildStakeAtChainage(route, edited, in);
    if (!stake.lsDeleted)
        AppendLineAsOlinesToMylines(stake);
}

void ModifyAllStakesToLength(const TOLines& route, const TLine& edited, const TStakeEditInput& in)
{
    if (in.PerDis)
        throw TarvolaError(kMsgStakeLengthOnly);
    QString prefix = GetLineAngleBracketText(edited);
    if (prefix.size() > 3)
        prefix.clear();
    const TOLines onRoute = ExtractStakeLinesOnRoute(route);
    TOLines fresh{TLine()};
    for (qsizetype i = 1; i < onRoute.size(); ++i) {
        if (IsBrokenStake(onRoute[i]))
            continue;
        TLine s = SetLineLengthAtStart(onRoute[i], in.Length);
        SetShowKeys(s, in.ShowStake, in.ShowCoord);
        SetLineAngleBracketText(s, prefix);
        Key(s, "AddedStake=", in.Added ? 1 : 0);
        s.LineColor = in.Added ? kAddedStakeColor : kStakeBlue;
        fresh.append(s);
    }
    const TOLines breaks = GetBrokenStakeLine(TBrokenLink::CreateFromCs1605Olines(route), route, 2 * in.Length);
    DeleteStakeObjects(onRoute);
    AppendEach(fresh);
    AppendEach(breaks);
}

void SetStakePrefixAndLabelPosition(const TOLines& route, const TStakeEditInput& in)
{
    const TOLines onRoute = ExtractStakeLinesOnRoute(route);
    TOLines kept{TLine()};
    for (qsizetype i = 1; i < onRoute.size(); ++i)
        if (!IsBrokenStake(onRoute[i]))
            kept.append(onRoute[i]);
    kept = SortStakeLinesByLenDis(kept);
    const double len = kept.size() > 1 ? 2 * GetLineLength(kept[1]) : 0;
    const TBrokenLink br = TBrokenLink::CreateFromCs1605Olines(route);
    const TLine& head = route[1];
    for (qsizetype i = 1; i < kept.size(); ++i) {
        TLine& s = kept[i];
        Key(s, "lich0=", Val(head, "lich0="));
        Key(s, "lich0H=", std::trunc(Val(head, "lich0H=")));
        Key(s, "m0=", Val(head, "m0="));
        SetLineAngleBracketText(s, in.Prefix);
        Key(s, "WXH=", in.MiddleLabel ? 1 : 0);
        br.ModifyStakeLine(s);
    }
    const TOLines breaks = GetBrokenStakeLine(br, route, len);
    DeleteStakeObjects(onRoute);
    AppendEach(kept);
    AppendEach(breaks);
}

TOLines ModifyToDesignChainage(const TOLines& route, const TLine& edited, const TStakeEditInput& in)
{
    const TBrokenLink old = TBrokenLink::CreateFromCs1605Olines(route);
    const double k = old.GetNotBrokenLinkK(in.DesignKm, in.DesignM, 0);
    TOLines moved = route;
    SetRouteStartChainageByPoint(moved, EndOf(edited), k);
    const TBrokenLink br = TBrokenLink::CreateFromCs1605Olines(moved);
    const TLine& head = moved[1];
    const double len = 2 * GetLineLength(edited);
    const TOLines onRoute = ExtractStakeLinesOnRoute(route);
    TOLines kept{TLine()};
    for (qsizetype i = 1; i < onRoute.size(); ++i) {
        // The chainage-break stakes are made anew for the new chainages.
        if (IsBrokenStake(onRoute[i]))
            continue;
        TLine s = onRoute[i];
        Key(s, "lich0=", Val(head, "lich0="));
        Key(s, "m0=", Val(head, "m0="));
        Key(s, "lich0H=", std::trunc(Val(head, "lich0H=")));
        br.ModifyStakeLine(s);
        kept.append(s);
    }
    const TOLines breaks = GetBrokenStakeLine(br, moved, len);
    ReplaceMylinesOlinesOfLine(route[1], moved);
    const TOLines again = ExtractStakeLinesOnRoute(moved);
    DeleteStakeObjects(again);
    AppendEach(kept);
    AppendEach(breaks);
    return moved;
}

void CreateRouteEndStake(const TOLines& route, const TLine& edited, bool atEnd, const TStakeEditInput& in)
{
    if (route.size() < 2)
        return;
    const TUserDefPoint p = atEnd ? EndOf(route.last()) : StartOf(route[1]);
    double dir = 0;
    TLine s;
    CreateStakeLineAtPoint(p, route, dir, std::fabs(in.Length), s);
    if (s.lsDeleted)
        return;
    Key(s, "lenDis=", atEnd ? RouteLength(route) : 0);
    Key(s, "isBreaked=", Val(route[1], "isBreaked="));
    if (Val(edited, "Left=") != 1) {
        TLine f;
        FlipLineToOtherSide(s, f);
        s = f;
    }
    SetShowKeys(s, in.ShowStake, in.ShowCoord);
    s.LineGroupUseType = kStakeLineKind;
    AppendLineAsOlinesToMylines(s);
    ClearSameStakeLineOnCs1605Olines(route);
}

int CreateStakeRun(const TOLines& route, const TLine& edited, const TStakeEditInput& in, bool& beyond)
{
    beyond = false;
    if (route.size() < 2)
        return 0;
    const TBrokenLink br = TBrokenLink::CreateFromCs1605Olines(route);
    const double length = RouteLength(route);
    const double side = Val(edited, "Left=");
    const QString prefix = GetLineAngleBracketText(edited);
    const double s0 = br.GetNotBrokenLinkK(in.Km, in.M, RouteStartContinuousChainage(route, br));
    // A step of 0 would stack the whole count of stakes on one point.
    if (in.Interval == 0 || !std::isfinite(in.Interval))
        throw TarvolaError(kMsgStakeInterval);
    int made = 0;
    for (int i = 1; i <= in.Count; ++i) {
        const double s = s0 + i * in.Interval;
        if (s < 0 || s > length) {
            beyond = true;
            break;
        }
        double dir = 0;
        TLine stake;
        CreateStakeLineAtPoint(GetPointOfOlinesAtLength(route, s), route, dir, in.Length, stake);
        if (stake.lsDeleted)
            continue;
        Key(stake, "lenDis=", s);
        if (side == 0) {
            TLine f;
            FlipLineToOtherSide(stake, f);
            stake = f;
        }
        SetShowKeys(stake, in.ShowStake, in.ShowCoord);
        stake.LineColor = kStakeBlue;
        Key(stake, "isBreaked=", s == 0 ? Val(route[1], "isBreaked=") : 0);
        SetLineAngleBracketText(stake, prefix);
        AppendLineAsOlinesToMylines(stake);
        if (in.BothSides) {
            // The twin on the other side says so in its "Left=", so that
            // tables read it as the other side's stake.
            TLine twin;
            FlipLineToOtherSide(stake, twin);
            AppendLineAsOlinesToMylines(twin);
        }
        ++made;
    }
    return made;
}

void ClearSameStakeLineOnCs1605Olines(const TOLines& route)
{
    const TOLines onRoute = ExtractStakeLinesOnRoute(route);
    TOLines unique{TLine()};
    for (qsizetype i = 1; i < onRoute.size(); ++i) {
        bool repeated = false;
        for (qsizetype j = 1; j < unique.size() && !repeated; ++j)
            repeated = IsGeometricSameLine(unique[j], onRoute[i]);
        if (!repeated)
            unique.append(onRoute[i]);
    }
    if (unique.size() == onRoute.size())
        return;
    DeleteStakeObjects(onRoute);
    AppendEach(unique);
}

void ClearStakesOfRoute(const TOLines& route) { DeleteStakeObjects(ExtractStakeLinesOnRoute(route)); }

double StakeSkewAngleDegrees(const TOLines& route, const TLine& stake, bool& onRoute)
{
    onRoute = CurveSupport::LinesAtPoint(EndOf(stake), route).size() > 1;
    if (!onRoute)
        return 0;
    const double alfa = Val(stake, "ALFA=");
    if (alfa != 0)
        return alfa;
    TLine tick;
    GetStakeTickLineAtPoint(EndOf(stake), route, tick);
    const TUserDefPoint a = StartOf(tick), b = EndOf(tick), p = EndOf(stake), q = StartOf(stake);
    const double tx = b.X - a.X, ty = b.Y - a.Y, rx = q.X - p.X, ry = q.Y - p.Y;
    const double n = std::hypot(tx, ty) * std::hypot(rx, ry);
    if (n <= 0)
        return 0;
    const double deg = std::acos(std::clamp((tx * rx + ty * ry) / n, -1.0, 1.0)) * 180 / M_PI;
    const double cross = tx * ry - ty * rx;
    if (std::fabs(cross) <= 1e-9 * n && rx * tx + ry * ty > 0)
        return -deg;
    // Signed as the stake builders take it (left of the route is negative), so that a
    // stake rebuilt from the angle shown stays on its side.
    return Val(stake, "Left=") == 1 ? -deg : deg;
}
