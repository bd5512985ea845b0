#pragma once
// Plane-frame models of a line of Bailey panels: the truss model (every
// member of every 3 m panel an element, pinned panel joints, joint loads of a
// uniform load on the top chord, vertical supports) and the equivalent beam
// (one continuous beam with the bending stiffness and weight of the line).
// Lengths m, loads kN and kN/m.
#include "records/PubTypes.h"

#include <QList>
#include <QStringList>

struct TBaileyInputs
{
    int panels = 10;
    bool doubleLayer = false;
    double q = 20; // kN/m on the top chord
    bool midSupport = true;
    bool leftSupport = true;
    bool rightSupport = true;
    bool topReinforced = false;
    bool bottomReinforced = false;
};

// The truss model, in the order the page receives it: one one-line joint-load
// object per loaded top-chord joint (none when q is 0), the supports that are
// switched on (left, middle, right; one-line objects of kind 10001), then the
// element object. The first panel's lower-left chord node lies on basePt.
TOLinesSet BuildBaileyTrussModel(const TUserDefPoint& basePt, const TBaileyInputs& in);

// Section of the equivalent beam: "iy=" (m⁴) and "a=" (m²) with the unit
// weight 78.5, so that a·78.5 is the weight of the line per metre. Throws
// TarvolaError when only one chord is reinforced.
struct TEquivalentSection
{
    double iy = 0;
    double a = 0;
};
TEquivalentSection BaileyEquivalentSection(bool topReinforced, bool bottomReinforced, bool doubleLayer);

// The equivalent beam from basePt to basePt + (3n, 0) over the switched-on
// supports (middle, left at 0.1, right at 3n − 0.1) under q: the support and
// load objects of the continuous-beam builder followed by the element object
// with the equivalent section. Throws TarvolaError as above.
TOLinesSet BuildBaileyEquivalentBeam(const TUserDefPoint& basePt, const TBaileyInputs& in);

// The Bailey member table: rows and columns 1..5 filled (row 1 the header).
QList<QStringList> BaileyMemberTableCells();
// Title of the member table object.
QString BaileyMemberTableTitle();

// The member table as a table object (kind 111) at basePt with the text
// height h: columns 5.6 h and 4 × 8.4 h wide, five rows 1.2 h high, and the
// title above its right part.
TOLines BuildBaileyMemberTableObject(const TUserDefPoint& basePt, double h);
