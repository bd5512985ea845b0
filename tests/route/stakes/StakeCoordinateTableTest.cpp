#include "LibreOfficeSupport.h"
#include "RouteFixture.h"
#include "stakes/RouteEditModel.h"
#include "stakes/StakeCoordinateTable.h"
#include "stakes/StakeLine.h"

#include "excel/ExcelOutput.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/PropertyText.h"
#include "workbook/WorkbookWriter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TOLinesSet PageOf(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s.append(o);
    return s;
}

TStakeTableInput Range(double start, double end, double interval)
{
    TStakeTableInput in;
    in.StartKm = QStringLiteral("0");
    in.StartM = FloatToStr(start);
    in.EndKm = QStringLiteral("0");
    in.EndM = FloatToStr(end);
    in.Interval = interval;
    return in;
}

// Lengths of one attribute in a flat document (values in cm, mm, in or pt),
// in points.
QList<double> LengthsInPoints(const QString& xml, const QString& attribute)
{
    QList<double> out;
    const QRegularExpression re(attribute + QStringLiteral("=\"([0-9.]+)(cm|mm|in|pt)\""));
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const double v = m.captured(1).toDouble();
        const QString u = m.captured(2);
        out.append(u == QLatin1String("pt")   ? v
                   : u == QLatin1String("in") ? v * 72
                   : u == QLatin1String("cm") ? v * 72 / 2.54
                                              : v * 72 / 25.4);
    }
    return out;
}

QList<QStringList> ReadBack(const QString& file, const QString& dir)
{
    const QString csv = ConvertWithLibreOffice(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir);
    EXPECT_FALSE(csv.isEmpty());
    return ReadCsvRows(csv);
}

} // namespace

TEST(StakeCoordinateTable, SideDistanceTransitions)
{
    // Against the closed forms: k = x / L, 4k^3 - 3k^4 and (3L - 2x) x^2 / L^3.
    const struct
    {
        int kind;
        double w1, w2, x, expected;
    } cases[] = {{0, 10, 0, 50, 5},     {0, 10, 0, 100, 0},        {0, 4, 4, 30, 4},          {1, 4, 4, 30, 4},
                 {1, 0, 10, 50, 3.125}, {1, 0, 10, 25, 0.5078125}, {1, 10, 0, 75, 0.5078125}, {1, 10, 0, 50, 3.125},
                 {2, 0, 10, 50, 5},     {2, 0, 10, 20, 1.04},      {2, 10, 0, 80, 1.04},      {0, 0, 10, 150, 15}};
    for (const auto& c : cases)
        EXPECT_NEAR(GetHorizontalDiantanceOfSideStakeLine(c.kind, c.w1, c.w2, c.x, 1100, 1000), c.expected, 1e-12)
            << c.kind << " " << c.x;
}

