#include "BoxSection.h"

#include "loads/LoadObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SectionPolygons.h"

#include <algorithm>
#include <cmath>

namespace {

using TPolygon = TOutlinePolygon;

constexpr double kJoin = 1e-4;

bool Near(const TUserDefPoint& a, const TUserDefPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y) <= kJoin; }

TPolygon ClipBetween(const TPolygon& p, double a, double b)
{
    return ClipPolygonAtX(ClipPolygonAtX(p, a, true), b, false);
}

// The closed loops of a figure, each with +1 (material) or -1 (a cell inside
// an odd number of larger loops).
struct TFigure
{
    QList<TPolygon> loops;
    QList<int> signs;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;

    explicit TFigure(const TOLines& o)
    {
        const TOutlineLoops l = GetOutlineLoops(o);
        for (qsizetype i = 0; i < l.polys.size(); ++i)
            if (l.polys[i].size() >= 3 && std::abs(PolygonSignedArea(l.polys[i])) > 1e-12) {
                loops.append(l.polys[i]);
                signs.append(l.signs[i]);
            }
        bool first = true;
        for (const TPolygon& p : loops)
            for (const TUserDefPoint& q : p) {
                if (first) {
                    xmin = xmax = q.X;
                    ymin = ymax = q.Y;
                    first = false;
                }
                xmin = std::min(xmin, q.X);
                xmax = std::max(xmax, q.X);
                ymin = std::min(ymin, q.Y);
                ymax = std::max(ymax, q.Y);
            }
    }
    double AreaBetween(double a, double b) const
    {
        double s = 0;
        for (qsizetype i = 0; i < loops.size(); ++i)
            s += signs[i] * std::abs(PolygonSignedArea(ClipBetween(loops[i], a, b)));
        return s;
    }
    double Area() const { return AreaBetween(xmin, xmax); }
    // The length of the vertical at x inside the figure.
    double HeightAt(double x) const
    {
        double h = 0;
        for (qsizetype i = 0; i < loops.size(); ++i)
            h += signs[i] * PolygonChordAtX(loops[i], x);
        return h;
    }
    // The X where the area from the left edge reaches `area`.
    double XAtArea(double area, double lo) const
    {
        double hi = xmax;
        for (int i = 0; i < 200 && hi - lo > 1e-12; ++i) {
            const double mid = (lo + hi) / 2;
            (AreaBetween(xmin, mid) < area ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    }
};

double Sum(const QString& text, const QString& name)
{
    double s = 0;
    for (int i = 1;; ++i) {
        const QString key = name + QString::number(i) + QLatin1Char('=');
        if (!text.contains(key))
            return s;
        s += GetDouble(text, key);
    }
}

TLine Straight(const TUserDefPoint& a, const TUserDefPoint& b) { return GetLineFromTwoPoint(a, b); }

TOLines PolygonOlines(const TPolygon& p)
{
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TLine l = Straight(p[i], p[(i + 1) % p.size()]);
        if (GetLineLength(l) > 1e-9)
            o.append(l);
    }
    return o;
}

double LineLoadRatio(const TOLines& o)
{
    if (o.size() < 2)
        return 0;
    const double r = GetLineValue(o[1], QStringLiteral("Ratio="));
    if (r != 0)
        return r;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        if (std::abs(l.Points[0].X - l.Points[1].X) <= 1e-6 && GetLineLength(l) > 1e-9)
            return GetLineValue(l, QStringLiteral("P=")) / GetLineLength(l);
    }
    return 0;
}

} // namespace

void TBoxSection::CalculateSectionsLeftHAndRightH(const TOLines& secOlines, double& h1, double& h2)
{
    h1 = h2 = 0;
    const TOLines o = RemoveRepeatedLinesOfOlines(secOlines);
    if (o.size() < 2)
        return;
    const double left = GetOlinesLeftLine(o).Points[0].X;
    const double right = GetOlinesRightLine(o).Points[0].X;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        if (l.IsArc())
            continue;
        const double x0 = l.Points[0].X, x1 = l.Points[1].X;
        if (std::abs(x0 - left) <= 1e-6 && std::abs(x1 - left) <= 1e-6)
            h1 += GetLineLength(l);
        else if (std::abs(x0 - right) <= 1e-6 && std::abs(x1 - right) <= 1e-6)
            h2 += GetLineLength(l);
    }
}

