#pragma once
// Workbooks of the levelling form. The comparison of a forward and a
// backward run: the forward sections in order beside the backward sections
// in reverse order (a backward run starts at the far end of the line), each
// pair with its difference, the tolerance factor·√L of the grade and the
// verdict.
#include "tables/StringGridData.h"
#include "workbook/Workbook.h"

#include <QDate>
#include <QString>

// The tolerance factor (mm per √km) of a grade: 0 "一等" .. 3 "四等"
// ("2", "4", "12", "20"); empty for any other index.
QString WangFanGradeFactor(int grade);

// The comparison sheet of two section tables (row 0 their headings; columns
// 序号, 起点点号, 终点点号, 观测高差(m), 观测距离(KM)) and the factor as
// typed. Sheet row 1 holds the headings, row 2 the units, the sections
// follow from row 3; columns (from 1): 1 序号, 2–3 the points of the forward
// section, 4/5 forward and backward height difference, 6 their difference
// (h往 + h返)·1000 in mm, 7/8 the two distances, 9 the tolerance factor·√L in
// mm with L the mean of the distances present, 10 "合格" or "超限" ("无法判定"
// when a height difference, both distances or a positive factor is missing).
// Cells (3, 12) and (4, 12) hold the number of sections and the factor.
TWorkSheet WangFanCompareSheet(const TStringGridData& forward, const TStringGridData& backward, const QString& factor,
                               const QDate& today);
