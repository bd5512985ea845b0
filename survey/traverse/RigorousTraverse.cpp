#include "traverse/RigorousTraverse.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kRho = 206265.0;
const double kPi = std::acos(-1.0);

double Deg(double rad) { return rad * 180 / kPi; }
double Rad(double deg) { return deg * kPi / 180; }

double Back(double a)
{
    a += 180;
    return a >= 360 ? a - 360 : a;
}

double Num(const QString& text) { return StrToFloat(text.trimmed()); }

// One row of the design matrix: (column, coefficient) pairs.
using TSparseRow = std::vector<std::pair<int, double>>;

// A symmetric matrix of order m whose elements vanish more than b places off
// the diagonal; only the lower band is stored.
class TBandMatrix
{
public:
    TBandMatrix(int m, int b) : m_(m), b_(b), a_(size_t(m) * size_t(b + 1), 0.0) {}
    int order() const { return m_; }
    int band() const { return b_; }
    bool inBand(int i, int j) const { return std::abs(i - j) <= b_; }
    double operator()(int i, int j) const
    {
        if (i < j)
            std::swap(i, j);
        if (i - j > b_)
            throw EAssertionFailed(QStringLiteral("带状矩阵元素越界"));
        return a_[size_t(i) * size_t(b_ + 1) + size_t(i - j)];
    }
    double& at(int i, int j)
    {
        if (i < j)
            std::swap(i, j);
        if (i - j > b_)
            throw EAssertionFailed(QStringLiteral("带状矩阵元素越界"));
        return a_[size_t(i) * size_t(b_ + 1) + size_t(i - j)];
    }
    bool allFinite() const
    {
        return std::all_of(a_.begin(), a_.end(), [](double v) { return std::isfinite(v); });
    }

private:
    int m_, b_;
    std::vector<double> a_;
};

// Cholesky factor N = L L^T of a banded positive-definite matrix (L keeps the
// band), its solution of N x = w, and the band of N^-1 by the backward
// recursion of the inverse on the factor's pattern: O(m b^2) throughout,
// where a dense inverse of a 1000-station traverse would take O(m^3).
class TBandCholesky
{
public:
    // False when a pivot vanishes against its diagonal element: the system
    // is singular within the precision of the numbers.
    bool factor(const TBandMatrix& N)
    {
        const int m = N.order(), b = N.band();
        L_ = TBandMatrix(m, b);
        for (int i = 0; i < m; ++i)
            for (int j = std::max(0, i - b); j <= i; ++j) {
                double s = N(i, j);
                for (int k = std::max(0, i - b); k < j; ++k)
                    s -= L_(i, k) * L_(j, k);
                if (i == j) {
                    if (!(s > 1e-13 * std::fabs(N(i, i))) || !std::isfinite(s))
                        return false;
                    L_.at(i, i) = std::sqrt(s);
                } else {
                    L_.at(i, j) = s / L_(j, j);
                }
            }
        return true;
    }
    std::vector<double> solve(const std::vector<double>& w) const
    {
        const int m = L_.order(), b = L_.band();
        std::vector<double> y(w);
        for (int i = 0; i < m; ++i) {
            for (int k = std::max(0, i - b); k < i; ++k)
                y[i] -= L_(i, k) * y[k];
            y[i] /= L_(i, i);
        }
        for (int i = m - 1; i >= 0; --i) {
            for (int k = i + 1; k <= std::min(m - 1, i + b); ++k)
                y[i] -= L_(k, i) * y[k];
            y[i] /= L_(i, i);
        }
        return y;
    }
    // Z = N^-1 within the band: from L^T Z = L^-1, row by row upwards,
    // Z(i, j) = (δij / L(i, i) − Σ_{k>i} L(k, i) Z(k, j)) / L(i, i).
    TBandMatrix inverseBand() const
    {
        const int m = L_.order(), b = L_.band();
        TBandMatrix Z(m, b);
        for (int i = m - 1; i >= 0; --i)
            for (int j = std::min(m - 1, i + b); j >= i; --j) {
                double s = i == j ? 1 / L_(i, i) : 0.0;
                for (int k = i + 1; k <= std::min(m - 1, i + b); ++k)
                    s -= L_(k, i) * Z(k, j);
                Z.at(i, j) = s / L_(i, i);
            }
        return Z;
    }

private:
    TBandMatrix L_{0, 0};
};

