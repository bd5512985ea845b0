#pragma once
// The route of the railway pier benchmarks: a counter-clockwise circle of
// radius 3000 from (3000, 0), long enough for the joints.
#include "records/PropertyText.h"
#include "records/PubTypes.h"

#include <algorithm>
#include <cmath>

inline TOLines BenchCircleRoute(double length)
{
    constexpr double R = 3000;
    const double t = std::min(length / R, 3.0);
    TLine a;
    a.ControlValue = 1;
    a.SetPoint(0, {R, 0});
    a.SetPoint(1, {R * std::cos(t), R * std::sin(t)});
    a.po = {0, 0};
    a.r = R;
    a.LineGroupUseType = 1605;
    SetLineValue(a, QStringLiteral("tcType="), 50);
    SetLineValue(a, QStringLiteral("segCount="), 1);
    return {TLine(), a};
}
