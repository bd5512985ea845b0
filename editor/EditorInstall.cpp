#include "EditorInstall.h"

#include "records/LibraryInstalls.h"

#include "desktop/DefaultProgram.h"
#include "excel/GridExchange.h"
#include "kinds/ObjectRenderDispatch.h"
#include "table/DrawGridP.h"
#include "table/GridWorkbook.h"

void InstallEditor()
{
    NoteLibraryInstalled(QStringLiteral("editor"));
    // Drawn tables and the calculation tables of their format.
    RegisterObjectRenderer(QStringLiteral("Show7690Olines"), &TMyDrawGrid::Show7690Olines);
    // The grid forms' spreadsheet exchange: the workbook layer.
    SetGridWorkbookExchange({&WriteGridWorkbook, &ReadGridWorkbook, &OpenWithDefaultProgram});
}

void UninstallEditor()
{
    NoteLibraryUninstalled(QStringLiteral("editor"));
    SetGridWorkbookExchange({});
    UnregisterObjectRenderer(QStringLiteral("Show7690Olines"));
}
