// Settlement campaigns: the object round trip, the campaign order on the
// page, the series of one point with "接管", and the settlement text file.
#include "settlement/ChenJiangPCalc.h"
#include "PrintQString.h"

#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "persist/AnsiTextFile.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A campaign object at x of (name, elevation, remark) rows on one date.
TOLines Campaign(double x, const QString& date, const QList<QStringList>& rows)
{
    TSettlementCampaign c;
    c.Table = TStringGridData(6, int(rows.size()) + 1);
    for (int r = 1; r <= rows.size(); ++r) {
        c.Table.SetCells(1, r, rows[r - 1].value(0));
        c.Table.SetCells(2, r, date);
        c.Table.SetCells(3, r, QStringLiteral("08:30:00"));
        c.Table.SetCells(4, r, rows[r - 1].value(1));
        c.Table.SetCells(5, r, rows[r - 1].value(2));
    }
    c.Date = date;
    c.Time = QStringLiteral("08:30:00");
    c.Count = int(rows.size());
    return BuildSettlementObject(c, TLine(), {x, 0});
}

QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(SettlementCampaign, ObjectKeepsItsTableDateTimeAndCountUnderTheSymbol)
{
    const TOLines o = Campaign(5, QStringLiteral("2026/03/01"), {{"P1", "10.1234", ""}, {"P2", "11.5", "接管"}});
    for (qsizetype i = 1; i < o.size(); ++i)
        EXPECT_EQ(o[i].LineGroupUseType, kSettlementProcessKind) << i;
    EXPECT_DOUBLE_EQ(o[1].ExtractPoint(0).X, 5);
    EXPECT_EQ(GetLineAngleBracketText(o[1]), QStringLiteral("2026/03/01"));
    EXPECT_EQ(GetLineBraceText(o[1]), QStringLiteral("08:30:00"));
    EXPECT_DOUBLE_EQ(GetLineValue(o[1], QStringLiteral("D1=")), 2);
    const TSettlementCampaign back = LoadSettlementCampaign(o);
    EXPECT_EQ(back.Count, 2);
    ASSERT_EQ(back.Table.RowCount(), 3);
    EXPECT_EQ(back.Table.Cells(0, 2), QStringLiteral("   2"));
    EXPECT_EQ(back.Table.Cells(1, 2), QStringLiteral("P2"));
    EXPECT_EQ(back.Table.Cells(4, 1), QStringLiteral("10.1234"));
    EXPECT_EQ(back.Table.Cells(5, 2), QStringLiteral("接管"));
}

// A blank row or cell is stored as typed: stored as "0" it would read back
// as a point named 0 observed at 0 m.
TEST(SettlementCampaign, BlankCellsStayBlank)
{
    const TSettlementCampaign back =
        LoadSettlementCampaign(Campaign(5, QStringLiteral("2026/03/01"), {{"P1", "10.1234", ""}, {"", "", ""}}));
    ASSERT_EQ(back.Table.RowCount(), 3);
    EXPECT_EQ(back.Table.Cells(5, 1), QString());
    for (int c : {1, 4, 5})
        EXPECT_EQ(back.Table.Cells(c, 2), QString()) << c;
}

