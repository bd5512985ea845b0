#include "BoxSection.h"

#include "builders/EleNumbering.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/SpanIndex.h"
#include "loads/LoadObjects.h"
#include "loads/LoadRegions.h"
#include "model/FrameModel.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "sections/SectionPolygons.h"
#include "sections/SectionRegions.h"
#include "table/DrawGridP.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

using TPolygon = TOutlinePolygon;

constexpr double kJoin = 1e-4;

// Points apart by more than twice kJoin along X or Y are told apart without
// their distance.
bool Near(const TUserDefPoint& a, const TUserDefPoint& b)
{
    const double dx = a.X - b.X, dy = a.Y - b.Y;
    if (std::abs(dx) > 2 * kJoin || std::abs(dy) > 2 * kJoin)
        return false;
    return std::hypot(dx, dy) <= kJoin;
}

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
    // Without a stored ratio: drawing units per load, the inverse of the
    // region's scale.
    const double scale = GetLoadPerUnitOfRegion(o);
    return scale > 0 ? 1 / scale : 0;
}

struct TBox
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

TBox BoxOf(const TOLines& o)
{
    TBox b;
    bool first = true;
    for (qsizetype i = 1; i < o.size(); ++i)
        for (int k = 0; k < 2; ++k) {
            const TUserDefPoint3D& p = o[i].Points[k];
            if (first) {
                b = {p.X, p.Y, p.X, p.Y};
                first = false;
            }
            b.x0 = std::min(b.x0, p.X);
            b.x1 = std::max(b.x1, p.X);
            b.y0 = std::min(b.y0, p.Y);
            b.y1 = std::max(b.y1, p.Y);
        }
    return b;
}

const TUserDefPoint3D& P0(const TLine& l) { return l.Points[0]; }
const TUserDefPoint3D& P1(const TLine& l) { return l.Points[1]; }

bool OnY(const TLine& l, double y)
{
    return !l.IsArc() && std::abs(P0(l).Y - y) <= 1e-6 && std::abs(P1(l).Y - y) <= 1e-6;
}

// X where a straight line crosses y = y0 (ends included); false when it does
// not or lies along it.
bool CrossAtY(const TLine& l, double y0, double& x)
{
    const TUserDefPoint3D &a = P0(l), &b = P1(l);
    if (l.IsArc() || std::abs(a.Y - b.Y) <= 1e-12 || (y0 - a.Y) * (y0 - b.Y) > 1e-12)
        return false;
    x = a.X + (y0 - a.Y) * (b.X - a.X) / (b.Y - a.Y);
    return true;
}

// X of the infinite line through a wall at height y.
double WallX(const TLine& l, double y)
{
    const TUserDefPoint3D &a = P0(l), &b = P1(l);
    if (std::abs(a.Y - b.Y) <= 1e-12)
        return a.X;
    return a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y);
}

// The line turned to run downward and lengthened by d at its lower end.
TLine DownwardLengthened(TLine l, double d)
{
    if (P0(l).Y < P1(l).Y)
        std::swap(l.Points[0], l.Points[1]);
    const double len = GetLineLength(l);
    if (len > 0) {
        l.Points[1].X += (P1(l).X - P0(l).X) / len * d;
        l.Points[1].Y += (P1(l).Y - P0(l).Y) / len * d;
    }
    return l;
}

TLine Horizontal(double x0, double x1, double y) { return GetLineFromTwoPoint({x0, y}, {x1, y}); }

void PutFixed(TLine& l, const QString& key, double v)
{
    ParseFloat(l.lineStr, key, kPropSeparator, v, kPropTerminator, 15);
}

double Key(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key)); }

void AppendIfLong(TOLines& o, const TUserDefPoint& a, const TUserDefPoint& b)
{
    if (std::hypot(a.X - b.X, a.Y - b.Y) > 1e-6)
        o.append(GetLineFromTwoPoint(a, b));
}

[[noreturn]] void CellError() { throw TarvolaError(QStringLiteral("截面分离，分离箱室错误")); }

// The cell object of one inner loop.
TOLines CellObject(const TOLines& loop)
{
    const TBox b = BoxOf(loop);
    QList<double> topX, botX;
    TOLines rest{TLine()};
    for (qsizetype i = 1; i < loop.size(); ++i) {
        const TLine& l = loop[i];
        if (OnY(l, b.y1))
            topX << P0(l).X << P1(l).X;
        else if (OnY(l, b.y0))
            botX << P0(l).X << P1(l).X;
        else
            rest.append(l);
    }
    if (topX.isEmpty() || botX.isEmpty())
        CellError();
    const auto [t0, t1] = std::minmax_element(topX.begin(), topX.end());
    const auto [u0, u1] = std::minmax_element(botX.begin(), botX.end());
    const auto haunch = [&](const TUserDefPoint& p, double& a, double& h) {
        TOLines touching{TLine()};
        for (qsizetype i = 1; i < rest.size(); ++i)
            if (std::hypot(P0(rest[i]).X - p.X, P0(rest[i]).Y - p.Y) <= kJoin ||
                std::hypot(P1(rest[i]).X - p.X, P1(rest[i]).Y - p.Y) <= kJoin)
                touching.append(rest[i]);
        if (touching.size() < 2)
            CellError();
        if (std::abs(P0(touching[1]).X - P1(touching[1]).X) <= 1e-9) {
            a = h = 0;
            return;
        }
        const TBox t = BoxOf(touching);
        a = t.x1 - t.x0;
        h = t.y1 - t.y0;
    };
    double a11, b11, a12, b12, a21, b21, a22, b22;
    haunch({*t0, b.y1}, a11, b11);
    haunch({*t1, b.y1}, a12, b12);
    haunch({*u0, b.y0}, a21, b21);
    haunch({*u1, b.y0}, a22, b22);
    const double ym = (b.y0 + b.y1) / 2;
    QList<std::pair<double, qsizetype>> cross;
    for (qsizetype i = 1; i < loop.size(); ++i) {
        double x;
        if (CrossAtY(loop[i], ym, x))
            cross.append({x, i});
    }
    std::sort(cross.begin(), cross.end());
    if (cross.size() < 2)
        CellError();
    TLine top = Horizontal(*t0 - 100, *t1 + 100, b.y1);
    PutFixed(top, QStringLiteral("X="), (*t0 + *t1) / 2);
    PutFixed(top, QStringLiteral("a1_1="), a11);
    PutFixed(top, QStringLiteral("b1_1="), b11);
    PutFixed(top, QStringLiteral("a1_2="), a12);
    PutFixed(top, QStringLiteral("b1_2="), b12);
    PutFixed(top, QStringLiteral("a2_1="), a21);
    PutFixed(top, QStringLiteral("b2_1="), b21);
    PutFixed(top, QStringLiteral("a2_2="), a22);
    PutFixed(top, QStringLiteral("b2_2="), b22);
    return {TLine(), top, Horizontal(*u0 - 100, *u1 + 100, b.y0), DownwardLengthened(loop[cross[0].second], 100),
            DownwardLengthened(loop[cross[1].second], 100)};
}

