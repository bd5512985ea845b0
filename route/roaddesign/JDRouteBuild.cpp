#include "roaddesign/JDRouteBuild.h"

#include "alignment/BrokenLinkP.h"
#include "alignment/BrokenStakeLines.h"
#include "roaddesign/PlaneCurve.h"
#include "roaddesign/RouteAnnotations.h"
#include "setout/StakeBatch.h"
#include "stakes/RouteSettingsPackage.h"
#include "stakes/StakeDistanceP.h"
#include "stakes/StakeLine.h"

#include "edit/OlinesEdit.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

constexpr TColor kRed = 255;

void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }
double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TLine Tangent(const TUserDefPoint& a, const TUserDefPoint& b)
{
    TLine l = GetLineFromTwoPoint(a, b);
    Key(l, "tcType=", 49);
    Key(l, "segCount=", 1);
    return l;
}

} // namespace

TOLines MergeNearStakeLines(const TOLines& stakes, const TOLines& route, double tolerance)
{
    TOLines out{TLine()};
    if (route.size() < 2)
        return out;
    const double lich0 = Val(route[1], "lich0="), m0 = Val(route[1], "m0=");
    auto chainage = [&](const TLine& s) { return lich0 * 1000 + Val(s, "lenDis=") + m0; };
    QList<bool> taken(stakes.size(), false);
    for (qsizetype i = 1; i < stakes.size(); ++i) {
        if (taken[i])
            continue;
        taken[i] = true;
        const double k = chainage(stakes[i]);
        double sum = k;
        int n = 1;
        for (qsizetype j = i + 1; j < stakes.size(); ++j)
            if (!taken[j] && chainage(stakes[j]) - k <= tolerance && chainage(stakes[j]) >= k) {
                taken[j] = true;
                sum += chainage(stakes[j]);
                ++n;
            }
        if (n == 1) {
            TLine s = stakes[i];
            s.lsDeleted = false;
            out.append(s);
            continue;
        }
        double dir = 0;
        TLine merged;
        GetStakeLineOfOlinesAtChainage(route, dir, merged, sum / n, GetLineLength(stakes[i]));
        if (merged.lsDeleted)
            continue;
        Key(merged, "PJ=", 1);
        out.append(merged);
    }
    return out;
}

