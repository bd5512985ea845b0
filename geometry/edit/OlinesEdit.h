#pragma once
// Small operations on the lines of one object (split it, pick or drop lines
// by a line, a key or a shape, round its corners, set a key, kind or text on
// every line, copy element properties between two drawings of one frame,
// split a compound object, chain connected lines), the helpers that move
// objects between the shown page and the rest of the program, and the
// explode command. "In place" routines write into the caller's object or set.
#include "records/PubTypes.h"

#include <QString>

#include <functional>

class TCanvas;

// ---- splitting and picking lines -----------------------------------------------------------
// One one-line object per line, in line order.
TOLinesSet SplitLinesToOlinesSet(const TOLines& o);
inline TOLinesSet SplitOlinesToOlinesSet(const TOLines& o) { return SplitLinesToOlinesSet(o); }
// In place: the lines lying on the line (both ends on it) move to the result.
TOLines SeparateOlinesLinesOnLine(const TLine& line, TOLines& o);
void DeleteOlinesLinesOnLine(const TLine& line, TOLines& o);
inline void RemoveOlinesLinesOnLine(const TLine& line, TOLines& o) { DeleteOlinesLinesOnLine(line, o); }
TOLines ExtractOlinesCircles(const TOLines& o);
// The lines whose both ends lie left of the line's start.
TOLines GetOlinesLinesLeftOfLine(const TOLines& o, const TLine& line);
// In place: the lines whose number key is within 1e-7 of value move to the result.
TOLines SplitOlinesLinesByValue(TOLines& o, const QString& key, double value);
// The object cut at its crossings without the pieces running from line A to line B.
TOLines DeleteOlinesPiecesBetweenLines(const TOLines& o, const TLine& a, const TLine& b);
// The chain of lines through a point where exactly two lines meet, as
// polyline lines (kind 31, texts and arrows kept); empty otherwise. An empty
// object leaves result as passed.
void CreateChainOlinesFromPoint(const TOLines& o, const TUserDefPoint& p, TOLines& result);
// The members of a compound object, member k holding the lines with "GP=" k
// (rounded), each line's "GP=" set to 0; an object whose last line has
// "GP=" 0 is its own only member. Lines whose number is 0, negative or above
// that of the last line are never left out: numbers above it get members of
// their own, lines without a number one more member after the numbered ones.
TOLinesSet SplitCompoundOlines(const TOLines& o);

// ---- shaping lines -------------------------------------------------------------------------
// In place: every line given the length about its own midpoint.
TOLines SetOlinesLinesLength(TOLines& o, double length);
TOLines GetOlinesWithFillets(const TOLines& o);
// Fillet arcs of radius "r2=" (of the first line of each pair) between
// consecutive lines; pairs without a radius stay as they are.
TOLines InsertFilletArcsIntoOlines(const TOLines& o);

// ---- values on all lines (in place) ---------------------------------------------------------
void SetOlinesLinesValue(TOLines& o, const QString& key, double value);
void SetOlinesSetLinesValue(TOLinesSet& s, const QString& key, double value);
void SetOlinesSetLinesValueOfUseType(TOLinesSet& s, int kind, const QString& key, double value);
// Every line of every object gets the kind, except text and arrow lines.
void SetOlinesSetUseType(int kind, TOLinesSet& s);
void SetOlinesLinesBraceText(TOLines& o, const QString& text);
void SetOlinesLinesAngleBracketText(TOLines& o, const QString& text);

// ---- element and structure helpers -----------------------------------------------------------
// The target with each not yet copied line ("JY=" 0) that a source line
// covers rewritten with that source line's properties ("!=" 3 and 5 swapped
// when they run opposite ways) and "JY=" 1. Success when every source line
// found its line; otherwise the result is empty.
TOLines CopyElementPropertiesToSameLines(const TOLines& source, const TOLines& target, bool& success);
// The number of a tendon's first element (an index into the element lines);
// the structure library installs the reader.
using TTendonFirstElementReader = std::function<int(const TOLines& tendon)>;
void SetTendonFirstElementReader(TTendonFirstElementReader reader);
bool HasTendonFirstElementReader();
// The nearly horizontal element lines (below 10 or above 355 degrees) under
// the tendon moved onto its first element; empty without a reader or when
// the first element is not one of the element lines.
TOLines GetElementLinesUnderTendon(const TOLines& elements, const TOLines& tendon);
// The node number of the first line through the point (tag1 at its start,
// else tag2); 0 when no line passes through it.
int GetNodeNumberAtPoint(const TUserDefPoint& p, const TOLines& o);
int GetOlinesMaxNodeNumber(const TOLines& o);
// For bridge and culvert structures and railway foundation templates, the
// "org=" 1 lines and their origin point; other kinds give the object itself
// and leave the point as passed.
void GetStructureOriginOlines(const TOLines& o, TOLines& result, TUserDefPoint& point);

// ---- the shown page ------------------------------------------------------------------------------
// Each line back at the store index held in its ControlValue (which is reset
// to 0); lines naming no store line are skipped and store lines keep their
// group. The page extent is computed anew.
void WriteOlinesBackToMylines(const TOLines& o);
// Every line appended as an object of its own; the first marks the page changed.
void AppendOlinesLinesAsOlinesToMylines(const TOLines& o);
void AppendOlinesLinesToMylinesAsOlines(const TOLines& o);
void ResetMylines();
void AppendOlinesSetAsNewPage(const TOLinesSet& s);
// Lines 2 to the last drawn in pen mode copy; the pen's colour, width and style are kept.
void DrawOlinesLinesAfterFirst(TCanvas& canvas, const TOLines& o);
// Fits the shown page into its window and sets its text size to 13 pixels.
void ZoomAllAndResetFontSize();

// The explode command: the selected objects become plain one-line objects
// (texts stay two-line objects; route and table kinds stay whole), appended
// at the end of the page.
void ExplodeSelectedOlines();
// The wheel loads of a vehicle object (kind 7752 with "TYP=" 1); installed by
// the library that knows vehicles. Without it such objects stay whole.
using TVehicleWheelLoadsProvider = std::function<TOLines(const TOLines& vehicle)>;
void SetVehicleWheelLoadsProvider(TVehicleWheelLoadsProvider provider);
