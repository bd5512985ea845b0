// The steel-pipe Bailey support along its load path: the Bailey line's share
// of the girder load, statics of every member of a generated support, the
// panel-count model and the nearest pole row.
#include "GgblSupportFixture.h"

#include "analysis/FrameAnalysis.h"
#include "kernel/LineMeasure.h"
#include "loads/LoadRegions.h"
#include "tempsupport/BoxSectionLoad.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ggblfixture;

namespace {

double P(const TLine& l) { return GetLineValue(l, QStringLiteral("p=")); }

TLine Arrow(double x, double p)
{
    TLine a = Seg(x, -1, x, 0); // a reaction pushing up
    a.LineGroupUseType = kJointLoadKind;
    SetLineValue(a, QStringLiteral("p="), p);
    return a;
}

int KindOf(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : 0; }

const TOLines& First(const TOLinesSet& s, int kind)
{
    static const TOLines none;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (KindOf(s[i]) == kind)
            return s[i];
    return none;
}

// Upward support reactions of a solved model.
double SupportReactions(const TOLinesSet& s)
{
    double sum = 0;
    for (const TLine& l : GetVerticalReactionOlines(s, 1).mid(1))
        sum += P(l) * (l.Points[1].Y > l.Points[0].Y ? 1 : -1);
    return sum;
}

double SelfWeight(const TOLines& ele)
{
    double w = 0;
    for (qsizetype i = 1; i < ele.size(); ++i)
        w += GetLineValue(ele[i], QStringLiteral("r=")) * GetLineValue(ele[i], QStringLiteral("a=")) *
             GetLineLength(ele[i]);
    return w;
}

// Downward arrow loads (kind 60) and uniform loads (kind 62, "q=" over their width).
double AppliedLoads(const TOLinesSet& s)
{
    double sum = 0;
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (KindOf(s[i]) == kJointLoadKind)
            for (const TLine& l : s[i].mid(1))
                sum += P(l) * (l.Points[1].Y < l.Points[0].Y ? 1 : -1);
        if (KindOf(s[i]) == kDistributedLoadKind) {
            const TOlinesLimit lim = GetOlinesLimit(s[i]);
            sum += GetLineValue(s[i][1], QStringLiteral("q=")) * (lim.MaxX - lim.MinX);
        }
    }
    return sum;
}

double ArrowSum(const TOLines& o)
{
    double sum = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        sum += P(o[i]);
    return sum;
}

} // namespace

TEST(GgblLoadShare, MostLoadedLineCarriesItsShareOfTheGirder)
{
    const TOLines reactions{TLine(), Arrow(0, 100), Arrow(2, 300), Arrow(4, 200)};
    int index = TGgblCalation::kMostLoaded;
    EXPECT_DOUBLE_EQ(TGgblCalation::GetBeiLeiLoadShare(reactions, index), 0.5);
    EXPECT_EQ(index, 2);
    index = 3;
    EXPECT_NEAR(TGgblCalation::GetBeiLeiLoadShare(reactions, index), 200.0 / 600, 1e-12);
    for (int bad : {0, 4}) {
        index = bad;
        EXPECT_THROW(TGgblCalation::GetBeiLeiLoadShare(reactions, index), TarvolaError) << bad;
    }
    // Group 2 carries half of every ordinate of the girder load.
    TGgblCalation c = MakeSupport();
    TBoxSectionLoad load;
    load.orgDataLoadLine = c.orgDataLoadLine;
    load.Sec153Olines = c.ModelSec153Olines;
    load.O156Olines = c.O156Olines;
    load.IntialLizeBoxSectionLoad();
    TOLines q = load.GetBeamDitributedLoadOlines(), half;
    const double before = GetLineLoadAtDistance(q, 10);
    ScaleStripLoadOfOlines(q, half, 0.5);
    EXPECT_GT(before, 0);
    EXPECT_NEAR(GetLineLoadAtDistance(half, 10), before / 2, 0.05);
}

