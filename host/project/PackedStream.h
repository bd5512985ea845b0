#pragma once
// A byte stream stored packed in an attachment: its length as a 4-byte
// little-endian number followed by its zlib stream at level 1 (fastest).
#include "records/PubTypes.h"

#include <QByteArray>

// Throws TarvolaError when zlib fails.
QByteArray PackWithLength(const QByteArray& payload);
// The stream unpacked; false when the length word and the zlib stream do
// not agree (payload then undefined).
bool UnpackWithLength(const QByteArray& bytes, QByteArray& payload);

// An object set packed so: its set stream (SaveOlinesSetToStream) packed.
QByteArray PackOlinesSet(const TOLinesSet& set);
// The set read back; false (set empty) when the length, the zlib stream or
// the set stream inside do not hold together.
bool UnpackOlinesSet(const QByteArray& bytes, TOLinesSet& set);
