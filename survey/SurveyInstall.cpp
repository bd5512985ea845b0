#include "SurveyInstall.h"

#include "records/LibraryInstalls.h"

void InstallSurvey() { NoteLibraryInstalled(QStringLiteral("survey")); }

void UninstallSurvey() { NoteLibraryUninstalled(QStringLiteral("survey")); }
