#include "../OrvixWindow.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"

TEST_F(OrvixWindowTest, ExplodeSplitsTheSelectedObjectsAndIsUndone)
{
    Exec(38); // a rectangle of four lines
    Click({100, 100});
    Click({300, 250});
    Exec(25);
    ASSERT_EQ(GetMylinesOlinesSet().size(), 2);
    const QStringList drawn = Page();

    Exec(57); // nothing selected: nothing changes
    EXPECT_EQ(Page(), drawn);

    Exec(21);
    Exec(57);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 5);
    for (qsizetype i = 1; i < page.size(); ++i) {
        ASSERT_EQ(page[i].size(), 2) << i;
        EXPECT_EQ(page[i][1].LineGroupUseType, kPolyLineKind);
        EXPECT_EQ(page[i][1].Points[0].Z, 999);
    }

    Exec(18); // one undo step gives the rectangle back
    EXPECT_EQ(Page(), drawn);
}
