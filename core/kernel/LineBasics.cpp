#include "kernel/LineBasics.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "records/DrawContext.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

bool IsSamePoint3D(const TUserDefPoint3D& p, const TUserDefPoint3D& q)
{
    return std::fabs(p.X - q.X) <= 1e-4 && std::fabs(p.Y - q.Y) <= 1e-4 && std::fabs(p.Z - q.Z) <= 1e-4;
}

TUserDefPoint GetMidPoint(const TUserDefPoint& p, const TUserDefPoint& q) { return GetCenterOfTwoPoints(p, q); }

TUserDefPoint RotatePoint(const TUserDefPoint& p, const TUserDefPoint& c, double angle)
{
    return RotatePointAroundPoint(p, c, angle);
}

void LineDataToLine(const TlineData& data, TLine& target)
{
    target.pageName.clear();
    target.lineStr.clear();
    target.LineColor = 0;
    target.LineStyle = psSolid;
    target.LineWidth = 0;
    target.ControlValue = 1;
    target.LineGroupUseType = 0;
    target.LineGroupTag = 0;
    target.tag1 = 0;
    target.tag2 = 0;
    target.tagD = 0;
    target.lsSelected = false;
    target.lsDeleted = false;
    target.lsCopied = false;
    target.Points[0] = TUserDefPoint3D(data.pt1.X, data.pt1.Y, 0);
    target.Points[1] = TUserDefPoint3D(data.pt2.X, data.pt2.Y, 0);
    target.po = {};
    target.r = 0;
}

TLine LineDataToLine(const TlineData& data)
{
    TLine line;
    LineDataToLine(data, line);
    return line;
}

void ArcDataToLine(const TarcData& data, TLine& target)
{
    const QString pageName = target.pageName;
    LineDataToLine({data.pt1, data.pt2}, target);
    target.pageName = pageName;
    target.po = data.po;
    target.r = data.r;
    target.lsSelected = true;
}

TLine ArcDataToLine(const TarcData& data)
{
    TLine line;
    ArcDataToLine(data, line);
    return line;
}

TlineData LineToLineData(const TLine& line) { return {line.Points[0].GetPoint2D(), line.Points[1].GetPoint2D()}; }

TarcData LineToArcData(const TLine& line)
{
    return {line.Points[0].GetPoint2D(), line.Points[1].GetPoint2D(), line.po, line.r};
}

void AppendLineToOlinesKeepZero(TOLines& o, const TLine& line)
{
    if (o.isEmpty())
        o.append(TLine());
    o.append(line);
}

void AppendLineToOlines(TOLines& o, const TLine& line)
{
    // A straight line with an end gap of 1e-6 or more in either coordinate is
    // no shorter than that gap (the root of the sum of squares rounds to no
    // less than it, as in IsSamePoint): it is kept without the root.
    const bool longEnough = line.r == 0 && (std::fabs(line.Points[1].X - line.Points[0].X) >= 1e-6 ||
                                            std::fabs(line.Points[1].Y - line.Points[0].Y) >= 1e-6);
    if (!longEnough && GetLineLength(line) < 1e-6)
        return;
    AppendLineToOlinesKeepZero(o, line);
}

bool IsParallelStraightLines(const TLine& line1, const TLine& line2)
{
    if (IsCurvedLine(line1) || IsCurvedLine(line2))
        return false;
    const double ds = GetDistanceOfPointToLine(line2, GetLineStartPoint(line1));
    const double de = GetDistanceOfPointToLine(line2, GetLineEndPoint(line1));
    const double dm = GetDistanceOfPointToLine(line2, GetLineMiddlePoint(line1));
    return std::fabs(ds - de) < 1e-4 && std::fabs(ds - dm) < 1e-4 && std::fabs(de - dm) < 1e-4;
}

TPointsSet GetExtendedLinesIntersection(const TLine& line1, const TLine& line2)
{
    const TUserDefPoint p = GetLineStartPoint(line1);
    const TUserDefPoint q = GetLineStartPoint(line2);
    const TUserDefPoint d1 = GetLineEndPoint(line1) - p;
    const TUserDefPoint d2 = GetLineEndPoint(line2) - q;
    const double cross = d1.X * d2.Y - d1.Y * d2.X;
    const auto crossing = [&] {
        const double t = ((q.X - p.X) * d2.Y - (q.Y - p.Y) * d2.X) / cross;
        return TPointsSet{TUserDefPoint(), TUserDefPoint(p.X + d1.X * t, p.Y + d1.Y * t)};
    };
    // The parallel test |cross| / (l1 l2) < 1e-7 on squares, without hypot,
    // where the sine is 10 % clear of the bound: both forms are within a few
    // rounding steps of the same exact ratio. The range keeps every square
    // and product normal; elsewhere (and for NaN) the test is made with hypot.
    const double s1 = d1.X * d1.X + d1.Y * d1.Y, s2 = d2.X * d2.X + d2.Y * d2.Y;
    if (s1 >= 1e-140 && s1 <= 1e140 && s2 >= 1e-140 && s2 <= 1e140) {
        const double sine2 = cross * cross / (s1 * s2);
        if (sine2 < 0.81e-14)
            return {};
        if (sine2 > 1.21e-14)
            return crossing();
    }
    const double l1 = std::hypot(d1.X, d1.Y);
    const double l2 = std::hypot(d2.X, d2.Y);
    if (l1 == 0 || l2 == 0)
        return {};
    if (std::fabs(cross / (l1 * l2)) < 1e-7)
        return {};
    return crossing();
}

TUserDefPoint GetArcTangentsCrossPoint(const TUserDefPoint& start, const TUserDefPoint& end,
                                       const TUserDefPoint& centre, double r)
{
    const TUserDefPoint m = GetPointAtDistanceTowards(start, end, GetDistanceOfTwoPoint(start, end) / 2);
    const double b = GetDistanceOfTwoPoint(m, centre);
    // A half circle (or more) has parallel or no crossing tangents.
    if (b < 1e-4)
        throw TarvolaError(QStringLiteral("计算有问题，请与开发人员联系"));
    // Toward the chord middle.
    return GetPointAtDistanceTowards(centre, m, r * r / b);
}

TLines GetMylines()
{
    TLines store;
    store.Lines.append(TLine());
    if (const TLines* pageStore = DrawContext().PageStore)
        store.LineGroupNumber = pageStore->LineGroupNumber;
    else if (const TOLinesSet* page = DrawContext().PageLines)
        store.LineGroupNumber = int32_t(std::max<qsizetype>(page->size() - 1, 0));
    ForEachMylinesLine([&](const TLine& line, int32_t group) {
        store.Lines.append(line);
        store.Lines.last().LineGroupXh = group;
    });
    store.LineNumber = int32_t(store.Lines.size() - 1);
    return store;
}
