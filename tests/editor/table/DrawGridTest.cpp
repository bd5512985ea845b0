#include "EditorInstall.h"
#include "ThrownMessage.h"
#include "canvas/Canvas.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"
#include "table/DrawGridP.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {
// A 400 x 300 pixel view of the drawing rectangle (0,0)-(40,30): 0.1 units a pixel.
TDrawContext View()
{
    TDrawContext c;
    c.Scale = 0.1;
    c.Width = 400;
    c.Height = 300;
    return c;
}

int Count(const TOLines& o, const char* key, double value = 1)
{
    int n = 0;
    for (qsizetype k = 1; k < o.size(); ++k)
        n += GetDouble(o[k].lineStr, QString::fromLatin1(key), -12345) == value;
    return n;
}

const TLine* CellLine(const TOLines& o, int row, int col)
{
    for (qsizetype k = 1; k < o.size(); ++k)
        if (GetDouble(o[k].lineStr, "Row=", 0) == row && GetDouble(o[k].lineStr, "Col=", 0) == col)
            return &o[k];
    return nullptr;
}

// The 3 x 3 example table: sizes, texts, a merge, colours and titles.
TMyDrawGrid& Fill(TMyDrawGrid& g)
{
    g.SetRowCount(3);
    g.SetColCount(3);
    g.SetDefaultRowHeight(3);
    g.SetDefaultColWidth(8);
    g.SetTextH(2);
    g.SetColWidth(1, 10);
    g.SetRowHeight(3, 4);
    g.LeftTopPoint = {2, 24};
    g.SetCells(1, 1, QStringLiteral("桥名"));
    g.SetCells(1, 2, QStringLiteral("跨径(m)"));
    g.SetCells(2, 1, QStringLiteral("一号桥"));
    g.SetCells(2, 2, QStringLiteral("30"));
    g.SetCells(2, 3, QStringLiteral("合并"));
    g.SetCells(3, 1, QStringLiteral("二号桥"));
    g.SetCells(3, 2, QStringLiteral("40"));
    g.SetCellTextColor(3, 2, clRed);
    g.MergeCell(2, 3, 1, 2);
    g.SetLineColor(clBlue);
    g.SetCentreTitLe({QStringLiteral("桥梁一览表"), 2.5, 2, clBlack});
    g.SetTopLeftTitLe({QStringLiteral("单位：m"), 1, 1, clBlack});
    g.SetBottomRightTitle({QStringLiteral("第1页"), 1.5, 3, clBlack});
    return g;
}
} // namespace

TEST(DrawGrid, NewTableGetsItsSizesFromTheViewAndStoresThem)
{
    DrawContextScope scope(View());
    TMyDrawGrid g;
    const TOLines o = g.GetGridOlines();
    EXPECT_NEAR(g.DefaultRowHeight(), 1.7, 1e-12);
    EXPECT_NEAR(g.DefaultColWidth(), 8.5, 1e-12);
    EXPECT_NEAR(g.TextH(), 1.36, 1e-12);
    ASSERT_EQ(High(o), 4 + 1 + 7); // frame, cell, titles
    EXPECT_EQ(GetString(o[1].lineStr, "RowHeight="), "1.700000000000000");
    EXPECT_EQ(GetString(o[1].lineStr, "ColWidth="), "8.500000000000000");
    EXPECT_EQ(GetString(o[1].lineStr, "TextH="), "1.360000000000000");
    EXPECT_EQ(GetString(o[1].lineStr, "RowCount="), "1");
    for (qsizetype k = 1; k < o.size(); ++k)
        EXPECT_EQ(o[k].LineGroupUseType, kDrawGridKind);
    EXPECT_EQ(Count(o, "IsTitle="), 7);
    EXPECT_EQ(Count(o, "IsGridLine="), 4);
}

