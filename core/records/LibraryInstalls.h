#pragma once
// The libraries installed into this process, in the order their install
// functions ran. Each install function notes itself and its uninstall
// removes the note, so the start-up can be checked library by library.
#include <QStringList>

void NoteLibraryInstalled(const QString& library);
void NoteLibraryUninstalled(const QString& library);
QStringList InstalledLibraries();
