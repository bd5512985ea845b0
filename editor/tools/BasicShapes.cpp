#include "tools/BasicShapes.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kTiny = 1e-7;

TLine ArcLine(const TUserDefPoint& s, const TUserDefPoint& e, const TUserDefPoint& c, double r)
{
    TLine l = GetLineFromTwoPoint(s, e);
    l.po = c;
    l.r = r;
    return l;
}
} // namespace

TLine BuildCircleLine(const TUserDefPoint& centre, double r)
{
    if (!(r > kTiny))
        throw TarvolaError(QStringLiteral("圆半径太小,操作失败！"));
    const TUserDefPoint p{centre.X + r, centre.Y};
    TLine l = ArcLine(p, p, centre, r);
    l.LineGroupUseType = 2;
    return l;
}

TOLines BuildParallelogramOlines(const TUserDefPoint& base, double width, double height, double angle)
{
    if (angle == 0)
        throw TarvolaError(QStringLiteral("角度不能为0，操作失败"));
    const double a = angle * std::numbers::pi / 180;
    if (std::abs(std::sin(a)) < 1e-9)
        throw TarvolaError(QStringLiteral("角度不能为180°的整数倍，操作失败"));
    const double shift = height * std::cos(a) / std::sin(a);
    const TUserDefPoint p0 = base, p1{base.X + width, base.Y}, p2{p1.X + shift, p1.Y + height}, p3{p2.X - width, p2.Y};
    TOLines o{TLine{}, GetLineFromTwoPoint(p0, p1), GetLineFromTwoPoint(p1, p2), GetLineFromTwoPoint(p2, p3),
              GetLineFromTwoPoint(p3, p0)};
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = 3;
    SetLineValue(o[1], QStringLiteral("alfa="), angle);
    SetLineValue(o[1], QStringLiteral("width="), width);
    SetLineValue(o[1], QStringLiteral("height="), height);
    return o;
}

TLine BuildArcLine(TArcEntry entry, const TUserDefPoint& start, const TUserDefPoint& second, const TUserDefPoint& end,
                   double value, bool toCircle)
{
    TLine l;
    switch (entry) {
    case TArcEntry::StartCentreEndRadius: {
        const double R = std::abs(value);
        if (R <= kTiny)
            throw TarvolaError(QStringLiteral("圆半径太小,操作失败！"));
        const auto onCircle = [&](const TUserDefPoint& p) {
            // A point on the centre gives no direction: take the one along +X.
            if (GetDistanceOfTwoPoint(second, p) < kTiny)
                return TUserDefPoint{second.X + R, second.Y};
            return GetPointAtDistanceTowards(second, p, R);
        };
        l = ArcLine(onCircle(start), onCircle(end), second, value);
        break;
    }
    case TArcEntry::StartCentreAngle: {
        const double R = GetDistanceOfTwoPoint(second, start);
        if (R <= kTiny)
            throw TarvolaError(QStringLiteral("圆半径太小,操作失败！"));
        if (std::abs(value) < 1e-9)
            throw TarvolaError(QStringLiteral("包角不能为0，操作失败"));
        const double theta = value * std::numbers::pi / 180;
        l = ArcLine(start, RotatePointAroundPoint(start, second, theta), second, theta > 0 ? R : -R);
        break;
    }
    case TArcEntry::ThreePoints: l = GetArcOfThreePoints(start, second, end); break;
    }
    l.LineGroupUseType = 1;
    if (toCircle && std::abs(l.r) > kTiny) {
        l.SetPoint(1, l.ExtractPoint(0));
        l.r = std::abs(l.r);
        l.LineGroupUseType = 2;
    }
    return l;
}
