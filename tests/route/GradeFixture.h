#pragma once
// Grade points of a vertical section as the section's editor hands them over.
#include "RouteFixture.h"

#include <initializer_list>

struct Grade
{
    double lenDis, h, r;
};

inline TOLines GradePoints(std::initializer_list<Grade> grades)
{
    TOLines o{TLine()};
    for (const Grade& g : grades) {
        TLine l = Segment(0, 0, 10, 0);
        SetDelimited(l, {{"K=", FloatToStr(g.lenDis)},
                         {"LenDis=", FloatToStr(g.lenDis)},
                         {"H=", FloatToStr(g.h)},
                         {"R=", FloatToStr(g.r)}});
        o.append(l);
    }
    return o;
}
