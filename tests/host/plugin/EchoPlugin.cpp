// Test module loaded from the "Plugins" folder: offers an echo service.
#include "TestPluginInf.h"
#include "services/QPluginsEx.h"

namespace {
class TEchoService : public TJwService, public ITestEcho
{
public:
    TEchoService() : TJwService(QUuid::createUuid(), QStringLiteral("Echo")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        if (void* p = QueryInterfaceOf<ITestEcho>(this, iid))
            return p;
        return TJwService::QueryInterface(iid);
    }
    QString Echo(const QString& text) override { return QStringLiteral("echo:") + text; }
};
} // namespace

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices()
{
    RegisterServiceObjects(QStringLiteral("/Services/Test"), {std::make_shared<TEchoService>()});
    return true;
}

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices()
{
    UnregisterServiceNames(QStringLiteral("/Services/Test"), {QStringLiteral("Echo")});
}
