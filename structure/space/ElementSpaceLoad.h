#pragma once
// Element space loads (kind 63): a load arrow whose end stands on an element
// line of a plane bar model and whose numeric property text carries the
// load's components in space ("Px=", "Py=", "Pz=", "px0=", "py0=", "pz0=",
// "mx=", "my=", "mz="). Where along the element it acts is the arrow's
// position; "LeftDis=" is the distance from the element line's start.
#include "records/PubTypes.h"

#include <QStringList>

// The component keys in the order of the editor's fields.
const QStringList& ElementSpaceLoadKeys();

// "Pz=" of a load line: 50 when the key is missing (a new load), else the
// stored value, 0 included.
double ElementSpaceLoadPz(const TLine& load);

// Where the load stands: the lines of the current page through the end of
// the arrow other than the arrow itself. Throws TarvolaError
// "空间荷载符号的终点没有作用在单元上" when there is none.
TOLines ElementLinesUnderSpaceLoad(const TLine& load);

// The arrow moved along its direction of travel so that its end lies at
// distance leftDis from the start of the element line (length and
// direction kept). TarvolaError for a leftDis outside 0 .. the element's
// length.
TLine PlaceSpaceLoadOnElement(const TLine& load, const TLine& element, double leftDis);

// The load the bar workbench makes from a drawn line: the line moved so
// that its end lies at the middle of the element line, kind 63, colour 255
// (red), "p=" 50, "LeftDis=" half the element's length, "arrowSize=" and
// "is3DLoad=" 1.
TLine CreateElementSpaceLoad(const TLine& drawn, const TLine& element, double arrowSize);
