#include "prestress/PsbDesignData.h"

#include "records/NumberText.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const char16_t* const kClassTexts[kPsbClassCount] = {
    u"JTG D62-2004 钢绞线 七股 d=9.5 fpk=1860",       u"JTG D62-2004 钢绞线 七股 d=11.1 fpk=1860",
    u"JTG D62-2004 钢绞线 七股 d=12.7 fpk=1860",      u"JTG D62-2004 钢绞线 七股 d=15.2 fpk=1720",
    u"JTG D62-2004 钢绞线 七股 d=15.2 fpk=1860",      u"JTG D62-2004 钢绞线 二股 d=8.0 fpk=1470",
    u"JTG D62-2004 钢绞线 二股 d=8.0 fpk=1570",       u"JTG D62-2004 钢绞线 二股 d=8.0 fpk=1720",
    u"JTG D62-2004 钢绞线 二股 d=8.0 fpk=1860",       u"JTG D62-2004 钢绞线 二股 d=10.0 fpk=1470",
    u"JTG D62-2004 钢绞线 二股 d=10.0 fpk=1570",      u"JTG D62-2004 钢绞线 二股 d=10.0 fpk=1720",
    u"JTG D62-2004 钢绞线 二股 d=10.0 fpk=1860",      u"JTG D62-2004 钢绞线 二股 d=12.0 fpk=1470",
    u"JTG D62-2004 钢绞线 二股 d=12.0 fpk=1570",      u"JTG D62-2004 钢绞线 二股 d=12.0 fpk=1720",
    u"JTG D62-2004 钢绞线 三股 d=8.6 fpk=1470",       u"JTG D62-2004 钢绞线 三股 d=8.6 fpk=1570",
    u"JTG D62-2004 钢绞线 三股 d=8.6 fpk=1720",       u"JTG D62-2004 钢绞线 三股 d=8.6 fpk=1860",
    u"JTG D62-2004 钢绞线 三股 d=10.8 fpk=1470",      u"JTG D62-2004 钢绞线 三股 d=10.8 fpk=1570",
    u"JTG D62-2004 钢绞线 三股 d=10.8 fpk=1720",      u"JTG D62-2004 钢绞线 三股 d=10.8 fpk=1860",
    u"JTG D62-2004 钢绞线 三股 d=12.9 fpk=1470",      u"JTG D62-2004 钢绞线 三股 d=12.9 fpk=1570",
    u"JTG D62-2004 钢绞线 三股 d=12.9 fpk=1720",      u"JTG D62-2004 消除应力钢丝 光面 d=4 fpk=1470",
    u"JTG D62-2004 消除应力钢丝 光面 d=4 fpk=1570",   u"JTG D62-2004 消除应力钢丝 光面 d=4 fpk=1670",
    u"JTG D62-2004 消除应力钢丝 光面 d=4 fpk=1770",   u"JTG D62-2004 消除应力钢丝 光面 d=5 fpk=1470",
    u"JTG D62-2004 消除应力钢丝 光面 d=5 fpk=1570",   u"JTG D62-2004 消除应力钢丝 光面 d=5 fpk=1670",
    u"JTG D62-2004 消除应力钢丝 光面 d=5 fpk=1770",   u"JTG D62-2004 消除应力钢丝 光面 d=6 fpk=1570",
    u"JTG D62-2004 消除应力钢丝 光面 d=6 fpk=1670",   u"JTG D62-2004 消除应力钢丝 螺旋肋 d=7 fpk=1470",
    u"JTG D62-2004 消除应力钢丝 螺旋肋 d=7 fpk=1570", u"JTG D62-2004 消除应力钢丝 螺旋肋 d=8 fpk=1470",
    u"JTG D62-2004 消除应力钢丝 螺旋肋 d=8 fpk=1570", u"JTG D62-2004 消除应力钢丝 螺旋肋 d=9 fpk=1470",
    u"JTG D62-2004 消除应力钢丝 螺旋肋 d=9 fpk=1570", u"JTG D62-2004 消除应力钢丝 刻痕 d=5 fpk=1470",
    u"JTG D62-2004 消除应力钢丝 刻痕 d=5 fpk=1570",   u"JTG D62-2004 消除应力钢丝 刻痕 d=7 fpk=1470",
    u"JTG D62-2004 消除应力钢丝 刻痕 d=7 fpk=1570",   u"JTG D62-2004 精轧螺纹钢筋 d=40 fpk=540",
    u"JTG D62-2004 精轧螺纹钢筋 d=18 fpk=540",        u"JTG D62-2004 精轧螺纹钢筋 d=18 fpk=785",
    u"JTG D62-2004 精轧螺纹钢筋 d=18 fpk=930",        u"JTG D62-2004 精轧螺纹钢筋 d=25 fpk=540",
    u"JTG D62-2004 精轧螺纹钢筋 d=25 fpk=785",        u"JTG D62-2004 精轧螺纹钢筋 d=25 fpk=930",
    u"JTG D62-2004 精轧螺纹钢筋 d=32 fpk=540",        u"JTG D62-2004 精轧螺纹钢筋 d=32 fpk=785",
    u"JTG D62-2004 精轧螺纹钢筋 d=32 fpk=930",
};