double Dot(const TSparseRow& a, const std::vector<double>& x)
{
    double s = 0;
    for (const auto& [c, v] : a)
        s += v * x[c];
    return s;
}

double QuadForm(const TSparseRow& a, const TBandMatrix& Q)
{
    double s = 0;
    for (const auto& [i, vi] : a)
        for (const auto& [j, vj] : a)
            s += vi * vj * Q(i, j);
    return s;
}

// Error ellipse of cofactors qxx, qyy, qxy scaled by sigma0 (seconds) to mm.
TRigorousPointPrecision Ellipse(double qxx, double qyy, double qxy, double sigma0)
{
    TRigorousPointPrecision p;
    const double s = 1000 * sigma0;
    p.MX = s * std::sqrt(std::max(qxx, 0.0));
    p.MY = s * std::sqrt(std::max(qyy, 0.0));
    p.MP = std::sqrt(p.MX * p.MX + p.MY * p.MY);
    const double K = std::sqrt((qxx - qyy) * (qxx - qyy) + 4 * qxy * qxy);
    const double e2 = (qxx + qyy + K) / 2;
    p.E = s * std::sqrt(std::max(e2, 0.0));
    p.F = s * std::sqrt(std::max((qxx + qyy - K) / 2, 0.0));
    // The direction of the major axis; a cofactor qxy of zero gives its limit.
    const double num = e2 - qxx;
    if (qxy != 0)
        p.T = Deg(std::atan(num / qxy));
    else
        p.T = num != 0 ? 90 : 0;
    if (p.T < 0)
        p.T += 180;
    return p;
}

QString F(double v) { return FloatToStr(v); }
double R2(double v) { return double(RoundHalfEven(v * 100)) / 100; }
QString Fld(double v, int width, int decimals) { return FixedLengthString(F(v), width, decimals); }

} // namespace

double GetRealAngleOfDuFenMiao(const QString& dufenMiao)
{
    QString t = dufenMiao.trimmed();
    double sign = 1;
    if (t.startsWith(QLatin1Char('-'))) {
        sign = -1;
        t = t.mid(1);
    }
    QStringList parts;
    QString cur;
    for (const QChar ch : t) {
        if ((ch == QLatin1Char(':') || ch == QLatin1Char(';') || ch == QLatin1Char(',')) && parts.size() < 2) {
            parts << cur;
            cur.clear();
        } else {
            cur += ch;
        }
    }
    parts << cur;
    const auto part = [&](int i) { return i < parts.size() && !parts[i].trimmed().isEmpty() ? Num(parts[i]) : 0.0; };
    return sign * (part(0) + part(1) / 60 + part(2) / 3600);
}

QString GetDuFenMiaoOfAngleEx(double angle)
{
    double a = std::fabs(angle);
    if (std::fabs(a - 360) < 0.00001)
        a = 0;
    double D = std::trunc(a);
    double M = std::trunc((a - D) * 60);
    double s = std::trunc((a - D - M / 60) * 360000) / 100;
    if (M == 59 && s >= 59.9) {
        D += 1;
        M = 0;
        s = 0;
    } else if (s >= 59.9) {
        M += 1;
        s = 0;
    } else {
        s = double(RoundHalfEven((a - D - M / 60) * 360000)) / 100;
    }
    return QStringLiteral("%1%2:%3:%4")
        .arg(angle < 0 ? QStringLiteral("-") : QString())
        .arg(qint64(D))
        .arg(int(M), 2, 10, QLatin1Char('0'))
        .arg(s, 5, 'f', 2, QLatin1Char('0'));
}

double GetAzimuthOfLine(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0)
        throw TarvolaError(QStringLiteral("出错！位置：求方位角的两点重合"));
    if (dx == 0)
        return dy > 0 ? 90 : 270;
    if (dy == 0)
        return dx < 0 ? 180 : 0;
    const double r = Deg(std::atan(std::fabs(dy) / std::fabs(dx)));
    if (dx > 0)
        return dy > 0 ? r : 360 - r;
    return dy > 0 ? 180 - r : 180 + r;
}

double GetValueOfPrecision(int precision, double v)
{
    if (precision == 0 || v == std::trunc(v))
        return double(RoundHalfEven(v));
    if (precision >= 1 && precision <= 12) {
        const double p = std::pow(10.0, precision);
        return double(RoundHalfEven(v * p)) / p;
    }
    return v;
}

