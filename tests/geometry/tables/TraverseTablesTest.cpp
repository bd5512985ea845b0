#include "kernel/LineConstruct.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tables/TraverseTables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TOLines Texts(const QStringList& texts, const QList<double>& heights = {})
{
    TOLines o{TLine()};
    for (int i = 0; i < texts.size(); ++i) {
        TLine l = GetLineFromTwoPoint({0, 0}, {1, 0});
        l.lineStr = texts[i];
        l.tagD = i < heights.size() ? heights[i] : 0;
        o.append(l);
    }
    return o;
}

// Text objects of the result as (text, box) in order.
struct TText
{
    QString text;
    TUserDefRect box;
};
QList<TText> TextsOf(const TOLines& o)
{
    QList<TText> t;
    for (qsizetype i = 1; i + 1 < o.size(); ++i)
        if (o[i].LineGroupUseType == kTextKind && !o[i].pageName.isEmpty())
            t.append({o[i].pageName, TOlinesHelper::GetLimit({TLine(), o[i], o[i + 1]})});
    return t;
}

QList<TLine> Frames(const TOLines& o)
{
    QList<TLine> f;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].LineGroupUseType != kTextKind)
            f.append(o[i]);
    return f;
}

// Cells of a head: frame rectangles, four lines each, as boxes.
QList<TUserDefRect> Cells(const TOLines& head)
{
    const QList<TLine> f = Frames(head);
    QList<TUserDefRect> cells;
    for (qsizetype i = 0; i + 3 < f.size(); i += 4)
        cells.append(TOlinesHelper::GetLimit({TLine(), f[i], f[i + 1], f[i + 2], f[i + 3]}));
    return cells;
}
} // namespace

TEST(TraverseTables, ColumnOfEqualCellsCentresEachText)
{
    TCanvas canvas;
    TOLines column;
    CreateTableRowOlines(canvas, {10, 0}, Texts({"A", "BB", "C"}), column, 2, -1, 0.5);
    const QList<TLine> frames = Frames(column);
    ASSERT_EQ(frames.size(), 12);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(GetLineStartPoint(frames[4 * i]).Y, -i); // top edge of cell i
    const QList<TText> t = TextsOf(column);
    ASSERT_EQ(t.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR((t[i].box.Left + t[i].box.Right) / 2, 11, 1e-9);
        EXPECT_NEAR((t[i].box.Top + t[i].box.Bottom) / 2, -i - 0.5, 1e-9);
    }
}

TEST(TraverseTables, CellsOfTheirOwnHeightsShareEdgesOnce)
{
    TCanvas canvas;
    TOLines column;
    CreateTableRowOlinesByWidths(canvas, {0, 0}, Texts({"1", "", "2"}, {-1, -0.5, -1}), column, 3, 0.4);
    int horizontal = 0;
    for (const TLine& l : Frames(column))
        horizontal += std::fabs(l.Points[0].Y - l.Points[1].Y) < 1e-12;
    EXPECT_EQ(horizontal, 4); // y = 0, −1, −1.5, −2.5
    EXPECT_EQ(TextsOf(column).size(), 2);
}

TEST(TraverseTables, LeftAlignedTextsAndEmptyBands)
{
    TCanvas canvas;
    TOLines texts = Texts({"甲", "", "乙"});
    texts[1].tag1 = 100;
    TOLines cell;
    CreateTextCellOlines(canvas, {5, 0}, texts, cell, 6, -3, 0.5);
    QList<TText> t = TextsOf(cell);
    ASSERT_EQ(t.size(), 2);
    EXPECT_NEAR(t[0].box.Left, 5, 1e-9);
    // The empty text keeps its band: two text heights between the tops.
    EXPECT_NEAR(t[0].box.Top - t[1].box.Top, 1.0, 1e-9);
    // The block of bands is centred in the cell.
    EXPECT_NEAR((t[0].box.Top + t[1].box.Bottom) / 2, -1.5, 1e-9);

    // The indent of "DuiQiW=" on the rectangle's first edge.
    TOLines rect{TLine(), GetLineFromTwoPoint({5, 0}, {11, 0}), GetLineFromTwoPoint({11, 0}, {11, -3}),
                 GetLineFromTwoPoint({11, -3}, {5, -3}), GetLineFromTwoPoint({5, -3}, {5, 0})};
    SetLineValue(rect[1], QStringLiteral("DuiQi="), 1);
    SetLineValue(rect[1], QStringLiteral("DuiQiW="), 0.75);
    TOLinesSet items;
    FillTableCellTexts(canvas, rect, texts, items, 0.5);
    ASSERT_EQ(items.size(), 3);
    EXPECT_NEAR(TOlinesHelper::GetLimit(items[1]).Left, 5.75, 1e-9);
}

TEST(TraverseTables, TraverseHeads)
{
    TCanvas canvas;
    struct Case
    {
        int mode, c, top, below;
        double width;
        int texts;
    };
    // h = 1: the point column is 1.2·c wide.
    for (const Case k : {Case{3, 2, 5, 2, 2.4 + 21, 2 + 2 + 2 + 2 + 1 + 4},
                         Case{0, 2, 9, 6, 2.4 + 39, 2 + 2 + 4 + 3 + 2 + 2 + 1 + 4 + 1 + 4 + 1 + 4},
                         Case{3, 0, 5, 2, 21, 2 + 2 + 2 + 1 + 4}}) {
        SCOPED_TRACE(k.mode * 10 + k.c);
        TOLines head;
        CreateTraverseTableOlines(canvas, 1, {0, 0}, k.mode, 1, 0.3, k.c, head);
        const TUserDefRect box = TOlinesHelper::GetLimit(head);
        EXPECT_NEAR(box.Right, k.width, 1e-9);
        EXPECT_NEAR(box.Bottom, -3, 1e-9);
        if (k.c > 0) {
            int top = 0, below = 0;
            for (const TUserDefRect& r : Cells(head))
                (std::fabs(r.Top) < 1e-9 ? top : below)++;
            EXPECT_EQ(top, k.top);
            EXPECT_EQ(below, k.below);
        }
        // Every text of the head is drawn, also without a point column.
        const QList<TText> t = TextsOf(head);
        EXPECT_EQ(t.size(), k.texts);
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const TText& x) { return x.text == "观测右角"; }));
    }

    TOLines coordinates;
    CreateTraverseCoordinateTableOlines(canvas, 0, {0, 0}, 1, 0.3, coordinates);
    const QList<TUserDefRect> cells = Cells(coordinates);
    ASSERT_EQ(cells.size(), 7);
    EXPECT_NEAR(cells.last().Right, 21.2, 1e-9);
    const QList<TText> t = TextsOf(coordinates);
    EXPECT_EQ(t[2].text, QStringLiteral("观测左角"));
    EXPECT_EQ(t.last().text, QStringLiteral("Y(m)"));
}
