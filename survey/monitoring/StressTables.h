#pragma once
// Stress workbooks of the construction-monitoring record: the strain gauge
// readings of the stress table (column 1 the description, columns 2.. one
// per measuring point; rows 1 and 2 two texts of each point, row 3 the
// reference reading, rows 4.. the stages) turned into stresses of C50
// concrete, σ = 0.0345 × (reading − reference) MPa.
#include "tables/StringGridData.h"
#include "workbook/Workbook.h"

#include <QDate>

// σ rounded to 1 decimal; a reading of 0 gives 0.
double MonitoringStress(double reading, double reference);

enum class TStressTableKind
{
    StrainAndStress, // 应力应变监测表: two sheet rows per stage
    Stress,          // 应力监测表: one row per stage
    Chart,           // 应力监测图: one row per stage and the series of every point on sheet 2
};

// The workbook of the table. Every table measures from the reference row:
// the descriptive rows and the reference go above the stage rows, none
// written over another. An empty reading is a stage not yet measured: its
// cells stay empty and it is left out of the series. Throws EConvertError for
// a reading that is not a number and TarvolaError for a measured point
// without a reference.
TWorkbook BuildStressWorkbook(const TStringGridData& table, TStressTableKind kind, const QDate& today);
