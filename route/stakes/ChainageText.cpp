#include "stakes/ChainageText.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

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
