#pragma once
// A drawn balanced-cantilever girder of 20 segments (1 m high, end sections
// 6 × 1 rectangles through the line-format double) on two single pier
// columns of two segments each, as the segment tests number and stage it:
//
//   segment  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20
//   HLD      3  3  2  0  0  1  1  0  0  2  0  0  1  1  0  0  2  3  3  3
//
// Closures are 2 long, the others 3; the columns stand under the joints
// 6|7 and 13|14, each of a 5 m upper and a 5 m lower segment.
#include "GirderSegmentFixtures.h"

#include <QList>

inline const QList<int> kCantileverTypes = {3, 3, 2, 0, 0, 1, 1, 0, 0, 2, 0, 0, 1, 1, 0, 0, 2, 3, 3, 3};

inline double CantileverSegmentX(int i) // top-left X of segment i (1-based)
{
    double x = 0;
    for (int k = 1; k < i; ++k)
        x += kCantileverTypes[k - 1] == 2 ? 2 : 3;
    return x;
}

inline TOLinesSet CantileverGirderSegments()
{
    const TOLines sec = RectOutline(0, 0, 6, 1);
    TOLinesSet s{TOLines()};
    for (int i = 1; i <= 20; ++i) {
        const double len = kCantileverTypes[i - 1] == 2 ? 2 : 3;
        TOLines o = SegmentAt(CantileverSegmentX(i), len, 1, 1, 0, sec, sec);
        SetLineValue(o[1], QStringLiteral("HLD="), kCantileverTypes[i - 1]);
        s.append(o);
    }
    return s;
}

// A pier segment: its axis from (x, top) down to (x, top - h).
inline TOLines PierSegmentAt(double x, double top, double h)
{
    TLine l = GetLineFromTwoPoint({x, top}, {x, top - h});
    l.LineGroupUseType = kPierSegmentKind;
    return {TLine(), l};
}

// Lower segments first, so that the numbering must order them.
inline TOLinesSet CantileverPierSegments()
{
    TOLinesSet s{TOLines()};
    for (int joint : {7, 14}) {
        const double x = CantileverSegmentX(joint);
        s.append(PierSegmentAt(x, -6, 5));
        s.append(PierSegmentAt(x, -1, 5));
    }
    return s;
}
