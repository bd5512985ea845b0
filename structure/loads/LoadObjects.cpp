#include "loads/LoadObjects.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "project/ProjectManagerEx.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

double g_arrowSizeWithoutPage = 0.5;

void SetValue(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

// The line as line 1 of the object, the object's lines after it.
void InsertAsFirstLine(TOLines& o, const TLine& line)
{
    if (o.isEmpty())
        o.append(TLine());
    o.insert(1, line);
}

void SetKindAndColor(TOLines& o, int kind)
{
    SetOlinesUseTypeExceptTextAndArrow(kind, o);
    SetOlinesLineColor(kLoadColor, o);
}

void MakeArrowLine(TLine& arrow, double p, double m)
{
    arrow.LineGroupUseType = kJointLoadKind;
    arrow.LineColor = kLoadColor;
    arrow.tagD = 0;
    arrow.r = 0;
    arrow.po = TUserDefPoint();
    SetValue(arrow, "p=", p);
    SetValue(arrow, "angle=", GetLineAngle(arrow));
    SetValue(arrow, "m=", m);
    SetValue(arrow, "arrowSize=", ActiveArrowSize());
}

// Uniform load with the header `top` (line 1) and arrows from it to `base`.
TOLines BuildEvenLoad(const TLine& top, const TLine& base, int count, double arrowSize)
{
    TOLines o = GetDivisionLinesBetweenTwoLines(top, base, count);
    for (qsizetype i = 1; i < o.size(); ++i)
        SetValue(o[i], "arrowSize=", arrowSize);
    InsertAsFirstLine(o, top);
    o[1].tag2 = count;
    o[1].tag1 = 100;
    return o;
}

} // namespace

double ActiveArrowSize()
{
    if (const TWindowData* w = ProjectManager().GetActiveWindowData())
        return w->arrowSize;
    return g_arrowSizeWithoutPage;
}

void SetActiveArrowSize(double size)
{
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        w->arrowSize = size;
    else
        g_arrowSizeWithoutPage = size;
}

void CreateLoadArrowOfLine(const TLine& line, TLine& arrow, double p, double m)
{
    SetActiveArrowSize(ViewerLengthToUser(6));
    const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    const TUserDefPoint ns = GetNearestMylinesEndPoint(s), ne = GetNearestMylinesEndPoint(e);
    if (GetDistanceOfTwoPoint(e, ne) > GetDistanceOfTwoPoint(s, ns)) {
        arrow = MoveLineEndToPoint(line, true, ns);
        SetValue(arrow, "leftPointIsLoaded=", 1);
    } else {
        arrow = MoveLineEndToPoint(line, false, ne);
        SetValue(arrow, "leftPointIsLoaded=", 0);
    }
    MakeArrowLine(arrow, p, m);
}

void CreateConcentratedLoadLine(const TLine& line, TLine& arrow, double p, double m)
{
    SetActiveArrowSize(ViewerLengthToUser(6));
    arrow = line;
    MakeArrowLine(arrow, p, m);
}

void CreateLoadArrowAtDistance(const TLine& arrowLine, const TLine& eleLine, TLine& arrow, double p, double,
                               double leftDis)
{
    arrow = arrowLine;
    SetValue(arrow, "p=", p);
    SetValue(arrow, "LeftDis=", leftDis);
    SetValue(arrow, "arrowSize=", ActiveArrowSize());
    arrow.LineGroupUseType = kEleLoadKind;
    arrow.LineColor = kLoadColor;
    arrow = MoveLineEndToPoint(arrow, false, GetPointOfLineAtLength(eleLine, leftDis));
}

void CreateNodeLoadOlines(const TLine& line, TOLines& olines, double p, double, double arrowSize)
{
    TLine l = line;
    l.LineGroupUseType = kJointLoadKind;
    SetValue(l, "p=", p);
    SetValue(l, "arrowSize=", arrowSize);
    SetValue(l, "isUnknownP=", 0);
    l.LineColor = kLoadColor;
    olines = CreateOlinesFromLine(l);
}

void CreateEvenLoadOlines(const TLine& baseLine, int count, TOLines& olines, double q, double height)
{
    const TLine header = GetParallelLine(baseLine, height);
    olines = BuildEvenLoad(header, baseLine, count, ActiveArrowSize());
    SetValue(olines[1], "q=", q);
    SetValue(olines[1], "height=", height);
    SetKindAndColor(olines, kDistributedLoadKind);
}

void CreateOrientedEvenLoadOlines(const TLine& baseLine, TOLines& olines, double q, double height)
{
    const double L = GetLineLength(baseLine), t = GetLineAngle(baseLine);
    const double dx = L * std::cos(t), dy = L * std::sin(t);
    TLine base = baseLine;
    if ((std::abs(dy) < std::abs(dx) && dx < 0) || (std::abs(dy) > std::abs(dx) && dy < 0))
        base = BuildReverseLine(baseLine);
    CreateEvenLoadOlines(base, 2, olines, q, height);
}

