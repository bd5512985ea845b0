#pragma once
// A stretch cut out of the project's route centre line between two displayed
// chainages, for the indicator-line editor.
#include "records/PubTypes.h"

#include <QString>

// The part of the centre line between the chainages as a new centre line
// (kind 1605, red, "lich0="/"m0=" of the start chainage, "jimu=" 3) and the
// stake lines at its ends; positions along the line follow its chainage
// equations. Returns the refusal to show, or an empty text.
QString CutRouteStretch(const TOLines& centreLine, double startChainage, double endChainage, TOLines& stretch,
                        TOLines& startStake, TOLines& endStake);
// The same for the project's one centre line.
QString CutActiveRouteStretch(double startChainage, double endChainage, TOLines& stretch, TOLines& startStake,
                              TOLines& endStake);
// Start and end chainage of the project's one centre line in km and metres.
QString ActiveRouteRange(double& startKm, double& startM, double& endKm, double& endM);

// The part of the route between two chainages with stake lines 5 long at
// both ends, as CutRouteStretch builds it; an empty segment and no stake
// lines when it refuses (equal chainages, a chainage off the route).
void GetRouteSegmentBetweenChainages(const TOLines& route, TLine& stake1, TLine& stake2, double chainage1,
                                     double chainage2, TOLines& segment);
// Length along obj from its start to where the route's stake line at the
// chainage, flipped to the other side of the route, crosses it; status 0,
// or −100 and 0 when it does not cross obj in exactly one point.
double GetCrossLengthOfOlinesAtChainage(const TOLines& route, const TOLines& obj, int& status, double chainage);
