#include "GuaLanModels.h"

#include "builders/ArchBuilders.h"
#include "builders/EleNumbering.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "loads/LoadObjects.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/EleSecProperty.h"
#include "select/OlinesSelect.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using P = TUserDefPoint;
constexpr TColor kTitleColor = 0xFF0000;
constexpr TColor kRedArrowColor = 255;
constexpr double kMaxElement = 0.4;
constexpr double kBeamLengthLimit = 1000;

QList<P> Arranged(const TPointsSet& points)
{
    TPointsSet sorted = points;
    GetArrangedNoSamePointsSet(points, sorted);
    return sorted.mid(1);
}

// The smallest whole number k with length / k <= 0.4; a length that is a
// whole multiple of 0.4 up to rounding takes that multiple.
int Divisions(double length)
{
    const double k = std::ceil(length / kMaxElement - 1e-9);
    return int(std::max(1.0, k));
}

TLine Marker(double x, double y, double half, int jx)
{
    TLine l = GetLineFromTwoPoint(P{x, y + half}, P{x, y - half});
    if (jx)
        SetLineValue(l, u"JX="_s, jx);
    return l;
}

TOLines Section(const TOLinesSet& sections, int k)
{
    if (k >= sections.size() || sections[k].size() < 2)
        throw TarvolaError(u"挂篮杆件截面对象不完整，无法创建计算模型"_s);
    return sections[k];
}

TOLines Rectangle(const TGuaLanData& d)
{
    TOLines r = GetNearestOlinesOfUseTypeToOlines(d.Olines, kRectangleKind);
    if (r.size() < 2)
        throw TarvolaError(kNoRectangleMessage);
    return r;
}

TOLines RequireSection(const TGuaLanLoads& loads)
{
    if (loads.snapedBoxSecOlines.size() < 2)
        throw TarvolaError(u"矩形框中没有找到梁体截面对象，不能创建计算模型"_s);
    return loads.snapedBoxSecOlines;
}

// A horizontal line of length L centred on the line's midpoint.
TLine Lengthened(const TLine& line, double length)
{
    if (!(length > 0) || !(length <= kBeamLengthLimit))
        throw TarvolaError(u"横梁长度L3=%1应大于0且不超过1000米"_s.arg(FloatToStr(length)));
    const P s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    const double mx = (s.X + e.X) / 2, y = s.Y;
    return GetLineFromTwoPoint(P{mx - length / 2, y}, P{mx + length / 2, y});
}

double Mid(const TLine& l) { return (GetLineStartPoint(l).X + GetLineEndPoint(l).X) / 2; }

// Hanger positions from the axis: the running sums of the spacings.
QList<double> HangerOffsets(const TGuaLanData& d)
{
    const double a1 = GuaLanTable10(d, u"a1"_s), a2 = GuaLanTable10(d, u"a2"_s), a3 = GuaLanTable10(d, u"a3"_s);
    return {a1, a1 + a2, a1 + a2 + a3};
}

void ResetHangerTables(TGuaLanData& d)
{
    TStringGridData& t1 = d.T(1);
    t1.SetRowCount(4);
    for (int r = 1; r <= 3; ++r) {
        t1.SetCells(0, r, QString::number(r));
        t1.SetCells(1, r, d.T(10).Cells(1, r));
    }
    d.T(3).SetRowCount(2);
    d.T(3).SetCells(1, 1, d.T(10).Cells(1, 4)); // b1
    d.T(2).SetRowCount(2);
    d.T(2).SetCells(1, 1, d.T(10).Cells(1, 6)); // L1
}

// The divided loads of the bottom slabs and the webs, each times `factor`
// (after `preRound` decimals when not negative), rounded to 1 decimal.
TOLines DividedZoneLoads(const TGuaLanData& d, const TGuaLanLoads& loads, double factor, int preRound)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < loads.blockLoadOlines.size(); ++i) {
        TLine a = loads.blockLoadOlines[i];
        if (a.tag1 != kZoneBottomSlab && a.tag1 != kZoneWeb)
            continue;
        double p = GetLineValue(a, u"p="_s);
        p = preRound >= 0 ? RoundToDigits(p, preRound) * factor : RoundToDigits(p * factor, 1);
        SetLineValue(a, u"p="_s, p);
        const bool slab = a.tag1 == kZoneBottomSlab;
        TOLines g = GetDividingLoadOlines(a, GuaLanTable10(d, slab ? u"DL2"_s : u"DL1"_s),
                                          GuaLanTable10(d, slab ? u"n2"_s : u"n1"_s));
        for (qsizetype k = 1; k < g.size(); ++k) {
            SetLineValue(g[k], u"p="_s, RoundToDigits(GetLineValue(g[k], u"p="_s), 1));
            out.append(g[k]);
        }
    }
    return out;
}

