#include "roaddesign/RouteElements.h"

#include "roaddesign/CurveSupport.h"
#include "roaddesign/PlaneCurve.h"
#include "roaddesign/TransitionChords.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineObject.h"
#include "kernel/LineTests.h"
#include "edit/OlinesEdit.h"
#include "lines/LineIntersections.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "stakes/StakeLine.h"

#include <cmath>

const QString kMsgProfileDesignData = QStringLiteral("设计数据错误，请检查数据（注意起点和终点不能在圆弧段）");

namespace {

void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }
double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

bool IsStraight(double R) { return !(std::fabs(R) < kStraightRadius); }

} // namespace

TOLines CreateRouteElementByRadiiAndLength(const TLine& tangent, double L, double R1, double R2, TLine& nextTangent)
{
    const TUserDefPoint S = GetLineStartPoint(tangent), back = GetLineEndPoint(tangent);
    const double len = GetDistanceOfTwoPoint(S, back);
    const double ux = (S.X - back.X) / len, uy = (S.Y - back.Y) / len; // direction of travel
    if (IsStraight(R1) && IsStraight(R2)) {
        TLine line = GetLineFromTwoPoint(S, {S.X + L * ux, S.Y + L * uy});
        line.LineGroupUseType = kRouteCentreLineKind;
        Key(line, "tcType=", kElementStraight);
        Key(line, "segCount=", 1);
        nextTangent = GetLineFromTwoPoint(GetLineEndPoint(line), S);
        TOLines o;
        AppendLineToOlines(o, line);
        return o;
    }
    if (IsStraight(R1))
        return CreateTransitionOlinesFromTangent(tangent, L, R2, nextTangent);
    if (IsStraight(R2))
        return CreateInverseTransitionOlines(tangent, L, R1, nextTangent);
    if (std::fabs(std::fabs(R1) - std::fabs(R2)) > 0) {
        return std::fabs(R2) >= std::fabs(R1)
                   ? GetInverseUncompleteTransitionCurveOlines(tangent, L, R1, R2, nextTangent)
                   : GetUncompleteTransitionCurveOlines(tangent, L, R1, R2, nextTangent);
    }
    // Circular arc: the centre lies R1 to the left of the direction of travel.
    const TUserDefPoint O{S.X - R1 * uy, S.Y + R1 * ux};
    const double phi = L / R1; // signed central angle, counter-clockwise for R1 > 0
    const TUserDefPoint E = RotatePoint(S, O, phi);
    TLine arc = GetLineFromTwoPoint(S, E);
    arc.po = O;
    arc.r = R1;
    arc.LineGroupUseType = kRouteCentreLineKind;
    Key(arc, "tcType=", kElementCircle);
    Key(arc, "segCount=", 1);
    // The tangent at E points along the direction of travel turned by phi.
    const double ex = ux * std::cos(phi) - uy * std::sin(phi), ey = ux * std::sin(phi) + uy * std::cos(phi);
    if (std::fabs(phi) < M_PI - 1e-9) {
        const double T = R1 * std::tan(L / (2 * R1));
        const TUserDefPoint J{S.X + T * ux, S.Y + T * uy};
        Key(arc, "R=", R1);
        Key(arc, "L=", L);
        Key(arc, "ALFA=", phi);
        Key(arc, "T=", std::fabs(T));
        Key(arc, "W=", std::sqrt(R1 * R1 + T * T) - std::fabs(R1));
        CurveSupport::SetPointKeys(arc, QStringLiteral("pox="), QStringLiteral("poy="), O);
        CurveSupport::SetPointKeys(arc, QStringLiteral("jdx="), QStringLiteral("jdy="), J);
        nextTangent = GetLineFromTwoPoint(E, J);
    } else {
        nextTangent = GetLineFromTwoPoint(E, {E.X - 200 * ex, E.Y - 200 * ey});
    }
    TOLines o;
    AppendLineToOlines(o, arc);
    return o;
}

