#pragma once
// Where the host finds the files of the installation and where it writes the
// user's own files.
#include <QString>

// Folder of the installation (the executable's folder) with a trailing "/".
QString HostAppPath();
// Points the host at another installation folder (an empty text restores the
// executable's folder); tests use it for a folder of test modules.
void SetHostAppPath(const QString& path);

// The user's configuration folder with a trailing "/"; files the program
// writes about its own settings go here.
QString UserConfigPath();
void SetUserConfigPath(const QString& path);

// Absolute form of a name relative to the installation folder ("\" accepted).
QString GetAbsolutePathEx(const QString& fileName);

// The existing file or folder that Relative names below Base, with every
// part matched without regard to case and "\" taken as separator; the exact
// join when nothing matches.
QString FindFileNoCase(const QString& base, const QString& relative);
