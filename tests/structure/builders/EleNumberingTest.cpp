// Element numbering of beams and frames, splitting at connectors and
// supports with the release-code table, and support objects.
#include "FrameFixture.h"
#include "ProjectFixture.h"

#include "builders/EleNumbering.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "pagestore/PageLineStore.h"
#include "records/DrawContext.h"
#include "pagestore/PageStoreUpdates.h"
#include "sections/SectionData.h"
#include "sections/SteelSections.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

// The page store empty for the test and after it.
struct ClearedPageStore
{
    ClearedPageStore() { ClearMylinesStore(); }
    ~ClearedPageStore() { ClearMylinesStore(); }
};

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
TLine Seg(P a, P b) { return Line(a, b, 0); }

struct Expected
{
    P a, b;
    int i, j;
};

void ExpectNumbered(const TOLines& o, const QList<Expected>& ex)
{
    ASSERT_EQ(o.size() - 1, ex.size());
    for (int k = 1; k <= ex.size(); ++k) {
        const Expected& e = ex[k - 1];
        EXPECT_EQ(o[k].LineGroupTag, k);
        EXPECT_EQ(o[k].tag1, e.i) << "element " << k;
        EXPECT_EQ(o[k].tag2, e.j) << "element " << k;
        EXPECT_NEAR(GetLineStartPoint(o[k]).X, e.a.X, 1e-9) << "element " << k;
        EXPECT_NEAR(GetLineStartPoint(o[k]).Y, e.a.Y, 1e-9) << "element " << k;
        EXPECT_NEAR(GetLineEndPoint(o[k]).X, e.b.X, 1e-9) << "element " << k;
        EXPECT_NEAR(GetLineEndPoint(o[k]).Y, e.b.Y, 1e-9) << "element " << k;
        EXPECT_EQ(o[k].LineColor, kNumberedEleColor);
    }
}

TLine Coded(P a, P b, int code)
{
    TLine l = Seg(a, b);
    SetLineValue(l, QStringLiteral("!="), code);
    return l;
}

TOLines SupportAt(P p, int type)
{
    TLine l = Line(p, {p.X, p.Y - 0.2}, kSupportKind);
    SetLineValue(l, QStringLiteral("supportType="), type);
    return Obj({l});
}

} // namespace

TEST(EleNumbering, BeamsAndFrames)
{
    // A continuous beam drawn in any order and direction: along it from the left.
    ExpectNumbered(SortAndNumberEleOlines(Obj({Seg({8, 0}, {4, 0}), Seg({0, 0}, {4, 0}), Seg({12, 0}, {8, 0})}), false),
                   {{{0, 0}, {4, 0}, 1, 2}, {{4, 0}, {8, 0}, 2, 3}, {{8, 0}, {12, 0}, 3, 4}});
    // A portal: one chain, from the foot of the left column.
    ExpectNumbered(SortAndNumberEleOlines(Obj({Seg({0, 3}, {6, 3}), Seg({6, 3}, {6, 0}), Seg({0, 3}, {0, 0})}), false),
                   {{{0, 0}, {0, 3}, 1, 2}, {{0, 3}, {6, 3}, 2, 3}, {{6, 3}, {6, 0}, 3, 4}});
    // A two-bay frame branches: beam pieces first, then the columns left to
    // right, each running down.
    ExpectNumbered(SortAndNumberEleOlines(Obj({Seg({3, 0}, {3, 3}), Seg({6, 3}, {3, 3}), Seg({0, 0}, {0, 3}),
                                               Seg({0, 3}, {3, 3}), Seg({6, 0}, {6, 3})}),
                                          false),
                   {{{0, 3}, {3, 3}, 1, 2},
                    {{3, 3}, {6, 3}, 2, 3},
                    {{0, 3}, {0, 0}, 1, 4},
                    {{3, 3}, {3, 0}, 2, 5},
                    {{6, 3}, {6, 0}, 3, 6}});
    // Two members at one height that do not touch end the horizontal search:
    // they keep their given order after the vertical groups.
    const TOLines gap = SortAndNumberEleOlines(
        Obj({Seg({5, 2}, {9, 2}), Seg({0, 2}, {3, 2}), Seg({0, 0}, {0, 2}), Seg({3, 0}, {3, 2})}), false);
    ASSERT_EQ(gap.size(), 5);
    EXPECT_NEAR(GetLineStartPoint(gap[1]).X, 0, 1e-9); // the first column
    EXPECT_NEAR(GetLineStartPoint(gap[2]).X, 3, 1e-9);
    EXPECT_NEAR(std::min(GetLineStartPoint(gap[3]).X, GetLineEndPoint(gap[3]).X), 5, 1e-9);
    // A chain with an arc keeps the grouped order.
    TLine arc = Seg({4, 0}, {8, 0});
    arc.po = {6, -1};
    arc.r = std::sqrt(5.0);
    const TOLines witharc = SortAndNumberEleOlines(Obj({Seg({0, -3}, {0, 0}), arc, Seg({0, 0}, {4, 0})}), false);
    ASSERT_EQ(witharc.size(), 4);
    EXPECT_NEAR(GetLineEndPoint(witharc[1]).X, 4, 1e-9); // the horizontal line first
    EXPECT_TRUE(IsCurvedLine(witharc[3]));
}