TEST(StakeCoordinateTable, StakesOfTheRangeWithTheirSides)
{
    const TOLines route = NorthStraight(110);
    TStakeTableInput in = Range(0, 110, 25);
    in.LeftW1 = 10;
    in.LeftW2 = 0;
    in.RightW1 = in.RightW2 = 5;
    const TStakeList list = ListCoordinateStakes(route, TBrokenLink(), 0, in, PageOf({route}));
    ASSERT_EQ(list.Status, TStakeListStatus::Listed);
    const double at[] = {0, 25, 50, 75, 100, 110};
    ASSERT_EQ(list.Lines.size() - 1, 12);
    for (int i = 0; i < 6; ++i) {
        const TLine& left = list.Lines[2 * i + 1];
        const TLine& right = list.Lines[2 * i + 2];
        EXPECT_NEAR(V(left, "lenDis="), at[i], 1e-9);
        EXPECT_NEAR(GetLineEndPoint(left).Y, at[i], 1e-9);
        const double wl = 10 - 10 * at[i] / 110;
        if (i < 5) {
            EXPECT_NEAR(GetLineLength(left), RoundByFormat(wl, 4), 1e-9);
            EXPECT_NEAR(GetLineStartPoint(left).X, -RoundByFormat(wl, 4), 1e-9);
        } else {
            EXPECT_EQ(V(left, "ZHONG="), 1); // no left side at the end
        }
        EXPECT_NEAR(GetLineStartPoint(right).X, 5, 1e-9);
        EXPECT_EQ(V(right, "Left="), 0);
    }

    // A stake already on the page: inside the range it is listed once, from
    // the left even when it stands on the right; outside the range it is not.
    double dir = 0;
    TLine onRight, outside;
    GetStakeLineOfOlinesAtChainage(route, dir, onRight, 60, 7);
    TLine flipped;
    FlipLineToOtherSide(onRight, flipped);
    GetStakeLineOfOlinesAtChainage(route, dir, outside, 105, 7);
    TOLines a{TLine(), flipped}, b{TLine(), outside};
    a[1].LineGroupUseType = b[1].LineGroupUseType = kStakeLineKind;
    TStakeTableInput part = Range(25, 75, 25);
    const TStakeList merged = ListCoordinateStakes(route, TBrokenLink(), 0, part, PageOf({route, a, b}));
    ASSERT_EQ(merged.Lines.size() - 1, 8);
    EXPECT_NEAR(V(merged.Lines[5], "lenDis="), 60, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(merged.Lines[5]).X, -10, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(merged.Lines[6]).X, 10, 1e-9);

    // The messages of a bad range.
    EXPECT_EQ(ListCoordinateStakes(route, TBrokenLink(), 0, Range(50, 20, 25), PageOf({route})).Message(),
              QStringLiteral("指定的起点桩号>终点桩号"));
    const TStakeList tooLong = ListCoordinateStakes(route, TBrokenLink(), 0, Range(0, 110, 0), PageOf({route}));
    EXPECT_EQ(tooLong.Message(), QStringLiteral("指定的计算范围超过10页，建议分开计算"));
    EXPECT_EQ(tooLong.NewEndM, QStringLiteral("-0.01"));
    TStakeTableInput before = Range(-50, 50, 25);
    before.IncludeStakes = false;
    EXPECT_EQ(ListCoordinateStakes(route, TBrokenLink(), 0, before, PageOf({route})).Message(),
              QStringLiteral("选择桩号范围不在当前路线上，请修改桩号范围！"));
}

