// "梁体平面定义" (110): a selected outline becomes the girder plan.
#include "RibbonCommandFixture.h"
#include "../../geometry/GeoTestSupport.h"

#include "commands/UIRibbonCommandManger.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "segments/BridgePlanConversion.h"

namespace {
class BridgePlanConversionTest : public RibbonCommandFixture
{
protected:
    void RegisterCommands() override
    {
        const TUICommandDescriptor command = BridgePlanConversionCommand();
        RegisterTableCommand(command.Id, command.OnExecute);
    }
};

TEST_F(BridgePlanConversionTest, BridgePlanConnectsTheWebsBetweenSpans)
{
    // Two spans: deck edges drawn as horizontal lines starting at x = 0 and
    // 20, the two girder webs as slanted lines across the whole length.
    AddObject(
        {TLine{}, Seg(0, 10, 20, 10), Seg(20, 10, 40, 10), Seg(40, 10, 40, 10.5), Seg(0, 4, 40, 6), Seg(0, 0, 40, 2)});
    SelectGroup(1);
    Exec(110);
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size(), 2);
    const TOLines& plan = page[1];
    // The webs joined across the span from x = 0 to 20, and the two end verticals.
    ASSERT_EQ(plan.size(), 5);
    for (qsizetype i = 1; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].LineGroupUseType, 105);
        EXPECT_EQ(plan[i].LineColor, 12639424);
    }

    AddLine(100, 100, 110, 100);
    SelectAllLines();
    Exec(110);
    EXPECT_EQ(LastMessage(), QStringLiteral("只能选择一个对象，操作失败！"));

    // An object without a span between two deck lines makes no plan and stays.
    ClearMylinesStore();
    AddLine(0, 10, 20, 10);
    SelectGroup(1);
    Exec(110);
    ASSERT_EQ(Page().size(), 2);
    EXPECT_EQ(Page()[1][1].LineGroupUseType, 0);
}
} // namespace
