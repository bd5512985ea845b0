#include "LibreOfficeSupport.h"
#include "RouteFixture.h"

#include "profile/VerticalSectionTables.h"
#include "workbook/WorkbookWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TLine Point(double s, double h, double r)
{
    TLine l;
    Parse(l.lineStr, QStringLiteral("K="), FloatToStr(s));
    Parse(l.lineStr, QStringLiteral("LenDis="), FormatFixed(s, 15));
    Parse(l.lineStr, QStringLiteral("H="), FormatFixed(h, 15));
    Parse(l.lineStr, QStringLiteral("R="), FormatFixed(r, 15));
    return l;
}

// A section through the given points (chainage, elevation, radius).
std::unique_ptr<TVerticalSection> Section(const QList<std::array<double, 3>>& pts)
{
    auto sec = std::make_unique<TVerticalSection>();
    TOLines lines{TLine()};
    for (const auto& p : pts)
        lines.append(Point(p[0], p[1], p[2]));
    sec->SetTurningData(lines);
    return sec;
}

QStringList Positions(const TVerticalSection& sec, const TVerticalStakeOptions& o, bool usedOnly = true)
{
    QStringList out;
    const TOLines stakes = CreateVerticalSectionStakes(sec, o);
    for (qsizetype i = 1; i < stakes.size(); ++i)
        if (!usedOnly || GetString(stakes[i].lineStr, QStringLiteral("NotUse=")).isEmpty())
            out << FloatToStr(GetDouble(stakes[i].lineStr, QStringLiteral("LenDis="))) +
                       GetString(stakes[i].lineStr, QStringLiteral("Remark="));
    return out;
}

TVerticalStakeOptions Range(const QString& a, const QString& b, double step)
{
    TVerticalStakeOptions o;
    o.StartK = a;
    o.EndK = b;
    o.Interval = step;
    return o;
}

} // namespace

TEST(VerticalSectionTables, StakesAlongTheSection)
{
    const auto sec = Section({{0, 100, 0}, {50, 101, 400}, {100, 100, 0}});
    EXPECT_EQ(Positions(*sec, Range("0", "100", 25)), (QStringList{"0", "25", "50", "75", "100"}));
    EXPECT_EQ(Positions(*sec, Range("0", "100", 30)), (QStringList{"0", "30", "60", "90", "100"}));
    EXPECT_THROW(Positions(*sec, Range("0", "100", 0)), TarvolaError);
    EXPECT_THROW(Positions(*sec, Range("0", "100", -5)), TarvolaError);
    // More stakes than a table holds are refused, naming what was typed,
    // rather than made one by one.
    try {
        Positions(*sec, Range("0", "1e308", 1));
        ADD_FAILURE() << "made";
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("终点桩号“1e308”"))) << e.message().toStdString();
    }
    EXPECT_THROW(Positions(*sec, Range("0", "100", 1e-4)), TarvolaError);

    // A plain stake on a grade point gives way to its remarked row; two
    // equal plain stakes keep one row.
    TVerticalStakeOptions o = Range("0", "100", 25);
    o.MainPoints = true;
    o.ExtraK = {QStringLiteral("25"), QStringLiteral("25")};
    const TOLines pts = sec->GetTurningData();
    const double a = GetDouble(pts[2].lineStr, QStringLiteral("Pt1.X=")),
                 b = GetDouble(pts[2].lineStr, QStringLiteral("Pt2.X="));
    EXPECT_NEAR(a, 50 - 400 * std::tan(std::atan(0.02)) * std::cos(std::atan(0.02)), 1e-9);
    EXPECT_EQ(Positions(*sec, o), (QStringList{"0", "25加桩", "25加桩", FloatToStr(a) + "SZY", "50SJD",
                                               FloatToStr(b) + "SYZ", "75", "100"}));
    TVerticalStakeOptions twice = Range("0", "100", 50);
    twice.Regular = true;
    twice.ExtraK.clear();
    const auto straight = Section({{0, 100, 0}, {50, 101, 0}, {100, 100, 0}});
    twice.MainPoints = true;
    EXPECT_EQ(Positions(*straight, twice), (QStringList{"0", "50SJD", "100"}));
}

TEST(VerticalSectionTables, DesignElevationTableAgainstTheCircle)
{
    // A crest of radius 400 between grades +2% and -2%: the circle through
    // the tangent points, worked out here.
    const auto sec = Section({{0, 100, 0}, {50, 101, 400}, {100, 100, 0}});
    TVerticalStakeOptions o = Range("-10", "100", 10);
    int rows = 0;
    const TStrTable t = CreateVerticalSectionElevationTable(*sec, o, rows);
    ASSERT_EQ(rows, 2 + 12);
    EXPECT_EQ(t[1].mid(1), (QStringList{" 中桩号", " 地面高程(m)", " 设计高程(m)", " 填挖值(m)", " 备注"}));
    // Before the start: no elevations.
    EXPECT_EQ(t[2][1], sec->ChainageLabel(TProfilePos(-10), QString()));
    EXPECT_TRUE(t[2][3].isEmpty());
    EXPECT_EQ(t[2][5], QStringLiteral("计算无效，桩号超出范围"));
    const double a = std::atan(0.02), T = 400 * std::tan(a);
    const double sA = 50 - T * std::cos(a), hA = 101 - T * std::sin(a);
    const double cx = sA + 400 * std::sin(a), cy = hA - 400 * std::cos(a);
    for (int r = 3; r < rows; ++r) {
        const double s = (r - 3) * 10;
        double expected = s <= sA         ? 100 + 0.02 * s
                          : s >= 100 - sA ? 101 - 0.02 * (s - 50)
                                          : cy + std::sqrt(400.0 * 400 - (s - cx) * (s - cx));
        EXPECT_NEAR(t[r][3].toDouble(), expected, 1e-6) << s;
        EXPECT_EQ(t[r][1], sec->ChainageLabel(TProfilePos(s), QString()));
        EXPECT_TRUE(t[r][2].isEmpty()); // no ground line
    }
}

