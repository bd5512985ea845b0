#include "prestress/PrestressTendon.h"

#include "prestress/PsbDesignData.h"

#include "model/FrameModel.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>
#include <numbers>

using namespace FrameGeo;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double Value(const TLine& line, const char* key) { return GetLineValue(line, QString::fromLatin1(key)); }

// Polar angle of a point about the arc's centre.
double PolarAngle(const TLine& arc, const TUserDefPoint& p) { return std::atan2(p.Y - arc.po.Y, p.X - arc.po.X); }

// Sweep from the arc's start to p, in the arc's own sense, in [0, 2π).
double SweepTo(const TLine& arc, const TUserDefPoint& p)
{
    double d = PolarAngle(arc, p) - PolarAngle(arc, StartPoint(arc));
    if (arc.r < 0)
        d = -d;
    d = std::fmod(d, kTwoPi);
    if (d < 0)
        d += kTwoPi;
    return d;
}

double ArcSweep(const TLine& arc)
{
    const double s = SweepTo(arc, EndPoint(arc));
    return s == 0 ? kTwoPi : s;
}

// Crossings of the vertical x = X with one line.
QList<TUserDefPoint> CrossLine(const TLine& l, double X)
{
    QList<TUserDefPoint> r;
    const TUserDefPoint a = StartPoint(l), b = EndPoint(l);
    if (!IsCurvedLine(l)) {
        const double lo = std::min(a.X, b.X), hi = std::max(a.X, b.X);
        if (X < lo - 1e-9 || X > hi + 1e-9 || hi - lo < 1e-12)
            return r;
        const double t = (X - a.X) / (b.X - a.X);
        r.append({X, a.Y + t * (b.Y - a.Y)});
        return r;
    }
    const double R = std::abs(l.r), dx = X - l.po.X;
    if (std::abs(dx) > R + 1e-9)
        return r;
    const double h = std::sqrt(std::max(0.0, R * R - dx * dx));
    const double sweep = ArcSweep(l);
    for (double s : {h, -h}) {
        const TUserDefPoint p{X, l.po.Y + s};
        const double d = SweepTo(l, p);
        if (d <= sweep + 1e-9 || d >= kTwoPi - 1e-9)
            r.append(p);
        if (h == 0)
            break;
    }
    return r;
}

// The line cut to the part between its points p and q (p before q).
TLine CutLine(const TLine& l, const TUserDefPoint& p, const TUserDefPoint& q)
{
    TLine c = l;
    c.SetPoint(0, p);
    c.SetPoint(1, q);
    return c;
}

} // namespace

TPsbData GetPsbDataOfOlines(const TOLines& tendon)
{
    TPsbData d;
    if (tendon.size() < 2)
        return d;
    const TLine& l = tendon[1];
    d.mozu = Value(l, "mozu=");
    d.pianCha = Value(l, "pianCha=");
    d.sChi = Value(l, "sChi=");
    d.gN = Value(l, "gN=");
    d.kDia = Value(l, "kDia=");
    d.kzhiYingLi = Value(l, "kzhiYingLi=");
    d.HuiSuo = Value(l, "HuiSuo=");
    d.zlStage = Value(l, "zlStage=");
    d.zlType = Value(l, "zlType=");
    d.fullStage = Value(l, "fullStage=");
    d.isOutBeam = Value(l, "isOutBeam=");
    d.delStage = Value(l, "delStage=");
    d.secYs = Value(l, "secYs=");
    d.psbClass = int32_t(RoundHalfEven(Value(l, "psbClass=")));
    d.tubeClass = int32_t(RoundHalfEven(Value(l, "tubeClass=")));
    d.psbItemIndex = int32_t(RoundHalfEven(Value(l, "psbItemIndex=")));
    d.gshD = double(RoundHalfEven(Value(l, "gshD=")));
    d.gshuN = double(RoundHalfEven(Value(l, "gshuN=")));
    d.beginElement = int32_t(std::trunc(Value(l, "beginElement=")));
    const QString text = l.lineStr + l.pageName;
    const qsizetype a = text.indexOf(QLatin1Char('<')), b = text.indexOf(QLatin1Char('>'), a + 1);
    if (a >= 0 && b > a)
        d.psbName = text.mid(a + 1, b - a - 1);
    const TPsbDesignData steel = GetPsbDesignData(d.psbClass);
    d.ep = steel.Ep;
    d.Fpk = steel.Fpk;
    d.Fpd = steel.Fpd;
    d.Fpdp = steel.Fpdp;
    d.psbStr = steel.psbStr;
    d.pArea = steel.pA;
    d.pg = steel.pg;
    return d;
}

