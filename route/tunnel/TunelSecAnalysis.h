#pragma once
// Over- and under-break of a measured tunnel outline against its design
// contour. Every measured point gets its radial line, the perpendicular to the
// contour (taken as a route, "jimu=" 2), whose length is the over-break
// (outside the contour) or the under-break (inside). The measured outline is
// rebuilt in the contour's order and the areas between it and the contour
// are summed by side.
#include "records/PubTypes.h"

#include <QString>

// Line type of the drawn analysis (point circles, radial lines, labels).
inline constexpr int kTunnelAnalysisLineType = 9;
// Line type of the measured outline.
inline constexpr int kTunnelOutlineLineType = 8;

struct TTunelSecAnalysisArgs
{
    // One line per measured point: "L=" offset from the base point, "H="
    // elevation; line 1 also "DataFormat=".
    TOLines Measurement;
    // When not empty, the measured points in drawing coordinates, taken in
    // place of Measurement's offsets (Measurement still gives "DataFormat=").
    // The outline returned carries each point's "L=" and "H=" (the last line
    // also "L2=" and "H2=" for its end).
    QList<TUserDefPoint> Points;
    // Closed chain counter-clockwise from the middle of its bottom.
    TOLines Contour;
    TUserDefPoint BasePt;
    double DesignH = 0;
    double TextH = 0.6;
    bool IsShowSanDian = false;
    bool IsShowCQWRValue = true;
};

struct TTunelSecAnalysisResult
{
    // "MaxVC=", "MaxVQ=", "AvgVC=", "AvgVQ=", "SumAreaC=", "SumAreaQ=";
    // lsDeleted while no complete analysis was made.
    TLine Result;
    // Point circles, or radial lines with their value labels.
    TOLines ShowOlines;
    // The measured outline in the contour's order, the results in the page
    // name of its line 1; empty when no segment could be made (a single
    // point), and the caller then keeps its measured data.
    TOLines Outline;
};

// Throws TarvolaError when a measured value is not a number; errors of the
// route calculator pass through.
TTunelSecAnalysisResult TunelSecAnalysis(const TTunelSecAnalysisArgs& args);
