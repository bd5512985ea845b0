#include "settlement/ChenJiangPredict.h"

#include "records/TarvolaError.h"

#include <Eigen/Dense>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

[[noreturn]] void Fail(const QString& text) { throw TarvolaError(text); }

void CheckFinite(const PingGuResult& r, const QString& method)
{
    if (!std::isfinite(r.SEnd) || !std::isfinite(r.GongHou) || !std::isfinite(r.WanCheng) ||
        !std::isfinite(r.XiangGuan) || r.SEnd == 0)
        Fail(method + QStringLiteral("：该测点的沉降数据不能得出有效的最终沉降量，无法预测！"));
}

void Finish(PingGuResult& r, double sAtLast, const QString& method)
{
    r.GongHou = r.SEnd - sAtLast;
    r.WanCheng = (r.SEnd - r.GongHou) / r.SEnd * 100;
    CheckFinite(r, method);
}

int Count(const QList<double>& S, const QList<int>& t)
{
    const int n = int(std::min(S.size(), t.size())) - 1;
    return n < 0 ? 0 : n;
}

void RequireObservations(int n, int least, const QString& method)
{
    if (n < least)
        Fail(method + QStringLiteral("：观测次数不足%1次，无法预测！").arg(least));
}

template <typename F>
void FillCurve(QList<QPointF>* curve, int tn, F S)
{
    if (!curve)
        return;
    curve->clear();
    for (int u = 0; u <= tn; ++u)
        curve->append(QPointF(u, S(double(u))));
}

template <typename TX>
double Correlation(const QList<TX>& X, const QList<double>& Y)
{
    const qsizetype m = X.size() - 1;
    if (m < 2 || Y.size() - 1 < m)
        Fail(QStringLiteral("参与计算的数据少于2组，相关系数无法计算！"));
    double mx = 0, my = 0;
    for (qsizetype i = 1; i <= m; ++i) {
        mx += X[i];
        my += Y[i];
    }
    mx /= m;
    my /= m;
    double sxy = 0, sxx = 0, syy = 0;
    for (qsizetype i = 1; i <= m; ++i) {
        sxy += (X[i] - mx) * (Y[i] - my);
        sxx += (X[i] - mx) * (X[i] - mx);
        syy += (Y[i] - my) * (Y[i] - my);
    }
    const double r = sxy / (std::sqrt(sxx) * std::sqrt(syy));
    if (!std::isfinite(r))
        Fail(QStringLiteral("参与计算的数据不变化或无效，相关系数无法计算！"));
    return std::fabs(r);
}

// Correlation of (t_i, -ln(1 - S_i / sEnd)) over the observations that have
// not reached the final settlement (for sinking points: S_i > sEnd).
double ExponentialCorrelation(const QList<double>& S, const QList<int>& t, int n, double sEnd)
{
    QList<int> X{0};
    QList<double> Y{0};
    for (int i = 1; i <= n; ++i) {
        const double q = 1 - S[i] / sEnd;
        if (q > 0) {
            X.append(t[i]);
            Y.append(-std::log(q));
        }
    }
    return Correlation(X, Y);
}

// The observations grouped by day, for finding equally spaced triples.
class DayIndex
{
public:
    DayIndex(const QList<double>& S, const QList<int>& t, int n)
    {
        std::vector<std::pair<int, int>> byDay;
        byDay.reserve(size_t(n));
        for (int i = 1; i <= n; ++i)
            byDay.emplace_back(t[i], i);
        std::sort(byDay.begin(), byDay.end());
        for (size_t j = 0; j < byDay.size(); ++j) {
            if (j == 0 || byDay[j].first != byDay[j - 1].first) {
                days_.push_back(byDay[j].first);
                begin_.push_back(j);
                last_.push_back(0);
            }
            last_.back() = S[byDay[j].second]; // the latest observation of the day counts
            indices_.push_back(byDay[j].second);
        }
        begin_.push_back(byDay.size());
        sorted_ = std::is_sorted(t.begin() + 1, t.begin() + n + 1);
        top_ = days_.back();
    }

    // Settlement of the latest observation on a day that was observed.
    double lastAt(qint64 day) const { return last_[size_t(find(day))]; }

