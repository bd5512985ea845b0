// The curved-bridge synthesis of a whole bridge: piers, caps with pads and
// bearing centres of every inner joint, each laid out from its own row and
// its two neighbours with the types the rows name. The work per joint is
// constant, so the synthesis is linear in the joints.
#include "piers/TieLuDunMao.h"
#include "piers/TieLuPierPlan.h"
#include "piers/TieLuQiaoLiangZongHe.h"

#include "frames/BoundFrames.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"

#include "CircleRoute.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

TOLines Type(TOLines o, int kind, const QString& name, const QList<QStringList>& tables)
{
    const TLine templ = o[1];
    for (int t = 0; t < tables.size(); ++t) {
        TStringGridData g(2, int(tables[t].size()) + 1);
        for (int r = 1; r <= tables[t].size(); ++r)
            g.SetCells(1, r, tables[t][r - 1]);
        o.append(SaveStringGridToOlines(templ, g, t + 2).mid(1));
    }
    SetOlinesUseTypeExceptTextAndArrow(kind, o);
    SetLineAngleBracketText(o[1], name);
    return o;
}

void BM_CurvedBridgeSynthesis(benchmark::State& state)
{
    const int joints = int(state.range(0));
    constexpr double L = 32.6;
    TStringGridData g = ZongHeJointGrid(joints);
    for (int r = 1; r <= joints; ++r) {
        const QStringList row{QString::number(r),
                              FloatToStr(L * (r - 1)),
                              QStringLiteral("QD-1"),
                              QStringLiteral("DM-1"),
                              QString(),
                              QStringLiteral("0.3"),
                              QStringLiteral("0.1"),
                              QStringLiteral("0"),
                              QStringLiteral("5"),
                              QStringLiteral("0.6"),
                              QStringLiteral("0"),
                              QStringLiteral("0.55"),
                              r == 1 || r == joints ? QStringLiteral("桥台") : kBisectedMidOrdinate,
                              QStringLiteral("2.8")};
        for (int c = 1; c < kZhColumns; ++c)
            g.SetCells(c, r, row[c - 1]);
    }
    const TOLines rect = CreateRectOlines({0, 0}, 4, 0.4);
    const TOLinesSet piers{TOLines(), Type(CreateTieLuQiaoDun(rect, TTieLuPierDims(), 0, 3), 1218,
                                           QStringLiteral("QD-1"), {TieLuPierDimDefaults()})};
    const TOLinesSet caps{
        TOLines(),
        Type(GetDunMaoOlinesAndDianShiOlines(rect, 0, ReadDimensionCells(DunMaoDimDefaults(0), DunMaoDimLabels(0), {})),
             1638, QStringLiteral("DM-1"), {DunMaoDimDefaults(0), ZhiZuoDimDefaults(0)})};
    const TOLines route = BenchCircleRoute(joints * L + 10);
    for (auto _ : state) {
        const TZongHeResult p = RunZongHeLayout(g, TZongHeRun::Piers, route, piers, caps);
        const TZongHeResult c = RunZongHeLayout(g, TZongHeRun::Caps, route, piers, caps);
        const TZongHeResult b = RunZongHeLayout(g, TZongHeRun::Bearings, route, piers, caps);
        benchmark::DoNotOptimize(p.Points.size() + c.Points.size() + b.Points.size());
    }
    state.SetComplexityN(joints);
}

} // namespace

BENCHMARK(BM_CurvedBridgeSynthesis)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
