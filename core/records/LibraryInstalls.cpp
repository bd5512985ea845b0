#include "LibraryInstalls.h"

namespace {
QStringList& Installed()
{
    static QStringList installed;
    return installed;
}
} // namespace

void NoteLibraryInstalled(const QString& library)
{
    Installed().removeAll(library);
    Installed().append(library);
}

void NoteLibraryUninstalled(const QString& library) { Installed().removeAll(library); }

QStringList InstalledLibraries() { return Installed(); }