TEST(StakeCoordinateTable, WorkbooksReadBackBySpreadsheetProgram)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    const TOLines route = NorthStraight(110);
    TStakeTableInput in = Range(0, 110, 25);
    in.LeftW1 = in.LeftW2 = 12.5;
    in.RightW1 = in.RightW2 = 5;
    const TStakeList list = ListCoordinateStakes(route, TBrokenLink(), 0, in, PageOf({route}));

    // Multi-column, centre and side entries: each stake gives centre, left, right.
    const QString multi = dir.filePath(QStringLiteral("multi.xlsx"));
    SaveWorkbookXlsx(CreatePointXYTable(list.Lines, 1), multi);
    QList<QStringList> rows = ReadBack(multi, dir.path());
    ASSERT_GE(rows.size(), 22);
    EXPECT_EQ(rows[4].mid(0, 3), (QStringList{"K0+000.000", ".000", ".000"}));
    EXPECT_EQ(rows[5].value(0), QStringLiteral("K0+000.000左12.5"));
    EXPECT_DOUBLE_EQ(rows[5].value(2).toDouble(), -12.5);
    EXPECT_EQ(rows[6].value(0), QStringLiteral("K0+000.000右5"));
    EXPECT_EQ(rows[16].value(0), QStringLiteral("K0+100.000"));
    EXPECT_EQ(rows[19].value(0), QStringLiteral("K0+110.000"));
    EXPECT_DOUBLE_EQ(rows[19].value(1).toDouble(), 110);
    // Printed on A3 (420 mm high), data rows 460 twentieths of a point (23 pt)
    // high (the spreadsheet keeps row heights to its own grid of about 0.5 pt).
    const QString flat = ConvertWithLibreOffice(multi, QStringLiteral("fods"), dir.path());
    ASSERT_FALSE(flat.isEmpty());
    QFile f(flat);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    const QList<double> heights = LengthsInPoints(xml, QStringLiteral("fo:page-height"));
    EXPECT_TRUE(
        std::any_of(heights.begin(), heights.end(), [](double h) { return std::fabs(h - 420 * 72 / 25.4) < 3; }));
    const QList<double> rowsPt = LengthsInPoints(xml, QStringLiteral("style:row-height"));
    EXPECT_TRUE(std::any_of(rowsPt.begin(), rowsPt.end(), [](double h) { return std::fabs(h - 23) < 1; }));

    // Centre entries only: 105 of them run into a second page (row 31, column A).
    TOLines many{TLine()};
    for (int i = 0; i < 105; ++i)
        many.append(list.Lines[1]);
    const QString pages = dir.filePath(QStringLiteral("pages.xlsx"));
    SaveWorkbookXlsx(CreatePointXYTable(many, 0), pages);
    rows = ReadBack(pages, dir.path());
    ASSERT_GE(rows.size(), 31);
    EXPECT_EQ(rows[29].value(9), QStringLiteral("K0+000.000"));
    EXPECT_EQ(rows[30].value(0), QStringLiteral("K0+000.000"));
    EXPECT_EQ(rows[30].value(3), QString());

    // Single column, centre and side rows, the centre mark without its blank.
    SetOutputWorkbookFolder(dir.path());
    int n = 0;
    const TStrTable table = CalculateCoordinateTableWithoutZhandian(list.Lines, 3, true, 3, n);
    EXPECT_EQ(n, 1 + 18);
    WriteStrArrayToOutputWorkbook(table, n, 4);
    rows = ReadBack(OutputWorkbookPath(), dir.path());
    SetOutputWorkbookFolder(QString());
    ASSERT_GE(rows.size(), 19);
    EXPECT_EQ(rows[0].mid(0, 4), (QStringList{"序号", "点号", "X", "Y"})); // headings without their blanks
    EXPECT_EQ(rows[1].mid(0, 4), (QStringList{"1", "K0+000.000中", "0.000", "0.000"}));
    EXPECT_EQ(rows[2].mid(0, 4), (QStringList{"2", "K0+000.000边左12.5", "0.000", "-12.500"}));
    EXPECT_EQ(rows[3].mid(0, 4), (QStringList{"3", "K0+000.000边右5", "0.000", "5.000"}));
    EXPECT_EQ(rows[16].mid(0, 4), (QStringList{"16", "K0+110.000中", "110.000", "0.000"}));

    // The text export's rows: the centre stakes alone, from row 2 on.
    const TStrTable text = CoordinateTextTable(list.Lines, 0, 3);
    ASSERT_EQ(text.size(), 8);
    EXPECT_EQ(text[3].mid(1, 3), (QStringList{"K0+25 中", "25.000", "0.000"}));
}

TEST(StakeCoordinateTable, SettingOutRowsKeepTheListOrder)
{
    // The coordinate tables of the route editor take the rows stake by stake
    // in list order: centre, left side, right side; a stake without a left
    // side gives its centre and its right side only.
    const TOLines route = NorthStraight(110);
    TStakeTableInput in = Range(100, 110, 10);
    in.LeftW1 = 10;
    in.LeftW2 = 0;
    in.RightW1 = in.RightW2 = 5;
    const TStakeList list = ListCoordinateStakes(route, TBrokenLink(), 0, in, PageOf({route}));
    ASSERT_EQ(list.Status, TStakeListStatus::Listed);
    const TStrTable t = CreateStakeSettingOutTable(list.Lines, 0, 3);
    QStringList labels;
    for (qsizetype r = 2; r < t.size(); ++r)
        labels << t[r][1];
    EXPECT_EQ(labels, (QStringList{"K0+100 中", "K0+100边左10", "K0+100边右5", "K0+110 中", "K0+110边右5"}));
    EXPECT_EQ(t[3][2], QStringLiteral("100.000"));
    EXPECT_EQ(t[3][3], QStringLiteral("-10.000"));
    // Mode 3: centre rows only, in the same order.
    const TStrTable centres = CreateStakeSettingOutTable(list.Lines, 3, 3);
    ASSERT_EQ(centres.size(), 4);
    EXPECT_EQ(centres[2][1], QStringLiteral("K0+100 中"));
    EXPECT_EQ(centres[3][1], QStringLiteral("K0+110 中"));
}
