// Stress workbooks of the monitoring record: σ from the reference reading,
// the sheet layouts of the three tables and the per-point series.
#include "monitoring/StressTables.h"
#include "PrintQString.h"

#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

// Points 1..3 with reference 100; stage rows of readings.
TStringGridData Readings(const QList<QStringList>& stages)
{
    TStringGridData t(5, 4 + int(stages.size()));
    for (int k = 1; k <= 3; ++k) {
        t.SetCells(k + 1, 1, QStringLiteral("顶板"));
        t.SetCells(k + 1, 2, QStringLiteral("S%1").arg(k));
        t.SetCells(k + 1, 3, QStringLiteral("100"));
    }
    t.SetCells(1, 3, QStringLiteral("初始读数"));
    for (int j = 0; j < stages.size(); ++j)
        for (int c = 0; c < stages[j].size(); ++c)
            t.SetCells(c + 1, j + 4, stages[j][c]);
    return t;
}

const QDate kToday(2026, 12, 28);

bool Empty(const TWorkSheet& s, int r, int c)
{
    const TCell* cell = s.Find(r, c);
    return !cell || cell->Kind == TCellKind::Empty;
}

} // namespace

TEST(StressTables, StressFromTheReferenceReading)
{
    EXPECT_DOUBLE_EQ(MonitoringStress(300, 100), 6.9);
    EXPECT_DOUBLE_EQ(MonitoringStress(100, 100), 0);
    EXPECT_DOUBLE_EQ(MonitoringStress(0, 100), 0);
    EXPECT_DOUBLE_EQ(MonitoringStress(-100, 100), -6.9);
}

TEST(StressTables, StrainAndStressTableFillsTwoRowsPerStage)
{
    const TWorkbook b = BuildStressWorkbook(Readings({{"0#块", "300", "100", "0"}, {"1#块", "400", "", "200"}}),
                                            TStressTableKind::StrainAndStress, kToday);
    const TWorkSheet& s = b.Sheets[0];
    EXPECT_EQ(s.RowCount(), 8);
    EXPECT_EQ(s.ColCount(), 6);
    EXPECT_EQ(s.Text(0, 3), QStringLiteral("1"));
    EXPECT_EQ(s.Text(3, 5), QStringLiteral("100"));
    EXPECT_EQ(s.Text(4, 1), QStringLiteral("0#块"));
    EXPECT_EQ(s.Text(4, 2), QStringLiteral("应变值"));
    EXPECT_EQ(s.Text(5, 2), QStringLiteral("应力（MPa）"));
    EXPECT_EQ(s.Find(5, 3)->Number, 6.9);
    EXPECT_EQ(s.Find(5, 4)->Number, 0);
    EXPECT_EQ(s.Find(5, 5)->Number, 0); // a reading of 0
    EXPECT_TRUE(Empty(s, 7, 4));        // not measured yet
    EXPECT_EQ(s.Find(7, 5)->Number, 3.5);
    EXPECT_TRUE(s.Merges.contains(TCellRange{6, 0, 7, 0}));
    EXPECT_TRUE(s.Page.CenterHeader.endsWith(QStringLiteral("2026/12/28")));
}

TEST(StressTables, StressTableKeepsTheReferenceRowBelowTheTexts)
{
    const TWorkbook b = BuildStressWorkbook(Readings({{"0#+1#块", "300", "100", "0"}, {"2#块", "400", "300", "200"}}),
                                            TStressTableKind::Stress, kToday);
    const TWorkSheet& s = b.Sheets[0];
    // The texts and the reference stay; the first stage is measured from it.
    EXPECT_EQ(s.Text(1, 3), QStringLiteral("顶板"));
    EXPECT_EQ(s.Text(2, 3), QStringLiteral("S1"));
    EXPECT_EQ(s.Text(3, 3), QStringLiteral("100"));
    EXPECT_EQ(s.Text(4, 0), QStringLiteral("4"));
    EXPECT_EQ(s.Text(4, 1), QStringLiteral("0#+1#块"));
    EXPECT_EQ(s.Find(4, 3)->Number, 6.9);
    EXPECT_EQ(s.Find(5, 4)->Number, 6.9);
    EXPECT_EQ(s.RowCount(), 6);
}

TEST(StressTables, ChartSeriesLeaveOutZeroStresses)
{
    const TWorkbook b =
        BuildStressWorkbook(Readings({{"1", "300", "100", "0"}, {"2", "0", "100", "400"}, {"3", "500", "100", "0"}}),
                            TStressTableKind::Chart, kToday);
    const TWorkSheet& s = b.Sheets[0];
    EXPECT_EQ(s.Text(3, 0), QStringLiteral("3"));
    EXPECT_EQ(s.Text(3, 2), QStringLiteral("应力值(MPa)"));
    const TWorkSheet& series = b.Sheets[1];
    // Point 2 never moves: point 3's series takes its column.
    EXPECT_EQ(series.ColCount(), 2);
    EXPECT_EQ(series.Text(0, 0), QStringLiteral("顶板; 编号:S1(MPa)"));
    EXPECT_EQ(series.Find(1, 0)->Number, 6.9);
    EXPECT_EQ(series.Find(2, 0)->Number, 13.8);
    EXPECT_TRUE(Empty(series, 3, 0));
    EXPECT_EQ(series.Text(0, 1), QStringLiteral("顶板; 编号:S3(MPa)"));
    EXPECT_EQ(series.Find(1, 1)->Number, 10.4);
}

TEST(StressTables, UnusableReadingsAreRefused)
{
    EXPECT_THROW(BuildStressWorkbook(Readings({{"1", "abc", "100", "0"}}), TStressTableKind::Stress, kToday),
                 TarvolaError);
    TStringGridData t = Readings({{"1", "300", "100", "0"}});
    t.SetCells(2, 3, QString());
    EXPECT_THROW(BuildStressWorkbook(t, TStressTableKind::Stress, kToday), TarvolaError);
}
