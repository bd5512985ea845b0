// The ribbon's groups as the parts register them: a command names its group
// by tab and caption and takes category and order from the registered group;
// two parts adding the same group share it; a command in a group nobody
// registered has no ribbon place.
#include "commands/RibbonRegisterCommand.h"

#include <gtest/gtest.h>

namespace {

constexpr TUIRibbonGroup kTestGroup{u"测试页", u"测试组", u"测量计算", 9100};

// The placed command of that id: its order key, its category; -1 and empty
// when it has no place.
std::pair<int, QString> Placed(quint32 id)
{
    for (const TUICommandDescriptor& d : UIRibbonCommands())
        if (d.Id == id)
            return {d.Order(), QString::fromUtf16(d.Group.Category)};
    return {-1, {}};
}

TEST(RibbonGroups, CommandTakesItsGroupFromThePartsThatRegisterIt)
{
    // Another part's command names the group by its captions only.
    AddUICommands(QStringLiteral("test.commands"), {UIRibbonCommand(9001, QStringLiteral("测试命令"), QString(),
                                                                    UIRibbonGroupNamed(u"测试页", u"测试组"), 3)});
    EXPECT_EQ(Placed(9001).first, -1) << "placed in a group nobody registered";
    EXPECT_EQ(UICommandCaption(9001), QStringLiteral("测试命令")); // still a command of the table

    AddUIRibbonGroups(QStringLiteral("test.a"), {kTestGroup});
    AddUIRibbonGroups(QStringLiteral("test.b"), {kTestGroup});
    EXPECT_EQ(Placed(9001), std::pair(9103, QStringLiteral("测量计算")));

    // The group stays while one of the parts that added it is installed.
    RemoveUIRibbonGroups(QStringLiteral("test.a"));
    EXPECT_EQ(Placed(9001).first, 9103);
    RemoveUIRibbonGroups(QStringLiteral("test.b"));
    EXPECT_EQ(Placed(9001).first, -1);

    RemoveUICommands(QStringLiteral("test.commands"));
    EXPECT_TRUE(UICommandCaption(9001).isEmpty());
}

TEST(RibbonGroups, ShellsOwnGroupsNeedNoPart)
{
    TUIRibbonGroup group;
    ASSERT_TRUE(FindUIRibbonGroup(UIRibbonGroupNamed(u"基本图形", u"剪切板"), group));
    EXPECT_EQ(group.Order, UIRibbonGroups::Clipboard.Order);
    EXPECT_FALSE(FindUIRibbonGroup(UIRibbonGroupNamed(u"基本图形", u"没有的组"), group));
}

} // namespace
