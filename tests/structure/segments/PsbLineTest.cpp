// Tendon bending curves: the element table with its arcs and symmetry, the
// pasted bending tables, and the typical web tendon.
#include "segments/PsbLine.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using P = TUserDefPoint;

void ExpectPoint(const P& a, const P& b, const char* what)
{
    EXPECT_NEAR(a.X, b.X, 1e-3) << what;
    EXPECT_NEAR(a.Y, b.Y, 1e-3) << what;
}

const QList<TPsbElement> kDefaultRows = {
    {0.898, 0.625, 0}, {3.427, 1.075, 6}, {0.15, 0, 0}, {3.427, -1.075, 6}, {0.898, -0.625, 0}};

} // namespace

TEST(PsbElementCurve, DefaultTableGivesRiseCrestLevelArcAndFall)
{
    const P base(100, 50);
    const TOLines o = CreatePsbElementCurve(base, kDefaultRows, 0);
    ASSERT_EQ(o.size() - 1, 5);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("Count=")), 5);
    for (qsizetype k = 1; k < o.size(); ++k) {
        EXPECT_EQ(o[k].LineGroupUseType, kPsbGeometryKind);
        EXPECT_EQ(o[k].LineColor, kPsbCurveColor);
    }
    ExpectPoint(GetLineStartPoint(o[1]), base, "start");
    ExpectPoint(GetLineEndPoint(o[1]), P(100.898, 50.625), "rise");
    // The crest arc: stored radius -6, its centre 6 square to the rise (to
    // its right), its end on the circle where the tangent is level.
    EXPECT_EQ(o[2].r, -6);
    EXPECT_NEAR(GetDistanceOfTwoPoint(o[2].po, GetLineStartPoint(o[2])), 6, 1e-9);
    EXPECT_NEAR(GetDistanceOfTwoPoint(o[2].po, GetLineEndPoint(o[2])), 6, 2e-3);
    EXPECT_NEAR(GetLineEndPoint(o[2]).X, o[2].po.X, 2e-3);
    // The falling arc's reference is the level line: centre straight below.
    ExpectPoint(o[4].po, P(GetLineStartPoint(o[4]).X, GetLineStartPoint(o[4]).Y - 6), "centre");
    ExpectPoint(GetLineEndPoint(o[4]) - GetLineStartPoint(o[4]), P(3.427, -1.075), "falling arc");
    ExpectPoint(GetLineEndPoint(o[5]), P(100 + 2 * (0.898 + 3.427) + 0.15, 50), "end");
}

TEST(PsbElementCurve, TwoArcsInARowAndSymmetryOptions)
{
    // The second arc also starts from the last straight element.
    const TOLines two = CreatePsbElementCurve(P(0, 0), {{1, 1, 0}, {2, 0.5, 3}, {1, -0.2, 3}}, 0);
    ASSERT_EQ(two.size() - 1, 3);
    EXPECT_NEAR(GetDistanceOfTwoPoint(two[2].po, two[3].po), 0, 1e-9);
    ExpectPoint(GetLineStartPoint(two[3]), P(1, 1), "from the straight element");

    const TOLines end = CreatePsbElementCurve(P(0, 0), kDefaultRows, 2);
    ASSERT_EQ(end.size() - 1, 10);
    EXPECT_EQ(GetLineValue(end[1], QStringLiteral("TYP=")), 0);
    EXPECT_TRUE(NumericText(end[1]).contains(QStringLiteral("TYP=")));
    const double L = GetLineEndPoint(end[5]).X;
    // The mirrored half runs from the mirrored start toward the end point.
    ExpectPoint(GetLineStartPoint(end[6]), P(2 * L, 0), "mirrored start");
    ExpectPoint(GetLineEndPoint(end[10]), P(L, 0), "mirrored end");

    const TOLines start = CreatePsbElementCurve(P(0, 0), kDefaultRows, 1);
    ASSERT_EQ(start.size() - 1, 10);
    ExpectPoint(GetLineStartPoint(start[6]), P(-GetLineEndPoint(start[5]).X, 0), "reversed mirror");
    ExpectPoint(GetLineEndPoint(start[10]), P(0, 0), "back at the start");
    EXPECT_FALSE(NumericText(start[1]).contains(QStringLiteral("TYP=")));
}

