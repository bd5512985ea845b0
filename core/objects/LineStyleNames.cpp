#include "objects/LineStyleNames.h"

#include <utility>

namespace {

const std::pair<const char*, TLineStyle> kStyles[] = {
    {"psSolid", psSolid},
    {"psDash", psDash},
    {"psDot", psDot},
    {"psDashDot", psDashDot},
    {"psDashDotDot", psDashDotDot},
    {"psClear", psClear},
    {"psInsideFrame", psInsideFrame},
    {"psXing", psXing},
    {"psPlus", psPlus},
    {"psS", psS},
    {"psCircle", psCircle},
    {"psCircle1", psCircle1},
};

// Windows colour values (blue in the high byte). Where two names share a
// value the first one listed is the name given back.
const std::pair<const char*, TColor> kColors[] = {
    {"clBlack", 0x000000},  {"clNavy", 0x800000},   {"clBlue", 0xFF0000},    {"clMaroon", 0x000080},
    {"clGray", 0x808080},   {"clDkGray", 0x808080}, {"clOlive", 0x008080},   {"clFuchsia", 0xFF00FF},
    {"clPurple", 0x800080}, {"clRed", 0x0000FF},    {"clGreen", 0x008000},   {"clSilver", 0xC0C0C0},
    {"clLtGray", 0xC0C0C0}, {"clLime", 0x00FF00},   {"clTeal", 0x808000},    {"clWhite", 0xFFFFFF},
    {"clYellow", 0x00FFFF}, {"clAqua", 0xFFFF00},   {"clSkyBlue", 0xF0CAA6},
};

} // namespace

TLineStyle StrToLineStyle(const QString& name)
{
    for (const auto& [n, v] : kStyles)
        if (name == QLatin1String(n))
            return v;
    return psSolid;
}

QString LineStyleToStr(int style)
{
    for (const auto& [n, v] : kStyles)
        if (style == v)
            return QString::fromLatin1(n);
    return QStringLiteral("psSolid");
}

TColor StrToLineColor(const QString& name)
{
    for (const auto& [n, v] : kColors)
        if (name == QLatin1String(n))
            return v;
    return 0x000000;
}

QString LineColorToStr(TColor color)
{
    for (const auto& [n, v] : kColors)
        if (color == v)
            return QString::fromLatin1(n);
    return QStringLiteral("clBlack");
}

QStringList LineColorNames()
{
    QStringList names;
    for (const auto& [n, v] : kColors)
        names << QString::fromLatin1(n);
    return names;
}
