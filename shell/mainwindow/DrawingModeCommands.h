#pragma once
// The commands that switch the drawing window's modes, registered in the
// command table for one set of drawing modes.
class TDrawingModes;

// Tag of the common-tools item that draws a ground line from contours.
inline constexpr int kContourGroundLineToolTag = 7;
// Tag of the common-tools item that labels elevations on a drawn roadbed section.
inline constexpr int kSectionElevationLabelToolTag = 8;
// Tag of the common-tools item that sets a side stake from a drawn roadbed section.
inline constexpr int kSideStakeFromSectionToolTag = 9;
void RegisterDrawingModeCommands(TDrawingModes& modes);
