#pragma once
// The overview chart of the rail tool: eight line series, reference and
// other rail, before and after, elevation then plane.
#include <QString>

class QChart;

// Title of series s (0..7) as the window shows it.
QString VeldmarSeriesTitle(int s);
// Adds the eight empty series, titled, to the chart.
void AddVeldmarChartSeries(QChart& chart);
