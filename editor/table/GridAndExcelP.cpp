#include "table/GridAndExcelP.h"

#include "excel/ExcelOutput.h"
#include "kernel/AngleText.h"
#include "records/TarvolaError.h"
#include "table/GridWorkbook.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
QString ClipboardText()
{
    const QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}
} // namespace

QStringList PastedTableLines(const QString& clipboardText)
{
    QString text = clipboardText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!QString(line).remove(QLatin1Char('\t')).trimmed().isEmpty())
            lines.append(line);
    return lines;
}

QStringList PastedLineFields(const QString& line)
{
    QStringList fields = line.split(QLatin1Char('\t'));
    for (QString& f : fields) {
        try {
            f = KStrToDistanceStr(f);
        } catch (const EConvertError&) {
            // Not a chainage: the text as typed.
        }
    }
    return fields;
}

int ImportExcelDataToGrid(TStringGridData& grid, const QString& clipboardText)
{
    const QStringList lines = PastedTableLines(clipboardText);
    grid.SetRowCount(int(lines.size()) + 1);
    for (int k = 1; k <= lines.size(); ++k) {
        grid.SetCells(0, k, QString::number(k));
        const QStringList f = PastedLineFields(lines[k - 1]);
        for (int j = 1; j < grid.ColCount(); ++j)
            grid.SetCells(j, k, j <= f.size() ? f[j - 1] : QString());
    }
    return int(lines.size());
}

int ImportExcelDataToGrid(TStringGridData& grid) { return ImportExcelDataToGrid(grid, ClipboardText()); }

void InsertExcelColumnToGrid(TStringGridData& grid, int column, const QString& clipboardText)
{
    const QStringList lines = PastedTableLines(clipboardText);
    for (int k = 1; k < grid.RowCount(); ++k) {
        QString first;
        if (k <= lines.size())
            first = lines[k - 1].section(QLatin1Char('\t'), 0, 0).trimmed();
        grid.SetCells(column, k, first.isEmpty() ? QStringLiteral("0") : first);
    }
}

void InsertExcelColumnToGrid(TStringGridData& grid, int column)
{
    InsertExcelColumnToGrid(grid, column, ClipboardText());
}

void ExportGridToExcel(const TStringGridData& grid) { ShowStringGridInExcelFromCol1(grid); }
