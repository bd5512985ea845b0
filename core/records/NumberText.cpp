#include "NumberText.h"
#include "NumberTextAppend.h"

#include "DigitRounder.h"
#include "PropertyNumberScan.h"

#include "TarvolaError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cfenv>
#include <cstring>
#include <cstdio>
#include <limits>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A rounded value the 64-bit integer range holds; NaN and infinities fail.
int64_t ToInt64(double rounded)
{
    constexpr double lim = 9223372036854775808.0; // 2^63
    if (!(rounded >= -lim && rounded < lim))
        throw EConvertError(QStringLiteral("数值%1超出整数范围").arg(rounded));
    return static_cast<int64_t>(rounded);
}

} // namespace

int64_t RoundHalfEven(double value) { return ToInt64(std::nearbyint(value)); }

int64_t RoundHalfAway(double value) { return ToInt64(std::round(value)); }

bool TryTruncToInt(double value, int& result)
{
    const double t = std::trunc(value);
    // NaN fails both comparisons.
    if (!(t >= double(std::numeric_limits<int>::min()) && t <= double(std::numeric_limits<int>::max())))
        return false;
    result = int(t);
    return true;
}

int TruncToInt(double value, int fallback)
{
    int result = fallback;
    return TryTruncToInt(value, result) ? result : fallback;
}

bool TryTruncToInt64(double value, int64_t& result)
{
    const double t = std::trunc(value);
    // 2^63 itself is out of range; -2^63 is in. NaN fails both comparisons.
    constexpr double lim = 9223372036854775808.0;
    if (!(t >= -lim && t < lim))
        return false;
    result = int64_t(t);
    return true;
}

namespace {

struct Decimal
{
    bool negative = false;
    char digits[24] = {}; // significant digits, no leading zero (none for 0)
    int count = 0;
    int exponent = 0; // value = 0.d1d2d3... x 10^(exponent + 1)
};

// Decimal digits of a finite value, rounded to `significant` (at most 20)
// digits: the exact binary value correctly rounded, as "%.*e" gives them.
Decimal ToDecimal(double value, int significant)
{
    Decimal d;
    d.negative = std::signbit(value) && value != 0;
    if (value == 0)
        return d;
    char buf[80];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
    // Where rounding up passes the largest double, which no reader accepts,
    // the digits are cut instead (taken from a far longer expansion), so that
    // every written value reads back.
    bool cut = false;
    if (r.ptr[-3] == '3' && r.ptr[-4] == '+') {
        double back = 0;
        if (std::from_chars(buf, r.ptr, back).ec != std::errc()) {
            r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant + 24);
            cut = true;
        }
    }
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            if (!cut || d.count < significant)
                d.digits[d.count++] = *p;
    int e = 0;
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, e);
    d.exponent = e;
    return d;
}

// Text of at most 48 Latin-1 characters built in place.
struct ShortText
{
    char c[64];
    int n = 0;
    void Add(char ch) { c[n++] = ch; }
    void Add(const char* s, int count)
    {
        std::memcpy(c + n, s, size_t(count));
        n += count;
    }
    void Zeros(int count)
    {
        for (int i = 0; i < count; ++i)
            c[n++] = '0';
    }
    QString ToString() const { return QString::fromLatin1(c, n); }
};

} // namespace