QString FixedLengthString(const QString& string1, int foreNumber, int backNumber)
{
    QString t = string1;
    if (backNumber > 0) {
        const qsizetype dot = t.indexOf(QLatin1Char('.'));
        if (dot < 0)
            t += QLatin1Char('.') + QString(backNumber, QLatin1Char('0'));
        else
            while (t.size() - dot - 1 < backNumber)
                t += QLatin1Char('0');
    }
    if (t.size() < foreNumber)
        t = QString(foreNumber - t.size(), QLatin1Char(' ')) + t;
    return t;
}

TRigorousTraverseResult AdjustRigorousTraverse(const TRigorousTraverseInput& in)
{
    const int n = in.count();
    if (n < 3 || n > 1000)
        throw TarvolaError(QStringLiteral("测站数应在3到1000之间！"));
    if (in.angles.size() < n || in.sides.size() < n - 1)
        throw TarvolaError(QStringLiteral("角度或距离数据输入不完整！"));
    const auto empty = [](const QString& s) { return s.trimmed().isEmpty(); };
    for (int i = 0; i < n - 1; ++i)
        if (empty(in.angles[i]) || empty(in.sides[i]))
            throw TarvolaError(QStringLiteral("角度或距离数据输入不完整！"));
    if (empty(in.angles[n - 1]))
        throw TarvolaError(QStringLiteral("角度或距离数据输入不完整！"));
    if (empty(in.Edit1))
        throw TarvolaError(QStringLiteral("起始方向数据输入不完整！"));
    if (empty(in.Edit3))
        throw TarvolaError(QStringLiteral("附合方向数据输入不完整！"));
    if (in.byCoordinates && empty(in.Edit2))
        throw TarvolaError(QStringLiteral("起始方向数据输入不完整！"));
    if (in.byCoordinates && empty(in.Edit4))
        throw TarvolaError(QStringLiteral("附合方向数据输入不完整！"));
    if (empty(in.BX) || empty(in.BY))
        throw TarvolaError(QStringLiteral("起始点坐标数据输入不完整！"));
    if (empty(in.CX) || empty(in.CY))
        throw TarvolaError(QStringLiteral("附合点坐标数据输入不完整！"));
    if (empty(in.mBeta))
        throw TarvolaError(QStringLiteral("测角精度数据输入不完整！"));
    if (empty(in.sideA) || empty(in.sideB))
        throw TarvolaError(QStringLiteral("测距精度数据输入不完整！"));

    TRigorousTraverseResult r;
    r.n = n;
    const double mBeta = Num(in.mBeta), a = Num(in.sideA), b = Num(in.sideB);
    if (!(mBeta > 0) || !std::isfinite(mBeta))
        throw TarvolaError(QStringLiteral("测角精度必须大于0，无法平差！"));
    std::vector<double> beta(n + 1), S(n, 0.0), X(n + 1), Y(n + 1);
    for (int i = 1; i <= n; ++i) {
        beta[i] = GetRealAngleOfDuFenMiao(in.angles[i - 1]);
        if (!std::isfinite(beta[i]))
            throw TarvolaError(QStringLiteral("第%1站的观测角度无效！").arg(i));
    }
    for (int j = 1; j <= n - 1; ++j) {
        S[j] = Num(in.sides[j - 1]);
        if (!(S[j] > 0) || !std::isfinite(S[j]))
            throw TarvolaError(QStringLiteral("第%1条边的观测边长必须大于0！").arg(j));
    }
    X[1] = Num(in.BX), Y[1] = Num(in.BY), X[n] = Num(in.CX), Y[n] = Num(in.CY);

    // Known azimuths.
    double a0 = 0, an = 0;
    if (in.byCoordinates) {
        a0 = GetAzimuthOfLine(Num(in.Edit1), Num(in.Edit2), X[1], Y[1]);
        an = GetAzimuthOfLine(X[n], Y[n], Num(in.Edit3), Num(in.Edit4));
    } else {
        a0 = std::fmod(GetRealAngleOfDuFenMiao(in.Edit1), 360.0);
        an = std::fmod(GetRealAngleOfDuFenMiao(in.Edit3), 360.0);
        if (a0 < 0)
            a0 += 360;
        if (an < 0)
            an += 360;
    }

    // Approximate azimuths and coordinates carried along the traverse.
    std::vector<double> alpha(n + 1, 0.0);
    alpha[0] = a0;
    alpha[n] = an;
    for (int j = 1; j <= n - 2; ++j) {
        double v = in.rightAngles ? Back(alpha[j - 1]) - beta[j] + 360 : Back(alpha[j - 1]) + beta[j];
        v = std::fmod(v, 360.0);
        if (v < 0)
            v += 360;
        alpha[j] = v;
    }
    for (int j = 2; j <= n - 1; ++j) {
        X[j] = X[j - 1] + S[j - 1] * std::cos(Rad(alpha[j - 1]));
        Y[j] = Y[j - 1] + S[j - 1] * std::sin(Rad(alpha[j - 1]));
    }
    for (int j = 1; j <= n - 1; ++j)
        alpha[j] = GetAzimuthOfLine(X[j], Y[j], X[j + 1], Y[j + 1]);

    // Unknowns dX, dY of stations 2..n-1.
    const int m = 2 * n - 4;
    const auto col = [](int station) { return 2 * (station - 2); };
    const int obs = 2 * n - 1;
    const std::vector<double> X0 = X, Y0 = Y;
    std::vector<TSparseRow> G, H, A;
    std::vector<double> l(obs + 1), P(obs + 1), x;
    // An angle ties the stations before and after it: the normal matrix has
    // three stations' unknowns, a half-bandwidth of 5.
    const int band = std::min(5, m - 1);
    TBandMatrix Q(m, band);
    // Gauss-Newton: relinearise about the adjusted coordinates until the
    // corrections vanish, so long traverses reach the least-squares solution
    // rather than stopping a fraction of a millimetre short after one pass.
    // A traverse that does not settle within the passes (a gross error in
    // an angle or side) is refused rather than shown half adjusted.
    constexpr int kMaxPasses = 30;
    for (int iteration = 0;; ++iteration) {
        G.assign(n, {});
        H.assign(n, {});
        for (int j = 1; j <= n - 1; ++j) {
            // Derivatives at the current coordinates and computed lengths.
            // The angle rows keep ρ = 206265″ while the misclosures are
            // exact seconds, so the fixed point is the least-squares
            // solution of that model: within 1e-7 m of the exact one, not
            // equal to it.
            const double dx = X[j + 1] - X[j], dy = Y[j + 1] - Y[j];
            const double d = std::hypot(dx, dy);
            if (!(d > 0))
                throw TarvolaError(QStringLiteral("出错！位置：求方位角的两点重合"));
            const double s2 = d * d;
            if (j >= 2) {
                G[j].push_back({col(j), kRho * dy / s2});
                G[j].push_back({col(j) + 1, -kRho * dx / s2});
                H[j].push_back({col(j), -dx / d});
                H[j].push_back({col(j) + 1, -dy / d});
            }
            if (j + 1 <= n - 1) {
                G[j].push_back({col(j + 1), -kRho * dy / s2});
                G[j].push_back({col(j + 1) + 1, kRho * dx / s2});
                H[j].push_back({col(j + 1), dx / d});
                H[j].push_back({col(j + 1) + 1, dy / d});
            }
        }
        A.assign(obs + 1, {});
        const double sign = in.rightAngles ? -1 : 1;
        for (int i = 1; i <= n; ++i) {
            TSparseRow row;
            if (i <= n - 1)
                for (const auto& [c, v] : G[i])
                    row.push_back({c, sign * v});
            if (i >= 2)
                for (const auto& [c, v] : G[i - 1])
                    row.push_back({c, -sign * v});
            A[i] = row;
            double c = alpha[i] - Back(alpha[i - 1]);
            if (c < 0)
                c += 360;
            double li = in.rightAngles ? beta[i] + c - 360 : beta[i] - c;
            // A misclosure is a small angle: bring it into (-180°, 180°].
            li = std::remainder(li, 360.0);
            l[i] = li * 3600;
            P[i] = 1;
        }
        for (int j = 1; j <= n - 1; ++j) {
            const double dx = X[j + 1] - X[j], dy = Y[j + 1] - Y[j];
            A[n + j] = H[j];
            l[n + j] = S[j] - std::sqrt(dx * dx + dy * dy);
            double ms = 0;
            if (in.sideForm == spLinear)
                ms = b * S[j] * 0.001 + a;
            else if (in.sideForm == spSquareRoot)
                ms = b * std::sqrt(S[j]) + a;
            else
                ms = std::sqrt(a * a + b * b * S[j] * S[j] * 0.000001);
            if (!(ms > 0) || !std::isfinite(ms))
                throw TarvolaError(QStringLiteral("第%1条边的测距中误差为0，无法定权，请检查测边精度a、b！").arg(j));
            P[n + j] = mBeta * mBeta / ((ms / 1000) * (ms / 1000));
        }

        // Normal equations, built row by row from the sparse design matrix
        // into the band.
        TBandMatrix N(m, band);
        std::vector<double> W(m, 0.0);
        for (int i = 1; i <= obs; ++i)
            for (const auto& [c1, v1] : A[i]) {
                W[c1] += v1 * P[i] * l[i];
                for (const auto& [c2, v2] : A[i])
                    if (c2 <= c1)
                        N.at(c1, c2) += v1 * P[i] * v2;
            }
        TBandCholesky chol;
        if (!N.allFinite() || !chol.factor(N))
            throw TarvolaError(QStringLiteral("法方程系数矩阵奇异（导线图形或观测数据退化），无法平差！"));
        x = chol.solve(W);
        Q = chol.inverseBand();
        double step = 0;
        for (double v : x)
            step = std::max(step, std::fabs(v));
        if (!Q.allFinite() || !std::isfinite(step))
            throw TarvolaError(QStringLiteral("法方程系数矩阵奇异（导线图形或观测数据退化），无法平差！"));
        if (step < 1e-9)
            break;
        if (iteration + 1 == kMaxPasses)
            throw TarvolaError(
                QStringLiteral("平差迭代%1次仍未收敛（最后一次坐标改正数%2m），请检查观测角度和边长是否有粗差！")
                    .arg(kMaxPasses)
                    .arg(QString::number(step, 'g', 3)));
        for (int j = 2; j <= n - 1; ++j) {
            X[j] += x[col(j)];
            Y[j] += x[col(j) + 1];
        }
        for (int j = 1; j <= n - 1; ++j)
            alpha[j] = GetAzimuthOfLine(X[j], Y[j], X[j + 1], Y[j + 1]);
    }

    r.redundancy = obs - m;
    for (int i = 1; i <= n; ++i) {
        r.approxX << X0[i];
        r.approxY << Y0[i];
        const double ax = i >= 2 && i <= n - 1 ? X[i] + x[col(i)] : X[i];
        const double ay = i >= 2 && i <= n - 1 ? Y[i] + x[col(i) + 1] : Y[i];
        r.X << GetValueOfPrecision(in.decimals, ax);
        r.Y << GetValueOfPrecision(in.decimals, ay);
    }
    std::vector<double> V(obs + 1);
    double pvv = 0;
    for (int i = 1; i <= obs; ++i) {
        V[i] = Dot(A[i], x) - l[i];
        pvv += V[i] * P[i] * V[i];
    }
    r.pvv = pvv;
    r.sigma0 = std::sqrt(pvv / r.redundancy);
    for (int i = 1; i <= n; ++i) {
        r.observedAngles << beta[i];
        r.angleCorrections << V[i];
        r.adjustedAngles << beta[i] + V[i] / 3600;
    }
    for (int j = 1; j <= n - 1; ++j) {
        r.observedSides << S[j];
        r.sideCorrections << V[n + j];
        r.adjustedSides << S[j] + V[n + j];
        r.sideWeights << P[n + j];
        r.sideErrors << r.sigma0 * std::sqrt(1 / P[n + j]) * 1000;
    }
    const auto q = [&](int si, int ci, int sj, int cj) {
        if (si < 2 || si > n - 1 || sj < 2 || sj > n - 1)
            return 0.0;
        return Q(col(si) + ci, col(sj) + cj);
    };
    for (int j = 2; j <= n - 1; ++j)
        r.points << Ellipse(q(j, 0, j, 0), q(j, 1, j, 1), q(j, 0, j, 1), r.sigma0);
    // Sides from the adjusted (unrounded) coordinates.
    for (int j = 1; j <= n - 1; ++j) {
        const auto at = [&](int s, int c) {
            const double base = c == 0 ? X[s] : Y[s];
            return s >= 2 && s <= n - 1 ? base + x[col(s) + c] : base;
        };
        r.sideAzimuths << GetAzimuthOfLine(at(j, 0), at(j, 1), at(j + 1, 0), at(j + 1, 1));
        r.sideMA << r.sigma0 * std::sqrt(std::max(QuadForm(G[j], Q), 0.0));
        const double ms = r.sigma0 * std::sqrt(std::max(QuadForm(H[j], Q), 0.0));
        r.sideMS << 1000 * ms;
        r.sideRelative << (ms > 0 ? r.adjustedSides[j - 1] / ms : 0.0);
        // Cofactors of the coordinate differences; a known end contributes nothing.
        const int k = j + 1;
        const double qxx = q(k, 0, k, 0) + q(j, 0, j, 0) - 2 * q(k, 0, j, 0);
        const double qyy = q(k, 1, k, 1) + q(j, 1, j, 1) - 2 * q(k, 1, j, 1);
        const double qxy = q(k, 0, k, 1) + q(j, 0, j, 1) - q(k, 0, j, 1) - q(j, 0, k, 1);
        r.sideEllipses << Ellipse(qxx, qyy, qxy, r.sigma0);
    }
    double maxMP = 0;
    for (int i = 0; i < r.points.size(); ++i)
        if (r.points[i].MP > maxMP) {
            maxMP = r.points[i].MP;
            r.weakestPoint = i;
        }
    // The smallest relative precision; a side without error (S/MS unbounded) is never the weakest.
    bool found = false;
    for (int j = 0; j < r.sideRelative.size(); ++j)
        if (r.sideRelative[j] > 0 && (!found || r.sideRelative[j] < r.sideRelative[r.weakestSide])) {
            r.weakestSide = j;
            found = true;
        }
    return r;
}

