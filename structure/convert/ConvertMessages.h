#pragma once
// Messages of the conversion tools: refusals are warnings, captioned
// "Tarvola 2017" unless a tool shows an empty caption.
#include <QString>

extern const QString kConvertCaption;

// Warning with an OK button and the caption "Tarvola 2017".
void ConvertWarning(const QString& text);
// Warning with OK and Cancel buttons (caption "Tarvola 2017" unless given).
void ConvertWarningOkCancel(const QString& text, const QString& caption = kConvertCaption);
