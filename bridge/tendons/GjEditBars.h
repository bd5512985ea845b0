#pragma once
// The rebar editor's calculations: the diameter list and angle rules its
// pages share, the defaults it derives from a guide polyline when a bending
// page is shown, and the bars it lays along guide lines (transverse tie bars
// hooked around two corner dots, straight haunch bars beside an outline,
// polyline bars following a bent outline, parallel bar groups between two
// bars). Outlines are looked up in the current page; the builders return the
// new object without adding it and throw TarvolaError when they refuse.
// Clearances are taken to the outer (rib) diameter of the new bar.
#include "records/PubTypes.h"

#include <QString>
#include <QStringList>

// The diameters (mm) of every diameter box of the rebar editor.
const QStringList& GjDiameterItems();
// Index of the text in the diameter list; -1 when the diameter is not listed.
int GetItemIndexOfCellOfDiameter(const QString& text);
// Millimetres of a diameter in metres as its box shows them: "22" for 0.022,
// "25.1" for 0.0251 (never rounded to a listed size).
QString GjDiameterText(double d);
// An angle in degrees strictly inside a quadrant becomes that quadrant's
// diagonal (45, 135, 225, 315); 0, 90, 180, 270 and 360 stay.
double GetNormalAngle(double a);
// A label angle rounded to one decimal and brought into 0..360: 725 gives 5,
// −30 gives 330.
double GetLabelAngleInRange(double a);

// Defaults of the bending pages from a guide polyline of four lines: line 2
// starts at the bend point on bar A, line 4 ends where the bend is measured.
enum class TBendPage
{
    Bend,
    WeldedDiagonal,
    BendJoint
};
struct TBendPageDefaults
{
    bool hasLength = false; // hook length (bend) or weld length
    double length = 0;
    bool hasBend = false; // horizontal distance and angle of the bend
    double dx = 0;
    double angle = 0;
    QString message; // said when the bar has no line near the bend point
};
TBendPageDefaults GetBendPageDefaults(const TOLines& guide, TBendPage page);
// The horizontal distance of the length change page for a single guide line
// starting on a horizontal line of a bar: S.X − E.X (3 decimals); false when
// the start lies on no horizontal bar line.
bool GetHorizontalLengthDefault(const TLine& guide, double& dx);

// Transverse bar hooked around two dots at the shortened ends of the outline
// line nearest to the guide's start, on the side of the guide's end.
struct TTransverseGjInput
{
    double shortening = 0.05; // at both ends of the outline
    double barD = 0.022;      // m
    double dotD = 0.022;      // m
    double hook = 0.08;
    double distance = 0.02;      // clear distance from the outline
    bool centreDistance = false; // distance to the bar's centre instead
    QString name = QStringLiteral("N1");
};
TOLines CreateTransverseGjOlines(const TLine& guide, const TTransverseGjInput& in);

// Straight bar beside the page line nearest to the guide's start, on the side
// of its end, lengthened by the anchorage at both ends.
struct TStraightGjInput
{
    double d = 0.02;
    double anchorage = 0.2;
    double distance = 0.02;
    bool centreDistance = false;
    QString name = QStringLiteral("N2");
};
TOLines CreateStraightGjOlines(const TLine& guide, const TStraightGjInput& in);

// Polyline bar beside the chain of page lines the guide points catch (each
// line's start, and the last line's end), on the side of the guide's start.
struct TPolylineGjInput
{
    double spacing = 0.02;
    double d = 0.022;
    double anchorage = 0.1;
    bool centreDistance = false;
    QString name = QStringLiteral("N1");
};
TOLines CreatePolylineGjOlines(const TOLines& guide, const TPolylineGjInput& in);

// Parallel bar group (kind 1908) from a guide of three lines: line 1 from bar
// A to bar B, line 3 the layout line. Bars at the spacing, centred on the
// layout line shortened at its ends, each cut between A and B; line 1 is the
// distribution line, djLen longer than the run (djLen 0 is taken as 1 and
// handed back).
struct TParallelGjInput
{
    double d = 0.025;
    double spacing = 0.15;
    double startShortening = 0.05;
    double endShortening = 0.05;
    QString name = QStringLiteral("N1");
};
TOLines CreateParallelGjGroupOlines(const TOLines& guide, const TParallelGjInput& in, double& djLen);

// The bar (kind 1901 with "gjType=" 1) of the current page nearest to p and
// its line on which p has the nearest foot; throws the picking messages.
void PickGjAtPoint(const TUserDefPoint& p, TOLines& bar, TLine& line);
// The bar with its line `line` lengthened by delta (negative shortens), the
// rest of the bar moved along: at both ends by half when symmetric, else at
// the end of the line nearer to the foot of s. A shortening by the line's
// whole length or more is refused.
TOLines ChangeGjOlinesLength(const TOLines& bar, const TLine& line, const TUserDefPoint& s, double delta,
                             bool symmetric);
