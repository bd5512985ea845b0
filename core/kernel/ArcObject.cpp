#include "kernel/ArcObject.h"

#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "records/NumberText.h"

#include <cmath>

namespace {

double signOf(double r) { return r < 0 ? -1 : 1; }

} // namespace

TUserDefPoint THlArc::inwardPoint(bool atStart) const
{
    // The tangent of travel: the radius turned by +90° for a counter-clockwise
    // arc, by −90° for a clockwise one. Taken directly rather than toward the
    // crossing of the end tangents, which lies behind the ends of arcs longer
    // than a half circle and does not exist for a half or full circle.
    const TUserDefPoint p = atStart ? arcData.pt1 : arcData.pt2;
    const double rx = p.X - arcData.po.X;
    const double ry = p.Y - arcData.po.Y;
    const double len = std::hypot(rx, ry);
    if (len == 0)
        return p;
    const double s = signOf(arcData.r) * (atStart ? 1 : -1);
    return {p.X - s * ry / len, p.Y + s * rx / len};
}

TlineData THlArc::GetHorizontalLine() const { return {arcData.pt1, {arcData.pt2.X, arcData.pt1.Y}}; }

TlineData THlArc::GetVerticalLine() const { return {arcData.pt1, {arcData.pt1.X, arcData.pt2.Y}}; }

TarcData THlArc::GetParalellArc(bool clockWise, double dis) const
{
    const double theta = clockWise ? -kPi / 2 : kPi / 2;
    TarcData res = arcData;
    res.pt1 = GetPointByAngleAndDistance(arcData.pt1, inwardPoint(true), dis, theta);
    res.pt2 = GetPointByAngleAndDistance(arcData.pt2, inwardPoint(false), dis, -theta);
    res.r = GetDistanceOfTwoPoint(arcData.po, res.pt1) * signOf(arcData.r);
    return res;
}

TlineData THlArc::GetRadiusLineAtLeftEnd(double length) const
{
    const TUserDefPoint v = inwardPoint(true);
    return {GetPointByAngleAndDistance(arcData.pt1, v, length / 2, kPi / 2),
            GetPointByAngleAndDistance(arcData.pt1, v, length / 2, -kPi / 2)};
}

TlineData THlArc::GetRadiusLineAtRightEnd(double length) const
{
    const TUserDefPoint v = inwardPoint(false);
    return {GetPointByAngleAndDistance(arcData.pt2, v, length / 2, -kPi / 2),
            GetPointByAngleAndDistance(arcData.pt2, v, length / 2, kPi / 2)};
}

TarcData THlArc::GetMoveArc(double dx, double dy) const
{
    TarcData res = arcData;
    res.pt1.Offset(dx, dy);
    res.pt2.Offset(dx, dy);
    res.po.Offset(dx, dy);
    return res;
}

TlineData THlArc::GetLeftArcRadiusLine() const { return {arcData.po, arcData.pt1}; }

TlineData THlArc::GetRightArcRadiusLine() const { return {arcData.po, arcData.pt2}; }

TlineData THlArc::GetHalfRadiusLineAtLeftEnd(bool clockWise, double length) const
{
    const double theta = clockWise ? -kPi / 2 : kPi / 2;
    return {arcData.pt1, GetPointByAngleAndDistance(arcData.pt1, inwardPoint(true), length, theta)};
}

TlineData THlArc::GetHalfRadiusLineAtRightEnd(bool clockWise, double length) const
{
    const double theta = clockWise ? -kPi / 2 : kPi / 2;
    return {arcData.pt2, GetPointByAngleAndDistance(arcData.pt2, inwardPoint(false), length, theta)};
}

TarcData THlArc::GetExtendedLineAtLeftEnd(double length) const
{
    // The start turned about the centre against the travel by length / R.
    TarcData res = arcData;
    const double radius = std::fabs(arcData.r);
    if (radius == 0)
        return res;
    res.pt1 = RotatePointAroundPoint(arcData.pt1, arcData.po, -signOf(arcData.r) * length / radius);
    return res;
}

TarcData THlArc::GetExtendedLineAtRightEnd(double length) const
{
    TarcData res = arcData;
    const double radius = std::fabs(arcData.r);
    if (radius == 0)
        return res;
    res.pt2 = RotatePointAroundPoint(arcData.pt2, arcData.po, signOf(arcData.r) * length / radius);
    return res;
}

