#pragma once
// Small drawn inputs of the support calculations' tests: a closed outline
// through points and a two-column drawn table with values in column 2 from
// row 2 on.
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "table/DrawGridP.h"

#include <QStringList>

inline TOLines ClosedChain(const QList<TUserDefPoint>& pts)
{
    TOLines o{TLine()};
    for (qsizetype i = 0; i < pts.size(); ++i)
        o.append(GetLineFromTwoPoint(pts[i], pts[(i + 1) % pts.size()]));
    return o;
}

inline TOLines ValueTable(const QStringList& values)
{
    TMyDrawGrid g;
    g.SetRowCount(int(values.size()) + 1);
    g.SetColCount(2);
    for (int r = 0; r < values.size(); ++r)
        g.SetCells(r + 2, 2, values[r]);
    return g.GetGridOlines();
}

// A drawn two-column table of the kind, values in column 2 from row 2 on,
// its top-left corner at leftTop.
inline TOLines DrawnValueTable(int kind, const QStringList& values, TUserDefPoint leftTop)
{
    TMyDrawGrid g;
    g.SetRowCount(int(values.size()) + 1);
    g.SetColCount(2);
    g.SetTextH(0.3);
    g.SetDefaultRowHeight(0.6);
    g.SetDefaultColWidth(3);
    for (int r = 0; r < values.size(); ++r)
        g.SetCells(r + 2, 2, values[r]);
    g.LeftTopPoint = leftTop;
    TOLines o = g.GetGridOlines();
    SetOlinesUseTypeExceptTextAndArrow(kind, o);
    return o;
}
