#pragma once
// Page helpers of the segment dialog tests: frames drawn around segments and
// the page's objects of a kind in reading order.
#include "GirderSegmentFixtures.h"

#include "objects/GeoObjects.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"

#include <algorithm>

// A rectangle frame (kind of a drawn frame) from (x1, y1) to (x2, y2).
inline TOLines Frame(double x1, double y1, double x2, double y2)
{
    TOLines o = RectOutline(x1, y2, x2 - x1, y2 - y1);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kRectangleKind;
    return o;
}

// The page's objects of a kind from left to right, then from top down.
inline TOLinesSet OfKind(int kind)
{
    TOLinesSet out;
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kind))
        if (o.size() > 1)
            out.append(o);
    std::stable_sort(out.begin(), out.end(), [](const TOLines& a, const TOLines& b) {
        const TOlinesLimit p = GetOlinesLimit(a), q = GetOlinesLimit(b);
        return p.MinX != q.MinX ? p.MinX < q.MinX : p.MaxY > q.MaxY;
    });
    return out;
}
