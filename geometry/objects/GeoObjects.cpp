#include "objects/GeoObjects.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {
// Element 0 first when the array is still empty.
template <typename A>
void EnsureHeader(A& a)
{
    if (a.isEmpty())
        a.append(typename A::value_type{});
}

TLine Edge(const TUserDefPoint& a, const TUserDefPoint& b) { return GetLineFromTwoPoint(a, b); }
} // namespace

void AppendLine3DToOlines(TOLines& o, const TLine& line)
{
    const auto& a = line.Points[0];
    const auto& b = line.Points[1];
    if (std::abs(a.X - b.X) <= 1e-4 && std::abs(a.Y - b.Y) <= 1e-4 && std::abs(a.Z - b.Z) <= 1e-4)
        return;
    AppendLineToOlines(o, line);
}

TOLines CreateOlinesFromLine(const TLine& line) { return TOLines{TLine{}, line}; }

void AppendOlinesLinesToOlines(const TOLines& o, TOLines& target) { AppendOlinesToOlines(target, o); }

void AppendOlinesSetToOlines(const TOLinesSet& s, TOLines& o)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        AppendOlinesToOlines(o, s[i]);
}

TOLines MergeOlinesSetToOlines(const TOLinesSet& s)
{
    TOLines out;
    for (qsizetype i = 1; i < s.size(); ++i)
        for (qsizetype j = 1; j < s[i].size(); ++j)
            AppendLineToOlinesKeepZero(out, s[i][j]);
    return out;
}

TOLines CopyOlinesLineRange(const TOLines& o, int a, int b)
{
    TOLines out;
    for (int i = std::max(a, 1); i <= b && i < o.size(); ++i)
        AppendLineToOlinesKeepZero(out, o[i]);
    return out;
}

TOLines GetOlinesWithLineInserted(const TOLines& o, const TLine& line, int k)
{
    const int n = int(High(o));
    TOLines out;
    for (int i = 1; i <= n; ++i) {
        if (i == k)
            AppendLineToOlinesKeepZero(out, line);
        AppendLineToOlinesKeepZero(out, o[i]);
    }
    return out;
}

void InsertLineIntoOlines(TOLines& o, const TLine& line, int k)
{
    if (k < 1 || k > High(o))
        return;
    o = GetOlinesWithLineInserted(o, line, k);
}

void DeleteOlinesLine(TOLines& o, int k)
{
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (i != k)
            AppendLineToOlinesKeepZero(out, o[i]);
    o = out;
}

TLine GetOlinesLastLine(const TOLines& o) { return o.isEmpty() ? TLine{} : o.last(); }

TUserDefPoint GetOlinesStartPoint(const TOLines& o) { return o.size() > 1 ? GetLineStartPoint(o[1]) : TUserDefPoint{}; }

TUserDefPoint GetOlinesEndPoint(const TOLines& o) { return o.size() > 1 ? GetLineEndPoint(o.last()) : TUserDefPoint{}; }

TOLines SetOlinesTag1(int value, TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].tag1 = value;
    return o;
}

TOLines SetOlinesTag2(int value, TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].tag2 = value;
    return o;
}

TOLines SetOlinesGroupNumber(int value, TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupXh = value;
    return o;
}

void AppendOlinesToSet(const TOLines& o, TOLinesSet& s)
{
    if (o.isEmpty())
        return;
    AppendOlinesToSetKeepEmpty(o, s);
}

void AppendOlinesToSetKeepEmpty(const TOLines& o, TOLinesSet& s)
{
    EnsureHeader(s);
    s.append(o);
}

void AppendLineAsOlinesToSet(const TLine& line, TOLinesSet& s)
{
    AppendOlinesToSetKeepEmpty(CreateOlinesFromLine(line), s);
}

void AppendOlinesLinesAsOlinesToSet(const TOLines& o, TOLinesSet& s)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        AppendLineAsOlinesToSet(o[i], s);
}

void AppendOlinesSetToSet(const TOLinesSet& source, TOLinesSet& target)
{
    if (target.isEmpty()) {
        target = source;
        return;
    }
    for (qsizetype i = 1; i < source.size(); ++i)
        AppendOlinesToSet(source[i], target);
}