// Ys where the vertical x = x0 meets the outline's loops (arcs in pieces).
QList<double> CrossYs(const TOLines& o, double x0)
{
    QList<double> ys;
    for (const TPolygon& p : GetOutlineLoops(o).polys)
        for (qsizetype i = 0; i < p.size(); ++i) {
            const TUserDefPoint &a = p[i], &b = p[(i + 1) % p.size()];
            if (std::abs(a.X - b.X) <= 1e-12) {
                if (std::abs(a.X - x0) <= 1e-9)
                    ys << a.Y << b.Y;
            } else if ((x0 - a.X) * (x0 - b.X) <= 0) {
                ys << a.Y + (x0 - a.X) * (b.Y - a.Y) / (b.X - a.X);
            }
        }
    return ys;
}

} // namespace

void TBoxSection::SetSectionOlines(const TOLines& secOlines)
{
    FSecOlines = secOlines;
    FIsSpilt = false;
}

double TBoxSection::GetSectionHeight(int topbaseId, double topBaseDis) const
{
    const TBox b = BoxOf(FSecOlines);
    const double t = b.x1 - b.x0;
    double d = topbaseId == 0 ? 0 : topbaseId == 1 ? t / 2 : topbaseId == 2 ? t : topBaseDis;
    d = std::clamp(d, 0.0, t);
    const QList<double> ys = CrossYs(FSecOlines, b.x0 + d);
    if (ys.isEmpty())
        return 0;
    return std::abs(*std::max_element(ys.begin(), ys.end()) - b.y0);
}

void TBoxSection::SpiltSection(int topbaseId, double topBaseDis, int pm, double pmh)
{
    QList<TOLines> loops = GetOlinesClosedLoops(FSecOlines).mid(1);
    if (loops.isEmpty())
        throw TarvolaError(QStringLiteral("截面不封闭"));
    std::stable_sort(loops.begin(), loops.end(), [](const TOLines& a, const TOLines& b) {
        return std::abs(GetClosedOlinesArea(a)) > std::abs(GetClosedOlinesArea(b));
    });
    const TBox b = BoxOf(loops[0]);
    FOutBottomLine = Horizontal(b.x0, b.x1, b.y0);
    TOLines rest{TLine()};
    bool flatBottom = false;
    for (qsizetype i = 1; i < loops[0].size(); ++i) {
        if (OnY(loops[0][i], b.y0))
            flatBottom = true;
        else
            rest.append(loops[0][i]);
    }
    const QString notFlat = QStringLiteral("截面分离,提取底边错误：底边必须水平");
    // A bottom that only touches its bounding edge at a corner is sloped.
    if (!flatBottom)
        throw TarvolaError(notFlat);
    const double y = b.y0 + 0.001;
    QList<double> xs;
    for (qsizetype i = 1; i < rest.size(); ++i) {
        double x;
        if (CrossAtY(rest[i], y, x) &&
            std::none_of(xs.begin(), xs.end(), [&](double v) { return std::abs(v - x) <= 1e-6; }))
            xs.append(x);
    }
    if (xs.size() != 2)
        throw TarvolaError(notFlat);
    std::sort(xs.begin(), xs.end());
    qsizetype sides[2];
    for (int k = 0; k < 2; ++k) {
        QList<qsizetype> on;
        for (qsizetype i = 1; i < rest.size(); ++i) {
            double x;
            if (CrossAtY(rest[i], y, x) && std::abs(x - xs[k]) <= 1e-6)
                on.append(i);
        }
        if (on.size() != 1)
            throw TarvolaError(QStringLiteral("截面分离,提取底边错误"));
        sides[k] = on[0];
    }
    FOutLeftLine = DownwardLengthened(rest[sides[0]], 1000);
    FOutRightLine = DownwardLengthened(rest[sides[1]], 1000);
    FOutOlines = TOLines{TLine()};
    for (qsizetype i = 1; i < rest.size(); ++i)
        if (i != sides[0] && i != sides[1])
            FOutOlines.append(rest[i]);

    FOutH = GetSectionHeight(topbaseId, topBaseDis);
    const TBox all = BoxOf(FSecOlines);
    FOutTopLine = Horizontal(all.x0 - 2, all.x1 + 2, all.y0 + FOutH);

    QList<TOLines> cells;
    for (qsizetype k = 1; k < loops.size(); ++k)
        cells.append(CellObject(loops[k]));
    std::stable_sort(cells.begin(), cells.end(),
                     [](const TOLines& a, const TOLines& c) { return Key(a[1], "X=") < Key(c[1], "X="); });
    FCellOlinesSet = TOLinesSet{TOLines()};
    FCellOlinesSet.append(cells);

    double d = 0;
    if (!cells.isEmpty()) {
        double lowest = all.y1;
        for (const TOLines& c : cells)
            lowest = std::min(lowest, P0(c[1]).Y - std::max(Key(c[1], "b1_1="), Key(c[1], "b2_1=")));
        d = std::abs(all.y1 - lowest);
        if (pm == 1)
            d = std::max(d, pmh);
        if (d > all.y1 - all.y0)
            d = 0;
    }
    const double by = all.y1 - d;
    FBaseHorizantalLine = Horizontal(all.x0, all.x1, by);
    QList<double> pts;
    for (qsizetype i = 1; i < FSecOlines.size(); ++i) {
        double x;
        if (CrossAtY(FSecOlines[i], by, x) &&
            std::none_of(pts.begin(), pts.end(), [&](double v) { return std::abs(v - x) <= kJoin; }))
            pts.append(x);
    }
    std::sort(pts.begin(), pts.end());
    FFuBanH0 = QList<double>(cells.size() + 2, 0.0);
    FFuBanBasePts = {TUserDefPoint{}};
    if (!pts.isEmpty()) {
        double p = pts.first();
        FFuBanBasePts.append({p, by});
        if (!cells.isEmpty()) {
            for (qsizetype i = 0; i < cells.size(); ++i) {
                const double xl = WallX(cells[i][3], by);
                FFuBanH0[i + 1] = xl - p;
                if (i > 0)
                    FFuBanBasePts.append({(p + xl) / 2, by});
                p = WallX(cells[i][4], by);
            }
            FFuBanH0[cells.size() + 1] = pts.last() - p;
            if (std::abs(pts.last() - FFuBanBasePts.last().X) > kJoin)
                FFuBanBasePts.append({pts.last(), by});
        }
    }
    FIsSpilt = true;
}

