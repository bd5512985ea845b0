#include "Startup.h"

#include "SplashFrm.h"
#include "commands/RibbonDev.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "host/HostPaths.h"
#include "host/Serviceinitialize.h"

#include <QApplication>
#include <QFile>

void PrepareOrvixApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("TARVOLA"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvix"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TARVOLA 2017"));
    // The program's look: a style sheet "Luna.vsf" beside the executable,
    // when there is one; without it the default look stays.
    QFile style(FindFileNoCase(HostAppPath(), QStringLiteral("Luna.vsf")));
    if (style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
}

TOrvixRun StartOrvix(const QStringList& args)
{
    TOrvixRun run;
    InitializeHostServices();
    RegisterUIRibbonCommandManger();

    run.Splash = new TSplashForm;
    run.Splash->show();
    run.Splash->repaint();
    SendLoadingNotify(1, QStringLiteral("创建主窗体..."), 0);

    run.Ribbon = new TfrmRibbonDev;
    SetUICommandsHelper(run.Ribbon);
    run.Ribbon->DockMainForm(run.MainForm);

    SendLoadingNotify(1, QStringLiteral("加载插件..."), 10);
    StartPluginHost();

    SendLoadingNotify(0, QStringLiteral("主窗体初始化..."), 30);
    ReigisterUICommand();
    if (std::shared_ptr<IUIRibbonCommandManger> m = GetUIRibbonCommandManger()) {
        m->SetShortCutOfActions();
        m->CreateCommandCollections();
    }
    run.Ribbon->UpdateCommandStates();
    Q_UNUSED(args);
    SendLoadingNotify(100, QStringLiteral("完成"), 100);

    run.Ribbon->showMaximized();
    return run;
}

void FinishOrvix(TOrvixRun& run)
{
    if (run.Splash)
        delete run.Splash.data();
    delete run.Ribbon;
    run.Ribbon = nullptr;
    run.MainForm = nullptr;
    UnregisterUIRibbonCommandManger();
    FinalizeHostServices();
}
