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

namespace {

// A template of n sections, each a heading, a paragraph bookmarked whole and a
// table with a bookmarked cell, filled from the top: at each paragraph's
// bookmark three lines typed, at each cell's bookmark a value.
TWordDocument TemplateFilledFromTheTop(int sections)
{
    TWordDocument d;
    for (int s = 0; s < sections; ++s) {
        d.AddHeading(QStringLiteral("构件%1").arg(s + 1), 2);
        d.AddParagraph(QStringLiteral("□"));
        const int text = int(d.Blocks().size()) - 2;
        d.AddBookmark(QStringLiteral("Text%1").arg(s), text, text);
        const int table = d.AddTable(2, 3);
        d.SetCellText(table, 0, 0, QStringLiteral("应力比"));
        d.AddCellBookmark(QStringLiteral("Cell%1").arg(s), table, 1, 2);
    }
    for (int s = 0; s < sections; ++s) {
        d.GoToBookmark(QStringLiteral("text%1").arg(s));
        d.TypeText(QStringLiteral("第%1根\r\n应力比 0.%2\r\n合格").arg(s + 1).arg(s % 100));
        d.GoToBookmark(QStringLiteral("cell%1").arg(s));
        d.TypeText(QString::number(0.5 + s * 1e-4));
    }
    return d;
}

void BM_WordTemplateFilledFromTheTop(benchmark::State& state)
{
    TimeFilledReport(state, TemplateFilledFromTheTop, false);
}

} // namespace

BENCHMARK(BM_WordTemplateFilledFromTheTop)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
