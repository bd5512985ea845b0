// The construction-monitoring object: the outline built from the design
// table, the record read back from an object moved on the page, and the
// camber, basket deformation and design elevation columns.
#include "monitoring/ShiGongConverter.h"
#include "PrintQString.h"

#include "alignment/VerticalSectionP.h"
#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "setout/RailwayProfile.h"
#include "tables/OlinesTables.h"

#include <gtest/gtest.h>

namespace {

// Rows of (stake, top, depth) with cambers 5·row and basket deformations row.
TStringGridData Design(const QList<std::array<const char*, 3>>& rows)
{
    TStringGridData g = MonitoringDesignGrid(int(rows.size()));
    for (int r = 1; r <= rows.size(); ++r) {
        for (int c = 0; c < 3; ++c)
            g.SetCells(c + 1, r, QString::fromLatin1(rows[r - 1][c]));
        g.SetCells(6, r, QString::number(5 * r));
        g.SetCells(7, r, QString::number(r));
    }
    return g;
}

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TOLines Outline(const TOLines& o)
{
    TOLines out = o;
    DeleteOlinesHiddenLines(out);
    return out;
}

const int kCols[4] = {10, 3, 3, 5};

} // namespace

TEST(MonitoringObject, OutlineFollowsTheStakesInAscendingOrder)
{
    // Typed in descending order: built from the smallest stake up.
    TStringGridData d = Design({{"20", "101", "3"}, {"10", "100.5", "4"}, {"0", "100", "5"}});
    const TOLines o = CreateZhuLiangJieDuanZdm(d);
    const TOLines lines = Outline(o);
    ASSERT_EQ(lines.size(), 8);
    const int vertical[7] = {0, 0, 1, 0, 0, 1, 1};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(V(lines[i + 1], "VERL="), vertical[i]) << i;
        EXPECT_EQ(lines[i + 1].LineGroupUseType, kConstructionMonitorKind);
        EXPECT_EQ(lines[i + 1].LineColor, 255);
    }
    EXPECT_EQ(V(lines[1], "SG="), 1);
    EXPECT_EQ(lines[1].ExtractPoint(0).X, 0);
    EXPECT_EQ(lines[2].ExtractPoint(0).Y, 95);  // bottom chord from Q(1)
    EXPECT_EQ(lines[3].ExtractPoint(1).Y, 100); // vertical from bottom to top
    // The table was put in stake order too; the cambers went with their rows.
    EXPECT_EQ(d.Cells(1, 1), QStringLiteral("0"));
    EXPECT_EQ(d.Cells(6, 1), QStringLiteral("15"));
    EXPECT_EQ(d.Cells(4, 3), QStringLiteral("98"));
    EXPECT_EQ(V(lines[3], "YGD1="), 15);
    // A vertical carries the basket deformation of the next section, the last its own.
    EXPECT_EQ(V(lines[3], "GuaLanBx="), 2);
    EXPECT_EQ(V(lines[7], "GuaLanBx="), 1);
    EXPECT_EQ(V(o[1], "jdCount="), 3);
    EXPECT_EQ(V(o[2], "d1="), 3);
}

TEST(MonitoringObject, EqualStakesKeepEveryRow)
{
    TStringGridData d = Design({{"10", "100", "4"}, {"0", "100", "4"}, {"10", "99", "3"}});
    const TOLines o = CreateZhuLiangJieDuanZdm(d);
    EXPECT_EQ(d.Cells(2, 1), QStringLiteral("100"));
    EXPECT_EQ(d.Cells(2, 2), QStringLiteral("100"));
    EXPECT_EQ(d.Cells(2, 3), QStringLiteral("99"));
    const TMonitoringRecord rec = LoadMonitoringObject(o, kCols);
    ASSERT_EQ(rec.Tables[0].RowCount(), 4);
    EXPECT_EQ(rec.Tables[0].Cells(3, 3), QStringLiteral("3"));
}

