#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

// Values at the ends of the double range, read back from every text the
// number module writes for them.
TEST(NumberTextRange, EveryFiniteValueWrittenReadsBack)
{
    const double values[] = {DBL_MAX,
                             -DBL_MAX,
                             std::nextafter(DBL_MAX, 0.0),
                             1.7976931348623150e308,
                             9.999999999999999e307,
                             DBL_MIN,
                             std::numeric_limits<double>::denorm_min(),
                             -4.9406564584124654e-324,
                             0.1,
                             123456789012345678.0};
    for (double v : values) {
        SCOPED_TRACE(v);
        double back = 0;
        const QString general = FloatToStr(v);
        ASSERT_TRUE(TryStrToFloat(general, back)) << general.toStdString();
        EXPECT_LE(std::fabs(back - v), std::fabs(v) * 1e-14) << general.toStdString();
        for (int decimals : {0, 2, 15}) {
            const QString fixed = FormatFixed(v, decimals);
            EXPECT_TRUE(TryStrToFloat(fixed, back)) << fixed.left(40).toStdString();
        }
        for (const QString& pattern : {QStringLiteral("%e"), QStringLiteral("%.3e"), QStringLiteral("%g")}) {
            const QString text = FormatText(pattern, {v});
            EXPECT_TRUE(TryStrToFloat(text, back)) << text.toStdString();
        }
    }
    // The largest value is cut, not rounded past the range.
    EXPECT_EQ(FloatToStr(DBL_MAX), "1.79769313486231E308");
    EXPECT_EQ(FloatToStr(-DBL_MAX), "-1.79769313486231E308");
    EXPECT_EQ(FormatText("%.15e", {DBL_MAX}), "1.797693134862315E+308");
    // Elsewhere the usual rounding stays.
    EXPECT_EQ(FloatToStr(1.999999999999999e300), "2E300");
    EXPECT_EQ(FormatText("%.2e|%e", {-0.00125, 1.5}), "-1.25E-03|1.500000000000000E+00");
}

TEST(NumberTextRange, IntegersOutOfRangeRaise)
{
    for (double v : {1e30, -1e30, 9223372036854775808.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(v);
        EXPECT_THROW(FormatText("%d", {v}), EConvertError);
        EXPECT_THROW(FormatText("%x", {v}), EConvertError);
        EXPECT_THROW(RoundHalfEven(v), EConvertError);
        EXPECT_THROW(RoundHalfAway(v), EConvertError);
        int i = 7;
        EXPECT_FALSE(TryTruncToInt(v, i));
        EXPECT_EQ(i, 7);
    }
    EXPECT_EQ(FormatText("%d|%5d", {-9.2e18, qlonglong(42)}), "-9200000000000000000|   42");
    EXPECT_EQ(RoundHalfEven(-9.2e18), -9200000000000000000LL);
    EXPECT_EQ(FormatText("%99999999999d", {qlonglong(1)}).size(), 4096); // width capped, no overflow
    int i = 0;
    EXPECT_TRUE(TryTruncToInt(-2147483648.9, i));
    EXPECT_EQ(i, INT32_MIN);
    EXPECT_TRUE(TryTruncToInt(2147483647.5, i));
    EXPECT_EQ(i, INT32_MAX);
    EXPECT_FALSE(TryTruncToInt(2147483648.0, i));
}

TEST(NumberTextRange, TruncationToIntegersChecksTheRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double v;
        int asInt; // fallback -7
        bool fits64;
        int64_t asInt64;
    } cases[] = {
        {2.9, 2, true, 2},
        {-2.9, -2, true, -2},
        {2147483647.9, INT32_MAX, true, 2147483647},
        {2147483648.0, -7, true, 2147483648LL},
        {-2147483649.0, -7, true, -2147483649LL},
        {1e15, -7, true, 1000000000000000LL},
        {-9223372036854775808.0, -7, true, INT64_MIN},
        {9223372036854775808.0, -7, false, 0},
        {1e30, -7, false, 0},
        {-inf, -7, false, 0},
        {std::nan(""), -7, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(TruncToInt(c.v, -7), c.asInt);
        int64_t n = 5;
        EXPECT_EQ(TryTruncToInt64(c.v, n), c.fits64);
        EXPECT_EQ(n, c.fits64 ? c.asInt64 : 5);
    }
    EXPECT_EQ(TruncToInt(1e10), 0);
}