struct TStrength
{
    double fpk, fpd;
};

struct TSection
{
    const char16_t* family;
    double d, pA, pg;
};

// Strengths by family: fpk -> Fpd; Fpdp and Ep per family.
const TStrength kStrand[] = {{1470, 1000}, {1570, 1070}, {1720, 1170}, {1860, 1260}};
const TStrength kWire[] = {{1470, 1000}, {1570, 1070}, {1670, 1140}, {1770, 1200}};
const TStrength kBar[] = {{540, 450}, {785, 650}, {930, 770}};

// Bar areas are π/4·d² (40 mm: 1256.6 mm², as the other bar rows).
const TSection kSections[] = {
    {u"钢绞线", 8, 25.3, 0.199},       {u"钢绞线", 10, 39.5, 0.310},       {u"钢绞线", 12, 56.9, 0.447},
    {u"钢绞线", 8.6, 37.4, 0.295},     {u"钢绞线", 10.8, 59.3, 0.465},     {u"钢绞线", 12.9, 85.4, 0.671},
    {u"钢绞线", 9.5, 54.8, 0.432},     {u"钢绞线", 11.1, 74.2, 0.580},     {u"钢绞线", 12.7, 98.7, 0.774},
    {u"钢绞线", 15.2, 139.0, 1.101},   {u"钢丝", 4, 12.57, 0.099},         {u"钢丝", 5, 19.63, 0.154},
    {u"钢丝", 6, 28.27, 0.222},        {u"钢丝", 7, 38.48, 0.302},         {u"钢丝", 8, 50.26, 0.394},
    {u"钢丝", 9, 63.62, 0.499},        {u"精轧螺纹钢筋", 18, 254.5, 2.1},  {u"精轧螺纹钢筋", 25, 490.9, 4.1},
    {u"精轧螺纹钢筋", 32, 804.2, 6.6}, {u"精轧螺纹钢筋", 40, 1256.6, 10.3}};

double NumberAfter(const QString& text, const QString& key)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QRegularExpression::escape(key) + QStringLiteral("([0-9.]+)")).match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

template <size_t N>
void TakeStrength(TPsbDesignData& d, const TStrength (&table)[N], double fpdp, double ep)
{
    d.Fpdp = fpdp;
    d.Ep = ep;
    for (const TStrength& s : table)
        if (s.fpk == d.Fpk)
            d.Fpd = s.fpd;
}

} // namespace

TPsbDesignData GetPsbDesignData(int psbClass)
{
    TPsbDesignData d;
    if (psbClass < 0 || psbClass >= kPsbClassCount)
        return d;
    d.psbStr = QString::fromUtf16(kClassTexts[psbClass]);
    d.Fpk = double(RoundHalfAway(NumberAfter(d.psbStr, QStringLiteral("fpk="))));
    d.pD = RoundToDigits(NumberAfter(d.psbStr, QStringLiteral("d=")), 2);
    const bool strand = d.psbStr.contains(u"钢绞线"), wire = d.psbStr.contains(u"消除应力钢丝"),
               bar = d.psbStr.contains(u"精轧螺纹钢筋");
    if (strand)
        TakeStrength(d, kStrand, 390, 195000);
    else if (wire)
        TakeStrength(d, kWire, 410, 205000);
    else if (bar)
        // Ep of screw-thread bars: 2.0×10⁵ MPa (JTG D62-2004 table 3.2.4).
        TakeStrength(d, kBar, 400, 200000);
    // The diameter is matched as a decimal of two places.
    const auto cents = [](double v) { return std::llround(v * 100); };
    for (const TSection& s : kSections) {
        const QString family = QString::fromUtf16(s.family);
        const bool sameFamily = family == u"钢丝" ? d.psbStr.contains(u"钢丝") : d.psbStr.contains(family);
        if (sameFamily && cents(s.d) == cents(d.pD)) {
            d.pA = s.pA;
            d.pg = s.pg;
            break;
        }
    }
    return d;
}

QString GetStrandSpecText(int index)
{
    static const char16_t* const texts[] = {u"8mm(1X2)",     u"10mm(1X2)",    u"12mm(1X2)",    u"8.6mm(1X3)",
                                            u"10.8mm(1X3)",  u"12.9mm(1X3)",  u"9.5mm(1X7)",   u"11.1mm(1X7)",
                                            u"12.7mm(1X7)",  u"15.2mm(1X7)",  u"15.7mm(1X7)",  u"17.8mm(1X7)",
                                            u"12.7mm(1X7)C", u"15.2mm(1X7)C", u"18.0mm(1X7)C}"};
    if (index < 0 || index >= int(std::size(texts)))
        return {};
    return QString::fromUtf16(texts[index]);
}

double GetStrandRealArea(int index)
{
    static const double areas[] = {25.1, 39.3, 56.5, 37.7, 58.9, 84.8,  54.8, 74.2,
                                   98.7, 140,  150,  191,  112,  165.0, 223};
    if (index < 0 || index >= int(std::size(areas)))
        return 0;
    return areas[index];
}
