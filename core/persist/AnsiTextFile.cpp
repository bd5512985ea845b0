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

namespace {

// A surrogate without its partner: UTF-16 that no character gives.
bool hasLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

// The text of a file's bytes after its mark; bytes that are no text of the
// file's encoding (a sequence cut off at the end included) raise, so that
// nothing is read as a replacement character and written back so.
QString decodeWhole(const QString& fileName, const QByteArray& body, const QByteArray& bom)
{
    const bool utf16 = bom == kUtf16LeBom || bom == kUtf16BeBom;
    QStringDecoder dec = bom.isEmpty() ? QStringDecoder("GB18030", QStringDecoder::Flag::Stateless)
                                       : QStringDecoder(encodingOfBom(bom), QStringDecoder::Flag::Stateless);
    if (!dec.isValid())
        throw TarvolaError(QStringLiteral("系统缺少GB18030编码支持"));
    const QString text = dec.decode(body);
    if (dec.hasError() || (utf16 && (body.size() % 2 != 0 || hasLoneSurrogate(text))))
        throw TarvolaError(QStringLiteral("文件“%1”含有不是%2文本的字节，未能读取。")
                               .arg(fileName, bom.isEmpty() ? QStringLiteral("GB18030")
                                              : utf16       ? QStringLiteral("UTF-16")
                                                            : QStringLiteral("UTF-8")));
    return text;
}

} // namespace

QStringList ReadTextFileLines(const QString& fileName, TTextFileEncoding* encoding)
{
    const QByteArray data = readAllBytes(fileName);
    TTextFileEncoding enc;
    enc.bom = bomOf(data);
    QString text = decodeWhole(fileName, data.mid(enc.bom.size()), enc.bom);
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