TEST(SettlementCampaign, CampaignsRunLeftToRightAndKeepPageOrderAtOnePlace)
{
    const TOLines c = Campaign(30, QStringLiteral("2026/03/20"), {{"P1", "9.990"}});
    const TOLines a = Campaign(10, QStringLiteral("2026/03/01"), {{"P1", "10.000"}, {"P2", "5.0"}});
    const TOLines b1 = Campaign(20, QStringLiteral("2026/03/10"), {{"P1", "9.995"}});
    const TOLines b2 = Campaign(20 + 5e-5, QStringLiteral("2026/03/11"), {{"P3", "7"}, {"P1", "9.994"}});
    const QList<TOLines> order = GetArranged1616OlinesSet({TOLines(), c, b1, a, b2});
    ASSERT_EQ(order.size(), 4);
    QStringList dates;
    for (const TOLines& o : order)
        dates << GetLineAngleBracketText(o[1]);
    EXPECT_EQ(dates, (QStringList{"2026/03/01", "2026/03/10", "2026/03/11", "2026/03/20"}));
    EXPECT_EQ(ExtractCeDianData({c, a, b2}), (QStringList{"P1", "P2", "P3"}));

    const TStringGridData g = ExtractPointSeries(order, QStringLiteral("P1"));
    ASSERT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("2026/03/01"));
    EXPECT_EQ(g.Cells(3, 4), QStringLiteral("9.990"));
    const TSettlementSeries s = BuildSettlementSeries(g);
    EXPECT_NEAR(s.ChenJiangArray[4], -10, 1e-9);
    EXPECT_EQ(s.DateArray[3], 10);
    EXPECT_EQ(s.DateArray[4], 19);
}

TEST(SettlementCampaign, TakeOverTypedInACampaignContinuesTheCurveWithoutAJump)
{
    // P1 sinks 5 mm, is re-established 2 m higher, then sinks 3 mm more.
    const QList<TOLines> order = {Campaign(0, QStringLiteral("2026/01/01"), {{"P1", "10.000"}, {"P1", "10.000"}}),
                                  Campaign(1, QStringLiteral("2026/01/11"), {{"P1", "9.995"}}),
                                  Campaign(2, QStringLiteral("2026/01/21"), {{"P1", "11.995", "接管"}}),
                                  Campaign(3, QStringLiteral("2026/01/31"), {{"P1", "11.992"}})};
    const TSettlementSeries s = BuildSettlementSeries(ExtractPointSeries(order, QStringLiteral("P1")));
    ASSERT_EQ(s.Count(), 5); // the point twice in the first campaign gives two rows
    const double expected[6] = {0, 0, 0, -5, -5, -8};
    for (int r = 1; r <= 5; ++r)
        EXPECT_NEAR(s.ChenJiangArray[r], expected[r], 1e-9) << r;
    EXPECT_EQ(s.DateArray[5], 30);
}

TEST(SettlementCampaign, FileRowsKeepFiveFieldsAndBadRowsAreNamed)
{
    const TStringGridData g = SettlementRowsFromLines(
        {QStringLiteral(" A , 2026/02/01 , 20.5"), QString(), QStringLiteral("A,2026/02/05,20.49,接管,x,y,z")});
    ASSERT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("A"));
    EXPECT_EQ(g.Cells(4, 1), QString());
    EXPECT_EQ(g.Cells(4, 2), QStringLiteral("接管"));
    EXPECT_EQ(g.Cells(5, 2), QStringLiteral("x"));
    EXPECT_EQ(g.ColCount(), 6);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("沉降.txt"));
    WriteTextFileLines(path, {QStringLiteral("点甲,2026/02/01,20.5"), QStringLiteral("点甲,2026/02/03,20.497")});
    const TStringGridData f = ReadSettlementFile(path);
    EXPECT_EQ(f.Cells(1, 2), QStringLiteral("点甲"));
    EXPECT_NEAR(BuildSettlementSeries(f).ChenJiangArray[2], -3, 1e-9);
    EXPECT_FALSE(ErrorOf([&] { ReadSettlementFile(dir.filePath(QStringLiteral("无.txt"))); }).isEmpty());

    EXPECT_EQ(ErrorOf([] { BuildSettlementSeries(SettlementRowsFromLines({})); }),
              QStringLiteral("没有沉降观测数据，请先提取或打开数据！"));
    EXPECT_EQ(ErrorOf([] { BuildSettlementSeries(SettlementRowsFromLines({QStringLiteral("A,2026/02/01,x")})); }),
              QStringLiteral("第1行的高程“x”不是数字！"));
    EXPECT_EQ(ErrorOf([] { BuildSettlementSeries(SettlementRowsFromLines({QStringLiteral("A,明天,1")})); }),
              QStringLiteral("第1行的日期“明天”无法识别！"));
}
