#pragma once
// A Windows bitmap file read from its own header and rows: the size, the
// bits per pixel and how many pixels differ from the first one (the
// background), for checking that a written picture is the right size and
// not blank.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cstdlib>

struct TBitmapFileFacts
{
    bool Valid = false;
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;
    int PixelsOffBackground = 0;
};

inline TBitmapFileFacts ReadBitmapFileFacts(const QString& fileName)
{
    TBitmapFileFacts r;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    const QByteArray b = f.readAll();
    if (b.size() < 54 || !b.startsWith("BM") || qFromLittleEndian<quint32>(b.constData() + 2) != quint32(b.size()))
        return r;
    r.Width = qFromLittleEndian<qint32>(b.constData() + 18);
    r.Height = std::abs(qFromLittleEndian<qint32>(b.constData() + 22));
    r.BitsPerPixel = qFromLittleEndian<quint16>(b.constData() + 28);
    if (r.BitsPerPixel != 24 && r.BitsPerPixel != 32)
        return r;
    const int bytes = r.BitsPerPixel / 8;
    const int offset = int(qFromLittleEndian<quint32>(b.constData() + 10));
    const int stride = (r.Width * bytes + 3) / 4 * 4;
    if (b.size() < offset + qsizetype(stride) * r.Height)
        return r;
    const QByteArray background = b.mid(offset, 3);
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x)
            r.PixelsOffBackground += b.mid(offset + qsizetype(y) * stride + qsizetype(x) * bytes, 3) != background;
    r.Valid = true;
    return r;
}
