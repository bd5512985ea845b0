// Influence lines of all elements of a 200-joint deck frame: a continuous
// deck of 100 joints on 11 piers. The stiffness matrix is factorised once;
// every loaded joint costs one back substitution ("positions" counter).
#include "appf/Appf.h"
#include "influence/InfluenceLines.h"
#include "kernel/LineConstruct.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <benchmark/benchmark.h>

namespace {

TLine Element(int k, int i, int j, TUserDefPoint a, TUserDefPoint b, bool deck)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kEleObjectKind;
    l.LineGroupTag = k;
    l.tag1 = i;
    l.tag2 = j;
    SetLineValue(l, QStringLiteral("a="), 0.5);
    SetLineValue(l, QStringLiteral("iy="), 0.2);
    SetLineValue(l, QStringLiteral("em="), 3.45e7);
    SetLineValue(l, QStringLiteral("!="), 2);
    SetLineValue(l, QStringLiteral("asmNum="), 1);
    if (deck)
        SetLineValue(l, QStringLiteral("qm="), 1);
    return l;
}

TLine Fixed(TUserDefPoint at)
{
    TLine l = GetLineFromTwoPoint({at.X - 0.1, at.Y}, {at.X + 0.1, at.Y});
    l.LineGroupUseType = kSupportKind;
    SetLineValue(l, QStringLiteral("supportType="), 3);
    return l;
}

// Deck joints 1..100 at 2 m on y = 0; every tenth deck joint stands on a pier
// of 10 elements down to a fixed base (joints 101..200).
void Frame(TOLines& ele, TOLines& sup)
{
    ele = {TLine()};
    sup = {TLine()};
    int k = 0;
    for (int j = 1; j < 100; ++j)
        ele.append(Element(++k, j, j + 1, {2.0 * (j - 1), 0}, {2.0 * j, 0}, true));
    int next = 101;
    for (int p = 0; p < 10; ++p) {
        const int top = 1 + 11 * p > 100 ? 100 : 1 + 11 * p;
        const double x = 2.0 * (top - 1);
        int upper = top;
        for (int s = 1; s <= 10; ++s) {
            const int lower = next++;
            ele.append(Element(++k, upper < lower ? upper : lower, upper < lower ? lower : upper, {x, -1.0 * (s - 1)},
                               {x, -1.0 * s}, false));
            upper = lower;
        }
        sup.append(Fixed({x, -10}));
    }
}

// Runs `work` on a fresh solver of the frame per iteration.
template <class Work>
void RunOnFrame(benchmark::State& state, Work work)
{
    TOLines ele, sup;
    Frame(ele, sup);
    const QList<int> joints = GetDeckLoadedJoints(ele);
    for (auto _ : state) {
        Tappf s;
        s.eleOlines = ele;
        s.supOlines = sup;
        s.isInfluenceLineCalculation = true;
        work(s, joints);
    }
    state.counters["elements"] = double(ele.size() - 1);
    state.counters["positions"] = double(joints.size() - 1);
    state.counters["perPosition"] = benchmark::Counter(
        double(joints.size() - 1), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_InfluenceLinesOfAllElements(benchmark::State& state)
{
    RunOnFrame(state, [](Tappf& s, const QList<int>& joints) {
        benchmark::DoNotOptimize(s.GetInflunceLineOlinesOfAllElements(joints));
    });
}
BENCHMARK(BM_InfluenceLinesOfAllElements)->Unit(benchmark::kMillisecond);

// The unit-load solutions alone, without building the objects.
void BM_InfluenceOrdinates(benchmark::State& state)
{
    RunOnFrame(state,
               [](Tappf& s, const QList<int>& joints) { benchmark::DoNotOptimize(s.GetInfluenceOrdinates(joints)); });
}
BENCHMARK(BM_InfluenceOrdinates)->Unit(benchmark::kMillisecond);

} // namespace
