#include "GgblCalation.h"

#include "analysis/FrameAnalysis.h"
#include "builders/BaileyBuilders.h"
#include "builders/BeamBuilders.h"
#include "builders/EleNumbering.h"
#include "loads/LoadRegions.h"
#include "model/FrameModel.h"
#include "tempsupport/BeileiProcess.h"
#include "tempsupport/BoxSectionLoad.h"
#include "tempsupport/GangGuanLiZhuProcess.h"
#include "tempsupport/ManTangCalation.h"
#include "tempsupport/XgProcess.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesSorting.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

double Value(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
void Set(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

int KindOf(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : 0; }

bool PointsUp(const TLine& l) { return l.Points[1].Y > l.Points[0].Y; }

// The points where `line` crosses `target`, 0-based, ordered along the line
// from its start.
QList<TUserDefPoint> CrossingsAlong(const TLine& line, const TOLines& target)
{
    TPointsSet pts;
    GetLineOlinesCrossPoints(line, target, pts);
    QList<TUserDefPoint> out;
    for (qsizetype i = 1; i < pts.size(); ++i)
        out.append(pts[i]);
    const TUserDefPoint s = GetLineStartPoint(line);
    std::sort(out.begin(), out.end(), [&](const TUserDefPoint& a, const TUserDefPoint& b) {
        return std::hypot(a.X - s.X, a.Y - s.Y) < std::hypot(b.X - s.X, b.Y - s.Y);
    });
    return out;
}

// The points laid on a horizontal line from the first one, each as far from
// the one before as in the list.
QList<TUserDefPoint> UnrollPointsToHorizontal(const QList<TUserDefPoint>& pts)
{
    QList<TUserDefPoint> out;
    for (qsizetype i = 0; i < pts.size(); ++i) {
        if (i == 0)
            out.append(pts[0]);
        else
            out.append({out.last().X + std::hypot(pts[i].X - pts[i - 1].X, pts[i].Y - pts[i - 1].Y), pts[0].Y});
    }
    return out;
}

// The objects of the set of one kind merged into one.
TOLines MergedOfKind(const TOLinesSet& set, int kind)
{
    TOLines all{TLine()};
    for (qsizetype i = 1; i < set.size(); ++i)
        if (KindOf(set[i]) == kind)
            all.append(set[i].mid(1));
    return all;
}

qsizetype FirstOfKind(const TOLinesSet& set, int kind)
{
    for (qsizetype i = 1; i < set.size(); ++i)
        if (KindOf(set[i]) == kind)
            return i;
    return -1;
}

void SetKind(TOLines& o, int kind)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
}

void SetBeamModelKeys(TLine& l, double maxEleL)
{
    Set(l, "LoadH=", 1);
    Set(l, "SupL=", 0.25);
    Set(l, "MaxEleL=", maxEleL);
}

} // namespace

TOLines TGgblCalation::GirderLoad() const
{
    TBoxSectionLoad load;
    load.orgDataLoadLine = orgDataLoadLine;
    load.Sec153Olines = ModelSec153Olines;
    load.O156Olines = O156Olines;
    load.IntialLizeBoxSectionLoad();
    return load.GetBeamDitributedLoadOlines();
}

TLine TGgblCalation::GetActiveLiGanLineOfManTangZdmOlines(const TLine& verline)
{
    std::stable_sort(ManTangLiGanZongOlines.begin() + std::min<qsizetype>(1, ManTangLiGanZongOlines.size()),
                     ManTangLiGanZongOlines.end(),
                     [](const TLine& a, const TLine& b) { return GetLineStartPoint(a).X < GetLineStartPoint(b).X; });
    const double x = GetLineStartPoint(verline).X;
    double best = 1000;
    TLine found;
    found.lsDeleted = true;
    for (qsizetype i = 1; i < ManTangLiGanZongOlines.size(); ++i) {
        const double d = std::abs(GetLineStartPoint(ManTangLiGanZongOlines[i]).X - x);
        if (d < best) {
            best = d;
            found = ManTangLiGanZongOlines[i];
        }
    }
    return found;
}

