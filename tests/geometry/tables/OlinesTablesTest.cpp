#include "kernel/LineConstruct.h"
#include "records/GEOUnit.h"
#include "tables/OlinesTables.h"

#include <gtest/gtest.h>

namespace {
TLine Template()
{
    TLine l = TLineHelper::GetLineFromTwoPoint({0, 0}, {5, 0});
    l.LineGroupUseType = 1955;
    l.lineStr = QStringLiteral("W=2");
    return l;
}

// RowCount 4, ColCount 3: headers in row 0 and column 0, data 3 x 2.
TStringGridData Grid()
{
    TStringGridData g(3, 4);
    g.SetCells(1, 0, QStringLiteral("头"));
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 3; ++c)
            g.SetCells(c, r, QStringLiteral("%1-%2").arg(r).arg(c));
    return g;
}
} // namespace

TEST(OlinesTables, GridSavesOneHiddenLinePerDataCellAndLoadsBack)
{
    const TOLines o = SaveStringGridToOlines(Template(), Grid(), 7);
    ASSERT_EQ(High(o), 6);
    EXPECT_EQ(o[1].LineWidth, 4);
    EXPECT_EQ(o[2].LineWidth, 0);
    const int order[][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(o[k].tag1, order[k - 1][0]);
        EXPECT_EQ(o[k].tag2, order[k - 1][1]);
        EXPECT_EQ(o[k].tagD, 7);
        EXPECT_TRUE(o[k].lsDeleted);
        EXPECT_EQ(o[k].LineGroupUseType, 1955); // the template's other fields
        EXPECT_EQ(o[k].lineStr, QStringLiteral("%1-%2").arg(order[k - 1][0]).arg(order[k - 1][1]));
    }
    TStringGridData fresh(3, 1);
    LoadStringGridFromOlines(o, fresh, 7);
    EXPECT_EQ(fresh.RowCount(), 4);
    EXPECT_EQ(fresh.ColCount(), 3);
    for (int r = 1; r < 4; ++r) {
        EXPECT_EQ(fresh.Cells(0, r), QString::number(r));
        for (int c = 1; c < 3; ++c)
            EXPECT_EQ(fresh.Cells(c, r), Grid().Cells(c, r));
    }
    EXPECT_EQ(GetOlinesTableRowCount(o), 3);
    const TOLines col2 = GetOlinesTableColumn(o, 2);
    ASSERT_EQ(High(col2), 3);
    EXPECT_EQ(col2[3].lineStr, "3-2");
}

TEST(OlinesTables, EmptyCellsAreSavedAsZeroInGridAndLinesUnlessAsIs)
{
    TStringGridData g = Grid();
    g.SetCells(2, 2, QString());
    g.SetCells(1, 3, QString());
    g.SetCells(2, 0, QString()); // headers are neither filled nor stored
    const TStringGridData before = g;

    const TOLines asIs = SaveStringGridToOlinesAsIs(Template(), g, 1);
    EXPECT_EQ(g.Row(2), before.Row(2));
    EXPECT_EQ(g.Row(3), before.Row(3));
    TLine cell;
    ASSERT_TRUE(GetOlinesTableCell(asIs, 2, 2, cell));
    EXPECT_EQ(cell.lineStr, QString());
    TStringGridData back(3, 1);
    LoadStringGridFromOlines(asIs, back, 1);
    EXPECT_EQ(back.Cells(2, 2), QString());
    EXPECT_EQ(back.Cells(1, 3), QString());

    const TOLines zeroed = SaveStringGridToOlines(Template(), g, 1);
    EXPECT_EQ(g.Cells(2, 2), "0"); // the grid shows it at once
    EXPECT_EQ(g.Cells(1, 3), "0");
    EXPECT_EQ(g.Cells(2, 0), QString());
    EXPECT_EQ(g.Cells(1, 1), "1-1");
    ASSERT_TRUE(GetOlinesTableCell(zeroed, 2, 2, cell));
    EXPECT_EQ(cell.lineStr, "0");
    LoadStringGridFromOlines(zeroed, back, 1);
    EXPECT_EQ(back.Cells(2, 2), "0");
    EXPECT_EQ(back.Cells(1, 3), "0");
    EXPECT_EQ(back.Cells(2, 1), "1-2");
}