TarcData THlArc::GetSegmentLine(int segment, int segmentCount) const
{
    TarcData res = arcData;
    GetArcDivisionSegment(arcData.pt1, arcData.pt2, arcData.po, arcData.r, segmentCount, segment, res.pt1, res.pt2);
    return res;
}

TarcData THlArc::GetParalellCutedLineAtLeftEnd(double dis) const { return GetExtendedLineAtLeftEnd(-dis); }

TarcData THlArc::GetParalellCutedLineAtRightEnd(double dis) const { return GetExtendedLineAtRightEnd(-dis); }

TarcData THlArc::GetParalellCutedLineAtTwoEnd(double leftDis, double rightDis) const
{
    TarcData res = arcData;
    res.pt1 = GetParalellCutedLineAtLeftEnd(leftDis).pt1;
    res.pt2 = GetParalellCutedLineAtRightEnd(rightDis).pt2;
    return res;
}

TlineData THlArc::GetStraightenLine() const
{
    return {arcData.pt1, {arcData.pt1.X + GetArcLineLength(), arcData.pt1.Y}};
}

double THlArc::GetArcLineLength() const { return GetArcDataLength(arcData); }

double THlArc::GetArcLineAlfa() const { return GetArcDataAngle(arcData); }

TlineData THlArc::GetArcLeftTangentLine() const { return {arcData.pt1, GetArcTangentPt()}; }

TlineData THlArc::GetArcRightTangentLine() const { return {GetArcTangentPt(), arcData.pt2}; }

TlineData THlArc::GetArcChordLine() const { return {arcData.pt1, arcData.pt2}; }

TUserDefPoint THlArc::GetArcTangentPt() const { return GetArcDataVertexPoint(arcData); }

TUserDefPoint THlArc::GetArcChordPt() const { return GetCenterOfTwoPoints(arcData.pt1, arcData.pt2); }

TUserDefPoint THlArc::GetArcMiddlePt() const
{
    const TUserDefPoint m = GetArcChordPt();
    // A half circle has its chord middle on the centre: turn the start by half the sweep.
    if (GetDistanceOfTwoPoint(arcData.po, m) < 1e-6)
        return RotatePointAroundPoint(arcData.pt1, arcData.po, GetArcDataAngle(arcData) / 2);
    const double radius = std::fabs(arcData.r);
    const TUserDefPoint c1 = GetPointAtDistanceTowards(arcData.po, m, radius);
    if (IsPointOnArcData(arcData, c1))
        return c1;
    return GetPointAtDistanceTowards(arcData.po, m, -radius);
}

THlArc TArcObject::geometry() const
{
    THlArc g;
    g.arcData = arcData;
    return g;
}

TLine TArcObject::GetHorizontalLine() const { return LineDataToLine(geometry().GetHorizontalLine()); }
TLine TArcObject::GetVerticalLine() const { return LineDataToLine(geometry().GetVerticalLine()); }

TLine TArcObject::GetParalellArc(bool clockWise, double dis) const
{
    return ArcDataToLine(geometry().GetParalellArc(clockWise, dis));
}

TLine TArcObject::GetRadiusLineAtLeftEnd(double length) const
{
    return LineDataToLine(geometry().GetRadiusLineAtLeftEnd(length));
}

TLine TArcObject::GetRadiusLineAtRightEnd(double length) const
{
    return LineDataToLine(geometry().GetRadiusLineAtRightEnd(length));
}

TLine TArcObject::GetMoveArc(double dx, double dy) const { return ArcDataToLine(geometry().GetMoveArc(dx, dy)); }
TLine TArcObject::GetLeftArcRadiusLine() const { return LineDataToLine(geometry().GetLeftArcRadiusLine()); }
TLine TArcObject::GetRightArcRadiusLine() const { return LineDataToLine(geometry().GetRightArcRadiusLine()); }

TLine TArcObject::GetHalfRadiusLineAtLeftEnd(bool clockWise, double length) const
{
    return LineDataToLine(geometry().GetHalfRadiusLineAtLeftEnd(clockWise, length));
}

