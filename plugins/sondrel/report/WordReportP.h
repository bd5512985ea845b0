#pragma once
// The report helpers shared by the sections of both reports: pictures,
// temporary picture names, the date in Chinese numerals, the host's folder,
// and the display conventions for numbers, Booleans and verdicts.
#include "docx/WordOMaths.h"
#include "records/GEOUnit.h"

#include <QDate>
#include <QString>

// Inserts the picture file inline at the cursor, embedded in the document,
// and deletes the file: nothing is left in the temporary folder. Throws
// TarvolaError when the file is no picture.
void WordAddPicture(TWordApp& wordApp, const QString& fileName);
// A new unique file name with the extension ".bmp" in the temporary
// folder; the empty file is made, so that no other request takes the name.
QString GetTempBmpFileName();
// 8 May 2017 as 二〇一七年五月八日: the year digit by digit.
QString GetChineseDateText(const QDate& date);
// The host's folder with a trailing separator, from its common service;
// empty when the service is missing.
QString GetHostAppPath();

// The number of a key's text (default text "0"; text that is not a number
// is 0), rounded to digits decimals and written without trailing zeros:
// 1.200 as 1.2.
QString ReportDisplayValue(const QString& text, const QString& key, int digits);
// The key's number (0 when missing or not a number).
double ReportNumber(const QString& text, const QString& key);
// The lineStr of an object's last line (a member's table line); empty for
// an object without lines.
QString LastLineText(const TOLines& o);
// The key's Boolean: a number is true unless 0, else the words True and
// False in any case; other text and a missing key give def.
bool ReportBoolean(const QString& text, const QString& key, bool def);
// Word's colour index as the report uses it: 6 red, 11 green, 12 violet.
unsigned WordColorOfIndex(int colorIndex);
// A check table's verdict cell: "符合要求" in green, or "不符合要求" in red.
void SetVerdictCell(TWordApp& wordApp, int table, int row, int col, bool passed);