TOLines Title(const TOLinesSet& set, const QString& text, double gap, double height)
{
    TOLines o = CreateTextOlinesAboveOlines(MergeOlinesSetToOlines(set), text, gap, height);
    SetOlinesLineColor(kTitleColor, o);
    return o;
}

TOLines Support(int type, const P& at, double length, double supL)
{
    TLine l = GetLineFromTwoPoint(at, P{at.X, at.Y - length});
    SetLineValue(l, u"SupL="_s, supL);
    return CreateSupportOlines(type, l);
}

P SupportPoint(const TOLines& support) { return GetLineStartPoint(support[1]); }

TLine Hanger(const P& bottom, double length) { return GetLineFromTwoPoint(bottom, P{bottom.X, bottom.Y + length}); }

TOLines Elements(const QList<TLine>& lines)
{
    TOLines o{TLine()};
    for (const TLine& l : lines)
        o.append(l);
    return o;
}

// The kind-60 loads and kind-10001 supports of a set, for the reactions.
void Reactions(const TOLinesSet& set, double& left, double& right)
{
    QList<double> sx;
    double sum = 0, moment = 0;
    for (qsizetype i = 1; i < set.size(); ++i) {
        if (set[i].size() < 2)
            continue;
        const TLine& l = set[i][1];
        if (l.LineGroupUseType == kSupportKind)
            sx << SupportPoint(set[i]).X;
        else if (l.LineGroupUseType == kJointLoadKind) {
            const double p = GetLineValue(l, u"p="_s);
            sum += p;
            moment += p * GetLineEndPoint(l).X;
        }
    }
    std::sort(sx.begin(), sx.end());
    if (sx.size() != 2 || sx[1] - sx[0] < 1e-9)
        throw TarvolaError(u"前横梁模型的主构架支点不是两个，无法求主桁架荷载"_s);
    right = (moment - sum * sx[0]) / (sx[1] - sx[0]);
    left = sum - right;
}

} // namespace

TOLinesSet GetGuaLanElementOlinesSet(const TOLines& loadLines, const TOLines& markers, int shapeIndex, bool iBeam)
{
    TOLines loads = loadLines;
    for (qsizetype i = 1; i < loads.size(); ++i)
        SetLineValue(loads[i], u"JX="_s, 2);
    TOLines joined = markers;
    if (joined.isEmpty())
        joined.append(TLine());
    joined.append(loads.mid(1));
    if (joined.size() < 2)
        return {TOLines()};
    const TLine base = GetParallelLine(GetOlinesBottomLine(joined), -ViewerLengthToUser(10));
    const P o = GetLineStartPoint(base);
    TPointsSet allSet{P()}, supSet = allSet, loadSet = allSet, endSet = allSet;
    for (qsizetype i = 1; i < joined.size(); ++i) {
        const int t = int(RoundHalfEven(GetLineValue(joined[i], u"JX="_s)));
        const P p{GetLineStartPoint(joined[i]).X, o.Y};
        AppendNoSamePoint(p, allSet);
        if (t == 1)
            AppendNoSamePoint(p, supSet);
        else if (t == 2)
            AppendNoSamePoint(p, loadSet);
        else if (t == 3)
            AppendNoSamePoint(p, endSet);
    }
    if (endSet.size() > 1 && endSet.size() != 3)
        throw TarvolaError(kBeamEndCountMessage);
    QList<P> all = Arranged(allSet), sup = Arranged(supSet), load = Arranged(loadSet), ends = Arranged(endSet);
    P a = all.first(), b = all.last();
    if (ends.size() == 2) {
        a = ends[0];
        b = ends[1];
    }
    if (b.X - a.X > kBeamLengthLimit)
        throw TarvolaError(u"梁体长度超过1000米，无法创建模型"_s);
    for (QList<P>* l : {&sup, &load})
        l->removeIf([&](const P& p) { return p.X < a.X - 1e-9 || p.X > b.X + 1e-9; });
    all.removeIf([&](const P& p) { return p.X < a.X - 1e-9 || p.X > b.X + 1e-9; });

    TOLines ele{TLine()};
    for (qsizetype i = 0; i + 1 < all.size(); ++i) {
        const double dist = all[i + 1].X - all[i].X;
        ele.append(GetEvenDividedOlinesOfLine(GetLineFromTwoPoint(all[i], all[i + 1]), Divisions(dist)).mid(1));
    }
    ele = SortAndNumberEleOlines(ele, true);
    ApplyGIAToEleOlines(ele, shapeIndex, iBeam ? 0 : 1, true);

    TOLinesSet model{TOLines()};
    for (qsizetype i = 0; i < sup.size(); ++i)
        model.append(Support(i == 0 ? 2 : 1, sup[i], 5, 0.7));
    model.append(ele);
    for (const P& p : load) {
        // Every load line on the point adds to its load.
        double value = 0;
        bool found = false;
        for (qsizetype i = 1; i < loads.size(); ++i)
            if (std::abs(GetLineStartPoint(loads[i]).X - p.X) <= 1e-4) {
                value += GetLineValue(loads[i], u"p="_s);
                found = true;
            }
        if (!found) {
            CalcWarning(u"梁上x=%1处没有荷载线，该处没有施加荷载"_s.arg(FloatToStr(p.X)));
            continue;
        }
        TLine arrow;
        CreateConcentratedLoadLine(GetLineFromTwoPoint(P{p.X, p.Y + 1.5}, p), arrow, value, 0);
        model.append({TLine(), arrow});
    }
    const P tl = GetOlinesTopLeftPoint(MergeOlinesSetToOlines(model));
    return MoveOlinesSetByOffset(model, o.X - tl.X, o.Y - tl.Y);
}

