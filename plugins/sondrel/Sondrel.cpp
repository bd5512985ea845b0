// The module's entries, called by the host when it loads and unloads the
// module: the report services "ManTang" and "GGBeiLei".
#include "ManTang1.h"
#include "PluginRegister.h"

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices()
{
    LoadPluginStyle();
    RegisterSondrelServices();
    return true;
}

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices() { UnregisterSondrelServices(); }