QStringList RigorousTraverseReport(const TRigorousTraverseInput& in, const TRigorousTraverseResult& r)
{
    const int n = r.n, k = in.decimals;
    const QString d80(80, QLatin1Char('-')), d85(85, QLatin1Char('-')), d94(94, QLatin1Char('-')),
        d98(98, QLatin1Char('-')), d90(90, QLatin1Char('-'));
    const auto name = [&](int i) { return in.names.value(i); };
    QStringList out;
    out << QStringLiteral("                             -------附合导线平差结果-------") << d80
        << QStringLiteral("-----------------------------------------近似坐标-------------------------------") << d80
        << QStringLiteral("       点名                        X(m)                          Y(m)") << d80;
    for (int i = 0; i < n; ++i)
        out << FixedLengthString(name(i), 12, 0) + Fld(GetValueOfPrecision(k, r.approxX[i]), 30, k) +
                   Fld(GetValueOfPrecision(k, r.approxY[i]), 30, k);
    out << d85 << QString();
    out << QStringLiteral("---------------------------------------角度平差结果----------------------------------")
        << d85 << QStringLiteral("    测站名  观测类型   观测值(DMS)    改正数(sec)   平差值(DMS)     中误差(sec)")
        << d85;
    const QString kind = in.rightAngles ? QStringLiteral("右角") : QStringLiteral("左角");
    for (int i = 0; i < n; ++i)
        out << FixedLengthString(name(i), 10, 0) + FixedLengthString(kind, 8, 0) +
                   FixedLengthString(GetDuFenMiaoOfAngleEx(r.observedAngles[i]), 14, 0) +
                   Fld(R2(r.angleCorrections[i]), 12, 2) +
                   FixedLengthString(GetDuFenMiaoOfAngleEx(r.adjustedAngles[i]), 17, 0) + Fld(R2(r.sigma0), 14, 2);
    out << d85 << QString();
    out << QStringLiteral("---------------------------------------距离平差结果----------------------------------")
        << d85 << QStringLiteral("        从        到       观测值(m)   改正数(mm)     平差值(m)    中误差(mm)")
        << d85;
    for (int j = 0; j < n - 1; ++j)
        out << FixedLengthString(name(j), 10, 0) + FixedLengthString(name(j + 1), 10, 0) +
                   FixedLengthString(in.sides[j].trimmed(), 14, 0) +
                   Fld(double(RoundHalfEven(r.sideCorrections[j] * 100000)) / 100, 12, 2) +
                   Fld(GetValueOfPrecision(k, r.adjustedSides[j]), 14, k) +
                   Fld(double(RoundHalfEven(r.sideErrors[j] * 100)) / 100, 14, 2);
    out << d85 << QString();
    const QString pointHead =
        QStringLiteral("       点名          X(m)             Y(m)    MX(mm)  MY(mm) MP(mm) E(mm)  F(mm)   T(DMS)");
    const auto known = [&](int i) {
        return FixedLengthString(name(i), 10, 0) + Fld(r.X[i], 17, k) + Fld(r.Y[i], 17, k);
    };
    const auto pointLine = [&](int p) {
        const TRigorousPointPrecision& e = r.points[p];
        return known(p + 1) + Fld(R2(e.MX), 7, 2) + Fld(R2(e.MY), 7, 2) + Fld(R2(e.MP), 7, 2) + Fld(R2(e.E), 7, 2) +
               Fld(R2(e.F), 7, 2) + FixedLengthString(GetDuFenMiaoOfAngleEx(e.T), 14, 0);
    };
    out << QStringLiteral(
               "---------------------------------------平差坐标及其精度---------------------------------------")
        << d94 << pointHead << d94 << known(0);
    double sx = 0, sy = 0, sp = 0;
    for (int p = 0; p < r.points.size(); ++p) {
        out << pointLine(p);
        sx += r.points[p].MX, sy += r.points[p].MY, sp += r.points[p].MP;
    }
    out << known(n - 1) << d94;
    const double cnt = double(n - 2);
    const auto mean = [&](double s) { return Fld(double(RoundHalfEven(s / cnt * 10)) / 10, 6, 2); };
    out << QStringLiteral("              Mx均值:") + mean(sx) + QStringLiteral("           My均值:") + mean(sy) +
               QStringLiteral("           Mp均值:") + mean(sp);
    out << d94 << QString();
    out << QStringLiteral(
               "----------------------------------------最弱点及其精度----------------------------------------")
        << d94 << pointHead << d94 << pointLine(r.weakestPoint) << d94 << QString();
    const QString sideHead = QStringLiteral(
        "       从       到         A(DMS)  MA(sec)         S(m)  MS(mm)   S/MS   E(mm)  F(mm)     T(DMS)");
    const auto sideLine = [&](int j) {
        const TRigorousPointPrecision& e = r.sideEllipses[j];
        // Without any error the relative precision is unbounded: shown as "-".
        const QString rel = r.sideRelative[j] > 0
                                ? FixedLengthString(F(double(RoundHalfEven(r.sideRelative[j] / 100)) * 100), 8, 0)
                                : FixedLengthString(QStringLiteral("-"), 8, 0);
        return FixedLengthString(name(j), 10, 0) + FixedLengthString(name(j + 1), 10, 0) +
               FixedLengthString(GetDuFenMiaoOfAngleEx(r.sideAzimuths[j]), 14, 0) + Fld(R2(r.sideMA[j]), 7, 2) +
               Fld(GetValueOfPrecision(k, r.adjustedSides[j]), 14, k) + Fld(R2(r.sideMS[j]), 7, 2) + rel +
               Fld(R2(e.E), 7, 2) + Fld(R2(e.F), 7, 2) + FixedLengthString(GetDuFenMiaoOfAngleEx(e.T), 14, 0);
    };
    out << QStringLiteral(
               "------------------------------网点间边长、方位角及其相对精度--------------------------------------")
        << d98 << sideHead << d98;
    for (int j = 0; j < n - 1; ++j)
        out << sideLine(j);
    out << d98 << QString();
    out << QStringLiteral(
               "-------------------------------------------最弱边及其精度-----------------------------------------")
        << d98 << sideHead << d98 << sideLine(r.weakestSide) << d98 << QString();
    out << QStringLiteral("------------------------------单位权中误差和改正数带权平方和------------------------------")
        << d90;
    out << QStringLiteral("                    先验单位权中误差:") +
               FixedLengthString(in.mBeta.trimmed(), 7, 2).trimmed();
    out << QStringLiteral("                    后验单位权中误差:") + Fld(R2(r.sigma0), 7, 2).trimmed();
    out << QStringLiteral("                    PVV=") +
               Fld(double(RoundHalfEven(r.sigma0 * r.sigma0 * 300)) / 100, 7, 2).trimmed();
    out << d90 << d90 << QStringLiteral("                        控制网总体信息") << QString();
    out << QStringLiteral("             未知点数: ") + QString::number(n - 2) +
               QStringLiteral("         观测角个数: ") + QString::number(n) + QStringLiteral("          观测边个数: ") +
               QString::number(n - 1);
    out << d90;
    return out;
}

