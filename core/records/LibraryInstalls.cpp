#include "LibraryInstalls.h"

#include "session/Session.h"

namespace {
// Kept in the session with the other slots the install functions fill.
struct TInstalledLibrariesSlot
{
    QStringList Libraries;
};

QStringList& Installed() { return SessionSlot<TInstalledLibrariesSlot>().Libraries; }
} // namespace

void NoteLibraryInstalled(const QString& library)
{
    Installed().removeAll(library);
    Installed().append(library);
}

void NoteLibraryUninstalled(const QString& library) { Installed().removeAll(library); }

QStringList InstalledLibraries() { return Installed(); }
