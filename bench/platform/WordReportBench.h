// Shared by the benchmarks that fill a report through its template's bookmarks.
#pragma once

#include "docx/WordDocument.h"

#include <benchmark/benchmark.h>

// Opens a template's section passage: the title, the section heading and its
// "Name" text bookmark. Returns the block the passage starts at.
inline int BeginSectionPassage(TWordDocument& d)
{
    d.AddParagraph(QStringLiteral("计算书"));
    const int first = int(d.Blocks().size()) - 1;
    d.AddHeading(QStringLiteral("构件验算"), 2);
    d.TypeText(QStringLiteral("构件："));
    d.AddTextBookmark(QStringLiteral("Name"), QStringLiteral("□"));
    d.TypeParagraph();
    return first;
}

// Times building the report of state.range(0) sections, and with `written`
// also writing its .docx.
inline void TimeFilledReport(benchmark::State& state, TWordDocument (*report)(int), bool written)
{
    for (auto _ : state) {
        if (written)
            benchmark::DoNotOptimize(report(int(state.range(0))).ToDocx());
        else
            benchmark::DoNotOptimize(report(int(state.range(0))));
    }
    state.SetComplexityN(state.range(0));
}
