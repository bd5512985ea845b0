#pragma once
// Little-endian, packed, field-by-field writing and bounds-checked reading of
// the binary layouts of lines, objects and sets.
#include "records/TarvolaError.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>

// A stream that ends early, carries an impossible length or a non-finite
// number. The reader that raises it leaves its result unchanged.
class EStreamFormatError : public TarvolaError
{
public:
    EStreamFormatError();
    using TarvolaError::TarvolaError;
};

// Collects the bytes of one layout in memory; Flush hands them to a device in
// one write and raises when the device takes fewer.
class TBinaryWriter
{
public:
    void WriteInt32(int32_t v);
    void WriteUInt8(uint8_t v) { m_buf.append(char(v)); }
    void WriteBool(bool v) { WriteUInt8(v ? 1 : 0); }
    // Raises TarvolaError for NaN or infinity: no such number is stored.
    void WriteDouble(double v);
    // Byte length (2 x UTF-16 code units), then the UTF-16LE code units.
    void WriteText(const QString& s);
    void WriteBytes(const QByteArray& b) { m_buf.append(b); }
    const QByteArray& Data() const { return m_buf; }
    void Flush(QIODevice* device);

private:
    QByteArray m_buf;
};

// Reads a layout from a device, checking every length against what is left.
class TBinaryReader
{
public:
    explicit TBinaryReader(QIODevice* device);
    int32_t ReadInt32();
    uint8_t ReadUInt8();
    bool ReadBool() { return ReadUInt8() != 0; }
    double ReadDouble();
    // A text is taken up to its first NUL code unit.
    QString ReadText();
    QByteArray ReadBytes(qint64 n);
    // Puts a random-access device back where reading started (after a failure).
    void Rewind();

private:
    void ReadExact(char* dst, qint64 n);
    QIODevice* m_dev;
    qint64 m_start;
};
