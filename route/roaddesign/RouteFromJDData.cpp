#include "roaddesign/RouteFromJDData.h"

#include "roaddesign/OlinesLength.h"
#include "roaddesign/PlaneCurve.h"
#include "stakes/ChainageText.h"
#include "stakes/StakeLine.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

const QString kMsgBrokenChainData = QStringLiteral("断链数据有问题，操作失败!");
const QString kMsgOverlappingCurves = QStringLiteral("相邻交点的曲线相互重叠（切线长之和大于交点间距），操作失败！");

namespace {

constexpr TColor kRed = 255;
constexpr TColor kBlue = 0xFF0000;
constexpr double kOpenBound = -1000;

void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }
double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

QString Cell(const QStringList& row, int column) { return column < row.size() ? row[column].trimmed() : QString(); }

bool IsEmptyRow(const QStringList& row)
{
    return std::all_of(row.cbegin(), row.cend(), [](const QString& c) { return c.trimmed().isEmpty(); });
}

struct JDRow
{
    TUserDefPoint p;
    double R = 0, Ls1 = 0, Ls2 = 0;
};

QList<JDRow> ReadJDRows(const TTextTable& jd)
{
    QList<JDRow> rows;
    for (qsizetype r = 1; r < jd.size(); ++r) {
        if (IsEmptyRow(jd[r]))
            continue;
        JDRow row;
        // Survey X is the drawing Y (northing), Y the drawing X.
        row.p = {StrToFloat(Cell(jd[r], 3)), StrToFloat(Cell(jd[r], 2))};
        row.R = StrToFloat(Cell(jd[r], 4));
        row.Ls1 = StrToFloat(Cell(jd[r], 5));
        row.Ls2 = StrToFloat(Cell(jd[r], 6));
        rows.append(row);
    }
    return rows;
}

// The curve at one polyline vertex: its elements, ends and main points. A
// vertex without a radius is a bare break point of the route at the JD.
struct VertexCurve
{
    TOLines elements;
    TUserDefPoint start, end, middle;
    bool curved = false;
};

VertexCurve CurveAtVertex(const TLine& a, const TLine& b)
{
    VertexCurve c;
    const double R = Val(a, "r2="), Ls1 = Val(a, "ls2="), Ls2 = Val(a, "ls22=");
    c.start = c.end = GetLineEndPoint(a);
    if (!(R > 1e-5))
        return c;
    TLine arc;
    if (Ls1 != 0 || Ls2 != 0) {
        c.elements = Ls1 == Ls2 ? CreateSymmetricPlaneCurveOlines(a, b, Ls1, R, arc)
                                : CreatePlaneCurveOlines(a, b, Ls1, Ls2, R, arc);
    } else {
        arc = CreateCircularCurveByRadius(a, b, R);
        c.elements = {TLine(), arc};
    }
    if (c.elements.size() < 2)
        return c;
    c.curved = true;
    c.start = GetOlinesStartPoint(c.elements);
    c.end = GetOlinesEndPoint(c.elements);
    c.middle = GetLineMiddlePoint(arc);
    return c;
}

TLine Straight(const TUserDefPoint& from, const TUserDefPoint& to)
{
    TLine l = GetLineFromTwoPoint(from, to);
    Key(l, "tcType=", 49);
    Key(l, "segCount=", 1);
    return l;
}

void AddPoint(TPointsSet& points, const TUserDefPoint& p)
{
    for (qsizetype i = 1; i < points.size(); ++i)
        if (IsSamePoint(points[i], p))
            return;
    points.append(p);
}

TLine SectionStake(const TOLines& section, const TUserDefPoint& at, double length, double lenDis, TColor colour,
                   const QString& label)
{
    double dir = 0;
    TLine st;
    CreateStakeLineAtPoint(at, section, dir, length, st);
    Key(st, "lich0=", Val(section[1], "lich0="));
    Key(st, "m0=", Val(section[1], "m0="));
    Key(st, "lenDis=", lenDis);
    Key(st, "DisEnabled=", 1);
    st.LineColor = colour;
    SetLineAngleBracketText(st, label);
    return st;
}

} // namespace

