// The scaffold's pole and timber layout on the girder section and profile,
// the selections of vertical position lines and the renderers of the
// position objects.
#include "falsework/scaffold/ManTangCalculate.h"

#include "frames/BoundFrames.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "plot/PlotLine.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SectionData.h"
#include "tempsupport/ManTangCalation.h"

#include <cmath>

namespace {

constexpr TColor kGreen = 0x008000;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kMagenta = 0xFF00FF;

double StartX(const TLine& l) { return l.Points[0].X; }

void PutFloat(TLine& l, const QString& key, double v)
{
    ParseFloat(l.lineStr, key, kPropSeparator, v, kPropTerminator, 15);
}

double Height(const TOLines& o)
{
    const TOlinesLimit lim = GetOlinesLimit(o);
    return lim.IsEmpty() ? 0 : lim.MaxY - lim.MinY;
}

// The member outline with every line straightened (arc radius 0), in the
// given colour and kind.
TOLines RibOutline(const TOLines& outline, TColor color, int kind)
{
    TOLines o = outline;
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].r = 0;
    SetOlinesLineColor(color, o);
    SetOlinesUseTypeExceptTextAndArrow(kind, o);
    return o;
}

TOLines Rect(double x, double y, double w, double h)
{
    TOLines r = CreateRectOlines({x, y}, w, h);
    SetOlinesLineColor(kRed, r);
    SetOlinesUseTypeExceptTextAndArrow(kTransverseTimberKind, r);
    return r;
}

} // namespace

TOLinesSet TManTangCalculate::GetGroupVerLine(TOLines& VerOlines)
{
    TOLinesSet groups{TOLines()};
    if (VerOlines.size() < 2)
        return groups;
    if (VerOlines.size() == 2) {
        groups.append(VerOlines);
        return groups;
    }
    TOLines ordered = GetArrangedOlinesFromLeft(VerOlines);
    for (qsizetype i = 2; i < ordered.size(); ++i)
        PutFloat(ordered[i], QStringLiteral("Dis="), StartX(ordered[i]) - StartX(ordered[i - 1]));
    VerOlines = ordered;
    double cur = GetDouble(ordered[1].lineStr, QStringLiteral("Dis="), 0);
    TOLines group{TLine()};
    for (qsizetype i = 2; i < ordered.size(); ++i) {
        const double d = GetDouble(ordered[i].lineStr, QStringLiteral("Dis="), 0);
        if (std::abs(d - cur) >= 0.001) {
            if (group.size() > 1)
                groups.append(group);
            group = {TLine()};
            cur = d;
        }
        group.append(ordered[i]);
    }
    if (group.size() > 1)
        groups.append(group);
    return groups;
}

double TManTangCalculate::GetFirstLeftDisOfVerOlines(TOLines& VerOlines, TOLinesSet& Groups) const
{
    Groups = GetGroupVerLine(VerOlines);
    if (VerOlines.size() < 2)
        return 0;
    return StartX(VerOlines[1]) - GetOlinesLimit(FSecOlines).MinX;
}

TOLinesSet TManTangCalculate::GetInitializeBuZhiOfSec() const
{
    if (FSecOlines.size() < 2)
        return {TOLines()};
    TManTangCalation initial;
    initial.ActiveSec153Olines = FSecOlines;
    TOLines lines = initial.GetIntialManTangHorOlines();
    InitializeOlinesProperty(lines);
    GetGroupVerLine(lines);
    const int n = int(lines.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        TLine& l = lines[i];
        Parse(l.lineStr, QStringLiteral("IsGroup="), QStringLiteral("-1"));
        Parse(l.lineStr, QStringLiteral("IsShowId="), QStringLiteral("-1"));
        Parse(l.lineStr, QStringLiteral("Count="), QStringLiteral("5"));
        Parse(l.lineStr, QStringLiteral("Id="), QString::number(i));
        if (i == 1 || i % 5 == 0 || i == n)
            Parse(l.lineStr, QStringLiteral("IsNeedShow="), QStringLiteral("-1"));
        l.LineGroupUseType = kTransversePoleKind;
        l.LineColor = kGreen;
    }
    const TUserDefPoint from = GetOlinesTopMidPoint(lines), to = GetOlinesBottomMidPoint(FSecOlines);
    lines = MoveOlinesByOffset(lines, to.X - from.X, to.Y - from.Y);
    return UpdataBuZhiOfSec(lines, TOLines());
}

