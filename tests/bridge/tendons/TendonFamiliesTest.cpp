// Bottom-slab, mid-span and web tendon families over girder segments: the
// legs and their curves against the tangent geometry worked out here, the
// run parallel to the bottom, the curve moved onto the next run line, the
// top-relative depths, the symmetry of the mid-span tendon, the web tendon
// by bend angle and the segment lookups.
#include "GirderSegmentFixtures.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tendons/BottomSlabTendon.h"
#include "tendons/WebTendon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// Segments of the given lengths from x 0, depth h (top at y 0).
TOLinesSet Girder(const QList<double>& lengths, double h = 2)
{
    TOLinesSet s{TOLines()};
    double x = 0;
    int n = 1;
    for (double L : lengths) {
        s.append(SegmentAt(x, L, h, h, n++));
        x += L;
    }
    return s;
}

// The chain runs on without gaps, every line to the right, each arc tangent
// to its neighbours.
void ExpectSmoothChain(const TOLines& t)
{
    ASSERT_GT(t.size(), 1);
    for (qsizetype i = 1; i + 1 < t.size(); ++i) {
        const TUserDefPoint e = GetLineEndPoint(t[i]), s = GetLineStartPoint(t[i + 1]);
        EXPECT_NEAR(e.X, s.X, 1e-9) << "line " << i;
        EXPECT_NEAR(e.Y, s.Y, 1e-9) << "line " << i;
    }
    for (qsizetype i = 1; i < t.size(); ++i) {
        EXPECT_GE(GetLineEndPoint(t[i]).X, GetLineStartPoint(t[i]).X) << "line " << i;
        if (!IsCurvedLine(t[i]))
            continue;
        // The radius to each end stands square on the neighbouring line.
        for (int end = 0; end < 2; ++end) {
            const TLine& nb = t[end == 0 ? i - 1 : i + 1];
            ASSERT_FALSE(IsCurvedLine(nb));
            const TUserDefPoint p = t[i].ExtractPoint(end), a = nb.ExtractPoint(0), b = nb.ExtractPoint(1);
            const double dot = (p.X - t[i].po.X) * (b.X - a.X) + (p.Y - t[i].po.Y) * (b.Y - a.Y);
            EXPECT_NEAR(dot / std::hypot(b.X - a.X, b.Y - a.Y), 0, 1e-7) << "arc " << i << " end " << end;
        }
    }
}

// Where the line from a through b meets the level y, and the tangent
// length |b, crossing| of the leg's curve.
TUserDefPoint AtLevel(const TUserDefPoint& a, const TUserDefPoint& b, double y)
{
    const double t = (y - a.Y) / (b.Y - a.Y);
    return {a.X + t * (b.X - a.X), y};
}

} // namespace

TEST(BottomSlabTendon, LegsMeetTheRunWithTheirTangentLengthAndTheAnchorsStandWhereGiven)
{
    const TOLinesSet g = Girder({10, 10, 10});
    const TBottomSlabTendonParams p;
    const TOLines t = BuildBottomSlabTendonChain(GetArrangedEleOlinesSet(g), p);
    ExpectSmoothChain(t);
    const double bottom = -2, run = bottom + p.DH;
    // Left leg: A (0.5, −1.25), B (1.861, −1.627); its curve starts |BJ|
    // before the crossing J with the run and ends |BJ| after it.
    const TUserDefPoint A{p.LD1, bottom + p.LH1}, B{p.LD1 + p.LD2, bottom + p.LH2};
    const TUserDefPoint J = AtLevel(A, B, run);
    const double T = std::hypot(J.X - B.X, J.Y - B.Y);
    EXPECT_NEAR(GetLineStartPoint(t[1]).X, A.X, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(t[1]).Y, A.Y, 1e-9);
    ASSERT_TRUE(IsCurvedLine(t[2]));
    const double L = std::hypot(J.X - A.X, J.Y - A.Y);
    EXPECT_NEAR(GetLineEndPoint(t[1]).X, A.X + (J.X - A.X) * (L - T) / L, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t[2]).X, J.X + T, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t[2]).Y, run, 1e-9);
    const double delta = std::atan2(A.Y - B.Y, B.X - A.X);
    EXPECT_NEAR(std::fabs(t[2].r), T / std::tan(delta / 2), 1e-9);
    // Right leg from the anchor 0.2 inside the right end, 1.5 up.
    EXPECT_NEAR(GetLineEndPoint(t.last()).X, 30 - p.RD1, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t.last()).Y, bottom + p.RH1, 1e-9);
    // Between the curves the tendon lies on the run.
    for (qsizetype i = 3; i < t.size() - 2; ++i) {
        EXPECT_FALSE(IsCurvedLine(t[i]));
        EXPECT_NEAR(GetLineStartPoint(t[i]).Y, run, 1e-9);
        EXPECT_NEAR(GetLineEndPoint(t[i]).Y, run, 1e-9);
    }
}

