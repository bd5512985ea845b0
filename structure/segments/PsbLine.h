#pragma once
// Vertical bending curves of prestressing tendons: from a table of line
// elements, from tendon bending tables pasted as text, and as typical
// symmetric web tendons. Each can be made as geometry (the tendon geometry
// object, kind 1891, or plain lines) or as a tendon object (kind 1901).
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QList>
#include <QStringList>

inline constexpr TColor kPsbCurveColor = 0x008000;  // green
inline constexpr TColor kPsbWebColor = 0xFF0000;    // blue
inline constexpr TColor kPsbTendonColor = 0x0000FF; // red

struct TPsbElement
{
    double W = 0; // horizontal offset of the element's end from its start
    double H = 0; // vertical offset
    double R = 0; // radius, 0 for a straight element; positive turns clockwise
};

// The element curve from basePt: straight elements run by (w, h); an arc
// starts where the last straight element (or the 10 long lead line ending
// at basePt) ends, its centre |r| square to that line (to its right for a
// positive r), ending (w, h) from its start, its radius field -r.
// Symmetry 1 appends the mirror about the vertical through the start,
// reversed; 2 the mirror about the vertical through the end, as it runs.
// Kind 1891, green, "Count=" on line 1 and "TYP=" 0 with symmetry 2.
TOLines CreatePsbElementCurve(const TUserDefPoint& basePt, const QList<TPsbElement>& rows, int symmetry);
// The symmetric element curve of CreatePsbElementCurve as one chain from end
// to end, as a tendon object must run: symmetry 1 the mirrored half first,
// symmetry 2 the mirrored half turned round after the curve; line 1 keeps
// the curve's keys. Other curves come back as they are.
TOLines PsbElementCurveAsChain(const TOLines& curve, int symmetry);

// The curves of the tendon bending tables in the text ("钢束竖弯信息"
// followed by "X(m)" and "[1]" lines, data "?X,Y,R" up to the next "信息"):
// legs between the points with arcs of radius R at the interior points,
// plain lines (arcs red). Numbers are read by the number parser.
TOLinesSet ParsePsbCurvesFromText(const QStringList& lines);

// The web tendon at s0 from V1..V6; with half only the three lines from s0
// to its right end, "d1=".."d6=" on line 1.
TOLines CreatePsbWebCurve(const TUserDefPoint& s0, const double v[6], bool half);

// Made a tendon object with an empty tendon record, red.
void MakePsbTendon(TOLines& o);