TOLines CreateBrokenChainListOlines(const TTextTable& brokenChains)
{
    QList<std::pair<double, double>> rows;
    bool any = false;
    for (qsizetype r = 1; r < brokenChains.size(); ++r) {
        if (IsEmptyRow(brokenChains[r]))
            continue;
        const double before = StrToFloat(Cell(brokenChains[r], 1)), length = StrToFloat(Cell(brokenChains[r], 2));
        any = any || before != 0;
        rows.append({before, length});
    }
    TOLines list;
    if (!any)
        return list;
    auto section = [&](double from, double to, double offset, double length) {
        TLine l;
        Key(l, "StakeDis1=", from);
        Key(l, "StakeDis2=", to);
        Key(l, "DuanLian=", length);
        l.tagD = offset;
        list.append(l);
    };
    list.append(TLine());
    section(kOpenBound, rows[0].first, 0, 0);
    double offset = 0;
    for (qsizetype k = 0; k < rows.size(); ++k) {
        offset += rows[k].second;
        const double to = k + 1 < rows.size() ? rows[k + 1].first : kOpenBound;
        section(rows[k].first + rows[k].second, to, offset, rows[k].second);
    }
    return list;
}

TOLines CreateStakeLinesAtPoints(const TOLines& route, const TPointsSet& points, double length)
{
    TOLines stakes{TLine()};
    for (qsizetype i = 1; i < points.size(); ++i) {
        double dir = 0;
        TLine st;
        CreateStakeLineAtPoint(points[i], route, dir, length, st);
        if (!st.lsDeleted)
            stakes.append(st);
    }
    std::stable_sort(stakes.begin() + 1, stakes.end(),
                     [](const TLine& a, const TLine& b) { return Val(a, "lenDis=") < Val(b, "lenDis="); });
    return stakes;
}

TOLinesSet RebuildStakeLinesOnSections(const TOLinesSet& stakes, const TOLinesSet& sections)
{
    TOLinesSet out{TOLines()};
    for (qsizetype s = 1; s < stakes.size(); ++s) {
        if (stakes[s].size() < 2)
            continue;
        const TLine& old = stakes[s][1];
        const TUserDefPoint p = GetLineEndPoint(old);
        TOLines on;
        for (qsizetype k = 1; k < sections.size() && on.isEmpty(); ++k)
            for (qsizetype i = 1; i < sections[k].size(); ++i)
                if (IsPointOnLineOrArc(p, sections[k][i])) {
                    on = sections[k];
                    break;
                }
        double dir = 0;
        TLine st;
        if (on.size() > 1) {
            CreateStakeLineAtPoint(p, on, dir, GetLineLength(old), st);
        } else {
            st = old;
            st.lsDeleted = true;
        }
        out.append(TOLines{TLine(), st});
    }
    return out;
}

