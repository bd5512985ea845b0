#pragma once
// The query layer over objects: picking objects out of a set, the shown page
// (the page line store), one stored page or all pages of the open project by
// kind, number key, flag key, text tag or geometry; deleting objects by kind,
// value or a line they hold; writing objects gathered from all pages back to
// their pages; keeping sets free of repeated objects.
//
// Conventions of every routine here:
// - sets are 1-based (element 0 holds no object); an empty result is an empty
//   set, never one holding only element 0;
// - the kind of an object is the LineGroupUseType of its line 1;
// - a number key is read from line 1 in the numeric form (missing: 0);
// - a flag key is read from line 1's lineStr in the delimited form: a number
//   is true unless 0, "True"/"False" in any case, any other text and a
//   missing key count as true;
// - an integer key is the delimited number (default 0) truncated toward zero;
// - pages are numbered from 1; objects gathered from several pages carry
//   their page number in the ControlValue of their header (element 0);
// - results keep the order of the source and share the object arrays of the
//   input; inputs change only where a routine says "in place".
#include "records/PubTypes.h"

#include <QString>

// ---- the keys of an object's line 1 -------------------------------------------------
bool GetOlinesFlagValue(const TOLines& o, const QString& key);
int GetOlinesIntValue(const TOLines& o, const QString& key);

// ---- filters over a given set ----------------------------------------------------------
TOLinesSet GetOlinesSetOfUseType(int kind, const TOLinesSet& s);
TOLinesSet ExtractOlinesSetOfUseType(const TOLinesSet& s, int kind);
// Number key rounded to 4 decimals (halves to even) equal to value.
TOLinesSet FilterOlinesSetByValue(const TOLinesSet& s, const QString& key, double value);
// The lines (not objects) of one object whose number key, rounded to 4 decimals, equals value.
TOLines GetOlinesLinesOfValue(const TOLines& o, const QString& key, double value);
// Line 1's angle-bracket text equal to text, letter case ignored.
TOLinesSet GetOlinesSetByAngleBracketText(const TOLinesSet& s, const QString& text);
TOLinesSet GetOlinesSetIntersectingOlines(const TOLines& o, const TOLinesSet& s);
// The objects of s without a geometric equal in other.
TOLinesSet GetOlinesSetExceptOlinesSet(const TOLinesSet& s, const TOLinesSet& other);

// ---- the shown page ----------------------------------------------------------------------
TOLinesSet GetMylinesOlinesSetOfUseTypeWithFlag(int kind, const QString& key);
TOLinesSet GetMylinesOlinesSetOfUseTypeByInt(int kind, const QString& key, int n);
// The objects that have a line through the point.
TOLinesSet GetMylinesOlinesSetAtPoint(const TUserDefPoint& p);
// Appends each object unless an object equal in lines and properties already
// passes through the start of its line 1 (the paste command).
void PasteOlinesSetToMylines(const TOLinesSet& s);
// The first object through the point that is not equal (properties included)
// to o; empty when none.
TOLines GetMylinesOtherOlinesAtPoint(const TUserDefPoint& p, const TOLines& o);
// The object of the kind whose bounding-box centre is nearest to that of o
// (of equal distances the first on the page); empty when none.
TOLines GetNearestOlinesOfUseTypeToOlines(const TOLines& o, int kind);
// The object with the highest group number; empty on an empty page.
TOLines GetMylinesLastOlines();
// Rebuilds the page from the objects of the other kinds, in page order.
void DeleteMylinesOlinesOfUseType(int kind);

// ---- stored pages and all pages --------------------------------------------------------
// For the page being edited a stored page holds the state of the last store.
TOLinesSet GetPageOlinesSetOfUseTypeWithFlag(int page, int kind, const QString& key);
// The stored set of the first page whose name equals name (case counts);
// result is left as passed when no page has the name.
void GetPageDataByName(const QString& name, TOLinesSet& result);
// Stores the shown page first, then gathers the objects of the kind of pages
// 1 to the page count, page by page, with their page number in the header.
TOLinesSet GetAllPagesOlinesSetOfUseType(int kind);
// On every page removes the objects of the kind whose number key equals
// value. The shown page is stored first and shown again afterwards, so its
// unstored edits are kept and the deletion is what it shows.
void DeleteAllPagesOlinesOfUseTypeByValue(int kind, const QString& key, double value);
// Each object of s replaces the object of its page (header page number) that
// it is geometrically equal to (the last such object of s wins); every page is
// stored back and the shown page shown again.
void WriteOlinesSetBackToPages(const TOLinesSet& s);

// ---- deleting from a set (in place) ----------------------------------------------------
void DeleteOlinesOfUseTypeFromSet(TOLinesSet& s, int kind);
// Number key equal to value exactly (no rounding).
void DeleteOlinesSetByValue(TOLinesSet& s, const QString& key, double value);
// The objects holding a line geometrically equal to line.
void DeleteOlinesOfLineFromSet(const TLine& line, TOLinesSet& s);
void DeleteOlinesOfLineOnPageFromSet(const TLine& line, TOLinesSet& s, int page);

// ---- building sets -------------------------------------------------------------------------
void AppendOlinesToSetIfGeometricNew(const TOLines& o, TOLinesSet& s);
void AppendOlinesToSetIfNew(const TOLines& o, TOLinesSet& s);
// The set without geometric repeats, the first occurrence kept. The caller's
// set is left unchanged. An object whose line 1 has tag1 999 (a hidden store
// line) is neither compared nor returned.
TOLinesSet DeleteRepeatedOlinesFromSet(const TOLinesSet& s);
// Appends a copy of a non-empty set (the first append gives length 2).
void AppendOlinesSetToSetSet(const TOLinesSet& s, TOlinesSetSet& sets);
