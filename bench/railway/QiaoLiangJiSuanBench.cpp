// The comprehensive calculation of a railway bridge of n supports on a
// straight route (abutment, n − 2 piers 32 m apart, abutment; foundation
// with piles, pier body, top cap, two-segment girder) and the result tables
// read from it: the parts of every support and its plan points and levels.
// The work should grow linearly with the supports.
#include "../../tests/railway/templates/BeamBodyFixture.h"

#include "piers/TieLuMoBan.h"
#include "templates/TieLuQiaoLiangBuZhi.h"
#include "templates/TieLuQiaoLiangJiSuanChengGuoP.h"

#include "alignment/RouteProject.h"
#include "kernel/LineConstruct.h"
#include "objects/ObjectUtils.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace beambody;

namespace {

TOLines Kind(TOLines o, int kind)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

TOlinesSetSet Templates()
{
    SetAllPagesObjectsSource([](int) { return TOLinesSet{TOLines()}; });
    TOLines cap = CreateRectOlines({-5, -3}, 10, 6);
    for (double x : {-3.0, 0.0, 3.0})
        cap.append(CreateCircleLine({x, 0}, 0.5));
    TOLines top = CreateRectOlines({-4, -1.5}, 8, 3);
    top.append(CreateRectOlines({-3, -0.5}, 1, 1).mid(1));
    TOLines jc = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(cap, {}, 1, 0);
    TOLines ds = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(CreateRectOlines({-3, -1}, 6, 2), {}, 2, 0);
    TOLines dm = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(top, {}, 3, 0);
    SetAllPagesObjectsSource({});
    TOLines lt = Kind(Template({16, 16}, 1), kBeamBodyTemplateKind);
    TOlinesSetSet s{TOLinesSet()};
    int k = 0;
    for (TOLines* t : {&jc, &ds, &dm, &lt}) {
        Parse((*t)[1].lineStr, QStringLiteral("MBName="), QString::number(++k));
        s.append(TOLinesSet{TOLines(), *t});
    }
    return s;
}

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
        for (const char* key : {"JCMBName=", "DSMBName=", "DMMBName=", "LTMBName="})
            Parse(l.lineStr, QString::fromLatin1(key), QString());
        Parse(l.lineStr, QStringLiteral("JCMBName="), QStringLiteral("1"));
        Parse(l.lineStr, QStringLiteral("DSMBName="), QStringLiteral("2"));
        Parse(l.lineStr, QStringLiteral("DMMBName="), QStringLiteral("3"));
        Parse(l.lineStr, QStringLiteral("LTMBName="), QStringLiteral("4"));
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
    const TOlinesSetSet pages{TOLinesSet(), TOLinesSet{TOLines(), NorthRoute(length),
                                                       Kind(Grades({{0, 100}, {length, 100}}), kVerticalSectionKind)}};
    RouteProject::SetPagesProvider([pages] { return pages; });
    const TOlinesSetSet templates = Templates();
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
    RouteProject::SetPagesProvider({});
    state.SetComplexityN(n);
}

} // namespace

BENCHMARK(BM_ComprehensiveCalculationAndResultTables)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