TOLinesSet TGgblCalation::GetSmallHorBeamCalculationResult(const TOLines& BoxSecOlines, const TLine& MyLiganLine)
{
    const TOLines q = GirderLoad();
    MidResultOlinesSet.append(q);

    TLine active = MyLiganLine;
    TOLines section = BoxSecOlines;
    if (section.size() < 2) {
        const TLine cut = GetMaxLineLoadOfLoadOlines(q, GetOlinesTopLine(GgblZdmOlines));
        if (cut.lsDeleted)
            throw TarvolaError(u"支架范围内没有主梁荷载，操作失败！"_s);
        active = GetActiveLiGanLineOfManTangZdmOlines(cut);
        if (active.lsDeleted)
            throw TarvolaError(u"主梁最大荷载位置附近没有满堂支架的纵向立杆，操作失败！"_s);
        TBoxSectionLoad load;
        load.orgDataLoadLine = orgDataLoadLine;
        load.Sec153Olines = ModelSec153Olines;
        load.O156Olines = O156Olines;
        load.IntialLizeBoxSectionLoad();
        section = load.ExtractBoxSecOlines(active);
        if (section.size() < 2)
            throw TarvolaError(u"立杆位置处没有主梁截面，操作失败！"_s);
    }

    TManTangCalation poles;
    poles.ActiveLiganLine = active;
    poles.orgDataLoadLine = orgDataLoadLine;
    poles.ActiveSec153Olines = section;
    poles.ManTangHorOlines = ManTangHorOlines;
    poles.ManTangLiGanZongOlines = ManTangLiGanZongOlines;
    TOLines loads = GetReversedOlines(MergedOfKind(poles.GetLiGanAxisForce(), kJointLoadKind));
    // Every pole load presses down on the beam.
    for (qsizetype i = 1; i < loads.size(); ++i)
        if (PointsUp(loads[i]))
            std::swap(loads[i].Points[0], loads[i].Points[1]);
    if (loads.size() < 2)
        throw TarvolaError(u"满堂支架立杆没有荷载，操作失败！"_s);

    Set(orgDataLoadLine, "xgGg=", Value(orgDataLoadLine, "xgGg1="));
    Set(orgDataLoadLine, "xgLx=", Value(orgDataLoadLine, "xgLx1="));
    SetBeamModelKeys(orgDataLoadLine, 0.2);

    TOLines supports;
    AlignOlinesToOlines(GgblHorOlines, loads, 0, -1, -1, supports);
    if (supports.size() < 3)
        throw TarvolaError(u"贝雷梁横向布置少于两片，操作失败！"_s);
    const TOlinesLimit lim = GetOlinesLimit(loads);
    TOLinesSet solved = CalculateFrameModel(
        CreateBeamModelOlinesSet(loads, supports, orgDataLoadLine, Value(orgDataLoadLine, "xhlL="), lim.MinY));
    const TOLines reactions = GetVerticalReactionOlines(solved, 1);
    for (qsizetype i = 1; i < reactions.size(); ++i) {
        TLine r = reactions[i];
        r.LineGroupUseType = kReactionArrowKind;
        solved.append(TOLines{TLine(), r});
    }
    return solved;
}

double TGgblCalation::GetBeiLeiLoadShare(const TOLines& reactions, int& index)
{
    if (index == kMostLoaded)
        index = GetMaxLoadLine(reactions).tag1;
    if (index < 1 || index >= reactions.size())
        throw TarvolaError(u"贝雷梁序号超出小横梁支座反力的范围，操作失败！"_s);
    TLine eq;
    if (!GetEquivalentLoadLine(reactions, eq) || Value(eq, "p=") == 0)
        throw TarvolaError(u"小横梁支座反力的合力为0，操作失败！"_s);
    return Value(reactions[index], "p=") / Value(eq, "p=");
}

TOLinesSet TGgblCalation::GetBeiLeiLiangCalculationResult(int BeiLeiItemIndex)
{
    const TOLinesSet small = GetSmallHorBeamCalculationResult(TOLines(), TLine());
    TOLines reactions = MergedOfKind(small, kReactionArrowKind);
    SetKind(reactions, kJointLoadKind);
    MidResultOlinesSet.append(reactions);

    int index = BeiLeiItemIndex;
    const double share = GetBeiLeiLoadShare(reactions, index);
    TOLines q = MidResultOlinesSet[1], scaled;
    ScaleStripLoadOfOlines(q, scaled, share);
    if (scaled.size() > 1)
        Set(scaled[1], "qHmax=", 1);

    TOLinesSet model = GetBeiLeiCalculationModelOlinesSet(index);
    const qsizetype e = FirstOfKind(model, kEleObjectKind);
    TOLinesSet loads;
    CreateEleEvenLoadsOfLoadRegion(scaled, model[e], loads);
    for (qsizetype i = 1; i < loads.size(); ++i)
        model.append(loads[i]);
    return CalculateFrameModel(model);
}

