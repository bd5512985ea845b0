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
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw TarvolaError(QStringLiteral("无法打开文件“%1”：%2").arg(fileName, f.errorString()));
    QByteArray data = f.readAll();
    TTextFileEncoding enc;
    for (const QByteArray& bom : {kUtf8Bom, kUtf16LeBom, kUtf16BeBom}) {
        if (data.startsWith(bom)) {
            enc.bom = bom;
            break;
        }
    }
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
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    QByteArray data;
    if (encoding.bom.isEmpty()) {
        data = ToAnsi(text);
    } else {
        QStringEncoder enc(encodingOfBom(encoding.bom));
        data = encoding.bom + QByteArray(enc.encode(text));
    }
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw TarvolaError(QStringLiteral("无法写入文件“%1”：%2").arg(fileName, f.errorString()));
}
