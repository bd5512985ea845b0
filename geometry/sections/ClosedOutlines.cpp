#include "ClosedOutlines.h"

#include "SectionData.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QString kNotClosed = QStringLiteral("不符合截面条件（截面轮廓线的线段端点要求首位相连），操作失败");

// Boundary integrals of one piece: ∫Y dx, ∫Y²/2 dx, ∫Y³/3 dx and
// ∫X dy, ∫X²/2 dy, ∫X³/3 dy with X = x − X0, Y = y − Y0. Round a loop they
// give the area, first and second moments (positive clockwise for the
// horizontal strips, anticlockwise for the vertical ones).
struct TBoundarySums
{
    double A = 0, Sy = 0, IY = 0, Ax = 0, Sx = 0, IX = 0;
    void Add(const TBoundarySums& o)
    {
        A += o.A;
        Sy += o.Sy;
        IY += o.IY;
        Ax += o.Ax;
        Sx += o.Sx;
        IX += o.IX;
    }
};

TBoundarySums StraightSums(const TUserDefPoint& s, const TUserDefPoint& e, double X0, double Y0)
{
    const double dx = e.X - s.X, dy = e.Y - s.Y, h = s.Y - Y0, w = s.X - X0;
    TBoundarySums r;
    r.A = dx * (h + dy / 2);
    r.Sy = dx / 2 * (h * h + h * dy + dy * dy / 3);
    r.IY = dx * (h * h * h / 3 + h * h * dy / 2 + h * dy * dy / 3 + dy * dy * dy / 12);
    r.Ax = dy * (w + dx / 2);
    r.Sx = dy / 2 * (w * w + w * dx + dx * dx / 3);
    r.IX = dy * (w * w * w / 3 + w * w * dx / 2 + w * dx * dx / 3 + dx * dx * dx / 12);
    return r;
}

// Integrals of sinⁿ and cosⁿ (n = 1..4) from t0 to t1.
struct TTrigIntegrals
{
    double S[5] = {}, C[5] = {};
    TTrigIntegrals(double t0, double t1)
    {
        const auto sinP = [](double t, int n) {
            switch (n) {
            case 1: return -std::cos(t);
            case 2: return t / 2 - std::sin(2 * t) / 4;
            case 3: return -std::cos(t) + std::pow(std::cos(t), 3) / 3;
            default: return 3 * t / 8 - std::sin(2 * t) / 4 + std::sin(4 * t) / 32;
            }
        };
        const auto cosP = [](double t, int n) {
            switch (n) {
            case 1: return std::sin(t);
            case 2: return t / 2 + std::sin(2 * t) / 4;
            case 3: return std::sin(t) - std::pow(std::sin(t), 3) / 3;
            default: return 3 * t / 8 + std::sin(2 * t) / 4 + std::sin(4 * t) / 32;
            }
        };
        for (int n = 1; n <= 4; ++n) {
            S[n] = sinP(t1, n) - sinP(t0, n);
            C[n] = cosP(t1, n) - cosP(t0, n);
        }
    }
};

TBoundarySums ArcSums(const TUserDefPoint& c, double R, double t0, double sweep, double X0, double Y0)
{
    const TTrigIntegrals I(t0, t0 + sweep);
    const double a = c.Y - Y0, b = c.X - X0;
    TBoundarySums r;
    r.A = -R * (a * I.S[1] + R * I.S[2]);
    r.Sy = -R / 2 * (a * a * I.S[1] + 2 * a * R * I.S[2] + R * R * I.S[3]);
    r.IY = -R / 3 * (a * a * a * I.S[1] + 3 * a * a * R * I.S[2] + 3 * a * R * R * I.S[3] + R * R * R * I.S[4]);
    r.Ax = R * (b * I.C[1] + R * I.C[2]);
    r.Sx = R / 2 * (b * b * I.C[1] + 2 * b * R * I.C[2] + R * R * I.C[3]);
    r.IX = R / 3 * (b * b * b * I.C[1] + 3 * b * b * R * I.C[2] + 3 * b * R * R * I.C[3] + R * R * R * I.C[4]);
    return r;
}

