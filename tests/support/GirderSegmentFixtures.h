#pragma once
// Girder and pier segment objects for the segment tests, with end sections
// written as rectangles or boxes through the line-format double.
#include "EndSectionTextDouble.h"

#include "builders/GirderSegments.h"
#include "kernel/LineConstruct.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

// Closed outline of the rectangle with top-left corner (x, y).
inline TOLines RectOutline(double x, double y, double w, double h)
{
    const TUserDefPoint c[4] = {{x, y}, {x + w, y}, {x + w, y - h}, {x, y - h}};
    TOLines o{TLine()};
    for (int i = 0; i < 4; ++i)
        o.append(GetLineFromTwoPoint(c[i], c[(i + 1) % 4]));
    return o;
}

// A hollow box: outer w × h, a centred cell with walls t all round.
inline TOLines BoxOutline(double w, double h, double t)
{
    TOLines o = RectOutline(0, 0, w, h);
    o.append(RectOutline(t, -t, w - 2 * t, h - 2 * t).mid(1));
    return o;
}

// A segment of length len at top-left (x, 0), end heights hl and hr,
// element number dyh; with end-section outlines when both are given.
inline TOLines SegmentAt(double x, double len, double hl, double hr, int dyh, const TOLines& left = {},
                         const TOLines& right = {})
{
    QList<double> l(16, 0.3), r(16, 0.3);
    l[14] = hl;
    r[14] = hr;
    TOLines s = CreateEleSegOlines({x, 0}, l, r, 1, 2, len);
    SetLineValue(s[1], QStringLiteral("dyh="), dyh);
    if (left.size() > 1 && right.size() > 1)
        s[3].lineStr = TEndSectionTextService::Text(left, right);
    return s;
}

// A pier segment whose line 1 carries the given keys (e.g. "TYP=1DW1=4").
inline TOLines PierSegment(int dyh, const QString& keys)
{
    TLine l = GetLineFromTwoPoint({50, 0}, {50, -10});
    l.LineGroupUseType = kPierSegmentKind;
    l.lineStr = keys;
    SetLineValue(l, QStringLiteral("dyh="), dyh);
    return {TLine(), l};
}
