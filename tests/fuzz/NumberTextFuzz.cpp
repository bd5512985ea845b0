// Number and angle text: readers take any text without crashing; every
// finite value a writer produces reads back; no writer produces INF, NAN or
// a wrapped integer for a value that is out of its range (it raises instead).
#include "FuzzSupport.h"

#include "kernel/AngleText.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <cstring>

namespace {

bool hasNonNumber(const QString& s)
{
    return s.contains(QLatin1String("INF"), Qt::CaseInsensitive) ||
           s.contains(QLatin1String("NAN"), Qt::CaseInsensitive);
}

void checkWritesReadBack(double v)
{
    if (!std::isfinite(v))
        return;
    double back = 0;
    const QString general = FloatToStr(v);
    FUZZ_CHECK(TryStrToFloat(general, back));
    FUZZ_CHECK(std::fabs(back - v) <= std::fabs(v) * 1e-14);
    for (int decimals : {0, 3, 15}) {
        const QString fixed = FormatFixed(v, decimals);
        FUZZ_CHECK(TryStrToFloat(fixed, back));
    }
    try {
        const QString e = FormatText(QStringLiteral("%.3e|%e|%g|%.2f"), {v, v, v, v});
        for (const QString& part : e.split(QLatin1Char('|')))
            FUZZ_CHECK(TryStrToFloat(part, back));
        const QString i = FormatText(QStringLiteral("%d"), {v});
        int64_t n = 0;
        FUZZ_CHECK(TryStrToInt(i, n));
    } catch (const EConvertError&) {
        FUZZ_CHECK(std::fabs(v) >= 9.2e18);
    }
    try {
        const QString dms = RadianToDmsStr(v);
        FUZZ_CHECK(!hasNonNumber(dms));
        const QString spaced = RadianToDmsSpaceStr(v);
        FUZZ_CHECK(!hasNonNumber(spaced));
    } catch (const EConvertError&) {}
    try {
        RoundHalfEven(v);
        RoundHalfAway(v);
    } catch (const EConvertError&) {
        FUZZ_CHECK(std::fabs(v) >= 9.2e18);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    // The first eight bytes also make a double, so that every value,
    // the largest and smallest included, is tried.
    if (size >= 8) {
        double raw = 0;
        std::memcpy(&raw, data, 8);
        checkWritesReadBack(raw);
        int i = 0;
        if (TryTruncToInt(raw, i))
            FUZZ_CHECK(std::fabs(double(i) - std::trunc(raw)) < 1);
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    double v = 0;
    if (TryStrToFloat(text, v)) {
        FUZZ_CHECK(std::isfinite(v));
        checkWritesReadBack(v);
    }
    int64_t n = 0;
    TryStrToInt(text, n);
    bool b = false;
    TryStrToBool(text, b);
    IsStrictNumber(text);
    try {
        const double a = DmsStrToRadian(text);
        FUZZ_CHECK(std::isfinite(a));
        FUZZ_CHECK(!hasNonNumber(NormalizeDmsStr(text)));
    } catch (const EConvertError&) {}
    try {
        FUZZ_CHECK(!hasNonNumber(KStrToDistanceStr(text)) || hasNonNumber(text));
    } catch (const EConvertError&) {}
    try {
        TabTextToOlines(text.left(2000));
    } catch (const EConvertError&) {}
    // The text as a pattern of the formatting routine.
    try {
        FormatText(text, {1.5, qlonglong(42), QStringLiteral("s"), 1e30});
    } catch (const EConvertError&) {}
    return 0;
}
