#include "falsework/bailey/GGBeiLeiConvert.h"

#include "falsework/bailey/GGBeiLeiCalculate.h"

namespace {

class TGGBeiLeiConvertCalculation : public IBaileySupportCalculation
{
public:
    TOLinesSet ExtractBasicTableOlinesSet(const TOLinesSet& selected, const TOLinesSet& model) override
    {
        return c.ExtractBasicTableOlinesSet(selected, model);
    }
    void ExtractInitializeData(const TOLines& olines) override { c.ExtractInitializeData(olines); }
    TOLinesSet UpdataZDMBZ(const TLine& BLZLine, const TOLines& VerOlines) override
    {
        return c.UpdataZDMBZ(BLZLine, VerOlines);
    }
    int CalculateBeiLeiByEqualBeamModel(const TLine& HorLine, const TOLines& verOlines) override
    {
        return c.CalculateBeiLeiByEqualBeamModel(HorLine, verOlines);
    }
    TOLines GetInitializeHorBZ(int count, double Len) override
    {
        TOLinesSet unused;
        return c.GetInitializeHorBZ(false, false, unused, count, Len);
    }
    TOLinesSet GetHorBZOfBeiLei(TOLines& BLVerOlines) override { return c.GetHorBZOfBeiLei(BLVerOlines); }
    TOLines GetBeiLeiPlaneOlines(const TOLines& PlaneAxisOlines) override
    {
        return c.GetBeiLeiPlaneOlines(PlaneAxisOlines);
    }
    TOLinesSet GetPMBZOfDHL(const TOLines& DHLHorOlines) override { return c.GetPMBZOfDHL(DHLHorOlines); }
    TOLines SectionOlines() const override { return c.SectionOlines(); }
    void SetGJOlines(const TOLines& o) override { c.SetGJOlines(o); }
    void SetGGBLBZOlines(const TOLines& o) override { c.SetGGBLBZOlines(o); }
    TOLinesSet UpdataPMBZOfDHLAndGGLZ(const TOLines& DHLHorOlines, TOLinesSet& GGHorOlinesSet) override
    {
        return c.UpdataPMBZOfDHLAndGGLZ(DHLHorOlines, GGHorOlinesSet);
    }

private:
    TGGBeiLeiCalculate c;
};

} // namespace

std::unique_ptr<IBaileySupportCalculation> NewGGBeiLeiConvertCalculation()
{
    return std::make_unique<TGGBeiLeiConvertCalculation>();
}
