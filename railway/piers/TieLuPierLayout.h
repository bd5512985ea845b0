#pragma once
// Railway bridges of simply supported beams on curves laid out by the
// bisected mid-ordinate method ("平分中矢法"): the beam joints are given by
// their chainages on the route centre line, each pier centre lies the
// eccentricity E off the centre line towards the outside of the curve, the
// chords between consecutive pier centres form the work line and each pier's
// transverse axis bisects the angle between its two chords.
//
// Side rule: a joint whose rounded turning angle δ″ is 0.5″ or more either
// way is a curve; the pier centres then lie on its outside (the left of a
// right-hand curve, the right of a left-hand one). A straight puts them on
// the right. The turning angle is the azimuth difference reduced to (−π, π].
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QList>
#include <QString>

// One beam joint of the layout table.
struct TPierJointRow
{
    double K = 0;   // joint chainage
    double XE = 0;  // line spacing (single track caps: beam width)
    double E = 0;   // eccentricity of the left line
    double Ze = 0;  // longitudinal eccentricity
    double LF1 = 0; // front joint width (caps)
    double LF2 = 0; // rear joint width (caps)
    QString Name;   // pier name or code
};

// The geometry of one inner joint i (rows i − 1, i, i + 1).
struct TPierJoint
{
    TLine Stake;             // stake line at K, 12 m, from the left side to the centre line
    TUserDefPoint Cm, C, Cp; // centre-line points of the three joints
    TUserDefPoint Qm, Q, Qp; // pier centres on the work line
    double Delta = 0;        // turning angle (rad, right-hand positive), in (−π, π]
    double DeltaSec = 0;     // the same in seconds, rounded to 4 decimals
    double Sigma = -1;       // +1 when the centres lie left of the centre line
    bool Curve = false;      // |δ″| ≥ 0.5
    TUserDefPoint Bisector;  // unit vector from Q into the curve (curves only)
};

// A number of a railway table: TarvolaError "第r行“heading”的值“…”不是数值"
// for a text that is not a finite number; an empty cell is 0 unless required.
double ReadTableNumber(const TStringGridData& g, int col, int row, const QString& heading, bool required);

// Reduces an angle difference to (−π, π].
double ReduceAngleDifference(double a);

// The stretch of the centre line from k1 to k2, kept inside the line
// (the placeholder alone when there is none), as plain drawn lines: the
// copy on a layout drawing is a picture of the route, not a second route
// centre line that would make the project's route ambiguous.
TOLines RouteStretch(const TOLines& route, double k1, double k2);
// The stake line (12 m, left side to centre line) at the chainage; a
// chainage outside the centre line raises TarvolaError.
TLine StakeLineOnRoute(const TOLines& route, double k, double length = 12);
// The joint geometry of row i of rows (1 ≤ i ≤ size − 2).
TPierJoint ComputePierJoint(const TOLines& route, const QList<TPierJointRow>& rows, int i);

// What a pier layout leaves in its fields.
struct TPierLayout
{
    // Each holds the empty placeholder at index 0 and its lines from 1.
    TOLines trimedCsOlines{TLine()}, LiangFengStakeOlines{TLine()}, workOLines1{TLine()}, workOLines2{TLine()},
        lfOlines{TLine()}, BridgeCenOlines{TLine()}, SupCenOlines{TLine()}, RoadCenOlines{TLine()},
        LiangDuanOlines{TLine()};
    TOLinesSet QiaoDunOlinesSet{TOLines()};
    // Set with its message when the layout stopped (nothing is to be put on a page).
    bool NotSuccess = false;
    QString Warning;
};

extern const QString kMsgNoUniqueCentreLine;
extern const QString kMsgNeedLineSpacing;

// The piers of the pier plan (as stored, turned by −π/2) at the inner joints.
// On single track the axis line is 5 m long and centred on the pier centre,
// and the longitudinal eccentricity moves the pier along the line.
TPierLayout LayoutPiersOnCurve(const TOLines& route, const TOLines& pierPlan, const QList<TPierJointRow>& rows,
                               bool singleTrack);

// What a cap layout leaves in its fields.
struct TCapLayout : TPierLayout
{
    TOLinesSet DunMaoLunKuoOlinesSet{TOLines()};
};

// The caps of a stored cap type (kind 1638) at the inner joints with the beam
// ends, bearing lines and right-line and mid-track pieces. d, B1, B2: the
// bearing table. On single track the across-lines are the beam width of
// column 2 long (24 m when it is 0) and centred on the work line.
TCapLayout LayoutCapsOnCurve(const TOLines& route, const TOLines& capType, const QList<TPierJointRow>& rows, double d,
                             double B1, double B2, bool singleTrack);

// The bearing objects (kind 1640) of the five across-lines of each pier in
// supCen: mode 0 two rows at ±B1 from the middle of each line and the middle
// of the axis line (11 circles), mode 1 four rows at ±B1 and ±(B1 + B2) and
// the middle (21 circles).
TOLinesSet BearingCentreObjects(const TOLines& supCen, int mode);

// The full circles of every object of s numbered 1, 2, ... per object into one
// point list; "桥墩" in angle brackets on its first line.
TOLines NumberedPointList(TOLinesSet& s);
