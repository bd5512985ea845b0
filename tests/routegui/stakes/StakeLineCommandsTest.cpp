// The ribbon commands on selected stake lines: "桩线反向" (89) and "桩线对称" (90).
#include "RibbonCommandFixture.h"
#include "../../geometry/GeoTestSupport.h"

#include "commands/UIRibbonCommandManger.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "stakes/StakeLineCommands.h"

namespace {
class StakeLineCommandsTest : public RibbonCommandFixture
{
protected:
    void RegisterCommands() override { RegisterStakeLineCommands(); }
};

TEST_F(StakeLineCommandsTest, StakeLinesFlipAndMirrorWithoutDuplicates)
{
    Exec(89);
    EXPECT_EQ(LastMessage(), QStringLiteral("没有选中桩线对象，操作失败！"));
    TLine stake = Seg(10, 0, 10, 5);
    SetLineValue(stake, QStringLiteral("lenDis="), 10);
    SetLineValue(stake, QStringLiteral("Left="), 1);
    AddObject({TLine{}, stake}, kStakeLineKind);
    SelectGroup(1);
    Exec(89);
    TOLinesSet page = Page();
    ASSERT_EQ(page.size(), 2);
    EXPECT_EQ(GetLineValue(page[1][1], QStringLiteral("Left=")), 0);

    for (int run = 0; run < 2; ++run) {
        SelectAllLines();
        Exec(90);
    }
    page = Page();
    ASSERT_EQ(page.size(), 3); // one stake on each side
    EXPECT_NE(GetLineValue(page[1][1], QStringLiteral("Left=")), GetLineValue(page[2][1], QStringLiteral("Left=")));
}
} // namespace
