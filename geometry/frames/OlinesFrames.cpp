#include "frames/OlinesFrames.h"

#include "kernel/ArcShapes.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "select/OlinesSelect.h"

#include <functional>
#include <utility>

namespace {

bool CrossesOlines(const TLine& line, const TOLines& o)
{
    TPointsSet points;
    GetLineOlinesCrossPoints(line, o, points);
    return points.size() > 1;
}

bool IsFrameEdge(const TLine& line, const TOLines& edges)
{
    for (qsizetype e = 1; e < edges.size(); ++e)
        if (IsGeometricSameLine(line, edges[e]))
            return true;
    return false;
}

// An edge crossed by the line at a point that is not one of the line's ends.
bool CrossesEdgeInside(const TLine& line, const TOLines& edges)
{
    for (qsizetype e = 1; e < edges.size(); ++e) {
        TPointsSet p = GetLinesIntersectionPoints(edges[e], line);
        p = RemovePointFromPoints(p, GetLineStartPoint(line));
        p = RemovePointFromPoints(p, GetLineEndPoint(line));
        if (p.size() > 1)
            return true;
    }
    return false;
}

// The part of the line inside the box of rect: the line itself when inside,
// else the piece between its two crossings with rect's lines, or from its end
// inside to its one crossing; false for none or more than two crossings.
bool ClipLineToBox(const TLine& line, const TOLines& rect, TLine& part)
{
    if (IsLineInRect(line, rect)) {
        part = line;
        return true;
    }
    TPointsSet p;
    GetLineOlinesCrossPoints(line, rect, p);
    const qsizetype n = p.size() - 1;
    // Two crossings in their order along the line, so that an arc keeps its
    // own sweep and a line its direction.
    if (n == 2 && GetLengthFromStartToPoint(line, p[2]) < GetLengthFromStartToPoint(line, p[1]))
        std::swap(p[1], p[2]);
    if (n == 2)
        part = SetLineEnds(line, p[1], p[2]);
    else if (n == 1 && IsPointInRect(GetLineStartPoint(line), rect))
        part = SetLineEnds(line, GetLineStartPoint(line), p[1]);
    else if (n == 1)
        part = SetLineEnds(line, p[1], GetLineEndPoint(line));
    return n == 1 || n == 2;
}

TLine WithIndex(TLine line, int index)
{
    line.ControlValue = index;
    return line;
}

TOLinesSet InFrame(const TOLines& frame, const TOLinesSet& s)
{
    TOLinesSet out;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (IsOlinesInFrame(s[i], frame, false))
            AppendOlinesToSet(s[i], out);
    return out;
}

// Candidates of the shown page kept when wholly inside the frame of o.
TOLinesSet CandidatesInFrameOf(const TOLines& o, const std::function<TOLinesSet()>& candidates)
{
    const TOLines frame = GetEnclosingFrameOlines(o);
    if (frame.size() < 2)
        return {};
    return InFrame(frame, candidates());
}

TOLinesSet GroupLinesByBand(TOLines& o, bool (*isBandLine)(const TLine&))
{
    TOLinesSet out;
    qsizetype i = 1;
    while (i < o.size()) {
        if (!isBandLine(o[i])) {
            ++i;
            continue;
        }
        TOLines band = GetLineBandOlines(ExtendLine(o[i], 1000, 1000), 0.1);
        const TOLines row = ExtractOlinesLinesInRect(band, o);
        if (row.size() < 2)
            break;
        AppendOlinesToSet(row, out);
        i = 1;
    }
    return out;
}

} // namespace

// ---- inclusion and the enclosing frame -------------------------------------------------

bool IsOlinesInFrame(const TOLines& o, const TOLines& frame, bool anyLine)
{
    if (o.size() < 2)
        return false;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const bool inside = IsLineInRect(o[i], frame);
        if (anyLine && (inside || CrossesOlines(o[i], frame)))
            return true;
        if (!anyLine && !inside)
            return false;
    }
    return !anyLine;
}

TOLines GetEnclosingFrameOlines(const TOLines& o)
{
    TOLinesSet candidates = GetMylinesOlinesSetOfUseType(kRectangleKind);
    AppendOlinesSetToSet(GetMylinesOlinesSetOfUseType(kObjectSelectorKind), candidates);
    const TUserDefPoint top = GetOlinesTopMidPoint(o), bottom = GetOlinesBottomMidPoint(o);
    TOLines best;
    double bestSum = 1e20;
    for (qsizetype i = 1; i < candidates.size(); ++i) {
        const TOLines& f = candidates[i];
        if (!IsOlinesInFrame(o, f, false))
            continue;
        const double sum = GetDistanceOfTwoPoint(GetOlinesTopMidPoint(f), top) +
                           GetDistanceOfTwoPoint(GetOlinesBottomMidPoint(f), bottom);
        if (sum < bestSum) {
            bestSum = sum;
            best = f;
        }
    }
    return best;
}

TOLinesSet GetOlinesSetInFrame(const TOLines& frame, const TOLinesSet& s) { return InFrame(frame, s); }

TOLinesSet ExtractOlinesSetInFrame(const TOLinesSet& s, const TOLines& frame) { return InFrame(frame, s); }

TOLinesSet GetMylinesOlinesSetInsideFrame(const TOLines& frame) { return InFrame(frame, GetMylinesOlinesSet()); }

void GetMylinesOlinesSetInEnclosingFrame(const TOLines& o, TOLinesSet& result)
{
    const TOLines frame = GetEnclosingFrameOlines(o);
    if (frame.size() > 1)
        result = GetMylinesOlinesSetInsideFrame(frame);
}

