#pragma once
// Section-steel cross beams in plan: a pair of rolled shapes along a base
// line (kind 106), their middle lines and base lines, and the steel-pipe
// columns marked on them as circles.
//
// Data-line keys (numeric): "xgLx=" shape type (1 I-beam, 2 channel, 3 equal
// angle, 4 H-beam, 5 and 6 unequal angles), "xgGg=" catalogue index, "JianJu="
// clear gap between the two shapes (m), "Width=" plan width (m); on line 1 of a
// drawn member "GangGuanD=" and "Dt=" the column circles' diameter and ring
// width (m; 0.63 and 0.1 when 0).
//
// Member layout: line 1 the middle line with the data line's keys, lines 2
// and 3 the outer and inner edge of the first shape, 4 and 5 the inner and
// outer edge of the second, 6 and 7 the end lines; column circles follow.
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"

class TXgProcess
{
public:
    // The pair with its middle line on the base line.
    static TOLines GetXgOlines(const TLine& xgBaseLine, const TLine& xgDataLine);
    // The pair over "Width=" about the base line's midpoint, measured in Y
    // (the base line is cut by two horizontals Width / 2 either side). Throws
    // TarvolaError for a horizontal base line.
    static TOLines GetXgPlaneOlines(const TLine& xgBaseLine, const TLine& xgDataLine);
    // The middle line between the two end lines, directed upwards.
    static TLine GetXgOlinesMidlleLine(const TOLines& xgOLines);
    // A vertical line of half-length 1000 through each column's top midpoint.
    static TOLines GetVerAxisOlines(const TOLinesSet& gangGuangOlinesSet);
    // The member with two circles (D / 2 and D / 2 + Dt) at every column: the
    // columns' spacing along X, centred on the member, laid along its middle line.
    static TOLines GetxgOlinesCirclePlaneOlines(const TOLinesSet& gangGuangOlinesSet, const TOLines& xgPlaneOlines);
    // Line 1 of every member.
    static TOLines GetXinGangBaseLineOlines(const TOLinesSet& xgPlaneOlinesSet);
    // The member rebuilt from a new data line on its own middle line.
    static TOLines InvalidateXgOlines(const TOLines& xgOlines, const TLine& myOrgDataLine);
};
