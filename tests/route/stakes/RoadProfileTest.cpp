#include "RouteFixture.h"
#include "stakes/RoadProfileP.h"

#include "kernel/LineConstruct.h"
#include "objects/ObjectUtils.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

int Count(const TOLines& o, int type)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        n += !o[i].lsDeleted && std::lround(GetLineValue(o[i], QStringLiteral("LineType="))) == type;
    return n;
}

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// An exact circular vertical curve between grades g1 and g2 (as fractions)
// meeting at (x0, h0) with radius R: the elevation at x, found from the
// circle through the tangent points, independent of the builder.
double CircleElevation(double x0, double h0, double g1, double g2, double R, double x)
{
    const double a1 = std::atan(g1), a2 = std::atan(g2);
    const double alpha = std::fabs(a2 - a1), T = R * std::tan(alpha / 2);
    const double ax = x0 - T * std::cos(a1), ay = h0 - T * std::sin(a1);
    const double bx = x0 + T * std::cos(a2);
    if (x < ax)
        return h0 + g1 * (x - x0);
    if (x > bx)
        return h0 + g2 * (x - x0);
    const double s = a2 > a1 ? 1 : -1; // sag: centre above
    const double cx = ax - s * R * std::sin(a1), cy = ay + s * R * std::cos(a1);
    const double dy = std::sqrt(R * R - (x - cx) * (x - cx));
    return s > 0 ? cy - dy : cy + dy;
}

} // namespace

TEST(RoadProfile, DefaultTableBuildsTheProfileWithoutAForm)
{
    TRoadProfileModel m;
    m.Ratio = 1;
    const TOLines o = m.BuildObject();
    EXPECT_EQ(Count(o, 1), 3);
    EXPECT_EQ(Count(o, 3), 120);
    EXPECT_EQ(Count(o, 100), 2);
    EXPECT_EQ(Count(o, 5), 3);
    EXPECT_EQ(Count(o, 101), 4);
    EXPECT_EQ(o[1].LineGroupUseType, kRoadProfileKind);
    EXPECT_NEAR(o[1].ExtractPoint(0).X, 0, 1e-12);
    EXPECT_EQ(V(o[1], "IntialH0="), 99.5);
    EXPECT_EQ(V(o[2], "Ct2="), 4);
    EXPECT_EQ(V(o[2], "Ct3="), 4);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("r2=")), 1200);

    // The curve marks: tangent length and external distance of an exact
    // circle, and the elevation at the grade point on the curve.
    const double g1 = (102.936 - 99.5) / (3330 - 3215.46), g2 = (94.946 - 102.936) / (3500 - 3330);
    const double alpha = std::fabs(std::atan(g2) - std::atan(g1));
    TLine mark;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (std::lround(V(o[i], "LineType=")) == 100) {
            mark = o[i];
            break;
        }
    EXPECT_NEAR(V(mark, "RET3="), std::round(1200 * std::tan(alpha / 2) * 1000) / 1000, 1e-9);
    EXPECT_NEAR(V(mark, "RET2="), std::round((1200 / std::cos(alpha / 2) - 1200) * 1000) / 1000, 1e-9);
    EXPECT_LT(V(mark, "RET1="), 0); // a crest
    EXPECT_NEAR(V(mark, "StakeDis2="), 3330, 1e-9);
    EXPECT_NEAR(V(mark, "DesignH2="), CircleElevation(3330, 102.936, g1, g2, 1200, 3330), 1.5e-3);
    EXPECT_EQ(V(mark, "PoDianDesignH="), 102.936);

    // The table line at the first ground point (3220) lies on the grade.
    TLine row;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (std::lround(V(o[i], "LineType=")) == 101) {
            row = o[i];
            break;
        }
    EXPECT_NEAR(V(row, "StakeDis="), 3220, 1e-9);
    EXPECT_NEAR(V(row, "DesignH="), std::round((99.5 + g1 * (3220 - 3215.46)) * 1000) / 1000, 1e-9);
    EXPECT_EQ(V(row, "GaoCheng="), 104.4);
    EXPECT_EQ(V(row, "DuanLianH="), 0);

    // A point on the first curve against the exact circle.
    TOLines grade{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (std::lround(V(o[i], "LineType=")) == 1)
            grade.append(o[i]);
    for (double x : {3300.0, 3330.0, 3350.0}) {
        const TProfileDesignPoint d = TRoadProfileModel::GetProfileDesignPointAtX(grade, {x - 3215.46, 0});
        EXPECT_NEAR(d.DesignH, CircleElevation(3330, 102.936, g1, g2, 1200, x), 1.5e-3) << x;
        EXPECT_NEAR(d.StakeDis, x, 1e-9);
    }
}

