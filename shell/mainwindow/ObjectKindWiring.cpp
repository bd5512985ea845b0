#include "ObjectKindWiring.h"

#include "MainUnit.h"
#include "SteelTubeBrigeSectionFm.h"
#include "kinds/KindRenderers.h"
#include "kinds/ObjectRenderDispatch.h"

void InstallObjectKinds(TMainForm& form)
{
    InstallKindRenderers();
    RegisterSteelTubeBrigeSectionEditor();
    form.SetDrawOlinesSet([](TCanvas& c, const TOLinesSet& set, bool isBmp) { DrawOlinesSet(c, set, isBmp); });
}