TOLines TBoxSection::CalculatLineHeZai(double qh0, bool isOnlyOutSide, double segL) const
{
    const TFigure fig(FSecOlines);
    if (fig.loops.isEmpty() || fig.Area() <= 1e-12)
        throw TarvolaError(QStringLiteral("截面为空"));
    const QString arg = FLoadArgLine.lineStr;
    const double pg = Sum(arg, QStringLiteral("PG")), pq = Sum(arg, QStringLiteral("PQ"));
    const double rou = GetDouble(arg, QStringLiteral("Rou=")), k1 = GetDouble(arg, QStringLiteral("K1="));
    const double k2 = GetDouble(arg, QStringLiteral("K2=")), L = GetDouble(arg, QStringLiteral("L="));
    if (qh0 == 0)
        qh0 = 0.2;

    QList<double> xs;
    for (const TPolygon& p : fig.loops)
        for (const TUserDefPoint& q : p)
            xs.append(q.X);
    std::sort(xs.begin(), xs.end());
    QList<double> bounds{fig.xmin};
    for (double x : xs)
        if (x > bounds.last() + 0.001)
            bounds.append(x);

    struct TStrip
    {
        double x0, x1, qL, qR;
    };
    QList<TStrip> strips;
    for (qsizetype k = 0; k + 1 < bounds.size(); ++k) {
        const double a = bounds[k], b = bounds[k + 1], w = b - a, eps = w * 1e-7;
        const double area = fig.AreaBetween(a, b);
        const double h1 = fig.HeightAt(a + eps), h2 = fig.HeightAt(b - eps);
        const auto load = [&](double self) { return (pg * L * w + self * L * rou) * k1 + pq * L * w * k2; };
        const bool even = std::abs(h1 - h2) <= 0.001;
        strips.append({a, b, load(even ? area : w * h1) / w, load(even ? area : w * h2) / w});
    }
    if (strips.isEmpty() || !(strips.first().qL > 0))
        throw TarvolaError(QStringLiteral("截面荷载为0，无法绘制线荷载"));
    const double ratio = qh0 / strips.first().qL;
    const double base = fig.ymin;

    TOLines o{TLine(), Straight({fig.xmin, base}, {fig.xmax, base})};
    const auto ordinate = [&](double x, double q) {
        TLine l = Straight({x, base}, {x, base + q * ratio});
        SetLineValue(l, QStringLiteral("P="), q);
        SetLineValue(l, QStringLiteral("Tag="), 1);
        return l;
    };
    QList<TLine> tops;
    for (qsizetype k = 0; k < strips.size(); ++k) {
        const TStrip& s = strips[k];
        const TLine top = Straight({s.x0, base + s.qL * ratio}, {s.x1, base + s.qR * ratio});
        if (isOnlyOutSide) {
            if (k == 0)
                o.append(ordinate(s.x0, s.qL));
            else if (!Near(GetLineEndPoint(o.last()), GetLineStartPoint(top)))
                o.append(Straight(GetLineEndPoint(o.last()), GetLineStartPoint(top)));
        }
        const int n = segL <= 0.01 ? 1 : std::max(3, TruncToInt(GetLineLength(top) / segL));
        const TOLines pieces = n == 1 ? TOLines{TLine(), top} : GetEvenDividedOlinesOfLine(top, n);
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            TLine p = pieces[i];
            p.tag1 = i == 1 ? 100 : 0;
            p.tag2 = i + 1 == pieces.size() ? 100 : 0;
            o.append(p);
            tops.append(p);
        }
        if (isOnlyOutSide && k + 1 == strips.size())
            o.append(ordinate(s.x1, s.qR));
    }
    if (!isOnlyOutSide)
        for (const TLine& t : tops)
            for (int end = 0; end < 2; ++end) {
                const TUserDefPoint p = end == 0 ? GetLineStartPoint(t) : GetLineEndPoint(t);
                TLine l = Straight({p.X, base}, p);
                l.tag1 = 100;
                SetLineValue(l, QStringLiteral("P="), RoundToDigits((p.Y - base) / ratio, 1));
                if ((end == 0 ? t.tag1 : t.tag2) == 100)
                    SetLineValue(l, QStringLiteral("Tag="), 1);
                o.append(l);
            }
    SetLineValue(o[1], QStringLiteral("Ratio="), ratio);
    SetOlinesLineColor(255, o);
    SetOlinesUseTypeExceptTextAndArrow(103, o);
    return o;
}

