#include "Serviceinitialize.h"

#include "HostPaths.h"
#include "JwXmlRouter.h"
#include "QPluginsEx.h"
#include "SystemOptionP.h"
#include "TarvolaObjectTypeListP.h"
#include "explorer/InformationExploreP.h"
#include "records/CalcWarnings.h"

void InitializeHostServices()
{
    RegisterOptionServices();
    RegisterObjectTypesService();
    RegisterDudOzaloreService();
}

void FinalizeHostServices()
{
    StopPluginHost();
    UnregisterDudOzaloreService();
    UnregisterObjectTypesService();
    UnregisterOptionServices();
}

void StartPluginHost()
{
    TQPluginsManager& manager = GetPluginsManagerServices();
    const QString folder = FindFileNoCase(HostAppPath(), QStringLiteral("Plugins"));
    manager.AddLoader(std::make_shared<TQDLLLoader>(folder, QString::fromLatin1(kPluginModuleExtension)));

    auto router = std::make_shared<TJwXmlRouter>();
    if (std::shared_ptr<ISysOption> sys = GetSysOptionService())
        router->SetConfig(sys->GetPluginList());
    manager.AddRouter(router);

    if (std::shared_ptr<ITarvolaObjectTypes> types = GetObjectTypesService())
        types->Load();

    const QStringList errors = manager.Start();
    if (!errors.isEmpty())
        CalcWarning(QStringLiteral("以下插件未能载入，程序将在没有它们的情况下继续运行：\n") +
                    errors.join(QLatin1Char('\n')));
}

void StopPluginHost() { GetPluginsManagerServices().Stop(); }

void SendLoadingNotify(int status, const QString& message, int position)
{
    TQNotifyManager& n = GetPluginsManagerServices().Notifies();
    n.Send(n.IdByName(QStringLiteral("Loading")), {{QStringLiteral("Status"), status},
                                                   {QStringLiteral("Message"), message},
                                                   {QStringLiteral("Position"), position}});
}
