#pragma once
// int(std::lround(v)) without the library call, for the screen coordinates of
// every line a repaint draws; and int(std::trunc(v)) that stays defined for
// any stored number.
#include <climits>
#include <cmath>

inline int RoundedPixel(double v)
{
    // Below 2^52 in size the truncation t and the remainder v - t are exact,
    // and rounding half away from zero moves t by one where |v - t| >= 0.5.
    // Larger values, infinities and NaN go to the library.
    if (!(std::fabs(v) < 4503599627370496.0))
        return int(std::lround(v));
    const long long t = static_cast<long long>(v);
    const double f = v - static_cast<double>(t);
    return int(t + (f >= 0.5 ? 1 : 0) - (f <= -0.5 ? 1 : 0));
}

// v truncated towards zero as an int; a value beyond an int's range gives
// its end, NaN gives 0. A page may hold any number (a typed 1e308, a height
// turned infinite by a scale), and drawing it must not be undefined.
inline int TruncatedPixel(double v)
{
    if (!(v == v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}
