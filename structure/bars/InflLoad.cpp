#include "InflLoad.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

#include "VehicleTables.inc"

constexpr double kTol = 1e-9;
// 50 000 grid steps: longer lines are not bridge influence lines.
constexpr double kMaxLineLength = 10000;
constexpr int kGridLead = 20; // nodes before the line's start (4 m)

template <typename Row, size_t N>
const Row* FindRow(const Row (&rows)[N], int cls)
{
    for (const Row& r : rows)
        if (r.cls == cls)
            return &r;
    return nullptr;
}

// Grid position of a node in the pass's coordinate.
double NodeX(int node) { return (node - 1) * kInflGridStep - 4; }

} // namespace

const TVehicleDiagramRow* VehicleDiagramRow(int cls) { return FindRow(kVehicleDiagramRows, cls); }

void TinflLoad::influnceLineLoadInitia(const QList<double>& inflX0, const QList<QList<double>>& inflV0, int jtCount0,
                                       int ldType0)
{
    const QString bad = QStringLiteral("影响线数据有误，无法加载！");
    if (jtCount0 < 1 || inflX0.size() < jtCount0 + 2 || inflV0.size() < jtCount0 + 2)
        throw TarvolaError(bad);
    for (int k = 1; k <= jtCount0 + 1; ++k) {
        if (!std::isfinite(inflX0[k]) || (k > 1 && inflX0[k] < inflX0[k - 1]))
            throw TarvolaError(bad);
        for (double v : inflV0[k])
            if (!std::isfinite(v))
                throw TarvolaError(bad);
    }
    if (inflX0[1] < 0 || inflX0[jtCount0 + 1] > kMaxLineLength)
        throw TarvolaError(QStringLiteral("影响线长度超出范围（0～10000m），无法加载！"));
    inflX = inflX0.mid(0, jtCount0 + 2);
    inflV = inflV0.mid(0, jtCount0 + 2);
    jtCount = jtCount0;
    ldType = ldType0;
    inflL = inflX[jtCount + 1];
    const int b = int(std::floor(inflL / kInflGridStep + kTol));
    ndCount = (std::abs(b * kInflGridStep - inflL) <= kTol ? b : b + 1) + 2 * kGridLead;
    lightCarNumberMax = int(RoundHalfEven((inflL + 4) / 19)) + 101;
    for (int c = 0; c < 7; ++c) {
        slopeStart[c].clear();
        slopeEnd[c].clear();
    }
    ldDatas = {};
    ldData1 = {};
    ldData2 = {};
    for (TUxS* u : {&ldDatas.paData.u1, &ldDatas.naData.u1, &ldData1.u1, &ldData2.u1})
        u->resize(ndCount + 2);
}

void TinflLoad::SetIntervalSlopes(int ilxh, const QList<double>& start, const QList<double>& end)
{
    if (ilxh < 1 || ilxh > 6)
        return;
    slopeStart[ilxh] = start;
    slopeEnd[ilxh] = end;
}

bool TinflLoad::hasCubics(int ilxh) const
{
    const QList<double>&a = slopeStart[ilxh], &b = slopeEnd[ilxh];
    for (int k = 1; k <= jtCount && k < a.size() && k < b.size(); ++k)
        if (std::isfinite(a[k]) && std::isfinite(b[k]))
            return true;
    return false;
}

double TinflLoad::GetInterpoplate(double x, double x1, double x2, double v1, double v2)
{
    return v1 + (x - x1) / (x2 - x1) * (v2 - v1);
}

