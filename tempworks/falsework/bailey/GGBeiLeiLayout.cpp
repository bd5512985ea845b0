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
        // Without a part of the diagram the group stands between the cuts.
        TUserDefPoint at = GetMidPoint(cuts[i].ExtractPoint(0), cuts[i + 1].ExtractPoint(0));
        if (part.size() > 2) {
            // The arrow stands at the part's centroid, on the line through B.
            at = {part[2][1].Points[0].X, by};
            TOLines outline = part[1];
            for (qsizetype k = 1; k < outline.size(); ++k)
                ResetLineProperty(outline[k]);
            outline[1].tagD = W;
            strips.append({part[2], W});
            OlinesSet.append(outline);
            if (std::none_of(widths.begin(), widths.end(), [&](double v) { return std::abs(v - W) <= 0.05; }))
                widths.append(W);
        }
        TLine g = GetLineFromTwoPoint({at.X, at.Y - Len}, {at.X, at.Y + Len});
        Parse(g.lineStr, QStringLiteral("BLType="), QString::number(BLTypeOfStripWidth(W)));
        groups.append(g);
    }
    if (IsCreateHZTu) {
        std::sort(widths.begin(), widths.end());
        const qsizetype first = OlinesSet.size() - strips.size();
        for (qsizetype k = 0; k < strips.size(); ++k) {
            int rank = 1;
            while (rank < widths.size() && std::abs(widths[rank - 1] - strips[k].width) > 0.05)
                ++rank;
            TOLines& outline = OlinesSet[first + k];
            SetOlinesLineColor(GetBeiLeiGroupColor(rank), outline);
            SetOlinesUseTypeExceptTextAndArrow(kLoadStripKind, outline);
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
        CopyLineText(d[1], l);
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
        TOLines outline{TLine(), l, a, b};
        outline.append(GetLineFromTwoPoint(a.ExtractPoint(0), b.ExtractPoint(0)));
        outline.append(GetLineFromTwoPoint(a.ExtractPoint(1), b.ExtractPoint(1)));
        CopyLineText(outline[1], l);
        SetGGLiZhuDefaults(outline[1]);
        // The parts as the plan of the big cross beams reads them back: the
        // outline, then one part a column.
        TOLinesSet parts{TOLines(), outline};
        for (double k : {0.5, 0.25, 0.75})
            parts.append(TOLines{TLine(), CreateCircleLine(GetPointOfLineAtRatio(l, k), 0.5)});
        TOLines o = MergeOlinesSetWithIndexKey(parts, QStringLiteral("LineType="));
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
    CopyLineText(elevation[1], BLZLine);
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

TOLinesSet TGGBeiLeiCalculate::GetIntialBeiLeiHorArrangementOlinesSet(int horBeiLeiCount, TOLines& BLVerOlines)
{
    TOLinesSet diagram{TOLines()};
    TOLines lines = GetInitializeHorBZ(false, true, diagram, horBeiLeiCount, 2);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        Parse(lines[i].lineStr, QStringLiteral("IsShowId="), QStringLiteral("-1"));
        Parse(lines[i].lineStr, QStringLiteral("ShowDHLId="), QString::number(i));
        lines[i].LineGroupUseType = kHorBaileyGroupKind;
        Parse(lines[i].lineStr, QStringLiteral("Id="), QString::number(i));
    }
    BLVerOlines = lines;
    TOLines columns;
    return UpdataHorBZ(BLVerOlines, columns, GetOlinesBottomLine(lines));
}

TOLinesSet TGGBeiLeiCalculate::UpdataHorBZ(TOLines& BLVerOlines, TOLines& GGVerOlines, const TLine& HLLine) const
{
    TOLinesSet out = UpdataHorBZOfBeiLei(BLVerOlines);
    const TLine top = GetOlinesBottomLine(out.last());
    AppendOlinesToSet(UpdataHorBZOfDHL(BLVerOlines, GGVerOlines, HLLine, top), out);
    return out;
}

TOLines TGGBeiLeiCalculate::UpdataHorBZOfDHL(const TOLines& BLVerOlines, TOLines& GGVerOlines, TLine HLLine,
                                             const TLine& TopLine) const
{
    if (GGVerOlines.size() < 2) {
        TOLinesSet unused{TOLines()};
        GGVerOlines = const_cast<TGGBeiLeiCalculate*>(this)->GetInitializeHorBZ(true, false, unused, 3, 4);
        HLLine = GetLineWithPropertyOf(GetOlinesBottomLine(FSecOlines), HLLine);
    }
    TLine prop;
    const double H = Height(GGMember(QStringLiteral("DHLName="), prop));
    TUserDefPoint target = BLVerOlines.size() > 1 ? BLVerOlines[1].ExtractPoint(0) : GetLineMiddlePoint(HLLine);
    target.X += GetDouble(HLLine.lineStr, QStringLiteral("Dis="), 0);
    const TUserDefPoint m = GetLineMiddlePoint(HLLine);
    const double dx = target.X - m.X, dy = target.Y - m.Y;
    HLLine = MoveLineByOffset(HLLine, dx, dy);
    for (qsizetype i = 1; i < GGVerOlines.size(); ++i)
        GGVerOlines[i] = MoveLineByOffset(GGVerOlines[i], dx, dy);
    // The beam lies on the column tops, under the groups.
    const double y1 = TopLine.Points[0].Y - H;
    const double x0 = std::min(HLLine.Points[0].X, HLLine.Points[1].X);
    TOLines o = CreateRectOlines({x0, y1}, GetLineLength(HLLine), H);
    for (qsizetype i = 1; i < GGVerOlines.size(); ++i) {
        TLine& c = GGVerOlines[i];
        c.LineColor = kRed;
        const double x = c.Points[0].X, Lc = GetLineLength(c);
        c.SetPoint(0, {x, y1 - Lc});
        c.SetPoint(1, {x, y1});
        TOLines d = GetGGLiZhuOlines(c, 1);
        if (d.size() < 2)
            continue;
        d[1] = GetLineWithPropertyOf(d[1], c);
        for (qsizetype k = 1; k < d.size(); ++k)
            o.append(d[k]);
    }
    SetOlinesUseTypeExceptTextAndArrow(kHorPipeColumnSupportKind, o);
    SetOlinesLineColor(kRed, o);
    return o;
}

TOLines TGGBeiLeiCalculate::GetInitializePMBZ(const TUserDefPoint& BasePt, int KCount, int BeiLeiCount,
                                              const TOLines& BLHorOLines, const TOLines& GGHorOlines,
                                              TOLines& DHLOlines, TOLinesSet& GGOlinesSet) const
{
    const double L = 3.0 * BeiLeiCount;
    TOLines groups = BLHorOLines;
    GetGroupVerLine(groups);
    TOLines out{TLine()};
    TUserDefPoint P{BasePt.X - L / 2, BasePt.Y};
    for (qsizetype i = 1; i < groups.size(); ++i) {
        P.Y -= GetDouble(groups[i].lineStr, QStringLiteral("Dis="), 0);
        TLine l = GetLineWithPropertyOf(GetLineFromTwoPoint(P, {P.X + L, P.Y}), groups[i]);
        Parse(l.lineStr, QStringLiteral("BeiLeiCount="), QString::number(BeiLeiCount));
        out.append(l);
    }
    DHLOlines = {TLine()};
    GGOlinesSet = {TOLines()};
    if (out.size() < 2)
        return out;
    const TUserDefPoint Q = GetOlinesLeftMidPoint(out);
    const double W = Width(FSecOlines);
    for (int k = 0; k <= KCount; ++k) {
        const double x = Q.X + (KCount > 0 ? L / KCount * k : 0);
        DHLOlines.append(GetLineFromTwoPoint({x, Q.Y + W / 2}, {x, Q.Y - W / 2}));
        SetGGLiZhuDefaults(DHLOlines.last());
        if (KCount < 1)
            break;
    }
    TOLines cols = GGHorOlines;
    GetGroupVerLine(cols);
    TOLines markers{TLine()};
    double y = Q.Y;
    for (qsizetype i = 1; i < cols.size(); ++i) {
        y -= GetDouble(cols[i].lineStr, QStringLiteral("Dis="), 0);
        markers.append(GetLineFromTwoPoint({Q.X - 0.05, y}, {Q.X + 0.05, y}));
    }
    if (markers.size() < 2)
        return out;
    const TUserDefPoint mm = GetLineMiddlePoint(GetOlinesVerMiddleLine(markers));
    for (qsizetype k = 1; k < DHLOlines.size(); ++k)
        GGOlinesSet.append(MoveOlines(markers, mm, GetLineMiddlePoint(DHLOlines[k])));
    return out;
}

TOLinesSet TGGBeiLeiCalculate::GetInitialDHLOlinesSet(const TOLinesSet& DHLOlinesSet)
{
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < DHLOlinesSet.size(); ++i) {
        if (DHLOlinesSet[i].size() != 2)
            continue;
        const TLine l = OrientLineVertically(DHLOlinesSet[i][1], true);
        TOLines m{TLine()};
        for (double k : {0.25, 0.5, 0.75}) {
            const TUserDefPoint p = GetPointOfLineAtRatio(l, k);
            m.append(GetLineFromTwoPoint(p, {p.X + 0.2, p.Y}));
        }
        out.append(m);
    }
    return out;
}

