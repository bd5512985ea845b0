// The rows of the rail record in the window's grid and chart, and the
// workbook of the data and its statistics.
#include "rail/VeldmarOutput.h"
#include "rail/Veldmar.h"
#include "rail/VeldmarSet.h"

#include "forms/JwGridP.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "workbook/Workbook.h"
#include "workbook/WorkbookWriter.h"

#include <QChart>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLegend>
#include <QLineSeries>
#include <array>

namespace {

constexpr int kGridColumns = 53;

struct SeriesDef
{
    int Key;
    const char* Title;
};
const std::array<SeriesDef, 8> kSeries{{
    {4, "基准轨原始高程"},
    {21, "基准轨调后高程"},
    {51, "非基准轨原始高程"},
    {52, "非基准轨调后高程"},
    {5, "基准轨原始平面"},
    {26, "基准轨调后平面"},
    {53, "非基准轨原始平面"},
    {54, "非基准轨调后平面"},
}};

const QString kFont = QStringLiteral("宋体");
// 72 pixels in characters of the default font (7 pixels each, 5 of padding).
constexpr double kExportColumnWidth = 67.0 / 7.0;

TCellStyle BodyStyle()
{
    TCellStyle s;
    s.FontName = kFont;
    s.FontSize = 11;
    return s;
}

TCellStyle HeaderStyle()
{
    TCellStyle s = BodyStyle();
    s.Bold = true;
    return s;
}

// Header row 0 and body rows 1..lastRow of columns 0..lastCol: fonts and
// thin inner and outline borders.
void StyleTable(TWorkSheet& sheet, int lastCol, int lastRow, int32_t headerBorder = kDefaultBorderColor,
                bool centreHeader = false)
{
    if (lastCol < 0)
        return;
    const TCellRange header{0, 0, 0, lastCol};
    sheet.ForEachStyle(header, [&](TCellStyle& s) {
        const TCellStyle h = HeaderStyle();
        s.FontName = h.FontName;
        s.FontSize = h.FontSize;
        s.Bold = true;
        if (centreHeader)
            s.HorzAlign = THorzAlign::Center;
    });
    sheet.SetRangeBorders(header, true, true, headerBorder);
    if (lastRow < 1)
        return;
    const TCellRange body{1, 0, lastRow, lastCol};
    sheet.ForEachStyle(body, [](TCellStyle& s) {
        s.FontName = kFont;
        s.FontSize = 11;
    });
    sheet.SetRangeBorders(body, true, true);
}

void SetPercent(TWorkSheet& sheet, int row, int col, double value)
{
    TCell& c = sheet.At(row, col);
    const TCellStyle style = c.Style;
    sheet.SetNumber(row, col, value, QStringLiteral("0.00%"));
    TCell& n = sheet.At(row, col);
    const QString fmt = n.Style.NumberFormat;
    n.Style = style;
    n.Style.NumberFormat = fmt;
}

int Counter(const TMyLine& l, int key) { return l.GetLineInteger(TVeldmar::Key(key)); }

} // namespace

QString VeldmarSeriesTitle(int s) { return QString::fromUtf8(kSeries.at(size_t(s)).Title); }

void AddVeldmarChartSeries(QChart& chart)
{
    for (int s = 0; s < int(kSeries.size()); ++s) {
        auto* series = new QLineSeries(&chart);
        series->setName(VeldmarSeriesTitle(s));
        chart.addSeries(series);
    }
}

TVeldmarChartLegend::TVeldmarChartLegend(QChart& chart, QWidget* parent) : QWidget(parent)
{
    chart.legend()->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    for (QAbstractSeries* series : chart.series()) {
        auto* box = new QCheckBox(series->name(), this);
        box->setChecked(series->isVisible());
        if (auto* xy = qobject_cast<QXYSeries*>(series)) {
            QPalette pal = box->palette();
            pal.setColor(QPalette::WindowText, xy->color());
            box->setPalette(pal);
        }
        connect(box, &QCheckBox::toggled, series, &QAbstractSeries::setVisible);
        layout->addWidget(box);
        m_boxes.append(box);
    }
    layout->addStretch();
}

void TVeldmar::SetGrid(int startRow, int endRow, TJwAdvGrid& grid) const
{
    startRow = std::max(startRow, 1);
    if (endRow < 1)
        return;
    if (grid.columnCount() < kGridColumns)
        grid.setColumnCount(kGridColumns);
    const int clearEnd = std::min(endRow, grid.rowCount() - 1);
    for (int r = startRow; r <= clearEnd; ++r)
        for (int c = 0; c < kGridColumns; ++c)
            if (QTableWidgetItem* item = grid.item(r, c))
                item->setText(QString());
    grid.setRowCount(Count() + 1);
    const int last = std::min(endRow, Count());
    for (int r = startRow; r <= last; ++r) {
        const TMyLine* row = GetLine(r);
        for (int c = 0; c < kGridColumns; ++c)
            grid.SetCell(c, r, row->GetLineString(Key(ColumnKey(c)), QString(), '<', '>'));
    }
}

