// Capping and fill/cut areas of 1,000 sections, each a road template 26 wide
// with 1:1.5 slopes on a ground line of 60 points that rises and falls
// across the section (fill on one side, cut on the other in turn); and one
// section on ground lines of 250 to 16,000 points over the same width, for
// the growth with the number of ground points.
#include "sections/CrossSectionP.h"

#include "records/PropertyText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

TLine Line(double x1, double y1, double x2, double y2)
{
    TLine l;
    l.ControlValue = 1;
    l.SetPoint(0, {x1, y1});
    l.SetPoint(1, {x2, y2});
    return l;
}

std::shared_ptr<TCrossSection> Template()
{
    const double pts[][2] = {{-17.5, -3}, {-13, 0}, {13, 0}, {17.5, -3}};
    TOLines d{TLine()};
    for (int i = 0; i < 3; ++i) {
        TLine l = Line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
        l.LineGroupUseType = kCrossSectionKind;
        Parse(l.lineStr, QStringLiteral("org="), QStringLiteral("1"));
        d.append(l);
    }
    for (const auto& [k, v] : {std::pair{"K=", "100"}, std::pair{"DesignH=", "100"},
                               std::pair{"IsTrimedDiMianXian=", "-1"}, std::pair{"DMXBaoLiu=", "3"}})
        Parse(d[1].lineStr, QString::fromLatin1(k), QString::fromLatin1(v));
    auto s = TCrossSection::CreateFromOLines(d);
    s->SetBasePt({0, 0});
    return s;
}

// Ground of 60 points from −60 to 58, tilted by the section's number.
TOLines Ground(int n)
{
    TOLines g{TLine()};
    const double tilt = 0.02 * ((n % 11) - 5), base = -1 - 0.5 * (n % 7);
    auto y = [&](double x) { return base + tilt * x + 0.3 * std::sin(0.37 * x + n); };
    for (int i = 0; i < 59; ++i) {
        const double x1 = -60 + 2.0 * i, x2 = x1 + 2;
        g.append(Line(x1, y(x1), x2, y(x2)));
    }
    return g;
}

void BM_CappingOf1000Sections(benchmark::State& state)
{
    const auto section = Template();
    std::vector<TOLines> grounds;
    for (int n = 0; n < 1000; ++n)
        grounds.push_back(Ground(n));
    double total = 0;
    for (auto _ : state) {
        for (const TOLines& g : grounds) {
            TOLines org, trimmed;
            const TLine sum = section->DaiMaoForDiMianXian(g, org, trimmed);
            total +=
                GetDouble(sum.lineStr, QStringLiteral("At="), 0) + GetDouble(sum.lineStr, QStringLiteral("Aw="), 0);
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CappingOf1000Sections)->Unit(benchmark::kMillisecond);

// Ground of n points from -60 to 58 (n - 1 lines), rising and falling.
TOLines DenseGround(int n)
{
    TOLines g{TLine()};
    const double step = 118.0 / (n - 1);
    auto y = [](double x) { return -1.5 + 0.04 * x + 0.3 * std::sin(0.37 * x) + 0.05 * std::sin(7.1 * x); };
    for (int i = 0; i + 1 < n; ++i) {
        const double x1 = -60 + step * i, x2 = i + 2 == n ? 58 : x1 + step;
        g.append(Line(x1, y(x1), x2, y(x2)));
    }
    return g;
}

void BM_CappingOfOneSection(benchmark::State& state)
{
    const auto section = Template();
    const TOLines g = DenseGround(int(state.range(0)));
    double total = 0;
    for (auto _ : state) {
        TOLines org, trimmed;
        const TLine sum = section->DaiMaoForDiMianXian(g, org, trimmed);
        total += GetDouble(sum.lineStr, QStringLiteral("At="), 0) + GetDouble(sum.lineStr, QStringLiteral("Aw="), 0);
    }
    benchmark::DoNotOptimize(total);
    state.SetComplexityN(state.range(0));
}
// Argument: ground points.
BENCHMARK(BM_CappingOfOneSection)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace
