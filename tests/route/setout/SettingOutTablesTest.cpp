// Coordinate and setting-out tables: survey axes, azimuths and setting-out
// angles, row order of stake tables, precision, types, and the title block.
#include "setout/SettingOutTables.h"

#include "setout/StakeBatch.h"
#include "stakes/StakeLine.h"

#include "ProjectFixture.h"
#include "RouteFixture.h"
#include "kernel/AngleText.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "tables/TableProcess.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace {

// North 100, then a right-hand curve of radius 100 about (100, 100).
TOLines StraightThenCurve()
{
    TLine a = Segment(0, 0, 0, 100);
    SetKeys(a, {{"tcType=", 49}, {"segCount=", 1}, {"LineEleCount=", 2}, {"lich0=", 0}, {"m0=", 0}});
    TLine c = Arc(0, 100, 100, 200, 100, 100, -100);
    SetKeys(c, {{"tcType=", 50}, {"segCount=", 1}});
    return Object({a, c});
}

TLine StakeAt(const TOLines& route, const TUserDefPoint& p, double length, bool right)
{
    double dir = 0;
    TLine s;
    CreateStakeLineAtPoint(p, route, dir, length, s);
    if (!right)
        return s;
    TLine r;
    FlipLineToOtherSide(s, r);
    return r;
}

// Radians of a "D°M′S″" text.
double Dms(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d+)°(\\d+)′([\\d.]+)″$"));
    const QRegularExpressionMatch m = re.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    return (m.captured(1).toDouble() + m.captured(2).toDouble() / 60 + m.captured(3).toDouble() / 3600) * M_PI / 180;
}

TTableObjectCells Cells(const TOLines& table)
{
    TTableObjectCells c;
    EXPECT_TRUE(ReadTableObjectCells(table, c));
    return c;
}

QStringList Texts(const TOLines& o)
{
    QStringList t;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].LineGroupUseType == kTextKind && !o[i].pageName.isEmpty())
            t << o[i].pageName;
    return t;
}

} // namespace

TEST(SettingOutTables, StationTableAxesAndAngles)
{
    TTextRows rows;
    const TOLines table = CreateStationSettingOutTableOlines(
        {TUserDefPoint(), {100, 0}, {-100, 0}, {3512.25, 4087.125}}, {QString(), "E", "W", "P"}, {0, 0}, {0, 100},
        QStringLiteral("一号桥"), rows);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[1][5], QStringLiteral(" 站点_测点方位角"));
    EXPECT_EQ(rows[2][1], QStringLiteral("1"));
    EXPECT_EQ(rows[2][2], QStringLiteral("E"));
    EXPECT_NEAR(Dms(rows[2][5]), M_PI / 2, 1e-9);
    EXPECT_NEAR(Dms(rows[2][6]), M_PI / 2, 1e-9);
    EXPECT_EQ(rows[2][7], QStringLiteral("100"));
    EXPECT_NEAR(Dms(rows[3][5]), 1.5 * M_PI, 1e-9);
    EXPECT_NEAR(Dms(rows[3][6]), 1.5 * M_PI, 1e-9);
    // 坐标X is the drawing Y (north), 坐标Y the drawing X.
    EXPECT_EQ(rows[4][3], QStringLiteral("4087.125"));
    EXPECT_EQ(rows[4][4], QStringLiteral("3512.25"));
    const TTableObjectCells c = Cells(table);
    EXPECT_EQ(c.Rows, 4);
    EXPECT_EQ(c.Cols, 7);
    EXPECT_EQ(c.Cells[3][3], QStringLiteral("3512.25"));
    const QStringList texts = Texts(table);
    EXPECT_TRUE(texts.contains(QStringLiteral("项目名称：一号桥")));
    EXPECT_TRUE(texts.contains(QStringLiteral("计算：")));
    EXPECT_TRUE(texts.contains(QStringLiteral("复核：")));
    // Empty input: the header row alone.
    TTextRows none;
    EXPECT_EQ(Cells(CreateStationSettingOutTableOlines({TUserDefPoint()}, {}, {0, 0}, {0, 1}, QString(), none)).Rows,
              1);
}

