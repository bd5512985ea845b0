#pragma once
// Bottom-slab tendons (family 3) given by the anchor and a bend angle at
// each end, as the second bottom-slab table of the tendon form lists them:
// the bend angles measured from a tendon's anchor points, the heights of
// the points one metre beyond the anchors, and the tendon rebuilt with each
// bend drawn as 8 chords of a circle of the given radius. Segments are
// given ordered left to right and picked by 1-based position. Failures
// throw TarvolaError with the user's message.
#include "records/PubTypes.h"

// Heights above the bottom of the points LD2 (RD2) beyond the anchors along
// legs falling at ang1 (ang2) degrees.
void CalculateLH2RH2OfBottomPsbOlines(double& LH2, double& RH2, double ang1, double ang2, double LD1, double LH1,
                                      double RD1, double RH1, double LD2, double RD2, const TOLines& leftEleSegOlines,
                                      const TOLines& RightEleSegOlines, const TOLinesSet& BeamEleSegOlinesSet);

// The bend angles (degrees, 3 decimals) of the legs through the anchor
// (Ld1, Lh1) and the point (ld2, lh2) beyond it, in the segments at beginE
// and endE. With autoAdjust, an anchor in a cantilever-cast segment becomes
// 12° at 0.6 from its end, one in a side straight segment 30° at its end
// and 1.6 high, and the anchor height of any other the bottom slab's
// thickness plus 0.28. A distance ld2 or rd2 of 0 is refused.
void CalculateAngleOfBottomPsbOlines(double& ang1, double& ang2, double& Ld1, double& Lh1, double ld2, double lh2,
                                     double& rd1, double& rh1, double rd2, double rh2, int beginE, int endE,
                                     const TOLinesSet& beamEleSegOlinesSet, bool autoAdjust);

// The tendon over the segments at positions Trunc(BeginE) .. Trunc(endE):
// legs from the anchors (LD1, LH1 / RD1, RH1) through the points one metre
// beyond them, a run DH above the girder bottom, each bend 8 chords of
// radius R; red, the default tendon data and the family keys.
TOLines CreateBottomPsbOlinesByAngle(double LD1, double LH1, double ang1, double RD1, double RH1, double ang2,
                                     double DH, double BeginE, double endE, double R,
                                     const TOLinesSet& BeamEleSegOlinesSet);
