#include "WorkbookExportScope.h"
#include "LibreOfficeSupport.h"
#include "RouteFixture.h"
#include "excel/ExcelOutput.h"
#include "desktop/DefaultProgram.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "stakes/RouteLineHelpers.h"
#include "stakes/StakeLine.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "workbook/WorkbookReader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numbers>

namespace {

TOLines StakeAt(const TOLines& route, double chainage)
{
    double dir = 0;
    TLine s;
    GetStakeLineOfOlinesAtChainage(route, dir, s, chainage, 10);
    return {TLine(), s};
}
} // namespace

TEST(RouteLineHelpers, LinesByAzimuth)
{
    struct Case
    {
        double azimuth, x, y;
    };
    for (const Case c : {Case{0, 0, 10}, Case{kPi / 2, 10, 0}, Case{kPi, 0, -10}, Case{3 * kPi / 2, -10, 0}}) {
        TLine l;
        CreateLineByAzimuth({1, 2}, l, 10, c.azimuth);
        EXPECT_NEAR(GetLineEndPoint(l).X, 1 + c.x, 1e-12);
        EXPECT_NEAR(GetLineEndPoint(l).Y, 2 + c.y, 1e-12);
        CreateLineByAzimuthToPoint({1, 2}, l, 10, c.azimuth);
        EXPECT_NEAR(GetLineStartPoint(l).X, 1, 1e-12);
        EXPECT_NEAR(GetLineEndPoint(l).X, 1 - c.x, 1e-12);
        EXPECT_NEAR(GetLineEndPoint(l).Y, 2 - c.y, 1e-12);
    }
}

TEST(RouteLineHelpers, CentreLineOfALineAndStakesOffTheRoutes)
{
    ClearMylinesStore();
    TOLines north = NorthStraight(200);
    SetKeys(north[1], {{"lich0=", 0}, {"m0=", 0}});
    TOLines east = Object({Segment(100, 500, 300, 500)});
    SetKeys(east[1], {{"tcType=", 49}, {"segCount=", 1}, {"lich0=", 0}, {"m0=", 0}});
    AppendOlinesToMylines(north);
    AppendOlinesToMylines(east);

    int status = -1;
    TUserDefPoint foot;
    TLine onStart = GetLineFromTwoPoint({0, 50}, {30, 50});
    EXPECT_EQ(FindCenterLineOfLine(onStart, status, foot).size(), north.size());
    EXPECT_EQ(status, 1);
    TLine onEnd = GetLineFromTwoPoint({150, 450}, {150, 500});
    EXPECT_EQ(GetLineStartPoint(FindCenterLineOfLine(onEnd, status, foot)[1]).Y, 500);
    EXPECT_EQ(status, 2);
    // Beside the north route: its stake line (8 m) is shorter than the east one's.
    TLine beside = GetLineFromTwoPoint({8, 120}, {20, 120});
    const TOLines found = FindCenterLineOfLine(beside, status, foot);
    ASSERT_EQ(found.size(), north.size());
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(foot.Y, 120, 1e-6);
    EXPECT_NEAR(GetLineLength(beside), 8, 1e-6);
    // Reaching neither route: nothing, even with two routes on the page.
    TLine away = GetLineFromTwoPoint({-50, 800}, {-60, 900});
    EXPECT_TRUE(FindCenterLineOfLine(away, status, foot).isEmpty());
    EXPECT_EQ(status, 0);

    // Stake lines: one on the route (an object of two lines), one moved off it.
    TOLines on = StakeAt(north, 60);
    on.append(GetLineFromTwoPoint({-10, 60}, {-12, 62}));
    TOLines off = MoveOlinesByOffset(StakeAt(north, 80), 40, 0);
    for (TOLines* o : {&on, &off})
        for (qsizetype i = 1; i < o->size(); ++i)
            (*o)[i].LineGroupUseType = kStakeLineKind;
    AppendOlinesToMylines(on);
    AppendOlinesToMylines(off);
    EXPECT_EQ(ClearStakeLinesOffRoutes(), 1);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 4);
    EXPECT_EQ(page[3].size(), 3); // the stake object on the route comes back whole
    ClearMylinesStore();
}

