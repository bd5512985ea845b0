#pragma once
// The crawler's decks and the moment a result keeps, shared by the
// crawler's benchmarks and their peers.
#include "falsework/trestle/GbqCalculation.h"

#include "TrestleFixture.h"

#include <algorithm>
#include <cmath>

// The calculation of the fixture with small cross beams every `spacing` m
// from 0, at least three of them, over the 12 m beam.
inline TGbqCalculation CrawlerDeck(double spacing)
{
    TTrestleFixture f;
    f.SmallHorXs.clear();
    for (int k = 0; k <= std::max(2, int(std::ceil(12 / spacing))); ++k)
        f.SmallHorXs.append(k * spacing);
    f.Build();
    return LoadedCalculation(f);
}

// The largest end moment over the elements of a result.
inline double KeptMoment(const TOLinesSet& solved)
{
    double m = 0;
    for (const TOLines& o : solved)
        for (qsizetype i = 1; i < o.size(); ++i)
            if (o[i].LineGroupUseType == kEleObjectKind)
                m = std::max({m, std::abs(GetLineValue(o[i], QStringLiteral("f3="))),
                              std::abs(GetLineValue(o[i], QStringLiteral("f6=")))});
    return m;
}
