#pragma once
// The design line of a typical roadbed section from two lists of segments
// that start at the base point and run outwards, left and right. Each row
// gives two of horizontal distance A, height difference C and slope D (a
// gradient below 0.2, else the run m of a 1:m slope) and marks the third
// with kUnknownRowValue; the third is derived. Every line records which
// values were given ("PingJu=", "GaoCha=", "PoDu=") and the values ("a!=",
// "b!=", "p!="); line 1 carries the base point, line 2 the chainage, the
// level and the default soil and rock shares.
#include "records/PubTypes.h"

#include <QList>

inline constexpr double kUnknownRowValue = -1000;

// Arrays indexed from 1 (element 0 carries no row). Throws when a row has
// no unknown or more than one, or when fewer than two lines result.
TOLines CreateCrossSectionDesignOlines(const QList<double>& leftA, const QList<double>& rightA,
                                       const QList<double>& leftC, const QList<double>& rightC,
                                       const QList<double>& leftD, const QList<double>& rightD, double km,
                                       double metres, double level, const TUserDefPoint& basePt);
