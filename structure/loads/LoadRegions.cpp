#include "loads/LoadRegions.h"

#include "builders/EleNumbering.h"
#include "loads/LoadCalculation.h"
#include "loads/LoadObjects.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kPStrip = QStringLiteral("P=");
const QString kPArrow = QStringLiteral("p=");

bool HasKey(const TLine& l, const QString& key) { return NumericText(l).contains(key); }

// The ordinate's load: its unrounded value where the drawing kept one beside
// the written "P=".
double OrdinateLoad(const TLine& l)
{
    return GetLineValue(l, HasKey(l, kLoadRegionExactKey) ? kLoadRegionExactKey : kPStrip);
}

const TLine* FirstVerticalLine(const TOLines& region)
{
    // A zero-length ordinate (a value 0) is vertical too but gives no scale.
    for (qsizetype i = 1; i < region.size(); ++i)
        if (IsVerticalLine(region[i]) && GetLineLength(region[i]) > 1e-10)
            return &region[i];
    return nullptr;
}

double RegionScale(const TOLines& region) { return FirstVerticalLine(region) ? GetLoadPerUnitOfRegion(region) : 1; }

// Crossings (from index 1) of the vertical cut through p with the lines.
TPointsSet CutCrossings(const TUserDefPoint& p, double halfHeight, const TOLines& o)
{
    TPointsSet pts;
    GetLineOlinesCrossPoints(GetVerticalLineOfPoint(p, halfHeight), o, pts);
    return pts;
}

// Extent of the crossings from the lowest to the highest; false with fewer than two.
bool CrossingsExtent(const TPointsSet& pts, double& lo, double& hi)
{
    if (pts.size() < 3)
        return false;
    lo = 1e300;
    hi = -1e300;
    for (qsizetype i = 1; i < pts.size(); ++i) {
        lo = std::min(lo, pts[i].Y);
        hi = std::max(hi, pts[i].Y);
    }
    return true;
}

TLine VerticalArrow(double x, double y, double p)
{
    TLine a = GetLineFromTwoPoint({x, y + 1.5}, {x, y});
    a.LineGroupUseType = kJointLoadKind;
    SetLineValue(a, kPArrow, p);
    return a;
}

// The last equivalent arrow of the loads, with the window's arrow size set to
// 5 pixels; false when the calculation gives none.
bool LastEquivalentArrow(const TOLinesSet& loads, TLine& arrow)
{
    TLoadCalculation calc(loads);
    bool solved = false;
    try {
        solved = calc.StaticLoadCalculate();
    } catch (const TarvolaError& e) {
        CalcWarning(e); // no arrow, as for loads that give none
    }
    if (!solved || calc.EquivalentLoadOlines.size() < 2)
        return false;
    SetActiveArrowSize(ViewerLengthToUser(5));
    for (qsizetype i = 1; i < calc.EquivalentLoadOlines.size(); ++i)
        SetLineValue(calc.EquivalentLoadOlines[i], QStringLiteral("arrowSize="), ActiveArrowSize());
    arrow = calc.EquivalentLoadOlines.last();
    return true;
}

// f changes the written "P="; exact, when given, the unrounded value kept
// beside it (left as it is otherwise).
void ForEachStrip(TOLines& region, const std::function<double(double)>& f,
                  const std::function<double(double)>& exact = {})
{
    for (qsizetype i = 1; i < region.size(); ++i)
        if (IsVerticalLine(region[i])) {
            SetLineValue(region[i], kPStrip, f(GetLineValue(region[i], kPStrip)));
            if (exact && HasKey(region[i], kLoadRegionExactKey))
                SetLineValue(region[i], kLoadRegionExactKey, exact(GetLineValue(region[i], kLoadRegionExactKey)));
        }
}

} // namespace

double GetLoadPerUnitOfRegion(const TOLines& region)
{
    const TLine* v = FirstVerticalLine(region);
    if (!v)
        return 0;
    const double len = GetLineLength(*v);
    return len > 0 ? std::abs(OrdinateLoad(*v)) / len : 0;
}

double GetLoadValueOfRegion(const TOLines& region)
{
    return RoundToDigits(GetLineLength(GetOlinesLeftLine(region)) * RegionScale(region), 1);
}

double GetLineLoadAtDistance(const TOLines& region, double x)
{
    const TUserDefPoint p = GetPointOfLineAtLength(GetOlinesBottomLine(region), x);
    double lo = 0, hi = 0;
    // The region's full extent at the cut: with more than two crossings the
    // first two found need not be its bottom and top.
    if (!CrossingsExtent(CutCrossings(p, 500, region), lo, hi))
        return 0;
    return RoundToDigits((hi - lo) * RegionScale(region), 1);
}