    // The widest spacing d > 0 for which observations p < q < k on the days
    // t, t + d, t + 2d exist that `slows` accepts; 0 if there is none.
    template <typename F>
    int widestSlowingSpacing(F slows) const
    {
        qint64 best = 0;
        const int m = int(days_.size());
        for (int a = 0; a < m; ++a) {
            const qint64 first = days_[a];
            if ((top_ - first) / 2 <= best)
                break; // later days only allow narrower spacings
            // The last middle day whose third day is not beyond the last observation.
            int b = int(std::partition_point(days_.begin(), days_.end(),
                                             [&](int u) { return 2 * qint64(u) - first <= top_; }) -
                        days_.begin()) -
                    1;
            for (; b > a; --b) {
                const qint64 delta = days_[size_t(b)] - first;
                if (delta <= best)
                    break;
                const int c = find(days_[size_t(b)] + delta);
                if (c < 0 || !inOrder(a, b, c))
                    continue;
                double eta = 0, sEnd = 0;
                if (slows(first, int(delta), eta, sEnd)) {
                    best = delta;
                    break;
                }
            }
        }
        return int(best);
    }

    // Calls f(p, d, count) for the equally spaced triples (p, q, k) of spacing
    // d >= least in the order p, q ascending; count is the number of k for
    // one (p, q).
    template <typename F>
    void forEachTriple(const QList<int>& t, int n, int least, F f) const
    {
        for (int p = 1; p <= n; ++p) {
            const qint64 first = t[p];
            if (sorted_ && (top_ - first) / 2 < least)
                break;
            int q = p + 1;
            if (sorted_)
                q = int(
                    std::partition_point(t.begin() + q, t.begin() + n + 1, [&](int u) { return u - first < least; }) -
                    t.begin());
            for (; q <= n; ++q) {
                const qint64 delta = t[q] - first;
                if (delta < least)
                    continue;
                const qint64 third = t[q] + delta;
                if (sorted_ && third > top_)
                    break;
                const int g = find(third);
                if (g < 0)
                    continue;
                const auto from = indices_.begin() + qsizetype(begin_[size_t(g)]);
                const auto to = indices_.begin() + qsizetype(begin_[size_t(g) + 1]);
                const qsizetype count = to - std::upper_bound(from, to, q);
                if (count > 0)
                    f(p, int(delta), count);
            }
        }
    }

private:
    int find(qint64 day) const
    {
        const auto it = std::lower_bound(days_.begin(), days_.end(), day, [](int u, qint64 v) { return u < v; });
        return it != days_.end() && *it == day ? int(it - days_.begin()) : -1;
    }

    // Whether observations p < q < k exist on the days of groups a, b, c.
    bool inOrder(int a, int b, int c) const
    {
        const int p = indices_[begin_[size_t(a)]];
        const int k = indices_[begin_[size_t(c) + 1] - 1];
        const auto from = indices_.begin() + qsizetype(begin_[size_t(b)]);
        const auto to = indices_.begin() + qsizetype(begin_[size_t(b) + 1]);
        const auto q = std::upper_bound(from, to, p);
        return q != to && *q < k;
    }

    std::vector<int> days_;     // the distinct days, ascending
    std::vector<size_t> begin_; // group g is indices_[begin_[g] .. begin_[g + 1])
    std::vector<double> last_;  // settlement of the latest observation of each day
    std::vector<int> indices_;  // observation numbers by day, then number
    bool sorted_ = false;       // days never decrease with the observation number
    qint64 top_ = 0;            // the last day
};

} // namespace

double XiangGuanXiShu(const QList<int>& X, const QList<double>& Y) { return Correlation(X, Y); }

double XiangGuanXiShuDouble(const QList<double>& X, const QList<double>& Y) { return Correlation(X, Y); }

double MaxOfArray(const QList<double>& Array1)
{
    double m = 0;
    for (qsizetype i = 1; i < Array1.size(); ++i)
        m = std::max(m, std::fabs(Array1[i]));
    return m;
}

