#pragma once
// Where a line meets an object or a set, the vertical centre line of a closed
// outline, lines and objects between two vertical lines, the nearest line of an
// object to a point, and cutting an object into pieces at all its crossings.
#include "records/PubTypes.h"
#include "lines/LineIntersections.h"
#include "records/BoxSweep.h"

#include <vector>

void GetLineOlinesCrossPoints(const TLine& line, const TOLines& o, TPointsSet& points);
void GetLineOlinesSetIntersectionPoints(const TLine& line, const TOLinesSet& s, TPointsSet& points);
void GetTwoOlinesIntersectionPoints(const TOLines& a, const TOLines& b, TPointsSet& points);
// Raises its message and leaves line unchanged when the outline is crossed
// fewer than twice.
void GetVerticalCenterLineOfClosedPolyOLines(const TOLines& o, TLine& line);
void ExtractOlinesBetweenTwoVerLines(const TLine& left, const TLine& right, const TOLines& o, TOLines& result);
void ExtractOlinesSetBetweenTwoVerLines(const TLine& left, const TLine& right, const TOLinesSet& s, TOLinesSet& result);
// Empty when the ray meets no line.
TOLines GetOlinesTopLineAboveCenter(const TOLines& o);
// Feet of the perpendiculars from p on the nearest line (ties: the earlier),
// and that line as a one-line object; both empty when no line has a foot.
void GetNearestFootPointOnOlines(const TOLines& o, const TUserDefPoint& p, TPointsSet& feet, TOLines& nearest);
// Cut at every crossing of its lines, as plain lines: straight pieces first,
// then curved ones. An empty object or a route centre line (kind 1605) leaves
// result as it was.
// The crossings of each line are sought only among the lines near it.
void SplitOlinesAtIntersections(const TOLines& o, TOLines& result);
// The same, each line tested against every other: the reference the indexed
// cut is checked against.
void SplitOlinesAtIntersectionsAllPairs(const TOLines& o, TOLines& result);

// The lines of an object by their boxes (an arc by its circle's), padded
// beyond the crossing tolerance: a line can only meet its candidates.
class TLineBoxGrid
{
public:
    explicit TLineBoxGrid(const TOLines& o);
    // Whether f holds for one of the lines of o whose boxes come near line's,
    // asked in o's order.
    template <typename F>
    bool AnyCandidate(const TLine& line, F f) const
    {
        CandidateIds(GetLineBox(line), ids_);
        for (qsizetype i : ids_)
            if (f(o_[i]))
                return true;
        return false;
    }
    // The crossings of line with the lines of o near it: the same points,
    // in the same order, as GetLineOlinesCrossPoints over the whole of o.
    void CrossPoints(const TLine& line, TPointsSet& points) const;

private:
    // The ids of the lines near a line's box, ascending; true when they are
    // exactly those whose boxes meet it (MayCross).
    bool CandidateIds(const TLineBox& box, std::vector<qsizetype>& ids) const;

    const TOLines& o_;
    // By line index (element 0 unused); small objects are scanned box by box.
    std::vector<TLineBox> boxes_;
    bool sorted_ = false;
    TBoxSweep sweep_;
    mutable std::vector<qsizetype> ids_;
};
// The crossings of a's lines with the lines of the grid's object near them:
// the same points as with the whole object.
void GetTwoOlinesIntersectionPoints(const TOLines& a, const TLineBoxGrid& b, TPointsSet& points);
void SplitLineAtPoints(const TLine& line, const TPointsSet& points, TOLines& pieces);
// By growing distance; equal distances in given order, every point kept.
void SortPointsByDistance(const TUserDefPoint& reference, const TPointsSet& points, TPointsSet& sorted);
void DeleteOlinesLinesAtPoint(TOLines& o, const TUserDefPoint& p);
