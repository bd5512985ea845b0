#include "prestress/PrestressTendon.h"

#include "prestress/PsbDesignData.h"

#include "model/FrameModel.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoPrimitives.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/NumberText.h"
#include "records/PropertyNumberScan.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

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

namespace {

// The tendon's name as its angle-bracket text gives it.
QString TendonName(const TLine& l)
{
    const QString text = WholeLineText(l);
    const qsizetype a = text.indexOf(QLatin1Char('<')), b = text.indexOf(QLatin1Char('>'), a + 1);
    return a >= 0 && b > a ? text.mid(a + 1, b - a - 1) : QString();
}

// A whole-number key of the record, rounded (or truncated) as the record
// keeps it; a value that an int cannot hold is refused by name, never wrapped.
int WholeKey(const TLine& l, const char* key, bool truncate = false)
{
    const double v = Value(l, key);
    const double w = truncate ? std::trunc(v) : std::nearbyint(v);
    int result = 0;
    if (!TryTruncToInt(w, result))
        throw TarvolaError(QStringLiteral("钢束%1的\"%2\"%3超出整数范围，钢束数据有误!")
                               .arg(TendonName(l), QLatin1String(key), FloatToStr(v)));
    return result;
}

} // namespace

double GetTendonStage(const TLine& l)
{
    const QString text = NumericText(l);
    if (FindNumericKey(text, QLatin1StringView(PsbKey::sgb)) >= 0)
        return Value(l, PsbKey::sgb);
    // Only a key of its own: "xzlStage=" is another key (a number before
    // the key ends where the key starts).
    const QLatin1StringView key(PsbKey::zlStage);
    for (qsizetype p = text.indexOf(key); p >= 0; p = text.indexOf(key, p + 1)) {
        if (p > 0 && (text[p - 1].isLetter() || text[p - 1] == QLatin1Char('_')))
            continue;
        const qsizetype from = p + key.size(), n = ReadNumberLength(text, from);
        double v = 0;
        return n > 0 && TryStrToFloat(text.mid(from, n), v) ? v : 0;
    }
    return 0;
}

