#pragma once
// Editing polylines: objects whose lines follow each other end to start,
// straight lines and arcs mixed. Positions along a polyline are distances
// from its start along its lines; a point on no line has position -100.
// Arcs stay arcs through every edit.
#include "records/PubTypes.h"

// Position of p along the polyline (-100 when p lies on no line).
double GetPositionOfPointOnPolyline(const TUserDefPoint& p, const TOLines& o);
TOLines GetOlinesPartBetweenTwoPoints(const TOLines& o, const TUserDefPoint& p1, const TUserDefPoint& p2);
// The part from the start to p and the part from p to the end.
void SplitOlinesAtPoint(const TUserDefPoint& p, const TOLines& o, TOLines& first, TOLines& second);
TOLines CutOlinesBetweenTwoPoints(const TOLines& o, const TUserDefPoint& p1, const TUserDefPoint& p2);
// The lines from the one holding the left point to the one holding the right
// point, cut there. Raises its message when a point lies on no line; gives the polyline unchanged when the left point's line comes after
// the right point's.
TOLines TrimOlinesToTwoPoints(const TUserDefPoint& p1, const TUserDefPoint& p2, const TOLines& o);
// Contact shown in the trim warning.
QString& PolylineSupportAddress();
// First line lengthened by d before its start, last line by d beyond its end.
TOLines ExtendOlinesEnds(TOLines& o, double d);
// Side of the polyline (lengthened by 40 at both ends) on which p lies.
bool IsPointBesideExtendedOlines(const TUserDefPoint& p, TOLines& o);
TOLines GetReversedOlines(const TOLines& o);
TOLines GetReversedTransitionOlines(const TOLines& o);
// Every arc replaced by the corner where the tangents at its ends cross (a
// half circle or more: by its midpoint); the radius kept as "r2=" on the line
// before and "r1=" on the line after.
TOLines RemoveOlinesFilletArcs(const TOLines& o);
// Runs of consecutive straight lines in one direction merged into one line.
TOLines MergeOlinesCollinearLines(const TOLines& o);
// The run starting with line (at index a) and its number of lines.
TOLines GetOlinesCollinearRun(const TLine& line, int a, const TOLines& o, int& count);
TLine GetOlinesChordLine(const TOLines& run);
// Offset sideways by d (to the left for d > 0) with mitred corners.
TOLines OffsetOlines(TOLines& o, double d);
