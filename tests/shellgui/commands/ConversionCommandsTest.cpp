#include "RibbonCommandFixture.h"
#include "../../geometry/GeoTestSupport.h"

#include "commands/UIRibbonCommandManger.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"

namespace {
class ConversionCommandsTest : public RibbonCommandFixture
{
protected:
    void RegisterCommands() override { cmds.Register(); }
};

TEST_F(ConversionCommandsTest, BreakCutsCrossingLinesIntoFourObjects)
{
    Exec(56); // nothing selected
    EXPECT_EQ(LastMessage(), QStringLiteral("只能针对一个对象!选择了多个对象，操作失败!"));

    AddLine(0, 5, 10, 5);
    AddLine(5, 0, 5, 10);
    AddLine(50, 50, 60, 50); // not selected
    SelectGroup(1);
    SelectGroup(2);
    Exec(56);
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size(), 6);
    EXPECT_EQ(page[1][1].Points[0].X, 50); // the unselected line stays first
    int withRoad = 0;
    for (qsizetype i = 2; i < page.size(); ++i) {
        ASSERT_EQ(page[i].size(), 2);
        EXPECT_EQ(page[i][1].LineGroupUseType, kPolyLineKind);
        EXPECT_NEAR(GetLineLength(page[i][1]), 5, 1e-9);
        withRoad += GetLineValue(page[i][1], QStringLiteral("isRoad=")) == 1;
    }
    EXPECT_EQ(withRoad, 1);

    // A route element refuses the break and the page stays.
    ClearMylinesStore();
    AddObject({TLine{}, Seg(0, 0, 10, 0)}, kRouteCentreLineKind);
    SelectGroup(1);
    Exec(56);
    EXPECT_EQ(LastMessage(), QStringLiteral("选择了不能打断的功能图形对象，操作失败!"));
    EXPECT_EQ(Page().size(), 2);
}

TEST_F(ConversionCommandsTest, CombineChainsLinesIntoOneObject)
{
    // Two lines sharing an end and a line lying on one of them.
    AddLine(0, 0, 10, 0);
    AddLine(10, 0, 10, 10);
    AddLine(2, 0, 4, 0);
    SelectAllLines();
    Exec(58);
    TOLinesSet page = Page();
    ASSERT_EQ(page.size(), 2);
    ASSERT_EQ(page[1].size(), 3);
    for (qsizetype i = 1; i < page[1].size(); ++i)
        EXPECT_EQ(page[1][i].LineGroupUseType, kPolyLineKind);
    EXPECT_EQ(GetLineValue(page[1][1], QStringLiteral("isRoad=")), 1);

    // With an arc in the chain the object is of kind 0.
    ClearMylinesStore();
    AddLine(0, 0, 10, 0);
    AddObject({TLine{}, Arc(10, 0, 20, 0, 15, 0, 5)}, 1);
    SelectAllLines();
    Exec(58);
    page = Page();
    ASSERT_EQ(page.size(), 2);
    ASSERT_EQ(page[1].size(), 3);
    EXPECT_EQ(page[1][1].LineGroupUseType, 0);
    EXPECT_EQ(page[1][2].LineGroupUseType, 0);
    EXPECT_EQ(GetLineValue(page[1][1], QStringLiteral("isRoad=")), 0);

    // Lines that do not chain are joined as they are.
    ClearMylinesStore();
    AddLine(0, 0, 10, 0, kPolyLineKind);
    AddLine(0, 20, 10, 20, kPolyLineKind);
    SelectAllLines();
    Exec(58);
    page = Page();
    ASSERT_EQ(page.size(), 2);
    EXPECT_EQ(page[1].size(), 3);
}

