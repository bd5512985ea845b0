#include "AnsiTextFile.h"

#include "records/TarvolaError.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);
const QByteArray kUtf16LeBom("\xFF\xFE", 2);
const QByteArray kUtf16BeBom("\xFE\xFF", 2);

QStringConverter::Encoding encodingOfBom(const QByteArray& bom)
{
    if (bom == kUtf16LeBom)
        return QStringConverter::Utf16LE;
    if (bom == kUtf16BeBom)
        return QStringConverter::Utf16BE;
    return QStringConverter::Utf8;
}

QByteArray encodeText(const QString& text, const QByteArray& bom)
{
    if (bom.isEmpty())
        return ToAnsi(text);
    QStringEncoder enc(encodingOfBom(bom));
    return enc.encode(text);
}

// Every line followed by CR LF.
QByteArray encodeLines(const QStringList& lines, const QByteArray& bom)
{
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    return encodeText(text, bom);
}

QByteArray readAllBytes(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw TarvolaError(QStringLiteral("无法打开文件“%1”：%2").arg(fileName, f.errorString()));
    return f.readAll();
}

void writeWhole(const QString& fileName, const QByteArray& data)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw TarvolaError(QStringLiteral("无法写入文件“%1”：%2").arg(fileName, f.errorString()));
}

QByteArray bomOf(const QByteArray& data)
{
    for (const QByteArray& bom : {kUtf8Bom, kUtf16LeBom, kUtf16BeBom})
        if (data.startsWith(bom))
            return bom;
    return {};
}

} // namespace

QByteArray ToAnsi(const QString& text)
{
    QStringEncoder enc("GB18030");
    if (!enc.isValid())
        throw TarvolaError(QStringLiteral("系统缺少GB18030编码支持"));
    return enc.encode(text);
}

QString FromAnsi(const QByteArray& bytes)
{
    QStringDecoder dec("GB18030");
    if (!dec.isValid())
        throw TarvolaError(QStringLiteral("系统缺少GB18030编码支持"));
    return dec.decode(bytes);
}

QStringList ReadTextFileLines(const QString& fileName, TTextFileEncoding* encoding)
{
    const QByteArray data = readAllBytes(fileName);
    TTextFileEncoding enc;
    enc.bom = bomOf(data);
    QString text;
    if (enc.bom.isEmpty()) {
        text = FromAnsi(data);
    } else {
        QStringDecoder dec(encodingOfBom(enc.bom));
        text = dec.decode(data.mid(enc.bom.size()));
    }
    if (encoding)
        *encoding = enc;
    // CR LF, LF and CR all end a line; a final line break adds no empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.isEmpty())
        return {};
    return text.split('\n');
}

void WriteTextFileLines(const QString& fileName, const QStringList& lines, const TTextFileEncoding& encoding)
{
    writeWhole(fileName, encoding.bom + encodeLines(lines, encoding.bom));
}

void AppendTextFileLines(const QString& fileName, const QStringList& lines)
{
    if (!QFile::exists(fileName)) {
        WriteTextFileLines(fileName, lines);
        return;
    }
    const QByteArray data = readAllBytes(fileName);
    const QByteArray bom = bomOf(data);
    QByteArray out = data;
    // A last line without its line break gets one first.
    const QByteArray body = data.mid(bom.size());
    if (!body.isEmpty() && !body.endsWith(encodeText(QStringLiteral("\n"), bom)) &&
        !body.endsWith(encodeText(QStringLiteral("\r"), bom)))
        out += encodeText(QStringLiteral("\r\n"), bom);
    writeWhole(fileName, out + encodeLines(lines, bom));
}
