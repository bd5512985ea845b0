#include "KernelFixtures.h"
#include "records/MessageBox.h"
#include "kernel/LineBasics.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "records/DrawContext.h"
#include "records/TarvolaError.h"
#include "records/CalcWarnings.h"

namespace {

const QString kEquationError = QStringLiteral("计算二元一次方程的求有问题，请与开发人员联系！");

TLines Store(const QList<TLine>& lines)
{
    TLines s;
    s.Lines.append(TLine());
    s.Lines.append(lines);
    s.LineNumber = int32_t(lines.size());
    return s;
}

TLine OfKind(TLine l, int kind)
{
    l.LineGroupUseType = kind;
    return l;
}

} // namespace

TEST(LineTests, SideOfStraightLinesAndArcs)
{
    struct Case
    {
        TLine line;
        TUserDefPoint p;
        bool left;
    };
    const TLine ccw = Arc({5, 0}, {0, 5}, {0, 0}, 5);
    const TLine cw = Arc({5, 0}, {0, 5}, {0, 0}, -5);
    const Case cases[] = {
        {Seg(0, 0, 10, 0), {5, 1}, true},
        {Seg(0, 0, 10, 0), {5, -1}, false},
        {Seg(0, 0, 10, 0), {5, 0}, false},
        {Seg(0, 0, 10, 0), {20, 1}, true},
        {Seg(10, 0, 0, 0), {5, 1}, false},
        {Seg(3, 3, 3, 3), {5, 1}, false},
        {ccw, {1, 1}, true},
        {ccw, {10, 10}, false},
        {ccw, {3, 4}, true},
        {cw, {1, 1}, false},
        {cw, {10, 10}, true},
        {cw, {3, 4}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPointStandOnLine(c.p, c.line), c.left) << c.p.X << "," << c.p.Y << " r=" << c.line.r;
    EXPECT_TRUE(IsLineStandOnLine(Seg(1, 1, 9, 2), Seg(0, 0, 10, 0)));
    EXPECT_FALSE(IsLineStandOnLine(Seg(1, 1, 9, -2), Seg(0, 0, 10, 0)));
}

TEST(LineTests, FullCircleHasNoSide)
{
    MessageRecorder::current()->clear();
    TCalcWarnings warnings;
    EXPECT_FALSE(isPointStandOnLine({0, 0}, Arc({5, 0}, {5, 0}, {0, 0}, 5)));
    EXPECT_EQ(warnings.Texts(), QStringList{"isPointStandOnLine有误，程序设计存在问题！"});
    // The caller shows the warning, once however often it was given.
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    EXPECT_FALSE(isPointStandOnLine({1, 0}, Arc({5, 0}, {5, 0}, {0, 0}, 5)));
    warnings.Show();
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), "isPointStandOnLine有误，程序设计存在问题！");
    EXPECT_EQ(MessageRecorder::current()->entries().last().caption, kAppCaption);
    EXPECT_TRUE(warnings.IsEmpty());
}

TEST(LineTests, DistanceOfAPointToALine)
{
    EXPECT_NEAR(GetDistanceOfPointToLine(Seg(0, 0, 10, 0), {20, 3}), 3, 1e-9);
    EXPECT_DOUBLE_EQ(GetDistanceOfPointToLine(Seg(0, 0, 10, 0), {5, 0}), 0);
    EXPECT_DOUBLE_EQ(GetDistanceOfPointToLine(Seg(1, 1, 1, 1), {4, 5}), 5); // no NaN for a point-line
    const TLine a = Arc({4, 0}, {0, 4}, {0, 0}, 4);
    EXPECT_DOUBLE_EQ(GetDistanceOfPointToLine(a, {0, 0}), 4);
    EXPECT_NEAR(GetDistanceOfPointToLine(a, {3, 3}), 3 * std::sqrt(2.0) - 4, 1e-9);
    EXPECT_NEAR(GetDistanceOfPointToLine(a, {-3, -3}), 4 + 3 * std::sqrt(2.0), 1e-9); // the far candidate
    EXPECT_EQ(GetDistanceOfPointToLine(Arc({4, 0}, {kR2 * 4, kR2 * 4}, {0, 0}, 4), {-1, 3}), 1e20);
    EXPECT_TRUE(IsPointOnLineByDistance({20, 0}, Seg(0, 0, 10, 0)));
}

