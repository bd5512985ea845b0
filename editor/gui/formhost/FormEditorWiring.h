#pragma once
// Registers a modal form as the editor of its object kinds with the object
// dispatcher: the form is made over the window host, given a copy of the
// object in Olines, initialised, shown through the survey-form runner (so
// tests drive it) and freed; its Olines go back to the dispatcher.
#include "FormRunner.h"
#include "WindowHost.h"

#include "kinds/ObjectDispatcher.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

#include <functional>

// Init names the form's initialiser where it is not FormInitialize, Object
// the member that holds the object where it is not Olines.
template <class Form, auto Init = &Form::FormInitialize, auto Object = &Form::Olines>
void RegisterModalFormEditor(const QString& formClass, std::function<void(Form&, const TOLines&)> prepare = {})
{
    RegisterObjectEditor(formClass, [prepare](const TObjectEditorRequest&, const TOLines& olines) {
        Form fm(HostDialogParent());
        fm.*Object = olines;
        if (prepare)
            prepare(fm, olines);
        (fm.*Init)();
        TObjectEditorResult r;
        r.ModalResult = ShowFormModal(fm);
        r.Olines = fm.*Object;
        return r;
    });
}

// The same for the forms whose object is in OLines.
template <class Form>
void RegisterModalOLinesFormEditor(const QString& formClass)
{
    RegisterModalFormEditor<Form, &Form::FormInitialize, &Form::OLines>(formClass);
}

// The same for a form that may also hand back lines to draw while placing
// (IsAddGrid, TempDrawOlines, TemOrgPt); `prepare` sees the request too.
template <class Form>
void RegisterPlacingFormEditor(const QString& formClass,
                               std::function<void(Form&, const TObjectEditorRequest&)> prepare = {})
{
    RegisterObjectEditor(formClass, [prepare](const TObjectEditorRequest& q, const TOLines& olines) {
        Form fm(HostDialogParent());
        fm.Olines = olines;
        if (prepare)
            prepare(fm, q);
        fm.FormInitialize();
        TObjectEditorResult r;
        r.ModalResult = ShowFormModal(fm);
        r.Olines = fm.Olines;
        r.IsAddGrid = fm.IsAddGrid;
        r.TempDrawOlines = fm.TempDrawOlines;
        r.TemOrgPt = fm.TemOrgPt;
        return r;
    });
}

// Runs one command of a form: an error it raises is shown in an error box
// and the command counts as not done (false).
inline bool RunFormCommand(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONERROR);
    } catch (const std::exception& e) {
        ShowMessageBox(QString::fromUtf8(e.what()), MB_OK | MB_ICONERROR);
    }
    return false;
}
