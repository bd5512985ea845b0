#include "WordReportP.h"

#include "services/QPluginsEx.h"
#include "services/JwSystemInf.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryFile>

void WordAddPicture(TWordApp& wordApp, const QString& fileName)
{
    const QImage image(fileName);
    QFile::remove(fileName);
    if (image.isNull())
        throw TarvolaError(QStringLiteral("图片文件无法读取：%1").arg(fileName));
    wordApp.Selection().InsertPicture(image);
}

QString GetTempBmpFileName()
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/SondrelXXXXXX.bmp"));
    file.setAutoRemove(false);
    if (!file.open())
        throw TarvolaError(QStringLiteral("无法创建临时图片文件"));
    return file.fileName();
}

QString GetChineseDateText(const QDate& date)
{
    static const char16_t* const kDigits[] = {u"〇", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九"};
    auto number = [](int n) {
        // 1 .. 31: 十, 十一 .. 十九, 二十, 二十一 .., 三十, 三十一.
        QString s;
        if (n >= 10) {
            if (n >= 20)
                s += QString::fromUtf16(kDigits[n / 10]);
            s += QStringLiteral("十");
            if (n % 10)
                s += QString::fromUtf16(kDigits[n % 10]);
        } else {
            s = QString::fromUtf16(kDigits[n]);
        }
        return s;
    };
    QString text;
    for (const QChar c : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')))
        if (c.isDigit())
            text += QString::fromUtf16(kDigits[c.digitValue()]);
    return text + QStringLiteral("年") + number(date.month()) + QStringLiteral("月") + number(date.day()) +
           QStringLiteral("日");
}

QString GetHostAppPath()
{
    const auto common = GetServiceByPathAndIID<ICommonService>(QStringLiteral("/Services/CommonService"));
    return common ? common->GetAppPath() : QString();
}

QString ReportDisplayValue(const QString& text, const QString& key, int digits)
{
    double v = 0;
    if (!TryStrToFloat(GetString(text, key, QStringLiteral("0")), v))
        v = 0;
    double rounded = 0;
    TryStrToFloat(FormatFixed(v, digits), rounded);
    return FloatToStr(rounded);
}

double ReportNumber(const QString& text, const QString& key)
{
    double v = 0;
    return TryStrToFloat(GetString(text, key, QStringLiteral("0")), v) ? v : 0;
}

QString LastLineText(const TOLines& o) { return o.size() > 1 ? o.last().lineStr : QString(); }

bool ReportBoolean(const QString& text, const QString& key, bool def)
{
    const QString s = GetString(text, key, QString()).trimmed();
    double v = 0;
    if (TryStrToFloat(s, v))
        return v != 0;
    if (s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    return def;
}

unsigned WordColorOfIndex(int colorIndex)
{
    switch (colorIndex) {
    case 6: return 0xFF0000;
    case 11: return 0x008000;
    case 12: return 0x800080;
    default: return 0;
    }
}

void SetVerdictCell(TWordApp& wordApp, int table, int row, int col, bool passed)
{
    TWordDocument& doc = wordApp.Selection();
    doc.SetCellText(table - 1, row - 1, col - 1, passed ? QStringLiteral("符合要求") : QStringLiteral("不符合要求"));
    doc.SetCellFontColor(table - 1, row - 1, col - 1, WordColorOfIndex(passed ? 11 : 6));
}
