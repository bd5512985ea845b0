#pragma once
// The line store of the page shown in the drawing window: one array (kept in
// blocks, see records/LineBlocks.h) in which every object is a contiguous run
// of lines carrying its group number, objects in ascending group number (main
// thread only).
//
// Group look-ups search the ascending group numbers by bisection, so they do
// not depend on the size of the page. A group that has no lines (all of its
// lines were too short to enter the store) has first and last index 0.
#include "objects/GeoObjects.h"
#include "records/PubTypes.h"

// The store itself: Lines[0] unused, Lines[1..LineNumber] the page.
TLines& Mylines();
// Which page the store holds: the number changes each time the window puts
// a page (another one, or the same one read again) into the store.
quint64 MylinesPageSerial();
void NoteAnotherPageInMylines();

// The last index in use: LineNumber, or less when the array is shorter.
int GetLinesLastIndex(const TLines& lines);
// Calls f(first, last) for every run of lines of one group, in array order.
template <typename F>
void ForEachLinesRun(const TLines& lines, F f)
{
    const int n = GetLinesLastIndex(lines);
    int i = 1;
    while (i <= n) {
        const int group = lines.Lines[i].LineGroupXh;
        int e = i;
        while (e < n && lines.Lines[e + 1].LineGroupXh == group)
            ++e;
        f(i, e);
        i = e + 1;
    }
}
// Group ranges of any line array that keeps the store's order.
int GetLinesGroupFirstIndex(const TLines& lines, int group);
int GetLinesGroupLastIndex(const TLines& lines, int group);
// Store index of the last line of the object that holds line `index`.
int CalcuEndLineXh(int index);

// ---- counting and group ranges -------------------------------------------------
int GetMylinesLineCount();
int GetMylinesGroupCount();
int NewMylinesGroupNumber();
void IncMylinesLineCount();
int GetMylinesGroupFirstIndex(int group);
int GetMylinesGroupLastIndex(int group);

// ---- appending ------------------------------------------------------------------------
void AddLineToMylines(const TLine& line);
void AppendOlinesToMylines(const TOLines& o);
void AppendLineAsOlinesToMylines(const TLine& line);
int AddLineOfPointsToMylines(const TUserDefPoint& start, const TUserDefPoint& end, const TUserDefPoint& centre,
                             double r);
int AddLineDataToMylines(const TlineData& data);
int AddArcDataToMylines(const TarcData& data);
void AppendOlinesSetToMylines(const TOLinesSet& s);

// ---- deleting and clearing ------------------------------------------------------------
void ClearMylinesStore();
void DeleteLastLineOfLines(TLines& lines);

// ---- per-line accessors (index in 1..LineNumber) -------------------------------------
TLine GetMylinesLine(int index);
void SetMylinesLine(const TLine& line, int index);
TUserDefPoint GetMylinesLineStartPoint(int index);
TUserDefPoint GetMylinesLineEndPoint(int index);
TUserDefPoint GetMylinesLineCentre(int index);
double GetMylinesLineRadius(int index);
int GetMylinesLineGroupTag(int index);
void SetMylinesLineColor(int index, TColor color);
void SetMylinesLineUseType(int index, int kind);
void SetMylinesLineGroupTag(int index, int tag);
void SetMylinesLineTagD(int index, double tagD);
void SetMylinesLineStr(int index, const QString& text);
bool IsMylinesLineStraight(int index);
double GetMylinesArcAngle(int index);
TUserDefPoint GetMylinesArcMidPoint(int index);

// ---- selection ------------------------------------------------------------------------------
inline constexpr int kNoSelectedGroup = -10000000;
void SelectMylinesGroup(int group);
bool IsMylinesGroupSelected(int group);
int GetSelectedLinesCount();
int GetFirstSelectedLineIndex();
int GetSelectedOlinesCount();
int GetSelectedGroupNumber();
TOLines GetPickedOlinesOfMylines();
// Header tag1 = first index, tag2 = count; each line's ControlValue = its index.
// `o` is left as it was when the group has no lines.
void GetOlinesOfGroupFromLines(const TLines& lines, int group, TOLines& o);
TOLinesSet ExtractSelectedOlinesSetFromMylines();
TOLines GetLastOlinesOfMylines();

// ---- extents and visibility ------------------------------------------------------------
TOlinesLimit GetMylinesLimit();      // also stored as the page extent
TUserDefRect RefreshMylinesExtent(); // also stored as the page extent
bool IsLineInView(const TOLines& o);
bool IsLineVisible(const TLine& line);
void GetPointsRange(const TUserDefPoint& a, const TUserDefPoint& b, double& minX, double& maxX, double& minY,
                    double& maxY);
bool IsPointInBox(const TUserDefPoint& p, const TUserDefPoint& c1, const TUserDefPoint& c2);
bool IsSegmentInBox(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c1, const TUserDefPoint& c2);
bool IsLineInRect(const TLine& line, const TOLines& frame);
bool IsPointInRect(const TUserDefPoint& p, const TOLines& frame);
