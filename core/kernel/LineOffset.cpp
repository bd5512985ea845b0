#include "kernel/LineOffset.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineObject.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

TlineData GetParallelLineData(const TlineData& data, bool toRight, double d)
{
    const double theta = toRight ? -kPi / 2 : kPi / 2;
    return {GetPointByAngleAndDistance(data.pt1, data.pt2, d, theta),
            GetPointByAngleAndDistance(data.pt2, data.pt1, d, -theta)};
}

TLine GetOffsetLine(const TLine& line, double d)
{
    if (d == 0)
        return line;
    if (std::fabs(line.r) <= 1e-7)
        return LineDataToLine(GetParallelLineData(GetLineData(line), true, d));
    // A full circle offsets like an arc, to the concentric circle (both of
    // its ends move to the new radius).
    const double radius = line.r > 0 ? std::fabs(line.r) + d : std::fabs(line.r) - d;
    TLine res = line;
    res.SetPoint(0, GetPointAtDistanceTowards(line.po, GetLineStartPoint(line), radius));
    res.SetPoint(1, GetPointAtDistanceTowards(line.po, GetLineEndPoint(line), radius));
    res.r = line.r > 0 ? radius : -radius;
    return res;
}

TLine GetParallelLine(const TLine& line, double d)
{
    TLine res = GetOffsetLine(line, -d);
    CopyLineProperty(res, line);
    return res;
}

TOLines GetParallelOlines(const TOLines& o, double d)
{
    TOLines res = o;
    for (qsizetype i = 1; i < res.size(); ++i)
        res[i] = GetParallelLine(o.at(i), d);
    for (qsizetype i = 2; i < res.size(); ++i) {
        TLine& prev = res[i - 1];
        TLine& cur = res[i];
        if (IsParallelStraightLines(prev, cur))
            continue;
        const bool prevCurved = IsCurvedLine(prev);
        const bool curCurved = IsCurvedLine(cur);
        TUserDefPoint joint;
        if (!prevCurved && !curCurved) {
            const TPointsSet x = GetExtendedLinesIntersection(prev, cur);
            if (x.size() < 2)
                continue;
            joint = x.at(1);
        } else if (!prevCurved) {
            joint = GetLineStartPoint(cur);
        } else if (!curCurved) {
            joint = GetLineEndPoint(prev);
        } else {
            continue;
        }
        prev.SetPoint(1, joint);
        cur.SetPoint(0, joint);
    }
    return res;
}

TLine GetPerpendicularLineAtStart(const TLine& line, double a, double b)
{
    return GetLineFromTwoPoint(GetLineStartPoint(GetParallelLine(line, a)),
                               GetLineStartPoint(GetParallelLine(line, b)));
}

TLine GetPerpendicularLineAtEnd(const TLine& line, double a, double b)
{
    return GetLineFromTwoPoint(GetLineEndPoint(GetParallelLine(line, a)), GetLineEndPoint(GetParallelLine(line, b)));
}

TLine GetPerpendicularOffsetLine(const TUserDefPoint& p, const TLine& line, double b)
{
    if (std::fabs(line.r) < 1e-7) {
        const TUserDefPoint s = GetLineStartPoint(line);
        if (IsSamePoint(p, s)) {
            // The construction runs toward the end; p is the line's start.
            const TLine l2 = GetParallelLine(GetLineFromTwoPoint(s, GetLineEndPoint(line)), b);
            return GetLineFromTwoPoint(s, GetLineStartPoint(l2));
        }
        const TLine l2 = GetParallelLine(GetLineFromTwoPoint(s, p), b);
        return GetLineFromTwoPoint(p, GetLineEndPoint(l2));
    }
    const TLine radial = SetLineLengthAtEnd(GetLineFromTwoPoint(line.po, p), std::fabs(line.r) + b);
    return GetLineFromTwoPoint(p, GetLineEndPoint(radial));
}

TLine GetEndTickLine(const TLine& line, double x)
{
    THlLine helper;
    helper.LineInitial(GetLineData(line));
    return LineDataToLine(helper.GetRadiusLineAtRightEnd(x));
}

TUserDefPoint GetMirrorPoint(const TUserDefPoint& p, const TLine& axis)
{
    if (IsPointOnLineOrArc(p, axis))
        return p;
    const double a = GetDistanceOfPointToLine(axis, p);
    if (a < 1e-6)
        return p;
    const double b = GetDistanceOfTwoPoint(p, GetLineStartPoint(axis));
    double c = b * b - a * a;
    if (c < 0)
        c = RoundToDigits(c, 6);
    if (c < 0)
        throw TarvolaError(QStringLiteral("数据有误"));
    const double t = std::sqrt(c);
    const TUserDefPoint f1 = GetPointOfLineAtLength(axis, t);
    const TUserDefPoint f2 = GetPointOfLineAtLength(axis, -t);
    const TUserDefPoint f = GetDistanceOfTwoPoint(p, f2) >= GetDistanceOfTwoPoint(p, f1) ? f1 : f2;
    return {p.X + 2 * (f.X - p.X), p.Y + 2 * (f.Y - p.Y)};
}

TLine GetMirrorLine(const TLine& line, const TLine& axis)
{
    TLine res = line;
    res.SetPoint(0, GetMirrorPoint(GetLineStartPoint(line), axis));
    res.SetPoint(1, GetMirrorPoint(GetLineEndPoint(line), axis));
    if (line.r != 0)
        res.po = GetMirrorPoint(line.po, axis);
    res.r = -line.r;
    return res;
}

TOLines GetMirrorOlines(const TOLines& o, const TLine& axis)
{
    TOLines res = o;
    for (qsizetype i = 1; i < res.size(); ++i)
        res[i] = GetMirrorLine(o.at(i), axis);
    return res;
}

namespace {

TUserDefPoint scaledPoint(const TUserDefPoint& p, const TUserDefPoint& z, double f)
{
    if (GetDistanceOfTwoPoint(p, z) <= 1e-6)
        return z;
    return {z.X + f * (p.X - z.X), z.Y + f * (p.Y - z.Y)};
}

} // namespace

TOLines ScaleTextLine(const TOLines& o, const TUserDefPoint& z, double f)
{
    TOLines res = o;
    const QString numericKey = QStringLiteral("textH=");
    const QString delimitedKey = QStringLiteral("TextH=");
    for (qsizetype i = 1; i < res.size(); ++i) {
        TLine& line = res[i];
        const double v1 = f * GetLineValue(line, numericKey);
        if (v1 > 0)
            SetLineValue(line, numericKey, v1);
        const double v2 = f * GetDouble(line.lineStr, delimitedKey, 0);
        if (v2 > 0)
            Parse(line.lineStr, delimitedKey, FormatFixed(v2, 15));
        line.SetPoint(0, scaledPoint(GetLineStartPoint(line), z, f));
        line.SetPoint(1, scaledPoint(GetLineEndPoint(line), z, f));
        line.po = scaledPoint(line.po, z, f);
        line.r = f * line.r;
    }
    return res;
}
