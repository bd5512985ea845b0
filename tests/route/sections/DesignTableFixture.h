#pragma once
// Design-line tables of a parametric definition filled as the dialog does.
#include "table/DrawGridP.h"

#include <QList>
#include <QString>
#include <QStringList>

struct DesignRow
{
    QString k;
    QStringList cells; // width, height, width, height, ...
};

// A design-line table with its two header rows and one row per chainage.
inline void FillTable(TMyDrawGrid& g, int count, const QList<DesignRow>& rows, bool grades = false)
{
    g.SetRowCount(2 + int(rows.size()));
    g.SetColCount(2 + 2 * count);
    g.SetCells(1, 1, QStringLiteral("序号"));
    g.SetCells(1, 2, QStringLiteral("桩号"));
    for (int j = 1; j <= count; ++j) {
        g.SetCells(1, 2 * j + 1, QStringLiteral("板块%1").arg(j));
        g.SetCells(2, 2 * j + 1, QStringLiteral("平距"));
        g.SetCells(2, 2 * j + 2, grades ? QStringLiteral("坡度") : QStringLiteral("高差"));
    }
    for (int r = 0; r < rows.size(); ++r) {
        g.SetCells(3 + r, 1, QString::number(r + 1));
        g.SetCells(3 + r, 2, rows[r].k);
        for (int c = 0; c < rows[r].cells.size(); ++c)
            g.SetCells(3 + r, 3 + c, rows[r].cells[c]);
    }
}
