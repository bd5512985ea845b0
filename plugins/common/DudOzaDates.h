#pragma once
// Dates of the explorer plug-ins' grids and keys: a date and time is a
// number of days since 30 December 1899 (the fraction is the time of day);
// grid cells hold dates as "yyyy/MM/dd", and a cell that also carries a
// time reads with it.
#include <QDateTime>
#include <QString>

// The largest and the smallest date: an unreadable plan date counts as the
// largest.
inline constexpr double kMaxDateTime = 2958465.99999;
inline constexpr double kMinDateTime = -657434.0;

double DateTimeToNumber(const QDateTime& value);
QDateTime NumberToDateTime(double value);
// Reads "yyyy/MM/dd", "yyyy-MM-dd" or "yyyy/M/d", each optionally followed
// by a time "hh:mm[:ss]"; false for anything else.
bool TryTextToDateTime(const QString& text, double& value);
// The date of the number as "yyyy/MM/dd" (the time of day is dropped).
QString DateNumberToText(double value);
// The whole days between start and end, negative when start lies after end.
int DaysBetween(double start, double end);
// Reads a whole number (an integer text); false for anything else.
bool TryTextToInt(const QString& text, int& value);
