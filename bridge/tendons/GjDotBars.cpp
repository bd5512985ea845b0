#include "GjDotBars.h"

#include "GjEditBars.h"
#include "SpacedCount.h"

#include "canvas/Canvas.h"
#include "edit/GjStretch.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/GjData.h"
#include "sections/GjDots.h"
#include "select/OlinesSelect.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kDotColor = 255;
const QString kMsgNoBar = QStringLiteral("没有捕捉到钢筋对象，操作失败");
const QString kMsgBarLine = QStringLiteral("指引线离钢筋线太远或钢筋线不符合条件，操作失败");
const QString kMsgSpacing = QStringLiteral("点筋间距必须大于0，操作失败");

double Outer(double d) { return GetGjOuterDiameter(d); }

TGjData DotData(double d, int grade, const QString& name)
{
    TGjData data;
    InitGjData(data);
    data.gjD = d;
    data.gjClass = grade;
    data.gjCount = 1;
    data.numbering = name;
    return data;
}

// The dot object with its record, kind 1903 kept (the record writer sets the
// bar kind).
TOLines DotWithData(const TUserDefPoint& c, const TGjData& data)
{
    TOLines o{TLine(), CreateGjDotLine(c, data.gjD)};
    SetGjDataOfOlines(o, data);
    return MakeGjDotObject(o[1], data.gjD, data.numbering);
}

TUserDefPoint Centre(const QList<TUserDefPoint>& pts)
{
    double x0 = pts.first().X, x1 = x0, y0 = pts.first().Y, y1 = y0;
    for (const TUserDefPoint& p : pts) {
        x0 = std::min(x0, p.X);
        x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y);
        y1 = std::max(y1, p.Y);
    }
    return {(x0 + x1) / 2, (y0 + y1) / 2};
}

// Points at 0, s, 2s, ... (count of them) from a along the direction a→b,
// then moved so that the centre of their box is c.
QList<TUserDefPoint> RowCentredAt(const TUserDefPoint& a, const TUserDefPoint& b, double s, int count,
                                  const TUserDefPoint& c)
{
    const double L = std::hypot(b.X - a.X, b.Y - a.Y);
    const double ux = L > 0 ? (b.X - a.X) / L : 1, uy = L > 0 ? (b.Y - a.Y) / L : 0;
    QList<TUserDefPoint> pts;
    for (int i = 0; i < count; ++i)
        pts.append({a.X + ux * i * s, a.Y + uy * i * s});
    if (pts.isEmpty())
        return pts;
    const TUserDefPoint m = Centre(pts);
    for (TUserDefPoint& p : pts)
        p = {p.X + c.X - m.X, p.Y + c.Y - m.Y};
    return pts;
}

TOLines Row(const TOLinesSet& dots)
{
    TOLines row{TLine()};
    for (qsizetype i = 1; i < dots.size(); ++i)
        row.append(dots[i].mid(1));
    return row;
}

TOLinesSet Objects(const TOLines& row, double d, const QString& name)
{
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i < row.size(); ++i)
        out.append(MakeGjDotObject(row[i], d, name));
    return out;
}

TOLines NearestDot(const TUserDefPoint& p, const QString& message)
{
    TOLines o = GetActivePageNearestOlinesOfUseType(p, kGjDotKind);
    if (o.size() < 2)
        throw TarvolaError(message);
    return o;
}

void PickBarLine(const TOLines& bar, const TUserDefPoint& p, TLine& line)
{
    TPointsSet feet;
    TOLines nearest;
    GetNearestFootPointOnOlines(bar, p, feet, nearest);
    if (nearest.size() < 2)
        throw TarvolaError(kMsgBarLine);
    line = nearest[1];
}

} // namespace

TOLines MakeGjDotObject(TLine dot, double d, const QString& name)
{
    dot.LineGroupUseType = kGjDotKind;
    dot.LineColor = kDotColor;
    SetLineValue(dot, QStringLiteral("gjD="), d);
    SetLineAngleBracketText(dot, name);
    return TOLines{TLine(), dot};
}

