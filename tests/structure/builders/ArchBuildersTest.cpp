// Arch elements, catalogue sections on elements, the outer contour of a
// bracing ring with its side loads, and base lines divided by lengths.
#include "FrameFixture.h"

#include "builders/ArchBuilders.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {
double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TOLines Ring(std::initializer_list<P> pts)
{
    const QList<P> p(pts);
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i)
        o.append(Line(p[i], p[(i + 1) % p.size()], 0));
    return o;
}
} // namespace

TEST(ArchBuilders, ArchElementsAndCatalogueSections)
{
    TOLines poly = Obj({Line({0, 0}, {2, 1}, 31), Line({2, 1}, {4, 1.5}, 31), Line({4, 1.5}, {6, 1}, 31)});
    poly[2].lineStr = QStringLiteral("old=1 ");
    const TOLines ele = CreateArchEleOlinesOfPolyline(poly);
    ASSERT_EQ(ele.size(), 4);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(ele[k].LineGroupTag, k);
        EXPECT_EQ(ele[k].tag1, k);
        EXPECT_EQ(ele[k].tag2, k + 1);
        EXPECT_EQ(ele[k].LineGroupUseType, kEleObjectKind);
        EXPECT_EQ(Key(ele[k], "em="), 2e7);
        EXPECT_EQ(Key(ele[k], "iy="), 8.38);
    }
    EXPECT_EQ(Key(ele[2], "old="), 0);
    EXPECT_EQ(poly[3].LineGroupTag, 3); // changed in place too

    // I10 (index 1): A 100 mm, G 14.345 cm², I 245 cm⁴; doubled: area and inertia only.
    TOLines e2 = ele;
    e2.append(Line({0, 0}, {0, 1}, 60)); // not an element
    ApplyGIAToEleOlines(e2, 1, 0, true);
    EXPECT_DOUBLE_EQ(Key(e2[1], "a="), 2 * 14.345 / 10000);
    EXPECT_DOUBLE_EQ(Key(e2[1], "iy1="), 2 * 245 / 1e8);
    EXPECT_DOUBLE_EQ(Key(e2[1], "ys="), 0.05);
    EXPECT_EQ(Key(e2[1], "em="), 2e8);
    EXPECT_EQ(Key(e2[4], "em="), 0);
    // [5 (channel index 1): h 50, a 6.928, ix 26.
    ApplyGIAToEleOlines(e2, 1, 1, false);
    EXPECT_DOUBLE_EQ(Key(e2[2], "a1="), 6.928 / 10000);
    EXPECT_DOUBLE_EQ(Key(e2[2], "iy="), 26 / 1e8);
    EXPECT_DOUBLE_EQ(Key(e2[2], "yx1="), 0.025);
}

TEST(ArchBuilders, OuterContourLeavesStrutsOut)
{
    TOLines frame = Ring({{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    EXPECT_EQ(GetOuterContourLines(frame).size(), 5); // a plain rectangle is its own contour
    frame.append(Line({5, 0}, {5, 6}, 0));            // an internal strut
    const TOLines outer = GetOuterContourLines(frame);
    ASSERT_EQ(outer.size(), 5);
    for (qsizetype i = 1; i < outer.size(); ++i)
        EXPECT_FALSE(IsSamePoint(GetLineStartPoint(outer[i]), {5, 0}) &&
                     IsSamePoint(GetLineEndPoint(outer[i]), {5, 6}));
}

TEST(ArchBuilders, BracingRingSidePressure)
{
    TOLines ring = Ring({{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    SetLineValue(ring[1], QStringLiteral("HT="), 0.5);
    for (double q : {20.0, -20.0}) {
        const TOLinesSet loads = CreateWeiLineModelOlinesSet(ring, q);
        ASSERT_EQ(loads.size(), 5) << q;
        int shown = 0;
        for (qsizetype k = 1; k < loads.size(); ++k) {
            shown += Key(loads[k][1], "qSh=") == 1;
            const TOlinesLimit b = GetOlinesLimit(loads[k]);
            const bool outside = b.MinX < -1e-6 || b.MaxX > 10 + 1e-6 || b.MinY < -1e-6 || b.MaxY > 6 + 1e-6;
            EXPECT_EQ(outside, q > 0) << q << " " << k;
            EXPECT_EQ(Key(loads[k][1], "q="), 20) << q;
        }
        EXPECT_EQ(shown, 1);
    }
    TOLines open = Obj({Line({0, 0}, {10, 0}, 0), Line({10, 0}, {10, 6}, 0)});
    try {
        CreateWeiLineModelOlinesSet(open, 20);
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("围囹有限元的外轮廓不是一个封闭的轮廓，操作失败"));
    }
}

TEST(ArchBuilders, PolylineOfLengths)
{
    TLine base = Line({0, 0}, {10, 0}, 0);
    base.LineColor = 255;
    const TOLines o = CreatePolylineOlines(base, {0, 2, 3});
    ASSERT_EQ(o.size(), 3);
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(o[1]), {0, 0}) && IsSamePoint(GetLineEndPoint(o[1]), {2, 0}));
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(o[2]), {2, 0}) && IsSamePoint(GetLineEndPoint(o[2]), {5, 0}));
    EXPECT_EQ(o[2].LineGroupUseType, 32);
    EXPECT_EQ(o[2].LineColor, TColor(255));
    EXPECT_EQ(Key(o[1], "pt2x="), 10);
}
