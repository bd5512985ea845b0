#pragma once
// Where the lines of a drawn girder cross a joint: the lines are found by a
// vertical probe just inside the bay (so a line that ends on the joint counts
// for the bay it belongs to), and each straight one is then taken at the
// joint itself rather than at the probe.
#include "records/PubTypes.h"

#include <QList>

// side > 0 probes right of the joint, side < 0 left of it. The points lie on
// the joint's X, without repeats (1e-4), ordered from bottom to top.
QList<TUserDefPoint> GetJointCrossings(const TOLines& lines, double jointX, int side);