namespace {

bool SegmentsMeet(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c, const TUserDefPoint& d)
{
    const auto side = [](const TUserDefPoint& p, const TUserDefPoint& q, const TUserDefPoint& r) {
        const double v = (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
        return std::abs(v) <= 1e-12 ? 0 : (v > 0 ? 1 : -1);
    };
    const auto within = [](const TUserDefPoint& p, const TUserDefPoint& q, const TUserDefPoint& r) {
        return std::min(p.X, q.X) - 1e-9 <= r.X && r.X <= std::max(p.X, q.X) + 1e-9 &&
               std::min(p.Y, q.Y) - 1e-9 <= r.Y && r.Y <= std::max(p.Y, q.Y) + 1e-9;
    };
    const int d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && within(a, b, c)) || (d2 == 0 && within(a, b, d)) || (d3 == 0 && within(c, d, a)) ||
           (d4 == 0 && within(c, d, b));
}

// A section is sound when it has the expected number of loops and no loop
// touches itself or another one.
bool SoundSection(const TOLines& section, qsizetype loops)
{
    const TOutlineLoops l = GetOutlineLoops(section);
    if (l.polys.size() != loops)
        return false;
    for (qsizetype p = 0; p < l.polys.size(); ++p)
        for (qsizetype q = p; q < l.polys.size(); ++q) {
            const TPolygon &a = l.polys[p], &b = l.polys[q];
            for (qsizetype i = 0; i < a.size(); ++i)
                for (qsizetype j = p == q ? i + 1 : 0; j < b.size(); ++j) {
                    if (p == q && (j == i + 1 || (i == 0 && j == a.size() - 1)))
                        continue;
                    if (SegmentsMeet(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()]))
                        return false;
                }
        }
    return true;
}

} // namespace

TOLines TBoxSection::GetSectionOfArg(double h0, double topH, double btmH, const QList<double>& fuBanH,
                                     const QString& at) const
{
    if (!FIsSpilt)
        throw TarvolaError(QStringLiteral("截面未分离，请先做分离处理"));
    const QString failed = QStringLiteral("主梁纵断面提取截面失败：“截面转化失败”");
    const double yb = P0(FOutBottomLine).Y + FOutH - h0;
    const qsizetype n = FCellOlinesSet.size() - 1;
    const bool withCells = topH + btmH - h0 <= -0.01 && n >= 1 && fuBanH.size() == FFuBanH0.size();
    // The walls keep their slope; where that would let them pass each other
    // in a deeper section, the slope of every wall is reduced by the factor s
    // (each wall turned about its upper end, walls parallel stay parallel).
    const auto build = [&](double s) {
        const auto wallX = [s](const TLine& w, double pivotY, double y) {
            const double x0 = WallX(w, pivotY);
            return x0 + s * (WallX(w, y) - x0);
        };
        TOLines outline = FOutOlines;
        TUserDefPoint cut[2];
        const TLine* webs[2] = {&FOutLeftLine, &FOutRightLine};
        for (int k = 0; k < 2; ++k) {
            TLine w = *webs[k];
            cut[k] = {wallX(w, P0(w).Y, yb), yb};
            w.Points[1] = cut[k];
            if (GetLineLength(w) > 1e-6)
                outline.append(w);
        }
        AppendIfLong(outline, cut[0], cut[1]);
        if (!withCells)
            return outline;
        const double yT = P0(FOutTopLine).Y - topH, yB = yb + btmH;
        for (qsizetype i = 1; i <= n; ++i) {
            const TOLines& c = FCellOlinesSet[i];
            const TLine& k = c[1];
            const double dl = fuBanH[i] - FFuBanH0[i], dr = fuBanH[i + 1] - FFuBanH0[i + 1];
            const TLine left = MoveLineByOffset(c[3], i == 1 ? dl : dl / 2, 0);
            const TLine right = MoveLineByOffset(c[4], -(i == n ? dr : dr / 2), 0);
            double a[2][2] = {{Key(k, "a1_1="), Key(k, "a1_2=")}, {Key(k, "a2_1="), Key(k, "a2_2=")}};
            double b[2][2] = {{Key(k, "b1_1="), Key(k, "b1_2=")}, {Key(k, "b2_1="), Key(k, "b2_2=")}};
            // Top and bottom haunches higher together than the wall between
            // the slabs are scaled down (keeping their slope) to leave a tenth
            // of that wall.
            for (int side = 0; side < 2; ++side) {
                const double sum = b[0][side] + b[1][side], room = 0.9 * (yT - yB);
                if (sum > room && sum > 0) {
                    const double f = std::max(0.0, room) / sum;
                    for (int e = 0; e < 2; ++e) {
                        a[e][side] *= f;
                        b[e][side] *= f;
                    }
                }
            }
            // Haunch points on one flat line (y0) and on the walls, sizes (a, b)
            // with b measured away from the line (sign s).
            const auto corners = [&](double y0, double sg, double aL, double bL, double aR, double bR,
                                     TUserDefPoint& wl, TUserDefPoint& pl, TUserDefPoint& pr, TUserDefPoint& wr) {
                wl = {wallX(left, yT, y0 + sg * bL), y0 + sg * bL};
                wr = {wallX(right, yT, y0 + sg * bR), y0 + sg * bR};
                pl = {wallX(left, yT, y0) + aL, y0};
                pr = {wallX(right, yT, y0) - aR, y0};
                if (pr.X < pl.X) {
                    const double g = (pl.X - pr.X) / 2;
                    pl = {wl.X + (aL - g) * 4 / 5, y0};
                    pr = {wr.X - (aR - g) * 4 / 5, y0};
                }
            };
            TUserDefPoint wl, tl, tr, wr, wbl, bl, br, wbr;
            corners(yT, -1, a[0][0], b[0][0], a[0][1], b[0][1], wl, tl, tr, wr);
            corners(yB, 1, a[1][0], b[1][0], a[1][1], b[1][1], wbl, bl, br, wbr);
            AppendIfLong(outline, tl, tr);
            AppendIfLong(outline, wl, tl);
            AppendIfLong(outline, tr, wr);
            AppendIfLong(outline, bl, br);
            AppendIfLong(outline, wl, wbl);
            AppendIfLong(outline, wr, wbr);
            AppendIfLong(outline, wbl, bl);
            AppendIfLong(outline, br, wbr);
        }
        return outline;
    };
    const qsizetype loops = withCells ? n + 1 : 1;
    // A bottom narrower than half the drawn one counts as walls passing each other.
    const double y0 = P0(FOutBottomLine).Y;
    const double minBottom = (WallX(FOutRightLine, y0) - WallX(FOutLeftLine, y0)) / 2;
    const auto sound = [&](double s, TOLines& section) {
        const auto bottomX = [&](const TLine& w) { return WallX(w, P0(w).Y) + s * (WallX(w, yb) - WallX(w, P0(w).Y)); };
        if (bottomX(FOutRightLine) - bottomX(FOutLeftLine) < minBottom - 1e-9 && s > 0)
            return false;
        section = CreateSectionOlinesFromOutline(build(s), false);
        return section.size() >= 2 && SoundSection(section, loops);
    };
    TOLines section;
    if (sound(1, section))
        return section;
    TOLines upright;
    if (!sound(0, upright))
        throw TarvolaError(QStringLiteral("主梁截面（%1梁高%2，顶板厚%3，底板厚%4）的轮廓线自相交，无法生成截面")
                               .arg(at.isEmpty() ? QString() : at + QStringLiteral("，"), FormatFixed(h0, 3),
                                    FormatFixed(topH, 3), FormatFixed(btmH, 3)));
    // The steepest sound slope, by bisection.
    double lo = 0, hi = 1;
    section = upright;
    for (int it = 0; it < 30 && hi - lo > 1e-6; ++it) {
        const double mid = (lo + hi) / 2;
        TOLines t;
        if (sound(mid, t)) {
            lo = mid;
            section = t;
        } else
            hi = mid;
    }
    return section;
}

