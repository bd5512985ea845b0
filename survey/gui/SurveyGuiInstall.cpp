#include "SurveyGuiInstall.h"
#include "SurveyHelp.h"
#include "SurveyRibbon.h"

#include "SurveyFormsWiring.h"
#include "commands/SurveyCommands.h"

#include "commands/RibbonRegisterCommand.h"
#include "mainwindow/SelectionDisplay.h"
#include "records/ObjectKinds.h"
#include "records/LibraryInstalls.h"

namespace {
const QString kCommandRegistrar = QStringLiteral("survey");
} // namespace

void InstallSurveyGui()
{
    RegisterHelpSection(kSurveyHelp);
    AddUIRibbonGroups(QStringLiteral("survey_gui"), {SurveyGroups::Other});
    InstallSurveyForms();
    // Command 114 in the ribbon, and the items of the tools gallery
    // "常用工具", registered with the shell's commands when the main window
    // initialises.
    AddUICommands(kCommandRegistrar, SurveyRibbonCommands());
    AddUICommandRegistrar(kCommandRegistrar, [] { RegisterCommonToolsList(); });
    // A traverse moves with its adjustment, not with the move preview.
    AddKindLeftByMovePreview(kPinChaObjectKind);
    NoteLibraryInstalled(QStringLiteral("survey_gui"));
}

void UninstallSurveyGui()
{
    UnregisterHelpSection(kSurveyHelp);
    RemoveUIRibbonGroups(QStringLiteral("survey_gui"));
    RemoveUICommandRegistrar(kCommandRegistrar);
    RemoveUICommands(kCommandRegistrar);
    UninstallSurveyForms();
    RemoveKindLeftByMovePreview(kPinChaObjectKind);
    NoteLibraryUninstalled(QStringLiteral("survey_gui"));
}
