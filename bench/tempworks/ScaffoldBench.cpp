// The full-hall scaffold: the whole transverse calculation of a girder
// section 24 m wide carried by 40 poles (bottom formwork over 80 timbers,
// small and big ribs, every pole checked), and the longitudinal big rib
// under the small ribs' reactions moved in 0.1 m steps over half a span.
#include "falsework/scaffold/ManTangCalculate.h"

#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void AddChain(TOLines& o, const QList<TUserDefPoint>& pts)
{
    for (qsizetype i = 0; i < pts.size(); ++i)
        o.append(GetLineFromTwoPoint(pts[i], pts[(i + 1) % pts.size()]));
}

TOLines Table(const QStringList& values)
{
    TMyDrawGrid g;
    g.SetRowCount(int(values.size()) + 1);
    g.SetColCount(2);
    for (int r = 0; r < values.size(); ++r)
        g.SetCells(r + 2, 2, values[r]);
    return g.GetGridOlines();
}

TLine MemberLine(const QString& name, double rou, const QString& arg)
{
    TLine l = CreateDefaultLine();
    Parse(l.lineStr, QStringLiteral("GouJianName="), name);
    ParseFloat(l.lineStr, QStringLiteral("MaterialR="), kPropSeparator, rou, kPropTerminator, 15);
    ParseFloat(l.lineStr, QStringLiteral("MaterialE="), kPropSeparator, 1e7, kPropTerminator, 15);
    Parse(l.lineStr, QStringLiteral("MaterialArg="), arg);
    return l;
}

TOLines Section(int lx, double a1, double a2)
{
    TLine arg = CreateDefaultLine();
    Parse(arg.lineStr, QStringLiteral("Arg1="), FloatToStr(a1));
    Parse(arg.lineStr, QStringLiteral("Arg2="), FloatToStr(a2));
    return TGouJianGrid::GetTypeSection(lx, arg);
}

TOLines Verticals(double from, double step, int n)
{
    TOLines o{TLine()};
    for (int i = 0; i < n; ++i)
        o.append(GetLineFromTwoPoint({from + i * step, -1}, {from + i * step, 0}));
    return o;
}

// The dimension chains measure their texts: fonts need an application.
void EnsureGuiApplication()
{
    if (QGuiApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_tempworks";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// A two-cell box 24 m wide and 2 m deep.
void Setup(TManTangCalculate& c, const QString& order)
{
    EnsureGuiApplication();
    TOLines box{TLine()};
    AddChain(box, {{0, 0}, {24, 0}, {24, 2}, {0, 2}});
    AddChain(box, {{2, 0.3}, {11, 0.3}, {11, 1.7}, {2, 1.7}});
    AddChain(box, {{13, 0.3}, {22, 0.3}, {22, 1.7}, {13, 1.7}});
    c.SetSectionOlines(box);
    TGouJianGrid g;
    g.AddGouJian(MemberLine(QStringLiteral("Φ48×3.5"), 78.5, QStringLiteral("205,125,400")), Section(4, 48, 3.5));
    g.AddGouJian(MemberLine(QStringLiteral("10×10方木"), 6, QStringLiteral("12,1.3,400")), Section(5, 100, 100));
    g.AddGouJian(MemberLine(QStringLiteral("15×15方木"), 6, QStringLiteral("12,1.3,400")), Section(5, 150, 150));
    g.AddGouJian(MemberLine(QStringLiteral("竹胶板"), 9, QStringLiteral("50,1.5,400")), Section(5, 1000, 15));
    c.SetGJOlines(g.GetOlines());
    c.SetBZOlines(Table({QStringLiteral("Φ48×3.5"), QStringLiteral("1.2"), QStringLiteral("0.45"),
                         QStringLiteral("竹胶板"), order, QStringLiteral("10×10方木"), QStringLiteral("15×15方木"),
                         QStringLiteral("0"), QStringLiteral("0.3"), QStringLiteral("0.9"), QStringLiteral("0.85")}));
    c.SetHZOlines(Table({QStringLiteral("2.5"), QStringLiteral("1.5"), QStringLiteral("1"), QStringLiteral("2"),
                         QStringLiteral("1.5"), QStringLiteral("0.75"), QStringLiteral("26"), QStringLiteral("1.2"),
                         QStringLiteral("1.4"), QStringLiteral("1.05"), QStringLiteral("1.5")}));
    c.SetLiGanZongXiangLen(0.9);
    c.SetLiGanH(8);
    c.LGVerOlines = Verticals(0.3, 0.6, 40);
    c.SetZFMVerOlines(Verticals(0.15, 0.3, 80));
}

void BM_ScaffoldWholeTransverseCalculation(benchmark::State& state)
{
    TManTangCalculate c;
    Setup(c, QStringLiteral("上纵下横"));
    for (auto _ : state)
        benchmark::DoNotOptimize(c.CalculateHorAll());
}

// Every pole checked, the poles spread evenly over the 24 m section.
void BM_ScaffoldAllPoles(benchmark::State& state)
{
    TManTangCalculate c;
    Setup(c, QStringLiteral("上纵下横"));
    const int poles = int(state.range(0));
    c.LGVerOlines = Verticals(12.0 / poles, 24.0 / poles, poles);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.CalculateHorAllLiGan());
}

void BM_ScaffoldMovingSmallRibLoads(benchmark::State& state)
{
    TManTangCalculate c;
    Setup(c, QStringLiteral("上横下纵"));
    c.SetLiGanZongXiangLen(1.2);
    c.CalculateSmallRib();
    for (auto _ : state)
        benchmark::DoNotOptimize(c.CalculateBigRib());
}

} // namespace

BENCHMARK(BM_ScaffoldWholeTransverseCalculation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaffoldAllPoles)->Arg(16)->Arg(160)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaffoldMovingSmallRibLoads)->Unit(benchmark::kMillisecond);
