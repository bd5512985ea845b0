#pragma once
// Stake lines: one-line objects (kind 41, "里程桩号") standing across a route
// centre line (kind 1605) with their end point on it, carrying the chainage
// from which their label is drawn. Creation at a point, at a chainage,
// skewed and at an interval; side ticks and flips; chainage numbers and
// texts with chain breaks; the label renderer of kinds 41 and 7648.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QString>

class TCanvas;

// Stake line of the given length at p; lsDeleted set when p is not on the route.
void CreateStakeLineAtPoint(const TUserDefPoint& p, const TOLines& route, double& dirAngle, double length,
                            TLine& stakeLine);
// Stake line at the chainage k; an empty line with lsDeleted set when k lies
// before the route's start.
void GetStakeLineOfOlinesAtChainage(const TOLines& route, double& dirAngle, TLine& stakeLine, double k, double length);
// Stake line at p turned by theta from the route tangent, its far end at the
// distance width from the tangent.
void CreateSkewStakeLineAtPoint(const TUserDefPoint& p, const TOLines& route, double& dirAngle, double width,
                                double theta, TLine& stakeLine);
// Stake lines of length 10 from chainage ks to ke every `interval` metres
// (exact: "整桩距"; otherwise the second stake falls on a multiple of 10,
// "整桩号"). An interval of 0 or less (or one giving more stakes than can be
// made) throws TarvolaError; the result is then empty.
bool CreateStakeLinesByInterval(const TOLines& route, bool exact, TOLines& stakeLines, double ks, double ke,
                                double interval);

void GetStakeTickLineAtPoint(const TUserDefPoint& p, const TOLines& route, TLine& tick);
void GetStakeTickLineAtChainage(const TOLines& route, TLine& tick, double k);
void GetStakeSideTickLine(const TLine& stakeLine, TLine& tick);
bool IsStakeLineStartOnSideTick(const TLine& stakeLine);
void FlipLineToOtherSide(const TLine& line, TLine& out);
void FlipStakeLineExToOtherSide(const TLine& line, TLine& out);

// Chainage numbers and texts.
double GetContinuousChainageOfStakeLine(const TLine& stakeLine);
double GetChainageOfStakeLine(const TLine& stakeLine, double& km, double& metres);
bool GetStakeKmAndMetreOfStakeLine(const TLine& stakeLine, double& km, double& metres);
void SplitChainageOfStakeLine(double& km, double& metres, const TLine& stakeLine);
void GetStakeStrOfStakeLine(const TLine& stakeLine, QString& text);
void GetStakeStrByKeys(const TLine& line, const QString& flagKey, const QString& kmKey, const QString& metreKey,
                       const QString& continuousKey, QString& text);

// The text DrawStakeLine puts beside a stake line (the chain-break text of
// a chain-break stake, the pier stake's chainage, or the chainage with its
// length and chain notes).
QString GetStakeLineLabelText(const TLine& line);
// Paints the label of one line of kind 41 or 7648.
void DrawStakeLine(TCanvas& canvas, const TLine& line);

// Puts a circled serial number 1, 2, ... at the end of each object of the set
// (its shown lines only) on the current page; marks of an earlier numbering
// at those points are replaced.
void MarkOlinesWithSerialNumbers(const TOLinesSet& s);

extern const QString kMsgStakeInterval;
