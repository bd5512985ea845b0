#include "sections/SectionFromCutLines.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pick/PickOlines.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double kReach = 100; // how far cut lines are lengthened

bool Fail(const char16_t* text)
{
    CalcWarning(QString::fromUtf16(text));
    return false;
}

// Guide points: the start of every line and the end of the last, repeated
// points dropped.
TPointsSet GuidePoints(const TOLines& guide)
{
    TPointsSet points{TUserDefPoint{}};
    auto add = [&](const TUserDefPoint& p) {
        if (points.size() == 1 || !IsSamePoint(points.last(), p))
            points.append(p);
    };
    for (qsizetype i = 1; i < guide.size(); ++i) {
        add(GetLineStartPoint(guide[i]));
        add(GetLineEndPoint(guide[i]));
    }
    return points;
}

// The points ordered by their distance from the reference point.
TPointsSet SortedByDistance(const TUserDefPoint& from, TPointsSet points)
{
    if (!points.isEmpty())
        points.removeFirst();
    std::stable_sort(points.begin(), points.end(), [&](const TUserDefPoint& a, const TUserDefPoint& b) {
        return GetDistanceOfTwoPoint(from, a) < GetDistanceOfTwoPoint(from, b);
    });
    points.prepend(TUserDefPoint{});
    return points;
}

void AppendNewPoint(TPointsSet& points, const TUserDefPoint& p)
{
    for (qsizetype i = 1; i < points.size(); ++i)
        if (IsSamePoint(points[i], p))
            return;
    points.append(p);
}

// The levels: crossings of the vertical cut line (upwards, lengthened at both
// ends) with the profile, from the top down.
TPointsSet Levels(const TLine& cut, const TOLines& profile)
{
    TLine up = GetLineStartPoint(cut).Y <= GetLineEndPoint(cut).Y ? cut : GetReverseLine(cut);
    up = ExtendLine(up, kReach, kReach);
    return SortedByDistance(GetLineEndPoint(up), GetLineOlinesIntersectionPoints(up, profile));
}

// The boundary positions: crossings of the transverse line group with the
// plan, from the group's higher end.
TPointsSet Boundaries(TOLines group, const TOLines& plan)
{
    if (GetLineEndPoint(group.last()).Y > GetLineStartPoint(group[1]).Y)
        group = GetReversedOlines(group);
    group = ExtendOlinesEnds(group, kReach);
    const TLine first = ExtendLine(group[1], kReach, kReach);
    TPointsSet points{TUserDefPoint{}};
    for (qsizetype i = 1; i < group.size(); ++i) {
        const TPointsSet p = GetLineOlinesIntersectionPoints(group[i], plan);
        for (qsizetype k = 1; k < p.size(); ++k) {
            TUserDefPoint q = p[k];
            if (group.size() > 2 && GetDistanceOfPointToLine(first, q) > 1e-4)
                q = GetFootPointOnLine(q, first);
            AppendNewPoint(points, q);
        }
    }
    return SortedByDistance(GetLineStartPoint(group[1]), points);
}

TOLines ClosedLoop(const QList<TUserDefPoint>& corners)
{
    TOLines loop{TLine{}};
    for (qsizetype i = 0; i < corners.size(); ++i)
        loop.append(GetLineFromTwoPoint(corners[i], corners[(i + 1) % corners.size()]));
    return loop;
}

// The first line of the object with an end at p that is not skipped, run so
// that it starts at p; false when there is none.
bool LineFromPoint(const TOLines& o, const TUserDefPoint& p, const std::function<bool(const TLine&)>& skip,
                   TLine& found)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (skip(o[i]))
            continue;
        if (IsSamePoint(GetLineStartPoint(o[i]), p)) {
            found = o[i];
            return true;
        }
        if (IsSamePoint(GetLineEndPoint(o[i]), p)) {
            found = GetReverseLine(o[i]);
            return true;
        }
    }
    return false;
}

// One flange of the typical section: the flange-end line from its lower end
// to the top corner, and the underside from that lower end towards the web.
struct TFlange
{
    TLine end, underside;
};

// The top edge (every line lying on the top of the bounding box) is passed over.
bool GetFlange(const TOLines& typical, const TUserDefPoint& corner, TFlange& flange)
{
    const double top = corner.Y;
    const auto onTop = [top](const TLine& l) {
        return std::fabs(GetLineStartPoint(l).Y - top) < 1e-4 && std::fabs(GetLineEndPoint(l).Y - top) < 1e-4;
    };
    TLine fromCorner;
    if (!LineFromPoint(typical, corner, onTop, fromCorner))
        return false;
    flange.end = GetReverseLine(fromCorner);
    const TLine end = flange.end;
    return LineFromPoint(
        typical, GetLineStartPoint(end), [&end](const TLine& l) { return IsGeometricSameLine(l, end); },
        flange.underside);
}

} // namespace

