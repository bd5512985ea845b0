#include "SurveyFormsWiring.h"

#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"
#include "monitoring/ShigJianKongP.h"
#include "projection/ZuoBiaoZhengFanSuanFm.h"
#include "settlement/ChenJiangP.h"
#include "traverse/PinChaFm.h"

#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"

void InstallSurveyForms()
{
    // The dispatcher hands the form a copy of the object; the form replaces
    // the object on the page itself when it stores, so nothing is read back.
    RegisterObjectEditor(QStringLiteral("TPinChaFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TPinChaFm fm(HostDialogParent());
        fm.Olines = olines;
        TObjectEditorResult r;
        r.Shown = fm.FormInitialize();
        if (r.Shown)
            r.ModalResult = ShowFormModal(fm);
        r.Olines = fm.Olines;
        return r;
    });

    // The adjusted traverse replaces the object the form was opened on (or is
    // appended), then the window shows the whole page.
    SetPinChaStoreHandler([](const TOLines& object, const TOLines& replaced) {
        IWindowHost* host = ActiveWindowHost();
        if (!host || !host->Manager().GetActiveWindowData())
            return false;
        if (High(replaced) > 0)
            ReplaceMylinesOlinesOfLine(replaced[1], object);
        else
            AppendOlinesToMylines(object);
        host->ZoomAll();
        host->RedrawActivePage();
        return true;
    });

    InstallZuoBiaoZhengFanSuanEditor();
    InstallShiJianEditor();
    InstallShiGongEditor();
}

void UninstallSurveyForms()
{
    UninstallShiGongEditor();
    UninstallShiJianEditor();
    UnregisterObjectEditor(QStringLiteral("TZuoBiaoZhengFanSuanFm"));
    SetPinChaStoreHandler({});
    UnregisterObjectEditor(QStringLiteral("TPinChaFm"));
}