TEST(BottomSlabTendon, CurveTooLongForItsRunLineIsFittedAgainstTheNextOne)
{
    // The left crossing lies 0.33 before the end of the first segment's run
    // line, less than the tangent length + 0.2: that piece drops out.
    const TOLinesSet g = Girder({3, 10, 10});
    const TOLines t = BuildBottomSlabTendonChain(GetArrangedEleOlinesSet(g), TBottomSlabTendonParams());
    ExpectSmoothChain(t);
    ASSERT_TRUE(IsCurvedLine(t[2]));
    EXPECT_GT(GetLineEndPoint(t[2]).X, 3);
    EXPECT_NEAR(GetLineStartPoint(t[3]).X, GetLineEndPoint(t[2]).X, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t[3]).X, 13, 1e-9);
}

TEST(BottomSlabTendon, SpannedSegmentsAndTheirFailures)
{
    const TOLinesSet g = Girder({10, 10, 10});
    const TOLines t = CreateBottomPsbOlines(0.5, 1.361, 0.75, 0.373, 0.2, 1.139, 1.5, 0.241, 0.15, 1, 2, g);
    // The tendon over segments 1 and 2: default data, its keys, family 3.
    EXPECT_NEAR(GetLineEndPoint(t.last()).X, 19.8, 1e-9);
    EXPECT_EQ(Key(t[1], "TYP="), 3);
    EXPECT_EQ(Key(t[1], "csCount="), t.size() - 1);
    EXPECT_EQ(Key(t[1], "RD2="), 1.139);
    EXPECT_EQ(GetPsbDataOfOlines(t).psbName, QStringLiteral("N1"));
    for (qsizetype i = 1; i < t.size(); ++i) {
        EXPECT_EQ(t[i].LineColor, 255);
        EXPECT_EQ(t[i].LineGroupUseType, kTendonKind);
    }
    // Spanned by the chord: the first two segments only.
    TOLinesSet spanned = GetSpannedBottomSegments(t, g, true);
    ASSERT_EQ(spanned.size(), 3);
    EXPECT_EQ(Key(spanned[2][1], "dyh="), 2);

    const struct
    {
        double from, to;
        bool report;
        QString message;
    } cases[] = {{12, 18, false, kMsgBottomTendonTooFewSegments},
                 {40, 50, true, kMsgBottomTendonNoFramedSegment},
                 {40, 50, false, kMsgBottomTendonTooFewSegments}};
    for (const auto& c : cases) {
        const TOLines line{TLine(), GetLineFromTwoPoint({c.from, -1.5}, {c.to, -1.5})};
        try {
            GetSpannedBottomSegments(line, g, c.report);
            ADD_FAILURE() << c.from;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), c.message) << c.from;
        }
    }
    EXPECT_THROW(CreateBottomPsbOlines(0.5, 1.361, 0.75, 0.373, 0.2, 1.139, 1.5, 0.241, 0.15, 2, 2, g), TarvolaError);
    // Legs that cross each other give leftward lines.
    try {
        CreateBottomPsbOlines(6, 3, 0.75, 0.373, 6, 3, 1.5, 0.241, 0.15, 1, 2, g);
        ADD_FAILURE();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), kMsgBottomTendonUnreasonable);
    }
}

TEST(BottomSlabTendon, TopRelativeDepthsAndBackOverAHaunchedGirder)
{
    // Depth 3 at x 0 falling to 2 at x 20: depth(x) = 3 − x/20.
    // The girder stands 5 above the origin, which nothing may count.
    TOLinesSet g{TOLines(), SegmentAt(0, 10, 3, 2.5, 1), SegmentAt(10, 10, 2.5, 2, 2)};
    for (qsizetype i = 1; i < g.size(); ++i)
        g[i] = MoveOlines(g[i], {0, 0}, {0, 5});
    const auto depth = [](double x) { return 3 - x / 20; };
    TBottomSlabTendonParams p;
    const TTopRelativeParams v = TopDepthsFromBottomParams(g, p, 20);
    EXPECT_DOUBLE_EQ(v.V1, std::round((depth(0.5) - 0.75) * 1000) / 1000);
    EXPECT_DOUBLE_EQ(v.V6, std::round((depth(1.861) - 0.373) * 1000) / 1000);
    EXPECT_DOUBLE_EQ(v.V2, 10);
    EXPECT_DOUBLE_EQ(v.V3, std::round((depth(10) - 0.15) * 1000) / 1000);
    EXPECT_DOUBLE_EQ(v.V4, std::round((depth(20 - 0.2 - 1.139) - 0.241) * 1000) / 1000);
    EXPECT_DOUBLE_EQ(v.V5, std::round((depth(19.8) - 1.5) * 1000) / 1000);
    const TBottomSlabTendonParams q = BottomParamsFromTopDepths(g, p, v);
    EXPECT_NEAR(q.LH1, 0.75, 5e-4);
    EXPECT_NEAR(q.LH2, 0.373, 5e-4);
    EXPECT_NEAR(q.DH, 0.15, 5e-4);
    EXPECT_NEAR(q.RH1, 1.5, 5e-4);
    EXPECT_NEAR(q.RH2, 0.241, 5e-4);
    EXPECT_EQ(q.LD2, p.LD2);
}

