#include "KernelFixtures.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"

namespace {

TLine Decorated(TLine l)
{
    l.pageName = "p";
    l.lineStr = "a=1";
    l.LineColor = 255;
    l.LineStyle = psDash;
    l.LineWidth = 3;
    l.ControlValue = 7;
    l.LineGroupXh = 4;
    l.LineGroupUseType = 20;
    l.LineGroupTag = 9;
    l.tag1 = 1;
    l.tag2 = 2;
    l.tagD = 2.5;
    l.lsSelected = true;
    l.lsDeleted = true;
    l.lsCopied = true;
    return l;
}

} // namespace

TEST(LineConstruct, ConstructorsCarryTheDefaultAttributes)
{
    const TLine l = CreateDefaultLine();
    EXPECT_ENDS(l, 0, 0, 10, 0);
    EXPECT_EQ(l.ControlValue, 1);
    EXPECT_TRUE(l.pageName.isEmpty() && l.lineStr.isEmpty());
    EXPECT_EQ(l.LineColor, 0);
    EXPECT_EQ(l.LineStyle, psSolid);
    EXPECT_EQ(l.LineWidth + l.LineGroupXh + l.LineGroupUseType + l.LineGroupTag + l.tag1 + l.tag2, 0);
    EXPECT_EQ(l.tagD, 0);
    EXPECT_EQ(l.r, 0);
    EXPECT_FALSE(l.lsSelected || l.lsDeleted || l.lsCopied);

    EXPECT_ENDS(GetHorizontalLineOfPoint({5, 5}, 2), 3, 5, 7, 5);
    EXPECT_ENDS(GetVerticalLineOfPoint({5, 5}, 2), 5, 3, 5, 7);
    EXPECT_ENDS(GetLineFromPointAndOffset({1, 1}, 2, 3), 1, 1, 3, 4);
    const TLine c = CreateCircleLine({1, 1}, 2);
    EXPECT_ENDS(c, 3, 1, 3, 1);
    EXPECT_PT(c.po, 1, 1);
    EXPECT_EQ(c.r, 2);
    EXPECT_ENDS(RotateLineAboutStart(Decorated(Seg(1, 1, 3, 1)), kPi / 2), 1, 1, 1, 3);
    EXPECT_EQ(RotateLineAboutStart(Decorated(Seg(1, 1, 3, 1)), 1).LineColor, 0);
}

TEST(LineConstruct, ThreeDEndsReadZFromTheProperties)
{
    TLine l = Seg(1, 2, 3, 4);
    SetLineValue(l, "Z1=", 5);
    SetLineValue(l, "Z2=", 7);
    const TUserDefPoint3D m = GetLineMiddlePoint3D(l);
    EXPECT_DOUBLE_EQ(m.X, 2);
    EXPECT_DOUBLE_EQ(m.Y, 3);
    EXPECT_DOUBLE_EQ(m.Z, 6);
    EXPECT_DOUBLE_EQ(GetLineStartPoint3D(Seg(0, 0, 1, 1)).Z, 0);
}

TEST(LineConstruct, ReverseFlipAndOrientation)
{
    const TLine rev = BuildReverseLine(Decorated(Arc({5, 0}, {0, 5}, {0, 0}, 5)));
    EXPECT_ENDS(rev, 0, 5, 5, 0);
    EXPECT_EQ(rev.r, -5);
    EXPECT_EQ(rev.LineColor, 255);
    EXPECT_PT(GetLineMiddlePoint(rev), 5 * kR2, 5 * kR2); // the same curve

    EXPECT_ENDS(FlipLineAtStart(Seg(0, 0, 3, 4)), 0, 0, -3, -4);
    EXPECT_ENDS(SetLineEndsLeftToRight(Seg(5, 0, 0, 0)), 0, 0, 5, 0);
    const TLine turned = SetLineEndsLeftToRight(Arc({5, 0}, {-5, 0}, {0, 0}, 5));
    EXPECT_EQ(turned.r, 5); // ends swapped, radius kept: the other half circle
    EXPECT_PT(GetLineMiddlePoint(turned), 0, -5);

    EXPECT_ENDS(GetLineFromLeftToRight(Seg(5, 0, 0, 0)), 0, 0, 5, 0);
    EXPECT_ENDS(OrientLineVertically(Seg(0, 0, 0, 5), true), 0, 5, 0, 0);
    EXPECT_ENDS(OrientLineVertically(Seg(0, 0, 0, 5), false), 0, 0, 0, 5);
}

TEST(LineConstruct, StartDirection)
{
    EXPECT_NEAR(GetLineAngle(Seg(0, 0, 0, 5)), kPi / 2, 1e-9);
    EXPECT_NEAR(GetLineAngle(Seg(0, 0, 0, -5)), 3 * kPi / 2, 1e-9);
    EXPECT_NEAR(GetLineDirection(Arc({5, 0}, {0, 5}, {0, 0}, 5)), kPi / 2, 1e-9);
    EXPECT_NEAR(GetLineDirection(Arc({5, 0}, {0, -5}, {0, 0}, -5)), -kPi / 2, 1e-9);
    // A radius below the 50-unit cross line still gives the tangent.
    EXPECT_NEAR(GetLineDirection(Arc({0, 2}, {-2, 0}, {0, 0}, 2)), kPi, 1e-9);
}

