// Test module: draws into the active page through the host's services, as a
// plug-in does, knowing nothing of the host but the service interfaces.
#include "PageDrawPluginInf.h"
#include "services/JwSystemInf.h"
#include "services/QPluginsEx.h"

namespace {
class TPageDrawService : public TJwService, public ITestPageDraw
{
public:
    TPageDrawService() : TJwService(QUuid::createUuid(), QStringLiteral("PageDraw")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        if (void* p = QueryInterfaceOf<ITestPageDraw>(this, iid))
            return p;
        return TJwService::QueryInterface(iid);
    }

    int DrawSquare(double x, double y, double side) override
    {
        const auto pages =
            GetServiceByPathAndIID<IPageDataManagerService>(QStringLiteral("/Services/PageDataManagerService"));
        if (!pages)
            return 0;
        const TUserDefPoint c[4] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
        TOLines square{TLine{}};
        for (int i = 0; i < 4; ++i) {
            TLine l;
            l.SetPoint(0, c[i]);
            l.SetPoint(1, c[(i + 1) % 4]);
            l.LineColor = 0x0000FF; // red
            l.LineWidth = 3;
            l.LineGroupUseType = 31;
            square.append(l);
        }
        pages->BeginUpdate();
        pages->AppendOlinesToActivePage(square);
        pages->EndUpdate();
        return pages->GetActivePageID();
    }
};
} // namespace

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices()
{
    RegisterServiceObjects(QStringLiteral("/Services/Test"), {std::make_shared<TPageDrawService>()});
    return true;
}

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices()
{
    UnregisterServiceNames(QStringLiteral("/Services/Test"), {QStringLiteral("PageDraw")});
}
