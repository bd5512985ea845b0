#include "BridgeFormSteps.h"

#include "kinds/ObjectDispatcher.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

bool RunFormStep(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
    return false;
}

void RedrawMainWindow()
{
    if (ObjectDispatchHost().RedrawMainWindow)
        ObjectDispatchHost().RedrawMainWindow();
}
