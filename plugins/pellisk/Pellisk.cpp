// The module's entries, called by the host when it loads and unloads the
// module: the export tab as the single-instance form service "ExportACAD"
// under "/Services/Survey/BdgCvtPlugins", which the bridge/culvert structure
// editor docks as its page "AutoCAD三维".
#include "BdgCvtExportACAD3DFrm.h"
#include "PluginRegister.h"

#include <QtGlobal>

namespace {
const QString kFolder = QStringLiteral("/Services/Survey/BdgCvtPlugins");
const QString kName = QStringLiteral("ExportACAD");
} // namespace

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices()
{
    LoadPluginStyle();
    RegisterPluginFormService(
        kFolder, kName, []() -> std::unique_ptr<QDialog> { return std::make_unique<TfrmBdgCvtExportACAD3D>(); }, false);
    return true;
}

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices() { UnregisterServiceNames(kFolder, {kName}); }
