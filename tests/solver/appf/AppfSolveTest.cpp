// Stage extraction from the project's pages, stage results and the
// influence object as plotting arrays.
#include "FrameFixture.h"
#include "ProjectFixture.h"

#include "appf/AppfSolve.h"
#include "influence/InfluenceLines.h"
#include "records/ObjectKinds.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

// Tendon number n (in tag2).
TOLines Tendon(int n, double zlStage, double delStage, double gjType = 0)
{
    TLine l = Line({0, 0}, {10, 0}, kTendonKind);
    l.tag2 = n;
    SetLineValue(l, QStringLiteral("zlStage="), zlStage);
    SetLineValue(l, QStringLiteral("delStage="), delStage);
    SetLineValue(l, QStringLiteral("gjType="), gjType);
    return {TLine(), l};
}

TOLines OneLine(const TLine& l) { return {TLine(), l}; }

} // namespace

TEST(AppfSolve, StagesTendonsModelAndSupportsOfTheProjectsPages)
{
    TAppfSolve s;
    {
        // Without a project there are no pages.
        ProjectManager().Clear();
        EXPECT_EQ(s.GetBridgeConstrunctionStageNumber(), -1);
        EXPECT_EQ(s.GetBridgeUseStagePageNumber(), 0);
    }
    ProgramProjectScope project;
    TProjectManager& pm = project.Manager();
    const TOLines model = Obj({Ele(1, 1, {0, 0}, 2, {5, 0})});
    const TLine sup1 = Support({0, 0}, 2), sup2 = Support({5, 0}, 1);
    pm.AppendOlinesSetToPageOlinesSet({TOLines(), OneLine(sup1), model, OneLine(sup2)},
                                      QStringLiteral("施工阶段：3 浇筑"), false);
    pm.AppendOlinesSetToPageOlinesSet({TOLines(), model}, QStringLiteral("施工阶段=7"), false);
    pm.AppendOlinesSetToPageOlinesSet({TOLines(), model}, QStringLiteral("使用阶段一"), false);
    pm.AppendOlinesSetToPageOlinesSet({TOLines(), model}, QStringLiteral("二期使用阶段"), false);
    pm.AppendOlinesSetToPageOlinesSet({TOLines(), Tendon(1, 3, 5), Tendon(2, 4, 4), Tendon(3, 3, 0, 1)},
                                      QStringLiteral("预应力钢束布置"), false);
    pm.AppendOlinesSetToPageOlinesSet({TOLines(), Tendon(9, 3, 0)}, QStringLiteral("预应力钢束布置2"), false);

    EXPECT_EQ(s.GetBridgeConstrunctionStageNumber(), 7);
    EXPECT_EQ(s.GetBridgeUseStagePageNumber(), 2);
    // Counting leaves the names as they were typed.
    bool kept = false;
    for (int i = 1; i <= pm.PageCount(); ++i)
        kept = kept || pm.GetPageName(i) == QStringLiteral("施工阶段：3 浇筑");
    EXPECT_TRUE(kept);

    // Only the page named exactly, only tendons of "gjType=" 0.
    const TOLinesSet all = s.ExtractBridgePsbOlinesSet();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1][1].tag2, 1);
    EXPECT_EQ(all[2][1].tag2, 2);
    const auto names = [&](int stage) {
        QList<int> n;
        const TOLinesSet set = s.ExtractBridgePsbOlinesSetOfConstructionStage(stage);
        for (qsizetype i = 1; i < set.size(); ++i)
            n << set[i][1].tag2;
        return n;
    };
    EXPECT_EQ(names(3), QList<int>({1}));
    EXPECT_EQ(names(5), QList<int>({1}));
    EXPECT_EQ(names(4), QList<int>({2, 2}));
    EXPECT_TRUE(names(6).isEmpty());

    const TOLines ele = s.ExtractBridgeCalculationModalOfConstructionStage(QStringLiteral("施工阶段：3 浇筑"));
    ASSERT_EQ(ele.size(), 2);
    EXPECT_EQ(ele[1].LineGroupUseType, kEleObjectKind);
    EXPECT_TRUE(s.ExtractBridgeCalculationModalOfConstructionStage(QStringLiteral("预应力钢束布置")).isEmpty());
    const TOLines sups = s.ExtractBridgeSupportOlinesSetOfConstructionStage(QStringLiteral("施工阶段：3 浇筑"));
    ASSERT_EQ(sups.size(), 3);
    EXPECT_EQ(GetLineValue(sups[1], QStringLiteral("supportType=")), 2);
    EXPECT_EQ(GetLineValue(sups[2], QStringLiteral("supportType=")), 1);
}

TEST(AppfSolve, StageResultsAreClearedAndAppendedAsCopies)
{
    TotalInternalForceData().clear();
    TAppfSolve s;
    s.siInternalForceData.pageName = QStringLiteral("施工阶段1");
    s.siInternalForceData.loadResult.mnqForce = {TEleSingleForceData(), TEleSingleForceData{1, 2, 3}};
    s.siInternalForceData.CompositeResult.comForce = {TEleCompositForceData()};
    TAppfSolve::AppendStructureInternalForceDataToTotalInternalForceData(s.siInternalForceData);
    ASSERT_EQ(TotalInternalForceData().size(), 2);
    EXPECT_EQ(TotalInternalForceData()[1].pageName, QStringLiteral("施工阶段1"));

    s.InitialLizeStructureInternalForceData();
    EXPECT_TRUE(s.siInternalForceData.pageName.isEmpty());
    EXPECT_TRUE(s.siInternalForceData.isSingleValueType);
    EXPECT_TRUE(s.siInternalForceData.loadResult.mnqForce.isEmpty());
    EXPECT_TRUE(s.siInternalForceData.CompositeResult.comForce.isEmpty());
    // The list keeps its own copy.
    EXPECT_EQ(TotalInternalForceData()[1].loadResult.mnqForce.size(), 2);
    TAppfSolve::AppendStructureInternalForceDataToTotalInternalForceData(s.siInternalForceData);
    EXPECT_EQ(TotalInternalForceData().size(), 3);
    TotalInternalForceData().clear();
}

TEST(AppfSolve, InfluenceObjectAsPlottingArrays)
{
    // Three segments of lengths 2, 3 and 4; a step in f2 at the second joint.
    TOLines o{TLine()};
    double x = 1;
    int k = 0;
    for (double len : {2.0, 3.0, 4.0}) {
        TLine l = Line({x, 5}, {x + len, 5}, kInfluenceLineKind);
        SetLineValue(l, QStringLiteral("f2="), 10 * k + 1);
        SetLineValue(l, QStringLiteral("g2="), 10 * k + 2);
        SetLineValue(l, QStringLiteral("h6="), -k);
        o.append(l);
        x += len;
        ++k;
    }
    const TInflData d = TAppfSolve::GetInfluenceLineData(o);
    EXPECT_EQ(d.inflX, QList<double>({0, 0, 2, 2, 5, 5, 9}));
    EXPECT_EQ(d.inflV2, QList<double>({0, 1, 2, 11, 12, 21, 22}));
    EXPECT_EQ(d.inflD6, QList<double>({0, 0, 0, 0, -1, 0, -2}));
    EXPECT_EQ(d.inflV1, QList<double>(7, 0));
    EXPECT_EQ(d.inflNodeNum, 4);
    EXPECT_EQ(d.basePt.X, 1);
    EXPECT_EQ(d.basePt.Y, 5);
}
