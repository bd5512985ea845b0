#pragma once
// How far the numeric property-text reader reads: callers that take a number
// out of a text the way GetLineValue does and need to know where it ends.
#include <QString>
#include <QStringView>

// Characters of t from `from` on that GetLineValue reads as the number there
// (0 when it reads none).
qsizetype ReadNumberLength(const QString& t, qsizetype from);

// t.indexOf(key), found faster for keys that end in '='.
qsizetype FindNumericKey(QStringView t, QStringView key);
qsizetype FindNumericKey(QStringView t, QLatin1StringView key);

// The numeric text t with key's entry set to the number text, as
// SetLineValue writes it: the entry of the key's first occurrence p (its
// number as far as GetLineValue reads it) is taken out and key + number put
// in front, or key + number appended when p is -1. A blank follows the
// number where the next character could continue it, and stands where the
// entry was when the characters on its two sides could run into one number
// or one key.
void PutNumericEntry(QString& t, QStringView key, qsizetype p, const QString& number);
// Whether the text `before` and a character b could run into one key where
// an entry between them is taken out (PutNumericEntry puts a blank there).
bool MayJoinKey(QStringView before, QChar b);

// TryStrToFloat on a part of a text, read in place.
bool TryViewToFloat(QStringView text, double& value);
