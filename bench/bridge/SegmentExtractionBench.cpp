// The model extraction of a balanced-cantilever girder of n segments (a
// T-frame every 20 segments, ten stages) with n / 2 tendons from its stage
// diagrams, and the tendon point lines of its ANSYS stream. Every key is
// looked up once in a line of up to 711 characters; the extraction also
// looks for the stage copy under each support and traveller load, which
// grows with n times the number of copies.
#include "segments/SegmentExtraction.h"
#include "segments/SegmentNumbering.h"
#include "segments/SegmentStageDiagrams.h"
#include "segments/SegmentStakes.h"
#include "segments/SegmentSupports.h"
#include "segments/TendonCollectors.h"

#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <benchmark/benchmark.h>

namespace {

TOLines OnPage(TOLines o, int page)
{
    o[0].ControlValue = page;
    return o;
}

struct TGirder
{
    TModelExtractionInput in;
    TTendonCollection tendons;
    TOLinesSet ordered;
};

// Segments 3 m long and 2 m deep; in every run of 20 the two middle ones are
// cast first (pour 0) and the others outwards from them (pours 1 to 9). A
// tendon over every second pair of segments, stressed with the pour of its
// first.
TGirder Girder(int n)
{
    TOLinesSet segs{TOLines()};
    for (int i = 1; i <= n; ++i) {
        QList<double> l(16, 0.3);
        l[14] = 2;
        TOLines s = CreateEleSegOlines({3.0 * (i - 1), 0}, l, l, 1, 2, 3);
        const int j = (i - 1) % 20;
        SetLineValue(s[1], QStringLiteral("sgb="), j < 10 ? 9 - j : j - 10);
        // A long property text: the keys the extraction reads stand behind it.
        s[1].lineStr += QStringLiteral("name=0").repeated(25);
        segs.append(s);
    }
    TGirder g;
    g.ordered = SimpleSegmentNumbering(segs);
    TOLinesSet tendons{TOLines()};
    for (int k = 1; k <= n / 2; ++k) {
        const double x = 6.0 * (k - 1) + 0.5;
        TOLines t{TLine(), GetLineFromTwoPoint({x, -0.3}, {x + 5, -0.3})};
        t[1].LineGroupUseType = kTendonKind;
        TPsbData d;
        d.gN = 2;
        d.gshuN = 19;
        d.kzhiYingLi = 1395;
        SetPsbDataOfOlines(t, d);
        SetLineAngleBracketText(t[1], QStringLiteral("N%1").arg(k));
        const int j = (2 * k - 2) % 20;
        SetLineValue(t[1], QStringLiteral("sgb="), j < 10 ? 9 - j : j - 10);
        SetLineValue(t[1], QStringLiteral("BJ="), k);
        tendons.append(t);
    }
    TOLines sup = CreateSanWeiJieDianYushuOlines({0, -2}, {1, 1, 1, 0, 0, 0});
    TStageDiagramInput d;
    d.girder = g.ordered;
    d.restraints = {TOLines(), sup};
    d.tendons = tendons;
    d.frame = {TLine(), GetLineFromTwoPoint({-1, 2}, {3.0 * n + 1, 2}),
               GetLineFromTwoPoint({3.0 * n + 1, 2}, {3.0 * n + 1, -4}),
               GetLineFromTwoPoint({3.0 * n + 1, -4}, {-1, -4}), GetLineFromTwoPoint({-1, -4}, {-1, 2})};
    const QList<TOLinesSet> pages = CreateStageDiagramPages(d);

    TModelExtractionInput& in = g.in;
    TStageCollectorSets& s = in.sets;
    s.AllBeamOlinesSet = s.AllPierOlinesSet = s.allPageSupOlinesSet = in.allTendons = {TOLines()};
    for (qsizetype i = 1; i < g.ordered.size(); ++i)
        s.AllBeamOlinesSet.append(OnPage(g.ordered[i], 1));
    s.allPageSupOlinesSet.append(OnPage(sup, 1));
    for (int p = 0; p < pages.size(); ++p)
        for (qsizetype i = 1; i < pages[p].size(); ++i) {
            const TOLines o = OnPage(pages[p][i], p + 2);
            const int kind = o[1].LineGroupUseType;
            (kind == kGirderSegmentKind ? s.AllBeamOlinesSet
             : kind == kTendonKind      ? in.allTendons
                                        : s.allPageSupOlinesSet)
                .append(o);
        }
    in.boxedSegments = in.pageSegments = g.ordered;
    in.boxedPiers = {TOLines()};
    in.tendons = tendons;
    in.secondStageLoad = QStringLiteral("160");
    in.frame = d.frame;
    in.activePage = 1;
    g.tendons.result = tendons;
    return g;
}

void BM_GirderModelExtraction(benchmark::State& state)
{
    const TGirder g = Girder(int(state.range(0)));
    for (auto _ : state) {
        const TModelExtraction r = ExtractStageDiagramModel(g.in);
        benchmark::DoNotOptimize(r.lines.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GirderModelExtraction)->Arg(50)->Arg(100)->Arg(200)->Complexity()->Unit(benchmark::kMillisecond);

void BM_GirderTendonPointLines(benchmark::State& state)
{
    const TGirder g = Girder(int(state.range(0)));
    const TOLines stakes = GetNeededStakeOlinesOfCs1605Olines(g.ordered, {});
    for (auto _ : state) {
        const QStringList lines = BridgePsbOlinesSetProcessing(g.tendons, stakes, g.ordered, {});
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GirderTendonPointLines)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
