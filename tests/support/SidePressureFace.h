// The formwork face of the worked side pressure case: a line `height` high
// from y = height down to 0, carrying the fresh concrete's values (25 kN/m³,
// t0 6 h, β1 1.2, β2 1.15, V 2.5 m/h, T 20 °C, pour load 4 kN/m²) with the
// diagram on its right or left; `width` when given is the strip width.
#pragma once

#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"

#include <optional>

inline TLine WorkedSidePressureFace(double height, bool right, std::optional<double> width = std::nullopt)
{
    TLine face = GetLineFromTwoPoint({0, height}, {0, 0});
    for (const auto& [k, v] : {std::pair{"showHeight=", 1.0},
                               {"RC=", 25.0},
                               {"t0=", 6.0},
                               {"K1=", 1.2},
                               {"K2=", 1.15},
                               {"V=", 2.5},
                               {"Left=", right ? 1.0 : 0.0},
                               {"TopH=", 1.0},
                               {"T=", 20.0}})
        SetLineValue(face, QString::fromLatin1(k), v);
    if (width)
        SetLineValue(face, QStringLiteral("Width="), *width);
    for (const auto& [k, v] : {std::pair{"U1=", 1.2}, {"U2=", 1.4}, {"ceP=", 4.0}})
        SetLineValue(face, QString::fromLatin1(k), v);
    return face;
}
