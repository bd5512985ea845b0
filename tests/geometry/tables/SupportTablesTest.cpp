// The fixed tables of the temporary supports: drawn, edited on the page and
// read back from the frame that encloses the calculation's object.
#include "../GeoTestSupport.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/TableProcess.h"

#include <gtest/gtest.h>

namespace {

TOLines Frame(double x0, double y0, double x1, double y1)
{
    TOLines o = Obj({Seg(x0, y0, x1, y0), Seg(x1, y0, x1, y1), Seg(x1, y1, x0, y1), Seg(x0, y1, x0, y0)});
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = 3;
    return o;
}

// An object inside the frame whose tables are read.
TOLines Probe()
{
    TLine l = Seg(1, 1, 2, 1);
    l.LineGroupUseType = 5;
    return Obj({l});
}

// The text line of a cell changed as the user edits it on the page.
void EditCell(TOLines& table, int row, int col, const QString& text)
{
    for (qsizetype k = 2; k < table.size(); ++k)
        if (table[k].tag1 == row && table[k].tag2 == col) {
            table[k - 1].pageName = text;
            return;
        }
    FAIL() << "no cell " << row << "," << col;
}

void RemoveRow(TOLines& table, int row)
{
    for (qsizetype k = 2; k < table.size(); ++k)
        if (table[k].tag1 == row)
            table[k].tag1 = 0;
}

class SupportTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetPage();
        AppendOlinesToMylines(Frame(0, -200, 400, 100));
    }
    void TearDown() override { ResetPage(); }
};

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

TEST_F(SupportTables, FixedTablesHaveTheirHeaderRowNumbersTypeAndColour)
{
    struct Case
    {
        TOLines table;
        int type;
        TColor colour;
        int rows;
        QString firstItem;
    };
    const QList<Case> cases = {
        {TTableProcess::CreateGgblControlTableOlines({10, 90}, TLine()), 1, 0xFF0000, 16, "贝雷片数"},
        {TTableProcess::CreateLoadBasicParameterTableOlines({10, 90}, TLine()), 2, 255, 7, "模板荷载(kN/m2)"},
        {TTableProcess::CreateManTangBasicParameterTableOlines({10, 90}, TLine()), 3, 0x8000, 12, "支架类型"},
        {TTableProcess::CreateBeiLeiPianCountCalculationTableOlines({10, 90}, TLine()), 1, 0xFF0000, 10, "提高系数"},
    };
    for (const Case& c : cases) {
        ASSERT_GT(c.table.size(), 1);
        EXPECT_EQ(GetLineValue(c.table[1], QStringLiteral("TableType=")), c.type) << c.firstItem.toStdString();
        EXPECT_EQ(c.table[1].LineColor, c.colour);
        EXPECT_EQ(c.table[1].LineGroupUseType, kTableKind);
        EXPECT_EQ(TTableProcess::GetCellString(c.table, 1, 1), QStringLiteral("序号"));
        EXPECT_EQ(TTableProcess::GetCellString(c.table, 1, 2), QStringLiteral("项目"));
        EXPECT_EQ(TTableProcess::GetCellString(c.table, 1, 3), QStringLiteral("数值"));
        EXPECT_EQ(TTableProcess::GetCellString(c.table, 2, 1), QStringLiteral("2"));
        EXPECT_EQ(TTableProcess::GetCellString(c.table, 2, 2), c.firstItem);
        EXPECT_EQ(TTableProcess::GetCellString(c.table, c.rows, 1), QString::number(c.rows));
        EXPECT_TRUE(TTableProcess::GetCellString(c.table, c.rows + 1, 1).isEmpty());
    }
}

TEST_F(SupportTables, CountEstimateShowsTheValuesOfTheDataLine)
{
    TLine data;
    SetLineValue(data, QStringLiteral("PermitMaxM="), 788.2);
    SetLineValue(data, QStringLiteral("n="), 12);
    SetLineValue(data, QStringLiteral("BlpCount="), 3);
    const TOLines t = TTableProcess::CreateBeiLeiPianCountCalculationTableOlines({0, 0}, data);
    EXPECT_EQ(TTableProcess::GetCellString(t, 2, 3), QStringLiteral("1.2"));
    EXPECT_EQ(TTableProcess::GetCellString(t, 3, 3), QStringLiteral("788.2"));
    EXPECT_EQ(TTableProcess::GetCellString(t, 4, 3), QStringLiteral("0"));
    EXPECT_EQ(TTableProcess::GetCellString(t, 9, 3), QStringLiteral("12"));
    EXPECT_EQ(TTableProcess::GetCellString(t, 10, 3), QStringLiteral("3"));
}

