#pragma once
// The arch axis object (kind 90) and what its editor builds from it: the
// spacing of the large segments, the axis and the rib outline as objects,
// the lengths of the axis and of its two edges, the self-weight load of an
// arch part and the segment models of the hoisting calculation.
#include "arch/HlArchAxis.h"
#include "records/PubTypes.h"

struct TArchAxisParams
{
    double m = 1.3;
    double l0 = 0;
    double f = 0.3;    // rise-to-span ratio
    double ys = 1.812; // upper edge above the axis
    double yx = 1.688; // lower edge below the axis
    double camber = 0.0737;
    int segCount = 9;
    int divCount = 48;
};

// The keys of an arch axis object's line 1 (the counts truncated).
TArchAxisParams ReadArchAxisParams(const TLine& line1);
// The parameters the axis computation takes from the editor.
void SetArchAxisDataOf(THlArchAxis& axis, const TArchAxisParams& p);

// segCount spacings: segCount − 1 of l0/segCount rounded to 1 decimal, the
// remainder last; 1-based.
TDoubleArray GetEqualArchSegX(double l0, int segCount);
// The spacings add up to the span within 0.01.
bool IsArchSegXOfSpan(const TDoubleArray& segX, double l0);

// The axis (crown-centred, right to left) with its keys on line 1, colour
// $FF0000, every line kind 90.
TOLines CreateArchAxisObject(THlArchAxis& axis, const TArchAxisParams& p);

// The continuous segment model of the whole arch with fixed supports (kind
// 93, colour 255): every large segment of the spacing divided into
// divideCount lines, its last line closing it (tagD 100), the axis keys on
// line 1; in the axis computation's frame (the left springing at the origin).
TOLines CreateArchContinuousSegmentModel(THlArchAxis& axis, const TArchAxisParams& p, int divideCount);

// The axis and its two rib edges: the "上缘高" edge ys above the axis, the
// "下缘高" edge yx below it.
struct TArchRibEdges
{
    TOLines axis, upper, lower;
};
TArchRibEdges GetArchRibEdges(THlArchAxis& axis, const TArchAxisParams& p);
// The rib outline as one kind-90 object: axis (keys on line 1), upper edge,
// lower edge and the two end lines.
TOLines CreateArchRibOutlineObject(THlArchAxis& axis, const TArchAxisParams& p);
// Lengths rounded to 3 decimals.
struct TArchRibLengths
{
    double axis = 0, upper = 0, lower = 0;
};
TArchRibLengths GetArchRibLengths(THlArchAxis& axis, const TArchAxisParams& p);

// The self weight of an arch part as a node load (kind 60) hanging
// loadLength down from the part at its centre of weight. The weight per
// length is the section object's "area=" times "gG=" (26 below 1). Raises
// TarvolaError when the part weighs nothing.
TOLines GetConcentratedLineOfBarOlines(const TOLines& part, const TOLines& section, double loadLength,
                                       double arrowSize);

// The segment models of an arch axis object between the vertical boundaries
// of the polyline objects (line 1 of each; a non-vertical line 1 with an end
// on the axis is a buckle cable). Each model is its load, its part of the
// axis as a hoisting model (kind 92, each segment closed by a line of tagD
// 100) and its cables (kind 91, naming the model line they hold with
// "pt1x=" … "pt2y="; "em=" and "a=" of a 63 mm strand unless drawn with
// them), stacked upwards from the reference line. Zero-moment models
// (fromArchStart false) are the one segment between two boundaries with its
// last cable; zero-displacement models run from the arch start, a segment
// per boundary, with every cable on them. A cable end within snapTolerance
// of the axis (the pick tolerance of the view the cable was drawn in) is
// taken onto the axis at its nearest point. The objects to append, in order
// (element 0 empty).
TOLinesSet CreateArchSegmentModels(const TOLines& axisObject, const TOLinesSet& polylines, const TOLines& section,
                                   const TLine& reference, bool fromArchStart, double loadLength, double arrowSize,
                                   double snapTolerance = 0);
