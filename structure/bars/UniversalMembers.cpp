#include "bars/UniversalMembers.h"

#include "model/FrameModel.h"
#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/PropertyNumberScan.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void Set(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }
QString F(double v) { return FloatToStr(v == 0 ? 0.0 : v); }

struct TSection
{
    const char* designation;
    double area;
};
constexpr TSection kSections[9] = {{"", 0},
                                   {"2∠100×100×12", 0.00456},
                                   {"4∠100×100×12", 0.00912},
                                   {"2∠75×75×8", 0.0023},
                                   {"4∠75×75×8", 0.0046},
                                   {"2∠75×75×8", 0.0023},
                                   {"∠75×75×8", 0.00115},
                                   {"2∠100×75×12", 0.00334},
                                   {"4∠100×75×12", 0.00668}};

bool LengthMatches(double row, double L)
{
    const bool whole = row == 2 || row == 4 || row == 6;
    return std::abs(L - row) < (whole ? 0.002 : 0.02);
}

// "h=" is a part of "lsh=" to the key search, so "lsh=" always follows a
// real "h=" entry: written last, after any earlier entry is taken out.
void SetTemporaryFlag(TLine& l, double v)
{
    const QString key = QStringLiteral("lsh=");
    for (qsizetype p; (p = l.lineStr.indexOf(key)) >= 0;)
        l.lineStr.remove(p, key.size() + ReadNumberLength(l.lineStr, p + key.size()));
    Set(l, "h=", Key(l, "h="));
    Set(l, "lsh=", v);
}

int TagOf(const TLine& l) { return int(std::round(Key(l, "TG="))); }

// 0 horizontal, 1 vertical, 2 inclined.
int OrientationOf(const TLine& l) { return IsHorizontalLine(l) ? 0 : IsVerticalLine(l) ? 1 : 2; }

QStringList Row(const QStringList& cells) { return QStringList{QString()} + cells; }

QStringList ForceRow(const TLine& l, bool bothAllowables)
{
    double t = 0, c = 0;
    UniversalMemberAllowable(l, t, c);
    const double n = Key(l, "f4=");
    return Row({QString::number(l.LineGroupTag), UniversalMemberDesignation(TagOf(l)), F(Key(l, "a=") * 10000), F(n),
                bothAllowables || n > 0 ? F(t) : QString(), bothAllowables || n < 0 ? F(c) : QString(),
                UniversalMemberVerdict(n, t, c)});
}

const QStringList kForceHeads{QStringLiteral("单元号"),        QStringLiteral("断面类型"),
                              QStringLiteral("断面面积(cm2)"), QStringLiteral("实际轴力(kN)"),
                              QStringLiteral("允许拉力(kN)"),  QStringLiteral("允许压力(kN)"),
                              QStringLiteral("结论")};

} // namespace

QString UniversalMemberDesignation(int tag)
{
    return tag >= 1 && tag <= 8 ? QString::fromUtf8(kSections[tag].designation) : QString();
}

double UniversalMemberArea(int tag) { return tag >= 1 && tag <= 8 ? kSections[tag].area : 0; }

const QList<TUniversalAllowable>& UniversalMemberAllowables()
{
    static const QList<TUniversalAllowable> rows{
        {1, 0, 2, 778, 782, 0, 0},       {1, 0, 4, 778, 500, 0, 0},        {1, 0, 2.83, 778, 685, 0, 0},
        {1, 1, 2, 657, 592, 773, 700},   {1, 1, 4, 657, 368, 773, 424},    {2, 0, 2, 1555, 1564, 0, 0},
        {2, 0, 4, 1555, 1000, 0, 0},     {2, 0, 2.83, 1555, 1370, 0, 0},   {2, 1, 2, 1315, 1225, 1545, 1445},
        {2, 1, 4, 1315, 842, 1545, 992}, {3, 0, 2, 386, 360, 0, 0},        {3, 0, 4, 386, 360, 0, 0},
        {3, 0, 6, 386, 168, 0, 0},       {3, 1, 2, 328, 288, 385, 240},    {3, 1, 4, 328, 185, 385, 217},
        {3, 1, 6, 328, 84, 385, 99},     {4, 0, 2, 773, 720, 0, 0},        {4, 0, 4, 773, 720, 0, 0},
        {4, 0, 6, 773, 336, 0, 0},       {4, 1, 2, 656, 595, 780, 666},    {4, 1, 4, 656, 415, 780, 489},
        {4, 1, 6, 656, 226, 780, 266},   {5, 0, 2.83, 386, 146, 0, 0},     {5, 0, 5.66, 386, 0, 0, 0},
        {5, 0, 8.49, 386, 0, 0, 0},      {5, 1, 2.83, 328, 196, 386, 244}, {5, 1, 5.66, 328, 137, 386, 170},
        {5, 1, 8.49, 328, 0, 386, 0},    {6, 0, 2.83, 193, 73, 0, 0},      {6, 0, 5.66, 193, 0, 0, 0},
        {6, 0, 8.49, 193, 0, 0, 0},      {6, 1, 2.83, 123, 39, 144.5, 46}, {6, 1, 5.66, 123, 0, 144.5, 0},
        {6, 1, 8.49, 123, 0, 144.5, 0},  {7, 1, 2.83, 450, 368, 530, 435}, {8, 1, 2.83, 900, 775, 1060, 915},
    };
    return rows;
}

