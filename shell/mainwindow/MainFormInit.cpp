#include "MainFormInit.h"

#include "commands/EditingWiring.h"

#include "DrawingModeCommands.h"
#include "MainFormDrawing.h"
#include "MainUnit.h"
#include "commands/RibbonRegisterCommand.h"
#include "services/Serviceinitialize.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"
#include "services/QPluginsEx.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

int CurveDesignSpeed = 30;

QString CommandLineProjectFile(const QStringList& args)
{
    if (args.isEmpty() || args.first().isEmpty())
        return {};
    QString joined;
    for (const QString& a : args)
        joined += QLatin1Char(' ') + a;
    joined = joined.trimmed();
    return QFileInfo(joined).isFile() ? joined : QString();
}

QString NewProjectFileName(const QString& documentsFolder)
{
    const QString folder = documentsFolder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : documentsFolder;
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        throw TarvolaError(QStringLiteral("无法创建文件夹 ") + QDir::toNativeSeparators(folder));
    return QDir(folder).filePath(QStringLiteral("工程1.zeri"));
}

const QList<QPair<int, QString>>& CustomCursorNames()
{
    static const QList<QPair<int, QString>> names = {
        {1, "FANGDASUOXIAO"},
        {2, "MOVEOBJECT"},
        {3, "RECTANGLE"},
        {4, "PANOBJECT"},
        {5, "SELECTOBJECT"},
        {6, "SOLIDRECTANGLE"},
        {7, "SNAPEDOBJECT"},
        {8, "ENDPOINT"},
        {9, "MIDPOINT"},
        {10, "PERPENDICULAR"},
        {11, "CENTER"},
        {12, "TANGENT"},
        {13, "CONTROLSTAKE"},
        {14, "HUANHEQUXIAN"},
        {15, "INTERSECTION"},
        {16, "PARALLELSNAPED"},
        {17, "SKEWINTERSECTION"},
        {18, "ZHUZHUANGZUOBIAOBIAO"},
        {19, "GANGSHUCROSSSECTION"},
        {20, "DYNAMICZOOM"},
        {300, "TEXTINSER"},
    };
    return names;
}

QCursor DrawCursor(int id)
{
    // The system's cursor shapes closest to each custom cursor.
    static const QHash<int, Qt::CursorShape> shapes = {
        {0, Qt::ArrowCursor},        {-3, Qt::CrossCursor},   {1, Qt::SizeVerCursor}, {2, Qt::SizeAllCursor},
        {3, Qt::CrossCursor},        {4, Qt::OpenHandCursor}, {5, Qt::ArrowCursor},   {6, Qt::CrossCursor},
        {7, Qt::PointingHandCursor}, {8, Qt::CrossCursor},    {9, Qt::CrossCursor},   {10, Qt::CrossCursor},
        {11, Qt::CrossCursor},       {12, Qt::CrossCursor},   {13, Qt::CrossCursor},  {14, Qt::CrossCursor},
        {15, Qt::CrossCursor},       {16, Qt::CrossCursor},   {17, Qt::CrossCursor},  {18, Qt::CrossCursor},
        {19, Qt::CrossCursor},       {20, Qt::SizeVerCursor}, {300, Qt::IBeamCursor},
    };
    return QCursor(shapes.value(id, Qt::ArrowCursor));
}

namespace {
void RegisterMainFormCommands(TMainFormDrawing& drawing)
{
    TMainForm* f = &drawing.Form();
    TDrawingModes* modes = &drawing.Modes;
    // Save (5) belongs to the project commands (EditingWiring), which report
    // the outcome in the status bar.
    RegisterTableCommand(33, [f, modes](quint32) {
        modes->Modes.isPanMode = modes->Modes.isDynamicZoomMode = false;
        modes->AnchorPoints.clear();
        f->ZoomAll();
        if (TWindowData* w = f->Manager().GetActiveWindowData())
            w->fontSize = 13 * (f->View().Scale() == 0 ? 1 : f->View().Scale());
    });
    RegisterTableCommand(34, [f](quint32) { f->ZoomIn(); });
    RegisterTableCommand(35, [f](quint32) { f->ZoomOut(); });
}
} // namespace

void InitialMainForm(TMainForm& form)
{
    if (TWindowData* w = form.Manager().GetActiveWindowData()) {
        w->surpportSize = 3.0;
        w->jrSize = 5.0;
        w->fontSize = 2.0;
        w->arrowSize = 1.0;
        w->steelBundleCrossSize = 0.08;
    }
}

void FormInitialize(TMainFormDrawing& drawing, const QStringList& args)
{
    TMainForm& form = drawing.Form();
    TProjectManager& manager = form.Manager();
    SendLoadingNotify(0, QStringLiteral("主窗体初始化..."), 30);
    CurveDesignSpeed = 30;

    manager.Hooks().UpdateRecentMenu = [](const QStringList& files) {
        IUICommamdsHelper* helper = UICommandsHelper();
        if (!helper)
            return;
        helper->BeginRecentUpdate();
        helper->ClearRecent();
        for (const QString& f : files)
            helper->AddRecent(QFileInfo(f).fileName(), f);
        helper->EndRecentUpdate();
    };
    manager.UpdateReopenSubMenu();

    ReigisterUICommand();
    RegisterDrawingModeCommands(drawing.Modes);
    RegisterMainFormCommands(drawing);
    RegisterEditingCommands(drawing);
    if (std::shared_ptr<IUIRibbonCommandManger> m = GetUIRibbonCommandManger()) {
        m->SetShortCutOfActions();
        m->CreateCommandCollections();
    }
    form.FIsCanPopup = true;

    const QString file = CommandLineProjectFile(args);
    bool opened = false;
    if (!file.isEmpty()) {
        SendLoadingNotify(1, QStringLiteral("打开工程 ") + QFileInfo(file).fileName() + QStringLiteral("..."), 40);
        try {
            manager.OpenProject(file);
        } catch (const TarvolaError& e) {
            ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        }
        opened = QFileInfo(manager.CurFileName()) == QFileInfo(file);
    } else if (!args.isEmpty() && !args.first().isEmpty()) {
        // A named file that is not there: said, then a new project.
        ShowMessageBox(QStringLiteral("工程文件:\"%1\"，不存在").arg(args.join(QLatin1Char(' ')).trimmed()),
                       MB_OK | MB_ICONWARNING);
    }
    if (!opened) {
        SendLoadingNotify(1, QStringLiteral("新建工程..."), 40);
        manager.CreateNewProject(NewProjectFileName());
    }
    OfferAutoSaveRecovery(manager);
    InitialMainForm(form);
    SendLoadingNotify(100, QStringLiteral("完成"), 100);
}

bool OfferAutoSaveRecovery(TProjectManager& manager)
{
    const QList<TAutoSaveCopy> copies = TProjectManager::RecoverableAutoSaves();
    if (copies.isEmpty())
        return false;
    const TAutoSaveCopy& c = copies.first();
    const QString question =
        QStringLiteral("程序上次没有正常退出。发现工程“%1”的自动保存副本（保存于%2），比工程文件更新。\n"
                       "是否恢复该副本？恢复后请检查并保存工程。")
            .arg(QDir::toNativeSeparators(c.original),
                 DateToStr(c.saved.date()) + QLatin1Char(' ') + TimeToStr(c.saved.time()));
    if (ShowMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    try {
        return manager.RecoverAutoSave(c);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, kAppCaption);
        return false;
    }
}
