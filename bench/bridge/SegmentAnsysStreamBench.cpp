// The APDL stream of a girder of n segments (six blocks each, every raw line
// led by a long property text up to the 711 characters read) with n / 2
// tendons of 21 points: the time should grow linearly with n.
#include "segments/SegmentAnsysStream.h"

#include <benchmark/benchmark.h>

namespace {

QStringList RawLines(int n)
{
    const QString pad = QStringLiteral("name=0").repeated(70);
    QStringList raw;
    for (int s = 1; s <= n; ++s)
        for (int b = 1; b <= 6; ++b)
            for (const char* side : {"L", "R"}) {
                QString t = QStringLiteral("ansys%1Block.LineStr:=").arg(QLatin1String(side)) + pad +
                            QStringLiteral("segXh=%1blockXh=%2").arg(s).arg(b);
                const QString p = side[0] == 'L' ? QStringLiteral("lpt") : QStringLiteral("rpt");
                for (int c = 1; c <= 4; ++c)
                    t += QStringLiteral("%1%2x=%3%1%2y=%4%1%2z=%5")
                             .arg(p)
                             .arg(c)
                             .arg(3.0 * s)
                             .arg(c - 2.5)
                             .arg(-0.5 * c);
                raw << t;
            }
    for (int d = 0; d < 2; ++d)
        raw << QStringLiteral("ansysPier.LineStr:=") + pad +
                   QStringLiteral("dyh=%1TYP=0DW1=2DW2=2DH1=3DH2=3pt1x=%2pt2x=%2pt1y=0pt2y=-30")
                       .arg(n + 1 + d)
                       .arg(n + 50.0 * d);
    for (int k = 1; k <= n / 2; ++k)
        for (int i = 1; i <= 21; ++i)
            raw << QStringLiteral("NAME=%1,area=0.0053psbJdXh=%2ptx=%3,pty=0ptz=-0.5").arg(k).arg(i).arg(i * 0.1 * n) +
                       (i == 21 ? QStringLiteral("END=1") : QString());
    for (int k = 1; k <= n / 2; ++k)
        raw << QStringLiteral("yylSgbLineStr:=<T%1>psbClass=3gN=2gshuN=19gshD=9kzhiYingLi=1395").arg(k) + pad;
    return raw;
}

void BM_GirderAnsysStream(benchmark::State& state)
{
    const QStringList raw = RawLines(int(state.range(0)));
    for (auto _ : state) {
        const QStringList s = CreateBridgeAnsysStream(raw, 0);
        benchmark::DoNotOptimize(s.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GirderAnsysStream)->Arg(50)->Arg(100)->Arg(200)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
