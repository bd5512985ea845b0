// Data-set files from outside, as the rail tool opens them: a document is
// either read whole (every row holding the keys 0..58, values the record
// can keep, a number in every number column that has a value, and written
// again into a document that reads back the same) or refused with
// TarvolaError leaving the open record exactly as it was.
#include "FuzzSupport.h"

#include "rail/Veldmar.h"
#include "rail/VeldmarDts.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    TVeldmar v;
    TMyLine row;
    row.SetLineValue(TVeldmar::Key(0), QStringLiteral("open"));
    v.Add(row);
    const TVeldmar before = v;
    try {
        LoadDtsDocument(v, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const TarvolaError&) {
        FUZZ_CHECK(v.Count() == before.Count());
        FUZZ_CHECK(v.GetLine(1)->LineStr == before.GetLine(1)->LineStr);
        return 0;
    }
    for (int i = 1; i <= v.Count(); ++i)
        for (int k = 0; k <= 58; ++k)
            FUZZ_CHECK(!v.Text(k, i).contains(QLatin1Char('<')) && !v.Text(k, i).contains(QLatin1Char('>')));
    // What was read is written, and reads back the same: texts as they
    // were, numbers as the numbers they were ("-" for none).
    const QByteArray written = DtsDocument(v);
    TVeldmar again;
    LoadDtsDocument(again, written);
    FUZZ_CHECK(again.Count() == v.Count());
    for (int i = 1; i <= v.Count(); ++i)
        for (int k = 0; k <= 58; ++k) {
            const QString a = v.Text(k, i), b = again.Text(k, i);
            double x = 0, y = 0;
            if (!DtsColumnIsDecimal(k))
                FUZZ_CHECK(a == b);
            else if (TryStrToFloat(a, x))
                FUZZ_CHECK(TryStrToFloat(b, y) && DtsDecimalText(x) == DtsDecimalText(y));
            else
                FUZZ_CHECK(a == QStringLiteral("-") && b == a);
        }
    FUZZ_CHECK(DtsDocument(again) == written);
    return 0;
}
