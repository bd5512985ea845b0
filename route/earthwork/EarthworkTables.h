#pragma once
// Result tables of road cross sections: the earthwork of one section per
// enabled ground line and the plane coordinates of calculation points (as
// texts for a workbook or as a drawn table), and the quantity tables over a
// series of sections (quantity tables I and II, surface clearing, staged
// construction) laid out as drawn tables (kind 7690) from the results of
// TCrossSectionArray. Widget-free: the caller passes the text height.
#include "excel/ExcelOutput.h"
#include "records/PubTypes.h"

class TCrossSection;

// Header row and one row per ground line of the list whose "IsEnable=" is
// true: its name, date and the capping result of the section on it (row 0
// and column 0 empty, as the workbook writer reads them).
TStrTable CreateSectionEarthworkTable(const TCrossSection& section, const TOLinesSet& groundLines);

// Point objects (calculation points with "PtX=", "PtY=", "PtH=", "DisX=",
// "PtName="; "K=" on line 1) as the 3D coordinate table: header row and one
// row per point, the chainage on the first row of each object.
TStrTable CreatePointCoordinateStrTable(const TOLinesSet& pointObjects);
// The same as a drawn table of text height textH at (0, 0), the chainage
// cell of each object merged down over its rows.
TOLines CreatePointCoordinateGridOlines(const TOLinesSet& pointObjects, double textH);

// Ground-line points of one period (point objects as above, without names)
// as a workbook table: 桩号, 点序号, 平距, 坐标X, 坐标Y, 高程H.
TStrTable CreateGroundLineCoordinateTable(const TOLinesSet& pointObjects);
// Slope top/toe rows of TCrossSectionArray (one line per section in
// chainage order, "LeftPt*=" / "RightPt*=" in its pageName) as a plan: the
// line across each section and the lines along both sides joining
// consecutive sections. A section without both slope points is left out
// (its points would otherwise be read as the origin). Empty when no line results.
TOLines CreateSlopeFootPlanOlines(const TOLines& rows);
// The same rows as the drawn table "坡口坡脚计算表", two rows per section.
TOLines CreateSlopeFootTable(const TOLines& rows, double textH);

// Quantity tables from a volume result of TCrossSectionArray (one line per
// section, values in its pageName, totals on line 1). Empty for an empty result.
TOLines CreateVolumeTableI(const TOLines& volume, double textH);
TOLines CreateVolumeTableII(const TOLines& volume, double textH);
TOLines CreateClearSurfaceTable(const TOLines& clearing, double textH);
// The staged table: chainages of the sections (in the series' order) down
// the first column, five columns per stage. isByDate captions the stages
// with their survey date. Lines whose "Id=" names no section row are left out.
TOLines CreateFenQiShuLiangTable(const TOLinesSet& stages, const QStringList& chainages, bool isByDate, double textH);
