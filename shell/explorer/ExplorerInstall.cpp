#include "ExplorerInstall.h"

#include "InformationExploreFrm.h"
#include "formhost/FormEditorWiring.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectRenderDispatch.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"

void InstallExplorerGui()
{
    RegisterHelpSection(kExplorerHelp);
    RegisterModalFormEditor<TBaseDudOzaloreFrm>(QStringLiteral("TBaseDudOzaloreFrm"));
    RegisterObjectRenderer(QStringLiteral("TBaseDudOzalore.Show"), &TBaseDudOzalore::Show);
    DudOzaPageHooks().ActivePageObjects = [] { return GetMylinesOlinesSet(); };
    DudOzaPageHooks().ReplaceObject = [](const TLine& line, const TOLines& olines) {
        ReplaceMylinesOlinesOfLine(line, olines);
    };
}

void UninstallExplorerGui()
{
    UnregisterHelpSection(kExplorerHelp);
    DudOzaPageHooks() = {};
    UnregisterObjectRenderer(QStringLiteral("TBaseDudOzalore.Show"));
    UnregisterObjectEditor(QStringLiteral("TBaseDudOzaloreFrm"));
}
