#pragma once
// The finite-element numbering of a balanced-cantilever girder drawn as
// girder segments (kind 95) and pier segments (kind 96): element and node
// numbers, pour sequence numbers, the simple numbering and batch pour numbers
// of framed segments, and the checks of a girder before its stage diagrams.
#include "records/PubTypes.h"

#include <QList>
#include <QString>

// Stage-diagram copies carry this value in tag1 of line 1; objects of the
// drawn model never do, whatever "SGB=" (their construction step) they hold.
inline constexpr int32_t kStageCopyTag = 1000;
bool IsStageDiagramCopy(const TOLines& o);

// The strand grade of a tendon's "psbClass=" (the index into the 57
// prestressing-steel classes): 1 to 4 for fpk 1470, 1570, 1720 and 1860,
// 0 for a class of another strength or outside the table.
int PsbStrandGradeOfClass(int psbClass);

// Moves each segment of the ordered set whose top-edge start is not within
// 1e-4 of the previous segment's top-edge end onto that end (the following
// segments are compared with the moved one). True when anything moved.
bool CheckBridgeBeamOlinesSet(TOLinesSet& ordered);

// Writes the pour numbers "sgb=" of the cantilever segments ("HLD=" 0) of the
// ordered set, 1, 2, ... outwards from each pier-top block; m gets the largest
// count of cantilever segments from a closure to the next pier-top block (or
// the end). Each pass's counter restarts wherever a run of cantilever
// segments ends.
TOLinesSet GetMaxXuanJiaoDuanNumber(const TOLinesSet& ordered, int& m);

// The largest bounding-box height among the objects (0 for none); the
// ordering of pier segments from the top down is in piers/PierSegments.h.
double GetMaxHeightOfOlinesSet(const TOLinesSet& s);

// Throws TarvolaError naming the segments whose top-left corners coincide:
// the left-to-right ordering could keep only one of each.
void CheckSegmentsCanBeOrdered(const TOLinesSet& segments);

struct TSegmentModelNumbering
{
    TOLinesSet girder; // the girder segments, left to right, numbered
    TOLinesSet piers;  // the pier segments as given, numbered where in a column
};
// Numbers the framed girder segments 1..n (nodes 1..n + 1) and the pier
// columns between consecutive closures after them (piers between no two
// closures stay as they are). "CB=" (2) and "lq=" (7)
// are written only on segments that carry none. Throws TarvolaError naming
// the segments whose top-left corners coincide (they cannot be ordered), and
// with "没有定义合拢段或合拢段总数小于2，不能操作!" for fewer than two closures.
TSegmentModelNumbering NumberSegmentModel(const TOLinesSet& segments, const TOLinesSet& piers);

// The framed segments ordered left to right with "dyh=" i, "sgjd=" 0,
// "jdh1=" i and "jdh2=" i + 1.
TOLinesSet SimpleSegmentNumbering(const TOLinesSet& segments);
// The pour numbers of n segments ordered left to right: v for all when
// equal, else rising from the deeper end (from the left when the leftmost is
// at least as deep as the rightmost).
QList<int> BatchPourNumbers(int n, int v, bool equal, bool leftDeeper);

// The largest and smallest "sgb=" of a set: GetMaxTimeSegment and
// GetMinTimeSegment of the stage plan (segments/StagePlan.h).
// True when every segment (left to right) has both end sections and each
// left section is as high as the previous right section (0.001). Otherwise
// segXh names the segment at fault and isSecTuBian tells a height mismatch
// from a missing section. Throws TarvolaError when the line-format service
// is missing.
bool CheckbEamSegOlinesSetSection(const TOLinesSet& beamSegOlinesSet, int& segXh, bool& isSecTuBian);