namespace {

// FloatToStr's text of a value that is the double nearest to (or next to) a
// decimal of `decimals` decimals (at most 8) and at most 13 digits, not below
// 1e-4 in size, as values rounded for storage are: false for any other. The
// decimal q lies on the grid of 15 significant digits, whose steps are at
// least 1e-15 of q, and the value within 2.3e-16 of q: rounded to 15 digits
// the value is q, written in fixed notation without its trailing zeros.
bool FewDecimalsText(double value, int decimals, ShortText& out)
{
    static constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    static constexpr uint64_t kPow[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    const double scale = kScale[decimals];
    const double r = std::nearbyint(std::fabs(value) * scale);
    if (!(r < 1e13) || r < 1e-4 * scale || r / scale != std::fabs(value))
        return false;
    const uint64_t n = uint64_t(r), whole = n / kPow[decimals];
    uint64_t fraction = n % kPow[decimals];
    if (value < 0)
        out.Add('-');
    char digits[24];
    const auto w = std::to_chars(digits, digits + sizeof digits, whole);
    out.Add(digits, int(w.ptr - digits));
    if (fraction == 0)
        return true;
    int count = decimals;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --count;
    }
    out.Add('.');
    const auto f = std::to_chars(digits, digits + sizeof digits, fraction);
    out.Zeros(count - int(f.ptr - digits));
    out.Add(digits, int(f.ptr - digits));
    return true;
}

// FloatToStr's text of a finite value other than 0.
void FloatText(double value, ShortText& out)
{
    if (FewDecimalsText(value, 8, out) || FewDecimalsText(value, 2, out))
        return;
    const Decimal d = ToDecimal(value, 15);
    int count = d.count;
    while (count > 1 && d.digits[count - 1] == '0')
        --count;
    if (d.negative)
        out.Add('-');
    if (d.exponent >= -4 && d.exponent <= 14) {
        if (d.exponent < 0) {
            out.Add("0.", 2);
            out.Zeros(-d.exponent - 1);
            out.Add(d.digits, count);
        } else {
            const int intCount = d.exponent + 1;
            if (count <= intCount) {
                out.Add(d.digits, count);
                out.Zeros(intCount - count);
            } else {
                out.Add(d.digits, intCount);
                out.Add('.');
                out.Add(d.digits + intCount, count - intCount);
            }
        }
        return;
    }
    out.Add(d.digits[0]);
    if (count > 1) {
        out.Add('.');
        out.Add(d.digits + 1, count - 1);
    }
    out.Add('E');
    char e[8];
    const auto r = std::to_chars(e, e + sizeof e, d.exponent);
    out.Add(e, int(r.ptr - e));
}

} // namespace

QString FloatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");
    ShortText out;
    FloatText(value, out);
    return out.ToString();
}

void AppendFloatToStr(QString& text, double value)
{
    if (std::isnan(value) || std::isinf(value) || value == 0) {
        text += FloatToStr(value);
        return;
    }
    ShortText out;
    FloatText(value, out);
    text.append(QLatin1StringView(out.c, out.n));
}

