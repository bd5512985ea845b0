#pragma once
// The construction-monitoring object (kind 1216, "施工监测对象") built from
// its design table: one row per section with its stake, top elevation and
// girder depth. Top chords, bottom chords and the section verticals are
// drawn in stake order and the four tables of the record (design,
// elevations, stresses, notices) are kept inside the object. Throws
// EConvertError for a cell that is not a number, TarvolaError for data the
// commands cannot use.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "tables/StringGridData.h"

// The design table's columns: 序号, 桩号, 顶标高, 梁高, 底标高, 设计预拱度(mm),
// 施工预拱度(mm), 挂篮变形(mm), 节段重(kN), 最后顶标高.
TStringGridData MonitoringDesignGrid(int sections);

// What the dialog stores beside the tables, in lines 1 to 3 of the object.
struct TMonitoringSettings
{
    bool ShowStakes = false, ShowHeights = false, ShowDeckElevations = false, ShowFormworkElevations = false,
         ShowSectionNumbers = false;
    int Stages = 1;                  // "d12="
    int ColumnWidth = 64;            // "d14="
    double StageScale = 0.1;         // "d15="
    double DesignScale = 0.1;        // "d16="
    int StressPoints = 1;            // "d17="
    int StressStages = 1;            // "d18="
    int CamberOption = 0;            // "d19=", "RD1=" of every vertical
    int ElevationColumns = 3;        // "d20="
    double CrossSlopeHeight = 0.085; // "d21="
    QString BridgeName = QStringLiteral("大桥");
    QString SmallSide = QStringLiteral("小里程");
    QString LargeSide = QStringLiteral("大里程");
    double Begin = 0;       // 100: made by the forced conversion, no tables yet
    double Lxl = 0;         // 1: continuous-girder segment elevation object
    double JanZhiLiang = 0; // 1: written by the railway curved-bridge synthesis
};

// The four tables of the record; tables[0] is the design table.
struct TMonitoringRecord
{
    TMonitoringSettings Settings;
    TStringGridData Tables[4];
};

// Builds the object from the record: empty design cells become "0", 底标高 :=
// 顶标高 - 梁高, the rows are put in ascending stake order (rows of equal
// stakes keep their order), all in the record's design table too.
TOLines BuildMonitoringObject(TMonitoringRecord& record);
// The object with default settings and the design table alone; with
// simpleSpans ("JanZhiLiang=" 1) rows 2k − 1 and 2k are the two ends of
// simply supported span k, each with its own verticals and no chord
// between spans.
TOLines CreateZhuLiangJieDuanZdm(TStringGridData& design, bool simpleSpans = false);

// The record of an object. Stakes follow the outline: when the object was
// moved on the page every stake moves with it (each row keeps its own
// section, whatever depth it has). An object made by the forced conversion
// ("Begin=" 100) gives a design table from its verticals, depth 4.2.
// `tableCols` gives the column counts of the four tables.
TMonitoringRecord LoadMonitoringObject(const TOLines& olines, const int tableCols[4]);

// 施工预拱度 := 设计预拱度 (column 6 := column 5, texts as they stand).
void CopyDesignCamber(TStringGridData& design);
// 挂篮变形 of every row from the total deformation d: d·weight/w, or with
// w = 0 d·depth/h where h is the second-largest distinct depth; 1 decimal.
void SpreadBasketDeformation(TStringGridData& design, double d, double w);
// 顶标高 of every row from the grade line of a road profile object (kind
// 1607) at the row's stake, 3 decimals.
void FillDesignElevations(TStringGridData& design, const TOLines& profile);

// Rows of a block copied from a spreadsheet: lines split at TAB, blank lines
// dropped, a chainage such as "K12+345.6" (any letters before "K") turned
// into metres ("12345.6"); every other field, "0#+1#块" for one, is kept.
QList<QStringList> MonitoringPasteRows(const QString& clipboardText);