namespace {
// GetLineLimit's body, which the loops below may take inline (the exported
// function itself cannot be).
TOlinesLimit LineLimit(const TLine& line)
{
    TOlinesLimit lim;
    auto take = [&lim](const TUserDefPoint& p) { lim.Include({p.X, p.Y, p.X, p.Y}); };
    const TUserDefPoint s = GetLineStartPoint(line);
    const TUserDefPoint e = GetLineEndPoint(line);
    if (!(std::fabs(line.r) >= 1e-7)) { // !IsCurvedLine(line)
        take(s);
        take(e);
        return lim;
    }
    const double r = std::abs(line.r);
    const TUserDefPoint c = line.po;
    if (IsCircleLine(line))
        return {c.X - r, c.Y - r, c.X + r, c.Y + r};
    take(s);
    take(e);
    for (const TUserDefPoint& q : {TUserDefPoint{c.X - r, c.Y}, TUserDefPoint{c.X, c.Y + r},
                                   TUserDefPoint{c.X + r, c.Y}, TUserDefPoint{c.X, c.Y - r}})
        if (IsPointOnLineOrArc(q, line))
            take(q);
    return lim;
}

} // namespace

TOlinesLimit GetLineLimit(const TLine& line) { return LineLimit(line); }

TOlinesLimit GetOlinesLimit(const TOLines& o)
{
    TOlinesLimit lim;
    for (qsizetype i = 1; i < o.size(); ++i)
        lim.Include(LineLimit(o[i]));
    return lim;
}

TOlinesLimit GetOlinesVisibleLimit(const TOLines& o)
{
    TOlinesLimit lim;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].tag1 != 999 && !o[i].lsDeleted)
            lim.Include(LineLimit(o[i]));
    return lim;
}

TOlinesLimit GetOlinesSetVisibleLimit(const TOLinesSet& s)
{
    TOlinesLimit lim;
    for (qsizetype i = 1; i < s.size(); ++i)
        lim.Include(GetOlinesVisibleLimit(s[i]));
    return lim;
}

TUserDefPoint GetOlinesBottomLeftPoint(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return {l.MinX, l.MinY};
}

TUserDefPoint GetOlinesTopLeftPoint(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return {l.MinX, l.MaxY};
}

TUserDefPoint GetOlinesTopRightPoint(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return {l.MaxX, l.MaxY};
}

TUserDefPoint GetOlinesBottomRightPoint(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return {l.MaxX, l.MinY};
}

TLine GetOlinesBottomLine(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return Edge({l.MinX, l.MinY}, {l.MaxX, l.MinY});
}

TLine GetOlinesTopLine(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return Edge({l.MinX, l.MaxY}, {l.MaxX, l.MaxY});
}

TLine GetOlinesLeftLine(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return Edge({l.MinX, l.MinY}, {l.MinX, l.MaxY});
}

TLine GetOlinesRightLine(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return Edge({l.MaxX, l.MinY}, {l.MaxX, l.MaxY});
}

TUserDefPoint GetOlinesLeftMidPoint(const TOLines& o) { return GetLineMiddlePoint(GetOlinesLeftLine(o)); }

TUserDefPoint GetOlinesBottomMidPoint(const TOLines& o) { return GetLineMiddlePoint(GetOlinesBottomLine(o)); }

TUserDefPoint GetOlinesTopMidPoint(const TOLines& o) { return GetLineMiddlePoint(GetOlinesTopLine(o)); }

TUserDefPoint GetOlinesCenterPoint(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return {(l.MinX + l.MaxX) / 2, (l.MinY + l.MaxY) / 2};
}

TUserDefPoint GetOlinesSetCenterPoint(const TOLinesSet& s)
{
    TOlinesLimit l;
    for (qsizetype i = 1; i < s.size(); ++i)
        l.Include(GetOlinesLimit(s[i]));
    return {(l.MinX + l.MaxX) / 2, (l.MinY + l.MaxY) / 2};
}

TLine GetOlinesSetBottomLine(const TOLinesSet& s) { return GetOlinesBottomLine(MergeOlinesSetLines(s)); }

TLine GetOlinesSetTopLine(const TOLinesSet& s) { return GetOlinesTopLine(MergeOlinesSetLines(s)); }

