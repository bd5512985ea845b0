#pragma once
// Section objects (kind 153) of simple outlines for the section checks.
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"

#include <initializer_list>

inline TOLines SectionOf(std::initializer_list<std::initializer_list<TUserDefPoint>> loops)
{
    TOLines o{TLine()};
    for (const auto& loop : loops) {
        const QList<TUserDefPoint> p(loop);
        for (qsizetype i = 0; i < p.size(); ++i)
            o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]));
    }
    return CreateSectionOlinesFromOutline(o, true);
}

inline TOLines RectSection(double b, double h) { return SectionOf({{{0, 0}, {b, 0}, {b, h}, {0, h}}}); }

// A T with its flange bf × hf on top of a web b wide, h high in all.
inline TOLines TeeSection(double bf, double hf, double b, double h)
{
    const double x0 = (bf - b) / 2;
    return SectionOf(
        {{{x0, 0}, {x0 + b, 0}, {x0 + b, h - hf}, {bf, h - hf}, {bf, h}, {0, h}, {0, h - hf}, {x0, h - hf}}});
}

inline TOLines CircleSection(double d)
{
    return CreateSectionOlinesFromOutline(TOLines{TLine(), CreateCircleLine({0, 0}, d / 2)}, true);
}