TLine GetMaxLineLoadOfLoadOlines(const TOLines& region, const TLine& spanLine)
{
    const double x1 = std::min(GetLineStartPoint(spanLine).X, GetLineEndPoint(spanLine).X);
    const double x2 = std::max(GetLineStartPoint(spanLine).X, GetLineEndPoint(spanLine).X);
    TLine res;
    res.lsDeleted = true;
    if (region.size() < 2)
        return res;
    const double y0 = GetLineStartPoint(GetOlinesBottomLine(region)).Y;
    double best = 0;
    // The cut's full extent: where the load steps the cut meets both sides
    // and takes the higher, whatever order the region's lines are drawn in.
    const auto consider = [&](double x) {
        double lo = 0, hi = 0;
        if (!CrossingsExtent(CutCrossings({x, y0}, 1000, region), lo, hi) || !(hi - lo > best))
            return;
        best = hi - lo;
        res = GetLineFromTwoPoint({x, hi}, {x, lo});
    };
    // The diagram is straight between its corners: its largest height over
    // the span stands at an ordinate, a corner of its top or an end of the span.
    for (qsizetype i = 1; i < region.size(); ++i) {
        const double sx = GetLineStartPoint(region[i]).X;
        if (IsVerticalLine(region[i]) && sx >= x1 && sx <= x2)
            consider(sx);
    }
    const TOLines tops = GetRegionTopLines(region);
    for (qsizetype i = 1; i < tops.size(); ++i)
        for (const TUserDefPoint& p : {GetLineStartPoint(tops[i]), GetLineEndPoint(tops[i])})
            if (p.X >= x1 && p.X <= x2)
                consider(p.X);
    consider(x1);
    consider(x2);
    if (!res.lsDeleted) {
        const double q = GetLineLength(res) * RegionScale(region);
        SetLineValue(res, kPStrip, RoundToDigits(q, 1));
        SetLineValue(res, kLoadRegionExactKey, q);
    }
    return res;
}

double GetRegionLoadBetweenVerLines(const TOLines& region, const TLine& leftLine, const TLine& rightLine)
{
    const double XL = GetLineStartPoint(leftLine).X, XR = GetLineStartPoint(rightLine).X;
    const TLine base = GetOlinesBottomLine(region);
    const double Y0 = GetLineStartPoint(base).Y, s = RegionScale(region);
    TOLinesSet arrows{TOLines()};
    for (qsizetype i = 1; i < region.size(); ++i) {
        const TLine l = GetLineFromLeftToRight(region[i]);
        if (IsVerticalLine(l) || IsGeometricSameLine(l, base))
            continue;
        const TUserDefPoint ls = GetLineStartPoint(l), le = GetLineEndPoint(l);
        if ((ls.X < XL && le.X <= XL) || (ls.X >= XR && le.X > XR))
            continue;
        const TPointsSet ia = GetLinesIntersectionPoints(l, leftLine);
        const TPointsSet ib = GetLinesIntersectionPoints(l, rightLine);
        const TUserDefPoint A = ia.size() > 1 ? ia[1] : ls;
        const TUserDefPoint B = ib.size() > 1 ? ib[1] : le;
        const double hA = A.Y - Y0, hB = B.Y - Y0, w = B.X - A.X;
        AppendLineAsOlinesToSet(VerticalArrow(A.X + w / 2, A.Y, w * hA * s), arrows);
        const double tri = (hB * s - hA * s) * w / 2;
        if (tri != 0)
            AppendLineAsOlinesToSet(VerticalArrow(A.X + 2 * w / 3, A.Y, tri), arrows);
    }
    TLine eq;
    if (arrows.size() < 2 || !LastEquivalentArrow(arrows, eq))
        return 0;
    return GetLineValue(eq, kPArrow);
}

double GetPressureSideOfPoint(const TUserDefPoint& p, const TOLines& diagram)
{
    const TPointsSet pts = CutCrossings(p, 1000, diagram);
    for (qsizetype i = 1; i < pts.size(); ++i)
        if (RoundToDigits(pts[i].Y, 5) < RoundToDigits(p.Y, 5))
            return -1;
    return 1;
}

