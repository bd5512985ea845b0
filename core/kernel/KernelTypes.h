#pragma once
// The bare point records of straight lines and arcs that the construction
// routines pass around instead of a full TLine.
#include "records/PubTypes.h"

// Start pt1 and end pt2 of a straight segment.
struct TlineData
{
    TUserDefPoint pt1;
    TUserDefPoint pt2;
};

// Start pt1, end pt2, centre po and signed radius r of an arc: r > 0 runs
// counter-clockwise from pt1 to pt2, r < 0 clockwise.
struct TarcData
{
    TUserDefPoint pt1;
    TUserDefPoint pt2;
    TUserDefPoint po;
    double r = 0;
};

inline constexpr double kPi = 3.14159265358979323846;
