#pragma once
// Everyday operations on lines, objects, pages and point arrays. Each record
// helper is a namespace of free functions whose first parameter is the record:
// TLineHelper::GetLength(line), TOlinesHelper::AddLine(object, line), ...
#include "PubTypes.h"

#include <QString>

namespace TLineHelper {

// Constructors: every attribute cleared, Z 0.
TLine GetLineFromTwoPoint(const TUserDefPoint& p1, const TUserDefPoint& p2);
TLine GetDefaultLine();
TLine GetCircleLine(const TUserDefPoint& centre, double r);
TLine GetArcFromThreePoint(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3);
TLine GetArcFromTwoPointAndRadius(const TUserDefPoint& p1, const TUserDefPoint& p2, double r);
TOLines GetEvenDividedSegmentOlines(const TLine& line, int n);
TLine GetInverseLine(const TLine& line);

// Measures and points.
double GetLength(const TLine& line);
double GetArcAngle(const TLine& line);
double GetAngle(const TLine& line);
TUserDefPoint GetPointOnLine(const TLine& line, double s);
TUserDefPoint GetPointBeforeStart(const TLine& line, double d);
TUserDefPoint GetPointAfterEnd(const TLine& line, double d);
TUserDefPoint GetMiddlePoint(const TLine& line);
TUserDefRect GetLimit(const TLine& line);
int GetPointSide(const TLine& line, const TUserDefPoint& p);

// Tests (1e-6).
bool IsPointOnStraight(const TLine& line, const TUserDefPoint& p);
bool IsPointOnCircle(const TLine& line, const TUserDefPoint& p);
bool IsPointBetweenArc(const TLine& line, const TUserDefPoint& p);
bool IsPointOnArc(const TLine& line, const TUserDefPoint& p);
bool IsPointOnLine(const TLine& line, const TUserDefPoint& p);
bool IsGeometricSameWithOtherLine(const TLine& line, const TLine& other);

// Intersections (zero-based point arrays).
TPointsSet GetIntersectPoints(const TLine& line, const TLine& other);
TPointsSet GetIntersectPointsWithOlines(const TLine& line, const TOLines& o);
TPointsSet GetIntersectPointsWithRect(const TLine& line, const TUserDefRect& r);

// Changes in place.
void InitializeProperty(TLine& line);
void ExchangeTwoEndPoint(TLine& line);
void Move(TLine& line, double dx, double dy);
void Move(TLine& line, const TUserDefPoint& p1, const TUserDefPoint& p2);
void Extend(TLine& line, double dStart, double dEnd);
void ExtendToLength(TLine& line, double l);
void SetLengthAtEnd(TLine& line, double l);
void OffsetParallel(TLine& line, double d);

// Arrow heads of size |a| at the start (Left) or the end (Right) of the line:
// the head's first point and the two points it makes turned by +90 and -90
// degrees about the point 0.3*|a| further along the head. With ext the head
// starts at the line's end and points outward, else it lies on the line.
TPointsSet GetArrowLeftPoints(const TLine& line, bool ext, double a);
TPointsSet GetArrowRightPoints(const TLine& line, bool ext, double a);
// The vertical line from p - (0, |h|) to p + (0, |h|).
TLine GetVerticalLineOfpoint(const TUserDefPoint& p, double h);

} // namespace TLineHelper

// The line lengthened or shortened at its end to length l; the start stays.
void SetLineLengthKeepStart(TLine& line, double l);
// A copy of the line of length l: align 0 keeps the start, 1 the middle
// (both ends move by half the difference), 2 the end.
TLine GetLineWithLength(const TLine& line, int align, double l);
// Clears points, then adds the crossings of the element with the infinite
// line through the straight line's ends: both for a circle, those on the arc
// for an arc, the crossing of the two infinite lines for a straight element
// (none when parallel). The points are zero-based.
void GetIntersectPointsWithLine(const TLine& element, const TLine& straight, TPointsSet& points);
// Appends p and returns its index.
int AppendPointToList(TPointsSet& points, const TUserDefPoint& p);

namespace TUserDefPointHelper {
TUserDefPoint GetMiddlePoint(const TUserDefPoint& p1, const TUserDefPoint& p2);
TUserDefPoint GetMovedPoint(const TUserDefPoint& p, double dx, double dy);
void Move(TUserDefPoint& p, double dx, double dy);
void Rotate(TUserDefPoint& p, double angle);
void Rotate(TUserDefPoint& p, double angle, const TUserDefPoint& centre);
TUserDefPoint GetRotatedPoint(const TUserDefPoint& p, double angle, const TUserDefPoint& centre);
void SetCoordinate(TUserDefPoint& p, double x, double y);
} // namespace TUserDefPointHelper

namespace TUserDefRectHelper {
TLine GetBottomLine(const TUserDefRect& r);
TLine GetLeftLine(const TUserDefRect& r);
TLine GetRightLine(const TUserDefRect& r);
TLine GetTopLine(const TUserDefRect& r);
TUserDefPoint GetBottomMiddlePoint(const TUserDefRect& r);
TUserDefPoint GetLeftMiddlePoint(const TUserDefRect& r);
TUserDefPoint GetRightMiddlePoint(const TUserDefRect& r);
TUserDefPoint GetTopMiddlePoint(const TUserDefRect& r);
TUserDefPoint GetCenterPoint(const TUserDefRect& r);
} // namespace TUserDefRectHelper