namespace {

using U128 = unsigned __int128;
constexpr uint64_t kTen15 = 1000000000000000ULL;

// FormatFixed(value, 15) for 1e-3 <= |value| < 8192 (and for magnitudes
// that round to zero) without the digit text: the magnitude's decimal times
// 1e15, as the two roundings give it (18 significant digits of the exact
// binary value, then halves away from zero at the 15th decimal). Exact
// integer arithmetic: |value| = m / 2^shift with m < 2^53 and shift in
// 40..62, and 10^E <= |value| < 10^(E+1) with E in -3..3, so the 18 digits
// are m * 10^(17-E) / 2^shift (below 2^120) rounded. False outside the range
// and at an exact tie of the first rounding, which the general path decides.
bool Fixed15Scaled(double value, uint64_t& scaled)
{
    const double a = std::fabs(value);
    // Well below half a unit of the 15th decimal: "0.000000000000000".
    if (a < 4.9e-16) {
        scaled = 0;
        return true;
    }
    if (!(a >= 1e-3 && a < 8192))
        return false;
    uint64_t bits = 0;
    std::memcpy(&bits, &a, sizeof bits);
    const uint64_t m = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const int shift = 1075 - int(bits >> 52);
    // Each power of ten below 1 is the double just above it, so comparing
    // with it decides as the exact power would.
    int e = -3;
    for (const double p : {1e-2, 1e-1, 1.0, 1e1, 1e2, 1e3})
        e += a >= p;
    static constexpr uint64_t kPow10[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL,
                                          10000000000000000000ULL};
    const int up = 17 - e; // 14..20
    const U128 factor = up <= 19 ? U128(kPow10[up]) : U128(kPow10[19]) * 10;
    const U128 p = U128(m) * factor;
    const U128 mask = (U128(1) << shift) - 1;
    const U128 half = U128(1) << (shift - 1);
    const U128 frac = p & mask;
    if (frac == half)
        return false;
    const auto kept = uint64_t(p >> shift) + (frac > half ? 1 : 0); // at most 10^18
    if (e >= 2) {
        scaled = kept * kPow10[e - 2];
        return true;
    }
    const uint64_t d = kPow10[2 - e];
    scaled = kept / d + (kept % d >= d / 2 ? 1 : 0);
    return true;
}

// Whether c > 0 is the double nearest to scaled / 1e15: 1 yes, 0 a tie or
// a power of two (whose lower neighbour is nearer), -1 no. For c in
// [1e-3, 8193) the products below stay under 2^113.
int NearestOfScaled(double c, uint64_t scaled)
{
    int ex = 0;
    const double f = std::frexp(c, &ex);
    const auto mc = uint64_t(std::ldexp(f, 53));
    if (mc == (uint64_t(1) << 52))
        return 0;
    const int k = 53 - ex;
    if (k < 0 || k > 62)
        return 0;
    const U128 lhs = U128(mc) * kTen15;
    const U128 rhs = U128(scaled) << k;
    const U128 diff = lhs > rhs ? lhs - rhs : rhs - lhs;
    const U128 twice = diff * 2;
    return twice < kTen15 ? 1 : twice == kTen15 ? 0 : -1;
}

// The value the text of Fixed15Scaled reads back as (its magnitude); false
// where the check cannot decide, for the general path.
bool Fixed15ReadBack(uint64_t scaled, double& value)
{
    constexpr uint64_t kExact = uint64_t(1) << 53;
    if (scaled == 0) {
        value = 0;
        return true;
    }
    if (scaled < kExact) {
        // Two exact operands: one correctly rounded division.
        value = double(scaled) / 1e15;
        return true;
    }
    const double c = double(scaled) / 1e15;
    for (const double t : {c, std::nextafter(c, 0.0), std::nextafter(c, 1e300)}) {
        const int r = NearestOfScaled(t, scaled);
        if (r == 1) {
            value = t;
            return true;
        }
        if (r == 0)
            return false;
    }
    return false;
}

QString Fixed15Text(bool negative, uint64_t scaled)
{
    char buf[40];
    int n = 0;
    if (negative)
        buf[n++] = '-';
    const auto r = std::to_chars(buf + n, buf + sizeof buf, scaled / kTen15);
    n = int(r.ptr - buf);
    buf[n++] = '.';
    uint64_t frac = scaled % kTen15;
    for (int i = 14; i >= 0; --i) {
        buf[n + i] = char('0' + frac % 10);
        frac /= 10;
    }
    n += 15;
    return QString::fromLatin1(buf, n);
}

} // namespace

QString FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return FloatToStr(value);
    uint64_t scaled = 0;
    if (decimals == 15 && Fixed15Scaled(value, scaled))
        return Fixed15Text(std::signbit(value) && scaled != 0, scaled);
    if (decimals < 0)
        decimals = 0;
    // 18 significant digits, then decimal rounding with halves away from zero.
    const Decimal d = ToDecimal(value, 18);
    // The kept digits, one more in front where rounding up carries out of the
    // first (no buffer on the heap: the digits are at most 19).
    char digitBuf[sizeof d.digits + 1];
    char* digits = digitBuf + 1;
    int count = d.count;
    std::memcpy(digits, d.digits, size_t(count));
    int intCount = d.exponent + 1; // digits before the point
    const int keep = intCount + decimals;
    if (count == 0 || keep < 0) {
        count = 0;
    } else {
        const bool up = keep < count && digits[keep] >= '5';
        count = std::min(count, keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') {
                digits[i] = '0';
                --i;
            }
            if (i >= 0) {
                digits[i] = char(digits[i] + 1);
            } else {
                *--digits = '1';
                ++count;
                ++intCount;
            }
        }
    }
    // Lay the digits out as integral part and decimals, in place where the
    // text is short.
    const std::size_t length = std::size_t(std::max(intCount, 1)) + std::size_t(decimals) + 2;
    char shortOut[128];
    std::string longOut;
    char* out = shortOut;
    if (length > sizeof shortOut) {
        longOut.resize(length);
        out = longOut.data();
    }
    std::size_t n = 0;
    bool allZero = true;
    auto digitAt = [&](int idx) {
        const char c = (idx >= 0 && idx < count) ? digits[idx] : '0';
        if (c != '0')
            allZero = false;
        return c;
    };
    if (d.negative)
        out[n++] = '-';
    if (intCount <= 0)
        out[n++] = '0';
    for (int i = 0; i < intCount; ++i)
        out[n++] = digitAt(i);
    if (decimals > 0) {
        out[n++] = '.';
        for (int i = 0; i < decimals; ++i)
            out[n++] = digitAt(intCount + i);
    }
    const char* from = out;
    if (allZero && d.negative) {
        ++from;
        --n;
    }
    return QString::fromLatin1(from, qsizetype(n));
}