TGuaLanModel GuaLanFrontModel(TGuaLanData& d, TGuaLanLoads& loads, const TOLinesSet& sections)
{
    CalculateGuaLanShares(d, loads);
    RunGuaLanZoneSplit(d, loads);
    const TOLines sec = RequireSection(loads);
    const TOLines rect = Rectangle(d);
    const double L2 = GuaLanTable10(d, u"L2"_s), L3 = GuaLanTable10(d, u"L3"_s), L1 = GuaLanTable10(d, u"L1"_s),
                 b1 = GuaLanTable10(d, u"b1"_s), DH = GuaLanTable9(d, u"DH"_s);
    const QList<double> hangers = HangerOffsets(d);

    // Upper beam beside the rectangle.
    TLine upper = GetOlinesBottomLine(sec);
    const P corner = GetOlinesTopRightPoint(rect), us = GetLineStartPoint(upper);
    upper = Lengthened(MoveLineByOffset(upper, corner.X + 2 - us.X, corner.Y - us.Y), L3);
    const double m = Mid(upper), y = GetLineStartPoint(upper).Y;
    TOLines upperMarkers{TLine(), Marker(GetLineStartPoint(upper).X, y, 2, 3),
                         Marker(GetLineEndPoint(upper).X, y, 2, 3), Marker(m - L2 / 2, y, 2, 1),
                         Marker(m + L2 / 2, y, 2, 1)};

    SumGuaLanZoneLoads(loads, loads.LoadU2);
    AppendGuaLanZoneArrowsOnce(loads.blockLoadOlines);
    ResetHangerTables(d);
    CalculateGuaLanHangerForces(loads);
    TOLines upperLoads{TLine()};
    auto load = [&](double dx, double p) {
        for (double s : {1.0, -1.0}) {
            TLine l = Marker(m + s * dx, y, 2, 2);
            SetLineValue(l, u"p="_s, p);
            upperLoads.append(l);
        }
    };
    for (double a : hangers)
        load(a, loads.qxdgG);
    load(b1, loads.qsdgG1);
    load(L1 / 2, loads.qsdgG2);
    TOLinesSet up = GetGuaLanElementOlinesSet(upperLoads, upperMarkers, d.SteelPos[0] + 1, d.IBeam[0]);

    // Lower beam where the section lies, hung by the hangers.
    RunGuaLanZoneSplit(d, loads);
    const TLine lower = Lengthened(GetOlinesBottomLine(RequireSection(loads)), L3);
    const double ml = Mid(lower), yl = GetLineStartPoint(lower).Y, half = ViewerLengthToUser(60);
    TOLines lowerMarkers{TLine(), Marker(ml, yl, half, 0), Marker(GetLineStartPoint(lower).X, yl, half, 3),
                         Marker(GetLineEndPoint(lower).X, yl, half, 3)};
    ResetHangerTables(d);
    for (double a : hangers) {
        lowerMarkers.append(Marker(ml + a, yl, half, 1));
        lowerMarkers.append(Marker(ml - a, yl, half, 1));
    }
    TOLinesSet low = GetGuaLanElementOlinesSet(DividedZoneLoads(d, loads, loads.LoadU2, 2), lowerMarkers,
                                               d.SteelPos[2] + 1, d.IBeam[0]);
    const P upTop = GetLineStartPoint(GetOlinesSetTopLine(up)), lowTop = GetLineStartPoint(GetOlinesSetTopLine(low));
    MoveOlinesSetByOffset(low, upTop.X - lowTop.X, upTop.Y - lowTop.Y - DH);

    TOLines upEle, lowEle;
    TOLinesSet rest{TOLines()}, lowSupports;
    for (qsizetype i = 1; i < low.size(); ++i) {
        const int kind = low[i].size() > 1 ? low[i][1].LineGroupUseType : 0;
        if (kind == kSupportKind)
            lowSupports.append(low[i]);
        else if (kind == kEleObjectKind)
            lowEle = low[i];
        else
            rest.append(low[i]);
    }
    for (qsizetype i = 1; i < up.size(); ++i) {
        const int kind = up[i].size() > 1 ? up[i][1].LineGroupUseType : 0;
        if (kind == kEleObjectKind) {
            upEle = up[i];
            continue;
        }
        if (kind == kJointLoadKind) {
            const double x = GetLineStartPoint(up[i][1]).X;
            const bool replaced = std::any_of(lowSupports.begin(), lowSupports.end(), [&](const TOLines& s) {
                return std::abs(SupportPoint(s).X - x) <= 1e-4;
            });
            if (replaced)
                continue;
        }
        rest.append(up[i]);
    }
    SetSecPropertyToEleOlines(Section(sections, 1), upEle);
    SetSecPropertyToEleOlines(Section(sections, 2), lowEle);
    QList<TLine> hangerLines;
    for (const TOLines& s : lowSupports)
        hangerLines << Hanger(SupportPoint(s), DH);
    TOLines hangerEle = SortAndNumberEleOlines(Elements(hangerLines), true);
    SetSecPropertyToEleOlines(Section(sections, 10), hangerEle);
    TOLines merged = hangerEle;
    merged.append(upEle.mid(1));
    merged.append(lowEle.mid(1));
    merged = SortAndNumberEleOlines(merged, false);

    TGuaLanModel r;
    r.Set = DeleteRepeatedOlinesFromSet(rest);
    r.Set.append(merged);
    r.Set.append(Title(r.Set, u"前横梁及吊杆计算模型"_s, 2.8, 0.6));
    Reactions(r.Set, r.LeftReaction, r.RightReaction);
    return r;
}

