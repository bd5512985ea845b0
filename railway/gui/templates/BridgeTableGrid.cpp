#include "templates/BridgeTableGrid.h"

#include "excel/GridExchange.h"
#include "formhost/FormEditorWiring.h"

#include <QTableWidget>

TStringGridData BridgeTableGrid(const QTableWidget& g)
{
    TStringGridData grid(g.columnCount(), g.rowCount());
    for (int c = 0; c < g.columnCount(); ++c) {
        grid.SetCells(c, 0, g.horizontalHeaderItem(c) ? g.horizontalHeaderItem(c)->text() : QString());
        // The table answers a span's height for every cell it covers: a span
        // is taken at its first row only, the rows it covers are skipped.
        int covered = g.rowCount() > 0 ? g.rowSpan(0, c) - 1 : 0;
        for (int r = 1; r < g.rowCount(); ++r) {
            grid.SetCells(c, r, g.item(r, c) ? g.item(r, c)->text() : QString());
            if (r <= covered)
                continue;
            if (const int span = g.rowSpan(r, c); span > 1) {
                grid.SetSpan(r, c, span, 1);
                covered = r + span - 1;
            }
        }
    }
    return grid;
}

bool ExportBridgeTable(const QTableWidget& table, const QString& name)
{
    const TStringGridData grid = BridgeTableGrid(table);
    // Chainages, coordinates and heights as numbers.
    return RunFormCommand([&] { ShowGridInExcel(grid, 0, 0, name, true); });
}
