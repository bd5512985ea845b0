#include "../GeoTestSupport.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TOLines Box(double x0, double y0, double x1, double y1, int kind = 0)
{
    TOLines o = Obj({Seg(x0, y0, x1, y0), Seg(x1, y0, x1, y1), Seg(x1, y1, x0, y1), Seg(x0, y1, x0, y0)});
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

void ExpectPoint(const TUserDefPoint& p, double x, double y, const char* what = "")
{
    EXPECT_NEAR(p.X, x, 1e-9) << what;
    EXPECT_NEAR(p.Y, y, 1e-9) << what;
}

TLine Spaced(TLine l, double s)
{
    SetLineValue(l, QStringLiteral("SegDis="), s);
    return l;
}

class Placing : public ::testing::Test
{
protected:
    void SetUp() override { ResetPage(); }
    void TearDown() override { ResetPage(); }
};

} // namespace

TEST_F(Placing, AligningOneObjectAgainstAnother)
{
    const TOLines a = Box(0, 0, 2, 1), b = Box(10, 10, 16, 12);
    const TOLines untouched = Obj({Seg(0, 0, 1, 1)});
    struct Case
    {
        int type;
        double offA, offB;
        const char* what;
        TUserDefPoint bottomLeft; // of the moved A
    };
    const QList<Case> cases = {
        {0, -1, 99, "stands centred on B whatever offB is", {12, 12}},
        {0, 0.5, 1, "stands on B at the offsets", {10.5, 12}},
        {1, 0, 0, "hangs under B", {10, 9}},
        {2, 0, 2, "centre lines", {12, 10.5}},
        {3, 0, 0, "top middle onto B's bottom middle", {12, 9}},
        {4, 0, 0, "bottom middle onto B's top middle", {12, 12}},
    };
    for (const Case& c : cases) {
        TOLines r = untouched;
        AlignOlinesToOlines(a, b, c.type, c.offA, c.offB, r);
        ExpectPoint(GetOlinesBottomLeftPoint(r), c.bottomLeft.X, c.bottomLeft.Y, c.what);
    }
    TOLines r = untouched;
    AlignOlinesToOlines(a, b, 7, 0, 0, r);
    EXPECT_TRUE(IsGeometricSameOlines(r, untouched));

    ExpectPoint(GetOlinesBottomLeftPoint(MoveOlinesRightByWidth(a, 1)), 3, 0);
    ExpectPoint(GetOlinesTopLeftPoint(AlignOlinesTopCenterTo(a, b)), 12, 12);
    ExpectPoint(GetOlinesBottomLeftPoint(AlignOlinesLeftMiddleTo(a, b)), 10, 10.5);
}

TEST_F(Placing, MovingSets)
{
    const TOLinesSet s{TOLines(), Box(0, 0, 2, 1), Box(3, 5, 4, 9)};
    const TOLinesSet right = MoveOlinesSetRightByWidth(s, 1);
    ExpectPoint(GetOlinesBottomLeftPoint(right[1]), 5, 0);
    const TOLinesSet left = AlignOlinesSetLeft(s);
    ExpectPoint(GetOlinesBottomLeftPoint(left[2]), 0, 5);
    const TOLinesSet bottom = AlignOlinesSetBottomToLine(s, Seg(0, -3, 9, 7));
    ExpectPoint(GetOlinesBottomLeftPoint(bottom[2]), 3, -3);
    const TOLinesSet row = ArrangeOlinesSetInRow(s, 0.5);
    ExpectPoint(GetOlinesTopLeftPoint(row[1]), 0, 9);
    ExpectPoint(GetOlinesTopLeftPoint(row[2]), 2.5, 9);
    const TOLinesSet onLine = MoveOlinesSetLeftMiddleToLine(s, Seg(20, 0, 20, 10));
    ExpectPoint(GetOlinesBottomLeftPoint(onLine[1]), 20, 0.5);
    const TOLinesSet onPoints = MoveOlinesSetLeftMiddlesToPoints(s, {{}, {100, 100}});
    ExpectPoint(GetOlinesBottomLeftPoint(onPoints[1]), 100, 99.5);
    ExpectPoint(GetOlinesBottomLeftPoint(onPoints[2]), 3, 5); // no point: stays
    const TPointsSet moved = MovePoints({{}, {1, 1}, {2, 3}}, {0, 0}, {1, -1});
    ExpectPoint(moved[2], 3, 2);
    EXPECT_EQ(ArrangeOlinesSetInRow(TOLinesSet(), 1).size(), 0);
}

