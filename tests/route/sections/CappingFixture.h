#pragma once
// Sections with a design line through given points and ground lines as
// polylines, for the capping, series and quantity tests.
#include "SectionFixture.h"
#include "sections/CrossSectionP.h"

#include <memory>
#include <utility>
#include <vector>

using Pt = std::pair<double, double>;

inline TOLines Polyline(const std::vector<Pt>& p, std::initializer_list<std::pair<const char*, QString>> firstKeys = {})
{
    TOLines o{TLine()};
    for (size_t i = 0; i + 1 < p.size(); ++i)
        o.append(Segment(p[i].first, p[i].second, p[i + 1].first, p[i + 1].second));
    SetDelimited(o[1], firstKeys);
    return o;
}

// A section whose design line runs through the given points, base point at
// (0, 0), design elevation 100, capping on.
inline std::shared_ptr<TCrossSection> Section(const std::vector<Pt>& design,
                                              std::initializer_list<std::pair<const char*, QString>> keys = {})
{
    TOLines d = Polyline(design);
    for (qsizetype i = 1; i < d.size(); ++i)
        SetDelimited(d[i], {{"org=", "1"}});
    SetDelimited(d[1], {{"K=", "100"}, {"DesignH=", "100"}, {"IsTrimedDiMianXian=", "-1"}, {"DMXBaoLiu=", "3"}});
    SetDelimited(d[1], keys);
    for (qsizetype i = 1; i < d.size(); ++i)
        d[i].LineGroupUseType = kCrossSectionKind;
    auto s = TCrossSection::CreateFromOLines(d);
    s->SetBasePt({0, 0});
    return s;
}

// Road 10 wide at y 0 with fill slopes 1:1.5 falling outwards.
inline const std::vector<Pt> kFill{{-8, -2}, {-5, 0}, {5, 0}, {8, -2}};
// The same road with cut slopes 1:1 rising outwards.
inline const std::vector<Pt> kCut{{-7, 2}, {-5, 0}, {5, 0}, {7, 2}};
// Fill slope on the left, cut slope on the right.
inline const std::vector<Pt> kMixed{{-8, -2}, {-5, 0}, {5, 0}, {7, 2}};
