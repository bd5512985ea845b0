#pragma once
// Roadbed sections held as one object whose lines play roles (design line,
// natural, re-surveyed and stage ground lines): the base point, the design
// line and its two sides, and the fill and cut areas between a design line
// and a ground line.
#include "records/PubTypes.h"

// The design centre point: start of the first line with "BasePtFlag=" 1,
// else ("basePt1x=", "basePt1y=") of line 1.
TUserDefPoint GetOlinesBasePoint(const TOLines& section);
// The lines with "DesignLine=" 1, in order.
TOLines GetDesignLineOlines(const TOLines& section);
// Design lines by "left=" / "right="; without side marks split at the base
// point, the left side running from the centre outwards.
void SplitDesignLineLeftRight(const TOLines& section, TOLines& left, TOLines& right);

// Fill and cut areas between the design line and the ground line, each
// region closed by two consecutive crossings: a region above the design
// line is cut, below it fill. Writes "TianFang=" and "WaFang=" (2 decimals)
// and, where the vertical through the base point meets the ground line,
// "GaoCheng=" (line 3's "GaoCheng=" plus the rise, 3 decimals) on line 1 of
// the ground line. Crossings that close no region (a touching point) are
// passed over. False, with the ground line unchanged, when the lines do not
// cross twice. Warns (caption " ") when the centre vertical does not meet
// the ground line exactly once.
bool CalculateLuJiTushiFang(const TOLines& design, TOLines& ground);
