#include "sections/SecPropertyTable.h"

#include "kernel/CanvasDraw.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "sections/SectionData.h"
#include "tables/StringTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString SectionName(const TOLines& o) { return o.size() > 1 ? GetLineAngleBracketText(o[1]) : QString(); }

struct TRowValues
{
    QString name;
    double v[13] = {}; // columns 2..12
};

TRowValues Values(const TOLines& o)
{
    const TSectionData d = GetSectionDataOfSecOlines(o);
    TRowValues r;
    r.name = SectionName(o);
    if (!(d.Area > 0) || !(d.secYs > 0) || !(d.secYx > 0) || !(d.xc > 0))
        throw TarvolaError(QStringLiteral("截面“%1”的面积或形心距离为0，无法计算截面特性表！").arg(r.name));
    r.v[2] = d.Iyc * 1e8;
    r.v[3] = d.Ixc * 1e8;
    r.v[4] = d.Area * 1e4;
    r.v[5] = d.secYx * 100;
    r.v[6] = d.xc * 100;
    r.v[7] = (d.secYx + d.secYs) * 100;
    r.v[8] = RoundToDigits(d.Iyc * 1e8 / (d.secYs * 100), 2);
    r.v[9] = RoundToDigits(std::sqrt(d.Iyc * 1e8 / (d.Area * 1e4)), 2);
    r.v[10] = RoundToDigits(d.Iyc * 1e8 / (d.secYx * 100), 2);
    r.v[11] = RoundToDigits(d.Ixc * 1e8 / (d.xc * 100), 2);
    r.v[12] = RoundToDigits(std::sqrt(d.Ixc * 1e8 / (d.Area * 1e4)), 2);
    return r;
}

} // namespace

QList<QStringList> SecPropertyTableRows(const TOLinesSet& sections, bool roundAll)
{
    QList<QStringList> rows;
    rows.append(QStringList{QStringLiteral("名称"), QStringLiteral("惯性矩Ix(cm4)"), QStringLiteral("惯性矩Iy(cm4)"),
                            QStringLiteral("面积A(cm2)"), QStringLiteral("形心Yc(cm)"), QStringLiteral("形心Zc(cm)"),
                            QStringLiteral("截面高H(cm)"), QStringLiteral("截面系数上(cm3)"),
                            QStringLiteral("回转半径iz(cm)"), QStringLiteral("截面系数下(cm3)"),
                            QStringLiteral("截面系数3(cm3)"), QStringLiteral("回转半径iy3(cm)")});
    for (const TOLines& o : sections) {
        if (o.size() < 2)
            continue;
        const TRowValues r = Values(o);
        QStringList row{r.name};
        for (int c = 2; c <= 12; ++c)
            row.append(FloatToStr(roundAll && c <= 7 ? RoundToDigits(r.v[c], 2) : r.v[c]));
        rows.append(row);
    }
    return rows;
}

QStringList SecPropertyTextLines(const TOLinesSet& sections)
{
    QStringList lines;
    for (const TOLines& o : sections) {
        if (o.size() < 2)
            continue;
        const TRowValues r = Values(o);
        lines << r.name + QStringLiteral("截面特性")
              << QStringLiteral("惯性矩Iz=") + FloatToStr(r.v[2]) + QStringLiteral("cm4")
              << QStringLiteral("惯性矩Iy=") + FloatToStr(r.v[3]) + QStringLiteral("cm4")
              << QStringLiteral("截面面积=") + FloatToStr(r.v[4]) + QStringLiteral("cm2")
              << QStringLiteral("形心topY=") + FloatToStr(r.v[5]) + QStringLiteral("cm")
              << QStringLiteral("截面高H=") + FloatToStr(r.v[7]) + QStringLiteral("cm");
    }
    return lines;
}

TOLines CreateSecPropertyTableOlines(TCanvas& canvas, const TOLinesSet& sections, double h, double hd,
                                     double pixelsDown)
{
    const QList<QStringList> rows = SecPropertyTableRows(sections, true);
    double x0 = std::numeric_limits<double>::max(), y0 = x0;
    for (const TOLines& o : sections)
        for (qsizetype k = 1; k < o.size(); ++k)
            for (int e = 0; e < 2; ++e) {
                x0 = std::min(x0, o[k].ExtractPoint(e).X);
                y0 = std::min(y0, o[k].ExtractPoint(e).Y);
            }
    if (x0 == std::numeric_limits<double>::max())
        x0 = y0 = 0;
    const TUserDefPoint base{x0, y0 - ViewerLengthToUser(pixelsDown)};

    QList<double> widths{0};
    for (int c = 1; c <= 12; ++c)
        widths.append(c == 1 ? 12 * h * 0.7 : (c == 8 || c == 10 || c == 11) ? 10 * h * 0.8 : 10 * h * 0.7);
    QList<double> heights{0};
    QList<QStringList> cells{QStringList()};
    for (const QStringList& r : rows) {
        heights.append(-1.3 * h);
        cells.append(QStringList{QString()} + r);
    }
    TOLines table = CreateStringTableOlines(canvas, base, heights, widths, cells);
    double width = 0;
    for (int c = 1; c <= 12; ++c)
        width += widths[c];
    // The title above the table's right end, a little to its left.
    const double titleY = base.Y + 1.3 * hd;
    const double titleX = base.X + width - 1.2 * GetTextLength(canvas, QStringLiteral("截面特性表ssss"), hd);
    const TOLines title = CreateTextOlinesAtPoint(canvas, {titleX, titleY}, QStringLiteral("截面特性表"), 0, hd);
    return ConcatOlines(table, title);
}