TEST(SettingOutTables, StakeTableRowsOrderAndPrecision)
{
    ProgramProjectScope project;
    ClearMylinesStore();
    TWindowData& w = project.Page();
    w.workLine = TLine();
    const TOLines route = StraightThenCurve();
    TLine centreOnly = StakeAt(route, {0, 40}, 5, false);
    SetKeys(centreOnly, {{"ZHONG=", 1}});
    const TOLines stakes{TLine(), StakeAt(route, {0, 60}, 6, false), centreOnly, StakeAt(route, {0, 60}, 4, true)};

    const TStakeTableResult t = CreateStakeSettingOutTableOlines(stakes, {0, 0}, {0, 100}, 0);
    EXPECT_EQ(GetLineValue(w.workLine, QStringLiteral("JinDu=")), 4);
    ASSERT_EQ(t.RowCount, 5);
    EXPECT_EQ(t.ColCount, 6);
    EXPECT_EQ(t.Rows[2][1], QStringLiteral("K0+40.000 中"));
    EXPECT_EQ(t.Rows[3][1], QStringLiteral("K0+60.000 中"));
    EXPECT_EQ(t.Rows[4][1], QStringLiteral("K0+60.000边右4"));
    EXPECT_EQ(t.Rows[5][1], QStringLiteral("K0+60.000边左6"));
    EXPECT_EQ(t.Rows[5][2], QStringLiteral("60"));
    EXPECT_EQ(t.Rows[5][3], QStringLiteral("-6"));
    EXPECT_EQ(t.Rows[5][4], QString());
    // The right side point (4, 60) seen from the station, turned clockwise from north.
    EXPECT_NEAR(Dms(t.Rows[4][5]), M_PI / 2 - std::atan2(60, 4), 1e-5);
    EXPECT_EQ(t.Rows[4][6], QStringLiteral("60.1332"));
    EXPECT_TRUE(t.Drawn.isEmpty());
    EXPECT_EQ(GetMylinesGroupCount(), 0);

    // The numbered table: the centre-only stake gets its side row too.
    const TStakeTableResult n = CreateNumberedStakeTableOlines(stakes, {0, 0}, {kNoBackSight, kNoBackSight}, 0);
    ASSERT_EQ(n.RowCount, 6);
    EXPECT_EQ(n.ColCount, 7);
    EXPECT_EQ(n.Rows[3][1], QStringLiteral("2"));
    EXPECT_EQ(n.Rows[3][2], QStringLiteral("      边左:5"));
    for (qsizetype r = 2; r < n.Rows.size(); ++r) {
        EXPECT_EQ(n.Rows[r][6], QString()) << r;
        EXPECT_EQ(n.Rows[r][7], QString()) << r;
    }

    // Type 2: five columns, no side rows, drawn and appended.
    const TStakeTableResult d = CreateNumberedStakeTableOlines(stakes, {0, 0}, {0, 100}, 2);
    EXPECT_EQ(d.ColCount, 5);
    EXPECT_EQ(d.RowCount, 3);
    EXPECT_EQ(d.Rows[1], QStringList({QString(), " 序号", " 桩号", " 坐标X  ", " 坐标Y  ", " 切线方位"}));
    EXPECT_EQ(Cells(d.Drawn).Cols, 5);
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    ClearMylinesStore();
}

TEST(SettingOutTables, StakeCoordinatesAgreeWithTheRoute)
{
    ProgramProjectScope project;
    SetLineValue(project.Page().workLine, QStringLiteral("JinDu="), 8);
    const TOLines route = StraightThenCurve();
    // 50 m into the curve: the centre point and the side point 7 m left,
    // computed from the circle.
    const double a = 0.5;
    const TUserDefPoint c{100 - 100 * std::cos(a), 100 + 100 * std::sin(a)};
    const TUserDefPoint left{100 - 107 * std::cos(a), 100 + 107 * std::sin(a)};
    const TOLines stakes{TLine(), StakeAt(route, c, 7, false)};
    const TStakeTableResult t = CreateStakeSettingOutTableOlines(stakes, {10, 10}, {10, 50}, 3);
    ASSERT_EQ(t.RowCount, 2);
    EXPECT_NEAR(t.Rows[2][2].toDouble(), c.Y, 1e-6);
    EXPECT_NEAR(t.Rows[2][3].toDouble(), c.X, 1e-6);
    EXPECT_NEAR(Dms(t.Rows[2][4]), a, 1e-5);
    EXPECT_NEAR(t.Rows[2][6].toDouble(), std::hypot(c.X - 10, c.Y - 10), 1e-3);
    const TStakeTableResult s = CreateStakeSettingOutTableOlines(stakes, {10, 10}, {10, 50}, 0);
    ASSERT_EQ(s.RowCount, 3);
    EXPECT_NEAR(s.Rows[3][2].toDouble(), left.Y, 1e-6);
    EXPECT_NEAR(s.Rows[3][3].toDouble(), left.X, 1e-6);
}

TEST(SettingOutTables, PointTablesAndTitleBlock)
{
    ProgramProjectScope project;
    ClearMylinesStore();
    const TOLines t = CreatePointElevationTableOlines({50, 50}, {TUserDefPoint(), {3512.25, 4087.125}, {1, 2}},
                                                      {TUserDefPoint(), {12.5, 0}, {13, 0}});
    const TTableObjectCells c = Cells(t);
    ASSERT_EQ(c.Rows, 3);
    EXPECT_EQ(c.Cells[1], QStringList({"1", "4087.125", "3512.25", "12.5"}));
    EXPECT_EQ(GetMylinesGroupCount(), 1);

    TOLines north = NorthStraight(200);
    SetKeys(north[1], {{"lich0=", 1}, {"m0=", 0}});
    const TLine stake = StakeAt(north, {0, 20}, 3.25, false);
    TOLines control = CreateControlStakeSymbol({5, 6}, 1);
    control[1].lineStr += QStringLiteral("<A1>");
    TOLines mark = Object({Segment(7, 8, 9, 9)}, kPointAnnotationKind);
    TOLines text = Object({Segment(0, 0, 1, 1)}, kTextKind);
    const TOLines s = CreateSelectedPointTableOlines({0, 0}, {TOLines(), {TLine(), stake}, control, mark, text});
    const TTableObjectCells sc = Cells(s);
    ASSERT_EQ(sc.Rows, 5);
    EXPECT_EQ(sc.Cells[1], QStringList({"1", "K1+20.000(中桩)", "20", "0"}));
    EXPECT_EQ(sc.Cells[2], QStringList({"2", "      边左:3.25", "20", "-3.25"}));
    EXPECT_EQ(sc.Cells[3][1], QStringLiteral("A1"));
    EXPECT_EQ(sc.Cells[3][2], QStringLiteral("6"));
    EXPECT_EQ(sc.Cells[4][1], QStringLiteral("点位标注"));

    // Screen-fixed title block: 16 pixels above the table at scale 2.
    TDrawContext ctx;
    ctx.Scale = 2;
    DrawContextScope scope(ctx);
    const TOLines block = AddTableTitleAndSignatures(QStringLiteral("平差成果表"), s);
    const QStringList texts = Texts(block);
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], QStringLiteral("平差成果表"));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("日期：")));
    EXPECT_EQ(texts.mid(2), QStringList({"计算：", "复核："}));
    ClearMylinesStore();
}
