#include "KernelFixtures.h"
#include "records/MessageBox.h"
#include "kernel/LineRelations.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

TEST(LineRelations, AnglesAtAVertexAndInATriangle)
{
    EXPECT_NEAR(GetIncludedAngleOfThreePoints({1, 0}, {0, 0}, {0, 1}), kPi / 2, 1e-9);
    EXPECT_NEAR(GetIncludedAngleOfThreePoints({1, 0}, {0, 0}, {0, -1}), kPi / 2, 1e-9);
    EXPECT_DOUBLE_EQ(GetIncludedAngleOfThreePoints({1, 1}, {0, 0}, {1, 1}), 0);
    EXPECT_NEAR(GetIncludedAngleOfThreePoints({1, 0.001}, {0, 0}, {1, -0.001}), 0.002, 1e-6);

    EXPECT_NEAR(GetTriangleAngleBySides(3, 4, 5), kPi / 2, 1e-12);
    // Rounding noise just past 1 reads as 1.
    EXPECT_DOUBLE_EQ(GetTriangleAngleBySides(1, 1, 1e-9), 0);
    EXPECT_THROW(GetTriangleAngleBySides(1, 1, 5), TarvolaError);
}

TEST(LineRelations, TriangleAngleFailsOnAZeroSide)
{
    MessageRecorder* rec = MessageRecorder::current();
    rec->clear();
    for (TUserDefPoint c : {TUserDefPoint{0, 0}, TUserDefPoint{1e-7, 0}})
        try {
            GetAngleOfTriangleFromThreePoint({0, 0}, c, {1, 1});
            ADD_FAILURE() << "no error";
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), "计算有误(GetAngleOfTriangleFromThreePoint)，操作失败!");
        }
    EXPECT_THROW(GetAngleOfTriangleFromThreePoint({0, 0}, {1, 1}, {0, 0}), TarvolaError);
    EXPECT_TRUE(rec->entries().isEmpty()); // the caller shows it
    EXPECT_DOUBLE_EQ(GetAngleOfTriangleFromThreePoint({0, 0}, {1, 1}, {1, 1}), 0);
    EXPECT_TRUE(rec->entries().isEmpty());
    EXPECT_NEAR(GetAngleOfTriangleFromThreePoint({0, 0}, {1, 0}, {0, 2}), kPi / 2, 1e-12);
}

TEST(LineRelations, SmallestAngleOfTwoLines)
{
    EXPECT_NEAR(GetMinAngleOfTwoLines(Seg(0, 0, 10, 0), Seg(5, -5, 5, 5)), kPi / 2, 1e-9);
    EXPECT_NEAR(GetMinAngleOfTwoLines(Seg(0, 0, 10, 0), Seg(0, 0, 10, 10)), kPi / 4, 1e-9);
    EXPECT_DOUBLE_EQ(GetMinAngleOfTwoLines(Seg(0, 0, 10, 0), Seg(0, 1, 10, 1)), 0);
}

TEST(LineRelations, DistancesAndArcLengthToAPoint)
{
    EXPECT_NEAR(GetStartPointDistanceToLine(Seg(3, 4, 9, 9), Seg(0, 0, 10, 0)), 4, 1e-9);
    EXPECT_DOUBLE_EQ(GetArcLengthToPoint({3, 4}, Seg(0, 0, 10, 0)), 5);
    const TLine a = Arc({1, 0}, {-1, 0}, {0, 0}, 1);
    EXPECT_DOUBLE_EQ(GetArcLengthToPoint({1, 0}, a), 0);
    EXPECT_NEAR(GetArcLengthToPoint({0, 1}, a), kPi / 2, 1e-9);
}

TEST(LineRelations, LinesLyingOnLines)
{
    EXPECT_TRUE(IsLineOnLine(Seg(2, 0, 5, 0), Seg(0, 0, 10, 0)));
    EXPECT_FALSE(IsLineOnLine(Seg(2, 0, 12, 0), Seg(0, 0, 10, 0)));
    TLine up = Seg(0, 0, 10, 0);
    SetLineValue(up, "Z2=", 10);
    TLine part = Seg(2, 0, 5, 0);
    SetLineValue(part, "Z1=", 2);
    SetLineValue(part, "Z2=", 5);
    EXPECT_TRUE(IsLine3DOnLine(part, up));
    SetLineValue(part, "Z2=", 6);
    EXPECT_FALSE(IsLine3DOnLine(part, up));

    EXPECT_TRUE(IsOppositeDirectionLines(Seg(0, 0, 10, 0), Seg(10, 5, 0, 5)));
    EXPECT_FALSE(IsOppositeDirectionLines(Seg(0, 0, 10, 0), Seg(0, 5, 10, 5)));
}

