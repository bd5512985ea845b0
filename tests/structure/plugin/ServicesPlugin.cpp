// Test module: uses the element and bridge/culvert services through the
// service tree, knowing nothing of the host but the service interfaces.
#include "ServicesPluginInf.h"
#include "alignment/JwSurveyInf.h"
#include "services/JwSafeInf.h"
#include "services/QPluginsEx.h"

namespace {
class TProbeService : public TJwService, public ITestElementAndBridgeCulvert
{
public:
    TProbeService() : TJwService(QUuid::createUuid(), QStringLiteral("ElementAndBridgeCulvert")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        if (void* p = QueryInterfaceOf<ITestElementAndBridgeCulvert>(this, iid))
            return p;
        return TJwService::QueryInterface(iid);
    }

    TOLines SectionOfEleLine(const TLine& eleLine) override
    {
        const auto element = GetServiceByPathAndIID<IElement>(QStringLiteral("/Services/Safe/Element"));
        return element ? element->ExtractSectionOlinesOfEleLine(eleLine) : TOLines();
    }

    bool PlaceBasePoint(const TOLines& drawing, int id, TUserDefPoint& placed, QString& msg) override
    {
        const auto bc = GetServiceByPathAndIID<IBridgeCulvert>(QStringLiteral("/Services/Survey/BridgeCulvert"));
        if (!bc) {
            msg = QStringLiteral("没找到BridgeCulvert接口");
            return false;
        }
        if (bc->LoadFromOlines(drawing) != 0 || !bc->SetKIndex(id, msg))
            return false;
        placed = bc->GetMovedAndRotatedPt(bc->GetBasePt());
        return true;
    }
};
} // namespace

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices()
{
    RegisterServiceObjects(QStringLiteral("/Services/Test"), {std::make_shared<TProbeService>()});
    return true;
}

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices()
{
    UnregisterServiceNames(QStringLiteral("/Services/Test"), {QStringLiteral("ElementAndBridgeCulvert")});
}