TGuaLanModel GuaLanRearModel(TGuaLanData& d, TGuaLanLoads& loads, const TOLinesSet& sections)
{
    CalculateGuaLanShares(d, loads);
    RunGuaLanZoneSplit(d, loads);
    const TOLines sec = RequireSection(loads);
    const TOLines rect = Rectangle(d);
    const double L3 = GuaLanTable10(d, u"L3"_s), H = GuaLanTable10(d, u"H"_s), DH = GuaLanTable9(d, u"DH"_s);
    const TLine beam = Lengthened(GetOlinesBottomLine(sec), L3);
    const double m = Mid(beam), y = GetLineStartPoint(beam).Y, half = ViewerLengthToUser(60);
    TOLines markers{TLine(), Marker(m, y, half, 0), Marker(GetLineStartPoint(beam).X, y, half, 3),
                    Marker(GetLineEndPoint(beam).X, y, half, 3)};
    ResetHangerTables(d);
    for (double a : HangerOffsets(d)) {
        markers.append(Marker(m + a, y, half, 1));
        markers.append(Marker(m - a, y, half, 1));
    }
    TOLinesSet set =
        GetGuaLanElementOlinesSet(DividedZoneLoads(d, loads, loads.LoadU1, -1), markers, d.SteelPos[2] + 1, d.IBeam[0]);
    TOLines ele;
    TOLinesSet rest{TOLines()}, supports;
    for (qsizetype i = 1; i < set.size(); ++i) {
        const int kind = set[i].size() > 1 ? set[i][1].LineGroupUseType : 0;
        if (kind == kSupportKind)
            supports.append(set[i]);
        else if (kind == kEleObjectKind)
            ele = set[i];
        else
            rest.append(set[i]);
    }
    std::sort(supports.begin(), supports.end(),
              [](const TOLines& a, const TOLines& b) { return SupportPoint(a).X < SupportPoint(b).X; });
    SetSecPropertyToEleOlines(Section(sections, 3), ele);
    // The hangers hold the beam at the cast segment: the inner pair of six
    // or four is H long, the others DH.
    const qsizetype n = supports.size();
    QList<TLine> hangerLines;
    for (qsizetype k = 0; k < n; ++k) {
        const bool inner = (n == 6 && (k == 2 || k == 3)) || (n == 4 && (k == 1 || k == 2));
        const P at = SupportPoint(supports[k]);
        const TLine h = Hanger(at, inner ? H : DH);
        hangerLines << h;
        SetLineValue(supports[k][1], u"supportType="_s, 2);
        const P top = GetLineEndPoint(h);
        supports[k] = MoveOlinesByOffset(supports[k], top.X - at.X, top.Y - at.Y);
    }
    TOLines hangerEle = SortAndNumberEleOlines(Elements(hangerLines), true);
    SetSecPropertyToEleOlines(Section(sections, 10), hangerEle);
    TOLines merged = hangerEle;
    merged.append(ele.mid(1));
    merged = SortAndNumberEleOlines(merged, false);
    rest.append(merged);
    rest.append(supports);
    TGuaLanModel r;
    r.Set = DeleteRepeatedOlinesFromSet(rest);
    const TLine top = GetOlinesSetTopLine(r.Set), bottom = GetOlinesBottomLine(rect);
    const P topMid{Mid(top), GetLineStartPoint(top).Y};
    MoveOlinesSetByOffset(r.Set, Mid(bottom) - topMid.X, GetLineStartPoint(bottom).Y - 2 - topMid.Y);
    r.Set.append(Title(r.Set, u"后下横梁及吊杆计算模型"_s, 2, 0.6));
    return r;
}