double TBoxSection::GetSectionAreaByTwoVerLine(const TLine& v1, const TLine& v2) const
{
    double w = 0;
    return GetSectionAreaByTwoVerLine(FSecOlines, v1, v2, w);
}

double TBoxSection::GetSectionAreaByTwoVerLine(const TLine& v1, const TLine& v2, double& w) const
{
    return GetSectionAreaByTwoVerLine(FSecOlines, v1, v2, w);
}

double TBoxSection::GetSectionAreaByTwoVerLine(const TOLines& secOlines, const TLine& v1, const TLine& v2,
                                               double& w) const
{
    if (FCellCalculationType != 0) {
        TOLinesSet parts{TOLines()};
        return GetSectionAreaByTwoVerLine(secOlines, v1, v2, w, parts);
    }
    if (secOlines.size() < 2)
        throw TarvolaError(QStringLiteral("截面为空"));
    const double a = std::min(P0(v1).X, P0(v2).X), b = std::max(P0(v1).X, P0(v2).X);
    const TFigure fig(secOlines);
    const double area = fig.loops.isEmpty() ? 0 : fig.AreaBetween(a, b);
    if (!(area > 1e-12))
        throw TarvolaError(QStringLiteral("该区域内截面为空"));
    w = std::min(b, fig.xmax) - std::max(a, fig.xmin);
    return area;
}

double TBoxSection::GetSectionAreaByTwoVerLine(const TLine& v1, const TLine& v2, double& w,
                                               TOLinesSet& secOlinesSet) const
{
    return GetSectionAreaByTwoVerLine(FSecOlines, v1, v2, w, secOlinesSet);
}

double TBoxSection::GetSectionAreaByTwoVerLine(const TOLines& secOlines, const TLine& v1, const TLine& v2, double& w,
                                               TOLinesSet& secOlinesSet) const
{
    if (secOlines.size() < 2)
        throw TarvolaError(QStringLiteral("截面为空"));
    const QString none = QStringLiteral("该区域内截面为空");
    const double a = std::min(P0(v1).X, P0(v2).X), b = std::max(P0(v1).X, P0(v2).X);
    secOlinesSet = TOLinesSet{TOLines()};
    const TOLines strip = CutSecOlinesBetweenVerticals(secOlines, a, b);
    if (strip.size() < 2)
        throw TarvolaError(none);
    const TBox box = BoxOf(strip);
    w = box.x1 - box.x0;
    const TOLines whole = CreateSectionOlinesFromOutline(strip, false);
    if (whole.size() >= 2) {
        secOlinesSet.append(whole);
        return GetSectionDataOfSecOlines(whole).Area;
    }
    // The strip falls apart (across a cell): its closed pieces from the top left.
    QList<TOLines> loops = GetOlinesClosedLoops(strip).mid(1);
    if (loops.isEmpty())
        throw TarvolaError(none);
    std::stable_sort(loops.begin(), loops.end(), [](const TOLines& p, const TOLines& q) {
        const TBox bp = BoxOf(p), bq = BoxOf(q);
        return bp.y1 > bq.y1 + kJoin || (std::abs(bp.y1 - bq.y1) <= kJoin && bp.x0 < bq.x0);
    });
    const qsizetype counted = FCellCalculationType == 0                                ? loops.size()
                              : FCellCalculationType == 1 || FCellCalculationType == 2 ? 1
                                                                                       : 0;
    double area = 0;
    for (qsizetype i = 0; i < counted; ++i) {
        const TOLines part = CreateSectionOlinesFromOutline(loops[i], false);
        if (part.size() < 2)
            continue;
        area += GetSectionDataOfSecOlines(part).Area;
        secOlinesSet.append(part);
    }
    return area;
}

