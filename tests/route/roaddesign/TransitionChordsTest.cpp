// Transition elements drawn as chords: geometry against the clothoid,
// element and chord keys, inverse and incomplete transitions, the tangent
// at a point of a chord and the half stake lines.
#include "roaddesign/TransitionChords.h"

#include "roaddesign/CurveSupport.h"
#include "roaddesign/OlinesLength.h"
#include "ClothoidFixture.h"
#include "RouteFixture.h"
#include "roaddesign/TransitionCurve.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/MessageBox.h"
#include "ThrownMessage.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

double AzimuthGap(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 2 * M_PI);
    return std::min(d, 2 * M_PI - d);
}

} // namespace

TEST(TransitionChords, CompleteTransitionLiesOnTheClothoid)
{
    MessageRecorder rec;
    TLine endT;
    // Travel north from (0, 0), turning left.
    const TOLines o = CreateTransitionChordOlines(Segment(0, 0, 0, 10), false, 100, 400, endT);
    ASSERT_EQ(o.size(), 301);
    EXPECT_TRUE(rec.entries().isEmpty());
    const TLine& head = o[1];
    EXPECT_EQ(V(head, "tcType="), 51);
    EXPECT_EQ(V(head, "segCount="), 300);
    EXPECT_EQ(V(head, "AA="), 200);
    EXPECT_EQ(V(head, "R="), 400);
    EXPECT_EQ(V(head, "ls1="), 100);
    EXPECT_EQ(V(head, "ls2="), 100);
    EXPECT_EQ(V(head, "Mr1="), 0);
    EXPECT_NEAR(V(head, "MA1="), GetClothoidYBySeries(100.0 / 300, 200) / (100.0 / 300) * 1e6, 1e-2);
    EXPECT_NEAR(V(o.last(), "Mr2="), 400, 1e-6);
    EXPECT_NEAR(GetOlinesLength(o), 100, 2e-4);
    for (qsizetype i = 1; i < o.size(); ++i) {
        ASSERT_EQ(o[i].LineGroupUseType, kRouteCentreLineKind);
        ASSERT_EQ(V(o[i], "ROT="), -1);
        ASSERT_EQ(V(o[i], "HHQX="), 1);
        double x, y;
        ExactClothoid(100.0 * i / 300, 200, x, y);
        // Local x runs north, y to the left (west).
        ASSERT_NEAR(o[i].Points[1].Y, x, 1e-7) << i;
        ASSERT_NEAR(o[i].Points[1].X, -y, 1e-7) << i;
    }
    // The centre lies left at R from the end; the end direction has turned by τ.
    const TUserDefPoint c = CurveSupport::GetPointKeys(head, QStringLiteral("pox="), QStringLiteral("poy="));
    EXPECT_LT(c.X, 0);
    EXPECT_NEAR(GetDistanceOfTwoPoint(c, o.last().ExtractPoint(1)), 400, 1e-6);
    EXPECT_NEAR(AzimuthGap(V(o.last(), "dirAngle="), 2 * M_PI - 100.0 / 800), 0, 1e-8);
    EXPECT_TRUE(IsSamePoint(endT.ExtractPoint(1),
                            CurveSupport::GetPointKeys(head, QStringLiteral("jdx="), QStringLiteral("jdy="))));
}

TEST(TransitionChords, RightTurnAndChordCounts)
{
    TLine endT;
    // The backward line at the start points south; travel runs north.
    const TOLines right = CreateTransitionOlinesFromTangent(Segment(0, 0, 0, -10), 100, -400, endT);
    ASSERT_EQ(right.size(), 301);
    EXPECT_EQ(V(right[1], "R="), -400);
    EXPECT_EQ(V(right[150], "ROT="), 1);
    EXPECT_GT(right.last().Points[1].X, 0);
    EXPECT_NEAR(AzimuthGap(V(right.last(), "dirAngle="), 100.0 / 800), 0, 1e-8);

    for (auto [ls, chords] : {std::pair{0.3, 2}, {0.5, 2}, {0.1, 1}}) {
        const TOLines o = CreateTransitionChordOlines(Segment(0, 0, 10, 0), false, ls, 50, endT);
        EXPECT_EQ(o.size() - 1, chords) << ls;
        EXPECT_EQ(V(o[1], "segCount="), chords) << ls;
    }
}

TEST(TransitionChords, DegenerateArgumentsGiveNoCurve)
{
    for (const auto& [ls, r] : {std::pair{0.0, 400.0}, {100.0, 0.0}, {-5.0, 400.0}, {100.0, NAN}}) {
        TLine endT;
        EXPECT_EQ(ThrownMessage(
                      [&, ls = ls, r = r] { CreateTransitionChordOlines(Segment(0, 0, 10, 0), false, ls, r, endT); }),
                  kMsgTransitionArguments);
    }
    TLine s, e;
    EXPECT_EQ(ThrownMessage([&] { CreateUncompleteTransitionChordOlines(Segment(0, 0, 10, 0), 100, 500, -500, s, e); }),
              kMsgTransitionArguments);
}