TOLines CreateMainPointStakeLinesOfRoute(TOLines& route, double stakeLength)
{
    TPointsSet points{TUserDefPoint()};
    auto add = [&](const TUserDefPoint& p) {
        for (qsizetype i = 1; i < points.size(); ++i)
            if (IsSamePoint(points[i], p))
                return;
        points.append(p);
    };
    const qsizetype n = route.size() - 1;
    const bool convex = n >= 1 && Val(route[1], "Convex=") == 1;
    for (qsizetype i = 1; i <= n; ++i) {
        TLine& line = route[i];
        const int type = int(std::lround(Val(line, "tcType=")));
        const qsizetype count = std::max<qsizetype>(1, qsizetype(std::trunc(Val(line, "segCount="))));
        const qsizetype last = std::min(n, i + count - 1);
        switch (type) {
        case kElementStraight:
            add(GetLineStartPoint(line));
            add(GetLineEndPoint(line));
            Key(line, "ZZHH=", 0);
            break;
        case kElementCircle:
            add(GetLineStartPoint(line));
            add(GetLineMiddlePoint(line));
            add(GetLineEndPoint(line));
            Key(line, "ZZHH=", 2);
            break;
        case kElementTransition:
        case kElementIncompleteTransition:
            add(GetLineStartPoint(line));
            add(GetLineEndPoint(route[last]));
            for (qsizetype j = i; j <= last; ++j)
                Key(route[j], "ZZHH=", 1);
            Key(route[i], "Begin=", 1);
            Key(route[last], "End=", 1);
            break;
        case kElementCombined: {
            add(GetLineStartPoint(line));
            add(GetLineEndPoint(route[last]));
            if (convex) {
                const qsizetype mid = i + count / 2 - 1;
                if (mid >= i && mid < last) {
                    add(GetLineEndPoint(route[mid]));
                    Key(route[mid], "End=", 1);
                    Key(route[mid + 1], "Begin=", 1);
                }
            }
            for (qsizetype j = i; j <= last; ++j) {
                const bool curved = std::fabs(route[j].r) >= 1e-7;
                if (curved) {
                    add(GetLineStartPoint(route[j]));
                    add(GetLineEndPoint(route[j]));
                    add(GetLineMiddlePoint(route[j]));
                }
                Key(route[j], "ZZHH=", curved ? 2 : 1);
            }
            Key(route[last], "End=", 1);
            Key(route[i], "Begin=", 1);
            break;
        }
        default: break;
        }
    }
    TOLines stakes;
    for (qsizetype i = 1; i < points.size(); ++i) {
        double dir = 0;
        TLine stake;
        CreateStakeLineAtPoint(points[i], route, dir, stakeLength, stake);
        if (!stake.lsDeleted)
            AppendLineToOlines(stakes, stake);
    }
    return stakes;
}

TOLines CreateVerticalCurveMainPointMarkers(const TOLines& designLine, double length)
{
    TOLines out;
    const qsizetype n = designLine.size() - 1;
    if (n < 1)
        return out;
    const TLine& head = designLine[1];
    const TUserDefPoint O = GetLineStartPoint(head);
    const double k0 = Val(head, "lich1=") * 1000 + Val(head, "mi1=");
    auto marker = [&](const TUserDefPoint& p) {
        TLine m = GetLineFromTwoPoint(p, {p.X, p.Y - length});
        Key(m, "StakeDis=", k0 + (p.X - O.X));
        AppendLineToOlines(out, m);
    };
    // The start of the grade line, the ends of each vertical curve in
    // order, then the end of the grade line; a grade point itself is no
    // main point.
    marker(GetLineStartPoint(designLine[1]));
    for (qsizetype i = 1; i < n; ++i) {
        const double r = Val(designLine[i], "r2=");
        if (r > 1e-5) {
            const TLine arc = CreateCircularCurveByRadius(designLine[i], designLine[i + 1], r);
            marker(GetLineStartPoint(arc));
            marker(GetLineEndPoint(arc));
        }
    }
    marker(GetLineEndPoint(designLine[n]));
    return out;
}

TLine GetProfileDesignPointAtPoint(const TOLines& designLine, const TUserDefPoint& p)
{
    if (designLine.size() < 2)
        throw TarvolaError(kMsgProfileDesignData);
    const TOLines grade = GetOlinesWithFillets(designLine);
    const TLine& head = designLine[1];
    const TUserDefPoint O = GetLineStartPoint(grade.size() > 1 ? grade[1] : head);
    const TLine vertical = GetLineFromTwoPoint({p.X, p.Y + 100000}, {p.X, p.Y - 100000});
    for (qsizetype i = 1; i < grade.size(); ++i) {
        const TPointsSet x = GetLinesIntersectionPoints(vertical, grade[i]);
        if (x.size() < 2)
            continue;
        TLine out = head;
        out.lineStr.clear();
        out.pageName.clear();
        out.LineGroupTag = out.tag1 = out.tag2 = 0;
        out.tagD = 0;
        out.lsDeleted = false;
        Key(out, "StakeDis=", Val(head, "lich1=") * 1000 + Val(head, "mi1=") + RoundToDigits(x[1].X - O.X, 3));
        Key(out, "DesignH=", RoundToDigits(x[1].Y - O.Y + Val(head, "IntialH0="), 3));
        return out;
    }
    throw TarvolaError(kMsgProfileDesignData);
}
