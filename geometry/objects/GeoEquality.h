#pragma once
// Equality of lines and objects, repeated and covered lines, and whether a
// point or a line lies on an object.
#include "records/PubTypes.h"

// Objects are equal when they have the same length and lines of the same
// index are equal; two empty objects are equal.
bool IsGeometricSameOlines(const TOLines& a, const TOLines& b);
bool IsSameOlinesWithProperty(const TOLines& a, const TOLines& b);
bool IsOlinesInSet(const TOLines& o, const TOLinesSet& s);
bool HasRepeatedOlinesInSet(const TOLinesSet& s);
void DeleteOlinesFromSet(TOLinesSet& s, const TOLines& o);
void DeleteOlinesSetItem(TOLinesSet& s, int k);

bool IsLineInOlines(const TLine& line, const TOLines& o);
void DeleteLineFromOlines(TOLines& o, const TLine& line);
void DeleteGeometricSameLineFromOlines(TOLines& o, const TLine& line);
void AppendNoSameLineToOlines(const TLine& line, TOLines& o);
void AppendNoSamePropertyLineToOlines(const TLine& line, TOLines& o);
TOLines MergeOlinesSetNoSameLines(const TOLinesSet& s);
TOLines RemoveRepeatedLinesOfOlines(const TOLines& o);
// Flags the covered straight lines deleted in the caller's object and returns
// the lines not flagged.
TOLines DeleteOlinesCoveredLines(TOLines& o);
void ReplaceOlinesLineByControlValue(TOLines& o, const TLine& line);
void DeleteOlinesCircles(TOLines& o);
void MarkOlinesCirclesUnused(TOLines& o);

bool IsPointOnOlines(const TUserDefPoint& p, const TOLines& o);
bool IsPointOnOlinesSet(const TUserDefPoint& p, const TOLinesSet& s);
bool IsOlinesEndPoint(const TUserDefPoint& p, const TOLines& o);
// With two or more covering lines both warn ("警告：有重合的单元线段，计算有误")
// and answer empty / false.
TOLines GetOlinesLineCoveringLine(const TLine& line, const TOLines& o);
bool IsLineCoveredByOlines(const TLine& line, const TOLines& o);
