#pragma once
// The element selector without widgets: the element lines a selector
// rectangle picks (each with its store index), the element tables of the
// picked elements and the extreme axial force and vertical displacement.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QStringList>

// The lines a selector takes: wholly inside its rectangle when its
// "selectObjectType=" is not 0, inside or crossing when it is 0; only lines
// of element objects (kind 20) are kept, in store order.
TOLines GetSelectorEleLines(const TOLines& selector);
// "全部杆件" 0, "水平杆件" 1, "竖向杆件" 2, "斜杆" 3.
TOLines FilterEleLinesByRange(const TOLines& lines, int range);

// The element table of a mode (1 internal forces, 2 displacements, 3
// element data): row 1 the headings, one row per element; row 0 and column
// 0 empty (the workbook writer's layout).
QList<QStringList> CreateElementTable(int mode, const TOLines& eleLines);

struct TEleExtreme
{
    int element = 0;  // 0 when no element exceeds 0
    double value = 0; // with its sign
    TLine marker;     // arrow of length p straight down; lsDeleted when none
};
// Largest |"f4="|; the marker from the element's middle.
TEleExtreme FindMaxAxialForce(const TOLines& eleLines, double p);
// Largest |"d2="| or |"d5="|; the marker from that end.
TEleExtreme FindMaxVerticalDisplacement(const TOLines& eleLines, double p);
