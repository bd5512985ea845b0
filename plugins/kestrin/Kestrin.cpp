// The module's entries, called by the host when it loads and unloads the
// module: the chart, line-format and AutoCAD export services.
#include "ExportACAD3DService.h"
#include "LineFormatP.h"
#include "PluginRegister.h"
#include "QuilnetP.h"

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices()
{
    LoadPluginStyle();
    RegisterJwChartService();
    RegisterLineFormatServices();
    RegisterExportACAD3DService();
    return true;
}

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices()
{
    UnregisterJwChartService();
    UnregisterLineFormatServices();
    UnregisterExportACAD3DService();
}
