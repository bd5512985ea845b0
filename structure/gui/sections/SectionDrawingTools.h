#pragma once
// The section tools of the common-tools gallery (118) that work in the
// drawing window: the bar schedule of the selected bars, placed by a click,
// the girder section built from a guide line across the cut lines, and the
// rebar leader commands: numbering a bar, a dot against a bar, a stirrup
// between two dots and a closed bar around dots.

// Tag of the common-tools item that places the bar schedule.
inline constexpr int kGjScheduleToolTag = 20;
// Tag of the common-tools item that builds a girder section from cut lines.
inline constexpr int kSectionFromCutLinesToolTag = 21;
// Tags of the rebar leader commands.
inline constexpr int kGjNumberLabelToolTag = 22;
inline constexpr int kGjDotNextToBarToolTag = 23;
inline constexpr int kStirrupAroundDotsToolTag = 24;
inline constexpr int kClosedGjAroundDotsToolTag = 25;

// Adds (removes) the drawing-modes part registering both items for every
// set of drawing modes.
void InstallSectionDrawingTools();
void UninstallSectionDrawingTools();