TEST_F(SupportTables, LoadTableReadBackFromTheFrameAndEdited)
{
    AppendOlinesToMylines(TTableProcess::CreateLoadBasicParameterTableOlines({10, 90}, TLine()));
    const TLine d = TTableProcess::GetLoadZuHeParameterOrgDataLine(Probe());
    const std::pair<const char*, double> expected[] = {{"MuBan=", 2.5},    {"RenQun=", 3}, {"ZhengDao=", 2},
                                                       {"RongZhong=", 26}, {"U1=", 1.2},   {"U2=", 1.4}};
    for (const auto& [key, value] : expected)
        EXPECT_DOUBLE_EQ(GetLineValue(d, QString::fromLatin1(key)), value) << key;

    TOLines edited = TTableProcess::CreateLoadBasicParameterTableOlines({0, 0}, TLine());
    EditCell(edited, 5, 3, QStringLiteral("25"));
    EXPECT_DOUBLE_EQ(
        GetLineValue(TTableProcess::GetLoadZuHeParameterOrgDataLineOfTable(edited), QStringLiteral("RongZhong=")), 25);
    EXPECT_EQ(TTableProcess::GetCellStringValue(edited, 5, 3), 25);
    EditCell(edited, 5, 3, QStringLiteral("1,5"));
    EXPECT_EQ(TTableProcess::GetCellStringValue(edited, 5, 3), 0);
}

TEST_F(SupportTables, MissingTableOrRowStopsWithAMessageNamingIt)
{
    // No table in the frame: no silent zero loads.
    EXPECT_TRUE(ErrorOf([] { TTableProcess::GetLoadZuHeParameterOrgDataLine(Probe()); }).contains("支架荷载取值"));
    EXPECT_TRUE(ErrorOf([] { TTableProcess::GetManTangBasicParameterTable(Probe()); }).contains("满堂支架设计参数"));
    // A table outside the frame is not this frame's.
    AppendOlinesToMylines(TTableProcess::CreateLoadBasicParameterTableOlines({1000, 90}, TLine()));
    EXPECT_FALSE(ErrorOf([] { TTableProcess::GetLoadZuHeParameterOrgDataLine(Probe()); }).isEmpty());

    TOLines t = TTableProcess::CreateLoadBasicParameterTableOlines({0, 0}, TLine());
    RemoveRow(t, 6);
    const QString missing = ErrorOf([&] { TTableProcess::GetLoadZuHeParameterOrgDataLineOfTable(t); });
    EXPECT_TRUE(missing.contains("支架荷载取值") && missing.contains("第6行")) << missing.toStdString();
    TOLines bad = TTableProcess::CreateLoadBasicParameterTableOlines({0, 0}, TLine());
    EditCell(bad, 3, 3, QStringLiteral("三"));
    const QString notNumber = ErrorOf([&] { TTableProcess::GetLoadZuHeParameterOrgDataLineOfTable(bad); });
    EXPECT_TRUE(notNumber.contains("第3行") && notNumber.contains("人群荷载")) << notNumber.toStdString();
}

TEST_F(SupportTables, ControlTableIsToldApartFromTheCountEstimate)
{
    // The count estimate first in page order: it is not read as the control table.
    AppendOlinesToMylines(TTableProcess::CreateBeiLeiPianCountCalculationTableOlines({10, 90}, TLine()));
    EXPECT_TRUE(ErrorOf([] { TTableProcess::GetGgblControlTable(Probe()); }).contains("钢管贝雷支架设计总控表"));
    TOLines control = TTableProcess::CreateGgblControlTableOlines({100, 90}, TLine());
    EditCell(control, 4, 3, QStringLiteral("是"));
    AppendOlinesToMylines(control);
    const TOLines read = TTableProcess::GetGgblControlTable(Probe());
    EXPECT_EQ(TTableProcess::GetCellString(read, 4, 3), QStringLiteral("是"));
    EXPECT_EQ(TTableProcess::GetTableRowValue(read, 2), 9);
    // Two control tables in one frame are refused.
    AppendOlinesToMylines(TTableProcess::CreateGgblControlTableOlines({200, 90}, TLine()));
    EXPECT_TRUE(ErrorOf([] { TTableProcess::GetGgblControlTable(Probe()); }).contains("多个"));
}