TEST(MidSpanTendon, BuiltMirroredOnlyOverAsManyJointsEachSide)
{
    const struct
    {
        QList<double> lengths;
        bool built;
    } cases[] = {{{10, 10, 10, 10}, true}, // joints 0, 10 | 30, 40
                 {{15, 10, 5}, false},     // 0 | 25, 30
                 {{5, 5, 10, 10}, false},  // 0, 5, 10 | 20, 30
                 {{10}, false}};
    for (const auto& c : cases) {
        const TOLinesSet g = Girder(c.lengths);
        double R = 0;
        try {
            const TOLines t = BuildMidSpanTendonChain(g, 0.5, 1.361, 0.75, 0.373, 0.15, R);
            EXPECT_TRUE(c.built) << c.lengths.size();
            ExpectSmoothChain(t);
            const double span = GetOlinesLimit(t).MaxX + GetOlinesLimit(t).MinX;
            EXPECT_NEAR(span, 40, 1e-9);
            EXPECT_NEAR(GetLineStartPoint(t[1]).Y, GetLineEndPoint(t.last()).Y, 1e-9);
            EXPECT_NEAR(R, std::fabs(t[2].r), 1e-12);
            EXPECT_GT(R, 0);
        } catch (const TarvolaError& e) {
            EXPECT_FALSE(c.built) << e.message().toStdString();
            EXPECT_EQ(e.message(),
                      c.lengths.size() < 2 ? kMsgBottomTendonTooFewSegments : kMsgMidSpanTendonUnsymmetric);
        }
    }
}

TEST(WebTendon, ByBendAngleOverTheLocalSpan)
{
    // Local span 20 long, girder top at 0: ang 45, Z2 1, HorDis 0.2.
    const TOLinesSet local = Girder({10, 10});
    const TOLines edited{TLine(), GetLineFromTwoPoint({2, -1}, {18, -1})};
    TUserDefPoint base;
    const TOLines t = GetPsbOlinesByAngle(45, 0.2, 0.3, 1, 1, local, edited, 0, base);
    ASSERT_EQ(t.size(), 6);
    EXPECT_DOUBLE_EQ(Key(t[1], "X2="), 1);
    EXPECT_DOUBLE_EQ(Key(t[1], "X1="), 8.8);
    EXPECT_DOUBLE_EQ(Key(t[1], "Z2="), 1);
    EXPECT_EQ(Key(t[1], "TYP="), 1);
    EXPECT_EQ(Key(t[1], "Z1="), 0.3);
    EXPECT_NEAR(base.X, 10, 1e-12);
    EXPECT_NEAR(base.Y, -0.3, 1e-12);
    ExpectSmoothChain(t);
    // Anchors 0.2 inside both ends, 1 below the run; bends of radius 1 whose
    // tangent length is R·tan(22.5°) from the corners (1.2, −0.3), (18.8, −0.3).
    EXPECT_NEAR(GetLineStartPoint(t[1]).X, 0.2, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(t[1]).Y, -1.3, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t[5]).X, 19.8, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t[5]).Y, -1.3, 1e-9);
    const double T = std::tan(std::numbers::pi / 8);
    EXPECT_NEAR(GetLineStartPoint(t[3]).X, 1.2 + T, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(t[3]).X, 18.8 - T, 1e-9);
    EXPECT_NEAR(std::fabs(t[2].r), 1, 1e-9);
    for (qsizetype i = 1; i < t.size(); ++i)
        EXPECT_EQ(t[i].LineColor, 255);
    // A bend angle of 0 is refused, not divided by.
    EXPECT_THROW(GetPsbOlinesByAngle(0, 0.2, 0.3, 5, 1, local, edited, 0, base), TarvolaError);
    // Legs folded back (an angle past 90°) give no tendon.
    EXPECT_EQ(GetPsbOlinesByAngle(135, 0.2, 0.3, 5, 1, local, edited, 0, base).size(), 0);
}

