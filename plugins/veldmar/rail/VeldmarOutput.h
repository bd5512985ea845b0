#pragma once
// The overview chart of the rail tool: eight line series, reference and
// other rail, before and after, elevation then plane.
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QChart;
class QCheckBox;

// Title of series s (0..7) as the window shows it.
QString VeldmarSeriesTitle(int s);
// Column titles of the adjustment-amount table (without "序号") and of the
// limit-count table, as the workbook and the statistics dialog show them.
QStringList VeldmarAdjustHeaders();
QStringList VeldmarLimitHeaders();
// Adds the eight empty series, titled, to the chart.
void AddVeldmarChartSeries(QChart& chart);

// The chart's legend as check boxes, one per series in the series' colour,
// each showing or hiding its series; the chart's built-in legend is hidden.
class TVeldmarChartLegend : public QWidget
{
public:
    explicit TVeldmarChartLegend(QChart& chart, QWidget* parent = nullptr);
    const QList<QCheckBox*>& Boxes() const { return m_boxes; }

private:
    QList<QCheckBox*> m_boxes;
};
