#pragma once
// The geometric steps of the trim, extend and array commands: a picked point
// projected onto a line or arc, a line cut at one point keeping the part away
// from the pick, the piece between the two cut points around a pick removed,
// reversed arcs, candidate points off a line, and rectangular arrays of an
// object on the shown page.
#include "records/PubTypes.h"

// Straight: the foot of the perpendicular on the line through L; curved: the
// point at L's radius from its centre towards P (L's start when P is the
// centre).
TUserDefPoint GetNearestPointOnLineOrArc(const TUserDefPoint& P, const TLine& L);
// The part of L on the other side of the cut point C from the pick P.
TLine TrimLineAtPoint(const TUserDefPoint& C, const TUserDefPoint& P, const TLine& L);
// L's object on the shown page with L replaced by what remains once the piece
// between the cut points (from index 1) around the pick is removed. A pick
// exactly at a cut point removes the piece that begins there (after the last
// cut: the piece to L's end), so the object never loses the whole line.
TOLines TrimLineBetweenCutPoints(const TLine& L, const TPointsSet& C, const TUserDefPoint& P);
TLine GetReversedArc(const TLine& L);
// The points of Q (from index 1) that do not lie on L, in order.
TPointsSet GetPointsNotOnLine(const TPointsSet& Q, const TLine& L);
// The most lines one array may add to the shown page.
inline constexpr qint64 kMaxArrayLines = 1000000;
// Appends m·n − 1 copies of O to the shown page: columns w apart, rows h
// apart, the grid turned by theta degrees about the start of O's first line.
// Throws TarvolaError, before anything is added, when the copies would hold
// more than kMaxArrayLines lines.
void ArrayOlinesInMylines(const TOLines& O, int m, int n, double theta, double h, double w);
