#pragma once
// The variable-section box-girder longitudinal object (kind 1913,
// "变截面箱梁纵对象"): the elevation of one girder length of a variable-depth
// box girder drawn from 17 parameters kept on line 1 - deck top, top slab
// underside and haunch, an outer bottom edge following a power curve between
// the end depths, the bottom slab top and haunch with a linearly varying slab
// thickness, and the two end zones. Diaphragms are cut into the drawing, and
// element segment lines drawn through it. Throws TarvolaError; the page is
// the caller's.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QStringList>

inline constexpr TColor kVariableSectionGirderColor = 16711680; // blue

struct TZdmParameters
{
    double leftH = 3, rightH = 6, beamL = 45;
    double TopPlateH = 0.3, btmPlateH1 = 0.3, btmPlateH2 = 0.5;
    double topGenLeiH = 0.3, btmGenLeiH = 0.4;
    double leftW1 = 0.2, leftW2 = 3, rightW1 = 0.8, rightW2 = 3;
    double leftTopH = 0.6, leftBtmH = 0.6, rightTopH = 0.6, rightBtmH = 0.6;
    double curveMi = 2;
};

// The keys of line 1 in the order of the fields above ("LeftW1=" with its
// capital, beside "leftW2=").
const QStringList& ZdmParameterKeys();
double& ZdmParameter(TZdmParameters& p, int index);
TZdmParameters ReadZdmParameters(const TLine& line1);
void WriteZdmParameters(TLine& line1, const TZdmParameters& p);

// The drawing with its deck top from (0, 0) to (L, 0) (reversed: mirrored in
// place, depth rightH at the left end, its deck top running right to left),
// keys, colour, kind and parameters set; element 0 empty.
TOLines BuildZdmProfile(const TZdmParameters& p, bool reversed);
// The left end of the deck top (line 1) of a drawing.
TUserDefPoint ZdmDeckLeftEnd(const TOLines& o);

// The object with a diaphragm of width w and haunch width g whose centre
// lies d from the left edge of the drawing; the header is kept. Line 1
// records the diaphragm ("gbNum=", "gbD1=", "gbW1=", "gbG1=", ...), so that a
// regenerated drawing gets it again.
TOLines CutZdmDiaphragm(const TOLines& o, double d, double w, double g);
// The fresh drawing cut with the diaphragms recorded on oldLine1; one that
// no longer fits the drawing is left out.
TOLines RecutZdmDiaphragms(const TOLines& fresh, const TLine& oldLine1);

// Element segment lines: for each vertical, lengthened by 10 at both ends,
// that cuts the deck top once and the bottom edge once, the line between the
// two points (element 0 empty).
TOLines ZdmSegmentLines(const TOLines& o, const TOLines& verticals);
