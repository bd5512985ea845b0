#pragma once
// Deviation of measured points from the check point of the continuous tunnel
// section (range) that applies at their chainage: the horizontal and vertical
// offsets of the check point from the route centre point are taken from the
// measured offset ("L=") and height above the design line ("DH=").
#include "excel/ExcelOutput.h"
#include "records/PubTypes.h"

class TCenterLineCalculate;

// The rows (from 2; row 1 the header "桩号", "坐标X", "坐标Y", "高程H",
// "水平偏差DL", "竖向偏差DH") of every measured point that falls on a range
// with a check point. rangeObjects are the page's tunnel section objects
// (element 0 empty); those marked as continuous ("IsMode=") are the ranges,
// tried in order, each covering its start to its end chainage (the last one
// also its end). Raises "当前选中页面，未找到连续隧道断面，请重新选择页面"
// without a range and "本次检测点偏移计算结果为空，请检查实测数据或连续隧道断面模型定义及检测点定义"
// without a row.
TStrTable CheckPointDeviationTable(const TOLinesSet& rangeObjects, const TOLines& measuredPoints,
                                   const TCenterLineCalculate& centerLine);
