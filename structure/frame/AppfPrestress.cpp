// Tendon loads of the prestress case and the stage tendon stress store.
#include "frame/Appf.h"

void Tappf::BridgeConstructionStageCalculationByPsb(int) {}
void Tappf::GetLoadCalculationInformationOfPrestressBundleOlinesSet() {}
double Tappf::CalculateStagePsbStressOlinesSet(const TVec6&, int) const { return 0; }
QList<TOLinesSet>& StagePsbStressOlinesSets()
{
    static QList<TOLinesSet> store;
    return store;
}
TOLines GetPsbStressOlinesFromStagePsbStressOlinesSet(const QString&, const QString&) { return {}; }
void SetPsbStressOlinesToStagePsbStressOlinesSet(const TOLines&) {}
