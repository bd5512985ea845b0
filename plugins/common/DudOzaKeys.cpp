#include "DudOzaKeys.h"

#include "records/NumberText.h"
#include "records/PropertyText.h"

double ReadSplitDis(const QString& propertyStr)
{
    for (const char* key : {"SpilteDis=", "SpliteDis="}) {
        double v = 0;
        const QString text = GetString(propertyStr, QString::fromLatin1(key));
        if (!text.isEmpty() && TryStrToFloat(text, v))
            return v;
    }
    return 1;
}
