// The comprehensive calculation of a railway bridge of n supports on a
// straight route (abutment, n − 2 piers 32 m apart, abutment; foundation
// with piles, pier body, top cap, two-segment girder) and the result tables
// read from it: the parts of every support and its plan points and levels.
// The work should grow linearly with the supports.
#include "../../tests/railway/templates/BridgeLayoutFixture.h"

#include "piers/TieLuMoBan.h"
#include "templates/TieLuQiaoLiangBuZhi.h"
#include "templates/TieLuQiaoLiangJiSuanChengGuoP.h"

#include "alignment/RouteProject.h"
#include "kernel/LineConstruct.h"
#include "objects/ObjectUtils.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace beambody;
using namespace bridgelayout;

namespace {

TOLines Supports(int n)
{
    TOLines o{TLine()};
    for (int i = 0; i < n; ++i) {
        const int type = i == 0 || i == n - 1 ? kQLAbutment : kQLPier;
        const double dk = 100 + 32.0 * i + (i == n - 1 ? -1 : 0);
        TLine l = GetLineFromTwoPoint({0, 0}, {1, 0});
        l.lsDeleted = true;
        l.tag1 = type;
        Parse(l.lineStr, QStringLiteral("DTName="), QString::number(i) + QStringLiteral("#"));
        Parse(l.lineStr, QStringLiteral("DK="), FloatToStr(dk));
        Parse(l.lineStr, QStringLiteral("DK1="), FloatToStr(dk + 1));
        Put(l, "E=", 0.2);
        Put(l, "E1=", 0.2);
        Put(l, "ZhuangJiH=", 20);
        Put(l, "DSH=", 8);
        Parse(l.lineStr, QStringLiteral("JCMBName="), QStringLiteral("J"));
        Parse(l.lineStr, QStringLiteral("DSMBName="), QStringLiteral("D"));
        Parse(l.lineStr, QStringLiteral("DMMBName="), QStringLiteral("M"));
        Parse(l.lineStr, QStringLiteral("LTMBName="), QStringLiteral("L"));
        o.append(l);
    }
    return o;
}

// The templates measure their texts: fonts need an application.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "bench_railway";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

void BM_ComprehensiveCalculationAndResultTables(benchmark::State& state)
{
    EnsureApplication();
    const int n = int(state.range(0));
    const double length = 200 + 32.0 * n;
    const StraightRoutePages route(length);
    const TOlinesSetSet templates = TemplateSets(TemplateObjects());
    const TOLines supports = Supports(n);
    for (auto _ : state) {
        int page = 0;
        const TOLinesSet result = TTLQLBuZhi::CaculateQL(supports, templates, 0.7, page);
        qsizetype points = 0;
        for (qsizetype i = 3; i < result.size(); ++i) {
            const TOLinesSet parts = TTLQLJSCG::SupportParts(result[i]);
            for (qsizetype p = 1; p < parts.size(); ++p)
                for (qsizetype k = 1; k < parts[p].size(); ++k)
                    points += parts[p][k].IsCircle();
        }
        benchmark::DoNotOptimize(points);
    }
    state.SetComplexityN(n);
}

} // namespace

BENCHMARK(BM_ComprehensiveCalculationAndResultTables)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