TOLinesSet TGGBeiLeiCalculate::UpdataPMBZ(const TOLines& BLPMOLines, const TOLines& DHLHorOlines,
                                          TOLinesSet& GGHorOlinesSet) const
{
    TOLinesSet out{TOLines()};
    AppendOlinesToSet(UpdataPMBZOfBeiLei(BLPMOLines), out);
    AppendOlinesSetToSet(UpdataPMBZOfDHLAndGGLZ(DHLHorOlines, GGHorOlinesSet), out);
    return out;
}

const QStringList& TGGBeiLeiCalculate::GGLiZhuKeys()
{
    static const QStringList keys{QStringLiteral("GGLZH="), QStringLiteral("GGLZH1="), QStringLiteral("GGLZJCL="),
                                  QStringLiteral("GGLZJCW="), QStringLiteral("GGLZJCH=")};
    return keys;
}

void TGGBeiLeiCalculate::SetGGLiZhuDefaults(TLine& BeamLine)
{
    for (const QString& key : GGLiZhuKeys())
        if (GetString(BeamLine.lineStr, key).isEmpty())
            ParseFloat(BeamLine.lineStr, key, kPropSeparator, kGGLiZhuDefault, kPropTerminator, 15);
}

TOLinesSet TGGBeiLeiCalculate::UpdataPMBZOfDHLAndGGLZ(const TOLines& DHLHorOlines, TOLinesSet& GGHorOlinesSet) const
{
    TLine prop;
    const double W = Width(GGMember(QStringLiteral("DHLName="), prop));
    TOLinesSet out{TOLines()};
    TOLinesSet newMarkers{TOLines()};
    for (qsizetype i = 1; i < DHLHorOlines.size(); ++i) {
        const TLine l = OrientLineVertically(DHLHorOlines[i], true);
        const TLine a = GetParallelLine(l, -W / 2), b = GetParallelLine(l, W / 2);
        TOLines outline{TLine(), l, a, b};
        outline.append(GetLineFromTwoPoint(a.ExtractPoint(0), b.ExtractPoint(0)));
        outline.append(GetLineFromTwoPoint(a.ExtractPoint(1), b.ExtractPoint(1)));
        CopyLineText(outline[1], l);
        SetGGLiZhuDefaults(outline[1]);
        TOLinesSet parts{TOLines(), outline};
        TOLines markers{TLine()};
        QList<TUserDefPoint> points;
        const TOLines given = i < GGHorOlinesSet.size() ? GGHorOlinesSet[i] : TOLines();
        double s = 0;
        for (qsizetype j = 1; j < given.size(); ++j) {
            const double d = GetDouble(given[j].lineStr, QStringLiteral("Dis="), 0);
            s += d;
            const TUserDefPoint p = d != 0 ? GetPointOfLineAtRatio(l, s / GetLineLength(l)) : given[j].ExtractPoint(0);
            points.append(p);
            markers.append(GetLineFromTwoPoint(p, {p.X + 0.2, p.Y}));
            parts.append(GetGGLiZhuOlines(GetLineFromTwoPoint(p, {p.X, p.Y + 1}), 2));
        }
        if (given.size() > 1 && GetBoolean(given[1].lineStr, QStringLiteral("IsCenter="), false)) {
            const TUserDefPoint c = GetMidPoint(points.first(), points.last()), m = GetLineMiddlePoint(l);
            markers = MoveOlinesByOffset(markers, m.X - c.X, m.Y - c.Y);
            for (qsizetype k = 2; k < parts.size(); ++k)
                parts[k] = MoveOlinesByOffset(parts[k], m.X - c.X, m.Y - c.Y);
        }
        newMarkers.append(markers);
        TOLines o = MergeOlinesSetWithIndexKey(parts, QStringLiteral("LineType="));
        SetOlinesUseTypeExceptTextAndArrow(kPlanBigCrossBeamKind, o);
        SetOlinesLineColor(kRed, o);
        out.append(o);
    }
    GGHorOlinesSet = newMarkers;
    return out;
}