TGuaLanModel GuaLanMainTrussModel(TGuaLanData& d, TGuaLanLoads& loads, const TOLinesSet& sections)
{
    // The truss carries the front cross beam at its front node.
    TGuaLanLoads front = loads;
    TGuaLanData data = d;
    const TGuaLanModel fm = GuaLanFrontModel(data, front, sections);
    const double p = RoundToDigits(std::max(fm.LeftReaction, fm.RightReaction), 1);
    RunGuaLanZoneSplit(d, loads);
    RequireSection(loads);
    const TOLines rect = Rectangle(d);
    const double a = GuaLanTable9(d, u"a"_s), b = GuaLanTable9(d, u"b"_s), c = GuaLanTable9(d, u"c"_s),
                 dd = GuaLanTable9(d, u"d"_s);
    if (!(a > 0) || !(b > 0) || !(c > 0) || (d.BasketType == 1 && !(dd >= 0)))
        throw TarvolaError(u"主桁架尺寸a、b、c应大于0，请重新填数后再计算！"_s);
    const P tl = GetOlinesTopLeftPoint(rect);
    const P A{tl.X - (a + b) - 4, tl.Y - 5};
    const P B{A.X + a, A.Y};
    QList<TLine> lines;
    P loadAt;
    const bool rhombic = d.BasketType == 1;
    if (!rhombic) {
        const P C{B.X + b, B.Y}, D{B.X, B.Y + c};
        lines = {GetLineFromTwoPoint(A, B), GetLineFromTwoPoint(B, C), GetLineFromTwoPoint(B, D),
                 GetLineFromTwoPoint(A, D), GetLineFromTwoPoint(D, C)};
        loadAt = C;
    } else {
        const P C{B.X, B.Y + c}, D{C.X + b, C.Y - dd};
        lines = {GetLineFromTwoPoint(A, B), GetLineFromTwoPoint(B, C), GetLineFromTwoPoint(A, C),
                 GetLineFromTwoPoint(C, D), GetLineFromTwoPoint(B, D)};
        loadAt = D;
    }
    TOLines ele = SortAndNumberEleOlines(Elements(lines), true);
    for (qsizetype i = 1; i < ele.size(); ++i) {
        TLine& l = ele[i];
        int release = 0;
        if (!rhombic) {
            const int no = l.LineGroupTag;
            release = no == 4 || no == 5 ? 1 : no == 1 || no == 3 ? 4 : no == 2 ? 5 : 0;
        }
        SetLineValue(l, u"!="_s, release);
        const P s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        const bool hor = std::abs(s.Y - e.Y) <= 1e-9, ver = std::abs(s.X - e.X) <= 1e-9;
        SetSecPropertyToEleLine(Section(sections, hor ? 8 : ver ? 9 : 7), l);
    }
    TGuaLanModel r;
    r.Set = {TOLines(), ele};
    TLine load = GetLineFromTwoPoint(P{loadAt.X, loadAt.Y + 2}, loadAt);
    load.LineGroupUseType = kJointLoadKind;
    load.LineColor = kRedArrowColor;
    SetLineValue(load, u"p="_s, p);
    r.Set.append({TLine(), load});
    const double supLength = ViewerLengthToUser(8);
    r.Set.append(Support(2, A, supLength, 0.3));
    r.Set.append(Support(1, B, supLength, 0.3));
    return r;
}

