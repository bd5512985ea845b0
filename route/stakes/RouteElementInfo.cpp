#include "stakes/RouteElementInfo.h"

#include "roaddesign/CurveSupport.h"
#include "stakes/StakeLine.h"

#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/ObjectKinds.h"

#include <cmath>

namespace {

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
QString Num(double v) { return FloatToStr(v); }
QString R4(double v) { return FloatToStr(RoundToDigits(v, 4)); }

// Survey coordinates of a drawing point, rounded to 4 decimals: X the northing.
QString PointText(const QString& label, const TUserDefPoint& p)
{
    return label + R4(p.Y) + QStringLiteral(",Y=") + R4(p.X);
}

QString Azimuth(const TUserDefPoint& a, const TUserDefPoint& b)
{
    QString text;
    return RadianToDmsStr(GetLineAzimuth(GetLineFromTwoPoint(a, b), text));
}

TUserDefPoint StartOf(const TOLines& e) { return GetLineStartPoint(e[1]); }
TUserDefPoint EndOf(const TOLines& e) { return GetLineEndPoint(e.last()); }

double LengthOf(const TOLines& e)
{
    double len = 0;
    for (qsizetype i = 1; i < e.size(); ++i)
        len += GetLineLength(e[i]);
    return RoundToDigits(len, 4);
}

// The crossing of the route's tangents at the element's two ends.
TUserDefPoint TangentCrossing(const TOLines& route, const TOLines& e, const TUserDefPoint& fallback)
{
    TLine t1, t2;
    GetStakeTickLineAtPoint(StartOf(e), route, t1);
    GetStakeTickLineAtPoint(EndOf(e), route, t2);
    TUserDefPoint x;
    if (CurveSupport::CrossPoint(ExtendLine(t1, 100000, 100000), ExtendLine(t2, 100000, 100000), x))
        return x;
    return fallback;
}

QString ElementName(const TLine& head, int t)
{
    const bool reverse = Val(head, "reverse=") != 0;
    switch (t) {
    case 49: return QStringLiteral("直线");
    case 50: return QStringLiteral("圆弧");
    case 51: return reverse ? QStringLiteral("逆向完全型缓和曲线") : QStringLiteral("正向完全型缓和曲线");
    case 52: return reverse ? QStringLiteral("逆向不完全型缓和曲线") : QStringLiteral("正向不完全型缓和曲线");
    default:
        return std::fabs(Val(head, "ls1=") - Val(head, "ls2=")) <= 1e-4 ? QStringLiteral("对称型平曲线")
                                                                        : QStringLiteral("非对称型平曲线");
    }
}

QString TitleLine(const TLine& head, int t, int number, bool single)
{
    const QString name = ElementName(head, t);
    if (single)
        return QStringLiteral("     当前线元:") +
               (name == QStringLiteral("非对称型平曲线") ? QStringLiteral("非对称平曲线") : name);
    const QString n = QString::number(number);
    if (t == 51)
        return QStringLiteral("      线元序号:") + n + QStringLiteral("  ") + name;
    if (t == 52)
        return QStringLiteral("  线元序号:") + n + QStringLiteral("  ") + name;
    return QStringLiteral("     线元序号:") + n + QStringLiteral("   ") + name;
}

void ReportElement(const TOLines& route, const TOLines& e, int number, bool single, QStringList& out)
{
    const TLine& h = e[1];
    const int t = int(std::lround(Val(h, "tcType=")));
    const TUserDefPoint s = StartOf(e), f = EndOf(e);
    TUserDefPoint jd{Val(h, "jdx="), Val(h, "jdy=")};
    if (t != 49)
        jd = TangentCrossing(route, e, jd);
    const double A = RoundToDigits(Val(h, "AA="), 4);
    const double len = LengthOf(e);
    const QString blanks15(15, QLatin1Char(' '));
    out << blanks15 << blanks15 << TitleLine(h, t, number, single) << QString(t == 50 ? 12 : 15, QLatin1Char(' '));
    const QString az1 = Azimuth(s, jd), az2 = Azimuth(jd, f);
    switch (t) {
    case 49:
        out << QStringLiteral("长度Ls:") + Num(len) << PointText(QStringLiteral("起点:X="), s)
            << PointText(QStringLiteral("终点:X="), f) << QStringLiteral("方位角：") + Azimuth(s, f);
        break;
    case 50: {
        const TLine& arc = e[1];
        const TUserDefPoint mid = GetLineMiddlePoint(arc);
        out << QStringLiteral("长度Ly=") + Num(len) << PointText(QStringLiteral("起点X="), s)
            << PointText(QStringLiteral("终点X="), f) << QStringLiteral("半径R=") + Num(-RoundToDigits(Val(h, "R="), 4))
            << PointText(QStringLiteral("圆心X="), arc.po) << PointText(QStringLiteral("切线交点X="), jd)
            << QStringLiteral("起点方位角：") + az1 << QStringLiteral("终点方位角：") + az2
            << QStringLiteral("切线长度T=") + R4(GetDistanceOfTwoPoint(s, jd))
            << QStringLiteral("外距E=") + R4(GetDistanceOfTwoPoint(mid, jd));
        break;
    }
    case 51: {
        const double R = Val(h, "R=");
        const double a = A != 0 ? A : RoundToDigits(std::sqrt(std::fabs(len * R)), 4);
        // The tangent intersection is where the element's end tangents cross.
        out << QStringLiteral("长度:Ls=") + Num(len) << QStringLiteral("缓和曲线常数:A=") + Num(a)
            << PointText(QStringLiteral("起点:X="), s) << PointText(QStringLiteral("终点:X="), f)
            << QStringLiteral("半径R:=") + Num(-R)
            << PointText(QStringLiteral("圆心:X="), {Val(h, "pox="), Val(h, "poy=")})
            << PointText(QStringLiteral("切线交点:X="), jd) << QStringLiteral("起点方位角：") + az1
            << QStringLiteral("终点方位角：") + az2;
        break;
    }
    case 52:
        out << QStringLiteral("长度Ls=") + Num(len) << PointText(QStringLiteral("起点X="), s)
            << PointText(QStringLiteral("终点X="), f) << QStringLiteral("半径R1=") + Num(-Val(h, "R1="))
            << PointText(QStringLiteral("圆心1X="), {Val(h, "po1x="), Val(h, "po1y=")})
            << QStringLiteral("半径R2=") + Num(-Val(h, "R2=")) << QStringLiteral("缓和曲线常数A=") + Num(A)
            << PointText(QStringLiteral("圆心2X="), {Val(h, "po2x="), Val(h, "po2y=")})
            << PointText(QStringLiteral("切线交点X="), jd) << QStringLiteral("起点方位角：") + az1
            << QStringLiteral("终点方位角：") + az2;
        break;
    default: {
        const double ls1 = Val(h, "ls1="), ls2 = Val(h, "ls2="), L = Val(h, "L=");
        const QString turn = RadianToDmsStr(-Val(h, "ALFA="));
        if (std::fabs(ls1 - ls2) <= 1e-4) {
            out << QStringLiteral("半径R=") + R4(Val(h, "R=")) << QStringLiteral("缓和曲线长LS=") + R4(ls1)
                << QStringLiteral("圆弧长Ly=") + R4(L - ls1 - ls2) << QStringLiteral("曲线总长L=") + R4(L)
                << QStringLiteral("切距T=") + R4(Val(h, "T1=")) << QStringLiteral("外矢距E=") + R4(Val(h, "W="))
                << QStringLiteral("切距增长q=") + R4(Val(h, "Q1=")) << QStringLiteral("内移植p=") + R4(Val(h, "P1="))
                << QStringLiteral("改正数D=") + R4(Val(h, "D=")) << QStringLiteral("转角a=") + turn
                << QStringLiteral("缓和曲线参数A=") + Num(Val(h, "AA="));
        } else {
            out << QStringLiteral("半径R=") + R4(Val(h, "R=")) << QStringLiteral("前缓和曲线长Ls1=") + R4(ls1)
                << QStringLiteral("后缓和曲线长Ls2=") + R4(ls2) << QStringLiteral("圆弧长Ly=") + R4(L - ls1 - ls2)
                << QStringLiteral("曲线总长L=") + R4(L) << QStringLiteral("前缓和曲线切距T1=") + R4(Val(h, "T1="))
                << QStringLiteral("前缓和曲线内移植p1=") + R4(Val(h, "P1="))
                << QStringLiteral("前缓和曲线切距增长q1=") + R4(Val(h, "Q1="))
                << QStringLiteral("后缓和曲线切距T2=") + R4(Val(h, "T2="))
                << QStringLiteral("后缓和曲线内移植p2=") + Num(Val(h, "P2="))
                << QStringLiteral("后缓和曲线切距增长q2=") + R4(Val(h, "Q2="))
                << QStringLiteral("外矢距E=") + R4(Val(h, "W=")) << QStringLiteral("改正数D=") + R4(Val(h, "D="))
                << QStringLiteral("转角a=") + turn << QStringLiteral("前缓和曲线参数AA1=") + Num(Val(h, "AA1="))
                << QStringLiteral("后缓和曲线参数AA2=") + Num(Val(h, "AA2="));
        }
        break;
    }
    }
}

} // namespace

