#pragma once
// Small pictures of structures for dialogs and for the sketch files beside
// the program: the lines drawn to fit the picture, with a title.
#include "records/PubTypes.h"

#include <QImage>
#include <QList>
#include <QString>

QImage DrawQHJGWSketch(const TOLines& olines, int width, int height, const QString& title);

// The rows of a top cap's pad variant (0 to 5): grid label, key and default.
struct TPadVariantRow
{
    const char16_t* label;
    const char* key;
    const char* value;
};
const QList<TPadVariantRow>& PadVariantRows(int variant);
// The top cap of a variant at its defaults (-1: the cap without pads), as
// lines about (0, 0); the sketches of the creation dialog are drawn from it.
TOLines PadVariantSketchOlines(int variant);