TOLines CreateSectionFromCutLines(const TOLines& guide)
{
    if (guide.size() - 1 != 5) {
        Fail(u"不是5指引线，操作失败!");
        return {};
    }
    const TPointsSet p = GuidePoints(guide);
    if (p.size() - 1 < 6) {
        Fail(u"不是5指引线，操作失败!");
        return {};
    }
    const TOLines profile = GetMylinesNearestOlines(p[1]);
    if (profile.size() < 2) {
        Fail(u"第一剖切线的中点附近没有纵断面对象，操作失败!");
        return {};
    }
    const TOLines plan = GetMylinesNearestOlines(p[2]);
    if (plan.size() < 2) {
        Fail(u"第二剖切线的附近没有平面对象，操作失败!");
        return {};
    }
    const TOLines cut = GetMylinesNearestOlines(p[3]);
    if (cut.size() != 2 || cut[1].IsArc() || !IsVerticalLine(cut[1])) {
        Fail(u"指引线第三点没有捕捉到垂直剖切线，操作失败!");
        return {};
    }
    const TOLines group = GetMylinesNearestOlines(p[4]);
    if (group.size() < 2) {
        Fail(u"指引线第四点没有捕捉到线段组，操作失败!");
        return {};
    }
    if (std::any_of(group.begin() + 1, group.end(), [](const TLine& l) { return l.IsArc(); })) {
        Fail(u"指引线第四点没有捕捉到符合条件的线段组，操作失败!");
        return {};
    }
    const TOLines typical = GetMylinesNearestOlinesOfUseType(p[5], kBoxSectionOutlineKind);
    if (typical.size() < 2) {
        Fail(u"第一剖切线的终点附近没有到典型截面对象，操作失败!");
        return {};
    }
    if (GetLineValue(typical[1], QStringLiteral("typeSec=")) != 1) {
        Fail(u"第一剖切线的终点附近没有典型截面对象，操作失败!");
        return {};
    }

    const TPointsSet levels = Levels(cut[1], profile);
    const qsizetype n = levels.size() - 1;
    if (n != 4 && n != 6) {
        Fail(u"第一剖切线与纵断面的交点数不是4或6，操作失败!");
        return {};
    }
    const TPointsSet crossings = Boundaries(group, plan);
    const qsizetype m = crossings.size() - 1;
    const qsizetype cells = n == 6 ? (m - 4) / 4 : (m - 4) / 2;
    if (m < 4 || m != (n == 6 ? 4 * cells + 4 : 2 * cells + 4)) {
        Fail(u"平面图有问题，操作失败!");
        return {};
    }

    // Layout: the boundary lines stand at the running distances from the
    // insertion point; the levels keep their heights below the top level.
    const TUserDefPoint origin = p[6];
    QList<TLine> v{TLine{}}; // V1..Vm
    double x = origin.X;
    for (qsizetype i = 1; i <= m; ++i) {
        if (i > 1)
            x += GetDistanceOfTwoPoint(crossings[i - 1], crossings[i]);
        v.append(GetLineFromTwoPoint({x, origin.Y + kReach}, {x, origin.Y - kReach}));
    }
    const double width = x - origin.X;
    QList<TLine> h{TLine{}}; // level lines 1..n
    for (qsizetype k = 1; k <= n; ++k) {
        const double y = origin.Y + levels[k].Y - levels[1].Y;
        h.append(GetLineFromTwoPoint({origin.X, y}, {origin.X + width, y}));
    }
    auto corner = [&](qsizetype vi, qsizetype level) { return GetExtendedLinesCrossPoint(v[vi], h[level]); };

    TOLines result{TLine{}};
    for (qsizetype i = 0; i < cells; ++i) {
        TOLines loop;
        if (n == 6) {
            const qsizetype a = 4 * i + 3, b = a + 1, c = a + 2, d = a + 3;
            loop = ClosedLoop({corner(b, 2), corner(c, 2), corner(d, 3), corner(d, 4), corner(c, 5), corner(b, 5),
                               corner(a, 4), corner(a, 3)});
        } else {
            const qsizetype a = 2 * i + 3, b = a + 1;
            loop = ClosedLoop({corner(a, 2), corner(b, 2), corner(b, 3), corner(a, 3)});
        }
        result.append(loop.mid(1));
    }

    // Outer boundary: flanges as drawn in the typical section, webs and
    // slabs from the layout.
    const TOlinesLimit box = GetOlinesLimit(typical);
    const TUserDefPoint leftTop{box.MinX, box.MaxY}, rightTop{box.MaxX, box.MaxY};
    TFlange left, right;
    if (!GetFlange(typical, leftTop, left) || !GetFlange(typical, rightTop, right)) {
        Fail(u"典型截面对象的翼缘线不完整，操作失败!");
        return {};
    }
    const TUserDefPoint topLeft = corner(1, 1), topRight = corner(m, 1);
    const TUserDefPoint bottomLeft = corner(2, n), bottomRight = corner(m - 1, n);
    auto placeFlange = [&](TFlange f, const TUserDefPoint& top, const TLine& web, TLine& end, TLine& underside) {
        end = MoveLineFromPointToPoint(f.end, GetLineEndPoint(f.end), top);
        underside = MoveLineFromPointToPoint(f.underside, GetLineStartPoint(f.underside), GetLineStartPoint(end));
        underside = GetLineFromTwoPoint(GetLineStartPoint(underside), GetExtendedLinesCrossPoint(underside, web));
    };
    TLine leftEnd, leftUnder, rightEnd, rightUnder;
    placeFlange(left, topLeft, v[2], leftEnd, leftUnder);
    placeFlange(right, topRight, v[m - 1], rightEnd, rightUnder);
    result.append(GetLineFromTwoPoint(topLeft, topRight));
    result.append(GetReverseLine(rightEnd));
    result.append(rightUnder);
    result.append(GetLineFromTwoPoint(GetLineEndPoint(rightUnder), bottomRight));
    result.append(GetLineFromTwoPoint(bottomRight, bottomLeft));
    result.append(GetLineFromTwoPoint(bottomLeft, GetLineEndPoint(leftUnder)));
    result.append(GetReverseLine(leftUnder));
    result.append(leftEnd);
    for (qsizetype i = 1; i < result.size(); ++i)
        result[i].LineGroupUseType = kPolyLineKind;
    return result;
}
