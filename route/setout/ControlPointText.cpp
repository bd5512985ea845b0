#include "setout/ControlPointText.h"

#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

void ParseControlPointText(const QString& text, TUserDefPoint& point, double& height)
{
    const QStringList f = text.split(QLatin1Char(','));
    if (f.size() < 3)
        throw EConvertError(QStringLiteral("“%1”不是一个有效的数值.").arg(text));
    const double y = StrToFloat(f[1]);
    if (f.size() == 3) {
        point = {StrToFloat(f[2]), y};
        height = 0;
        return;
    }
    point = {StrToFloat(f[2]), y};
    height = StrToFloat(f[3]);
}

QString GetPointNameOfControlPointText(const QString& text)
{
    const qsizetype i = text.indexOf(QLatin1Char(','));
    return i < 0 ? QString() : text.left(i);
}
