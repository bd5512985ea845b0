#pragma once
// Influence lines of element end forces and the highway lane loading that
// travels over them. An influence object (kind 1500) holds one segment line
// per pair of consecutive loaded joints with the ordinates of a downward
// 1000 kN load at its ends: "f1=".."f6=" / "g1=".."g6=" end forces and
// "d1=".."d6=" / "h1=".."h6=" end displacements (mm, mrad) of element "ie=".
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <array>

inline constexpr double kInfluenceUnitLoad = 1000;

// Loaded joints of the deck: slot 0 empty, then the i joint of every element
// line with "qm=" 1 in line order and the j joint of the last one; only the
// slot 0 when there is none.
QList<int> GetDeckLoadedJoints(const TOLines& eleOlines);
// tag1 and tag2 of the last line carrying the element number; untouched
// when no line carries it.
void GetElementJointNumbers(const TOLines& eleOlines, int element, int& i, int& j);

// Lane loading (highway bridge code): uniform load of the class (kN/m) and
// concentrated load (kN) for the span (m): 180 up to 5 m, 360 from 50 m,
// linear between; class 2 takes 0.75 of class 1; other classes are class 1.
double LaneUniformLoad(int loadType, int level);
double LaneConcentratedLoad(int level, double span);
// The span that sets the concentrated load: the longest distance between
// neighbouring supports along the deck, or the deck length.
double DeckCalculationSpan(const TOLines& eleOlines, const TOLines& supOlines, const QList<int>& loadedJoints);

// Lane load q over the part of the segment where its ordinates (v1 at its
// start, v2 at its end) have the wanted sign. cut receives the segment with
// ControlValue -1 nothing, 0 all, 1 start to zero point, 2 zero point to end.
double GetSegmentLineLoadingValue(const TLine& segmentLine, double v1, double v2, double q, TLine& cut,
                                  bool isPositiveLoading);
// Effect of the same loaded part on another line of ordinates v1, v2.
double GetCorrespoingdingSegmentLineLoadingValue(const TLine& segmentLine, const TLine& cut, double v1, double v2,
                                                 double q);
// P times the ordinate of series inflIndex (1..6 forces, 7..12
// displacements) at the loaded joint with abscissa x; 0 when none.
double GetCorrespondingValueOfConcentratedLiveLoad(const TOLines& inflOlines, double P, double x, int inflIndex);

// The number a key holds after SetLineValue(v) and reads back, found
// without writing the text.
double StoredLineValue(double v);
// StoredLineValue(RoundToDigits(v, 3)): an influence ordinate as the key of
// its segment stores it.
double StoredInfluenceOrdinate(double v);
// The same for six values at a time, as the envelope rounds a row.
std::array<double, 6> StoredInfluenceOrdinates(const std::array<double, 6>& v);
