#include "CornerConstruct.h"

#include "kernel/ArcShapes.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

double GetAngleOfTwoLines(const TLine& line1, const TLine& line2)
{
    const double a = GetLineLength(line1);
    const TLine same = SetLineLengthAtEnd(line2, a);
    const TUserDefPoint e1 = GetLineEndPoint(line1), e2 = GetLineEndPoint(same);
    if (GetDistanceOfTwoPoint(e1, e2) < 1e-5)
        return 0;
    const TUserDefPoint m = GetMidPoint(e1, e2);
    // Rounding may push the ratio a hair above 1.
    const double ratio = std::clamp(GetDistanceOfTwoPoint(GetLineStartPoint(line1), m) / a, -1.0, 1.0);
    return 2 * std::acos(ratio);
}

double GetAngleOfTwoLinesReversed(const TLine& line1, const TLine& line2)
{
    return GetAngleOfTwoLines(BuildReverseLine(line1), line2);
}

TLine GetAngleBisectorLine(const TLine& line1, const TLine& line2, double x)
{
    const TUserDefPoint a = GetPointAtDistanceTowards(GetLineStartPoint(line1), GetLineEndPoint(line1), x);
    const TUserDefPoint s = GetLineStartPoint(line2);
    const TUserDefPoint b = GetPointAtDistanceTowards(s, GetLineEndPoint(line2), x);
    return GetLineFromTwoPoint(s, GetPointAtDistanceTowards(s, GetMidPoint(a, b), x));
}

TLine GetAngleBisectorLineEx(const TLine& line1, const TLine& line2, double x)
{
    return GetAngleBisectorLine(line1, line2, x);
}

TLine GetFilletArcOfConnectedLines(const TLine& line1, const TLine& line2, double r)
{
    TLine l1 = line1, l2 = line2;
    OrientTwoConnectedLines(l1, l2);
    const TLine d = BuildReverseLine(l1);
    const double half = GetAngleOfTwoLines(d, l2) / 2;
    if (!(std::tan(half) > 1e-12))
        throw TarvolaError(QStringLiteral("两线夹角为0，无法生成倒角圆弧！"));
    const double t = r / std::tan(half);
    const double g = r / std::sin(half) - r;
    const TUserDefPoint a = GetPointOfLineAtLength(d, t);
    const TUserDefPoint c = GetPointOfLineAtLength(l2, t);
    const TUserDefPoint m = GetPointOfLineAtLength(GetAngleBisectorLineEx(d, l2, t), g);
    return CreateArcByThreePoints(a, m, c);
}

TLine GetCornerOffsetLine(const TLine& line1, const TLine& line2, double x)
{
    const TUserDefPoint o = GetLineEndPoint(line1);
    const TLine p1 = GetParallelLine(line1, x);
    // The foot of the joint on the parallel is the parallel's end.
    const TLine k = GetLineFromTwoPoint(o, GetLineEndPoint(p1));
    TLine b = GetAngleBisectorLineEx(BuildReverseLine(line1), line2, x);
    // Lines that run straight on have no bisector: the corner is the
    // parallel's end.
    if (GetLineLength(b) < 1e-9)
        return k;
    if (isPointStandOnLine(GetLineEndPoint(b), line1) != isPointStandOnLine(GetLineEndPoint(p1), line1)) {
        x = std::fabs(x);
        b = BuildReverseLine(ExtendLineAtEnd(ExtendLineAtStart(b, x), -x));
    }
    const double c = std::cos(GetAngleOfTwoLines(k, b));
    const double len = std::fabs(x / c);
    if (!std::isfinite(len) || len > 1e15)
        throw TarvolaError(QStringLiteral("两线的平行线不相交，无法求转角偏移点！"));
    return CutLineToLength(b, len);
}

TLine GetParallelLineOfGivenLeftDis(const TLine& line1, const TLine& line2, double x)
{
    const TUserDefPoint t = GetPointAtDistanceTowards(GetLineEndPoint(line1), GetLineEndPoint(line2), x);
    const TLine& longer = GetLineLength(line2) > GetLineLength(line1) ? line2 : line1;
    const TLine moved = MoveLineEndToPoint(longer, false, t);
    const TPointsSet crossing =
        GetExtendedLinesIntersection(moved, GetLineFromTwoPoint(GetLineStartPoint(line1), GetLineStartPoint(line2)));
    if (crossing.size() < 2)
        throw TarvolaError(QStringLiteral("GetParallelLineOfGivenLeftDis(...)计算有问题，操作失败！"));
    return GetLineFromTwoPoint(t, crossing[1]);
}

TUserDefPoint GetCrossingPointByDistanceRatio(const TLine& line1, const TLine& line2)
{
    const TUserDefPoint s = GetLineStartPoint(line1), e = GetLineEndPoint(line1);
    const double a = GetDistanceOfPointToLine(line2, s);
    const double b = GetDistanceOfPointToLine(line2, e);
    // Both ends on line 2: the segment lies on it, its start is a crossing.
    if (!(a + b > 0))
        return s;
    return GetPointAtDistanceTowards(s, e, a * GetDistanceOfTwoPoint(s, e) / (a + b));
}

TLine GetLineToCrossingOfLine(const TLine& line1, const TLine& line2)
{
    return GetLineFromTwoPoint(GetLineStartPoint(line1), GetCrossingPointByDistanceRatio(line1, line2));
}
