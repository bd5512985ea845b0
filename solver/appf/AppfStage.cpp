// The construction-stage load cases of the solver: self weight, external
// loads, prescribed displacements, temperature and prestress.
#include "appf/Appf.h"

#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

void SetCaseFactors(Tappf& s, double temperature, double deflection, double prestress, bool prestressCase,
                    bool hasTemperature)
{
    s.uTemperature = temperature;
    s.uDeflection = deflection;
    s.uPresstressed = prestress;
    s.isPrestressLoadCalculation = prestressCase;
    s.hasTemperature = hasTemperature;
}

void ClearLoadTables(Tappf& s)
{
    s.jpj = {0};
    s.df = {TJointLoadRow{}};
    s.Loadxx = {TEleLoadIndex{}};
    s.dff = {TEleLoadRow{}};
    s.npj = s.npf = 0;
}

} // namespace

void Tappf::BridgeConstructionStageCalculationBySelfWeight(int stage)
{
    SetCaseFactors(*this, 0, 0, 0, false, false);
    ClearLoadTables(*this);
    ExtractDffLoadInformationFromBridgeStructureSelfWeight(1, stage);
    if (npf > 0)
        structureCalculation();
    else
        ClearResults();
}

void Tappf::BridgeConstructionStageCalculationByLoad(int)
{
    SetCaseFactors(*this, 0, 0, 0, false, false);
    ClearLoadTables(*this);
    ExtractLoadCalculationInformation();
    if (npj > 0 || npf > 0)
        structureCalculation();
    else
        ClearResults();
}

void Tappf::BridgeConstructionStageCalculationByLoadAgain()
{
    SetCaseFactors(*this, 0, 0, 0, false, false);
    ClearLoadTables(*this);
    ExtractLoadCalculationInformation();
    if (npj == 0 && npf == 0) {
        ClearResults();
        return;
    }
    nj3 = 3 * nj;
    FormCompoundNodeLoad();
    SameDeflectionLoad();
    if (ak.Size() != nj3 || int(fixedDisplacement.size()) != nj3 + 1 ||
        ak.SolveFactored(p, fixedDisplacement, p) != TStiffnessMatrix::Result::Solved) {
        structureCalculation();
        return;
    }
    for (int i = 1; i <= nj3; ++i)
        if (!std::isfinite(p[i]))
            throw TarvolaError(kSingularSystemText);
    CalculateAllEleEndForceUnderLoacalCoord();
}

bool Tappf::FactorHoldsForAnyLoad() const
{
    const int n = 3 * nj;
    if (SDBNum > 0 || uDeflection != 0 || ak.Size() != n || int(fixedFreedom.size()) != n + 1)
        return false;
    // The freedoms bound() holds whatever the load: the supports' rigid ones.
    std::vector<char> held(size_t(n) + 1, 0);
    for (int i = 1; i <= nz; ++i)
        if (const int f = jz[i]; f >= 1 && f <= n && restrainEModulus[i] == 0)
            held[size_t(f)] = 1;
    for (int f = 1; f <= n; ++f) {
        if (fixedFreedom[size_t(f)] != held[size_t(f)])
            return false;
        if (!held[size_t(f)] && withoutStiffness(f))
            return false;
    }
    return true;
}

void Tappf::BridgeConstructionStageCalculationByDisplacement(int)
{
    SetCaseFactors(*this, 0, 1, 0, false, false);
    ClearLoadTables(*this);
    bool any = false;
    for (int i = 1; i <= nz; ++i)
        any = any || restrainDis[i] != 0;
    if (any)
        structureCalculation();
    else
        ClearResults();
    uDeflection = 0;
}

void Tappf::BridgeConstructionStageCalculationByTemperature(int)
{
    ClearLoadTables(*this);
    bool any = false;
    for (int k = 1; k <= ne; ++k)
        if (IsEleActive(eleOlines[k]) && (GetLineValue(eleOlines[k], QStringLiteral("t1=")) != 0 ||
                                          GetLineValue(eleOlines[k], QStringLiteral("t2=")) != 0))
            any = true;
    SetCaseFactors(*this, any ? 1 : 0, 0, 0, false, any);
    if (any)
        structureCalculation();
    else
        ClearResults();
}
