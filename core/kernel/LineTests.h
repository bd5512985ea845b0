#pragma once
// Where a point lies relative to a line, an arc or the lines of the drawing
// window: on it, on which side, how far; the circle through three points;
// the nearest stored end point and line for snapping; relations of two lines.
#include "kernel/KernelTypes.h"

// Curved (|r| >= 1e-6): on the arc's sweep; straight: within 1e-4 of the segment.
bool IsPointOnLineOrArc(const TUserDefPoint& p, const TLine& line);
// True when p stands on the left of the line (the side GetParallelLine moves
// to for a positive distance); an arc's circle itself counts as inside. A
// full circle has no side: the answer is false with a warning (CalcWarning).
bool isPointStandOnLine(const TUserDefPoint& p, const TLine& line);
bool IsLineStandOnLine(const TLine& line1, const TLine& line2);
// Straight: distance to the infinite line; curved: to the nearer point of the
// arc on the radial line through p, 1e20 when that misses the arc's sweep.
double GetDistanceOfPointToLine(const TLine& line, const TUserDefPoint& p);
bool IsPointOnLineByDistance(const TUserDefPoint& p, const TLine& line);
bool IsPointOnArcSweep(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c, const TUserDefPoint& p);
// direction 1: counter-clockwise from start to end, −1 clockwise, else false.
bool IsPointOnArcOfPoints(const TUserDefPoint& start, const TUserDefPoint& end, const TUserDefPoint& centre,
                          const TUserDefPoint& p, int direction);
bool IsPointOnArcData(const TarcData& arc, const TUserDefPoint& p);
// 1 when a→b→c turns counter-clockwise on their circle, else −1.
int GetThreePointArcDirection(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c);
// Raises "计算二元一次方程的求有问题，请与开发人员联系！" when the three
// points are collinear (or two of them coincide).
void GetCircleOfThreePoints(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c,
                            TUserDefPoint& centre, double& radius);
// a1·x + b1·y = c1, a2·x + b2·y = c2; a zero determinant raises the message above.
void SolveLinearEquations2(double a1, double b1, double a2, double b2, double c1, double c2, double& x, double& y);

// The nearest end point of a line of the drawing window's page (p itself when none).
TUserDefPoint GetNearestMylinesEndPoint(const TUserDefPoint& p);
TUserDefPoint SnapPointToMylinesEnd(TUserDefPoint p);
// The stored line whose middle is nearest to the end of `line`, flagged
// lsDeleted when there is none.
TLine GetNearestMylinesLine(const TLine& line, const TLines& store);

bool IsSameOrOppositeDirection(const TLine& line1, const TLine& line2);
bool IsTouchingAtOneEnd(const TLine& line1, const TLine& line2);
bool IsCollinearJoint(const TLine& line1, const TLine& line2);
bool IsLineUpward(const TLine& line);

// Kinds the snapping searches of the page skip: dimension lines, supports
// 10001..10006 and loads 60..63.
bool IsSnapSkippedKind(int kind);