TEST(MonitoringObject, ReadBackFollowsTheMovedOutline)
{
    TMonitoringRecord rec;
    // The middle section has no depth and so no vertical line.
    rec.Tables[0] = Design({{"0", "100", "5"}, {"10", "100.5", "0"}, {"20", "101", "3"}});
    rec.Tables[1] = TStringGridData(5, 4);
    rec.Tables[1].SetCells(1, 3, QStringLiteral("0#+1#块"));
    rec.Tables[2] = TStringGridData(3, 5);
    rec.Tables[3] = TStringGridData(5, 3);
    rec.Settings.StageScale = 0.5;
    rec.Settings.DesignScale = 0.25;
    rec.Settings.ShowStakes = true;
    rec.Settings.BridgeName = QStringLiteral("清水河大桥");
    TOLines o = BuildMonitoringObject(rec);
    for (TLine& l : o)
        for (int p = 0; p < 2; ++p)
            l.SetPoint(p, {l.ExtractPoint(p).X + 10, l.ExtractPoint(p).Y});

    const TMonitoringRecord back = LoadMonitoringObject(o, kCols);
    ASSERT_EQ(back.Tables[0].RowCount(), 4);
    // Each row keeps its own section, the one without a vertical included.
    EXPECT_EQ(back.Tables[0].Cells(1, 1), QStringLiteral("10"));
    EXPECT_EQ(back.Tables[0].Cells(1, 2), QStringLiteral("20"));
    EXPECT_EQ(back.Tables[0].Cells(1, 3), QStringLiteral("30"));
    EXPECT_EQ(back.Tables[0].Cells(3, 2), QStringLiteral("0"));
    EXPECT_EQ(back.Tables[1].ColCount(), 5);
    EXPECT_EQ(back.Tables[1].Cells(1, 3), QStringLiteral("0#+1#块"));
    EXPECT_EQ(back.Settings.StageScale, 0.5);
    EXPECT_EQ(back.Settings.DesignScale, 0.25);
    EXPECT_TRUE(back.Settings.ShowStakes);
    EXPECT_EQ(back.Settings.BridgeName, QStringLiteral("清水河大桥"));
    EXPECT_EQ(back.Settings.SmallSide, QStringLiteral("小里程"));
    EXPECT_EQ(back.Settings.LargeSide, QStringLiteral("大里程"));
}

TEST(MonitoringObject, ConvertedOutlineGivesTheDesignTable)
{
    TStringGridData d = Design({{"0", "100", "4.2"}, {"12.3456", "101", "4.2"}});
    TOLines o = Outline(CreateZhuLiangJieDuanZdm(d));
    SetLineValue(o[1], QStringLiteral("Begin="), 100);
    const TMonitoringRecord rec = LoadMonitoringObject(o, kCols);
    ASSERT_EQ(rec.Tables[0].RowCount(), 3);
    EXPECT_EQ(rec.Tables[0].Cells(1, 2), QStringLiteral("12.346"));
    EXPECT_EQ(rec.Tables[0].Cells(2, 2), QStringLiteral("101"));
    EXPECT_EQ(rec.Tables[0].Cells(3, 2), QStringLiteral("4.2"));
}

