#include "RibbonCommandRoutines.h"

#include "RibbonDev.h"
#include "RibbonRegisterCommand.h"
#include "edit/OlinesEdit.h"
#include "plot/PlotLine.h"

void RegisterShellCommandRoutines()
{
    // 10: close the application's main window (which asks the save question).
    RegisterTableCommand(10, [](quint32) {
        if (TfrmRibbonDev* w = RibbonWindow())
            w->close();
    });
    // 57: explode the selected objects into plain one-line objects.
    RegisterTableCommand(57, [](quint32) {
        ExplodeSelectedOlines();
        RedrawMainWindow();
    });
}