TEST(DrawGrid, MergedBlockHidesItsCellsAndSpansTheirRectangle)
{
    DrawContextScope scope(View());
    TMyDrawGrid g;
    g.SetRowCount(2);
    g.SetColCount(3);
    g.SetDefaultRowHeight(2);
    g.SetDefaultColWidth(5);
    g.MergeCell(1, 2, 3, 2); // three columns asked, two left
    const TOLines o = g.GetGridOlines();
    const TLine* base = CellLine(o, 1, 2);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(GetString(base->lineStr, "EndX="), "4");
    EXPECT_EQ(GetString(base->lineStr, "EndY="), "3");
    EXPECT_EQ(GetString(base->lineStr, "SpinX="), "3");
    EXPECT_EQ(GetString(base->lineStr, "SpinY="), "2");
    EXPECT_EQ(GetString(base->lineStr, "IsMergedCell="), "-1");
    EXPECT_DOUBLE_EQ(base->Points[1].X - base->Points[0].X, 10);
    EXPECT_DOUBLE_EQ(base->Points[0].Y - base->Points[1].Y, 4);
    for (auto [r, c] : {std::pair{1, 3}, {2, 2}, {2, 3}})
        EXPECT_EQ(CellLine(o, r, c)->tag1, kHiddenCellTag) << r << "," << c;
    EXPECT_EQ(CellLine(o, 2, 1)->tag1, 0);
    // Cells (1,1) and (2,1) share one edge; the block's left edge spans both
    // of their right edges and is kept: 4 + 3 + 4.
    EXPECT_EQ(Count(o, "IsGridLine="), 11);
    g.SplitCells(1, 2);
    EXPECT_EQ(Count(g.GetGridOlines(), "IsGridLine="), 17);
}

TEST(DrawGrid, RendersAndLoadsBackWithMergesTitlesSizesAndColours)
{
    DrawContextScope scope(View());
    TMyDrawGrid a;
    const TOLines o = Fill(a).GetGridOlines();
    TMyDrawGrid b;
    b.SetGridOlines(o);
    EXPECT_EQ(b.GetRowCount(), 3);
    EXPECT_EQ(b.GetColCount(), 3);
    EXPECT_DOUBLE_EQ(b.TextH(), 2);
    EXPECT_EQ(b.LineColor(), clBlue);
    EXPECT_NEAR(b.GetColWidth(1), 10, 1e-12);
    EXPECT_NEAR(b.GetColWidth(2), 8, 1e-12);
    EXPECT_NEAR(b.GetRowHeight(3), 4, 1e-12);
    EXPECT_NEAR(b.LeftTopPoint.X, 2, 1e-12);
    EXPECT_NEAR(b.LeftTopPoint.Y, 24, 1e-12);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(b.GetCells(r, c), a.GetCells(r, c));
    EXPECT_EQ(b.GetCellTextColor(3, 2), clRed);
    EXPECT_EQ(b.Cell(3, 3).tag1, kHiddenCellTag);
    EXPECT_EQ(b.GetCentreTitLe().Title, QStringLiteral("桥梁一览表"));
    EXPECT_DOUBLE_EQ(b.GetCentreTitLe().TextH, 2.5);
    EXPECT_EQ(b.GetTopLeftTitLe().Title, QStringLiteral("单位：m"));
    EXPECT_DOUBLE_EQ(b.GetTopLeftTitLe().TextH, 1);
    EXPECT_DOUBLE_EQ(b.GetTopCenTitLe().TextH, 2); // 0 became the table's height
    EXPECT_EQ(b.GetBottomRightTitle().Align, 3);
    // Rendering the loaded table gives the same object.
    const TOLines again = b.GetGridOlines();
    ASSERT_EQ(again.size(), o.size());
    for (qsizetype k = 1; k < o.size(); ++k) {
        EXPECT_EQ(again[k].pageName, o[k].pageName) << k;
        EXPECT_NEAR(again[k].Points[0].X, o[k].Points[0].X, 1e-9) << k;
        EXPECT_NEAR(again[k].Points[1].Y, o[k].Points[1].Y, 1e-9) << k;
        EXPECT_EQ(again[k].tag1, o[k].tag1) << k;
    }
}