void SetPsbDataOfOlines(TOLines& tendon, TPsbData d)
{
    if (tendon.size() < 2)
        return;
    if (d.kDia == 0) {
        d.psbClass = 3;
        d.tubeClass = 0;
        d.mozu = 0.235;
        d.pianCha = 0.0015;
        d.sChi = 0.3;
        d.gN = 2;
        d.kDia = 80;
        d.kzhiYingLi = 1350;
        d.HuiSuo = 0.006;
        d.beginElement = 1;
        d.secYs = 0.2;
        d.zlStage = 1;
        d.fullStage = 1;
        d.delStage = 0;
        d.isOutBeam = 0;
        d.zlType = 0;
        d.psbName = QStringLiteral("N1");
        d.gshD = 9;
        d.gshuN = 19;
    }
    TLine& l = tendon[1];
    const auto set = [&l](const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); };
    set("mozu=", d.mozu);
    set("pianCha=", d.pianCha);
    set("sChi=", d.sChi);
    set("psbClass=", d.psbClass);
    set("tubeClass=", d.tubeClass);
    set("gN=", d.gN);
    set("kDia=", d.kDia);
    set("kzhiYingLi=", d.kzhiYingLi);
    set("HuiSuo=", d.HuiSuo);
    set("sgb=", d.zlStage);
    set("zlType=", d.zlType);
    set("isOutBeam=", d.isOutBeam);
    set("delStage=", d.delStage);
    set("fullStage=", d.fullStage);
    set("gshD=", d.gshD);
    set("gshuN=", d.gshuN);
    set("beginElement=", d.beginElement);
    set("secYs=", d.secYs);
    SetLineAngleBracketText(l, d.psbName);
    set("psbItemIndex=", d.psbItemIndex);
    for (qsizetype i = 1; i < tendon.size(); ++i)
        tendon[i].LineGroupUseType = kTendonKind;
}

double GetPsbTurnAngleToDistance(const TOLines& tendon, double x)
{
    if (tendon.size() < 2)
        return 0;
    const double X = StartPoint(tendon[1]).X + x;
    double theta = 0;
    for (qsizetype i = 1; i < tendon.size(); ++i) {
        const TLine& l = tendon[i];
        if (!IsCurvedLine(l))
            continue;
        const double full = ArcSweep(l);
        const double lo = std::min(StartPoint(l).X, EndPoint(l).X), hi = std::max(StartPoint(l).X, EndPoint(l).X);
        if (hi <= X + 1e-12)
            theta += full;
        else if (lo < X) {
            const QList<TUserDefPoint> c = CrossLine(l, X);
            if (!c.isEmpty())
                theta += std::min(full, SweepTo(l, c.first()));
        }
    }
    return theta;
}

QList<double> GetPsbEffectiveStressArray(const TOLines& tendon, double step)
{
    QList<double> out{0};
    if (tendon.size() < 2 || step <= 0)
        return out;
    const TPsbData d = GetPsbDataOfOlines(tendon);
    const double L = EndPoint(tendon.last()).X - StartPoint(tendon[1]).X;
    if (L <= 0)
        return out;
    const double thetaAll = GetPsbTurnAngleToDistance(tendon, L);
    const double mu = d.mozu, k = d.pianCha, s0 = d.kzhiYingLi;
    // Stress after friction, served from the left end (or the right end).
    auto sigmaLeft = [&](double x) { return s0 * std::exp(-(mu * GetPsbTurnAngleToDistance(tendon, x) + k * x)); };
    auto sigmaRight = [&](double x) {
        return s0 * std::exp(-(mu * (thetaAll - GetPsbTurnAngleToDistance(tendon, L - x)) + k * x));
    };
    const int type = int(d.zlType);
    auto fromRight = [&](double x) { return type == 2 || (type == 0 && x > L / 2); };
    // Anchorage draw-in influence length from one end, limited to `limit`.
    auto influence = [&](bool left, double limit) {
        if (d.HuiSuo <= 0 || d.ep <= 0)
            return 0.0;
        auto sig = [&](double x) { return left ? sigmaLeft(x) : sigmaRight(x); };
        const double sa = sig(limit);
        double sum = 0;
        const int n = int(std::trunc(limit / 0.3));
        for (int i = 0; i < n; ++i) {
            const double x1 = 0.3 * i, x2 = 0.3 * (i + 1);
            sum += ((sig(x1) - sa) + (sig(x2) - sa)) / 2 / d.ep * 0.3 * 2;
            if (sum - d.HuiSuo > 0)
                return (x1 + x2) / 2;
        }
        return limit;
    };
    double leftL = 0, rightL = 0;
    if (type == 0)
        leftL = rightL = influence(true, L / 2);
    else if (type == 1)
        leftL = influence(true, L);
    else if (type == 2)
        rightL = influence(false, L);
    const int n = std::max(1, int(std::trunc(L / step)));
    for (int i = 0; i <= n; ++i) {
        const double x = i * (L / n);
        double friction, anchorage = 0;
        if (fromRight(x)) {
            const double xr = L - x;
            friction = s0 - sigmaRight(xr);
            if (xr <= rightL && rightL > 0)
                anchorage = 2 * (sigmaRight(xr) - sigmaRight(rightL));
        } else {
            friction = s0 - sigmaLeft(x);
            if (x <= leftL && leftL > 0)
                anchorage = 2 * (sigmaLeft(x) - sigmaLeft(leftL));
        }
        out.append(s0 - friction - anchorage);
    }
    return out;
}