TEST(GgblLoadPath, EveryLevelCarriesWhatItReceives)
{
    TGgblCalation small = MakeSupport();
    const TOLinesSet s = small.GetSmallHorBeamCalculationResult(TOLines(), TLine());
    TOLines smallReactions{TLine()};
    for (const TOLines& o : s.mid(1))
        if (KindOf(o) == kReactionArrowKind)
            smallReactions.append(o.mid(1));
    ASSERT_EQ(smallReactions.size(), 7); // one per panel line, left to right
    for (qsizetype i = 2; i < smallReactions.size(); ++i)
        EXPECT_GT(smallReactions[i].Points[0].X, smallReactions[i - 1].Points[0].X);
    const double smallLoads = AppliedLoads(s);
    EXPECT_GT(smallLoads, 100);
    EXPECT_NEAR(ArrowSum(smallReactions), smallLoads + SelfWeight(First(s, kEleObjectKind)), 0.01 * 7);
    EXPECT_NEAR(SupportReactions(s), ArrowSum(smallReactions), 1e-6);

    // The Bailey line under its share a / b of the girder load.
    TGgblCalation bailey = MakeSupport();
    const TOLinesSet b = bailey.GetBeiLeiLiangCalculationResult(TGgblCalation::kMostLoaded);
    const TOLines& girder = bailey.MidResultOlinesSet[1];
    int index = TGgblCalation::kMostLoaded;
    const double share = TGgblCalation::GetBeiLeiLoadShare(bailey.MidResultOlinesSet[2], index);
    const double baileyLoads = AppliedLoads(b);
    // Uniform girder load over the 24 m of the Bailey line.
    EXPECT_NEAR(baileyLoads, share * GetLineLoadAtDistance(girder, 10) * 24, 0.01 * baileyLoads);
    const double baileyReactions = SupportReactions(b);
    EXPECT_NEAR(baileyReactions, baileyLoads + SelfWeight(First(b, kEleObjectKind)), 1e-3 * baileyReactions);
    int supports = 0;
    for (const TOLines& o : b.mid(1))
        supports += KindOf(o) == kSupportKind;
    EXPECT_EQ(supports, 4); // one on every cross beam

    // The most loaded big cross beam: the Bailey reactions on it and the column loads.
    TGgblCalation big = MakeSupport();
    const TOLinesSet g = big.GetBigHorBeamMaxCalculationResult(TGgblCalation::kMostLoaded);
    const TOLines baileyOnBeam = GetVerticalReactionOlines(b, 1);
    TOLines arrows{TLine()};
    for (const TOLines& o : g.mid(1))
        if (KindOf(o) == kJointLoadKind)
            arrows.append(o.mid(1));
    ASSERT_EQ(arrows.size(), 7); // every panel line crosses the beam
    EXPECT_NEAR(GetMaxLoadValue(arrows), GetMaxLoadValue(baileyOnBeam), 0.06);
    const double beamLoads = AppliedLoads(g);
    const double columns = ArrowSum(First(g, kReactionArrowKind));
    EXPECT_NEAR(columns, beamLoads + SelfWeight(First(g, kEleObjectKind)), 0.01 * 3);
    EXPECT_NEAR(SupportReactions(g), columns, 1e-6);
}

TEST(GgblLoadPath, ChosenIndicesAndTheirLimits)
{
    // The most loaded line is the explicit index of the largest reaction.
    TGgblCalation most = MakeSupport(), chosen = MakeSupport();
    const TOLinesSet m = most.GetBeiLeiLiangCalculationResult(TGgblCalation::kMostLoaded);
    const int top = GetMaxLoadLine(most.MidResultOlinesSet[2]).tag1;
    const TOLinesSet c = chosen.GetBeiLeiLiangCalculationResult(top);
    EXPECT_NEAR(AppliedLoads(m), AppliedLoads(c), 1e-9);

    TGgblCalation past = MakeSupport();
    EXPECT_THROW(past.GetBeiLeiCalculationModelOlinesSet(7), TarvolaError);
    EXPECT_THROW(past.GetBigHorBeamMaxCalculationResult(5), TarvolaError);

    // Without pole rows along the girder nothing is calculated.
    TGgblCalation noRows = MakeSupport();
    noRows.ManTangLiGanZongOlines = TOLines{TLine()};
    EXPECT_THROW(noRows.GetSmallHorBeamCalculationResult(TOLines(), TLine()), TarvolaError);
}

TEST(GgblPanelCountModel, MiddleGroupWithTheControlLineSection)
{
    struct Case
    {
        int groups;
        double groupY; // across place of the group used
    };
    for (const Case& k : {Case{1, 2}, Case{3, 2}, Case{4, 1.5}}) {
        TGgblCalation c = MakeSupport(k.groups);
        const TOLinesSet s = c.GetBeiLeiInitializedHdmOlinesSet();
        const TOLines& ele = First(s, kEleObjectKind);
        ASSERT_GT(ele.size(), 1) << k.groups;
        const TOlinesLimit lim = GetOlinesLimit(ele);
        EXPECT_NEAR(lim.MaxY, kPlanY + k.groupY, 1e-6) << k.groups;
        EXPECT_NEAR((lim.MinX + lim.MaxX) / 2, 12, 1e-6) << k.groups;
        EXPECT_EQ(GetLineValue(ele[1], QStringLiteral("xgLx=")), 1) << k.groups;
        EXPECT_EQ(GetLineValue(ele[1], QStringLiteral("xgGg=")), 10) << k.groups;
        // Four supports on the cross beams, free ends beyond them.
        int supports = 0;
        for (const TOLines& o : s.mid(1))
            supports += KindOf(o) == kSupportKind;
        EXPECT_EQ(supports, 4) << k.groups;
    }
}

TEST(GgblNearestRow, NearestStartWithinAThousand)
{
    TGgblCalation c;
    c.ManTangLiGanZongOlines = TOLines{TLine(), Seg(6, 0, 6, 1), Seg(2, 0, 2, 1), Seg(4, 0, 4, 1)};
    EXPECT_EQ(c.GetActiveLiGanLineOfManTangZdmOlines(Seg(3, 5, 3, 0)).Points[0].X, 2); // the first of equals
    EXPECT_EQ(c.ManTangLiGanZongOlines[1].Points[0].X, 2);                             // sorted in place
    EXPECT_EQ(c.GetActiveLiGanLineOfManTangZdmOlines(Seg(5.9, 5, 5.9, 0)).Points[0].X, 6);
    EXPECT_TRUE(c.GetActiveLiGanLineOfManTangZdmOlines(Seg(1006, 0, 1006, 1)).lsDeleted);
    c.ManTangLiGanZongOlines = TOLines{TLine()};
    EXPECT_TRUE(c.GetActiveLiGanLineOfManTangZdmOlines(Seg(3, 5, 3, 0)).lsDeleted);
}
