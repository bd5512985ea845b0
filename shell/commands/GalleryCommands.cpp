#include "GalleryCommands.h"

#include "ProjectCommands.h"
#include "RibbonRegisterCommand.h"
#include "UIRibbonCommandManger.h"
#include "desktop/DefaultProgram.h"
#include "forms/DialogSupport.h"
#include "pagestore/PageLineStore.h"
#include "project/Datap.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"
#include "services/QPluginsEx.h"
#include "services/SystemOptionP.h"
#include "services/TarvolaObjectTypeListP.h"

namespace {
constexpr quint32 kElementExampleGallery = 79;
constexpr quint32 kMeasuringExampleGallery = 122;
constexpr quint32 kFunctionTableGallery = 77;
const QString kReportFormPath = QStringLiteral("/Services/Sondrel/SondrelForm");
const QString kOutsideProcFormPath = QStringLiteral("/Services/OutSideProc/OutSideProcForm");

std::shared_ptr<TBaseOption> SystemOption()
{
    return std::dynamic_pointer_cast<TBaseOption>(GetServiceByPath(QStringLiteral("/Services/Option/SysOption")));
}

// Shows a plug-in's form service; false when no module offers it.
bool ShowFormService(const QString& path, const std::function<void(const TQServicePtr&)>& prepare = {})
{
    const TQServicePtr service = GetServiceByPath(path);
    const std::shared_ptr<IQFormService> form = Supports<IQFormService>(service);
    if (!form)
        return false;
    if (prepare)
        prepare(service);
    form->ShowModal();
    return true;
}

// A plug-in form that no installed module offers: the user is told so.
void SayFormServiceMissing(const QString& command, const QString& path)
{
    ShowMessageBox(QStringLiteral("“%1”所需的插件模块没有安装（未找到服务%2），无法打开。").arg(command, path),
                   MB_OK | MB_ICONWARNING);
}
} // namespace

void TGalleryCommands::OpenHelpFile(const QString& name) { ShowDialogHelp(FindFileNoCase(HostAppPath(), name)); }

void TGalleryCommands::OpenVideoPage()
{
    QString page;
    if (const std::shared_ptr<TBaseOption> sys = SystemOption())
        page = sys->GetStrAttr(QStringLiteral("WebPage"), "Video", QString()).trimmed();
    if (page.isEmpty()) {
        OpenHelpFile(kVideoHelpFile);
        return;
    }
    if (!OpenWebPage(page))
        ShowMessageBox(QStringLiteral("无法打开网页:%1").arg(page));
}

void TGalleryCommands::OpenExampleProject(const QString& file)
{
    Project.OpenExampleProject(FindFileNoCase(HostAppPath(), file));
    S.Window.Redraw();
}

void TGalleryCommands::ShowReportForm()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() > 2) {
        ShowMessageBox(QStringLiteral("只能选择一个对象，选择多个对象时无法操作！"), MB_OK | MB_ICONWARNING,
                       QStringLiteral("程序提示"));
        return;
    }
    const TOLines object = selected.size() == 2 ? selected[1] : TOLines();
    const bool shown = ShowFormService(kReportFormPath, [&](const TQServicePtr& s) {
        if (const auto init = Supports<ITarvolaFormInit>(s))
            init->InitOlines(object);
    });
    if (!shown)
        throw TarvolaError(QStringLiteral("插件载入失败，未找到接口"));
}

void TGalleryCommands::ShowOutsideProcForm()
{
    if (!ShowFormService(kOutsideProcFormPath))
        SayFormServiceMissing(QStringLiteral("测量外业处理"), kOutsideProcFormPath);
}

void TGalleryCommands::ShowProjectQueryForm()
{
    const QString path = QStringLiteral("/Services/DudOzalore/Brenlow/ProjectQuery");
    const bool shown = ShowFormService(path, [](const TQServicePtr& s) {
        if (const auto init = Supports<IFormInit>(s))
            init->FormInit();
    });
    if (!shown)
        SayFormServiceMissing(QStringLiteral("工程信息查询"), path);
}

void TGalleryCommands::RegisterExamples(quint32 gallery, bool measuring)
{
    const std::shared_ptr<ISysOption> sys =
        GetServiceByPathAndIID<ISysOption>(QStringLiteral("/Services/Option/SysOption"));
    if (!sys)
        return;
    const pugi::xml_node node = measuring ? sys->GetMeasuringExample() : sys->GetElementExample();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const QString caption = QString::fromUtf8(child.attribute("Caption").value());
        const QString file = QString::fromUtf8(child.attribute("File").value());
        RegisterRibbonCollectionItem(
            gallery, caption, file, 0,
            [this](quint32, const QString&, int, const QString& tagText) { OpenExampleProject(tagText); });
    }
}

void TGalleryCommands::Register()
{
    RegisterTableCommand(81, [this](quint32) { OpenHelpFile(FormHelpPage()); });
    RegisterTableCommand(124, [this](quint32) { OpenHelpFile(kSystemHelpFile); });
    RegisterTableCommand(80, [this](quint32) { OpenVideoPage(); });
    RegisterTableCommand(123, [this](quint32) { OpenVideoPage(); });
    // The report and field-survey forms come only from a plug-in that offers
    // them; without one the ribbon leaves their buttons out.
    if (GetServiceByPath(kReportFormPath))
        RegisterTableCommand(76, [this](quint32) { ShowReportForm(); });
    if (GetServiceByPath(kOutsideProcFormPath))
        RegisterTableCommand(120, [this](quint32) { ShowOutsideProcForm(); });
    RegisterTableCommand(130, [this](quint32) { ShowProjectQueryForm(); });
    // The function tables: each item's form registers the item in its place
    // when its part is built into the program.
    const char16_t* const tables[] = {u"标准荷载取值表", u"风荷载计算表",   u"构件表",
                                      u"满堂支架布置表", u"钢管贝雷布置表", u"钢管贝雷计算成果表"};
    for (int tag = 1; tag <= 6; ++tag)
        RegisterRibbonCollectionPlaceholder(kFunctionTableGallery, QString::fromUtf16(tables[tag - 1]), tag,
                                            kFormNotInstalled);
    RegisterExamples(kElementExampleGallery, false);
    RegisterExamples(kMeasuringExampleGallery, true);
}
