// Restraints and loads put on girder segments: the glyph, the support
// definition of a girder, closure-segment and traveller loads, construction
// groups.
#include "GirderSegmentFixtures.h"
#include "segments/SegmentSupports.h"

#include "objects/GeoObjects.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

double V(const TOLines& o, const char* key) { return GetLineValue(o[1], QString::fromLatin1(key)); }

TRestraintFlags Flags(const TOLines& o)
{
    TRestraintFlags f{};
    for (int k = 0; k < 6; ++k)
        f[k] = GetLineValue(o[1], QStringLiteral("d%1=").arg(k + 1));
    return f;
}

// Segments side by side from x = 0 (top at y = 0), with their types.
TOLinesSet Girder(const QList<std::tuple<double, double, int>>& segs)
{
    TOLinesSet s{TOLines()};
    double x = 0;
    int n = 0;
    for (const auto& [len, h, type] : segs) {
        TOLines g = SegmentAt(x, len, h, h, ++n);
        SetLineValue(g[1], QStringLiteral("HLD="), type);
        SetLineValue(g[1], QStringLiteral("jdh1="), n);
        SetLineValue(g[1], QStringLiteral("jdh2="), n + 1);
        s.append(g);
        x += len;
    }
    return s;
}

TUserDefPoint SupportPoint(const TOLines& r) { return r[7].ExtractPoint(1); }

} // namespace

