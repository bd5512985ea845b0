#include "alignment/TextTable.h"

#include "alignment/RouteGeometry.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/AngleText.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

void ParseTextTableToOlines(const TLine& templ, const QStringList& rows, QChar separator, const QStringList& names,
                            int firstCol, int angleCol, bool lastOptional, TOLines& olines)
{
    olines.clear();
    if (names.isEmpty())
        return;
    TLine l = templ;
    l.lineStr.clear();
    l.pageName.clear();
    l.tag1 = 0;
    l.tag2 = 0;
    l.tagD = 0;
    l.lsDeleted = false;
    const int n = int(names.size());
    const int f = lastOptional ? 1 : 0;
    for (const QString& row : rows) {
        if (row.isEmpty())
            continue;
        const QStringList cells = row.split(separator);
        if (cells.size() < firstCol + n - f)
            continue;
        l.lineStr.clear();
        for (int j = 0; j < n - f; ++j) {
            if (names[j].isEmpty())
                continue;
            const QString cell = cells[firstCol + j];
            if (cell.trimmed().isEmpty())
                Parse(l.lineStr, names[j], QStringLiteral("0"));
            else if (j == angleCol)
                Parse(l.lineStr, names[j], FormatFixed(DmsStrToRadian(cell.trimmed()), 15));
            else
                Parse(l.lineStr, names[j], cell);
        }
        if (lastOptional && !names[n - 1].isEmpty()) {
            const int c = firstCol + n - 1;
            Parse(l.lineStr, names[n - 1], c < cells.size() && !cells[c].isEmpty() ? cells[c] : QStringLiteral("0"));
        }
        AppendLineToOlines(olines, l);
    }
}

void ParseTextTableToOlinesDefault(const QStringList& rows, QChar separator, const QStringList& names, int firstCol,
                                   int angleCol, bool lastOptional, TOLines& olines)
{
    ParseTextTableToOlines(CreateDefaultLine(), rows, separator, names, firstCol, angleCol, lastOptional, olines);
}

void GetLinePointAndValue(const TLine& line, double& value, const QString& keyX, const QString& keyY,
                          const QString& keyValue, TUserDefPoint& pt)
{
    auto read = [&](const QString& key) {
        double v = 0;
        return TryStrToFloat(GetString(line.lineStr, key, QStringLiteral("0")), v) ? v : 0.0;
    };
    pt = {read(keyX), read(keyY)};
    value = read(keyValue);
}