TEST(MonitoringObject, SimplySupportedSpansHaveNoChordAcrossTheJoints)
{
    TStringGridData d =
        Design({{"0.6", "100", "2.8"}, {"32.5", "100.3", "2.8"}, {"32.7", "100.3", "3.2"}, {"64.6", "100.6", "3.2"}});
    const TOLines o = CreateZhuLiangJieDuanZdm(d, true);
    EXPECT_EQ(V(o[1], "JanZhiLiang="), 1);
    const TOLines lines = Outline(o);
    ASSERT_EQ(lines.size(), 9);
    // Per span: top, bottom, start vertical, end vertical.
    const int vertical[8] = {0, 0, 1, 1, 0, 0, 1, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(V(lines[i + 1], "VERL="), vertical[i]) << i;
    EXPECT_EQ(lines[2].ExtractPoint(1).X, 32.5);
    EXPECT_EQ(lines[5].ExtractPoint(0).X, 32.7);
    EXPECT_EQ(lines[6].ExtractPoint(0).Y, 100.3 - 3.2);
    const TMonitoringRecord back = LoadMonitoringObject(o, kCols);
    EXPECT_EQ(back.Settings.JanZhiLiang, 1);
    EXPECT_EQ(back.Tables[0].Cells(1, 3), QStringLiteral("32.7"));
}

TEST(MonitoringObject, BasketDeformationByWeightOrDepth)
{
    TStringGridData d = Design({{"0", "100", "3.0"}, {"5", "100", "4.5"}, {"10", "100", "6.0"}, {"15", "100", "6.0"}});
    d.SetCells(8, 1, QStringLiteral("1430"));
    d.SetCells(8, 2, QStringLiteral("2860"));
    SpreadBasketDeformation(d, 20, 2860);
    EXPECT_EQ(d.Cells(7, 1), QStringLiteral("10"));
    EXPECT_EQ(d.Cells(7, 2), QStringLiteral("20"));
    EXPECT_EQ(d.Cells(7, 3), QStringLiteral("0")); // no weight given
    // W 0: the second-largest distinct depth (4.5) is the reference.
    SpreadBasketDeformation(d, 20, 0);
    const char* expected[4] = {"13.3", "20", "26.7", "26.7"};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(d.Cells(7, r), QString::fromLatin1(expected[r - 1])) << r;
    // One depth only has no reference: refused, nothing written.
    TStringGridData one = Design({{"0", "100", "4"}, {"5", "100", "4"}});
    EXPECT_THROW(SpreadBasketDeformation(one, 20, 0), TarvolaError);
    EXPECT_EQ(one.Cells(7, 1), QStringLiteral("1"));

    CopyDesignCamber(d);
    EXPECT_EQ(d.Cells(6, 1), QString());
}

TEST(MonitoringObject, DesignElevationsFromTheProfile)
{
    TTextTable g{{"", "里程", "高程", "半径"}, {"1", "1000", "100", "0"}, {"2", "2000", "110", "0"}};
    const TOLines profile = CreateRailwayProfileOlines(g, {{"", "断链前里程", "断链长度"}}).Profile;
    TStringGridData d = Design({{"1000", "0", "4"}, {"1500.3", "0", "4"}});
    FillDesignElevations(d, profile);
    EXPECT_EQ(d.Cells(2, 1), QStringLiteral("100"));
    EXPECT_EQ(d.Cells(2, 2), QStringLiteral("105.003"));

    // A stake off the profile and an unusable ratio stop with a message,
    // leaving the table as it was.
    TStringGridData off = Design({{"1500", "7", "4"}, {"2500", "8", "4"}});
    EXPECT_THROW(FillDesignElevations(off, profile), TarvolaError);
    EXPECT_EQ(off.Cells(2, 1), QStringLiteral("7"));
    TOLines flat = profile;
    for (qsizetype i = 1; i < flat.size(); ++i)
        SetLineValue(flat[i], QStringLiteral("Ratio="), 0);
    EXPECT_THROW(FillDesignElevations(d, flat), TarvolaError);

    // The vertical section 创建纵断面 makes (kind 7647) gives the same heights.
    TOLines pts{TLine()};
    for (const auto& [k, h] : {std::pair{"1000", "100"}, std::pair{"2000", "110"}}) {
        TLine l = GetLineFromTwoPoint({0, 0}, {10, 0});
        for (const auto& [key, v] :
             {std::pair{"K=", k}, std::pair{"LenDis=", k}, std::pair{"H=", h}, std::pair{"R=", "0"}})
            Parse(l.lineStr, QString::fromLatin1(key), QString::fromLatin1(v));
        pts.append(l);
    }
    TVerticalSection v;
    v.SetTurningData(pts);
    TStringGridData e = Design({{"1000", "0", "4"}, {"1500.3", "0", "4"}});
    FillDesignElevations(e, v.SaveToOlines());
    EXPECT_EQ(e.Cells(2, 1), QStringLiteral("100"));
    EXPECT_EQ(e.Cells(2, 2), QStringLiteral("105.003"));
    TStringGridData beyond = Design({{"1500", "7", "4"}, {"2500", "8", "4"}});
    EXPECT_THROW(FillDesignElevations(beyond, v.SaveToOlines()), TarvolaError);
}

TEST(MonitoringObject, PastedRowsTurnChainagesIntoMetresAndKeepNames)
{
    const QList<QStringList> rows =
        MonitoringPasteRows(QStringLiteral("K12+345.6\t0#+1#块\t101.2\r\n\r\n \t \r\nDK1+200\t2#块\t\n\n"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("12345.6"), QStringLiteral("0#+1#块"), QStringLiteral("101.2")}));
    EXPECT_EQ(rows[1], (QStringList{QStringLiteral("1200"), QStringLiteral("2#块"), QString()}));
}