TEST(RouteLineHelpers, PointTableShowsEveryPointBelowTheHeader)
{
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    TOLines points{TLine()};
    for (int i = 1; i <= 50; ++i) {
        TLine l = CreateCircleLine({1000.0 + i, 2000.123456}, 0.5);
        l.tag1 = i;
        SetLineBraceText(l, QStringLiteral("J"));
        points.append(l);
    }
    ShowPointCoordinateTableInExcel(points);
    ASSERT_EQ(opened.size(), 1);
    const QString book = OutputWorkbookPath();
    const TWorkSheet s = ReadWorkbookFile(book).Sheets.value(0);
    EXPECT_EQ(s.Text(0, 1), QStringLiteral("点编号"));
    EXPECT_EQ(s.Text(0, 2), QStringLiteral("坐标X"));
    EXPECT_EQ(s.Text(1, 1), QStringLiteral("J-1"));
    EXPECT_EQ(s.Text(50, 1), QStringLiteral("J-50"));
    EXPECT_TRUE(s.Text(50, 2).startsWith(QStringLiteral("2000.12"))); // north first
    EXPECT_TRUE(s.Text(50, 3).startsWith(QStringLiteral("1050")));
    EXPECT_EQ(s.RowCount(), 51); // the header and the fifty points, no empty rows after them

    // What a spreadsheet program reads of it: the header and all fifty rows.
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    // The cells' values, not their shown form.
    const QString csv = ConvertWithLibreOffice(
        book, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    qsizetype header = -1, column = -1;
    for (qsizetype r = 0; r < rows.size() && header < 0; ++r)
        if ((column = rows[r].indexOf(QStringLiteral("点编号"))) >= 0)
            header = r;
    ASSERT_GE(header, 0);
    ASSERT_GT(rows.size(), header + 50);
    EXPECT_EQ(rows[header].value(column + 1), QStringLiteral("坐标X"));
    EXPECT_EQ(rows[header].value(column + 2), QStringLiteral("坐标Y"));
    for (int i = 1; i <= 50; ++i) {
        const QStringList& row = rows[header + i];
        EXPECT_EQ(row.value(column), QStringLiteral("J-%1").arg(i));
        EXPECT_NEAR(row.value(column + 1).toDouble(), 2000.1235, 1e-9) << i;
        EXPECT_NEAR(row.value(column + 2).toDouble(), 1000.0 + i, 1e-9) << i;
    }
}

TEST(RouteLineHelpers, ForceLabelPointOfTheFirstPart)
{
    auto line = [](double x1, double y1, double x2, double y2,
                   std::initializer_list<std::pair<const char*, double>> keys) {
        TLine l = GetLineFromTwoPoint({x1, y1}, {x2, y2});
        for (const auto& [k, v] : keys)
            SetLineValue(l, QString::fromLatin1(k), v);
        return l;
    };
    // A load object: its arrows (line type 666) come first, so the label
    // stands over the middle of their top edge (x 0..4, top y 3).
    const TOLines load{TLine(), line(10, 0, 12, 0, {{"Force=", 1}, {"LineType=", 4}}),
                       line(0, 0, 0, 3, {{"Force=", 1}, {"LineType=", 666}}), line(4, 0, 4, 2, {{"LineType=", 666}})};
    const TUserDefPoint p = GetForceOlinesLabelPoint(load);
    EXPECT_DOUBLE_EQ(p.X, 2);
    EXPECT_DOUBLE_EQ(p.Y, 3);
    // Without "Force=" the first part's first line gives its start; the
    // line type 2 part stands first when there is no line type 1.
    const TOLines plain{TLine(), line(10, 0, 12, 0, {{"LineType=", 4}}), line(5, 6, 7, 8, {{"LineType=", 2}})};
    EXPECT_EQ(GetForceOlinesLabelPoint(plain), (TUserDefPoint{5, 6}));
}
