#include "roaddesign/ElementChainRoute.h"

#include "alignment/BrokenStakeLines.h"
#include "alignment/RouteGeometry.h"
#include "roaddesign/RouteAnnotations.h"
#include "roaddesign/RouteElements.h"
#include "setout/StakeBatch.h"

#include "edit/OlinesEdit.h"
#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

constexpr double kTableInfinite = 9e19;
constexpr double kInfinite = 1e20;
constexpr TColor kRed = 255;

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
void SetKey(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

double Number(const QString& text, const QString& message)
{
    double v = 0;
    if (!TryStrToFloat(text.trimmed(), v) || !std::isfinite(v))
        throw TarvolaError(message);
    return v;
}

// Radius between table and route: a finite one changes sign.
// A stored count or code as an integer; values out of range count as 0.
int TruncInt(double v) { return std::fabs(v) < 1e9 ? int(std::trunc(v)) : 0; }

double FlipFinite(double r) { return std::fabs(r) < kTableInfinite ? -r : r; }

double AzimuthOfAngle(double theta)
{
    return theta >= 0 && theta <= M_PI / 2 ? M_PI / 2 - theta : 5 * M_PI / 2 - theta;
}

double ReversedAzimuth(const TLine& tangent)
{
    QString text;
    return GetLineAzimuth(GetReverseLine(tangent), text);
}

} // namespace

TElementChainInput DefaultElementChain()
{
    TElementChainInput in;
    const char* rows[][4] = {{"0", "150", "1E30", "1E30"},
                             {"0", "224", "1E30", "124"},
                             {"0", "341.84", "124", "124"},
                             {"0", "407.65", "124", "60"},
                             {"0", "495.826", "60", "60"}};
    for (const auto& r : rows)
        in.Rows.append({QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
                        QString::fromLatin1(r[3])});
    in.StartN = QStringLiteral("1378.214");
    in.StartE = QStringLiteral("2822.95");
    in.StartKm = QStringLiteral("0");
    in.StartM = QStringLiteral("116");
    in.Dir[0] = QStringLiteral("199");
    in.Dir[1] = QStringLiteral("60");
    in.Dir[2] = QStringLiteral("0");
    return in;
}

