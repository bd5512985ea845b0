#pragma once
// Sections derived from section objects (kind 153): the skew section, the
// girder section cut obliquely at an angle θ to the girder axis, and the
// composite section of the section objects in a frame.
#include "records/PubTypes.h"

// Largest distance (drawing units) between a stretched arc and the chain of
// straight lines that stands in for it.
inline constexpr double kSkewChordTolerance = 1e-4;

// The outline with every X divided by s (about the drawing's origin, Y
// kept). A stretched arc or circle is an elliptic arc: with s ≠ 1 it becomes
// a chain of straight lines through points of the ellipse, none farther
// than kSkewChordTolerance from it, ends on the stretched ends; with s = 1
// the arcs stay as they are. s must be positive.
TOLines GetXStretchedOutline(const TOLines& outline, double s);

// The skew section of the section object at θ degrees: its drawn outline
// stretched by 1/sin θ across the girder, made a section object with its own
// properties, centred under the section with its top 4 units below the
// section's bottom. Throws TarvolaError unless 0 < θ < 180, for a section
// without outline, and for an outline that does not close.
TOLines CreateSkewSectionOlines(const TOLines& section, double thetaDegrees);

// The composite of the section objects in `set` (elements 1.., element 0
// empty) moved below its own position: its top-left corner on its
// bottom-left corner moved down by gap. Throws TarvolaError with
// "组合截面计算必须有两个截面对象，操作失败！" for fewer than two.
TOLines CreateCompositeSectionBelow(const TOLinesSet& set, double gap);
