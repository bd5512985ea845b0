// Number text against a reference built on the C library's "%.*e": the
// stored text of a number never changes with the way it is produced.
#include "records/DigitRounder.h"
#include "records/NumberText.h"
#include "records/PropertyNumberScan.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Significant digits and exponent of |v| rounded to `significant` digits.
void Digits(double v, int significant, std::string& digits, int& exponent)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
    digits.clear();
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    exponent = std::atoi(p + 1);
}

std::string ReferenceFloatToStr(double v)
{
    if (v == 0)
        return "0";
    std::string d;
    int e;
    Digits(v, 15, d, e);
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();
    std::string out = v < 0 ? "-" : "";
    if (e >= -4 && e <= 14) {
        if (e < 0)
            return out + "0." + std::string(size_t(-e - 1), '0') + d;
        const size_t ints = size_t(e + 1);
        if (d.size() <= ints)
            return out + d + std::string(ints - d.size(), '0');
        return out + d.substr(0, ints) + "." + d.substr(ints);
    }
    out += d.substr(0, 1);
    if (d.size() > 1)
        out += "." + d.substr(1);
    return out + "E" + std::to_string(e);
}

// "%.nf" with halves away from zero, from 18 significant digits.
std::string ReferenceFormatFixed(double v, int decimals)
{
    std::string d;
    int e = 0;
    if (v != 0)
        Digits(v, 18, d, e);
    int ints = e + 1;
    const int keep = ints + decimals;
    if (d.empty() || keep < 0) {
        d.clear();
    } else {
        const bool up = keep < int(d.size()) && d[size_t(keep)] >= '5';
        if (keep < int(d.size()))
            d.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d[size_t(i)] == '9')
                d[size_t(i--)] = '0';
            if (i >= 0)
                ++d[size_t(i)];
            else {
                d.insert(d.begin(), '1');
                ++ints;
            }
        }
    }
    auto at = [&](int i) { return i >= 0 && i < int(d.size()) ? d[size_t(i)] : '0'; };
    std::string out;
    for (int i = 0; i < ints; ++i)
        out += at(i);
    if (out.empty())
        out = "0";
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i)
            out += at(ints + i);
    }
    if (v < 0 && out.find_first_not_of("0.") != std::string::npos)
        out = "-" + out;
    return out;
}

std::vector<double> Samples()
{
    std::vector<double> v{0.0,
                          -0.0,
                          1,
                          -1,
                          0.1,
                          0.5,
                          2.5,
                          1e-4,
                          9.99999e-5,
                          1e-5,
                          1e14,
                          1e15,
                          999999999999999.5,
                          123456789012345.0,
                          0.333333333333333,
                          1.00000000000005,
                          0.15,
                          1.5e20,
                          -3e-6,
                          5e-324,
                          std::numeric_limits<double>::max(),
                          2.675,
                          1.005,
                          99.9999999999999949,
                          0.00012345678912345678,
                          1e300,
                          -7.25e-300};
    for (int e = -12; e <= 20; ++e) {
        const double p = std::pow(10.0, e);
        v.push_back(p);
        v.push_back(std::nextafter(p, 0.0));
        v.push_back(std::nextafter(p, 1e308));
        v.push_back(-0.5 * p);
    }
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> mant(-10, 10);
    std::uniform_int_distribution<int> exp(-30, 30), thousandths(-5000000, 5000000);
    for (int i = 0; i < 20000; ++i) {
        v.push_back(mant(rng) * std::pow(10.0, exp(rng)));
        v.push_back(thousandths(rng) / 1000.0);
        v.push_back(thousandths(rng) / 1e8);
    }
    // Decimals of up to 8 places and 13 digits, as values rounded for
    // storage are, and the doubles beside them; about the smallest (1e-4)
    // and the largest of them.
    std::uniform_int_distribution<int64_t> digits13(-9999999999999, 9999999999999);
    for (int i = 0; i < 20000; ++i) {
        const int64_t n = digits13(rng) >> (i % 40);
        for (const double d : {n / 1e8, n / 100.0, n / 1e5}) {
            v.push_back(d);
            v.push_back(std::nextafter(d, 1e308));
            v.push_back(std::nextafter(d, -1e308));
        }
    }
    for (const double d : {1e-4, 1.0001e-4, 9.9999e-5, 99999.99999999, 100000.00000001, 99999999999.99, 100000000000.01,
                           9999999999999.0, 0.01, 0.00999999})
        for (const double s : {d, -d, std::nextafter(d, 0.0), std::nextafter(d, 1e308)})
            v.push_back(s);
    return v;
}

} // namespace