double RoundFixed(double value, int decimals)
{
    uint64_t scaled = 0;
    double back = 0;
    if (decimals == 15 && std::isfinite(value) && Fixed15Scaled(value, scaled) && Fixed15ReadBack(scaled, back))
        return std::signbit(value) && scaled != 0 ? -back : back;
    return FormatFixed(value, decimals).toDouble();
}

namespace {

constexpr long double Power(long double base, int n)
{
    long double r = 1;
    for (int i = 0; i < n; ++i)
        r *= base;
    return r;
}

bool RoundsToNearest() { return std::fegetround() == FE_TONEAREST; }

// RoundToDigits with the rounding mode given: whether it is to nearest.
double RoundToDigitsIn(double value, int digits, bool nearest)
{
    if (!std::isfinite(value) || value > 1e30)
        return value;
    constexpr long double lim = 9.2233720368547758e18L;
    if (value == std::trunc(value) || digits == 0) {
        const long double r = NearbyInteger(static_cast<long double>(value), nearest);
        if (r >= lim || r < -lim)
            return value;
        return static_cast<double>(r);
    }
    if (digits < 1 || digits > 12)
        return value;
    static constexpr long double scales[13] = {Power(10, 0),  Power(10, 1),  Power(10, 2), Power(10, 3), Power(10, 4),
                                               Power(10, 5),  Power(10, 6),  Power(10, 7), Power(10, 8), Power(10, 9),
                                               Power(10, 10), Power(10, 11), Power(10, 12)};
    const long double scale = scales[digits];
    const long double r = NearbyInteger(static_cast<long double>(value) * scale, nearest);
    if (r >= lim || r < -lim)
        return value;
    return static_cast<double>(r / scale);
}

} // namespace

double RoundToDigits(double value, int digits) { return RoundToDigitsIn(value, digits, RoundsToNearest()); }

TDigitRounder::TDigitRounder(int digits) : m_digits(digits), m_nearest(RoundsToNearest()) {}

double TDigitRounder::operator()(double value) const { return RoundToDigitsIn(value, m_digits, m_nearest); }

