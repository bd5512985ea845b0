#pragma once
// The point text of a control point: name, survey X, survey Y and an optional
// elevation, separated by commas.
#include "records/PubTypes.h"

#include <QString>

// Field 2 is the survey X (the drawing's Y), field 3 the survey Y (the
// drawing's X), field 4 the elevation (0 with exactly two commas). Throws
// EConvertError for a missing or non-numeric field.
void ParseControlPointText(const QString& text, TUserDefPoint& point, double& height);
// The text before the first comma; empty without a comma.
QString GetPointNameOfControlPointText(const QString& text);
