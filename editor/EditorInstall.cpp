#include "EditorInstall.h"

#include "forms/GridFrm.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectRenderDispatch.h"
#include "table/DrawGridP.h"

void InstallEditor()
{
    // Drawn tables and the calculation tables of their format.
    RegisterObjectRenderer(QStringLiteral("Show7690Olines"), &TMyDrawGrid::Show7690Olines);
    // The table designer edits a copy; the dispatcher stores what it renders.
    RegisterObjectEditor(QStringLiteral("TGrid_Frm"), &OpenGridFrmEditor);
}

void UninstallEditor()
{
    UnregisterObjectEditor(QStringLiteral("TGrid_Frm"));
    UnregisterObjectRenderer(QStringLiteral("Show7690Olines"));
}
