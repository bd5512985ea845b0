#include "analysis/ContinuousBeam.h"

#include "records/TarvolaError.h"

#include <algorithm>

TContinuousBeam::TContinuousBeam(std::vector<double> supports) : m_x(std::move(supports))
{
    if (m_x.size() < 2)
        throw TarvolaError(QStringLiteral("连续梁至少需要两个支座"));
    for (size_t i = 1; i < m_x.size(); ++i)
        if (!(m_x[i] > m_x[i - 1]))
            throw TarvolaError(QStringLiteral("连续梁的支座位置必须从左到右递增"));
    // Row i (interior support i): L_i M_{i-1} + 2 (L_i + L_{i+1}) M_i + L_{i+1} M_{i+1};
    // the end supports carry no moment.
    const size_t n = m_x.size() - 2;
    m_upper.assign(n + 1, 0);
    m_pivot.assign(n + 1, 0);
    for (size_t i = 1; i <= n; ++i) {
        const double left = m_x[i] - m_x[i - 1], right = m_x[i + 1] - m_x[i];
        m_pivot[i] = 2 * (left + right) - (i > 1 ? left * m_upper[i - 1] : 0);
        m_upper[i] = right / m_pivot[i];
    }
    m_rhs.assign(n + 2, 0);
    m_support.assign(n + 2, 0);
    m_spanLoads.resize(m_x.size());
    m_spanStrips.resize(m_x.size());
}

namespace {

// 6 A a / L of a simply supported span L under a uniform load q from u to v
// (A the area of its free moment diagram, a its centroid's distance from the
// end u and v are measured from): the integral of q t (L² - t²) / L over t.
double StripSlopeTerm(double q, double u, double v, double L)
{
    const auto f = [L](double t) { return L * L * t * t / 2 - t * t * t * t / 4; };
    return q * (f(v) - f(u)) / L;
}

// The free moment at t (from the left end) of a simply supported span L under
// a uniform load q from u to v.
double StripFreeMoment(double q, double u, double v, double L, double t)
{
    const double w = q * (v - u), c = (u + v) / 2;
    double m = w * (L - c) / L * t;
    if (t >= v)
        m -= w * (t - c);
    else if (t > u)
        m -= q * (t - u) * (t - u) / 2;
    return m;
}

} // namespace

void TContinuousBeam::Moments(const std::vector<TPointLoad>& loads, double q, const std::vector<double>& xs,
                              std::vector<double>& out) const
{
    Moments(loads, {}, q, xs, out);
}

void TContinuousBeam::Moments(const std::vector<TPointLoad>& loads, const std::vector<TStripLoad>& strips, double q,
                              const std::vector<double>& xs, std::vector<double>& out) const
{
    const size_t spans = m_x.size() - 1, n = spans - 1;
    // Span j runs from support j - 1 to support j.
    for (auto& s : m_spanLoads)
        s.clear();
    for (auto& s : m_spanStrips)
        s.clear();
    for (const TStripLoad& s : strips)
        for (size_t j = 1; j <= spans; ++j) {
            const double u = std::max(s.X0, m_x[j - 1]), v = std::min(s.X1, m_x[j]);
            if (v > u)
                m_spanStrips[j].push_back({u - m_x[j - 1], v - m_x[j - 1], s.Q});
        }
    for (const TPointLoad& l : loads) {
        const auto it = std::upper_bound(m_x.begin(), m_x.end(), l.X);
        if (it == m_x.begin() || it == m_x.end() || *(it - 1) == l.X)
            continue;
        m_spanLoads[size_t(it - m_x.begin())].push_back(l);
    }
    // Three-moment right-hand sides: the simply supported spans' end slopes.
    std::fill(m_rhs.begin(), m_rhs.end(), 0.0);
    for (size_t j = 1; j <= spans; ++j) {
        const double x0 = m_x[j - 1], L = m_x[j] - x0;
        double fromLeft = q * L * L * L / 4, fromRight = fromLeft;
        for (const TPointLoad& l : m_spanLoads[j]) {
            const double a = l.X - x0, b = L - a;
            fromLeft += l.P * a * b * (L + a) / L;
            fromRight += l.P * a * b * (L + b) / L;
        }
        for (const TStripLoad& s : m_spanStrips[j]) {
            fromLeft += StripSlopeTerm(s.Q, s.X0, s.X1, L);
            fromRight += StripSlopeTerm(s.Q, L - s.X1, L - s.X0, L);
        }
        // Span j acts on its right support j (as the span left of it) and on
        // its left support j - 1 (as the span right of it).
        if (j <= n)
            m_rhs[j] -= fromLeft;
        if (j >= 2)
            m_rhs[j - 1] -= fromRight;
    }
    std::fill(m_support.begin(), m_support.end(), 0.0);
    for (size_t i = 1; i <= n; ++i) {
        const double left = m_x[i] - m_x[i - 1];
        m_support[i] = (m_rhs[i] - (i > 1 ? left * m_support[i - 1] : 0)) / m_pivot[i];
    }
    for (size_t i = n; i-- > 1;)
        m_support[i] -= m_upper[i] * m_support[i + 1];

    out.resize(xs.size());
    // Through xs in ascending runs, the support after x is sought onwards
    // from the one after the x before: every support before that one lies
    // at or left of the x before, so at or left of x.
    size_t after = 0;
    for (size_t p = 0; p < xs.size(); ++p) {
        const double x = xs[p];
        if (p > 0 && x >= xs[p - 1])
            while (after < m_x.size() && !(x < m_x[after]))
                ++after;
        else
            after = size_t(std::upper_bound(m_x.begin(), m_x.end(), x) - m_x.begin());
        const auto it = m_x.begin() + std::ptrdiff_t(after);
        if (it == m_x.begin() || (it == m_x.end() && x > m_x.back())) {
            out[p] = 0;
            continue;
        }
        const size_t j = it == m_x.end() ? spans : size_t(it - m_x.begin());
        const double x0 = m_x[j - 1], x1 = m_x[j], L = x1 - x0, t = (x - x0) / L;
        double m = m_support[j - 1] * (1 - t) + m_support[j] * t + q * (x - x0) * (x1 - x) / 2;
        for (const TPointLoad& l : m_spanLoads[j])
            m += l.P * (x <= l.X ? (x - x0) * (x1 - l.X) : (l.X - x0) * (x1 - x)) / L;
        for (const TStripLoad& s : m_spanStrips[j])
            m += StripFreeMoment(s.Q, s.X0, s.X1, L, x - x0);
        out[p] = m;
    }
}
