// Negative-moment and mid-span bottom-slab tendon layouts over girder
// segments.
#include "GirderSegmentFixtures.h"
#include "segments/SegmentTendonLayouts.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

double V(const TOLines& o, const char* key) { return GetLineValue(o[1], QString::fromLatin1(key)); }

// Segments of the given lengths side by side from x = 0, top at y = 0,
// height h; types from the list (0 where it is short).
TOLinesSet Row(const QList<double>& lens, double h, const QList<int>& types = {})
{
    TOLinesSet s{TOLines()};
    double x = 0;
    for (qsizetype i = 0; i < lens.size(); ++i) {
        TOLines g = SegmentAt(x, lens[i], h, h, int(i) + 1);
        SetLineValue(g[1], QStringLiteral("HLD="), i < types.size() ? types[i] : 0);
        s.append(g);
        x += lens[i];
    }
    return s;
}

bool Connected(const TOLines& t)
{
    for (qsizetype i = 2; i < t.size(); ++i) {
        const TUserDefPoint a = t[i - 1].ExtractPoint(1), b = t[i].ExtractPoint(0);
        if (std::hypot(a.X - b.X, a.Y - b.Y) > 1e-6)
            return false;
    }
    return true;
}

// Six 4 m segments with the zero block in segments 3 and 4: joints at 0, 4,
// 8, 16, 20, 24 (none inside the zero block), the middle at 12.
const TOLinesSet& PierGirder()
{
    static const TOLinesSet g = Row({4, 4, 4, 4, 4, 4}, 3, {0, 0, 1, 1, 0, 0});
    return g;
}

} // namespace

TEST(SegmentTendonLayouts, RunningBackIsNoTendon)
{
    EXPECT_FALSE(isCanPsbOlines({}));
    TOLines t{TLine(), GetLineFromTwoPoint({0, 0}, {1, 0}), GetLineFromTwoPoint({1, 0}, {2, -1})};
    EXPECT_TRUE(isCanPsbOlines(t));
    t.append(GetLineFromTwoPoint({2, -1}, {1.5, -1}));
    EXPECT_FALSE(isCanPsbOlines(t));
}

// Three left joints give at most three tendons; a straight part shorter than
// 0.2 ends the layout early.
TEST(SegmentTendonLayouts, NegativeMomentTendonCount)
{
    const struct
    {
        double D2;
        bool outermost;
        int count;
    } cases[] = {{1, false, 3}, {4, false, 2}, {1, true, 1}};
    for (const auto& c : cases) {
        TNegativeTendonParams p;
        p.D2 = c.D2;
        p.outermostOnly = c.outermost;
        EXPECT_EQ(CreateNegativeMomentTendons(PierGirder(), p).size() - 1, c.count) << c.D2 << c.outermost;
    }
}

TEST(SegmentTendonLayouts, NegativeMomentTendonShape)
{
    const TOLinesSet t = CreateNegativeMomentTendons(PierGirder(), TNegativeTendonParams());
    ASSERT_EQ(t.size(), 3);
    for (int j : {1, 2}) {
        const TOLines& o = t[j];
        SCOPED_TRACE(j);
        EXPECT_TRUE(isCanPsbOlines(o));
        EXPECT_TRUE(Connected(o));
        EXPECT_EQ(o[1].LineGroupUseType, kTendonKind);
        // Anchored at joint j (0, 4) and its mirror (24, 20), H1 below a
        // straight part TD + (j − 1)·DH deep.
        const double z = 0.25 + (j - 1) * 0.17, a = 4.0 * (j - 1);
        EXPECT_NEAR(o[1].ExtractPoint(0).X, a, 1e-9);
        EXPECT_NEAR(o[1].ExtractPoint(0).Y, -z - 2, 1e-9);
        EXPECT_NEAR(o.last().ExtractPoint(1).X, 24 - a, 1e-9);
        EXPECT_NEAR(GetOlinesLimit(o).MaxY, -z, 1e-9);
        EXPECT_NEAR(V(o, "Z1="), z, 1e-12);
        EXPECT_NEAR(V(o, "DisH="), z, 1e-12);
        EXPECT_NEAR(V(o, "X1="), 12 - (a + 4), 1e-12);
        EXPECT_EQ(V(o, "csCount="), o.size() - 1);
        EXPECT_EQ(V(o, "DBPSB="), 0);
        EXPECT_EQ(o[1].LineColor, 255u);
    }
    // Two bends of radius 6 between three straight lines.
    EXPECT_EQ(t[1].size() - 1, 5);
    EXPECT_NEAR(std::abs(t[1][2].r), 6, 1e-9);
    EXPECT_EQ(GetLineAngleBracketText(t[1][1]), QStringLiteral("F2"));
    EXPECT_EQ(GetLineAngleBracketText(t[2][1]), QStringLiteral("F1"));
}

