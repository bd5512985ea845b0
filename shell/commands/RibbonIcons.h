#pragma once
// Icons of the ribbon's commands and of the drawing window's buttons. The
// common commands (file, clipboard, undo, zoom) take the desktop's themed
// icons, with the Adwaita theme as fallback; the drawing and engineering
// commands have the program's own line-art SVGs in "icons" beside the
// executable.
#include <QIcon>
#include <QString>

// Sets the fallback icon theme; without a desktop theme (offscreen, bare X
// server) the fallback becomes the theme.
void InstallIconTheme();

// The program's own icon "icons/<name>.svg" beside the executable (a null
// icon when the file is missing).
QIcon ShellIcon(const QString& name);

// The theme icon name of a common command, or the own icon's name, as the
// command table gives them; empty when the id has no icon.
QString CommandIconThemeName(quint32 commandId);
QString CommandIconFileName(quint32 commandId);
QIcon CommandIcon(quint32 commandId);
// The theme icon, or else the own icon (a null icon when neither is found).
QIcon CommandIcon(const QString& themeName, const QString& fileName);
