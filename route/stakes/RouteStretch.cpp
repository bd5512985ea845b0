#include "RouteStretch.h"

#include "alignment/CenterLineCalculate.h"
#include "alignment/RouteProject.h"
#include "lines/LineIntersections.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "roaddesign/OlinesLength.h"
#include "stakes/ChainageText.h"
#include "stakes/StakeLine.h"

namespace {
const QString kNoRoute = QStringLiteral("当前工程没有路线中线对象，请创建后再操作 ");

double StartChainage(const TOLines& c)
{
    return GetLineValue(c[1], QStringLiteral("lich0=")) * 1000 + GetLineValue(c[1], QStringLiteral("m0="));
}
} // namespace

QString CutRouteStretch(const TOLines& c, double S, double E, TOLines& stretch, TOLines& startStake, TOLines& endStake)
{
    if (High(c) < 1)
        return kNoRoute;
    // Positions along the line from the displayed chainages, through the
    // line's chainage equations when it has any.
    TCenterLineCalculate calc;
    double s = S - StartChainage(c);
    double e = E - StartChainage(c);
    if (calc.GetFromCs1605Olines(c)) {
        s = calc.RoutePosOf(TChainage(FloatToStr(S))).Metres();
        e = calc.RoutePosOf(TChainage(FloatToStr(E))).Metres();
    }
    if (s <= -0.01)
        return QStringLiteral("截取路段起点不在路线中线上，操作失败!");
    if (e <= -0.01)
        return QStringLiteral("截取路段终点点不在路线中线上，操作失败!");
    if (e <= s)
        return QStringLiteral("截取路段终点桩号大于起点桩号，操作失败!");
    // A start just before the line's start is taken as its start.
    s = std::max(s, 0.0);
    const TUserDefPoint ps = GetPointOfOlinesAtLength(c, s);
    const TUserDefPoint pe = GetPointOfOlinesAtLength(c, e);
    stretch = GetOlinesPartBetweenTwoPoints(c, ps, pe);
    if (High(stretch) < 1)
        return QStringLiteral("截取路段起点不在路线中线上，操作失败!");
    SetOlinesUseTypeExceptTextAndArrow(kRouteCentreLineKind, stretch);
    for (qsizetype k = 1; k < stretch.size(); ++k)
        stretch[k].LineColor = 255;
    double km = 0, m = 0;
    SplitChainageUnrounded(S, km, m);
    SetLineValue(stretch[1], QStringLiteral("lich0="), km);
    SetLineValue(stretch[1], QStringLiteral("m0="), m);
    SetLineValue(stretch[1], QStringLiteral("jimu="), 3);
    double dir = 0;
    TLine a, b;
    CreateStakeLineAtPoint(ps, c, dir, 5, a);
    CreateStakeLineAtPoint(pe, c, dir, 5, b);
    startStake = {TLine(), a};
    endStake = {TLine(), b};
    return QString();
}

QString CutActiveRouteStretch(double S, double E, TOLines& stretch, TOLines& startStake, TOLines& endStake)
{
    return CutRouteStretch(RouteProject::GetActiveCenterLineOlines(), S, E, stretch, startStake, endStake);
}

QString ActiveRouteRange(double& startKm, double& startM, double& endKm, double& endM)
{
    const TOLines c = RouteProject::GetActiveCenterLineOlines();
    if (High(c) < 1)
        return kNoRoute;
    startKm = GetLineValue(c[1], QStringLiteral("lich0="));
    startM = GetLineValue(c[1], QStringLiteral("m0="));
    const double length = RoundToDigits(GetOlinesLength(c), 4);
    SplitChainage(startKm * 1000 + startM + length, endKm, endM);
    return QString();
}

void GetRouteSegmentBetweenChainages(const TOLines& route, TLine& stake1, TLine& stake2, double chainage1,
                                     double chainage2, TOLines& segment)
{
    TOLines a, b;
    if (!CutRouteStretch(route, chainage1, chainage2, segment, a, b).isEmpty()) {
        segment.clear();
        stake1 = stake2 = TLine();
        return;
    }
    stake1 = a[1];
    stake2 = b[1];
}

double GetCrossLengthOfOlinesAtChainage(const TOLines& route, const TOLines& obj, int& status, double chainage)
{
    status = -100;
    if (High(route) < 1 || High(obj) < 1)
        return 0;
    double dir = 0;
    TLine stake, across;
    GetStakeLineOfOlinesAtChainage(route, dir, stake, chainage, 30);
    if (stake.lsDeleted)
        return 0;
    FlipLineToOtherSide(stake, across);
    const TPointsSet p = GetNoSamePointsSet(GetLineOlinesIntersectionPoints(across, obj));
    if (p.size() != 2)
        return 0;
    status = 0;
    return GetLengthOfPointOnOlines(p[1], obj);
}