TOLines CreateGjCornerDotOlines(const TLine& guide, double d, const QString& name)
{
    const TUserDefPoint S = GetLineStartPoint(guide), E = GetLineEndPoint(guide);
    const TOLines A = GetActivePageNearestOlinesOfUseType(S, kTendonKind);
    const TOLines B = GetActivePageNearestOlinesOfUseType(E, kTendonKind);
    if (A.size() < 2 || B.size() < 2)
        throw TarvolaError(kMsgNoBar);
    if (GetLineValue(A[1], QStringLiteral("gjType=")) != 1)
        throw TarvolaError(QStringLiteral("起点没有捕捉到钢筋对象，操作失败"));
    if (GetLineValue(B[1], QStringLiteral("gjType=")) != 1)
        throw TarvolaError(QStringLiteral("终点没有捕捉到钢筋对象，操作失败"));
    TLine la, lb;
    PickBarLine(A, S, la);
    PickBarLine(B, E, lb);
    TPointsSet x;
    GetTwoOlinesIntersectionPoints(TOLines{TLine(), la}, TOLines{TLine(), lb}, x);
    if (x.size() != 2) // x[0] is a placeholder
        throw TarvolaError(QStringLiteral("捕捉到两钢筋对象交点数不是一，操作失败"));
    const TUserDefPoint P = x[1];
    // Each bar line from the corner towards the guide's point on it.
    TLine a = GetLineFromTwoPoint(P, GetFootPointOnLine(S, la));
    TLine b = GetLineFromTwoPoint(P, GetFootPointOnLine(E, lb));
    SetLineValue(a, QStringLiteral("gjD="), GetGjDataOfOlines(A).gjD);
    SetLineValue(b, QStringLiteral("gjD="), GetGjDataOfOlines(B).gjD);
    const TLine placed = CreateCornerGjDotLine(a, b, DotData(d, 0, name));
    return MakeGjDotObject(CreateCircleLine(GetGjDotCentre(placed), Outer(d) / 2), d, name);
}

TOLines CreateGjSingleDotOlines(const TLine& guide, double d, const QString& name)
{
    const TUserDefPoint S = GetLineStartPoint(guide);
    TOLines bar;
    TLine line;
    PickGjAtPoint(S, bar, line);
    const double t = GetLengthFromStartToPoint(line, GetFootPointOnLine(S, line));
    return MakeGjDotObject(CreateGjDotBesideBar(line, isPointStandOnLine(S, line), d, t), d, name);
}

TOLinesSet CreateGjDotsOnBarOlines(const TUserDefPoint& p0, const TUserDefPoint& r1, const TUserDefPoint& r2,
                                   bool wholeLine, double d, double s, const QString& name)
{
    if (!(s > 0))
        throw TarvolaError(kMsgSpacing);
    TOLines bar;
    TLine line;
    PickGjAtPoint(p0, bar, line);
    TUserDefPoint a = r1, b = r2;
    if (wholeLine) {
        const TLine par = GetParallelLine(line, 5);
        a = GetLineStartPoint(par);
        b = GetLineEndPoint(par);
    }
    CheckSpacedCount(std::hypot(b.X - a.X, b.Y - a.Y), s, QStringLiteral("点筋"));
    return Objects(CreateGjDotsAlongLine(line, a, b, isPointStandOnLine(p0, line), d, s), d, name);
}

TOLines CreateGjReferenceDotOlines(const TUserDefPoint& s, double dx, double dy, double d, const QString& name)
{
    return DotWithData(GetMovedPoint(s, dx, dy), DotData(d, 1, name));
}

TOLinesSet CreateGjDotsBetweenDotsOlines(const TLine& guide, double d, double s, const QString& name)
{
    const TOLines a = NearestDot(GetLineStartPoint(guide), QStringLiteral("指引线起点没有捕捉到点筋对象，计算失败!"));
    const TOLines b = NearestDot(GetLineEndPoint(guide), QStringLiteral("指引线终点没有捕捉到点筋对象，计算失败!"));
    if (!(s > 0))
        throw TarvolaError(kMsgSpacing);
    const TUserDefPoint c1 = GetGjDotCentre(a[1]), c2 = GetGjDotCentre(b[1]);
    const double L = std::hypot(c2.X - c1.X, c2.Y - c1.Y);
    CheckSpacedCount(L, s, QStringLiteral("点筋"));
    const int n = int(std::trunc(L / s));
    const int count = std::fabs(n * s - L) < 0.001 ? n - 1 : n;
    if (count < 1)
        throw TarvolaError(QStringLiteral("两点筋之间的距离不足一个点筋间距，操作失败"));
    TOLinesSet out{TOLines()};
    for (const TUserDefPoint& p : RowCentredAt(c1, c2, s, count, {(c1.X + c2.X) / 2, (c1.Y + c2.Y) / 2}))
        out.append(MakeGjDotObject(CreateGjDotLine(p, d), d, name));
    return out;
}

