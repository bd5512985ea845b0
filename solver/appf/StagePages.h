#pragma once
// Construction-stage numbers read from page names: "施工阶段：3",
// "施工阶段:3", "施工阶段=3" or "施工阶段3", with any text after the number.
#include <QString>

// The stage number of the text (fractions truncated); 0 when none.
int GetConstructionStageNumberOfText(const QString& text);
// The stage number of the page's name. The name is left as the user typed it.
int GetConstructionStageNumberOfPage(int pageIndex);
