#pragma once
// The roadbed earthwork object of one cross section (kind 1612, "路基土石方
// 对象") from a design section and a ground line: the design line cut where
// it meets the ground, its side data, and the fill and cut areas.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

// The design lines of the section as one chain from left to right, cut to
// their first and last crossing with the ground line (both lengthened by 40
// at their ends to find them), with the base point in "basePt1x=" and
// "basePt1y=" of line 1; the ground line becomes its part between the same
// crossings, lengthened by 3 at both ends. Empty (ground unchanged) when the
// ground line is empty or they cross fewer than twice.
TOLines CutDesignLineByGroundLine(const TOLines& design, TOLines& ground);

// Left and right design lines of the section; when the cut design line has
// three lines or more, its lines 1 to 3 get the side data ("a<i>=", "b<i>=",
// "p<i>=", "ty<i>=", the line counts) and the section keys of the design's
// line 2, every line "DesignLine=" 1 and the centre line "BasePtFlag=" 1,
// and left and right become its own two sides.
void SetDesignLineDataOfSection(const TOLines& design, TOLines& cut, TOLines& left, TOLines& right);

// The earthwork object of a ground line and a design section: the cut design
// line, the re-surveyed ground line (hidden, black), the ground line proper,
// the vertical axis line ("VerAxisLine=" 1) and the hidden design rows of
// both sides; fill and cut areas on line 3 ("dmTianFang=", "dmWaFang=",
// "NEarthTianFang=", "NEarthWaFang=", 3 decimals). Empty without a design
// section or when the lines do not cross twice.
TOLines CreateSectionEarthworkOlines(const TOLines& groundLine, const TOLines& designSection);
