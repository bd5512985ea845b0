#pragma once
// The tendons (kind 1901) of a girder for its construction calculation:
// internal tendons over the main row of girder segments, external tendons in
// rectangles placed vertically by locating lines, and tendons drawn over
// parallel segment rows ("PX=") moved onto the main row; each knows the
// first and last element it runs over (tag1, tag2 of line 1). The tendon
// nodes go out as record lines mapped onto the route in plan.
#include "objects/GeoObjects.h"
#include "records/BoxSweep.h"
#include "records/PubTypes.h"

#include <QHash>
#include <QStringList>
#include <vector>

// The element numbers ("dyh=") of the segments holding xs + 0.1 and
// xe − 0.1, xs and xe the ends of the top edge of the tendon's bounding
// box; 0 when not found.
void GetPsbElementScope(int& beginE, int& endE, const TOLines& psbOlines, const TOLinesSet& eleOlinesSet);

// The segments of a girder indexed once for locating many tendons in it:
// each segment's box and element number ("dyh=") read once, the segments
// sorted along the girder. Answers as GetPsbElementScope and
// GetBridgeElementPosition over the same set, looking only at the segments
// near the tendon. The set must outlive the index and stay unchanged.
class TSegmentScopeIndex
{
public:
    explicit TSegmentScopeIndex(const TOLinesSet& eleOlinesSet);
    void Scope(int& beginE, int& endE, const TOLines& psbOlines) const;
    // The first segment of element number dyh; 0 when none.
    qsizetype Position(int dyh) const;

private:
    const TOLinesSet& m_segments;
    std::vector<TOlinesLimit> m_limits;
    std::vector<int> m_numbers;
    QHash<int, qsizetype> m_positions;
    TBoxSweep m_sweep;
    mutable std::vector<qsizetype> m_ids, m_more;
};
// Each tendon given the "SGB=" of the first stage-diagram tendon
// (`IsStageDiagramCopy` among stageTendons) with its "BJ="; unmatched ones
// keep theirs; empty when stageTendons holds no copy.
TOLinesSet GetPsbOlinesSetOfRealSGB(const TOLinesSet& tendons, const TOLinesSet& stageTendons);

struct TTendonCollection
{
    TOLinesSet result; // internal tendons, then the external set
    TOLinesSet outPsbOlinesSet;
    TOLinesSet InPsbOlinesSet;
    TOlinesSetSet BeamSegOlinesSetSet; // one ordered row per "PX=", increasing
    TOLinesSet CopyInPsbOlineesSet;    // internal tendons before their scope is set
};
// All tendons of the girder of the page (its objects in page order) on the
// main row.
TTendonCollection GetNeededPsbOlinesSetForConstructionCalculation(const TOLinesSet& page);

// The node records of the collected tendons (each node and the end of the
// last line, which gets "END=1"), then one stage-data record per tendon.
// The elevation X is taken as chainage lich0·1000 + m0 + lenDis (line 1 of
// stakeOlines) from the top-left corner of the segment set along the route
// (kind 1605); a node lies "PJ=" along the stake line there, or at its end.
// Without a route the stake line at a node rises at its X to Y 0, as the
// stake lines of the segment joints do. Throws TarvolaError when a node lies
// off the route.
QStringList BridgePsbOlinesSetProcessing(const TTendonCollection& tendons, const TOLines& stakeOlines,
                                         const TOLinesSet& eleSegOlinesSet, const TOLines& route);