TOLinesSet TManTangCalculate::UpdataBuZhiOfSec(const TOLines& VerOLines1, const TOLines& VerOlines2) const
{
    TOLinesSet result{TOLines()};
    if (FSecOlines.size() < 2)
        return result;
    TLine xlProp, dlProp;
    const TOLines xl = MemberOf(QStringLiteral("XLName="), xlProp);
    const TOLines dl = MemberOf(QStringLiteral("DLName="), dlProp);
    const double hXL = Height(xl), hDL = Height(dl);
    const TOlinesLimit sec = GetOlinesLimit(FSecOlines);
    const double W = sec.MaxX - sec.MinX, B = sec.MinY, L = sec.MinX;

    TOLines poles = VerOLines1;
    if (poles.size() > 1)
        poles = MoveOlinesByOffset(poles, 0, B - hXL - hDL - GetOlinesLimit(poles).MaxY);
    const TOLinesSet beams = GetOlinesSetOfUseTypeInFrame(FSecOlines, kSmallCrossBeamKind);
    if (beams.size() > 1) {
        const TOLines top = CreateOlinesFromLine(GetOlinesSetTopLine(beams));
        for (qsizetype i = 1; i < poles.size(); ++i) {
            const TPointsSet pts = GetLineOlinesIntersectionPoints(ExtendLine(poles[i], 1000, 1000), top);
            if (pts.size() < 2)
                continue;
            TUserDefPoint low = pts[1];
            for (qsizetype k = 2; k < pts.size(); ++k)
                if (pts[k].Y < low.Y)
                    low = pts[k];
            poles[i].SetPoint(0, low);
        }
    }
    for (qsizetype i = 1; i < poles.size(); ++i)
        result.append(CreateOlinesFromLine(poles[i]));

    if (IsFisrtHeng()) {
        result.append(Rect(L, B - hXL, W, hXL));
        TOLines rib = RibOutline(dl, kMagenta, kLongitudinalTimberKind);
        if (rib.size() > 1)
            Parse(rib[1].lineStr, QStringLiteral("IsNotCanEdit="), QStringLiteral("-1"));
        for (qsizetype i = 1; i < poles.size() && rib.size() > 1; ++i)
            result.append(MoveOlines(rib, GetOlinesBottomMidPoint(rib), poles[i].ExtractPoint(1)));
    } else {
        const TOLines rib = RibOutline(xl, kMagenta, kLongitudinalTimberKind);
        if (rib.size() > 1) {
            if (VerOlines2.size() > 1) {
                for (qsizetype i = 1; i < VerOlines2.size(); ++i) {
                    TOLines c = MoveOlines(rib, GetOlinesBottomMidPoint(rib), {StartX(VerOlines2[i]), B - hXL});
                    CopyLineText(c[1], VerOlines2[i]);
                    result.append(c);
                }
            } else {
                TLine edge = GetLineFromTwoPoint({L, B - hXL}, {L + W, B - hXL});
                SetLineValue(edge, QStringLiteral("SegDis="), 0.3);
                const TOLinesSet row = ArrayOlinesAlongLine(rib, edge);
                for (qsizetype i = 1; i < row.size(); ++i)
                    result.append(row[i]);
            }
        }
        result.append(Rect(L, B - hXL - hDL, W, hDL));
    }
    return result;
}

TOLinesSet TManTangCalculate::UpdataBuZhiOfZDM(const TOLines& VerOlines) const
{
    TOLinesSet result{TOLines()};
    if (VerOlines.size() < 2)
        return result;
    if (FBeamZdmOlines.size() < 2)
        throw TarvolaError(QStringLiteral("主梁纵断面为空"));
    TOLines ground{TLine()};
    if (DMXOlines.size() > 1) {
        ground = DMXOlines;
    } else {
        const TLine bottom = GetOlinesBottomLine(FBeamZdmOlines);
        ground.append(ExtendLine(MoveLineByOffset(bottom, 0, -10), 50, 50));
    }
    TOLinesSet under = GetOlinesSetOfUseTypeInFrame(FBeamZdmOlines, kPipeBaileyElevationKind);
    if (under.size() < 2)
        under = GetOlinesSetOfUseTypeInFrame(FBeamZdmOlines, kSteelSectionKind);
    if (under.size() > 1)
        ground.append(GetOlinesSetTopLine(under));
    for (qsizetype i = 1; i < VerOlines.size(); ++i) {
        const TLine ext = ExtendLine(VerOlines[i], 1000, 1000);
        const TPointsSet hits = GetLineOlinesIntersectionPoints(ext, FBeamZdmOlines);
        if (hits.size() < 2)
            continue;
        TUserDefPoint top = hits[1];
        for (qsizetype k = 2; k < hits.size(); ++k)
            if (hits[k].Y < top.Y)
                top = hits[k];
        const TPointsSet gp = GetLineOlinesIntersectionPoints(ext, ground);
        TUserDefPoint bottom{top.X, top.Y - 10};
        if (gp.size() > 1) {
            TPointsSet chained;
            GetChainedPointsSet(gp, chained);
            if (chained.size() > 1)
                bottom = chained[1];
        }
        TLine pole = VerOlines[i];
        pole.r = 0;
        pole.SetPoint(0, bottom);
        pole.SetPoint(1, top);
        result.append(CreateOlinesFromLine(pole));
    }
    return result;
}

