// Effective stress (friction and draw-in losses from both ends) at 1,000
// stations of a 120 m tendon with ten bends, its fillet arcs built.
#include "kernel/LineConstruct.h"
#include "prestress/PrestressTendon.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <benchmark/benchmark.h>

namespace {

TOLines DrapedTendon()
{
    TOLines o{TLine()};
    TUserDefPoint at{0, 0};
    for (int i = 1; i <= 11; ++i) {
        const TUserDefPoint next{120.0 * i / 11, i % 2 ? -1.2 : -0.2};
        TLine l = GetLineFromTwoPoint(at, next);
        l.LineGroupUseType = kTendonKind;
        SetLineValue(l, QStringLiteral("r2="), 30);
        o.append(l);
        at = next;
    }
    TPsbData d;
    SetPsbDataOfOlines(o, d); // the default tendon: both ends, 6 mm draw-in
    return RebuildPsbOlines(o);
}

void BM_TendonEffectiveStress(benchmark::State& state)
{
    const TOLines tendon = DrapedTendon();
    for (auto _ : state)
        benchmark::DoNotOptimize(GetPsbEffectiveStressArray(tendon, 0.12));
    state.counters["stations"] = double(GetPsbEffectiveStressArray(tendon, 0.12).size() - 1);
}
BENCHMARK(BM_TendonEffectiveStress)->Unit(benchmark::kMillisecond);

} // namespace
