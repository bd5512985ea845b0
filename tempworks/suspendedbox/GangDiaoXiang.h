#pragma once
// The drawing of a steel suspended box: feature lines of kind 7750 told apart
// by "TZX=" (1 box outline, 2 vertical wall line, 3 inner waling, 4 outer
// waling, 5 water line, 10 vertical ribs, 11 horizontal ribs). Waling
// outlines offset from the box outline, feature lines snapped to the wall
// line, waling heights matched to the ribs, and the page's display switches.
#include "records/PubTypes.h"

#include <array>

inline constexpr int kBoxOutlineCode = 1;
inline constexpr int kBoxWallLineCode = 2;
inline constexpr int kInnerWalingCode = 3;
inline constexpr int kOuterWalingCode = 4;
inline constexpr int kWaterLineCode = 5;
inline constexpr int kVerticalRibCode = 10;
inline constexpr int kHorizontalRibCode = 11;

inline const QString kNotBoxOutlineMessage = QStringLiteral("当前对象不是吊箱轮廓线，不能操作");
inline const QString kWallLineCountMessage = QStringLiteral("矩形框中没有或有多条吊箱铅直线，操作失败！");
inline const QString kWaterLineCountMessage = QStringLiteral("矩形框中没有或有多条水平面位置直线，操作失败！");

int SuspendedBoxCode(const TOLines& o);
// The closed outline offset by d (m) to the side that lies inside the box
// (inner) or outside it, its ends lengthened 1, 2, 3 … until the pieces
// close; refused when they never close. Coloured red.
TOLines CreateWalingOutline(const TOLines& outline, double d, bool inner);
// The feature lines of the frame snapped to its one wall line: outer walings
// by the right end of their first line, horizontal ribs, inner walings and
// the water line by the left end. Returns the objects to take off the page
// (old) and to put back (new, in the same order); a line that does not cross
// the wall line goes back unchanged.
void SnapSuspendedBoxLines(const TOLines& opened, TOLinesSet& oldSet, TOLinesSet& newSet);
// Inner walings (end point of their first line) and then outer walings
// (start point) take the nearest horizontal rib height; within 0.1 both ends
// of that line are levelled to it. More walings than ribs are refused.
void MatchWalingHeights(const TOLines& opened, TOLinesSet& oldSet, TOLinesSet& newSet);
// "DiaoX1=" .. "DiaoX3=" of the line: 0, then 1 for each switch set.
void SetSuspendedBoxSwitches(TLine& activeLine, const std::array<bool, 3>& on);
