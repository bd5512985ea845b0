#pragma once
// The continuous-girder profile model (kind 1641, "连续梁纵断面模型"): a
// table of girder sections (桩号, 梁顶标高, 梁高) kept inside the object as
// table 1. Top elevations are taken from the vertical profile of the page.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "tables/StringGridData.h"

#include <functional>

// The table's grid: 序号, 桩号, 梁顶标高, 梁高, rows numbered.
TStringGridData ContinuousGirderGrid(int sections);
// Column 2 of rows 1.. from the profile's design elevation of the chainage
// text (above 1e29: none), rounded to 3 decimals, in order; stops at the
// first chainage without one and returns its row (0 when every row got one).
int FillTopElevations(TStringGridData& grid, const std::function<double(const QString& chainage)>& designHeight);
// The visible lines followed by the table's cell lines (empty cells stored
// as "0"), the template being templ.
TOLines StoreContinuousGirderTable(const TOLines& visibleLines, const TLine& templ, const TStringGridData& grid);
