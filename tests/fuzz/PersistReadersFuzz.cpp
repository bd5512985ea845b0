// libFuzzer entry: the stream readers and the key<value> text-file readers
// must reject any input with an error, never crash or read past its end.
#include "persist/MyLines.h"
#include "persist/OlinesStream.h"

#include "records/TarvolaError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto buffer = [&bytes]() {
        auto b = std::make_unique<QBuffer>(&bytes);
        b->open(QIODevice::ReadOnly);
        return b;
    };
    try {
        LoadOlinesSetSetFromStream(buffer().get());
    } catch (const TarvolaError&) {}
    try {
        TMyOLinesSet set;
        set.LoadFromStream(buffer().get());
    } catch (const TarvolaError&) {}
    static const QString file = QDir::temp().filePath(QStringLiteral("tarvola-fuzz-%1.txt").arg(getpid()));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
        f.close();
        try {
            TMyOLinesSet set;
            set.LoadFromFile(file, 10001, 0);
        } catch (const TarvolaError&) {}
        try {
            TMyOLines o;
            o.LoadFormFile(file, 0, 0, 10001);
        } catch (const TarvolaError&) {}
    }
    return 0;
}
