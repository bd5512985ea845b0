#include "records/BoxSweep.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

// Queries against a scan of every box, on figures of short boxes along x,
// stacks along y (the sweep turns to that axis), boxes of every length
// mixed, and undefined boxes or queries (offered everything).
TEST(BoxSweep, QueriesMatchAScanOfEveryBox)
{
    unsigned s = 11;
    const auto next = [&s](int n) {
        s = s * 1103515245u + 12345u;
        return int((s >> 8) % unsigned(n));
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int figure = 0; figure < 4; ++figure) {
        std::vector<std::array<double, 4>> boxes;
        for (int i = 0; i < 400; ++i) {
            double x = 0.5 * i, y = 0.01 * next(100), w = 0.5, h = 0.3;
            if (figure == 1) {
                std::swap(x, y);
                std::swap(w, h);
            }
            if (figure >= 2) {
                w = std::pow(4.0, next(7)) * 0.1;
                h = 0.1 * next(30);
                x = next(300) - 150.0;
                y = next(50) - 25.0;
            }
            if (figure == 3 && next(25) == 0)
                x = nan;
            boxes.push_back({x, y, x + w, y + h});
        }
        TBoxSweep sweep;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            sweep.Add(boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3], qsizetype(i));
        sweep.Build();
        std::vector<qsizetype> got;
        for (int q = 0; q < 300; ++q) {
            const double x = next(400) - 150.0, y = 0.1 * (next(500) - 250), pad = 0.01 * next(3);
            const double w = 0.1 * next(60), h = 0.1 * next(60);
            const bool undefined = figure == 3 && q % 50 == 0;
            sweep.Query(undefined ? nan : x, y, x + w, y + h, pad, got);
            std::vector<qsizetype> want;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const auto& b = boxes[i];
                const bool disjoint = b[0] > x + w + pad || b[2] < x - pad || b[1] > y + h + pad || b[3] < y - pad;
                if (undefined || std::isnan(b[0]) || !disjoint)
                    want.push_back(qsizetype(i));
            }
            ASSERT_EQ(got, want) << "figure " << figure << " query " << q;
        }
    }
    TBoxSweep empty;
    empty.Build();
    std::vector<qsizetype> got{7};
    empty.Query(0, 0, 1, 1, 0, got);
    EXPECT_TRUE(got.empty());
}