double TinflLoad::GetInflValueAt(double x, int ilxh) const
{
    if (!isForwardLoad)
        x = inflL - x;
    if (x < -kTol || x > inflL + kTol || ilxh < 1 || inflX.size() < jtCount + 2)
        return 0;
    const double sign = isPositiveLoad ? 1 : -1;
    auto value = [&](int k) {
        const QList<double>& row = inflV[k];
        return ilxh < row.size() ? sign * row[ilxh] : 0.0;
    };
    // At a point of the line its value; at a jump the larger of the two.
    // The points are in ascending order: the first one not before x - kTol.
    const auto first = std::lower_bound(inflX.begin() + 1, inflX.begin() + jtCount + 2, x - kTol);
    int k = int(first - inflX.begin());
    bool atPoint = false;
    double best = 0;
    for (int i = k; i <= jtCount + 1 && inflX[i] <= x + kTol; ++i) {
        best = atPoint ? std::max(best, value(i)) : value(i);
        atPoint = true;
    }
    if (atPoint)
        return best;
    --k; // inflX[k] < x < inflX[k + 1]
    if (k < 1 || k > jtCount)
        return 0;
    const double x1 = inflX[k], x2 = inflX[k + 1];
    const QList<double>&ms = slopeStart[ilxh < 7 ? ilxh : 0], &me = slopeEnd[ilxh < 7 ? ilxh : 0];
    const double none = std::numeric_limits<double>::quiet_NaN();
    const double m1 = k < ms.size() ? ms[k] : none, m2 = k < me.size() ? me[k] : none;
    if (!std::isfinite(m1) || !std::isfinite(m2))
        return GetInterpoplate(x, x1, x2, value(k), value(k + 1));
    // The cubic Hermite interpolant of the ends' ordinates and slopes.
    const double h = x2 - x1, t = (x - x1) / h, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * value(k) + (t3 - 2 * t2 + t) * h * sign * m1 + (3 * t2 - 2 * t3) * value(k + 1) +
           (t3 - t2) * h * sign * m2;
}

double TinflLoad::GetNodeInflValue(int node, int ilxh) const { return GetInflValueAt(NodeX(node), ilxh); }

void TinflLoad::GetLightCarAxleLoad(double& pMax, double& pMin) const
{
    const TLightVehicleRow* r = FindRow(kLightVehicleRows, ldType);
    pMax = r ? r->pMax : 0;
    pMin = r ? r->pMin : 0;
}

void TinflLoad::GetHeavyCarAxleLoad(std::array<double, 5>& p) const
{
    p.fill(0);
    if (ldType == 5) {
        p = selfP;
        return;
    }
    if (const THeavyVehicleRow* r = FindRow(kHeavyVehicleRows, ldType))
        std::copy(std::begin(r->p), std::end(r->p), p.begin());
}

void TinflLoad::GetHeavyCarAxleLoadDis(std::array<int, 4>& s) const
{
    s.fill(0);
    if (ldType == 5) {
        for (int k = 0; k < 4; ++k)
            s[k] = std::isfinite(selfX[k]) ? int(std::trunc(selfX[k] / kInflGridStep + kTol)) : 0;
        return;
    }
    if (const THeavyVehicleRow* r = FindRow(kHeavyVehicleRows, ldType))
        std::copy(std::begin(r->s), std::end(r->s), s.begin());
}

std::array<double, 5> TinflLoad::GetHeavyCarAxleOffsets() const
{
    std::array<double, 5> off{};
    if (ldType == 5) {
        // The custom vehicle stands at its own spacings, not at grid steps.
        for (int k = 1; k < 5; ++k)
            off[k] = off[k - 1] + (std::isfinite(selfX[k - 1]) ? std::max(0.0, selfX[k - 1]) : 0.0);
        return off;
    }
    std::array<int, 4> s;
    GetHeavyCarAxleLoadDis(s);
    int steps = 0;
    for (int k = 1; k < 5; ++k) {
        steps += s[k - 1];
        off[k] = steps * kInflGridStep;
    }
    return off;
}

void TinflLoad::GetLeftAndRightDis(int& leftDis, int& rightDis) const
{
    const TVehicleGapRow* r = FindRow(kVehicleGapRows, ldType);
    leftDis = r ? r->leftDis : 0;
    rightDis = r ? r->rightDis : 0;
}

double TinflLoad::GetlightCarLoadValue(int node, int ilxh) const
{
    double pMax, pMin;
    GetLightCarAxleLoad(pMax, pMin);
    return pMax * GetNodeInflValue(node, ilxh) + pMin * GetNodeInflValue(node + 20, ilxh);
}