TOLines ChangeGjDotOlines(const TOLines& dot, double d, int grade, const QString& name)
{
    if (dot.size() < 2)
        throw TarvolaError(QStringLiteral("没有点筋对象，操作失败"));
    TGjData data = GetGjDataOfOlines(dot);
    data.gjD = d;
    data.gjClass = grade;
    data.numbering = name;
    data.gjCount = 1;
    TOLines o = dot;
    const TLine circle = CreateCircleLine(GetGjDotCentre(dot[1]), d / 2);
    o[1].Points[0] = circle.Points[0];
    o[1].Points[1] = circle.Points[1];
    o[1].po = circle.po;
    o[1].r = circle.r;
    SetGjDataOfOlines(o, data);
    return MakeGjDotObject(o[1], d, name);
}

TOLines GetGjDotsOnSecMarkBaseLine(const TOLines& mark, const TOLinesSet& dots)
{
    const TLine base = GetSecGjMarkBaseLine(mark);
    TOLines on{TLine()};
    const TOLines merged = MergeOlinesSetToOlines(GetOlinesSetOfUseType(kGjDotKind, dots));
    for (qsizetype i = 1; i < merged.size(); ++i)
        if (IsPointOnLineOrArc(GetGjDotCentre(merged[i]), base))
            on.append(merged[i]);
    // Along the base line from its start.
    const TUserDefPoint s = GetLineStartPoint(base);
    std::stable_sort(on.begin() + 1, on.end(), [&s](const TLine& a, const TLine& b) {
        const TUserDefPoint ca = GetGjDotCentre(a), cb = GetGjDotCentre(b);
        return std::hypot(ca.X - s.X, ca.Y - s.Y) < std::hypot(cb.X - s.X, cb.Y - s.Y);
    });
    return on;
}

TGjSecMarkLayout RebuildGjSecMark(const TOLines& mark, const TOLinesSet& dots, const TGjSecMarkRebuildInput& in,
                                  double fontSize)
{
    if (mark.size() < 3)
        throw TarvolaError(QStringLiteral("点筋标注对象不完整，操作失败"));
    if (in.count < 1)
        throw TarvolaError(QStringLiteral("点筋数量必须大于0，操作失败"));
    if (in.count > kMaxSpacedItems)
        throw TarvolaError(QStringLiteral("点筋数量不能超过%1个，操作失败").arg(kMaxSpacedItems));
    if (in.count == 1 && !in.keepSpacing)
        throw TarvolaError(QStringLiteral("点筋数量为1时请勾选“间距不变”并给出间距，操作失败"));
    const TLine base = GetSecGjMarkBaseLine(mark);
    const double spacing = in.keepSpacing ? in.spacing : GetLineLength(base) / (in.count - 1);
    if (in.count > 1 && !(spacing > 0))
        throw TarvolaError(kMsgSpacing);
    TGjSecMarkLayout out;
    out.oldDots = GetGjDotsOnSecMarkBaseLine(mark, dots);
    QList<TUserDefPoint> old;
    for (qsizetype i = 1; i < out.oldDots.size(); ++i)
        old.append(GetGjDotCentre(out.oldDots[i]));
    const TUserDefPoint C = old.isEmpty() ? GetLineMiddlePoint(base) : Centre(old);
    const TGjData data = DotData(in.d, in.grade, in.name);
    for (const TUserDefPoint& p : RowCentredAt(GetLineStartPoint(base), GetLineEndPoint(base), spacing, in.count, C))
        out.dots.append(DotWithData(p, data));
    const double angle = in.tag == 1 ? 360 - in.angle : in.tag == 2 ? 180 - in.angle : in.angle;
    out.mark =
        CreateGjDotRowMarkOlines(MeasuringCanvas(), Row(out.dots), in.trapezoid ? 1 : 0, angle, in.height, fontSize);
    return out;
}

