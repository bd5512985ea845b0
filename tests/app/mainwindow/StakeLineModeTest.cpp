// The stake-line mode of the ribbon (创建桩线): a line drawn from a route
// becomes a stake line of that route, on the side it was drawn to, with the
// route's chainage keys.
#include "OrvixWindow.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/PropertyText.h"

TEST_F(OrvixWindowTest, StakeLineDrawnFromARouteTakesItsKeys)
{
    const TUserDefPoint a = run.Drawing->ScreenToUser(QPointF(100, 300));
    const TUserDefPoint b = run.Drawing->ScreenToUser(QPointF(500, 300));
    TLine line = GetLineFromTwoPoint(a, b);
    line.LineGroupUseType = 1605;
    SetLineValue(line, QStringLiteral("lich0="), 3);
    SetLineValue(line, QStringLiteral("m0="), 40);
    AppendOlinesToMylines({TLine{}, line});
    run.MainForm->RedrawActivePage();

    Exec(88);
    EXPECT_TRUE(Modes().Modes.isStakeLineMode);
    Move({300, 300});
    Click({300, 300});
    Move({300, 250});
    Click({300, 250}); // towards the top: the route's left
    EXPECT_FALSE(Modes().Modes.isStakeLineMode);

    ASSERT_EQ(GetMylinesGroupCount(), 2);
    const TLine stake = GetLastOlinesOfMylines()[1];
    const TUserDefPoint foot = run.Drawing->ScreenToUser(QPointF(300, 300));
    EXPECT_EQ(stake.LineGroupUseType, 41);
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(stake), foot));
    EXPECT_GT(GetLineStartPoint(stake).Y, foot.Y);
    EXPECT_NEAR(GetLineValue(stake, QStringLiteral("lenDis=")), GetDistanceOfTwoPoint(a, foot), 1e-6);
    EXPECT_EQ(GetLineValue(stake, QStringLiteral("lich0=")), 3);
    EXPECT_EQ(GetLineValue(stake, QStringLiteral("m0=")), 40);
}
