// Point-mark labels, stake-object chainage labels, the standard pen and the
// pile coordinate table (read back by a spreadsheet program).
#include "setout/StakeObjectRender.h"

#include "setout/StandardPen.h"

#include "LibreOfficeSupport.h"
#include "ProjectFixture.h"
#include "RouteFixture.h"
#include "canvas/Canvas.h"
#include "excel/GridExchange.h"
#include "kernel/CanvasDraw.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/DrawContext.h"
#include "tables/TableProcess.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TOLines Mark(std::initializer_list<std::pair<const char*, double>> keys, const QString& name = QString())
{
    TOLines o = Object({Segment(3512.25, 4087.12549, 3520, 4090), Segment(3520, 4090, 3540, 4090)}, 1919);
    SetKeys(o[1], keys);
    if (!name.isEmpty())
        o[1].lineStr += QLatin1Char('<') + name + QLatin1Char('>');
    return o;
}

TLine Pile(double row, double col, double x, double y)
{
    TLine l = Arc(x + 0.5, y, x + 0.5, y, x, y, 0.5);
    SetKeys(l, {{"row=", row}, {"col=", col}});
    return l;
}

TOLines PileObject(bool withPiles)
{
    TLine head = Segment(0, 0, 10, 0);
    SetKeys(head, {{"lich=", 12}, {"mi=", 5.5004}, {"Precision=", 3}});
    head.lineStr += QStringLiteral("<2号墩>");
    TOLines o = withPiles
                    ? Object({head, Pile(1, 2, 3512.25, 4087.12549), Segment(0, 1, 10, 1), Pile(2, 1, 10, 20)}, 412)
                    : Object({head, Segment(0, 1, 10, 1)}, 412);
    return o;
}

bool IsBlank(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}

} // namespace

TEST(StakeObjectRender, PointMarkLabels)
{
    struct Case
    {
        const char* name;
        TOLines mark;
        QString label;
    };
    const Case cases[] = {
        {"hidden, unnamed", Mark({{"IsNotShow=", 1}, {"NAM=", 0}}, "A3"), QString()},
        {"name only", Mark({{"IsNotShow=", 1}, {"NAM=", 1}}, "A3"), "A3"},
        {"name and height", Mark({{"IsNotShow=", 1}, {"NAM=", 1}, {"Height=", 12.5}}, "A3"), "A3, H=12.5"},
        {"no name", Mark({{"IsNotShow=", 0}, {"NAM=", 1}}), "N=4087.125,E=3512.25"},
        {"named coordinates", Mark({{"NAM=", 1}, {"is4=", 1}}, "P"), "P: N=4087.1255,E=3512.25"},
        {"picture copy", Mark({{"copyToBmp=", 1}, {"MarkPtX=", 1}, {"MarkPtY=", 2.5}}), "N=2.5,E=1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointCoordinateMarkLabel(c.mark), c.label) << c.name;
    TLine head;
    SetKeys(head, {{"lich=", 12}, {"mi=", 5.5004}});
    EXPECT_EQ(StakeObjectChainageText(head), QStringLiteral("K12+5.5"));
}

TEST(StakeObjectRender, DrawingAndStandardPen)
{
    TDrawContext ctx;
    ctx.Scale = 0.1;
    ctx.Width = ctx.Height = 120;
    DrawContextScope scope(ctx);
    QImage img(120, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        TCanvas canvas(&painter);
        TOLines three = PileObject(false);
        three.append(Segment(1, 1, 2, 2));
        ASSERT_EQ(three.size(), 4);
        DrawAbutmentOlines(canvas, three);
    }
    EXPECT_TRUE(IsBlank(img));

    // Widths are millionths of a drawing unit; 1 pixel without line weights.
    TLine l = Segment(0, 0, 1, 1);
    l.LineWidth = 300000; // 0.3 units = 3 pixels at 0.1 units per pixel
    CanvasSettings().ShowLineWeight = false;
    EXPECT_EQ(StandardPenWidth(l), 1);
    CanvasSettings().ShowLineWeight = true;
    EXPECT_EQ(StandardPenWidth(l), 3);
    l.LineWidth = 10;
    EXPECT_EQ(StandardPenWidth(l), 1);
    CanvasSettings().ShowLineWeight = false;

    // The pen is the canvas's own again after an object.
    QPainter painter(&img);
    TCanvas canvas(&painter);
    canvas.Pen.Color = 0x123456;
    canvas.Pen.Width = 7;
    DrawStakeObjectOlines(canvas, PileObject(true));
    EXPECT_EQ(canvas.Pen.Color, TColor(0x123456));
    EXPECT_EQ(canvas.Pen.Width, 7);
}

TEST(StakeObjectRender, PileTableReadBackAsWorkbook)
{
    ProgramProjectScope project;
    ClearMylinesStore();
    EXPECT_EQ(PileCoordinateRows(PileObject(false)).size(), 2);
    const TOLines table = CreatePileCoordinateTableOlines({100, 100}, PileObject(true));
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    TTableObjectCells cells;
    ASSERT_TRUE(ReadTableObjectCells(table, cells));
    ASSERT_EQ(cells.Rows, 3);
    EXPECT_EQ(cells.Cells[0], QStringList({" 序号", " 点名", " 坐标X", " 坐标Y"}));
    EXPECT_EQ(cells.Cells[1], QStringList({"1", "2号墩: 12", "4087.125", "3512.25"}));
    EXPECT_EQ(cells.Cells[2], QStringList({"2", "2号墩: 21", "20", "10"}));
    ClearMylinesStore();

    // The table editor's workbook output, read by a spreadsheet program.
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    TStringGridData grid(cells.Cols, cells.Rows);
    for (int r = 0; r < cells.Rows; ++r)
        for (int c = 0; c < cells.Cols; ++c)
            grid.SetCells(c, r, cells.Cells[r][c]);
    const QString book = dir.filePath(QStringLiteral("桩坐标表.xlsx"));
    WriteGridWorkbook(book, QStringLiteral("Sheet1"), grid);
    const QString csv =
        ConvertWithLibreOffice(book, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1][1], QStringLiteral("2号墩: 12"));
    EXPECT_DOUBLE_EQ(rows[1][2].toDouble(), 4087.125);
    EXPECT_DOUBLE_EQ(rows[2][3].toDouble(), 10);
}