void GuaLanDataTransfer(TGuaLanData& d, TGuaLanBeamKind t)
{
    for (int i = 0; i < 5; ++i)
        d.Edits[5 + i] = d.T(11).Cells(2, i + 1);
    const int k = int(t);
    QString s = d.T(9).Cells(1, 6);
    if (k == 1 || k == 2)
        s = d.T(11).Cells(2, 6);
    else if (k == 3 || k == 4)
        s = d.T(11).Cells(2, 7);
    d.Edits[10] = s;
    const double dl1 = GuaLanTable9(d, u"DL1"_s), b = GuaLanTable9(d, u"b"_s), dl2 = GuaLanTable9(d, u"DL2"_s);
    d.T(5).SetCells(1, 1, FloatToStr(dl1));
    d.T(5).SetCells(1, 2, FloatToStr(b - dl2 - dl1));
    d.T(4).SetCells(1, 1, d.T(10).Cells(1, 11));
    d.T(4).SetCells(1, 2, d.T(10).Cells(1, 12));
    d.T(4).SetCells(2, 1, d.T(10).Cells(1, 9));
    d.T(4).SetCells(2, 2, d.T(10).Cells(1, 10));
    d.T(6).SetCells(1, 1, FloatToStr(dl1));
    if (k == 2)
        d.T(6).SetCells(1, 2, FloatToStr(GuaLanTable11(d, 9) - dl1 - GuaLanTable11(d, 6)));
    else if (k == 1)
        d.T(6).SetCells(1, 2, FloatToStr(b - dl1 - GuaLanTable11(d, 6)));
    d.T(7).SetCells(1, 1, FloatToStr(dl1));
    if (k == 3)
        d.T(7).SetCells(1, 2, FloatToStr(b - dl1 - GuaLanTable11(d, 7)));
    else if (k == 4)
        d.T(7).SetCells(1, 2, FloatToStr(GuaLanTable11(d, 9) - dl1 - GuaLanTable11(d, 7)));
    d.Edits[3] = d.T(11).Cells(2, 10);
    d.Edits[4] = d.T(11).Cells(2, 11);
}

double GuaLanBeamLoad(const TGuaLanData& d, TGuaLanLoads& loads, TGuaLanBeamKind t)
{
    // The full zone loads, computed anew for every model.
    RunGuaLanZoneSplit(d, loads);
    SumGuaLanZoneLoads(loads, 1);
    const double s = StrToFloat(d.Edits[10]);
    if (!(s > 0))
        throw TarvolaError(u"计算节段长度应大于0，请重新填数后再计算！"_s);
    const double k1 = GuaLanTable11(d, 10), k2 = GuaLanTable11(d, 11);
    switch (t) {
    case TGuaLanBeamKind::Stringers: {
        const double n = GuaLanCell(d, 4, 1, 1);
        if (!(n > 0))
            throw TarvolaError(u"底模纵梁根数n1应大于0，请重新填数后再计算！"_s);
        return RoundToDigits(loads.webG / 2 / s / n, 1);
    }
    case TGuaLanBeamKind::InnerCast:
        if (GuaLanTable11(d, 8) > 0)
            loads.cellG2 = (GuaLanTable11(d, 2) + GuaLanTable11(d, 8)) * k1 +
                           k2 * GuaLanTable11(d, 12) * GuaLanTable11(d, 7) * GuaLanTable11(d, 4);
        return RoundToDigits(loads.cellG2 / 2 / s, 1);
    case TGuaLanBeamKind::InnerTravel:
        // Travelling, the beam carries the inner formwork alone.
        loads.cellG2 = GuaLanTable11(d, 2) * k1;
        return RoundToDigits(loads.cellG2 / 2 / s, 1);
    case TGuaLanBeamKind::OuterTravel:
        loads.flangeG = GuaLanTable11(d, 1) * k1;
        return RoundToDigits(loads.flangeG / 2 / s, 1);
    case TGuaLanBeamKind::OuterCast: break;
    }
    return RoundToDigits(loads.flangeG / 2 / s, 1);
}