double TBoxSection::CalculataSumHeZai(double l) const
{
    const TFigure fig(FSecOlines);
    const double area = fig.loops.isEmpty() ? 0 : fig.Area();
    if (!(area > 1e-12))
        throw TarvolaError(QStringLiteral("截面为空"));
    const QString arg = FLoadArgLine.lineStr;
    const double w = fig.xmax - fig.xmin;
    return GetDouble(arg, QStringLiteral("K1=")) *
               (l * w * Sum(arg, QStringLiteral("PG")) + area * l * GetDouble(arg, QStringLiteral("Rou="))) +
           GetDouble(arg, QStringLiteral("K2=")) * l * w * Sum(arg, QStringLiteral("PQ"));
}

double TBoxSection::CalculataSumHeZaiBetweenTwoVerticalLine(const TLine& v1, const TLine& v2, double l) const
{
    double w = 0;
    const double area = GetSectionAreaByTwoVerLine(v1, v2, w);
    const QString arg = FLoadArgLine.lineStr;
    return GetDouble(arg, QStringLiteral("K1=")) *
               (l * w * Sum(arg, QStringLiteral("PG")) + area * l * GetDouble(arg, QStringLiteral("Rou="))) +
           GetDouble(arg, QStringLiteral("K2=")) * l * w * Sum(arg, QStringLiteral("PQ"));
}

double TBoxSection::GetLineLoadRatio(const TOLines& lineLoadOlines) { return LineLoadRatio(lineLoadOlines); }

double TBoxSection::CalculataSumLineLoad(const TOLines& lineLoadOlines, double& area, double& ratio, bool isOnlyOutSide)
{
    const TFigure fig(lineLoadOlines);
    return CalculateLocalSumLineLoad(lineLoadOlines, area, ratio, isOnlyOutSide, Horizontal(fig.xmin, fig.xmin, 0),
                                     Horizontal(fig.xmax, fig.xmax, 0));
}

double TBoxSection::CalculateLocalSumLineLoad(const TOLines& lineLoadOlines, double& area, double& ratio,
                                              bool isOnlyOutSide, const TLine& v1, const TLine& v2)
{
    ratio = LineLoadRatio(lineLoadOlines);
    if (!isOnlyOutSide)
        return 0;
    if (ratio == 0)
        throw TarvolaError(QStringLiteral("线荷载比例为0"));
    const TFigure fig(lineLoadOlines);
    area = fig.loops.isEmpty() ? 0 : fig.AreaBetween(std::min(P0(v1).X, P0(v2).X), std::max(P0(v1).X, P0(v2).X));
    return area / ratio;
}

namespace {
// Lines turned to run upward, ordered by the X of their starts.
QList<TLine> UpwardByX(QList<TLine> lines)
{
    for (TLine& l : lines)
        if (P0(l).Y > P1(l).Y)
            std::swap(l.Points[0], l.Points[1]);
    std::stable_sort(lines.begin(), lines.end(), [](const TLine& a, const TLine& b) { return P0(a).X < P0(b).X; });
    return lines;
}
} // namespace

TOLines TBoxSection::GetVerCompoundLoadOlines(const TOLines& verOlines, double l) const
{
    const TLine left = GetOlinesLeftLine(FSecOlines), right = GetOlinesRightLine(FSecOlines);
    const double x0 = std::min(P0(left).X, P1(left).X), x1 = std::max(P0(right).X, P1(right).X);
    QList<TLine> inner;
    for (qsizetype i = 1; i < verOlines.size(); ++i)
        if (P0(verOlines[i]).X >= x0 - 1e-5 && P0(verOlines[i]).X <= x1 + 1e-5)
            inner.append(verOlines[i]);
    inner = UpwardByX(inner);
    TOLines result{TLine()};
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const double x = P0(inner[i]).X;
        const double a = i == 0 ? x0 : (P0(inner[i - 1]).X + x) / 2;
        const double b = i + 1 == inner.size() ? x1 : (x + P0(inner[i + 1]).X) / 2;
        TLine r = inner[i];
        std::swap(r.Points[0], r.Points[1]);
        const double p =
            b - a > 1e-9 ? CalculataSumHeZaiBetweenTwoVerticalLine(Horizontal(a, a, 0), Horizontal(b, b, 0), l) : 0;
        r.LineGroupUseType = 60;
        SetLineValue(r, QStringLiteral("p="), p);
        result.append(r);
    }
    return result;
}

double TBoxSection::GetMinHorizontalDistanceOfVerOlines(const TOLines& verOlines)
{
    if (verOlines.size() < 3)
        return 1000;
    double m = std::numeric_limits<double>::max();
    for (qsizetype i = 2; i < verOlines.size(); ++i)
        m = std::min(m, P0(verOlines[i]).X - P0(verOlines[i - 1]).X);
    return m;
}

TOLines TBoxSection::TransferSupportVerOlinesToBoundVerOLines(const TOLines& supportVerOlines) const
{
    return TransferSupportVerOlinesToBoundVerOLinesBetweenTwoBoundVerLine(
        supportVerOlines, GetOlinesLeftLine(FSecOlines), GetOlinesRightLine(FSecOlines));
}

TOLines TBoxSection::TransferSupportVerOlinesToBoundVerOLinesBetweenTwoBoundVerLine(const TOLines& supportVerOlines,
                                                                                    const TLine& leftBound,
                                                                                    const TLine& rightBound) const
{
    QList<double> xs;
    for (qsizetype i = 1; i < supportVerOlines.size(); ++i) {
        const double x = P0(supportVerOlines[i]).X;
        if (std::none_of(xs.begin(), xs.end(), [&](double v) { return std::abs(v - x) <= kJoin; }))
            xs.append(x);
    }
    std::sort(xs.begin(), xs.end());
    TOLines result{TLine(), leftBound};
    for (qsizetype i = 0; i + 1 < xs.size(); ++i)
        result.append(MoveLineByOffset(leftBound, (xs[i] + xs[i + 1]) / 2 - P0(leftBound).X, 0));
    result.append(rightBound);
    return result;
}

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

