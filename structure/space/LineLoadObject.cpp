#include "space/LineLoadObject.h"

#include "builders/EleNumbering.h"
#include "loads/LoadCalculation.h"
#include "loads/LoadObjects.h"
#include "drawings/ModelMarks.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "records/CalcWarnings.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace LineLoad {

namespace {

const QString kP = QStringLiteral("P=");

bool IsOrdinate(const TLine& l) { return std::abs(GetLineStartPoint(l).X - GetLineEndPoint(l).X) < 1e-6; }

// The first ordinate that has a length: a zero ordinate (a diagram starting
// at 0) carries no scale.
const TLine* FirstOrdinate(const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsOrdinate(o[i]) && GetLineLength(o[i]) > 1e-9)
            return &o[i];
    return nullptr;
}

// Y of the base: the bottom edge of the bounding box, or line 1 when it is
// marked as the base line.
double BaseY(const TOLines& o)
{
    if (o.size() > 1 && GetLineValue(o[1], QStringLiteral("BaseLine=")) == 1)
        return GetLineStartPoint(o[1]).Y;
    return GetLineStartPoint(GetOlinesBottomLine(o)).Y;
}

TLine VerticalThrough(double x, double y, double halfLength)
{
    return GetLineFromTwoPoint({x, y - halfLength}, {x, y + halfLength});
}

// Crossings of a vertical with the lines, coincident ones once.
TPointsSet DistinctCrossings(const TLine& vertical, const TOLines& o)
{
    TPointsSet all;
    GetLineOlinesCrossPoints(vertical, o, all);
    TPointsSet out{TUserDefPoint()};
    for (qsizetype i = 1; i < all.size(); ++i)
        if (std::none_of(out.begin() + 1, out.end(), [&](const TUserDefPoint& q) { return IsSamePoint(all[i], q); }))
            out.append(all[i]);
    return out;
}

// Drawn height of the diagram above x; false when the vertical there does
// not cross it twice. A vertical through a corner or a step (other than two
// crossings) is moved by `inward` first.
bool DrawnHeightAt(const TOLines& diagram, TUserDefPoint p, double inward, double& height)
{
    TPointsSet pts = DistinctCrossings(VerticalThrough(p.X, p.Y, 1000), diagram);
    if (pts.size() != 3) {
        p.X += inward;
        pts = DistinctCrossings(VerticalThrough(p.X, p.Y, 1000), diagram);
    }
    if (pts.size() < 3)
        return false;
    double lo = pts[1].Y, hi = pts[1].Y;
    for (qsizetype i = 2; i < pts.size(); ++i) {
        lo = std::min(lo, pts[i].Y);
        hi = std::max(hi, pts[i].Y);
    }
    height = hi - lo;
    return true;
}

TLine LoadLine(double x, double y, double p)
{
    TLine l = GetLineFromTwoPoint({x, y + 1.5}, {x, y});
    l.LineGroupUseType = kJointLoadKind;
    SetLineValue(l, QStringLiteral("p="), p);
    return l;
}

// End-release codes of the two parts of a member broken inside: the new
// joint is rigid, the old ends keep their hinges.
void BreakReleaseCodes(int r, int& first, int& second)
{
    first = second = r;
    switch (r) {
    case 0:
        first = 3;
        second = 5;
        break;
    case 1:
        first = 4;
        second = 6;
        break;
    case 3:
    case 4: second = 2; break;
    case 5:
    case 6: first = 2; break;
    default: break;
    }
}

bool SameEnds(const TLine& a, const TLine& b)
{
    const TUserDefPoint a1 = GetLineStartPoint(a), a2 = GetLineEndPoint(a);
    const TUserDefPoint b1 = GetLineStartPoint(b), b2 = GetLineEndPoint(b);
    return (IsSamePoint(a1, b1) && IsSamePoint(a2, b2)) || (IsSamePoint(a1, b2) && IsSamePoint(a2, b1));
}

} // namespace

QList<TOrdinate> Ordinates(const TOLines& olines)
{
    QList<TOrdinate> out;
    for (qsizetype i = 1; i < olines.size(); ++i)
        if (IsOrdinate(olines[i]))
            out.append({GetLineStartPoint(olines[i]).X, GetLineValue(olines[i], kP)});
    return out;
}

double DiagramHeight(const TOLines& olines)
{
    if (olines.size() < 2)
        return 0;
    return GetLineLength(GetOlinesLeftLine(olines));
}

double Scale(const TOLines& olines)
{
    const TLine* first = FirstOrdinate(olines);
    if (!first)
        throw TarvolaError(QStringLiteral("线荷载对象中没有竖向荷载线，操作失败!"));
    return GetLineValue(*first, kP) / GetLineLength(*first);
}

