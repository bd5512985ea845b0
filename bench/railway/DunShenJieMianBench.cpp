// Pier-body sections of a placed parametric template at 1,000 depths, in a
// project of 200 pier-body templates: a section builds its template without
// looking up names, so the project's objects are never scanned.
#include "piers/QHJGWClass.h"
#include "piers/TieLuMoBan.h"

#include "kernel/LineConstruct.h"
#include "objects/ObjectUtils.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The pier body as the creation dialog builds it, made a template and
// given its two axis lines, as a layout places it.
TOLines PlacedPier(double w, double h)
{
    TLine arg = GetLineFromTwoPoint({0, 0}, {1, 0});
    Parse(arg.lineStr, QStringLiteral("IsForce="), QStringLiteral("0"));
    Parse(arg.lineStr, QStringLiteral("W="), FormatFixed(w, 15));
    Parse(arg.lineStr, QStringLiteral("H="), FormatFixed(h, 15));
    Parse(arg.lineStr, QStringLiteral("Mode="), QStringLiteral("0"));
    Parse(arg.lineStr, QStringLiteral("IsCreatePt="), QStringLiteral("-1"));
    const TOLines built = TQHJGWClass::GetQHJGWOlines({0, 0}, arg, 2);
    TOLines lines{TLine()};
    TOLinesSet points{TOLines()};
    for (qsizetype i = 1; i < built.size(); ++i) {
        if (GetDouble(built[i].lineStr, QStringLiteral("IsPt="), 0) == 1) {
            TLine p = built[i];
            p.lineStr.clear();
            p.LineGroupUseType = kPointAnnotationKind;
            points.append({TLine(), p});
        } else {
            lines.append(built[i]);
        }
    }
    Parse(lines[1].pageName, QStringLiteral("IsForce="), QStringLiteral("0"));
    TOLines t = TTieLuMoBan::ForceOlinesToTieLuMoBanOLines(lines, points, 2, 1);
    if (t.size() < 2)
        return {};
    t[1].pageName = built[1].pageName;
    TOLines plan{TLine()};
    for (qsizetype i = 1; i < t.size(); ++i)
        if (GetDouble(t[i].lineStr, QStringLiteral("LineType="), 0) == 1)
            plan.append(t[i]);
    TUserDefPoint base;
    const TOLines axes = TQHJGWClass::GetZhouLineOfQHJGWOLines(plan, base);
    plan.append(axes[1]);
    plan.append(axes[2]);
    return plan;
}

} // namespace

static void DunShenJieMianAtDepths(benchmark::State& state)
{
    TOLinesSet project{TOLines()};
    for (int i = 0; i < 200; ++i)
        project.append(PlacedPier(5 + 0.01 * i, 3.7));
    long scans = 0;
    SetAllPagesObjectsSource([&](int) {
        ++scans;
        return project;
    });
    const TOLines pier = PlacedPier(5.8, 3.7);
    scans = 0; // the template itself looked for a free name once
    const int depths = 1000;
    for (auto _ : state) {
        qsizetype lines = 0;
        for (int k = 0; k < depths; ++k)
            lines += TTieLuMoBan::GetDunShenJieMianOfH(pier, 0.02 * k, 25, 50).size();
        benchmark::DoNotOptimize(lines);
    }
    SetAllPagesObjectsSource({});
    state.SetItemsProcessed(state.iterations() * depths);
    state.counters["project_scans"] = double(scans);
}
BENCHMARK(DunShenJieMianAtDepths)->Unit(benchmark::kMillisecond);
