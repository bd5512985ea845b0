// Chart objects from outside (the JSON line text of an object, as a project
// or another object stores it): the chart either loads, or refuses with
// TarvolaError; a loaded chart either saves, or refuses; and a saved chart
// loads again and saves to the very same object.
#include "FuzzSupport.h"

#include "LineFormatP.h"
#include "QuilnetP.h"
#include "records/CalcWarnings.h"
#include "records/TarvolaError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    TLineFormatJson json;
    TOLines object;
    try {
        json.LoadFromStr(object, QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const TarvolaError&) {
        return 0;
    }
    TCalcWarnings warnings; // series that cannot be read are reported here
    TOLines first;
    try {
        auto a = std::make_shared<JwChart::TJwChart>();
        a->LoadFromOlines(object);
        first = a->SaveToOlines({0, 0});
    } catch (const TarvolaError&) {
        return 0;
    }
    const qsizetype reported = warnings.Texts().size();
    auto b = std::make_shared<JwChart::TJwChart>();
    b->LoadFromOlines(first);
    FUZZ_CHECK(warnings.Texts().size() == reported); // every saved series reads
    const TOLines second = b->SaveToOlines({0, 0});
    FUZZ_CHECK_SAME_TEXT(json.Formater(second), json.Formater(first));
    return 0;
}
