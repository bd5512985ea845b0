#pragma once
// The templates, route pages and supports of a railway bridge layout for the
// calculation tests, the layout forms' tests and the benchmark: a foundation
// of three piles, a pier body, a top cap with a pad and a two-segment girder
// named "J", "D", "M" and "L", on a straight route with a level section.
#include "BeamBodyFixture.h"

#include "piers/TieLuMoBan.h"

#include "alignment/RouteProject.h"
#include "objects/ObjectUtils.h"

#include <array>

namespace bridgelayout {

inline TOLines OfKind(TOLines o, int kind)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

// The four template objects, foundation to girder, each named.
inline std::array<TOLines, 4> TemplateObjects()
{
    SetAllPagesObjectsSource([](int) { return TOLinesSet{TOLines()}; });
    TOLines cap = CreateRectOlines({-5, -3}, 10, 6);
    for (double x : {-3.0, 0.0, 3.0})
        cap.append(CreateCircleLine({x, 0}, 0.5));
    TOLines top = CreateRectOlines({-4, -1.5}, 8, 3);
    top.append(CreateRectOlines({-3, -0.5}, 1, 1).mid(1));
    std::array<TOLines, 4> t{TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(cap, {}, 1, 0),
                             TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(CreateRectOlines({-3, -1}, 6, 2), {}, 2, 0),
                             TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(top, {}, 3, 0),
                             OfKind(beambody::Template({16, 16}, 1), kBeamBodyTemplateKind)};
    SetAllPagesObjectsSource({});
    const char* names[] = {"J", "D", "M", "L"};
    for (int k = 0; k < 4; ++k)
        if (t[k].size() > 1)
            Parse(t[k][1].lineStr, QStringLiteral("MBName="), QString::fromLatin1(names[k]));
    return t;
}

// The collections the calculation takes: element k the templates of kind k.
inline TOlinesSetSet TemplateSets(const std::array<TOLines, 4>& t)
{
    TOlinesSetSet s{TOLinesSet()};
    for (const TOLines& o : t)
        s.append(TOLinesSet{TOLines(), o});
    return s;
}

// A straight route north of the given length and its level section at 100,
// as the route model's pages while the guard lives.
class StraightRoutePages
{
public:
    explicit StraightRoutePages(double length = 500)
    {
        const TOlinesSetSet pages{
            TOLinesSet(), TOLinesSet{TOLines(), beambody::NorthRoute(length),
                                     OfKind(beambody::Grades({{0, 100}, {length, 100}}), kVerticalSectionKind)}};
        RouteProject::SetPagesProvider([pages] { return pages; });
    }
    ~StraightRoutePages() { RouteProject::SetPagesProvider({}); }
    StraightRoutePages(const StraightRoutePages&) = delete;
    StraightRoutePages& operator=(const StraightRoutePages&) = delete;
};

} // namespace bridgelayout
