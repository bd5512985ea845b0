#pragma once
// Forward and inverse stake computation along a route: chainage, horizontal
// distance and angle to plan coordinates, and points to chainage, signed
// offset and height. Records are comma-separated lines; results are tables
// of texts (row 0 and column 0 empty, row 1 the headings) in the survey
// convention ("坐标X(m)" the drawing's Y).
#include "records/PubTypes.h"

#include <QList>
#include <QStringList>

using TStakeTable = QList<QStringList>;

// Spreadsheet rows (cells separated by tabs) as data lines: a cell with
// "K", "k" or "+" becomes its metres; empty rows are dropped; the cells are
// joined with "," in their columns (an empty cell keeps its place), empty
// cells at the end of a row dropped. Throws EConvertError on a chainage
// whose parts are not numbers.
QStringList SpreadsheetRowsToDataLines(const QString& text);

// Forward computation: "序号,桩号,平距,偏角" (withAngle) or "序号,桩号,平距".
// The angle turns clockwise from the direction of increasing chainage (90°
// by default); a negative angle turns to the left. A chainage off the route
// gets "-" and "桩号超出线路范围". Throws "没有数据或数据不合理！" when no
// line has enough fields.
TStakeTable ForwardStakeTable(const TOLines& route, const QStringList& lines, bool withAngle);
// Inverse computation: format 0 "点序号,X,Y,H", 1 "X,Y" (the height
// optional). A point without a foot on the route gets "-" and "反算失败".
// Throws "没有数据或数据不合理！" when no line was read or no point had a foot.
TStakeTable InverseStakeTable(const TOLines& route, const QStringList& lines, int pointFormat);

extern const QString kMsgNoStakeData;
