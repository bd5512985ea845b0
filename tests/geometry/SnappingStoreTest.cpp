#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "records/DrawContext.h"

#include <gtest/gtest.h>

// The kernel's snapping searches see the page line store of the drawing window.
TEST(SnappingStore, KernelReadsThePageStore)
{
    ASSERT_EQ(DrawContext().PageStore, &Mylines());
    const TLines saved = Mylines();
    TLines& store = Mylines();
    store = TLines();
    store.Lines.append(TLine());
    TLine a = GetLineFromTwoPoint({0, 0}, {10, 0});
    a.LineGroupXh = 1;
    TLine b = GetLineFromTwoPoint({10, 0}, {10, 5});
    b.LineGroupXh = 2;
    store.Lines << a << b;
    store.LineNumber = 2;
    store.LineGroupNumber = 2;
    const TLines seen = GetMylines();
    Mylines() = saved;
    ASSERT_EQ(seen.LineNumber, 2);
    EXPECT_EQ(seen.Lines[2].LineGroupXh, 2);
    EXPECT_EQ(seen.Lines[2].Points[1].Y, 5);
}
