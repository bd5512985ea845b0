#pragma once
// The chainage-break table object (kind 7670, "断链对象") without its dialog:
// the drawn table of the equations (lines with "LineType=" 1) followed by
// one hidden data line per equation ("LineType=" 2) that the chainage
// converter TBrokenLink reads, name and id on line 1.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "tables/StringGridData.h"

// Proposals for a new table: "断链" + the first number no table uses as
// its name, and the first id no table uses.
QString NewDuanLianName();
QString NewDuanLianId();

// Refuses an empty name ("断链名称不能为空，请输入！") and a name that another
// table of the project carries (the one being edited, found by its first
// line, does not count).
void CheckDuanLianName(const QString& name, const TOLines& editing);

// The table object from a grid whose row 0 holds the headers and column 0
// the numbers (columns 1 and 2: chainage before and after the break, in
// metres; empty cells are written back as "0"). A cell that is no number
// raises the conversion error.
TOLines BuildDuanLianObject(TStringGridData& grid, const QString& name, const QString& id);

// The grid stored in a table object (headers and numbers included); false
// when the object holds no drawn table.
bool LoadDuanLianGrid(const TOLines& table, TStringGridData& grid);

// Draws a table object: its drawn table without the hidden data lines.
class TCanvas;
void DrawDuanLianOlines(TCanvas& canvas, const TOLines& table);
