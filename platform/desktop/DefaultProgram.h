#pragma once
// Opens a file with the desktop's default program (what the user's desktop
// runs for that kind of file). Tests replace the opener with a recorder.
#include <QString>
#include <functional>

using TDefaultProgramOpener = std::function<bool(const QString& fileName)>;

// False when the desktop could not open the file.
bool OpenWithDefaultProgram(const QString& fileName);
// Opens a page at one of its places (an anchor of the page); the opener
// receives "fileName#section".
bool OpenPageAtSection(const QString& fileName, const QString& section);
// Opens a folder in the desktop's file manager; false when none opens it.
bool OpenFolder(const QString& folder);
// Opens a web page ("http" or "https" only) with the desktop's browser, through
// the same opener; false for any other address.
bool OpenWebPage(const QString& url);
// Installs another opener and returns the previous one; an empty opener
// restores the desktop's.
TDefaultProgramOpener SetDefaultProgramOpener(TDefaultProgramOpener opener);