TOLinesSet GetMylinesOlinesSetInFrame(const TOLines& frame)
{
    const TOLinesSet page = GetMylinesOlinesSet();
    if (frame.size() < 2)
        return page;
    TOLinesSet out;
    for (qsizetype i = 1; i < page.size(); ++i)
        if (IsOlinesInFrame(page[i], frame, true))
            AppendOlinesToSet(page[i], out);
    return out;
}

// ---- objects of a kind in the frame of an object ----------------------------------------

TOLinesSet GetOlinesSetOfUseTypeInFrame(const TOLines& o, int kind)
{
    return CandidatesInFrameOf(o, [kind] {
        TOLinesSet s;
        ExtractOlinesSetByUseTypeFromActivePage(kind, QString(), s);
        return s;
    });
}

TOLinesSet GetOlinesSetOfUseTypeInFrameByValue(const TOLines& o, int kind, const QString& key, double value)
{
    return FilterOlinesSetByValue(GetOlinesSetOfUseTypeInFrame(o, kind), key, value);
}

TOLinesSet GetOlinesSetOfUseTypeWithFlagInFrame(const TOLines& o, int kind, const QString& key)
{
    return CandidatesInFrameOf(o, [&] { return GetMylinesOlinesSetOfUseTypeWithFlag(kind, key); });
}

TOLinesSet GetOlinesSetOfUseTypeInFrameByInt(const TOLines& o, int kind, const QString& key, int n)
{
    return CandidatesInFrameOf(o, [&] { return GetMylinesOlinesSetOfUseTypeByInt(kind, key, n); });
}

// ---- rectangles of the page and of all pages ---------------------------------------------

TOLinesSet GetMylinesOlinesSetOfUseTypeInRectangles(int kind, bool anyLine)
{
    const TOLinesSet rects = GetMylinesOlinesSetOfUseType(kRectangleKind);
    const TOLinesSet objects = GetMylinesOlinesSetOfUseType(kind);
    TOLinesSet out;
    for (qsizetype r = 1; r < rects.size(); ++r)
        for (qsizetype i = 1; i < objects.size(); ++i)
            if (IsOlinesInFrame(objects[i], rects[r], anyLine))
                AppendOlinesToSet(objects[i], out);
    return out;
}

TOLinesSet GetOlinesSetInPageRectangles(const TOLinesSet& s)
{
    const TOLinesSet rects = GetAllPagesOlinesSetOfUseType(kRectangleKind);
    TOLinesSet out;
    for (qsizetype r = 1; r < rects.size(); ++r)
        for (qsizetype i = 1; i < s.size(); ++i)
            if (!s[i].isEmpty() && s[i][0].ControlValue == rects[r][0].ControlValue &&
                IsOlinesInFrame(s[i], rects[r], false))
                AppendOlinesToSet(s[i], out);
    return out;
}

// ---- lines against a rectangle ------------------------------------------------------------

TOLines GetMylinesLinesInRect(const TOLines& rect)
{
    const TOLines edges = GetOlinesBoundLines(rect);
    const TLines& store = Mylines();
    TOLines out;
    for (int i = 1; i <= GetLinesLastIndex(store); ++i) {
        const TLine& l = store.Lines[i];
        if (IsLineInRect(l, rect) && !IsFrameEdge(l, edges))
            AppendLineToOlines(out, WithIndex(l, i));
    }
    return out;
}

TOLines GetMylinesLinesInOrCrossingRect(const TOLines& rect)
{
    const TOLines edges = GetOlinesBoundLines(rect);
    const TLines& store = Mylines();
    TOLines out;
    for (int i = 1; i <= GetLinesLastIndex(store); ++i) {
        const TLine& l = store.Lines[i];
        if ((IsLineInRect(l, rect) && !IsFrameEdge(l, edges)) || CrossesEdgeInside(l, edges))
            AppendLineToOlines(out, WithIndex(l, i));
    }
    return RemoveRepeatedLinesOfOlines(out);
}

TOLines GetOlinesLinesInOrCrossingRect(const TOLines& rect, const TOLines& o)
{
    const TOLines edges = GetOlinesBoundLines(rect);
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsLineInRect(o[i], rect) || CrossesEdgeInside(o[i], edges))
            AppendLineToOlines(out, WithIndex(o[i], int(i)));
    return RemoveRepeatedLinesOfOlines(out);
}

TOLines ClipLinesToRectOlines(const TOLines& o, const TOLines& rect)
{
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine l;
        if (ClipLineToBox(o[i], rect, l))
            AppendLineToOlines(out, l);
    }
    return out;
}

TOLines ClipOlinesToFrame(const TOLines& frame, const TOLines& o)
{
    const TOLines edges = GetOlinesBoundLines(frame);
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (IsLineInRect(o[i], frame) && IsFrameEdge(o[i], edges))
            continue;
        TLine l;
        if (ClipLineToBox(o[i], frame, l))
            AppendLineToOlines(out, l);
    }
    return out;
}

TOLinesSet GroupOlinesHorizontalLinesByRow(TOLines& o) { return GroupLinesByBand(o, IsHorizontalLine); }

TOLinesSet GroupOlinesVerticalLinesByColumn(TOLines& o) { return GroupLinesByBand(o, IsVerticalLine); }

TOLines ExtractOlinesLinesInRect(const TOLines& rect, TOLines& o)
{
    TOLines inside, rest;
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (IsLineInRect(o[i], rect))
            AppendLineToOlinesKeepZero(inside, WithIndex(o[i], int(i)));
        else
            AppendLineToOlinesKeepZero(rest, o[i]);
    }
    if (inside.size() < 2)
        return {};
    TOLines chain;
    GetArrangedConnectedOlines(inside, chain);
    if (chain.size() < 2)
        return {};
    o = rest;
    return chain;
}
