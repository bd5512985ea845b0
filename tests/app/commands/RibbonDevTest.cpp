#include "commands/RibbonDev.h"
#include "commands/RibbonRegisterCommand.h"
#include "desktop/DefaultProgram.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
class RibbonDevTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The areas' groups that the shell has commands in, as the areas
        // register them.
        AddUIRibbonGroups(QStringLiteral("test.ribbon"), {{u"安全计算", u"安全计算", u"安全计算", 2100},
                                                          {u"测量计算", u"平面", u"测量计算", 3100},
                                                          {u"测量计算", u"综合计算", u"铁路桥梁", 3400},
                                                          {u"测量计算", u"其他", u"测量计算", 3500}});
        RegisterUIRibbonCommandManger();
        window = new TfrmRibbonDev;
        SetUICommandsHelper(window);
    }
    void TearDown() override
    {
        delete window;
        UnregisterUIRibbonCommandManger();
        RemoveUIRibbonGroups(QStringLiteral("test.ribbon"));
    }
    void Activate()
    {
        window->show();
        QApplication::setActiveWindow(window);
        window->activateWindow();
    }
    TfrmRibbonDev* window = nullptr;
};
} // namespace

TEST_F(RibbonDevTest, TabsGroupsAndScreenshot)
{
    QTabWidget* tabs = window->Ribbon();
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions, (QStringList{"基本图形", "安全计算", "测量计算", "项目信息"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(window->windowTitle(), "TARVOLA 2016");
    EXPECT_EQ(window->ItemOfCommand(33)->text(), "全显");
    // Items shared by two places run the same id; the first item is the ribbon's.
    EXPECT_EQ(window->ItemOfCommand(47)->text(), "复制");
    EXPECT_EQ(window->ItemOfCommand(23)->text(), "确定");

    auto* drawing = new QWidget;
    drawing->setObjectName("drawing");
    window->DockMainForm(drawing);
    EXPECT_EQ(window->windowTitle(), "TARVOLA 2017");
    window->resize(1280, 720);
    window->show();
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.width(), 1280);
    const QString dir = QDir::current().absoluteFilePath("screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/ribbon-window.png"));
}

TEST_F(RibbonDevTest, RibbonShortcutAndGalleryReachTheSameHandler)
{
    QList<quint32> ran;
    const auto routine = [&](quint32 id) { ran.append(id); };
    RegisterTableCommand(33, routine);
    RegisterRibbonCollectionItem(118, "全显工具", "", 0,
                                 [&](quint32, const QString&, int, const QString&) { routine(33); });
    auto m = GetUIRibbonCommandManger();
    m->SetShortCutOfActions();
    m->CreateCommandCollections();
    Activate();

    QTest::mouseClick(window->ButtonOf(window->ItemOfCommand(33)), Qt::LeftButton);
    QTest::keyClick(window, Qt::Key_F3);
    QMenu* gallery = window->ButtonOf(window->ItemOfCommand(118))->menu();
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->actions().size(), 1);
    EXPECT_EQ(gallery->actions()[0]->text(), "全显工具       ");
    gallery->actions()[0]->trigger();
    EXPECT_EQ(ran, (QList<quint32>{33, 33, 33}));
    EXPECT_EQ(window->ItemOfCommand(33)->shortcut(), QKeySequence(Qt::Key_F3));
}

TEST_F(RibbonDevTest, EnterAndSpaceRunCommand23)
{
    QList<quint32> ran;
    RegisterTableCommand(23, [&](quint32 id) { ran.append(id); });
    GetUIRibbonCommandManger()->SetShortCutOfActions();
    Activate();
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(ran, (QList<quint32>{23, 23}));
}

TEST_F(RibbonDevTest, ItemsWithoutACommandRunNothingAndAreDisabled)
{
    QList<quint32> ran;
    RegisterRibbonCommand(0, [&](quint32 id) { ran.append(id); }); // tag of items without id
    RegisterTableCommand(21, [&](quint32 id) { ran.append(id); });
    window->UpdateCommandStates();
    for (QAction* item : window->Items())
        if (item->text() == "设置" || item->text() == "坐标表格" || item->text() == "触摸")
            item->trigger();
    window->dxBarManager1ClickItem(window->ItemOfCommand(133));
    window->dxBarManager1ClickItem(window->ItemOfCommand(77));
    EXPECT_TRUE(ran.isEmpty());

    EXPECT_TRUE(window->GetItemEnabled(21));
    EXPECT_FALSE(window->GetItemEnabled(14)); // its part is not in this program
    EXPECT_FALSE(window->GetItemEnabled(77)); // a gallery without entries
    EXPECT_TRUE(window->GetItemEnabled(103)); // opens its menu of templates
    EXPECT_FALSE(window->GetItemEnabled(999));
    window->SetItemEnabled(21, false);
    EXPECT_FALSE(window->GetItemEnabled(21));
    window->SetItemDown(55, true);
    EXPECT_TRUE(window->GetItemDown(55));
    EXPECT_FALSE(window->GetItemDown(21)); // not a toggle
}

TEST_F(RibbonDevTest, RecentProjectsAskBeforeOpening)
{
    IUICommamdsHelper* helper = UICommandsHelper();
    helper->BeginRecentUpdate();
    helper->ClearRecent();
    helper->AddRecent("a.zeri", "/p/a.zeri");
    helper->AddRecent("b.zeri", "/p/b.zeri");
    helper->EndRecentUpdate();
    ASSERT_EQ(window->RecentItems().size(), 2);
    EXPECT_EQ(window->RecentItems()[1]->text(), "b.zeri");

    bool answer = false;
    QStringList opened;
    window->OnCloseQuery = [&] { return answer; };
    window->OnOpenRecentProject = [&](const QString& f) { opened << f; };
    window->RecentItems()[1]->trigger();
    EXPECT_TRUE(opened.isEmpty()); // Cancel keeps the current project
    answer = true;
    window->RecentItems()[1]->trigger();
    EXPECT_EQ(opened, QStringList{"/p/b.zeri"});

    helper->ClearRecent();
    EXPECT_TRUE(window->RecentItems().isEmpty());
}

TEST_F(RibbonDevTest, GalleryIsRebuiltInItsMenu)
{
    TUIRibbonCommandCollectionItems items(2);
    items[0].Description = "一       ";
    items[1].Description = "二       ";
    window->FillGallery(79, items);
    QMenu* menu = window->ButtonOf(window->ItemOfCommand(79))->menu();
    ASSERT_NE(menu, nullptr);
    items.removeLast();
    window->FillGallery(79, items);
    EXPECT_EQ(window->ButtonOf(window->ItemOfCommand(79))->menu(), menu);
    EXPECT_EQ(menu->actions().size(), 1);
    window->FillGallery(9, items); // not a button of the ribbon: nothing
    EXPECT_EQ(window->ButtonOf(window->ItemOfCommand(9)), nullptr);
}

TEST_F(RibbonDevTest, StatusBarLinkOpensTheMakersSite)
{
    QStringList opened;
    const TDefaultProgramOpener previous = SetDefaultProgramOpener([&](const QString& url) {
        opened << url;
        return true;
    });
    window->resize(1280, 720);
    Activate();
    QLabel* link = window->WebLinkLabel();
    ASSERT_TRUE(link->isVisible());
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    SetDefaultProgramOpener(previous);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.tarvola.com")});
}