TJDRouteResult BuildRouteFromJDTable(const QList<TJDPoint>& rows, const TLine& line0, const TOLines& oldRoute,
                                     const TJDRouteOptions& options)
{
    // Legs between consecutive points; a point on top of the one before
    // gives no leg and is left out, with its curve data.
    QList<TJDPoint> points;
    for (const TJDPoint& p : rows)
        if (points.isEmpty() || GetDistanceOfTwoPoint({points.last().x, points.last().y}, {p.x, p.y}) > 1e-4)
            points.append(p);
    TJDRouteResult result;
    TOLines legs{TLine()};
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const TJDPoint &a = points[i], &b = points[i + 1];
        TLine leg = GetLineFromTwoPoint({a.x, a.y}, {b.x, b.y});
        leg.LineGroupUseType = kPolyLineKind;
        Key(leg, "r1=", std::fabs(a.r));
        Key(leg, "ls1=", std::fabs(a.ls1));
        Key(leg, "ls21=", std::fabs(a.ls2));
        Key(leg, "r2=", std::fabs(b.r));
        Key(leg, "ls2=", std::fabs(b.ls1));
        Key(leg, "ls22=", std::fabs(b.ls2));
        legs.append(leg);
    }
    if (legs.size() < 2)
        throw TarvolaError(QStringLiteral("请输入完平曲线要素后再计算!"));
    Key(legs[1], "LineCount=", double(legs.size() - 1));
    // A leg moved parallel; its neighbours meet it at their new crossings.
    if (options.MoveLeg >= 1 && options.MoveLeg < legs.size()) {
        const qsizetype k = options.MoveLeg;
        TLine moved = GetParallelLine(legs[k], options.MoveBy);
        auto join = [](TLine& a, TLine& b) {
            try {
                const TUserDefPoint p = GetExtendedLinesCrossPoint(a, b);
                a.SetPoint(1, p);
                b.SetPoint(0, p);
            } catch (const TarvolaError&) {
                // Legs in one straight line keep their ends.
            }
        };
        if (k > 1)
            join(legs[k - 1], moved);
        if (k + 1 < legs.size())
            join(moved, legs[k + 1]);
        legs[k] = moved;
    }

    TOLinesSet curves{TOLines()};
    for (qsizetype j = 1; j + 1 < points.size(); ++j) {
        const TJDPoint& p = points[j];
        const double r = std::fabs(p.r), ls1 = std::fabs(p.ls1), ls2 = std::fabs(p.ls2);
        if (!(r > 1e-5))
            continue;
        const TLine &in = legs[j], &out = legs[j + 1];
        TOLines curve;
        if (ls1 == 0 && ls2 == 0) {
            curve = TOLines{TLine(), CreateCircularCurveByRadius(in, out, r)};
        } else {
            try {
                TLine arc;
                curve = ls1 == ls2 ? CreateSymmetricPlaneCurveOlines(in, out, ls1, r, arc)
                                   : CreatePlaneCurveOlines(in, out, ls1, ls2, r, arc);
            } catch (const TarvolaError&) {
                curve.clear();
            }
            if (curve.size() < 2)
                throw TarvolaError(QStringLiteral("路线数据不合理，但可以修改转折线!"));
        }
        curves.append(curve);
    }
    const qsizetype n = curves.size() - 1;
    if (n > 0 && legs.size() - 1 != n + 1)
        throw TarvolaError(QStringLiteral("请输入完平曲线要素后再计算!"));

    // The polyline with its keys.
    TOLines poly = legs;
    poly[0] = line0;
    if (n > 0) {
        const TUserDefPoint s = GetLineStartPoint(curves[1][1]);
        if (!IsPointOnLineOrArc(s, poly[1]))
            poly[1].SetPoint(0, s);
        const TUserDefPoint e = GetLineEndPoint(curves[n].last());
        if (!IsPointOnLineOrArc(e, poly.last()))
            poly.last().SetPoint(1, e);
    }
    for (qsizetype i = 1; i < poly.size(); ++i) {
        Key(poly[i], "JdX=", options.JdX);
        Key(poly[i], "Tsize=", options.Tsize);
        if (options.Road)
            Key(poly[i], "DuanLianID=", options.DuanLianID);
        Key(poly[i], "ShDir=", options.ShDir ? 1 : 0);
        Key(poly[i], "ShLen=", options.ShLen ? 1 : 0);
    }
    if (options.Road)
        Key(poly[1], "isRoad=", 1);
    result.Polyline = poly;
    if (n == 0)
        return result;

    // The centre line: tangents and curves in order of travel.
    TOLines c{TLine()};
    int elements = 0;
    auto addTangent = [&](const TUserDefPoint& a, const TUserDefPoint& b) {
        c.append(Tangent(a, b));
        ++elements;
    };
    const TUserDefPoint legStart = GetLineStartPoint(legs[1]), legEnd = GetLineEndPoint(legs.last());
    if (GetDistanceOfTwoPoint(legStart, GetLineStartPoint(curves[1][1])) > 1e-5)
        addTangent(legStart, GetLineStartPoint(curves[1][1]));
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype k = 1; k < curves[i].size(); ++k)
            c.append(curves[i][k]);
        ++elements;
        if (i < n) {
            const TUserDefPoint e = GetLineEndPoint(curves[i].last()), s = GetLineStartPoint(curves[i + 1][1]);
            if (GetDistanceOfTwoPoint(e, s) > 0.001)
                addTangent(e, s);
        }
    }
    if (GetDistanceOfTwoPoint(GetLineEndPoint(curves[n].last()), legEnd) > 1e-5)
        addTangent(GetLineEndPoint(curves[n].last()), legEnd);
    SetOlinesUseTypeExceptTextAndArrow(kRouteCentreLineKind, c);
    for (qsizetype i = 1; i < c.size(); ++i)
        c[i].LineColor = kRed;
    TLine& head = c[1];
    Key(head, "VER=", 4);
    Key(head, "jimu=", 0);
    Key(head, "LineEleCount=", elements);
    Key(head, "isArranged=", 1);
    if (oldRoute.size() > 1)
        for (const char* k : {"lich0=", "m0=", "lich0H="})
            Key(head, k, Val(oldRoute[1], k));
    RefitArcsOfOlinesToNeighbours(c);

    // Start chainage at the first curve's start, through the chosen table.
    const TBrokenLink br = TBrokenLink::CreateFromDuanLianObject(options.DuanLianObject);
    // Without a table the chainage is kilometres × 1000 + metres, read and
    // checked as with one.
    const double k = br.GetNotBrokenLinkK(options.StartKm.trimmed(), options.StartM.trimmed(), 0);
    Key(c[1], "DuanLianID=", options.DuanLianID);
    SetRouteStartChainageByPoint(c, GetLineStartPoint(curves[1][1]), k);
    result.Route = c;

    if (!options.Road)
        return result;
    // Main-point stakes of every curve and at both ends, sorted, merged.
    const double h = options.StakeHalfLength;
    TOLines stakes{TLine()};
    for (qsizetype i = 1; i < c.size();) {
        const int type = int(std::lround(Val(c[i], "tcType=")));
        qsizetype count = 0;
        if (type == 50)
            count = 1;
        else if (type == 100)
            count = std::max(1, c[i].tag1);
        if (count == 0) {
            ++i;
            continue;
        }
        TOLines element{TLine()};
        for (qsizetype k2 = i; k2 < i + count && k2 < c.size(); ++k2)
            element.append(c[k2]);
        const TOLines s = MainPointStakeLinesOfElement(c, element, h, true, false);
        for (qsizetype k2 = 1; k2 < s.size(); ++k2)
            stakes.append(s[k2]);
        i += count;
    }
    for (const TUserDefPoint& p : {GetLineStartPoint(c[1]), GetLineEndPoint(c.last())}) {
        double dir = 0;
        TLine st;
        CreateStakeLineAtPoint(p, c, dir, h, st);
        if (!st.lsDeleted)
            stakes.append(st);
    }
    TOLines sorted = SortStakeLinesByLenDis(stakes);
    ClearSameStakeLines(sorted);
    TOLines merged = MergeNearStakeLines(sorted, c, options.Tolerance);
    for (qsizetype i = 1; i < merged.size(); ++i)
        for (const char* key : {"lich0=", "m0=", "lich0H="})
            Key(merged[i], key, Val(c[1], key));
    result.Stakes = merged;
    if (options.DuanLianObject.size() > 1)
        result.EquationStakes = GetBrokenStakeLine(br, c, 2 * h);
    return result;
}

