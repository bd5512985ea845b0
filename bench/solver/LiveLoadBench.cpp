// Highway lane loading of continuous deck beams: the whole envelope (influence
// lines of every element and the lane load over them) and the influence
// ordinates alone, on 5 spans of 50 m in 500 elements and 3 spans of 30 m in
// 180 elements. Every deck joint is a load position.
#include "appf/Appf.h"
#include "influence/InfluenceLines.h"
#include "kernel/LineConstruct.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <benchmark/benchmark.h>

namespace {

TLine Element(int k, double x1, double x2)
{
    TLine l = GetLineFromTwoPoint({x1, 0}, {x2, 0});
    l.LineGroupUseType = kEleObjectKind;
    l.LineGroupTag = k;
    l.tag1 = k;
    l.tag2 = k + 1;
    SetLineValue(l, QStringLiteral("a="), 6.5);
    SetLineValue(l, QStringLiteral("iy="), 4.2);
    SetLineValue(l, QStringLiteral("ys="), 0.9);
    SetLineValue(l, QStringLiteral("yx="), 1.6);
    SetLineValue(l, QStringLiteral("em="), 3.45e7);
    SetLineValue(l, QStringLiteral("!="), 2);
    SetLineValue(l, QStringLiteral("asmNum="), 1);
    SetLineValue(l, QStringLiteral("qm="), 1);
    return l;
}

// Support on the deck: 2 a pin (the first), 1 a roller.
TLine Support(double x, int type)
{
    TLine l = GetLineFromTwoPoint({x, 0}, {x, -0.2});
    l.LineGroupUseType = kSupportKind;
    SetLineValue(l, QStringLiteral("supportType="), type);
    return l;
}

struct TBeam
{
    TOLines ele{TLine()};
    TOLines sup{TLine()};
};

TBeam Beam(int spans, double span, int elements)
{
    TBeam b;
    const double length = spans * span;
    for (int k = 1; k <= elements; ++k)
        b.ele.append(Element(k, length * (k - 1) / elements, length * k / elements));
    for (int s = 0; s <= spans; ++s)
        b.sup.append(Support(s * span, s == 0 ? 2 : 1));
    return b;
}

TBeam BeamOf(const benchmark::State& state) { return state.range(0) == 5 ? Beam(5, 50, 500) : Beam(3, 30, 180); }

void Count(benchmark::State& state, const TBeam& b)
{
    state.counters["elements"] = double(b.ele.size() - 1);
    state.counters["positions"] = double(b.ele.size());
}

void BM_LiveLoadEnvelope(benchmark::State& state)
{
    const TBeam b = BeamOf(state);
    for (auto _ : state) {
        Tappf s;
        s.eleOlines = b.ele;
        s.supOlines = b.sup;
        TOLinesSet page{TOLines(), b.ele};
        benchmark::DoNotOptimize(s.BridgeHighWayLiveLoadCalculation(1, page));
    }
    Count(state, b);
}
// Argument: 5 for 5 x 50 m in 500 elements, 3 for 3 x 30 m in 180 elements.
BENCHMARK(BM_LiveLoadEnvelope)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_LiveLoadOrdinates(benchmark::State& state)
{
    const TBeam b = BeamOf(state);
    const QList<int> joints = GetDeckLoadedJoints(b.ele);
    for (auto _ : state) {
        Tappf s;
        s.eleOlines = b.ele;
        s.supOlines = b.sup;
        s.isInfluenceLineCalculation = true;
        benchmark::DoNotOptimize(s.GetInfluenceOrdinates(joints));
    }
    Count(state, b);
}
BENCHMARK(BM_LiveLoadOrdinates)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
