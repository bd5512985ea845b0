#include "excel/DataXlsReader.h"

#include "kernel/LineBasics.h"
#include "objects/GeoObjects.h"
#include "objects/LineStyleNames.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"
#include "workbook/WorkbookReader.h"

#include <QFileInfo>
#include <cmath>
#include <limits>

namespace {

enum TDataXlsColumn
{
    colStartX = 1, // B
    colStartY,
    colEndX,
    colEndY,
    colCentreX,
    colCentreY,
    colRadius,
    colColor,
    colLineStr1,
    colLineStr2,
    colPageName,
    colControlValue,
    colLineWidth,
    colGroupXh,
    colTag1,
    colTag2,
    colTagD,
    colGroupTag,
    colUseType,
    colLineStyle,
    colCounts, // V: V1 rows, V2 columns
};

const QString kNullText = QStringLiteral("null");
// lineStr is split over two cells after this many characters.
constexpr int kLineStrSplit = 255;

double floatCell(const TWorkSheet& sheet, int row, int col)
{
    const double v = StrToFloat(sheet.Text(row, col));
    if (!std::isfinite(v))
        throw EConvertError(QStringLiteral("“%1”不是一个有效的数值.").arg(sheet.Text(row, col)));
    return v;
}

int32_t intCell(const TWorkSheet& sheet, int row, int col)
{
    const int64_t v = StrToInt(sheet.Text(row, col));
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw EConvertError(QStringLiteral("“%1”不是一个有效的整数.").arg(sheet.Text(row, col)));
    return int32_t(v);
}

TLine readRow(const TWorkSheet& s, int row)
{
    TLine line = TLineHelper::GetLineFromTwoPoint({floatCell(s, row, colStartX), floatCell(s, row, colStartY)},
                                                  {floatCell(s, row, colEndX), floatCell(s, row, colEndY)});
    line.po = {floatCell(s, row, colCentreX), floatCell(s, row, colCentreY)};
    line.r = floatCell(s, row, colRadius);
    line.LineColor = StrToLineColor(s.Text(row, colColor));
    line.lineStr = s.Text(row, colLineStr1) + s.Text(row, colLineStr2);
    const QString pageName = s.Text(row, colPageName);
    line.pageName = pageName == kNullText ? QString() : pageName;
    line.ControlValue = intCell(s, row, colControlValue);
    line.LineWidth = intCell(s, row, colLineWidth);
    line.LineGroupXh = intCell(s, row, colGroupXh);
    line.tag1 = intCell(s, row, colTag1);
    line.tag2 = intCell(s, row, colTag2);
    line.tagD = floatCell(s, row, colTagD);
    line.LineGroupTag = intCell(s, row, colGroupTag);
    line.LineGroupUseType = intCell(s, row, colUseType);
    line.LineStyle = StrToLineStyle(s.Text(row, colLineStyle));
    line.lsDeleted = line.tag1 != 0 && line.tag2 != 0 && line.tagD != 0 && line.LineGroupTag == 0;
    return line;
}

TOLinesSet readSet(const TWorkbook& book)
{
    if (book.Sheets.isEmpty())
        return {};
    const TWorkSheet& sheet = book.Sheets.first();
    const int64_t declared = StrToInt(sheet.Text(0, colCounts));
    // Rows past the sheet's last row are empty and count as no line.
    const int rows = int(std::min<int64_t>(declared, sheet.RowCount()));
    TOLines flat;
    int lastGroup = 0;
    for (int n = 1; n <= rows; ++n) {
        if (sheet.Text(n - 1, colStartX).isEmpty())
            continue;
        const TLine line = readRow(sheet, n - 1);
        const qsizetype before = flat.size();
        AppendLineToOlines(flat, line);
        if (flat.size() > before)
            lastGroup = std::max(lastGroup, line.LineGroupXh);
    }
    // Groups 1..the largest present; lines of a group below 1 belong to none.
    TOLinesSet result;
    for (int g = 1; g <= lastGroup; ++g) {
        TOLines o;
        CollectDataXlsGroupLines(flat, g, o);
        AppendOlinesToSet(o, result);
    }
    return result;
}

} // namespace

QString DataXlsFilePath(const QString& fileName)
{
    const QString base = HostAppPath();
    const QString path = FindFileNoCase(base, QStringLiteral("DataXls/") + fileName);
    if (!QFileInfo::exists(path) && fileName.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) {
        const QString xlsx = FindFileNoCase(base, QStringLiteral("DataXls/") + fileName + QLatin1Char('x'));
        if (QFileInfo::exists(xlsx))
            return xlsx;
    }
    return path;
}

TOLinesSet ReadOlinesSetFromWorkbookFile(const QString& path) { return readSet(ReadWorkbookFile(path)); }

TOLinesSet OlinesSetFromReferenceWorkbook(const TWorkbook& book) { return readSet(book); }

void LoadOlinesSetFromDataXls(const QString& fileName, TOLinesSet& result)
{
    result = ReadOlinesSetFromWorkbookFile(DataXlsFilePath(fileName));
}

int CollectDataXlsGroupLines(const TOLines& flat, int group, TOLines& olines)
{
    olines.clear();
    int count = 0;
    for (qsizetype i = 1; i < flat.size(); ++i) {
        if (flat[i].LineGroupXh != group)
            continue;
        AppendLineToOlinesKeepZero(olines, flat[i]);
        ++count;
    }
    return count;
}

TStrTable DataXlsTableFromOlinesSet(const TOLinesSet& set, int& rows)
{
    TStrTable table(1, QStringList(kDataXlsColumns + 1));
    for (qsizetype k = 1; k < set.size(); ++k) {
        for (qsizetype i = 1; i < set[k].size(); ++i) {
            const TLine& l = set[k][i];
            QStringList row(kDataXlsColumns + 1);
            row[colStartX] = FloatToStr(l.Points[0].X);
            row[colStartY] = FloatToStr(l.Points[0].Y);
            row[colEndX] = FloatToStr(l.Points[1].X);
            row[colEndY] = FloatToStr(l.Points[1].Y);
            row[colCentreX] = FloatToStr(l.po.X);
            row[colCentreY] = FloatToStr(l.po.Y);
            row[colRadius] = FloatToStr(l.r);
            row[colColor] = LineColorToStr(l.LineColor);
            row[colLineStr1] = l.lineStr.left(kLineStrSplit);
            row[colLineStr2] = l.lineStr.mid(kLineStrSplit);
            row[colPageName] = l.pageName.isEmpty() ? kNullText : l.pageName;
            row[colControlValue] = QString::number(l.ControlValue);
            row[colLineWidth] = QString::number(l.LineWidth);
            row[colGroupXh] = QString::number(k); // the object's number groups its lines
            row[colTag1] = QString::number(l.tag1);
            row[colTag2] = QString::number(l.tag2);
            row[colTagD] = FloatToStr(l.tagD);
            row[colGroupTag] = QString::number(l.LineGroupTag);
            row[colUseType] = QString::number(l.LineGroupUseType);
            row[colLineStyle] = LineStyleToStr(l.LineStyle);
            table.append(row);
        }
    }
    const int lines = int(table.size() - 1);
    // V1 and V2 are written even for an empty set.
    while (table.size() < 3)
        table.append(QStringList(kDataXlsColumns + 1));
    table[1][colCounts] = QString::number(lines);
    table[2][colCounts] = QString::number(kDataXlsColumns - 1);
    rows = int(table.size() - 1);
    return table;
}