TEST(NumberText, FloatToStrAsTheCLibraryDigitsGiveIt)
{
    for (double v : Samples()) {
        if (std::fabs(v) < 1.797693134862315e308) { // above, rounding would pass the largest double: cut instead
            ASSERT_EQ(FloatToStr(v).toStdString(), ReferenceFloatToStr(v)) << v;
        }
    }
    EXPECT_EQ(FloatToStr(std::nan("")), "NAN");
    EXPECT_EQ(FloatToStr(-INFINITY), "-INF");
}

TEST(NumberText, FormatFixedAsTheCLibraryDigitsGiveIt)
{
    const std::vector<double> samples = Samples();
    for (int decimals : {0, 1, 2, 4, 8, 15})
        for (size_t i = 0; i < samples.size(); i += 3) {
            if (std::fabs(samples[i]) < 1e20) {
                ASSERT_EQ(FormatFixed(samples[i], decimals).toStdString(), ReferenceFormatFixed(samples[i], decimals))
                    << samples[i] << " " << decimals;
            }
        }
    EXPECT_EQ(FormatFixed(-0.00004, 4), "0.0000");
    EXPECT_EQ(FormatFixed(0.99995, 4), "1.0000");
    // Texts longer than the writer's short buffer, and a carry out of the
    // first digit.
    for (const auto& [v, decimals] : {std::pair{1.5e300, 2}, std::pair{-0.1, 140}, std::pair{-7.25e120, 15},
                                      std::pair{9.9999999999999995e-1, 15}, std::pair{-999.9996, 3}})
        EXPECT_EQ(FormatFixed(v, decimals).toStdString(), ReferenceFormatFixed(v, decimals)) << v;
}

// Fifteen decimals, the width of every stored measurement: dense over the
// magnitudes of deviations in millimetres, at the range and binade edges,
// at exact 1e-15 halves and on sums of typed decimals, the text and the value
// read back from it as the C library gives them.
TEST(NumberText, FifteenDecimalsAndTheirReadBackAsTheCLibraryGivesThem)
{
    std::vector<double> v;
    std::mt19937_64 rng(20261229);
    std::uniform_real_distribution<double> lg(std::log(1e-3), std::log(8192.0));
    std::uniform_int_distribution<int> mm(-99999, 99999);
    for (int i = 0; i < 150000; ++i) {
        v.push_back(std::exp(lg(rng)));
        v.push_back(-std::exp(lg(rng)));
        const double a = mm(rng) / 1000.0, b = mm(rng) / 100.0;
        v.push_back(a + b);
        v.push_back(a - b * 0.5);
        v.push_back((a + b) / 3);
    }
    for (double edge : {1e-3, 8192.0, 9007199254740992.0 / 1e15, 0.01, 0.1, 1.0, 10.0, 100.0, 1000.0}) {
        double x = edge;
        for (int i = 0; i < 40; ++i, x = std::nextafter(x, 0.0))
            v.push_back(x);
        x = edge;
        for (int i = 0; i < 40; ++i, x = std::nextafter(x, 1e300))
            v.push_back(x);
    }
    for (int e = -9; e <= 12; ++e)
        v.push_back(std::ldexp(1.0, e));
    for (double tiny : {0.0, -0.0, 5.551115123125783e-17, -4.89e-16, 4.9e-16, -5e-16, 6e-16, 1e-300})
        v.push_back(tiny);
    for (double half : {0.1234567890123455, 7.0000000000000005, 12.3456789012345675, 4095.9999999999995})
        v.push_back(half);
    for (double x : v) {
        const std::string want = ReferenceFormatFixed(x, 15);
        ASSERT_EQ(FormatFixed(x, 15).toStdString(), want) << x;
        ASSERT_EQ(RoundFixed(x, 15), std::strtod(want.c_str(), nullptr)) << x;
    }
}

