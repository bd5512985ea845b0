#include "TempworksInstall.h"

#include "falsework/scaffold/ManTangCalculate.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/LibraryInstalls.h"

void InstallTempworks()
{
    RegisterObjectRenderer(QStringLiteral("Show7722OLines"), &TManTangCalculate::Show7722OLines);
    RegisterObjectRenderer(QStringLiteral("Show7723OLines"), &TManTangCalculate::Show7723OLines);
    NoteLibraryInstalled(QStringLiteral("tempworks"));
}

void UninstallTempworks()
{
    UnregisterObjectRenderer(QStringLiteral("Show7722OLines"));
    UnregisterObjectRenderer(QStringLiteral("Show7723OLines"));
    NoteLibraryUninstalled(QStringLiteral("tempworks"));
}
