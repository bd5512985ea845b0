#include "RibbonCommandRoutines.h"

#include "RibbonDev.h"
#include "RibbonRegisterCommand.h"

void RegisterShellCommandRoutines()
{
    // 10: close the application's main window (which asks the save question).
    RegisterTableCommand(10, [](quint32) {
        if (TfrmRibbonDev* w = RibbonWindow())
            w->close();
    });
}
