#include "LibreOfficeSupport.h"
#include "RouteFixture.h"

#include "kernel/LineConstruct.h"
#include "records/GEOUnit.h"
#include "objects/GeoPrimitives.h"
#include "profile/ProfileTablesP.h"
#include "stakes/ChainageText.h"
#include "stakes/RoadProfileP.h"
#include "workbook/WorkbookWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct GradePoint
{
    double s, h, r;
};

// The grade points of a new profile.
const GradePoint kDefault[] = {{3215.46, 99.5, 0}, {3330, 102.936, 1200}, {3500, 94.946, 1000}, {3661.54, 95.754, 0}};

// Design elevation of the default profile worked out here: grade lines
// between the points and exact circles of radius R tangent to both grades
// (tangent points T = R tan(a/2) away from the grade point).
double ExactHeight(double s)
{
    for (int k = 1; k <= 2; ++k) {
        const GradePoint& a = kDefault[k - 1];
        const GradePoint& v = kDefault[k];
        const GradePoint& b = kDefault[k + 1];
        const double a1 = std::atan((v.h - a.h) / (v.s - a.s)), a2 = std::atan((b.h - v.h) / (b.s - v.s));
        const double T = v.r * std::tan(std::fabs(a2 - a1) / 2);
        const double sA = v.s - T * std::cos(a1), hA = v.h - T * std::sin(a1);
        const double sB = v.s + T * std::cos(a2);
        if (s < sA || s > sB)
            continue;
        const bool crest = a2 < a1;
        const double cx = sA + (crest ? 1 : -1) * v.r * std::sin(a1);
        const double cy = hA + (crest ? -1 : 1) * v.r * std::cos(a1);
        const double dy = std::sqrt(v.r * v.r - (s - cx) * (s - cx));
        return crest ? cy + dy : cy - dy;
    }
    for (int k = 0; k < 3; ++k)
        if (s >= kDefault[k].s && s <= kDefault[k + 1].s)
            return kDefault[k].h +
                   (kDefault[k + 1].h - kDefault[k].h) * (s - kDefault[k].s) / (kDefault[k + 1].s - kDefault[k].s);
    return NAN;
}

// The same with the parabola of the vertical curve: the grade line's
// elevation less x^2 / (2R) on a crest (plus on a sag), x from the curve start.
double ParabolaHeight(double s)
{
    for (int k = 1; k <= 2; ++k) {
        const GradePoint& a = kDefault[k - 1];
        const GradePoint& v = kDefault[k];
        const GradePoint& b = kDefault[k + 1];
        const double g1 = (v.h - a.h) / (v.s - a.s), g2 = (b.h - v.h) / (b.s - v.s);
        const double T = v.r * std::fabs(g2 - g1) / 2;
        if (s < v.s - T || s > v.s + T)
            continue;
        const double x = s - (v.s - T);
        return v.h + g1 * (s - v.s) + (g2 < g1 ? -1 : 1) * x * x / (2 * v.r);
    }
    return ExactHeight(s);
}

double GroundHeight(double s)
{
    const double g[][2] = {{3220, 104.4}, {3450, 93.567}, {3560, 97.434}, {3600, 91.45}};
    for (int k = 0; k < 3; ++k)
        if (s >= g[k][0] && s <= g[k + 1][0])
            return g[k][1] + (g[k + 1][1] - g[k][1]) * (s - g[k][0]) / (g[k + 1][0] - g[k][0]);
    return NAN;
}

double Num(const QString& t) { return t.toDouble(); }

TProfileStakeOptions DefaultRange()
{
    TProfileStakeOptions o;
    o.Start = 3215.46;
    o.End = 3661.54;
    return o;
}

} // namespace

