#include "RouteLineHelpers.h"

#include "excel/ExcelOutput.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "setout/ProfileHeight.h"

#include <cmath>
#include <numbers>

namespace {
TUserDefPoint Step(double length, double azimuth)
{
    constexpr double pi = std::numbers::pi;
    const double c = azimuth <= pi / 2 ? pi / 2 - azimuth : 5 * pi / 2 - azimuth;
    return {length * std::cos(c), length * std::sin(c)};
}

TOLinesSet ObjectsOfKind(int kind)
{
    TOLinesSet s;
    ExtractOlinesSetByUseTypeFromActivePage(kind, QString(), s);
    return s;
}
} // namespace

void CreateLineByAzimuth(const TUserDefPoint& p, TLine& line, double length, double azimuth)
{
    line = GetLineFromTwoPoint(p, p + Step(length, azimuth));
}

void CreateLineByAzimuthToPoint(const TUserDefPoint& p, TLine& line, double length, double azimuth)
{
    const TUserDefPoint d = Step(length, azimuth);
    line = GetLineFromTwoPoint(p, {p.X - d.X, p.Y - d.Y});
}

TOLines FindCenterLineOfLine(TLine& line, int& status, TUserDefPoint& foot)
{
    status = 0;
    const TOLinesSet routes = ObjectsOfKind(kRouteCentreLineKind);
    const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    for (qsizetype i = 1; i < routes.size(); ++i)
        if (IsPointOnOlines(s, routes[i])) {
            status = 1;
            return routes[i];
        }
    for (qsizetype i = 1; i < routes.size(); ++i)
        if (IsPointOnOlines(e, routes[i])) {
            status = 2;
            return routes[i];
        }
    // The nearest route by its stake line through the point nearest the start.
    double best = 1e30;
    qsizetype found = 0;
    TLine stake;
    for (qsizetype i = 1; i < routes.size(); ++i) {
        TLine candidate;
        GetStakeLineOfRouteAtPoint(s, routes[i], candidate);
        const double l = GetLineLength(candidate);
        if (candidate.lsDeleted || !(l > 0) || !(l < best))
            continue;
        best = l;
        found = i;
        stake = candidate;
    }
    // A line that reaches no centre line belongs to none, however many the
    // page holds: taking the first of several would attach it at random.
    if (found == 0)
        return {};
    foot = GetLineEndPoint(stake);
    line = stake;
    return routes[found];
}

TUserDefPoint GetForceOlinesLabelPoint(const TOLines& o)
{
    // The first part of the object as its line types group it (a load
    // object, "Force=" 1, is grouped its own way).
    const TOLinesSet groups = GroupOlinesByLineType(o);
    if (groups.size() < 2)
        return o.size() > 1 ? GetLineStartPoint(o[1]) : TUserDefPoint();
    const TOLines& group = groups[1];
    if (GetLineValue(group[1], QStringLiteral("Force=")) != 0) {
        const TUserDefRect box = TOlinesHelper::GetLimit(group);
        return {(box.Left + box.Right) / 2, box.Top};
    }
    return GetLineStartPoint(group[1]);
}

int ClearStakeLinesOffRoutes()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet routes = ObjectsOfKind(kRouteCentreLineKind);
    const TOLinesSet stakes = ObjectsOfKind(kStakeLineKind);
    TOLinesSet off{TOLines{}};
    for (qsizetype i = 1; i < stakes.size(); ++i) {
        if (stakes[i].size() < 2)
            continue;
        const TUserDefPoint end = GetLineEndPoint(stakes[i][1]);
        bool on = false;
        for (qsizetype k = 1; k < routes.size() && !on; ++k)
            on = IsPointOnOlines(end, routes[k]);
        if (!on)
            off.append(stakes[i]);
    }
    DeleteOlinesSetFromMylines(off);
    return int(off.size() - 1);
}

void ShowPointCoordinateTableInExcel(const TOLines& o)
{
    TStrTable table{QStringList(),
                    {QString(), QStringLiteral("点编号"), QStringLiteral("坐标X"), QStringLiteral("坐标Y")}};
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TUserDefPoint p = RoundPoint(o[i].po, 4);
        table.append({QString(), GetLineBraceText(o[i]) + QLatin1Char('-') + QString::number(o[i].tag1),
                      FloatToStr(p.Y), FloatToStr(p.X)});
    }
    // Rows are counted from index 0, so the last point row is size − 1.
    ShowStrArrayInExcel(table, int(table.size()), 4, QStringLiteral("点坐标表"));
}
