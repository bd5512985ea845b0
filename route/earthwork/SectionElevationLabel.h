#pragma once
// Elevation labels of points picked on a drawn roadbed cross section (kind
// 1608, at true scale about its base point, "stakeNumber=" its continuous
// chainage, "GaoCheng=" its centre elevation or 0): the label (kind 1609)
// carries the elevation and the plan coordinates of the point beside the
// route centre line.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

// The line with "basePtFlag=" 1 among lines 1..n of a section: its
// "GaoCheng=", "lich0=", "lenDis=", "m0=", and its start point (the base
// point). False, outputs untouched, when the section has none.
bool GetSectionBasePointData(const TOLines& section, double& gaoCheng, double& lich0, double& lenDis, double& m0);
bool GetSectionBasePoint(const TOLines& section, TUserDefPoint& base);

// The label shape about t with mark size a: the bar above t, the two legs
// down to t; kind 1609, blue, "flag=" 1 on line 1.
TOLines CreateElevationMarkOlines(const TUserDefPoint& t, double a);

// The label of the line end of the section nearest to the end point of
// `clicked`. A section without its own elevation takes the route profile's
// at its chainage; without a profile the user is told the label shows the
// height above the section's base point only. Empty after a warning. Where
// two route lines meet, the plan point is taken across the first.
TOLines CreateSectionElevationLabel(const TLine& clicked);