TLine GetLoadArrowTipLine(const TOLines& olines)
{
    if (olines.size() < 3)
        return TLine();
    return GetLineFromTwoPoint(GetLineEndPoint(olines[2]), GetLineEndPoint(olines.last()));
}

namespace {

void BuildEvenLoadOnLine(const TLine& baseLine, TOLines& result, double count, double q, double height, double qSh,
                         double d3, double ver, const TUserDefPoint& offset)
{
    const TLine top = MoveLineByOffset(baseLine, offset.X, offset.Y);
    const int n = int(std::trunc(count));
    result = BuildEvenLoad(top, baseLine, n, ViewerLengthToUser(10));
    TLine& h = result[1];
    SetValue(h, "q=", q);
    SetValue(h, "height=", height);
    SetValue(h, "qSh=", qSh);
    SetValue(h, "D3=", d3);
    SetValue(h, "VER=", ver);
    SetKindAndColor(result, kDistributedLoadKind);
}

} // namespace

void CreateEvenLoadOlinesOnLine(const TLine& baseLine, TOLines& result, double count, double q, double height,
                                double qSh, double d3, double ver)
{
    // A vertical member gets its arrows across it: moved straight up they
    // would run along it and act as an axial load.
    TUserDefPoint offset(0, height);
    if (IsVerticalLine(baseLine)) {
        const double t = GetLineAngle(baseLine) + kPi / 2;
        offset = TUserDefPoint(height * std::cos(t), height * std::sin(t));
    }
    BuildEvenLoadOnLine(baseLine, result, count, q, height, qSh, d3, ver, offset);
}

void CreateLoadOlinesOnBaseLine(const TOLines& olines, TOLines& result, double count, double q, double height,
                                double qSh, double d3, double ver)
{
    const TLine base = GetLoadArrowTipLine(olines);
    // The arrows keep the direction of the load they replace.
    const TLine first = olines.size() > 2 ? olines[2] : TLine();
    const double len = GetLineLength(first);
    if (len < 1e-9) {
        CreateEvenLoadOlinesOnLine(base, result, count, q, height, qSh, d3, ver);
        return;
    }
    const TUserDefPoint back = GetLineStartPoint(first) - GetLineEndPoint(first);
    BuildEvenLoadOnLine(base, result, count, q, height, qSh, d3, ver, back * (height / len));
}

void ConvertToEvenLoadOlines(const TLine& line, TOLines& olines)
{
    const TLine E = GetNearestMylinesLine(line, GetMylines());
    if (E.lsDeleted) {
        olines.clear();
        throw TarvolaError(QStringLiteral("没有找到合适的线段，均布荷载不能够转化，操作失败！"));
    }
    const double L = GetLineLength(line);
    const TUserDefPoint m = GetLineMiddlePoint(E);
    const TUserDefPoint es = GetLineStartPoint(E);
    TLine T;
    TOLines arrows;
    if (GetDistanceOfTwoPoint(GetLineEndPoint(line), m) > GetDistanceOfTwoPoint(GetLineStartPoint(line), m)) {
        const TLine moved = MoveLineEndToPoint(line, true, es);
        T = MoveLineEndToPoint(E, true, GetLineEndPoint(moved));
        arrows = GetDivisionLinesBetweenTwoLines(E, T, 5);
    } else {
        const TLine moved = MoveLineEndToPoint(line, false, es);
        T = MoveLineEndToPoint(E, true, GetLineStartPoint(moved));
        arrows = GetDivisionLinesBetweenTwoLines(T, E, 5);
    }
    for (qsizetype i = 1; i < arrows.size(); ++i)
        SetValue(arrows[i], "arrowSize=", ActiveArrowSize());
    TLine header;
    SetEvenLoadHeaderLine(T, 5, header, arrows.size() > 1 ? GetLineAngle(arrows[1]) : 0, L, 50);
    header.tag1 = 100;
    olines = arrows;
    InsertAsFirstLine(olines, header);
    SetKindAndColor(olines, kDistributedLoadKind);
}

void SetEvenLoadHeaderLine(const TLine& line, int divisions, TLine& header, double angle, double height, double q)
{
    header = line;
    SetValue(header, "q=", q);
    SetValue(header, "height=", height);
    SetValue(header, "angle=", angle);
    header.LineGroupUseType = kDistributedLoadKind;
    header.tag1 = int(std::trunc(UserLengthToViewer(height)));
    header.tag2 = divisions;
}

