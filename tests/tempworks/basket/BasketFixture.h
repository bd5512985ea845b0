#pragma once
// A hanging-basket object in a frame rectangle with a box girder section
// (6 wide, 2 deep, one cell from x 1 to 5) and boundary lines at
// 0, 0.5, 1, 5, 5.5 and 6: flanges, two webs and the cell's two slabs. The
// basket's tables hold a full set of dimensions and loads.
#include "basket/GuaLanData.h"

#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"

#include <initializer_list>

namespace basket {

inline TOLines Poly(std::initializer_list<TUserDefPoint> pts, int kind = 0)
{
    const QList<TUserDefPoint> p(pts);
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i) {
        o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]));
        o.last().LineGroupUseType = kind;
    }
    return o;
}

inline TOLines BoxSection()
{
    TOLines o = Poly({{0, 0}, {6, 0}, {6, 2}, {0, 2}});
    o.append(Poly({{1, 0.4}, {5, 0.4}, {5, 1.7}, {1, 1.7}}).mid(1));
    return CreateSectionOlinesFromOutline(o, false);
}

inline TOLines BoundaryLine(double x)
{
    TLine l = GetLineFromTwoPoint({x, 2.5}, {x, 3.3});
    l.LineGroupUseType = kMultiIndicatorLineKind;
    return {TLine(), l};
}

// The basket object as drawn: one line inside the frame, "ChuShi=" 1.
inline TOLines BasketObject()
{
    TLine l = GetLineFromTwoPoint({2, 3.5}, {4, 3.5});
    l.LineGroupUseType = kBasketObjectKind;
    SetLineValue(l, QStringLiteral("ChuShi="), 1);
    TLine l2 = GetLineFromTwoPoint({2, 3.5}, {2, 3.8});
    l2.LineGroupUseType = kBasketObjectKind;
    return {TLine(), l, l2};
}

inline void DrawBasketPage()
{
    ClearMylinesStore();
    AppendOlinesToMylines(Poly({{-1, -1}, {7, -1}, {7, 4}, {-1, 4}}, kRectangleKind));
    AppendOlinesToMylines(BoxSection());
    for (double x : {0.0, 0.5, 1.0, 5.0, 5.5, 6.0})
        AppendOlinesToMylines(BoundaryLine(x));
    AppendOlinesToMylines(BasketObject());
}

inline void SetColumn(TStringGridData& g, int col, const QStringList& values)
{
    for (int r = 0; r < values.size(); ++r)
        g.SetCells(col, r + 1, values[r]);
}

// a 2, b 5, c 1.5, d 1, DL1 1, DL2 3, DH 4, H1 = H2 = 2 (shares 0.5);
// hangers 1, 1, 0.8 from the axis, inner upper 1.5, outer 6, frames 5
// apart, beams 8 long, three web and three slab loads 0.3 apart, H 1;
// formwork 8, 10, 20 kN, crowd 2.5, concrete 26, segment lengths 3,
// top slab 0, travelling length 12, factors 1.2 and 1.4, slab width 4.
inline void FillBasketTables(TGuaLanData& d)
{
    SetColumn(d.T(9), 1, {"2", "5", "1.5", "1", "1", "3", "4", "2", "2"});
    SetColumn(d.T(10), 1, {"1", "1", "0.8", "1.5", "0", "6", "5", "8", "0.3", "0.3", "3", "3", "1"});
    SetColumn(d.T(11), 2, {"8", "10", "20", "2.5", "26", "3", "3", "0", "12", "1.2", "1.4", "4"});
}

inline TDrawContext BasketView()
{
    TDrawContext c;
    c.Scale = 0.01;
    c.Width = 800;
    c.Height = 600;
    return c;
}

} // namespace basket