double TManTangCalculate::GetZDMVerLenOfVerLine(const TLine& VerLine) const
{
    if (ZLGVerOlines.size() < 2)
        throw TarvolaError(QStringLiteral("纵断面立杆为空"));
    TOLines all = ZLGVerOlines;
    for (qsizetype i = 1; i < BDOlinesSet.size(); ++i) {
        if (BDOlinesSet[i].size() < 2)
            continue;
        TLine b = MoveLineByOffset(VerLine, StartX(BDOlinesSet[i][1]) - StartX(VerLine), 0);
        b.LineGroupUseType = kMultiIndicatorLineKind;
        all.append(b);
    }
    all = GetArrangedOlinesFromLeft(all);
    const qsizetype n = all.size() - 1;
    if (n < 2)
        return 0.6;
    auto part = [&](qsizetype from, qsizetype to) {
        const double d = std::abs(StartX(all[to]) - StartX(all[from]));
        return all[to].LineGroupUseType == kMultiIndicatorLineKind ? d : d / 2;
    };
    double len = 0;
    for (qsizetype i = 1; i <= n; ++i) {
        if (std::abs(StartX(all[i]) - StartX(VerLine)) > 1e-4)
            continue;
        if (i == 1)
            len = std::abs(StartX(all[2]) - StartX(all[1]));
        else if (i == n)
            len = std::abs(StartX(all[n]) - StartX(all[n - 1]));
        else
            len = part(i, i - 1) + part(i, i + 1);
    }
    return len;
}

void TManTangCalculate::AppendLiGanSecArgToLine(TLine& Line) const
{
    TLine prop;
    const TOLines outline = MemberOf(QStringLiteral("LGName="), prop);
    const TSectionData sd = GetSectionDataOfSecOlines(outline);
    const double a = RoundToDigits(sd.Area * 1e6, 0);
    const double i = RoundToDigits(std::min(sd.Ixc, sd.Iyc) * 1e12, 0);
    const double y = RoundToDigits(std::max(sd.secYx, sd.secYs) * 1e3, 1);
    const QString args = GetString(prop.lineStr, QStringLiteral("MaterialArg="));
    double rn = 0;
    if (!TryStrToFloat(args.section(QLatin1Char(','), 0, 0), rn))
        throw TarvolaError(QStringLiteral("立杆构件“%1”的材料参数中没有容许应力，操作失败")
                               .arg(GetString(FGeneralArgLine.lineStr, QStringLiteral("LGName="))));
    if (!(a > 0) || !(y > 0))
        throw TarvolaError(QStringLiteral("立杆构件截面为空，操作失败"));
    PutFloat(Line, QStringLiteral("LGSecA="), a);
    PutFloat(Line, QStringLiteral("LGSecI="), i);
    PutFloat(Line, QStringLiteral("LGSecY="), y);
    PutFloat(Line, QStringLiteral("LGSecW="), RoundToDigits(i / y * 0.001, 2));
    PutFloat(Line, QStringLiteral("LGSecR="), RoundToDigits(std::sqrt(i / a), 1));
    PutFloat(Line, QStringLiteral("LGRou="), GetDouble(prop.lineStr, QStringLiteral("MaterialR="), 0));
    PutFloat(Line, QStringLiteral("LGE="), GetDouble(prop.lineStr, QStringLiteral("MaterialE="), 0));
    PutFloat(Line, QStringLiteral("LGRN="), rn);
}

