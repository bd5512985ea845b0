#pragma once
// Construction helper over one straight segment: parallels, end ticks, half
// ticks, extensions, equal parts and projections. THlLine returns the bare
// two-point records, TLineObject full lines with the default attributes.
// pt1 is the start (the "left end"), pt2 the end (the "right end"); left is
// the counter-clockwise side of the direction pt1→pt2.
#include "kernel/KernelTypes.h"

class TCanvas;

class THlLine
{
public:
    TlineData lineData;

    void LineInitial(const TlineData& data) { lineData = data; }
    // Loads the start and end of a line (X, Y).
    void ForceGeneralLineDataToLineData(const TLine& line);

    TlineData GetHorizontalLine() const;
    TlineData GetStraightenLine() const;
    TlineData GetVerticalLine() const;
    // Parallel at distance dis: to the left when clockWise is false, to the right when true.
    TlineData GetParalellLine(bool clockWise, double dis) const;
    // Perpendicular tick of the given length centred on the start (end), from left to right.
    TlineData GetRadiusLineAtLeftEnd(double length) const;
    TlineData GetRadiusLineAtRightEnd(double length) const;
    TUserDefPoint GetLineMiddlePoint() const;
    // From the end point, the inward direction turned by +90° (clockWise
    // false) or −90° (true), of the given length.
    TlineData GetHalfRadiusLineAtLeftEnd(bool clockWise, double length) const;
    TlineData GetHalfRadiusLineAtRightEnd(bool clockWise, double length) const;
    // Lengthened beyond the start (end); a negative length shortens.
    TlineData GetExtendedLineAtLeftEnd(double length) const;
    TlineData GetExtendedLineAtRightEnd(double length) const;
    // Lengthened at both ends; the helper keeps the start-lengthened segment.
    TlineData GetExtendedLine(double leftL, double rightL);
    // Part `segment` (from 1) of segmentCount equal parts.
    TlineData GetSegmentLine(int segment, int segmentCount) const;
    // The three other sides of the rectangle of height rectH on the segment's left.
    void GetRectangleLeftLine(TlineData& leftLine, TlineData& rightLine, TlineData& paraLine, double rectH) const;
    // The given length about the same middle.
    TlineData ChangeLineAccordingLength(double length) const;
    double GetLineAngle() const;
    double GetLineLx() const;
    double GetLineLy() const;
    double GetLineLength() const;
    // The centred part ratio × length; changes the loaded segment as GetExtendedLine does.
    TlineData GetShringeLineData(double ratio);
    // Draws the segment (drawing coordinates) with the canvas's pen, pixels
    // rounded halves to even, and mirrors it to AutoCAD while that is on.
    void ShowLine(TCanvas& canvas) const;
    // The same for a segment held in screen coordinates.
    void ShowViewerLine(TCanvas& canvas) const;
};

class TLineObject
{
public:
    TlineData lineData;

    void LineInitial(const TlineData& data) { lineData = data; }
    void ForceGeneralLineDataToLineData(const TLine& line);

    TLine GetHorizontalLine() const;
    TLine GetStraightenLine() const;
    TLine GetVerticalLine() const;
    TLine GetParalellLine(bool clockWise, double dis) const;
    TLine GetRadiusLineAtLeftEnd(double length) const;
    TLine GetRadiusLineAtRightEnd(double length) const;
    TUserDefPoint GetLineMiddlePoint() const;
    TLine GetHalfRadiusLineAtLeftEnd(bool clockWise, double length) const;
    TLine GetHalfRadiusLineAtRightEnd(bool clockWise, double length) const;
    TLine GetExtendedLineAtLeftEnd(double length) const;
    TLine GetExtendedLineAtRightEnd(double length) const;
    TLine GetExtendedLine(double leftL, double rightL);
    TLine GetSegmentLine(int segment, int segmentCount) const;
    void GetRectangleLeftLine(TLine& leftLine, TLine& rightLine, TLine& paraLine, double rectH) const;
    TLine ChangeLineAccordingLength(double length) const;
    double GetLineAngle() const;
    double GetLineLx() const;
    double GetLineLy() const;
    double GetLineLength() const;
    TLine GetShringeLineData(double ratio);
    // The segment as a selected line of width 1 with the given group number and kind.
    TLine CreateOneStraightLine(int objectXh, int lineGroupUseType) const;
    // Draws the segment (drawing / screen coordinates) with the canvas's pen.
    void ShowLine(TCanvas& canvas) const;
    void ShowViewerLine(TCanvas& canvas) const;

private:
    THlLine geometry() const;
};

// Writes the start and end of `line` into the numeric property text of
// `target` as "pt1x=", "pt1y=", "pt2x=", "pt2y=".
void SetPtKeysOfLine(TLine& target, const TLine& line);
// The straight line from ("pt1x=", "pt1y=") to ("pt2x=", "pt2y=") of the
// line's numeric property text, with default attributes.
TLine GetLineFromPtKeys(const TLine& line);
