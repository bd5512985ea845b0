#pragma once
// Reference workbooks: ready-made drawings kept as workbooks in "DataXls"
// beside the executable, one line per sheet row (start, end and centre
// points, radius, colour, property text, page name, control value, width,
// group number, tags, group tag, kind, pen style in columns B..U; the row
// count in V1). The object export writes the same layout.
#include "excel/ExcelOutput.h"
#include "records/PubTypes.h"

// The file of that name in "DataXls" beside the executable (names matched
// without regard to case; "X.xls" is also found as "X.xlsx").
QString DataXlsFilePath(const QString& fileName);

// Reads one object per group number, in increasing group number, the lines
// of an object in row order. Rows whose group number is below 1 belong to no
// object. Raises TarvolaError for a missing or unreadable workbook and
// EConvertError for a cell that should hold a number and does not; result is
// then left as it was.
void LoadOlinesSetFromDataXls(const QString& fileName, TOLinesSet& result);
// The same from a workbook file at any path, or from a workbook read before.
TOLinesSet ReadOlinesSetFromWorkbookFile(const QString& path);
TOLinesSet OlinesSetFromReferenceWorkbook(const TWorkbook& book);
// The lines of flat (1..High) whose group is `group`, as a new object; returns
// how many were collected.
int CollectDataXlsGroupLines(const TOLines& flat, int group, TOLines& olines);

// The rows of a reference workbook for a set of objects, as a text table for
// the text layout writer (table rows 1..rows, columns 1..21 = B..V); each
// line's group number is its object's number. rows is at least 2, so that
// V1 and V2 are written for an empty set too.
TStrTable DataXlsTableFromOlinesSet(const TOLinesSet& set, int& rows);
inline constexpr int kDataXlsColumns = 21;
