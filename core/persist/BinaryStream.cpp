#include "BinaryStream.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

EStreamFormatError::EStreamFormatError() : TarvolaError(QStringLiteral("数据格式错误或数据已损坏，无法读取")) {}

void TBinaryWriter::WriteInt32(int32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    m_buf.append(b, 4);
}

void TBinaryWriter::WriteDouble(double v)
{
    if (!std::isfinite(v))
        throw TarvolaError(QStringLiteral("数据中含有无效数值（非数或无穷大），无法保存"));
    char b[8];
    qToLittleEndian(v, b);
    m_buf.append(b, 8);
}

void TBinaryWriter::WriteText(const QString& s)
{
    WriteInt32(int32_t(s.size() * 2));
    for (QChar c : s) {
        char b[2];
        qToLittleEndian(c.unicode(), b);
        m_buf.append(b, 2);
    }
}

void TBinaryWriter::Flush(QIODevice* device)
{
    if (device->write(m_buf) != m_buf.size())
        throw TarvolaError(QStringLiteral("数据写入失败：%1").arg(device->errorString()));
    m_buf.clear();
}

TBinaryReader::TBinaryReader(QIODevice* device) : m_dev(device), m_start(device->isSequential() ? 0 : device->pos()) {}

void TBinaryReader::ReadExact(char* dst, qint64 n)
{
    if (n < 0 || (!m_dev->isSequential() && n > m_dev->bytesAvailable()))
        throw EStreamFormatError();
    qint64 done = 0;
    while (done < n) {
        const qint64 got = m_dev->read(dst + done, n - done);
        if (got <= 0)
            throw EStreamFormatError();
        done += got;
    }
}

int32_t TBinaryReader::ReadInt32()
{
    char b[4];
    ReadExact(b, 4);
    return qFromLittleEndian<int32_t>(b);
}

uint8_t TBinaryReader::ReadUInt8()
{
    char b;
    ReadExact(&b, 1);
    return uint8_t(b);
}

double TBinaryReader::ReadDouble()
{
    char b[8];
    ReadExact(b, 8);
    const double v = qFromLittleEndian<double>(b);
    if (!std::isfinite(v))
        throw EStreamFormatError();
    return v;
}

QByteArray TBinaryReader::ReadBytes(qint64 n)
{
    if (n < 0 || (!m_dev->isSequential() && n > m_dev->bytesAvailable()))
        throw EStreamFormatError();
    QByteArray out;
    // A sequential device is read in pieces, so a bogus length cannot
    // allocate more than the data that actually arrives.
    constexpr qint64 kChunk = 1 << 20;
    while (out.size() < n) {
        const qint64 want = std::min(kChunk, n - out.size());
        const qsizetype old = out.size();
        out.resize(old + want);
        ReadExact(out.data() + old, want);
    }
    return out;
}

QString TBinaryReader::ReadText()
{
    const int32_t n = ReadInt32();
    if (n < 0 || n % 2 != 0)
        throw EStreamFormatError();
    if (n == 0)
        return {};
    const QByteArray b = ReadBytes(n);
    QString s(n / 2, Qt::Uninitialized);
    for (int i = 0; i < n / 2; ++i)
        s[i] = QChar(qFromLittleEndian<char16_t>(b.constData() + 2 * i));
    const qsizetype nul = s.indexOf(QChar(0));
    if (nul >= 0)
        s.truncate(nul);
    return s;
}

void TBinaryReader::Rewind()
{
    if (!m_dev->isSequential())
        m_dev->seek(m_start);
}
