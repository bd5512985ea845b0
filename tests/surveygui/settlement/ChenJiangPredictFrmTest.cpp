#include "settlement/ChenJiangPredictFrm.h"

#include <QChart>
#include <QDateTime>
#include <QLineSeries>
#include <QPen>
#include <gtest/gtest.h>

TEST(SettlementPrediction, CurveBecomesADatedSeries)
{
    QChart chart;
    const QList<QPointF> curve{{0, 0}, {1, -2}, {2, -3}};
    QLineSeries* s = AddPredictionSeries(&chart, 2, curve, QDate(2024, 3, 1));
    ASSERT_EQ(chart.series().size(), 1);
    EXPECT_EQ(s->name(), QStringLiteral("指数曲线法"));
    EXPECT_EQ(s->pen().width(), 2);
    EXPECT_EQ(s->pen().color(), QColor(128, 0, 128));
    ASSERT_EQ(s->count(), 3);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(qint64(s->at(2).x())).date(), QDate(2024, 3, 3));
    EXPECT_EQ(s->at(2).y(), -3);
}