TEST_F(ConversionCommandsTest, OutlineBecomesTheNextNumberedSection)
{
    // A section "sec3" already on the page.
    TLine named = Seg(100, 0, 110, 0);
    SetLineAngleBracketText(named, QStringLiteral("sec3"));
    AddObject({TLine{}, named}, 153);
    AddObject({TLine{}, Seg(0, 0, 10, 0), Seg(10, 0, 10, -5), Seg(10, -5, 0, -5), Seg(0, -5, 0, 0),
               Seg(0, 0, -3, 3)}); // and a dangling line
    SelectGroup(2);
    Exec(68);
    const TOLinesSet sections = GetMylinesOlinesSetOfUseType(153);
    ASSERT_EQ(sections.size(), 3);
    const TLine& first = sections[2][1];
    EXPECT_EQ(GetLineAngleBracketText(first), QStringLiteral("sec4"));
    EXPECT_EQ(GetLineValue(first, QStringLiteral("shName=")), 1);
    EXPECT_NEAR(GetLineValue(first, QStringLiteral("area=")), 50, 1e-6);
    EXPECT_TRUE(modes.Modes.isSelectObjectMode);
    EXPECT_EQ(Page().size(), 3);

    SelectAllLines();
    Exec(109);
    EXPECT_EQ(LastMessage(), QStringLiteral("只能选择一个对象，操作失败!"));

    // A circle is a section of its own; a lone line is not.
    ClearMylinesStore();
    TLine circle = GetLineFromTwoPoint({12, 2}, {12, 2});
    circle.po = {10, 0};
    circle.r = 2;
    AddObject({TLine{}, circle}, 2);
    SelectGroup(1);
    Exec(109);
    const TOLinesSet round = GetMylinesOlinesSetOfUseType(153);
    ASSERT_EQ(round.size(), 2);
    EXPECT_EQ(GetLineAngleBracketText(round[1][1]), QStringLiteral("sec1"));
    EXPECT_NEAR(GetLineValue(round[1][1], QStringLiteral("area=")), 4 * M_PI, 1e-6);
    ClearMylinesStore();
    AddLine(0, 0, 10, 0);
    SelectGroup(1);
    Exec(68);
    EXPECT_EQ(LastMessage(), QStringLiteral("不符合截面条件，操作失败!"));
    EXPECT_EQ(Page().size(), 2);
}
} // namespace

namespace {
TEST_F(ConversionCommandsTest, InformationCommandsMakeExplorerObjects)
{
    Exec(128); // nothing selected
    EXPECT_EQ(LastMessage(), QStringLiteral("强制转化为“工程信息”失败，没有选中的对象！"));
    EXPECT_LE(Page().size(), 1);

    // 127 without a selection: the resource picture waits to be placed.
    Exec(127);
    ASSERT_TRUE(modes.isPlaceObjectMode);
    ASSERT_EQ(modes.TempDrawOlines.size(), 2);
    const TLine& pic = modes.TempDrawOlines[1];
    EXPECT_EQ(pic.LineGroupUseType, kLineTypeObjectKind);
    EXPECT_EQ(GetString(pic.lineStr, QStringLiteral("IsShowPic=")), QStringLiteral("-1"));
    EXPECT_EQ(GetString(pic.lineStr, QStringLiteral("ObjectTypeName=")), QStringLiteral("资源信息"));
    EXPECT_EQ(GetString(pic.lineStr, QStringLiteral("LineType=")), QStringLiteral("1"));
    EXPECT_EQ(pic.LineGroupTag, 88888888);
    EXPECT_EQ(pic.Points[1].X - pic.Points[0].X, 64);
    EXPECT_EQ(pic.Points[1].Y - pic.Points[0].Y, -64);
    modes.ResetDrawingModesAndSelection();

    // With a selection both convert; a control stake keeps its kind.
    AddLine(0, 0, 10, 0, kRectangleKind);
    AddObject({TLine{}, Seg(0, 5, 10, 5), Seg(10, 5, 10, 8)}, kControlStakeKind);
    for (quint32 id : {127u, 128u}) {
        SelectGroup(1);
        SelectGroup(2);
        Exec(id);
        // The objects look as before: the message says what they became.
        const QString type = id == 127 ? QStringLiteral("资源信息") : QStringLiteral("工程信息");
        EXPECT_EQ(LastMessage(), QStringLiteral("已把2个对象转化为“%1”对象；双击对象可查看和编辑其%1。").arg(type));
        const TOLinesSet page = Page();
        ASSERT_EQ(page.size(), 3);
        for (qsizetype i = 1; i < page.size(); ++i) {
            EXPECT_EQ(page[i][1].LineGroupUseType, kLineTypeObjectKind);
            EXPECT_EQ(GetString(page[i][1].lineStr, QStringLiteral("ObjectTypeName=")),
                      id == 127 ? QStringLiteral("资源信息") : QStringLiteral("工程信息"));
            EXPECT_EQ(GetString(page[i][1].lineStr, QStringLiteral("IsShowPic=")), QStringLiteral("0"));
            for (qsizetype k = 1; k < page[i].size(); ++k)
                EXPECT_EQ(GetString(page[i][k].lineStr, QStringLiteral("LineType=")), QStringLiteral("1"));
        }
        const TOLines& stake = page[1].size() == 3 ? page[1] : page[2];
        EXPECT_EQ(stake[2].LineGroupUseType, kControlStakeKind);
    }
}
} // namespace
