#pragma once
// Reads workbooks: .xlsx (a ZIP container of XML parts: shared strings,
// numbers, inline strings) with an own reader over libzip and pugixml, and
// legacy .xls with FreeXL in a process of its own (the program
// tarvola_xlsread beside this library). Every cell comes back with its text; number cells
// also with their value, their text being the system's float text.
#include "workbook/Workbook.h"

#include <QByteArray>

// Every sheet of the workbook file, the format told by the file's first
// bytes. Raises TarvolaError "表格文件不存在：<file>" for a missing file and
// "无法读取表格文件：<file>" for a file that is not a readable workbook,
// followed by the reason in brackets where the user can act on it (a
// missing sheet, a limit exceeded).
TWorkbook ReadWorkbookFile(const QString& fileName);
// An .xlsx workbook held in memory; raises TarvolaError "无法读取表格文件" on
// anything that is not one (followed by "：" and the reason where there is one).
TWorkbook ReadXlsxWorkbook(const QByteArray& bytes);
// A part of a ZIP container (an .xlsx or .docx file) inflated; empty when the
// part is missing. Raises TarvolaError when the bytes are no ZIP container.
QByteArray ReadZipPart(const QByteArray& zipBytes, const QString& partName);
// Replaces the .xls reader program (an empty name: the one beside this
// library); returns the previous choice.
QString SetLegacyXlsReader(const QString& program);
