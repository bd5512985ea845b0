#include "ColorText.h"

#include "records/TarvolaError.h"

#include <QHash>

namespace {

struct ColorName
{
    TColor value;
    const char* name;
};

// System colours are 0xFF000000 plus the system colour index.
constexpr TColor Sys(int index) { return TColor(0xFF000000u | unsigned(index)); }

// The standard identifier table, in its customary order: where two names share
// a value the first one is the name written.
const ColorName kColorNames[] = {
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {Sys(10), "clActiveBorder"},
    {Sys(2), "clActiveCaption"},
    {Sys(12), "clAppWorkSpace"},
    {Sys(1), "clBackground"},
    {Sys(15), "clBtnFace"},
    {Sys(20), "clBtnHighlight"},
    {Sys(16), "clBtnShadow"},
    {Sys(18), "clBtnText"},
    {Sys(9), "clCaptionText"},
    {0x20000000, "clDefault"},
    {Sys(27), "clGradientActiveCaption"},
    {Sys(28), "clGradientInactiveCaption"},
    {Sys(17), "clGrayText"},
    {Sys(13), "clHighlight"},
    {Sys(14), "clHighlightText"},
    {Sys(26), "clHotLight"},
    {Sys(11), "clInactiveBorder"},
    {Sys(3), "clInactiveCaption"},
    {Sys(19), "clInactiveCaptionText"},
    {Sys(24), "clInfoBk"},
    {Sys(23), "clInfoText"},
    {Sys(4), "clMenu"},
    {Sys(30), "clMenuBar"},
    {Sys(29), "clMenuHighlight"},
    {Sys(7), "clMenuText"},
    {0x1FFFFFFF, "clNone"},
    {Sys(0), "clScrollBar"},
    {Sys(21), "cl3DDkShadow"},
    {Sys(22), "cl3DLight"},
    {Sys(5), "clWindow"},
    {Sys(6), "clWindowFrame"},
    {Sys(8), "clWindowText"},
};

struct Tables
{
    QHash<TColor, QString> byValue;
    QHash<QString, TColor> byName; // lower-case names
    Tables()
    {
        for (const ColorName& c : kColorNames) {
            if (!byValue.contains(c.value))
                byValue.insert(c.value, QString::fromLatin1(c.name));
            byName.insert(QString::fromLatin1(c.name).toLower(), c.value);
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

} // namespace

QString ColorToString(TColor color)
{
    const auto it = tables().byValue.constFind(color);
    if (it != tables().byValue.constEnd())
        return *it;
    return QStringLiteral("$%1").arg(quint32(color), 8, 16, QChar('0')).toUpper();
}

bool TryStringToColor(const QString& text, TColor& color)
{
    const QString t = text.trimmed();
    const auto it = tables().byName.constFind(t.toLower());
    if (it != tables().byName.constEnd()) {
        color = *it;
        return true;
    }
    bool ok = false;
    if (t.startsWith('$')) {
        const QString digits = t.mid(1);
        if (digits.isEmpty() || digits.size() > 8 || digits.startsWith('-') || digits.startsWith('+'))
            return false;
        const quint32 v = digits.toUInt(&ok, 16);
        if (ok)
            color = TColor(v);
        return ok;
    }
    const qint64 v = t.toLongLong(&ok, 10);
    if (!ok || v < INT32_MIN || v > UINT32_MAX)
        return false;
    color = TColor(quint32(v));
    return true;
}

TColor StringToColor(const QString& text)
{
    TColor c = 0;
    if (!TryStringToColor(text, c))
        throw EConvertError(QStringLiteral("“%1”不是有效的颜色值").arg(text));
    return c;
}