TEST(WebTendon, FromElementParameters)
{
    // The incline through (5, −1) and (6, −1.5) meets the run at x 3 = a:
    // X1 3, X2 3, Z2 1.5.
    const TOLines edited{TLine(), GetLineFromTwoPoint({-6, -1}, {6, -1})};
    const TOLines t = CreateWebPsbOlinesII(edited, 0, 3, 2, 1, 1, 1.5, 2, 0.3);
    ASSERT_GT(t.size(), 1);
    EXPECT_NEAR(Key(t[1], "X1="), 3, 1e-9);
    EXPECT_NEAR(Key(t[1], "X2="), 3, 1e-9);
    EXPECT_NEAR(Key(t[1], "Z2="), 1.5, 1e-9);
    EXPECT_EQ(Key(t[1], "R1="), 2);
    EXPECT_NEAR(GetLineStartPoint(t[1]).X, -6, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(t[1]).Y, -1.8, 1e-9);
    ExpectSmoothChain(t);
}

TEST(WebTendon, SegmentLookupsByStepAndByNumber)
{
    // Steps 3 2 1 0 0 1 2 3 from x 0 in 10 m segments, numbered 21..28.
    const int steps[] = {3, 2, 1, 0, 0, 1, 2, 3};
    TOLinesSet g{TOLines()};
    for (int i = 0; i < 8; ++i) {
        g.append(SegmentAt(10 * i, 10, 2, 2, 21 + i));
        SetLineValue(g.last()[1], QStringLiteral("sgb="), steps[i]);
    }
    const TUserDefPoint zero{40, 0};
    EXPECT_EQ(Key(GetEleSegOlinesBySegNumber(2, zero, g)[1], "dyh="), 22);
    // The step next to the pier: its left segment, not the twin that ends
    // the scan on the right.
    EXPECT_EQ(Key(GetEleSegOlinesBySegNumber(1, zero, g)[1], "dyh="), 23);
    EXPECT_EQ(Key(GetEleSegOlinesBySegNumber(1, zero, g.mid(0, 1) + g.mid(5))[1], "dyh="), 26);
    // Step 0 stops at the first step-0 segment within 18 of the zero point.
    EXPECT_EQ(Key(GetEleSegOlinesBySegNumber(0, zero, g)[1], "dyh="), 24);
    EXPECT_EQ(GetEleSegOlinesBySegNumber(5, zero, g).size(), 0);
    EXPECT_EQ(GetBridgeElementPosition(22, g), 2);
    EXPECT_EQ(GetBridgeElementPosition(2, g), 0);
    const struct
    {
        qsizetype at;
        QList<int> numbers;
    } runs[] = {{2, {22, 23, 24, 25, 26, 27}}, {4, {24, 25}}, {8, {28}}, {9, {}}};
    for (const auto& r : runs) {
        const TOLinesSet local = GetLocalBeamSegOlinesSet(r.at, g);
        QList<int> got;
        for (qsizetype i = 1; i < local.size(); ++i)
            got.append(int(Key(local[i][1], "dyh=")));
        EXPECT_EQ(got, r.numbers) << r.at;
    }
}

TEST(WebTendon, GroupOfTheEditedTendon)
{
    const TOLinesSet g = Girder({10, 10, 10, 10});
    const TOLines outline{TLine(), GetLineFromTwoPoint({0, 0}, {40, 0})};
    TOLinesSet tendons{TOLines()};
    for (double x1 : {12.0, 8.0, 16.0})
        tendons.append(CreateWebPsbOlines(outline, 0, 0.3, x1, 1, 2, 5));
    TOLines bottom = CreateBottomPsbOlines(0.5, 1.361, 0.75, 0.373, 0.2, 1.139, 1.5, 0.241, 0.15, 1, 4, g);
    tendons.append(bottom);
    // One lifted out of the girder.
    tendons.append(CreateWebPsbOlines(outline, 3, 0.3, 10, 1, 2, 5));
    const TOLinesSet group = GetSelectedwebPsbOlinesSet(tendons[1], tendons, g);
    ASSERT_EQ(group.size(), 4);
    EXPECT_EQ(Key(group[1][1], "X1="), 8);
    EXPECT_EQ(Key(group[3][1], "X1="), 16);
    EXPECT_EQ(GetSelectedwebPsbOlinesSet(bottom, tendons, g).size(), 1);
}
