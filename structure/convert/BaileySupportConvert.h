#pragma once
// The Bailey support conversions of the forced conversion dialog: a drawn
// longitudinal section made into the elevation, transverse, plan and
// cross-beam layouts of a steel-pipe Bailey support, and drawn column lines
// made into the plan of the big cross beams. The support calculation lives
// above this library; its area registers a maker at start-up.
#include "records/PubTypes.h"

#include <functional>
#include <memory>

// The operations of the steel-pipe Bailey support calculation the
// conversions use (one object per conversion).
class IBaileySupportCalculation
{
public:
    virtual ~IBaileySupportCalculation() = default;
    // The five input tables, from the selection when it holds them, else
    // from modelOlinesSet; returns those taken from the model set.
    virtual TOLinesSet ExtractBasicTableOlinesSet(const TOLinesSet& selectedOlinesSet,
                                                  const TOLinesSet& modelOlinesSet) = 0;
    // Reads the girder, section and tables in the frame of olines.
    virtual void ExtractInitializeData(const TOLines& olines) = 0;
    virtual TOLinesSet UpdataZDMBZ(const TLine& BLZLine, const TOLines& VerOlines) = 0;
    virtual int CalculateBeiLeiByEqualBeamModel(const TLine& HorLine, const TOLines& verOlines) = 0;
    // Group lines of count strips of equal load, each Len long.
    virtual TOLines GetInitializeHorBZ(int count, double Len) = 0;
    virtual TOLinesSet GetHorBZOfBeiLei(TOLines& BLVerOlines) = 0;
    virtual TOLines GetBeiLeiPlaneOlines(const TOLines& PlaneAxisOlines) = 0;
    virtual TOLinesSet GetPMBZOfDHL(const TOLines& DHLHorOlines) = 0;
    virtual TOLines SectionOlines() const = 0;
    virtual void SetGJOlines(const TOLines& o) = 0;
    virtual void SetGGBLBZOlines(const TOLines& o) = 0;
    virtual TOLinesSet UpdataPMBZOfDHLAndGGLZ(const TOLines& DHLHorOlines, TOLinesSet& GGHorOlinesSet) = 0;
};

using TBaileySupportMaker = std::function<std::unique_ptr<IBaileySupportCalculation>()>;
// An empty maker unregisters.
void SetBaileySupportMaker(TBaileySupportMaker maker);
// A new calculation; TarvolaError while no maker is registered.
std::unique_ptr<IBaileySupportCalculation> NewBaileySupportCalculation();

// Reference page of the Bailey support's input tables.
inline constexpr int kBaileyTablesPage = 15;

// From the selected objects (their vertical lines the columns, the top edge
// of their horizontal lines the Bailey line): tables, elevation, transverse
// groups, plan and big cross beams appended, the selection removed. A
// refusal or a failing step leaves the page as it was.
void ConvertBaileyProfile(const TOLinesSet& selection);
// From the selected one-line objects (the column lines): the plan of the
// big cross beams with their columns, the selection replaced by it.
void ConvertBaileyBigCrossBeamPlan(const TOLinesSet& selection);