TOLines BuildElementChainRoute(const TElementChainInput& in)
{
    const TBrokenLink br = TBrokenLink::CreateFromDuanLianObject(in.DuanLianObject);
    const double d0 = br.GetNotBrokenLinkK(in.StartKm.trimmed(), in.StartM.trimmed(), 0);

    // The table in the builder's sign; the rows themselves are not touched.
    const QString notNumber = QStringLiteral("线元半径不是有效数字，操作失败！");
    struct Row
    {
        QString km, m;
        double r1, r2;
    };
    QList<Row> rows;
    for (const TElementChainRow& t : in.Rows) {
        auto radius = [&](const QString& cell) {
            const QString c = cell.trimmed();
            return FlipFinite(c.isEmpty() || c == QStringLiteral("0") ? 1e30 : Number(c, notNumber));
        };
        auto text = [](const QString& cell) {
            const QString c = cell.trimmed();
            return c.isEmpty() ? QStringLiteral("0") : c;
        };
        rows.append({text(t.Km), text(t.M), radius(t.R1), radius(t.R2)});
    }

    const QString badDirection = QStringLiteral("起点方位不是有效数字，操作失败！");
    double alpha = 0, theta = 0;
    TUserDefPoint p1, p2;
    if (in.SegmentMode) {
        p1 = {Number(in.Dir[1], badDirection), Number(in.Dir[0], badDirection)};
        p2 = {Number(in.Dir[3], badDirection), Number(in.Dir[2], badDirection)};
        theta = GetLineAngle(GetLineFromTwoPoint(p1, p2));
        alpha = AzimuthOfAngle(theta);
    } else {
        alpha = (Number(in.Dir[0], badDirection) + Number(in.Dir[1], badDirection) / 60 +
                 Number(in.Dir[2], badDirection) / 3600) *
                M_PI / 180;
        theta = AzimuthOfAngle(alpha);
    }

    // Every row is checked before anything is built.
    QList<double> ends{d0};
    for (const Row& r : rows) {
        const double d = br.GetNotBrokenLinkK(r.km, r.m, 0);
        if (d - ends.last() < 0)
            throw TarvolaError(QStringLiteral("线元长度为负数，操作失败！"));
        for (double v : {r.r1, r.r2})
            if (std::fabs(v) >= kInfinite && v < 0)
                throw TarvolaError(QStringLiteral("线元半径为大数表示∞,但必须>0,，操作失败！"));
        if (std::fabs(r.r1) < kInfinite && std::fabs(r.r1) == std::fabs(r.r2) && r.r1 * r.r2 < 0)
            throw TarvolaError(
                QStringLiteral("线元为圆弧段时，r1与r2必须同号，正为逆时针转，负为顺时针转,，操作失败！"));
        ends.append(d);
    }

    const QString badStart = QStringLiteral("起点坐标不是有效数字，操作失败！");
    const TUserDefPoint p0{Number(in.StartE, badStart), Number(in.StartN, badStart)};
    TLine tangent = GetLineFromTwoPoint(p0, {p0.X - 10 * std::cos(theta), p0.Y - 10 * std::sin(theta)});

    TOLines route;
    int built = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const double length = ends[i + 1] - ends[i];
        if (r.r1 == 0 && r.r2 == 0)
            continue;
        const double a1 = ReversedAzimuth(tangent);
        tangent.tagD = 999;
        TLine next;
        TOLines element = CreateRouteElementByRadiiAndLength(tangent, length, r.r1, r.r2, next);
        if (element.size() < 2)
            throw TarvolaError(FormatText(QStringLiteral("第%d个线元长度为0，操作失败！"), {i + 1}));
        const double a2 = ReversedAzimuth(next);
        TLine& first = element[1];
        SetKey(first, "dirAngle1=", a1);
        SetKey(first, "AG1=", a1);
        SetKey(first, "ls=", length);
        SetKey(first, "R1=", std::fabs(r.r1) >= kInfinite ? 0 : r.r1);
        SetKey(first, "R2=", std::fabs(r.r2) >= kInfinite ? 0 : r.r2);
        TLine& last = element.last();
        SetKey(last, "dirAngle2=", a2);
        SetKey(last, "AG2=", a2);
        route = ConcatOlines(route, element);
        tangent = next;
        ++built;
    }
    if (route.size() < 2)
        return {};

    TLine& head = route[1];
    SetKey(head, "DuanLianID=", in.DuanLianID);
    double lich = 0, m0 = 0;
    if (br.GetWithBrokenLinkKUnrounded(lich, m0, 0, d0))
        SetKey(head, "lich0H=", 1);
    else
        SetKey(head, "DuanLianH=", 0);
    SetKey(head, "lich0=", lich);
    SetKey(head, "m0=", m0);
    SetKey(head, "VER=", 4);
    SetKey(head, "jimu=", 1);
    SetKey(head, "LineEleCount=", built);
    SetKey(head, "dirAlfa=", alpha);
    SetKey(head, "isArranged=", 1);
    SetKey(head, "JimufaMode=", 1);
    SetKey(head, "DirType=", in.SegmentMode ? 1 : 0);
    SetKey(head, "pt11x=", in.SegmentMode ? p1.X : 0);
    SetKey(head, "pt11y=", in.SegmentMode ? p1.Y : 0);
    SetKey(head, "pt22x=", in.SegmentMode ? p2.X : 0);
    SetKey(head, "pt22y=", in.SegmentMode ? p2.Y : 0);
    SetOlinesUseTypeExceptTextAndArrow(kRouteCentreLineKind, route);
    for (qsizetype i = 1; i < route.size(); ++i)
        route[i].LineColor = kRed;
    return route;
}