TLine TGGBeiLeiCalculate::ExtractPMBLBaseLineEx(TUserDefPoint& BasePt, int Id, int Mode, double Alfa) const
{
    return GetBaseLineOfBLOlines(FBLPMHorOlines, Id, Mode, Alfa, BasePt);
}

namespace {

// The bare plan axis lines made plan Bailey lines on a vertical base axis
// through the middle of the first.
TOLines PlaneAxisLines(const TOLines& axis)
{
    TOLines lines{TLine()};
    for (qsizetype i = axis.size() - 1; i >= 1; --i)
        lines.append(axis[i]);
    if (lines.size() < 2)
        return lines;
    const QString count = GetString(lines[1].lineStr, QStringLiteral("BeiLeiCount="));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        Parse(lines[i].lineStr, QStringLiteral("BeiLeiCount="), count);
        ParseFloat(lines[i].lineStr, QStringLiteral("BasePtDis="), kPropSeparator, 0, kPropTerminator, 15);
        Parse(lines[i].lineStr, QStringLiteral("Id="), QString::number(i));
    }
    QString& s = lines[1].lineStr;
    Parse(s, QStringLiteral("BaseId="), QStringLiteral("1"));
    ParseFloat(s, QStringLiteral("BaseAlfa="), kPropSeparator, std::numbers::pi / 2, kPropTerminator, 15);
    Parse(s, QStringLiteral("BasePtId="), QStringLiteral("1"));
    Parse(s, QStringLiteral("IsShowBaseLine="), QStringLiteral("-1"));
    Parse(s, QStringLiteral("IsShowId="), QStringLiteral("-1"));
    TGGBeiLeiCalculate::JustPMBLByBaseLineAndDis(lines);
    return lines;
}

} // namespace