TEST(OlinesTables, DegenerateGridsAndTemplatesStoreNothing)
{
    EXPECT_TRUE(SaveStringGridToOlines(Template(), TStringGridData(3, 1), 1).isEmpty());
    EXPECT_TRUE(SaveStringGridToOlines(Template(), TStringGridData(1, 4), 1).isEmpty());
    TLine zero = Template();
    zero.Points[1] = zero.Points[0];
    EXPECT_TRUE(SaveStringGridToOlines(zero, Grid(), 1).isEmpty());
    EXPECT_TRUE(SaveRichEditTextToOlines(zero, {"a"}, 1).isEmpty());
    // Loading nothing leaves the grid as it was.
    TStringGridData g = Grid();
    LoadStringGridFromOlines(TOLines{TLine(), Template()}, g, 1);
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Cells(1, 1), "1-1");
}

TEST(OlinesTables, TablesAndNotesLiveSideBySideInOneObject)
{
    TOLines o{TLine(), Template(), Template()};
    TStringGridData two(2, 2);
    two.SetCells(1, 1, QStringLiteral("二"));
    for (const TOLines& t : {SaveStringGridToOlines(Template(), Grid(), 1), SaveStringGridToOlines(Template(), two, 2)})
        for (qsizetype k = 1; k < t.size(); ++k)
            o.append(t[k]);
    const TOLines note = SaveRichEditTextToOlines(Template(), {"第一行", "", "第三行"}, 5);
    for (qsizetype k = 1; k < note.size(); ++k)
        o.append(note[k]);

    TStringGridData g2(2, 1);
    LoadStringGridFromOlines(o, g2, 2);
    EXPECT_EQ(g2.RowCount(), 2);
    EXPECT_EQ(g2.Cells(1, 1), QStringLiteral("二"));
    EXPECT_EQ(LoadOlinesTextToRichEdit(o, 5), QStringList({"第一行", "", "第三行"}));
    EXPECT_TRUE(LoadOlinesTextToRichEdit(o, 6).isEmpty());
    EXPECT_FALSE(note[1].lsDeleted);

    // Table lines without the hidden flag are found by the table-line reader.
    TOLines shown = o;
    for (qsizetype k = 1; k < shown.size(); ++k)
        shown[k].lsDeleted = false;
    TStringGridData g1(3, 1);
    LoadStringGridFromOlines(shown, g1, 1);
    EXPECT_EQ(g1.RowCount(), 1);
    LoadStringGridFromTableLines(shown, g1, 1);
    EXPECT_EQ(g1.Cells(2, 3), "3-2");

    // Replacing table 2 and note 5 keeps everything else.
    TStringGridData other(2, 2);
    other.SetCells(1, 1, QStringLiteral("新"));
    ReplaceOlinesTableLines(o, SaveStringGridToOlines(Template(), other, 2), 2);
    ReplaceOlinesTextLines(o, SaveRichEditTextToOlines(Template(), {"改"}, 5), 5);
    LoadStringGridFromOlines(o, g2, 2);
    EXPECT_EQ(g2.Cells(1, 1), QStringLiteral("新"));
    EXPECT_EQ(LoadOlinesTextToRichEdit(o, 5), QStringList({"改"}));
    LoadStringGridFromOlines(o, g1, 1);
    EXPECT_EQ(g1.Cells(1, 1), "1-1");

    // Stripping leaves the drawn lines in order.
    TOLines drawn = o;
    drawn[2].lineStr = QStringLiteral("second");
    const TOLines stripped = DeleteOlinesHiddenLines(drawn);
    ASSERT_EQ(High(stripped), 2);
    EXPECT_EQ(stripped[2].lineStr, "second");
    EXPECT_EQ(High(drawn), 2);
}

TEST(OlinesTables, CellLookupsWithMissingCells)
{
    TOLines o = SaveStringGridToOlines(Template(), Grid(), 1);
    o.removeAt(3); // cell (2, 1)
    TLine cell = Template();
    cell.lineStr = QStringLiteral("unchanged");
    EXPECT_FALSE(GetOlinesTableCell(o, 2, 1, cell));
    EXPECT_EQ(cell.lineStr, "unchanged");
    const TOLines col = GetOlinesTableColumn(o, 1);
    ASSERT_EQ(High(col), 3);
    EXPECT_EQ(col[1].lineStr, "1-1");
    EXPECT_EQ(col[2].lineStr, QString()); // no repeat of the row above
    EXPECT_EQ(col[3].lineStr, "3-1");
    // A damaged row count never makes rows that hold no cell.
    o[1].LineWidth = 100000;
    TStringGridData g(3, 1);
    LoadStringGridFromOlines(o, g, 1);
    EXPECT_EQ(g.RowCount(), 4);
}
