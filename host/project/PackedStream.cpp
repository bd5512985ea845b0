#include "project/PackedStream.h"

#include "persist/OlinesStream.h"
#include "records/TarvolaError.h"

#include <QBuffer>

#include <zlib.h>

#include <cstdint>

QByteArray PackWithLength(const QByteArray& payload)
{
    const uint32_t n = uint32_t(payload.size());
    uLongf room = compressBound(uLong(payload.size()));
    QByteArray out(4 + qsizetype(room), '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((n >> (8 * i)) & 0xFF);
    if (compress2(reinterpret_cast<Bytef*>(out.data() + 4), &room, reinterpret_cast<const Bytef*>(payload.constData()),
                  uLong(payload.size()), 1) != Z_OK)
        throw TarvolaError(QStringLiteral("计算成果压缩失败，操作失败"));
    out.resize(4 + qsizetype(room));
    return out;
}

bool UnpackWithLength(const QByteArray& bytes, QByteArray& payload)
{
    if (bytes.size() < 4)
        return false;
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= uint32_t(uint8_t(bytes[i])) << (8 * i);
    // A length far beyond what the zlib stream could hold is a damaged word,
    // not a request to allocate (deflate expands at most about 1032:1).
    if (n > 0x7FFFFFF0u || double(n) > double(bytes.size() - 4) * 1040.0 + 64)
        return false;
    payload = QByteArray(qsizetype(n), '\0');
    z_stream z{};
    if (inflateInit2(&z, 15) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData() + 4));
    z.avail_in = uInt(bytes.size() - 4);
    z.next_out = reinterpret_cast<Bytef*>(payload.data());
    z.avail_out = uInt(n);
    const int rc = inflate(&z, Z_FINISH);
    const bool ok = rc == Z_STREAM_END && z.total_out == n;
    inflateEnd(&z);
    return ok;
}

QByteArray PackOlinesSet(const TOLinesSet& set)
{
    QByteArray payload;
    {
        QBuffer b(&payload);
        b.open(QIODevice::WriteOnly);
        SaveOlinesSetToStream(set, &b);
    }
    return PackWithLength(payload);
}

bool UnpackOlinesSet(const QByteArray& bytes, TOLinesSet& set)
{
    set.clear();
    QByteArray payload;
    if (!UnpackWithLength(bytes, payload))
        return false;
    QBuffer b(&payload);
    b.open(QIODevice::ReadOnly);
    try {
        LoadOlinesSetFromStream(&b, set);
    } catch (...) {
        set.clear();
        return false;
    }
    if (b.pos() != payload.size()) {
        set.clear();
        return false;
    }
    return true;
}