TOLinesSet GetRouteElementsBySegCount(const TOLines& route, bool& broken, int maxCount)
{
    broken = false;
    TOLinesSet out{TOLines()};
    const qsizetype n = route.size() - 1;
    qsizetype i = 1;
    while (i <= n && (maxCount <= 0 || out.size() <= maxCount)) {
        const qsizetype count = qsizetype(std::trunc(Val(route[i], "segCount=")));
        if (count <= 0) {
            broken = true;
            break;
        }
        TOLines e{TLine()};
        for (qsizetype j = i; j <= std::min(n, i + count - 1); ++j)
            e.append(route[j]);
        out.append(e);
        i += count;
    }
    return out;
}

TOLinesSet GetRouteElementsOfScope(const TOLines& route, const TUserDefPoint& p, int scope, int maxCount)
{
    bool broken = false;
    const TOLinesSet all = GetRouteElementsBySegCount(route, broken, maxCount);
    if (broken)
        return TOLinesSet{TOLines()};
    if (scope == 1)
        return all;
    for (qsizetype i = 1; i < all.size(); ++i)
        if (CurveSupport::LinesAtPoint(p, all[i]).size() > 1)
            return TOLinesSet{TOLines(), all[i]};
    return TOLinesSet{TOLines()};
}

QStringList RouteElementReport(const TOLines& route, const TUserDefPoint& p, int scope)
{
    const TOLinesSet e = GetRouteElementsOfScope(route, p, scope);
    QStringList out;
    const bool single = e.size() == 2;
    for (qsizetype i = 1; i < e.size(); ++i)
        ReportElement(route, e[i], int(i), single, out);
    return out;
}

