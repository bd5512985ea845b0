// The module's entries, called by the host when it loads and unloads the
// module: the tool window as the form service "/Services/Survey/VeldmarForm",
// which the survey tools gallery opens.
#include "PluginRegister.h"
#include "rail/Veldmar_U_Main.h"

#include <QCoreApplication>
#include <QDialog>
#include <QtGlobal>

namespace {
const QString kSurveyFolder = QStringLiteral("/Services/Survey");
const QString kFormName = QStringLiteral("VeldmarForm");
} // namespace

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices()
{
    RegisterPluginFormService(
        kSurveyFolder, kFormName,
        [] { return std::make_unique<TVeldmar_frmMain>(nullptr, QCoreApplication::arguments().mid(1)); }, false);
    LoadPluginStyle();
    return true;
}

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices() { UnregisterServiceNames(kSurveyFolder, {kFormName}); }
