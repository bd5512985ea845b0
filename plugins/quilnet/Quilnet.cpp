// The module's entries, called by the host when it loads and unloads the
// module: the chart object kind 7691 with its draw routine and its editor
// form "/Services/ObjectType/7691/Form", which a double-click on a chart and
// the ribbon's chart command open.
#include "PluginRegister.h"
#include "form/QuilnetForm.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT bool TarvolaRegisterServices()
{
    RegisterQuilnet();
    RegisterHelpSection(kPluginsHelp);
    LoadPluginStyle();
    return true;
}

extern "C" Q_DECL_EXPORT void TarvolaUnregisterServices() { UnregisterQuilnet(); }
