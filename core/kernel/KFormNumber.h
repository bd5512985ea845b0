#pragma once
// A chainage typed in the K form every chainage text is written in, read
// through the one reader, for the fields and cells that hold a chainage as
// its number.
#include "kernel/AngleText.h"
#include "records/NumberText.h"

#include <QString>

// The number text of a K-form chainage ("K10+650" -> "10650", "-K2+500" ->
// "-2500"); a number, or a text that is no chainage, as it stands.
inline QString KFormAsNumber(const QString& text)
{
    const QString t = text.trimmed();
    double chainage = 0;
    if (TryStrToFloat(t, chainage) || !ReadKForm(t, chainage))
        return text;
    return FloatToStr(chainage);
}
