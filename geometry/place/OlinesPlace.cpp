#include "place/OlinesPlace.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "kernel/TextObjects.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

TOLines MergedSet(const TOLinesSet& s) { return MergeOlinesSetToOlines(s); }

TOLinesSet MovedSet(const TOLinesSet& s, const TUserDefPoint& from, const TUserDefPoint& to)
{
    TOLinesSet copy = s;
    return MoveOlinesSet(copy, from, to);
}

TOLines Turned(TOLines o, const TUserDefPoint& c, double angle) { return RotateOlinesAboutPoint(c, o, angle); }

// The point at the offset along an edge.
TUserDefPoint AtOffset(const TLine& edge, double offset) { return GetPointOfLineAtLength(edge, offset); }

TUserDefPoint Shifted(const TUserDefPoint& p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }

// The rectangle of the shown page with the perpendicular foot nearest to the
// point; empty when none has a foot.
TOLines NearestRectangleOfPage(const TUserDefPoint& p) { return GetMylinesNearestOlinesOfUseType(p, kRectangleKind); }

} // namespace

// ---- moving by edges and corners -------------------------------------------------------

TOLines MoveOlinesRightByWidth(const TOLines& o, double gap)
{
    const TLine top = GetOlinesTopLine(o);
    return MoveOlines(o, GetLineStartPoint(top), Shifted(GetLineEndPoint(top), gap, 0));
}

TOLinesSet MoveOlinesSetRightByWidth(const TOLinesSet& s, double gap)
{
    const TLine top = GetOlinesSetTopLine(s);
    return MovedSet(s, GetLineStartPoint(top), Shifted(GetLineEndPoint(top), gap, 0));
}

TOLines AlignOlinesTopCenterTo(const TOLines& o, const TOLines& other)
{
    return MoveOlines(o, GetOlinesTopMidPoint(o), GetOlinesTopMidPoint(other));
}

TOLines AlignOlinesLeftMiddleTo(const TOLines& o, const TOLines& other)
{
    return MoveOlines(o, GetOlinesLeftMidPoint(o), GetOlinesLeftMidPoint(other));
}

TOLinesSet MoveOlinesSetLeftMiddleToLine(const TOLinesSet& s, const TLine& line)
{
    return MovedSet(s, GetOlinesLeftMidPoint(MergedSet(s)), GetLineMiddlePoint(line));
}

TOLinesSet MoveOlinesSetLeftMiddlesToPoints(const TOLinesSet& s, const TPointsSet& points)
{
    TOLinesSet out = s;
    for (qsizetype i = 1; i < out.size() && i < points.size(); ++i)
        out[i] = MoveOlines(s[i], GetOlinesLeftMidPoint(s[i]), points[i]);
    return out;
}

TOLinesSet AlignOlinesSetLeft(const TOLinesSet& s)
{
    const double left = GetOlinesBottomLeftPoint(MergedSet(s)).X;
    TOLinesSet out = s;
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i] = MoveOlinesByOffset(s[i], left - GetOlinesBottomLeftPoint(s[i]).X, 0);
    return out;
}

TOLinesSet AlignOlinesSetBottomToLine(const TOLinesSet& s, const TLine& line)
{
    const double y = GetLineStartPoint(line).Y;
    TOLinesSet out = s;
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i] = MoveOlinesByOffset(s[i], 0, y - GetOlinesBottomLeftPoint(s[i]).Y);
    return out;
}

TOLinesSet ArrangeOlinesSetInRow(const TOLinesSet& s, double gap)
{
    TOLinesSet out = s;
    if (out.size() < 2)
        return out;
    out[1] = MoveOlines(s[1], GetOlinesTopLeftPoint(s[1]), GetOlinesTopLeftPoint(MergedSet(s)));
    for (qsizetype i = 2; i < out.size(); ++i)
        out[i] = MoveOlines(s[i], GetOlinesTopLeftPoint(s[i]), Shifted(GetOlinesTopRightPoint(out[i - 1]), gap, 0));
    return out;
}

TPointsSet MovePoints(const TPointsSet& points, const TUserDefPoint& from, const TUserDefPoint& to)
{
    TPointsSet out = points;
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i] = Shifted(points[i], to.X - from.X, to.Y - from.Y);
    return out;
}

// ---- aligning and placing ------------------------------------------------------------------

