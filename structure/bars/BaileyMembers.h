#pragma once
// Bailey members of the element selector: the member constants written onto
// elements drawn as Bailey panels (chords, reinforced chords, verticals,
// diagonals), the moment releases of the 0.1-m links, the member parameter
// table and the equivalent beam of the ten Bailey configurations.
// SI units: m, m², m⁴, kN/m², kN/m³.
#include "records/PubTypes.h"

#include <QStringList>

struct TBaileyEquivalentBeam
{
    const char* name;
    double iy;    // m⁴, second moment of the whole girder
    double depth; // m, centroid to the chord axis: the published W is iy / depth
};
inline constexpr TBaileyEquivalentBeam kBaileyEquivalentBeams[10] = {
    {"普通单排单层", 0.002504972, 0.7},    {"加强型单排单层", 0.005774344, 0.75}, {"普通双排单层", 0.005009944, 0.7},
    {"加强型双排单层", 0.011548688, 0.75}, {"普通三排单层", 0.007514916, 0.7},    {"加强型三排单层", 0.017323032, 0.75},
    {"普通双排双层", 0.021485888, 1.45},   {"加强型双排双层", 0.045962552, 1.5},  {"普通三排双层", 0.032228832, 1.45},
    {"加强型三排双层", 0.0689439, 1.5},
};

// Chord, vertical or diagonal constants by orientation, "em=", "r=" and
// "BLJ=" 1 on every element; reinforced: the horizontal members take the
// reinforced-chord area and inertia and no release is touched. Otherwise
// "elementMark=" 0 and the 0.1-m links are hinged where one other element of
// the list meets them: "!=" 3 at the start, 5 at the end, 1 at both.
TOLines DefineBaileyMembers(const TOLines& elements, bool reinforced);
// Releases of the 0.1-m links of a Bailey model whose ends meet one other
// line of `lines` (the same rule as above); lines of other lengths unchanged.
void HingeBaileyLinks(TOLines& lines);

// The member parameter table (row 0 and column 0 empty).
QList<QStringList> BaileyMemberTable();

// What the equivalent beam writes besides the fibre distances.
struct TEquivalentBeamKeys
{
    bool modulus = true, unitWeight = true, area = true, inertia = true;
};
// The equivalent beam of configuration `index` (outside 0..9: the first
// inertia with the depth 0.75) on the element lines (kinds 20 to 25); truss
// members keep no bending stiffness.
TOLines DefineEquivalentBeam(const TOLines& lines, int index, const TEquivalentBeamKeys& keys);
