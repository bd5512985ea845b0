#pragma once
// The route the cross-section dialog tests put on the shown page: a straight
// of 200 running north from (0, 0) and a level vertical section at h.
#include "alignment/VerticalSectionP.h"

#include "pagestore/PageLineStore.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <utility>

inline TLine Seg(double x1, double y1, double x2, double y2)
{
    TLine l;
    l.ControlValue = 1;
    l.SetPoint(0, {x1, y1});
    l.SetPoint(1, {x2, y2});
    return l;
}

inline void PutRouteOnPage(double h = 100)
{
    TLine r = Seg(0, 0, 0, 200);
    SetLineValue(r, QStringLiteral("tcType="), 49);
    SetLineValue(r, QStringLiteral("segCount="), 1);
    r.LineGroupUseType = 1605;
    AppendOlinesToMylines({TLine(), r});
    TOLines pts{TLine()};
    for (double l : {0.0, 200.0}) {
        TLine g = Seg(0, 0, 10, 0);
        for (const auto& [k, v] : {std::pair{"K=", FloatToStr(l)}, std::pair{"LenDis=", FloatToStr(l)},
                                   std::pair{"H=", FloatToStr(h)}, std::pair{"R=", QStringLiteral("0")}})
            Parse(g.lineStr, QString::fromLatin1(k), v);
        pts.append(g);
    }
    TVerticalSection v;
    v.SetTurningData(pts);
    AppendOlinesToMylines(v.SaveToOlines());
}
