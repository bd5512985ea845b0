#pragma once
// The tables of the railway bridge forms as string grids for the workbook
// layer: the header labels in grid row 0, table row r (from 1; row 0 stands
// for the header and is hidden) in grid row r, merged cells as spans.
#include "tables/StringGridData.h"

#include <QString>

class QTableWidget;

TStringGridData BridgeTableGrid(const QTableWidget& table);
// The whole table into a new export workbook named after `name` (number
// texts as numbers), which is then opened; false after a message.
bool ExportBridgeTable(const QTableWidget& table, const QString& name);
