// A report filled through the bookmarks of its template: one passage (a
// heading, a text bookmark and a table of 6 rows by 4) copied once per
// section, its bookmark typed over and its table's cells filled; and the
// same with the .docx written. 4,000 sections and a tenth of them, so that growth shows.
#include "WordReportBench.h"

namespace {

TWordDocument FilledReport(int sections)
{
    TWordDocument d;
    const int first = BeginSectionPassage(d);
    d.AddTable(6, 4);
    // The place of the next copy, inside the passage so that every copy
    // brings its own.
    d.AddEmptyParagraphBookmark(QStringLiteral("Next"));
    d.AddBookmark(QStringLiteral("Passage"), first, int(d.Blocks().size()) - 2);
    d.AddParagraph(QStringLiteral("结论"));
    d.GoToBookmark(QStringLiteral("Passage"));
    const TWordClip passage = d.Copy();
    for (int s = 0; s < sections; ++s) {
        if (s > 0) {
            d.GoToBookmark(QStringLiteral("Next"));
            d.DeleteBookmark(QStringLiteral("Next"));
            d.Paste(passage);
        }
        d.GoToBookmark(QStringLiteral("Name"));
        d.TypeText(QStringLiteral("第%1根").arg(s + 1));
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c)
                d.SetCellText(s, r, c, QString::number(s * 24 + r * 4 + c));
    }
    return d;
}

void BM_WordTemplateFilledThroughBookmarks(benchmark::State& state) { TimeFilledReport(state, FilledReport, false); }

void BM_WordTemplateFilledAndWritten(benchmark::State& state) { TimeFilledReport(state, FilledReport, true); }

} // namespace

BENCHMARK(BM_WordTemplateFilledThroughBookmarks)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_WordTemplateFilledAndWritten)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();
