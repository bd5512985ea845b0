// The editor's calculations on an arch axis: large-segment spacing, the rib
// edges on their named sides, the self-weight load of a part and the
// segment models between vertical boundaries.
#include "arch/ArchAxisObject.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TOLines Section(const QString& text)
{
    TLine l = GetLineFromTwoPoint({0, 0}, {1, 0});
    l.LineGroupUseType = kSectionKind;
    l.lineStr = text;
    return {TLine(), l};
}

TOLines Polyline(const TUserDefPoint& a, const TUserDefPoint& b)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kPolyLineKind;
    return {TLine(), l};
}

} // namespace

TEST(ArchAxisObject, SpacingOfTheLargeSegments)
{
    const TDoubleArray x = GetEqualArchSegX(100, 9);
    ASSERT_EQ(x.size(), 10);
    for (int i = 1; i <= 8; ++i)
        EXPECT_DOUBLE_EQ(x[i], 11.1);
    EXPECT_NEAR(x[9], 11.2, 1e-9);
    EXPECT_TRUE(IsArchSegXOfSpan(x, 100));
    EXPECT_TRUE(IsArchSegXOfSpan({0, 50, 50.01}, 100));
    EXPECT_FALSE(IsArchSegXOfSpan({0, 50, 50.02}, 100));
}

// "上缘高" is the edge above the axis and its length the outer arc's.
TEST(ArchAxisObject, UpperEdgeLiesAboveTheAxis)
{
    THlArchAxis h;
    TArchAxisParams p;
    p.l0 = 60;
    p.ys = 1.5;
    p.yx = 0.5;
    p.camber = 0;
    const TArchRibEdges e = GetArchRibEdges(h, p);
    const auto crownY = [](const TOLines& o) { return GetOlinesLimit(o).MaxY; };
    const double top = 0.3 * 60;
    EXPECT_NEAR(crownY(e.axis), top, 1e-9);
    EXPECT_NEAR(crownY(e.upper), top + 1.5, 1e-3);
    EXPECT_NEAR(crownY(e.lower), top - 0.5, 1e-3);
    const TArchRibLengths l = GetArchRibLengths(h, p);
    EXPECT_GT(l.upper, l.axis);
    EXPECT_GT(l.axis, l.lower);

    const TOLines rib = CreateArchRibOutlineObject(h, p);
    ASSERT_EQ(rib.size(), 1 + 3 * 48 + 2);
    EXPECT_EQ(Key(rib[1], "ys="), 1.5);
    EXPECT_EQ(Key(rib[1], "segCount="), 9);
    for (qsizetype i = 1; i < rib.size(); ++i)
        EXPECT_EQ(rib[i].LineGroupUseType, kArchAxisKind);
    // The end lines close the rib at the springings, lower edge to upper edge.
    EXPECT_LT(GetLineStartPoint(rib.last()).Y, GetLineEndPoint(rib.last()).Y);
}

TEST(ArchAxisObject, SelfWeightLoadFromTheSectionArea)
{
    // Two lines of 3 and 4 (a 3-4-5 corner): weights 3w and 4w at their middles.
    TOLines part{TLine(), GetLineFromTwoPoint({0, 0}, {3, 0}), GetLineFromTwoPoint({3, 0}, {3, 4})};
    const TOLines load = GetConcentratedLineOfBarOlines(part, Section(QStringLiteral("area=0.5gG=25a=9")), 2, 0.1);
    ASSERT_EQ(load.size(), 2);
    const TLine& l = load[1];
    EXPECT_EQ(l.LineGroupUseType, kJointLoadKind);
    EXPECT_DOUBLE_EQ(Key(l, "p="), 0.5 * 25 * 7);
    // x_c = (3·1.5 + 4·3) / 7; the load hangs from the first crossing.
    const double xc = (3 * 1.5 + 4 * 3) / 7.0;
    EXPECT_NEAR(GetLineStartPoint(l).X, xc, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(l).Y, 0, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(l).Y, -2, 1e-12);
    EXPECT_EQ(Key(l, "MD="), 1);
    EXPECT_EQ(Key(l, "arrowSize="), 0.1);

    // A unit weight below 1 counts as 26; a section without area gives no load.
    EXPECT_DOUBLE_EQ(Key(GetConcentratedLineOfBarOlines(part, Section(QStringLiteral("area=1")), 2, 0.1)[1], "p="),
                     26 * 7);
    EXPECT_THROW(GetConcentratedLineOfBarOlines(part, Section(QStringLiteral("gG=25")), 2, 0.1), TarvolaError);
}

// Boundaries at x = 10, 20 and 30 of a 40 m axis and a cable on each part.
TEST(ArchAxisObject, SegmentModelsBetweenBoundaries)
{
    THlArchAxis h;
    TArchAxisParams p;
    p.l0 = 40;
    p.divCount = 8;
    p.camber = 0;
    TOLines axis = MoveOlinesByOffset(CreateArchAxisObject(h, p), 20, 0); // springings at 0 and 40
    const auto yAt = [&](double x) {
        TPointsSet pts;
        for (qsizetype i = 1; i < axis.size(); ++i) {
            const TUserDefPoint s = GetLineStartPoint(axis[i]), e = GetLineEndPoint(axis[i]);
            if ((s.X - x) * (e.X - x) <= 0)
                return s.Y + (e.Y - s.Y) * (x - s.X) / (e.X - s.X);
        }
        return 0.0;
    };
    const TOLinesSet polylines{TOLines(),
                               Polyline({10, -5}, {10, 30}),
                               Polyline({20, -5}, {20, 30}),
                               Polyline({30, -5}, {30, 30}),
                               Polyline({-20, 40}, {15, yAt(15)}),
                               Polyline({-20, 40}, {25, yAt(25)})};
    const TLine ref = GetLineFromTwoPoint({0, 100}, {40, 100});
    const TOLines sec = Section(QStringLiteral("area=0.1gG=78.5"));

    const TOLinesSet zeroMoment = CreateArchSegmentModels(axis, polylines, sec, ref, false, 1, 0.1);
    ASSERT_EQ(zeroMoment.size(), 1 + 2 * 3); // load, part, cable twice
    const TOlinesLimit first = GetOlinesLimit(zeroMoment[2]), second = GetOlinesLimit(zeroMoment[5]);
    EXPECT_NEAR(first.MinX, 10, 1e-9);
    EXPECT_NEAR(first.MinY, 100, 1e-9);
    EXPECT_NEAR(second.MinX, 20, 1e-9);
    EXPECT_GE(second.MinY, first.MaxY - 1e-9); // stacked above the first model
    EXPECT_NEAR(GetLineEndPoint(zeroMoment[3][1]).X, 15, 1e-9);
    EXPECT_EQ(zeroMoment[1][1].LineGroupUseType, kJointLoadKind);

    // From the arch start: the second part starts at the first boundary and
    // carries both cables.
    const TOLinesSet zeroDisplacement = CreateArchSegmentModels(axis, polylines, sec, ref, true, 1, 0.1);
    ASSERT_EQ(zeroDisplacement.size(), 1 + 3 + 4);
    EXPECT_NEAR(GetOlinesLimit(zeroDisplacement[5]).MinX, 10, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(zeroDisplacement[5]).MaxX, 30, 1e-9);
}
