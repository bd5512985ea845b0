// The dimension (41) and control-stake (112) modes, used with the mouse on a
// new project's drawing surface.
#include "ModalDialog.h"
#include "OrvixWindow.h"

#include "commands/DimFm.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QTimer>
#include <QToolButton>

namespace {
// Presses the kind button `tag` of the dimension-kind picker once it is shown
// modally (0: closes it without a pick).
void WhenPickerOpens(int tag, int tries = 100)
{
    ActWhenModal<TDimFm>(
        [tag](TDimFm& fm) {
            if (tag == 0)
                fm.reject();
            else
                fm.Button(tag)->click();
        },
        tries, false);
}

QList<int> PageKinds()
{
    QList<int> kinds;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype k = 1; k < page.size(); ++k)
        kinds << page[k][1].LineGroupUseType;
    return kinds;
}
} // namespace

TEST_F(OrvixWindowTest, DimensionModePicksTheKindAndPlacesTheDimensionThroughTheThirdClick)
{
    ASSERT_TRUE(Enabled(41));
    struct Case
    {
        int tag;
        int kind;
    };
    for (const Case c : {Case{1, kDimensionKind}, Case{2, 9}, Case{3, kArcAngleLineKind}}) {
        SCOPED_TRACE(c.tag);
        MessageRecorder::current()->queueAnswer(IDYES);
        Exec(20); // an empty page each time
        ASSERT_TRUE(PageKinds().isEmpty());
        Exec(41);
        Click({100, 300});
        WhenPickerOpens(c.tag);
        Click({300, 200});
        // The measured line stays on the page with the picked kind until the
        // third click turns it into the dimension.
        ASSERT_EQ(PageKinds(), QList<int>{c.kind});
        Click({200, 100});
        const TOLinesSet page = GetMylinesOlinesSet();
        ASSERT_EQ(page.size(), 2);
        const TOLines& dim = page[1];
        EXPECT_GT(dim.size(), 2); // dimension line, extension lines, ticks and text
        EXPECT_FALSE(Modes().Modes.isDimensionMode);
        const TUserDefPoint a = run.MainForm->GetUserPoint({100, 300}), b = run.MainForm->GetUserPoint({300, 200});
        // The measured ends are kept on the dimension.
        EXPECT_NEAR(GetLineValue(dim[1], QStringLiteral("pt1x=")), a.X, 1e-6);
        EXPECT_NEAR(GetLineValue(dim[1], QStringLiteral("pt2y=")), b.Y, 1e-6);
    }
}

TEST_F(OrvixWindowTest, DimensionPickerClosedWithoutAPickLeavesNothing)
{
    Exec(41);
    Click({100, 300});
    WhenPickerOpens(0);
    Click({300, 200});
    EXPECT_TRUE(PageKinds().isEmpty());
    EXPECT_FALSE(Modes().Modes.isDimensionMode);
}

TEST_F(OrvixWindowTest, ControlStakeModePlacesANamedStakeAtEveryLeftClick)
{
    ASSERT_TRUE(Enabled(112));
    Exec(112);
    Click({200, 200});
    Click({400, 250});
    Click({300, 300}, Qt::RightButton); // not a placing click
    ASSERT_EQ(PageKinds(), (QList<int>{kControlStakeKind, kControlStakeKind}));
    const TOLinesSet page = GetMylinesOlinesSet();
    const TUserDefPoint at = run.MainForm->GetUserPoint({200, 200});
    EXPECT_NEAR(page[1][1].po.X, at.X, 1e-6);
    EXPECT_NEAR(page[1][1].po.Y, at.Y, 1e-6);
    EXPECT_NEAR(page[1][1].r, 0.2, 1e-12);
    EXPECT_EQ(GetLineValue(page[1][1], QStringLiteral("ShowName=")), 1);
    TWindowData* w = run.Manager->GetActiveWindowData();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isCenterPointSnaped);
    Exec(23); // Enter ends the mode
    EXPECT_FALSE(Modes().Modes.isControlStakeMode);
    Click({500, 300});
    EXPECT_EQ(PageKinds().size(), 2);
}