TEST(TransitionChords, InverseTransitionLeavesTheCircleIntoTheStraight)
{
    TLine endT;
    // At P = (0, 0) travel runs east; the backward line points west. Left turn R 400.
    const TOLines o = CreateInverseTransitionOlines(Segment(0, 0, -10, 0), 100, 400, endT);
    ASSERT_EQ(o.size(), 301);
    const TLine& head = o[1];
    EXPECT_TRUE(IsSamePoint(head.ExtractPoint(0), {0, 0}));
    EXPECT_EQ(V(head, "reverse="), 1);
    EXPECT_EQ(V(head, "R="), 400);
    EXPECT_EQ(V(head, "ls1="), 100);
    EXPECT_EQ(V(head, "tcType="), 51);
    EXPECT_EQ(V(head, "segCount="), 300);
    for (qsizetype i = 1; i < o.size(); ++i)
        ASSERT_EQ(V(o[i], "MREV="), 1);
    // The circle it leaves has its centre left of travel at R from P, and
    // the chords start along the circle's tangent (east).
    const TUserDefPoint c = CurveSupport::GetPointKeys(head, QStringLiteral("pox="), QStringLiteral("poy="));
    EXPECT_NEAR(c.X, 0, 1e-6);
    EXPECT_NEAR(c.Y, 400, 1e-6);
    EXPECT_NEAR(head.ExtractPoint(1).Y, 0, 2e-4);
    EXPECT_GT(head.ExtractPoint(1).X, 0);
    EXPECT_NEAR(GetOlinesLength(o), 100, 2e-4);
    // The end tangent is a backward line at the straight end.
    EXPECT_TRUE(IsSamePoint(endT.ExtractPoint(0), o.last().ExtractPoint(1)));
    EXPECT_NEAR(AzimuthGap(CurveSupport::Azimuth(endT), V(o.last(), "dirAngle=") + M_PI), 0, 1e-8);
}

TEST(TransitionChords, IncompleteTransitionsBetweenTwoRadii)
{
    TLine s, e;
    const TOLines raw = CreateUncompleteTransitionChordOlines(Segment(0, 0, 50, 0), 100, 1000, 500, s, e);
    ASSERT_EQ(raw.size(), 501);
    const TLine& head = raw[1];
    EXPECT_EQ(V(head, "tcType="), 52);
    EXPECT_EQ(V(head, "ls1="), 100);
    EXPECT_EQ(V(head, "ls2="), 200);
    EXPECT_EQ(V(head, "ls="), 100);
    EXPECT_NEAR(V(head, "Mr1="), 1000, 1e-6);
    EXPECT_NEAR(V(raw.last(), "Mr2="), 500, 1e-6);
    double x, y;
    ExactClothoid(200, std::sqrt(100000.0), x, y);
    EXPECT_NEAR(raw.last().Points[1].X, x, 1e-6);
    EXPECT_NEAR(raw.last().Points[1].Y, y, 1e-6);

    // Decreasing radius from a backward line at (0, 0) pointing south (travel north).
    TLine endT;
    const TOLines dec = GetUncompleteTransitionCurveOlines(Segment(0, 0, 0, -10), 100, 1000, 500, endT);
    ASSERT_EQ(dec.size(), 501);
    EXPECT_TRUE(IsSamePoint(dec[1].ExtractPoint(0), {0, 0}));
    const TUserDefPoint po1 = CurveSupport::GetPointKeys(dec[1], QStringLiteral("po1x="), QStringLiteral("po1y="));
    const TUserDefPoint po2 = CurveSupport::GetPointKeys(dec[1], QStringLiteral("po2x="), QStringLiteral("po2y="));
    EXPECT_NEAR(po1.X, -1000, 1e-6);
    EXPECT_NEAR(po1.Y, 0, 1e-6);
    EXPECT_NEAR(GetDistanceOfTwoPoint(po2, dec.last().ExtractPoint(1)), 500, 1e-6);
    EXPECT_TRUE(IsSamePoint(endT.ExtractPoint(0), dec.last().ExtractPoint(1)));

    // Increasing radius: the length key survives the reversal.
    const TOLines inc = GetInverseUncompleteTransitionCurveOlines(Segment(0, 0, 0, -10), 100, 500, 1000, endT);
    ASSERT_EQ(inc.size(), 501);
    EXPECT_TRUE(IsSamePoint(inc[1].ExtractPoint(0), {0, 0}));
    EXPECT_EQ(V(inc[1], "ls="), 100);
    EXPECT_EQ(V(inc[1], "R1="), 500);
    EXPECT_EQ(V(inc[1], "R2="), 1000);
    EXPECT_EQ(V(inc[1], "reverse="), 1);
    const TUserDefPoint q1 = CurveSupport::GetPointKeys(inc[1], QStringLiteral("po1x="), QStringLiteral("po1y="));
    EXPECT_NEAR(q1.X, -500, 1e-6);
    EXPECT_NEAR(q1.Y, 0, 1e-6);
    EXPECT_NEAR(GetOlinesLength(inc), 100, 1e-3);

    EXPECT_EQ(
        ThrownMessage([&] { GetInverseUncompleteTransitionCurveOlines(Segment(0, 0, 0, -10), 100, 1000, 500, endT); }),
        kMsgInverseIncompleteTransition);
}