// For 1 to 4 digits under round-to-nearest, in double arithmetic:
// - k, the product v·10^d rounded to an integer: the double product p is
//   within half its ulp (at most 2^-13 below 2^40) of the exact product P,
//   which the long-double product holds exactly for d <= 3 and to 2^-24 for
//   d = 4; so when p lies more than 0.5 - 2^-12 from its nearest integer k,
//   P rounds to k as well. Values closer to a half, or of 2^40 and more, or
//   not finite, take the long-double path.
// - k / 10^d: the double division rounds the exact quotient x once. With
//   |k| <= 2^40, |x| < 2^37, its ulp is at most 2^-16 and a double midpoint
//   next to x is M = (2j+1)·2^-t with t >= 17 > d, so x - M = 2^d (2^(t-d)·k - 5^d (2j+1)) / (10^d 2^t):
//   the bracket is odd, and |x - M| >= 2^-t / 5^d, a 5^d-th of half an ulp.
//   The long-double quotient is within 2^-11 of half an ulp of x, less than
//   that for 5^d < 2^11, so it rounds to double on the same side of every
//   midpoint: both routes give the same double.
void TDigitRounder::RoundMany(const double* in, double* out, std::size_t n) const
{
    if (!m_nearest || m_digits < 1 || m_digits > 4) {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = RoundToDigitsIn(in[i], m_digits, m_nearest);
        return;
    }
    static constexpr double scales[5] = {1, 10, 100, 1000, 10000};
    const double scale = scales[m_digits];
    constexpr double shift = 0x1.8p52, limit = 0x1p40, margin = 0.5 - 0x1p-12;
    // p + shift has no bits below the units for |p| < 2^51, so the sum
    // rounds p to the nearest integer, ties to even; the sign is kept for
    // results of zero, as the long-double path keeps it.
    const auto fast = [&](double p, double& k) {
        k = std::copysign((p + shift) - shift, p);
        return std::fabs(p) < limit && std::fabs(p - k) < margin;
    };
    int slow = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Two at a time: of |p| rounded, the sign put back (round-to-nearest
    // is symmetric about zero, so this is k as above).
    const __m128d vscale = _mm_set1_pd(scale), vshift = _mm_set1_pd(shift), vlimit = _mm_set1_pd(limit),
                  vmargin = _mm_set1_pd(margin), sign = _mm_set1_pd(-0.0);
    for (; i + 2 <= n; i += 2) {
        const __m128d p = _mm_mul_pd(_mm_loadu_pd(in + i), vscale);
        const __m128d a = _mm_andnot_pd(sign, p);
        const __m128d ka = _mm_sub_pd(_mm_add_pd(a, vshift), vshift);
        const __m128d ok =
            _mm_and_pd(_mm_cmplt_pd(a, vlimit), _mm_cmplt_pd(_mm_andnot_pd(sign, _mm_sub_pd(a, ka)), vmargin));
        slow += _mm_movemask_pd(ok) != 3;
        _mm_storeu_pd(out + i, _mm_div_pd(_mm_or_pd(ka, _mm_and_pd(p, sign)), vscale));
    }
#endif
    for (; i < n; ++i) {
        double k;
        slow += !fast(in[i] * scale, k);
        out[i] = k / scale;
    }
    if (slow > 0)
        for (i = 0; i < n; ++i) {
            double k;
            if (!fast(in[i] * scale, k))
                out[i] = RoundToDigitsIn(in[i], m_digits, true);
        }
}

double RoundByFormat(double value, int digits)
{
    if (!std::isfinite(value))
        return value;
    return FormatFixed(value, digits).toDouble();
}

double RoundToSignificant(double value, int digits)
{
    if (!std::isfinite(value) || value == 0 || digits < 1)
        return value;
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, std::min(digits, 40) - 1);
    double v = value;
    if (std::from_chars(buf, r.ptr, v).ec != std::errc())
        return std::strtod(std::string(buf, r.ptr).c_str(), nullptr); // overflow to infinity, as the C library reads it
    return v;
}

double RoundForStorage(double value)
{
    if (value != 0 && std::fabs(value) < 1e-3)
        return RoundToSignificant(value, 8);
    return RoundToDigits(value, 8);
}

namespace {

// Parses [blanks][sign]digits[.digits][(E|e)[sign]digits]; `end` receives the
// position after the number. Returns false when no number starts there.
bool ScanNumber(QStringView t, int start, int& end)
{
    int i = start;
    const int n = int(t.size());
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    int mant = 0;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        ++i;
        ++mant;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            ++mant;
        }
    }
    if (mant == 0)
        return false;
    if (i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
        int j = i + 1;
        if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-')))
            ++j;
        int ed = 0;
        while (j < n && t[j].isDigit() && t[j].unicode() < 128) {
            ++j;
            ++ed;
        }
        if (ed == 0)
            return false;
        i = j;
    }
    end = i;
    return true;
}

} // namespace