QList<double> SolveLeastSquares(const QList<QList<double>>& B, const QList<double>& L)
{
    const int m = int(B.size());
    const int k = m > 0 ? int(B[0].size()) : 0;
    if (m == 0 || k == 0 || L.size() != m)
        Fail(QStringLiteral("方程组数据为空，无法求解！"));
    Eigen::MatrixXd b(m, k);
    Eigen::VectorXd l(m);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < k; ++j)
            b(i, j) = B[i][j];
        l(i) = L[i];
    }
    const auto qr = b.colPivHouseholderQr();
    if (qr.rank() < k)
        Fail(QStringLiteral("方程组系数矩阵秩亏，无法求解！"));
    const Eigen::VectorXd x = qr.solve(l);
    QList<double> out;
    for (int j = 0; j < k; ++j) {
        if (!std::isfinite(x(j)))
            Fail(QStringLiteral("方程组求解结果无效！"));
        out.append(x(j));
    }
    return out;
}

QList<double> PolyFit(const QList<double>& x, const QList<double>& y, int degree)
{
    // Columns are scaled by the largest |x|^p so that days of a few years do
    // not make the Vandermonde matrix lose the low powers.
    double scale = 0;
    for (double v : x)
        scale = std::max(scale, std::fabs(v));
    if (scale == 0)
        scale = 1;
    QList<QList<double>> B;
    for (double v : x) {
        QList<double> row;
        for (int p = degree; p >= 0; --p)
            row.append(std::pow(v / scale, p));
        B.append(row);
    }
    QList<double> c = SolveLeastSquares(B, y);
    for (int i = 0; i <= degree; ++i)
        c[i] /= std::pow(scale, degree - i);
    return c;
}

PingGuResult GuiFanShuangQuXian(const QList<double>& S, const QList<int>& t, QList<QPointF>* curve)
{
    const QString method = QStringLiteral("规范双曲线");
    const int n = Count(S, t);
    RequireObservations(n, 9, method); // the correlation takes observations 8 .. n
    QList<QList<double>> B;
    QList<double> L;
    for (int i = 1; i <= n; ++i) {
        B.append({S[i], t[i] * S[i]});
        L.append(t[i]);
    }
    const QList<double> x = SolveLeastSquares(B, L);
    const double a = x[0], b = x[1];
    const auto St = [a, b](double u) { return u / (a + b * u); };
    PingGuResult r;
    r.SEnd = 1 / b;
    QList<double> X{0}, Y{0};
    for (int i = 8; i <= n; ++i) {
        if (S[i] == 0)
            Fail(method + QStringLiteral("：第%1次观测的沉降量为0，无法计算相关系数！").arg(i));
        X.append(t[i]);
        Y.append(t[i] / S[i]);
    }
    r.XiangGuan = XiangGuanXiShuDouble(X, Y);
    Finish(r, St(t[n]), method);
    FillCurve(curve, t[n], St);
    return r;
}

PingGuResult SanDianFa(const QList<double>& S, const QList<int>& t, QList<QPointF>* curve)
{
    const QString method = QStringLiteral("三点法");
    const int n = Count(S, t);
    RequireObservations(n, 3, method);
    // The method takes the equally spaced triple of observations (p < q < k,
    // t_q - t_p = t_k - t_q) with the widest spacing whose settlement slows
    // down. Triples of one spacing are tried in the order the exchange sort
    // of all triples, by spacing descending, has always put them in: in the
    // order of generation (p, q, k ascending), except that every triple of
    // a wider spacing generated after some of them turns the ones generated
    // so far by one place (the first goes last). Only the widest spacing that
    // has a triple that slows down needs its triples listed.
    const DayIndex days(S, t, n);
    const auto slows = [&](qint64 dayP, int delta, double& eta, double& sEnd) {
        const double S1 = days.lastAt(dayP), S2 = days.lastAt(dayP + delta);
        const double S3 = days.lastAt(dayP + 2 * qint64(delta));
        const double ratio = (S2 - S1) / (S3 - S2);
        // Only a ratio above 1 describes settlement that slows down; 0, 1 and
        // below 1 would give an infinite rate, a division by zero or a curve
        // that grows without end.
        if (!(ratio > 1) || !std::isfinite(ratio))
            return false;
        eta = std::log(ratio) / delta;
        sEnd = ((S2 - S1) * S3 - (S3 - S2) * S2) / ((S2 - S1) - (S3 - S2));
        return true;
    };
    const int widest = days.widestSlowingSpacing(slows);
    if (widest == 0)
        Fail(method + QStringLiteral("：没有时间间隔相等且沉降速率递减的三次观测，无法预测！"));
    std::vector<int> order; // day of p of each triple of the widest spacing
    size_t head = 0;
    days.forEachTriple(t, n, widest, [&](int p, int delta, qsizetype count) {
        if (delta == widest)
            order.insert(order.end(), count, t[p]);
        else
            for (qsizetype c = 0; c < count && head < order.size(); ++c)
                order.push_back(order[head++]);
    });
    double eta = 0, sEnd = 0;
    for (size_t i = head; i < order.size(); ++i)
        if (slows(order[i], widest, eta, sEnd))
            break;
    const auto St = [eta, sEnd](double u) { return sEnd * (1 - std::exp(-eta * u)); };
    PingGuResult r;
    r.SEnd = sEnd;
    r.XiangGuan = ExponentialCorrelation(S, t, n, sEnd);
    Finish(r, St(t[n]), method);
    if (curve) {
        curve->clear();
        for (int i = 1; i <= n; ++i)
            curve->append(QPointF(t[i], St(t[i])));
    }
    return r;
}

