#pragma once
// Conversions of drawn lines into loads and plane supports. Each takes the
// selected objects of the current page (a set: element 0 empty, each object
// with its page header), builds the new objects first and then replaces the
// sources in the page store, so a refusal leaves the page as it was. A selection without any object of
// one line is refused.
#include "records/PubTypes.h"

// Every selected object of exactly one line becomes a known concentrated
// load of magnitude |p| (kind 60, red); a negative p reverses the line so
// the arrow points the other way. Objects of more lines stay as they are.
// Returns the number of loads made.
int ConvertToKnownLoads(const TOLinesSet& selected, double p, double arrowSize);

// Every selected object of exactly one line becomes an unknown load (kind
// 60, black, "p=" 100). Objects of more lines (element models, drawn
// groups) are left unchanged: their first line alone cannot be the load.
int ConvertToUnknownLoads(const TOLinesSet& selected, double arrowSize);

// Plane hinge supports: tag 1 sliding, tag 2 fixed. Each selected object
// of exactly one line is replaced by a vertical support line of the given
// length hanging below its start point when another line of the page
// touches that point, else below its end point. Objects of more lines stay
// as they are. Returns the number of supports made.
int ConvertToPlaneSupports(const TOLinesSet& selected, double length, int tag);

// The selected vehicle live load (kind 64, the object of the first selected
// line) becomes one concentrated load per line with a positive wheel load
// "w1=".."w5=" (the first non-zero one); the live-load object is removed.
// Refuses any other object (raises the refusal).
bool ConvertLiveLoadToConcentratedLoads(const TOLinesSet& selected, double arrowSize);