TEST(LineTests, PointOnLineOrArcTolerances)
{
    const TLine l = Seg(0, 0, 10, 0);
    struct Case
    {
        TUserDefPoint p;
        bool on;
    };
    const Case cases[] = {
        {{10 + 5e-5, 0}, true}, {{10 + 2e-4, 0}, false}, {{5, 5e-5}, true}, {{5, 2e-4}, false}, {{-1, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointOnLineOrArc(c.p, l), c.on) << c.p.X << "," << c.p.Y;
    EXPECT_TRUE(IsPointOnLineOrArc({kR2, kR2}, Arc({1, 0}, {0, 1}, {0, 0}, 1)));
    EXPECT_FALSE(IsPointOnLineOrArc({-kR2, -kR2}, Arc({1, 0}, {0, 1}, {0, 0}, 1)));
}

// Straight lines of every direction and of lengths from 0 through 1e-6 to
// 1e3, far from the origin and near it, with points on them, at and a few
// rounding steps around 1e-4 off them and past their ends (also around 2e-4
// past them, where the box test starts to decide), NaN and infinity: the test
// decides as the general steps (the length, then the point at the distance
// along the line) do.
TEST(LineTests, PointOnStraightLineDecidesAsTheGeneralSteps)
{
    unsigned seed = 9;
    const auto uniform = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) & 0xFFFFFF) / double(0x1000000);
    };
    const double lengths[] = {0, 5e-7, 1e-6, 2e-6, 1e-3, 1, 37.5, 1e3};
    const double offsets[] = {0, 5e-5, 1e-4, 0.99999999e-4, 1.00000001e-4, 7.0710678e-5, 3e-4};
    int on = 0, off = 0;
    for (int i = 0; i < 60000; ++i) {
        const double base = i % 3 == 0 ? 0 : (i % 3 == 1 ? 1e3 : 3.5e6);
        const double angle = 6.283185307179586 * uniform(), len = lengths[i % std::size(lengths)];
        const TUserDefPoint s{base + uniform(), -base + uniform()};
        TLine l = Seg(s.X, s.Y, s.X + len * std::cos(angle), s.Y + len * std::sin(angle));
        const double beyond[] = {9.9e-5, 1.0000001e-4, 1.9999999e-4, 2.0000001e-4, 2.5e-4};
        double along = len * (1.2 * uniform() - 0.1);
        const double across = offsets[(i / 8) % std::size(offsets)];
        if (i % 4 == 3)
            along = i % 8 == 3 ? -beyond[(i / 8) % 5] : len + beyond[(i / 8) % 5];
        TUserDefPoint p{s.X + along * std::cos(angle) - across * std::sin(angle),
                        s.Y + along * std::sin(angle) + across * std::cos(angle)};
        if (i % 1009 == 0)
            p.Y = std::nan("");
        if (i % 2003 == 0)
            l.Points[1].X = std::nan("");
        if (i % 3001 == 0)
            p.X = HUGE_VAL;
        if (i % 4001 == 0)
            l.Points[0].Y = -HUGE_VAL;
        const double d = GetDistanceOfTwoPoint(GetLineStartPoint(l), p);
        const bool general = IsSamePoint(p, GetLineStartPoint(l)) || IsSamePoint(p, GetLineEndPoint(l)) ||
                             (d <= GetLineLength(l) && IsSamePoint(GetPointOfLineAtLength(l, d), p));
        ASSERT_EQ(IsPointOnLineOrArc(p, l), general) << i;
        (general ? on : off) += 1;
    }
    EXPECT_GT(on, 10000);
    EXPECT_GT(off, 10000);
}

TEST(LineTests, SweepTests)
{
    EXPECT_TRUE(IsPointOnArcSweep({1, 0}, {0, 1}, {0, 0}, {kR2, kR2}));
    EXPECT_TRUE(IsPointOnArcSweep({1, 0}, {0, 1}, {0, 0}, {kR2 * 1.0009, kR2 * 1.0009}));
    EXPECT_FALSE(IsPointOnArcSweep({1, 0}, {0, 1}, {0, 0}, {-kR2, -kR2}));
    EXPECT_TRUE(IsPointOnArcOfPoints({1, 0}, {0, 1}, {0, 0}, {-kR2, -kR2}, -1));
    EXPECT_FALSE(IsPointOnArcOfPoints({1, 0}, {0, 1}, {0, 0}, {kR2, kR2}, 0));
    EXPECT_TRUE(IsPointOnArcData({{1, 0}, {0, 1}, {0, 0}, -1}, {0, -1}));
    EXPECT_EQ(GetThreePointArcDirection({1, 0}, {0, 1}, {-1, 0}), 1);
    EXPECT_EQ(GetThreePointArcDirection({-1, 0}, {0, 1}, {1, 0}), -1);
}

TEST(LineTests, CircleThroughThreePoints)
{
    struct Case
    {
        TUserDefPoint a, b, c;
        double cx, cy;
    };
    const Case cases[] = {
        {{0, 0}, {2, 0}, {0, 2}, 1, 1},     // dy1 = 0
        {{0, 0}, {0, 2}, {2, 0}, 1, 1},     // dx1 = 0
        {{1, 1}, {3, 5}, {1, 5}, 2, 3},     // dx2 = 0
        {{1, 1}, {3, 5}, {3, 1}, 2, 3},     // dy2 = 0
        {{0, 1}, {1, 0}, {2, 3}, 1.5, 1.5}, // general case
    };
    for (const Case& c : cases) {
        TUserDefPoint centre;
        double radius = 0;
        GetCircleOfThreePoints(c.a, c.b, c.c, centre, radius);
        EXPECT_PT(centre, c.cx, c.cy);
        EXPECT_NEAR(radius, GetDistanceOfTwoPoint(c.a, {c.cx, c.cy}), 1e-9);
    }
}