TGjSecMarkLayout RelayGjSecMarkDots(const TOLines& mark, const TOLinesSet& dots, double fontSize)
{
    if (mark.size() < 3)
        throw TarvolaError(QStringLiteral("点筋标注对象不完整，操作失败"));
    TSecGjMarkData data = GetSecGjMarkDataOfOlines(mark);
    if (!(data.segL > 0))
        throw TarvolaError(QStringLiteral("点筋标注的点筋间距不大于0，不能重新布置点筋"));
    TGjSecMarkLayout out;
    out.oldDots = GetGjDotsOnSecMarkBaseLine(mark, dots);
    if (out.oldDots.size() > 1)
        data.secGjName = GetLineAngleBracketText(out.oldDots[1]);
    CheckSpacedCount(data.len, data.segL, QStringLiteral("点筋"));
    const int count = int(std::lround(data.len / data.segL));
    const TGjData gd = DotData(data.gjSecD, int(data.gjClass), data.secGjName);
    const TUserDefPoint a = GetLineStartPoint(data.baseline), b = GetLineEndPoint(data.baseline);
    for (const TUserDefPoint& p : RowCentredAt(a, b, data.segL, count + 1, GetLineMiddlePoint(data.baseline)))
        out.dots.append(DotWithData(p, gd));
    out.mark =
        CreateGjDotRowMarkOlines(MeasuringCanvas(), Row(out.dots), data.MarkType, data.angle, data.height, fontSize);
    data.SecGjCount = count + 1;
    SetSecGjMarkDataOfOlines(out.mark, data);
    SetLineValue(out.mark[1], QStringLiteral("modified="), 0);
    return out;
}

void ModifyGjSecMarkOlines(const TOLines& secGjMarkOlines, double fontSize)
{
    const TPageStoreRollback keepPage;
    const TGjSecMarkLayout l = RelayGjSecMarkDots(secGjMarkOlines, GetMylinesOlinesSetOfUseType(kGjDotKind), fontSize);
    for (qsizetype i = 1; i < l.oldDots.size(); ++i)
        DeleteMylinesOlinesOfLine(l.oldDots[i]);
    for (qsizetype i = 1; i < l.dots.size(); ++i)
        AppendOlinesToMylines(l.dots[i]);
    DeleteMylinesOlinesOfLine(secGjMarkOlines[1]);
    AppendOlinesToMylines(l.mark);
}

void ModifyGjSecMarkOlinesInOlinesSet(const TOLines& secGjMarkOlines, TOLinesSet& PageOlinesSet, double fontSize)
{
    const TGjSecMarkLayout l = RelayGjSecMarkDots(secGjMarkOlines, PageOlinesSet, fontSize);
    for (qsizetype i = 1; i < l.oldDots.size(); ++i)
        DeleteOlinesOfLineFromSet(l.oldDots[i], PageOlinesSet);
    for (qsizetype i = 1; i < l.dots.size(); ++i)
        AppendOlinesToSet(l.dots[i], PageOlinesSet);
    DeleteOlinesOfLineFromSet(secGjMarkOlines[1], PageOlinesSet);
    AppendOlinesToSet(l.mark, PageOlinesSet);
}

TOLinesSet CreateParallelGjDotLayers(const TOLines& source, bool clearSpacing, double distance, double d, int grade,
                                     int layers)
{
    if (source.size() < 3)
        throw TarvolaError(QStringLiteral("标注线上的点筋少于两个，操作失败"));
    TGjData data = GetGjDataOfOlines(TOLines{TLine(), source[1]});
    const double oldD = GetGjDotDiameter(source[1]);
    const double spacing = clearSpacing ? Outer(oldD) / 2 + Outer(d) / 2 + distance : distance;
    data.gjD = d;
    data.gjClass = grade;
    data.gjCount = 1;
    data.numbering = GetLineAngleBracketText(source[1]);
    const TUserDefPoint first = GetGjDotCentre(source[1]);
    const TLine ref = GetLineFromTwoPoint(first, GetGjDotCentre(source.last()));
    TOLinesSet out{TOLines()};
    for (int i = 1; i <= layers; ++i) {
        const TUserDefPoint s = GetLineStartPoint(GetParallelLine(ref, i * spacing));
        for (qsizetype k = 1; k < source.size(); ++k) {
            const TUserDefPoint c = GetGjDotCentre(source[k]);
            out.append(DotWithData({c.X + s.X - first.X, c.Y + s.Y - first.Y}, data));
        }
    }
    return out;
}