void SetUniversalMemberSection(TLine& line, int tag, int memberType)
{
    for (const char* k : {"iy=", "a=", "a1=", "iy1=", "ys=", "yx=", "ys1=", "yx1=", "h=", "yc="})
        Set(line, k, 0);
    Set(line, "a=", UniversalMemberArea(tag));
    // Allowables of an earlier section would pass for this one: a length
    // without a row leaves none.
    for (const char* k : {"sp=", "sc=", "sp1=", "sc1="})
        Set(line, k, 0);
    const double L = FrameGeo::Length(line);
    for (const TUniversalAllowable& r : UniversalMemberAllowables())
        if (r.tag == tag && r.type == memberType && LengthMatches(r.length, L)) {
            Set(line, "sp=", r.sp);
            Set(line, "sc=", r.sc);
            if (memberType == 1) {
                Set(line, "sp1=", r.sp1);
                Set(line, "sc1=", r.sc1);
            }
        }
    Set(line, "WNGJ=", memberType);
    Set(line, "TG=", tag);
}

TOLines AssignUniversalMembers(const TOLines& elements, const TUniversalMemberChoice& choice)
{
    TOLines list = elements;
    for (qsizetype i = 1; i < list.size(); ++i) {
        TLine& l = list[i];
        Set(l, "!=", 0);
        Set(l, "em=", 200000000);
        Set(l, "r=", 78);
        Set(l, "RD3=", choice.material);
        if (OrientationOf(l) == choice.orientation)
            SetUniversalMemberSection(l, choice.tag, choice.memberType);
        SetTemporaryFlag(l, choice.temporary ? 1 : 0);
    }
    return list;
}

bool UniversalMemberAllowable(const TLine& line, double& tension, double& compression)
{
    const double k = Key(line, "lsh=") == 1 ? 1.3 : 1.0;
    const double type = Key(line, "WNGJ=");
    tension = compression = 0;
    if (Key(line, "RD3=") != 0 || type == 0) {
        tension = k * Key(line, "sp=");
        compression = k * Key(line, "sc=");
        return true;
    }
    if (type == 1) {
        tension = k * Key(line, "sp1=");
        compression = k * Key(line, "sc1=");
        return true;
    }
    return false;
}

QString UniversalMemberVerdict(double n, double tension, double compression)
{
    const bool fails = n > 0 ? n >= tension : n < 0 && -n >= compression;
    return fails ? QStringLiteral("不通过") : QStringLiteral("通过");
}

QList<QStringList> UniversalMemberParameterTable(const TOLines& elements)
{
    QList<QStringList> t{QStringList(),
                         Row({QStringLiteral("单元号"), QStringLiteral("断面类型"), QStringLiteral("断面面积(cm2)"),
                              QStringLiteral("允许拉力(kN)"), QStringLiteral("允许压力(kN)")})};
    for (qsizetype i = 1; i < elements.size(); ++i) {
        const TLine& l = elements[i];
        double tn = 0, c = 0;
        const bool has = UniversalMemberAllowable(l, tn, c);
        t << Row({QString::number(l.LineGroupTag), UniversalMemberDesignation(TagOf(l)), F(Key(l, "a=") * 10000),
                  has ? F(tn) : QString(), has ? F(c) : QString()});
    }
    return t;
}

QList<QStringList> UniversalMemberForceTable(const TOLines& elements)
{
    QList<QStringList> t{QStringList(), Row(kForceHeads)};
    for (qsizetype i = 1; i < elements.size(); ++i)
        t << ForceRow(elements[i], true);
    return t;
}

QList<QStringList> UniversalMemberExtremeTable(const TOLines& elements, TOLines& extremes)
{
    QList<QStringList> t{QStringList(), Row(kForceHeads)};
    extremes = TOLines{TLine()};
    for (int o = 0; o < 3; ++o) {
        qsizetype most = 0, least = 0;
        double hi = -1e30, lo = 1e30;
        for (qsizetype i = 1; i < elements.size(); ++i) {
            if (OrientationOf(elements[i]) != o)
                continue;
            const double n = Key(elements[i], "f4=");
            if (n > hi) {
                hi = n;
                most = i;
            }
            if (n < lo) {
                lo = n;
                least = i;
            }
        }
        for (qsizetype i : {most, least})
            if (i > 0) {
                t << ForceRow(elements[i], false);
                extremes.append(elements[i]);
            }
    }
    return t;
}
