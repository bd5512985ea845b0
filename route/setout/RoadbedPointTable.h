#pragma once
// The coordinates and design elevations of the characteristic points of the
// roadbed section at chainages of a road: the centre stake, the median edges
// (when the median has a width), the carriageway, hard-shoulder and subgrade
// edges on each side, from the width and cross-slope data a road vertical
// profile object carries.
#include "profile/ProfileTablesP.h"

#include "records/PubTypes.h"

// The rows of one chainage x (cells 1..6, cell 0 empty): chainage text or
// "   左"/"   右" with the offset, survey X (drawing Y), survey Y (drawing X),
// design elevation, the route's azimuth as D°M′S″ on the centre row, point
// name. designGroup is the grade line at true horizontal scale; d the
// distance of the rotation axis, c the median width ("分隔带"). Seven rows
// without a median, nine with one. Before the route start the coordinate and
// azimuth cells stay empty; outside the grade line the elevation cells do
// (there is no design elevation to give).
TStrTable CreateRoadbedSectionPointTable(const TOLines& centerLine, const TOLines& designGroup, double d, double c,
                                         double x, int transition, const TOLines& widthTable,
                                         const TOLines& crossSlopeTable, const TOLines& shoulderGraph,
                                         const TOLines& laneGraph);

// The messages of a profile without the data of the table.
QString NoRoadWidthDataMessage();   // "没有路线宽度变化数据，操作失败"
QString TooFewCrossSlopesMessage(); // "路线横坡变化数据不应该少于2个断面，操作失败"

// "中边桩逐桩坐标与高程表" of a built road profile object: a header row, then
// the rows of every stake the options choose (as for the elevation tables),
// the chainage written with the profile's chainage breaks. The median width,
// the rotation axis and its distance are the profile's ("MidW=", "CG=",
// "RoW="). Raises the two messages above when the width table has no rows or
// the cross-slope table fewer than two, and the stake selection's own.
// rows receives the number of rows including row 0.
TStrTable CalculateRoadbedSectionPointTable(const TOLines& profile, const TOLines& centerLine, const TBrokenLink& br,
                                            const TProfileStakeOptions& options, int transition, int& rows);