TOLines TopOutline(const TOLines& olines)
{
    TOLines out{TLine()};
    if (olines.size() < 2)
        return out;
    const TLine base = GetOlinesBottomLine(olines);
    for (qsizetype i = 1; i < olines.size(); ++i)
        if (!IsOrdinate(olines[i]) && !IsLineOnLine(olines[i], base))
            out.append(olines[i]);
    return out;
}

TOLines WithHeight(const TOLines& olines, double newHeight)
{
    const double h0 = DiagramHeight(olines);
    if (h0 < 1e-9)
        throw TarvolaError(QStringLiteral("线荷载图形的高度为0，不能修改高度!"));
    if (!(newHeight > 0))
        throw TarvolaError(QStringLiteral("分布荷载最大高度必须大于0!"));
    const double y0 = GetLineStartPoint(GetOlinesBottomLine(olines)).Y;
    const double f = newHeight / h0;
    TOLines out = olines;
    // Every point is scaled about the base; points on the base stay, so an
    // ordinate drawn downwards keeps its sense too.
    for (qsizetype i = 1; i < out.size(); ++i)
        for (int k = 0; k < 2; ++k) {
            TUserDefPoint p = out[i].ExtractPoint(k);
            p.Y = y0 + (p.Y - y0) * f;
            out[i].SetPoint(k, p);
        }
    return out;
}

TOLines WithScaledValues(const TOLines& olines, double factor)
{
    TOLines out = olines;
    for (qsizetype i = 1; i < out.size(); ++i)
        if (IsOrdinate(out[i]))
            SetLineValue(out[i], kP, RoundToDigits(factor * GetLineValue(out[i], kP), 2));
    return out;
}

TOLines ReferenceVerticals(const TOLinesSet& referenceObjects)
{
    TOLines v{TLine()};
    for (qsizetype i = 1; i < referenceObjects.size(); ++i)
        for (qsizetype k = 1; k < referenceObjects[i].size(); ++k)
            if (IsOrdinate(referenceObjects[i][k]) && GetLineLength(referenceObjects[i][k]) > 1e-9)
                v.append(referenceObjects[i][k]);
    return GetArrangedOlinesFromLeft(v);
}

TOLinesSet PartLoads(const TOLines& olines, const TLine* left, const TLine* right)
{
    const double m = Scale(olines);
    const double y0 = BaseY(olines);
    TOLines lines = olines;
    if (left && right) {
        TOLines withRefs = olines;
        for (const TLine* ref : {left, right}) {
            const double x = GetLineStartPoint(*ref).X;
            const double yl = std::min(GetLineStartPoint(*ref).Y, GetLineEndPoint(*ref).Y);
            const double yh = std::max(GetLineStartPoint(*ref).Y, GetLineEndPoint(*ref).Y);
            withRefs.append(GetLineFromTwoPoint({x, yl - 1000}, {x, yh + 1000}));
        }
        TOLines split;
        SplitOlinesAtIntersections(withRefs, split);
        ExtractOlinesBetweenTwoVerLines(withRefs[withRefs.size() - 2], withRefs.last(), split, lines);
    }
    TOLinesSet parts{TOLines()};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const TLine& l = lines[i];
        if (IsOrdinate(l))
            continue;
        TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
        if (std::abs(a.Y - y0) < 1e-5 && std::abs(b.Y - y0) < 1e-5)
            continue;
        // Measured from the left end, whichever way the segment was drawn.
        if (b.X < a.X)
            std::swap(a, b);
        const double d = b.X - a.X;
        const double q1 = m * (a.Y - y0), q2 = m * (b.Y - y0);
        parts.append(CreateOlinesFromLine(LoadLine(a.X + d / 2, a.Y, q1 * d)));
        const double tri = (q2 - q1) * d / 2;
        if (tri != 0)
            parts.append(CreateOlinesFromLine(LoadLine(a.X + 2 * d / 3, a.Y, tri)));
    }
    return parts;
}

TOLines TotalLoad(const TOLines& olines, const TOLinesSet& referenceObjects, double arrowSize)
{
    const TOLines refs = ReferenceVerticals(referenceObjects);
    const TOLinesSet parts = refs.size() == 3 ? PartLoads(olines, &refs[1], &refs[2]) : PartLoads(olines);
    TLoadCalculation calc(parts);
    TOLines out{TLine()};
    bool solved = false;
    try {
        solved = calc.StaticLoadCalculate();
    } catch (const TarvolaError& e) {
        CalcWarning(e); // no total, as for parts that give none
    }
    if (!solved)
        return out;
    for (qsizetype i = 1; i < calc.EquivalentLoadOlines.size(); ++i) {
        TLine l = calc.EquivalentLoadOlines[i];
        SetLineValue(l, QStringLiteral("arrowSize="), arrowSize);
        out.append(l);
    }
    return out;
}

