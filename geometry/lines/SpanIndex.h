#pragma once
// Spans [left, right] along one axis (lines' boxes in X, say) and the ones a
// query span may meet: the finite spans sorted by their left end give the
// few that start near the query; spans with an end not finite meet every
// query. Candidates only: the caller tests each with its own exact rule.
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

class TSpanIndex
{
public:
    void Add(qsizetype id, double left, double right);
    // After the last Add and before the first query.
    void Seal();
    // The ids of the spans that may meet [a, b] (a <= b; every id where a
    // or b is not finite) and that keep(id) keeps, ascending, each once.
    template <class Keep>
    void Meeting(double a, double b, std::vector<qsizetype>& out, Keep keep) const;
    void Meeting(double a, double b, std::vector<qsizetype>& out) const
    {
        Meeting(a, b, out, [](qsizetype) { return true; });
    }

private:
    // (left end, id) by left end; the widest finite span's width.
    std::vector<std::pair<double, qsizetype>> m_byLeft;
    std::vector<qsizetype> m_notFinite;
    double m_widest = 0;
};

template <class Keep>
void TSpanIndex::Meeting(double a, double b, std::vector<qsizetype>& out, Keep keep) const
{
    out.clear();
    auto from = m_byLeft.begin(), to = m_byLeft.end();
    if (std::isfinite(a) && std::isfinite(b)) {
        // A span meeting [a, b] starts at most at b and at least the widest
        // width left of a; a margin for the rounding of these sums.
        const double slack = 1e-9 * (1 + std::abs(a) + std::abs(b) + m_widest);
        from = std::lower_bound(from, to, std::make_pair(a - m_widest - slack, qsizetype(-1)));
        to = std::upper_bound(from, to, std::make_pair(b + slack, qsizetype(-1)),
                              [](const auto& x, const auto& y) { return x.first < y.first; });
    }
    for (auto it = from; it != to; ++it)
        if (keep(it->second))
            out.push_back(it->second);
    for (const qsizetype i : m_notFinite)
        if (keep(i))
            out.push_back(i);
    std::sort(out.begin(), out.end());
}
