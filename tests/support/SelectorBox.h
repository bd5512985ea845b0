// An object selector drawn as a rectangle: its four sides, and the type of
// the objects it selects on the first.
#pragma once

#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

inline TOLines SelectorBox(double x0, double y0, double x1, double y1, int type = 1)
{
    TOLines o{TLine()};
    const TUserDefPoint p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
        TLine side;
        side.SetPoint(0, p[i]);
        side.SetPoint(1, p[(i + 1) % 4]);
        side.LineGroupUseType = kObjectSelectorKind;
        o.append(side);
    }
    SetLineValue(o[1], QStringLiteral("selectObjectType="), type);
    return o;
}
