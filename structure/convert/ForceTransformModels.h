#pragma once
// Conversions of drawn lines into the model objects of the first conversion
// page: indicator lines of the space model, 3D node constraints and loads,
// a beam model from a sketch, bolt groups, the fresh-concrete pressure on
// formwork and boundary lines. `selected` is the selection of the page (a
// set: element 0 empty, each object with its page header), `merged` its
// lines in selection order (element 0 empty). Each conversion checks first
// and changes the page only when it goes through; it returns whether it did,
// and a selection that does not qualify raises the refusal (ConvertRefusal).
#include "records/PubTypes.h"

enum class TIndicatorLine
{
    Member,    // "杆元指示线"
    BasePlane, // "基准面指示线"
    Restraint, // "约束与荷载指示线"
    Incline,   // "斜面指示线"
};
// The one selected line becomes a space connection line (kind 858).
bool ConvertToIndicatorLine(const TOLines& merged, TIndicatorLine type);

// The hexagon symbol of a 3D node constraint about n: six chords of a circle
// of radius 1, then six spokes to n, a vertex straight above n.
TOLines CreateNodeConstraintSymbol(const TUserDefPoint& n);
// A 3D node constraint at the end of the nearest continuous-beam or pier
// segment to the start of the first selected line (or at that start when
// the page has none); replaces the object of that line.
bool ConvertToNodeConstraint(const TOLines& merged);
// All selected lines become one 3D node load object ("TYP=" 1, "p3=" 100)
// that replaces every selected object.
bool ConvertToNodeLoad(const TOLinesSet& selected, const TOLines& merged);
// All selected lines become one bolt group (kind 154) that replaces every
// selected object.
bool ConvertToBoltGroup(const TOLinesSet& selected, const TOLines& merged);

// A beam model (elements, supports, loads) from horizontal beam lines and
// vertical load and support lines; elements at most maxElementLength long.
bool ConvertToBeamModel(const TOLinesSet& selected, const TOLines& merged, double maxElementLength);

// The fresh-concrete pressure diagram (kind 7746) on a vertical formwork
// line, its top height from an optional horizontal line.
bool ConvertToFormworkLoad(const TOLinesSet& selected, const TOLines& merged);

// Each selected single-line object becomes a boundary line (kind 152,
// "JX=" jx), in left-to-right order, each running downwards; a selection
// without one is refused.
bool ConvertToBoundaryLines(const TOLinesSet& selected, int jx);
