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

struct TLevelAdjustment;

// The general information of a record book: observation order, weather,
// imaging, soil, instrument, the observation date and today (page header).
struct TRecordBookHead
{
    QString Order, Weather, Imaging, Soil, Instrument;
    QDate Date;
    QDate Today;
};

// The first and second order record book of the manual records (columns of
// YiErDengHeadings, rows 1 .. n): the head in rows 2–3, headings in rows
// 4–7, station k on the four rows from 4k + 4 (readings on the first two,
// distances, differences, the base-auxiliary checks and the mean height
// difference in m on the other two), the station count in H8 and the
// base-auxiliary difference D (m, as typed) in H9; every cell "0.00000".
// Raises TarvolaError naming the station and column of a reading that is
// not a number, or D when it is none.
TWorkSheet YiErDengRecordBook(const TStringGridData& records, int n, const TRecordBookHead& head, const QString& D);
// The third and fourth order record book (columns of SanSiDengHeadings):
// station k on rows 4k + 4 .. 4k + 7 with the sight distances, their
// difference and running sum, the black and red height differences, the
// K + black − red checks and the mean height difference in m. Raises
// TarvolaError naming the station of a reading that is not a number or of a
// staff other than "5" and "6", or when K1 or K2 is not a number.
TWorkSheet SanSiDengRecordBook(const TStringGridData& records, int n, const TRecordBookHead& head, const QString& K1,
                               const QString& K2);
// The electronic record book of the electronic record table (columns of
// ElectronicRecordHeadings): head in rows 2–3, station i on the rows
// 3i + 5 .. 3i + 7 (back over fore, then the differences: distance
// difference of the mean distances, its running sum, the two height
// differences, their difference in mm and the mean height difference), the
// station count in (8, 10). Raises TarvolaError naming a station whose
// reading or distance is not a number.
TWorkSheet ElectronicRecordBook(const TStringGridData& records, const TRecordBookHead& head);
// The raw data of an adjustment: "已知点数据" (when the first known row has a
// name) above "观测数据"; sheet "平差数据表".
TWorkSheet AdjustmentDataSheet(const TStringGridData& known, const TStringGridData& observations);
// The adjusted heights: sheet "平差成果表", one row per point, mean errors in
// mm (0 for the known points).
TWorkSheet AdjustmentResultSheet(const TLevelAdjustment& a);
