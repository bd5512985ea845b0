// Test module named only in the plug-in list: loaded on the first request for
// one of its services. It registers without a leading "/" and adds an object
// kind with a drawer and an editor form.
#include "TestPluginInf.h"
#include "services/QPluginsEx.h"
#include "services/TarvolaObjectTypeListP.h"

#include <QPainter>

namespace {
int g_registerCount = 0;

class TProbeService : public TJwService, public ITestProbe
{
public:
    TProbeService() : TJwService(QUuid::createUuid(), QStringLiteral("Lazy")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        if (void* p = QueryInterfaceOf<ITestProbe>(this, iid))
            return p;
        return TJwService::QueryInterface(iid);
    }
    QString ProbeEcho(const QString& text) override
    {
        auto echo = GetServiceByPathAndIID<ITestEcho>(QStringLiteral("/Services/Test/Echo"));
        return echo ? echo->Echo(text) : QString();
    }
    int RegisterCount() override { return g_registerCount; }
};

// Editor of the kind: OK when the object's first line has tag1 = 1; hands
// back the object with its name changed.
class TKindForm : public TJwService, public IQFormService, public ITarvolaFormInit, public ITarvolaFormSave
{
public:
    TKindForm() : TJwService(QUuid::createUuid(), QStringLiteral("Form")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        if (void* p = QueryInterfaceOf<IQFormService, ITarvolaFormInit, ITarvolaFormSave>(this, iid))
            return p;
        return TJwService::QueryInterface(iid);
    }
    void InitOlines(const TOLines& olines) override { m_olines = olines; }
    int ShowModal() override { return m_olines.size() > 1 && m_olines[1].tag1 == 1 ? 1 : 2; }
    TOLines GetSaveOlines() override
    {
        TOLines edited = m_olines;
        edited[1].pageName = QStringLiteral("已编辑");
        return edited;
    }

private:
    TOLines m_olines;
};

const QString kFormFolder = QStringLiteral("Services/ObjectType/%1").arg(kTestPluginKind);
} // namespace

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices()
{
    ++g_registerCount;
    RegisterServiceObjects(QStringLiteral("Services/Test"), {std::make_shared<TProbeService>()});
    RegisterServiceObjects(kFormFolder, {std::make_shared<TKindForm>()});
    if (auto types = GetServiceByPathAndIID<IBaseTarvolaObjectTypes>(QStringLiteral("/Services/ObjectTypes")))
        types->RegisterObjectType(
            kTestPluginKind, QStringLiteral("测试对象"),
            [](QPainter* canvas, const TOLines&) { canvas->fillRect(0, 0, 4, 4, Qt::red); }, true);
    return true;
}

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices()
{
    UnregisterServiceNames(QStringLiteral("Services/Test"), {QStringLiteral("Lazy")});
    UnregisterServiceNames(kFormFolder, {QStringLiteral("Form")});
}
