#pragma once
// Where a straight section line cuts a round tube at an angle the cut outline
// is an ellipse. These routines build it as an 80-sided polygon object (kind
// 1800, red) whose line 1 keeps its key points, find points on it by offset
// axis lines, join tube ellipses by web-tube edge lines and build the
// development outline of a tube cut by a line. A tube object's lines 1 and 2
// are its two edge lines, one diameter apart.
//
// Keys on line 1 of an ellipse: "topPtX=", "topPtY=" (long-axis end on the
// tube's first edge line), "bottomPtX=", "bottomPtY=" (on the second edge
// line), "HorR=" (half axis across the tube), "VerR=" (half axis along the
// section line), "cenPtX=", "cenPtY=" (centre of the generating circle). The
// axis runs from the top to the bottom point.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <optional>

// The two half circles from p to p + (0, 2r): the first counter-clockwise
// (radius +r), the second clockwise (−r).
TOLines GetCircleHalfArcsOlines(const TUserDefPoint& p, double r);
// 40 lines over the circle whose lowest point is p: the vertical diameter,
// then for k = 1 … 19 the vertical chords of the first and the second half
// between arc lengths k·s and (40 − k)·s (s = πr/40), then the horizontal
// diameter from the second half to the first.
TOLines GetCircleChordsOlines(const TUserDefPoint& p, double r);
// The circle of radius r above p stretched along the vertical by 1/sin a:
// lowest vertex p, half axes r across and r/sin a up; 80 sides, counter-
// clockwise from p. Keys "cenPtX=", "cenPtY=", "HorR=", "VerR=".
TOLines GetSkewCutEllipseOlines(const TUserDefPoint& p, double a, double r);
// The cut of the tube by the section line, its lowest vertex where the
// section line meets the tube's second edge line, not turned.
TOLines GetTubeSkewCutOlines(const TOLines& tube, const TLine& section);
// The same ellipse turned so that its long axis lies along the section line,
// with every key. Empty when the section line is parallel to the tube.
TOLines GetTubeSkewCutEllipseOlines(const TOLines& tube, const TLine& section);

// Writes the point keys, and "HorR=" and "VerR=" each when it is not 0.
void SetSkewCutEllipseKeys(TOLines& e, const TUserDefPoint& top, const TUserDefPoint& bottom, double horR, double verR);
void GetSkewCutEllipseKeys(const TOLines& e, TUserDefPoint& top, TUserDefPoint& bottom, double& horR, double& verR);
// The ellipse and its top and bottom keys moved w/2 to the right of the line.
TOLines MoveEllipseAcrossLine(const TOLines& e, const TLine& line, double w);

// Points where the ellipse's axis, offset by ±x and lengthened, crosses the
// ellipse; none when it misses.
std::optional<TUserDefPoint> GetEllipseAxisOffsetBottomPoint(const TOLines& e, double x);
std::optional<TUserDefPoint> GetEllipseAxisOffsetTopPoint(const TOLines& e, double x);
std::optional<TUserDefPoint> GetEllipseAxisOffsetBottomPoint2(const TOLines& e, double x);
// An offset beyond "HorR=" cannot meet the ellipse: "原始数据不合理，计算失败！"
// is shown and no point returned.
std::optional<TUserDefPoint> GetEllipseAxisOffsetTopPoint2(const TOLines& e, double x);

TUserDefPoint GetEllipseCentrePoint(const TOLines& e);
// Lines between ellipses; none when a point they run to is missing.
std::optional<TLine> GetEllipsesOuterLine(const TOLines& e1, const TOLines& e2, double c, double d);
std::optional<TLine> GetEllipsesInnerLine(const TOLines& upper, const TOLines& lower, double c, double d);
std::optional<TLine> GetEllipsesCentreLine(const TOLines& e1, const TOLines& e2);
std::optional<TLine> GetLineBetweenEllipsesTopBottom(const TLine& line, const TOLines& e1, const TOLines& e2);
std::optional<TLine> GetLineBetweenEllipsesRightLeft(const TLine& line, const TOLines& e1, const TOLines& e2);
// Two web tubes of radius b from e1 to e2 and to e3 with their axes, and one
// of radius a between e2 and e3: nine red lines; empty when one is missing.
TOLines GetTubeJointOutlineOlines(const TOLines& e1, const TOLines& e2, const TOLines& e3, double a, double b, double c,
                                  double d);
// One edge line of the web tube of radius a between the upper and lower tube
// at the section line (offset −a; the second routine +a).
std::optional<TLine> GetWebTubeEdgeLine(const TOLines& upper, const TOLines& lower, const TLine& section, double a,
                                        double b, double c, double d, double w);
std::optional<TLine> GetWebTubeEdgeLine2(const TOLines& upper, const TOLines& lower, const TLine& section, double a,
                                         double b, double c, double d, double w);
// The development outline of the object's "ver=" 1 lines cut by the line
// (kind 1802, red; the closing line blue). Raises TarvolaError when fewer than
// two such lines exist or one of them does not meet the line.
TOLines GetTubeDevelopmentOlines(const TOLines& o, const TLine& cut, int tag);