TOLinesSet TGgblCalation::GetBeiLeiCalculationModelOlinesSet(int BeiLeiItemIndex) const
{
    const TOLines lines = TBeileiProcess::GetBlpHorCenterOlines(BlpPlaneOlinesSet);
    if (BeiLeiItemIndex < 1 || BeiLeiItemIndex >= lines.size())
        throw TarvolaError(u"贝雷梁序号超出贝雷平面的范围，操作失败！"_s);
    TLine L = lines[BeiLeiItemIndex];
    if (GetLineStartPoint(L).X > GetLineEndPoint(L).X)
        std::swap(L.Points[0], L.Points[1]);
    const int group = int(std::lround(Value(L, "BlpHdmXh=")));
    TLine keys = orgDataLoadLine;
    if (group >= 1 && group < BlpPlaneOlinesSet.size() && BlpPlaneOlinesSet[group].size() > 1)
        Set(keys, "BlpCount=", Value(BlpPlaneOlinesSet[group][1], "BlpCount="));

    TOLinesSet model = CreateBeiLeiBeamModelOlinesSet(GetLineStartPoint(L), keys);
    const qsizetype e = FirstOfKind(model, kEleObjectKind);
    if (e < 0)
        throw TarvolaError(u"贝雷梁模型没有单元，操作失败！"_s);
    // Supports only where the girder is: a crossing beyond its ends holds nothing.
    const TOlinesLimit lim = GetOlinesLimit(model[e]);
    TPointsSet points;
    for (const TUserDefPoint& p : CrossingsAlong(ExtendLine(L, 100, 100), xgBaseLineOlines))
        if (p.X >= lim.MinX - 1e-6 && p.X <= lim.MaxX + 1e-6)
            points.append(p);
    if (points.size() < 2)
        throw TarvolaError(u"贝雷梁下的大横梁少于两根，操作失败！"_s);
    const TOLinesSet supports = CreateSupportsAtPoints(points);
    model[e] = SplitEleOlinesAtSupports(supports, model[e]);
    for (qsizetype i = 1; i < supports.size(); ++i)
        model.append(supports[i]);
    return model;
}

TOLinesSet TGgblCalation::GetBigHorBeamMaxCalculationResult(int BigHorBeamItemIndex)
{
    const TOLinesSet bailey = GetBeiLeiLiangCalculationResult(kMostLoaded);
    const TOLines baileyReactions = GetVerticalReactionOlines(bailey, 1);
    const TLine largest = GetMaxLoadLine(baileyReactions);
    const double A = Value(largest, "p=");
    int index = BigHorBeamItemIndex == kMostLoaded ? largest.tag1 : BigHorBeamItemIndex;
    if (index < 1 || index >= xgBaseLineOlines.size())
        throw TarvolaError(u"大横梁序号超出范围，操作失败！"_s);

    TOLines small = MidResultOlinesSet[2], scaled;
    const double top = GetMaxLoadValue(small);
    if (top == 0)
        throw TarvolaError(u"小横梁支座反力为0，操作失败！"_s);
    ScaleArrowLoadsOfOlines(small, scaled, A / top);

    const TLine B = xgBaseLineOlines[index];
    const QList<TUserDefPoint> cuts =
        UnrollPointsToHorizontal(CrossingsAlong(B, TBeileiProcess::GetBlpHorCenterOlines(BlpPlaneOlinesSet)));
    if (cuts.size() != scaled.size() - 1)
        throw TarvolaError(u"大横梁上的贝雷梁个数与小横梁支座反力个数不一致，操作失败！"_s);
    TOLines arrows{TLine()};
    for (qsizetype i = 0; i < cuts.size(); ++i) {
        const TUserDefPoint& p = cuts[i];
        const TLine& r = scaled[i + 1];
        TLine a = PointsUp(r) ? GetLineFromTwoPoint({p.X, p.Y + 2}, p) : GetLineFromTwoPoint(p, {p.X, p.Y + 2});
        a.LineGroupUseType = kJointLoadKind;
        a.LineColor = 255;
        Set(a, "p=", Value(r, "p="));
        arrows.append(a);
    }

    TOLines axes = TGangGuanLiZhuProcess::GetVerticalOlinesOfGangGuanLizhuOlinesSet(GangGuanLizhuOlinesSet);
    if (axes.size() < 3)
        throw TarvolaError(u"钢管立柱少于两根，操作失败！"_s);
    axes = RotateOlines(GetOlinesTopLeftPoint(axes), axes, std::numbers::pi / 2);
    axes = AlignOlinesLeftMiddleTo(axes, xgBaseLineOlines);
    TOLines extended{TLine()};
    for (qsizetype i = 1; i < axes.size(); ++i)
        extended.append(ExtendLine(axes[i], 1000, 1000));
    TOLines supports{TLine()};
    for (const TUserDefPoint& p : UnrollPointsToHorizontal(CrossingsAlong(B, extended))) {
        TLine s = GetLineFromTwoPoint(p, {p.X, p.Y - 3});
        Set(s, "JX=", 1);
        supports.append(s);
    }
    if (supports.size() < 3)
        throw TarvolaError(u"大横梁下的钢管立柱少于两根，操作失败！"_s);
    // The Bailey loads centred on the columns, standing on their tops.
    const TOlinesLimit a = GetOlinesLimit(arrows), s = GetOlinesLimit(supports);
    arrows = MoveOlinesByOffset(arrows, (s.MinX + s.MaxX) / 2 - (a.MinX + a.MaxX) / 2, s.MaxY - a.MinY);

    Set(orgDataLoadLine, "nSec=", Value(orgDataLoadLine, "nSec2="));
    Set(orgDataLoadLine, "xgGg=", Value(orgDataLoadLine, "xgGg2="));
    Set(orgDataLoadLine, "xgLx=", Value(orgDataLoadLine, "xgLx2="));
    SetBeamModelKeys(orgDataLoadLine, 0.2);
    TOLinesSet solved =
        CalculateFrameModel(CreateBeamModelOlinesSet(arrows, supports, orgDataLoadLine, GetLineLength(B), s.MaxY));
    TOLines columnLoads = GetVerticalReactionOlines(solved, 1);
    SetKind(columnLoads, kReactionArrowKind);
    if (columnLoads.size() > 1)
        solved.append(columnLoads);
    return solved;
}

