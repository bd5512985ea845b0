#pragma once
// Registers a modal form as the editor of its object kinds with the object
// dispatcher: the form is made over the main window, given a copy of the
// object in Olines, initialised, shown through the survey-form runner (so
// tests drive it) and freed; its Olines go back to the dispatcher.
#include "MainUnit.h"
#include "commands/SurveyCommands.h"

#include "kinds/ObjectDispatcher.h"

#include <QPointer>

#include <functional>

template <class Form>
void RegisterModalFormEditor(TMainForm& window, const QString& formClass,
                             std::function<void(Form&, const TOLines&)> prepare = {})
{
    QPointer<TMainForm> owner(&window);
    RegisterObjectEditor(formClass, [owner, prepare](const TObjectEditorRequest&, const TOLines& olines) {
        Form fm(owner ? owner->window() : nullptr);
        fm.Olines = olines;
        if (prepare)
            prepare(fm, olines);
        fm.FormInitialize();
        TObjectEditorResult r;
        r.ModalResult = ShowSurveyFormModal(fm);
        r.Olines = fm.Olines;
        return r;
    });
}
