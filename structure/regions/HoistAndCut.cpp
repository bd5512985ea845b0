#include "regions/HoistAndCut.h"

#include "edit/GjStretch.h"
#include "edit/OlinesEdit.h"
#include "frames/BoundFrames.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pick/PickOlines.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <algorithm>
#include <cmath>

namespace {

double Angle(const TUserDefPoint& o, const TUserDefPoint& p) { return std::atan2(p.Y - o.Y, p.X - o.X); }

TUserDefPoint Turn(const TUserDefPoint& p, const TUserDefPoint& c, double phi)
{
    const double dx = p.X - c.X, dy = p.Y - c.Y;
    return {c.X + dx * std::cos(phi) - dy * std::sin(phi), c.Y + dx * std::sin(phi) + dy * std::cos(phi)};
}

// The distinct points (1e-4) where the vertical line crosses the page lines
// in or across the band of ±0.2 about it.
QList<double> CrossingHeights(const TLine& v)
{
    const TUserDefPoint s = GetLineStartPoint(v), e = GetLineEndPoint(v);
    const double lo = std::min(s.Y, e.Y), hi = std::max(s.Y, e.Y);
    const TOLines band = CreateRectOlines({s.X - 0.2, lo}, 0.4, hi - lo);
    const TOLines lines = GetMylinesLinesInOrCrossingRect(band);
    TPointsSet points;
    GetLineOlinesCrossPoints(v, lines, points);
    QList<double> ys;
    for (qsizetype i = 1; i < points.size(); ++i)
        ys.append(points[i].Y);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end(), [](double a, double b) { return std::abs(a - b) < 1e-4; }), ys.end());
    return ys;
}

const QString kNotCuttable = QStringLiteral("不符合剖切条件，操作失败!");

} // namespace

double CableForceAfterMove(const TLine& cable, const TUserDefPoint& s2, const TUserDefPoint& e2)
{
    const double p = GetLineValue(cable, QStringLiteral("p="));
    const double length = GetLineLength(cable);
    if (length < 1e-9)
        return p;
    const double d = GetLineValue(cable, QStringLiteral("d=")) / 1000; // mm -> m
    const double area = M_PI / 4 * d * d;
    return p + (GetDistanceOfTwoPoint(s2, e2) - length) * cable.tagD * area / length;
}

void RunHoistingRotation(const TOLines& guide)
{
    if (guide.size() - 1 < 3)
        throw TarvolaError(QStringLiteral("指引线起点没有足够的指引线数，操作失败！"));
    const TUserDefPoint o = GetLineStartPoint(guide[1]);
    const double phi = Angle(o, GetLineStartPoint(guide[3])) - Angle(o, GetLineStartPoint(guide[2]));
    TOLines object = GetMylinesNearestOlines(GetLineEndPoint(guide[3]));
    if (object.size() < 2)
        throw TarvolaError(QStringLiteral("指引线起点没有指向要旋转的对象，操作失败！"));

    TOLines cables{TLine()};
    for (qsizetype i = 4; i < guide.size(); ++i) {
        const TOLines load = GetMylinesNearestOlinesOfUseType(GetLineEndPoint(guide[i]), kJointLoadKind);
        if (load.size() > 1 && GetLineValue(load[1], QStringLiteral("isSuo=")) == 1)
            for (qsizetype k = 1; k < load.size(); ++k)
                cables.append(load[k]);
    }
    for (qsizetype i = 1; i < cables.size(); ++i) {
        TLine& c = cables[i];
        TUserDefPoint s = GetLineStartPoint(c), e = GetLineEndPoint(c);
        if (IsPointOnOlines(s, object))
            s = Turn(s, o, phi);
        if (IsPointOnOlines(e, object))
            e = Turn(e, o, phi);
        SetLineValue(c, QStringLiteral("p="), CableForceAfterMove(c, s, e));
        c.SetPoint(0, s);
        c.SetPoint(1, e);
    }
    WriteOlinesBackToMylines(cables);
    WriteOlinesBackToMylines(RotateOlines(o, object, phi));
}

TOLines RunBridgeCutSection(const TOLines& guide)
{
    if (guide.size() - 1 != 2)
        throw TarvolaError(QStringLiteral("不是2指引线，操作失败!"));
    const TUserDefPoint p0 = GetLineStartPoint(guide[1]), p1 = GetLineEndPoint(guide[1]);
    const TUserDefPoint p2 = GetLineEndPoint(guide[2]);
    const TOLines picked = GetMylinesNearestOlines(p1);
    TOLines q = picked.size() > 1 ? CreateSectionOlinesFromOutline(picked, false) : TOLines();
    if (q.size() < 2)
        throw TarvolaError(QStringLiteral("指引线第二点没有捕捉到截面对象，操作失败!"));
    const TOLines nearest = GetMylinesNearestLine(p0);
    if (nearest.size() < 2 || !IsVerticalLine(nearest[1]))
        throw TarvolaError(QStringLiteral("指引线起点没有捕捉到垂直线，操作失败!"));

    const TOlinesLimit box = GetOlinesLimit(q);
    const double midY = (box.MinY + box.MaxY) / 2;
    TPointsSet across;
    GetLineOlinesCrossPoints(GetLineFromTwoPoint({box.MinX, midY}, {box.MaxX, midY}), q, across);
    const int c = int(across.size() > 0 ? across.size() - 1 : 0) / 2;

    // The cut: the vertical lengthened by 1 at both ends, running upwards.
    const TLine vert = nearest[1];
    const double x = GetLineStartPoint(vert).X;
    const double lo = std::min(GetLineStartPoint(vert).Y, GetLineEndPoint(vert).Y) - 1;
    const double hi = std::max(GetLineStartPoint(vert).Y, GetLineEndPoint(vert).Y) + 1;
    const QList<double> cut = CrossingHeights(GetLineFromTwoPoint({x, lo}, {x, hi}));
    if (cut.size() != 4)
        throw TarvolaError(kNotCuttable);
    const double hc = cut.last() - cut.first();
    // What lies above the cut must match the section's drawing.
    const qsizetype n = CrossingHeights(GetLineFromTwoPoint({x, hi}, {x, hi + 1000})).size();
    if (n % 2 != 0 || (n != 4 * c && n != 4 * c + 2 && n != 2 * c + 2 && n != 2 * c + 4))
        throw TarvolaError(kNotCuttable);

    const double hq = box.MaxY - box.MinY;
    if (std::abs(hc - hq) > 1e-4)
        StretchGjOlinesInY(q, {(box.MinX + box.MaxX) / 2, midY}, hc - hq);
    const TUserDefPoint topLeft = GetOlinesTopLeftPoint(q);
    q = MoveOlinesByOffset(q, p2.X - topLeft.X, p2.Y - topLeft.Y);
    AppendOlinesToMylines(q);
    return q;
}
