// The bar schedule of the selected bars: rows, the per-diameter summary,
// where the two tables go and the refusals that leave the page unchanged.
#include "sections/GjSchedule.h"

#include "sections/GjData.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "tables/TableProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A straight bar of the given plain length on the page, selected or not.
void AddBar(const QString& name, double d, double count, double length, bool selected, double hook = 0)
{
    TGjData data;
    InitGjData(data);
    data.numbering = name;
    data.gjD = d;
    data.gjCount = count;
    data.guJin = hook > 0 ? 1 : 0;
    data.GuJinExtL = hook;
    TOLines bar{TLine{}, GetLineFromTwoPoint({0, 0}, {length, 0})};
    SetGjDataOfOlines(bar, data);
    AppendOlinesToMylines(bar);
    const int group = GetLastOlinesOfMylines()[1].LineGroupXh;
    for (int i = 1; i <= GetMylinesLineCount(); ++i)
        if (Mylines().Lines[i].LineGroupXh == group)
            Mylines().Lines[i].lsSelected = selected;
}

TOLinesSet Tables() { return GetMylinesOlinesSetOfUseType(kTableKind); }

TTableObjectCells Cells(const TOLines& table)
{
    TTableObjectCells c;
    EXPECT_TRUE(ReadTableObjectCells(table, c));
    return c;
}

// The extent of the ruled grid (red lines) of a table object.
TOlinesLimit GridLimit(const TOLines& table)
{
    TOLines grid{TLine{}};
    for (qsizetype i = 1; i < table.size(); ++i)
        if (table[i].LineColor == 255)
            grid.append(table[i]);
    return GetOlinesLimit(grid);
}

// Weight in kg of count bars of length l (m) and diameter d (m), steel 7850 kg/m³.
double Kg(double count, double l, double d) { return count * l * std::numbers::pi * d * d / 4 * 7850; }

class GjSchedule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearMylinesStore();
        DrawContext().FontShowMode.Size = 0.5;
    }
    void TearDown() override { ClearMylinesStore(); }
    DrawContextScope view{TDrawContext{}};
};

} // namespace

TEST_F(GjSchedule, RowsOrderedByNumberWithHooksAndASummaryPerDiameter)
{
    AddBar(QStringLiteral("N2"), 0.02, 2, 5.0, true);
    AddBar(QStringLiteral("N3"), 0.016, 1, 5.0, true, 0.2);
    AddBar(QStringLiteral("N1"), 0.02, 2, 5.0, true);
    AddBar(QStringLiteral("N9"), 0.032, 1, 5.0, false); // not selected: not scheduled
    TCalcWarnings warnings;
    ASSERT_TRUE(PlaceGjScheduleOfSelectedBars(MeasuringCanvas(), {10, 20}));
    EXPECT_TRUE(warnings.IsEmpty());

    const TOLinesSet tables = Tables();
    ASSERT_EQ(tables.size() - 1, 2);
    const TTableObjectCells main = Cells(tables[1]);
    ASSERT_EQ(main.Rows, 4);
    EXPECT_EQ(main.Cells[0],
              (QStringList{QStringLiteral(" 编号"), QStringLiteral(" 直径(mm)"), QStringLiteral("单根长(cm)"),
                           QStringLiteral(" 根数"), QStringLiteral(" 总长"), QStringLiteral(" 重量(kg)")}));
    // 2 × 5.0 m × π·0.02²/4 × 7850 kg/m³ = 24.66 kg.
    ASSERT_NEAR(Kg(2, 5.0, 0.02), 24.66, 0.01);
    const QStringList n1{QStringLiteral("N1"), QStringLiteral("Φ20"),  QStringLiteral("500"),
                         QStringLiteral("2"),  QStringLiteral("1000"), QStringLiteral("24.7")};
    QStringList n2 = n1;
    n2[0] = QStringLiteral("N2");
    EXPECT_EQ(main.Cells[1], n1);
    EXPECT_EQ(main.Cells[2], n2);
    // Two hooks of 0.2 m: 5.4 m, 1 × 5.4 × π·0.016²/4 × 7850 = 8.52 kg.
    EXPECT_EQ(main.Cells[3], (QStringList{QStringLiteral("N3"), QStringLiteral("Φ16"), QStringLiteral("540"),
                                          QStringLiteral("1"), QStringLiteral("540"), QStringLiteral("8.5")}));

    const TTableObjectCells summary = Cells(tables[2]);
    ASSERT_EQ(summary.Rows, 1);
    EXPECT_EQ(summary.Cells[0].value(0), QStringLiteral(" 总计"));
    const double total = 2 * Kg(2, 5.0, 0.02) + Kg(1, 5.4, 0.016);
    EXPECT_EQ(summary.Cells[0].value(1),
              QStringLiteral("φ20：49.3(kg);φ16：8.5(kg); 总重:%1(kg)").arg(std::round(total * 10) / 10));

    // The main table hangs from the clicked point, the summary directly below:
    // 4 rows of 1.6 s, then one of 3 s, s = 0.5; 50 s wide.
    const TOlinesLimit a = GridLimit(tables[1]), b = GridLimit(tables[2]);
    EXPECT_NEAR(a.MinX, 10, 1e-9);
    EXPECT_NEAR(a.MaxY, 20, 1e-9);
    EXPECT_NEAR(a.MinY, 20 - 4 * 0.8, 1e-9);
    EXPECT_NEAR(a.MaxX, 10 + 50 * 0.5, 1e-9);
    EXPECT_NEAR(b.MaxY, a.MinY, 1e-9);
    EXPECT_NEAR(b.MinY, a.MinY - 1.5, 1e-9);
    EXPECT_NEAR(b.MaxX, a.MaxX, 1e-9);
}

TEST_F(GjSchedule, RefusalsLeaveThePageUnchanged)
{
    struct Case
    {
        const char* what;
        std::function<void()> page;
        const char* message; // nullptr: no message at all
    };
    const Case cases[] = {
        {"two bars named N1",
         [] {
             AddBar(QStringLiteral("N1"), 0.02, 2, 5.0, true);
             AddBar(QStringLiteral("N1"), 0.016, 2, 3.0, true);
         },
         "所选择钢筋有相同的钢筋编号，计算失败！"},
        {"only a tendon line selected",
         [] {
             AddBar(QStringLiteral("N1"), 0.02, 2, 5.0, false);
             TLine other = GetLineFromTwoPoint({0, 1}, {1, 1});
             other.LineGroupUseType = kTendonKind; // no "gjType=" 1: a tendon
             AppendOlinesToMylines({TLine{}, other});
             Mylines().Lines[GetMylinesLineCount()].lsSelected = true;
         },
         "没有选择钢筋，计算失败！"},
        {"nothing selected", [] { AddBar(QStringLiteral("N1"), 0.02, 2, 5.0, false); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMylinesStore();
        c.page();
        const int lines = GetMylinesLineCount();
        TCalcWarnings warnings;
        EXPECT_FALSE(PlaceGjScheduleOfSelectedBars(MeasuringCanvas(), {0, 0}));
        EXPECT_EQ(GetMylinesLineCount(), lines);
        if (c.message)
            EXPECT_EQ(warnings.Texts(), QStringList{QString::fromUtf8(c.message)});
        else
            EXPECT_TRUE(warnings.IsEmpty());
    }
}
