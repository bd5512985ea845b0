#pragma once
// Bar dots: longitudinal bars seen in a cross section, drawn as full circles
// of the bar's diameter (kind 1903, colour 255, "gjD=" the nominal diameter
// in metres). A row of dots is an object whose lines 1..n are dots. Beside
// the placers: grouping rows, the row dimension, the dot-row mark (kind
// 1907), stirrups around two dots and the reference-axes symbol (kind 1905).
// Distances between a dot and a bar line are taken between outer (rib)
// diameters, so neither bar's ribs overlap the other.
#include "records/PubTypes.h"
#include "sections/GjData.h"

class TCanvas;

// One dot of diameter d about p.
TLine CreateGjDotLine(const TUserDefPoint& p, double d);
// The dot's centre and "gjD=".
TUserDefPoint GetGjDotCentre(const TLine& dot);
double GetGjDotDiameter(const TLine& dot);

// A dot at station s along the bar line, moved sideways by the half outer
// diameters of the dot and the bar ("gjD=" of the line), to the left of the
// line when positive is set. At station 0 the direction is taken further on.
TLine CreateGjDotBesideBar(const TLine& bar, bool positive, double d, double s);

// A row beside the bar line between the feet of p1 and p2: dots of diameter
// d at spacing s, the row centred on the part between the feet.
TOLines CreateGjDotsAlongLine(const TLine& bar, const TUserDefPoint& p1, const TUserDefPoint& p2, bool positive,
                              double d, double s);

// Dots beside the bar line from the foot of p1 towards that of p2 at
// stations 0, s, 2s, ... within the part between the feet; the side is taken
// against the bar line's own direction, as CreateGjDotsAlongLine does. A
// part that is a whole number of spacings long ends with a dot.
TOLines CreateGjDotsAtSpacing(const TLine& bar, const TUserDefPoint& p1, const TUserDefPoint& p2, bool positive,
                              double d, double s);

// A row laid along the reference line and each dot put against the rebar:
// on the perpendicular to the reference through the dot, at the half outer
// diameters from where it crosses the rebar (left of the rebar line there
// when positive). A dot whose perpendicular does not cross the rebar exactly
// once is left out and reported through CalcWarning, with the count.
TOLines CreateGjDotsBetweenPoints(const TLine& reference, const TOLines& rebar, const TUserDefPoint& p1,
                                  const TUserDefPoint& p2, bool positive, double d, double s);
// As CreateGjDotsBetweenPoints with a single bar line (its "gjD=").
TOLines CreateGjDotsBesideLine(const TLine& reference, const TLine& barLine, const TUserDefPoint& p1,
                               const TUserDefPoint& p2, bool positive, double d, double s);

// Dots inside the two long sides of a four-sided stirrup (lines 2 and 4),
// between the ends of line 4, at spacing s: each row without its first and
// last dot (the corners hold their own). Line 4's row comes first; the two
// halves are the rows.
TOLines CreateGjDotsOfTwoLines(const TOLines& stirrup, double s, double d);
TOLines CreateGjDotsOfTwoLinesFirstRow(const TOLines& stirrup, double s, double d);
TOLines CreateGjDotsOfTwoLinesSecondRow(const TOLines& stirrup, double s, double d);

// One dot of the record's diameter in the corner between two bar lines,
// touching both (each by its own "gjD="). Throws TarvolaError when the lines
// are parallel.
TLine CreateCornerGjDotLine(const TLine& a, const TLine& b, const TGjData& data);

// Splits a row into straight rows: each pass takes the line through the
// first two remaining centres and collects the dots on it; more than two
// make a group, the rest wait for the next pass. Two or fewer dots are one
// group.
TOLinesSet GroupGjDotOlines(const TOLines& dots);

// Dimension of the row from the first to the last centre at offset h (−h
// when positive is clear), with the text "n−1×spacing" (cm, one decimal).
// Its sizes are taken at unitsPerPixel (CreateDimensionOlinesAtScale), at
// the view's scale when that is 0.
TOLines GetGjDotRowLabel(const TOLines& dots, bool positive, double h, double unitsPerPixel = 0);

// The scale a rebar layout's dimensions take: that of its labels, so that a
// dimension's text stands beside a mark's text of fontSize in proportion
// (the 12-pixel text a dimension falls back to is the label height); 0 (the
// view's scale) without a label height.
double GjDimensionScale(double fontSize);

struct TSecGjMarkData
{
    double gjSecD = 0;
    double gjClass = 0;
    int32_t SecGjCount = 0;
    double len = 0;
    double segL = 0;
    double baseLineL = 0;
    double height = 0;
    double angle = 0;
    int32_t MarkType = 0;
    QString secGjName;
    QString markName;
    TLine baseline;
};

// "φ", "Φ", "ΦΦ", "ΦΦs" for grades 0..3.
QString GetGjGradeSymbol(int gjClass);
// Count, name, grade symbol and diameter in mm: "7N3Φ22".
QString GetGjDotRowMarkText(int count, const QString& name, int gjClass, double d);

// The dot-row mark of a row (its bar data from GetGjDataOfOlines of the row):
// mark type 0 leaders to the end dots, 1 a fan from the first dot's leader;
// b the angle of the leaders against the row (degrees), h their length. The
// label's width is measured on the canvas at fontSize. Empty for an empty row.
TOLines CreateGjDotRowMarkOlines(TCanvas& canvas, const TOLines& dots, int markType, double b, double h,
                                 double fontSize);
TSecGjMarkData GetSecGjMarkDataOfOlines(const TOLines& mark);
void SetSecGjMarkDataOfOlines(TOLines& mark, const TSecGjMarkData& data);

// A closed rectangular stirrup around dots a and b: four lines clockwise from
// the top-left corner, clear of both dots' ribs by half the stirrup.
TOLines CreateStirrupGjOlines(const TLine& a, const TLine& b, double e, double d);

// The dot at the end of a leader on the shown page, of the diameter "gjD="
// of the page's design defaults (0.016, written there, when it has none).
// When the end lies near a bar (within ten screen pixels of touching it) the
// dot is put against the bar on the end's side, the nominal diameters
// touching; otherwise at the end itself.
TOLines CreateGjDotNextToBar(const TLine& leader);

// A closed bar around the dots of the shown page that the leader's points
// catch (each line's start, and the last line's end), through their centres
// in order and offset outwards by half the bar's and half the dots' mean
// outer diameter; the record is written on it. Without dots, or with fewer
// than three distinct ones caught, a warning and an empty result.
TOLines CreateClosedGjAroundDots(const TOLines& leader, const TGjData& data);

// The stirrup (18 mm, hooks of 0.1) around the dots of the shown page nearest
// to the leader's ends, added to the page and returned; a warning and an
// empty result without dots.
TOLines CreateStirrupAroundDots(const TLine& leader);

// Reference axes at the origin, each L long.
TOLines CreateLocalAxisOlines(const TUserDefPoint& origin, double L, double arrowSize);

// The coordinate labels of a line with "needShowCoor=" 1: its start's X less
// "orgPtx=" before the start, its length beyond the end (three decimals).
void DrawPointCoordinateLabel(TCanvas& canvas, const TLine& line);
