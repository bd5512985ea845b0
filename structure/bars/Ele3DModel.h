#pragma once
// The 3D element model of a spatial bar structure drawn as plane element
// objects (kind 20) and spatial link objects (kind 858): reference-plane
// indicators ("GT=" 7) put an element object into a coordinate plane of
// space and repeat it at the spacings of their table; inclined-plane
// indicators ("GT=" 8) mark the origin, a point on the local X axis and a
// point of the plane of an element object that nothing else places.
//
// A point of the drawing goes into space the same way for placing an object
// and for finding the point of an indicator (o: the indicator's locating
// point in the drawing, (X, Y, Z) its point in space, z the drawn height):
//   "coord=" 0 "XY（Z）": (X + x - o.x, Y + y - o.y, Z + z)
//   "coord=" 1 "ZY（X）": (X, Y + y - o.y, Z + x - o.x)
//   "coord=" 2 "ZX（Y）": (X + x - o.x, Y, Z + (y - o.y))
// so that the drawing's up is up in space in the vertical plane ZX. Heights
// of element lines are "Z1=" (start) and "Z2=" (end); a placed element line
// keeps the plane it was placed in as its "coord=".

#include "records/PubTypes.h"

inline constexpr int kRefPlaneIndicatorGT = 7;  // 基准面指示线
inline constexpr int kSkewPlaneIndicatorGT = 8; // 斜面指示线

// The directions in space of the drawing's x and y axes in the plane of
// "coord=" c (0 when c is none of 0, 1, 2).
struct TDrawingAxes3D
{
    TUserDefPoint3D x, y;
};
TDrawingAxes3D DrawingAxesOfPlane(int c);
// The normal of that plane, x × y, about which the drawing turns
// counter-clockwise: +Z in XY, -X in ZY, -Y in ZX.
TUserDefPoint3D DrawingNormalOfPlane(int c);

// 3D end points of an element line.
TUserDefPoint3D EleStart3D(const TLine& l);
TUserDefPoint3D EleEnd3D(const TLine& l);

// The point of space of the drawing point Pt through a reference-plane
// indicator; false (and Pt at height 0) for an indicator that places nothing
// ("DW=" not 0, or a coord other than 0, 1, 2).
bool GetPoint3DOfEleOlines(const TOLines& faceDirOlines, const TUserDefPoint& Pt, TUserDefPoint3D& result);

// The points of space of the drawing point Pt through a reference-plane
// indicator and each copy its spacing table makes (slot 0 empty), as
// GetElementOlines3D places the element object; only slot 0 when the
// indicator places nothing.
TPointsSet3D GetPlacedCopiesOfPoint(const TOLines& faceDirOlines, const TUserDefPoint& Pt);

// The element object placed in space by the indicator line, every line
// with the indicator's "coord="; empty (slot 0 only) when the indicator
// places nothing.
TOLines GetEleOlines3DForLocalCoordinate(const TOLines& eleOlines, const TLine& propertyLine);

// The one reference-plane indicator whose first line ends on the element
// object; empty when there is none or more than one.
TOLines GetFaceDirectionOlinesOfEleOlines(const TOLines& faceEleOlines, const TOLinesSet& nonNumberLineOlinesSet);

// Origin, X-direction and plane indicator ("KWP=" 0, 1, 2) ending on the
// object, in this order (slot 0 empty); a missing kind is left out, of
// several of one kind the last counts.
TOLinesSet GetDirectionOlinesSetOfSkewEleOlines(const TOLines& SkeEleOlines, const TOLinesSet& NumberLineOlinesSet);

// The 3D points of the indicators, one per indicator in their order (slot
// 0 empty): its own coordinates when "ZBOK=" is 1, else the point of its
// partner (the last other spatial link object with the same locating-point
// number) through the reference plane of the element object the partner
// ends on. An indicator without a point leaves the list short.
TPointsSet3D GetPointsSet3DOfNumberLineOlinesSet(const TOLinesSet& skewDirOlinesSet, const TOLinesSet& eleOlinesSet,
                                                 const TOLinesSet& LineOlinesSet);

// The 3D element object: every reference-plane indicator places the first
// element object of eleSet it ends on, and its copies; the lines joined,
// numbered 1..m in LineGroupTag, tag1/tag2 the indices of their 3D end
// points in PtsSet3D (distinct points, first appearance, slot 0 empty). A
// table cell that is not a number throws EConvertError.
TOLines GetElementOlines3D(const TOLinesSet& eleSet, const TOLinesSet& LineOlinesSet, TPointsSet3D& PtsSet3D);

// Element objects on which no spatial link object other than an
// inclined-plane indicator ends (first-line end point on the object).
TOLinesSet GetSkewEleOlinesSet(const TOLinesSet& eleOlinesSet, const TOLinesSet& LineOlinesSet);
