#pragma once
// The display tables and extreme results of the element object prepared
// last (one per process, main thread). Calculations read the maxima of a
// solved model right after PrepareInternalForceDiagramData, without drawing.
#include "records/PubTypes.h"

#include <array>
#include <vector>

using TForceRows = std::vector<std::array<double, 7>>; // [element][1..6]
using TSpanRows = std::vector<std::array<double, 10>>; // [element][1..9]

struct TFrameDisplayState
{
    TForceRows ForceTable;            // Ni, Qi, Mi, Nj, Qj, Mj as prepared for diagrams
    TForceRows DisplacementTable;     // "d1=".."d6="
    TForceRows DisplacementTableCopy; // independent copy
    // Moment diagrams: the moment at the nine inner tenths of each element
    // whose own loads bend it between its ends ("mq1=".."mq9=" added to the
    // line between the end moments), in the diagram sign; HasSpan marks them.
    TSpanRows SpanTable;
    std::vector<char> HasSpan;
    int FdIndex = 0;
    double DiagramExtreme = 0;
    double DiagramHeight = 0;
    int ElementMark = 0;
    int TxType = 0;
    int FdMark = 0;
    int ExtremeElement = 0;
    double DiagramMax = -1e30;
    double DiagramMin = 1e30;
    double MaxM = -1e20, MaxQ = -1e20, MaxN = -1e20, MaxU = -1e20, MaxV = -1e20;
};

TFrameDisplayState& FrameDisplayState();

// Fills the state from the element object (display keys of line 1, results
// of every line); the object is not changed. The moment extremes take in the
// moments inside the elements.
void PrepareInternalForceDiagramData(const TOLines& eleOlines);
// Signed extremes of column 1 (N), 2 (Q) or 3 (M) over the rows in the
// diagram sign (N -Ni/+Nj, Q +Qi/-Qj, M -Mi/+Mj) into DiagramMax and
// DiagramMin, the row of the largest magnitude into ExtremeElement; returns
// that magnitude. Column 0 or out of range: 0, the state unchanged.
double GetInternalForceColumnExtremes(int column, const TForceRows& rows);
// The largest resultant joint translation sqrt(u^2 + v^2) at either end over
// the rows (columns 1, 2 and 4, 5); 0 for no rows.
double GetMaxResultantDisplacement(const TForceRows& rows);
