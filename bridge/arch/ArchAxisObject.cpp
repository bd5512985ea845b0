#include "ArchAxisObject.h"

#include "drawings/ModelMarks.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "edit/TrimArray.h"

#include <cmath>

namespace {

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

double LengthOf(const TOLines& o)
{
    double s = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        s += GetLineLength(o[i]);
    return s;
}

void MarkKind(TOLines& o, int kind)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
}

void WriteKeys(TLine& line, const TArchAxisParams& p)
{
    SetArchAxisData(line, p.m, p.l0, p.f, p.camber, p.ys, p.yx, p.segCount, p.divCount);
}

TPointsSet Crossings(const TLine& line, const TOLines& o)
{
    TPointsSet raw;
    GetLineOlinesCrossPoints(line, o, raw);
    TPointsSet out{TUserDefPoint()};
    for (qsizetype i = 1; i < raw.size(); ++i) {
        bool seen = false;
        for (qsizetype k = 1; k < out.size(); ++k)
            seen = seen || IsSamePoint(out[k], raw[i]);
        if (!seen)
            out.append(raw[i]);
    }
    return out;
}

} // namespace

TArchAxisParams ReadArchAxisParams(const TLine& l)
{
    TArchAxisParams p;
    p.l0 = Key(l, "l0=");
    p.f = Key(l, "f=");
    p.m = Key(l, "m=");
    p.ys = Key(l, "ys=");
    p.yx = Key(l, "yx=");
    p.camber = Key(l, "camber=");
    p.segCount = int(Key(l, "segCount="));
    p.divCount = int(Key(l, "divCount="));
    return p;
}

void SetArchAxisDataOf(THlArchAxis& axis, const TArchAxisParams& p)
{
    axis.ArchAxisData.m = p.m;
    axis.ArchAxisData.L0 = p.l0;
    axis.ArchAxisData.Ratio = p.f;
    axis.ArchAxisData.Camber = p.camber;
    axis.ArchAxisData.divCount = p.divCount;
}

TDoubleArray GetEqualArchSegX(double l0, int segCount)
{
    TDoubleArray x(std::max(segCount, 0) + 1, 0.0);
    if (segCount < 1)
        return x;
    const double a = RoundToDigits(l0 / segCount, 1);
    for (int i = 1; i < segCount; ++i)
        x[i] = a;
    x[segCount] = l0 - (segCount - 1) * a;
    return x;
}

bool IsArchSegXOfSpan(const TDoubleArray& segX, double l0)
{
    double s = 0;
    for (qsizetype i = 1; i < segX.size(); ++i)
        s += segX[i];
    return std::abs(s - l0) <= 0.01;
}

TOLines CreateArchAxisObject(THlArchAxis& axis, const TArchAxisParams& p)
{
    SetArchAxisDataOf(axis, p);
    TOLines o = axis.CreateArchAxisEgobject();
    if (o.size() < 2)
        return o;
    WriteKeys(o[1], p);
    SetOlinesLineColor(0xFF0000, o);
    SetOlinesUseTypeExceptTextAndArrow(kArchAxisKind, o);
    return o;
}

TOLines CreateArchContinuousSegmentModel(THlArchAxis& axis, const TArchAxisParams& p, int divideCount)
{
    TOLines model{TLine()};
    for (int k = 1; k < axis.segX.size(); ++k) {
        TOLines segment = axis.GetArchSegOlines(k, divideCount);
        if (segment.size() < 2)
            continue;
        segment.last().tagD = 100;
        model.append(segment.mid(1));
    }
    if (model.size() < 2)
        throw TarvolaError(QStringLiteral("拱轴线没有分段，无法创建连续段模型"));
    // The axis keys first: they carry the axis kind, which the model's replaces.
    SetArchAxisData(model[1], p.m, p.l0, p.f, p.camber, p.ys, p.yx, p.segCount, p.divCount);
    for (qsizetype i = 1; i < model.size(); ++i) {
        model[i].LineGroupUseType = kArchFixedSegmentModelKind;
        model[i].LineColor = 255;
    }
    return model;
}

TArchRibEdges GetArchRibEdges(THlArchAxis& axis, const TArchAxisParams& p)
{
    SetArchAxisDataOf(axis, p);
    TArchRibEdges e;
    e.axis = axis.CreateArchAxisEgobject();
    // The axis runs from the right springing to the left one, so its left
    // side (positive offset) is below it.
    e.upper = GetParallelOlines(e.axis, -p.ys);
    e.lower = GetParallelOlines(e.axis, p.yx);
    return e;
}

TOLines CreateArchRibOutlineObject(THlArchAxis& axis, const TArchAxisParams& p)
{
    TArchRibEdges e = GetArchRibEdges(axis, p);
    if (e.axis.size() < 2)
        return e.axis;
    WriteKeys(e.axis[1], p);
    TOLines o = ConcatOlines(ConcatOlines(e.axis, e.upper), e.lower);
    o.append(GetLineFromTwoPoint(GetLineStartPoint(e.lower[1]), GetLineStartPoint(e.upper[1])));
    o.append(GetLineFromTwoPoint(GetLineEndPoint(e.lower.last()), GetLineEndPoint(e.upper.last())));
    MarkKind(o, kArchAxisKind);
    return o;
}