TEST(DrawGrid, TitlesStandAboveAndBelowTheTable)
{
    DrawContextScope scope(View());
    TMyDrawGrid g;
    Fill(g);
    g.SetTopLeftTitLe({QStringLiteral("单位：m"), 0, 1, clBlack}); // height 0: does not raise the main title
    const TOLines o = g.GetGridOlines();
    const TOLines& t = g.TitleOlines();
    ASSERT_EQ(High(t), 7);
    const double top = 24, bottom = 24 - 3 - 3 - 4;
    EXPECT_DOUBLE_EQ(g.GetTopLeftTitLe().TextH, 2); // drawn at the table's height
    EXPECT_NEAR(t[2].Points[0].Y, top + 0.2, 1e-9);
    EXPECT_NEAR(t[1].Points[0].Y, top + 0.2 + 0.2, 1e-9);
    EXPECT_NEAR(t[7].Points[0].Y, bottom - 1.5 - 0.2, 1e-9);
    EXPECT_NEAR(t[3].Points[0].X - t[2].Points[0].X, (10 + 8 + 8) / 3.0, 1e-9);
    EXPECT_TRUE(t[4].pageName.isEmpty());
    // Loading an object with other than seven titles keeps the titles it had.
    TOLines six = o;
    six.removeLast();
    TMyDrawGrid h;
    h.SetCentreTitLe({QStringLiteral("旧"), 1, 2, clBlack});
    h.SetGridOlines(six);
    EXPECT_EQ(h.GetCentreTitLe().Title, QStringLiteral("旧"));
}

TEST(DrawGrid, SizesAndCellsAreChecked)
{
    TMyDrawGrid g;
    g.SetRowCount(2);
    EXPECT_EQ(ThrownMessage([&] { g.SetRowCount(0); }), QStringLiteral("表格行数最小为1"));
    EXPECT_EQ(ThrownMessage([&] { g.SetColCount(0); }), QStringLiteral("表格列数最小为1"));
    EXPECT_EQ(ThrownMessage([&] { g.GetCells(3, 1); }), QStringLiteral("无效行"));
    EXPECT_EQ(ThrownMessage([&] { g.SetCells(1, 2, "x"); }), QStringLiteral("无效列"));
    EXPECT_EQ(ThrownMessage([&] { g.SetRowHeight(0, 5); }), QStringLiteral("无效行"));
    EXPECT_EQ(ThrownMessage([&] { g.GetColWidth(2); }), QStringLiteral("无效列"));
    g.SetDefaultRowHeight(1.5);
    g.SetRowHeight(2, 0);
    g.SetRowHeight(2, -3);
    EXPECT_DOUBLE_EQ(g.GetRowHeight(2), 1.5);
    g.SetRowHeight(2, 2.25);
    EXPECT_DOUBLE_EQ(g.GetRowHeight(2), 2.25);
    // New rows and columns are blank.
    g.SetCells(1, 1, "a");
    g.SetColCount(2);
    g.SetRowCount(3);
    EXPECT_EQ(g.GetCells(1, 2), QString());
    EXPECT_EQ(g.GetCells(3, 1), QString());
    EXPECT_DOUBLE_EQ(g.GetRowHeight(3), 1.5);
}

TEST(DrawGrid, PlainGridExchangeReplacesTheMerges)
{
    DrawContextScope scope(View());
    TMyDrawGrid g;
    Fill(g);
    TStringGridData grid;
    g.ExportToAdvstringGrid(grid, 1, 1, true);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.Cells(1, 1), QStringLiteral("桥名"));
    EXPECT_EQ(grid.Cells(3, 1), QString()); // empty texts are not written
    const TGridSpan s = grid.SpanAt(2, 3);
    EXPECT_EQ(s.RowSpan, 2);
    EXPECT_EQ(s.ColSpan, 1);

    // The user removes the merge, merges two other cells and edits a text.
    grid.SetSpan(2, 3, 1, 1);
    grid.SetSpan(1, 1, 1, 2);
    grid.SetCells(3, 2, QStringLiteral("改"));
    g.ImportFromAdvstringGrid(grid, 1, 1);
    EXPECT_EQ(g.Cell(3, 3).tag1, 0);
    EXPECT_FALSE(GetBoolean(g.Cell(2, 3).lineStr, "IsMergedCell=", false));
    EXPECT_TRUE(GetBoolean(g.Cell(1, 1).lineStr, "IsMergedCell=", false));
    EXPECT_EQ(g.Cell(1, 2).tag1, kHiddenCellTag);
    EXPECT_EQ(g.GetCells(2, 3), QStringLiteral("改"));

    // A smaller grid shrinks the table; one without data rows is refused.
    g.ImportFromAdvstringGrid(TStringGridData(3, 2), 1, 1);
    EXPECT_EQ(g.GetRowCount(), 1);
    EXPECT_EQ(g.GetColCount(), 2);
    EXPECT_EQ(ThrownMessage([&] { g.ImportFromAdvstringGrid(TStringGridData(3, 1), 1, 1); }),
              QStringLiteral("表格行数最小为1"));
}