TEST(ProfileTables, BothElevationTablesAgreeWithTheGradeLinesAndCircularCurves)
{
    const TOLines profile = TRoadProfileModel().BuildObject();
    int rows = 0;
    const TStrTable ground = CalculateZdmGaochengTable(profile, 4, rows);
    ASSERT_EQ(rows, 2 + 4);
    EXPECT_EQ(ground[1].mid(1), ProfileElevationTableHeaders());
    const double gs[] = {3220, 3450, 3560, 3600};
    for (int i = 0; i < 4; ++i) {
        const QStringList& r = ground[i + 2];
        EXPECT_EQ(r[1], ChainageToKStr(gs[i]));
        EXPECT_NEAR(Num(r[2]), GroundHeight(gs[i]), 1e-9);
        EXPECT_NEAR(Num(r[3]), ExactHeight(gs[i]), 6e-5) << gs[i];
        EXPECT_NEAR(Num(r[3]), ParabolaHeight(gs[i]), 2e-3) << gs[i];
        // Fill is positive: design less ground.
        EXPECT_NEAR(Num(r[4]), Num(r[3]) - Num(r[2]), 1e-9);
    }

    const TStrTable stakes = CalculateSelectedZdmGaochengTable(profile, TBrokenLink(), DefaultRange(), rows);
    ASSERT_EQ(rows, 2 + 19);
    for (int i = 0; i < 19; ++i) {
        const double s = i < 18 ? 3215.46 + 25 * i : 3661.54;
        const QStringList& r = stakes[i + 2];
        EXPECT_EQ(r[1], ChainageToKStr(s));
        EXPECT_NEAR(Num(r[3]), ExactHeight(s), 6e-5) << s;
        if (s < 3220 || s > 3600) {
            EXPECT_TRUE(r[2].isEmpty()) << s; // off the ground line
            EXPECT_TRUE(r[4].isEmpty());
        } else {
            EXPECT_NEAR(Num(r[2]), GroundHeight(s), 6e-5) << s;
            EXPECT_NEAR(Num(r[4]), Num(r[3]) - Num(r[2]), 1e-9) << s;
        }
        EXPECT_TRUE(r[5].isEmpty());
    }
}

TEST(ProfileTables, StakeRowsFollowTheRangeOptions)
{
    const TOLines profile = TRoadProfileModel().BuildObject();
    int rows = 0;
    TProfileStakeOptions o = DefaultRange();
    o.WholeNumber = true;
    TStrTable t = CalculateSelectedZdmGaochengTable(profile, TBrokenLink(), o, rows);
    EXPECT_EQ(t[2][1], QStringLiteral("K3+215.46"));
    EXPECT_EQ(t[3][1], QStringLiteral("K3+240"));
    EXPECT_EQ(t[4][1], QStringLiteral("K3+265"));
    EXPECT_EQ(t[rows - 1][1], QStringLiteral("K3+661.54"));

    // An end before the start gives one row, at the end.
    o = DefaultRange();
    o.Start = 3500;
    o.End = 3400;
    t = CalculateSelectedZdmGaochengTable(profile, TBrokenLink(), o, rows);
    ASSERT_EQ(rows, 3);
    EXPECT_EQ(t[2][1], QStringLiteral("K3+400"));

    // Regular stakes, extra stakes, then the main points, unsorted; a stake
    // off the grade line has no design elevation.
    o = DefaultRange();
    o.Start = 3200;
    o.End = 3230;
    o.Interval = 30;
    o.ExtraStakes = {3400};
    o.MainPoints = true;
    t = CalculateSelectedZdmGaochengTable(profile, TBrokenLink(), o, rows);
    ASSERT_EQ(rows, 2 + 2 + 1 + 6);
    EXPECT_EQ(t[2][5], QStringLiteral("计算无效，桩号超限制"));
    EXPECT_TRUE(t[2][3].isEmpty());
    EXPECT_EQ(t[4][1], QStringLiteral("K3+400"));
    EXPECT_EQ(t[4][5], QStringLiteral("加桩点"));
    EXPECT_EQ(t[5][1], QStringLiteral("K3+215.46"));
    // The main points: the start of the grade line, each curve's ends in
    // order, the end of the grade line; no grade point.
    EXPECT_EQ(t[5][1], QStringLiteral("K3+215.46"));
    EXPECT_EQ(t[10][1], QStringLiteral("K3+661.54"));
    for (int r = 6; r <= 9; ++r)
        EXPECT_NE(t[r][1], QStringLiteral("K3+500"));
    // The curve at K3+500 is a true circle of R 1000 tangent to both grades:
    // its ends lie R tan(dA/2) along either grade from the grade point.
    const double a2 = std::atan((kDefault[2].h - kDefault[1].h) / (kDefault[2].s - kDefault[1].s));
    const double a3 = std::atan((kDefault[3].h - kDefault[2].h) / (kDefault[3].s - kDefault[2].s));
    const double tangent = kDefault[2].r * std::tan(std::abs(a3 - a2) / 2);
    EXPECT_NEAR(Num(t[8][1].mid(3)) + 3000, 3500 - tangent * std::cos(a2), 1e-3);
    EXPECT_NEAR(Num(t[9][1].mid(3)) + 3000, 3500 + tangent * std::cos(a3), 1e-3);
    for (int r = 5; r <= 10; ++r)
        EXPECT_EQ(t[r][5], QStringLiteral("竖曲线主点"));
    // Curve ends lie on the curve and the grades alike.
    const double curveStart = Num(t[6][1].mid(3)) + 3000;
    EXPECT_NEAR(Num(t[6][3]), ExactHeight(curveStart), 1e-3);

    // A step of 0 or less would never end.
    o = DefaultRange();
    o.Interval = 0;
    EXPECT_THROW(CalculateSelectedZdmGaochengTable(profile, TBrokenLink(), o, rows), TarvolaError);
}

