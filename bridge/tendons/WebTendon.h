#pragma once
// Web tendons (family 1): a horizontal run below the girder top, centred
// over a pier, an inclined leg dropping to an anchor at each end and a bend
// of one radius at each corner; built from the run's half length and the
// legs' sizes, from the web-tendon element parameters, or from the bend
// angle over a local run of girder segments. With the lookups that place a
// tendon over the girder segments (kind 95): by element number, by
// construction step and the local run a tendon spans.
#include "records/PubTypes.h"

#include <QString>

extern const QString kMsgWebTendonAngle; // a bend angle that is not above 0

// The web tendon centred on the middle of the top edge of psbOlines'
// bounding box, its run Z1 below `topY` (the girder top), X1 each side of
// the centre, each leg X2 long and Z2 deep, the bends of radius R. Empty
// when a line would run leftwards; a radius that does not fit throws.
TOLines CreateWebPsbOlines(const TOLines& psbOlines, double topY, double Z1, double X1, double Z2, double X2, double R);
// The web tendon of the element parameters a, b, c, h1, h2, r of the web
// tendon curve started Z below `topY` over the middle of psbOlines.
TOLines CreateWebPsbOlinesII(const TOLines& psbOlines, double topY, double a, double b, double c, double h1, double h2,
                             double r, double Z);
// The web tendon over the local segments: anchors HorDis inside their ends,
// run topH below `topY`, legs dropping Z2 at the bend angle ang (degrees).
// `basePt` receives the middle of the run. Throws kMsgWebTendonAngle for
// ang <= 0; empty when a line would run leftwards.
TOLines GetPsbOlinesByAngle(double ang, double HorDis, double topH, double R, double Z2,
                            const TOLinesSet& SelectedEleSegOlinesSet, const TOLines& psbOlines, double topY,
                            TUserDefPoint& basePt);

// The first segment whose rounded "dyh=" is dyh; empty when none.
TOLines GetBridgeElementOlines(int dyh, const TOLinesSet& allEleOlinesSet);
// The position (1-based) in the set of the first segment whose rounded
// "dyh=" is dyh; 0 when none.
qsizetype GetBridgeElementPosition(int dyh, const TOLinesSet& allEleOlinesSet);
// The segment of construction step sgb nearest the zero point on its left
// (the first one right of it when the left has none), scanning from the
// first segment up to the first one right of the zero point; for step 0
// the scan also ends at a step-0 segment within 18 of it. Empty when none
// matched.
TOLines GetEleSegOlinesBySegNumber(int sgb, const TUserDefPoint& ZeroMidPt, const TOLinesSet& allEleOlinesSet);
// The segment at position beginE (1-based) and the segments after it up to
// the next of the same step ("sgb=" not 0), or as long as their step is 0.
TOLinesSet GetLocalBeamSegOlinesSet(qsizetype beginE, const TOLinesSet& beamEleSegOlinesSet);

// The web tendons of a group: those of `tendons` with "TYP=" 1 (only when
// the edited tendon has "TYP=" 1) lying wholly inside the bounding box of
// the segments, with a corner radius on line 1, and crossed exactly once by
// the vertical through the middle of the edited tendon; shortest first.
TOLinesSet GetSelectedwebPsbOlinesSet(const TOLines& edited, const TOLinesSet& tendons, const TOLinesSet& segments);