TEST(NumberText, RoundToSignificantAsTheCLibraryReadsItBack)
{
    for (double v : Samples())
        for (int digits : {1, 8, 15, 17, 60}) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
            const double expected = v == 0 ? v : std::strtod(buf, nullptr);
            ASSERT_EQ(RoundToSignificant(v, digits), expected) << v << " " << digits;
        }
}

// The rounded value as the C library's nearbyint of the long double product
// gives it, bit for bit (sign of zero included), in every rounding mode.
TEST(NumberText, RoundToDigitsAsTheLibraryNearbyintGivesIt)
{
    const auto reference = [](double v, int digits) {
        if (!std::isfinite(v) || v > 1e30)
            return v;
        constexpr long double lim = 9.2233720368547758e18L;
        if (v == std::trunc(v) || digits == 0) {
            const long double r = std::nearbyint(static_cast<long double>(v));
            return r >= lim || r < -lim ? v : static_cast<double>(r);
        }
        if (digits < 1 || digits > 12)
            return v;
        long double scale = 1;
        for (int i = 0; i < digits; ++i)
            scale *= 10;
        const long double r = std::nearbyint(static_cast<long double>(v) * scale);
        return r >= lim || r < -lim ? v : static_cast<double>(r / scale);
    };
    std::vector<double> values = Samples();
    std::mt19937_64 random(60);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 20000; ++i)
        values.push_back(unit(random) * std::pow(10.0, int(random() % 40) - 20));
    // Halves and near-halves at 3 decimals, both signs, and results of zero.
    for (double h : {0.0005, 0.0015, 0.0025, 0.0625, 1234.5675, 4611686018427387.5, 1e16 + 2})
        for (double s : {1.0, -1.0})
            for (double v : {h, std::nextafter(h, 0.0), std::nextafter(h, 1.0)})
                values.push_back(s * v);
    const int saved = std::fegetround();
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        for (double v : values)
            for (int digits : {0, 1, 3, 8, 12, 13}) {
                // The rounder for many values reads the mode when it is made.
                const double got = RoundToDigits(v, digits), expected = reference(v, digits);
                const double many = TDigitRounder(digits)(v);
                std::fesetround(saved);
                ASSERT_TRUE(std::memcmp(&got, &expected, sizeof got) == 0)
                    << v << " " << digits << " mode " << mode << ": " << got << " vs " << expected;
                ASSERT_TRUE(std::memcmp(&many, &expected, sizeof many) == 0)
                    << v << " " << digits << " mode " << mode << ": " << many << " vs " << expected;
                std::fesetround(mode);
            }
    }
    std::fesetround(saved);
    EXPECT_TRUE(std::signbit(RoundToDigits(-0.0004, 3)));
}

// Rounding many values in double arithmetic gives the bits of the long-double
// path value by value: random values of every size, values a few ulps either
// side of the halves and of the integers of the scaled value (where the two
// roundings could part), both signs, zeros, tiny, huge and non-finite values,
// and the digits and modes that take the long-double path.
TEST(NumberText, RoundingManyEqualsRoundingOneByOne)
{
    std::vector<double> values = Samples();
    for (double v : {0x1p40, 0x1p37, 1e-320, 5e-324, 1e300, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        values.insert(values.end(), {v, -v});
    std::mt19937_64 random(61);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 200000; ++i)
        values.push_back(unit(random) * std::pow(10.0, int(random() % 30) - 15));
    // k + 1/2 and k over 10^d, k up to beyond 2^40, and their neighbours.
    for (int i = 0; i < 60000; ++i) {
        const int digits = 1 + int(random() % 4);
        const double k = std::ldexp(double(random() >> 11), -int(random() % 53)) * (random() % 2 ? 1 : -1);
        for (double y : {std::trunc(k) + 0.5, std::trunc(k)}) {
            constexpr double up = std::numeric_limits<double>::infinity();
            double v = y / std::pow(10.0, digits);
            for (int step = 0; step < 3; ++step)
                v = std::nextafter(v, -up);
            for (int step = 0; step < 7; ++step, v = std::nextafter(v, up))
                values.push_back(v);
        }
    }
    if (values.size() % 2 == 0) // an odd count: the last value goes alone
        values.push_back(2.0005);
    std::vector<double> many(values.size());
    const int saved = std::fegetround();
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        // The other modes take the long-double path whatever the digits.
        for (int digits : mode == FE_TONEAREST ? std::vector<int>{0, 1, 2, 3, 4, 5, 8} : std::vector<int>{3}) {
            const TDigitRounder rounder(digits);
            rounder.RoundMany(values.data(), many.data(), values.size());
            for (size_t i = 0; i < values.size(); ++i) {
                const double one = rounder(values[i]);
                if (std::memcmp(&one, &many[i], sizeof one) != 0) {
                    std::fesetround(saved);
                    FAIL() << values[i] << " " << digits << " mode " << mode << ": " << many[i] << " vs " << one;
                }
            }
        }
    }
    std::fesetround(saved);
}

