#pragma once
// Parallel-chord plane trusses from five web patterns: members of kind 66
// ("普通桁架对象") whose first line carries the template's parameters.
#include "builders/GeneralLine.h"
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

class TStrussModelObject
{
public:
    TOLines ObLines;
    TTLineObject oneTLineObject;

    // Unrotated members of one template, kinds not set: bottom node (x0, y0),
    // n panels of width w, depth h between the chord axes. Empty (slot 0
    // only) when n < 1.
    TOLines GetRectangleStrussI(const TUserDefPoint& basePt, int spanCount, double width, double height);
    TOLines GetRectangleStrussII(const TUserDefPoint& basePt, int spanCount, double width, double height);
    TOLines GetRectangleStrussIII(const TUserDefPoint& basePt, int spanCount, double width, double height);
    TOLines GetRectangleStrussIV(const TUserDefPoint& basePt, int spanCount, double width, double height);
    TOLines GetRectangleStrussV(const TUserDefPoint& basePt, int spanCount, double width, double height);

    // Template 1..5 turned about the base point by rotateAngle (radians,
    // counter-clockwise), moved, kind 66, the six parameter keys on line 1.
    // A type outside 1..5 or n < 1 gives an empty object (slot 0 only).
    TOLines GetRectangleStruss(const TUserDefPoint& basePt, int strussType, int spanCount, double width, double height,
                               double rotateAngle, double moveDisX, double moveDisY);

    // The rectangle hanging down-right of the base point with both diagonals:
    // top, right side, bottom, left side, then P0-P2 and P1-P3.
    TOLines GetRectangleOLines(const TUserDefPoint& basePoint, double width, double height);

private:
    enum class Web
    {
        RisingFirst,
        FallingFirst
    };
    TOLines Chord(const TUserDefPoint& from, int n, double w, double h, int segments);
    TOLines Repeat(const TUserDefPoint& a, const TUserDefPoint& b, int count, double step);
    TOLines Template(const TUserDefPoint& basePt, int n, double w, double h, Web web, bool dropBottom, bool dropTop,
                     bool dropPosts);
};
