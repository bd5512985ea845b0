// The Bailey support laid out in its three views: the split of the section
// into Bailey groups, the groups and the small cross beam under the girder,
// the plan Bailey lines on their base axis with the big cross beams, and the
// elevation with the small cross beams, big cross beams and columns.
#include "falsework/bailey/GGBeiLeiCalculate.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {

constexpr TColor kRed = 255;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kMagenta = 0xFF00FF;
constexpr TColor kGreen = 65280;

int IntKey(const TLine& l, const QString& key, int def)
{
    const double v = GetDouble(l.lineStr, key, def);
    return std::isfinite(v) && std::abs(v) < 2147483647.0 ? int(std::trunc(v)) : def;
}

double Height(const TOLines& o)
{
    const TOlinesLimit lim = GetOlinesLimit(o);
    return lim.IsEmpty() ? 0 : lim.MaxY - lim.MinY;
}

double Width(const TOLines& o)
{
    const TOlinesLimit lim = GetOlinesLimit(o);
    return lim.IsEmpty() ? 0 : lim.MaxX - lim.MinX;
}

void SetLineKey(TOLines& o, const QString& key, const QString& value)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        Parse(o[i].lineStr, key, value);
}

void Straighten(TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].r = 0;
}

// A drawing placed for a group line: line 1 takes the group line's
// attributes and property text, every line the kind.
TOLines GroupDrawing(TOLines drawing, const TLine& groupLine, int kind)
{
    if (drawing.size() < 2)
        return TOLines();
    drawing[1] = GetLineWithPropertyOf(drawing[1], groupLine);
    SetOlinesUseTypeExceptTextAndArrow(kind, drawing);
    return drawing;
}

} // namespace

int TGGBeiLeiCalculate::BLTypeOfStripWidth(double W)
{
    // Closed at each lower bound: a strip exactly 0.45 m or 1.1 m wide takes
    // the narrower group that fits it.
    if (W < 0.45)
        return 3;
    if (W < 1.1)
        return 0;
    if (W < 1.5)
        return 1;
    return 2;
}

TOLines TGGBeiLeiCalculate::GetInitializeHorBZ(bool IsEqualArea, bool IsCreateHZTu, TOLinesSet& OlinesSet,
                                               int HorBeiLeiCount, double Len)
{
    if (HorBeiLeiCount < 1)
        throw TarvolaError(QStringLiteral("贝雷组数必须大于0，操作失败"));
    const TOLines diagram = GetSectionLineHeZai();
    if (diagram.size() < 2)
        throw TarvolaError(QStringLiteral("截面线荷载为空，操作失败"));
    const double by = GetOlinesLimit(diagram).MinY - 1;
    const TOLines cuts = IsEqualArea ? GetSplitVerLineOfClosedPolyOlinesByEqualArea(FSecOlines, HorBeiLeiCount)
                                     : GetSplitVerLineOfClosedPolyOlinesByEqualArea(diagram, HorBeiLeiCount);
    struct TStrip
    {
        TOLines outline;
        TOLines arrow;
        double width;
    };
    QList<TStrip> strips;
    QList<double> widths;
    TOLines groups{TLine()};
    for (qsizetype i = 1; i + 1 < cuts.size(); ++i) {
        const double x1 = cuts[i].Points[0].X, x2 = cuts[i + 1].Points[0].X;
        const double W = std::abs(x2 - x1);
        const TOLinesSet part = GetSplitSecLineLoadOlines(diagram, {TLine(), cuts[i], cuts[i + 1]}, Len);
        double x = (x1 + x2) / 2;
        if (part.size() > 2) {
            // The arrow stands at the part's centroid, on the line through B.
            x = part[2][1].Points[0].X;
            TOLines outline = part[1];
            for (qsizetype k = 1; k < outline.size(); ++k)
                ResetLineProperty(outline[k]);
            outline[1].tagD = W;
            strips.append({outline, part[2], W});
            if (std::none_of(widths.begin(), widths.end(), [&](double v) { return std::abs(v - W) <= 0.05; }))
                widths.append(W);
        }
        TLine g = GetLineFromTwoPoint({x, by - Len}, {x, by + Len});
        Parse(g.lineStr, QStringLiteral("BLType="), QString::number(BLTypeOfStripWidth(W)));
        groups.append(g);
    }
    if (IsCreateHZTu) {
        std::sort(widths.begin(), widths.end());
        for (TStrip& s : strips) {
            int rank = 1;
            while (rank < widths.size() && std::abs(widths[rank - 1] - s.width) > 0.05)
                ++rank;
            SetOlinesLineColor(GetBeiLeiGroupColor(rank), s.outline);
            SetOlinesUseTypeExceptTextAndArrow(kLoadStripKind, s.outline);
            OlinesSet.append(s.outline);
        }
        for (const TStrip& s : strips)
            OlinesSet.append(s.arrow);
    }
    return groups;
}