TRigorousTraverseInput RigorousTraverseExample(int index)
{
    TRigorousTraverseInput in;
    const auto defaults = [&](int n) {
        for (int i = 1; i <= n; ++i)
            in.names << (i == 1   ? QStringLiteral("B(1)")
                         : i == n ? QStringLiteral("C(%1)").arg(n)
                                  : QString::number(i));
    };
    if (index == 0) {
        const char* const rows[][3] = {
            {"ID148", "185,33,58", "672.914"}, {"ID149", "183,35,08", "376.229"}, {"GPS17", "140,22,15", "484.698"},
            {"ID150", "186,36,18", "788.25"},  {"ID152", "173,07,20", "311.591"}, {"GPS18", "199,00,44", "370.647"},
            {"ID153", "188,21,44", "585.478"}, {"ID154", "154,31,57", "612.305"}, {"ID155", "199,50,17", "461.077"},
            {"ID156", "169,57,55", "435.055"}, {"ID157", "201,43,58", "484.759"}, {"ID158", "189,27,54", "259.01"},
            {"ID159", "152,35,19", "561.790"}, {"ID160", "204,35,32", "562.853"}, {"ID161", "183,24,39", "526.494"},
            {"ID162", "162,17,40", "592.673"}, {"ID163", "190,09,27", "509.578"}, {"GPS19", "195,36,36", "430.279"},
            {"ID164", "170,51,35", "530.113"}};
        for (const auto& row : rows) {
            in.names << QString::fromUtf8(row[0]);
            in.angles << QString::fromUtf8(row[1]);
            in.sides << QString::fromUtf8(row[2]);
        }
        in.byCoordinates = true;
        in.sideForm = spQuadratic;
        in.Edit1 = QStringLiteral("312303.586"), in.Edit2 = QStringLiteral("499860.308");
        in.Edit3 = QStringLiteral("303069.052"), in.Edit4 = QStringLiteral("497407.154");
        in.BX = QStringLiteral("311970.966"), in.BY = QStringLiteral("499740.297");
        in.CX = QStringLiteral("303521.015"), in.CY = QStringLiteral("497684.195");
        in.mBeta = QStringLiteral("5"), in.sideA = QStringLiteral("5"), in.sideB = QStringLiteral("5");
    } else if (index == 1) {
        defaults(6);
        in.angles = QStringList{QStringLiteral("230,32,37"), QStringLiteral("180,00,42"), QStringLiteral("170,39,22"),
                                QStringLiteral("236,48,37"), QStringLiteral("192,14,25"), QStringLiteral("260,59,01")};
        in.sides = QStringList{QStringLiteral("204.952"), QStringLiteral("200.130"), QStringLiteral("345.153"),
                               QStringLiteral("278.059"), QStringLiteral("451.692"), QString()};
        in.sideForm = spSquareRoot;
        in.Edit1 = QStringLiteral("226,44,59"), in.Edit3 = QStringLiteral("057,59,31");
        in.BX = QStringLiteral("3020.348"), in.BY = QStringLiteral("-9049.801");
        in.CX = QStringLiteral("3702.437"), in.CY = QStringLiteral("-10133.399");
        in.mBeta = QStringLiteral("7.0710678"), in.sideA = QStringLiteral("0"), in.sideB = QStringLiteral("0.5");
    } else {
        defaults(3);
        in.angles = QStringList{QStringLiteral("230,32,37"), QStringLiteral("180,00,42"), QStringLiteral("170,39,22")};
        in.sides = QStringList{QStringLiteral("204.952"), QStringLiteral("200.130"), QString()};
        in.sideForm = spSquareRoot;
        in.Edit1 = QStringLiteral("226,44,59"), in.Edit3 = QStringLiteral("267,57,29");
        in.BX = QStringLiteral("203020.348"), in.BY = QStringLiteral("-59049.801");
        in.CX = QStringLiteral("203071.802"), in.CY = QStringLiteral("-59451.609");
        in.mBeta = QStringLiteral("5"), in.sideA = QStringLiteral("0"), in.sideB = QStringLiteral("0.5");
    }
    return in;
}
