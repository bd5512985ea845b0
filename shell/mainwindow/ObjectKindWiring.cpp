#include "ObjectKindWiring.h"

#include "MainUnit.h"
#include "SteelTubeBrigeSectionFm.h"
#include "SurveyFormsWiring.h"
#include "kinds/KindRenderers.h"
#include "kinds/ObjectRenderDispatch.h"

void InstallObjectKinds(TMainForm& form)
{
    InstallKindRenderers();
    RegisterSteelTubeBrigeSectionEditor();
    InstallSurveyForms(form);
    form.SetDrawOlinesSet([](TCanvas& c, const TOLinesSet& set, bool isBmp) { DrawOlinesSet(c, set, isBmp); });
    form.SetDrawLinesStore(
        [](TCanvas& c, const TLines& store, int* elementLines) { DrawLinesStore(c, store, elementLines); });
}