TBarLoading LoadBarModel(const TOLines& lineLoad, const TOLines& eleOlines, double hMax, double arrowSpacing,
                         double arrowSize)
{
    const double m = Scale(lineLoad);
    const double qMax = DiagramHeight(lineLoad) * m;
    const double topY = TOlinesHelper::GetLimit(lineLoad).Top;

    // Break points of the diagram at its top edge.
    TPointsSet breaks{TUserDefPoint()};
    const TOLines top = TopOutline(lineLoad);
    for (qsizetype i = 1; i < top.size(); ++i)
        for (const TUserDefPoint& p : {GetLineStartPoint(top[i]), GetLineEndPoint(top[i])})
            AppendNoSamePoint({p.X, topY}, breaks);

    // Their topmost crossings with the model, and the ends of the top members.
    TPointsSet points{TUserDefPoint()};
    for (qsizetype i = 1; i < breaks.size(); ++i) {
        const TPointsSet c = DistinctCrossings(VerticalThrough(breaks[i].X, breaks[i].Y, 1000), eleOlines);
        if (c.size() < 2)
            continue;
        TUserDefPoint best = c[1];
        for (qsizetype k = 2; k < c.size(); ++k)
            if (c[k].Y > best.Y)
                best = c[k];
        AppendNoSamePoint(best, points);
    }
    TOLines inner{TLine()}, outer;
    SplitOuterAndInnerLines(eleOlines, inner, outer);
    for (qsizetype i = 1; i < outer.size(); ++i) {
        AppendNoSamePoint(GetLineStartPoint(outer[i]), points);
        AppendNoSamePoint(GetLineEndPoint(outer[i]), points);
    }
    TPointsSet sorted = points;
    GetArrangedNoSamePointsSet(points, sorted);

    // Break the top members inside at the load points.
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        const TUserDefPoint& p = sorted[i];
        QList<qsizetype> on;
        for (qsizetype k = 1; k < outer.size(); ++k)
            if (TLineHelper::IsPointOnLine(outer[k], p))
                on.append(k);
        if (on.size() != 1)
            continue;
        const TLine l = outer[on.first()];
        const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        if (GetDistanceOfTwoPoint(p, s) * GetDistanceOfTwoPoint(p, e) <= 1e-4)
            continue;
        int r1 = 0, r2 = 0;
        BreakReleaseCodes(TruncToInt(GetLineValue(l, QStringLiteral("!="))), r1, r2);
        TLine l1 = SetLineEnds(l, s, p), l2 = SetLineEnds(l, p, e);
        SetLineValue(l1, QStringLiteral("!="), r1);
        SetLineValue(l2, QStringLiteral("!="), r2);
        outer[on.first()] = l1;
        outer.insert(on.first() + 1, l2);
    }

    TBarLoading res;
    res.model = SortAndNumberEleOlinesII(ConcatOlines(inner, outer));
    res.loads = TOLinesSet{TOLines()};

    bool shownMax = false;
    for (qsizetype i = 1; i < res.model.size(); ++i) {
        const TLine& M = res.model[i];
        if (std::none_of(outer.begin() + 1, outer.end(), [&](const TLine& o) { return SameEnds(o, M); }))
            continue;
        const TUserDefPoint S = GetLineStartPoint(M), T = GetLineEndPoint(M);
        int k = TruncToInt(GetDistanceOfTwoPoint(S, T) / arrowSpacing) + 1;
        if (k <= 2)
            k = 3;
        const double inward = T.X >= S.X ? 0.001 : -0.001;
        double hS = 0, hT = 0;
        if (!DrawnHeightAt(lineLoad, S, inward, hS) || !DrawnHeightAt(lineLoad, T, -inward, hT))
            continue;
        const double q = RoundToDigits((m * hS + m * hT) / 2, 2);
        const double h = qMax != 0 ? q / qMax * hMax : hMax;
        TLine head = MoveLineByOffset(M, 0, h);
        SetLineValue(head, QStringLiteral("q="), q);
        SetLineValue(head, QStringLiteral("height="), h);
        SetLineValue(head, QStringLiteral("VER="), 1);
        head.tag1 = 100;
        head.tag2 = k;
        TOLines load{TLine(), head};
        const TOLines arrows = GetDivisionLinesBetweenTwoLines(head, M, k);
        for (qsizetype a = 1; a < arrows.size(); ++a) {
            TLine arrow = arrows[a];
            SetLineValue(arrow, QStringLiteral("arrowSize="), arrowSize);
            load.append(arrow);
        }
        if (std::abs(q - qMax) <= 0.1) {
            SetLineValue(load[1], QStringLiteral("qSh="), shownMax ? 0 : 1);
            if (!shownMax)
                for (qsizetype a = 1; a < load.size(); ++a)
                    SetLineValue(load[a], QStringLiteral("D3="), 1);
            shownMax = true;
        }
        for (qsizetype a = 1; a < load.size(); ++a) {
            load[a].LineGroupUseType = kDistributedLoadKind;
            load[a].LineColor = kLoadColor;
        }
        res.loads.append(load);
    }
    return res;
}

} // namespace LineLoad
