// The module's entries, called by the host when it loads and unloads the
// module: the kinds 8001 and 8002 with their forms, the gallery item of
// command 133 and the element service "ElementServices".
#include "PluginRegister.h"
#include "export3d/Export3DForm.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices()
{
    InitializeExport3DForm();
    RegisterExport3DService();
    RegisterHelpSection(kPluginsHelp);
    return true;
}

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices()
{
    FinalizeExport3DForm();
    UnregisterExport3DService();
}