TEST(PsbTextCurves, BlocksOfPointsWithFilletsAndTheirLastLeg)
{
    const QStringList text = {
        QStringLiteral("N1钢束竖弯信息"),
        QStringLiteral("X(m),Y(m),R(m)"),
        QStringLiteral("[1]"),
        QStringLiteral("A0,0,0"),
        QStringLiteral("B10,-2,20"),
        QStringLiteral("C20,-2,0"),
        QStringLiteral("D30,0,0"),
        QStringLiteral("N2钢束竖弯信息"), // ends the block and starts the next
        QStringLiteral("X(m)"),
        QStringLiteral("[1]"),
        QStringLiteral("A0,0,0"),
        QStringLiteral("B8,-1"),
        QStringLiteral("钢束平弯信息"),
        QStringLiteral("钢束竖弯信息"),
        QStringLiteral("X(m)"),
        QStringLiteral("[1]"),
        QStringLiteral(" a0,1,0 "),
        QStringLiteral("b5,1"),
        QStringLiteral(""),
        QStringLiteral("钢束竖弯信息"), // two lines that do not qualify
        QStringLiteral("Y"),
        QStringLiteral("[1]"),
        QStringLiteral("x1,1,1"),
    };
    const TOLinesSet c = ParsePsbCurvesFromText(text);
    ASSERT_EQ(c.size() - 1, 3);
    // Legs, one fillet at B; the corner C stays sharp and the last leg is kept.
    ASSERT_EQ(c[1].size() - 1, 4);
    EXPECT_NE(c[1][2].r, 0);
    EXPECT_EQ(c[1][2].LineGroupUseType, 0);
    ExpectPoint(GetLineEndPoint(c[1][3]), P(20, -2), "sharp corner");
    ExpectPoint(GetLineEndPoint(c[1][4]), P(30, 0), "last leg");
    ASSERT_EQ(c[2].size() - 1, 1);
    ExpectPoint(GetLineEndPoint(c[2][1]), P(8, -1), "next tendon");
    ASSERT_EQ(c[3].size() - 1, 1);
    ExpectPoint(GetLineEndPoint(c[3][1]), P(5, 1), "two points");

    EXPECT_THROW(ParsePsbCurvesFromText({QStringLiteral("钢束竖弯信息"), QStringLiteral("X(m)"), QStringLiteral("[1]"),
                                         QStringLiteral("A1,x")}),
                 EConvertError);
}

TEST(PsbWebCurve, WholeAndHalfTendon)
{
    const double v[6] = {7.015, 2.536, 3.759, 0.562, 2.315, 6};
    const P s0(10, 5);
    const TOLines whole = CreatePsbWebCurve(s0, v, false);
    ASSERT_EQ(whole.size() - 1, 6);
    const double reach = 7.015 + 2.536 + 3.759;
    ExpectPoint(GetLineStartPoint(whole[1]), P(10 - reach, 5 - 2.315), "left end");
    ExpectPoint(GetLineEndPoint(whole[6]), P(10 + reach, 5 - 2.315), "right end");
    const TOLines half = CreatePsbWebCurve(s0, v, true);
    ASSERT_EQ(half.size() - 1, 3);
    ExpectPoint(GetLineStartPoint(half[1]), s0, "symmetry point");
    ExpectPoint(GetLineEndPoint(half[3]), P(10 + reach, 5 - 2.315), "right end");
    EXPECT_EQ(GetLineValue(half[1], QStringLiteral("d5=")), 2.315);

    TOLines t = half;
    MakePsbTendon(t);
    EXPECT_EQ(t[3].LineGroupUseType, kTendonKind);
    EXPECT_EQ(t[1].LineColor, kPsbTendonColor);
    EXPECT_TRUE(NumericText(t[1]).contains(QStringLiteral("psbClass=")));
}
