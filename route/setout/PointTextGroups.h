#pragma once
// The point text of a control point (name, survey X, survey Y and an optional
// elevation, separated by commas) and the parts of an object by the
// "LineType=" of its lines.
#include "records/PubTypes.h"

#include <QString>

// Field 2 is the survey X (the drawing's Y), field 3 the survey Y (the
// drawing's X), field 4 the elevation (0 with exactly two commas). Throws
// EConvertError for a missing or non-numeric field.
void ParseControlPointText(const QString& text, TUserDefPoint& point, double& height);
// The text before the first comma; empty without a comma.
QString GetPointNameOfControlPointText(const QString& text);

// Non-empty parts in this order: "LineType=" 1, 2, lines with tag1 100,
// "LineType=" 4, 5, 6, 7; with "Force=" 1 on line 1: 666, tag1 100, 4 to 7.
// Element 0 of the set is empty.
TOLinesSet GroupOlinesByLineType(const TOLines& o);
