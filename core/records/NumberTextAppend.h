#pragma once
// Number texts appended in place, for writers that build one long text.
#include <QString>

// text += FloatToStr(value), without a text of its own.
void AppendFloatToStr(QString& text, double value);
