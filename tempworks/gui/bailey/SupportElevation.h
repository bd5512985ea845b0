#pragma once
// The support elevation drawn from a data line: the Bailey beams aligned by
// their top midpoint to a plan group, one steel-pipe column (magenta, from
// the first column object's line 1) under each section-steel member's line-1
// midpoint, their tops on the beams' bottom, all standing 3 above the
// members' common top edge; kind 155 except texts and arrows. Throws
// TarvolaError "无钢管立柱平面，操作失败！", "无型钢平面，操作失败！" or
// "条件不合适，操作失败！" before anything is built.
#include "records/PubTypes.h"

TOLines BuildSupportElevation(const TLine& data, const TOLines& planGroup, const TOLinesSet& columns,
                              const TOLinesSet& members);
// The middle of the plan groups counted from the bottom (a single group is
// that group); throws TarvolaError "无贝雷平面，操作失败！" without one.
TOLines MiddlePlanGroup(const TOLinesSet& planGroups);
