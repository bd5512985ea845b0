#pragma once
// How far the numeric property-text reader reads: callers that take a number
// out of a text the way GetLineValue does and need to know where it ends.
#include <QString>
#include <QStringView>

// Characters of t from `from` on that GetLineValue reads as the number there
// (0 when it reads none).
qsizetype ReadNumberLength(const QString& t, qsizetype from);

// TryStrToFloat on a part of a text, read in place.
bool TryViewToFloat(QStringView text, double& value);
