// A railway pier elevation made an explorer object ("工程信息", 128) keeps
// only the lines it is drawn by ("LineType=" 1), as the railway install
// tells the shell's conversion.
#include "EditingFixture.h"
#include "../../geometry/GeoTestSupport.h"

#include "commands/UIRibbonCommandManger.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

namespace {
class PierElevationExplorerTest : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        RegisterUIRibbonCommandManger();
        cmds.Conversions.Register();
    }
    void TearDown() override
    {
        UnregisterUIRibbonCommandManger();
        EditingFixture::TearDown();
    }
};

TEST_F(PierElevationExplorerTest, KeepsOnlyItsDrawingLines)
{
    TLine drawn = Seg(0, 0, 0, 50), helper = Seg(5, 0, 5, 50);
    Parse(drawn.lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
    TOLines pier{TLine{}, drawn, helper};
    for (qsizetype i = 1; i < pier.size(); ++i)
        pier[i].LineGroupUseType = kRailwayPierElevationKind;
    AppendOlinesToMylines(pier);
    SelectGroup(1);
    ExecuteRibbonCommand(128);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    ASSERT_EQ(page[1].size(), 2);
    EXPECT_EQ(page[1][1].LineGroupUseType, kLineTypeObjectKind);
    EXPECT_EQ(GetLineStartPoint(page[1][1]).X, 0);
    EXPECT_EQ(GetString(page[1][1].lineStr, QStringLiteral("ObjectTypeName=")), QStringLiteral("工程信息"));
}
} // namespace
