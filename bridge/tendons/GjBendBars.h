#pragma once
// Bars built between two bars A and B of the current page, picked by a guide
// polyline of four lines with vertices V1..V5: A is the bar nearest to V2, B
// the one nearest to V3, and the bend is found on the vertical through V5
// moved by the horizontal distance h. Angles in degrees, counter-clockwise
// from the X axis. The builders read the page and return the new bar with
// the bars it replaces; they throw TarvolaError with the message to show.
#include "records/PubTypes.h"

#include <QString>

// What a rebar command puts on the page: the objects added and those they
// replace, each set from index 1.
struct TGjEditResult
{
    TOLinesSet added;
    TOLinesSet replaced;
};
TOLinesSet MakeOlinesSet(std::initializer_list<TOLines> objects);
// The line of o nearest to p that holds a foot of p; false when none does.
bool GetNearestGjFootLine(const TOLines& o, const TUserDefPoint& p, TLine& line);
// The pieces of a new bar in one end-to-end chain; throws when they do not
// join.
TOLines ChainGjParts(const TOLines& parts);

// Bar A bent up at the bend point into bar B, its leg meeting B's face and
// ending in a tail of the given length along B towards V4; the part of A
// holding V1's foot is kept. The new bar keeps A's record.
TGjEditResult CreateBentUpGjOlines(const TOLines& guide, double h, double angle, double tail);

// A new bar welded between A and B: a weld run of length w on each, joined by
// a diagonal at the angle from A's face (above the bend point) to B's face.
struct TWeldedGjInput
{
    double h = 0;
    double angle = 0;
    double weld = 0;
    double d = 0.025; // m
    QString name = QStringLiteral("N1");
};
TGjEditResult CreateWeldedDiagonalGjOlines(const TOLines& guide, const TWeldedGjInput& in);

// A and B joined by an inclined piece from the bend point on A at the angle
// to B: the part of A holding V1's foot, the piece and the part of B towards
// V4 make one bar with A's record.
TGjEditResult CreateBendJointGjOlines(const TOLines& guide, double h, double angle);
