#include "SplashFrm.h"
#include "Startup.h"
#include "commands/RibbonDev.h"
#include "host/HostPaths.h"
#include "host/QPluginsEx.h"
#include "host/Serviceinitialize.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Splash, ModuleNotificationsStepTheBarAndItStaysOpenUntil100)
{
    TSplashForm* splash = new TSplashForm;
    splash->show();
    EXPECT_EQ(splash->lblStatus->text(), "正在初始化....");
    EXPECT_EQ(splash->lblVer->text(), ProgramVersionText());
    TQNotifyManager& n = GetPluginsManagerServices().Notifies();
    n.Send(TQNotifyManager::NID_LOADING);
    EXPECT_EQ(splash->lblStatus->text(), "开始加载插件");
    n.Send(TQNotifyManager::NID_LOADING, {{"File", "Kestrin.so"}});
    EXPECT_EQ(splash->lblStatus->text(), "加载Kestrin.so");
    EXPECT_EQ(splash->ProgressBar1->value(), 2);
    n.Send(TQNotifyManager::NID_LOADED, {{"File", "x"}}); // ignored
    EXPECT_EQ(splash->ProgressBar1->value(), 2);

    SendLoadingNotify(1, "加载插件...", 10);
    EXPECT_EQ(splash->lblStatus->text(), "加载插件...");
    EXPECT_EQ(splash->ProgressBar1->value(), 10);
    SendLoadingNotify(0, "主窗体初始化...", 99);
    EXPECT_TRUE(splash->isVisible());
    SendLoadingNotify(100, "完成", 100);
    EXPECT_FALSE(splash->isVisible());
    delete splash; // closed: no longer listening
    SendLoadingNotify(1, "after", 5);
}

TEST(Startup, BringsUpTheRibbonWindowWithItsCommands)
{
    QTemporaryDir config;
    SetUserConfigPath(config.path());
    PrepareOrvixApplication();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "TARVOLA 2017");
    EXPECT_EQ(QCoreApplication::applicationName(), "Orvix");

    TOrvixRun run = StartOrvix({});
    ASSERT_NE(run.Ribbon, nullptr);
    EXPECT_EQ(RibbonWindow(), run.Ribbon);
    EXPECT_EQ(UICommandsHelper(), run.Ribbon);
    EXPECT_EQ(run.Ribbon->windowTitle(), "TARVOLA 2017");
    EXPECT_TRUE(run.Ribbon->isVisible());
    EXPECT_TRUE(run.Splash.isNull() || !run.Splash->isVisible());
    EXPECT_TRUE(run.Ribbon->GetItemEnabled(10));
    EXPECT_FALSE(run.Ribbon->GetItemEnabled(133));

    FinishOrvix(run);
    EXPECT_EQ(RibbonWindow(), nullptr);
    EXPECT_EQ(UICommandsHelper(), nullptr);
    SetUserConfigPath({});
}