void PlaceJDRoute(const TJDRouteResult& result, const TOLines& openedPolyline, const TOLines& oldRoute, bool road)
{
    const TPageStoreRollback keepPage;
    RequireDrawableObjects({&result.Polyline, &result.Route, &result.Stakes, &result.EquationStakes});
    if (openedPolyline.size() > 1)
        DeleteMylinesOlinesOfLine(openedPolyline[1]);
    AppendOlinesToMylines(result.Polyline);
    const bool dropOld =
        oldRoute.size() > 1 && (result.Route.size() > 1 || (road && std::lround(Val(oldRoute[1], "jimu=")) == 0));
    if (dropOld) {
        DeleteStakeLinesOnRoute(oldRoute);
        DeleteMylinesOlinesOfLine(oldRoute[1]);
    }
    if (result.Route.size() < 2)
        return;
    DeleteStakeLinesOnRoute(result.Route);
    AppendOlinesToMylines(result.Route);
    AppendOlinesLinesAsOlinesToMylines(result.Stakes);
    AppendOlinesLinesAsOlinesToMylines(result.EquationStakes);
    // The old route's settings object moves with the route's start.
    if (oldRoute.size() > 1) {
        TOLinesSet packages;
        ExtractOlinesSetByUseTypeFromActivePage(kDataPackageKind, QString(), packages);
        const TOLines settings = FindRouteSettingsObject(packages, oldRoute);
        if (settings.size() > 1) {
            DeleteMylinesOlinesOfLine(settings[1]);
            AppendOlinesToMylines(
                MoveOlines(settings, GetLineStartPoint(oldRoute[1]), GetLineStartPoint(result.Route[1])));
        }
    }
}