TEST(SegmentSupports, GlyphIsATurnedHexagonAboutThePoint)
{
    const TOLines g = CreateSanWeiJieDianYushuOlines({10, 5}, {1, 0, 1, 0, 1, 0});
    ASSERT_EQ(g.size(), 13);
    EXPECT_NEAR(SupportPoint(g).X, 10, 1e-12);
    EXPECT_NEAR(SupportPoint(g).Y, 5, 1e-12);
    // The vertex at angle 0 turned by π/2 lies straight above the point.
    EXPECT_NEAR(g[1].ExtractPoint(0).X, 10, 1e-9);
    EXPECT_NEAR(g[1].ExtractPoint(0).Y, 6, 1e-9);
    for (qsizetype i = 1; i <= 6; ++i) {
        const TUserDefPoint a = g[i].ExtractPoint(0), b = g[i].ExtractPoint(1);
        EXPECT_NEAR(std::hypot(a.X - b.X, a.Y - b.Y), 1, 1e-9); // sides of a hexagon in the unit circle
        EXPECT_EQ(g[i].LineGroupUseType, kSpaceNodeKind);
        EXPECT_EQ(g[i + 6].LineColor, kRestraintColor);
    }
    EXPECT_EQ(Flags(g), (TRestraintFlags{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(V(g, "TYP="), 0);
}

// Side straight segments at both ends, a zero-block run in the middle: the
// outer side supports fix Ux, the inner ones not; the zero blocks get one
// fixed restraint under the middle of their run unless a pier reaches it.
TEST(SegmentSupports, SupportDefinitionOfAGirder)
{
    const TOLinesSet g =
        Girder({{3, 2, 3}, {2, 2, 2}, {3, 3, 0}, {2, 4, 1}, {2, 4, 1}, {3, 3, 0}, {2, 2, 2}, {3, 2, 3}});
    const TOLinesSet made = CreateSupportRestraints(g, {}, {});
    ASSERT_EQ(made.size(), 6);
    const struct
    {
        double x, y;
        TRestraintFlags flags;
    } want[] = {{0, -2, {1, 1, 1, 0, 0, 0}},
                {3, -2, {0, 1, 1, 0, 0, 0}},
                {17, -2, {0, 1, 1, 0, 0, 0}},
                {20, -2, {1, 1, 1, 0, 0, 0}},
                {10, -4, {1, 1, 1, 1, 1, 1}}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(SupportPoint(made[i + 1]).X, want[i].x, 1e-9);
        EXPECT_NEAR(SupportPoint(made[i + 1]).Y, want[i].y, 1e-9);
        EXPECT_EQ(Flags(made[i + 1]), want[i].flags);
    }

    // A pier standing under the zero blocks: the restraint goes to its top,
    // and none is made there when another object already touches that top.
    TOLines pier{TLine(), GetLineFromTwoPoint({10, -14}, {10, -4})};
    pier[1].LineGroupUseType = kPierSegmentKind;
    const TOLinesSet piers{TOLines(), pier};
    TOLinesSet withPier = CreateSupportRestraints(g, piers, {});
    ASSERT_EQ(withPier.size(), 6);
    EXPECT_EQ(Flags(withPier[5]), (TRestraintFlags{1, 1, 1, 1, 1, 1}));
    EXPECT_NEAR(SupportPoint(withPier[5]).Y, -4, 1e-9);
    const TOLinesSet page{TOLines(), pier, CreateSanWeiJieDianYushuOlines({10, -4}, {1, 1, 1, 1, 1, 1})};
    EXPECT_EQ(CreateSupportRestraints(g, piers, page).size(), 5);
}

TEST(SegmentSupports, ZeroBlockRunsEachGiveOnePoint)
{
    const TOLinesSet g = Girder({{2, 4, 1}, {2, 4, 1}, {3, 3, 0}, {2, 4, 1}});
    const TPointsSet p = GetSupPointSetOfZeroBlock(g);
    ASSERT_EQ(p.size(), 2);
    EXPECT_NEAR(p[0].X, 2, 1e-12);
    EXPECT_NEAR(p[1].X, 8, 1e-12); // a run that reaches the last segment ends there
}

TEST(SegmentSupports, UsableUnlessMarkedZero)
{
    TOLines o = CreateSegmentLoadMarker({0, 0}, {0, 5}, -1, 0);
    EXPECT_TRUE(IsOlinesCanUse(o));
    SetLineValue(o[1], QStringLiteral("CanUse="), 0);
    EXPECT_FALSE(IsOlinesCanUse(o));
    SetLineValue(o[1], QStringLiteral("CanUse="), 1);
    EXPECT_TRUE(IsOlinesCanUse(o));
}

// The closures joining a construction group by their joint numbers are
// moved against its ends; their weight goes half to each end.
TEST(SegmentSupports, ClosureSegmentLoads)
{
    TEndSectionTextService service;
    const TOLinesSet group = Girder({{3, 2, 0}, {3, 2, 1}, {3, 2, 0}}); // joints 1 .. 4
    TOLines lc = SegmentAt(-50, 2, 2, 2, 9, RectOutline(0, 0, 6, 2), RectOutline(0, 0, 6, 2));
    SetLineValue(lc[1], QStringLiteral("HLD="), 2);
    SetLineValue(lc[1], QStringLiteral("jdh2="), 1);
    TOLines other = lc;
    SetLineValue(other[1], QStringLiteral("SGB="), 3); // a stage copy is no candidate
    const TOLinesSet candidates{TOLines(), lc, other};

    TOLines left, right;
    ExtractEndHLDSegOlines(left, right, group, candidates);
    ASSERT_EQ(left.size(), 7);
    EXPECT_TRUE(right.isEmpty());
    const TOlinesLimit b = GetOlinesLimit(left);
    EXPECT_NEAR(b.MaxX, 0, 1e-12);
    EXPECT_NEAR(b.MinX, -2, 1e-12);

    const TOLinesSet loads = CreateClosureSegmentLoads(left, true);
    ASSERT_EQ(loads.size(), 3);
    const double w = 6 * 2 * 2 * 26; // area × length × unit weight
    for (int i : {1, 2}) {
        EXPECT_EQ(V(loads[i], "p3="), -w / 2);
        EXPECT_EQ(V(loads[i], "TYP="), 1);
        EXPECT_EQ(V(loads[i], "WC="), 2);
        EXPECT_NEAR(loads[i][1].ExtractPoint(1).Y - loads[i][1].ExtractPoint(0).Y, 5, 1e-12);
    }
    EXPECT_NEAR(loads[1][1].ExtractPoint(0).X, -2, 1e-12);
    EXPECT_NEAR(loads[2][1].ExtractPoint(0).X, 0, 1e-12);

    try {
        CreateClosureSegmentLoads(right, false);
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("右侧没有合龙段，不能创建合龙段荷载"));
    }
}

TEST(SegmentSupports, TravellerLoadsAtTheCantileverTips)
{
    const TOLinesSet g = Girder({{3, 2, 0}, {4, 2, 0}});
    const TOLinesSet t = CreateTravellerLoads(g, 600, 1200, true, true);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(V(t[1], "p3="), -600);
    EXPECT_EQ(V(t[1], "p5="), -1200);
    EXPECT_NEAR(t[1][1].ExtractPoint(1).X, 5, 1e-12);
    EXPECT_EQ(V(t[2], "p5="), 1200);
    EXPECT_NEAR(t[2][1].ExtractPoint(0).X, 7, 1e-12);
    EXPECT_NEAR(t[2][1].ExtractPoint(1).X, 2, 1e-12);
    EXPECT_EQ(CreateTravellerLoads(g, 600, 1200, false, true).size(), 2);
}

// Two cantilevers with a gap between them: the group of a segment is its
// own cantilever only; other construction steps stay out.
TEST(SegmentSupports, ConstructionGroupIsTheTouchingRun)
{
    TOLinesSet page = Girder({{3, 2, 0}, {3, 2, 0}});
    page.append(SegmentAt(10, 3, 2, 2, 3));
    page.append(SegmentAt(13, 3, 2, 2, 4));
    TOLines later = SegmentAt(16, 3, 2, 2, 5);
    SetLineValue(later[1], QStringLiteral("SGB="), 2);
    page.append(later);
    const TOLinesSet g = GetGroupSegOlinesSet(page[4], page);
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(V(g[1], "dyh="), 3);
    EXPECT_EQ(V(g[2], "dyh="), 4);
    EXPECT_EQ(GetGroupSegOlinesSet(page[1], page).size(), 3);
}
