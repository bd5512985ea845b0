// The overall run of a steel-pipe Bailey support with 20 small cross
// beams: a one-cell box girder 24 m long on two Bailey groups (four
// trusses as equivalent beams) and three big cross beams with two columns.
#include "BaileyMemberTable.h"
#include "falsework/bailey/GGBeiLeiCalculate.h"

#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using baileyfixture::Members;

TLine L(double x0, double y0, double x1, double y1) { return GetLineFromTwoPoint({x0, y0}, {x1, y1}); }

void AddChain(TOLines& o, const QList<TUserDefPoint>& pts)
{
    for (qsizetype i = 0; i < pts.size(); ++i)
        o.append(GetLineFromTwoPoint(pts[i], pts[(i + 1) % pts.size()]));
}

// 6 wide, 2 high, one cell.
TOLines Box()
{
    TOLines o{TLine()};
    AddChain(o, {{0, 0}, {6, 0}, {6, 2}, {0, 2}});
    AddChain(o, {{1.5, 0.3}, {4.5, 0.3}, {5, 0.5}, {5, 1.45}, {3.5, 1.75}, {2.5, 1.75}, {1, 1.45}, {1, 0.5}});
    return o;
}

TOLines Profile()
{
    return TBeamZDM::ForceOlinesToBeamZDM({TLine(), L(0, 1, 0, -4), L(24, 1, 24, -4), L(0, 0, 24, 0),
                                           L(0, -0.25, 24, -0.25), L(0, -1.7, 24, -1.7), L(0, -2, 24, -2)});
}

TOLines Table(int kind, const QStringList& values)
{
    TMyDrawGrid g;
    g.SetRowCount(int(values.size()) + 1);
    g.SetColCount(2);
    for (int r = 0; r < values.size(); ++r)
        g.SetCells(r + 2, 2, values[r]);
    TOLines o = g.GetGridOlines();
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

TOLines Verticals(double from, double step, int n, double y0 = -1, double y1 = 0)
{
    TOLines o{TLine()};
    for (int i = 0; i < n; ++i)
        o.append(L(from + i * step, y0, from + i * step, y1));
    return o;
}

TLine With(TLine l, const QList<std::pair<const char*, QString>>& keys)
{
    for (const auto& [k, v] : keys)
        Parse(l.lineStr, QString::fromLatin1(k), v);
    return l;
}

struct Support : TGGBeiLeiCalculate
{
    Support()
    {
        SetBeamZdmOlines(Profile());
        SetSectionOlines(Box());
        SetGJOlines(Members());
        SetBZOlines(Table(0, {QStringLiteral("Φ48×3.5"), QStringLiteral("1.2"), QStringLiteral("0.45"),
                              QStringLiteral("竹胶板"), QStringLiteral("上纵下横"), QStringLiteral("10×10方木"),
                              QStringLiteral("15×15方木"), QStringLiteral("0"), QStringLiteral("0.6"),
                              QStringLiteral("0.9"), QStringLiteral("0.85")}));
        SetHZOlines(
            Table(0, {QStringLiteral("2.5"), QStringLiteral("1.5"), QStringLiteral("1"), QStringLiteral("2"),
                      QStringLiteral("1.5"), QStringLiteral("0.75"), QStringLiteral("26"), QStringLiteral("1.2"),
                      QStringLiteral("1.4"), QStringLiteral("1.05"), QStringLiteral("1.5")}));
        SetGGBLBZOlines(
            Table(kPipeBaileyLayoutTableKind, {QStringLiteral("否"), QStringLiteral("否"), QStringLiteral("钢管"),
                                               QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("大横梁"),
                                               QStringLiteral("小横梁"), QStringLiteral("0"), QStringLiteral("1")}));
        SetLiGanZongXiangLen(0.9);
        SetLiGanH(8);
        LGVerOlines = Verticals(0.3, 0.6, 10);
        SetZFMVerOlines(Verticals(0.15, 0.3, 20));
        ZLGVerOlines = Verticals(0.45, 0.9, 26, -8, 0);
        // Twenty small cross beams, one at every longitudinal pole from 2.25.
        SetXHLOlines(Verticals(2.25, 0.9, 20, -3, 0));
        // Two groups of two trusses 0.45 m apart under the webs.
        SetBLHorVerOlines({TLine(), With(L(1.5, 0, 1.5, -1.5), {{"BLType=", QStringLiteral("0")}}),
                           With(L(4.5, 0, 4.5, -1.5), {{"BLType=", QStringLiteral("0")}})});
        // Plan: the trusses along the girder (section X → plan −Y).
        TOLines plan{TLine()};
        for (double y : {1.275, 1.725, 4.275, 4.725})
            plan.append(With(L(0, -y, 24, -y), {{"BeiLeiCount=", QStringLiteral("8")}}));
        SetBLPMHorOlines1(plan);
        SetBLPMHorOlines({TLine(), With(L(0, -1.5, 24, -1.5), {{"BeiLeiCount=", QStringLiteral("8")}}),
                          With(L(0, -4.5, 24, -4.5), {{"BeiLeiCount=", QStringLiteral("8")}})});
        TOLines dhl{TLine()};
        TOLinesSet gg{TOLines()};
        for (double x : {0.5, 12.0, 23.5}) {
            dhl.append(With(L(x, 0, x, -6), {{"GGLZH1=", QStringLiteral("10.000000000000000")}}));
            gg.append({TLine(), L(x, -1.5, x + 0.2, -1.5), L(x, -4.5, x + 0.2, -4.5)});
        }
        SetDHLOlines(dhl);
        SetGGVerOlinesSet(gg);
    }
};

// The member tables measure their texts: fonts need an application.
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

void BM_BaileyOverallRunOf20SmallCrossBeams(benchmark::State& state)
{
    EnsureGuiApplication();
    QStringList ids;
    for (int i = 1; i <= 20; ++i)
        ids.append(QString::number(i));
    for (auto _ : state) {
        Support s;
        benchmark::DoNotOptimize(s.CalculatAllGouJian(ids.join(QLatin1Char(',')), true, false));
    }
}

} // namespace

BENCHMARK(BM_BaileyOverallRunOf20SmallCrossBeams)->Unit(benchmark::kMillisecond);