double TinflLoad::GetHeavyCarLoadValue(double x, int ilxh) const
{
    std::array<double, 5> p;
    GetHeavyCarAxleLoad(p);
    const std::array<double, 5> off = GetHeavyCarAxleOffsets();
    double v = 0;
    for (int k = 0; k < 5; ++k)
        if (p[k] != 0)
            v += p[k] * GetInflValueAt(x + off[k], ilxh);
    return v;
}

void TinflLoad::lightTables(int ilxh, QList<double>& pre, QList<double>& suf) const
{
    const int n = ndCount;
    pre = QList<double>(n + 2, 0.0);
    suf = QList<double>(n + 2, 0.0);
    if (!hasLightCars())
        return;
    QList<double> lv(n + 2, 0.0);
    for (int k = 1; k <= n; ++k)
        lv[k] = GetlightCarLoadValue(k, ilxh);
    // Running maxima of columns at least 95 nodes apart; a vehicle counts
    // only where it strictly raises the maximum, so "no vehicle" is 0.
    for (int k = 1; k <= n; ++k)
        pre[k] = std::max(pre[k - 1], lv[k] + (k > kLightCarSpacingNodes ? pre[k - kLightCarSpacingNodes] : 0.0));
    for (int k = n; k >= 1; --k)
        suf[k] = std::max(suf[k + 1], lv[k] + (k + kLightCarSpacingNodes <= n ? suf[k + kLightCarSpacingNodes] : 0.0));
}

TldData TinflLoad::PositiveAreaLoad(int ilxh)
{
    if (ilxh < 1 || ilxh > 6)
        throw TarvolaError(QStringLiteral("影响线分量号应为1～6！"));
    std::array<double, 5> p;
    GetHeavyCarAxleLoad(p);
    const std::array<double, 5> off = GetHeavyCarAxleOffsets();
    int leftDis, rightDis;
    GetLeftAndRightDis(leftDis, rightDis);
    const int n = ndCount;

    auto pass = [&](bool forward) {
        isForwardLoad = forward;
        QList<double> pre, suf;
        lightTables(ilxh, pre, suf);
        // Heavy positions: every grid node, and every position that puts an
        // axle on a point of the line (the total is linear in between).
        QList<double> xs;
        for (int h = 1; h <= n; ++h)
            xs.append(NodeX(h));
        for (int k = 1; k <= jtCount + 1; ++k) {
            const double a = forward ? inflX[k] : inflL - inflX[k];
            for (int i = 0; i < 5; ++i)
                if (p[i] != 0 && a - off[i] >= NodeX(1) - kTol)
                    xs.append(a - off[i]);
        }
        std::sort(xs.begin(), xs.end());
        if (hasCubics(ilxh)) {
            // Between two neighbouring positions no axle passes a point of
            // the line or a grid node, so the light vehicles stay and the
            // axles' total is one cubic: its level points there are tried
            // too. The cubic is fixed by four values inside the interval.
            QList<double> level;
            for (qsizetype i = 0; i + 1 < xs.size(); ++i) {
                const double a = xs[i], h = xs[i + 1] - a;
                if (h <= 1e-6)
                    continue;
                double y[4];
                for (int j = 0; j < 4; ++j)
                    y[j] = GetHeavyCarLoadValue(a + h * (2 * j + 1) / 8, ilxh);
                // Over s = (8 (x - a) / h - 1) / 2, at s = 0..3: the Newton form
                // y0 + d1 s + d2 s(s-1)/2 + d3 s(s-1)(s-2)/6 of the forward
                // differences, its derivative A s^2 + B s + C.
                const double d1 = y[1] - y[0], d2 = y[2] - 2 * y[1] + y[0], d3 = y[3] - 3 * y[2] + 3 * y[1] - y[0];
                const double A = d3 / 2, B = d2 - d3, C = d1 - d2 / 2 + d3 / 3;
                double roots[2];
                int count = 0;
                if (std::abs(A) > 1e-14 * (std::abs(B) + std::abs(C))) {
                    const double disc = B * B - 4 * A * C;
                    if (disc >= 0) {
                        const double q = -(B + std::copysign(std::sqrt(disc), B)) / 2;
                        roots[count++] = q / A;
                        if (q != 0)
                            roots[count++] = C / q;
                    }
                } else if (B != 0) {
                    roots[count++] = -C / B;
                }
                for (int r = 0; r < count; ++r) {
                    const double x = a + h * (2 * roots[r] + 1) / 8;
                    if (x > a + kTol && x < a + h - kTol)
                        level.append(x);
                }
            }
            xs.append(level);
            std::sort(xs.begin(), xs.end());
        }
        auto leftNode = [&](double xh) {
            const int k = int(std::floor((xh + 4) / kInflGridStep + 1e-7)) + 1 - leftDis;
            return std::clamp(k, 0, n);
        };
        auto rightNode = [&](double xh) {
            const int k = int(std::ceil((xh + 4) / kInflGridStep - 1e-7)) + 1 + rightDis;
            return std::clamp(k, 1, n + 1);
        };
        double best = -std::numeric_limits<double>::infinity(), bestX = NodeX(1);
        double last = std::numeric_limits<double>::quiet_NaN();
        for (double xh : xs) {
            if (xh - last <= kTol)
                continue;
            last = xh;
            double total = GetHeavyCarLoadValue(xh, ilxh);
            if (hasLightCars())
                total += pre[leftNode(xh)] + suf[rightNode(xh)];
            if (total > best) {
                best = total;
                bestX = xh;
            }
        }
        TldData d;
        d.u1.resize(n + 2);
        d.maxV = best;
        d.heavyCarPosX = forward ? bestX : inflL - bestX;
        d.ldDirection = forward ? 1 : -1;
        if (hasLightCars()) {
            const int kl = leftNode(bestX), kr = rightNode(bestX);
            for (int k = 1; k <= kl; ++k)
                d.u1[k].v = pre[k];
            for (int k = kr; k <= n; ++k)
                d.u1[k].v = suf[k];
            for (int k = kl; k >= 1;)
                if (pre[k] > pre[k - 1]) {
                    d.u1[k].isLcPos = true;
                    k -= kLightCarSpacingNodes;
                } else {
                    --k;
                }
            for (int k = kr; k <= n;)
                if (suf[k] > suf[k + 1]) {
                    d.u1[k].isLcPos = true;
                    k += kLightCarSpacingNodes;
                } else {
                    ++k;
                }
        }
        return d;
    };

    ldData1 = pass(true);
    ldData1.loadValue[ilxh - 1] = ldData1.maxV;
    if (!hasLightCars())
        return ldData1;
    ldData2 = pass(false);
    return ldData2.maxV > ldData1.maxV ? ldData2 : ldData1;
}

