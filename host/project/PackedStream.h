#pragma once
// A byte stream stored packed in an attachment: its length as a 4-byte
// little-endian number followed by its zlib stream at level 1 (fastest).
#include <QByteArray>

// Throws TarvolaError when zlib fails.
QByteArray PackWithLength(const QByteArray& payload);
// The stream unpacked; false when the length word and the zlib stream do
// not agree (payload then undefined).
bool UnpackWithLength(const QByteArray& bytes, QByteArray& payload);
