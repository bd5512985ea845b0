#pragma once
// Small builders shared by the geometry tests.
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"

#include <initializer_list>

inline TLine Seg(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

inline TLine Arc(double x1, double y1, double x2, double y2, double cx, double cy, double r)
{
    TLine l = Seg(x1, y1, x2, y2);
    l.po = {cx, cy};
    l.r = r;
    return l;
}

inline TOLines Obj(std::initializer_list<TLine> lines)
{
    TOLines o;
    for (const TLine& l : lines)
        AppendLineToOlinesKeepZero(o, l);
    return o;
}

// Empties the page store and the shell state it touches.
inline void ResetPage()
{
    ClearMylinesStore();
    PageShell() = TPageShell{};
}