TEST(LineTests, CollinearPointsRaiseInEveryCase)
{
    struct Case
    {
        TUserDefPoint a, b, c;
    };
    const Case cases[] = {
        {{0, 0}, {0, 1}, {0, 3}}, // vertical
        {{0, 0}, {1, 0}, {3, 0}}, // horizontal
        {{0, 0}, {1, 1}, {3, 3}}, // inclined
        {{2, 2}, {2, 2}, {5, 1}}, // two points coincide
    };
    for (const Case& c : cases) {
        TUserDefPoint centre{7, 7};
        double radius = 9;
        try {
            GetCircleOfThreePoints(c.a, c.b, c.c, centre, radius);
            ADD_FAILURE() << "no error for " << c.b.X << "," << c.b.Y;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), kEquationError);
        }
        EXPECT_PT(centre, 7, 7);
        EXPECT_EQ(radius, 9);
    }
}

TEST(LineTests, LinearEquations)
{
    double x = 0, y = 0;
    SolveLinearEquations2(1, 1, 1, -1, 3, 1, x, y);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 1);
    EXPECT_THROW(SolveLinearEquations2(1, 2, 2, 4, 1, 1, x, y), TarvolaError);
}

TEST(LineTests, NearestStoredEndPoint)
{
    const TOLinesSet page{
        TOLines(),
        TOLines{TLine(), Seg(0, 0, 10, 0)},
        TOLines{TLine(), OfKind(Seg(1, 1, 2, 2), 8), OfKind(Seg(1, 0.5, 3, 3), 61)},
        TOLines{TLine(), OfKind(Seg(1, 0.2, 3, 3), 10010), Seg(1, 0.4, 9, 9)},
    };
    TDrawContext ctx;
    ctx.PageLines = &page;
    DrawContextScope scope(ctx);
    EXPECT_PT(GetNearestMylinesEndPoint({1, 0}), 1, 0.4); // skipped kinds ignored
    EXPECT_PT(GetNearestMylinesEndPoint({9, 1}), 10, 0);
    EXPECT_PT(GetNearestMylinesEndPoint({0, 0}), 1, 0.4); // a line starting at P is ignored entirely
    EXPECT_PT(SnapPointToMylinesEnd({9.5, 9}), 9, 9);
}

TEST(LineTests, NearestStoredEndPointWithoutAPage) { EXPECT_PT(GetNearestMylinesEndPoint({3, 4}), 3, 4); }

TEST(LineTests, NearestStoredLineIsTheNearestCandidate)
{
    const TLine given = Seg(-5, 0, 0, 0);
    const TLines store = Store({
        Seg(0, 0, 2, 0),              // middle 1 away: nearest
        Seg(-5, 0, 0, 0),             // the given line itself
        OfKind(Seg(0, 0, 0.2, 0), 8), // skipped kind
        Seg(0, 5, 10, 5),             // middle farther, later in the store
    });
    const TLine n = GetNearestMylinesLine(given, store);
    EXPECT_FALSE(n.lsDeleted);
    EXPECT_ENDS(n, 0, 0, 2, 0);
    EXPECT_TRUE(GetNearestMylinesLine(given, Store({Seg(0, 0, -5, 0)})).lsDeleted);
}

TEST(LineTests, DirectionAndJointRelations)
{
    EXPECT_TRUE(IsSameOrOppositeDirection(Seg(0, 0, 1, 0), Seg(5, 5, 9, 5)));
    EXPECT_TRUE(IsSameOrOppositeDirection(Seg(0, 0, 1, 0), Seg(9, 5, 5, 5)));
    EXPECT_FALSE(IsSameOrOppositeDirection(Seg(0, 0, 1, 0), Seg(0, 0, 1, 1)));
    EXPECT_TRUE(IsTouchingAtOneEnd(Seg(0, 0, 1, 0), Seg(1, 0, 2, 1)));
    EXPECT_FALSE(IsTouchingAtOneEnd(Seg(0, 0, 1, 0), Seg(1, 0, 0, 0)));
    EXPECT_TRUE(IsCollinearJoint(Seg(0, 0, 1, 0), Seg(2, 0, 1, 0)));
    EXPECT_FALSE(IsCollinearJoint(Seg(0, 0, 1, 0), Seg(1, 0, 2, 1)));
    EXPECT_TRUE(IsLineUpward(Seg(0, 0, 0, 1)));
    EXPECT_FALSE(IsLineUpward(Seg(0, 0, 1, 0)));
}