TOLines TGGBeiLeiCalculate::GetBeiLeiPlaneOlines(const TOLines& PlaneAxisOlines) const
{
    return UpdataPMBZOfBeiLei(PlaneAxisLines(PlaneAxisOlines));
}

TLine TGGBeiLeiCalculate::GetDHLAndGGLiZhuOfPMOLines(const TLine& DHLHorLine, const TOLines& GGHorOlines,
                                                     TOLines& GGVerOlines) const
{
    const TLine V = IsVerticalLine(DHLHorLine) ? OrientLineVertically(DHLHorLine, false)
                                               : GetOlinesVerMiddleLine({TLine(), DHLHorLine});
    const TUserDefPoint M = GetLineMiddlePoint(V);
    TLine r = GetLineFromTwoPoint(M, {M.X + GetLineLength(V), M.Y});
    const double y0 = FBLPMHorOlines.size() > 1 ? FBLPMHorOlines[1].Points[0].Y : M.Y;
    ParseFloat(r.lineStr, QStringLiteral("Dis="), kPropSeparator, y0 - M.Y, kPropTerminator, 15);
    const double h = GetDouble(DHLHorLine.lineStr, QStringLiteral("GGLZH="), 4);
    GGVerOlines = {TLine()};
    double x = M.X;
    TUserDefPoint prev = V.Points[1].Y > V.Points[0].Y ? V.ExtractPoint(1) : V.ExtractPoint(0);
    for (qsizetype i = 1; i < GGHorOlines.size(); ++i) {
        const TUserDefPoint p = GGHorOlines[i].ExtractPoint(0);
        x += std::abs(p.Y - prev.Y);
        prev = p;
        GGVerOlines.append(GetLineFromTwoPoint({x, M.Y}, {x, M.Y - h}));
    }
    return r;
}

