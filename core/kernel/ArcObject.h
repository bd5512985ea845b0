#pragma once
// Construction helper over one circular arc: concentric offsets, radial and
// half ticks at the ends, extensions and cuts along the circle, equal
// sub-arcs, tangent, chord and radius lines. THlArc returns the bare records,
// TArcObject full lines (straight ones with the default attributes, arcs
// also marked selected). pt1 is the start ("left end"), pt2 the end ("right
// end"); left and right are the sides of the direction of travel.
#include "kernel/KernelTypes.h"

class TCanvas;

class THlArc
{
public:
    TarcData arcData;

    void ArcInitial(const TarcData& arc) { arcData = arc; }

    TlineData GetHorizontalLine() const;
    TlineData GetVerticalLine() const;
    // Concentric arc with both ends moved dis to the left (clockWise false) or right.
    TarcData GetParalellArc(bool clockWise, double dis) const;
    // Radial tick of the given length centred on the start (end), from left to right.
    TlineData GetRadiusLineAtLeftEnd(double length) const;
    TlineData GetRadiusLineAtRightEnd(double length) const;
    TarcData GetMoveArc(double dx, double dy) const;
    TlineData GetLeftArcRadiusLine() const;
    TlineData GetRightArcRadiusLine() const;
    TlineData GetArcLeftRadiusLine() const { return GetLeftArcRadiusLine(); }
    TlineData GetArcRightRadiusLine() const { return GetRightArcRadiusLine(); }
    TlineData GetHalfRadiusLineAtLeftEnd(bool clockWise, double length) const;
    TlineData GetHalfRadiusLineAtRightEnd(bool clockWise, double length) const;
    // Lengthened along the circle by the arc length `length` beyond the start
    // (end); a negative length shortens.
    TarcData GetExtendedLineAtLeftEnd(double length) const;
    TarcData GetExtendedLineAtRightEnd(double length) const;
    TarcData GetSegmentLine(int segment, int segmentCount) const;
    // Cut back by the arc length dis at the end (start), or at both ends.
    TarcData GetParalellCutedLineAtRightEnd(double dis) const;
    TarcData GetParalellCutedLineAtLeftEnd(double dis) const;
    TarcData GetParalellCutedLineAtTwoEnd(double leftDis, double rightDis) const;
    TlineData GetStraightenLine() const;
    double GetArcLineLength() const;
    double GetArcLineAlfa() const;
    TlineData GetArcLeftTangentLine() const;
    TlineData GetArcRightTangentLine() const;
    TlineData GetArcChordLine() const;
    TUserDefPoint GetArcTangentPt() const;
    TUserDefPoint GetArcChordPt() const;
    TUserDefPoint GetArcMiddlePt() const;
    // Draws the arc through the AutoCAD-mirroring arc renderer; a full circle
    // (start and end within 1e-6) is drawn whole.
    void ShowArc(TCanvas& canvas) const;

private:
    // A point one unit from the end along the tangent, inward: forward along
    // the travel at the start, backward at the end.
    TUserDefPoint inwardPoint(bool atStart) const;
};

class TArcObject
{
public:
    TarcData arcData;

    void ArcInitial(const TarcData& arc) { arcData = arc; }

    TLine GetHorizontalLine() const;
    TLine GetVerticalLine() const;
    TLine GetParalellArc(bool clockWise, double dis) const;
    TLine GetRadiusLineAtLeftEnd(double length) const;
    TLine GetRadiusLineAtRightEnd(double length) const;
    TLine GetMoveArc(double dx, double dy) const;
    TLine GetLeftArcRadiusLine() const;
    TLine GetRightArcRadiusLine() const;
    TLine GetArcLeftRadiusLine() const { return GetLeftArcRadiusLine(); }
    TLine GetArcRightRadiusLine() const { return GetRightArcRadiusLine(); }
    TLine GetHalfRadiusLineAtLeftEnd(bool clockWise, double length) const;
    TLine GetHalfRadiusLineAtRightEnd(bool clockWise, double length) const;
    TLine GetExtendedLineAtLeftEnd(double length) const;
    TLine GetExtendedLineAtRightEnd(double length) const;
    TLine GetSegmentLine(int segment, int segmentCount) const;
    TLine GetParalellCutedLineAtRightEnd(double dis) const;
    TLine GetParalellCutedLineAtLeftEnd(double dis) const;
    TLine GetParalellCutedLineAtTwoEnd(double leftDis, double rightDis) const;
    TLine GetStraightenLine() const;
    double GetArcLineLength() const;
    double GetArcLineAlfa() const;
    TLine GetArcLeftTangentLine() const;
    TLine GetArcRightTangentLine() const;
    TLine GetArcChordLine() const;
    TUserDefPoint GetArcTangentPt() const;
    TUserDefPoint GetArcChordPt() const;
    TUserDefPoint GetArcMiddlePt() const;
    // Draws the arc with the canvas's arc call, pixels rounded halves to even.
    void ShowArc(TCanvas& canvas) const;

private:
    THlArc geometry() const;
};