TOLines GetRegionTopLines(const TOLines& region)
{
    const TLine base = GetOlinesBottomLine(region);
    TOLines res;
    for (qsizetype i = 1; i < region.size(); ++i)
        if (!IsVerticalLine(region[i]) && !IsGeometricSameLine(region[i], base))
            AppendLineToOlines(res, region[i]);
    return res;
}

void AddToStripLoadOfOlines(TOLines& region, TOLines& output, double x)
{
    ForEachStrip(
        region, [x](double v) { return RoundToDigits(v + x, 2); }, [x](double v) { return v + x; });
    output = region;
}

void ScaleStripLoadOfOlines(TOLines& region, TOLines& output, double x)
{
    ForEachStrip(
        region, [x](double v) { return RoundToDigits(x * v, 3); }, [x](double v) { return x * v; });
    output = region;
}

void RoundStripLoadOfOlines(TOLines& region)
{
    ForEachStrip(
        region, [](double v) { return RoundToDigits(v, 2) + 0.0; }, [](double v) { return RoundToDigits(v, 2) + 0.0; });
}

void CombinePressureOlines(const TUserDefPoint& p, const TOLines& diagramA, const TOLines& diagramB, TOLines& output)
{
    const TOLines all = ConcatOlines(diagramA, diagramB);
    TOLines baseLines;
    for (qsizetype i = 1; i < all.size(); ++i)
        if (GetLineValue(all[i], QStringLiteral("BaseLine=")) == 1)
            AppendLineToOlines(baseLines, all[i]);
    output.clear();
    if (baseLines.size() < 2)
        return;
    const TLine base = GetOlinesBottomLine(baseLines);
    const double Y0 = GetLineStartPoint(base).Y;
    const TUserDefPoint O = GetLineStartPoint(base);
    TPointsSet breaks;
    for (qsizetype i = 1; i < all.size(); ++i) {
        const bool skew = GetLineValue(all[i], QStringLiteral("skew=")) == 1;
        if (!IsVerticalLine(all[i]) && !skew)
            continue;
        AppendNoSamePoint({GetLineStartPoint(all[i]).X, Y0}, breaks);
        if (skew)
            AppendNoSamePoint({GetLineEndPoint(all[i]).X, Y0}, breaks);
    }
    AppendNoSamePoint(GetLineStartPoint(base), breaks);
    AppendNoSamePoint(GetLineEndPoint(base), breaks);
    TPointsSet xs;
    GetArrangedNoSamePointsSet(breaks, xs);
    const double sA = GetLoadPerUnitOfRegion(diagramA), sB = GetLoadPerUnitOfRegion(diagramB);
    // Drawing scale of the ordinates: a diagram A without ordinates has no
    // scale of its own, so B's (or 1) draws them.
    const double sDraw = sA != 0 ? sA : (sB != 0 ? sB : 1);
    const auto value = [Y0](const TOLines& d, double s, double x) {
        double lo = 0, hi = 0;
        if (!CrossingsExtent(CutCrossings({x, Y0}, 1000, d), lo, hi))
            return 0.0;
        return GetPressureSideOfPoint({x, Y0}, d) * (hi - lo) * s;
    };
    TOLines res{TLine(), GetLineFromTwoPoint(xs.size() > 1 ? xs[1] : O, xs.size() > 1 ? xs.last() : O)};
    const double d = 0.00015;
    for (qsizetype i = 1; i + 1 < xs.size(); ++i) {
        const double x1 = xs[i].X, x2 = xs[i + 1].X;
        const double vL = RoundToDigits(value(diagramA, sA, x1 + d) + value(diagramB, sB, x1 + d), 2);
        const double vR = RoundToDigits(value(diagramA, sA, x2 - d) + value(diagramB, sB, x2 - d), 2);
        TLine a = GetLineFromTwoPoint({x1, Y0}, {x1, Y0 + vL / sDraw});
        TLine b = GetLineFromTwoPoint({x2, Y0}, {x2, Y0 + vR / sDraw});
        TLine top = GetLineFromTwoPoint(GetLineEndPoint(a), GetLineEndPoint(b));
        SetLineValue(a, kPStrip, vL);
        SetLineValue(a, QStringLiteral("Tag="), 1);
        SetLineValue(b, kPStrip, vR);
        SetLineValue(b, QStringLiteral("Tag="), 1);
        SetLineValue(top, QStringLiteral("skew="), 1);
        for (TLine* l : {&a, &b, &top}) {
            l->LineColor = kLoadColor;
            AppendLineToOlines(res, *l);
        }
    }
    SetLineValue(res[1], QStringLiteral("BaseLine="), 1);
    res[1].LineColor = 0;
    res = MoveOlines(res, O, p);
    for (qsizetype i = 1; i < res.size(); ++i)
        res[i].LineGroupUseType = kLineLoadKind;
    output = res;
}

