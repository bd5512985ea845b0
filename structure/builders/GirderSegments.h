#pragma once
// Variable-depth girders: the side view of one segment (kind 95) with the
// fifteen dimensions of its end sections, the readers of those end
// sections, and the curved bottom or top line of a girder made from its
// straight segment line by a parabolic or circular offset.
#include "records/PubTypes.h"

#include <QList>

// Items 1..15 of left and right are the section dimensions d1..d15 / r1..r15
// (item 0 unused).
TOLines CreateEleSegOlines(const TUserDefPoint& p, const QList<double>& left, const QList<double>& right, double t1,
                           double t2, double t3);
// End-section arrays of 18 items (0 unused): d14 (less (2·d4 + d10)/2 · t2/100
// when "LG=" is 1), d10, d7, d13, d4, d1, d11, d12, d6, d8, d2, d5, d9, t1,
// d15, t2, d3.
QList<double> GetEleSegLeftSecData(const TOLines& segment);
QList<double> GetEleSegRightSecData(const TOLines& segment);

// The segment lines moved perpendicular to the girder by a parabola or an
// arc: over the whole span (0 at both ends, x at mid-span), or over a half
// (negative half: 0 at the start, x and level at the end; positive half the
// mirror). A positive x moves to the left of the girder's direction. The
// arc routines throw TarvolaError when the arc cannot be made; x = 0 gives
// the segments unmoved.
void GetParabolicOffsetOlinesFullSpan(const TOLines& segments, TOLines& result, double x);
void GetParabolicOffsetOlinesNegativeHalf(const TOLines& segments, TOLines& result, double x);
void GetParabolicOffsetOlinesPositiveHalf(const TOLines& segments, TOLines& result, double x);
void GetArcOffsetOlinesFullSpan(const TOLines& segments, TOLines& result, double x);
void GetArcOffsetOlinesNegativeHalf(const TOLines& segments, TOLines& result, double x);
void GetArcOffsetOlinesPositiveHalf(const TOLines& segments, TOLines& result, double x);

// Every segment of the set rebuilt as its mirror image about `axis`: the
// mirrored top-right corner becomes the new top-left corner, the end
// sections change sides, "t1=".."t3=" stay, the marks "CB=", "lq=", "HLD=",
// "Zero=", "Side=", "sgb=", "dyh=" and "SegL=" are copied and the end
// dimensions ("Height=", "TopH=", "BtmH=", "WebW=" and their twins ending
// in 1) change places. Keys the source lacks stay out of the copy.
TOLinesSet GetMirrorSegOlinesSet(const TLine& axis, const TOLinesSet& segments);
// The same for one segment; empty for an object of fewer than two lines.
TOLines GetMirrorEleSegOlines(const TLine& axis, const TOLines& segment);
// The segments ordered from left to right by the top-left corners of their
// bounding boxes; of segments whose corners lie within 1e-4 of each other
// only the first in the input order remains.
TOLinesSet GetArrangedEleOlinesSet(const TOLinesSet& segments);