TEST(ProfileTables, GroundElevationOfZeroIsAnElevation)
{
    TRoadProfileModel m;
    m.Grid[2].SetCells(3, 1, QStringLiteral("0"));
    int rows = 0;
    const TStrTable t = CalculateZdmGaochengTable(m.BuildObject(), 3, rows);
    EXPECT_EQ(t[2][2], QStringLiteral("0"));
    EXPECT_EQ(Num(t[2][4]), Num(t[2][3]));

    m.Grid[2].SetRowCount(2);
    EXPECT_THROW(CalculateZdmGaochengTable(m.BuildObject(), 3, rows), TarvolaError);
}

namespace {

TRoadProfileModel WithSegments(int segments)
{
    TRoadProfileModel m;
    m.Grid[1].SetRowCount(segments + 2);
    for (int i = 0; i <= segments; ++i) {
        m.Grid[1].SetCells(1, i + 1, QStringLiteral("0"));
        m.Grid[1].SetCells(2, i + 1, QString::number(100 * i));
        m.Grid[1].SetCells(3, i + 1, QString::number(i % 2 ? 12 : 10));
        m.Grid[1].SetCells(4, i + 1, QStringLiteral("500"));
    }
    return m;
}

int MergedBlocksInColumn(const TWorkSheet& sheet, int col)
{
    int n = 0;
    for (const TCellRange& r : sheet.Merges)
        n += r.FirstCol == col && r.LastCol == col && r.FirstRow >= 4;
    return n;
}

} // namespace

TEST(ProfileTables, CurveElementSheetOfTheDefaultProfile)
{
    const TWorkSheet sheet = CreateVerticalCurveElementSheet(TRoadProfileModel().BuildObject(), TBrokenLink());
    EXPECT_TRUE(sheet.Page.PaperA3);
    // Rows 5, 7, 9, 11 (from 1) the grade points, 6, 8, 10 the segments.
    EXPECT_EQ(sheet.Text(4, 1), QStringLiteral("K3+215.46"));
    EXPECT_EQ(sheet.Text(10, 1), QStringLiteral("K3+661.54"));
    EXPECT_EQ(sheet.Text(10, 2), QStringLiteral("95.754"));
    // The crest (1200) in D, the sag (1000) in E, only on the inner points.
    EXPECT_EQ(sheet.Text(6, 3), QStringLiteral("1200"));
    EXPECT_TRUE(sheet.Text(6, 4).isEmpty());
    EXPECT_EQ(sheet.Text(8, 4), QStringLiteral("1000"));
    EXPECT_TRUE(sheet.Text(4, 3).isEmpty() && sheet.Text(10, 5).isEmpty());
    const double g1 = (102.936 - 99.5) / (3330 - 3215.46), g2 = (94.946 - 102.936) / 170;
    const double T = 1200 * std::tan((std::atan(g1) - std::atan(g2)) / 2);
    EXPECT_NEAR(Num(sheet.Text(6, 5)), T, 5e-4);
    // Rising grade in J, falling in K with its sign; straight length of the
    // last segment from the end of the last curve to the end.
    EXPECT_NEAR(Num(sheet.Text(5, 9)), g1 * 100, 5e-4);
    EXPECT_TRUE(sheet.Text(5, 10).isEmpty());
    EXPECT_NEAR(Num(sheet.Text(7, 10)), g2 * 100, 5e-4);
    EXPECT_EQ(sheet.Text(9, 11), QStringLiteral("161.54"));
    EXPECT_NEAR(Num(sheet.Text(5, 12)), 114.54 - T * std::cos(std::atan(g1)), 1e-3);
    // g = 20 blocks of two rows in A to I, 19 in J to M, one in N.
    EXPECT_EQ(MergedBlocksInColumn(sheet, 0), 20);
    EXPECT_EQ(MergedBlocksInColumn(sheet, 9), 19);
    EXPECT_TRUE(sheet.Merges.contains(TCellRange{4, 13, 43, 13}));

    EXPECT_EQ(MergedBlocksInColumn(CreateVerticalCurveElementSheet(WithSegments(19).BuildObject(), TBrokenLink()), 0),
              20);
    EXPECT_EQ(MergedBlocksInColumn(CreateVerticalCurveElementSheet(WithSegments(20).BuildObject(), TBrokenLink()), 0),
              40);
}