void ScaleArrowLoadsOfOlines(TOLines& olines, TOLines& output, double x)
{
    for (qsizetype i = 1; i < olines.size(); ++i)
        SetLineValue(olines[i], kPArrow, x * GetLineValue(olines[i], kPArrow));
    output = olines;
}

void CopyScaledArrowLoadOlines(const TOLines& olines, TOLines& output, double x)
{
    output.clear();
    for (qsizetype i = 1; i < olines.size(); ++i) {
        TLine l = olines[i];
        SetLineValue(l, kPArrow, x * GetLineValue(l, kPArrow));
        AppendLineToOlines(output, l);
    }
}

TLine GetMaxLoadLine(const TOLines& olines)
{
    double best = -1e30;
    TLine res;
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const double p = GetLineValue(olines[i], kPArrow);
        if (p > best) {
            best = p;
            res = olines[i];
            res.tag1 = int(i);
        }
    }
    return res;
}

double GetMaxLoadValue(const TOLines& olines) { return GetLineValue(GetMaxLoadLine(olines), kPArrow); }

bool GetEquivalentLoadLine(const TOLines& olines, TLine& output)
{
    TOLinesSet set{TOLines()};
    AppendOlinesLinesAsOlinesToSet(olines, set);
    return LastEquivalentArrow(set, output);
}

double GetMaxToResultantLoadRatio(const TOLines& olines)
{
    TLine eq;
    if (!GetEquivalentLoadLine(olines, eq))
        return 0;
    const double r = GetLineValue(eq, kPArrow);
    return r != 0 ? GetMaxLoadValue(olines) / r : 0;
}

double GetMaxToResultantLoadRatioII(const TOLines& olines) { return GetMaxToResultantLoadRatio(olines); }

void CreateEleEvenLoadOlines(int n, const TLine& eleLine, TOLines& output, double q, double height)
{
    n = std::max(n, 2); // the arrows stand at both ends at least
    TLine header = eleLine;
    header.lineStr.clear();
    header.pageName.clear();
    const double L = GetLineLength(eleLine);
    const TLine off = GetParallelLine(eleLine, -height);
    TOLines o{TLine()};
    for (int k = 0; k < n; ++k)
        AppendLineToOlines(o, GetLineFromTwoPoint(GetPointOfLineAtLength(eleLine, k * L / (n - 1)),
                                                  GetPointOfLineAtLength(off, k * L / (n - 1))));
    o.insert(1, header);
    SetLoadOlinesSourceLine(o, eleLine, n, output, q, 0);
    TLine& h = output[1];
    SetLineValue(h, QStringLiteral("q="), q);
    h.tag2 = n;
    h.tag1 = 100;
    SetLineValue(h, QStringLiteral("qSh="), 1);
    SetOlinesLineColor(kLoadColor, output);
    SetOlinesUseTypeExceptTextAndArrow(kDistributedLoadKind, output);
}

void CreateEvenLoadsOnEleLines(const TOLines& eleOlines, TOLinesSet& output, double height, double q)
{
    output = TOLinesSet{TOLines()};
    const int n = int(eleOlines.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        TLine l = eleOlines[i];
        const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        const double dx = e.X - s.X, dy = e.Y - s.Y;
        if ((std::abs(dy) < std::abs(dx) && dx < 0) || (std::abs(dy) > std::abs(dx) && dy < 0))
            l = BuildReverseLine(l);
        const TLine header = GetParallelLine(l, height);
        TOLines o = GetDivisionLinesBetweenTwoLines(header, l, 2);
        for (qsizetype k = 1; k < o.size(); ++k)
            SetLineValue(o[k], QStringLiteral("arrowSize="), ActiveArrowSize());
        if (o.isEmpty())
            o.append(TLine());
        o.insert(1, header);
        TLine& h = o[1];
        SetLineValue(h, QStringLiteral("q="), q);
        SetLineValue(h, QStringLiteral("height="), height);
        h.tag2 = 2;
        h.tag1 = 100;
        if (i == n / 2 + 1) {
            SetLineValue(h, QStringLiteral("qSh="), 1);
            SetLineValue(h, QStringLiteral("D3="), 1);
        }
        for (qsizetype k = 1; k < o.size(); ++k) {
            o[k].LineGroupUseType = kDistributedLoadKind;
            o[k].LineColor = kLoadColor;
        }
        output.append(o);
    }
}

