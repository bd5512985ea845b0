// The frame toolkit's ribbon commands run on the selected objects of the page.
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/MainUnit.h"

#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {

TOLines ArrowObject(TUserDefPoint tail, TUserDefPoint head, double p, int unknown)
{
    TLine l = GetLineFromTwoPoint(tail, head);
    l.LineGroupUseType = kJointLoadKind;
    SetLineValue(l, QStringLiteral("p="), p);
    SetLineValue(l, QStringLiteral("isUnknownP="), unknown);
    return {TLine(), l};
}

class FrameCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
    }
    void TearDown() override
    {
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    static void SelectAll()
    {
        for (int g = 1; g <= GetMylinesGroupCount(); ++g)
            SelectMylinesGroup(g);
    }

    TProjectManager pm;
    TMainForm form{pm};
};

} // namespace

TEST_F(FrameCommands, StaticLoadCalculationSolvesTheSelectedReactions)
{
    AppendOlinesToMylines(ArrowObject({1, 1}, {1, 0}, 30, 0));
    AppendOlinesToMylines(ArrowObject({0, -1}, {0, 0}, 1, 1));
    AppendOlinesToMylines(ArrowObject({4, -1}, {4, 0}, 1, 1));
    SelectAll();
    ExecuteRibbonCommand(72);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 4);
    QList<double> reactions;
    for (qsizetype i = 1; i < page.size(); ++i)
        if (GetLineValue(page[i][1], QStringLiteral("p=")) != 30) {
            EXPECT_EQ(GetLineValue(page[i][1], QStringLiteral("isUnknownP=")), 0);
            reactions << GetLineValue(page[i][1], QStringLiteral("p="));
        }
    std::sort(reactions.begin(), reactions.end());
    EXPECT_EQ(reactions, (QList<double>{7.5, 22.5}));
    EXPECT_EQ(GetSelectedOlinesCount(), 0);
}

TEST_F(FrameCommands, StaticLoadCalculationAddsTheEquivalentArrowOrRefuses)
{
    AppendOlinesToMylines(ArrowObject({0, 1}, {0, 0}, 10, 0));
    AppendOlinesToMylines(ArrowObject({2, 1}, {2, 0}, 10, 0));
    SelectAll();
    ExecuteRibbonCommand(72);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 4);
    EXPECT_EQ(GetLineValue(page[3][1], QStringLiteral("p=")), 20);
    EXPECT_GT(GetLineValue(page[3][1], QStringLiteral("arrowSize=")), 0);

    // Nothing selected; an object that is no load.
    ExecuteRibbonCommand(72);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有选择对象，操作失败!"));
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({0, 0}, {1, 1})});
    SelectMylinesGroup(GetMylinesGroupCount());
    ExecuteRibbonCommand(72);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("计算没有成功，所选择对象必须是独立的荷载对象，操作无效!"));
    EXPECT_EQ(GetMylinesOlinesSet().size(), 5);
}

TEST_F(FrameCommands, StaticLoadCalculationShowsTheRefusalThenItsOwnMessage)
{
    // Two parallel unknowns on a concurrent system: the calculation refuses,
    // the command says so first and then that it did not succeed; the page
    // keeps its three loads, no longer selected.
    AppendOlinesToMylines(ArrowObject({0, 1}, {0, 0}, 5, 0));
    AppendOlinesToMylines(ArrowObject({1, 0}, {0, 0}, 1, 1));
    AppendOlinesToMylines(ArrowObject({-1, 0}, {0, 0}, 1, 1));
    const TOLinesSet before = GetMylinesOlinesSet();
    SelectAll();
    ExecuteRibbonCommand(72);
    const QList<MessageRecorder::Entry>& shown = MessageRecorder::current()->entries();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, QStringLiteral("汇交平面力系中，未知的集中力平行，不能计算，操作失败!"));
    EXPECT_EQ(shown[1].text, QStringLiteral("计算没有成功，所选择对象必须是独立的荷载对象，操作无效!"));
    const TOLinesSet after = GetMylinesOlinesSet();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 1; i < after.size(); ++i)
        EXPECT_EQ(GetLineValue(after[i][1], QStringLiteral("isUnknownP=")),
                  GetLineValue(before[i][1], QStringLiteral("isUnknownP=")));
    EXPECT_EQ(GetSelectedOlinesCount(), 0);
}

TEST_F(FrameCommands, ElementNumberingNumbersTheSelectedFrame)
{
    // A portal drawn as one polyline, its beam drawn twice.
    TOLines portal{TLine(), GetLineFromTwoPoint({0, 0}, {0, 3}), GetLineFromTwoPoint({0, 3}, {6, 3}),
                   GetLineFromTwoPoint({6, 3}, {6, 0}), GetLineFromTwoPoint({6, 3}, {0, 3})};
    AppendOlinesToMylines(portal);
    ExecuteRibbonCommand(66);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("请选择一个对象进行单元、节点自动编号!"));
    SelectAll();
    ExecuteRibbonCommand(66);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    const TOLines& e = page[1];
    ASSERT_EQ(e.size(), 4);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(e[k].LineGroupUseType, kEleObjectKind);
        EXPECT_EQ(e[k].LineGroupTag, k);
        EXPECT_EQ(e[k].tag1, k);
        EXPECT_EQ(e[k].tag2, k + 1);
        EXPECT_EQ(e[k].LineColor, 0x800080);
        EXPECT_EQ(GetLineValue(e[k], QStringLiteral("xgGg=")), 25);
    }
}
