#pragma once
// Automatic layout of Bailey groups across a girder: the load (or area)
// outline under the section cut into n pieces of equal area by vertical
// division lines, and the group type that fits between two of them.
#include "records/PubTypes.h"

// The distance left of a piece's right end that encloses the area E from the
// right, in a trapezoid of length L with heights h1 (left) and h2 (right).
double CalculateDivisionPoint(double h1, double h2, double L, double E);
// Division points on the outline's bottom, left to right: its left end, one
// point each time the area swept from the left reaches another share
// area / n (as many in one piece as the piece holds), and its right end (a
// last point closer than 0.1 to it is moved onto it). Throws TarvolaError
// for n below 1 or an outline without extent.
QList<TUserDefPoint> GetEqualShareDivisionPoints(const TOLines& outline, int n, double area);
// Group type for the width between two division lines: 2 from 1.4 up, 1
// above 1.1 and below 1.4, 0 otherwise.
int GetBlpTypeOfWidth(double width);
