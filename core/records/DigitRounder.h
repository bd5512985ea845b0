#pragma once
#include <cmath>
#include <cstddef>
#include <limits>

// RoundToDigits (records/NumberText.h) for many values in a row under one
// floating-point environment: the rounding mode is read once, when the
// rounder is made.
class TDigitRounder
{
public:
    explicit TDigitRounder(int digits);
    double operator()(double value) const;
    // out[i] = (*this)(in[i]) for n values, in and out apart; to the bit the
    // same, in double arithmetic for all but a few.
    void RoundMany(const double* in, double* out, std::size_t n) const;

private:
    int m_digits;
    bool m_nearest;
};

// nearbyint for long double without the library call: below 2^(p-2) in
// magnitude, adding 1.5 * 2^(p-1) leaves no bits below the units, so the sum
// rounds y to an integer as the current mode does and the subtraction is
// exact. Only round-to-nearest (nearest: the mode read once, as the rounder
// does) is symmetric about zero, the other modes take the library; the sign
// is restored for results of zero.
inline long double NearbyInteger(long double y, bool nearest)
{
    constexpr long double limit = 1 / (2 * std::numeric_limits<long double>::epsilon()); // 2^(p-2)
    constexpr long double shift = 3 * limit;
    if (!(std::fabs(y) < limit) || !nearest)
        return std::nearbyint(y);
    const long double r = (y + shift) - shift;
    return std::copysign(r, y);
}
