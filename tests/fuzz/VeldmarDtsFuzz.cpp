// Data-set files from outside, as the rail tool opens them: a document is
// either read whole (every row holding the keys 0..58, values the record
// can keep, and written again without error) or refused with TarvolaError
// leaving the open record exactly as it was.
#include "FuzzSupport.h"

#include "rail/Veldmar.h"
#include "rail/VeldmarDts.h"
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
    // What was read is written again.
    TVeldmar again;
    LoadDtsDocument(again, DtsDocument(v));
    FUZZ_CHECK(again.Count() == v.Count());
    return 0;
}