void TVeldmar::SetChart(int startRow, int endRow, QChart& chart) const
{
    const int first = std::max(startRow, 1);
    if (endRow < 1 || endRow < startRow || endRow < first)
        return;
    const QList<QAbstractSeries*> all = chart.series();
    std::array<QXYSeries*, 8> series{};
    for (size_t s = 0; s < series.size(); ++s) {
        series[s] = s < size_t(all.size()) ? qobject_cast<QXYSeries*>(all[qsizetype(s)]) : nullptr;
        if (!series[s])
            throw TarvolaError(QStringLiteral("概览图缺少第%1个数据系列").arg(s + 1));
    }
    // Points are gathered per series and handed over at once; a row that
    // cannot be read ends the filling with the rows before it in the chart.
    std::array<QList<QPointF>, 8> points;
    for (size_t s = 0; s < series.size(); ++s)
        points[s] = series[s]->points();
    auto flush = [&] {
        for (size_t s = 0; s < series.size(); ++s)
            series[s]->replace(points[s]);
    };
    try {
        for (int r = first; r <= endRow; ++r) {
            const double x = Value(3, r);
            std::array<double, 8> y;
            for (size_t s = 0; s < series.size(); ++s)
                y[s] = -Value(kSeries[s].Key, r);
            for (size_t s = 0; s < series.size(); ++s) {
                if (points[s].size() < r)
                    points[s].append(QPointF(x, y[s]));
                else
                    points[s][r - 1] = QPointF(x, y[s]);
            }
        }
    } catch (...) {
        flush();
        throw;
    }
    flush();
}

void TVeldmar::ExportDataExcel(const QString& fileName, const TVeldmarSet& set) const
{
    TWorkbook book;
    book.Sheets.append(TWorkSheet(QStringLiteral("轨道几何参数")));
    book.Sheets.append(TWorkSheet(QStringLiteral("调整量统计表")));
    book.Sheets.append(TWorkSheet(QStringLiteral("轨道几何参数统计表")));

    // Sheet 0: the exported columns, numbers as read (double precision: a
    // chainage of 131 km keeps its millimetres).
    TWorkSheet& data = book.Sheets[0];
    data.Page.CenterFooter = QStringLiteral("第&p，共&N页");
    int col = 0;
    for (int n = 1; n <= set.Count(); ++n) {
        const TMyLine* def = set.GetLine(n);
        if (def->GetLineInteger(QStringLiteral("Export=")) != 0)
            continue;
        data.SetText(0, col, def->GetLineString(QStringLiteral("Name=")));
        const QString& key = Key(ColumnKey(n - 1));
        for (int r = 1; r <= Count(); ++r) {
            const QString text = GetLine(r)->GetLineString(key);
            double v = 0;
            if (TryStrToFloat(text, v))
                data.SetNumber(r, col, v);
            else if (!text.isEmpty())
                data.SetText(r, col, text);
        }
        data.ColumnWidths[col] = kExportColumnWidth;
        ++col;
    }
    StyleTable(data, col - 1, Count(), kPaletteBlue, true);

    // Sheet 1: adjustment amounts, pads and stops per amount.
    TWorkSheet& adjust = book.Sheets[1];
    const QStringList adjustHeader = VeldmarAdjustHeaders();
    for (int c = 0; c < adjustHeader.size(); ++c)
        adjust.SetText(0, c, adjustHeader[c]);
    TMyOLines amounts;
    StatisticAdjust(amounts);
    const int total = 2 * Count();
    double sumH = 0, sumP = 0;
    for (int i = 1; i <= amounts.Count(); ++i) {
        const TMyLine& l = *amounts.GetLine(i);
        adjust.SetNumber(i, 0, l.GetLineDouble(QStringLiteral("SAT=")));
        adjust.SetNumber(i, 1, total);
        adjust.SetNumber(i, 2, Counter(l, 17));
        adjust.SetNumber(i, 3, Counter(l, 18));
        adjust.SetNumber(i, 5, total);
        adjust.SetNumber(i, 6, Counter(l, 19));
        adjust.SetNumber(i, 7, Counter(l, 20));
        const double h = double(Counter(l, 17) + Counter(l, 18)) / total;
        const double p = double(Counter(l, 19) + Counter(l, 20)) / total;
        sumH += h;
        sumP += p;
        SetPercent(adjust, i, 4, h);
        SetPercent(adjust, i, 8, p);
    }
    const int totalsRow = amounts.Count() + 1;
    adjust.SetText(totalsRow, 3, QStringLiteral("总百分比"));
    adjust.SetText(totalsRow, 7, QStringLiteral("总百分比"));
    SetPercent(adjust, totalsRow, 4, sumH);
    SetPercent(adjust, totalsRow, 8, sumP);
    StyleTable(adjust, 8, totalsRow);

    // Sheet 2: counts beyond the limits before and after.
    TWorkSheet& limits = book.Sheets[2];
    const QStringList limitHeader = VeldmarLimitHeaders();
    for (int c = 0; c < limitHeader.size(); ++c)
        limits.SetText(0, c, limitHeader[c]);
    TMyOLines counts;
    StatisticParameter(counts, set);
    for (int i = 1; i <= counts.Count(); ++i) {
        const TMyLine& l = *counts.GetLine(i);
        limits.SetText(i, 0, l.GetLineString(QStringLiteral("Name=")));
        const int valid = Counter(l, 1);
        limits.SetNumber(i, 1, valid);
        for (int k = 2; k <= 5; ++k) {
            const int c = 2 * (k - 1);
            limits.SetNumber(i, c, Counter(l, k));
            if (valid != 0)
                SetPercent(limits, i, c + 1, double(Counter(l, k)) / valid);
        }
    }
    StyleTable(limits, 9, counts.Count());

    SaveWorkbookXlsx(book, fileName);
}

QStringList VeldmarAdjustHeaders()
{
    return {"调整量",          "垫板总数", "左轨高程", "右轨高程",      "高程调整百分比",
            "挡板/偏心锥总数", "左轨平面", "右轨平面", "平面调整百分比"};
}

QStringList VeldmarLimitHeaders()
{
    return {"名称",
            "有效数量",
            "限值I调整前数量",
            "限值I调整前百分比",
            "限值I调整后数量",
            "限值I调整后百分比",
            "限值II调整前数量",
            "限值II调整前百分比",
            "限值II调整后数量",
            "限值II调整后百分比"};
}
