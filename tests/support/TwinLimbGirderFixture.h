#pragma once
// A drawn girder of two T-frames on double-limb piers, with side spans and
// three closures, unnumbered, as a user draws it before the numbering:
//
//   segment  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19
//   HLD      3  3  2  0  0  1  1  0  0  2  0  0  1  1  0  0  2  3  3
//
// Closures are 2 long, the others 3; the girder top lies at drawing Y 0,
// 2 m deep over the pier-top blocks, 1.2 m at the closures and side spans,
// varying linearly over the cantilever segments (end sections 6 m wide
// rectangles through the line-format double). Each T-frame stands on two
// limbs of two 6 m hollow rectangular segments under the outer ends of its
// pier-top blocks (X 14, 20 and 34, 40). Supports sit under the girder's
// ends and the limbs' feet; a point load of 100 kN acts on the middle of the
// middle closure; a top-slab tendon "T1" over the first T-frame is stressed
// in pour 1, a bottom tendon "N1" with an arc over the middle closure in
// pour 5.
#include "GirderSegmentFixtures.h"

#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "records/GEOUnit.h"
#include "segments/SegmentSupports.h"

#include <QList>

#include <utility>

inline const QList<int> kTwinLimbTypes = {3, 3, 2, 0, 0, 1, 1, 0, 0, 2, 0, 0, 1, 1, 0, 0, 2, 3, 3};

inline double TwinLimbSegmentX(int i) // top-left X of segment i (1-based); 20 gives the girder's end
{
    double x = 0;
    for (int k = 1; k < i; ++k)
        x += kTwinLimbTypes[k - 1] == 2 ? 2 : 3;
    return x;
}

// Depth of the girder at X: 2 over the pier-top blocks, 1.2 beyond the
// cantilevers, linear over the two cantilever segments of each arm.
inline double TwinLimbDepth(double x)
{
    for (const auto& [a, b] : {std::pair{14.0, 20.0}, std::pair{34.0, 40.0}}) {
        if (x >= a && x <= b)
            return 2;
        if (x >= a - 6 && x < a)
            return 2 - 0.8 * (a - x) / 6;
        if (x > b && x <= b + 6)
            return 2 - 0.8 * (x - b) / 6;
    }
    return 1.2;
}

inline TOLinesSet TwinLimbGirderSegments()
{
    TOLinesSet s{TOLines()};
    for (int i = 1; i <= 19; ++i) {
        const double x0 = TwinLimbSegmentX(i), x1 = TwinLimbSegmentX(i + 1);
        const double hl = TwinLimbDepth(x0), hr = TwinLimbDepth(x1);
        TOLines o = SegmentAt(x0, x1 - x0, hl, hr, 0, RectOutline(0, 0, 6, hl), RectOutline(0, 0, 6, hr));
        SetLineValue(o[1], QStringLiteral("HLD="), kTwinLimbTypes[i - 1]);
        s.append(o);
    }
    return s;
}

inline const QList<double> kTwinLimbX = {14, 20, 34, 40};

// Lower segments first, so that the numbering must order them.
inline TOLinesSet TwinLimbPierSegments()
{
    TOLinesSet s{TOLines()};
    for (double x : kTwinLimbX)
        for (double top : {-8.0, -2.0}) {
            TLine l = GetLineFromTwoPoint({x, top}, {x, top - 6});
            l.LineGroupUseType = kPierSegmentKind;
            l.lineStr = QStringLiteral("TYP=1DW1=2DW2=2DH1=1.6DH2=1.6DT1=0.3DT2=0.3");
            s.append({TLine(), l});
        }
    return s;
}

inline TOLinesSet TwinLimbSupportsAndLoad()
{
    TOLinesSet s{TOLines()};
    auto support = [&](const TUserDefPoint& p) {
        TOLines o = CreateSanWeiJieDianYushuOlines(p, {1, 1, 1, 0, 0, 0});
        SetLineValue(o[1], QStringLiteral("TYP="), 0);
        s.append(o);
    };
    support({0, -1.2});
    for (double x : kTwinLimbX)
        support({x, -14});
    support({TwinLimbSegmentX(20), -1.2});
    TLine load = GetLineFromTwoPoint({27, 0}, {27, 3});
    load.LineGroupUseType = kSpaceNodeKind;
    load.lineStr = QStringLiteral("TYP=1p3=-100p5=0WC=1");
    s.append({TLine(), load});
    return s;
}

inline TOLines TwinLimbTendon(const QList<TLine>& lines, const QString& name, int stage)
{
    TOLines t{TLine()};
    for (TLine l : lines) {
        l.LineGroupUseType = kTendonKind;
        t.append(l);
    }
    TPsbData d;
    d.gN = 2;
    d.gshuN = 19;
    d.gshD = 9; // 15.2 mm strands
    d.kDia = 0.09;
    d.psbClass = 3;
    d.kzhiYingLi = 1395;
    SetPsbDataOfOlines(t, d);
    SetLineAngleBracketText(t[1], name);
    SetLineValue(t[1], QStringLiteral("sgb="), stage);
    return t;
}

inline TOLinesSet TwinLimbTendons()
{
    const TOLines top = TwinLimbTendon({GetLineFromTwoPoint({9.5, -0.25}, {24.5, -0.25})}, QStringLiteral("T1"), 1);
    const TOLines bottom = TwinLimbTendon({GetLineFromTwoPoint({24.5, -0.8}, {26, -1}),
                                           TLineHelper::GetArcFromThreePoint({26, -1}, {27, -1.05}, {28, -1}),
                                           GetLineFromTwoPoint({28, -1}, {29.5, -0.8})},
                                          QStringLiteral("N1"), 5);
    return {TOLines(), top, bottom};
}