TArchRibLengths GetArchRibLengths(THlArchAxis& axis, const TArchAxisParams& p)
{
    const TArchRibEdges e = GetArchRibEdges(axis, p);
    return {RoundToDigits(LengthOf(e.axis), 3), RoundToDigits(LengthOf(e.upper), 3),
            RoundToDigits(LengthOf(e.lower), 3)};
}

TOLines GetConcentratedLineOfBarOlines(const TOLines& part, const TOLines& section, double loadLength, double arrowSize)
{
    if (part.size() < 2 || section.size() < 2)
        throw TarvolaError(QStringLiteral("拱段或截面对象为空，无法计算拱段自重"));
    const TLine& s = section[1];
    // Section objects keep their area as "area="; "a=" is the element key.
    const double a = s.lineStr.contains(QStringLiteral("area=")) ? Key(s, "area=") : Key(s, "a=");
    double g = Key(s, "gG=");
    if (g < 1)
        g = 26;
    const TOlinesLimit box = GetOlinesLimit(part);
    const double x0 = box.MinX;
    double sumW = 0, sumWx = 0;
    for (qsizetype i = 1; i < part.size(); ++i) {
        const double w = a * g * GetLineLength(part[i]);
        sumW += w;
        sumWx += w * (GetLineMiddlePoint(part[i]).X - x0);
    }
    if (!(sumW > 0))
        throw TarvolaError(QStringLiteral("截面面积为0，无法计算拱段自重"));
    const double xc = x0 + sumWx / sumW;
    // A vertical through the centre of weight, long enough to meet any part.
    const double reach = box.MaxY - box.MinY + 100;
    const TLine v = GetLineFromTwoPoint({xc, box.MinY - reach}, {xc, box.MinY + reach});
    const TPointsSet hits = Crossings(v, part);
    if (hits.size() < 2)
        throw TarvolaError(QStringLiteral("拱段自重作用点不在拱段上"));
    const TUserDefPoint at = hits[1];
    TLine load = GetLineFromTwoPoint(at, {at.X, at.Y - loadLength});
    load.LineGroupUseType = kJointLoadKind;
    load.LineColor = 255;
    SetLineValue(load, QStringLiteral("MD="), 1);
    SetLineValue(load, QStringLiteral("shV="), 0);
    SetLineValue(load, QStringLiteral("p="), RoundToDigits(sumW, 3));
    SetLineValue(load, QStringLiteral("arrowSize="), arrowSize);
    SetLineValue(load, QStringLiteral("isUnknownP="), 0);
    return {TLine(), load};
}

namespace {

bool SamePoint(const TUserDefPoint& a, const TUserDefPoint& b)
{
    return std::abs(a.X - b.X) < 1e-9 && std::abs(a.Y - b.Y) < 1e-9;
}

// The segment model of the arch between the crossing points (in order):
// one segment from each point to the next, its last line closing it
// (tagD 100), every line of kind 92.
TOLines SegmentModelOf(const TOLines& axisObject, const QList<TUserDefPoint>& points)
{
    TOLines model{TLine()};
    for (qsizetype k = 0; k + 1 < points.size(); ++k) {
        TOLines piece = GetOlinesPartBetweenTwoPoints(axisObject, points[k], points[k + 1]);
        if (piece.size() < 2)
            continue;
        // The model runs from the arch start on, whichever way the axis was
        // drawn: its first line starts at the hinge the segments turn about.
        const TUserDefPoint from = points[k];
        const auto gap = [&from](const TUserDefPoint& p) { return std::hypot(p.X - from.X, p.Y - from.Y); };
        if (gap(GetLineEndPoint(piece.last())) < gap(GetLineStartPoint(piece[1]))) {
            TOLines reversed{piece[0]};
            for (qsizetype i = piece.size() - 1; i >= 1; --i)
                reversed.append(BuildReverseLine(piece[i]));
            piece = reversed;
        }
        piece.last().tagD = 100;
        model.append(piece.mid(1));
    }
    for (qsizetype i = 1; i < model.size(); ++i)
        model[i].LineGroupUseType = kArchSegmentModelKind;
    return model;
}

// A buckle cable of the model: kind 91, from its anchor to the arch, naming
// with "pt1x=" … "pt2y=" the model line its arch end lies on; a line without
// a positive "em=" or "a=" gets a steel strand's modulus (kN/m²) and the
// area of a 63 mm cable.
TOLines CableOf(TLine cable, const TOLines& model)
{
    cable.LineGroupUseType = kArchCableKind;
    // A cable runs from its anchor to its point on the arch.
    if (IsPointOnOlines(GetLineStartPoint(cable), model) && !IsPointOnOlines(GetLineEndPoint(cable), model))
        cable = BuildReverseLine(cable);
    for (qsizetype i = 1; i < model.size(); ++i) {
        if (!IsPointOnLineOrArc(GetLineEndPoint(cable), model[i]))
            continue;
        const TUserDefPoint a = GetLineStartPoint(model[i]), b = GetLineEndPoint(model[i]);
        SetLineValue(cable, QStringLiteral("pt1x="), a.X);
        SetLineValue(cable, QStringLiteral("pt1y="), a.Y);
        SetLineValue(cable, QStringLiteral("pt2x="), b.X);
        SetLineValue(cable, QStringLiteral("pt2y="), b.Y);
        break;
    }
    if (!(GetLineValue(cable, QStringLiteral("em=")) > 0))
        SetLineValue(cable, QStringLiteral("em="), 1.95e8);
    if (!(GetLineValue(cable, QStringLiteral("a=")) > 0))
        SetLineValue(cable, QStringLiteral("a="), 0.00314);
    return {TLine(), cable};
}

// The point of the axis nearest to p when it lies within tolerance of it;
// p itself otherwise (and when p is on the axis already).
TUserDefPoint OntoAxis(const TUserDefPoint& p, const TOLines& axisObject, double tolerance)
{
    if (!(tolerance > 0) || IsPointOnOlines(p, axisObject))
        return p;
    TUserDefPoint best = p;
    double nearest = tolerance;
    const auto consider = [&](const TUserDefPoint& q) {
        const double d = std::hypot(q.X - p.X, q.Y - p.Y);
        if (d <= nearest) {
            best = q;
            nearest = d;
        }
    };
    for (qsizetype i = 1; i < axisObject.size(); ++i) {
        const TLine& l = axisObject[i];
        const TUserDefPoint foot = GetNearestPointOnLineOrArc(p, l);
        if (IsPointOnLineOrArc(foot, l))
            consider(foot);
        consider(GetLineStartPoint(l));
        consider(GetLineEndPoint(l));
    }
    return best;
}

// A straight cable with its ends within tolerance of the axis taken onto it.
TLine CableOntoAxis(TLine cable, const TOLines& axisObject, double tolerance)
{
    if (cable.r != 0)
        return cable;
    for (int k = 0; k < 2; ++k) {
        const TUserDefPoint q = OntoAxis(cable.ExtractPoint(k), axisObject, tolerance);
        cable.Points[k].X = q.X;
        cable.Points[k].Y = q.Y;
    }
    return cable;
}

} // namespace

