#pragma once
// Point arrays used 1-based (element 0 unused): building them with the point
// tolerance of 1e-4, searching them, and ordering them by height.
#include "records/PubTypes.h"

void AppendPoint(const TUserDefPoint& p, TPointsSet& a);
void AppendNoSamePoint(const TUserDefPoint& p, TPointsSet& a);
void AppendNoSamePoints(const TPointsSet& source, TPointsSet& a);
int GetPointIndex(const TUserDefPoint& p, const TPointsSet& a);
TPointsSet GetOlinesEndPoints(const TOLines& o);
TPointsSet GetOlinesNoSameEndPoints(const TOLines& o);
void GetChainedPointsSet(const TPointsSet& points, TPointsSet& sorted);
void GetChainedPointsSetReversed(const TPointsSet& points, TPointsSet& sorted);
void SortPointsByYDistance(TPointsSet points, const TUserDefPoint& reference, TPointsSet& sorted);
void TakeNearestPointByY(const TUserDefPoint& reference, TPointsSet& points, TUserDefPoint& point);
TPointsSet GetPointsWithinLineXRange(const TPointsSet& a, const TLine& line);
