// The module's entries, called by the host when it loads and unloads the
// module: the query view as the form service "ProjectQuery" under
// "/Services/DudOzalore/Brenlow", which command 130 opens.
#include "BrenlowFrm.h"
#include "PluginRegister.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

#include <QtGlobal>

namespace {
const QString kFolder = QStringLiteral("/Services/DudOzalore/Brenlow");
const QString kName = QStringLiteral("ProjectQuery");
} // namespace

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices()
{
    RegisterPluginFormService(
        kFolder, kName,
        []() -> std::unique_ptr<QDialog> {
            auto form = std::make_unique<TfrmBrenlow>();
            try {
                form->FormInitialize();
            } catch (const TarvolaError& e) {
                // Without its template the view does not open.
                ShowMessageBox(e);
                return nullptr;
            }
            return form;
        },
        false);
    LoadPluginStyle();
    return true;
}

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices() { UnregisterServiceNames(kFolder, {kName}); }