TOLinesSet TGgblCalation::GetBeiLeiInitializedHdmOlinesSet() const
{
    const TOLines q = GirderLoad();
    const qsizetype groups = BlpPlaneOlinesSet.size() - 1;
    if (groups < 1)
        throw TarvolaError(u"矩形框中没有贝雷平面对象，操作失败！"_s);
    // The middle group from the bottom; a single group is group 1.
    const TOLines& group = BlpPlaneOlinesSet[(groups + 1) / 2];
    const TLine M = GetOlinesHorMiddleLine(group);
    QList<double> xs{GetLineStartPoint(M).X, GetLineEndPoint(M).X};
    for (const TUserDefPoint& p : CrossingsAlong(ExtendLine(M, 100, 100), xgBaseLineOlines))
        xs.append(p.X);
    std::sort(xs.begin(), xs.end());
    QList<double> unique;
    for (double x : xs)
        if (unique.isEmpty() || x - unique.last() > 1e-4)
            unique.append(x);
    if (unique.size() < 2)
        throw TarvolaError(u"贝雷平面对象没有长度，操作失败！"_s);
    const double y = GetLineStartPoint(M).Y;
    TOLines spans{TLine()};
    for (qsizetype i = 0; i + 1 < unique.size(); ++i)
        spans.append(GetLineFromTwoPoint({unique[i], y}, {unique[i + 1], y}));
    TLine& first = spans[1];
    Set(first, "qHmax=", 1.6);
    // The span takes the cross beam's section of the control line.
    Set(first, "xgGg=", Value(orgDataLoadLine, "xgGg1="));
    Set(first, "xgLx=", Value(orgDataLoadLine, "xgLx1="));
    SetBeamModelKeys(first, 0.3);
    Set(first, "EndNo=", 1);
    SetEleMaterialByType(first, 0);

    TOLinesSet solved = CalculateFrameModel(CreateBeamModelOfLineLoad(q, spans));
    const qsizetype e = FirstOfKind(solved, kEleObjectKind);
    if (e > 0) {
        const TUserDefPoint from = GetLineMiddlePoint(GetOlinesTopLine(solved[e]));
        const TUserDefPoint to = GetLineMiddlePoint(M);
        MoveOlinesSetByOffset(solved, to.X - from.X, to.Y - from.Y);
    }
    return solved;
}

TOLinesSet TGgblCalation::InvalidateAllGgblOlines(const TOLinesSet& GgblOlinesSet, const TLine& newOrgDataLine)
{
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < GgblOlinesSet.size(); ++i) {
        const int kind = KindOf(GgblOlinesSet[i]);
        if (kind == kBeiLeiKind || kind == kBeiLeiZdmKind)
            out.append(TBeileiProcess::InvalidateBlpOlines(GgblOlinesSet[i], newOrgDataLine));
        else if (kind == kXgMemberKind)
            out.append(TXgProcess::InvalidateXgOlines(GgblOlinesSet[i], newOrgDataLine));
    }
    return out;
}