TUserDefPoint GetOlinesSetBottomLeftPoint(const TOLinesSet& s)
{
    return GetOlinesBottomLeftPoint(MergeOlinesSetToOlines(s));
}

TLine GetOlinesVerMiddleLine(const TOLines& o) { return GetVerMiddleLineOfLimit(GetOlinesLimit(o)); }

TLine GetVerMiddleLineOfLimit(const TOlinesLimit& l)
{
    // The middles of the bottom and top lines of the extent.
    const TUserDefPoint b = GetLineMiddlePoint(Edge({l.MinX, l.MinY}, {l.MaxX, l.MinY}));
    const TUserDefPoint t = GetLineMiddlePoint(Edge({l.MinX, l.MaxY}, {l.MaxX, l.MaxY}));
    if (IsSamePoint(b, t))
        return GetVerticalLineOfPoint(b, 5);
    return GetLineFromTwoPoint(b, t);
}

TLine GetOlinesCenterHorLine(const TOLines& o)
{
    return GetLineFromTwoPoint(GetLineMiddlePoint(GetOlinesLeftLine(o)), GetLineMiddlePoint(GetOlinesRightLine(o)));
}

TUserDefPoint GetOlinesNearestEndPoint(const TOLines& o, const TUserDefPoint& p)
{
    TUserDefPoint best;
    double bestD = 0;
    bool found = false;
    for (qsizetype i = 1; i < o.size(); ++i) {
        for (const TUserDefPoint& q : {GetLineStartPoint(o[i]), GetLineEndPoint(o[i])}) {
            const double d = GetDistanceOfTwoPoint(p, q);
            if (!found || d < bestD) {
                best = q;
                bestD = d;
                found = true;
            }
        }
    }
    return best;
}

TOLines MoveOlinesByOffset(const TOLines& o, double dx, double dy)
{
    TOLines out = o;
    if (out.isEmpty())
        return out;
    out[0] = TLine{};
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i] = MoveLineByOffset(out[i], dx, dy);
    return out;
}

TOLinesSet MoveOlinesSetByOffset(TOLinesSet& s, double dx, double dy)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        s[i] = MoveOlinesByOffset(s[i], dx, dy);
    return s;
}

TOLinesSet MoveOlinesSet(TOLinesSet& s, const TUserDefPoint& from, const TUserDefPoint& to)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        s[i] = MoveOlines(s[i], from, to);
    return s;
}

TLine MoveLineToOlinesBottomMid(const TLine& line, const TOLines& o)
{
    return MoveLineFromPointToPoint(line, GetLineMiddlePoint(line), GetOlinesBottomMidPoint(o));
}

TOLines GetLineBreakSymbolOlines(const TLine& line, double s)
{
    const TUserDefPoint m = GetLineMiddlePoint(line);
    const TUserDefPoint a = GetLineStartPoint(line);
    const TUserDefPoint b = GetLineEndPoint(line);
    const TUserDefPoint q1{m.X, m.Y - s / 3}, q2{m.X - s, m.Y}, q3{m.X + s, m.Y}, q4{m.X, m.Y + s / 3};
    TOLines out;
    for (const auto& [p, q] :
         {std::pair{a, q1}, std::pair{q1, q2}, std::pair{q2, q3}, std::pair{q3, q4}, std::pair{q4, b}})
        AppendLineToOlinesKeepZero(out, GetLineFromTwoPoint(p, q));
    return out;
}

QList<double> GetOlinesStartXSteps(const TOLines& o)
{
    QList<double> steps;
    const qsizetype n = High(o);
    if (n < 1)
        return steps;
    steps.append(0);
    for (qsizetype i = 1; i < n; ++i)
        steps.append(o[i + 1].Points[0].X - o[i].Points[0].X);
    return steps;
}

TLine GetLineFromPropertyText(const QString& text)
{
    TLine probe;
    probe.lineStr = text;
    TLine line = GetLineFromTwoPoint({GetLineValue(probe, "x1="), GetLineValue(probe, "y1=")},
                                     {GetLineValue(probe, "x2="), GetLineValue(probe, "y2=")});
    line.po = {GetLineValue(probe, "pox="), GetLineValue(probe, "poy=")};
    line.r = GetLineValue(probe, "r=");
    return line;
}
