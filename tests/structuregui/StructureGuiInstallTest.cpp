// What the structure GUI's install wires into the shell and the dispatcher,
// and that its uninstall takes all of it back (the test program installed
// it once, before the first test).
#include "StructureGuiInstall.h"

#include "bars/BarToolCommands.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "kinds/ObjectDispatcher.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "project/ProjectManagerEx.h"

#include <gtest/gtest.h>

namespace {
// How many parts of the wiring are in place: the editors, the forms of the
// drawing modes, the tool window's editors, the commands (registered anew
// on a manager of their own) and a new drawing window's guide-line form.
constexpr int kParts = 13;

int WiredParts()
{
    int n = 0;
    for (const char* form :
         {"TAppfForm", "TCaseSymbolFm", "TForceTransformFm", "TSteelTubeBrigeSectionFm", "TTypeSecFm"})
        n += HasObjectEditor(QString::fromLatin1(form));
    n += bool(BarToolSeams().StandardTruss) + bool(BarToolSeams().TendonCurve);
    RegisterUIRibbonCommandManger();
    ReigisterUICommand();
    const auto manager = GetUIRibbonCommandManger();
    for (quint32 id : {66u, 72u, 74u})
        n += manager->IsCommandAvailable(id);
    EXPECT_TRUE(manager->IsCommandAvailable(10)); // the shell's own commands stay
    UnregisterUIRibbonCommandManger();
    TMainForm form{ProjectManager()};
    TMainFormDrawing drawing{form};
    n += bool(drawing.Modes.Forms.LeaderLineForm) + bool(drawing.Modes.Forms.TypicalSectionForm);
    n += bool(drawing.Modes.Forms.BoundaryLineForm);
    return n;
}
} // namespace

TEST(StructureGuiInstall, WiresEditorsModesAndCommandsAndUninstallTakesThemBack)
{
    ProjectManager().CreateNewProject(QStringLiteral("工程1.zeri"));
    EXPECT_EQ(WiredParts(), kParts);
    UninstallStructureGui();
    EXPECT_EQ(WiredParts(), 0);
    InstallStructureGui();
    EXPECT_EQ(WiredParts(), kParts);
}
