#include "alignment/VerticalSectionUpgrade.h"
#include "alignment/VerticalSectionP.h"
#include "ProjectFileFixture.h"
#include "RouteFixture.h"

#include "project/ProjectUpgrades.h"
#include "records/CalcWarnings.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"
#include "tables/StringGridData.h"

#include <gtest/gtest.h>

namespace {

// Generator of the vertical profile of project files of version 0: the
// settings in numeric form on the first line of type 1, the grade points
// (kilometres, metres, elevation, radius) in cell table 1 and the ground
// points in cell table 2.
TOLines OldProfile(double ratio, int breakId, const QList<QStringList>& grade, const QList<QStringList>& ground)
{
    TLine head = Segment(0, 0, 100, 0);
    SetDelimited(head, {{"LineType=", QStringLiteral("1")}});
    SetKeys(head, {{"Ratio=", ratio}, {"gdx=", 7}, {"gdy=", 7}, {"DuanLianID=", double(breakId)}});
    TOLines o{TLine(), head};
    int table = 1;
    for (const auto& rows : {grade, ground}) {
        TStringGridData g(5, int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                g.SetCells(c + 1, r + 1, rows[r][c]);
        const TOLines cells = SaveStringGridToOlinesAsIs(Segment(0, 0, 1, 0), g, table++); // blanks kept
        for (qsizetype i = 1; i < cells.size(); ++i)
            o.append(cells[i]);
    }
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = 1607;
    return o;
}

const QList<QStringList> kGrade{{"0", "100", "100", "0"}, {"0", "600", "105", "0"}};
const QList<QStringList> kGround{{"0", "50", "99"}, {"0", "200", "101"}, {"0", "600.001", "104"}};

QList<double> LenDis(const TOLines& points)
{
    QList<double> out;
    for (qsizetype i = 1; i < points.size(); ++i)
        out << GetDouble(points[i].lineStr, QStringLiteral("LenDis="), -1);
    return out;
}

} // namespace

TEST(VerticalProfileUpgrade, GradeGroundAndBreakTableOfAnOldProfile)
{
    // A short chain at K0+300: K0+310 follows, so K0+600 lies 590 along.
    const TOLinesSet tables{TOLines(), EquationTable(3, QStringLiteral("左线断链"), {{300, 310}})};
    const QList<QStringList> shortGrade{{"0", "100", "100", "0"}, {"0", "109", "100", "0"}};
    const struct
    {
        int breakId;
        QList<QStringList> rows;
        QList<double> grade;
        double grid;
        QString name;
        int ground;
    } cases[] = {
        {3, kGrade, {100, 590}, 245, QStringLiteral("左线断链"), 2},
        {9, kGrade, {100, 600}, 250, QString(), 2},    // no such table: no break data
        {9, shortGrade, {100, 109}, 25, QString(), 0}, // a grid step of 0 becomes 25
    };
    for (const auto& c : cases) {
        const TOLines n = UpgradeOldVerticalProfile(OldProfile(10, c.breakId, c.rows, kGround), tables);
        ASSERT_GT(n.size(), 1);
        TVerticalSection v;
        ASSERT_TRUE(v.LoadFromOlines(n));
        const QList<double> grade = LenDis(v.GetTurningData());
        ASSERT_EQ(grade.size(), 2);
        EXPECT_NEAR(grade[0], c.grade[0], 1e-9);
        EXPECT_NEAR(grade[1], c.grade[1], 1e-9);
        EXPECT_DOUBLE_EQ(v.GetByIndex(TVerticalSection::kGridDisX), c.grid);
        EXPECT_DOUBLE_EQ(v.GetByIndex(TVerticalSection::kGridDisY), c.grid);
        EXPECT_DOUBLE_EQ(v.HZRatio(), 10);
        EXPECT_EQ(v.GetBrokenLinkName(), c.name);
        // The ground point before the grade is dropped; the one 0.001 past its end kept.
        EXPECT_EQ(LenDis(v.GetDMLineData()).size(), c.ground) << c.breakId;
    }
    EXPECT_TRUE(UpgradeOldVerticalProfile(OldProfile(10, 3, {}, kGround), tables).isEmpty());
}

TEST(VerticalProfileUpgrade, RowsThatDoNotReadKeepTheProfileAndNameTheRow)
{
    const TOLinesSet tables{TOLines(), EquationTable(3, QStringLiteral("左线断链"), {{300, 310}})};
    const struct
    {
        QList<QStringList> grade, ground;
        const char* message;
    } cases[] = {
        {{{"0", "100", "100", "0"}, {"0", "6OO", "105", "0"}}, kGround, "纵断面变坡点第2行米“6OO”不是有效数值"},
        {{{"0", "100", "100", "0"}, {"0", "600", "1O5", "0"}}, kGround, "纵断面变坡点第2行高程“1O5”不是有效数值"},
        {{{"0", "100", "", "0"}, {"0", "600", "105", "0"}}, kGround, "纵断面变坡点第1行没有高程"},
        {{{"0", "100", "100", "0"}, {"0", "600", "105", "5OO"}}, kGround, "纵断面变坡点第2行半径“5OO”不是有效数值"},
        {{{"O", "100", "100", "0"}, {"0", "600", "105", "0"}}, kGround, "纵断面变坡点第1行公里“O”不是可用桩号"},
        {kGrade, {{"0", "50", "99"}, {"0", "200", "1O1"}}, "纵断面地面线第2行高程“1O1”不是有效数值"},
        // Chainages no profile can write or draw (its grid took 1e27 km as a 64-bit integer).
        {{{"0", "100", "100", "0"}, {"1e27", "600", "105", "0"}},
         kGround,
         "纵断面变坡点第2行公里“1e27”超出桩号的范围（绝对值须小于1E15米）"},
        {{{"-5e30", "100", "100", "0"}, {"0", "600", "105", "0"}},
         kGround,
         "纵断面变坡点第1行公里“-5e30”超出桩号的范围（绝对值须小于1E15米）"},
        {kGrade,
         {{"0", "50", "99"}, {"1e297", "200", "101"}},
         "纵断面地面线第2行公里“1e297”超出桩号的范围（绝对值须小于1E15米）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const TOLines old = OldProfile(10, 3, c.grade, c.ground);
        try {
            UpgradeOldVerticalProfile(old, tables);
            ADD_FAILURE() << "no error";
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        // Opening such a file keeps the profile as it was stored and says
        // which row; the other profile of the page is converted.
        TOlinesSetSet pages{TOLinesSet(), TOLinesSet{TOLines(), tables[1], old, OldProfile(10, 3, kGrade, kGround)}};
        TCalcWarnings warnings;
        EXPECT_EQ(UpgradeOldVerticalProfiles(0, pages), 1);
        EXPECT_EQ(pages[1][2].size(), old.size());
        for (qsizetype i = 1; i < old.size(); ++i)
            EXPECT_EQ(pages[1][2][i].lineStr, old[i].lineStr);
        EXPECT_NE(pages[1][3].size(), old.size());
        ASSERT_EQ(warnings.Texts().size(), 1);
        EXPECT_TRUE(warnings.Texts()[0].contains(QString::fromUtf8(c.message))) << warnings.Texts()[0].toStdString();
        EXPECT_TRUE(warnings.Texts()[0].startsWith(QStringLiteral("第1页"))) << warnings.Texts()[0].toStdString();
    }
    // Empty rows (no metres) are passed over as before.
    const QList<QStringList> withBlank{{"0", "100", "100", "0"}, {"", "", "", ""}, {"0", "600", "105", "0"}};
    EXPECT_GT(UpgradeOldVerticalProfile(OldProfile(10, 3, withBlank, kGround), tables).size(), 1);
}

TEST(VerticalProfileUpgrade, OnlyFilesOfVersionZeroConvertTheirProfiles)
{
    RegisterProjectUpgrade(QStringLiteral("VerticalProfiles"), &UpgradeOldVerticalProfiles);
    QTemporaryDir dir;
    const TOLines old = OldProfile(10, 3, kGrade, kGround);
    const TOLinesSet objects{TOLines(), EquationTable(3, QStringLiteral("左线断链"), {{300, 310}}), old};
    for (int version : {0, 1, 3}) {
        const TOLinesSet page = Opened(ProjectFile(dir, QStringLiteral("p%1.zeri").arg(version), version, objects));
        ASSERT_EQ(page.size(), 3) << version;
        TVerticalSection v;
        const bool converted = page[2].size() != old.size();
        EXPECT_EQ(converted, version == 0) << version;
        if (converted) {
            ASSERT_TRUE(v.LoadFromOlines(page[2]));
            EXPECT_EQ(LenDis(v.GetTurningData()).size(), 2);
        }
    }
    RegisterProjectUpgrade(QStringLiteral("VerticalProfiles"), {});
}