bool IsStrictNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    int end = 0;
    return ScanNumber(text, i, end) && end == text.size();
}

bool TryStrToFloat(const QString& text, double& value)
{
    const QString t = text.trimmed();
    int end = 0;
    if (!ScanNumber(t, 0, end) || end != t.size())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok); // QString::toDouble is locale-independent ("C")
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

namespace {

// [-]digits[.digits] with no leading zero (but "0" itself). Up to
// 15 significant digits once the fraction's trailing zeros are dropped:
// M / 10^f with M < 10^15 and f <= 22 is one division of two exact doubles,
// so it is the correctly rounded value, as the "C" reader gives it. Longer
// texts of at most 64 characters go through std::from_chars, also correctly
// rounded: with no exponent and at most 64 characters, a value that is not
// zero lies between 1e-63 and 1e64, far inside the normal range, where
// there is no overflow or underflow for the two readers to treat apart.
// False (and nothing read) for every other text.
bool ReadPlainDecimal(QStringView t, double& value)
{
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr qsizetype kLongest = 64;
    qsizetype i = 0;
    const qsizetype n = t.size();
    const bool negative = n > 0 && t[0] == QLatin1Char('-');
    if (negative)
        ++i;
    const auto digit = [&](qsizetype k) { return k < n && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };
    const qsizetype intFrom = i;
    while (digit(i))
        ++i;
    const qsizetype intDigits = i - intFrom;
    if (intDigits == 0 || (intDigits > 1 && t[intFrom] == QLatin1Char('0')))
        return false;
    qsizetype fracFrom = i, fracTo = i;
    if (i < n && t[i] == QLatin1Char('.')) {
        fracFrom = ++i;
        while (digit(i))
            ++i;
        fracTo = i;
        if (fracTo == fracFrom)
            return false;
        while (fracTo > fracFrom && t[fracTo - 1] == QLatin1Char('0'))
            --fracTo;
    }
    if (i != n)
        return false;
    std::uint64_t m = 0;
    int significant = 0;
    const auto take = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k) {
            m = m * 10 + std::uint64_t(t[k].unicode() - '0');
            if (m != 0 && ++significant > 15)
                return false;
        }
        return true;
    };
    if (take(intFrom, intFrom + intDigits) && take(fracFrom, fracTo) && fracTo - fracFrom <= 22) {
        // Zero keeps its sign, as the "C" reader keeps it.
        const double v = m == 0 ? 0.0 : double(m) / kTens[fracTo - fracFrom];
        value = negative ? -v : v;
        return true;
    }
    if (n > kLongest)
        return false;
    // Only digits, one point and a minus sign: Latin-1 as they stand.
    char text[kLongest];
    for (qsizetype k = 0; k < n; ++k)
        text[k] = char(t[k].unicode());
    double v = 0;
    const auto r = std::from_chars(text, text + n, v);
    if (r.ec != std::errc() || r.ptr != text + n || v == 0)
        return false;
    value = v;
    return true;
}

} // namespace

bool TryViewToFloat(QStringView text, double& value)
{
    // As TryStrToFloat, without a copy: QStringView trims the same blanks and
    // converts through the same "C" locale reader as QString.
    const QStringView t = text.trimmed();
    if (ReadPlainDecimal(t, value))
        return true;
    int end = 0;
    if (!ScanNumber(t, 0, end) || end != t.size())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double StrToFloat(const QString& text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        throw EConvertError(QStringLiteral("“%1”不是一个有效的数值.").arg(text));
    return v;
}

bool TryStrToInt(const QString& text, int64_t& value)
{
    const QString t = text.trimmed();
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok)
        return false;
    value = v;
    return true;
}

int64_t StrToInt(const QString& text)
{
    int64_t v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(QStringLiteral("“%1”不是一个有效的整数.").arg(text));
    return v;
}

