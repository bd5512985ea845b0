#pragma once
// Pasted text tables into lines with named delimited keys, and a point and
// value read back from such a line.
#include "records/PubTypes.h"

#include <QStringList>

// One copy of the template (texts and tags cleared) per row long enough for
// the names; the cell at angleCol is a "d:m:s" angle stored in radians; with
// lastOptional the last name takes its cell when present, else "0".
void ParseTextTableToOlines(const TLine& templ, const QStringList& rows, QChar separator, const QStringList& names,
                            int firstCol, int angleCol, bool lastOptional, TOLines& olines);
void ParseTextTableToOlinesDefault(const QStringList& rows, QChar separator, const QStringList& names, int firstCol,
                                   int angleCol, bool lastOptional, TOLines& olines);
void GetLinePointAndValue(const TLine& line, double& value, const QString& keyX, const QString& keyY,
                          const QString& keyValue, TUserDefPoint& pt);
