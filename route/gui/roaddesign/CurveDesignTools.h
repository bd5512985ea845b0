#pragma once
// Curve tools of the common-tools gallery (118) that work on a line drawn
// over the page.
class TDrawingModes;

// Tag of the common-tools item that links a straight and a circle by a
// transition.
inline constexpr int kLineCircleTransitionToolTag = 11;

// Registers the gallery items for one set of drawing modes.
void RegisterCurveDesignTools(TDrawingModes& modes);
