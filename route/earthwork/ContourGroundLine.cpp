#include "earthwork/ContourGroundLine.h"

#include "roaddesign/OlinesLength.h"
#include "roaddesign/TransitionCurve.h"
#include "setout/ProfileHeight.h"
#include "stakes/RoadProfileP.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kBlue = 0xFF0000;

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

double RouteLength(const TOLines& route)
{
    double s = 0;
    for (qsizetype i = 1; i < route.size(); ++i)
        s += GetLineLength(route[i]);
    return s;
}

struct Crossing
{
    double offset = 0;
    double height = 0;
};

// Crossings of the lengthened stake line with the contours, in the order found.
QList<Crossing> CrossingsOf(const TLine& stake, const TUserDefPoint& centre, const TOLinesSet& contours, double hd)
{
    TPointsSet points;
    GetLineOlinesSetIntersectionPoints(ExtendLineAtStart(stake, 20), contours, points);
    QList<Crossing> out;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const TUserDefPoint& x = points[i];
        const TOLines contour = GetOlinesOfSetAtPoint(x, contours, true);
        const TOLines at = GetOlinesLinesAtPoint(x, contour);
        if (at.size() < 2)
            continue;
        const TLine& l = at[1];
        const double len = GetLineLength(l);
        const TUserDefPoint p = GetLineStartPoint(l);
        const double z1 = Val(l, "Z1="), z2 = Val(l, "Z2=");
        const double z = len > 0 ? z1 + (z2 - z1) * std::hypot(x.X - p.X, x.Y - p.Y) / len : z1;
        out.append({std::hypot(x.X - centre.X, x.Y - centre.Y), z - hd});
    }
    return out;
}

// The chain from o: offsets ascending, each with the height of the first
// crossing at that offset; sign -1 draws to the left.
TOLines ChainOf(QList<Crossing> found, const TUserDefPoint& o, double sign, TColor colour)
{
    QList<double> offsets;
    for (const Crossing& c : found)
        offsets.append(c.offset);
    std::sort(offsets.begin(), offsets.end());
    TOLines chain;
    TUserDefPoint p = o;
    double lastX = 0, lastH = 0;
    for (double x : offsets) {
        double h = 0;
        for (const Crossing& c : found)
            if (std::fabs(c.offset - x) <= 1e-5) {
                h = c.height;
                break;
            }
        const TUserDefPoint q{p.X + sign * (x - lastX), p.Y + (h - lastH)};
        TLine l = GetLineFromTwoPoint(p, q);
        l.LineColor = colour;
        AppendLineToOlinesKeepZero(chain, l);
        p = q;
        lastX = x;
        lastH = h;
    }
    return chain;
}

[[noreturn]] void Refuse(const char* text) { throw TarvolaError(QString::fromUtf8(text)); }

} // namespace

TOLines FindVerticalSectionOfRoute(const TOLines& route)
{
    if (route.size() < 2)
        return {};
    TOLinesSet profiles;
    ExtractOlinesSetByUseTypeFromActivePage(kRoadProfileKind, QString(), profiles);
    const double length = RouteLength(route), tag = route[1].tagD;
    for (qsizetype i = 1; i < profiles.size(); ++i) {
        const TOLines& p = profiles[i];
        if (p.size() < 2)
            continue;
        if (std::fabs(p[1].tagD - tag) < 1e-6)
            return p;
        const TOLines grade = NormaliseProfileRatio(SplitOlinesByLineType(p)[1]);
        if (grade.size() > 1 &&
            std::fabs(GetLineEndPoint(grade.last()).X - GetLineStartPoint(grade[1]).X - length) < 0.004)
            return p;
    }
    return {};
}

double GetDesignElevationFromProfileObject(const TOLines& profile, double distance)
{
    const TOLines grade = profile.size() > 1 ? SplitOlinesByLineType(profile)[1] : TOLines();
    const double h =
        grade.size() > 1
            ? GetDesignHeightAtChainage(profile, Val(grade[1], "lich1=") * 1000 + Val(grade[1], "mi1=") + distance)
            : kNoDesignHeight;
    if (h != kNoDesignHeight)
        return h;
    CalcWarning(QStringLiteral("计算高程有误，请与") + kSupportAddress + QStringLiteral("联系！"));
    return 0;
}

TOLines CreateGroundLineFromContours(const TOLines& guide)
{
    if (guide.size() != 3)
        Refuse("利用等高线创建地面线需要绘制双指引线，操作失败！");
    const TUserDefPoint a = GetLineStartPoint(guide[1]), b = GetLineEndPoint(guide[1]), o = GetLineEndPoint(guide[2]);
    TOLines s1 = GetMylinesNearestOlinesOfUseType(a, kStakeLineKind);
    if (s1.size() < 2)
        Refuse("起点没有捕作线段捕捉到桩线对象，操作失败！");
    TOLines s2 = GetMylinesNearestOlinesOfUseType(b, kStakeLineKind);
    if (s2.size() < 2)
        Refuse("第二点没有捕作线段捕捉到桩线对象，操作失败！");
    const TUserDefPoint c = GetLineEndPoint(s1[1]);
    if (!IsSamePoint(c, GetLineEndPoint(s2[1])))
        Refuse("捕作到的桩线对象桩号不相同，操作失败！");
    const TOLinesSet routes = GetMylinesOlinesSetOfUseType(kRouteCentreLineKind);
    TOLines route;
    TLine through;
    for (qsizetype i = 1; i < routes.size() && route.isEmpty(); ++i)
        for (qsizetype k = 1; k < routes[i].size(); ++k)
            if (IsPointOnLineOrArc(c, routes[i][k])) {
                route = routes[i];
                through = routes[i][k];
                break;
            }
    if (route.size() < 2)
        Refuse("没有捕作到路线中线对象，操作失败！");

    double hd = 0;
    const TOLines profile = FindVerticalSectionOfRoute(route);
    if (profile.size() < 2) {
        // The heights would silently be absolute elevations drawn as if they
        // were above the design line: the user is told.
        CalcWarning(QStringLiteral("警告：无纵断面,地面线高程将为原地面高程！"));
    } else {
        const double k = Val(route[1], "lich0=") * 1000 + Val(route[1], "m0=") + GetLengthOfPointOnOlines(c, route);
        const double h = GetDesignHeightAtChainage(profile, k);
        if (h == kNoDesignHeight)
            CalcWarning(QStringLiteral("计算高程有误，请与") + kSupportAddress + QStringLiteral("联系！"));
        else
            hd = h;
    }
    if (!isPointStandOnLine(GetLineStartPoint(s1[1]), through))
        std::swap(s1, s2);

    TOLinesSet contours;
    ExtractOlinesSetByUseTypeFromActivePage(kPolyLineKind, QStringLiteral("DengGaoXian="), contours);
    const QList<Crossing> left = CrossingsOf(s1[1], c, contours, hd);
    if (left.isEmpty())
        Refuse("左桩线与高程线没有交点，操作失败！");
    const QList<Crossing> right = CrossingsOf(s2[1], c, contours, hd);
    if (right.isEmpty())
        Refuse("右桩线与高程线没有交点，操作失败！");
    TOLines out = ChainOf(left, o, -1, 0);
    const TOLines r = ChainOf(right, o, 1, kBlue);
    for (qsizetype i = 1; i < r.size(); ++i)
        out.append(r[i]);
    return out;
}