bool TryStrToBool(const QString& text, bool& value)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    int64_t i = 0;
    if (TryStrToInt(t, i)) {
        value = i != 0;
        return true;
    }
    double f = 0;
    if (TryStrToFloat(t, f)) {
        value = f != 0;
        return true;
    }
    return false;
}

bool StrToBool(const QString& text)
{
    bool v = false;
    if (!TryStrToBool(text, v))
        throw EConvertError(QStringLiteral("“%1”不是一个有效的布尔值.").arg(text));
    return v;
}

QString BoolToStr(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

namespace {

// The argument of an integer format: a number with a fraction is taken as
// the integer conversion takes it; one beyond the 64-bit range cannot be
// written as an integer.
qlonglong IntegerArgument(const QVariant& arg)
{
    const int type = arg.metaType().id();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double v = arg.toDouble();
        int64_t n = 0;
        if (!TryTruncToInt64(v, n))
            throw EConvertError(QStringLiteral("数值%1超出整数格式的范围").arg(FloatToStr(v)));
    }
    return arg.toLongLong();
}

// "%.nE": one digit, n decimals, "E", the exponent's sign and at least two
// digits, as the C library writes it, but never beyond the largest double.
QString ScientificText(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0 || decimals > 19) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.*E", std::clamp(decimals, 0, 60), value);
        return QString::fromLatin1(buf);
    }
    decimals = std::max(decimals, 0);
    const Decimal d = ToDecimal(value, decimals + 1);
    QString out = d.negative ? QStringLiteral("-") : QString();
    out += QLatin1Char(d.digits[0]);
    if (decimals > 0) {
        out += QLatin1Char('.');
        for (int i = 1; i <= decimals; ++i)
            out += QLatin1Char(i < d.count ? d.digits[i] : '0');
    }
    out += QLatin1Char('E');
    out += QLatin1Char(d.exponent < 0 ? '-' : '+');
    out += QString::number(std::abs(d.exponent)).rightJustified(2, QLatin1Char('0'));
    return out;
}

} // namespace

QString FormatText(const QString& pattern, const QVariantList& args)
{
    QString out;
    int argIndex = 0;
    const int n = pattern.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        int j = i + 1;
        bool left = false;
        if (j < n && pattern[j] == QLatin1Char('-')) {
            left = true;
            ++j;
        }
        // Widths and precisions beyond kMaxWidth are taken as kMaxWidth.
        constexpr int kMaxWidth = 4096;
        int width = -1;
        while (j < n && pattern[j].isDigit())
            width = std::min((width < 0 ? 0 : width * 10) + pattern[j++].digitValue(), kMaxWidth);
        int prec = -1;
        if (j < n && pattern[j] == QLatin1Char('.')) {
            ++j;
            prec = 0;
            while (j < n && pattern[j].isDigit())
                prec = std::min(prec * 10 + pattern[j++].digitValue(), kMaxWidth);
        }
        if (j >= n) {
            out += pattern.mid(i);
            break;
        }
        const QChar conv = pattern[j].toLower();
        const QVariant arg = argIndex < args.size() ? args[argIndex] : QVariant();
        ++argIndex;
        QString piece;
        switch (conv.unicode()) {
        case 'd':
        case 'u': {
            piece = QString::number(IntegerArgument(arg));
            if (prec > 0 && piece.size() < prec)
                piece = QString(prec - piece.size(), QLatin1Char('0')) + piece;
            break;
        }
        case 'x': piece = QString::number(IntegerArgument(arg), 16).toUpper(); break;
        case 'f':
        case 'n': piece = FormatFixed(arg.toDouble(), prec < 0 ? 2 : prec); break;
        case 'e': piece = ScientificText(arg.toDouble(), prec < 0 ? 15 : prec); break;
        case 'g': piece = FloatToStr(arg.toDouble()); break;
        case 's':
        default:
            piece = arg.toString();
            if (prec >= 0)
                piece = piece.left(prec);
            break;
        }
        if (width > piece.size())
            piece = left ? piece.leftJustified(width) : piece.rightJustified(width);
        out += piece;
        i = j;
    }
    return out;
}
