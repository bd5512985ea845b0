#pragma once
// Small builders of model objects from drawn geometry: an arch (any
// polyline) as numbered concrete elements, catalogue steel shapes as element
// section keys, the outer contour of a bracing ring and the side pressure on
// it as uniform loads, and a base line divided into pieces of given lengths.
#include "records/PubTypes.h"

#include <QList>

// The polyline's lines become elements 1..n, joints numbered along it, with
// default concrete keys (changed in place and returned).
TOLines CreateArchEleOlinesOfPolyline(TOLines& polyline);
// Section keys of the I-beam (shape 0) or channel (1) of the catalogue index,
// doubled for two shapes, on every line of kinds 20 to 25.
void ApplyGIAToEleOlines(TOLines& eleOlines, int index, int shape, bool twoShapes);
// The lines of a closed frame that are not met inside it by the scans at
// fiftieths of its box: its outer contour without struts.
TOLines GetOuterContourLines(const TOLines& frame);
// One uniform-load object per contour line: q > 0 outside the ring, q <= 0
// inside it with the value -q; one of them shows its value. TarvolaError
// when the contour is not closed.
TOLinesSet CreateWeiLineModelOlinesSet(const TOLines& contour, double q);
// Consecutive pieces of the base line of lengths[1..n] (lengths[0] unused),
// kind 32, line 1 carrying the base line's ends.
TOLines CreatePolylineOlines(const TLine& baseLine, const QList<double>& lengths);