TOLines TBoxSection::GetSplitVerLineOfClosedPolyOlinesByEqualArea(const TOLines& closedOlines, int count)
{
    const TFigure fig(closedOlines);
    const double total = fig.loops.isEmpty() ? 0 : fig.Area();
    if (!(total > 1e-12) || count < 1)
        throw TarvolaError(QStringLiteral("面积为0"));
    const TLine left = GetOlinesLeftLine(closedOlines);
    TOLines cuts{TLine(), left};
    double x = fig.xmin;
    for (int k = 1; k < count; ++k) {
        x = fig.XAtArea(total * k / count, x);
        cuts.append(MoveLineByOffset(left, x - left.Points[0].X, 0));
    }
    cuts.append(GetOlinesRightLine(closedOlines));
    return cuts;
}

TOLinesSet TBoxSection::GetSplitSecLineLoadOlines(const TOLines& lineLoadOlines, const TOLines& verOlines, double len)
{
    const double ratio = LineLoadRatio(lineLoadOlines);
    const TFigure fig(lineLoadOlines);
    const double by = fig.ymin - 1;
    struct TPiece
    {
        TOLines lines;
        double width;
    };
    QList<TPiece> pieces;
    TOLinesSet arrows{TOLines()};
    QList<double> widths;
    for (qsizetype i = 1; i + 1 < verOlines.size(); ++i) {
        double a = verOlines[i].Points[0].X, b = verOlines[i + 1].Points[0].X;
        if (a > b)
            std::swap(a, b);
        TPolygon piece;
        double area = 0;
        for (qsizetype k = 0; k < fig.loops.size(); ++k) {
            const TPolygon p = ClipBetween(fig.loops[k], a, b);
            const double s = std::abs(PolygonSignedArea(p));
            if (s > 1e-12 && (piece.isEmpty() || s > std::abs(PolygonSignedArea(piece))))
                piece = p;
            area += fig.signs[k] * s;
        }
        if (piece.size() < 3 || !(ratio != 0))
            continue;
        const double w = b - a;
        if (std::none_of(widths.begin(), widths.end(), [&](double v) { return std::abs(v - w) <= 0.05; }))
            widths.append(w);
        TOLines lines = PolygonOlines(piece);
        if (lines.size() < 2)
            continue;
        lines[1].tagD = w;
        pieces.append({lines, w});
        const double cx = PolygonCentroid(piece).X;
        TLine arrow;
        CreateConcentratedLoadLine(Straight({cx, by}, {cx, by - len}), arrow, area / ratio, 0);
        arrows.append({TLine(), arrow});
    }
    std::sort(widths.begin(), widths.end());
    static const TColor palette[7] = {255, 0x7FFF, 0xFFFF, 0xFF00, 0xFFFF00, 0xF0CAA6, 0xFF0000};
    TOLinesSet result{TOLines()};
    for (TPiece& p : pieces) {
        qsizetype r = 0;
        while (r + 1 < widths.size() && std::abs(widths[r] - p.width) > 0.05)
            ++r;
        SetOlinesLineColor(palette[r % 7], p.lines);
        SetOlinesUseTypeExceptTextAndArrow(7999, p.lines);
        result.append(p.lines);
    }
    result.append(arrows.mid(1));
    return result;
}
