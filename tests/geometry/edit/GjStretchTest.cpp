#include "../GeoTestSupport.h"
#include "edit/GjStretch.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {
void ExpectPointNear(const TUserDefPoint& p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-9);
    EXPECT_NEAR(p.Y, y, 1e-9);
}

TOLines Tendon(std::initializer_list<TLine> lines, int gjType)
{
    TOLines o = Obj(lines);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kTendonKind;
    SetLineValue(o[1], QStringLiteral("gjType="), gjType);
    return o;
}
} // namespace

TEST(GjStretch, PointsBeyondTheCutMove)
{
    TOLines o = Tendon({Seg(0, 0, 10, 0)}, 0);
    StretchGjOlinesInX(o, {5, 0}, 2);
    ExpectPointNear(o[1].ExtractPoint(1), 12, 0);
    ExpectPointNear(o[1].ExtractPoint(0), 0, 0);
    TOLines left = Tendon({Seg(0, 0, 4, 0)}, 0);
    StretchGjOlinesInX(left, {5, 0}, 2);
    ExpectPointNear(left[1].ExtractPoint(1), 4, 0);
}

TEST(GjStretch, TendonBendsKeepTheirShape)
{
    // A run, a bend crossing the cut at X = 11, another run.
    const auto make = [](int gjType) {
        return Tendon({Seg(0, 0, 10, 0), Seg(10, 0, 12, 2), Seg(12, 2, 20, 2)}, gjType);
    };
    TOLines kept = make(1);
    StretchGjOlinesInX(kept, {11, 0}, 3);
    ExpectPointNear(kept[2].ExtractPoint(0), 10, 0);
    ExpectPointNear(kept[2].ExtractPoint(1), 12, 2);
    ExpectPointNear(kept[3].ExtractPoint(0), 12, 2);
    ExpectPointNear(kept[3].ExtractPoint(1), 23, 2);

    TOLines pointwise = make(0);
    StretchGjOlinesInX(pointwise, {11, 0}, 3);
    ExpectPointNear(pointwise[2].ExtractPoint(1), 15, 2);

    // Along Y: the bend keeps its slope and meets the next run.
    TOLines up = Tendon({Seg(0, 0, 10, 0), Seg(10, 0, 12, 2), Seg(12, 2, 20, 2)}, 1);
    StretchGjOlinesInY(up, {0, 1}, 2);
    ExpectPointNear(up[2].ExtractPoint(0), 10, 0);
    ExpectPointNear(up[2].ExtractPoint(1), 14, 4);
    ExpectPointNear(up[3].ExtractPoint(0), 14, 4);
    ExpectPointNear(up[3].ExtractPoint(1), 20, 4);

    // A short sloped end piece keeps its length.
    TOLines ends = Tendon({Seg(0, 0, 0.3, 0.3), Seg(0.3, 0.3, 10, 0.3)}, 1);
    const double firstLength = GetLineLength(ends[1]);
    StretchGjOlinesInX(ends, {0.1, 0}, 1);
    EXPECT_NEAR(GetLineLength(ends[1]), firstLength, 1e-9);
    ExpectPointNear(ends[1].ExtractPoint(1), 0.3, 0.3);
}

TEST(GjStretch, ArcsAndMarks)
{
    // In the Y stretch an arc whose centre lies above the cut moves its centre
    // even with one end below.
    TOLines o = Tendon({Arc(0, 0, 0, 4, 0, 2, 2)}, 0);
    StretchGjOlinesInY(o, {0, 1}, 1);
    ExpectPointNear(o[1].po, 0, 3);
    ExpectPointNear(o[1].ExtractPoint(0), 0, 0);

    // A mark records whether its base line changed.
    TOLines mark = Obj({Seg(-1, 0, -1, 1), Seg(0, 0, 0, 1), Seg(5, 0, 5, 1), Seg(10, 0, 10, 1)});
    for (qsizetype i = 1; i < mark.size(); ++i)
        mark[i].LineGroupUseType = kRebarMarkKind;
    TOLines same = mark;
    StretchGjOlinesInX(same, {3, 0}, 0);
    EXPECT_EQ(GetLineValue(same[1], QStringLiteral("modified=")), 0);
    ExpectPointNear(GetSecGjMarkBaseLine(same).ExtractPoint(1), 10, 0);
    StretchGjOlinesInX(mark, {3, 0}, 2);
    EXPECT_EQ(GetLineValue(mark[1], QStringLiteral("modified=")), 1);
}
