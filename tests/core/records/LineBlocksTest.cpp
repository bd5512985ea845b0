#include "records/PubTypes.h"

#include <gtest/gtest.h>

namespace {

// Element 0 a placeholder, then `objects` groups of `per` lines; a line's
// colour is its index, so moved lines are told by it.
TBlockList<TLine> Page(int objects, int per)
{
    TBlockList<TLine> a;
    a.append(TLine{});
    for (int g = 1; g <= objects; ++g)
        for (int k = 0; k < per; ++k) {
            TLine l;
            l.LineGroupXh = g;
            l.LineColor = int(a.size());
            a.append(l);
        }
    return a;
}

QList<int> Colors(const TBlockList<TLine>& a)
{
    QList<int> c;
    for (qsizetype i = 0; i < a.size(); ++i)
        c.append(a[i].LineColor);
    return c;
}

} // namespace

TEST(LineBlocks, ReadsWritesAndResizesLikeOneArray)
{
    TBlockList<TLine> a = Page(700, 7); // 4901 elements in several blocks
    ASSERT_GT(a.BlockCount(), 3);
    QList<int> want = Colors(a);
    for (qsizetype i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i].LineColor, i);
    // A group's lines are never split between blocks as they are appended.
    for (qsizetype b = 1; b < a.BlockCount(); ++b)
        EXPECT_NE(a.GroupAt(a.BlockStart(b)), a.GroupAt(a.BlockStart(b) - 1));

    // Removing a stretch that spans a block boundary.
    const qsizetype from = a.BlockStart(2) - 5;
    a.remove(from, 12);
    want.remove(from, 12);
    EXPECT_EQ(Colors(a), want);
    a.remove(a.size() - 3, 10); // only what is there goes
    want.resize(want.size() - 3);
    EXPECT_EQ(Colors(a), want);

    a.resize(1500);
    want.resize(1500);
    EXPECT_EQ(Colors(a), want);
    a.resize(1502);
    EXPECT_EQ(a.size(), 1502);
    EXPECT_EQ(a.last().LineColor, 0);
    a.last().LineColor = 9;
    EXPECT_EQ(a[1501].LineColor, 9);
    a << TLine{} << QList<TLine>{TLine{}, TLine{}};
    EXPECT_EQ(a.size(), 1505);
    a.clear();
    EXPECT_TRUE(a.isEmpty());
}

TEST(LineBlocks, WaitingChangesShowOnReadingAndSpareThePlaceholder)
{
    TBlockList<TLine> a = Page(600, 5);
    ASSERT_GT(a.BlockCount(), 2);
    a[0].LineGroupXh = 77;
    for (qsizetype b = 0; b < a.BlockCount(); ++b) {
        a.BlockAt(b).GroupShift = 1000;
        a.BlockAt(b).IndexPending = true;
        a.BlockAt(b).IndexBase = int(a.BlockStart(b)) + 3;
    }
    const TBlockList<TLine> copy = a;
    EXPECT_TRUE(copy.IsSharedWith(a));
    const qsizetype mid = a.BlockStart(1) + 2;
    EXPECT_EQ(a.GroupAt(mid), 1000 + (mid - 1) / 5 + 1);
    EXPECT_EQ(a.GroupAt(0), 77);
    for (qsizetype i = 1; i < a.size(); ++i) {
        ASSERT_EQ(a[i].LineGroupXh, 1000 + (i - 1) / 5 + 1) << i;
        ASSERT_EQ(a[i].ControlValue, i + 3) << i;
    }
    EXPECT_EQ(a[0].LineGroupXh, 77);
    EXPECT_EQ(a[0].ControlValue, 0);
    // The copy keeps its own waiting changes and data.
    EXPECT_EQ(copy.BlockAt(1).GroupShift, 1000);
    EXPECT_EQ(copy[mid].LineGroupXh, a[mid].LineGroupXh);
}

TEST(LineBlocks, ACopyStepsOverTheBlocksItShares)
{
    TBlockList<TLine> a = Page(800, 4);
    const TBlockList<TLine> before = a;
    const qsizetype changed = a.BlockStart(2) + 1;
    a[changed].LineColor = -1; // copies block 2 only
    EXPECT_FALSE(a.IsSharedWith(before));
    EXPECT_EQ(before[changed].LineColor, changed);
    EXPECT_EQ(a.SharedBlockEnd(before, 1), a.BlockStart(1));
    EXPECT_EQ(a.SharedBlockEnd(before, changed), changed);
    EXPECT_EQ(a.SharedBlockEnd(before, a.BlockStart(1) + 7), a.BlockStart(2));
}
