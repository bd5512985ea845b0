#include "canvas/PixelRound.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The rounding of screen coordinates gives what the library's rounding gives,
// to the last integer: halves, the neighbours of halves, the limits of the
// exact range, values that leave the int range, infinities and NaN.
TEST(PixelRound, GivesTheLibrarysRounding)
{
    const double big = 4503599627370496.0; // 2^52
    const double inf = std::numeric_limits<double>::infinity();
    const double cases[] = {0.0,
                            -0.0,
                            0.5,
                            -0.5,
                            1.5,
                            2.5,
                            -2.5,
                            std::nextafter(0.5, 0.0),
                            std::nextafter(0.5, 1.0),
                            -std::nextafter(0.5, 0.0),
                            std::nextafter(1e6 + 0.5, 0.0),
                            1e6 + 0.5,
                            -1e6 - 0.5,
                            big - 0.5,
                            big - 1.5,
                            -(big - 0.5),
                            std::nextafter(big, 0.0),
                            big,
                            -big,
                            2 * big + 2,
                            2147483647.5,
                            -2147483648.5,
                            3e9 + 0.5,
                            -7e12 - 0.5,
                            1e300,
                            -1e300,
                            inf,
                            -inf,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::denorm_min()};
    for (const double v : cases)
        EXPECT_EQ(RoundedPixel(v), int(std::lround(v))) << v;

    QRandomGenerator rng(5);
    for (int i = 0; i < 200000; ++i) {
        // Magnitudes from below a pixel to beyond the exact range, halves often.
        const double scale = std::ldexp(1.0, int(rng.bounded(60)) - 4);
        double v = (rng.generateDouble() * 2 - 1) * scale;
        if (i % 4 == 0)
            v = std::floor(v) + 0.5;
        ASSERT_EQ(RoundedPixel(v), int(std::lround(v))) << v;
    }
}

// Truncation gives int(std::trunc(v)) wherever that is defined, an int's end
// beyond its range and 0 for NaN.
TEST(PixelRound, TruncationIsDefinedForEveryNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double v;
        int want;
    } cases[] = {{0.0, 0},
                 {2.9, 2},
                 {-2.9, -2},
                 {2147483647.9, 2147483647},
                 {-2147483648.9, std::numeric_limits<int>::min()},
                 {3e9, std::numeric_limits<int>::max()},
                 {-1e308, std::numeric_limits<int>::min()},
                 {inf, std::numeric_limits<int>::max()},
                 {-inf, std::numeric_limits<int>::min()},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TruncatedPixel(c.v), c.want) << c.v;
}
