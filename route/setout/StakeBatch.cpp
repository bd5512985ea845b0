#include "setout/StakeBatch.h"

#include "stakes/StakeLine.h"
#include "alignment/RouteProject.h"

#include "frames/OlinesFrames.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "canvas/Canvas.h"
#include "kernel/ArcShapes.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "kernel/TextDraw.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

const QString kMsgStakePointNotOnRoute = QStringLiteral("点没有作用在路线中线上，不能创建桩线对象，操作失败 ");

namespace {

constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 0x0000FF;

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
void Key(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

TLine StraightLine(const TUserDefPoint& a, const TUserDefPoint& b)
{
    TLine l;
    l.ControlValue = 1;
    l.SetPoint(0, a);
    l.SetPoint(1, b);
    return l;
}

void MarkSymbol(TOLines& o, TColor colour)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (o[i].LineGroupUseType != kTextKind && o[i].LineGroupUseType != kArrowKind)
            o[i].LineGroupUseType = kControlStakeKind;
        o[i].LineColor = colour;
    }
}

TLine TopEdge(const TOLines& o)
{
    const TOLines edges = GetOlinesBoundLines(o);
    return edges.size() > 1 ? edges[1] : TLine();
}

} // namespace

TOLinesSet GetRouteElementOlinesSet(const TOLines& route)
{
    TOLinesSet set{TOLines()};
    if (route.size() < 2)
        return set;
    if (std::lround(Val(route[1], "jimu=")) == 2) {
        set.append(route);
        return set;
    }
    const long count = std::max(0L, long(std::trunc(Val(route[1], "LineEleCount="))));
    qsizetype next = 1;
    for (long e = 1; e <= count && next < route.size(); ++e) {
        const qsizetype n = std::max(1L, long(std::trunc(Val(route[next], "segCount="))));
        TOLines element{TLine()};
        for (qsizetype i = 0; i < n && next < route.size(); ++i)
            element.append(route[next++]);
        set.append(element);
    }
    return set;
}

TOLines CreateJDPolylineOfRouteElements(const TOLines& route)
{
    const TOLinesSet elements = GetRouteElementOlinesSet(route);
    TOLines out{TLine()};
    for (qsizetype e = 1; e < elements.size(); ++e) {
        const TOLines& el = elements[e];
        const int t = int(std::trunc(Val(el[1], "tcType=")));
        const TUserDefPoint s = GetLineStartPoint(el[1]);
        const TUserDefPoint end = GetLineEndPoint(el.last());
        if (t == 49) {
            out.append(el[1]);
        } else if (t == 50 || t == 51 || t == 52) {
            TLine a, b;
            GetStakeTickLineAtPoint(s, route, a);
            GetStakeTickLineAtPoint(end, route, b);
            const TUserDefPoint j =
                GetExtendedLinesCrossPoint(ExtendLine(a, 100000, 100000), ExtendLine(b, 100000, 100000));
            out.append(StraightLine(s, j));
            out.append(StraightLine(j, end));
        }
    }
    if (out.size() < 2)
        return out;
    for (qsizetype i = 1; i < out.size(); ++i) {
        if (out[i].LineGroupUseType != kTextKind && out[i].LineGroupUseType != kArrowKind)
            out[i].LineGroupUseType = kPolyLineKind;
        out[i].LineColor = kBlue;
        Key(out[i], "dir=", 1);
    }
    Key(out[1], "isRoad=", 1);
    return out;
}

bool CreateStakeLineAtPointChecked(const TUserDefPoint& p, const TOLines& route, double length, TLine& stakeLine)
{
    TLine s;
    double dir = 0;
    if (IsPointOnOlines(p, route))
        CreateStakeLineAtPoint(p, route, dir, length, s);
    if (!IsPointOnOlines(p, route) || s.lsDeleted) {
        CalcWarning(kMsgStakePointNotOnRoute);
        return false;
    }
    stakeLine = s;
    return true;
}

TOLines CreateElementEndStakeLines(const TOLines& route, double length)
{
    const TOLinesSet elements = GetRouteElementOlinesSet(route);
    TOLines out{TLine()};
    auto add = [&](const TUserDefPoint& p) {
        TLine s;
        if (!CreateStakeLineAtPointChecked(p, route, length, s))
            return;
        if (std::hypot(s.Points[1].X - s.Points[0].X, s.Points[1].Y - s.Points[0].Y) < 1e-6)
            return;
        // A zero-length element puts two element ends on one chainage.
        if (out.size() > 1 && std::fabs(Val(out.last(), "lenDis=") - Val(s, "lenDis=")) < 1e-6)
            return;
        out.append(s);
    };
    for (qsizetype e = 1; e < elements.size(); ++e)
        add(GetLineStartPoint(elements[e][1]));
    if (elements.size() > 1)
        add(GetLineEndPoint(elements.last().last()));
    return out;
}

