#pragma once
// The earthwork tools of the common-tools gallery (118), after its seven
// standard items (tags 1 to 7): each draws a guide
// line in the polyline mode and hands it to the earthwork calculation, whose
// result joins the page.
class TDrawingModes;

// Tag of the common-tools item that draws a ground line from contours.
inline constexpr int kContourGroundLineToolTag = 8;
// Tag of the common-tools item that labels elevations on a drawn roadbed section.
inline constexpr int kSectionElevationLabelToolTag = 9;
// Tag of the common-tools item that sets a side stake from a drawn roadbed section.
inline constexpr int kSideStakeFromSectionToolTag = 10;

// Registers the three gallery items for one set of drawing modes.
void RegisterEarthworkTools(TDrawingModes& modes);