void CreateEleEvenLoadsOfLoadRegion(const TOLines& region, TOLines& eleOlines, TOLinesSet& loadSet)
{
    loadSet = TOLinesSet{TOLines()};
    if (eleOlines.size() < 2 || region.size() < 2)
        return;
    const TLine top = GetOlinesTopLine(eleOlines);
    const double topY = GetLineStartPoint(top).Y;
    TOLines beams{TLine()}, others{TLine()};
    for (qsizetype i = 1; i < eleOlines.size(); ++i) {
        const TLine& l = eleOlines[i];
        (IsPointOnLineOrArc(GetLineStartPoint(l), top) && IsPointOnLineOrArc(GetLineEndPoint(l), top) ? beams : others)
            .append(l);
    }
    TPointsSet breaks;
    const TOLines tops = GetRegionTopLines(region);
    for (qsizetype i = 1; i < tops.size(); ++i)
        AppendNoSamePoint({GetLineStartPoint(tops[i]).X, topY}, breaks);
    for (const TUserDefPoint& p : breaks) {
        QList<qsizetype> on;
        for (qsizetype k = 1; k < beams.size(); ++k)
            if (IsPointOnLineOrArc(p, beams[k]))
                on.append(k);
        if (on.size() != 1)
            continue;
        const TLine b = beams.takeAt(on.first());
        for (const TLine& part : {SetLineEnds(b, GetLineStartPoint(b), p), SetLineEnds(b, p, GetLineEndPoint(b))})
            if (GetLineLength(part) >= 1e-6)
                beams.append(part);
    }
    eleOlines = SortAndNumberEleOlines(ConcatOlines(others, beams), false);
    const TOLines ordered = SortAndNumberEleOlines(beams, false);

    const double s = RegionScale(region);
    const double Qmax = GetLineLength(GetOlinesLeftLine(region)) * s;
    double hmax = GetLineValue(region[1], QStringLiteral("qHmax="));
    if (hmax == 0)
        hmax = 0.6;
    double low = 1e30, high = 0;
    // The region's value at a cut; a cut through a corner (three crossings)
    // is moved into the element first.
    const auto valueAt = [&](TUserDefPoint p, double inward, double& q) {
        TPointsSet pts = CutCrossings(p, 1000, region);
        if (pts.size() == 4) {
            p.X += inward;
            pts = CutCrossings(p, 1000, region);
        }
        double lo = 0, hi = 0;
        if (!CrossingsExtent(pts, lo, hi))
            return false;
        q = s * (hi - lo);
        return true;
    };
    for (qsizetype i = 1; i < ordered.size(); ++i) {
        const TLine& l = ordered[i];
        const TUserDefPoint A = GetLineStartPoint(l), B = GetLineEndPoint(l);
        const double dir = B.X >= A.X ? 1 : -1;
        // Arrows at most 0.2 apart (the small term keeps 0.6 / 0.2 at 3).
        const int n = std::max(3, TruncToInt(GetLineLength(l) / 0.2 + 1e-9) + 1);
        double qA = 0, qB = 0;
        if (!valueAt(A, 0.001 * dir, qA) || !valueAt(B, -0.001 * dir, qB))
            continue;
        const double q = RoundToDigits((qA + qB) / 2, 1);
        const double height = Qmax > 0 ? q / Qmax * hmax : hmax;
        TOLines load;
        CreateEleEvenLoadOlines(n, GetLineFromTwoPoint(A, B), load, q, height);
        load = MoveOlines(load, GetLineStartPoint(GetOlinesBottomLine(load)), A);
        low = std::min(low, q);
        high = std::max(high, q);
        loadSet.append(load);
    }
    bool lowShown = false, highShown = false;
    for (qsizetype i = 1; i < loadSet.size(); ++i) {
        TOLines& o = loadSet[i];
        const double q = GetLineValue(o[1], QStringLiteral("q="));
        bool show = false;
        if (!lowShown && std::abs(q - low) < 1e-4)
            show = lowShown = true;
        if (!highShown && std::abs(q - high) < 1e-4)
            show = highShown = true;
        for (qsizetype k = 1; k < o.size(); ++k) {
            SetLineValue(o[k], QStringLiteral("qSh="), show ? 1 : 0);
            if (show)
                SetLineValue(o[k], QStringLiteral("D3="), 1);
        }
    }
}
