#pragma once
// Shear-stress coefficient of a section: k = S / (b·I) at a horizontal cut,
// S the first moment of the part above the cut about the cut, b the width of
// material on the cut and I the second moment of the whole section about its
// horizontal centroidal axis (1/m², rounded to 5 decimals). Computed from the
// outline itself, arcs divided into 36 pieces, so that holes and separate
// parts (pairs, plates) count as drawn.
#include "records/PubTypes.h"

// At the cut y = cutY; 0 when the cut crosses less than 0.0001 of material;
// a cut above the whole section throws "上截面为空，计算切应力系数失败".
double GetQieYingLiKOfHLine(const TOLines& section, double cutY);
// At the centroid.
double GetQieYingLiKOfCenterLine(const TOLines& section);
// Writes the coefficient at the centroid as "uQ=" on line 1.
void SetOlinesQieYingLiK(TOLines& section);
