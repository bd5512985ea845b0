#include "GangDiaoXiang.h"

#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using P = TUserDefPoint;

// The loop of step k: lengthen, split, clear dangling lines, for k = 1, 2, …
// The ends are lengthened at most by the outline's size: beyond it they
// cannot meet any more.
TOLines CloseOffset(const TOLines& offset, double size)
{
    const int last = std::clamp(int(std::ceil(size)) + 1, 1, 10000);
    for (int k = 1; k <= last; ++k) {
        TOLines o = offset;
        TOLines split;
        SplitOlinesAtIntersections(ExtendOlinesEnds(o, k), split);
        TOLines r = RemoveOlinesDanglingLines(split);
        if (r.size() > 1)
            return RemoveOlinesDanglingLines(r);
    }
    throw TarvolaError(u"偏移后的轮廓线两端延长%1次仍不能闭合，无法创建围囹轮廓"_s.arg(last));
}

std::optional<P> Cross(const TLine& a, const TLine& b)
{
    const P p = GetLineStartPoint(a), q = GetLineEndPoint(a), r = GetLineStartPoint(b), s = GetLineEndPoint(b);
    const double dx1 = q.X - p.X, dy1 = q.Y - p.Y, dx2 = s.X - r.X, dy2 = s.Y - r.Y;
    const double den = dx1 * dy2 - dy1 * dx2;
    if (std::abs(den) < 1e-12)
        return std::nullopt;
    const double t = ((r.X - p.X) * dy2 - (r.Y - p.Y) * dx2) / den;
    const double u = ((r.X - p.X) * dy1 - (r.Y - p.Y) * dx1) / den;
    if (t < -1e-9 || t > 1 + 1e-9 || u < -1e-9 || u > 1 + 1e-9)
        return std::nullopt;
    return P{p.X + t * dx1, p.Y + t * dy1};
}

TOLinesSet OfCode(const TOLinesSet& s, int code)
{
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i].size() > 1 && SuspendedBoxCode(s[i]) == code)
            out.append(s[i]);
    return out;
}

} // namespace

int SuspendedBoxCode(const TOLines& o) { return o.size() > 1 ? int(RoundHalfEven(GetLineValue(o[1], u"TZX="_s))) : 0; }

TOLines CreateWalingOutline(const TOLines& outline, double d, bool inner)
{
    if (outline.size() < 2)
        throw TarvolaError(kNotBoxOutlineMessage);
    const TOlinesLimit l = GetOlinesLimit(outline);
    const double size = std::hypot(l.MaxX - l.MinX, l.MaxY - l.MinY) + std::abs(d);
    const double area = GetArrangedClosedOlinesArea(outline);
    TOLines src = outline;
    TOLines r = CloseOffset(OffsetOlines(src, inner ? d : -d), size);
    const double a = GetArrangedClosedOlinesArea(r);
    if (inner ? a > area : a < area) {
        src = outline;
        r = CloseOffset(OffsetOlines(src, inner ? -d : d), size);
    }
    SetOlinesLineColor(255, r);
    return r;
}

void SnapSuspendedBoxLines(const TOLines& opened, TOLinesSet& oldSet, TOLinesSet& newSet)
{
    const TOLinesSet all = GetOlinesSetOfUseTypeInFrame(opened, kHangingBoxLineKind);
    const TOLinesSet walls = OfCode(all, kBoxWallLineCode), water = OfCode(all, kWaterLineCode);
    if (walls.size() != 2)
        throw TarvolaError(kWallLineCountMessage);
    if (water.size() != 2)
        throw TarvolaError(kWaterLineCountMessage);
    oldSet = {TOLines()};
    newSet = {TOLines()};
    const TOLines& wall = walls[1];
    auto snap = [&](const TOLines& o, bool byRightEnd) {
        const TLine first = OrientLineLeftToRight(o[1]);
        const TLine longer = ExtendLine(first, 100, 100);
        std::optional<P> at;
        for (qsizetype i = 1; i < wall.size() && !at; ++i)
            at = Cross(longer, wall[i]);
        TOLines moved = o;
        if (at) {
            const P from = byRightEnd ? GetLineEndPoint(first) : GetLineStartPoint(first);
            moved = MoveOlinesByOffset(o, at->X - from.X, at->Y - from.Y);
        }
        oldSet.append(o);
        newSet.append(moved);
    };
    for (const TOLines& o : OfCode(all, kOuterWalingCode).mid(1))
        snap(o, true);
    for (int code : {kHorizontalRibCode, kInnerWalingCode, kWaterLineCode})
        for (const TOLines& o : OfCode(all, code).mid(1))
            snap(o, false);
}

void MatchWalingHeights(const TOLines& opened, TOLinesSet& oldSet, TOLinesSet& newSet)
{
    const TOLinesSet all = GetOlinesSetOfUseTypeInFrame(opened, kHangingBoxLineKind);
    const TOLinesSet ribs = OfCode(all, kHorizontalRibCode), inner = OfCode(all, kInnerWalingCode),
                     outer = OfCode(all, kOuterWalingCode);
    if (inner.size() + outer.size() - 2 > ribs.size() - 1)
        throw TarvolaError(
            u"围囹有%1条而横肋只有%2条，每条围囹需要一条横肋，操作失败！"_s.arg(inner.size() + outer.size() - 2)
                .arg(ribs.size() - 1));
    TPointsSet pool{P()};
    for (qsizetype i = 1; i < ribs.size(); ++i)
        pool.append(GetLineStartPoint(ribs[i][1]));
    oldSet = {TOLines()};
    newSet = {TOLines()};
    auto level = [&](const TOLinesSet& walings, bool byEnd) {
        for (qsizetype i = 1; i < walings.size(); ++i) {
            TOLines o = walings[i];
            const P ref = byEnd ? GetLineEndPoint(o[1]) : GetLineStartPoint(o[1]);
            P rib;
            TakeNearestPointByY(ref, pool, rib);
            if (std::abs(rib.Y - ref.Y) < 0.1) {
                o[1].Points[0].Y = rib.Y;
                o[1].Points[1].Y = rib.Y;
            }
            oldSet.append(walings[i]);
            newSet.append(o);
        }
    };
    level(inner, true);
    level(outer, false);
}

void SetSuspendedBoxSwitches(TLine& activeLine, const std::array<bool, 3>& on)
{
    for (int i = 0; i < 3; ++i)
        SetLineValue(activeLine, u"DiaoX%1="_s.arg(i + 1), 0);
    for (int i = 0; i < 3; ++i)
        if (on[size_t(i)])
            SetLineValue(activeLine, u"DiaoX%1="_s.arg(i + 1), 1);
}