TEST(RoadProfile, StoredTablesReloadAndRebuildInPlace)
{
    TRoadProfileModel m;
    m.Ratio = 0.5;
    m.basePt00 = {1000, 50};
    m.RouteName = QStringLiteral("主线");
    m.Grid[2].SetCells(3, 2, QStringLiteral("93.6"));
    const TOLines o = m.BuildObject();
    // The first grade point stays at the base point whatever the scale.
    EXPECT_NEAR(o[1].ExtractPoint(0).X, 1000, 1e-9);
    EXPECT_NEAR(o[1].ExtractPoint(1).X, 1000 + (3330 - 3215.46) * 0.5, 1e-6);

    TRoadProfileModel n;
    n.LoadFromOlines(o);
    EXPECT_EQ(n.RouteName, QStringLiteral("主线"));
    EXPECT_EQ(n.Ratio, 0.5);
    EXPECT_EQ(n.Grid[2].Cells(3, 2), QStringLiteral("93.6"));
    EXPECT_EQ(n.Grid[1].Cells(4, 2), QStringLiteral("1200"));
    EXPECT_EQ(n.Grid[1].RowCount(), 5);
    const TOLines again = n.BuildObject();
    ASSERT_EQ(again.size(), o.size());
    EXPECT_NEAR(again[1].ExtractPoint(0).X, 1000, 1e-9);
    EXPECT_NEAR(again.last().ExtractPoint(0).X, o.last().ExtractPoint(0).X, 1e-9);
}

TEST(RoadProfile, GroundPointsAndBadTables)
{
    TRoadProfileModel m;
    m.Ratio = 1;
    // A ground point 0.001 before the first grade point counts (and its table
    // line is read at the grade line's start); 0.003 before does not.
    m.Grid[2].SetCells(2, 1, QStringLiteral("215.459"));
    EXPECT_EQ(Count(m.BuildObject(), 5), 3);
    m.Grid[2].SetCells(2, 1, QStringLiteral("215.457"));
    EXPECT_EQ(Count(m.BuildObject(), 5), 2);

    // A radius of 0.01 makes no curve, 0.011 does.
    m.Grid[1].SetCells(4, 2, QStringLiteral("0.01"));
    EXPECT_EQ(Count(m.BuildObject(), 100), 1);
    m.Grid[1].SetCells(4, 2, QStringLiteral("0.011"));
    EXPECT_EQ(Count(m.BuildObject(), 100), 2);

    // Two equal rows give one segment fewer.
    TRoadProfileModel d;
    d.Grid[1].SetCells(2, 3, QStringLiteral("330"));
    d.Grid[1].SetCells(3, 3, QStringLiteral("102.936"));
    d.Grid[1].SetCells(4, 3, QStringLiteral("0"));
    EXPECT_EQ(Count(d.BuildObject(), 1), 2);

    TRoadProfileModel e;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            e.Grid[1].SetCells(c, r, QStringLiteral("0"));
    EXPECT_EQ(ErrorOf([&] { e.BuildObject(); }), QStringLiteral(" 没有纵断面设计线数据，操作失败！"));
    e.Grid[1].SetCells(1, 1, QStringLiteral("x"));
    EXPECT_THROW(e.BuildObject(), TarvolaError);

    // A cross-slope (superelevation) cell that is no number is reported when
    // the table is read into the object, not later when the sheet is drawn.
    TRoadProfileModel slope = m;
    slope.Grid[4].SetRowCount(3);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 6; ++c)
            slope.Grid[4].SetCells(c, r, QStringLiteral("2"));
    slope.Grid[4].SetCells(4, 2, QStringLiteral("2..5"));
    EXPECT_THROW(slope.BuildObject(), EConvertError);

    // Ground elevation along the ground line.
    const TOLines o = m.BuildObject();
    TOLines earth{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i)
        if (std::lround(V(o[i], "LineType=")) == 5)
            earth.append(o[i]);
    EXPECT_NEAR(TRoadProfileModel::GetGochengOfEathOlines(earth, 3450, 4), 93.567, 1e-9);
    EXPECT_NEAR(TRoadProfileModel::GetGochengOfEathOlines(earth, 3505, 4), (93.567 + 97.434) / 2, 1e-4);
    EXPECT_EQ(TRoadProfileModel::GetGochengOfEathOlines(earth, 3600.5, 4), 0);
}

