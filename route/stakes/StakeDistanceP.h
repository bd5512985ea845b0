#pragma once
// What the stake-line dialog "桩线对象" does, free of widgets: the route a
// stake stands on, the main-point stakes of a route element and the element
// nearest to a stake, one stake at a chainage and skew, runs of stakes,
// stakes at the route's ends, all stakes of a route to one length, new
// prefixes and label positions, re-chainaging a route to a design chainage,
// and the removal of repeated stakes. The page edits work on the shown page
// and build every new object before they take an old one off, so a failure
// leaves the page as it was.
#include "records/PubTypes.h"

#include <QString>

// What the dialog's controls hold when a command runs.
struct TStakeEditInput
{
    QString Km = QStringLiteral("0");                                      // 桩号K：
    QString M = QStringLiteral("0");                                       // "+"
    double Length = 0;                                                     // (m)：
    QString Angle;                                                         // 偏角： degrees:minutes:seconds
    bool PerDis = false;                                                   // "切支距" chosen instead of "桩线长"
    bool ShowStake = true;                                                 // 显示桩号
    bool ShowCoord = false;                                                // 显示桩线长度
    bool Added = false;                                                    // 为计算加桩
    QString Prefix;                                                        // 前缀字符：
    bool MiddleLabel = false;                                              // 桩线中间显示
    QString DesignKm = QStringLiteral("0"), DesignM = QStringLiteral("0"); // 设计桩号为：
    double Interval = 10;                                                  // 桩号间距(m)：
    int Count = 1;                                                         // 桩线数量：
    bool BothSides = false;                                                // 同时创建两侧桩线
};

// The route object (kind 1605) of the page whose line passes through p;
// empty when none.
TOLines GetRouteOfPagePassingPoint(const TUserDefPoint& p);

// ---- main points -----------------------------------------------------------------------
// The elements of a route as the main-point scan sees them: a line with
// "tcType=" 100 starts a curve group of tag1 lines, any other line is an
// element of its own. Element 0 is empty.
TOLinesSet GetMainPointElementsOfRoute(const TOLines& route);
// Normal stakes of the given length at the main points of one element: the
// start, end and middle of a one-line element ("tcType=" 50), else ZH, HZ,
// QZ, YH, HY (points within 0.1 of a neighbour left out). Lines shorter
// than 1e-6 are not made.
TOLines MainPointStakeLinesOfElement(const TOLines& route, const TOLines& element, double length, bool showStake,
                                     bool showCoord);
// The same stakes appended to the shown page, each an object of its own.
void CreateMainPointStakeLineOfTransitionCurveOlines(const TOLines& route, const TOLines& element, double length,
                                                     bool showStake = true, bool showCoord = false);
// The element whose main point lies nearest to p (the first on ties) and
// that point; empty when the route has no element.
TOLines GetNearestTransitionCurveOlines(const TOLines& route, const TUserDefPoint& p, TUserDefPoint* nearest = nullptr);
// A stake as long as `stake` at the main point nearest to its end point,
// ending there; flagged deleted when the route has no element.
TLine CreateStakeAtNearestMainPoint(const TOLines& route, const TLine& stake, bool showStake, bool showCoord);

// ---- stakes at chainages ----------------------------------------------------------------
// The stake at the input's chainage, length and skew, keeping the edited
// stake's "CIR=" and prefix. Throws the range message when the chainage lies
// off the route (more than 0.001 past its end).
TLine BuildStakeAtChainage(const TOLines& route, const TLine& edited, const TStakeEditInput& in);
// "桩线修改": the edited stake replaced by the stake at the chainage.
void ModifyStakeToChainage(const TOLines& route, const TLine& edited, const TStakeEditInput& in);
// "增加桩线": the stake at the chainage added.
void AddStakeAtChainage(const TOLines& route, const TLine& edited, const TStakeEditInput& in);

// "路线上所有桩线修改": every ordinary stake of the route cut to the input's
// length at its foot, the chainage-break stakes rebuilt twice as long.
// Throws when "切支距" is chosen.
void ModifyAllStakesToLength(const TOLines& route, const TLine& edited, const TStakeEditInput& in);
// "设置": prefix and label position of every stake of the route.
void SetStakePrefixAndLabelPosition(const TOLines& route, const TStakeEditInput& in);
// "修改为设计桩号": the route's start chainage moved so that the edited
// stake gets the design chainage; the route and its stakes rewritten.
// Returns the new route.
TOLines ModifyToDesignChainage(const TOLines& route, const TLine& edited, const TStakeEditInput& in);
// "线路起点桩线创建" / "线路终点桩线创建".
void CreateRouteEndStake(const TOLines& route, const TLine& edited, bool atEnd, const TStakeEditInput& in);
// "创建" on "连续桩线创建": stakes every Interval metres after the input's
// chainage, Count of them. Returns how many were added; `beyond` tells that
// the run stopped at the end of the route (the stakes made so far stay).
int CreateStakeRun(const TOLines& route, const TLine& edited, const TStakeEditInput& in, bool& beyond);
// Repeated stakes of the route (the same geometry) taken off the page.
void ClearSameStakeLineOnCs1605Olines(const TOLines& route);
// "桩号清除": every stake object of the route taken off the page.
void ClearStakesOfRoute(const TOLines& route);

extern const QString kMsgStakeBeyondRoute;
extern const QString kMsgStakeLengthOnly;

// The skew angle of a stake to its route in degrees, as the dialog shows it
// at opening: "ALFA=" when not 0, else the angle between the route tangent
// at the stake point and the stake (from the route outwards). onRoute is
// false when no line of the route passes through the stake's end (angle 0).
double StakeSkewAngleDegrees(const TOLines& route, const TLine& stake, bool& onRoute);
