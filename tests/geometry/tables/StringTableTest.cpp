// Tables of strings drawn as table objects: the cell grid with shared sides
// once, the texts centred in their cells and tagged with row and column.
#include "tables/StringTable.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"

#include <gtest/gtest.h>

namespace {

struct TextCell
{
    int row, col;
    TUserDefPoint centre;
    QString text;
};

// The text objects of a table (two lines each: the text line, then the
// tagged line under it) with the centre of each.
QList<TextCell> Texts(const TOLines& t)
{
    QList<TextCell> cells;
    for (qsizetype k = 1; k + 1 < t.size(); ++k) {
        if (t[k].LineGroupUseType != kTextKind)
            continue;
        const TLine& top = t[k];
        const TLine& bottom = t[k + 1];
        EXPECT_EQ(top.tag1, 0);
        EXPECT_EQ(top.tag2, 0);
        const TUserDefPoint a = GetLineMiddlePoint(top), b = GetLineMiddlePoint(bottom);
        cells.append({bottom.tag1, bottom.tag2, {(a.X + b.X) / 2, (a.Y + b.Y) / 2}, top.pageName});
        ++k;
    }
    return cells;
}

class StringTableTest : public ::testing::Test
{
protected:
    // Texts 0.5 high at 0.01 drawing units per pixel, so they are measured
    // at 50 pixels.
    void SetUp() override
    {
        m_saved = DrawContext();
        DrawContext().FontShowMode.Height = 0.5;
        DrawContext().Scale = 0.01;
    }
    // The context as the test program set it up, page store included.
    void TearDown() override { DrawContext() = m_saved; }
    TDrawContext m_saved;
    TCanvas canvas;
};

} // namespace

TEST_F(StringTableTest, GridOfTwoRowsDownAndThreeColumns)
{
    const TOLines t = CreateStringTableOlines(canvas, {0, 0}, {0, -1.2, -1.2}, {0, 5, 8, 8},
                                              {{}, {"", "a", "b", "c"}, {"", "d", "", "f"}});
    int grid = 0, horizontal = 0;
    for (qsizetype k = 1; k < t.size(); ++k) {
        if (t[k].LineGroupUseType == kTextKind)
            continue;
        ++grid;
        EXPECT_EQ(t[k].LineGroupUseType, kTableKind);
        EXPECT_EQ(t[k].LineColor, 255);
        if (std::abs(t[k].Points[0].Y - t[k].Points[1].Y) < 1e-9)
            ++horizontal;
    }
    EXPECT_EQ(grid, 17);
    EXPECT_EQ(horizontal, 9);
    EXPECT_EQ(t[1].LineGroupUseType, kTableKind); // the object is a table
    const QList<TextCell> cells = Texts(t);
    ASSERT_EQ(cells.size(), 5); // the empty cell has no text
    EXPECT_EQ(cells[0].text, QStringLiteral("a"));
    EXPECT_NEAR(cells[0].centre.X, 2.5, 1e-9);
    EXPECT_NEAR(cells[0].centre.Y, -0.6, 1e-9);
    EXPECT_EQ(cells[3].text, QStringLiteral("d"));
    EXPECT_EQ(cells[3].row, 2);
    EXPECT_EQ(cells[3].col, 1);
    EXPECT_NEAR(cells[3].centre.Y, -1.8, 1e-9);
    EXPECT_EQ(cells[4].col, 3); // after the empty cell the column tags go on
    EXPECT_NEAR(cells[4].centre.X, 17, 1e-9);
}

TEST_F(StringTableTest, RowsUpwardsShortRowsAndTextHeight)
{
    // Row 1 down, row 2 up from its end, row 3 lower than the text: the
    // texts follow the rows as the grid does; missing strings are empty.
    const TOLines t = CreateStringTableOlines(canvas, {10, 20}, {0, -2, 4, 0.2}, {0, 3, 3},
                                              {{}, {"", "x"}, {"", "", "y"}, {"", "z", "w"}});
    const QList<TextCell> cells = Texts(t);
    ASSERT_EQ(cells.size(), 4);
    EXPECT_NEAR(cells[0].centre.Y, 19, 1e-9);
    EXPECT_EQ(cells[1].row, 2);
    EXPECT_EQ(cells[1].col, 2);
    EXPECT_NEAR(cells[1].centre.Y, 20, 1e-9);
    EXPECT_NEAR(cells[1].centre.X, 14.5, 1e-9);
    EXPECT_NEAR(cells[2].centre.Y, 22.1, 1e-9);
    for (qsizetype k = 1; k < t.size(); ++k)
        if (t[k].LineGroupUseType == kTextKind && !t[k].pageName.isEmpty()) {
            EXPECT_DOUBLE_EQ(t[k].tagD, 0.5); // the default text height, not the row's
        }
    // The grid's top row lies where the cursor put the texts.
    const TOLines grid = GetCellGridOlines({10, 20}, {0, 3, 3}, {0, -2, 4, 0.2});
    EXPECT_NEAR(GetOlinesTopLine(grid).Points[0].Y, 22.2, 1e-9);
    EXPECT_NEAR(GetOlinesBottomLine(grid).Points[0].Y, 18, 1e-9);
}

TEST_F(StringTableTest, NoRowsOrNoColumnsGiveNoLines)
{
    EXPECT_LE(CreateStringTableOlines(canvas, {0, 0}, {0}, {0, 5}, {}).size(), 1);
    const TOLines noColumns = CreateStringTableOlines(canvas, {0, 0}, {0, 1}, {0}, {{}, {"", "a"}});
    EXPECT_LE(noColumns.size(), 1);
}

TEST_F(StringTableTest, GridProcessAddressesCellsFromOne)
{
    TGridProcess g;
    g.SegDisX = {0, 2, 4};
    g.SegDisY = {0, 1, -3};
    g.basePt = {1, 1};
    EXPECT_DOUBLE_EQ(g.GetCellWidth(2), 4);
    EXPECT_DOUBLE_EQ(g.GetCellHeight(2), -3);
    const TUserDefPoint m = g.GetCellMiddPoint(2, 2);
    EXPECT_DOUBLE_EQ(m.X, 5);
    EXPECT_DOUBLE_EQ(m.Y, 0.5);
}
