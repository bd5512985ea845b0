#include "records/SpatialGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// Adds and queries interleaved, the table growing past many cells, points and
// boxes of up to a few cells, a box kept aside as wide and a query over more
// cells than the grid holds: every box overlapping the query comes back,
// ascending and once.
TEST(SpatialGrid, QueriesHoldEveryOverlappingBoxInOrder)
{
    unsigned s = 3;
    const auto next = [&s](int n) {
        s = s * 1103515245u + 12345u;
        return int((s >> 8) % unsigned(n));
    };
    TSpatialGrid grid(0.5, 8);
    std::vector<std::array<double, 4>> boxes;
    std::vector<qsizetype> got;
    for (int i = 0; i < 3000; ++i) {
        const double x = 0.01 * (next(20000) - 10000), y = 0.01 * (next(20000) - 10000);
        const double w = i == 17 ? 50 : (i % 3 == 0 ? 0 : 0.01 * next(150)), h = i % 3 == 0 ? 0 : 0.01 * next(150);
        grid.AddBox(x, y, x + w, y + h, i);
        boxes.push_back({x, y, x + w, y + h});
        const double qx = 0.01 * (next(20000) - 10000), qy = 0.01 * (next(20000) - 10000), pad = 0.3;
        const double qw = i % 500 == 0 ? 1e4 : 0.01 * next(100);
        grid.Query(qx, qy, qx + qw, qy, pad, got);
        for (std::size_t k = 1; k < got.size(); ++k)
            ASSERT_LT(got[k - 1], got[k]);
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const auto& b = boxes[k];
            if (b[0] <= qx + qw + pad && b[2] >= qx - pad && b[1] <= qy + pad && b[3] >= qy - pad) {
                ASSERT_TRUE(std::binary_search(got.begin(), got.end(), qsizetype(k))) << i << " " << k;
            }
        }
    }
}

// Points on and a rounding step either side of the cell boundaries of a cell
// that is no binary fraction (1e-3), queried with no pad and with the pad of
// the point tests: each query holds every point within reach, itself too.
TEST(SpatialGrid, PointsOnCellBoundariesFindEachOther)
{
    TSpatialGrid grid(1e-3);
    std::vector<std::array<double, 2>> points;
    for (int i = -40; i <= 40; ++i)
        for (int dir : {-1, 0, 1}) {
            double x = i * 1e-3, y = -i * 7e-3 + 1e3;
            if (dir != 0) {
                x = std::nextafter(x, dir * HUGE_VAL);
                y = std::nextafter(y, -dir * HUGE_VAL);
            }
            grid.AddPoint({x, y}, qsizetype(points.size()));
            points.push_back({x, y});
        }
    std::vector<qsizetype> got;
    for (double pad : {0.0, 2e-4})
        for (const auto& q : points) {
            grid.QueryPoint({q[0], q[1]}, pad, got);
            for (std::size_t k = 0; k < points.size(); ++k)
                if (std::fabs(points[k][0] - q[0]) <= pad && std::fabs(points[k][1] - q[1]) <= pad) {
                    ASSERT_TRUE(std::binary_search(got.begin(), got.end(), qsizetype(k))) << k << " " << pad;
                }
        }
    // The same query twice, then once more after a point is added there.
    grid.QueryPoint({0, 1e3}, 2e-4, got);
    const std::vector<qsizetype> first = got;
    grid.QueryPoint({0, 1e3}, 2e-4, got);
    EXPECT_EQ(got, first);
    grid.AddPoint({0, 1e3}, 1000);
    grid.QueryPoint({0, 1e3}, 2e-4, got);
    EXPECT_EQ(got.back(), 1000);
    EXPECT_EQ(got.size(), first.size() + 1);
}

// A query box whose cell counts on the two sides multiply past 64 bits is
// huge, not a loop over its cells: every id comes back.
TEST(SpatialGrid, AQueryOverMoreCellsThanSixtyFourBitsHoldTakesEveryId)
{
    TSpatialGrid grid(1e-3);
    grid.AddPoint({1, 2}, 3);
    grid.AddPoint({-5, 7}, 8);
    std::vector<qsizetype> got;
    grid.Query(-1e11, -1e11, 1e11, 1e11, 0, got);
    EXPECT_EQ(got, (std::vector<qsizetype>{3, 8}));
}

// The visiting search offers the very ids of the listing query at a point
// (boxes, points on cell boundaries, a wide box, a point query too far out
// for cells and a NaN one), and stops at the first id its test accepts.
TEST(SpatialGrid, VisitingNearAPointOffersTheIdsOfTheQuery)
{
    unsigned s = 11;
    const auto next = [&s](int n) {
        s = s * 1103515245u + 12345u;
        return int((s >> 8) % unsigned(n));
    };
    TSpatialGrid grid(4e-3, 8);
    for (int i = 0; i < 2000; ++i) {
        const double x = 1e-3 * (next(4000) - 2000), y = 1e-3 * (next(4000) - 2000);
        const double w = i == 5 ? 10 : (i % 2 ? 0 : 1e-4 * next(200));
        grid.AddBox(x, y, x + w, y + w, i);
    }
    std::vector<qsizetype> listed, visited;
    for (int i = 0; i < 3000; ++i) {
        TUserDefPoint p{4e-3 * (next(1000) - 500), 4e-3 * (next(1000) - 500)};
        if (i % 3 == 0)
            p.X = std::nextafter(p.X, i % 2 ? HUGE_VAL : -HUGE_VAL);
        if (i == 7)
            p.X = 1e14;
        if (i == 8)
            p.Y = std::nan("");
        grid.QueryPoint(p, 2e-4, listed);
        visited.clear();
        EXPECT_FALSE(grid.AnyNearPoint(p, 2e-4, [&](qsizetype id) {
            visited.push_back(id);
            return false;
        }));
        std::sort(visited.begin(), visited.end());
        visited.erase(std::unique(visited.begin(), visited.end()), visited.end());
        ASSERT_EQ(visited, listed) << i;
        if (!listed.empty()) {
            int calls = 0;
            EXPECT_TRUE(grid.AnyNearPoint(p, 2e-4, [&](qsizetype) { return ++calls == 1; }));
            EXPECT_EQ(calls, 1);
        }
    }
}
