// Capping and fill/cut areas of 1,000 sections, each a road template 26 wide
// with 1:1.5 slopes on a ground line of 60 points that rises and falls
// across the section (fill on one side, cut on the other in turn); and one
// section on ground lines of 250 to 16,000 points over the same width, for
// the growth with the number of ground points. With GEOS at hand, the same
// sections clipped by GEOS as the baseline.
#include "sections/CrossSectionP.h"

#include "records/MemoryTuning.h"
#include "records/PropertyText.h"

#include <benchmark/benchmark.h>

#ifdef TARVOLA_BENCH_GEOS
#include <geos_c.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The program's allocator setting (it calls this before its first page):
// without it, the lists of a long ground line are mapped afresh and faulted
// in page by page on every capping, which the program never does.
const bool kTuned = [] {
    KeepFreedMemoryForLargePages();
    return true;
}();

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

// shortcuts: off measures the capping as it was before its shortcuts (the
// same results, by the general routines only), beside it in one run.
void CapThousandSections(benchmark::State& state, bool shortcuts)
{
    const auto section = Template();
    std::vector<TOLines> grounds;
    for (int n = 0; n < 1000; ++n)
        grounds.push_back(Ground(n));
    double total = 0;
    for (auto _ : state) {
        for (const TOLines& g : grounds) {
            TOLines org, trimmed;
            const TLine sum = section->DaiMaoForDiMianXian(g, org, trimmed, shortcuts);
            total +=
                GetDouble(sum.lineStr, QStringLiteral("At="), 0) + GetDouble(sum.lineStr, QStringLiteral("Aw="), 0);
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * 1000);
}
void BM_CappingOf1000Sections(benchmark::State& state) { CapThousandSections(state, true); }
BENCHMARK(BM_CappingOf1000Sections)->Unit(benchmark::kMillisecond);
void BM_CappingWithoutShortcutsOf1000Sections(benchmark::State& state) { CapThousandSections(state, false); }
BENCHMARK(BM_CappingWithoutShortcutsOf1000Sections)->Unit(benchmark::kMillisecond);

#ifdef TARVOLA_BENCH_GEOS
// The baseline: the fill and cut areas of each section by GEOS, from the
// same two lines the capping works on: the capped design line and the ground
// line, between the section's two ends. Below each line down to a common
// base is a polygon, clipped to the band between the ends; fill is the
// design's polygon less the ground's, cut the ground's less the design's.

// End points of the lines, left to right (both lines rise in x).
std::vector<TUserDefPoint> Polyline(const TOLines& o)
{
    std::vector<std::pair<TUserDefPoint, TUserDefPoint>> segs;
    for (qsizetype k = 1; k < o.size(); ++k) {
        TUserDefPoint a = o[k].ExtractPoint(0), b = o[k].ExtractPoint(1);
        if (b.X < a.X)
            std::swap(a, b);
        segs.emplace_back(a, b);
    }
    std::sort(segs.begin(), segs.end(), [](const auto& x, const auto& y) { return x.first.X < y.first.X; });
    std::vector<TUserDefPoint> pts;
    for (const auto& [a, b] : segs) {
        if (pts.empty())
            pts.push_back(a);
        pts.push_back(b);
    }
    return pts;
}

struct TSectionLines
{
    std::vector<TUserDefPoint> design, ground;
    double left = 0, right = 0; // abscissae of the ends
    double at = 0, aw = 0;      // the capping's own areas
};

TSectionLines CappedLines(const TCrossSection& section, const TOLines& g)
{
    TOLines org, trimmed;
    const TLine sum = section.DaiMaoForDiMianXian(g, org, trimmed);
    const double x = section.GetBasePt().X;
    return {Polyline(org),
            Polyline(g),
            x - GetDouble(sum.lineStr, QStringLiteral("LeftPtL="), 0),
            x + GetDouble(sum.lineStr, QStringLiteral("RightPtL="), 0),
            GetDouble(sum.lineStr, QStringLiteral("At="), 0),
            GetDouble(sum.lineStr, QStringLiteral("Aw="), 0)};
}

class TGeos
{
public:
    TGeos() : h_(GEOS_init_r()) {}
    ~TGeos() { GEOS_finish_r(h_); }
    TGeos(const TGeos&) = delete;
    TGeos& operator=(const TGeos&) = delete;

    // Fill and cut areas of one section.
    std::pair<double, double> Areas(const TSectionLines& s) const
    {
        double base = 0, top = 0;
        for (const auto* line : {&s.design, &s.ground})
            for (const TUserDefPoint& p : *line) {
                base = std::min(base, p.Y);
                top = std::max(top, p.Y);
            }
        base -= 10;
        GEOSGeometry* dAll = Below(s.design, base);
        GEOSGeometry* gAll = Below(s.ground, base);
        GEOSGeometry* d = GEOSClipByRect_r(h_, dAll, s.left, base - 1, s.right, top + 1);
        GEOSGeometry* g = GEOSClipByRect_r(h_, gAll, s.left, base - 1, s.right, top + 1);
        GEOSGeometry* fill = GEOSDifference_r(h_, d, g);
        GEOSGeometry* cut = GEOSDifference_r(h_, g, d);
        double at = 0, aw = 0;
        GEOSArea_r(h_, fill, &at);
        GEOSArea_r(h_, cut, &aw);
        for (GEOSGeometry* x : {dAll, gAll, d, g, fill, cut})
            GEOSGeom_destroy_r(h_, x);
        return {at, aw};
    }

private:
    // The polygon between the line and the horizontal at `base`.
    GEOSGeometry* Below(const std::vector<TUserDefPoint>& line, double base) const
    {
        const unsigned n = unsigned(line.size());
        GEOSCoordSequence* c = GEOSCoordSeq_create_r(h_, n + 3, 2);
        for (unsigned i = 0; i < n; ++i)
            GEOSCoordSeq_setXY_r(h_, c, i, line[i].X, line[i].Y);
        GEOSCoordSeq_setXY_r(h_, c, n, line.back().X, base);
        GEOSCoordSeq_setXY_r(h_, c, n + 1, line.front().X, base);
        GEOSCoordSeq_setXY_r(h_, c, n + 2, line.front().X, line.front().Y);
        return GEOSGeom_createPolygon_r(h_, GEOSGeom_createLinearRing_r(h_, c), nullptr, 0);
    }

    GEOSContextHandle_t h_;
};

// Stops the program when GEOS and the capping disagree on an area.
void CheckSameAreas(const TGeos& geos, const std::vector<TSectionLines>& sections)
{
    for (const TSectionLines& s : sections) {
        const auto [at, aw] = geos.Areas(s);
        if (std::abs(at - s.at) > 1e-9 * (1 + s.at) || std::abs(aw - s.aw) > 1e-9 * (1 + s.aw)) {
            std::fprintf(stderr, "GEOS areas %.12g, %.12g differ from the capping's %.12g, %.12g\n", at, aw, s.at,
                         s.aw);
            std::abort();
        }
    }
}

void BM_CappingGeosBaselineOf1000Sections(benchmark::State& state)
{
    const auto section = Template();
    std::vector<TSectionLines> sections;
    for (int n = 0; n < 1000; ++n)
        sections.push_back(CappedLines(*section, Ground(n)));
    const TGeos geos;
    CheckSameAreas(geos, sections);
    double total = 0;
    for (auto _ : state)
        for (const TSectionLines& s : sections) {
            const auto [at, aw] = geos.Areas(s);
            total += at + aw;
        }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CappingGeosBaselineOf1000Sections)->Unit(benchmark::kMillisecond);
#endif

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

void CapOneSection(benchmark::State& state, bool shortcuts)
{
    const auto section = Template();
    const TOLines g = DenseGround(int(state.range(0)));
    double total = 0;
    for (auto _ : state) {
        TOLines org, trimmed;
        const TLine sum = section->DaiMaoForDiMianXian(g, org, trimmed, shortcuts);
        total += GetDouble(sum.lineStr, QStringLiteral("At="), 0) + GetDouble(sum.lineStr, QStringLiteral("Aw="), 0);
    }
    benchmark::DoNotOptimize(total);
    state.SetComplexityN(state.range(0));
}
void BM_CappingOfOneSection(benchmark::State& state) { CapOneSection(state, true); }
void BM_CappingWithoutShortcutsOfOneSection(benchmark::State& state) { CapOneSection(state, false); }
// Argument: ground points.
void GroundSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(250)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
}
BENCHMARK(BM_CappingOfOneSection)->Apply(GroundSizes);
BENCHMARK(BM_CappingWithoutShortcutsOfOneSection)->Apply(GroundSizes);

#ifdef TARVOLA_BENCH_GEOS
void BM_CappingGeosBaselineOfOneSection(benchmark::State& state)
{
    const auto section = Template();
    const std::vector<TSectionLines> sections{CappedLines(*section, DenseGround(int(state.range(0))))};
    const TGeos geos;
    CheckSameAreas(geos, sections);
    double total = 0;
    for (auto _ : state) {
        const auto [at, aw] = geos.Areas(sections[0]);
        total += at + aw;
    }
    benchmark::DoNotOptimize(total);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CappingGeosBaselineOfOneSection)->Apply(GroundSizes);
#endif

} // namespace
