#pragma once
// Loads the element selector puts on its elements: uniform loads
// perpendicular to the member, vertical or along its axis, the same
// reversed, the self weight, a distributed load varying linearly along a
// straight chain of elements, and the temperature keys. Every load is one
// kind-62 object; its first arrow line gives the solver the load's sense.
#include "records/PubTypes.h"

#include <QStringList>

enum class TEleLoadDirection
{
    Perpendicular = 0,
    Vertical = 1,
    Axial = 2
};

struct TUniformEleLoad
{
    TEleLoadDirection direction = TEleLoadDirection::Perpendicular;
    bool reverse = false;
    double q = 50;       // kN/m
    double height = 0.6; // display height h
    int arrows = 2;      // arrow count c (the axial load takes at least 4)
    double arrowSize = 1.6;
};

// The load of the uniform (or reverse uniform) command on one element;
// middle: the load that shows its value. A reverse vertical load lies below
// the element with its arrows pointing up, so that it acts upward.
TOLines CreateUniformEleLoad(const TLine& element, const TUniformEleLoad& load, bool middle);
// One load per element; the middle element (n div 2 + 1) shows the value.
TOLinesSet CreateUniformEleLoads(const TOLines& elements, const TUniformEleLoad& load);
// The display height that draws q to the scale of the first uniform load of
// the page (its "q=" and the length of its first arrow); h when there is
// none or its "q=" is 0.
double AdaptedLoadHeight(const TOLinesSet& uniformLoads, double q, double h);
// "q=" = area × unit weight of each element, drawn above it.
TOLinesSet CreateSelfWeightLoads(const TOLines& elements, double height, int arrows, double arrowSize);

inline const QString kDistributedZeroMessage = QStringLiteral("分布荷栽数据为0，不符合创建分布荷载的条件");
inline const QString kDistributedChainMessage = QStringLiteral("不符合创建分布荷载的条件");
// q1 at the chain's start varying linearly to q2 at its end, the larger end
// drawn at height H (screenH when H is 0); backwards runs the chain the
// other way. Throws TarvolaError with the messages above.
TOLinesSet CreateChainDistributedLoads(const TOLines& elements, double q1, double q2, double H, bool backwards);

// "@=", "t1=", "t2=" on the element lines.
TOLines SetEleTemperature(const TOLines& lines, double top, double bottom, double expansion);
