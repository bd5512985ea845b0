#include "commands/PageHistory.h"

#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"

#include <gtest/gtest.h>

namespace {
class PageHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearMylinesStore();
        PageHistory().Reset();
    }
    void TearDown() override
    {
        ClearMylinesStore();
        PageHistory().Reset();
    }
    static void AddLine(double x) { AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({x, 0}, {x, 10})}); }
};

TEST_F(PageHistoryTest, SelectionIsNoChangeAndEachCommitIsOneStep)
{
    TPageHistory& h = PageHistory();
    EXPECT_FALSE(h.Commit());
    AddLine(0);
    AddLine(1); // two changes before one commit: one step
    EXPECT_TRUE(h.Commit());
    EXPECT_FALSE(h.Commit());
    Mylines().Lines[1].lsSelected = true;
    EXPECT_FALSE(h.Commit()); // selecting changes nothing to undo
    EXPECT_EQ(h.UndoCount(), 1);

    SetMylinesLineStr(2, QStringLiteral("A=1;"));
    EXPECT_TRUE(h.Commit()); // a property text is a change
    ASSERT_TRUE(h.Undo());
    EXPECT_EQ(GetMylinesLine(2).lineStr, QString());
    EXPECT_EQ(GetSelectedLinesCount(), 0); // restored without selection
    ASSERT_TRUE(h.Undo());
    EXPECT_EQ(GetMylinesLineCount(), 0);
    EXPECT_FALSE(h.Undo());
    ASSERT_TRUE(h.Redo());
    EXPECT_EQ(GetMylinesLineCount(), 2);

    // A change after an undo ends the redo chain, also when not yet committed.
    AddLine(5);
    EXPECT_FALSE(h.Redo());
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(GetMylinesLineCount(), 3);
    ASSERT_TRUE(h.Undo());
    EXPECT_EQ(GetMylinesLineCount(), 2);
}

TEST_F(PageHistoryTest, OldestStepsGoFirst)
{
    TPageHistory& h = PageHistory();
    for (int i = 0; i < TPageHistory::kMaxSteps + 5; ++i) {
        AddLine(i);
        h.Commit();
    }
    EXPECT_EQ(h.UndoCount(), TPageHistory::kMaxSteps);
    while (h.Undo()) {}
    EXPECT_EQ(GetMylinesLineCount(), 5);
}
} // namespace