TOLines GetOlinesWithFillets(const TOLines& o)
{
    if (o.size() < 3)
        return o;
    TOLines out{TLine()};
    TLine current = o[1];
    for (qsizetype i = 2; i < o.size(); ++i) {
        const TLine next = o[i];
        const double r = Value(o[i - 1], "r2=");
        if (r <= 0 || IsCurvedLine(current) || IsCurvedLine(next)) {
            out.append(current);
            current = next;
            continue;
        }
        const TUserDefPoint v = EndPoint(current);
        const double t1 = Angle(current), t2 = Angle(next);
        const double turn = AngleDifference(t2, t1);
        if (std::abs(turn) < 1e-9) {
            out.append(current);
            current = next;
            continue;
        }
        const double d = r * std::tan(std::abs(turn) / 2);
        if (d >= Length(current) || d >= Length(next)) {
            out.append(current);
            current = next;
            continue;
        }
        const TUserDefPoint a{v.X - d * std::cos(t1), v.Y - d * std::sin(t1)};
        const TUserDefPoint b{v.X + d * std::cos(t2), v.Y + d * std::sin(t2)};
        // The centre lies on the inner side of the turn, r from the first tangent point.
        const double side = turn > 0 ? 1 : -1;
        TLine arc = current;
        arc.SetPoint(0, a);
        arc.SetPoint(1, b);
        arc.po = {a.X - side * r * std::sin(t1), a.Y + side * r * std::cos(t1)};
        arc.r = side * r;
        current.SetPoint(1, a);
        out.append(current);
        out.append(arc);
        current = next;
        current.SetPoint(0, b);
    }
    out.append(current);
    return out;
}

TOLines RebuildPsbOlines(const TOLines& tendon)
{
    if (tendon.size() < 2 || Value(tendon[1], "csCount=") > 0)
        return tendon;
    TOLines out = GetOlinesWithFillets(tendon);
    SetLineValue(out[1], QStringLiteral("csCount="), double(out.size() - 1));
    SetLineValue(out[1], QStringLiteral("LineCount="), 0);
    return out;
}

double GetPsbHorizontalLength(TOLines& tendon)
{
    if (tendon.size() < 2)
        return 0;
    const double L = EndPoint(tendon.last()).X - StartPoint(tendon[1]).X;
    if (L >= 0)
        return L;
    // The tendon's data stay on line 1.
    tendon = GetReversedOlines(tendon);
    std::swap(tendon[1].lineStr, tendon.last().lineStr);
    std::swap(tendon[1].pageName, tendon.last().pageName);
    return -L;
}

TOLines UnfoldOlinesToStraight(const TOLines& o)
{
    TOLines out{TLine()};
    if (o.size() < 2)
        return TOLines();
    TUserDefPoint at = StartPoint(o[1]);
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine l = o[i];
        const double len = Length(l);
        l.SetPoint(0, at);
        at = {at.X + len, at.Y};
        l.SetPoint(1, at);
        l.r = 0;
        l.po = {};
        out.append(l);
    }
    return out;
}

TPointsSet GetVerticalCrossPoints(const TOLines& o, double X)
{
    TPointsSet r;
    for (qsizetype i = 1; i < o.size(); ++i)
        for (const TUserDefPoint& p : CrossLine(o[i], X)) {
            bool known = false;
            for (const TUserDefPoint& q : r)
                known = known || IsSamePoint(p, q);
            if (!known)
                r.append(p);
        }
    return r;
}

TOLines GetOlinesPartBetweenVerticals(const TOLines& o, double x1, double x2)
{
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        const TUserDefPoint a = StartPoint(l), b = EndPoint(l);
        if (std::max(a.X, b.X) <= x1 + 1e-12 || std::min(a.X, b.X) >= x2 - 1e-12)
            continue;
        TUserDefPoint p = a, q = b;
        if (a.X < x1) {
            const QList<TUserDefPoint> c = CrossLine(l, x1);
            if (!c.isEmpty())
                p = c.first();
        }
        if (b.X > x2) {
            const QList<TUserDefPoint> c = CrossLine(l, x2);
            if (!c.isEmpty())
                q = c.first();
        }
        if (out.isEmpty())
            out.append(TLine());
        out.append(CutLine(l, p, q));
    }
    return out;
}
