#pragma once
// A generated steel-pipe Bailey support under a one-cell box girder for the
// support calculation (shared by the tests and the benchmark): `groups`
// Bailey groups of two panels 0.45 apart, equally spaced across the girder's
// bottom flange, 8 panels (24 m) long on four big cross beams 7 m apart, and
// `columns` steel-pipe columns across. The girder section lies with its
// bottom flange on [0, W] across, the profile along X from −2 to 26; the plan
// has the groups at Y = kPlanY + their place across.
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tempsupport/BeileiProcess.h"
#include "tempsupport/GgblCalation.h"
#include "tempsupport/XgProcess.h"

#include <algorithm>

namespace ggblfixture {

inline constexpr double kPlanY = -40;
inline const double kCrossBeamX[] = {1.5, 8.5, 15.5, 22.5};

inline TLine Seg(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

inline void Set(TLine& l, std::initializer_list<std::pair<const char*, double>> keys)
{
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
}

inline TOLines Loop(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i)
        o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]));
    return o;
}

inline TOLines Rect(double x0, double y0, double x1, double y1, int kind)
{
    TOLines o = Loop({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

// Bottom flange [0, w], wings 1 m, webs 0.5, slabs 0.25, 2 deep.
inline TOLines BoxSection(double w)
{
    TOLines o = Loop({{-1, 2}, {w + 1, 2}, {w + 1, 1.8}, {w, 1.8}, {w, 0}, {0, 0}, {0, 1.8}, {-1, 1.8}});
    o.append(Loop({{0.5, 0.25}, {w - 0.5, 0.25}, {w - 0.5, 1.55}, {w - 1.1, 1.75}, {1.1, 1.75}, {0.5, 1.55}}).mid(1));
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kSectionKind;
    return o;
}

// One segment 2 deep from −2 to 26 along the girder.
inline TOLines Profile()
{
    const double x0 = -2, x1 = 26;
    TOLines p{TLine(), Seg(x0, 0, x1, 0), Seg(x0, 0.25, x1, 0.25), Seg(x0, 1.75, x1, 1.75), Seg(x0, 2, x1, 2)};
    for (qsizetype i = 1; i < p.size(); ++i) {
        Set(p[i], {{"SegXh=", 1}});
        p[i].LineGroupUseType = kGirderProfileKind;
    }
    Set(p[1], {{"SegL=", x1 - x0}, {"SegCount=", 1}, {"WebW=", 0.5}, {"WebW1=", 0.5}});
    return p;
}

inline double FlangeWidth(int groups) { return std::max(4.0, 1.5 * (groups - 1)); }

inline QList<double> Across(int n, double w)
{
    QList<double> x;
    for (int i = 0; i < n; ++i)
        x.append(n == 1 ? w / 2 : w * i / (n - 1));
    return x;
}

inline TGgblCalation MakeSupport(int groups = 3, int columns = 2)
{
    const double w = FlangeWidth(groups);
    TGgblCalation c;
    c.ModelSec153Olines = BoxSection(w);
    c.O156Olines = Profile();
    Set(c.orgDataLoadLine, {{"MuBan=", 2.5},
                            {"RenQun=", 3},
                            {"ZhengDao=", 2},
                            {"RongZhong=", 26},
                            {"U1=", 1.2},
                            {"U2=", 1.4},
                            {"xhlL=", w + 2},
                            {"xgLx1=", 1},
                            {"xgGg1=", 10},
                            {"xgLx2=", 1},
                            {"xgGg2=", 25},
                            {"nSec2=", 2},
                            {"BlpCount=", 8}});
    // Poles 0.6 apart across the section, 0.8 apart along the girder.
    c.ManTangHorOlines = TOLines{TLine()};
    for (double x = -0.9; x < w + 1 - 1e-9; x += 0.6)
        c.ManTangHorOlines.append(Seg(x, 0, x, -4));
    c.ManTangLiGanZongOlines = TOLines{TLine()};
    for (int i = 0; i <= 30; ++i)
        c.ManTangLiGanZongOlines.append(Seg(0.8 * i, 20, 0.8 * i, -20));
    c.GgblZdmOlines = Rect(0, -10, 24, -8.5, kBeiLeiZdmKind);

    c.BlpHdmOlinesSet = TOLinesSet{TOLines()};
    c.BlpPlaneOlinesSet = TOLinesSet{TOLines()};
    for (double x : Across(groups, w)) {
        TOLines symbol = Rect(x - 0.25, -1.5, x + 0.25, 0, kBeiLeiKind);
        Set(symbol[1], {{"Hor=", 1}});
        c.BlpHdmOlinesSet.append(symbol);
        TOLines plan = Rect(0, kPlanY + x - 0.225, 24, kPlanY + x + 0.225, kBeiLeiKind);
        Set(plan[1], {{"Hor=", 0}, {"BlpCount=", 8}});
        c.BlpPlaneOlinesSet.append(plan);
    }
    c.GgblHorOlines = TBeileiProcess::ExtractBlpHdmVerOlines(c.BlpHdmOlinesSet);

    TLine xgData = Seg(0, 0, 1, 0);
    Set(xgData, {{"xgLx=", 1}, {"xgGg=", 25}, {"JianJu=", 0.1}});
    c.xgPlaneOlinesSet = TOLinesSet{TOLines()};
    for (double x : kCrossBeamX)
        c.xgPlaneOlinesSet.append(TXgProcess::GetXgOlines(Seg(x, kPlanY - 1, x, kPlanY + w + 1), xgData));
    c.xgBaseLineOlines = TXgProcess::GetXinGangBaseLineOlines(c.xgPlaneOlinesSet);

    c.GangGuanLizhuOlinesSet = TOLinesSet{TOLines()};
    for (double x : Across(columns, w))
        c.GangGuanLizhuOlinesSet.append(Rect(x - 0.3, -12, x + 0.3, -4, kGangGuanLiZhuKind));
    return c;
}

} // namespace ggblfixture