TElementChainInput ReadElementChainRoute(const TOLines& route, const TOLinesSet& tables)
{
    TElementChainInput in;
    if (route.size() < 2)
        return in;
    const TLine& head = route[1];
    const int id = TruncInt(Key(head, "DuanLianID="));
    in.DuanLianID = -1;
    for (qsizetype i = 1; i < tables.size(); ++i) {
        const TOLines& t = tables[i];
        if (t.size() > 1 && TBrokenLink::TableIdOf(t) == id) {
            in.DuanLianObject = t;
            in.DuanLianID = id;
            break;
        }
    }
    const TBrokenLink br = TBrokenLink::CreateFromDuanLianObject(in.DuanLianObject);
    const QString km =
        (TruncInt(Key(head, "lich0H=")) == 1 ? QStringLiteral("#") : QString()) + FloatToStr(Key(head, "lich0="));
    const double d0 = br.GetNotBrokenLinkK(km, FloatToStr(Key(head, "m0=")), 0);
    br.GetWithBrokenLinkK(in.StartKm, in.StartM, 0, d0);

    const TUserDefPoint start = GetLineStartPoint(head);
    in.StartE = FloatToStr(start.X);
    in.StartN = FloatToStr(start.Y);
    const double deg = std::fmod(Key(head, "dirAlfa="), 2 * M_PI) * 180 / M_PI;
    int d = int(std::trunc(deg));
    int m = int(std::trunc((deg - d) * 60));
    double s = RoundToDigits(((deg - d) - m / 60.0) * 3600, 2);
    if (s == 60) {
        s = 0;
        ++m;
    }
    if (m == 60) {
        m = 0;
        ++d;
    }
    in.Dir[0] = QString::number(d);
    in.Dir[1] = QString::number(m);
    in.Dir[2] = FloatToStr(s);
    if (std::lround(Key(head, "DirType=")) == 1) {
        in.SegmentMode = true;
        in.Dir[0] = FloatToStr(Key(head, "pt11y="));
        in.Dir[1] = FloatToStr(Key(head, "pt11x="));
        in.Dir[2] = FloatToStr(Key(head, "pt22y="));
        in.Dir[3] = FloatToStr(Key(head, "pt22x="));
    }

    const int n = std::max(0, TruncInt(Key(head, "LineEleCount=")));
    double sum = d0, length = 0, r1 = 0, r2 = 0;
    qsizetype at = 1;
    for (int k = 0; k < n && at < route.size(); ++k) {
        const TLine& first = route[at];
        const qsizetype count = std::max<qsizetype>(1, TruncInt(Key(first, "segCount=")));
        const qsizetype last = std::min<qsizetype>(route.size() - 1, at + count - 1);
        switch (TruncInt(Key(first, "tcType="))) {
        case 49:
            length = RouteGeo::LineLength(first);
            r1 = r2 = 1e30;
            break;
        case 50:
            r1 = r2 = Key(first, "R=");
            length = Key(first, "L=");
            if (r1 == 0) {
                // An arc of a half turn or more: its stored radius and length.
                r1 = r2 = Key(first, "R1=") != 0 ? Key(first, "R1=") : first.r;
                length = Key(first, "ls=");
                if (length == 0)
                    for (qsizetype i = at; i <= last; ++i)
                        length += RouteGeo::LineLength(route[i]);
            }
            break;
        case 51:
            length = Key(first, "ls1=");
            if (std::trunc(Key(first, "reverse=")) != 0) {
                r1 = Key(first, "R=");
                r2 = 1e30;
            } else {
                r1 = 1e30;
                r2 = Key(first, "R=");
            }
            break;
        case 52:
            length = Key(first, "ls=");
            r1 = Key(first, "R1=");
            r2 = Key(first, "R2=");
            break;
        case 100: {
            // A curve set out from an intersection point: entry transition,
            // circular arc, exit transition in one element. The table has
            // no such element: it gets the three (transitions of length 0
            // left out), turning the way the drawn curve turns.
            double total = 0;
            for (qsizetype i = at; i <= last; ++i)
                total += RouteGeo::LineLength(route[i]);
            const TUserDefPoint a0 = route[at].ExtractPoint(0), a1 = route[at].ExtractPoint(1);
            const TUserDefPoint b0 = route[last].ExtractPoint(0), b1 = route[last].ExtractPoint(1);
            const double cross = (a1.X - a0.X) * (b1.Y - b0.Y) - (a1.Y - a0.Y) * (b1.X - b0.X);
            const double r = std::fabs(Key(first, "R=")) * (cross < 0 ? -1 : 1);
            const double ls1 = Key(first, "ls1="), ls2 = Key(first, "ls2=");
            const struct
            {
                double length, r1, r2;
            } parts[] = {{ls1, 1e30, r}, {total - ls1 - ls2, r, r}, {ls2, r, 1e30}};
            for (const auto& part : parts) {
                if (part.length <= 0)
                    continue;
                sum += RoundToDigits(part.length, 4);
                TElementChainRow row;
                br.GetWithBrokenLinkK(row.Km, row.M, 0, sum);
                row.R1 = FloatToStr(FlipFinite(part.r1));
                row.R2 = FloatToStr(FlipFinite(part.r2));
                in.Rows.append(row);
            }
            at = last + 1;
            continue;
        }
        default: break;
        }
        sum += RoundToDigits(length, 4);
        TElementChainRow row;
        br.GetWithBrokenLinkK(row.Km, row.M, 0, sum);
        row.R1 = FloatToStr(FlipFinite(r1));
        row.R2 = FloatToStr(FlipFinite(r2));
        in.Rows.append(row);
        at = last + 1;
    }
    return in;
}

