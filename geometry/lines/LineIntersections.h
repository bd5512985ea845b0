#pragma once
// Where drawn lines meet: segment with segment, segment with arc, arc with
// arc, a line with every line of an object or with the selected lines of the
// shown page; and cleaning of the resulting point arrays. Point arrays are
// used from index 1; an empty result has no elements.
// The infinite-line crossing is GetExtendedLinesIntersection (kernel).
#include "records/PubTypes.h"

// The crossing of the two lines, kept only when it lies on both segments.
TPointsSet GetSegmentsIntersection(const TLine& a, const TLine& b);
// Where segment s meets arc or circle c: 0, 1 (tangent) or 2 points.
TPointsSet GetLineArcIntersectionPoints(const TLine& s, const TLine& c);
// Where two arcs or circles meet: 0, 1 (touching) or 2 points. Arcs of one
// circle meet at the ends of each that lie on the other.
TPointsSet GetArcsIntersectionPoints(const TLine& c1, const TLine& c2);
TPointsSet GetLinesIntersectionPoints(const TLine& a, const TLine& b);
// Over the lines of the object not geometrically equal to line; repeats once.
TPointsSet GetLineOlinesIntersectionPoints(const TLine& line, const TOLines& o);

// A line's box (an arc's with its circle's) and the margin beyond which no
// line can meet it: a line's crossing points lie within 1e-4 of its box.
struct TLineBox
{
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    double Pad = 0;
    // False when a bound is not a number or infinite: such a box meets all.
    bool Finite = false;
};
TLineBox GetLineBox(const TLine& l);
// Whether the boxes come within their margins of each other: lines whose
// boxes do not have no crossing.
inline bool MayCross(const TLineBox& a, const TLineBox& b)
{
    if (!a.Finite || !b.Finite)
        return true;
    const double pad = a.Pad + b.Pad;
    return a.MinX - pad <= b.MaxX && b.MinX - pad <= a.MaxX && a.MinY - pad <= b.MaxY && b.MinY - pad <= a.MaxY;
}

// The crossings of one line gathered over other lines, one at a time, as
// GetLineOlinesIntersectionPoints gathers them over an object's lines:
// adding an object's lines in order gives its result.
class TLineCrossings
{
public:
    explicit TLineCrossings(const TLine& line);
    // With the line's box (GetLineBox) at hand.
    TLineCrossings(const TLine& line, const TLineBox& box);
    void Add(const TLine& other, TPointsSet& out) const;
    // The same, with other's box at hand.
    void Add(const TLine& other, const TLineBox& box, TPointsSet& out) const;
    // As Add, for a line whose box is known to meet the line's (MayCross).
    void AddNear(const TLine& other, TPointsSet& out) const;

private:
    const TLine& line_;
    TLineBox box_;
};
// Over the selected lines of the shown page.
TPointsSet GetSelectedLinesIntersectionPoints(const TLine& line);

TPointsSet RemoveSamePoints(const TPointsSet& p);
TPointsSet GetNoSamePointsSet(const TPointsSet& p);
TPointsSet RemovePointFromPoints(const TPointsSet& p, const TUserDefPoint& q);