PingGuResult ZhiShu(const QList<double>& S, const QList<int>& t, QList<QPointF>* curve)
{
    const QString method = QStringLiteral("指数曲线法");
    const int n = Count(S, t);
    RequireObservations(n, 3, method);
    QList<QList<double>> B;
    QList<double> L;
    for (int m = 2; m <= n; ++m) {
        if (t[m] == t[m - 1])
            Fail(method + QStringLiteral("：第%1次与第%2次观测日期相同，无法计算沉降速率！").arg(m - 1).arg(m));
        B.append({(S[m] + S[m - 1]) / 2, 1});
        L.append((S[m] - S[m - 1]) / (t[m] - t[m - 1]));
    }
    const QList<double> c = SolveLeastSquares(B, L);
    const double u = -1 / c[0];
    const double s0End = u * c[1];
    if (!std::isfinite(u) || !std::isfinite(s0End) || s0End == 0)
        Fail(method + QStringLiteral("：沉降速率与沉降量无线性关系，无法预测！"));
    double h1 = s0End, h2 = std::exp(t[1] / u) * (s0End - S[1]) / s0End, h3 = 1 / u;
    // Gauss-Newton refinement; a series that does not settle within the cap
    // is reported instead of looping for ever.
    const int maxIterations = 200;
    int it = 0;
    for (;; ++it) {
        if (it == maxIterations)
            Fail(method + QStringLiteral("：迭代%1次仍不收敛，无法预测！").arg(maxIterations));
        B.clear();
        L.clear();
        for (int i = 1; i <= n; ++i) {
            const double E = std::exp(-h3 * t[i]);
            B.append({1 - h2 * E, -h1 * E, t[i] * h1 * h2 * E});
            L.append(S[i] - h1 * (1 - h2 * E));
        }
        const QList<double> d = SolveLeastSquares(B, L);
        h1 += d[0];
        h2 += d[1];
        h3 += d[2];
        if (!std::isfinite(h1) || !std::isfinite(h2) || !std::isfinite(h3))
            Fail(method + QStringLiteral("：迭代发散，无法预测！"));
        if (MaxOfArray({0, d[0], d[1], d[2]}) <= 0.005)
            break;
    }
    const auto St = [h1, h2, h3](double v) { return h1 * (1 - h2 * std::exp(-h3 * v)); };
    PingGuResult r;
    r.SEnd = h1;
    r.XiangGuan = ExponentialCorrelation(S, t, n, s0End);
    Finish(r, St(t[n]), method);
    FillCurve(curve, t[n], St);
    return r;
}

