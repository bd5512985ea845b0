#include "StructureGuiInstall.h"

#include "records/LibraryInstalls.h"

void InstallStructureGui() { NoteLibraryInstalled(QStringLiteral("structure_gui")); }

void UninstallStructureGui() { NoteLibraryUninstalled(QStringLiteral("structure_gui")); }