TEST(LineConstruct, AttributeCopiesAndResets)
{
    TLine target = Arc({1, 1}, {2, 2}, {3, 3}, 4);
    CopyLineProperty(target, Decorated(Seg(9, 9, 8, 8)));
    EXPECT_ENDS(target, 1, 1, 2, 2);
    EXPECT_EQ(target.r, 4);
    EXPECT_EQ(target.LineColor, 255);
    EXPECT_EQ(target.lineStr, "a=1");

    TLine a = Decorated(Seg(0, 0, 1, 0));
    ClearLineStrAndTags(a);
    EXPECT_TRUE(a.lineStr.isEmpty() && a.pageName.isEmpty());
    EXPECT_FALSE(a.lsDeleted);
    EXPECT_TRUE(a.lsSelected);
    TLine b = Decorated(Seg(0, 0, 1, 0));
    ClearLineTextAndTags(b);
    EXPECT_TRUE(b.lsDeleted);
    TLine c = Decorated(Seg(0, 0, 1, 0));
    c.r = 5e-7;
    c.po = {3, 3};
    ResetLineProperty(c);
    EXPECT_EQ(c.LineGroupUseType, 0);
    EXPECT_FALSE(c.lsSelected || c.lsDeleted || c.lsCopied);
    EXPECT_EQ(c.r, 0);
    EXPECT_PT(c.po, 0, 0);
    EXPECT_EQ(c.LineColor, 255);
    EXPECT_EQ(c.ControlValue, 7);
}

TEST(LineConstruct, LengthChangesKeepTheirFixedPoint)
{
    EXPECT_ENDS(ExtendLineToLength(Seg(0, 0, 10, 0), 20), -5, 0, 15, 0);
    EXPECT_ENDS(SetLineLengthAtEnd(Seg(0, 0, 10, 0), 4), 0, 0, 4, 0);
    EXPECT_ENDS(SetLineLengthAtStart(Seg(0, 0, 10, 0), 4), 6, 0, 10, 0);
    EXPECT_EQ(SetLineLengthAtEnd(Decorated(Seg(0, 0, 10, 0)), 4).LineColor, 255);
}

TEST(LineConstruct, OrientationAndLengthTests)
{
    EXPECT_TRUE(IsVerticalLine(Seg(0, 0, 1e-6, 5)));
    EXPECT_FALSE(IsVerticalLine(Seg(0, 0, 2e-6, 5)));
    EXPECT_TRUE(IsHorizontalLine(Seg(0, 0, 5, 1e-6)));
    EXPECT_TRUE(IsInclinedLine(Seg(0, 0, 1, 1)));
    EXPECT_TRUE(IsZeroLengthLine(Seg(1, 1, 1, 1 + 1e-11)));
    EXPECT_FALSE(IsZeroLengthLine(Seg(1, 1, 1, 1 + 1e-9)));
    EXPECT_TRUE(IsLineLengthNotZero(Seg(1, 1, 1, 1 + 1e-11)));
}

TEST(LineConstruct, GeometricSameness)
{
    EXPECT_TRUE(IsGeometricSameLine(Seg(0, 0, 10, 0), Seg(10, 0, 0, 0)));
    EXPECT_TRUE(IsGeometricSameLine(Seg(0, 0, 10, 0), Seg(0, 0, 10, 5e-5)));
    EXPECT_FALSE(IsGeometricSameLine(Seg(0, 0, 10, 0), Seg(0, 0, 11, 0)));
    EXPECT_FALSE(IsGeometricSameLine(Seg(1, 1, 1, 1), Seg(1, 1, 1, 1)));
    // Arcs: one radius, one middle and the same two ends (either way round).
    const TLine quarter = Arc({5, 0}, {0, 5}, {0, 0}, 5);
    const TLine longer = ExtendLine(quarter, 1, 1);
    EXPECT_FALSE(IsGeometricSameLine(quarter, longer));
    EXPECT_TRUE(IsGeometricSameLine(quarter, Arc({0, 5}, {5, 0}, {0, 0}, -5)));
    EXPECT_TRUE(IsGeometricSameLine(quarter, Arc({5, 0}, {0, 5}, {0, 0}, 5)));

    TLine other = Seg(0, 0, 10, 0);
    other.ControlValue = 5;
    other.LineGroupXh = 3;
    EXPECT_TRUE(IsSameLineWithProperty(Seg(0, 0, 10, 0), other));
    other.tagD = 1;
    EXPECT_FALSE(IsSameLineWithProperty(Seg(0, 0, 10, 0), other));
}

TEST(LineConstruct, PointOnArcOfLine)
{
    const TLine a = Arc({5, 0}, {0, 5}, {0, 0}, 5);
    struct Case
    {
        TUserDefPoint p;
        bool on;
    };
    const Case cases[] = {
        {{5, 0}, true},             // the start itself
        {{5 * kR2, 5 * kR2}, true}, // inside the sweep
        {{-5, 0}, false},           // on the circle, outside the sweep
        {{0, -5}, false},
        {{5 * kR2 + 2e-4, 5 * kR2}, false}, // off the circle
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointOnArcOfLine(c.p, a), c.on) << c.p.X << "," << c.p.Y;
    EXPECT_TRUE(IsPointOnArcOfLine({-5, 0}, Arc({5, 0}, {0, 5}, {0, 0}, -5)));
    EXPECT_TRUE(IsPointOnArcOfLine({0, 5}, Arc({5, 0}, {5, 0}, {0, 0}, 5)));
}

TEST(LineConstruct, ArcRadialToleranceIsFourScreenPixels)
{
    // 0.05 units off the circle of radius 5, inside the sweep.
    const TUserDefPoint p{5.05 * kR2, 5.05 * kR2};
    struct Case
    {
        double unitsPerPixel;
        bool on;
    };
    const Case cases[] = {{1, true}, {0.01, false}, {0.012, false}, {0.0126, true}};
    for (const Case& c : cases) {
        TDrawContext ctx;
        ctx.Scale = c.unitsPerPixel;
        DrawContextScope scope(ctx);
        EXPECT_EQ(IsPointOnArcBetween({5, 0}, {0, 5}, {0, 0}, p, 1), c.on) << c.unitsPerPixel;
    }
}
