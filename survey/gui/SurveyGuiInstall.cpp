#include "SurveyGuiInstall.h"

#include "SurveyFormsWiring.h"
#include "commands/SurveyCommands.h"

#include "commands/RibbonRegisterCommand.h"
#include "records/LibraryInstalls.h"

namespace {
const QString kCommandRegistrar = QStringLiteral("survey");
} // namespace

void InstallSurveyGui()
{
    InstallSurveyForms();
    // The tools gallery "常用工具" and command 114, registered with the
    // shell's commands when the main window initialises.
    AddUICommandRegistrar(kCommandRegistrar, [] {
        RegisterCommonToolsList();
        RegisterSurveyCommands();
    });
    NoteLibraryInstalled(QStringLiteral("survey_gui"));
}

void UninstallSurveyGui()
{
    RemoveUICommandRegistrar(kCommandRegistrar);
    UninstallSurveyForms();
    NoteLibraryUninstalled(QStringLiteral("survey_gui"));
}
