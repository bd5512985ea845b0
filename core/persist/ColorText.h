#pragma once
// Colour values as stored text: the identifier of a standard or system colour
// ("clBlack", "clRed", "clWindow", ...) or "$" and eight upper-case hex digits.
#include "records/PubTypes.h"

QString ColorToString(TColor color);
// Accepts an identifier (any case), "$" hexadecimal or a decimal number.
bool TryStringToColor(const QString& text, TColor& color);
// As TryStringToColor; raises EConvertError on other text.
TColor StringToColor(const QString& text);
