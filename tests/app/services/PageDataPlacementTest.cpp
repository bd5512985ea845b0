#include "../OrvixWindow.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageStoreUpdates.h"
#include "services/JwSystemInf.h"
#include "services/QPluginsEx.h"

// An object a plug-in hands over for placing follows the mouse and lands
// where the user clicks.
TEST_F(OrvixWindowTest, PluginObjectIsPlacedWhereTheUserClicks)
{
    const auto pages =
        GetServiceByPathAndIID<IPageDataManagerService>(QStringLiteral("/Services/PageDataManagerService"));
    ASSERT_TRUE(pages);
    pages->AppendOlinesToActivePageOfDraw({TLine{}, GetLineFromTwoPoint({0, 0}, {10, 0})}, {0, 0});
    EXPECT_EQ(GetMylinesGroupCount(), 0);
    Move({190, 200});
    Click({200, 200});
    ASSERT_EQ(GetMylinesGroupCount(), 1);
    const TUserDefPoint at = run.Drawing->ScreenToUser(QPointF(200, 200));
    const TLine placed = GetMylinesOlinesSet()[1][1];
    EXPECT_NEAR(placed.Points[0].X, at.X, 1e-6);
    EXPECT_NEAR(placed.Points[0].Y, at.Y, 1e-6);
    EXPECT_NEAR(placed.Points[1].X - placed.Points[0].X, 10, 1e-6);
}