TOLinesSet TGGBeiLeiCalculate::UpdataHorBZOfBeiLei(TOLines& BLVerOlines) const
{
    TLine prop;
    const TOLines xhl = GGMember(QStringLiteral("XHLName="), prop);
    const double h = Height(xhl);
    double L = GetDouble(FGGBLArgLine.lineStr, QStringLiteral("XHLLen="), 0);
    if (L == 0)
        L = Width(FSecOlines);
    const TOlinesLimit poles = GetOlinesLimit(LGVerOlines);
    const double y0 = poles.IsEmpty() ? GetOlinesLimit(FSecOlines).MinY : poles.MinY;
    const double x0 = GetOlinesBottomMidPoint(FSecOlines).X;
    TOLinesSet out{TOLines()};
    TOLines beam = CreateRectOlines({x0 - L / 2, y0 - h}, L, h);
    SetOlinesLineColor(kMagenta, beam);
    SetOlinesUseTypeExceptTextAndArrow(kSmallCrossBeamKind, beam);
    out.append(beam);
    const bool isDouble = GetBoolean(FGGBLArgLine.lineStr, QStringLiteral("IsDoubleBeiLei="), false);
    const bool isJiaQiang = GetBoolean(FGGBLArgLine.lineStr, QStringLiteral("IsJiaQiangBeiLei="), false);
    for (qsizetype i = 1; i < BLVerOlines.size(); ++i) {
        TLine& g = BLVerOlines[i];
        g.LineColor = kBlue;
        TOLines d = GetHorBeiLeiGouJianOLinesEx(IntKey(g, QStringLiteral("BLType="), 0), isDouble, isJiaQiang, true);
        if (d.size() < 2)
            continue;
        d = MoveOlines(d, GetOlinesTopMidPoint(d), {g.Points[0].X, y0 - h});
        AppendOlinesToSet(GroupDrawing(d, g, kHorBaileyGroupKind), out);
    }
    return out;
}

TOLinesSet TGGBeiLeiCalculate::GetHorBZOfBeiLei(TOLines& BLVerOlines) const
{
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < BLVerOlines.size(); ++i) {
        TLine& g = BLVerOlines[i];
        g.LineColor = kBlue;
        TOLines d = GetHorBeiLeiGouJianOLinesEx(IntKey(g, QStringLiteral("BLType="), 0), false, false, true);
        if (d.size() < 2)
            continue;
        d = MoveOlines(d, GetOlinesTopMidPoint(d), g.ExtractPoint(0));
        AppendOlinesToSet(GroupDrawing(d, g, kHorBaileyGroupKind), out);
    }
    return out;
}

TLine TGGBeiLeiCalculate::GetBaseLineOfBLOlines(const TOLines& BLOlines, int Id, int Mode, double Alfa,
                                                TUserDefPoint& BasePt)
{
    if (Id < 1 || Id >= BLOlines.size())
        throw TarvolaError(QStringLiteral("无效贝雷组ID") + QString::number(Id));
    const TLine& l = BLOlines[Id];
    BasePt = Mode == 0 ? l.ExtractPoint(0) : Mode == 1 ? GetLineMiddlePoint(l) : l.ExtractPoint(1);
    return RotateLineAroundPoint(BasePt, l, Alfa);
}

void TGGBeiLeiCalculate::JustPMBLByBaseLineAndDis(TOLines& BLHorOLines)
{
    if (BLHorOLines.size() < 2)
        return;
    const TLine& first = BLHorOLines[1];
    const int baseId = IntKey(first, QStringLiteral("BaseId="), 1);
    const int mode = IntKey(first, QStringLiteral("BasePtId="), 0);
    const double alfa = GetDouble(first.lineStr, QStringLiteral("BaseAlfa="), std::numbers::pi / 2);
    TUserDefPoint basePt;
    const TLine axis = GetBaseLineOfBLOlines(BLHorOLines, baseId, mode, alfa, basePt);
    TOLines out{TLine()};
    for (qsizetype i = 1; i < BLHorOLines.size(); ++i) {
        const TLine& old = BLHorOLines[i];
        const int n = IntKey(old, QStringLiteral("BeiLeiCount="), 0);
        const double d = GetDouble(old.lineStr, QStringLiteral("BasePtDis="), 0);
        const TUserDefPoint m = GetLineMiddlePoint(old);
        TLine nl = GetLineFromTwoPoint(m, {m.X + 3.0 * n, m.Y});
        const TUserDefPoint ref = mode == 0   ? nl.ExtractPoint(0)
                                  : mode == 1 ? GetLineMiddlePoint(nl)
                                              : nl.ExtractPoint(1);
        const TPointsSet c = GetExtendedLinesIntersection(axis, nl);
        TUserDefPoint C = c.size() > 1 ? c[1] : ref;
        if (i != baseId)
            C.X += d;
        nl = MoveLineByOffset(nl, C.X - ref.X, C.Y - ref.Y);
        out.append(GetLineWithPropertyOf(nl, old));
    }
    BLHorOLines = out;
}