TEST(TransitionChords, TangentAzimuthOnAChord)
{
    TLine endT;
    const TOLines o = CreateTransitionChordOlines(Segment(0, 0, 0, 10), false, 100, 400, endT);
    const double A2 = 40000;
    for (int i : {1, 150, 300}) {
        const TLine& c = o[i];
        const double az = GetTangentAzimuthOnTransitionChord(c, c.ExtractPoint(0));
        EXPECT_GE(az, 0);
        EXPECT_LT(az, 2 * M_PI);
        EXPECT_NEAR(AzimuthGap(az, CurveSupport::Azimuth(c) - V(c, "ROT=") * V(c, "MA1=") / 1e6), 0, 1e-12);
        // The clothoid's own tangent at the chord's end: τ = l²/(2A²) to the left of north.
        const double l = 100.0 * i / 300;
        EXPECT_NEAR(AzimuthGap(GetTangentAzimuthOnTransitionChord(c, c.ExtractPoint(1)), -l * l / (2 * A2)), 0, 1e-6)
            << i;
    }
}

TEST(TransitionChords, HalfStakeLinesStandSquareOnTheLeft)
{
    TLine endT;
    const TOLines o = CreateTransitionChordOlines(Segment(0, 0, 0, 10), false, 100, 400, endT);
    // At the straight end, in the middle of the curve and on a plain straight.
    const TLine h0 = CreateStakeHalfLineOnElementLine(o[1], {0, 0}, 5);
    EXPECT_NEAR(h0.Points[0].X, -5, 1e-6);
    EXPECT_NEAR(h0.Points[0].Y, 0, 1e-3);
    EXPECT_NEAR(AzimuthGap(V(h0, "DirAngle="), 0), 0, 1e-3);

    const TLine& c = o[150];
    const TLine h = CreateStakeHalfLineOnElementLine(c, c.ExtractPoint(1), 5);
    const double tangent = GetTangentAzimuthOnTransitionChord(c, c.ExtractPoint(1));
    EXPECT_NEAR(AzimuthGap(V(h, "DirAngle="), tangent), 0, 1e-8);
    EXPECT_NEAR(GetLineLength(h), 5, 1e-9);
    EXPECT_TRUE(IsSamePoint(h.ExtractPoint(1), c.ExtractPoint(1)));
    EXPECT_NEAR(AzimuthGap(CurveSupport::Azimuth(h), tangent + M_PI / 2), 0, 1e-9);

    // At the straight end of a transition that leaves a circle (chords run
    // reversed): still on the left of travel, pointing along it.
    const TOLines inv = CreateInverseTransitionOlines(Segment(0, 0, -10, 0), 100, 400, endT);
    const TUserDefPoint end = inv.last().ExtractPoint(1);
    const TLine hr = CreateStakeHalfLineOnElementLine(inv.last(), end, 5);
    EXPECT_TRUE(IsSamePoint(hr.ExtractPoint(1), end));
    EXPECT_NEAR(AzimuthGap(V(hr, "DirAngle="), V(inv.last(), "dirAngle=")), 0, 1e-6);
    EXPECT_NEAR(AzimuthGap(CurveSupport::Azimuth(hr), V(inv.last(), "dirAngle=") + M_PI / 2), 0, 1e-6);

    const TLine hs = CreateStakeHalfLineOnElementLine(Segment(0, 0, 100, 0), {40, 0}, 5);
    EXPECT_TRUE(IsSamePoint(hs.ExtractPoint(0), {40, 5}));
    EXPECT_NEAR(V(hs, "DirAngle="), M_PI / 2, 1e-8);
    const TLine he = CreateStakeHalfLineOnElementLine(Segment(0, 0, 100, 0), {100, 0}, 5);
    EXPECT_TRUE(IsSamePoint(he.ExtractPoint(0), {100, 5}));
}

TEST(TransitionChords, CurledTransitionEndsWithTheLengthWarning)
{
    // Ls/(2R) of 6.7 rad: the clothoid's series no longer holds and the
    // chords never sum to Ls; the builder gives its last pass and warns.
    MessageRecorder rec;
    TLine endT;
    const TOLines o = CreateTransitionChordOlines(Segment(0, 0, 0, 10), false, 400, 30, endT);
    EXPECT_EQ(o.size(), 1002);
    ASSERT_EQ(rec.entries().size(), 1);
    EXPECT_TRUE(rec.entries()[0].text.startsWith(kMsgChordLengthMiss));
}
