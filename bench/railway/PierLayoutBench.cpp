// Laying out piers with their caps, pads and bearing centres at the beam
// joints of a circular curve: the work per pier is constant, so the layout
// is linear in the number of piers.
#include "piers/TieLuDunMao.h"
#include "piers/TieLuPierLayout.h"
#include "piers/TieLuPierPlan.h"

#include "frames/BoundFrames.h"
#include "records/PropertyText.h"

#include "CircleRoute.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BM_PierAndCapLayout(benchmark::State& state)
{
    const int piers = int(state.range(0));
    constexpr double L = 32.6;
    QList<TPierJointRow> rows;
    for (int i = 0; i < piers + 2; ++i) {
        TPierJointRow r;
        r.K = i * L;
        r.XE = 5;
        r.E = 0.3;
        r.LF1 = r.LF2 = 0.6;
        r.Name = QStringLiteral("P%1").arg(i);
        rows << r;
    }
    const TOLines route = BenchCircleRoute((piers + 2) * L + 10);
    const TOLines rect = CreateRectOlines({0, 0}, 4, 0.4);
    const TOLines plan = CreateTieLuQiaoDun(rect, TTieLuPierDims(), 0, 3);
    const TOLines cap =
        GetDunMaoOlinesAndDianShiOlines(rect, 0, ReadDimensionCells(DunMaoDimDefaults(0), DunMaoDimLabels(0), {}));
    for (auto _ : state) {
        const TPierLayout p = LayoutPiersOnCurve(route, plan, rows, false);
        const TCapLayout c = LayoutCapsOnCurve(route, cap, rows, 0.3, 1.5, 1.0, false);
        const TOLinesSet b = BearingCentreObjects(c.SupCenOlines, 1);
        benchmark::DoNotOptimize(p.QiaoDunOlinesSet.size() + c.DunMaoLunKuoOlinesSet.size() + b.size());
    }
    state.SetComplexityN(piers);
}

} // namespace

BENCHMARK(BM_PierAndCapLayout)->RangeMultiplier(2)->Range(25, 200)->Complexity(benchmark::oN);