TPsbData GetPsbDataOfLine(const TLine& l)
{
    TPsbData d;
    d.mozu = Value(l, PsbKey::mozu);
    d.pianCha = Value(l, PsbKey::pianCha);
    d.sChi = Value(l, PsbKey::sChi);
    d.gN = Value(l, PsbKey::gN);
    d.kDia = Value(l, PsbKey::kDia);
    d.kzhiYingLi = Value(l, PsbKey::kzhiYingLi);
    d.HuiSuo = Value(l, PsbKey::HuiSuo);
    d.zlStage = GetTendonStage(l);
    d.zlType = Value(l, PsbKey::zlType);
    d.fullStage = Value(l, PsbKey::fullStage);
    d.isOutBeam = Value(l, PsbKey::isOutBeam);
    d.delStage = Value(l, PsbKey::delStage);
    d.secYs = Value(l, PsbKey::secYs);
    d.psbClass = WholeKey(l, PsbKey::psbClass);
    d.tubeClass = WholeKey(l, PsbKey::tubeClass);
    d.psbItemIndex = WholeKey(l, PsbKey::psbItemIndex);
    d.gshD = WholeKey(l, PsbKey::gshD);
    d.gshuN = WholeKey(l, PsbKey::gshuN);
    d.beginElement = WholeKey(l, PsbKey::beginElement, true);
    d.psbName = TendonName(l);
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

TPsbData GetPsbDataOfOlines(const TOLines& tendon)
{
    return tendon.size() < 2 ? TPsbData() : GetPsbDataOfLine(tendon[1]);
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
        // 0.75·fpk of the default class 3 (fpk 1720), the highest control
        // stress of strands.
        d.kzhiYingLi = 1290;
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
    set(PsbKey::mozu, d.mozu);
    set(PsbKey::pianCha, d.pianCha);
    set(PsbKey::sChi, d.sChi);
    set(PsbKey::psbClass, d.psbClass);
    set(PsbKey::tubeClass, d.tubeClass);
    set(PsbKey::gN, d.gN);
    set(PsbKey::kDia, d.kDia);
    set(PsbKey::kzhiYingLi, d.kzhiYingLi);
    set(PsbKey::HuiSuo, d.HuiSuo);
    set(PsbKey::sgb, d.zlStage);
    set(PsbKey::zlType, d.zlType);
    set(PsbKey::isOutBeam, d.isOutBeam);
    set(PsbKey::delStage, d.delStage);
    set(PsbKey::fullStage, d.fullStage);
    set(PsbKey::gshD, d.gshD);
    set(PsbKey::gshuN, d.gshuN);
    set(PsbKey::beginElement, d.beginElement);
    set(PsbKey::secYs, d.secYs);
    SetLineAngleBracketText(l, d.psbName);
    set(PsbKey::psbItemIndex, d.psbItemIndex);
    for (qsizetype i = 1; i < tendon.size(); ++i)
        tendon[i].LineGroupUseType = kTendonKind;
}

namespace {

const QString kBadTendonText = QStringLiteral("预应力钢束数据有误，操作失败!");

// θ(x) when the vertical at x (within 100 above and below the start) meets
// the tendon exactly once; otherwise `ok` is cleared and θ is 0.
double TurnAngle(const TOLines& tendon, double x, bool& ok)
{
    if (tendon.size() < 2)
        return 0;
    const TUserDefPoint start = StartPoint(tendon[1]);
    const double X = start.X + x;
    int crossings = 0;
    for (const TUserDefPoint& c : GetVerticalCrossPoints(tendon, X))
        crossings += std::abs(c.Y - start.Y) <= 100 + 1e-9;
    if (crossings != 1) {
        ok = false;
        return 0;
    }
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

void WarnBadTendon() { CalcWarning(kBadTendonText, MB_OKCANCEL | MB_ICONWARNING); }

} // namespace

double GetPsbTurnAngleToDistance(const TOLines& tendon, double x)
{
    bool ok = true;
    const double theta = TurnAngle(tendon, x, ok);
    if (!ok)
        WarnBadTendon();
    return theta;
}

namespace {

// The tendon's friction profile: σ(d) = σcon·e^−(μθ + kd) at the horizontal
// distance d from either end; the tendon runs left to right.
struct TFrictionProfile
{
    const TOLines& tendon;
    double L, mu, k, s0;
    // Set when a station's θ found no single crossing (θ 0 there); the
    // caller warns once for the whole calculation.
    mutable bool bad = false;
    double thetaAll;

    TFrictionProfile(const TOLines& t, double length, double mu_, double k_, double s0_)
        : tendon(t), L(length), mu(mu_), k(k_), s0(s0_), thetaAll(Theta(length))
    {}
    double Theta(double x) const
    {
        bool ok = true;
        const double theta = TurnAngle(tendon, x, ok);
        bad = bad || !ok;
        return theta;
    }
    // One warning when some station had no single crossing.
    void WarnIfBad() const
    {
        if (bad)
            WarnBadTendon();
        bad = false;
    }
    // Exponent μθ + kd from the left end to x.
    double LeftExponent(double x) const { return mu * Theta(x) + k * x; }
    double Sigma(bool left, double d) const
    {
        if (left)
            return s0 * std::exp(-LeftExponent(d));
        return s0 * std::exp(-(mu * (thetaAll - Theta(L - d)) + k * d));
    }
};

// The tendon as the loss routines read it: running left to right.
TOLines LeftToRight(const TOLines& tendon)
{
    TOLines t = tendon;
    GetPsbHorizontalLength(t);
    return t;
}

double HorizontalLength(const TOLines& t)
{
    return t.size() < 2 ? 0 : std::abs(EndPoint(t.last()).X - StartPoint(t[1]).X);
}

// Where the friction profiles from both ends meet: μθ(x) + kx equals half of
// its value over the whole tendon (bisection; the exponent never decreases).
double MeetingPoint(const TFrictionProfile& p)
{
    const double half = (p.mu * p.thetaAll + p.k * p.L) / 2;
    if (!(half > 0))
        return p.L / 2;
    double lo = 0, hi = p.L;
    for (int i = 0; i < 60 && hi - lo > 1e-9; ++i) {
        const double mid = (lo + hi) / 2;
        (p.LeftExponent(mid) < half ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Where the profile from one end changes piece: the ends of the tendon's
// lines as distances from that end, within [0, limit], in order.
QList<double> PieceEnds(const TFrictionProfile& p, bool left, double limit)
{
    QList<double> ends{0, limit};
    const double x0 = StartPoint(p.tendon[1]).X;
    for (qsizetype i = 1; i < p.tendon.size(); ++i)
        for (const TUserDefPoint& q : {StartPoint(p.tendon[i]), EndPoint(p.tendon[i])}) {
            const double d = left ? q.X - x0 : p.L - (q.X - x0);
            if (d > 0 && d < limit)
                ends.append(d);
        }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end(), [](double a, double b) { return b - a < 1e-12; }), ends.end());
    return ends;
}

// ∫ σ over [a, b] within one piece, σ(a) = sa. On a straight θ is constant
// and σ is an exponential of the distance: its closed form. On an arc θ is
// the closed-form sweep to the crossing and σ is smooth: 10-point
// Gauss-Legendre on parts of at most 0.25 m, exact to rounding for the
// radii of tendon curves.
double PieceIntegral(const TFrictionProfile& p, bool left, double a, double b, double sa, bool straight)
{
    const double h = b - a;
    if (!(h > 0))
        return 0;
    if (straight)
        return p.k * h > 1e-12 ? sa * -std::expm1(-p.k * h) / p.k : sa * h * (1 - p.k * h / 2);
    static constexpr double node[] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244, 0.8650633666889845,
                                      0.9739065285171717};
    static constexpr double weight[] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820, 0.1494513491505806,
                                        0.0666713443086881};
    const int parts = std::max(1, int(std::ceil(h / 0.25 - 1e-9)));
    const double w = h / parts;
    double sum = 0;
    for (int j = 0; j < parts; ++j) {
        const double mid = a + (j + 0.5) * w;
        for (int i = 0; i < 5; ++i)
            sum += weight[i] * (p.Sigma(left, mid - node[i] * w / 2) + p.Sigma(left, mid + node[i] * w / 2));
    }
    return sum * w / 2;
}

// Draw-in of one end: the influence length within `limit` and the uniform
// loss over the limit of the draw-in left over there. The area
// A(l) = 2·(∫₀^l σ − l·σ(l)) grows with l; it is integrated piece by piece
// (straights and arcs of the tendon) and the piece where it reaches ΔL·Ep is
// bisected.
std::pair<double, double> InfluenceLength(const TFrictionProfile& p, bool left, double limit, double ep, double dL)
{
    if (!(dL > 0) || !(ep > 0) || !(limit > 0))
        return {0, 0};
    const double target = dL * ep; // ∫ loss dx, MPa·m
    const QList<double> ends = PieceEnds(p, left, limit);
    double integral0 = 0, s0 = p.Sigma(left, 0);
    for (qsizetype j = 1; j < ends.size(); ++j) {
        const double x0 = ends[j - 1], x1 = ends[j], s1 = p.Sigma(left, x1);
        // θ grows along an arc and stays on a straight.
        const double rise = p.mu * (p.Theta(left ? x1 : p.L - x1) - p.Theta(left ? x0 : p.L - x0));
        const bool straight = std::abs(rise) < 1e-14;
        const auto sigma = [&](double l) { return straight ? s0 * std::exp(-p.k * (l - x0)) : p.Sigma(left, l); };
        const double integral1 = integral0 + PieceIntegral(p, left, x0, x1, s0, straight);
        if (2 * (integral1 - x1 * s1) >= target) {
            double lo = x0, hi = x1;
            for (int i = 0; i < 100 && hi - lo > 1e-13 * std::max(1.0, hi); ++i) {
                const double l = (lo + hi) / 2;
                const double area = 2 * (integral0 + PieceIntegral(p, left, x0, l, s0, straight) - l * sigma(l));
                (area < target ? lo : hi) = l;
            }
            return {(lo + hi) / 2, 0};
        }
        integral0 = integral1;
        s0 = s1;
    }
    return {limit, (target - 2 * (integral0 - limit * s0)) / limit};
}

int TensionType(const TPsbData& d) { return int(d.zlType); }

// True when the left end serves x.
bool LeftServes(const TPsbData& d, double x)
{
    const int type = TensionType(d);
    return type == 1 || (type == 0 && x <= d.meetX);
}

double FrictionLoss(const TFrictionProfile& p, const TPsbData& d, double x)
{
    const bool left = LeftServes(d, x);
    return p.s0 - p.Sigma(left, left ? x : p.L - x);
}

double AnchorageLoss(const TFrictionProfile& p, const TPsbData& d, double x)
{
    const bool left = LeftServes(d, x);
    const double at = left ? x : p.L - x;
    const double lf = left ? d.leftLoss2MaGuLength : d.RightLoss2MaGuLength;
    const double uniform = left ? d.leftLoss2Uniform : d.rightLoss2Uniform;
    const double varying = lf > 0 && at <= lf ? 2 * (p.Sigma(left, at) - p.Sigma(left, lf)) : 0;
    return varying + uniform;
}

void SetLossTerms(const TFrictionProfile& p, TPsbData& d)
{
    d.horL = p.L;
    d.totalLength = 0;
    for (qsizetype i = 1; i < p.tendon.size(); ++i)
        d.totalLength += Length(p.tendon[i]);
    d.leftLoss2MaGuLength = d.RightLoss2MaGuLength = d.leftLoss2Uniform = d.rightLoss2Uniform = 0;
    const int type = TensionType(d);
    d.meetX = type == 0 ? MeetingPoint(p) : type == 1 ? p.L : 0;
    if (type == 0 || type == 1)
        std::tie(d.leftLoss2MaGuLength, d.leftLoss2Uniform) = InfluenceLength(p, true, d.meetX, d.ep, d.HuiSuo);
    if (type == 0 || type == 2)
        std::tie(d.RightLoss2MaGuLength, d.rightLoss2Uniform) =
            InfluenceLength(p, false, p.L - d.meetX, d.ep, d.HuiSuo);
}

TFrictionProfile Profile(const TOLines& t, const TPsbData& d, double L)
{
    return TFrictionProfile(t, L, d.mozu, d.pianCha, d.kzhiYingLi);
}

// Positions and losses (friction, anchorage or both) at the stations.
enum class TLossKind
{
    Friction,
    Anchorage,
    Both
};

void LossArrays(const TOLines& tendon, double step, TLossKind kind, QList<double>& positions, QList<double>& losses,
                TPsbData* record = nullptr)
{
    positions = {0};
    losses = {0};
    if (tendon.size() < 2 || !(step > 0))
        return;
    const TOLines t = LeftToRight(tendon);
    TPsbData d = GetPsbDataOfOlines(t);
    const double L = HorizontalLength(t);
    if (!(L > 0))
        return;
    const TFrictionProfile p = Profile(t, d, L);
    SetLossTerms(p, d);
    // A step longer than the tendon gives its two ends.
    const int n = std::max(1, int(std::trunc(L / step)));
    positions.reserve(n + 2);
    losses.reserve(n + 2);
    for (int i = 0; i <= n; ++i) {
        const double x = i * (L / n);
        double loss = 0;
        if (kind != TLossKind::Anchorage)
            loss += FrictionLoss(p, d, x);
        if (kind != TLossKind::Friction)
            loss += AnchorageLoss(p, d, x);
        positions.append(x);
        losses.append(loss);
    }
    p.WarnIfBad();
    if (record)
        *record = d;
}

} // namespace

void SetPsbLossTerms(const TOLines& tendon, TPsbData& data)
{
    const TOLines t = LeftToRight(tendon);
    const TFrictionProfile p = Profile(t, data, HorizontalLength(t));
    SetLossTerms(p, data);
    p.WarnIfBad();
}

double GetPsbFrictionLossAt(const TOLines& tendon, const TPsbData& data, double x)
{
    const TOLines t = LeftToRight(tendon);
    const TFrictionProfile p = Profile(t, data, data.horL > 0 ? data.horL : HorizontalLength(t));
    const double loss = FrictionLoss(p, data, x);
    p.WarnIfBad();
    return loss;
}

double GetPsbAnchorageLossAt(const TOLines& tendon, const TPsbData& data, double x)
{
    const TOLines t = LeftToRight(tendon);
    const TFrictionProfile p = Profile(t, data, data.horL > 0 ? data.horL : HorizontalLength(t));
    const double loss = AnchorageLoss(p, data, x);
    p.WarnIfBad();
    return loss;
}

double GetPsbAnchorageInfluenceLength(const TOLines& tendon, bool left, double limit, double k, double mu, double ep,
                                      double dL, double sigmaCon, double* uniform)
{
    const TOLines t = LeftToRight(tendon);
    const TFrictionProfile p(t, HorizontalLength(t), mu, k, sigmaCon);
    const auto [lf, u] = InfluenceLength(p, left, limit, ep, dL);
    p.WarnIfBad();
    if (uniform)
        *uniform = u;
    return lf;
}

void GetPsbFrictionLossArray(const TOLines& tendon, double step, QList<double>& positions, QList<double>& losses)
{
    LossArrays(tendon, step, TLossKind::Friction, positions, losses);
}

void GetPsbAnchorageLossArray(const TOLines& tendon, double step, QList<double>& positions, QList<double>& losses)
{
    LossArrays(tendon, step, TLossKind::Anchorage, positions, losses);
}

QList<double> GetPsbFrictionLossValues(const TOLines& tendon, double step)
{
    QList<double> x, loss;
    GetPsbFrictionLossArray(tendon, step, x, loss);
    return loss;
}

QList<double> GetPsbAnchorageLossValues(const TOLines& tendon, double step)
{
    QList<double> x, loss;
    GetPsbAnchorageLossArray(tendon, step, x, loss);
    return loss;
}

QList<double> GetPsbEffectiveStressArray(const TOLines& tendon, double step)
{
    QList<double> x, loss;
    TPsbData d;
    LossArrays(tendon, step, TLossKind::Both, x, loss, &d);
    for (qsizetype i = 1; i < loss.size(); ++i)
        loss[i] = d.kzhiYingLi - loss[i];
    return loss;
}

TNetSectionTerms CalcInitialStagePsbTerms(double A, double I, double c, double y, double a, double e)
{
    TNetSectionTerms n;
    n.An = A - a;
    if (!(n.An > 0))
        throw TarvolaError(QStringLiteral("孔道面积不小于截面面积，无法计算净截面!"));
    n.yn = (A * y - a * (y + e)) / n.An;
    n.In = I - a * e * e - n.An * (n.yn - y) * (n.yn - y);
    n.cn = c + y - n.yn;
    return n;
}

TOLines GetPsbOlinesWithFillets(const TOLines& o)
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
    TOLines out = GetPsbOlinesWithFillets(tendon);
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
