#pragma once
// The construction-stage plan of a balanced-cantilever girder (kind 98):
// four tables, one row per construction stage, of the girder segments cast
// (element numbers "dyh="), the tendons tensioned (their names), the node
// restraints acting and the segments carrying the form traveller. The plan
// is extracted from the girder segments (95), pier segments (96) and 3D
// node restraints (97) in the frame of the plan object and the usable
// tendons (1901) of the page. Stage s of a plan whose stages run from s0
// stands in row s - s0 + 1 of every table.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "tables/StringGridData.h"

inline constexpr int kFreshStagePlanTag = 1000; // tag1 of line 1 until first stored
inline constexpr int kMaxStageCount = 10000;

struct TStagePlan
{
    // Grid[1..4] are tables 1..4; row 0 and column 0 are the headers.
    TStringGridData Grid[5];
    int StageCount = 1;
    int MinStage = kMaxStageCount; // range of the last extraction
    int MaxStage = 0;

    // Table 1 of 5 columns, tables 2..4 of 4, each with one stage row.
    static TStagePlan Fresh();
};

// Smallest (from 10000 down) and largest (from 0 up) "sgb=" of the set,
// rounded to the nearest integer.
int GetMinTimeSegment(const TOLinesSet& segments);
int GetMaxTimeSegment(const TOLinesSet& segments);

// Stage range, table sizes and table 1 from girder segments ordered from
// left to right.
void ProcessEleSegOlinesSet(TStagePlan& plan, const TOLinesSet& segments);

// "约束=2Ux=1Uz=1XZ=1": the restraint's name, its non-zero "d1=".."d6=" and "XZ=1".
QString RestraintDescriptor(const TOLines& restraint);

// Objects the extraction renamed: tendons with names made unique and the
// restraints named "约束=" 1, 2, ... from the left. Each pair holds the
// object as the page has it and as it is to be.
struct TStagePlanRenames
{
    QList<std::pair<TOLines, TOLines>> Objects;
};

// Rebuilds the four tables from the page around `planObject`; the page is
// not changed. Returns the renamings the plan's names rely on.
TStagePlanRenames ExtractStagePlan(const TOLines& planObject, TStagePlan& plan);
// Writes the renamed objects back: each replaces its old self at the end of
// the page.
void ApplyStagePlanRenames(const TStagePlanRenames& renames);

// Tables, stage count and column counts as the object stores them.
void LoadStagePlan(const TOLines& o, TStagePlan& plan);
// The object with its visible lines `visible`, the four tables as hidden
// cell lines (empty cells "0", copies of line 1 without its texts and tags)
// and line 1's "d1=" .. "d5=" and tag1 0.
TOLines StoreStagePlan(const TOLines& visible, const TStagePlan& plan);
// Column 0 "阶段" + row, the header row numbered.
void LabelStagePlanTable(TStringGridData& grid);
// A block copied from a spreadsheet into a plan table: one stage row per
// line that holds something, an empty field as "0". The table widens to
// the widest pasted line, so no pasted field is cut off. Returns the rows.
int ImportStagePlanTable(TStringGridData& grid, const QString& clipboardText);