// With neither the regular stakes, nor the curves' main points, nor an
// extra stake chosen, there is no table to hand over.
TEST(VerticalSectionTables, ElevationTableWithoutStakesIsRefused)
{
    const auto sec = Section({{0, 100, 0}, {50, 101, 400}, {100, 100, 0}});
    TVerticalStakeOptions o = Range("0", "100", 10);
    o.Regular = false;
    o.MainPoints = false;
    o.ExtraK.clear();
    int rows = 0;
    try {
        CreateVerticalSectionElevationTable(*sec, o, rows);
        ADD_FAILURE() << "an empty table was made";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("没有要计算的桩号：请勾选“逐桩点”或“竖曲线主点”，或输入加桩"));
    }
    o.ExtraK = {QStringLiteral("30")};
    EXPECT_EQ(CreateVerticalSectionElevationTable(*sec, o, rows).size(), 3);
}

TEST(VerticalSectionTables, GroundElevationsAndFill)
{
    auto sec = Section({{0, 100, 0}, {100, 102, 0}});
    TOLines ground{TLine()};
    ground.append(Point(0, 99, 0));
    ground.append(Point(100, 103, 0));
    sec->SetDMLineData(ground);
    int rows = 0;
    const TStrTable t = CreateVerticalSectionElevationTable(*sec, Range("0", "100", 50), rows);
    ASSERT_EQ(rows, 5);
    EXPECT_NEAR(t[3][2].toDouble(), 101, 1e-9);
    EXPECT_NEAR(t[3][3].toDouble(), 101, 1e-9);
    EXPECT_NEAR(t[2][4].toDouble(), 1, 1e-9);  // fill
    EXPECT_NEAR(t[4][4].toDouble(), -1, 1e-9); // cut
}

namespace {

std::unique_ptr<TVerticalSection> Zigzag(int n)
{
    QList<std::array<double, 3>> pts;
    for (int i = 0; i < n; ++i)
        pts.append({100.0 * i, i % 2 ? 101.25 : 100, i == 0 || i + 1 == n ? 0.0 : 2000.0});
    return Section(pts);
}

} // namespace

TEST(VerticalSectionTables, CurveSheetPages)
{
    // 21 points fill page 1 and repeat point 21 on page 2.
    TWorkSheet s = CreateVerticalSectionCurveSheet(*Zigzag(21));
    EXPECT_EQ(s.Text(1, 11), QStringLiteral("第 1 页 共 2 页"));
    EXPECT_EQ(s.Text(47, 11), QStringLiteral("第 2 页 共 2 页"));
    EXPECT_EQ(s.Text(4 + 40, 0), QStringLiteral("21"));
    EXPECT_EQ(s.Text(50, 0), QStringLiteral("21"));
    EXPECT_TRUE(s.Text(52, 0).isEmpty());
    // Rising 1.25 % in J, falling in K as its absolute value.
    EXPECT_EQ(s.Text(5, 9), QStringLiteral("1.25"));
    EXPECT_EQ(s.Text(7, 10), QStringLiteral("1.25"));
    EXPECT_EQ(s.Text(5, 11), QStringLiteral("100"));
    // Inner points only: the crest (Sign -1) radius in D or the sag in E.
    EXPECT_TRUE(s.Text(4, 3).isEmpty() && s.Text(4, 4).isEmpty());
    EXPECT_EQ(s.Text(6, 3).isEmpty() ? s.Text(6, 4) : s.Text(6, 3), QStringLiteral("2000"));
    EXPECT_NE(s.Text(6, 3).isEmpty(), s.Text(8, 3).isEmpty());

    // 22 points: 21 and 22 on page 2 with the grade of segment 22 between.
    s = CreateVerticalSectionCurveSheet(*Zigzag(22));
    EXPECT_EQ(s.Text(50, 0), QStringLiteral("21"));
    EXPECT_EQ(s.Text(52, 0), QStringLiteral("22"));
    EXPECT_EQ(s.Text(51, 9), QStringLiteral("1.25"));
    EXPECT_EQ(s.Text(52, 1), QStringLiteral("K2+100.000"));
    EXPECT_TRUE(s.Text(52, 3).isEmpty() && s.Text(52, 4).isEmpty());
}

TEST(VerticalSectionTables, CurveWorkbookReadBackBySpreadsheetProgram)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    TWorkbook book;
    book.Sheets.append(CreateVerticalSectionCurveSheet(*Zigzag(22)));
    const QString file = dir.filePath(QStringLiteral("sheet.xlsx"));
    SaveWorkbookXlsx(book, file);
    const QString csv =
        ConvertWithLibreOffice(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_GE(rows.size(), 53);
    EXPECT_EQ(rows[4].mid(0, 3), (QStringList{"1", "K0+0.000", "100"}));
    EXPECT_EQ(rows[52].mid(0, 2), (QStringList{"22", "K2+100.000"}));
    EXPECT_EQ(rows[47].value(11), QStringLiteral("第 2 页 共 2 页"));
}