PingGuResult Asaoka(const QList<double>& S, const QList<int>& t, QList<QPointF>* curve)
{
    const QString method = QStringLiteral("Asaoka算法");
    const int n = Count(S, t);
    RequireObservations(n, 4, method);
    QList<double> days, values;
    for (int i = 1; i <= n; ++i) {
        days.append(t[i]);
        values.append(S[i]);
    }
    const QList<double> p = PolyFit(days, values, 3);
    const auto f = [&p](double v) { return ((p[0] * v + p[1]) * v + p[2]) * v + p[3]; };
    const int tn = t[n];
    const auto sample = [&](int step) {
        QList<double> F{0};
        for (int j = 1; j <= tn / step; ++j)
            F.append(f(double(j - 1) * step));
        return F;
    };
    double best = -1;
    int bestStep = 0;
    for (int step = 10; step <= 100; ++step) {
        if (tn / step < 5)
            break;
        const QList<double> F = sample(step);
        QList<double> X{0}, Y{0};
        for (qsizetype j = 1; j + 1 < F.size(); ++j) {
            X.append(F[j]);
            Y.append(F[j + 1]);
        }
        const double rr = XiangGuanXiShuDouble(X, Y);
        if (rr > best) {
            best = rr;
            bestStep = step;
        }
    }
    if (bestStep == 0)
        Fail(method + QStringLiteral("：观测时间跨度不足50天，无法预测！"));
    const QList<double> F = sample(bestStep);
    const int m = int(F.size()) - 1;
    QList<QList<double>> B;
    QList<double> L;
    for (int j = 2; j <= m; ++j) {
        B.append({1, F[j - 1]});
        L.append(F[j]);
    }
    const QList<double> beta = SolveLeastSquares(B, L);
    const double sEnd = beta[0] / (1 - beta[1]);
    if (!std::isfinite(sEnd) || sEnd == 0)
        Fail(method + QStringLiteral("：沉降曲线不收敛，无法预测！"));
    B.clear();
    L.clear();
    for (int k = 2; k <= m; ++k) {
        const double q = (sEnd - F[k]) / (sEnd - F[1]);
        if (F[k] > sEnd && q > 0) {
            B.append(QList<double>{1.0});
            L.append(-std::log(q) / ((k - 1) * double(bestStep)));
        }
    }
    if (B.isEmpty())
        Fail(method + QStringLiteral("：沉降曲线不收敛，无法预测！"));
    const double x = SolveLeastSquares(B, L)[0];
    if (!(x > 0))
        Fail(method + QStringLiteral("：沉降曲线不收敛，无法预测！"));
    const double tau = 1 / x;
    const auto St = [sEnd, tau](double v) { return sEnd * (1 - std::exp(-v / tau)); };
    PingGuResult r;
    r.SEnd = sEnd;
    r.XiangGuan = best;
    Finish(r, St(tn), method);
    FillCurve(curve, tn, St);
    return r;
}

