#include "templates/BridgeTableGrid.h"

#include "excel/GridExchange.h"
#include "formhost/FormEditorWiring.h"

#include <QTableWidget>

TStringGridData BridgeTableGrid(const QTableWidget& g)
{
    TStringGridData grid(g.columnCount(), g.rowCount());
    for (int c = 0; c < g.columnCount(); ++c) {
        grid.SetCells(c, 0, g.horizontalHeaderItem(c) ? g.horizontalHeaderItem(c)->text() : QString());
        for (int r = 1; r < g.rowCount(); ++r) {
            grid.SetCells(c, r, g.item(r, c) ? g.item(r, c)->text() : QString());
            if (g.rowSpan(r, c) > 1)
                grid.SetSpan(r, c, g.rowSpan(r, c), 1);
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
