#include "lines/SpanIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

// Every span that meets the query is offered, in ascending order, each once;
// a span with an end not finite is offered to every query, and a query with
// an end not finite is offered every span.
TEST(SpanIndex, OffersEverySpanMeetingTheQuery)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> at(-50, 50), width(0, 8);
    TSpanIndex index;
    std::vector<std::pair<double, double>> spans(1);
    for (qsizetype i = 1; i <= 300; ++i) {
        const double l = at(rng), r = l + width(rng) * width(rng) / 8;
        spans.emplace_back(l, r);
    }
    const double inf = std::numeric_limits<double>::infinity();
    spans[17] = {-inf, 3};
    spans[40] = {std::nan(""), 1};
    for (qsizetype i = 300; i >= 1; --i)
        index.Add(i, spans[size_t(i)].first, spans[size_t(i)].second);
    index.Seal();
    std::vector<qsizetype> out;
    for (int k = 0; k < 2000; ++k) {
        const double a = at(rng), b = a + (k % 3 == 0 ? 0 : width(rng));
        index.Meeting(a, b, out);
        ASSERT_TRUE(std::is_sorted(out.begin(), out.end()));
        ASSERT_EQ(std::adjacent_find(out.begin(), out.end()), out.end());
        for (qsizetype i = 1; i <= 300; ++i) {
            const auto [l, r] = spans[size_t(i)];
            const bool meets = !(std::isfinite(l) && std::isfinite(r)) || (l <= b && a <= r);
            if (meets) {
                ASSERT_TRUE(std::binary_search(out.begin(), out.end(), i)) << i << " at " << a << ".." << b;
            }
        }
        // Candidates only, but few: the spans start near the query.
        ASSERT_LT(out.size(), 120u);
    }
    index.Meeting(std::nan(""), 0, out);
    EXPECT_EQ(out.size(), 300u);
    index.Meeting(0, inf, out);
    EXPECT_EQ(out.size(), 300u);
}