PingGuResult XingYeFa(const QList<double>& S, const QList<int>& t, QList<QPointF>* curve)
{
    const QString method = QStringLiteral("星野法");
    const int n = Count(S, t);
    RequireObservations(n, 3, method);
    const double t0 = 0, S0 = 0;
    const int tn = t[n];
    const auto yOf = [&](int i) { return (t[i] - t0) / ((S[i] - S0) * (S[i] - S0)); };
    // The pairs (t_i, (t_i - t0) / (S_i - S0)^2) of the observations after day th.
    const auto pairsAfter = [&](int th, QList<double>& X, QList<double>& Y) {
        X = {0};
        Y = {0};
        for (int i = 1; i <= n; ++i)
            if (t[i] > th) {
                X.append(t[i]);
                Y.append(yOf(i));
            }
    };
    // The first day th = 1, 2, ... after which the pairs correlate to 0.98 is
    // taken. The pairs only change on observation days, so only th = 1 and
    // the observation days after it are tried, the widest set first.
    std::vector<int> ths{1};
    if (tn > 1) {
        for (int i = 1; i <= n; ++i)
            if (t[i] > 1 && S[i] == S0)
                Fail(method + QStringLiteral("：第%1次观测的沉降量为0，无法预测！").arg(i));
        for (int i = 1; i <= n; ++i)
            if (t[i] > 1 && t[i] < tn)
                ths.push_back(t[i]);
        std::sort(ths.begin(), ths.end());
        ths.erase(std::unique(ths.begin(), ths.end()), ths.end());
    } else {
        ths.clear();
    }
    // Running moments over the observations from the last day back give
    // every set's correlation in one sweep; they only rule a set out where
    // the exact correlation is plainly below 0.98 and defined. Any other set
    // is computed exactly as it is reported.
    std::vector<int> byDay(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        byDay[size_t(i)] = i + 1;
    std::sort(byDay.begin(), byDay.end(), [&](int a, int b) { return t[a] > t[b]; });
    bool screen = true;
    for (int i = 1; i <= n && screen; ++i)
        screen = t[i] <= 1 || std::fabs(yOf(i)) < 1e150;
    std::vector<int> counts(ths.size());
    std::vector<char> plainlyBelow(ths.size(), 0);
    {
        size_t next = 0;
        int m = 0;
        double mx = 0, my = 0, cxx = 0, cyy = 0, cxy = 0;
        for (size_t j = ths.size(); j-- > 0;) {
            for (; next < byDay.size() && t[byDay[next]] > ths[j]; ++next) {
                const int i = byDay[next];
                const double x = t[i], y = yOf(i);
                ++m;
                const double dx = x - mx, dy = y - my;
                mx += dx / m;
                my += dy / m;
                cxx += dx * (x - mx);
                cyy += dy * (y - my);
                cxy += dx * (y - my);
            }
            counts[j] = m;
            if (!screen || m < 2)
                continue;
            // 1 / condition number squared of each column: far from 0, the
            // moments and the exact two-pass sums agree to about 1e-8.
            const double wx = cxx / (cxx + m * mx * mx), wy = cyy / (cyy + m * my * my);
            const double rho = std::fabs(cxy) / (std::sqrt(cxx) * std::sqrt(cyy));
            plainlyBelow[j] = wx > 1e-8 && wy > 1e-8 && rho < 0.98 - 1e-6;
        }
    }
    QList<double> X, Y;
    double rho = 0;
    bool ok = false;
    for (size_t j = 0; j < ths.size(); ++j) {
        if (counts[j] < 2)
            break;
        if (plainlyBelow[j])
            continue;
        pairsAfter(ths[j], X, Y);
        try {
            rho = XiangGuanXiShuDouble(X, Y);
        } catch (const TarvolaError&) {
            break;
        }
        if (rho >= 0.98) {
            ok = true;
            break;
        }
    }
    if (!ok)
        Fail(method + QStringLiteral("：沉降数据的相关系数达不到0.98，无法预测！"));
    QList<QList<double>> B;
    QList<double> L;
    for (qsizetype i = 1; i < X.size(); ++i) {
        B.append({1, X[i]});
        L.append(Y[i]);
    }
    const QList<double> c = SolveLeastSquares(B, L);
    const double A = -std::sqrt(std::fabs(1 / c[1]));
    const double K = -std::sqrt(std::fabs(1 / (c[0] * A * A)));
    const auto St = [=](double v) {
        return S0 - A * K * std::sqrt(std::fabs(v - t0)) / std::sqrt(std::fabs(K * K * (v - t0) + 1));
    };
    PingGuResult r;
    r.SEnd = S0 + A;
    r.XiangGuan = rho;
    Finish(r, St(tn), method);
    FillCurve(curve, tn, St);
    return r;
}

QStringList PredictionMethodNames()
{
    return {QStringLiteral("规范双曲线"), QStringLiteral("三点法"), QStringLiteral("指数曲线法"),
            QStringLiteral("Asaoka算法"), QStringLiteral("星野法")};
}

QColor PredictionMethodColor(int method)
{
    switch (method) {
    case 0: return QColor(255, 0, 0);
    case 1: return QColor(0, 128, 0);
    case 2: return QColor(128, 0, 128);
    case 3: return QColor(0, 255, 0);
    default: return QColor(0, 102, 204); // the system's hot-light colour
    }
}

PingGuResult PredictSettlement(int method, const QList<double>& S, const QList<int>& t, QList<QPointF>* curve)
{
    switch (method) {
    case 0: return GuiFanShuangQuXian(S, t, curve);
    case 1: return SanDianFa(S, t, curve);
    case 2: return ZhiShu(S, t, curve);
    case 3: return Asaoka(S, t, curve);
    case 4: return XingYeFa(S, t, curve);
    default: throw TarvolaError(QStringLiteral("未知的沉降预测方法！"));
    }
}
