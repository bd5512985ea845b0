#pragma once
// A chainage typed into two fields: kilometres (a leading "#" marks the
// stretch after a long chain break) and metres.
#include "alignment/BrokenLinkP.h"
#include "forms/DialogSupport.h"
#include "records/NumberGuard.h"
#include "records/TarvolaError.h"

#include <QLineEdit>
#include <cmath>

// Throws EConvertError naming `caption` and the text when the kilometre
// field is no chainage of the project's range; the metres field is read
// through its guard, which names it.
inline void CheckChainageFields(const QLineEdit* km, const QLineEdit* m, const QString& caption)
{
    const QString text = km->text().trimmed();
    double v = NAN;
    try {
        TBrokenLink::SplitKString(text, v);
    } catch (const TarvolaError&) {
        v = NAN;
    }
    if (!(std::fabs(v) * 1000 <= kNumberLimit))
        throw EConvertError(QStringLiteral("“%1”的值“%2”不是可用桩号，请修改！").arg(caption, text));
    EditNumber(m);
}
