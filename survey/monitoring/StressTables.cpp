#include "monitoring/StressTables.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <optional>

namespace {
constexpr int32_t kFrameColor = 0x0000FF; // blue

struct TPointStress
{
    std::optional<double> Raw; // unrounded σ; empty when not measured
    double Rounded = 0;
};

void Frame(TWorkSheet& sheet, int lastRow, int lastCol)
{
    const TCellRange r{0, 0, lastRow, lastCol};
    sheet.ForEachStyle(r, [](TCellStyle& s) { s.HorzAlign = THorzAlign::Center; });
    sheet.SetRangeBorders(r, true, true, kFrameColor);
    sheet.AutoFitColumns(0, lastCol);
}
} // namespace

double MonitoringStress(double reading, double reference)
{
    if (reading == 0)
        return 0;
    return RoundToDigits(0.0345 * (reading - reference), 1);
}

TWorkbook BuildStressWorkbook(const TStringGridData& table, TStressTableKind kind, const QDate& today)
{
    const int points = table.ColCount() - 2;
    const int stages = std::max(0, table.RowCount() - 4);
    // The stresses first: a bad cell stops before anything is shown.
    QList<QList<TPointStress>> sigma(stages, QList<TPointStress>(std::max(points, 0)));
    for (int k = 1; k <= points; ++k) {
        const QString refText = table.Cells(k + 1, 3).trimmed();
        for (int j = 0; j < stages; ++j) {
            const QString text = table.Cells(k + 1, j + 4).trimmed();
            if (text.isEmpty())
                continue;
            if (refText.isEmpty())
                throw TarvolaError(QStringLiteral("测点%1没有基准读数（第3行），无法计算应力！").arg(k));
            const double reading = StrToFloat(text), reference = StrToFloat(refText);
            TPointStress& s = sigma[j][k - 1];
            s.Raw = reading == 0 ? 0.0 : 0.0345 * (reading - reference);
            s.Rounded = MonitoringStress(reading, reference);
        }
    }

    TWorkbook book;
    book.Sheets.append(TWorkSheet(QStringLiteral("Sheet1")));
    book.Sheets.append(TWorkSheet(QStringLiteral("Sheet2")));
    TWorkSheet& sheet = book.Sheets[0];
    sheet.Page.CenterHeader = QStringLiteral("工程名称：     日期： ") + today.toString(QStringLiteral("yyyy/MM/dd"));
    sheet.Page.CenterFooter = QStringLiteral("计算：        复核：     监理：     第&p页，共 &N 页");
    for (int k = 1; k <= points; ++k)
        sheet.SetNumber(0, k + 2, k);
    const auto stress = [&](int row, int j) {
        for (int k = 1; k <= points; ++k)
            if (const TPointStress& s = sigma[j][k - 1]; s.Raw)
                sheet.SetNumber(row, k + 2, s.Rounded);
    };

    if (kind == TStressTableKind::StrainAndStress) {
        for (int k = 1; k <= points; ++k)
            for (int r = 1; r <= 3; ++r)
                sheet.SetText(r, k + 2, table.Cells(k + 1, r));
        for (int j = 0; j < stages; ++j) {
            const int r = j + 4, row = 2 * (j + 1) + 2; // sheet rows 2j + 3 and 2j + 4
            for (int c = 0; c < 2; ++c) {
                sheet.SetText(row, c, c == 0 ? QString::number(r) : table.Cells(1, r));
                sheet.MergeRange({row, c, row + 1, c});
            }
            sheet.SetText(row, 2, QStringLiteral("应变值"));
            sheet.SetText(row + 1, 2, QStringLiteral("应力（MPa）"));
            for (int k = 1; k <= points; ++k)
                sheet.SetText(row, k + 2, table.Cells(k + 1, r));
            stress(row + 1, j);
        }
        Frame(sheet, 2 * stages + 3, points + 2);
        return book;
    }

    // The stress table shows both descriptive rows and the reference; the
    // chart data the descriptive rows only.
    const int above = kind == TStressTableKind::Stress ? 3 : 2;
    for (int k = 1; k <= points; ++k)
        for (int r = 1; r <= above; ++r)
            sheet.SetText(r, k + 2, table.Cells(k + 1, r));
    for (int j = 0; j < stages; ++j) {
        const int r = j + 4, row = j + above + 1;
        sheet.SetText(row, 0, QString::number(kind == TStressTableKind::Stress ? r : r - 1));
        sheet.SetText(row, 1, table.Cells(1, r));
        sheet.SetText(row, 2, QStringLiteral("应力值(MPa)"));
        stress(row, j);
    }
    Frame(sheet, stages + 3, points + 2);
    if (kind != TStressTableKind::Chart)
        return book;

    TWorkSheet& series = book.Sheets[1];
    int column = 0, longest = 0;
    for (int k = 1; k <= points; ++k) {
        QList<double> values;
        for (int j = 0; j < stages; ++j)
            if (const TPointStress& s = sigma[j][k - 1]; s.Raw && *s.Raw != 0)
                values.append(s.Rounded);
        if (values.isEmpty())
            continue;
        series.SetText(0, column,
                       table.Cells(k + 1, 1) + QStringLiteral("; 编号:") + table.Cells(k + 1, 2) +
                           QStringLiteral("(MPa)"));
        for (qsizetype i = 0; i < values.size(); ++i)
            series.SetNumber(int(i) + 1, column, values[i]);
        longest = std::max(longest, int(values.size()));
        ++column;
    }
    if (column > 0)
        Frame(series, longest, column - 1);
    return book;
}
