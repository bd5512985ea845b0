#include "RouteFixture.h"

#include "alignment/BrokenLinkP.h"
#include "profile/DuanLianTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TStringGridData Equations(const QList<QStringList>& rows)
{
    TStringGridData g(3, int(rows.size()) + 1);
    g.SetCells(0, 0, QStringLiteral("序号"));
    g.SetCells(1, 0, QStringLiteral("断链（等号）前桩号"));
    g.SetCells(2, 0, QStringLiteral("断链（等号）后桩号"));
    for (int r = 0; r < rows.size(); ++r) {
        g.SetCells(0, r + 1, QString::number(r + 1));
        g.SetCells(1, r + 1, rows[r][0]);
        g.SetCells(2, r + 1, rows[r][1]);
    }
    return g;
}

QList<TLine> DataLines(const TOLines& o)
{
    QList<TLine> out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetString(o[i].lineStr, QStringLiteral("LineType=")) == QLatin1String("2"))
            out.append(o[i]);
    return out;
}

QString Key(const TLine& l, const char* key)
{
    return GetString(l.lineStr, QString::fromLatin1(key), QStringLiteral("-"));
}

} // namespace

TEST(DuanLianTable, EquationsAreStoredForTheChainageConverter)
{
    TStringGridData g = Equations({{"1000", "950"}, {"2000", "2010"}});
    const TOLines o = BuildDuanLianObject(g, QStringLiteral("断链1"), QStringLiteral("1"));
    const QList<TLine> data = DataLines(o);
    ASSERT_EQ(data.size(), 2);
    EXPECT_EQ(Key(data[0], "IsChangLian="), QStringLiteral("0"));
    EXPECT_EQ(Key(data[0], "dK="), QStringLiteral("50.000000000000000"));
    EXPECT_EQ(Key(data[0], "SumdK="), QStringLiteral("0.000000000000000"));
    EXPECT_EQ(Key(data[0], "SumdK1="), QStringLiteral("40.000000000000000"));
    EXPECT_EQ(Key(data[1], "IsChangLian="), QStringLiteral("-1"));
    EXPECT_EQ(Key(data[1], "K1="), QStringLiteral("2000.000000000000000"));
    EXPECT_EQ(Key(data[1], "dK="), QStringLiteral("-10.000000000000000"));
    EXPECT_EQ(Key(data[1], "SumdK="), QStringLiteral("50.000000000000000"));
    EXPECT_EQ(Key(data[1], "SumdK1="), QStringLiteral("-"));
    EXPECT_TRUE(data[0].lsDeleted);
    EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("Name=")), QStringLiteral("断链1"));
    EXPECT_EQ(GetString(o[1].lineStr, QStringLiteral("ID=")), QStringLiteral("1"));
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (o[i].LineGroupUseType != kTextKind && o[i].LineGroupUseType != kArrowKind) {
            EXPECT_EQ(o[i].LineGroupUseType, kChainBreakKind);
        }
    }

    // The converter reads the table: 1000 before the long chain is 1000 m,
    // the repeated 1000 after it 1050 m.
    const TBrokenLink br = TBrokenLink::CreateFromDuanLianObject(o);
    EXPECT_DOUBLE_EQ(br.GetNotBrokenLinkK(QStringLiteral("1000"), 0), 1000);
    EXPECT_DOUBLE_EQ(br.GetNotBrokenLinkK(QStringLiteral("#1000"), 0), 1050);

    // The drawn table comes back as the grid it was made from.
    TStringGridData back;
    ASSERT_TRUE(LoadDuanLianGrid(o, back));
    EXPECT_EQ(back.RowCount(), 3);
    EXPECT_EQ(back.Cells(1, 0), QStringLiteral("断链（等号）前桩号"));
    EXPECT_EQ(back.Cells(2, 2), QStringLiteral("2010"));
    EXPECT_EQ(back.Cells(0, 1), QStringLiteral("1"));
}

TEST(DuanLianTable, DefaultRowAndBadCells)
{
    TStringGridData g = Equations({{"0", ""}});
    const QList<TLine> data = DataLines(BuildDuanLianObject(g, QStringLiteral("a"), QStringLiteral("2")));
    ASSERT_EQ(data.size(), 1);
    for (const char* k : {"K1=", "K2=", "dK=", "SumdK=", "SumdK1="})
        EXPECT_EQ(Key(data[0], k), QStringLiteral("0.000000000000000")) << k;
    EXPECT_EQ(Key(data[0], "IsChangLian="), QStringLiteral("-"));
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("0"));

    TStringGridData bad = Equations({{"K1+000", "950"}});
    EXPECT_THROW(BuildDuanLianObject(bad, QStringLiteral("a"), QStringLiteral("2")), TarvolaError);
}

TEST(DuanLianTable, NamesAndIdsOfTheProject)
{
    TStringGridData g = Equations({{"0", "0"}});
    const TOLines first = BuildDuanLianObject(g, QStringLiteral("断链1"), QStringLiteral("1"));
    const TOLines third = BuildDuanLianObject(g, QStringLiteral("断链3"), QStringLiteral("2"));
    PagesScope pages({TOLinesSet{TOLines(), first, third}});
    EXPECT_EQ(NewDuanLianName(), QStringLiteral("断链2"));
    EXPECT_EQ(NewDuanLianId(), QStringLiteral("3"));

    auto message = [](const QString& name, const TOLines& editing) {
        try {
            CheckDuanLianName(name, editing);
        } catch (const TarvolaError& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(message(QStringLiteral("   "), {}), QStringLiteral("断链名称不能为空，请输入！"));
    EXPECT_EQ(message(QStringLiteral("断链3"), {}),
              QStringLiteral("断链名称：断链3\r在该工程中已经存在，请选择其他名称！"));
    EXPECT_EQ(message(QStringLiteral("断链3"), third), QString()); // its own name
    EXPECT_EQ(message(QStringLiteral(" 断链3 "), {}), QString());
}
