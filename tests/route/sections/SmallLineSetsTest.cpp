#include "LineBits.h"
#include "sections/SmallLineSets.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Random lines on a small lattice: repeated lines, lines given backwards,
// ends moved by about the point distance (just within or beyond it), lines
// of no length, arcs beside their chords and arcs alike but for their ends.
TOLines RandomLines(std::mt19937& rng, int count)
{
    std::uniform_int_distribution<int> pick(0, 99);
    const auto node = [&] {
        TUserDefPoint p{double(pick(rng) % 4), double(pick(rng) % 4)};
        const int jitter = pick(rng) % 8;
        if (jitter < 3)
            p = p + TUserDefPoint{(jitter - 1) * 0.9e-4, (pick(rng) % 3 - 1) * 1.2e-4};
        return p;
    };
    TOLines o{TLine()};
    for (int i = 0; i < count; ++i) {
        const TUserDefPoint a = node();
        const TUserDefPoint b = pick(rng) < 5 ? a : node();
        TLine l = GetLineFromTwoPoint(a, b);
        l.tag1 = i;
        o.append(l);
        if (pick(rng) < 15)
            o.append(BuildReverseLine(l));
        const double len = GetLineLength(l);
        if (pick(rng) < 25 && len > 0.5) {
            TLine arc = l;
            arc.r = (pick(rng) % 2 ? 1 : -1) * (0.5 * len + pick(rng) % 2);
            const TUserDefPoint m = (a + b) / 2;
            const double h = std::sqrt(std::max(0.0, arc.r * arc.r - 0.25 * len * len));
            const TUserDefPoint n{-(b.Y - a.Y) / len, (b.X - a.X) / len};
            arc.po = m + (arc.r > 0 ? 1.0 : -1.0) * h * n;
            o.append(arc);
            if (pick(rng) < 30)
                o.append(arc);
        }
    }
    return o;
}

} // namespace

TEST(SmallLineSets, ScanGivesTheIndexedRoutinesLists)
{
    // Both sides of the size limit: the largest sets go to the indexed
    // routines, whose lists the scan must give bit for bit below it.
    std::mt19937 rng(62);
    for (int seed = 0; seed < 600; ++seed) {
        const int count = seed % 50 == 0 ? 150 : 2 + seed % 40;
        const TOLinesSet set{TOLines{}, RandomLines(rng, count), RandomLines(rng, count / 2 + 1)};
        ExpectSameLines(MergeSmallOlinesSetNoSameLines(set), MergeOlinesSetNoSameLines(set), seed, "merged");
        TOLines all = set[1];
        for (qsizetype k = 1; k < set[2].size(); ++k)
            all.append(set[2][k]);
        ExpectSameLines(RemoveRepeatedLinesOfSmallOlines(all), RemoveRepeatedLinesOfOlines(all), seed, "kept");
    }
}
