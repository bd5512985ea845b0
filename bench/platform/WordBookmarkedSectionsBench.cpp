// A report of n sections filled through the bookmarks of its template, as the
// reports fill theirs: the section passage pasted at its "Next" bookmark, its
// text bookmarks typed over (one with a line break), its cells filled, and
// the section and its result cell marked with bookmarks of their own that
// stay, so that the report holds two bookmarks a section; then every result
// cell typed into through its bookmark, a page per section copied to the end
// from a bookmarked table, and (second case) the .docx written.
// 250 to 4,000 sections, so that growth shows.
#include "WordReportBench.h"

namespace {

TWordDocument BookmarkedSectionsReport(int sections)
{
    TWordDocument d;
    const int first = BeginSectionPassage(d);
    d.TypeText(QStringLiteral("结论："));
    d.AddTextBookmark(QStringLiteral("Result"), QStringLiteral("□"));
    d.TypeParagraph();
    d.AddTable(2, 3);
    d.AddEmptyParagraphBookmark(QStringLiteral("Next"));
    d.AddBookmark(QStringLiteral("Section"), first, int(d.Blocks().size()) - 2);
    // The summary after the sections, and the page copied once per section.
    d.AddHeading(QStringLiteral("汇总"), 2);
    d.TypeText(QStringLiteral("构件数："));
    d.AddTextBookmark(QStringLiteral("Count"), QStringLiteral("□"));
    d.TypeParagraph();
    const int page = d.AddTable(2, 3);
    d.AddBookmark(QStringLiteral("Page"), d.BlockOfTable(page), d.BlockOfTable(page));

    d.GoToBookmark(QStringLiteral("section"));
    const TWordClip passage = d.Copy();
    for (int s = 0; s < sections; ++s) {
        int at = first;
        if (s > 0) {
            d.GoToBookmark(QStringLiteral("next"));
            d.DeleteBookmark(QStringLiteral("NEXT"));
            at = d.Paste(passage);
        }
        d.GoToBookmark(QStringLiteral("name"));
        d.TypeText(QStringLiteral("第%1根").arg(s + 1));
        d.GoToBookmark(QStringLiteral("RESULT"));
        d.TypeText(QStringLiteral("应力比 0.%1\r\n合格").arg(s % 100));
        for (int c = 0; c < 3; ++c)
            d.SetCellText(s, 0, c, QString::number(s * 3 + c));
        d.AddCellBookmark(QStringLiteral("R%1").arg(s), s, 1, 2);
        d.AddBookmark(QStringLiteral("S%1").arg(s), at,
                      d.Bookmarks()[d.BookmarkIndex(QStringLiteral("Next"))].FirstBlock);
    }
    for (int s = 0; s < sections; ++s) {
        d.GoToBookmark(QStringLiteral("r%1").arg(s));
        d.TypeText(QString::number(0.5 + s * 1e-4));
    }
    for (int s = 0; s < sections; ++s) {
        d.CopyBookmarkToEnd(QStringLiteral("page"));
        d.SetCellText(sections + 1 + s, 0, 0, QStringLiteral("第%1根").arg(s + 1));
    }
    d.GoToBookmark(QStringLiteral("Count"));
    d.TypeText(QString::number(sections));
    return d;
}

void BM_WordBookmarkedSectionsFilled(benchmark::State& state)
{
    TimeFilledReport(state, BookmarkedSectionsReport, false);
}

void BM_WordBookmarkedSectionsFilledAndWritten(benchmark::State& state)
{
    TimeFilledReport(state, BookmarkedSectionsReport, true);
}

} // namespace

BENCHMARK(BM_WordBookmarkedSectionsFilled)
    ->RangeMultiplier(2)
    ->Range(250, 4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_WordBookmarkedSectionsFilledAndWritten)
    ->RangeMultiplier(2)
    ->Range(250, 4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
