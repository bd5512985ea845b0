#pragma once
// What the indicator-line editor asks of the route model, which lives in a
// library above this one and installs these at start-up. Unset: the route
// tools of the editor say that no route model is installed.
#include "records/PubTypes.h"

#include <QString>
#include <functional>

struct TIndicatorCentreLineHooks
{
    // The stretch of the project's one centre line between two displayed
    // chainages (metres, chainage equations applied): a new centre line and
    // the stake lines at its two ends. Returns the warning to show (nothing
    // is built then), or an empty text.
    std::function<QString(double startChainage, double endChainage, TOLines& centreLine, TOLines& startStake,
                          TOLines& endStake)>
        CutStretch;
    // The displayed chainages of the centre line's start and end, split into
    // kilometres and metres. Returns the warning to show, or an empty text.
    std::function<QString(double& startKm, double& startM, double& endKm, double& endM)> ChainageRange;
};
TIndicatorCentreLineHooks& IndicatorCentreLineHooks();