TUserDefPoint GuaLanElementPosition(const TGuaLanData& d, TGuaLanBeamKind t)
{
    P p = GetOlinesTopRightPoint(Rectangle(d));
    const int k = int(t);
    p.X += GuaLanTable10(d, u"L3"_s) + 5;
    const int rows[] = {0, 0, 6, 9, 7, 9};
    for (int i = 2; i <= k; ++i)
        p.X += GuaLanTable11(d, rows[i]) + 5;
    return p;
}

TGuaLanModel GuaLanBeamModel(TGuaLanData& d, TGuaLanLoads& loads, const TOLinesSet& sections, TGuaLanBeamKind t)
{
    GuaLanDataTransfer(d, t);
    const double q = GuaLanBeamLoad(d, loads, t);
    const P at = GuaLanElementPosition(d, t);
    const bool stringers = t == TGuaLanBeamKind::Stringers;
    const bool outer = t == TGuaLanBeamKind::OuterCast || t == TGuaLanBeamKind::OuterTravel;
    const int spans = stringers ? 5 : outer ? 6 : 7;
    const double L1 = GuaLanCell(d, outer ? 7 : spans, 1), L2 = GuaLanCell(d, spans, 2), s = StrToFloat(d.Edits[10]);
    if (!(L1 > 0) || !(L2 > 0) || L1 + s + L2 > kBeamLengthLimit)
        throw TarvolaError(
            u"计算模型跨度L1=%1、L2=%2应大于0，请检查挂篮纵断面参数和计算参数！"_s.arg(FloatToStr(L1), FloatToStr(L2)));
    QList<TLine> chain;
    double x = 0;
    auto add = [&](double len) {
        chain << GetLineFromTwoPoint(P{x, 0}, P{x + len, 0});
        x += len;
    };
    add(L1);
    for (int i = 0; i < 10; ++i)
        add(s / 10);
    add(L2);
    TOLines ele = SortAndNumberEleOlines(Elements(chain), true);
    static const int kSection[] = {0, 4, 4, 5, 5, 6};
    SetSecPropertyToEleOlines(Section(sections, kSection[int(t)]), ele);
    TOLinesSet set{TOLines(), ele};
    for (int i = 1; i <= 10; ++i) {
        TOLines l;
        CreateOrientedEvenLoadOlines(chain[i], l, q, 0.3);
        if (i == 5 && l.size() > 1) {
            SetLineValue(l[1], u"qSh="_s, 1);
            SetLineValue(l[1], u"D3="_s, 1);
        }
        set.append(l);
    }
    const double supLength = ViewerLengthToUser(8);
    set.append(Support(2, P{0, 0}, supLength, 0.3));
    set.append(Support(1, P{x, 0}, supLength, 0.3));
    const P tl = GetOlinesTopLeftPoint(MergeOlinesSetToOlines(set));
    MoveOlinesSetByOffset(set, at.X - tl.X, at.Y - tl.Y);
    static const char16_t* kTitles[] = {u"",
                                        u"混凝土浇筑时外滑梁计算模型",
                                        u"走行时外滑梁计算模型",
                                        u"混凝土浇筑时内滑梁计算模型",
                                        u"走行时内滑梁计算模型",
                                        u"底模纵梁计算模型"};
    set.append(Title(set, QString::fromUtf16(kTitles[int(t)]), stringers ? 1 : 2, stringers ? 0.5 : 0.6));
    TGuaLanModel r;
    r.Set = set;
    return r;
}