TEST(ProfileTables, GradePointWithoutCurveKeepsLaterCurvesOnTheirRows)
{
    TRoadProfileModel m = WithSegments(4);
    m.Grid[1].SetCells(4, 2, QStringLiteral("0")); // no curve at grade point 2
    const TWorkSheet sheet = CreateVerticalCurveElementSheet(m.BuildObject(), TBrokenLink());
    for (int col = 3; col <= 8; ++col)
        EXPECT_TRUE(sheet.Text(6, col).isEmpty()) << col;
    EXPECT_EQ(sheet.Text(8, 4), QStringLiteral("500"));  // point 3, a sag
    EXPECT_EQ(sheet.Text(10, 3), QStringLiteral("500")); // point 4, a crest
}

TEST(ProfileTables, CurveElementWorkbookReadBackBySpreadsheetProgram)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    TWorkbook book;
    book.Sheets.append(CreateVerticalCurveElementSheet(TRoadProfileModel().BuildObject(), TBrokenLink()));
    const QString file = dir.filePath(QStringLiteral("curves.xlsx"));
    SaveWorkbookXlsx(book, file);
    const QString csv =
        ConvertWithLibreOffice(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_GE(rows.size(), 11);
    EXPECT_EQ(rows[4].mid(0, 3), (QStringList{"1", "K3+215.46", "99.5"}));
    EXPECT_EQ(rows[6].mid(0, 4), (QStringList{"2", "K3+330", "102.936", "1200"}));
    EXPECT_EQ(rows[8].value(4), QStringLiteral("1000"));
    EXPECT_EQ(rows[10].mid(0, 3), (QStringList{"4", "K3+661.54", "95.754"}));
    EXPECT_EQ(rows[9].value(11), QStringLiteral("161.54"));
}

namespace {

TRoadProfileModel WithCrossSectionData()
{
    TRoadProfileModel m;
    TStringGridData& w = m.Grid[3];
    w.SetRowCount(4);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 8; ++c)
            w.SetCells(c, r, QString::number(r * 10 + c));
    TStringGridData& s = m.Grid[4];
    s.SetRowCount(3);
    const QStringList rows[2] = {{"0", "0", "3", "2", "2", "3"}, {"0", "100", "4", "-2", "4", "5"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 6; ++c)
            s.SetCells(c, r, rows[r - 1][c - 1]);
    return m;
}

QList<TLine> OfType(const TOLines& o, int type) { return ProfileLinesOfType(o, type).mid(1); }

} // namespace

