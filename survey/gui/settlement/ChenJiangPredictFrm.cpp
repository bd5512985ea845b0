#include "settlement/ChenJiangPredictFrm.h"

#include "settlement/ChenJiangPredict.h"

#include <QChart>
#include <QDateTime>
#include <QLineSeries>
#include <QPen>
#include <QStringList>

QLineSeries* AddPredictionSeries(QChart* chart, int method, const QList<QPointF>& curve, const QDate& D0)
{
    auto* series = new QLineSeries(chart);
    series->setName(PredictionMethodNames().value(method));
    QPen pen(PredictionMethodColor(method));
    pen.setWidth(2);
    series->setPen(pen);
    const QDateTime start = D0.startOfDay();
    for (const QPointF& p : curve)
        series->append(double(start.addDays(qint64(p.x())).toMSecsSinceEpoch()), p.y());
    chart->addSeries(series);
    return series;
}