TBoundarySums LineSums(const TLine& line, double X0, double Y0)
{
    const TUserDefPoint s = GetLineStartPoint(line), e = GetLineEndPoint(line);
    if (!IsCurvedLine(line))
        return StraightSums(s, e, X0, Y0);
    const double R = std::fabs(line.r);
    const double t0 = std::atan2(s.Y - line.po.Y, s.X - line.po.X);
    const double sweep = IsCircleLine(line) ? (line.r > 0 ? 2 * kPi : -2 * kPi) : GetLineArcAngle(line);
    return ArcSums(line.po, R, t0, sweep, X0, Y0);
}

TAiyixycxc FromSums(double A, double Sy, double IY, double Ax, double Sx, double IX, bool absCentroid)
{
    TAiyixycxc p;
    p.area = A;
    p.yc = A != 0 ? Sy / A : 0;
    p.xc = Ax != 0 ? Sx / Ax : 0;
    if (absCentroid) {
        p.yc = std::fabs(p.yc);
        p.xc = std::fabs(p.xc);
    }
    p.Iy0 = IY;
    p.Iyc = IY - A * p.yc * p.yc;
    p.areaMomentY0 = Sy;
    p.areax0 = Ax;
    p.Ix0 = IX;
    p.Ixc = IX - Ax * p.xc * p.xc;
    p.areaMomentX0 = Sx;
    return p;
}

TUserDefRect LimitRect(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return {l.MinX, l.MinY, l.MaxX, l.MaxY};
}

double RectArea(const TUserDefRect& r) { return r.Width() * r.Height(); }

bool RectInside(const TUserDefRect& inner, const TUserDefRect& outer)
{
    constexpr double eps = 1e-6;
    return inner.Left >= outer.Left - eps && inner.Right <= outer.Right + eps && inner.Bottom >= outer.Bottom - eps &&
           inner.Top <= outer.Top + eps;
}

// The two crossings of a horizontal line with the object: their distance
// rounded to 3 decimals, or `def` unless there are exactly two.
double WidthAt(const TLine& edge, const TOLines& o, double def)
{
    TPointsSet points;
    GetLineOlinesCrossPoints(edge, o, points);
    if (points.size() - 1 != 2)
        return def;
    return RoundToDigits(GetDistanceOfTwoPoint(points[1], points[2]), 3);
}
} // namespace

TAiyixycxc GetLineAiyixycxc(const TLine& line, double X0, double Y0)
{
    // The strips between a line and one base line: a rectangle of height h
    // on the run `along` plus a triangle of the rise `across`; all 0 for no area.
    struct TStrip
    {
        double area = 0, c = 0, I0 = 0, Ic = 0;
    };
    const auto strip = [](double h, double along, double across) {
        TStrip s;
        const double Ar = h * along, At = along * across / 2;
        s.area = Ar + At;
        if (s.area == 0)
            return s;
        s.c = (Ar * h / 2 + At * (h + across / 3)) / s.area;
        s.I0 = along * h * h * h / 12 + Ar * (h / 2) * (h / 2) + along * across * across * across / 36 +
               At * (h + across / 3) * (h + across / 3);
        s.Ic = s.I0 - s.area * s.c * s.c;
        return s;
    };
    const double dx = line.Points[1].X - line.Points[0].X, dy = line.Points[1].Y - line.Points[0].Y;
    const TStrip hor = strip(line.Points[0].Y - Y0, dx, dy), ver = strip(line.Points[0].X - X0, dy, dx);
    TAiyixycxc p;
    p.area = hor.area;
    p.yc = hor.c;
    p.Iy0 = hor.I0;
    p.Iyc = hor.Ic;
    p.areax0 = ver.area;
    p.xc = ver.c;
    p.Ix0 = ver.I0;
    p.Ixc = ver.Ic;
    return p;
}

