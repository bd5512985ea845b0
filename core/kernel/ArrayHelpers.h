#pragma once
// Helpers that calculation forms and table writers share: tolerant number
// reading, rounding up to 50, padding, sums and extremes of float arrays,
// extreme points of point arrays, quadratic roots and growing string tables.
// Arrays are 1-based: element 0 is unused, the items are 1..High.
#include "records/PubTypes.h"

#include <QStringList>

using TDoubleArray = QList<double>;
using TIntegerArray = QList<int>;
// Rows of strings; rows and columns counted from 1.
using TStringTable = QList<QStringList>;

double TextToFloatDef(const QString& text, double def);
// The smallest multiple of 50 not below n.
int RoundUpTo50(int n);
// Blanks in front until the text has n characters.
void PadLeftStr(QString& text, int n);

double SumDoubleArray(const TDoubleArray& a);
double MinOfDoubleArray(const TDoubleArray& a); // 1e30 when empty
double MaxOfDoubleArray(const TDoubleArray& a); // -1e30 when empty
TDoubleArray RemoveValueFromDoubleArray(const TDoubleArray& a, double x);
// The distinct values in ascending order.
TDoubleArray SortDoubleArray(const TDoubleArray& a);
// [·, s, s + a1, s + a1 + a2, ...]
TDoubleArray GetCumulativeArray(const TDoubleArray& a, double s);

// Extreme points of elements 1..n, the first on ties; the origin when empty.
TUserDefPoint GetTopPointOfPoints(const TPointsSet& p);
TUserDefPoint GetBottomPointOfPoints(const TPointsSet& p);
TUserDefPoint GetLeftPointOfPoints(const TPointsSet& p);
TUserDefPoint GetRightPointOfPoints(const TPointsSet& p);
// X (key "X=") or Y (key "Y=") of every point 1..n set to value.
void SetPointsCoordinate(TPointsSet& p, const QString& key, double value);

// Real roots of A·x² + B·x + C = 0, x1 with +√, x2 with −√. Raises
// TarvolaError when A is 0 or the roots are not real.
void SolveQuadraticEquation(double a, double b, double c, double& x1, double& x2);

void AppendStrToArray(const QString& text, QStringList& strings);
// Inserts `row` (strings 1..c) as row k of a table of m rows and c columns
// (k in 1..m+1); m grows by one. Raises EArgumentOutOfRange for another k.
void InsertRowIntoStringTable(const QStringList& row, TStringTable& table, int& m, int c, int k);