TLine TArcObject::GetHalfRadiusLineAtRightEnd(bool clockWise, double length) const
{
    return LineDataToLine(geometry().GetHalfRadiusLineAtRightEnd(clockWise, length));
}

TLine TArcObject::GetExtendedLineAtLeftEnd(double length) const
{
    return ArcDataToLine(geometry().GetExtendedLineAtLeftEnd(length));
}

TLine TArcObject::GetExtendedLineAtRightEnd(double length) const
{
    return ArcDataToLine(geometry().GetExtendedLineAtRightEnd(length));
}

TLine TArcObject::GetSegmentLine(int segment, int segmentCount) const
{
    return ArcDataToLine(geometry().GetSegmentLine(segment, segmentCount));
}

TLine TArcObject::GetParalellCutedLineAtRightEnd(double dis) const
{
    return ArcDataToLine(geometry().GetParalellCutedLineAtRightEnd(dis));
}

TLine TArcObject::GetParalellCutedLineAtLeftEnd(double dis) const
{
    return ArcDataToLine(geometry().GetParalellCutedLineAtLeftEnd(dis));
}

TLine TArcObject::GetParalellCutedLineAtTwoEnd(double leftDis, double rightDis) const
{
    return ArcDataToLine(geometry().GetParalellCutedLineAtTwoEnd(leftDis, rightDis));
}

TLine TArcObject::GetStraightenLine() const { return LineDataToLine(geometry().GetStraightenLine()); }
double TArcObject::GetArcLineLength() const { return geometry().GetArcLineLength(); }
double TArcObject::GetArcLineAlfa() const { return geometry().GetArcLineAlfa(); }
TLine TArcObject::GetArcLeftTangentLine() const { return LineDataToLine(geometry().GetArcLeftTangentLine()); }
TLine TArcObject::GetArcRightTangentLine() const { return LineDataToLine(geometry().GetArcRightTangentLine()); }
TLine TArcObject::GetArcChordLine() const { return LineDataToLine(geometry().GetArcChordLine()); }
TUserDefPoint TArcObject::GetArcTangentPt() const { return geometry().GetArcTangentPt(); }
TUserDefPoint TArcObject::GetArcChordPt() const { return geometry().GetArcChordPt(); }
TUserDefPoint TArcObject::GetArcMiddlePt() const { return geometry().GetArcMiddlePt(); }

// ---- drawing ------------------------------------------------------------------------------

namespace {
// The bounding square of the circle and the two radial points in screen
// pixels (rounded halves to even): start first for a counter-clockwise arc,
// end first otherwise, as the canvas draws counter-clockwise.
struct TScreenArc
{
    double box[4];
    QPointF first, second;
};

TScreenArc ScreenArc(const TarcData& a)
{
    const QPointF s = UserToViewer(a.pt1), e = UserToViewer(a.pt2), o = UserToViewer(a.po);
    const double radius = std::fabs(a.r) / ViewerLengthToUser(1);
    TScreenArc r{{double(RoundHalfEven(o.x() - radius)), double(RoundHalfEven(o.y() - radius)),
                  double(RoundHalfEven(o.x() + radius)), double(RoundHalfEven(o.y() + radius))},
                 {},
                 {}};
    const QPointF rs(double(RoundHalfEven(s.x())), double(RoundHalfEven(s.y())));
    const QPointF re(double(RoundHalfEven(e.x())), double(RoundHalfEven(e.y())));
    r.first = a.r > 0 ? rs : re;
    r.second = a.r > 0 ? re : rs;
    return r;
}
} // namespace

void THlArc::ShowArc(TCanvas& canvas) const
{
    const TScreenArc s = ScreenArc(arcData);
    const bool fullCircle = arcData.pt1.EqualsTo(arcData.pt2, 1e-6);
    DrawArcAndAddToCad(canvas, fullCircle, s.box[0], s.box[1], s.box[2], s.box[3], s.first.x(), s.first.y(),
                       s.second.x(), s.second.y());
}

void TArcObject::ShowArc(TCanvas& canvas) const
{
    const TScreenArc s = ScreenArc(arcData);
    canvas.Arc(int(s.box[0]), int(s.box[1]), int(s.box[2]), int(s.box[3]), int(s.first.x()), int(s.first.y()),
               int(s.second.x()), int(s.second.y()));
}
