#pragma once
// The straight chord of a line that the text routines write along.
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"

namespace TextGeometry {

// The chord from start to end with the line's attributes, moved so that its
// middle lies on the middle of a curved line.
inline TLine ChordThroughMiddle(const TLine& line)
{
    TLine c = line;
    c.r = 0;
    c.po = {};
    if (std::fabs(line.r) <= 1e-6)
        return c;
    return MoveLineFromPointToPoint(c, GetLineMiddlePoint(c), GetLineMiddlePoint(line));
}

} // namespace TextGeometry
