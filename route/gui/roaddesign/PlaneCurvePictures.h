#pragma once
// The pictures on the left of the plane-curve tool's pages: a sketch of each
// curve kind (tangent lines, intersection points, the curve between them),
// drawn in code so the tool needs no picture files.
#include <QPixmap>

// Picture of the page of the curve kind (page codes 1 to 9); a null pixmap
// for another code.
QPixmap PlaneCurvePicture(int code);