void TBoxSection::CalculateSectionsLeftHAndRightH(const TOLinesSet& secOlinesSet, double& h1, double& h2)
{
    TOLines all{TLine()};
    for (qsizetype i = 1; i < secOlinesSet.size(); ++i)
        all.append(secOlinesSet[i].mid(1));
    CalculateSectionsLeftHAndRightH(all, h1, h2);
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

    QList<TLoadStrip> strips;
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
    TOLines o = DrawLoadStrips(strips, fig.xmin, fig.xmax, fig.ymin, ratio, isOnlyOutSide, segL);
    SetLineValue(o[1], QStringLiteral("Ratio="), ratio);
    return o;
}

TOLines TBoxSection::DrawLoadStrips(const QList<TLoadStrip>& strips, double x0, double x1, double base, double ratio,
                                    bool isOnlyOutSide, double segL)
{
    TOLines o{TLine(), Straight({x0, base}, {x1, base})};
    const auto ordinate = [&](double x, double q) {
        TLine l = Straight({x, base}, {x, base + q * ratio});
        SetLineValue(l, QStringLiteral("P="), q);
        SetLineValue(l, QStringLiteral("Tag="), 1);
        return l;
    };
    QList<TLine> tops;
    for (qsizetype k = 0; k < strips.size(); ++k) {
        const TLoadStrip& s = strips[k];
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
                // "P=" is written to 0.1 as stored drawings have it; the load
                // itself is kept beside it for the region's scale.
                SetLineValue(l, QStringLiteral("P="), RoundToDigits((p.Y - base) / ratio, 1));
                SetLineValue(l, kLoadRegionExactKey, (p.Y - base) / ratio);
                if ((end == 0 ? t.tag1 : t.tag2) == 100)
                    SetLineValue(l, QStringLiteral("Tag="), 1);
                o.append(l);
            }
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
        if (piece.size() < 3)
            continue;
        if (ratio == 0)
            throw TarvolaError(QStringLiteral("线荷载比例为0"));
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

void TBoxSection::ExtractLoadArgFromGrid(const TOLines& gridOlines, int p1mode)
{
    if (gridOlines.size() < 2)
        return;
    TMyDrawGrid grid;
    grid.SetGridOlines(gridOlines);
    const auto value = [&](int row) { return StrToFloat(grid.GetCells(row, 2).trimmed()); };
    // Every cell is read before the line changes, so a bad table leaves it as it was.
    const double rou = value(8), k1 = value(9), k2 = value(10);
    const double pq1 = value(p1mode + 1), pq2 = value(5), pg1 = value(6), pg2 = value(7);
    QString& t = FLoadArgLine.lineStr;
    const auto put = [&](const char* key, double v) {
        ParseFloat(t, QString::fromLatin1(key), kPropSeparator, v, kPropTerminator, 15);
    };
    put("Rou=", rou);
    put("K1=", k1);
    put("K2=", k2);
    put("PQ1=", pq1);
    put("PQ2=", pq2);
    put("PG1=", pg1);
    put("PG2=", pg2);
}

namespace {

// The lines' boxes (GetLineBox), slot 0 unused, and their spans in X with
// their margins: the lines whose boxes a box meets (MayCross) are found
// among the few that start near it.
struct TLineBoxes
{
    std::vector<TLineBox> boxes;
    TSpanIndex spans;

    explicit TLineBoxes(const TOLines& o) : boxes(size_t(std::max<qsizetype>(o.size(), 1)))
    {
        for (qsizetype i = 1; i < o.size(); ++i) {
            const TLineBox& b = boxes[size_t(i)] = GetLineBox(o[i]);
            if (b.Finite)
                spans.Add(i, b.MinX - b.Pad, b.MaxX + b.Pad);
            else
                spans.Add(i, std::nan(""), std::nan(""));
        }
        spans.Seal();
    }

    // The lines whose boxes may meet `box`, ascending.
    void Meeting(const TLineBox& box, std::vector<qsizetype>& out) const
    {
        if (!box.Finite) {
            out.clear();
            for (qsizetype i = 1; i < qsizetype(boxes.size()); ++i)
                out.push_back(i);
            return;
        }
        spans.Meeting(box.MinX - box.Pad, box.MaxX + box.Pad, out,
                      [&](qsizetype i) { return MayCross(box, boxes[size_t(i)]); });
    }
};

// Ys where a vertical at x (from y0 − 1000 to y0 + 1000) meets the lines, distinct, bottom first.
// `boxes` holds the lines' boxes: a line whose box the probe's misses is
// not met.
QList<double> ProbeYs(const TOLines& o, const TLineBoxes& boxes, double x, double y0)
{
    const TLine probe = GetLineFromTwoPoint({x, y0 - 1000}, {x, y0 + 1000});
    std::vector<qsizetype> meeting;
    boxes.Meeting(GetLineBox(probe), meeting);
    QList<double> ys;
    for (const qsizetype i : meeting) {
        const TPointsSet p = GetLinesIntersectionPoints(probe, o[i]);
        for (qsizetype k = 1; k < p.size(); ++k)
            if (std::none_of(ys.begin(), ys.end(), [&](double y) { return std::abs(y - p[k].Y) <= kJoin; }))
                ys.append(p[k].Y);
    }
    std::sort(ys.begin(), ys.end());
    return ys;
}

TUserDefPoint Pt(const TUserDefPoint3D& p) { return {p.X, p.Y}; }

bool SameEnds(const TLine& a, const TLine& b)
{
    return (Near(Pt(P0(a)), Pt(P0(b))) && Near(Pt(P1(a)), Pt(P1(b)))) ||
           (Near(Pt(P0(a)), Pt(P1(b))) && Near(Pt(P1(a)), Pt(P0(b))));
}

// A point within 2·kJoin of an end is that end: the diagram's ends lie a
// hair inside the elements, and an inclined element cut there would leave a
// piece the joint numbering cannot join nor the solver stiffen.
// The box a point must lie in to pass inside the segment: a point of the
// segment lies within its box (to rounding), so a point well outside it is
// near none.
struct TPassBox
{
    double x0, x1, y0, y1;

    explicit TPassBox(const TLine& l)
    {
        const double pad =
            2 * kJoin + 1e-12 * (std::abs(P0(l).X) + std::abs(P1(l).X) + std::abs(P0(l).Y) + std::abs(P1(l).Y));
        x0 = std::min(P0(l).X, P1(l).X) - pad;
        x1 = std::max(P0(l).X, P1(l).X) + pad;
        y0 = std::min(P0(l).Y, P1(l).Y) - pad;
        y1 = std::max(P0(l).Y, P1(l).Y) + pad;
    }
    bool Misses(const TUserDefPoint& p) const { return p.X < x0 || p.X > x1 || p.Y < y0 || p.Y > y1; }
};

bool PassesInside(const TLine& l, const TUserDefPoint& p)
{
    if (TPassBox(l).Misses(p))
        return false;
    const auto close = [&p](const TUserDefPoint& e) {
        const double dx = e.X - p.X, dy = e.Y - p.Y;
        return std::abs(dx) <= 4 * kJoin && std::abs(dy) <= 4 * kJoin && std::hypot(dx, dy) <= 2 * kJoin;
    };
    if (close(Pt(P0(l))) || close(Pt(P1(l))) || l.IsArc())
        return false;
    const double len = GetLineLength(l);
    const double t = ((p.X - P0(l).X) * (P1(l).X - P0(l).X) + (p.Y - P0(l).Y) * (P1(l).Y - P0(l).Y)) / (len * len);
    const TUserDefPoint f{P0(l).X + t * (P1(l).X - P0(l).X), P0(l).Y + t * (P1(l).Y - P0(l).Y)};
    return t > 0 && t < 1 && Near(f, p);
}

} // namespace

TOLinesSet TBoxSection::GetElementLoadOlinesSetUnderLineLoadOlines(const TOLines& lineLoadOlines,
                                                                   const TOLines& eleOlines, TOLines& newEleOlines,
                                                                   double qShH) const
{
    TOLinesSet result{TOLines()};
    newEleOlines = eleOlines;
    if (lineLoadOlines.size() < 2 || eleOlines.size() < 2)
        return result;
    const TBox d = BoxOf(lineLoadOlines);
    // Load per drawing unit: the region's scale, from the unrounded load of
    // its first vertical where the drawing kept one.
    const double o = GetLoadPerUnitOfRegion(lineLoadOlines);
    if (o == 0)
        throw TarvolaError(QStringLiteral("线荷载比例为0"));
    const double B = o * (d.y1 - d.y0);
    const TLineBoxes eleBoxes(eleOlines), loadBoxes(lineLoadOlines);

    // The elements met first from above under the diagram's vertices.
    QList<TUserDefPoint> kept;
    for (qsizetype i = 1; i < lineLoadOlines.size(); ++i) {
        const TLine& l = lineLoadOlines[i];
        if (IsVerticalLine(l) || OnY(l, d.y0))
            continue;
        for (const double x : {P0(l).X, P1(l).X}) {
            const QList<double> ys = ProbeYs(eleOlines, eleBoxes, x, d.y1);
            if (ys.isEmpty())
                continue;
            const TUserDefPoint p{x, ys.last()};
            if (std::none_of(kept.begin(), kept.end(), [&](const TUserDefPoint& q) { return Near(p, q); }))
                kept.append(p);
        }
    }
    // Outer elements: those a vertical through their middle meets first (or only).
    QList<TLine> outer, inner;
    for (qsizetype i = 1; i < eleOlines.size(); ++i) {
        const TLine& l = eleOlines[i];
        const TUserDefPoint m{(P0(l).X + P1(l).X) / 2, (P0(l).Y + P1(l).Y) / 2};
        // The element's own crossing counts also where the probe runs along it.
        QList<double> ys = ProbeYs(eleOlines, eleBoxes, m.X, m.Y);
        if (std::none_of(ys.begin(), ys.end(), [&](double y) { return std::abs(y - m.Y) <= kJoin; }))
            ys.append(m.Y);
        std::sort(ys.begin(), ys.end());
        (ys.size() <= 1 || std::abs(ys.last() - m.Y) <= kJoin ? outer : inner).append(l);
    }
    for (const TLine& l : QList<TLine>(outer))
        for (const TUserDefPoint& e : {GetLineStartPoint(l), GetLineEndPoint(l)})
            if (std::none_of(kept.begin(), kept.end(), [&](const TUserDefPoint& q) { return Near(e, q); }))
                kept.append(e);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.X < b.X; });
    // The outer elements' boxes beside them, so that most points are told
    // apart from an element by four comparisons.
    std::vector<TPassBox> outerBoxes;
    outerBoxes.reserve(size_t(outer.size()) + size_t(kept.size()));
    for (const TLine& l : outer)
        outerBoxes.emplace_back(l);
    for (const TUserDefPoint& p : kept) {
        QList<qsizetype> through;
        for (qsizetype i = 0; i < outer.size(); ++i)
            if (!outerBoxes[size_t(i)].Misses(p) && PassesInside(outer[i], p))
                through.append(i);
        if (through.size() != 1)
            continue;
        const QList<TLine> halves = SplitEleLineAtPoint(outer[through[0]], p);
        outer.removeAt(through[0]);
        outerBoxes.erase(outerBoxes.begin() + std::ptrdiff_t(through[0]));
        for (qsizetype k = 0; k < halves.size(); ++k) {
            outer.insert(through[0] + k, halves[k]);
            outerBoxes.insert(outerBoxes.begin() + std::ptrdiff_t(through[0] + k), TPassBox(halves[k]));
        }
    }
    TOLines all{TLine()};
    all.append(inner);
    for (TLine l : outer) {
        l.LineWidth = 0;
        all.append(l);
    }
    newEleOlines = SortAndNumberEleOlinesII(all);

    const double pixels8 = ViewerLengthToUser(8), pixels10 = ViewerLengthToUser(10);
    // An element end lying a hair beyond the diagram (the bound lines sit
    // 0.0001 inside the elements, closer than two points count apart) reads
    // the diagram's end ordinate, so the end element keeps its load.
    bool probed = false;
    double probedX = 0;
    QList<double> probedYs;
    const auto ordinate = [&](double x, double inward) {
        if (x < d.x0 && x >= d.x0 - 2 * kJoin)
            x = d.x0;
        else if (x > d.x1 && x <= d.x1 + 2 * kJoin)
            x = d.x1;
        // Elements next to each other probe their shared joint in turn.
        if (!probed || std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(probedX)) {
            probedYs = ProbeYs(lineLoadOlines, loadBoxes, x, d.y1);
            probedX = x;
            probed = true;
        }
        QList<double> ys = probedYs;
        if (ys.size() == 3)
            ys = ProbeYs(lineLoadOlines, loadBoxes, x + inward, d.y1);
        return ys.size() >= 2 ? o * (ys[1] - ys[0]) : -1.0;
    };
    // Every arrow is a new line: one write of its size gives the text of all.
    struct
    {
        bool made = false;
        int32_t kind = 0;
        QString str, page, writtenStr, writtenPage;
    } arrowText;
    const auto arrowSize = [&](TLine& arrow) {
        if (arrowText.made && arrow.LineGroupUseType == arrowText.kind && arrow.lineStr == arrowText.str &&
            arrow.pageName == arrowText.page) {
            arrow.lineStr = arrowText.writtenStr;
            arrow.pageName = arrowText.writtenPage;
            return;
        }
        arrowText = {true, arrow.LineGroupUseType, arrow.lineStr, arrow.pageName, {}, {}};
        SetLineValue(arrow, QStringLiteral("arrowSize="), pixels10);
        arrowText.writtenStr = arrow.lineStr;
        arrowText.writtenPage = arrow.pageName;
    };
    // The numbered elements by the least X of their ends: elements of the
    // same ends (within 2·kJoin on each axis) lie within 2·kJoin of each
    // other there. Every element is tried where an end is not finite.
    const auto leastX = [](const TLine& l) { return std::min(P0(l).X, P1(l).X); };
    std::vector<std::pair<double, qsizetype>> byX;
    bool finite = true;
    for (qsizetype i = 1; i < newEleOlines.size() && finite; ++i) {
        const TLine& e = newEleOlines[i];
        finite = std::isfinite(P0(e).X) && std::isfinite(P1(e).X) && std::isfinite(P0(e).Y) && std::isfinite(P1(e).Y);
        byX.emplace_back(leastX(e), i);
    }
    std::sort(byX.begin(), byX.end());
    // The first numbered element of l's ends, -1 if none.
    const auto numbered = [&](const TLine& l) {
        qsizetype idx = -1;
        const double x = leastX(l);
        if (!finite || !std::isfinite(x)) {
            for (qsizetype i = 1; i < newEleOlines.size() && idx < 0; ++i)
                if (SameEnds(newEleOlines[i], l))
                    idx = i;
            return idx;
        }
        auto it = std::lower_bound(byX.begin(), byX.end(), std::make_pair(x - 3 * kJoin, qsizetype(-1)));
        for (; it != byX.end() && it->first <= x + 3 * kJoin; ++it)
            if ((idx < 0 || it->second < idx) && SameEnds(newEleOlines[it->second], l))
                idx = it->second;
        return idx;
    };
    struct
    {
        bool made = false;
        double q = 0, u = 0;
        int32_t kind = 0;
        QString str, page;
    } headText;
    QList<double> qs;
    for (const TLine& l : outer) {
        const qsizetype idx = numbered(l);
        if (idx < 0)
            continue;
        const TLine& e = newEleOlines[idx];
        TUserDefPoint s = GetLineStartPoint(e), t = GetLineEndPoint(e);
        const double dir = t.X >= s.X ? 1 : -1;
        const double qs0 = ordinate(s.X, 0.001 * dir), qe0 = ordinate(t.X, -0.001 * dir);
        if (qs0 < 0 || qe0 < 0)
            continue;
        const double q = RoundToDigits((qs0 + qe0) / 2, 2);
        const double u = B > 0 ? q / B * qShH : 0;
        const double len = GetLineLength(e);
        int n = TruncToInt(len / pixels8) + 1;
        if (n <= 2 && len > 1)
            n = 3;
        TLine head = MoveLineByOffset(e, 0, u);
        head.lineStr.clear();
        head.pageName.clear();
        static const QString headKeys[] = {QStringLiteral("q="), QStringLiteral("height="), QStringLiteral("VER="),
                                           QStringLiteral("DYH=")};
        // The keys are written in turn into the empty text: the loads of
        // one q and height share the text of the first three.
        if (!headText.made || std::bit_cast<std::uint64_t>(q) != std::bit_cast<std::uint64_t>(headText.q) ||
            std::bit_cast<std::uint64_t>(u) != std::bit_cast<std::uint64_t>(headText.u) ||
            head.LineGroupUseType != headText.kind) {
            TLine first = head;
            const double values[] = {q, u, 1};
            SetLineValues(first, headKeys, values, 3);
            headText = {true, q, u, head.LineGroupUseType, first.lineStr, first.pageName};
        }
        head.lineStr = headText.str;
        head.pageName = headText.page;
        SetLineValue(head, headKeys[3], double(e.LineGroupTag));
        head.tag1 = 100;
        head.tag2 = n;
        TOLines load{TLine(), head};
        for (int k = 0; k <= n; ++k) {
            const TUserDefPoint a{s.X + (t.X - s.X) * k / n, s.Y + (t.Y - s.Y) * k / n};
            TLine arrow = GetLineFromTwoPoint({a.X, a.Y + u}, a);
            arrowSize(arrow);
            load.append(arrow);
        }
        for (qsizetype k = 1; k < load.size(); ++k) {
            load[k].LineGroupUseType = kDistributedLoadKind;
            load[k].LineColor = kLoadColor;
        }
        SetLineValue(newEleOlines[idx], QStringLiteral("QQ="), q);
        result.append(load);
        qs.append(q);
    }
    // One load shows its value: the one equal to the diagram's maximum, else the largest.
    const auto mark = [&](qsizetype i, bool on) {
        SetLineValue(result[i][1], QStringLiteral("qSh="), on ? 1 : 0);
        if (on)
            for (qsizetype k = 1; k < result[i].size(); ++k)
                SetLineValue(result[i][k], QStringLiteral("D3="), 1);
    };
    bool marked = false;
    for (qsizetype i = 1; i < result.size(); ++i)
        if (std::abs(qs[i - 1] - B) < 0.1) {
            mark(i, !marked);
            marked = true;
        }
    if (!marked && !qs.isEmpty()) {
        const double top = *std::max_element(qs.begin(), qs.end());
        for (qsizetype i = 1; i < result.size(); ++i)
            if (std::abs(qs[i - 1] - top) <= 0.001) {
                mark(i, true);
                break;
            }
    }
    return result;
}