TEST_F(Placing, OnTheNearestRectangle)
{
    TOLines r = Obj({Seg(0, 0, 1, 1)});
    const TOLines o = Box(2, 20, 3, 21);
    PlaceOlinesOnNearestRectangle(o, 1, 0.5, r); // no rectangle on the page: not moved
    EXPECT_TRUE(IsGeometricSameOlines(r, o));

    AppendOlinesToMylines(Box(0, 0, 10, 4, kRectangleKind));
    AppendOlinesToMylines(Box(100, 0, 110, 4, kRectangleKind));
    struct Case
    {
        int type;
        TUserDefPoint bottomLeft;
    };
    for (const Case& c : QList<Case>{{1, {2, 4.5}}, {2, {2, 3.5}}, {3, {-0.5, 20}}, {4, {10.5 - 1, 20}}}) {
        PlaceOlinesOnNearestRectangle(o, c.type, 0.5, r);
        ExpectPoint(GetOlinesBottomLeftPoint(r), c.bottomLeft.X, c.bottomLeft.Y);
    }
    const TOLines before = r;
    PlaceOlinesOnNearestRectangle(o, 9, 0.5, r);
    EXPECT_TRUE(IsGeometricSameOlines(r, before));

    // Bottoms 2 apart stay 2 apart.
    const TOLinesSet placed = PlaceOlinesSetOnNearestRectangle({TOLines(), Box(2, 20, 3, 21), Box(5, 22, 6, 25)}, 1, 0);
    EXPECT_NEAR(GetOlinesBottomLeftPoint(placed[1]).Y, 4, 1e-9);
    EXPECT_NEAR(GetOlinesBottomLeftPoint(placed[2]).Y, 6, 1e-9);
}

TEST_F(Placing, OntoLines)
{
    const TOLines o = Box(0, 0, 2, 1); // centre line (0, 0.5)-(2, 0.5)
    const TLine diagonal = Seg(10, 10, 14, 14);
    const TOLines mid = PlaceOlinesOnLine(o, diagonal, 1);
    ExpectPoint(GetLineMiddlePoint(GetLineFromTwoPoint(mid[1].ExtractPoint(0), mid[3].ExtractPoint(0))), 12, 12);
    const TOLines start = PlaceOlinesOnLine(o, diagonal, 2);
    ExpectPoint(start[4].ExtractPoint(1), 10 + 0.5 * std::sqrt(0.5), 10 - 0.5 * std::sqrt(0.5)); // bottom-left corner
    const TOLines end = PlaceOlinesOnLine(o, Seg(0, 5, 10, 5), 3);
    ExpectPoint(GetOlinesBottomLeftPoint(end), 8, 4.5);
    EXPECT_TRUE(IsGeometricSameOlines(PlaceOlinesOnLine(o, diagonal, 0), o));

    const TOLines turned = MoveOlinesFromLineToLine(o, Seg(5, 5, 5, 9), Seg(0, 0, 2, 0), 2);
    ExpectPoint(GetOlinesBottomLeftPoint(turned), 4, 7);

    DrawContext().Scale = 0.02;
    const TOLines text = CreateTextOlinesAboveOlines(o, QStringLiteral("标题"), 0.5, 0.3);
    DrawContext().Scale = 1;
    ASSERT_EQ(text.size(), 3);
    ExpectPoint(GetOlinesTopMidPoint(text), 1, 1.5);
}

