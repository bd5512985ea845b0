#pragma once
// The two report templates, built in code: "满堂支架计算书1.docx" (the
// scaffold report) and "钢管贝雷满堂支架计算书1.docx" (the steel-pipe and
// Bailey report). The generator writes them beside the executable; a report
// checks that its file is there and starts from the document built here,
// as the Word layer reads no .docx file.
#include "docx/WordDocument.h"

#include <QString>

inline constexpr const char* kManTangTemplateName = "满堂支架计算书1.docx";
inline constexpr const char* kGGBeiLeiTemplateName = "钢管贝雷满堂支架计算书1.docx";

TWordDocument BuildManTangTemplate();
TWordDocument BuildGGBeiLeiTemplate();
// The template of the file, by its name or, under another name, by its
// body: raises "未找到报表模板：<path>" when the file does not exist and
// "“<name>”不是系统的报表模板" for a file that is neither template.
TWordDocument OpenReportTemplate(const QString& path);
