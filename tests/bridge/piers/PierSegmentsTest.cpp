// A column of pier segments numbered from the top, the joint tolerance of
// the column, and the outline rebuilt from the section sizes.
#include "piers/PierSegments.h"

#include "kernel/LineConstruct.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// A segment whose axis runs down from (x, top) by h.
TOLines Segment(double x, double top, double h)
{
    TLine axis = GetLineFromTwoPoint({x, top}, {x, top - h});
    axis.LineGroupUseType = kPierSegmentKind;
    return RebuildPierSegmentOlines({TLine(), axis}, TPierSizes(), ptHollow);
}

} // namespace

TEST(PierSegments, ColumnNumberedFromTheTop)
{
    struct Case
    {
        double gap;
        bool numbered;
    } cases[] = {{0, true}, {0.00005, true}, {0.001, false}};
    for (const Case& c : cases) {
        // Given bottom first: the order comes from the heights.
        const TOLinesSet column{TOLines(), Segment(0, 3 - c.gap, 3), Segment(0, 10, 4), Segment(0, 6, 3)};
        if (!c.numbered) {
            EXPECT_THROW(NumberPierSegments(column, 65, 65), TarvolaError) << c.gap;
            continue;
        }
        const TOLinesSet s = NumberPierSegments(column, 65, 65);
        ASSERT_EQ(s.size(), 4);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(Key(s[j][1], "dyh="), 64 + j);
            EXPECT_EQ(Key(s[j][1], "jdh1="), 64 + j);
            EXPECT_EQ(Key(s[j][1], "jdh2="), 65 + j);
            EXPECT_EQ(Key(s[j][1], "sgjd="), 0);
        }
        EXPECT_EQ(Key(s[1][1], "Height="), 4);
    }
    try {
        NumberPierSegments({TOLines(), Segment(0, 10, 4), Segment(1, 6, 3)}, 1, 1);
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("只能选一排桥墩单元，或桥墩单元连接不连续"));
    }
}

TEST(PierSegments, OutlineOfTheSectionSizes)
{
    TPierSizes s;
    s.DW1 = 2;
    s.DW2 = 3;
    s.DT1 = 0.4;
    s.DT2 = 0.5;
    TLine axis = GetLineFromTwoPoint({0, 10}, {0, 0});
    SetLineValue(axis, QStringLiteral("sgb="), 4);
    const TOLines o = RebuildPierSegmentOlines({TLine(), axis}, s, ptHollow);
    ASSERT_EQ(o.size(), 10);
    EXPECT_EQ(o[1].LineColor, 255);
    EXPECT_EQ(o[2].LineColor, 0x8000);
    EXPECT_EQ(Key(o[1], "sgb="), 4); // kept
    EXPECT_EQ(Key(o[1], "Height="), 10);
    // The axis runs downwards, so its left is +X: outer face from half the
    // top width to half the bottom width, inner face the wall inside it.
    EXPECT_NEAR(GetLineStartPoint(o[2]).X, 1, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(o[2]).X, 1.5, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(o[5]).X, 0.6, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(o[5]).X, 1.0, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(o[6]).X, -1, 1e-12); // the mirror side
    for (const TLine& l : o.mid(1))
        EXPECT_EQ(l.LineGroupUseType, kPierSegmentKind);

    // Solid: walls of half the widths, inner faces on the axis.
    const TOLines solid = RebuildPierSegmentOlines({TLine(), axis}, s, ptSolid);
    EXPECT_EQ(Key(solid[1], "DT1="), 1);
    EXPECT_EQ(Key(solid[1], "DT2="), 1.5);
    EXPECT_NEAR(GetLineStartPoint(solid[5]).X, 0, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(solid[5]).X, 0, 1e-12);
}