TAiyixycxc GetClosedOlinesAiyixycxc(const TOLines& loop, double X0, double Y0)
{
    if (loop.size() == 2) {
        const TLine& c = loop[1];
        const double r = std::fabs(c.r);
        TAiyixycxc p;
        p.area = p.areax0 = kPi * r * r;
        p.yc = c.po.Y - Y0;
        p.xc = c.po.X - X0;
        p.Iyc = p.Ixc = kPi * r * r * r * r / 4;
        p.Iy0 = p.Iyc + p.area * p.yc * p.yc;
        p.Ix0 = p.Ixc + p.areax0 * p.xc * p.xc;
        return p;
    }
    TBoundarySums s;
    for (qsizetype i = 1; i < loop.size(); ++i)
        s.Add(LineSums(loop[i], X0, Y0));
    const double A = std::fabs(s.A), Ax = std::fabs(s.Ax);
    // The two areas of a closed loop agree; a difference means it does not close.
    if (std::fabs(Ax - A) > 0.02 || !std::isfinite(A) || !std::isfinite(Ax))
        throw TarvolaError(QStringLiteral(
            "计算有问题abs(areax0-area)>1.0e-2，出现在GetCharateristicValueOfClosedPolyOlines，请与开发商联系"));
    return FromSums(A, s.Sy, std::fabs(s.IY), Ax, s.Sx, std::fabs(s.IX), true);
}