TRouteFromJD CreateRouteOlinesFromJDData(const TTextTable& jd, const TTextTable& brokenChains,
                                         double firstCurveChainage)
{
    TRouteFromJD out;
    const QList<JDRow> rows = ReadJDRows(jd);
    const TOLines chains = CreateBrokenChainListOlines(brokenChains);
    // 1. The JD polyline, coincident points joined.
    TOLines& poly = out.jdPolyline;
    poly = {TLine()};
    for (qsizetype r = 0; r + 1 < rows.size(); ++r) {
        const JDRow &a = rows[r], &b = rows[r + 1];
        if (!(GetDistanceOfTwoPoint(a.p, b.p) > 1e-4))
            continue;
        TLine l = GetLineFromTwoPoint(a.p, b.p);
        l.LineGroupUseType = 31;
        Key(l, "r1=", a.R);
        Key(l, "ls1=", a.Ls1);
        Key(l, "ls21=", a.Ls2);
        Key(l, "r2=", b.R);
        Key(l, "ls2=", b.Ls1);
        Key(l, "ls22=", b.Ls2);
        poly.append(l);
    }
    if (poly.size() < 2) {
        poly.clear();
        return out;
    }
    Key(poly[1], "isRoad=", 1);
    // 2-3. Curves at the inner vertices, joined by straights; a vertex
    // without a radius keeps the route on its JD.
    const TUserDefPoint polyStart = GetOlinesStartPoint(poly), polyEnd = GetOlinesEndPoint(poly);
    TOLines route{TLine()};
    TPointsSet mainPoints{TUserDefPoint()};
    AddPoint(mainPoints, polyStart);
    TUserDefPoint current = polyStart;
    int elements = 0;
    double firstCurveAt = -1;
    for (qsizetype v = 1; v + 1 < poly.size(); ++v) {
        VertexCurve c = CurveAtVertex(poly[v], poly[v + 1]);
        const TUserDefPoint J = GetLineEndPoint(poly[v]);
        // The curve must start ahead of the route's end on this leg.
        const double ux = J.X - GetLineStartPoint(poly[v]).X, uy = J.Y - GetLineStartPoint(poly[v]).Y;
        const double ahead = (c.start.X - current.X) * ux + (c.start.Y - current.Y) * uy;
        const double gap = GetDistanceOfTwoPoint(current, c.start);
        if (gap > 0.001 && ahead < 0)
            throw TarvolaError(kMsgOverlappingCurves);
        if (gap > (route.size() < 2 ? 1e-5 : 0.001)) {
            route.append(Straight(current, c.start));
            ++elements;
        } else if (c.curved && route.size() > 1) {
            SetLineStartPoint(current, c.elements[1]);
        }
        if (c.curved) {
            if (firstCurveAt < 0)
                firstCurveAt = GetOlinesLength(route);
            route = ConcatOlines(route, c.elements);
            ++elements;
            AddPoint(mainPoints, c.start);
            AddPoint(mainPoints, c.middle);
            AddPoint(mainPoints, c.end);
        }
        current = c.end;
    }
    if (GetDistanceOfTwoPoint(current, polyEnd) > 1e-4) {
        route.append(Straight(current, polyEnd));
        ++elements;
    }
    AddPoint(mainPoints, polyEnd);
    if (route.size() < 2)
        return out;
    // 4. Route keys, kind and colour.
    const double start = firstCurveChainage - std::max(0.0, firstCurveAt);
    Key(route[1], "lich0=", 0);
    Key(route[1], "m0=", start);
    Key(route[1], "LineEleCount=", elements);
    Key(route[1], "isArranged=", 1);
    SetOlinesUseTypeExceptTextAndArrow(kRouteCentreLineKind, route);
    SetOlinesLineColor(kRed, route);
    out.route = route;
    // 5. Main-point stakes.
    const TOLines main = CreateStakeLinesAtPoints(route, mainPoints, 40);
    TOLinesSet mainSet{TOLines()};
    for (qsizetype i = 1; i < main.size(); ++i)
        mainSet.append(TOLines{TLine(), main[i]});
    // 6. Without breaks the route is its only section.
    if (chains.size() < 2) {
        out.stakes = mainSet;
        out.sections = {TOLines(), route};
        return out;
    }
    // 7. One section per chain section.
    const double length = GetOlinesLength(route);
    TOLinesSet sections{TOLines()}, sectionStakes{TOLines()};
    for (qsizetype k = 1; k < chains.size(); ++k) {
        const TLine& c = chains[k];
        const double offset = c.tagD;
        double S1 = Val(c, "StakeDis1="), S2 = Val(c, "StakeDis2=");
        if (S1 == kOpenBound)
            S1 = start;
        if (S2 == kOpenBound)
            S2 = length + start + offset;
        const double D1 = S1 - offset - start, D2 = S2 - offset - start - 0.00001;
        if (D1 <= -0.01 || D2 <= -0.01 || D2 <= D1 || D2 > length + 0.01) {
            out.warning = kMsgBrokenChainData;
            return out;
        }
        TOLines section = GetOlinesPartBetweenTwoPoints(route, GetPointOfOlinesAtLength(route, std::max(0.0, D1)),
                                                        GetPointOfOlinesAtLength(route, std::min(length, D2)));
        if (section.size() < 2) {
            out.warning = kMsgBrokenChainData;
            return out;
        }
        SetOlinesUseTypeExceptTextAndArrow(kRouteCentreLineKind, section);
        double km = 0, m = 0;
        SplitChainageUnrounded(S1, km, m);
        Key(section[1], "lich0=", km);
        Key(section[1], "m0=", m);
        // A section is read as a plain polyline: its element groups are cut.
        Key(section[1], "jimu=", 3);
        TLine first = SectionStake(section, GetOlinesStartPoint(section), 60, 0, kBlue, QStringLiteral("起始"));
        if (k > 1)
            Key(first, "DuanLian=", Val(c, "DuanLian="));
        TLine last = SectionStake(section, GetOlinesEndPoint(section), 80, GetOlinesLength(section), kRed,
                                  QStringLiteral("终止"));
        TLine flipped;
        FlipLineToOtherSide(last, flipped);
        sectionStakes.append(TOLines{TLine(), first});
        sectionStakes.append(TOLines{TLine(), flipped});
        sections.append(section);
    }
    // 8. The main-point stakes take the chainage of their section.
    out.stakes = RebuildStakeLinesOnSections(mainSet, sections);
    for (qsizetype i = 1; i < sectionStakes.size(); ++i)
        out.stakes.append(sectionStakes[i]);
    out.sections = sections;
    return out;
}
