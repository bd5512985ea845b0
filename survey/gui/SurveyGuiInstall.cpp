#include "SurveyGuiInstall.h"

#include "records/LibraryInstalls.h"

void InstallSurveyGui() { NoteLibraryInstalled(QStringLiteral("survey_gui")); }

void UninstallSurveyGui() { NoteLibraryUninstalled(QStringLiteral("survey_gui")); }