TEST_F(Placing, RowsAlongALineStepAlongItsDirection)
{
    // Length 10 at 3: four copies 3 apart, the row centred on the line.
    const TOLinesSet row = ArrayOlinesAlongLine(Box(0, 0, 2, 1), Spaced(Seg(0, 0, 10, 0), 3));
    ASSERT_EQ(row.size(), 5);
    for (int k = 1; k <= 4; ++k)
        ExpectPoint(GetOlinesBottomLeftPoint(row[k]), -0.5 + 3 * (k - 1), 0);
    // Up a vertical line the copies go up, on the line and centred.
    const TOLinesSet up = ArrayOlinesAlongLine(Box(0, 0, 1, 1), Spaced(Seg(0, 0, 0, 10), 3));
    ASSERT_EQ(up.size(), 5);
    for (int k = 1; k <= 4; ++k)
        ExpectPoint(GetOlinesBottomLeftPoint(up[k]), 0, 3.0 * (k - 1));
    // Along a sloping line the corners stay on the line, 3 apart.
    const TOLinesSet slope = ArrayOlinesAlongLine(Box(0, 0, 1, 1), Spaced(Seg(0, 0, 8, 6), 3));
    ASSERT_EQ(slope.size(), 5);
    for (int k = 1; k <= 4; ++k) {
        const TUserDefPoint c = GetOlinesBottomLeftPoint(slope[k]);
        EXPECT_NEAR(c.Y, c.X * 0.75, 1e-9) << k;
        if (k > 1) {
            EXPECT_NEAR(GetDistanceOfTwoPoint(c, GetOlinesBottomLeftPoint(slope[k - 1])), 3, 1e-9);
        }
    }
    for (double s : {0.0, -1.0}) {
        try {
            ArrayOlinesAlongLine(Box(0, 0, 1, 1), Spaced(Seg(0, 0, 10, 0), s));
            ADD_FAILURE() << s;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("阵列间距(SegDis=)必须大于0！"));
        }
    }
}

TEST_F(Placing, PolesAndSpacings)
{
    for (bool nearest : {false, true}) {
        const TOLines poles = ArrayVerticalLinesAlongLine(Seg(0, 0, 2.5, 0), nearest, 0.6, 1.5);
        ASSERT_EQ(poles.size(), 6) << nearest;
        for (int k = 1; k <= 5; ++k) {
            ExpectPoint(poles[k].ExtractPoint(0), 0.05 + 0.6 * (k - 1), 0);
            ExpectPoint(poles[k].ExtractPoint(1), 0.05 + 0.6 * (k - 1), -1.5);
        }
    }
    EXPECT_EQ(ArrayVerticalLinesAlongLine(Seg(0, 0, 2.25, 0), true, 0.5, 1).size(), 6); // 4.5 rounds to 4
    EXPECT_THROW(ArrayVerticalLinesAlongLine(Seg(0, 0, 2.5, 0), false, 0, 1), TarvolaError);

    // Gaps 0.31, 0.58, 0.82 and 1.2 become 0.3, 0.6, 0.9 and 1.2, left to right.
    TOLines poles;
    for (double x : {0.0, 0.31, 0.89, 1.71, 2.91})
        AppendLineToOlines(poles, Seg(x, 0, x, 3));
    const TOLines snapped = SnapOlinesLineSpacing(poles);
    ASSERT_EQ(snapped.size(), 6);
    const double xs[] = {0, 0.3, 0.9, 1.8, 3.0};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(snapped[k].Points[0].X, xs[k - 1], 1e-9) << k;
        EXPECT_GT(snapped[k].Points[0].Y, snapped[k].Points[1].Y) << k; // runs downwards
    }

    TOLines o = Obj({Seg(10, 0, 0, 0), Seg(6, 1, 8, 1), Seg(1, 2, 3, 2)});
    StretchOlinesRightOfMiddle(o, 1);
    EXPECT_TRUE(IsGeometricSameLine(o[1], Seg(0, 0, 11, 0)));
    EXPECT_TRUE(IsSamePoint(o[1].ExtractPoint(0), {0, 0}));
    EXPECT_TRUE(IsGeometricSameLine(o[2], Seg(7, 1, 9, 1)));
    EXPECT_TRUE(IsGeometricSameLine(o[3], Seg(1, 2, 3, 2)));
}