void AlignOlinesToOlines(const TOLines& a, const TOLines& b, int type, double offA, double offB, TOLines& result)
{
    if (offA < 0) {
        offA = GetLineLength(GetOlinesTopLine(a)) / 2;
        offB = GetLineLength(GetOlinesTopLine(b)) / 2;
    }
    switch (type) {
    case 0: result = MoveOlines(a, AtOffset(GetOlinesBottomLine(a), offA), AtOffset(GetOlinesTopLine(b), offB)); break;
    case 1: result = MoveOlines(a, AtOffset(GetOlinesTopLine(a), offA), AtOffset(GetOlinesBottomLine(b), offB)); break;
    case 2:
        result = MoveOlines(a, AtOffset(GetOlinesCenterHorLine(a), offA), AtOffset(GetOlinesCenterHorLine(b), offB));
        break;
    case 3: result = MoveOlines(a, GetOlinesTopMidPoint(a), GetOlinesBottomMidPoint(b)); break;
    case 4: result = MoveOlines(a, GetOlinesBottomMidPoint(a), GetOlinesTopMidPoint(b)); break;
    default: break;
    }
}

void PlaceOlinesOnNearestRectangle(const TOLines& o, int type, double gap, TOLines& result)
{
    const TOLines rectangle = NearestRectangleOfPage(GetOlinesCenterPoint(o));
    if (rectangle.size() < 2) {
        result = o;
        return;
    }
    PlaceOlinesOnRectangleOlines(o, rectangle, type, gap, result);
}

void PlaceOlinesOnRectangleOlines(const TOLines& o, const TOLines& rectangle, int type, double gap, TOLines& result)
{
    const TUserDefPoint bl = GetOlinesBottomLeftPoint(o), br = GetOlinesBottomRightPoint(o);
    const TUserDefPoint top = GetOlinesTopLeftPoint(rectangle), right = GetOlinesTopRightPoint(rectangle);
    switch (type) {
    case 1: result = MoveOlines(o, bl, {bl.X, top.Y + gap}); break;
    case 2: result = MoveOlines(o, bl, {bl.X, top.Y - gap}); break;
    case 3: result = MoveOlines(o, bl, {top.X - gap, bl.Y}); break;
    case 4: result = MoveOlines(o, br, {right.X + gap, br.Y}); break;
    default: break;
    }
}

TOLinesSet PlaceOlinesSetOnNearestRectangle(const TOLinesSet& s, int type, double gap)
{
    const double bottom = GetOlinesBottomLeftPoint(MergedSet(s)).Y;
    TOLinesSet out = s;
    for (qsizetype i = 1; i < out.size(); ++i)
        PlaceOlinesOnNearestRectangle(s[i], type, gap + GetOlinesBottomLeftPoint(s[i]).Y - bottom, out[i]);
    return out;
}

TOLines PlaceOlinesOnLine(const TOLines& o, const TLine& line, int type)
{
    const TLine c = GetOlinesCenterHorLine(o);
    switch (type) {
    case 1: {
        const TUserDefPoint m = GetLineMiddlePoint(line);
        return Turned(MoveOlines(o, GetLineMiddlePoint(c), m), m, GetLineAngle(line));
    }
    case 2: {
        const TUserDefPoint s = GetLineStartPoint(line);
        return Turned(MoveOlines(o, GetLineStartPoint(c), s), s, GetLineAngle(line));
    }
    case 3: {
        const TUserDefPoint e = GetLineEndPoint(line);
        const double angle = GetLineAngle(GetReverseLine(line)) - GetLineAngle(GetReverseLine(c));
        return Turned(MoveOlines(o, GetLineEndPoint(c), e), e, angle);
    }
    default: return o;
    }
}

TOLines MoveOlinesFromLineToLine(const TOLines& o, const TLine& target, const TLine& reference, int type)
{
    TUserDefPoint to;
    switch (type) {
    case 1: to = GetLineStartPoint(target); break;
    case 2: to = GetLineMiddlePoint(target); break;
    case 3: to = GetLineEndPoint(target); break;
    default: return o;
    }
    return Turned(MoveOlines(o, GetLineStartPoint(reference), to), to, GetLineAngle(target) - GetLineAngle(reference));
}

TOLines CreateTextOlinesAboveOlines(const TOLines& o, const QString& text, double gap, double textHeight)
{
    const TLine above = GetParallelLine(GetOlinesTopLine(o), gap);
    const TOLines t = CreateTextOlinesAtLineMiddle(above, text, textHeight);
    return MoveOlines(t, GetOlinesTopMidPoint(t), GetLineMiddlePoint(above));
}

// ---- arrays ----------------------------------------------------------------------------------

