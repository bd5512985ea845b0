#pragma once
// Messages of the conversion tools: refusals are warnings, captioned
// "Tarvola 2017" unless a tool shows an empty caption. The conversions raise
// them; the forced conversion dialog shows them.
#include "records/TarvolaError.h"

#include <QString>

extern const QString kConvertCaption;
// Refusal of a conversion of single lines when the selection holds none.
extern const QString kNotSingleLineRefusal;

// Refusal shown as a warning with an OK button and the caption "Tarvola 2017".
TarvolaError ConvertRefusal(const QString& text);
// Refusal shown with OK and Cancel buttons (caption "Tarvola 2017" unless given).
TarvolaError ConvertRefusalOkCancel(const QString& text, const QString& caption = kConvertCaption);
