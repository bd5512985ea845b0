#pragma once
// Tendons designed as a lead line: a polyline through turning points whose
// inner corners are rounded by tangent arcs. Builds the element chain (lines
// and arcs, "csCount=" lines, "LineCount=" 0) from turning points or from the
// length and direction of each lead line, and turns a stored chain back into
// its lead line with each corner at the crossing of its neighbouring lines,
// so that rebuilding it gives the same chain.
#include "records/PubTypes.h"

#include <QList>
#include <QString>

// A turning point of the lead line: position, fillet radius at it (0: a
// sharp corner); z and ls are carried along and not used.
struct TUserDefPoint4
{
    double x = 0, y = 0, z = 0, r = 0, ls = 0;
};

// One lead line given by its length, its direction in degrees counter-
// clockwise from the X axis and the fillet radius at its end.
struct TLeadLineRow
{
    double L = 0, angle = 0, r = 0;
};

// Lines shorter than this are dropped from a lead line.
inline constexpr double kLeadLineMinLength = 1e-4;
// Radii up to this are sharp corners.
inline constexpr double kLeadLineMinRadius = 1e-5;

// The lead lines joining the turning points (kind 1901, "r1=" / "r2=" the
// radii of their start and end corners; repeated points dropped, the first
// "r1=" and the last "r2=" 0), line 1 with "LineCount=". `rounded` tells
// whether any inner corner has a radius.
TOLines GetLeaderLineEgobject(const QList<TUserDefPoint4>& points, bool& rounded);
// The lead lines from `base`, one per row; rows of zero length move nothing.
// `rounded` tells whether any row has a radius.
TOLines GetLeaderLineOfRows(const QList<TLeadLineRow>& rows, const TUserDefPoint& base, bool& rounded);

// Throws TarvolaError naming the first lead line whose corner arcs do not fit
// on it: the tangent lengths R·tan(Δ/2) at its two ends together reach its
// length, or a rounded corner folds back on itself.
void CheckLeadLineFillets(const TOLines& lead);
// The element chain of a lead line: its fillets checked and built, every line
// kind 1901, "csCount=" the number of lines and "LineCount=" 0. Empty for an
// empty lead line.
TOLines BuildTendonChain(const TOLines& lead);

// The tendon of the turning points / rows (its chain; no tendon data):
// empty when the points give no line; a radius that does not fit throws.
TOLines CreatePrestresedSteelBundleOlinesI(const QList<TUserDefPoint4>& points);
TOLines CreatePrestresedSteelBundleOlinesIII(const QList<TLeadLineRow>& rows, const TUserDefPoint& base);

// The lead line of a stored tendon: a tendon holding its lead line
// ("LineCount=" above 0) as it is; a chain with its arcs removed and each
// corner at the crossing of the lines beside the arc, the arc's radius in
// "r2=" of the line before and "r1=" of the line after. Line 1 keeps every
// key of the tendon's line 1 (its own radii rewritten), "LineCount=" the
// number of lead lines and "csCount=" 0.
TOLines GetTendonLeadLine(const TOLines& tendon);
// The turning points of a lead line (its starts and last end) with the
// radius of the corner at each (0 at both ends).
QList<TUserDefPoint4> GetLeadLineTurnPoints(const TOLines& lead);
// The rows of a lead line: length, direction in degrees in (-90, 270] and
// the "r2=" radius of each line.
QList<TLeadLineRow> GetLeadLineRows(const TOLines& lead);
// A direction in degrees brought into -90 to 270: above 270 less 360.
double ListedLeadLineAngle(double degrees);
