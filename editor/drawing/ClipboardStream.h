#pragma once
// The bytes of a stream to and from the clipboard under a format of the
// system's own (a MIME type).
#include <QBuffer>
#include <QString>

// Puts all bytes of the stream on the clipboard under the format; the
// stream's position is 0 afterwards.
void CopyStreamToClipboard(const QString& format, QBuffer& stream);
// Writes the clipboard's data of the format into the stream at its current
// position and rewinds it; nothing when the clipboard holds no such data.
void CopyStreamFromClipboard(const QString& format, QBuffer& stream);