TOLines RouteElementTangentLines(const TOLines& route, const TUserDefPoint& p, int scope)
{
    const int count = route.size() > 1 ? int(std::trunc(Val(route[1], "LineEleCount="))) : 0;
    const TOLinesSet e = GetRouteElementsOfScope(route, p, scope, count);
    TOLines o{TLine()};
    auto add = [&](const TUserDefPoint& a, const TUserDefPoint& b) { o.append(GetLineFromTwoPoint(a, b)); };
    for (qsizetype i = 1; i < e.size(); ++i) {
        const TLine& h = e[i][1];
        const int t = int(std::lround(Val(h, "tcType=")));
        if (t == 49) {
            add(GetLineStartPoint(h), GetLineEndPoint(h));
        } else if (t == 50) {
            add(GetLineStartPoint(h), GetLineMiddlePoint(h));
            add(GetLineMiddlePoint(h), GetLineEndPoint(h));
        } else if (t == 51 || t == 52) {
            const TUserDefPoint jd{Val(h, "jdx="), Val(h, "jdy=")};
            add(StartOf(e[i]), jd);
            add(jd, EndOf(e[i]));
        }
    }
    if (o.size() < 2)
        return o;
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kPolyLineKind;
        o[i].LineColor = 0xFF0000;
    }
    SetLineValue(o[1], QStringLiteral("isRoad="), 1);
    return o;
}