TEST(RoadProfile, SlopeModeLastPointAndOverlappingCurves)
{
    // Slope mode: elevations summed from the start elevation, plain
    // kilometres and metres; a profile near sea level is built.
    TRoadProfileModel s;
    s.Ratio = 1;
    s.Group1 = 1;
    s.IntialH0 = 1.5;
    const QStringList slopes{"2", "-1", "0.5", "0"};
    for (int r = 1; r <= 4; ++r)
        s.Grid[1].SetCells(3, r, slopes[r - 1]);
    s.Grid[2].SetRowCount(2); // one ground point: no ground line
    const TOLines o = s.BuildObject();
    TLine last;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (std::lround(V(o[i], "LineType=")) == 1)
            last = o[i];
    const double h2 = 1.5 + 0.02 * (3330 - 3215.46), h3 = h2 - 0.01 * 170, h4 = h3 + 0.005 * (3661.54 - 3500);
    EXPECT_NEAR(V(last, "GaoCheng2="), h4, 1e-6);
    // The last segment names the last grade point it reaches.
    EXPECT_EQ(last.tagD, 1111);
    EXPECT_NEAR(V(last, "DesignH2="), h4, 1e-6);
    EXPECT_NEAR(V(last, "StakeDis2="), 3661.54, 1e-9);

    // After a dropped coincident pair the marks still name the real last point.
    TRoadProfileModel d;
    d.Grid[1].SetRowCount(6);
    for (int c = 1; c <= 4; ++c)
        d.Grid[1].SetCells(c, 5, d.Grid[1].Cells(c, 4));
    d.Grid[1].SetCells(1, 5, QStringLiteral("3"));
    d.Grid[1].SetCells(2, 5, QStringLiteral("661.54"));
    d.Grid[1].SetCells(2, 4, QStringLiteral("600"));
    d.Grid[1].SetCells(3, 4, QStringLiteral("95"));
    d.Grid[1].SetCells(2, 3, QStringLiteral("330"));
    d.Grid[1].SetCells(3, 3, QStringLiteral("102.936"));
    const TOLines od = d.BuildObject();
    TLine lastD;
    for (qsizetype i = 1; i < od.size(); ++i)
        if (std::lround(V(od[i], "LineType=")) == 1)
            lastD = od[i];
    EXPECT_NEAR(V(lastD, "StakeDis2="), 3661.54, 1e-9);
    EXPECT_NEAR(V(lastD, "DesignH2="), 95.754, 1e-9);

    // Curves whose tangents overlap are both built, as entered.
    TRoadProfileModel w;
    w.Grid[1].SetCells(4, 2, QStringLiteral("2800"));
    w.Grid[1].SetCells(4, 3, QStringLiteral("2800"));
    EXPECT_EQ(Count(w.BuildObject(), 100), 2);
}

TEST(RoadProfile, GradePointModesConvertBothWaysAndRaise)
{
    // The default table as segment slopes and back to elevations.
    TRoadProfileModel m;
    const double l[] = {3215.46, 3330, 3500, 3661.54};
    const double h[] = {99.5, 102.936, 94.946, 95.754};
    m.ChangeGrid1Mode(1);
    EXPECT_EQ(m.Group1, 1);
    EXPECT_EQ(m.IntialH0, 99.5);
    EXPECT_EQ(m.Grid[1].Cells(3, 0), QStringLiteral("坡度(%)"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_NEAR(m.Grid[1].Cells(3, r).toDouble(), (h[r] - h[r - 1]) / (l[r] - l[r - 1]) * 100, 1e-9) << r;
    EXPECT_EQ(m.Grid[1].Cells(3, 4), QStringLiteral("0"));
    EXPECT_EQ(m.Grid[1].Cells(4, 2), QStringLiteral("1200"));
    m.ChangeGrid1Mode(0);
    EXPECT_EQ(m.Grid[1].Cells(3, 0), QStringLiteral("高程"));
    for (int r = 1; r <= 4; ++r)
        EXPECT_NEAR(m.Grid[1].Cells(3, r).toDouble(), h[r - 1], 1e-4) << r;

    // "修改(&X)" raises column 3 whatever the mode.
    m.AddGrid1Increment(0.5);
    EXPECT_NEAR(m.Grid[1].Cells(3, 1).toDouble(), 100, 1e-12);

    // A repeated row drops out; two elevations at one chainage have no slope.
    TRoadProfileModel d;
    d.Grid[1].SetRowCount(6);
    for (int c = 1; c <= 4; ++c)
        d.Grid[1].SetCells(c, 5, d.Grid[1].Cells(c, 4));
    d.ChangeGrid1Mode(1);
    EXPECT_EQ(d.Grid[1].RowCount(), 5);
    d.ChangeGrid1Mode(0);
    d.Grid[1].SetCells(3, 2, QStringLiteral("101"));
    d.Grid[1].SetRowCount(6);
    for (int c = 1; c <= 4; ++c)
        d.Grid[1].SetCells(c, 5, d.Grid[1].Cells(c, 4));
    d.Grid[1].SetCells(3, 5, QStringLiteral("90"));
    EXPECT_THROW(d.ChangeGrid1Mode(1), TarvolaError);
    EXPECT_EQ(d.Group1, 0);
}
