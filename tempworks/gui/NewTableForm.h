#pragma once
// Runs a table form for a new table from a gallery item: the drawing modes
// are reset, the form starts empty, and on OK the table follows the mouse
// until a click places it on the active page.
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"
#include "services/JwExportFuncP.h"

#include "kernel/LineConstruct.h"
#include "plot/PlotLine.h"

#include <QDialog>

#include <functional>

// `prepare` sets what the form needs before FormInitialize (a form that
// serves several tables is told which).
template <class Form>
void RunNewTableForm(const std::function<void(Form&)>& prepare = {})
{
    ResetDrawingModesAndSelection();
    Form fm(HostDialogParent());
    fm.Olines.clear();
    if (prepare)
        prepare(fm);
    fm.FormInitialize();
    if (ShowFormModal(fm) != QDialog::Accepted || fm.Olines.size() < 2)
        return;
    TPageDataManagerService pages;
    pages.AppendOlinesToActivePageOfDraw(fm.Olines, GetLineStartPoint(fm.Olines[1]));
}