// Ends closer than 1e-4 are one joint wherever the lines stand, shuffled and
// turned: the chain runs across them (and away from the origin, where the
// coordinates' own steps are coarse). A fourth line at a joint is a branch.
TEST(EleNumbering, ChainsJoinAtEndsWithinTheTolerance)
{
    for (const double x0 : {0.0, 5e5}) {
        SCOPED_TRACE(x0);
        const TOLines chain =
            SortAndNumberEleOlines(Obj({Seg({x0 + 3, 0}, {x0 + 2, 0.00004}), Seg({x0, 0}, {x0 + 1, 0}),
                                        Seg({x0 + 2.00009, 0}, {x0 + 1.00009, 0})}),
                                   false);
        ExpectNumbered(chain, {{{x0, 0}, {x0 + 1, 0}, 1, 2},
                               {{x0 + 1.00009, 0}, {x0 + 2.00009, 0}, 2, 3},
                               {{x0 + 2, 0.00004}, {x0 + 3, 0}, 3, 4}});
    }
    // Ends 1.5e-4 apart do not meet: no chain, the lines keep their order.
    const TOLines apart =
        SortAndNumberEleOlines(Obj({Seg({2, 0}, {3, 0}), Seg({0, 0}, {1, 0}), Seg({1.00015, 0}, {2, 0})}), false);
    ASSERT_EQ(apart.size(), 4);
    EXPECT_NEAR(GetLineStartPoint(apart[1]).X, 2, 1e-9);
    // Three lines at a joint within the tolerance branch.
    const TOLines branched =
        SortAndNumberEleOlines(Obj({Seg({1, 0}, {2, 0}), Seg({0, 0}, {1.00005, 0}), Seg({1, 0.00005}, {1, 1})}), false);
    ASSERT_EQ(branched.size(), 4);
    EXPECT_NEAR(GetLineStartPoint(branched[1]).X, 0, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(branched[2]).X, 2, 1e-9);
}

TEST(EleNumbering, DefaultsAndTheDefaultSection)
{
    ProgramProjectScope project;
    TLine l = Seg({0, 0}, {5, 0});
    SetLineValue(l, QStringLiteral("em="), 3.5e7);
    const TOLines o = SortAndNumberEleOlines(Obj({l}), true);
    ASSERT_EQ(o.size(), 2);
    EXPECT_EQ(Key(o[1], "em="), 2e8); // cleared first, then the default
    EXPECT_EQ(Key(o[1], "!="), 2);
    EXPECT_EQ(Key(o[1], "asmNum="), 1);
    EXPECT_EQ(o[1].LineGroupUseType, kEleObjectKind);
    const TOLines i36a = CreateSteelShapeSecOlines(1, 25, 1, {0, 0}, 0);
    EXPECT_NEAR(Key(o[1], "a="), GetSectionDataOfSecOlines(i36a).Area, 1e-8);
    EXPECT_EQ(Key(o[1], "xgGg="), 25);
    EXPECT_GT(Key(o[1], "uQ="), 300);

    // Defaults fill only what is missing; the concrete environment switches
    // area and inertia.
    TLine m = Seg({0, 0}, {1, 0});
    SetLineValue(m, QStringLiteral("r="), 25);
    TLine d = SetDefaultEleProperty(m);
    EXPECT_EQ(Key(d, "r="), 25);
    EXPECT_EQ(Key(d, "a="), 0.00485883);
    project.Page().enviromentStyleType = 1;
    d = SetDefaultEleProperty(m);
    EXPECT_EQ(Key(d, "a="), 0.24);
    EXPECT_EQ(Key(d, "iy="), 0.0072);
}

TEST(EleNumbering, SplitsCarryTheReleaseCodes)
{
    // A support at an element end changes nothing; in the middle it splits.
    const TOLines beam = Obj({Coded({0, 0}, {4, 0}, 0)});
    EXPECT_EQ(SplitEleOlinesAtSupports(TOLinesSet{TOLines(), SupportAt({0, 0}, 2)}, beam).size(), 2);
    for (const auto& [code, first, second] :
         {std::tuple{0, 3, 5}, std::tuple{1, 4, 5}, std::tuple{3, 3, 2}, std::tuple{4, 4, 2}, std::tuple{5, 2, 5},
          std::tuple{6, 2, 6}, std::tuple{2, 2, 2}}) {
        const TOLines s =
            SplitEleOlinesAtSupports(TOLinesSet{TOLines(), SupportAt({1.5, 0}, 1)}, Obj({Coded({0, 0}, {4, 0}, code)}));
        ASSERT_EQ(s.size(), 3);
        EXPECT_EQ(Key(s[1], "!="), first) << code;
        EXPECT_EQ(Key(s[2], "!="), second) << code;
        EXPECT_NEAR(GetLineEndPoint(s[1]).X, 1.5, 1e-9);
    }
    // At connecting lines a code-1 element gets 4 and 6; the connector is
    // moved down onto the element.
    TOLinesSet connectors{TOLines(), Obj({Seg({2, 3}, {2, 1})})};
    const TOLines c = SplitEleOlinesAtCrossLines(Obj({Coded({0, 0}, {4, 0}, 1)}), connectors);
    ASSERT_EQ(c.size(), 3);
    EXPECT_EQ(Key(c[1], "!="), 4);
    EXPECT_EQ(Key(c[2], "!="), 6);
    EXPECT_NEAR(GetLineEndPoint(connectors[1][1]).Y, 0, 1e-9);
    EXPECT_EQ(connectors[1][1].LineColor, 255);
}

