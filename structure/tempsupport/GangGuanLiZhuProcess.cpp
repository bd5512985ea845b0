#include "tempsupport/GangGuanLiZhuProcess.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "records/PropertyText.h"
#include "sections/SteelSections.h"

#include <cmath>

namespace {

constexpr double kPlateOverhang = 0.1;
constexpr double kGusset = 0.1;

int Rounded(const TLine& l, const char* key) { return int(std::lround(GetLineValue(l, QString::fromLatin1(key)))); }

TOLines CapBeam(const TLine& data)
{
    const double g = GetLineValue(data, QStringLiteral("jianJu=")) / 1000;
    const int type = Rounded(data, "BigHorBeamXgLx="), index = Rounded(data, "BigHorBeamXgGg=");
    const int count = Rounded(data, "nSecCount="), facing = Rounded(data, "kouXiangDui=") == 1 ? 1 : 0;
    // I-beams and channels; an H-beam cap beam (type 4) through the builder
    // that knows H-beams as its kind 3.
    const TOLines section = type == 4 ? CreateCombinedSteelSecOlines(3, index, count, g, 0, 0, 0, 0, facing)
                                      : CreateCombinedSteelSecOlinesEqualPlates(type, index, count, g, 0, 0, facing);
    if (section.size() < 2 || Rounded(data, "JianHua=") != 0)
        return section;
    // Two I-symbols: flanges (w − g) / 2 long, h apart, joined by a web.
    const TOlinesLimit box = GetOlinesLimit(section);
    const double w = box.MaxX - box.MinX, h = box.MaxY - box.MinY;
    const TLine top = GetLineFromTwoPoint({0, 0}, {(w - g) / 2, 0});
    const TLine bottom = GetParallelLine(top, -h);
    TOLines symbol{TLine(), top, bottom, GetLineFromTwoPoint({(w - g) / 4, 0}, {(w - g) / 4, -h})};
    AppendOlinesLinesToOlines(MoveOlinesRightByWidth(symbol, g), symbol);
    CopyLineProperty(symbol[1], section[1]);
    return AlignOlinesTopCenterTo(symbol, section);
}

TOLines Gussets(const TLine& edge, double dy)
{
    const TUserDefPoint a = edge.Points[0].X < edge.Points[1].X ? edge.ExtractPoint(0) : edge.ExtractPoint(1);
    const TUserDefPoint b = edge.Points[0].X < edge.Points[1].X ? edge.ExtractPoint(1) : edge.ExtractPoint(0);
    return {TLine(), GetLineFromTwoPoint(a, {a.X + kGusset, a.Y + dy}),
            GetLineFromTwoPoint(b, {b.X - kGusset, b.Y + dy})};
}

} // namespace

TOLinesSet TGangGuanLiZhuProcess::GetGangGuanLiZhuPartsSet(const TLine& data)
{
    const double d = GetLineValue(data, QStringLiteral("GangGuanD=")) / 1000;
    const double t = GetLineValue(data, QStringLiteral("GangGuanDt=")) / 1000;
    const double h = GetLineValue(data, QStringLiteral("Height="));
    const double a = GetLineValue(data, QStringLiteral("topH=")) / 1000;
    const double b = GetLineValue(data, QStringLiteral("btmH=")) / 1000;
    const double plateW = d + 2 * kPlateOverhang;
    TOLines pipe = CreateRectOlines({0, 0}, d, h);
    for (qsizetype i = 1; i < pipe.size(); ++i)
        if (pipe[i].Points[0].Y == h && pipe[i].Points[1].Y == h)
            SetLineValue(pipe[i], QStringLiteral("GANGGUAN="), 1);
    TOLines inner, topPlate, bottomPlate, cap;
    AlignOlinesToOlines(CreateRectOlines({0, 0}, d - 2 * t, h), pipe, 2, -1, -1, inner);
    AlignOlinesToOlines(CreateRectOlines({0, 0}, plateW, a), pipe, 0, -1, -1, topPlate);
    AlignOlinesToOlines(CreateRectOlines({0, 0}, plateW, b), pipe, 1, -1, -1, bottomPlate);
    const TOLines capBeam = CapBeam(data);
    if (capBeam.size() > 1)
        AlignOlinesToOlines(capBeam, topPlate, 0, -1, -1, cap);
    TOLinesSet parts{TOLines(),
                     cap,
                     pipe,
                     inner,
                     topPlate,
                     bottomPlate,
                     Gussets(GetOlinesBottomLine(topPlate), -kGusset),
                     Gussets(GetOlinesTopLine(bottomPlate), kGusset)};
    return parts;
}

TOLines TGangGuanLiZhuProcess::GetGangGuanLiZhuOlines(const TLine& myOrgDataline)
{
    TOLines o = MergeOlinesSetToOlines(GetGangGuanLiZhuPartsSet(myOrgDataline));
    TLine axis = GetOlinesVerMiddleLine(o);
    CopyLineProperty(axis, myOrgDataline);
    axis.LineStyle = TLineStyle(0);
    o.insert(1, axis);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineColor = 255;
    SetOlinesUseTypeExceptTextAndArrow(kGangGuanLiZhuKind, o);
    return o;
}

TOLines TGangGuanLiZhuProcess::GetVerticalOlinesOfGangGuanLizhuOlinesSet(const TOLinesSet& set)
{
    TOLines lines{TLine()};
    for (qsizetype k = 1; k < set.size(); ++k)
        if (set[k].size() > 1)
            lines.append(GetOlinesVerMiddleLine(set[k]));
    return lines;
}

TOLines TGangGuanLiZhuProcess::InvalidateGangGuanLiZhuOlines(const TOLines& gangGuanLiZhuOlines,
                                                             const TLine& myOrgDataLine)
{
    const TOLines fresh = GetGangGuanLiZhuOlines(myOrgDataLine);
    return gangGuanLiZhuOlines.size() > 1 ? AlignOlinesTopCenterTo(fresh, gangGuanLiZhuOlines) : fresh;
}
