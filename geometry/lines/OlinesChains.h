#pragma once
// Chains of lines: loose lines ordered into one end-to-end chain or route,
// closed loops taken out of a pool, dangling lines dropped, polylines
// developed into a straight line, lines divided into equal pieces, and point
// arrays ordered from left to right.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <functional>

// The object split at its crossings, repeated lines removed, then cleared of
// every line with a free end until nothing more goes.
TOLines RemoveOlinesDanglingLines(const TOLines& o);
// The lines in one end-to-end chain; empty when they branch or fall apart.
// An empty object leaves chain as it was.
void GetArrangedConnectedOlines(const TOLines& o, TOLines& chain);
void GetArrangedRouteOlines(const TOLines& o, TOLines& chain);
bool IsArrangedOlinesWithoutArcs(TOLines& o);
// Takes the closed loop starting with startLine out of pool. Without a closed
// loop, loop is empty and pool is left exactly as it was given.
void ExtractClosedLoopOfLine(const TLine& startLine, TOLines& pool, TOLines& loop);
void GetClosedLoopOfOlines(const TOLines& o, TOLines& loop);
bool IsOlinesStraightChain(TOLines& o);
// Chain from the left edge of the bounding box, each line left to right; the
// walk ends at a branch, a free end, or a line already in the chain.
void GetChainedOlinesFromLeft(const TOLines& o, TOLines& chain);
bool IsRouteLikeOlines(const TOLines& o);
// The circular curve of radius R between two lines meeting at a vertex, as
// one route element. The route library puts its curve builder here when it
// starts; without it the plain fillet arc is used.
using TCircularCurveBuilder = std::function<TLine(const TLine& line1, const TLine& line2, double R)>;
TCircularCurveBuilder& CircularCurveBuilder();
// Every inner vertex k (2..n, joining lines k - 1 and k) rounded with a
// circular curve of radius radii[k], joined by straight lines into a route.
// A vertex without a radius (1e-5 or less): the message, and route empty.
void FilletOlinesWithCircularCurves(const TOLines& polyline, const QList<double>& radii, TOLines& route);
void UnfoldOlinesToStraight(const TOLines& o, TOLines& unfolded);
void DivideLineEqually(const TLine& line, int n, TOLines& pieces);
void GetEqualPartOfLine(const TLine& line, int i, int n, TLine& piece);
void GetOlinesFirstPoint(const TOLines& o, TUserDefPoint& p);
void GetOlinesLastPoint(const TOLines& o, TUserDefPoint& p);
void GetLastLineOfOlines(const TOLines& o, TLine& line);
// Points from left to right (equal X in given order), repeats (1e-4) once.
// An empty array leaves sorted as it was.
void GetArrangedNoSamePointsSet(const TPointsSet& points, TPointsSet& sorted);
void GetReversedPointsSet(const TPointsSet& points, TPointsSet& reversed);
