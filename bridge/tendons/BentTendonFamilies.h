#pragma once
// Three standard tendon shapes rebuilt from a few dimensions: the
// negative-moment tendon over a pier (family 1, "TYP=" 1), the bent-up
// tendon hung from the top corners of the segments it spans (family 4) and
// the other tendon of the same kind with a second bend radius (family 5).
// Each is three lead lines whose shared corners are rounded ("r1=" / "r2=")
// and turned into a tendon chain (kind 1901, "csCount=", "LineCount=" 0).
// Lengths in metres. Failures throw TarvolaError with the user's message.
#include "records/PubTypes.h"

#include <QString>

extern const QString kMsgBentTendonTooFewSegments; // fewer than two spanned segments

struct TNegativeMomentTendonParams
{
    double Z1 = 1, X1 = 1, X2 = 1, Z2 = 1, R1 = 1;
};
struct TBentUpTendonParams
{
    double LW1 = 1, LH1 = 0.5, LW2 = 3, LH2 = 2.5, midW = 3, RW1 = 1, RH1 = 0.5, R = 5;
};
struct TOtherTendonParams
{
    double LW1 = 0, LH1 = 0.2, LW2 = 3, LH2 = 3, midW = 3, RW1 = 0, RH1 = 3, R = 6, R1 = 6;
};

// The negative-moment tendon about the middle M of `reference` raised by
// `previousZ1` (the girder top there) and lowered by p.Z1: a run from
// M − X1 to M + X1 and legs dropping Z2 over X2 at both ends, the corners
// rounded with R1. Throws the fillet message when R1 does not fit and the
// unreasonable-data message when a line runs leftwards.
TOLines BuildNegativeMomentTendonChain(const TLine& reference, double previousZ1, const TNegativeMomentTendonParams& p);
// The top corner of a segment at the left or right edge of its bounding
// box: the highest crossing of that edge with the segment's lines.
TUserDefPoint GetSegmentTopCorner(const TOLines& segment, bool left);
// The bent-up tendon over segments ordered left to right (at least two):
// A = TL + (LW1, −LH1), B = A + (LW2, −LH2), C = B + (midW, 0),
// D = TR + (−RW1, −RH1); corners B and C rounded with R.
TOLines BuildBentUpTendonChain(const TOLinesSet& orderedSegments, const TBentUpTendonParams& p);
// The other tendon: A = TL + (LW1, −(LH1 + LH2)), B = A + (LW2, LH2),
// C = B + (midW, 0), D = TR + (−RW1, −(LH1 + RH1)); corner B rounded with R,
// corner C with R1.
TOLines BuildOtherTendonChain(const TOLinesSet& orderedSegments, const TOtherTendonParams& p);
// The girder segments crossed by any line of the tendon, ordered left to
// right; throws kMsgBentTendonTooFewSegments for fewer than two.
TOLinesSet GetSegmentsCrossedByTendon(const TOLines& tendon, const TOLinesSet& segments);
// The segments crossed by the chord along the top edge of the tendon's
// bounding box, both ends moved 0.1 inwards, ordered left to right; throws
// kMsgBentTendonTooFewSegments for fewer than two.
TOLinesSet GetSegmentsUnderTendonTopChord(const TOLines& tendon, const TOLinesSet& segments);