TEST(ProfileCrossSectionData, DataLinesSurviveBuildAndReload)
{
    const TOLines built = WithCrossSectionData().BuildObject();
    const QList<TLine> widths = OfType(built, 6), slopes = OfType(built, 7);
    ASSERT_EQ(widths.size(), 3);
    ASSERT_EQ(slopes.size(), 2);
    EXPECT_EQ(GetLineValue(widths[2], QStringLiteral("Mi=")), 32);
    EXPECT_EQ(GetLineValue(widths[2], QStringLiteral("RightW3=")), 38);
    EXPECT_EQ(GetLineValue(slopes[1], QStringLiteral("LeftPoDu1=")), -2);
    EXPECT_EQ(GetLineValue(slopes[1], QStringLiteral("RightPoDu2=")), 5);
    EXPECT_TRUE(OfType(built, 9).isEmpty() && OfType(built, 10).isEmpty());

    // Reopened and rebuilt: the same lines in the same order.
    PagesScope pages({});
    TRoadProfileModel again;
    again.LoadFromOlines(built);
    EXPECT_EQ(again.Grid[3].Cells(0, 0), QStringLiteral("序号"));
    EXPECT_EQ(again.Grid[4].Cells(3, 0), QStringLiteral("左土路肩(%)"));
    const TOLines rebuilt = again.BuildObject();
    const QList<TLine> w2 = OfType(rebuilt, 6), s2 = OfType(rebuilt, 7);
    ASSERT_EQ(w2.size(), 3);
    ASSERT_EQ(s2.size(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GetLineValue(w2[i], QStringLiteral("LeftW1=")), GetLineValue(widths[i], QStringLiteral("LeftW1=")));
    EXPECT_EQ(GetLineValue(s2[1], QStringLiteral("Mi=")), 100);

    // A new profile carries none and has empty diagrams.
    const TOLines plain = TRoadProfileModel().BuildObject();
    for (int type : {6, 7, 9, 10})
        EXPECT_TRUE(OfType(plain, type).isEmpty()) << type;
    EXPECT_EQ(GetCheDaoPoduOlines(plain).size(), 1);
    EXPECT_EQ(GetLuJianPoDuOlines(plain, 2).size(), 1);
}

TEST(ProfileCrossSectionData, EachSideSlopeTableStandsOnItsOwn)
{
    TRoadProfileModel m;
    TStringGridData& left = m.Grid[6];
    left.SetRowCount(4);
    for (int r = 1; r <= 3; ++r) {
        left.SetCells(1, r, QString::number(r));
        left.SetCells(2, r, r == 2 ? QString() : QStringLiteral("1.5"));
        left.SetCells(3, r, QStringLiteral("1:1.5"));
    }
    left.SetCells(3, 1, QStringLiteral("0.5"));
    left.SetCells(3, 2, QStringLiteral("0.5"));
    left.SetCells(3, 3, QStringLiteral("0.5"));
    left.SetCells(4, 1, QStringLiteral("范围"));
    const TOLines built = m.BuildObject();
    const QList<TLine> l = OfType(built, 9);
    ASSERT_EQ(l.size(), 3); // the right table holds only its blank row
    EXPECT_TRUE(OfType(built, 10).isEmpty());
    EXPECT_EQ(GetLineValue(l[1], QStringLiteral("d2=")), -100);
    EXPECT_EQ(GetLineAngleBracketText(l[0]), QStringLiteral("范围"));

    // A single row with values is data, on either side.
    TRoadProfileModel one;
    one.Grid[7].SetCells(1, 1, QStringLiteral("2"));
    const TOLines single = one.BuildObject();
    ASSERT_EQ(OfType(single, 10).size(), 1);
    EXPECT_EQ(GetLineValue(OfType(single, 10)[0], QStringLiteral("Left=")), 1);

    // Cells not given come back empty.
    PagesScope pages({});
    TRoadProfileModel again;
    again.LoadFromOlines(built);
    EXPECT_TRUE(again.Grid[6].Cells(2, 2).isEmpty());
    EXPECT_EQ(again.Grid[6].Cells(2, 1), QStringLiteral("1.5"));
}

TEST(ProfileCrossSectionData, CrossfallDiagramsOfTwoSections)
{
    TRoadProfileModel m = WithCrossSectionData();
    m.Grid[4].SetCells(3, 1, QStringLiteral("0"));
    m.Grid[4].SetCells(6, 1, QStringLiteral("0"));
    m.Grid[4].SetCells(3, 2, QStringLiteral("0"));
    m.Grid[4].SetCells(6, 2, QStringLiteral("0"));
    const TOLines built = m.BuildObject();
    const TOLines road = GetCheDaoPoduOlines(built);
    ASSERT_EQ(road.size(), 4);
    EXPECT_EQ(GetLineStartPoint(road[1]), (TUserDefPoint{0, 0}));
    EXPECT_EQ(GetLineEndPoint(road[1]), (TUserDefPoint{100, 0}));
    EXPECT_EQ(GetLineValue(road[1], QStringLiteral("miE=")), 100);
    EXPECT_EQ(GetLineStartPoint(road[2]), (TUserDefPoint{0, 2}));
    EXPECT_EQ(GetLineEndPoint(road[2]), (TUserDefPoint{100, -2}));
    EXPECT_EQ(GetLineValue(road[2], QStringLiteral("LeftPoduLine=")), 1);
    EXPECT_EQ(GetLineEndPoint(road[3]), (TUserDefPoint{100, 4}));
    EXPECT_EQ(GetLineValue(road[3], QStringLiteral("RightPoDu2=")), 4);

    // All shoulder slopes 0: labels "0.000%" but no ticks of zero length.
    const TOLines shoulder = GetLuJianPoDuOlines(built, 2);
    int labels = 0, vertical = 0;
    for (qsizetype i = 1; i < shoulder.size(); ++i) {
        labels += shoulder[i].pageName == QStringLiteral("0.000%");
        vertical += !shoulder[i].pageName.size() && GetLineStartPoint(shoulder[i]).X == GetLineEndPoint(shoulder[i]).X;
    }
    EXPECT_EQ(labels, 2);
    EXPECT_EQ(vertical, 0);
    EXPECT_LT(GetLineStartPoint(shoulder[1]).Y, TOlinesHelper::GetLimit(built).Bottom);
    EXPECT_EQ(shoulder[2].LineColor, 0x0000FF);
    EXPECT_EQ(shoulder[3].LineColor, 0xFF0000);
}
