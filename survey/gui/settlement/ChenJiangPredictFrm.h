#pragma once
// The chart side of the settlement prediction: the predicted curves of the
// calculation (ChenJiangPredict) shown as series of a chart.
#include <QDate>
#include <QList>
#include <QPointF>

class QChart;
class QLineSeries;

// A line series owned by the chart, titled with the method's name, with
// date-time X values D0 + u, pen width 2 and the method's colour.
QLineSeries* AddPredictionSeries(QChart* chart, int method, const QList<QPointF>& curve, const QDate& D0);