namespace {

// The in-place reader accepts the text when the QString reader does and
// gives the same bits.
void ExpectReadAsTheStringReader(const std::string& s)
{
    const QString text = QString::fromStdString(s);
    double viaString = -1, viaView = -1;
    const bool readString = TryStrToFloat(text, viaString);
    const bool readView = TryViewToFloat(text, viaView);
    ASSERT_EQ(readView, readString) << s;
    ASSERT_EQ(std::memcmp(&viaView, &viaString, sizeof(double)), 0) << s;
}

} // namespace

// Decimal texts of 1 to 20 digits on either side of the point, with leading
// and trailing zeros, signs, blanks, exponents, a bare point and more than 22
// fraction digits: the in-place reader gives what the QString reader gives,
// to the bit, and accepts the same texts.
TEST(NumberText, InPlaceReaderReadsAsTheStringReader)
{
    std::mt19937 random(7);
    const auto digits = [&](int count) {
        std::string s;
        for (int k = 0; k < count; ++k)
            s += char('0' + random() % 10);
        return s;
    };
    const char* signs[] = {"", "", "-", "+"};
    const char* tails[] = {"", "", "", "0", "000", "E5", "e-3", " "};
    for (int i = 0; i < 100000; ++i) {
        std::string s = signs[random() % 4];
        const int intDigits = int(random() % 21);
        s += intDigits == 0 || random() % 3 ? digits(std::max(1, intDigits)) : "0";
        if (random() % 2) {
            s += '.';
            s += random() % 4 ? digits(int(random() % 25)) : std::string(size_t(random() % 25), '0') + digits(2);
        }
        s += tails[random() % 8];
        if (random() % 50 == 0)
            s = " " + s;
        ASSERT_NO_FATAL_FAILURE(ExpectReadAsTheStringReader(s));
    }
}

// Zeros with and without a sign, decimals of 16 to 64 characters (past the
// exact division): at and a unit of the last digit either side of the halves
// between neighbouring doubles, the exact expansions of doubles, leading
// zeros after the point: read in place as the QString reader reads them, to
// the bit.
TEST(NumberText, InPlaceReaderReadsLongDecimalsAsTheStringReader)
{
    std::vector<std::string> texts{"0",
                                   "-0",
                                   "0.000000000000000",
                                   "-0.000000000000000",
                                   "-0.00000000000000000000000000000000",
                                   "9007199254740993",
                                   "9007199254740992.5",
                                   "-9007199254740993.000000000000000000001",
                                   "0.1000000000000000055511151231257827021181583404541015625",
                                   "0.10000000000000000555111512312578270211815834045410156",
                                   "0.000000000000000000000012345678901234567",
                                   "123456789012345678901234567890123456789012345678901234567890.5",
                                   "1234567890123456789012345678901234567890123456789012345678901.25"};
    std::mt19937 random(5);
    for (int i = 0; i < 20000; ++i) {
        // The half between a double and the next one up, exactly, then nudged.
        const double a = std::ldexp(double(random() % 100000 + 1), int(random() % 80) - 60);
        const double b = std::nextafter(a, HUGE_VAL);
        char half[80];
        std::snprintf(half, sizeof half, "%.40Lf", (static_cast<long double>(a) + b) / 2);
        std::string t = half;
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.')
            t.pop_back();
        if (t.size() > 64)
            t.resize(64);
        if (i % 3 == 1 && t.find('.') != std::string::npos)
            t.back() = t.back() == '9' ? '8' : char(t.back() + 1);
        texts.push_back(i % 2 ? "-" + t : t);
    }
    for (const std::string& s : texts) {
        ASSERT_NO_FATAL_FAILURE(ExpectReadAsTheStringReader(s));
    }
}