void PlaceElementChainRoute(const TOLines& route, const TOLines& oldRoute, const TOLines& duanLianObject,
                            const TElementChainPageOptions& options)
{
    const TPageStoreRollback keepPage;
    if (route.size() < 2)
        return;
    const TOLines radiusLines =
        options.RadiusLines ? CreateRadiusLinesOfRouteElements(route, TUserDefPoint(), true) : TOLines();
    const TOLinesSet labels = options.ParameterLabels ? CreateElementParameterLabels(route) : TOLinesSet();
    const TOLines endStakes = CreateElementEndStakeLines(route, options.StakeLength);
    const TOLines equationStakes =
        GetBrokenStakeLine(TBrokenLink::CreateFromDuanLianObject(duanLianObject), route, 2 * options.StakeLength);
    const TOLines jd = options.JDPolyline ? CreateJDPolylineOfRouteElements(route) : TOLines();
    // A route laid out beyond what the page holds would vanish from it
    // (and an edited one be lost): refused before the page changes.
    RequireDrawableObjects({&route, &radiusLines, &endStakes, &equationStakes, &jd});
    RequireDrawableObjects(labels);

    AppendOlinesLinesAsOlinesToMylines(radiusLines);
    if (labels.size() > 1)
        AddOlinesSetToMylines(labels);
    if (oldRoute.size() > 1) {
        DeleteStakeLinesOnRoute(oldRoute);
        DeleteMylinesOlinesOfLine(oldRoute[1]);
    }
    AppendOlinesToMylines(route);
    AppendOlinesLinesAsOlinesToMylines(endStakes);
    AppendOlinesLinesAsOlinesToMylines(equationStakes);
    if (jd.size() > 1)
        AppendOlinesToMylines(jd);
}

QStringList ClothoidEndRadius(const QString& radius, const QString& startK, const QString& a, const QString& endK,
                              bool knownStart, bool turnRight)
{
    auto read = [](const QString& t) {
        double v = 0;
        return TryStrToFloat(t.trimmed(), v) && std::isfinite(v) ? v : 0.0;
    };
    const double typed = read(radius);
    const double L = std::fabs(read(endK)) - std::fabs(read(startK));
    const double R = std::fabs(typed), A = std::fabs(read(a));
    if (L + R + A == 0 || R == 0)
        return {};
    QStringList out;
    const double e = A * A / R - L;
    auto sign = [&](double v) { return turnRight ? v : -v; };
    if (std::fabs(e) < 0.01) {
        out << QStringLiteral("         计算结果");
        const QString r = FloatToStr(turnRight || typed == 1e30 ? typed : -typed);
        if (knownStart)
            out << QStringLiteral("当前线元为逆向完全型回旋线") << QStringLiteral("线元起点半径 R1=") + r
                << QStringLiteral("线元终点半径 R2=1.0E30");
        else
            out << QStringLiteral("当前线元为正向完全型回旋线") << QStringLiteral("线元起点半径 R1=1.0E30")
                << QStringLiteral("线元终点半径 R2=") + r;
        return out;
    }
    auto solution = [&](const QString& title, double r1, double r2) {
        r1 = sign(r1);
        r2 = sign(r2);
        out << title + (r1 < 0 ? QStringLiteral("，左转") : QStringLiteral("，右转"))
            << QStringLiteral("线元起点半径 R1=") + FloatToStr(r1)
            << QStringLiteral("线元终点半径 R2=") + FloatToStr(r2);
    };
    const QString inverse = QStringLiteral("当前线元为逆向不完全型回旋线"),
                  forward = QStringLiteral("当前线元为正向不完全型回旋线");
    const double nearer = RoundToDigits(A * A / e, 5);
    if (nearer > 0) {
        if (knownStart)
            solution(inverse, R, nearer);
        else
            solution(forward, nearer, R);
    }
    const double denominator = A * A / R + L;
    if (denominator != 0) {
        const double farther = RoundToDigits(A * A / denominator, 5);
        if (knownStart)
            solution(forward, R, farther);
        else
            solution(inverse, farther, R);
    }
    return out;
}
