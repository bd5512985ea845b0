#pragma once
// Replacing and deleting objects in a line array by the header that taking
// them out wrote, filters of lines and objects by kind or flag, setters on all
// lines of an object, the filter of repeated stake lines, and random ids.
#include "records/PubTypes.h"

// ---- line arrays --------------------------------------------------------------------
// Without the lines tag1..tag1+tag2-1 named by the object's header; later lines
// move down one group. A header that names no range of `lines` changes nothing.
void DeleteOlinesFromMylines(const TLines& lines, const TOLines& o, TLines& result);
// Appends the object's lines as a new group; the result also becomes the page
// store, with its extent computed anew.
void AppendOlinesToLinesAsGroup(const TLines& lines, const TOLines& o, TLines& result);
void ReplaceOlinesInMylines(const TLines& lines, const TOLines& o, TLines& result);
void ReplaceOlinesInMylinesAndRefresh(const TLines& lines, const TOLines& o, TLines& result);
void ExtractLinesOfUseTypeFromLines(const TLines& lines, int kind, TOLines& o);
void ExtractLinesOfUseTypeRangeFromLines(const TLines& lines, int low, int high, TOLines& o);
bool IsLineUseTypeInRange(const TLine& line, int low, int high);

// ---- objects of the current page ------------------------------------------------------
void ExtractOlinesSetByUseTypeFromActivePage(int kind, const QString& key, TOLinesSet& s);
void ExtractOlinesSetExceptUseTypeFromActivePage(int kind, TOLinesSet& s);
// Deletes the text objects (kind 110) of the page whose left-edge midpoint is
// the point (within 1e-4).
void DeleteTextOlinesAtPoint(const TUserDefPoint& p);

// ---- lines of one object -----------------------------------------------------------
void SetOlinesUseType(TOLines& o, int kind);
void SetOlinesColor(TOLines& o, TColor color);
void SelectOlines(TOLines& o);
void GetShownLinesOfOlines(const TOLines& o, TOLines& shown);
void ExtractNumberedLines(const TOLines& o, TOLines& numbered);
void ClearSameStakeLines(TOLines& o);
void DeleteRepeatedLinesOfOlines(const TOLines& o, TOLines& result);
int GetRandomId();
