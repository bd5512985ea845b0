#pragma once
// Bottom-slab tendons (family 3: an inclined anchor leg at each end of the
// spanned girder segments joined by a run parallel to the girder bottom)
// and mid-span bottom-slab tendons (family 2: the left leg and run mirrored
// about the middle of the spanned segments). Each leg runs from its anchor
// through a second point down to the run and meets it in a circular curve
// whose tangent length is the distance from that second point to the
// crossing. Failures throw TarvolaError with the user's message.
#include "records/PubTypes.h"

#include <QString>

extern const QString kMsgBottomTendonNoFramedSegment; // no framed segment under the tendon
extern const QString kMsgBottomTendonTooFewSegments;  // fewer than two spanned segments
extern const QString kMsgBottomTendonUnreasonable;    // a line of the result runs leftwards
extern const QString kMsgMidSpanTendonUnsymmetric;    // joints not the same on both sides

// Heights above the girder bottom (LH1, LH2, DH, RH1, RH2) and horizontal
// distances from the ends (LD1, LD2, RD1, RD2), in metres.
struct TBottomSlabTendonParams
{
    double LD1 = 0.5, LH1 = 0.75, LD2 = 1.361, LH2 = 0.373, DH = 0.15;
    double RD1 = 0.2, RH1 = 1.5, RD2 = 1.139, RH2 = 0.241;
};
// Depths below the girder top: V1 left anchor, V6 left second point, V3 the
// run at V2 from the left end, V4 right second point, V5 right anchor.
struct TTopRelativeParams
{
    double V1 = 0.5, V6 = 1.139, V2 = 1.139, V3 = 1.139, V4 = 1.139, V5 = 0.2;
};

// The segments crossed by the chord from the tendon's first point moved 0.1
// right to its last point moved 0.1 left.
TOLinesSet GetSegmentsUnderTendonChord(const TOLines& tendon, const TOLinesSet& segments);
// The girder segments a tendon spans, left to right: of the candidates (the
// framed segments) those crossed by the chord from the tendon's first point
// moved 0.1 right to its last point moved 0.1 left give a bounding box, and
// the candidates wholly inside it are ordered by their top-left corners.
// `crossedTopLength` receives the length of the top edge of the crossed
// segments' bounding box. Throws kMsgBottomTendonNoFramedSegment when none
// is crossed and `reportNoneCrossed`, kMsgBottomTendonTooFewSegments when
// fewer than two are spanned.
TOLinesSet GetSpannedBottomSegments(const TOLines& tendon, const TOLinesSet& candidates, bool reportNoneCrossed,
                                    double* crossedTopLength = nullptr);
// The bottom edge of each segment (its lowest line under the middle of its
// top edge, run left to right), in segment order.
TOLines GetGirderBottomChain(const TOLinesSet& orderedSegments);
// The distance between the lowest and the highest crossing of the vertical
// at x with the lines of the segments (0 where none crosses).
double GetGirderDepthAt(const TOLinesSet& segments, double x);

// The tendon chain (lines and arcs, no keys) over the ordered segments.
// Throws kMsgBottomTendonUnreasonable when a leg misses the girder or the run
// or a line of the result runs leftwards.
TOLines BuildBottomSlabTendonChain(const TOLinesSet& orderedSegments, const TBottomSlabTendonParams& p);
// Heights above the bottom from depths below the top (LD1, LD2, RD1, RD2 of
// `p` kept).
TBottomSlabTendonParams BottomParamsFromTopDepths(const TOLinesSet& segments, const TBottomSlabTendonParams& p,
                                                  const TTopRelativeParams& v);
// Depths below the top from heights above the bottom, rounded to 3
// decimals; V2 is half of `crossedTopLength`.
TTopRelativeParams TopDepthsFromBottomParams(const TOLinesSet& segments, const TBottomSlabTendonParams& p,
                                             double crossedTopLength);
// Writes "csCount=", "TYP=" 3 and the nine family keys on line 1, colour
// 255 on every line.
void SetBottomSlabTendonKeys(TOLines& tendon, const TBottomSlabTendonParams& p);

// The bottom-slab tendon over segments[Trunc(BeginE)] .. segments[Trunc(endE)]
// (1-based, given left to right): the chain with the default tendon data,
// the family keys and "TYP=" 3. Throws as the builder does, and
// kMsgBottomTendonTooFewSegments for fewer than two segments.
TOLines CreateBottomPsbOlines(double LD1, double LD2, double LH1, double LH2, double RD1, double RD2, double RH1,
                              double RH2, double DH, double BeginE, double endE, const TOLinesSet& BeamEleSegOlinesSet);

// The mid-span tendon over the segments crossed by the tendon's chord: the
// left leg (D1, LH1, D2, LH2) and the run DH above the bottom up to the
// vertical through the middle of the segments, followed by its mirror image.
// Throws kMsgBottomTendonTooFewSegments for fewer than two segments,
// kMsgMidSpanTendonUnsymmetric unless the joints on both sides of the middle
// are as many, kMsgBottomTendonUnreasonable for a leftward line.
// `leftRadius` receives the radius of the left curve.
TOLines BuildMidSpanTendonChain(const TOLinesSet& crossedSegments, double D1, double D2, double LH1, double LH2,
                                double DH, double& leftRadius);

// The side-span bottom-slab tendons over the segments (any order; laid left
// to right): with `outermostOnly` one tendon over all n segments; else on
// the left side span (radio 0) one over segments 1..k for k = 4..n, on the
// right (radio 1) one over k..n for k = 1..n − 3; none for n below 4. Each
// carries the default tendon data, the family keys, "DisH=" LH1, "DingW=" 1
// and "Radio=". Every tendon is built before any is returned: one running
// leftwards throws kMsgBottomTendonUnreasonable naming its segments.
TOLinesSet CreateSideSpanTendons(const TOLinesSet& segments, const TBottomSlabTendonParams& p, bool outermostOnly,
                                 int radio);
