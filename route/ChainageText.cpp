#include "ChainageText.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QRegularExpression>
#include <cmath>

void SplitChainage(double chainage, double& km, double& metres)
{
    km = std::trunc(chainage / 1000);
    metres = RoundToDigits(chainage - km * 1000, 3);
    if (metres == 1000) {
        km += 1;
        metres = 0;
    }
}

QString ChainageToKStr(double chainage)
{
    double km, m;
    SplitChainage(chainage, km, m);
    return QStringLiteral("K") + FloatToStr(km) + QStringLiteral("+") + FloatToStr(m);
}

double DmsStrToRadian(const QString& text)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t = t.mid(1);
    }
    const QStringList parts = t.split(QRegularExpression(QStringLiteral("[:;,]")));
    double dms[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        dms[i] = StrToFloat(parts[i]);
    const double deg = dms[0] + dms[1] / 60 + dms[2] / 3600;
    return (negative ? -deg : deg) * M_PI / 180;
}