TOLines TGGBeiLeiCalculate::UpdataPMBZOfBeiLei(const TOLines& BLPMOLines) const
{
    TOLinesSet drawings{TOLines()};
    for (qsizetype i = 1; i < BLPMOLines.size(); ++i) {
        const TLine& l = BLPMOLines[i];
        TOLines d = GetPMBeiLeiGouJianOLines(IntKey(l, QStringLiteral("BLType="), 0),
                                             IntKey(l, QStringLiteral("BeiLeiCount="), 0));
        if (d.size() < 2)
            d = {TLine(), l};
        d = MoveOlines(d, GetOlinesLeftMidPoint(d), l.ExtractPoint(0));
        d[1].lineStr = l.lineStr;
        drawings.append(d);
    }
    TOLines o = MergeOlinesSetWithIndexKey(drawings, QStringLiteral("BLId="));
    AddPMBaseLineOlines(BLPMOLines, o);
    SetOlinesUseTypeExceptTextAndArrow(kPlanBaileyGroupKind, o);
    return o;
}

void TGGBeiLeiCalculate::AddPMBaseLineOlines(const TOLines& BLOlines, TOLines& Olines)
{
    if (Olines.size() < 2 || !GetBoolean(Olines[1].lineStr, QStringLiteral("IsShowBaseLine="), false))
        return;
    const TLine& first = Olines[1];
    const double alfa = GetDouble(first.lineStr, QStringLiteral("BaseAlfa="), std::numbers::pi / 2);
    TUserDefPoint basePt;
    TLine axis = GetBaseLineOfBLOlines(BLOlines, IntKey(first, QStringLiteral("BaseId="), 1),
                                       IntKey(first, QStringLiteral("BasePtId="), 0), alfa, basePt);
    const TLine hor = GetOlinesCenterHorLine(Olines);
    const double s = std::sin(alfa);
    const double len = (std::abs(s) > 1e-9 ? GetLineLength(GetOlinesVerMiddleLine(Olines)) / std::abs(s) : 0) + 1;
    const TPointsSet c = GetExtendedLinesIntersection(axis, hor);
    const TUserDefPoint centre = c.size() > 1 ? c[1] : GetLineMiddlePoint(axis);
    const double a = GetLineAngle(axis);
    axis = GetLineFromTwoPoint({centre.X - len / 2 * std::cos(a), centre.Y - len / 2 * std::sin(a)},
                               {centre.X + len / 2 * std::cos(a), centre.Y + len / 2 * std::sin(a)});
    axis.LineColor = kGreen;
    TLine h = ExtendLine(hor, 0.5, 0.5);
    h = MoveLineByOffset(h, 0, basePt.Y - h.Points[0].Y);
    h.LineColor = kGreen;
    h.lineStr.clear();
    Olines.append(axis);
    Olines.append(h);
}

TOLinesSet TGGBeiLeiCalculate::GetPMBZOfDHL(const TOLines& DHLHorOlines) const
{
    TLine prop;
    const double W = Width(GGMember(QStringLiteral("DHLName="), prop));
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < DHLHorOlines.size(); ++i) {
        const TLine l = OrientLineVertically(DHLHorOlines[i], true);
        const TLine a = GetParallelLine(l, -W / 2), b = GetParallelLine(l, W / 2);
        TOLines o{TLine(), l, a, b};
        o.append(GetLineFromTwoPoint(a.ExtractPoint(0), b.ExtractPoint(0)));
        o.append(GetLineFromTwoPoint(a.ExtractPoint(1), b.ExtractPoint(1)));
        o[1].lineStr = l.lineStr;
        for (double k : {0.5, 0.25, 0.75})
            o.append(CreateCircleLine(GetPointOfLineAtRatio(l, k), 0.5));
        SetOlinesLineColor(kRed, o);
        SetOlinesUseTypeExceptTextAndArrow(kPlanBigCrossBeamKind, o);
        out.append(o);
    }
    return out;
}