namespace {

// The pieces of an arc (start angle t0, signed sweep) lying above y = Y0.
void AddArcAbove(TBoundarySums& s, const TUserDefPoint& c, double R, double t0, double sweep, double X0, double Y0)
{
    QList<double> cuts{0, std::fabs(sweep)};
    const double k = (Y0 - c.Y) / R;
    if (std::fabs(k) < 1) {
        const double a = std::asin(k), dir = sweep < 0 ? -1 : 1;
        for (double root : {a, kPi - a}) {
            // Distance along the sweep from t0 to each turn of the root.
            double u = std::fmod(dir * (root - t0), 2 * kPi);
            if (u < 0)
                u += 2 * kPi;
            for (; u < std::fabs(sweep); u += 2 * kPi)
                if (u > 0)
                    cuts.append(u);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    const double dir = sweep < 0 ? -1 : 1;
    for (qsizetype i = 1; i < cuts.size(); ++i) {
        const double u0 = cuts[i - 1], u1 = cuts[i];
        if (u1 - u0 <= 0)
            continue;
        if (c.Y + R * std::sin(t0 + dir * (u0 + u1) / 2) > Y0)
            s.Add(ArcSums(c, R, t0 + dir * u0, dir * (u1 - u0), X0, Y0));
    }
}

} // namespace

TAiyixycxc GetClosedOlinesAiyixycxcAbove(const TOLines& loop, double X0, double Y0)
{
    TBoundarySums s;
    for (qsizetype i = 1; i < loop.size(); ++i) {
        const TLine& line = loop[i];
        const TUserDefPoint a = GetLineStartPoint(line), b = GetLineEndPoint(line);
        if (IsCurvedLine(line)) {
            const double R = std::fabs(line.r);
            const double sweep = IsCircleLine(line) ? (line.r > 0 ? 2 * kPi : -2 * kPi) : GetLineArcAngle(line);
            AddArcAbove(s, line.po, R, std::atan2(a.Y - line.po.Y, a.X - line.po.X), sweep, X0, Y0);
            continue;
        }
        const double ha = a.Y - Y0, hb = b.Y - Y0;
        if (ha >= 0 && hb >= 0) {
            s.Add(StraightSums(a, b, X0, Y0));
        } else if (ha > 0 || hb > 0) {
            const double t = ha / (ha - hb);
            const TUserDefPoint m{a.X + t * (b.X - a.X), Y0};
            s.Add(ha > 0 ? StraightSums(a, m, X0, Y0) : StraightSums(m, b, X0, Y0));
        }
    }
    if (s.A == 0)
        return {};
    TAiyixycxc p;
    p.area = std::fabs(s.A);
    p.areax0 = std::fabs(s.Ax);
    p.yc = s.Sy / s.A;
    p.xc = s.Ax != 0 ? s.Sx / s.Ax : 0;
    p.areaMomentY0 = p.area * p.yc;
    p.areaMomentX0 = p.areax0 * p.xc;
    p.Iy0 = std::fabs(s.IY);
    p.Ix0 = std::fabs(s.IX);
    p.Iyc = p.Iy0 - p.area * p.yc * p.yc;
    p.Ixc = p.Ix0 - p.areax0 * p.xc * p.xc;
    return p;
}

TAiyixycxc GetOlinesSetAiyixycxc(TOLinesSet& loops, double X0, double Y0)
{
    QList<TAiyixycxc> props;
    props.append(TAiyixycxc{});
    int outer = 0;
    double largest = 0, largestX = 0;
    for (qsizetype i = 1; i < loops.size(); ++i) {
        props.append(GetClosedOlinesAiyixycxc(loops[i], X0, Y0));
        const double a = std::fabs(props[i].area);
        if (a > largest) {
            largest = a;
            outer = int(i);
        }
        largestX = std::max(largestX, std::fabs(props[i].areax0));
    }
    if (outer == 0)
        return {};

    TOLinesSet rebuilt{loops.isEmpty() ? TOLines() : loops[0]};
    TOLines first = loops[outer];
    if (first.size() > 1)
        SetLineValue(first[1], QStringLiteral("SN="), double(loops.size() - 1));
    rebuilt.append(first);
    for (qsizetype i = 1; i < loops.size(); ++i) {
        if (i == outer)
            continue;
        TOLines o = loops[i];
        for (qsizetype k = 1; k < o.size(); ++k)
            SetLineValue(o[k], QStringLiteral("NS="), double(i));
        rebuilt.append(o);
    }
    loops = rebuilt;

    // Holes count negative.
    double A = 0, Ax = 0, Sy = 0, Sx = 0, IY = 0, IX = 0;
    for (qsizetype i = 1; i < props.size(); ++i) {
        TAiyixycxc p = props[i];
        if (std::fabs(p.area) != largest) {
            p.area = -p.area;
            p.Iyc = -p.Iyc;
            p.Iy0 = -p.Iy0;
        }
        if (std::fabs(p.areax0) != largestX) {
            p.areax0 = -p.areax0;
            p.Ixc = -p.Ixc;
            p.Ix0 = -p.Ix0;
        }
        A += p.area;
        Ax += p.areax0;
        Sy += p.area * p.yc;
        Sx += p.areax0 * p.xc;
        IY += p.Iy0;
        IX += p.Ix0;
    }
    return FromSums(A, Sy, IY, Ax, Sx, IX, false);
}

double GetClosedOlinesArea(const TOLines& loop)
{
    const TOlinesLimit l = GetOlinesLimit(loop);
    if (l.IsEmpty())
        return 0;
    return GetClosedOlinesAiyixycxc(loop, l.MinX, l.MinY).area;
}

double GetArrangedClosedOlinesArea(const TOLines& o)
{
    TOLines loop;
    GetClosedLoopOfOlines(o, loop);
    if (loop.size() < 2)
        return 0;
    return GetClosedOlinesArea(loop);
}

TOLinesSet GetOlinesClosedLoops(const TOLines& o)
{
    TOLinesSet loops;
    TOLines pool = o; // the loop search takes lines out of its own copy
    while (pool.size() > 1) {
        TOLines loop;
        const TLine start = pool[1];
        ExtractClosedLoopOfLine(start, pool, loop);
        if (loop.size() < 2)
            return {};
        AppendOlinesToSet(loop, loops);
    }
    return loops;
}

bool IsSingleClosedOlines(const TOLines& o) { return GetOlinesClosedLoops(o).size() - 1 == 1; }

TOLinesSet GetSectionClosedLoops(const TOLines& outline)
{
    TOLinesSet loops = GetOlinesClosedLoops(outline);
    if (loops.size() < 2) {
        CalcWarning(kNotClosed + QStringLiteral("！"));
        return {};
    }
    const TOlinesLimit l = GetOlinesLimit(outline);
    GetOlinesSetAiyixycxc(loops, l.MinX, l.MinY);
    return loops;
}

bool IsOlinesSetNestedInLargest(const TOLinesSet& s)
{
    if (s.size() < 2)
        return false;
    QList<TUserDefRect> rects;
    for (qsizetype i = 1; i < s.size(); ++i)
        rects.append(LimitRect(s[i]));
    QList<int> order(rects.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const double da = RectArea(rects[a]), db = RectArea(rects[b]);
        return da < db - 1e-4;
    });
    const TUserDefRect& largest = rects[order.last()];
    return std::all_of(rects.begin(), rects.end(), [&](const TUserDefRect& r) { return RectInside(r, largest); });
}

TOLines CreateSectionOlinesFromOutline(const TOLines& outline, bool raiseErrors)
{
    TOLines plain = outline;
    InitializeOlinesProperty(plain);
    if (plain.size() < 2)
        return {};
    TOLinesSet loops = GetOlinesClosedLoops(plain);
    if (loops.size() < 2)
        return {};
    if (loops.size() > 2 && !IsOlinesSetNestedInLargest(loops)) {
        if (raiseErrors)
            throw TarvolaError(kNotClosed);
        return {};
    }
    const TOlinesLimit box = GetOlinesLimit(plain);
    const TAiyixycxc p = GetOlinesSetAiyixycxc(loops, box.MinX, box.MinY);
    if (p.area == 0 || !std::isfinite(p.area))
        return {};

    TOLines joined;
    for (qsizetype i = 1; i < loops.size(); ++i)
        joined = joined.isEmpty() ? loops[i] : ConcatOlines(joined, loops[i]);
    joined[1].lineStr.clear();
    joined[1].pageName.clear();

    // Asked of the user through the caller (the command or form that runs
    // the calculation).
    if (box.MaxX - box.MinX > 100 &&
        CalcQuestion(QStringLiteral("截面宽度大于100米,尺寸单位可能不是米，Tarvola要尺寸单位为米，确认需要继续吗？"),
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
        return {};

    const TUserDefPoint P{box.MinX + p.xc, box.MinY + p.yc};
    TSectionData d;
    d.secYs = RoundToDigits(box.MaxY - P.Y, 4);
    d.secYx = RoundToDigits(P.Y - box.MinY, 4);
    d.xc = p.xc;
    InitSectionData(d);
    const TOlinesLimit jl = GetOlinesLimit(joined);
    d.TopWidth = WidthAt(GetLineFromTwoPoint({jl.MinX, jl.MaxY - 0.02}, {jl.MaxX, jl.MaxY - 0.02}), joined, d.TopWidth);
    d.BtmWith = WidthAt(GetLineFromTwoPoint({jl.MinX, jl.MinY + 0.02}, {jl.MaxX, jl.MinY + 0.02}), joined, d.BtmWith);
    d.Area = p.area;
    d.Ixc = p.Ixc;
    d.Iyc = p.Iyc;
    SetSectionDataOfSecOlines(joined, d);
    SetLineValue(joined[1], QStringLiteral("TopWidth="), d.TopWidth);
    SetLineValue(joined[1], QStringLiteral("BtmWith="), d.BtmWith);
    return joined;
}

TOLinesSet GetOlinesSetWithLargestAreaFirst(const TOLinesSet& outlines)
{
    int best = 0;
    double largest = 0;
    for (qsizetype i = 1; i < outlines.size(); ++i) {
        if (outlines[i].size() < 2)
            continue;
        const double a = GetLineValue(outlines[i][1], QStringLiteral("area="));
        if (a > largest) {
            largest = a;
            best = int(i);
        }
    }
    if (best == 0)
        return outlines;
    TOLinesSet result{TOLines()};
    AppendOlinesToSetKeepEmpty(CreateSectionOlinesFromOutline(outlines[best], false), result);
    for (qsizetype i = 1; i < outlines.size(); ++i)
        if (i != best)
            result.append(outlines[i]);
    return result;
}

TOLinesSet SplitDoubleCellSectionOlines(const TOLines& outline)
{
    const TPointsSet points = GetOlinesNoSameEndPoints(outline);
    for (qsizetype k = 1; k < points.size(); ++k) {
        if (GetOlinesLinesAtPoint(points[k], outline).size() - 1 != 4)
            continue;
        TOLines upper, lower;
        for (qsizetype i = 1; i < outline.size(); ++i)
            AppendLineToOlinesKeepZero(GetLineMiddlePoint(outline[i]).Y > points[k].Y ? upper : lower, outline[i]);
        TOLinesSet result;
        for (const TOLines& part : {upper, lower}) {
            const TOLines sec = CreateSectionOlinesFromOutline(part, false);
            AppendOlinesToSet(sec, result);
        }
        return result;
    }
    return {};
}
