#pragma once
// The girder model and the stage plan keep their tables with every empty
// cell stored as "0", so that a reader of the object finds a number in each.
#include "records/PubTypes.h"
#include "tables/OlinesTables.h"

inline TOLines SaveStringGridToOlinesFillingZeros(const TLine& templ, TStringGridData grid, int table)
{
    return SaveStringGridToOlines(templ, grid, table);
}
