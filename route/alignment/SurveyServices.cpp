#include "alignment/SurveyServices.h"

#include "alignment/CenterLineCalculate.h"
#include "alignment/ImpBridgeCulvert.h"
#include "alignment/VerticalSectionP.h"
#include "sections/CrossSectionP.h"
#include "tunnel/TunelSecObject.h"

#include "services/QPluginsEx.h"

namespace {

bool& Registered()
{
    static bool registered = false;
    return registered;
}

} // namespace

void InitializeSurveyServices()
{
    if (Registered())
        return;
    RegisterServiceClass(kSurveyServicePath, kCenterLineServiceName, JwServiceClass<TCenterLineCalculate>());
    RegisterServiceClass(kSurveyServicePath, kVerticalSecServiceName, JwServiceClass<TVerticalSection>());
    RegisterServiceClass(kSurveyServicePath, kCrossSectionServiceName, JwServiceClass<TCrossSection>());
    RegisterServiceClass(kSurveyServicePath, kTunelSectionServiceName, JwServiceClass<TTunelSec>());
    RegisterServiceClass(kSurveyServicePath, kBridgeCulvertServiceName, JwServiceClass<TBridgeCulvert>());
    Registered() = true;
}

void FinalizeSurveyServices()
{
    if (!Registered())
        return;
    UnregisterServiceNames(kSurveyServicePath,
                           {kCenterLineServiceName, kVerticalSecServiceName, kCrossSectionServiceName,
                            kTunelSectionServiceName, kBridgeCulvertServiceName});
    Registered() = false;
}