TldDatas TinflLoad::OneVariableInflenceLoad(int ilxh)
{
    TldDatas r;
    isPositiveLoad = true;
    r.paData = PositiveAreaLoad(ilxh);
    isPositiveLoad = false;
    r.naData = PositiveAreaLoad(ilxh);
    isPositiveLoad = true;
    return r;
}

TinflResult TinflLoad::GetInflResult(const TldData& ldData, int ilxh) const
{
    if (ilxh < 1 || ilxh > 6)
        throw TarvolaError(QStringLiteral("影响线分量号应为1～6！"));
    TinflResult r = inflResult;
    r.HeavyCarX[ilxh - 1] = ldData.heavyCarPosX;
    r.carDirection[ilxh - 1] = ldData.ldDirection;
    r.maxV[ilxh - 1][ilxh - 1] = ldData.maxV;
    r.LightCarX.resize(7);
    for (QList<double>& row : r.LightCarX)
        row.resize(lightCarNumberMax + 1);
    QList<double>& row = r.LightCarX[ilxh];
    for (int i = 1; i <= lightCarNumberMax; ++i)
        row[i] = kNoLightCar;
    int next = 1;
    const int last = std::min<int>(ndCount, int(ldData.u1.size()) - 1);
    for (int k = 1; k <= last && next <= lightCarNumberMax; ++k)
        if (ldData.u1[k].isLcPos) {
            const double x = NodeX(k);
            row[next++] = ldData.ldDirection == -1 ? inflL - x : x;
        }
    return r;
}