// Straight top-slab tendons all lie at the depth TD: the straight part from
// joint to mirror joint with a short tick up at each end.
TEST(SegmentTendonLayouts, StraightTopSlabTendonsShareOneDepth)
{
    TNegativeTendonParams p;
    p.topStraight = true;
    const TOLinesSet t = CreateNegativeMomentTendons(PierGirder(), p);
    ASSERT_EQ(t.size(), 4);
    for (int j = 1; j <= 3; ++j) {
        const TOLines& o = t[j];
        ASSERT_EQ(o.size(), 4);
        const double a = 4.0 * (j - 1);
        EXPECT_NEAR(o[1].ExtractPoint(0).X, a, 1e-12);
        EXPECT_NEAR(o[1].ExtractPoint(1).X, 24 - a, 1e-12);
        for (int e : {0, 1})
            EXPECT_NEAR(o[1].ExtractPoint(e).Y, -0.25, 1e-12);
        EXPECT_NEAR(o[2].ExtractPoint(1).Y - o[2].ExtractPoint(0).Y, 1, 1e-12);
        EXPECT_NEAR(o[3].ExtractPoint(0).X, 24 - a, 1e-12);
        EXPECT_EQ(V(o, "DBPSB="), 1);
        EXPECT_EQ(o[1].LineColor, 0xFF00u);
        EXPECT_EQ(GetLineAngleBracketText(o[1]), QStringLiteral("T%1").arg(3 - j));
    }
}

TEST(SegmentTendonLayouts, MidSpanTendonPairs)
{
    const struct
    {
        int segments;
        bool outermost;
        int count;
    } cases[] = {{7, false, 3}, {2, false, 0}, {2, true, 1}, {7, true, 1}};
    for (const auto& c : cases) {
        TMidSpanTendonParams p;
        p.outermostOnly = c.outermost;
        const TOLinesSet t = CreateMidSpanTendons(Row(QList<double>(c.segments, 4), 2), p);
        EXPECT_EQ(std::max<qsizetype>(t.size() - 1, 0), c.count) << c.segments << c.outermost;
    }
}

// Over a flat soffit 2 below the deck: anchors LD1 in from the outer faces
// LH1 above the soffit, the bottom run DH above it. The first segment is too
// short for the curve after the incline meets the run, so the curve lies on
// the next segment's run.
TEST(SegmentTendonLayouts, MidSpanTendonShape)
{
    TMidSpanTendonParams p;
    p.outermostOnly = true;
    const TOLinesSet t = CreateMidSpanTendons(Row({3, 4, 4, 3}, 2), p);
    ASSERT_EQ(t.size(), 2);
    const TOLines& o = t[1];
    EXPECT_TRUE(isCanPsbOlines(o));
    EXPECT_TRUE(Connected(o));
    EXPECT_NEAR(o[1].ExtractPoint(0).X, 0.5, 1e-9);
    EXPECT_NEAR(o[1].ExtractPoint(0).Y, -2 + 0.75, 1e-9);
    EXPECT_NEAR(o.last().ExtractPoint(1).X, 13.5, 1e-9);
    EXPECT_NEAR(o.last().ExtractPoint(1).Y, -2 + 0.75, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(o).MinY, -2 + 0.15, 1e-9);
    // The incline through (1.861, −1.627) meets the run at x = 0.5 + 1.361 ·
    // (0.75 − 0.15) / (0.75 − 0.373); the curve's tangent length is the
    // distance from the second incline point to there.
    const double vx = 0.5 + 1.361 * 0.6 / 0.377;
    const double T = std::hypot(vx - 1.861, 0.373 - 0.15);
    qsizetype arc = 0;
    for (qsizetype i = 1; i < o.size() && !arc; ++i)
        if (o[i].IsArc())
            arc = i;
    ASSERT_GT(arc, 0);
    EXPECT_NEAR(o[arc].ExtractPoint(1).X, vx + T, 1e-6);
    EXPECT_GT(o[arc].ExtractPoint(1).X, 3);
    EXPECT_EQ(V(o, "TYP="), 3);
    EXPECT_EQ(V(o, "DingW="), 1);
    EXPECT_EQ(V(o, "DisH="), 0.75);
}