TLine TGGBeiLeiCalculate::GetPMBaseBLLine(const TOLines& BLPMOLines) const
{
    if (BLPMOLines.size() < 2)
        return TLine();
    const int id = IntKey(BLPMOLines[1], QStringLiteral("BaseId="), 1);
    if (id < 1 || id >= BLPMOLines.size())
        throw TarvolaError(QStringLiteral("无效贝雷组ID") + QString::number(id));
    TLine b = BLPMOLines[id];
    const QString count = GetString(b.lineStr, QStringLiteral("BeiLeiCount="));
    CopyLineText(b, FBLZDMLine);
    Parse(b.lineStr, QStringLiteral("BeiLeiCount="), count);
    return b;
}

TLine TGGBeiLeiCalculate::GetZDMBaseBLOfPMBLOLines(const TOLines& BaseHorBLPMOLines, const TOLines& DHLHorOlines,
                                                   TOLines& GGVerOlines) const
{
    TLine B = GetPMBaseBLLine(BaseHorBLPMOLines);
    GGVerOlines = {TLine()};
    for (qsizetype i = 1; i < DHLHorOlines.size(); ++i) {
        const TPointsSet c = GetSegmentsIntersection(B, DHLHorOlines[i]);
        if (c.size() < 2)
            continue;
        const double h = GetDouble(DHLHorOlines[i].lineStr, QStringLiteral("GGLZH="), 4);
        GGVerOlines.append(GetLineFromTwoPoint(c[1], {c[1].X, c[1].Y - h}));
    }
    const TUserDefPoint from = GetLineMiddlePoint(B), to = GetLineMiddlePoint(FBLZDMLine);
    B = MoveLineByOffset(B, to.X - from.X, to.Y - from.Y);
    for (qsizetype i = 1; i < GGVerOlines.size(); ++i)
        GGVerOlines[i] = MoveLineByOffset(GGVerOlines[i], to.X - from.X, to.Y - from.Y);
    return B;
}

TOLinesSet TGGBeiLeiCalculate::GetOlinesSetOfFuntionType(int FunType, const TOLinesSet& dataOlinesSet)
{
    const TOLines first = dataOlinesSet.size() > 1 ? dataOlinesSet[1] : TOLines();
    switch (FunType) {
    case 2: {
        if (first.size() < 2)
            return {TOLines()};
        TOLines lines = first;
        lines = GetArrangedOlinesFromLeft(lines);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            lines[i] = OrientLineVertically(lines[i], false);
            Parse(lines[i].lineStr, QStringLiteral("BLType="), QStringLiteral("0"));
            Parse(lines[i].lineStr, QStringLiteral("IsShowId="), QStringLiteral("0"));
            Parse(lines[i].lineStr, QStringLiteral("Id="), QString::number(i));
            Parse(lines[i].lineStr, QStringLiteral("ShowDHLId="), QStringLiteral("3"));
            lines[i].LineGroupUseType = kHorBaileyGroupKind;
        }
        lines = MoveOlines(lines, GetOlinesTopMidPoint(lines), GetOlinesBottomMidPoint(FSecOlines));
        return UpdataHorBZOfBeiLei(lines);
    }
    case 5: {
        const TOLines aligned = PlaneAxisLines(first);
        if (aligned.size() < 2)
            return {TOLines()};
        TOLines o = UpdataPMBZOfBeiLei(aligned);
        o = MoveOlines(o, GetOlinesCenterPoint(o), GetOlinesCenterPoint(aligned));
        return {TOLines(), o};
    }
    case 6: return UpdataPMBZOfDHLAndGGLZ(first, FGGVerOlinesSet);
    case 7: {
        const TOLines second = dataOlinesSet.size() > 2 ? dataOlinesSet[2] : TOLines();
        if (second.size() < 2)
            return {TOLines()};
        return UpdataZDMBZ(second[1], first);
    }
    default: return {TOLines()};
    }
}
