#pragma once
// The lines at the end of a list that run as one chain from left to right:
// each straight (no radius at all), its end more than kChainGap right of its
// start, its coordinates within 1e6, each starting exactly where the one
// before ends or more than kChainGap right of that end. Chain lines that are
// not neighbours then lie more than kChainGap apart in x, and neighbours
// share at most the one end: no point lies within 1e-4 of two chain lines
// but at a shared end, and no two chain lines are the same line (that needs
// two pairs of ends within 1e-4).
#include "records/PubTypes.h"

#include <cmath>

constexpr double kChainGap = 1e-3;

inline bool IsChainLine(const TLine& l)
{
    const TUserDefPoint a = l.Points[0].GetPoint2D(), b = l.Points[1].GetPoint2D();
    return l.r == 0 && std::fabs(a.X) <= 1e6 && std::fabs(a.Y) <= 1e6 && std::fabs(b.X) <= 1e6 &&
           std::fabs(b.Y) <= 1e6 && b.X - a.X > kChainGap;
}

// Whether chain line b may follow chain line a.
inline bool FollowsInChain(const TLine& a, const TLine& b)
{
    const TUserDefPoint e = a.Points[1].GetPoint2D(), s = b.Points[0].GetPoint2D();
    return (s.X == e.X && s.Y == e.Y) || s.X - e.X > kChainGap;
}

// The index of the chain's first line among lines first..last-1 (line(i)
// gives line i): last when even the last line is no chain line.
template <typename Line>
qsizetype ChainTailStart(qsizetype first, qsizetype last, Line line)
{
    if (last <= first || !IsChainLine(line(last - 1)))
        return last;
    qsizetype k = last - 1;
    while (k > first && IsChainLine(line(k - 1)) && FollowsInChain(line(k - 1), line(k)))
        --k;
    return k;
}