TEST(DrawGrid, AutoColSizeIgnoresWideMergedTexts)
{
    DrawContextScope scope(View());
    TMyDrawGrid g;
    g.SetRowCount(2);
    g.SetColCount(2);
    g.SetTextH(1);
    g.SetDefaultColWidth(3);
    g.SetCells(1, 1, QStringLiteral("一段很长很长的合并标题"));
    g.MergeCell(1, 1, 2, 1);
    g.SetCells(2, 1, "12");
    g.SetCells(2, 2, QStringLiteral("中文"));
    g.AutoColSize();
    const double w1 = g.GetColWidth(1), w2 = g.GetColWidth(2);
    EXPECT_GT(w1, 0.9);
    EXPECT_LT(w1, 3); // "12" and two blanks, not the merged title
    EXPECT_GT(w2, w1);
}

TEST(DrawGrid, DamagedCountsNeverReadPastTheCells)
{
    DrawContextScope scope(View());
    TMyDrawGrid a;
    TOLines o = Fill(a).GetGridOlines();
    Parse(o[1].lineStr, "RowCount=", "50");
    Parse(o[1].lineStr, "ColCount=", "9");
    TMyDrawGrid b;
    b.SetGridOlines(o);
    EXPECT_EQ(b.GetRowCount(), 3);
    EXPECT_EQ(b.GetColCount(), 3);
    EXPECT_EQ(High(b.GetGridOlines()), High(o));
}

TEST(DrawGrid, DrawnThroughTheRendererOfItsKind)
{
    DrawContextScope scope(View());
    InstallEditor();
    TMyDrawGrid g;
    Fill(g).SetCells(3, 3, QStringLiteral("隐藏"));
    g.SetCellTextColor(3, 3, clRed);
    TOLines o = g.GetGridOlines();
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TCanvas canvas(&p);
        canvas.Pen.Width = 3;
        DrawOlinesSet(canvas, {TOLines(), o}, false);
        EXPECT_EQ(canvas.Pen.Width, 3); // the pen comes back as it was
    }
    QDir().mkpath("review");
    image.save(QStringLiteral("review/drawn-table.png"));
    const auto ink = [&](const QRect& r, QRgb colour) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    };
    const auto dark = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(image.pixel(x, y)) < 100;
        return n;
    };
    // Blue frame: the top edge at y = 24 (row 60), from x = 2 to 28 (20..280).
    EXPECT_GT(ink(QRect(25, 59, 250, 3), qRgb(0, 0, 255)), 200);
    // No line between rows 2 and 3 inside the merged block (column 3, x 20..28).
    EXPECT_EQ(ink(QRect(205, 118, 70, 4), qRgb(0, 0, 255)), 0);
    EXPECT_GT(ink(QRect(125, 118, 70, 4), qRgb(0, 0, 255)), 50);
    // Red text in cell (3, 2); black text in cell (1, 1); the main title above.
    EXPECT_GT(ink(QRect(121, 121, 78, 38), qRgb(255, 0, 0)), 10);
    EXPECT_GT(dark(QRect(21, 61, 98, 28)), 10);
    EXPECT_GT(dark(QRect(20, 20, 260, 36)), 20);
    // The hidden cell's text is not drawn: nothing but the block's own text.
    EXPECT_EQ(ink(QRect(205, 125, 70, 30), qRgb(255, 0, 0)), 0);
    UninstallEditor();
    EXPECT_FALSE(HasObjectRenderer("Show7690Olines"));
}