TOLines TGGBeiLeiCalculate::GetInitializeZDMBZ(const TUserDefPoint& BasePt, int KCount, int BeiLeiCount, TLine& BLZLine)
{
    const double L = 3.0 * BeiLeiCount;
    BLZLine = GetLineFromTwoPoint({BasePt.X - L / 2, BasePt.Y}, {BasePt.X + L / 2, BasePt.Y});
    Parse(BLZLine.lineStr, QStringLiteral("BeiLeiCount="), QString::number(BeiLeiCount));
    Parse(BLZLine.lineStr, QStringLiteral("KCount="), QString::number(KCount));
    TOLines out{TLine()};
    if (KCount < 1)
        return out;
    for (int k = 0; k <= KCount; ++k) {
        const double x = BasePt.X - L / 2 + L / KCount * k;
        out.append(GetLineFromTwoPoint({x, BasePt.Y - 4}, {x, BasePt.Y}));
    }
    return out;
}

TOLinesSet TGGBeiLeiCalculate::UpdataZDMBZ(const TLine& BLZLine, const TOLines& VerOlines) const
{
    TLine prop;
    TOLines xhl = GGMember(QStringLiteral("XHLName="), prop);
    Straighten(xhl);
    SetOlinesLineColor(kMagenta, xhl);
    SetLineKey(xhl, QStringLiteral("LineType="), QStringLiteral("1"));
    TOLines dhl = GGMember(QStringLiteral("DHLName="), prop);
    Straighten(dhl);
    SetOlinesLineColor(kRed, dhl);
    const double hx = Height(xhl), hd = Height(dhl);

    const bool isDouble = GetBoolean(FGGBLArgLine.lineStr, QStringLiteral("IsDoubleBeiLei="), false);
    const bool isJiaQiang = GetBoolean(FGGBLArgLine.lineStr, QStringLiteral("IsJiaQiangBeiLei="), false);
    TOLines elevation =
        GetZDMBeiLeiGouJianOLines(IntKey(BLZLine, QStringLiteral("BeiLeiCount="), 0), isDouble, true, isJiaQiang);
    TOLinesSet out{TOLines()};
    if (elevation.size() < 2)
        elevation = {TLine(), BLZLine};
    else
        elevation = MoveOlines(elevation, GetOlinesTopLeftPoint(elevation), BLZLine.ExtractPoint(0));
    elevation[1].lineStr = BLZLine.lineStr;
    SetLineKey(elevation, QStringLiteral("LineType="), QStringLiteral("2"));

    const TLine top = MoveLineByOffset(GetOlinesTopLine(elevation), 0, hx);
    TOLinesSet beams{TOLines()};
    for (qsizetype i = 1; i < ZLGVerOlines.size(); ++i) {
        TLine pole = ZLGVerOlines[i];
        const TPointsSet c = GetSegmentsIntersection(ExtendLineAtStart(pole, 1000), top);
        if (c.size() > 1) {
            pole.SetPoint(0, c[1]);
            if (xhl.size() > 1) {
                TOLines b = MoveOlines(xhl, GetOlinesTopMidPoint(xhl), c[1]);
                Parse(b[1].lineStr, QStringLiteral("Id="), QString::number(beams.size()));
                beams.append(b);
            }
        }
        out.append(CreateOlinesFromLine(pole));
    }
    const TOLines merged = MergeOlinesSetWithIndexKey(beams, QStringLiteral("XHL="));
    for (qsizetype i = 1; i < merged.size(); ++i)
        elevation.append(merged[i]);

    const double yb = GetOlinesLimit(elevation).MinY;
    for (qsizetype i = 1; i < VerOlines.size(); ++i) {
        const double x = VerOlines[i].Points[1].X, Lc = GetLineLength(VerOlines[i]);
        if (dhl.size() > 1) {
            const TOLines d = MoveOlines(dhl, GetOlinesTopMidPoint(dhl), {x, yb});
            for (qsizetype k = 1; k < d.size(); ++k)
                elevation.append(d[k]);
        }
        TOLines col = GetGGLiZhuOlines(GetLineFromTwoPoint({x, yb - hd - Lc}, {x, yb - hd}), 3);
        SetOlinesLineColor(kRed, col);
        for (qsizetype k = 1; k < col.size(); ++k)
            elevation.append(col[k]);
    }
    SetOlinesUseTypeExceptTextAndArrow(kPipeBaileyElevationKind, elevation);
    out.append(elevation);
    return out;
}
