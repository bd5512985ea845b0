// The MCT stream of a girder of n segments (every raw line led by a long
// property text up to the 711 characters read) on two pier columns, with a
// support, a traveller load and a support step per construction step, and
// n / 2 tendons of 21 profile points: the time should grow linearly with n.
#include "EndSectionTextDouble.h"
#include "segments/SegmentMidasStream.h"

#include <benchmark/benchmark.h>

namespace {

struct TGirderRaw
{
    QStringList raw;
    TOLines sections{TLine()};
};

TOLines Rect(double w, double h)
{
    const TUserDefPoint c[4] = {{0, 0}, {w, 0}, {w, -h}, {0, -h}};
    TOLines o{TLine()};
    for (int i = 0; i < 4; ++i) {
        TLine l;
        l.SetPoint(0, c[i]);
        l.SetPoint(1, c[(i + 1) % 4]);
        o.append(l);
    }
    return o;
}

TGirderRaw RawLines(int n)
{
    const QString pad = QStringLiteral("name=0").repeated(70);
    const int steps = n / 10;
    TGirderRaw g;
    const QString section = TEndSectionTextService::Text(Rect(6, 2), Rect(6, 1.5));
    for (int s = 1; s <= n; ++s) {
        g.raw << QStringLiteral("ele.LineStr:=") + pad +
                     QStringLiteral("dyh=%1CB=2sgb=1pt1x=%2pt1z=0pt2x=%3pt2z=0jdh1=%1jdh2=%4")
                         .arg(s)
                         .arg(3.0 * (s - 1))
                         .arg(3.0 * s)
                         .arg(s + 1) +
                     (s == 1 ? QStringLiteral("HengZai=-160") : QString());
        TLine l;
        l.lineStr = section;
        g.sections.append(l);
    }
    for (int p = 0; p < 4; ++p)
        g.raw << QStringLiteral("pier.LineStr:=") + pad +
                     QStringLiteral("dyh=%1CB=0TYP=1DT1=0.5DW1=6DH1=3DT2=0.5DW2=6DH2=3pt1x=%2pt1z=%3pt2x=%2pt2z=%4"
                                    "jdh1=%5jdh2=%6")
                         .arg(n + 1 + p)
                         .arg(p < 2 ? 30.0 : 60.0)
                         .arg(p % 2 ? -11.0 : -1.0)
                         .arg(p % 2 ? -21.0 : -11.0)
                         .arg(n + 2 + p + p / 2)
                         .arg(n + 3 + p + p / 2);
    const int support = n + 8;
    g.raw << QStringLiteral("supLine.LineStr:=pox=0poz=-1jdh=%1").arg(support);
    g.raw << QStringLiteral("link.LineStr:=LJD1=%1LJD2=1").arg(support);
    for (int t = 1; t <= steps; ++t) {
        QString stage = QStringLiteral("阶段:%1,,").arg(t);
        for (int s = (t - 1) * 10 + 1; s <= t * 10; ++s)
            stage += QString::number(s) + u' ';
        g.raw << stage;
    }
    g.raw << QStringLiteral("阶段:%1,,").arg(steps + 1) << QStringLiteral("阶段:%1,,").arg(steps + 2);
    for (int t = 1; t <= steps; ++t) {
        g.raw << QStringLiteral("SupSgjd.lineStr:=JDH=%1TYP=0d1=1d2=1d3=1d4=1d5=1d6=1SGB=%2").arg(support).arg(t) + pad;
        g.raw << QStringLiteral("LoadSgjd.lineStr:=JDH=%1TYP=1p3=-600p5=600WC=2SGB=%2").arg(t * 10 + 1).arg(t) + pad;
    }
    const QString tail = QStringLiteral(",NO,0,0,NONE,,,");
    for (int k = 1; k <= n / 2; ++k) {
        g.raw << QStringLiteral("NAME=T%1,2×19,1to%2, 0, 0, ROUND, 2D").arg(k).arg(n) << QStringLiteral(",USER, 0, 0")
              << QStringLiteral("STRAIGHT, 0, 0, 0, X, 0, 0") << QStringLiteral("0, YES, Y, 0")
              << QStringLiteral("Y=0,0") + tail << QStringLiteral("Y=%1,0").arg(3.0 * n) + tail;
        for (int i = 0; i <= 20; ++i)
            g.raw << QStringLiteral("Z=%1,-0.3").arg(0.15 * n * i) + tail;
    }
    for (int k = 1; k <= n / 2; ++k)
        g.raw << QStringLiteral("yylSgbLineStr:=<T%1>mozu=0.25pianCha=0.0015sChi=0.3psbClass=4gN=2kDia=90HuiSuo=0."
                                "006gshD=9gshuN=19")
                         .arg(k) +
                     pad;
    for (int k = 1; k <= n / 2; ++k)
        g.raw << QStringLiteral("yylCal.lineStr:=<T%1>SGB=%2kzhiYingLi=1395zlType=0").arg(k).arg(1 + k % steps) + pad;
    return g;
}

void BM_GirderMidasStream(benchmark::State& state)
{
    TEndSectionTextService service;
    const int n = int(state.range(0));
    const TGirderRaw g = RawLines(n);
    for (auto _ : state) {
        const TSegmentMidasStream s = CreateSegmentMidasStream(g.raw, g.sections, n / 10, false);
        if (!s.failure.isEmpty())
            state.SkipWithError(s.failure.toStdString().c_str());
        benchmark::DoNotOptimize(s.lines.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GirderMidasStream)->Arg(50)->Arg(100)->Arg(200)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
