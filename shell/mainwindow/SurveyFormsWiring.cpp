#include "SurveyFormsWiring.h"

#include "MainUnit.h"
#include "commands/SurveyCommands.h"

#include "traverse/PinChaFm.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"

#include <QPointer>

void InstallSurveyForms(TMainForm& form)
{
    QPointer<TMainForm> window(&form);

    // The dispatcher hands the form a copy of the object; the form replaces
    // the object on the page itself when it stores, so nothing is read back.
    RegisterObjectEditor(QStringLiteral("TPinChaFm"), [window](const TObjectEditorRequest&, const TOLines& olines) {
        TPinChaFm fm(window ? window->window() : nullptr);
        fm.Olines = olines;
        TObjectEditorResult r;
        r.Shown = fm.FormInitialize();
        if (r.Shown)
            r.ModalResult = ShowSurveyFormModal(fm);
        r.Olines = fm.Olines;
        return r;
    });

    // The adjusted traverse replaces the object the form was opened on (or is
    // appended), then the window shows the whole page.
    SetPinChaStoreHandler([window](const TOLines& object, const TOLines& replaced) {
        if (!window || !window->Manager().GetActiveWindowData())
            return false;
        if (High(replaced) > 0)
            ReplaceMylinesOlinesOfLine(replaced[1], object);
        else
            AppendOlinesToMylines(object);
        window->ZoomAll();
        window->RedrawActivePage();
        return true;
    });
}
