#pragma once
// Final-settlement prediction from a time-settlement history by five
// methods: the code's hyperbola, the three-point method, the exponential
// curve, Asaoka's method and Hoshino's method. Settlements are cumulative, in
// millimetres, sinking negative; days count from the first observation.
// Arrays count from 1; element 0 is not used.
#include <QColor>
#include <QDate>
#include <QList>
#include <QPointF>
#include <QString>

struct PingGuResult
{
    double SEnd = 0;      // final settlement (mm)
    double GongHou = 0;   // settlement still to come after the last observation (mm)
    double WanCheng = 0;  // share reached (%)
    double XiangGuan = 0; // correlation coefficient of the method's fit, 0..1
};

// Correlation coefficient |r| of the pairs (X[i], Y[i]), i = 1 .. High(X).
// Throws TarvolaError when it is undefined (fewer than two pairs, or a
// constant series).
double XiangGuanXiShu(const QList<int>& X, const QList<double>& Y);
double XiangGuanXiShuDouble(const QList<double>& X, const QList<double>& Y);
double MaxOfArray(const QList<double>& Array1);

// Least-squares solution of B x = L (B m×k, L m×1, rows and columns from 0).
QList<double> SolveLeastSquares(const QList<QList<double>>& B, const QList<double>& L);
// Coefficients of the least-squares polynomial of degree `degree`, highest power first.
QList<double> PolyFit(const QList<double>& x, const QList<double>& y, int degree);

// Each method returns its result; with `curve` given it also fills the points
// (day u, S(u)) of its settlement curve for u = 0 .. t_n (the three-point
// method: the observation days). They throw TarvolaError with a Chinese
// message when the series does not allow the method.
PingGuResult GuiFanShuangQuXian(const QList<double>& ChenJiangArray, const QList<int>& DateArray,
                                QList<QPointF>* curve = nullptr);
PingGuResult SanDianFa(const QList<double>& ChenJiangArray, const QList<int>& DateArray,
                       QList<QPointF>* curve = nullptr);
PingGuResult ZhiShu(const QList<double>& ChenJiangArray, const QList<int>& DateArray, QList<QPointF>* curve = nullptr);
PingGuResult Asaoka(const QList<double>& ChenJiangArray, const QList<int>& DateArray, QList<QPointF>* curve = nullptr);
PingGuResult XingYeFa(const QList<double>& ChenJiangArray, const QList<int>& DateArray,
                      QList<QPointF>* curve = nullptr);

// The method names of the list, in order, and their curve colours.
QStringList PredictionMethodNames();
QColor PredictionMethodColor(int method);
// Method 0..4 by index.
PingGuResult PredictSettlement(int method, const QList<double>& ChenJiangArray, const QList<int>& DateArray,
                               QList<QPointF>* curve = nullptr);
