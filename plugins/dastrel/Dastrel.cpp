// The module's entries, called by the host when it loads and unloads the
// module: one shared project-progress plug-in "Dastrel" under
// "/Services/DudOzalore/Plugins", which the explorer type "工程信息" names.
#include "DastrelP.h"
#include "PluginRegister.h"
#include "services/QPluginsEx.h"

#include <QtGlobal>

namespace {
const QString kFolder = QStringLiteral("/Services/DudOzalore/Plugins");
}

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices()
{
    RegisterServiceObjects(kFolder, {std::make_shared<TDastrel>()});
    LoadPluginStyle();
    return true;
}

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices()
{
    UnregisterServiceNames(kFolder, {QStringLiteral("Dastrel")});
}
