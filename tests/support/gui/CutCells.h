// The cells of a grid whose text does not fit the width of their column.
#pragma once

#include <QStringList>
#include <QTableWidget>

inline QStringList CutCells(const QTableWidget& grid)
{
    QStringList cut;
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            if (const QTableWidgetItem* it = grid.item(r, c);
                it && grid.fontMetrics().horizontalAdvance(it->text()) + 6 > grid.columnWidth(c))
                cut << it->text();
    return cut;
}