TEST(EleNumbering, SecondNumberingKeepsEveryLine)
{
    // Equal height with a gap, an overlap on one line, an inclined pair.
    const TOLines o = SortAndNumberEleOlinesII(
        Obj({Seg({6, 2}, {4, 2}), Seg({0, 2}, {2, 2}), Seg({0, 0}, {0, 2}), Seg({0, 0}, {0, 1.5}), Seg({2, 2}, {3, 3}),
             Seg({3, 3}, {4, 4}), Seg({0, 0}, {6, 0})}));
    ASSERT_EQ(o.size() - 1, 7);
    // Bottom group first, then the upper group from the left.
    EXPECT_NEAR(GetLineStartPoint(o[1]).Y, 0, 1e-9);
    EXPECT_NEAR(std::min(GetLineStartPoint(o[2]).X, GetLineEndPoint(o[2]).X), 0, 1e-9);
    EXPECT_NEAR(std::min(GetLineStartPoint(o[3]).X, GetLineEndPoint(o[3]).X), 4, 1e-9);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(o[k].LineGroupTag, k);
        EXPECT_LT(o[k].tag1, o[k].tag2);
    }
    EXPECT_TRUE(IsCurvedLine(o[1]) == false);
}

TEST(EleNumbering, Supports)
{
    ProgramProjectScope project;
    const ClearedPageStore store;
    TOLines r = CreateSupportOlines(1, Seg({0, 0}, {0, -1}));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1].LineGroupUseType, kSupportKind);
    EXPECT_EQ(r[1].LineColor, 255);
    EXPECT_NEAR(GetLineLength(r[1]), 0.28, 1e-12);
    EXPECT_EQ(Key(r[1], "r2="), 1);
    EXPECT_EQ(project.Page().surpportSize, 0.28);
    // At 45° the roller is vertical rather than an empty line.
    const TOLines diag = CreateSupportOlines(9, Seg({0, 0}, {1, -1}));
    EXPECT_NEAR(GetLineEndPoint(diag[1]).Y, -0.28, 1e-12);
    EXPECT_EQ(Key(diag[1], "r3="), 1);
    TLine sized = Seg({0, 0}, {0, -1});
    SetLineValue(sized, QStringLiteral("SupL="), 0.5);
    const TOLines fixed = CreateSupportOlines(3, sized);
    EXPECT_NEAR(GetLineLength(fixed[1]), 0.5, 1e-12);
    EXPECT_NEAR(GetLineMiddlePoint(fixed[1]).Y, 0, 1e-12);
    // A page with supports gives their length, "SupL=" or not.
    AppendOlinesToMylines(CreateSupportOlines(2, Seg({0, 0}, {0, -1})));
    EXPECT_NEAR(GetLineLength(CreateSupportOlines(2, sized)[1]), 0.28, 1e-12);

    // Drawn on the page: moved onto the nearest model point.
    AppendOlinesToMylines(Obj({Line({0, 0}, {6, 0}, kEleObjectKind)}));
    TDrawContext ctx;
    ctx.PageStore = &Mylines();
    DrawContextScope window(ctx);
    AddSupportOlinesToPage(2, Seg({6.05, 0.03}, {6.05, -1}));
    const TOLinesSet onPage = GetMylinesOlinesSetOfUseType(kSupportKind);
    ASSERT_EQ(onPage.size(), 3);
    EXPECT_NEAR(GetLineStartPoint(onPage[2][1]).X, 6, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(onPage[2][1]).Y, 0, 1e-9);
    EXPECT_NEAR(GetLineLength(onPage[2][1]), 0.28, 1e-12); // the first support's length

    const TOLinesSet at = CreateSupportsAtPoints({{0, 0}, {4, 0}, {8, 0}});
    ASSERT_EQ(at.size(), 4);
    EXPECT_EQ(Key(at[1][1], "supportType="), 2);
    EXPECT_EQ(Key(at[3][1], "supportType="), 1);
    const TOLinesSet ind = CreateSupportsAtIndicatorLines(
        Obj({Seg({0, 0}, {8, 0})}), Obj({Seg({2, 1}, {2, 2}), Seg({6, 1}, {6, 2}), Seg({20, 1}, {21, 1})}));
    ASSERT_EQ(ind.size(), 3);
    EXPECT_EQ(Key(ind[1][1], "supportType="), 2);
    EXPECT_EQ(Key(ind[1][1], "r1="), 1);
    EXPECT_EQ(Key(ind[2][1], "supportType="), 1);
    EXPECT_NEAR(GetLineStartPoint(ind[2][1]).X, 6, 1e-9);
}