void CreateDistributedLoadOlines(const TLine& leftArrow, const TLine& rightArrow, int count, double leftNotShow,
                                 double buXianShiR, TOLines& olines)
{
    const double q1 = GetLineValue(leftArrow, QStringLiteral("p=")),
                 q2 = GetLineValue(rightArrow, QStringLiteral("p="));
    const TUserDefPoint lTip = GetLineEndPoint(leftArrow), rTip = GetLineEndPoint(rightArrow);
    // One rule for an end where the load falls to 0: no value, or an arrow
    // too short for the division to keep. Its tail is its tip, so no arrow
    // stands there, and "TYP=" tells the reader to take the base to the top
    // line's end instead.
    const auto falls = [](double q, const TLine& arrow) {
        return IsZeroLoadValue(q) || GetLineLength(arrow) <= kShortestLoadArrow;
    };
    const bool leftFalls = falls(q1, leftArrow), rightFalls = falls(q2, rightArrow);
    const TUserDefPoint lTail = leftFalls ? lTip : GetLineStartPoint(leftArrow);
    const TUserDefPoint rTail = rightFalls ? rTip : GetLineStartPoint(rightArrow);
    const TLine top = GetLineFromTwoPoint(lTail, rTail);
    const TLine base = GetLineFromTwoPoint(lTip, rTip);
    TOLines arrows = GetDivisionLinesBetweenTwoLines(top, base, count);
    if (count < 1 && !leftFalls) // no division: the left arrow alone
        AppendLineToOlines(arrows, GetLineFromTwoPoint(lTail, lTip));
    const auto endKeys = [&](TLine& l) {
        SetValue(l, "q1=", q1);
        SetValue(l, "q2=", q2);
        SetValue(l, "leftNotShow=", leftNotShow);
        SetValue(l, "BuXianShiR=", buXianShiR);
    };
    const double size = ActiveArrowSize();
    for (qsizetype i = 1; i < arrows.size(); ++i) {
        SetValue(arrows[i], "arrowSize=", size);
        SetValue(arrows[i], "isDistributedLoad=", 1);
    }
    if (arrows.size() > 1) {
        arrows.last().tag1 = 200;
        endKeys(arrows.last());
        arrows[1].tag1 = 100;
        endKeys(arrows[1]);
    }
    olines = arrows;
    InsertAsFirstLine(olines, top);
    TLine& h = olines[1];
    SetValue(h, "BuXianShiR=", buXianShiR);
    SetValue(h, "leftNotShow=", leftNotShow);
    SetValue(h, "q1=", q1);
    SetValue(h, "q2=", q2);
    SetValue(h, "L=", GetLineLength(base));
    SetValue(h, "isDistributedLoad=", 1);
    SetKindAndColor(olines, kDistributedLoadKind);
    olines.last().tag2 = 300;
    if (leftFalls)
        SetValue(h, "TYP=", 1);
    if (rightFalls)
        SetValue(h, "TYP=", 2);
}

void CreateDistributedLoadBetweenOffsets(const TLine& baseLine, int count, TOLines& olines, double leftOffset,
                                         double rightOffset, double q1, double q2, double leftNotShow,
                                         double buXianShiR)
{
    olines.clear();
    if (IsZeroLoadValue(q1) && IsZeroLoadValue(q2))
        return;
    TLine left =
        GetLineFromTwoPoint(GetLineStartPoint(GetParallelLine(baseLine, leftOffset)), GetLineStartPoint(baseLine));
    TLine right =
        GetLineFromTwoPoint(GetLineEndPoint(GetParallelLine(baseLine, rightOffset)), GetLineEndPoint(baseLine));
    SetValue(left, "p=", q1);
    SetValue(right, "p=", q2);
    CreateDistributedLoadOlines(left, right, count, leftNotShow, buXianShiR, olines);
}

void SetLoadOlinesSourceLine(const TOLines& olines, const TLine& sourceLine, int number, TOLines& result, double q,
                             double angle)
{
    result = olines;
    if (result.size() < 2)
        return;
    TLine& h = result[1];
    h.tag1 = 100;
    SetValue(h, "useType=", sourceLine.LineGroupUseType);
    const TUserDefPoint s = GetLineStartPoint(sourceLine), e = GetLineEndPoint(sourceLine);
    SetValue(h, "pt1x=", s.X);
    SetValue(h, "pt1y=", s.Y);
    SetValue(h, "pt2x=", e.X);
    SetValue(h, "pt2y=", e.Y);
    SetValue(h, "q=", q);
    SetValue(h, "angle=", angle);
    h.tag2 = number;
}

void GetLoadOlinesSetOfPage(const QString& pageName, TOLinesSet& olinesSet)
{
    olinesSet = TOLinesSet{TOLines()};
    TProjectManager& pm = ProjectManager();
    for (int i = 1; i <= pm.PageCount(); ++i) {
        if (pm.GetPageName(i) != pageName)
            continue;
        const TOLinesSet page = i == pm.PageIndex() ? pm.GetActivePageData() : pm.GetPageData(i);
        for (qsizetype g = 1; g < page.size(); ++g) {
            const TOLines& o = page[g];
            if (o.size() < 2)
                continue;
            const int kind = o[1].LineGroupUseType;
            if (kind == kJointLoadKind || kind == kEleLoadKind || kind == kDistributedLoadKind)
                olinesSet.append(o);
        }
        return;
    }
}
