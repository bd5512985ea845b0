#include "RibbonCommandRoutines.h"

#include "RibbonDev.h"
#include "RibbonRegisterCommand.h"
#include "edit/OlinesEdit.h"
#include "pagestore/PageLineStore.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"

void RegisterShellCommandRoutines()
{
    // 10: close the application's main window (which asks the save question).
    RegisterTableCommand(10, [](quint32) {
        if (TfrmRibbonDev* w = RibbonWindow())
            w->close();
    });
    // 57: explode the selected objects into plain one-line objects.
    // Nothing selected: the user is told instead of nothing happening.
    RegisterTableCommand(57, [](quint32) {
        if (ExtractSelectedOlinesSetFromMylines().size() < 2) {
            ShowMessageBox(QStringLiteral("没有选择要分解的对象，操作失败！"), MB_OK | MB_ICONWARNING);
            return;
        }
        ExplodeSelectedOlines();
        RedrawMainWindow();
    });
}
