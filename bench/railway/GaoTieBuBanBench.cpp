// Laying slabs, base plates and bolt holes over a range of spans of 32 m,
// six slabs of three fasteners each per span, on a straight route with a
// level profile: the work per slab is constant, so a range is linear in
// its spans.
#include "templates/GaoTieBuBan.h"

#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "setout/RailwayProfile.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ArrangeSlabsOverSpans(benchmark::State& state)
{
    const int spans = int(state.range(0));
    TLine l = GetLineFromTwoPoint({0, 0}, {5000, 0});
    l.LineGroupUseType = 1605;
    SetLineValue(l, QStringLiteral("lich0="), 1);
    const TOLines route{TLine(), l};
    TTextTable g{{"", "里程", "高程", "半径"}, {"1", "1000", "100", "0"}, {"2", "6000", "110", "0"}};
    const TOLines profile = CreateRailwayProfileOlines(g, {{"", "断链前里程", "断链长度"}}).Profile;
    TStringGridData project(3, 12);
    const double v[6] = {2.5, 0.6412, 0.8744, 0.248, 0.532, 2.9};
    for (int r = 6; r <= 11; ++r)
        project.SetCells(2, r, FloatToStr(v[r - 6]));
    TStringGridData super(6, 3);
    const QStringList row{"1000", "0", "6000", "0.15", "左"};
    for (int c = 0; c < 5; ++c)
        super.SetCells(c + 1, 1, row[c]);
    const QStringList catalogue{QStringLiteral("1,5350,300,650,650")};
    for (auto _ : state) {
        qint64 holes = 0;
        for (int s = 0; s < spans; ++s) {
            QList<TSlabInSequence> slabs;
            for (int k = 0; k < 6; ++k)
                slabs << TSlabInSequence{QStringLiteral("P1"), 0.07};
            const TSlabArrangement a =
                ArrangeGuiDaoBan(catalogue, slabs, 1100 + 32.7 * s, project, super, profile, route);
            holes += a.luoSunKongOlinesSet.size();
        }
        benchmark::DoNotOptimize(holes);
    }
    state.SetComplexityN(spans);
}

} // namespace

BENCHMARK(BM_ArrangeSlabsOverSpans)
    ->Arg(10)
    ->Arg(20)
    ->Arg(30)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
