// The JSON and XML text of object lines from outside (the first byte picks
// the form and whether an object or a page is read): a text either reads or
// raises TarvolaError, and what was read, written in either form, reads back
// to the very same lines.
#include "FuzzSupport.h"

#include "LineFormatP.h"
#include "records/TarvolaError.h"

namespace {

template <class T>
void CheckBothForms(const T& data)
{
    TLineFormatJson json;
    TLineFormatXml xml;
    const QString text = json.Formater(data);
    for (ILineFormat* f : {static_cast<ILineFormat*>(&json), static_cast<ILineFormat*>(&xml)}) {
        T back;
        const QString written = f->Formater(data);
        f->LoadFromStr(back, written);
        FUZZ_CHECK_SAME_TEXT(json.Formater(back), text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    if (size < 1)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    TLineFormatJson json;
    TLineFormatXml xml;
    ILineFormat& f = data[0] & 1 ? static_cast<ILineFormat&>(xml) : static_cast<ILineFormat&>(json);
    try {
        if (data[0] & 2) {
            TOLinesSet page;
            f.LoadFromStr(page, text);
            CheckBothForms(page);
        } else {
            TOLines object;
            f.LoadFromStr(object, text);
            CheckBothForms(object);
        }
    } catch (const TarvolaError&) {}
    return 0;
}