namespace TOlinesHelper {
void AddLine(TOLines& o, const TLine& line);
void AddOlines(TOLines& o, const TOLines& other);
void AppendLine(TOLines& o, const TLine& line);
TUserDefRect GetLimit(const TOLines& o);
TUserDefPoint GetTopLeftPoint(const TOLines& o);
TUserDefPoint GetCenterPoint(const TOLines& o);
TLine GetBottomLine(const TOLines& o, bool leftToRight);
TLine GetTopLine(const TOLines& o, bool leftToRight);
TLine GetMiddleLine(const TOLines& o, bool upward);
TUserDefPoint GetTopMiddlePoint(const TOLines& o);
void MoveBy(TOLines& o, double dx, double dy);
void Move(TOLines& o, const TUserDefPoint& p1, const TUserDefPoint& p2);
void SetLineColor(TOLines& o, TColor color);
void SetOlinesFunction(TOLines& o, int kind);
void SetOlinesFunctionAndColor(TOLines& o, int kind, TColor color);
void SetOlinesLineStr(TOLines& o, const QString& key, int value);
void GetCenPointByOrg(const TOLines& o, TUserDefPoint& cenPt, TOLines& orgLines);
TOLines ExtractOlinesByLineString(const TOLines& o, const QString& key, int value);
void ClearOlinesByLineString(TOLines& o, const QString& key, int value);
TOLinesSet ExtractOlinesSetByLineString(const TOLines& o, const QString& key, int start, int end);
void ClearSameLine(TOLines& o);
void GetNoSameEndPointsSet(const TOLines& o, TPointsSet& points);
TPointsSet GetEndPointsSet(const TOLines& o);
TPointsSet GetClosedPolyIOlinesEndPointSet(const TOLines& o, bool zeroBased);
// Raises TarvolaError "GetClosedPolyOlines:未找到基准线BaseLine" when no line matches.
TOLines GetClosedPolyOlines(const TOLines& o, const TLine& baseLine, bool clearSame);
TOLinesSet GetClosedPolyOlinesSet(const TOLines& o, bool reverse, bool clearSame);
double GetClosedPolyOlinesArea(const TOLines& o);
} // namespace TOlinesHelper

// Shortest paths over the graph of lines (tag1, tag2 node indices, tagD weight).
void FindShortPath(int start, int excludedEdge, const TPointsSet& points, QList<int>& pred, const TOLines& edges);

namespace TOlinesSetHelper {
void AppendOlines(TOLinesSet& s, const TOLines& o);
void AppendLine(TOLinesSet& s, const TLine& line);
TOLinesSet ExtractOlinesSetByFunctionType(const TOLinesSet& s, int kind);
TOLinesSet ExtractOlinesSetByFunctionType(const TOLinesSet& s, int kind, const QString& key, int value);
TOLinesSet ExtractOlinesSetByFunctionType(const TOLinesSet& s, int kind, const QString& key, bool value);
TOLinesSet ExtractOlinesSetByFunctionType(const TOLinesSet& s, int kind, const QString& key, const QString& value);
// A text literal is a text, not a Boolean.
TOLinesSet ExtractOlinesSetByFunctionType(const TOLinesSet& s, int kind, const QString& key, const char* value);
void SortByArea(TOLinesSet& s, bool isSmallToBig);
} // namespace TOlinesSetHelper

namespace TPointsSetHelper {
void Append(TPointsSet& p, const TUserDefPoint& pt, bool zeroBased);
void AppendNoSame(TPointsSet& p, const TUserDefPoint& pt, bool zeroBased);
int IndexOfPoint(const TPointsSet& p, const TUserDefPoint& pt);
int AddNoSame(TPointsSet& p, const TUserDefPoint& pt);
void AddNoSame(TPointsSet& p, const TPointsSet& points);
void SortPointsSetFromDownToTop(TPointsSet& p);
void ArrangedPointsSetFromLeftToRight(TPointsSet& p);
void ArrangedPointsSetFromRightToLeft(TPointsSet& p);
} // namespace TPointsSetHelper

// The platform's generic in-place sort over the index range [lo, hi] with a
// three-way comparison; not stable. Raises EArgumentOutOfRange when the range
// does not fit the array.
template <typename T, typename Cmp>
void SortRange(QList<T>& a, qsizetype lo, qsizetype hi, Cmp cmp);

// Angle text.
QString FormatAngleText(const QString& sep1, const QString& sep2, const QString& sep3, double angle);
QString FormatAngleTextBySep(const QString& sep, double angle);
double ParseAngleText(const QString& text, const QString& sep);
bool ParseFloatWithPrefix(const QString& text, bool& hasPrefix, double& value, const QString& prefix);

#include "GEOUnitSort.h"