void TManTangCalculate::GetNearVerLineOfLine(const TOLines& VerOlines, const TLine& RefLine, TLine& Found,
                                             bool TakeLeft)
{
    TOLines ordered = VerOlines;
    if (ordered.size() > 1)
        ordered = GetArrangedOlinesFromLeft(ordered);
    const double x = StartX(RefLine);
    int hit = 0;
    for (int i = 1; i < ordered.size(); ++i) {
        const double xi = StartX(ordered[i]);
        if (xi > x) {
            hit = TakeLeft ? i - 1 : i;
            break;
        }
        if (std::abs(xi - x) <= 0.001) {
            hit = i;
            break;
        }
    }
    if (hit >= 1) {
        Found = ordered[hit];
        Found.lsDeleted = false;
    } else {
        Found.lsDeleted = true;
    }
}

void TManTangCalculate::GetVerLineRangeOfId(const TOLines& VerOlines, int Index, TLine& LeftLine, TLine& PoleLine,
                                            TLine& RightLine) const
{
    LeftLine = GetOlinesLeftLine(FSecOlines);
    RightLine = GetOlinesRightLine(FSecOlines);
    GetVerLineRangeLines(ExtendLine(LeftLine, 0.5, 0.5), VerOlines, Index, LeftLine, PoleLine, RightLine);
}

void TManTangCalculate::GetVerLineRangeLines(const TLine& Template, const TOLines& VerOlines, int Index,
                                             TLine& LeftLine, TLine& PoleLine, TLine& RightLine)
{
    const int n = int(VerOlines.size()) - 1;
    if (Index < 1 || Index > n)
        throw TarvolaError(QStringLiteral("序号") + QString::number(Index) + QStringLiteral("无效"));
    const double x = StartX(VerOlines[Index]);
    const double xl = Index == 1 ? StartX(LeftLine) : (x + StartX(VerOlines[Index - 1])) / 2;
    const double xr = Index == n ? StartX(RightLine) : (x + StartX(VerOlines[Index + 1])) / 2;
    const double x0 = StartX(Template);
    PoleLine = MoveLineByOffset(Template, x - x0, 0);
    LeftLine = MoveLineByOffset(Template, xl - x0, 0);
    RightLine = MoveLineByOffset(Template, xr - x0, 0);
}

void TManTangCalculate::GetOlinesBetweenTwoVerLine(const TOLines& Lines, const TLine& Line1, TOLines& Result,
                                                   const TLine& Line2)
{
    Result = {TLine()};
    const double a = StartX(Line1) - 0.001, b = StartX(Line2) + 0.001;
    for (qsizetype i = 1; i < Lines.size(); ++i)
        if (StartX(Lines[i]) >= a && StartX(Lines[i]) <= b)
            Result.append(Lines[i]);
    if (Result.size() < 2)
        Result.clear();
}

namespace {

// The position number along the line, in the colour and selection of the
// object's first line.
void DrawPositionNumber(TCanvas& canvas, const TOLines& o, TLine along, double defaultH)
{
    const TLine& first = o[1];
    if (!GetBoolean(first.lineStr, QStringLiteral("IsNeedShow="), false))
        return;
    const double id = GetDouble(first.lineStr, QStringLiteral("Id="), 0);
    double h = GetDouble(first.lineStr, QStringLiteral("TextH="), 0);
    if (h == 0)
        h = defaultH;
    along.LineColor = first.LineColor;
    along.lsSelected = first.lsSelected;
    along.ControlValue = 0;
    along.lineStr.clear();
    along.pageName.clear();
    SetLineValue(along, QStringLiteral("textH="), h);
    DrawTextAlongLine(canvas, along, QString::number(RoundHalfEven(id)));
}

} // namespace

void TManTangCalculate::Show7722OLines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    PlotOlines(TheCan, Olines);
    DrawPositionNumber(TheCan, Olines, GetOlinesTopLine(Olines), 0.3);
}

void TManTangCalculate::Show7723OLines(TCanvas& TheCan, const TOLines& Olines)
{
    if (Olines.size() < 2)
        return;
    PlotLine(TheCan, Olines[1]);
    const TUserDefPoint p = Olines[1].ExtractPoint(0);
    const double h = Olines[1].LineGroupUseType == kTransversePoleKind ? 0.6 : 1;
    DrawPositionNumber(TheCan, Olines, GetLineFromTwoPoint({p.X - 10, p.Y}, {p.X + 10, p.Y}), h);
}
