#pragma once
// The two end-section outlines a girder segment (kind 95) keeps as
// line-format text on its soffit line (line 3), read through the
// line-format service of the service tree; the end-section dimension lists
// and the segment length.
#include "records/PubTypes.h"

#include <QList>
#include <QString>

// Raised when the line-format service is not in the service tree: the
// commands that need the end sections stop with it.
QString LineFormatServiceMissingMessage();

// Reads the object set of `text` through the line-format service; first and
// second get its objects 1 and 2 where present and keep their contents
// otherwise. False when the text gives no object. Throws TarvolaError when
// the service is missing.
bool GetSecOlinesFromJson(const QString& text, TOLines& first, TOLines& second);
// Both end sections of a segment as stored (section coordinates); false
// (both left as passed) when line 3 gives no outline pair.
bool ReadSegmentEndSections(const TOLines& segment, TOLines& left, TOLines& right);

// The left (right) end section moved so that its top-left corner lies 3
// below the bottom-left corner of the segment; empty when line 3 holds none.
TOLines ExtractLeftSecOlines(const TOLines& segment);
TOLines ExtractRightSecOlines(const TOLines& segment);

// 16 items: 0, then d1..d15 of line 1 (left end) or r1..r15 of line 2.
QList<double> ExtractDDArrayFromElementSegOlines(const TOLines& segment);
QList<double> ExtractRRArrayFromElementSegOlines(const TOLines& segment);

// "t3=", or the width of the bounding box when "t3=" is 0.
double GetEleSegLength(const TOLines& segment);
