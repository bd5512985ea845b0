#include "Startup.h"

#include "BridgeGuiInstall.h"
#include "BridgeInstall.h"
#include "EditorGuiInstall.h"
#include "EditorInstall.h"
#include "GeometryInstall.h"
#include "HostInstall.h"
#include "RailwayGuiInstall.h"
#include "RailwayInstall.h"
#include "RouteGuiInstall.h"
#include "RouteInstall.h"
#include "ShellInstall.h"
#include "SplashFrm.h"
#include "StructureGuiInstall.h"
#include "StructureInstall.h"
#include "SurveyGuiInstall.h"
#include "SurveyInstall.h"
#include "TempworksGuiInstall.h"
#include "TempworksInstall.h"
#include "commands/RibbonDev.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "forms/GridWidgetAdapter.h"
#include "project/ProjectManagerEx.h"
#include "services/HostPaths.h"
#include "services/Serviceinitialize.h"
#include "kinds/ObjectRenderDispatch.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainFormInit.h"
#include "mainwindow/MainUnit.h"
#include "mainwindow/MessageBoxWindow.h"
#include "mainwindow/QtTranslations.h"
#include "formhost/WindowPlacement.h"
#include "commands/RibbonIcons.h"
#include "plot/PlotLine.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"

#include <QApplication>
#include <QFile>

void PrepareOrvixApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("TARVOLA"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvix"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TARVOLA 2017"));
    InstallQtTranslations();
    InstallDialogsOnScreen();
    KeepEveryGridFitted();
    InstallIconTheme();
    // The program's look: a style sheet "Luna.vsf" beside the executable,
    // when there is one; without it the default look stays.
    QFile style(FindFileNoCase(HostAppPath(), QStringLiteral("Luna.vsf")));
    if (style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
}

void InstallOrvixLibraries()
{
    // The box first, so that every later step can show its messages; then
    // every calculation library and every GUI library in library order.
    InstallMessageBoxWindow();
    InstallHost();
    InstallGeometry();
    InstallEditor();
    InstallRoute();
    InstallStructure();
    InstallBridge();
    InstallTempworks();
    InstallRailway();
    InstallSurvey();
    InstallEditorGui();
    InstallShell();
    InstallRouteGui();
    InstallStructureGui();
    InstallBridgeGui();
    InstallTempworksGui();
    InstallRailwayGui();
    InstallSurveyGui();
}

void UninstallOrvixLibraries()
{
    UninstallSurveyGui();
    UninstallRailwayGui();
    UninstallTempworksGui();
    UninstallBridgeGui();
    UninstallStructureGui();
    UninstallRouteGui();
    UninstallShell();
    UninstallEditorGui();
    UninstallSurvey();
    UninstallRailway();
    UninstallTempworks();
    UninstallBridge();
    UninstallStructure();
    UninstallRoute();
    UninstallEditor();
    UninstallGeometry();
    UninstallHost();
}

void StartOrvix(const QStringList& args, TOrvixRun& run)
{
    // Warnings of the start-up steps (configuration files, plug-ins) are
    // shown once the windows are up.
    TCalcWarnings warnings;
    InstallOrvixLibraries();

    run.Splash = new TSplashForm;
    run.Splash->show();
    run.Splash->repaint();
    SendLoadingNotify(1, QStringLiteral("创建主窗体..."), 0);

    run.Ribbon = new TfrmRibbonDev;
    SetUICommandsHelper(run.Ribbon);
    // The window works on the program's one project manager, the one the
    // geometry, editor and kernel routines read.
    run.Manager = &ProjectManager();
    run.MainForm = new TMainForm(*run.Manager);
    run.Drawing = new TMainFormDrawing(*run.MainForm);
    TfrmRibbonDev* ribbon = run.Ribbon;
    TMainFormDrawing* drawing = run.Drawing;
    run.MainForm->OnSetDocmentFile = [ribbon](const QString& f) { ribbon->SetDocumentName(f); };
    run.MainForm->OnPaintBoxContextPopup = [ribbon](QWidget*, const QPoint&, bool& handled) {
        ribbon->PopupPaintBoxMenu();
        handled = true;
    };
    // Objects are drawn by the renderer of their kind; plain ones by the line
    // plotter, which the dispatch calls itself.
    TObjectRenderHost render;
    render.IsEditModeOn = [drawing] {
        const TDrawingModeFlags& m = drawing->Modes.Modes;
        return m.isMoveObjectMode || m.isCopyObjectMode || m.isMirrorObjectMode || m.isRotateObjectMode ||
               m.isTrimObjectMode || m.isExtendObjectMode;
    };
    SetObjectRenderHost(render);
    run.MainForm->SetDrawOlinesSet([](TCanvas& c, const TOLinesSet& set, bool isBmp) { DrawOlinesSet(c, set, isBmp); });
    // The project commands install the save dialog of a new project (filter,
    // default extension "zeri", overwrite question).
    run.Ribbon->DockMainForm(run.MainForm);

    SendLoadingNotify(1, QStringLiteral("加载插件..."), 10);
    StartPluginHost();

    FormInitialize(*run.Drawing, args);
    run.Ribbon->UpdateCommandStates();
    run.Ribbon->showMaximized();
    run.MainForm->RedrawActivePage();
    warnings.Show();
}

void FinishOrvix(TOrvixRun& run)
{
    if (run.Splash)
        delete run.Splash.data();
    // A clean exit: the auto-saved copy of the project is not needed again.
    if (run.Manager)
        run.Manager->DiscardAutoSave();
    // The drawing modes and the editing wiring go before the windows they
    // read, so no event of the windows' teardown reaches them.
    SetObjectRenderHost({});
    delete run.Drawing;
    run.Drawing = nullptr;
    const bool docked = run.MainForm && run.Ribbon && run.MainForm->parent();
    delete run.Ribbon; // frees the docked drawing window
    run.Ribbon = nullptr;
    if (!docked)
        delete run.MainForm;
    run.MainForm = nullptr;
    if (run.Manager) {
        // The manager outlives the windows: it forgets their hooks (the
        // window did) and the project, after a running auto-save ends.
        run.Manager->WaitForAutoSave();
        run.Manager->Clear();
        run.Manager = nullptr;
    }
    TCalcWarnings warnings; // a configuration file that could not be written
    UninstallOrvixLibraries();
    warnings.Show();
    SetMessageBoxWindow({});
}