TOLinesSet ArrayOlinesAlongLine(const TOLines& o, const TLine& line)
{
    const double s = GetLineValue(line, QStringLiteral("SegDis="));
    if (!(s > 0))
        throw TarvolaError(QStringLiteral("阵列间距(SegDis=)必须大于0！"));
    const double length = GetLineLength(line);
    const int n = int(std::trunc(length / s));
    const TUserDefPoint start = GetLineStartPoint(line);
    const bool hasDirection = length > 1e-12;
    const double ux = hasDirection ? (GetLineEndPoint(line).X - start.X) / length : 1;
    const double uy = hasDirection ? (GetLineEndPoint(line).Y - start.Y) / length : 0;
    const TOLines first = MoveOlines(o, GetOlinesBottomLeftPoint(o), start);
    TOLinesSet row;
    for (int k = 0; k <= n; ++k)
        AppendOlinesToSet(MoveOlinesByOffset(first, ux * s * k, uy * s * k), row);
    // Centred along the line: the extent of the row measured along the line
    // gets its middle on the line's middle (for a line running to the right,
    // the midpoint of the row's bottom edge on that of the line).
    const TOlinesLimit box = GetOlinesLimit(MergedSet(row));
    double lo = 1e300, hi = -1e300;
    for (const TUserDefPoint c : {TUserDefPoint{box.MinX, box.MinY}, TUserDefPoint{box.MaxX, box.MinY},
                                  TUserDefPoint{box.MinX, box.MaxY}, TUserDefPoint{box.MaxX, box.MaxY}}) {
        const double t = (c.X - start.X) * ux + (c.Y - start.Y) * uy;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    const double shift = length / 2 - (lo + hi) / 2;
    return MoveOlinesSetByOffset(row, ux * shift, uy * shift);
}

TOLines ArrayVerticalLinesAlongLine(const TLine& line, bool nearest, double spacing, double length)
{
    if (!(spacing > 0))
        throw TarvolaError(QStringLiteral("立杆间距必须大于0！"));
    const double l = GetLineLength(line);
    const double ratio = l / spacing;
    const int n = int(nearest ? RoundHalfEven(ratio) : std::trunc(ratio));
    const double d = (spacing * n - l) / 2;
    const TLine fitted = ExtendLine(line, d, d);
    const TUserDefPoint start = GetLineStartPoint(fitted);
    const double ux = l > 0 ? (GetLineEndPoint(line).X - GetLineStartPoint(line).X) / l : 1;
    const double uy = l > 0 ? (GetLineEndPoint(line).Y - GetLineStartPoint(line).Y) / l : 0;
    TOLines out;
    for (int k = 0; k <= n; ++k) {
        const TUserDefPoint p = Shifted(start, ux * spacing * k, uy * spacing * k);
        AppendLineToOlines(out, GetLineFromTwoPoint(p, {p.X, p.Y - length}));
    }
    return out;
}

TOLines SnapOlinesLineSpacing(const TOLines& o)
{
    TOLines copy = o;
    const TOLines lines = GetArrangedOlinesFromLeft(copy);
    TOLines out;
    if (lines.size() < 2)
        return out;
    TLine previous = lines[1];
    if (GetLineStartPoint(previous).Y < GetLineEndPoint(previous).Y)
        previous = GetReverseLine(previous);
    AppendLineToOlinesKeepZero(out, previous);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        double g = GetLineStartPoint(lines[i]).X - GetLineStartPoint(lines[i - 1]).X;
        if (g <= 0.45)
            g = 0.3;
        else if (g <= 0.75)
            g = 0.6;
        else if (g < 0.89999)
            g = 0.9;
        // Each line the snapped gap to the right of the one before it, so
        // that the lines keep their order from left to right.
        previous = MoveLineByOffset(previous, g, 0);
        AppendLineToOlinesKeepZero(out, previous);
    }
    return out;
}

TOLines StretchOlinesRightOfMiddle(TOLines& o, double distance)
{
    const double middle = GetOlinesTopMidPoint(o).X;
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine& l = o[i];
        if (GetLineStartPoint(l).X > GetLineEndPoint(l).X)
            l = GetReverseLine(l);
        for (int end = 0; end < 2; ++end)
            if (l.Points[end].X > middle)
                l.Points[end].X += distance;
        if (IsCurvedLine(l) && GetLineEndPoint(l).X > middle && GetLineStartPoint(l).X > middle)
            l.po.X += distance;
    }
    return o;
}