TOLinesSet CreateArchSegmentModels(const TOLines& axisObject, const TOLinesSet& polylines, const TOLines& section,
                                   const TLine& reference, bool fromArchStart, double loadLength, double arrowSize,
                                   double snapTolerance)
{
    TOLines boundaries{TLine()}, cables{TLine()};
    for (qsizetype i = 1; i < polylines.size(); ++i) {
        if (polylines[i].size() < 2)
            continue;
        if (IsVerticalLine(polylines[i][1])) {
            boundaries.append(polylines[i][1]);
            continue;
        }
        const TLine l = CableOntoAxis(polylines[i][1], axisObject, snapTolerance);
        if (IsPointOnOlines(GetLineStartPoint(l), axisObject) || IsPointOnOlines(GetLineEndPoint(l), axisObject))
            cables.append(l);
    }
    const TOLines ordered = GetArrangedOlinesFromLeft(boundaries);
    TOLinesSet out{TOLines()};
    TOLines placed{TLine()};
    double refY = GetLineStartPoint(reference).Y;
    // The crossings from the arch start on, one per boundary crossed once.
    QList<TUserDefPoint> run;
    for (qsizetype i = 1; i + 1 < ordered.size(); ++i) {
        const TPointsSet left = Crossings(ordered[i], axisObject);
        const TPointsSet right = Crossings(ordered[i + 1], axisObject);
        if (left.size() == 2 && (run.isEmpty() || !SamePoint(run.last(), left[1])))
            run.append(left[1]);
        if (left.size() != 2 || right.size() != 2)
            continue;
        run.append(right[1]);
        // Zero displacement: every segment from the arch start; zero moment:
        // the one segment between the two boundaries.
        const QList<TUserDefPoint> points = fromArchStart ? run : QList<TUserDefPoint>{left[1], right[1]};
        TOLines part = SegmentModelOf(axisObject, points);
        if (part.size() < 2)
            continue;
        TOLines load = GetConcentratedLineOfBarOlines(part, section, loadLength, arrowSize);
        QList<TLine> held;
        for (qsizetype c = 1; c < cables.size(); ++c) {
            const TLine& l = cables[c];
            if (!IsPointOnOlines(GetLineStartPoint(l), part) && !IsPointOnOlines(GetLineEndPoint(l), part))
                continue;
            if (!fromArchStart)
                held.clear();
            held.append(l);
        }
        const double dy = refY - GetOlinesLimit(part).MinY;
        part = MoveOlinesByOffset(part, 0, dy);
        load = MoveOlinesByOffset(load, 0, dy);
        out.append(load);
        out.append(part);
        placed.append(load.mid(1));
        placed.append(part.mid(1));
        for (const TLine& c : held) {
            out.append(CableOf(MoveOlinesByOffset(TOLines{TLine(), c}, 0, dy)[1], part));
            placed.append(out.last().mid(1));
        }
        refY = GetOlinesLimit(placed).MaxY;
    }
    return out;
}