TOLines ExtractStakeLinesOnRoute(const TOLines& route)
{
    TOLinesSet page;
    ExtractOlinesSetByUseTypeFromActivePage(kStakeLineKind, QString(), page);
    TOLines out{TLine()};
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i].size() > 1 && IsPointOnOlines(GetLineEndPoint(page[i][1]), route))
            out.append(page[i][1]);
    return out;
}

void DeleteStakeLinesOnRoute(const TOLines& route)
{
    const TPageStoreRollback keepPage;
    const TOLines stakes = ExtractStakeLinesOnRoute(route);
    for (qsizetype i = 1; i < stakes.size(); ++i)
        DeleteMylinesOlinesOfLine(stakes[i]);
}

TOLines SortStakeLinesByLenDis(const TOLines& stakes)
{
    TOLines out{TLine()};
    if (stakes.size() < 2)
        return out;
    QList<TLine> lines(stakes.begin() + 1, stakes.end());
    std::stable_sort(lines.begin(), lines.end(),
                     [](const TLine& a, const TLine& b) { return Val(a, "lenDis=") < Val(b, "lenDis="); });
    out.append(lines);
    return out;
}

bool GetStakeLinesOfFramedCenterLine(TOLines& stakes)
{
    const TOLinesSet framed = RouteProject::GetOlinesSetInPageRectangles(RouteProject::GetAllPagesCenterLines());
    if (framed.size() != 2)
        return false;
    const TOLines& route = framed[1];
    const TOLinesSet all = RouteProject::GetAllPagesOlinesSetOfUseType(kStakeLineKind);
    TOLines on{TLine()};
    for (qsizetype i = 1; i < all.size(); ++i)
        for (qsizetype j = 1; j < all[i].size(); ++j)
            if (IsPointOnOlines(GetLineEndPoint(all[i][j]), route))
                on.append(all[i][j]);
    stakes = SortStakeLinesByLenDis(RemoveRepeatedLinesOfOlines(on));
    return true;
}

TOLines CreateControlStakeSymbol(const TUserDefPoint& p, double size)
{
    TOLines o{TLine(), CreateCircleLine(p, size)};
    const TOLines cross = GetCrossMarkOlines(p, size);
    for (qsizetype i = 1; i < cross.size(); ++i)
        o.append(cross[i]);
    MarkSymbol(o, kRed);
    return o;
}

void DrawControlStakeOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    const TLine& head = o[1];
    const double size = std::max(std::fabs(head.r), ViewerLengthToUser(kControlStakeMinPixels));
    TOLines symbol = CreateControlStakeSymbol(head.po, size);
    if (std::lround(Val(head, "PointType=")) == 1)
        MarkSymbol(symbol, kBlue);
    if (std::lround(Val(head, "ShowName=")) == 1) {
        TLine top = TopEdge(symbol);
        top.LineColor = kBlue;
        top.lsSelected = true;
        canvas.Font.Color = kBlue;
        DrawTextAlongLine(canvas, top, GetLineAngleBracketText(head));
    }
    for (qsizetype i = 1; i < symbol.size(); ++i) {
        TLine l = symbol[i];
        l.lsSelected = true;
        PlotLine(canvas, l);
    }
}

void DrawCompoundControlStakeOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    TOLines lines = o;
    if (std::lround(Val(o[1], "PointType=")) == 1)
        for (qsizetype i = 1; i < lines.size(); ++i)
            lines[i].LineColor = kBlue;
    if (std::lround(Val(o[1], "ShowName=")) == 1) {
        canvas.Font.Color = kBlue;
        DrawTextAlongLine(canvas, TopEdge(o), GetLineAngleBracketText(o[1]));
    }
    for (qsizetype i = 1; i < lines.size(); ++i)
        PlotLine(canvas, lines[i]);
}

TUserDefPoint SwapPointXY(const TUserDefPoint& p) { return {p.Y, p.X}; }

TLine SwapLineXY(const TLine& line)
{
    TLine l = line;
    for (auto& pt : l.Points)
        std::swap(pt.X, pt.Y);
    return l;
}

TOLines SwapOlinesXY(const TOLines& o)
{
    TOLines r = o;
    for (qsizetype i = 1; i < r.size(); ++i)
        r[i] = SwapLineXY(r[i]);
    return r;
}

bool IsLeftStakeLine(const TLine& line) { return GetLineValue(line, QStringLiteral("Left=")) == 1; }
