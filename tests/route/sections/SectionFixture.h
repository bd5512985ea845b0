#pragma once
// A route running north from (0, 0) and a vertical section with one straight
// grade, installed as the project's pages, for the cross-section tests.
#include "RouteFixture.h"
#include "alignment/VerticalSectionP.h"

#include "records/NumberText.h"

#include <memory>

// Grade points (position, elevation) without vertical curves.
inline TOLines StraightGrade(double l0, double h0, double l1, double h1)
{
    TOLines pts{TLine()};
    for (const auto& [l, h] : {std::pair{l0, h0}, std::pair{l1, h1}}) {
        TLine g = Segment(0, 0, 10, 0);
        SetDelimited(g, {{"K=", FloatToStr(l)}, {"LenDis=", FloatToStr(l)}, {"H=", FloatToStr(h)}, {"R=", "0"}});
        pts.append(g);
    }
    TVerticalSection v;
    v.SetTurningData(pts);
    return v.SaveToOlines();
}

// The route (north, routeLength long) and the grade from (0, 100) to
// (gradeEnd, 100 + 0.01 * gradeEnd) on one page.
class SectionPages
{
public:
    SectionPages(double routeLength, double gradeEnd)
        : m_scope(
              TOlinesSetSet{Page({NorthStraight(routeLength), StraightGrade(0, 100, gradeEnd, 100 + 0.01 * gradeEnd)})})
    {}
    static double Grade(double lenDis) { return 100 + 0.01 * lenDis; }

private:
    PagesScope m_scope;
};
