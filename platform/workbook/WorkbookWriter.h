#pragma once
// Writes a workbook held in memory as an .xlsx file (libxlsxwriter).
#include "workbook/Workbook.h"

// The file is written beside its target and then put in its place, so a
// failed write leaves an earlier file as it was. Raises TarvolaError
// "无法写入表格文件：<file>" when the file cannot be written.
void SaveWorkbookXlsx(const TWorkbook& book, const QString& fileName);
