#include "segments/StagePlan.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <gtest/gtest.h>

namespace {

TOLines Seg(double stage, int element)
{
    TLine l = GetLineFromTwoPoint({double(element), 0}, {element + 1.0, 0});
    l.LineGroupUseType = 95;
    SetLineValue(l, QStringLiteral("sgb="), stage);
    SetLineValue(l, QStringLiteral("dyh="), element);
    return {TLine(), l};
}

} // namespace

TEST(StagePlan, StageRowsStartAtTheSmallestStage)
{
    TStagePlan p = TStagePlan::Fresh();
    const TOLinesSet segs{TOLines(), Seg(2, 7), Seg(3, 8), Seg(4, 9), Seg(4, 10)};
    EXPECT_EQ(GetMinTimeSegment(segs), 2);
    EXPECT_EQ(GetMaxTimeSegment(segs), 4);
    ProcessEleSegOlinesSet(p, segs);
    EXPECT_EQ(p.StageCount, 3);
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(p.Grid[t].RowCount(), 4);
    // Every stage has its row, the last one included.
    EXPECT_EQ(p.Grid[1].Cells(1, 1), QStringLiteral("7"));
    EXPECT_EQ(p.Grid[1].Cells(1, 3), QStringLiteral("9"));
    EXPECT_EQ(p.Grid[1].Cells(2, 3), QStringLiteral("10"));
    EXPECT_EQ(p.Grid[1].ColCount(), 3);
    EXPECT_EQ(p.Grid[1].Cells(0, 3), QStringLiteral("阶段3"));

    // No segment: one stage row kept, table 1 cut to its first column.
    p.Grid[2].SetCells(1, 1, QStringLiteral("N9"));
    ProcessEleSegOlinesSet(p, TOLinesSet{TOLines()});
    EXPECT_EQ(p.MinStage, 10000);
    EXPECT_EQ(p.MaxStage, 0);
    EXPECT_EQ(p.StageCount, 1);
    EXPECT_EQ(p.Grid[1].ColCount(), 1);
    EXPECT_EQ(p.Grid[2].RowCount(), 2);
    EXPECT_EQ(p.Grid[2].Cells(1, 1), QStringLiteral("N9"));
}

TEST(StagePlan, RestraintDescriptorAndStoredTables)
{
    TLine r = GetLineFromTwoPoint({0, 0}, {1, 1});
    SetLineAngleBracketText(r, QStringLiteral("约束=2"));
    SetLineValue(r, QStringLiteral("d1="), 1);
    SetLineValue(r, QStringLiteral("d3="), 1);
    SetLineValue(r, QStringLiteral("d6="), 0.5);
    EXPECT_EQ(RestraintDescriptor({TLine(), r}), QStringLiteral("约束=2Ux=1Uz=1θz=0.5XZ=1"));

    TStagePlan p = TStagePlan::Fresh();
    p.Grid[1].SetCells(1, 1, QStringLiteral("3"));
    p.StageCount = 1;
    TLine first = GetLineFromTwoPoint({0, 0}, {2, 0});
    first.LineGroupUseType = 98;
    first.tag1 = 1000;
    const TOLines o = StoreStagePlan({TLine(), first}, p);
    EXPECT_EQ(o[1].tag1, 0);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("d2=")), 5);
    TStagePlan back = TStagePlan::Fresh();
    LoadStagePlan(o, back);
    EXPECT_EQ(back.Grid[1].Cells(1, 1), QStringLiteral("3"));
    EXPECT_EQ(back.Grid[1].Cells(2, 1), QStringLiteral("0"));
    EXPECT_EQ(back.Grid[1].ColCount(), 5);
    EXPECT_EQ(back.Grid[2].ColCount(), 4);

    // A first line of zero length has no copies to keep cells in.
    TLine dot = GetLineFromTwoPoint({1, 1}, {1, 1});
    EXPECT_EQ(StoreStagePlan({TLine(), dot}, p).size(), 2);
}

// A pasted block wider or longer than a plan holds (10000 stages, 10000
// columns) gives the message before anything is converted; the table stays.
TEST(StagePlan, APastedTableBeyondThePlanIsRefused)
{
    const QString wide = QStringLiteral("1") + QStringLiteral("\t1").repeated(99999) + QStringLiteral("\n");
    const QString longTable = QStringLiteral("1\t2\n").repeated(10001);
    for (const QString& text : {wide, longTable}) {
        TStringGridData grid = TStagePlan::Fresh().Grid[1];
        try {
            ImportStagePlanTable(grid, text);
            ADD_FAILURE() << "imported " << text.size() << " characters";
        } catch (const TarvolaError& e) {
            EXPECT_TRUE(e.message().startsWith("表格过大，无法导入")) << e.what();
        }
        EXPECT_EQ(grid.RowCount(), TStagePlan::Fresh().Grid[1].RowCount());
        EXPECT_EQ(grid.ColCount(), TStagePlan::Fresh().Grid[1].ColCount());
    }
    // At the limit the table takes every stage.
    TStringGridData grid = TStagePlan::Fresh().Grid[1];
    EXPECT_EQ(ImportStagePlanTable(grid, QStringLiteral("1\t2\n").repeated(10000)), 10000);
    EXPECT_EQ(grid.RowCount(), 10001);
    EXPECT_EQ(grid.Cells(2, 10000), QStringLiteral("2"));
}
