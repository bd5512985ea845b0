#pragma once
// Heights of a road vertical profile object (kind 1607) at a chainage: the
// grade-line lines ("LineType=" 1) are brought to true horizontal scale
// (1 / "Ratio=" about "basePt1x=") and cut with a vertical line.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <memory>

class TZDMCalculate;

// X of every line end (and of arc centres not at 0) scaled by factor about
// "basePt1x=" of line 1; text lines keep their width. Factor 1 changes nothing.
TOLines ScaleOlinesHorizontally(const TOLines& o, double factor);
// Ten objects, object k holding the lines whose "LineType=" is k (1 to 10);
// element 0 and empty groups kept.
TOLinesSet SplitOlinesByLineType(const TOLines& o);
// The parts of an object by "LineType=", empty parts dropped (element 0
// empty): LineType 1, 2, lines with tag1 100, LineType 4, 5, 6, 7; when
// "Force=" of line 1 is 1, LineType 666, tag1 100, LineType 4, 5, 6, 7.
TOLinesSet GroupOlinesByLineType(const TOLines& o);
TOLinesSet GroupForcedOlinesByLineType(const TOLines& o);
// The profile copy at true horizontal scale with "Ratio=" 1. A "Ratio=" that
// is missing, 0 or negative cannot be undone and is taken as 1.
TOLines NormaliseProfileRatio(const TOLines& profile);
// The grade line ("LineType=" 1) of a road vertical profile object at true
// horizontal scale, for heights at chainages. Throws TarvolaError when the
// object has no grade line or its "Ratio=" is missing, 0 or negative (the
// scale could not be undone).
TOLines ProfileGradeLineForHeights(const TOLines& profile);
// Elevation of grade-line segments at the chainage: "lich1="/"mi1=" of the
// first line to "lich2="/"mi2=" of the last (0.001 tolerance), fillets at
// the vertices unless "CalM=" is 1, the height "IntialH0=" at the start.
// Status 0, or -1 with result 0 outside the range or when no crossing is found.
double GetProfileHeightAtChainage(const TOLines& segments, int& status, double chainage);
// Heights along a profile of either kind: a road vertical profile (kind
// 1607) by its grade line as above, or a vertical section (kind 7647, the one
// 创建纵断面 makes) by its design line, its chainage equations applied. The
// constructor throws as ProfileGradeLineForHeights does for a 1607 object.
class TProfileHeights
{
public:
    explicit TProfileHeights(const TOLines& profile);
    ~TProfileHeights();
    TProfileHeights(const TProfileHeights&) = delete;
    TProfileHeights& operator=(const TProfileHeights&) = delete;
    // The height at the chainage; status 0, or -1 with result 0 off the profile.
    double At(double chainage, int& status) const;

private:
    TOLines m_grade;
    std::unique_ptr<TZDMCalculate> m_section;
};
// The project's one profile for heights: the one road vertical profile (kind
// 1607, several: the one framed by a rectangle); when the project has none,
// the one vertical section (kind 7647) picked the same way; empty otherwise.
TOLines GetUniqueProfileForHeights();
// Crossings of the vertical at drawing X x with the first line of the ordered
// grade lines whose X range holds x (0.0001 tolerance), so that at a grade
// change the earlier line decides. `points` is left as it was when no line
// holds x.
void GetProfileVerticalCrossPoints(const TOLines& gradeLines, double x, TPointsSet& points);

// Sentinel of GetDesignHeightAtChainage: no height.
inline constexpr double kNoDesignHeight = -100;
// Design elevation of a road vertical profile object at the chainage: its
// "LineType=" 1 lines at true horizontal scale. -100 for an absent object, a
// chainage outside the profile or no crossing.
double GetDesignHeightAtChainage(const TOLines& profile, double chainage);
// Height above the base point ("basePt1x=", "basePt1y=" of line 1) of the
// object's single crossing with the vertical at basePt1x + offset (40 up and
// down); 0 when it is crossed twice or not at all.
double GetProfileHeightAtOffset(const TOLines& o, double offset);
// A ground line from measured points (offset in tagD, elevation "Height="),
// in ascending offset, each point base + (offset, Height - h0): one segment
// per pair with "earthLine=" 1 and "a<k>=", "h<k>=" of its start point (the
// last also those of its end), "ptCount=" on line 1; a single point gives a
// segment of length 4 centred on it. Each point gets a circle of radius 0.1.
void CreateEarthLineOlinesFromPoints(const TUserDefPoint& base, const TOLines& points, TOLines& circles,
                                     TOLines& groundLine, double h0);

// Renderer of the data package object (kind 1606): lines whose tagD is 10
// are drawn as they are, lines whose tagD is 1 are point marks drawn as
// circles 10 screen pixels in radius (8 when tag1 is 2); other lines carry
// data only and are not drawn.
void DrawDataPackageOlines(TCanvas& canvas, const TOLines& olines);
