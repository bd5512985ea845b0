#pragma once
// Building objects line by line, collecting objects into sets, bounding boxes,
// corners and edges of objects, and moving objects and sets.
// An empty object has no elements; its lines are elements 1..High. Sets hold
// their objects from element 1 on.
#include "kernel/LineBasics.h"
#include "records/PubTypes.h"

#include <algorithm>

// Bounding box of lines. With no contributing line: MinX = MinY = 1e30,
// MaxX = MaxY = -1e30.
struct TOlinesLimit
{
    double MinX = 1e30;
    double MinY = 1e30;
    double MaxX = -1e30;
    double MaxY = -1e30;

    void Include(const TOlinesLimit& o)
    {
        MinX = std::min(MinX, o.MinX);
        MinY = std::min(MinY, o.MinY);
        MaxX = std::max(MaxX, o.MaxX);
        MaxY = std::max(MaxY, o.MaxY);
    }
    bool IsEmpty() const { return MinX > MaxX; }
};

// ---- appending and copying lines ------------------------------------------
// AppendLineToOlines (drops lines shorter than 1e-6) and AppendLineToOlinesKeepZero
// come with the kernel (kernel/LineBasics.h).
void AppendLine3DToOlines(TOLines& o, const TLine& line); // drops lines whose ends agree in X, Y, Z (1e-4)
TOLines CreateOlinesFromLine(const TLine& line);
inline TOLines MakeOlinesFromLine(const TLine& line) { return CreateOlinesFromLine(line); }
inline TOLines LineToOlines(const TLine& line) { return CreateOlinesFromLine(line); }
void AppendOlinesLinesToOlines(const TOLines& o, TOLines& target);
void AppendOlinesSetToOlines(const TOLinesSet& s, TOLines& o);
TOLines MergeOlinesSetToOlines(const TOLinesSet& s);
inline TOLines MergeOlinesSetLines(const TOLinesSet& s) { return MergeOlinesSetToOlines(s); }
TOLines CopyOlinesLineRange(const TOLines& o, int a, int b);
TOLines GetOlinesWithLineInserted(const TOLines& o, const TLine& line, int k);
void InsertLineIntoOlines(TOLines& o, const TLine& line, int k);
void DeleteOlinesLine(TOLines& o, int k);
TLine GetOlinesLastLine(const TOLines& o);
TUserDefPoint GetOlinesStartPoint(const TOLines& o);
TUserDefPoint GetOlinesEndPoint(const TOLines& o);
TOLines SetOlinesTag1(int value, TOLines& o);
TOLines SetOlinesTag2(int value, TOLines& o);
TOLines SetOlinesGroupNumber(int value, TOLines& o);

// ---- appending objects to sets ------------------------------------------------
void AppendOlinesToSet(const TOLines& o, TOLinesSet& s); // skips an empty object
void AppendOlinesToSetKeepEmpty(const TOLines& o, TOLinesSet& s);
void AppendLineAsOlinesToSet(const TLine& line, TOLinesSet& s);
void AppendOlinesLinesAsOlinesToSet(const TOLines& o, TOLinesSet& s);
void AppendOlinesSetToSet(const TOLinesSet& source, TOLinesSet& target);

// ---- bounding box, corners and edges ----------------------------------------
TOlinesLimit GetLineLimit(const TLine& line);
TOlinesLimit GetOlinesLimit(const TOLines& o);
// Skips stored texts (tag1 999) and lines flagged deleted.
TOlinesLimit GetOlinesVisibleLimit(const TOLines& o);
TOlinesLimit GetOlinesSetVisibleLimit(const TOLinesSet& s);
TUserDefPoint GetOlinesBottomLeftPoint(const TOLines& o);
TUserDefPoint GetOlinesTopLeftPoint(const TOLines& o);
TUserDefPoint GetOlinesTopRightPoint(const TOLines& o);
TUserDefPoint GetOlinesBottomRightPoint(const TOLines& o);
TLine GetOlinesBottomLine(const TOLines& o);
TLine GetOlinesTopLine(const TOLines& o);
TLine GetOlinesLeftLine(const TOLines& o);
TLine GetOlinesRightLine(const TOLines& o);
TUserDefPoint GetOlinesBottomMidPoint(const TOLines& o);
TUserDefPoint GetOlinesTopMidPoint(const TOLines& o);
TUserDefPoint GetOlinesLeftMidPoint(const TOLines& o);
TUserDefPoint GetOlinesCenterPoint(const TOLines& o);
TUserDefPoint GetOlinesSetCenterPoint(const TOLinesSet& s);
TLine GetOlinesSetBottomLine(const TOLinesSet& s);
TLine GetOlinesSetTopLine(const TOLinesSet& s);
TUserDefPoint GetOlinesSetBottomLeftPoint(const TOLinesSet& s);
TLine GetOlinesVerMiddleLine(const TOLines& o);
// The same, from the extent of the object (GetOlinesLimit).
TLine GetVerMiddleLineOfLimit(const TOlinesLimit& l);
TLine GetOlinesCenterHorLine(const TOLines& o);
TUserDefPoint GetOlinesNearestEndPoint(const TOLines& o, const TUserDefPoint& p);

// ---- moving ---------------------------------------------------------------------
TOLines MoveOlinesByOffset(const TOLines& o, double dx, double dy);
// Both move the caller's set as well and return a copy of it.
TOLinesSet MoveOlinesSetByOffset(TOLinesSet& s, double dx, double dy);
TOLinesSet MoveOlinesSet(TOLinesSet& s, const TUserDefPoint& from, const TUserDefPoint& to);
TLine MoveLineToOlinesBottomMid(const TLine& line, const TOLines& o);

// ---- small builders -------------------------------------------------------------
TOLines GetLineBreakSymbolOlines(const TLine& line, double s);
QList<double> GetOlinesStartXSteps(const TOLines& o);
TLine GetLineFromPropertyText(const QString& text);
