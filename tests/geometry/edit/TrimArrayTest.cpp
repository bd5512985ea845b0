#include "../GeoTestSupport.h"
#include "edit/TrimArray.h"
#include "pagestore/PageStoreUpdates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
void ExpectPointNear(const TUserDefPoint& p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-9);
    EXPECT_NEAR(p.Y, y, 1e-9);
}

TPointsSet Points(std::initializer_list<TUserDefPoint> pts)
{
    TPointsSet p{TUserDefPoint()};
    for (const TUserDefPoint& q : pts)
        p.append(q);
    return p;
}

class TrimArray : public ::testing::Test
{
protected:
    void SetUp() override { ResetPage(); }
    void TearDown() override { ResetPage(); }
    // The first store line of the object appended last.
    static TLine LastObjectLine(int k)
    {
        const TOLinesSet page = GetMylinesOlinesSet();
        return page.last()[k];
    }
};
} // namespace

TEST_F(TrimArray, TrimAtOnePoint)
{
    const TLine l = Seg(0, 0, 10, 0);
    const TLine startSide = TrimLineAtPoint({4, 0}, {7, 1}, l);
    ExpectPointNear(startSide.ExtractPoint(0), 0, 0);
    ExpectPointNear(startSide.ExtractPoint(1), 4, 0);
    const TLine endSide = TrimLineAtPoint({4, 0}, {2, -1}, l);
    ExpectPointNear(endSide.ExtractPoint(0), 4, 0);
    ExpectPointNear(endSide.ExtractPoint(1), 10, 0);

    // A quarter arc of radius 5 about the origin, cut at 45 degrees.
    const double h = 5 / std::sqrt(2.0);
    const TLine arc = Arc(5, 0, 0, 5, 0, 0, 5);
    const TLine kept = TrimLineAtPoint({h, h}, {1, 0.1}, arc);
    ExpectPointNear(kept.ExtractPoint(0), h, h);
    ExpectPointNear(kept.ExtractPoint(1), 0, 5);
    ExpectPointNear(kept.po, 0, 0);
    EXPECT_EQ(kept.r, 5);
    ExpectPointNear(GetNearestPointOnLineOrArc({10, 0}, arc), 5, 0);
    ExpectPointNear(GetNearestPointOnLineOrArc({3, 7}, l), 3, 0);
}

TEST_F(TrimArray, TrimBetweenCutPoints)
{
    TLine l = Seg(0, 0, 10, 0);
    l.LineColor = 0xFF;
    const TOLines object = Obj({Seg(-1, 5, -1, 0), l, Seg(10, 0, 10, 5)});
    AppendOlinesToMylines(object);
    const TLine stored = GetMylinesLine(2);
    const TPointsSet cuts = Points({{7, 0}, {2, 0}, {5, 0}}); // out of order on purpose
    struct Case
    {
        const char* name;
        TUserDefPoint pick;
        QList<std::pair<double, double>> pieces; // x ranges left of the trimmed line
    };
    const Case cases[] = {
        {"between the second and third cut", {6, 0.2}, {{0, 5}, {7, 10}}},
        {"before the first cut", {1, 0}, {{2, 10}}},
        {"after the last cut", {9, 0}, {{0, 7}}},
        {"exactly at a middle cut", {5, 0}, {{0, 5}, {7, 10}}},
        {"exactly at the first cut", {2, 0}, {{0, 2}, {5, 10}}},
        {"exactly at the last cut", {7, 0}, {{0, 7}}},
    };
    for (const Case& c : cases) {
        const TOLines r = TrimLineBetweenCutPoints(stored, cuts, c.pick);
        ASSERT_EQ(r.size(), 3 + c.pieces.size()) << c.name;
        // The object's other lines, unchanged and in order, after its header.
        EXPECT_EQ(r[0].tag2, 3) << c.name;
        ExpectPointNear(r[1].ExtractPoint(0), -1, 5);
        ExpectPointNear(r[2].ExtractPoint(0), 10, 0);
        for (qsizetype k = 0; k < c.pieces.size(); ++k) {
            const TLine& p = r[3 + k];
            EXPECT_NEAR(p.Points[0].X, c.pieces[k].first, 1e-9) << c.name;
            EXPECT_NEAR(p.Points[1].X, c.pieces[k].second, 1e-9) << c.name;
            EXPECT_EQ(p.LineColor, 0xFF) << c.name;
        }
    }
}

TEST_F(TrimArray, TrimCircles)
{
    // An anticlockwise circle of radius 1 starting at (1, 0); cuts at the top
    // and at the bottom.
    TLine c = Arc(1, 0, 1, 0, 0, 0, 1);
    AppendOlinesToMylines(Obj({c}));
    const TLine stored = GetMylinesLine(1);
    const TPointsSet cuts = Points({{0, -1}, {0, 1}});

    // Pick on the left half, between the cuts: the right half stays, running
    // clockwise from the top to the bottom cut.
    TOLines r = TrimLineBetweenCutPoints(stored, cuts, {-2, 0});
    ASSERT_EQ(r.size(), 2);
    ExpectPointNear(r[1].ExtractPoint(0), 0, 1);
    ExpectPointNear(r[1].ExtractPoint(1), 0, -1);
    EXPECT_LT(r[1].r, 0);
    EXPECT_NEAR(GetLineLength(r[1]), M_PI, 1e-9);
    EXPECT_TRUE(IsPointOnLineOrArc({1, 0}, r[1]));

    // Pick across the circle's start: the left half stays, anticlockwise from
    // the first to the last cut.
    r = TrimLineBetweenCutPoints(stored, cuts, {2, 0.1});
    ASSERT_EQ(r.size(), 2);
    ExpectPointNear(r[1].ExtractPoint(0), 0, 1);
    ExpectPointNear(r[1].ExtractPoint(1), 0, -1);
    EXPECT_GT(r[1].r, 0);
    EXPECT_TRUE(IsPointOnLineOrArc({-1, 0}, r[1]));

    // A pick exactly at a cut still leaves half the circle.
    r = TrimLineBetweenCutPoints(stored, cuts, {0, 1});
    ASSERT_EQ(r.size(), 2);
    EXPECT_NEAR(GetLineLength(r[1]), M_PI, 1e-9);

    EXPECT_EQ(GetReversedArc(stored).r, -1);
    const TPointsSet off = GetPointsNotOnLine(Points({{0, 1}, {0, 0}, {1, 0}, {3, 3}}), stored);
    ASSERT_EQ(off.size(), 3);
    ExpectPointNear(off[1], 0, 0);
    ExpectPointNear(off[2], 3, 3);
    EXPECT_TRUE(GetPointsNotOnLine(Points({{0, 1}}), stored).isEmpty());
}

TEST_F(TrimArray, RectangularArrays)
{
    const TOLines o = Obj({Seg(1, 1, 2, 1)});
    ArrayOlinesInMylines(o, 1, 1, 0, 5, 5);
    EXPECT_EQ(GetMylinesGroupCount(), 0);

    // Two rows 3 apart, three columns 10 apart, turned by 90 degrees: the
    // columns run along Y, the rows along -X; column by column.
    ArrayOlinesInMylines(o, 2, 3, 90, 3, 10);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 1 + 5);
    const double expected[][2] = {{-2, 1}, {1, 11}, {-2, 11}, {1, 21}, {-2, 21}};
    for (int k = 0; k < 5; ++k)
        ExpectPointNear(page[k + 1][1].ExtractPoint(0), expected[k][0], expected[k][1]);
    ExpectPointNear(page[1][1].ExtractPoint(1), -1, 1);
}