TEST(LineRelations, CommonPointsAndConnectedOrientation)
{
    TUserDefPoint p{9, 9};
    EXPECT_TRUE(GetCommonPointOfTwoLines(Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), p));
    EXPECT_PT(p, 1, 0);
    EXPECT_TRUE(GetCommonPointOfTwoLines(Seg(0, 0, 1, 0), Seg(5, 5, 0, 0), p));
    EXPECT_PT(p, 0, 0);
    p = {9, 9};
    EXPECT_FALSE(GetCommonPointOfTwoLines(Seg(0, 0, 1, 0), Seg(5, 5, 6, 6), p));
    EXPECT_PT(p, 9, 9);

    struct Case
    {
        TLine a, b;
    };
    const Case cases[] = {
        {Seg(1, 0, 0, 0), Seg(1, 0, 2, 0)},
        {Seg(0, 0, 1, 0), Seg(2, 0, 1, 0)},
        {Seg(1, 0, 0, 0), Seg(2, 0, 1, 0)},
        {Seg(0, 0, 1, 0), Seg(1, 0, 2, 0)},
    };
    for (Case c : cases) {
        OrientTwoConnectedLines(c.a, c.b);
        EXPECT_ENDS(c.a, 0, 0, 1, 0);
        EXPECT_ENDS(c.b, 1, 0, 2, 0);
    }
}

TEST(LineRelations, PointInTriangleObject)
{
    const TOLines tri{TLine(), Seg(0, 0, 4, 0), Seg(0, 4, 0, 0), Seg(4, 0, 0, 4)}; // out of order, mixed directions
    struct Case
    {
        TUserDefPoint p;
        bool inside;
    };
    const Case cases[] = {{{1, 1}, true}, {{2, 0}, true}, {{0, 0}, true}, {{3, 3}, false}, {{-1, 1}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsPointInTriangleOlines(c.p, tri), c.inside) << c.p.X << "," << c.p.Y;
}

TEST(LineRelations, NearestStraightStoredLineAndItsFoot)
{
    TLine line;
    TUserDefPoint q{1, 1};
    GetMylinesNearestStraightLineFoot({3, 4}, line, q);
    EXPECT_TRUE(line.lsDeleted);
    EXPECT_PT(q, 3, 4);

    const TOLinesSet page{
        TOLines(), TOLines{TLine(), Arc({3, 3.5}, {3, 3.5}, {3, 3}, 0.5)}, // nearer, but an arc
        TOLines{TLine(), Seg(0, 0, 10, 0), Seg(0, 6, 10, 6)},
        TOLines{TLine(), Seg(20, 0, 20, 10), Seg(3, 4.5, 3, 4.5)}, // foot outside; no length
    };
    TDrawContext ctx;
    ctx.PageLines = &page;
    DrawContextScope scope(ctx);
    GetMylinesNearestStraightLineFoot({3, 4}, line, q);
    EXPECT_FALSE(line.lsDeleted);
    EXPECT_ENDS(line, 0, 6, 10, 6);
    EXPECT_EQ(line.LineGroupXh, 2);
    EXPECT_PT(q, 3, 6);
}

TEST(LineRelations, ProjectionsOnTheAxes)
{
    EXPECT_ENDS(GetLineProjectionOnX(Seg(1, 1, 4, 5)), 1, 1, 4, 1);
    EXPECT_ENDS(GetLineProjectionOnY(Seg(1, 1, 4, 5)), 1, 1, 1, 5);
    const TLine v = GetLineProjectionOnX(Seg(1, 1, 1, 5));
    EXPECT_TRUE(v.lsDeleted);
    EXPECT_ENDS(v, 1, 1, 1, 5);
    EXPECT_ENDS(GetLineProjectionOnX(Seg(4, 5, 1, 1)), 4, 5, 1, 5);
}
