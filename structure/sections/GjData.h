#pragma once
// Bars of ordinary reinforcement. A bar is an object of kind 1901 whose lines
// are its centre line (straight lines and arcs, metres) and all carry the
// bar's data, with "gjType=" 1 to tell it from a prestressing tendon of the
// same kind. Line 1 also holds "LineCount=" (lines of the plain polyline)
// and "csCount=" (lines of the filleted form, 0 while the bar is plain).
// A rebar mark (kind 1904) labels a bar: line 1 the text line, line 2 the
// leader from the marked point on the bar.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QString>

struct TGjData
{
    double gjD = 0;     // nominal diameter, m
    double gjClass = 0; // 0 R235, 1 HRB335, 2 HRB400, 3 KL400
    double guJin = 0;   // 1: the bar has hooks
    double showSegLength = 0;
    double GuJinExtL = 0; // length each hook adds
    double gjCount = 0;   // bars the object stands for
    QString numbering;    // bar name, such as "N1"
    double dl = 0;
    int32_t Number = 0;  // the digits of the name
    double length = 0;   // hooks included
    double weight = 0;   // kN, hooks not included
    TUserDefPoint midPt; // at half the bar's length
    double topH = 0;
    double cutedLength = 0;
    TUserDefPoint cutedPt;
    double wgLen1 = 0, wgLen2 = 0; // bend lengths at the two ends
    TLine MidGjLine;               // the bar line holding midPt
};

// Unit weight of reinforcing steel, kN/m³.
inline constexpr double kGjUnitWeight = 78.5;

// Diameter 0.028, class 1, count 1, number 1, dl 0.1, name "N1"; length,
// cut length, weight and top height 0. Other fields are left as they are.
void InitGjData(TGjData& data);
// Writes the record on every line (kind 1901, colour 255, "gjType=" 1) and
// "LineCount=", "csCount=" on line 1. A record without a diameter writes the
// defaults of InitGjData (hook length and segment labels 0).
void SetGjDataOfOlines(TOLines& o, TGjData data);
// The record of a bar: keys of line 1, length (hooks added), weight, middle.
// The working values topH, cutedLength and cutedPt come back 0.
TGjData GetGjDataOfOlines(const TOLines& o);
// Outer (rib) diameter of a ribbed bar of the nominal diameter; a diameter
// that is no standard size (within 1e-5) comes back unchanged.
double GetGjOuterDiameter(double d);
// The decimal digits of the bar's name read as one number; 0 without any.
int GetGjNumberOfName(const QString& name);
int GetGjNumberOfOlines(const TOLines& o);
// Ascending by number, equal numbers in input order. Bars sharing a number
// are reported by a question (OK/Cancel) and still ordered.
TOLinesSet SortGjOlinesSetByNumber(const TOLinesSet& bars);
// The bar as one end-to-end chain (a closed loop starting with the right edge
// of its box, run upwards); a filleted bar is rebuilt instead.
TOLines JoinGjOlines(const TOLines& o);
// A filleted bar back to its plain polyline (radii kept on the lines).
TOLines RebuildGjOlines(const TOLines& o);
// The bar line parallel to the reference at half the outer diameter plus the
// clear distance c, to the left of the reference when positive is set.
TLine CreateGjOlinesParallelToLine(const TLine& reference, const TGjData& data, bool positive, double c);
// A bar beside each line of the reference object, neighbours joined where
// the offsets leave them apart.
TOLines CreateParallelGjOlines(const TOLines& reference, const TGjData& data, bool positive, double c);
// A bar with legs of length a past two bar dots (kind 1903), diameter d.
TOLines CreateGjOlinesBetweenPoints(const TOLines& dot1, const TOLines& dot2, bool positive, double a, double d);
// Mark of the bar at point p: a leader of length a at angle b (degrees) and a
// text line as wide as the label at text height fontSize (measured on canvas).
TOLines CreateGjMarkOlines(TCanvas& canvas, const TUserDefPoint& p, const TOLines& bar, double a, double b,
                           double fontSize);
// Mark at two thirds of the bar's middle line, leader upwards.
TOLines CreateGjSectionMarkOlines(TCanvas& canvas, const TOLines& bar, double a, double fontSize);
// The first bar (kind 1901, "gjType=" 1) of the page set with a line through
// the start of the mark's leader; empty when none.
TOLines GetGjOlinesAtPoint(const TOLines& mark, const TOLinesSet& page);

// Numbers the bar nearest to the start of a drawn leader on the shown page:
// the bar is written back named after its number (a bar with "new=" set keeps
// its name), its old marks are removed and its new mark is returned for the
// caller to add. fontSize is the label height (drawing units). Without a bar
// near the leader, or when the leader does not meet the bar's line, the page
// stays as it was, a warning is given and the result is empty.
TOLines CreateGjNumberLabelOlines(TCanvas& canvas, const TLine& leader, double fontSize);

// The labels of a mark: line 1 of a kind 1904 object.
void DrawGjOlines(TCanvas& canvas, const TLine& line);
// Every line with its own colour, style and width (LineWidth in millionths
// of a drawing unit; 1 pixel when line weights are off); marks also get their labels.
void DrawOlinesWithLineWidth(TCanvas& canvas, const TOLines& o);
