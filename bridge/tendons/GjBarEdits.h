#pragma once
// Changes of existing bars from a single guide line S→E (the hook: a guide
// polyline of two lines): welding two bars into one, cutting a bar in two,
// adding a segment at a bar's end, a hook where a bar meets another, the
// horizontal length at a bend, and the detail drawings of the bars inside an
// object selector. The builders read the current page and return what goes
// onto it; they throw TarvolaError with the message to show.
#include "GjBendBars.h"

// Bar A (nearest to the guide's start) and bar B (nearest to its end) welded
// at the crossing of their picked lines into one bar with A's record.
TGjEditResult CreateFusedGjOlines(const TLine& guide);
// The bar at the guide's start cut at the foot of the start on its picked
// line into two bars with its record.
TGjEditResult CutGjOlinesAtPoint(const TLine& guide);
// A segment of the given length added at the bar's end nearer the guide's
// start, turned by the angle (degrees) from the end line: 180 prolongs it.
TGjEditResult LengthenGjOlinesAtEnd(const TLine& guide, double length, double angle);
// A hook of the given length where bar A (at the polyline's start) meets the
// face of bar B (at its end), along B towards the polyline's end.
TGjEditResult CreateGjHookOlines(const TOLines& guide, double length);
// The bar's horizontal line at the bend S ending at the foot of E moved by
// dx; the bar's lines on that side of S move along.
TGjEditResult ChangeGjHorizontalLength(const TLine& guide, double dx);
// Detail drawings of the bars inside the object selector nearest to the
// guide's start (the whole page without one): one per bar name, in two
// columns below the guide's end, each with its section mark of length djLen
// (0 is taken as 0.3 and handed back).
TGjEditResult CreateGjDetailOlines(const TLine& guide, double& djLen, double fontSize);
