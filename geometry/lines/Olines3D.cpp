#include "lines/Olines3D.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {
const QString kZ1 = QStringLiteral("Z1=");
const QString kZ2 = QStringLiteral("Z2=");

// Foot of the perpendicular from p on the infinite line through a straight
// line, or on the circle of an arc.
TUserDefPoint FootOn(const TLine& l, const TUserDefPoint& p)
{
    if (IsCurvedLine(l)) {
        const double d = GetDistanceOfTwoPoint(l.po, p);
        const double r = std::fabs(l.r);
        return d < 1e-12 ? p : TUserDefPoint{l.po.X + (p.X - l.po.X) * r / d, l.po.Y + (p.Y - l.po.Y) * r / d};
    }
    const TUserDefPoint a = GetLineStartPoint(l);
    const TUserDefPoint b = GetLineEndPoint(l);
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double len2 = dx * dx + dy * dy;
    if (len2 < 1e-24)
        return a;
    const double t = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2;
    return {a.X + dx * t, a.Y + dy * t};
}
} // namespace

int GetPoint3DIndex(const TUserDefPoint3D& p, const TPointsSet3D& points)
{
    for (int i = 1; i < points.size(); ++i)
        if (IsSamePoint3D(points[i], p))
            return i;
    return 0;
}

void AppendNoSamePoint3D(const TUserDefPoint3D& p, TPointsSet3D& points)
{
    if (GetPoint3DIndex(p, points) != 0)
        return;
    if (points.isEmpty())
        points.append(TUserDefPoint3D{});
    points.append(p);
}

void AppendNoSamePoints3D(const TPointsSet3D& points, TPointsSet3D& target)
{
    for (int i = 1; i < points.size(); ++i)
        AppendNoSamePoint3D(points[i], target);
}

TPointsSet3D GetOlinesEndPoints3D(const TOLines& o)
{
    TPointsSet3D nodes;
    for (int i = 1; i < o.size(); ++i) {
        AppendNoSamePoint3D(GetLineStartPoint3D(o[i]), nodes);
        AppendNoSamePoint3D(GetLineEndPoint3D(o[i]), nodes);
    }
    return nodes;
}

TOLines MoveOlines3D(TOLines& o, double dz, double dx, double dy)
{
    TOLines result;
    for (int i = 1; i < o.size(); ++i) {
        TLine& l = o[i];
        const double z1 = GetLineValue(l, kZ1) + dz;
        const double z2 = GetLineValue(l, kZ2) + dz;
        l = MoveLineByOffset(l, dx, dy);
        SetLineValue(l, kZ1, z1);
        SetLineValue(l, kZ2, z2);
        if (!IsSamePoint3D(GetLineStartPoint3D(l), GetLineEndPoint3D(l)))
            AppendLineToOlinesKeepZero(result, l);
    }
    return result;
}

TOLines MoveOlines3DFromPointToPoint(TOLines& o, const TUserDefPoint3D& from, const TUserDefPoint3D& to)
{
    return MoveOlines3D(o, to.Z - from.Z, to.X - from.X, to.Y - from.Y);
}

TOLines RotateOlinesAboutYAxis3D(TOLines& o, const TUserDefPoint& c, double angle)
{
    for (int i = 1; i < o.size(); ++i) {
        TLine& l = o[i];
        const double x1 = l.Points[0].X - c.X;
        const double x2 = l.Points[1].X - c.X;
        l.Points[0].X = c.X + std::cos(angle) * x1;
        l.Points[1].X = c.X + std::cos(angle) * x2;
        SetLineValue(l, kZ1, -std::sin(angle) * x1);
        SetLineValue(l, kZ2, -std::sin(angle) * x2);
    }
    return o;
}

TOLines RotateOlinesAboutXAxis3D(TOLines& o, const TUserDefPoint& c, double angle)
{
    for (int i = 1; i < o.size(); ++i) {
        TLine& l = o[i];
        const double y1 = l.Points[0].Y - c.Y;
        const double y2 = l.Points[1].Y - c.Y;
        l.Points[0].Y = c.Y + std::cos(angle) * y1;
        l.Points[1].Y = c.Y + std::cos(angle) * y2;
        SetLineValue(l, kZ1, std::sin(angle) * y1);
        SetLineValue(l, kZ2, std::sin(angle) * y2);
    }
    return o;
}

TOLines ProjectOlinesOntoLine3D(const TOLines& o, const TLine& reference)
{
    const TLine ref = ExtendLine(reference, 50, 50);
    TOLines result;
    for (int i = 1; i < o.size(); ++i) {
        TLine l = o[i];
        const TUserDefPoint s = GetLineStartPoint(l);
        if (!IsPointOnLineOrArc(s, ref)) {
            const TUserDefPoint f = FootOn(ref, s);
            const double d = GetDistanceOfTwoPoint(s, f);
            l.SetPoint(0, f);
            SetLineValue(l, kZ1, isPointStandOnLine(s, ref) ? -d : d);
        }
        const TUserDefPoint e = GetLineEndPoint(o[i]);
        if (!IsPointOnLineOrArc(e, ref)) {
            const TUserDefPoint f = FootOn(ref, e);
            const double d = GetDistanceOfTwoPoint(e, f);
            l.SetPoint(1, f);
            SetLineValue(l, kZ2, isPointStandOnLine(e, ref) ? d : -d);
        }
        AppendLineToOlinesKeepZero(result, l);
    }
    return result;
}
