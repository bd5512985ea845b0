#pragma once
// Moving and trimming a group of tendons drawn one above the other against a
// framed vertical reference line: positioning at each tendon's distance from
// the girder top or bottom, centring, left and right alignment, mirroring,
// and cutting or lengthening the ends.
#include "records/PubTypes.h"

// Messages of the tools.
extern const QString kMsgPositionNoVertical; // positioning: no or several vertical lines
extern const QString kMsgAlignNoVertical;    // alignment: no or several vertical lines
extern const QString kMsgNoGirderSegment;    // no girder segment on the page
extern const QString kMsgVerticalMissesGirder;
extern const QString kMsgVerticalCrossesGirderOnce;
extern const QString kMsgTendonNotCrossedOnce;
extern const QString kMsgCutBeyondEndLine;
extern const QString kMsgCutVerticalEndLine;

// The one vertical line among the objects (1-based set) that consist of a
// single line whose ends have the same X; throws `message` when there is
// none or more than one.
TLine GetReferenceVerticalLine(const TOLinesSet& lines, const QString& message);

// Each tendon moved along the vertical so that its crossing with it lies
// "DisH=" above the girder bottom ("DingW=" not 0) or below the girder top
// ("DingW=" 0) there; `girder` holds the girder segments' lines. Throws
// TarvolaError (the messages above) and places nothing when the vertical
// misses the girder, crosses it once, or a tendon is not crossed exactly once.
TOLinesSet PositionTendons(const TOLinesSet& tendons, const TLine& vertical, const TOLines& girder);

// Tag 0 centres the top edge of each tendon's box on the vertical, 100 puts
// its left end, 200 its right end there; 300 mirrors the tendon about the
// vertical (reversed, the tendon's text staying on line 1).
TOLinesSet AlignTendons(const TOLinesSet& tendons, const TLine& vertical, int tag);

// The start of line 1 (left) or the end of the last line (right) moved to
// where the line's extension meets the vertical d to the right of that
// point: a positive d shortens the left end and lengthens the right end.
// Throws kMsgCutBeyondEndLine when the end line would fold back, and
// kMsgCutVerticalEndLine when it is vertical.
TOLinesSet CutTendons(const TOLinesSet& tendons, double d, bool left);
