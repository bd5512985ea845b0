#pragma once
// The calculations of the plane-curve tool: one horizontal curve of nine
// kinds designed from the values of one page (single intersection by
// external distance, tangent length or offsets; double intersection; convex;
// three-point; unequal transitions; compound; S/C pair; egg; hairpin). Each
// construction builds the leader lines (tangent polygon) in a local frame
// whose first line runs from (0, 0) along +X, and the curve as a chain of
// route elements; the listing and the main-point report are text lines for
// the result window; placing turns both objects to the typed intersection
// point and azimuth and adds the main-point stakes. Page values are held by
// the keys under which the leader-line object stores them, angles in
// radians. A page whose values give no curve throws TarvolaError with the
// message for the user.
#include "records/PubTypes.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// Page codes ("isPlaneLine=").
enum class PlaneCurvePage
{
    SingleIntersection = 1,
    DoubleIntersection = 2,
    Convex = 3,
    ThreePoint = 4,
    UnequalTransitions = 5,
    Compound = 6,
    STypeOrCType = 7,
    Egg = 8,
    Hairpin = 9,
};

struct TPlaneCurveInput
{
    int code = 1;
    // Values by stored key ("JA=", "AB=", "Ls=", "ControlId1=", "JAX=", ...);
    // a missing key reads 0.
    QMap<QString, double> values;
    // Keys whose fields the page leaves out (disabled fields are not checked).
    QStringList disabled;

    double Value(const QString& key) const { return values.value(key, 0); }
    int Index(const QString& key) const;
    void Set(const QString& key, double v) { values.insert(key, v); }
    bool Enabled(const QString& key) const { return !disabled.contains(key); }
};

struct TPlaneCurveResult
{
    TOLines leader; // straight leader lines in order
    TOLines curve;  // chain of route elements
};

// Leader lines in the local frame: the first from (0, 0) along +X, each
// next one turned clockwise by the deflection at its start; one
// (length, deflection) pair per line.
TOLines BuildPlaneCurveLeaders(std::initializer_list<std::pair<double, double>> legs);

// Runs the page's construction in the local frame.
TPlaneCurveResult ComputePlaneCurve(const TPlaneCurveInput& in);

// The element listing of a curve ("计算结果" and one block per element).
QStringList ListPlaneCurveElements(const TOLines& curve);

// Distance from the curve's start to the first intersection point (TA) and
// from its end to the last one (TB).
double PlaneCurveTA(const TPlaneCurveResult& r);
double PlaneCurveTB(const TPlaneCurveResult& r);

// Writes "lich0=" and "m0=" of the curve's start (chainage of JA less TA).
void SetPlaneCurveStartChainage(const TPlaneCurveInput& in, TPlaneCurveResult& r);

// The main-point stakes of the curve sorted by their distance along it.
TOLines PlaneCurveMainPointStakes(TOLines& curve, double stakeLength);

// The whole text of the compute action: listing, page values and the
// main-point report (ZH=, HY=, QZ=, ...). Fills the curve's chainage keys.
QStringList PlaneCurveComputeReport(const TPlaneCurveInput& in, TPlaneCurveResult& r, double stakeLength);
QStringList MainPointReport(const TOLines& stakes, const TOLines& curve);

// The objects the create action puts on the page.
struct TPlacedPlaneCurve
{
    TOLines curve;  // kind 1605, "jimu=" 3, "LinkedTag="
    TOLines leader; // kind 31, the page's keys
    TOLinesSet stakes;
};

// Moves and turns a computed curve to the typed intersection point and
// azimuth and stores the page keys; linkTag is shared by all the objects.
TPlacedPlaneCurve PlacePlaneCurve(const TPlaneCurveInput& in, const TPlaneCurveResult& r, int linkTag,
                                  double stakeLength);

// The azimuth of the first tangent: the typed one, or on page 5 with a
// start point ("QDXY=" 1, "qdX=", "qdY=" typed X/Y) that of the line from the
// start point to JA; throws when the two points coincide.
double PlaneCurveStartAzimuth(const TPlaneCurveInput& in);

// The page values stored on a leader-line object (its code from "isPlaneLine=").
TPlaneCurveInput ReadPlaneCurveInput(const TOLines& leader);

// The keys each page stores, besides "JAX=", "JAY=", "DirAng=", "JdLich=", "JdMi=".
QStringList PlaneCurvePageKeys(int code);
// Keys among them that hold angles.
bool IsPlaneCurveAngleKey(const QString& key);

// The page's default texts by key (angles as "d:m:s"), and the page's
// values read from such texts; a text that does not convert throws.
QMap<QString, QString> DefaultPlaneCurveTexts(int code);
TPlaneCurveInput ParsePlaneCurveTexts(int code, const QMap<QString, QString>& texts);

// Joins the first and last leader lines of a stored hairpin at their
// crossing; throws when they are parallel.
TOLines JoinHairpinLeaderLines(const TOLines& leader);

// A link number from 1000 to 499999 that no line of the page carries as
// "LinkedTag=" (random draws, checked against the page).
int NewUniqueLinkedTag(const TOLinesSet& page);

// The objects of the page that a re-created curve replaces: the route
// through the leader's start (its end when "A180=" is 1), the stake lines on
// that route, the leader-line object itself and the data package (kind
// 1606) at the route's start.
TOLinesSet PlaneCurveObjectsToReplace(const TOLines& leader, const TOLinesSet& page);

extern const QString kMsgPlaneCurveDataError;
