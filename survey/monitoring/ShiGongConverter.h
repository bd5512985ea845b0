#pragma once
// The construction-monitoring object (kind 1216, "施工监测对象") built from
// a design table: one row per section with its stake, top elevation and
// girder depth. Top chords, bottom chords and the section verticals are
// drawn in stake order and the table is kept inside the object. Throws
// EConvertError for a cell that is not a number.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "tables/StringGridData.h"

// The design table's columns: 序号, 桩号, 顶标高, 梁高, 底标高, 设计预拱度(mm),
// 施工预拱度(mm), 挂篮变形(mm), 节段重(kN), 最后顶标高.
TStringGridData MonitoringDesignGrid(int sections);
// Empty cells become "0", 底标高 := 顶标高 - 梁高 (in the grid too).
TOLines CreateZhuLiangJieDuanZdm(TStringGridData& design);
