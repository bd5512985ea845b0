// Sections cut along a girder: 1,000 cuts spread over a girder of n
// segments (each 10 long, 2 to 3 high), one-cell box section with haunches.
#include "tempsupport/BeamZDM.h"

#include "kernel/LineConstruct.h"

#include <benchmark/benchmark.h>

namespace {

TLine L(double x0, double y0, double x1, double y1) { return GetLineFromTwoPoint({x0, y0}, {x1, y1}); }

void AddChain(TOLines& o, const QList<TUserDefPoint>& pts)
{
    for (qsizetype i = 0; i < pts.size(); ++i)
        o.append(GetLineFromTwoPoint(pts[i], pts[(i + 1) % pts.size()]));
}

TOLines Section()
{
    TOLines o{TLine()};
    AddChain(o, {{0, 0}, {6, 0}, {6, 2}, {0, 2}});
    AddChain(o, {{1.5, 0.3}, {4.5, 0.3}, {5, 0.5}, {5, 1.45}, {3.5, 1.75}, {2.5, 1.75}, {1, 1.45}, {1, 0.5}});
    return o;
}

// Segments alternating between 2 and 3 high with slabs thickening alike.
TOLines Profile(int segments)
{
    TOLines o{TLine(), L(0, 1, 0, -5)};
    for (int k = 0; k < segments; ++k) {
        const double x0 = 10.0 * k, x1 = x0 + 10, a = k % 2 == 0 ? 0 : 1, b = 1 - a;
        o.append(L(x1, 1, x1, -5));
        o.append(L(x0, 0, x1, 0));
        o.append(L(x0, -0.25 - 0.25 * a, x1, -0.25 - 0.25 * b));
        o.append(L(x0, -1.7 - 0.7 * a, x1, -1.7 - 0.7 * b));
        o.append(L(x0, -2 - a, x1, -2 - b));
    }
    return TBeamZDM::ForceOlinesToBeamZDM(o);
}

void BM_ExtractBoxSecOlines(benchmark::State& state)
{
    const int segments = int(state.range(0));
    TBeamZDM z;
    z.SetBeamZdmOlines(Profile(segments));
    z.SetSectionOlines(Section());
    const double length = 10.0 * segments;
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) {
            const double x = (i + 0.5) * length / 1000;
            benchmark::DoNotOptimize(z.ExtractBoxSecOlines(L(x, 0, x, 1)));
        }
    state.SetComplexityN(segments);
}
BENCHMARK(BM_ExtractBoxSecOlines)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
