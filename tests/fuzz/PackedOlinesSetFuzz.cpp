// libFuzzer entry: the reader of a packed object set (length word and zlib
// stream, as result objects attach it) must reject any input, never crash,
// allocate what the length word claims or read past its end.
#include "project/PackedStream.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TOLinesSet set;
    UnpackOlinesSet(bytes, set);
    return 0;
}
