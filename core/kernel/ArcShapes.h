#pragma once
// Small shapes built from lines: arcs through three points or on a chord,
// fillets between two lines and the vertex of an arc; cross marks; a closed
// band along a line; the edges of an object's box; cross lines at the ends
// of a line; three-line arrow heads; and helpers that grow an object. Lines
// made from points carry the default attributes of GetLineFromTwoPoint.
#include "kernel/KernelTypes.h"

enum TArrowStyle
{
    asArrow,
    asDot
};

// Drawing settings of an arrow; the head builders read length, width, angle and Pt.
struct TArrowData
{
    double length = 0;
    double width = 0;
    double angle = 0;
    TColor color = 0;
    TColor filledColor = 0;
    TArrowStyle ArrowStyle = asArrow;
    bool isTwoEnd = false;
    QString text;
    TUserDefPoint textPt;
    TUserDefPoint Pt;
};

// The arc p1→p3 through p2 (r < 0 when it turns clockwise); the straight line
// p1→p3 when the three points are one. Raises TarvolaError for three
// distinct points on one line.
TLine CreateArcByThreePoints(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3);
// The arc p→q of signed radius r, its centre left of p→q for r > 0; the
// straight line for r = 0. Raises TarvolaError when |r| is below half the chord.
TLine CreateArcByChordAndRadius(const TUserDefPoint& p, const TUserDefPoint& q, double r);
// The fillet of radius rho between two lines that start at the same corner.
// Raises TarvolaError when the lines make no angle.
TLine GetFilletArcOfTwoLines(const TLine& line1, const TLine& line2, double rho);
// Crossing of the end tangents of an arc up to a half circle. Raises
// TarvolaError for a half circle, whose end tangents never meet.
TUserDefPoint GetArcVertexPoint(const TLine& arc);

// Four lines from p to p + (−x, −x), (x, x), (−x, x), (x, −x).
TOLines GetDiagonalCrossOlines(const TUserDefPoint& p, double x);
// The same with arms of length d.
TOLines GetCrossMarkOlines(const TUserDefPoint& p, double d);
// [·, left side, right side, start cap, end cap] of a band of width w.
TOLines GetLineBandOlines(const TLine& line, double w);
// Top, bottom, left and right edge of the object's bounding box.
TOLines GetOlinesBoundLines(const TOLines& o);
// A line of length x across the start (end), from the left to the right side.
TLine GetStartCrossLine(const TLine& line, double x);
TLine GetEndCrossLine(const TLine& line, double x);

// [·, Pt→L, Pt→R, L→R]: a head with its tip at Pt and its base `length`
// away in the direction `angle`.
TOLines GetArrowHeadOlines(const TArrowData& d);
TOLines GetArrowHeadOlinesAtStart(const TLine& line, TArrowData d);
TOLines GetArrowHeadOlinesAtEnd(const TLine& line, const TArrowData& d);

// A new object with the line appended (no length filter).
TOLines AddLineToOlines(const TOLines& o, const TLine& line);
// As AddLineToOlines: an empty object also becomes [·, line].
TOLines ConcatLineToOlines(const TOLines& o, const TLine& line);
// The line inserted as element k (1..n) of an object of length n; an empty
// object becomes [·, line] for k = 1. Raises EArgumentOutOfRange for another k.
TOLines InsertLineToOlines(const TLine& line, int k, const TOLines& o);
// The lines of the object other than the line's geometric twins.
TOLines RemoveSameLineFromOlines(const TLine& line, const TOLines& o);
// The segments of a polyline laid end to end along +X from point 1.
TOLines UnfoldPointsAlongX(const TPointsSet& points);
// Every point turned by degrees about the point 10 left of point 1; points
// within 1e-4 of one already collected are left out.
TPointsSet RotatePointsAboutFirstPoint(const TPointsSet& points, double degrees);
