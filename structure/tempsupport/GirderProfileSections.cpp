#include "tempsupport/GirderProfileSections.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionPolygons.h"

#include <algorithm>
#include <cmath>

namespace {

using TPoly = TOutlinePolygon;
constexpr double kEps = 1e-6;

TLine Seg(const TUserDefPoint& a, const TUserDefPoint& b) { return GetLineFromTwoPoint(a, b); }
double Value(const TLine& l, const QString& key) { return GetLineValue(l, key); }
double Value(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

QList<double> SortedDistinct(QList<double> v)
{
    std::sort(v.begin(), v.end());
    QList<double> out;
    for (double x : v)
        if (out.isEmpty() || x - out.last() > kEps)
            out.append(x);
    return out;
}

// Heights where the vertical at x cuts the lines, without repeats.
QList<double> VerticalCuts(const TOLines& o, double x)
{
    const TOlinesLimit lim = GetOlinesLimit(o);
    QList<double> ys;
    for (const TUserDefPoint& p :
         TLineHelper::GetIntersectPointsWithOlines(Seg({x, lim.MinY - 100}, {x, lim.MaxY + 100}), o))
        ys.append(p.Y);
    return SortedDistinct(ys);
}

// X where the horizontal y = y0 crosses the polygon's edges.
QList<double> PolyCutsAtY(const TPoly& p, double y0)
{
    QList<double> xs;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint a = p[i], b = p[(i + 1) % p.size()];
        if ((a.Y - y0) * (b.Y - y0) > 0 || std::abs(a.Y - b.Y) < kEps)
            continue;
        xs.append(a.X + (b.X - a.X) * (y0 - a.Y) / (b.Y - a.Y));
    }
    return SortedDistinct(xs);
}

struct TBox
{
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
};
TBox BoxOf(const TPoly& p)
{
    TBox b;
    for (const TUserDefPoint& q : p) {
        b.x0 = std::min(b.x0, q.X);
        b.x1 = std::max(b.x1, q.X);
        b.y0 = std::min(b.y0, q.Y);
        b.y1 = std::max(b.y1, q.Y);
    }
    return b;
}

// Crossing of the two lines extended; a's start when they are parallel.
TUserDefPoint Cross(const TUserDefPoint& a0, const TUserDefPoint& a1, const TUserDefPoint& b0, const TUserDefPoint& b1)
{
    const double dax = a1.X - a0.X, day = a1.Y - a0.Y, dbx = b1.X - b0.X, dby = b1.Y - b0.Y;
    const double d = dax * dby - day * dbx;
    if (std::abs(d) < 1e-14)
        return a0;
    const double t = ((b0.X - a0.X) * dby - (b0.Y - a0.Y) * dbx) / d;
    return {a0.X + t * dax, a0.Y + t * day};
}

struct TSeg
{
    TUserDefPoint a, b;
    TSeg Moved(double dx, double dy) const { return {{a.X + dx, a.Y + dy}, {b.X + dx, b.Y + dy}}; }
};
TUserDefPoint Cross(const TSeg& s, const TSeg& t) { return Cross(s.a, s.b, t.a, t.b); }

// A cell as its top and bottom segments, its sides and the sizes of its four haunches.
struct TCell
{
    TSeg top, bottom, left, right;
    double wTL = 0, hTL = 0, wTR = 0, hTR = 0, wBL = 0, hBL = 0, wBR = 0, hBR = 0;
    TBox box;
};

// The haunch at corner i of the polygon away from the edge line y = edgeY.
void Haunch(const TPoly& p, qsizetype i, double edgeY, double& w, double& h)
{
    const qsizetype n = p.size();
    const TUserDefPoint& c = p[i];
    for (const qsizetype j : {(i + n - 1) % n, (i + 1) % n}) {
        const TUserDefPoint& q = p[j];
        if (std::abs(q.Y - edgeY) <= kEps)
            continue;
        const bool vertical = std::abs(q.X - c.X) <= kEps;
        w = vertical ? 0 : std::abs(q.X - c.X);
        h = vertical ? 0 : std::abs(q.Y - c.Y);
        return;
    }
    w = h = 0;
}

bool ParseCell(const TPoly& p, TCell& c)
{
    if (p.size() < 4)
        return false;
    c.box = BoxOf(p);
    qsizetype t1 = -1, t2 = -1, b1 = -1, b2 = -1;
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (std::abs(p[i].Y - c.box.y1) <= kEps) {
            if (t1 < 0 || p[i].X < p[t1].X)
                t1 = i;
            if (t2 < 0 || p[i].X > p[t2].X)
                t2 = i;
        }
        if (std::abs(p[i].Y - c.box.y0) <= kEps) {
            if (b1 < 0 || p[i].X < p[b1].X)
                b1 = i;
            if (b2 < 0 || p[i].X > p[b2].X)
                b2 = i;
        }
    }
    if (t1 < 0 || b1 < 0 || t1 == t2 || b1 == b2)
        return false;
    c.top = {p[t1], p[t2]};
    c.bottom = {p[b1], p[b2]};
    Haunch(p, t1, c.box.y1, c.wTL, c.hTL);
    Haunch(p, t2, c.box.y1, c.wTR, c.hTR);
    Haunch(p, b1, c.box.y0, c.wBL, c.hBL);
    Haunch(p, b2, c.box.y0, c.wBR, c.hBR);
    // Sides: the edges crossing the middle height, leftmost and rightmost.
    const double ym = (c.box.y0 + c.box.y1) / 2;
    double xl = 1e30, xr = -1e30;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TUserDefPoint a = p[i], b = p[(i + 1) % p.size()];
        if ((a.Y - ym) * (b.Y - ym) > 0 || std::abs(a.Y - b.Y) < kEps)
            continue;
        const double x = a.X + (b.X - a.X) * (ym - a.Y) / (b.Y - a.Y);
        const TSeg s = a.Y < b.Y ? TSeg{a, b} : TSeg{b, a};
        if (x < xl) {
            xl = x;
            c.left = s;
        }
        if (x > xr) {
            xr = x;
            c.right = s;
        }
    }
    return xl < xr;
}

TPoly ChainOf(const QList<TUserDefPoint>& pts)
{
    TPoly out;
    for (const TUserDefPoint& q : pts)
        if (out.isEmpty() || std::hypot(q.X - out.last().X, q.Y - out.last().Y) > kEps)
            out.append(q);
    if (out.size() > 1 && std::hypot(out.first().X - out.last().X, out.first().Y - out.last().Y) <= kEps)
        out.removeLast();
    return out;
}

// The cell rebuilt on new top, bottom and sides with its haunch sizes;
// crossing haunches (after a side moved) narrowed to (w − o/2)·4/5.
TPoly BuildCell(TCell c, const TSeg& top, const TSeg& bottom, const TSeg& left, const TSeg& right, bool narrow)
{
    TUserDefPoint fTL, fTR, fBL, fBR, cTL, cTR, cBL, cBR;
    const auto corners = [&] {
        fTL = Cross(top.Moved(0, -c.hTL), left);
        fTR = Cross(top.Moved(0, -c.hTR), right);
        fBL = Cross(bottom.Moved(0, c.hBL), left);
        fBR = Cross(bottom.Moved(0, c.hBR), right);
        cTL = {fTL.X + c.wTL, fTL.Y + c.hTL};
        cTR = {fTR.X - c.wTR, fTR.Y + c.hTR};
        cBL = {fBL.X + c.wBL, fBL.Y - c.hBL};
        cBR = {fBR.X - c.wBR, fBR.Y - c.hBR};
    };
    corners();
    if (narrow && cTR.X < cTL.X) {
        const double o = std::hypot(cTL.X - cTR.X, cTL.Y - cTR.Y);
        c.wTL = (c.wTL - o / 2) * 4 / 5;
        c.wTR = (c.wTR - o / 2) * 4 / 5;
        corners();
    }
    if (narrow && cBR.X < cBL.X) {
        const double o = std::hypot(cBL.X - cBR.X, cBL.Y - cBR.Y);
        c.wBL = (c.wBL - o / 2) * 4 / 5;
        c.wBR = (c.wBR - o / 2) * 4 / 5;
        corners();
    }
    return ChainOf({cTL, cTR, fTR, fBR, cBR, cBL, fBL, fTL});
}

TOLines PolyLines(const TPoly& p)
{
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i) {
        const TLine l = Seg(p[i], p[(i + 1) % p.size()]);
        if (GetLineLength(l) > kEps)
            o.append(l);
    }
    return o;
}

double PolyArea(const TPoly& p) { return std::abs(PolygonSignedArea(p)); }

// Height of the cut line in a cell of the section: below the top haunches,
// or at the depth "PMH0=" (at least the haunch foot of the largest cell)
// when "PM=" is set and that line still cuts the cell.
double CellCutY(const TCell& c, const TLine& line1, double sectionTop, double minHeight)
{
    const double k = c.box.y1 - std::min(c.hTL, c.hTR);
    if (Value(line1, "PM=") == 0)
        return k - 0.001;
    const double y = sectionTop - std::max(minHeight, Value(line1, "PMH0=")) - 0.001;
    return y > c.box.y0 && y < k ? y : k - 0.02;
}

struct TSectionLoops
{
    TPoly outer;
    QList<TPoly> cells;
};

bool LoopsOf(const TOLines& sec, TSectionLoops& out)
{
    out = {};
    const TOLinesSet loops = GetSectionClosedLoops(sec);
    for (qsizetype i = 1; i < loops.size(); ++i) {
        const TPoly p = OutlineLoopPolygon(loops[i]);
        if (p.size() < 3)
            continue;
        if (out.outer.isEmpty())
            out.outer = p;
        else
            out.cells.append(p);
    }
    return !out.outer.isEmpty();
}

double WebWidthKey(const TLine& l, int k, int end)
{
    const double w = Value(l, QStringLiteral("MWeb%1%2=").arg(k).arg(end));
    return w == 0 ? 0.5 : w;
}

} // namespace

void TGirderProfileSections::CalculateSectionEndHeightOfOfSegOlines(double& leftH, double& rightH, TOLines& segOlines)
{
    leftH = rightH = 0;
    if (segOlines.size() < 2)
        return;
    const TOlinesLimit lim = GetOlinesLimit(segOlines);
    double h[2] = {0, 0}, top[2] = {0, 0}, btm[2] = {0, 0};
    for (int e = 0; e < 2; ++e) {
        const QList<double> y = VerticalCuts(segOlines, e == 0 ? lim.MinX : lim.MaxX);
        if (y.size() < 2)
            continue;
        h[e] = RoundToDigits(y.last() - y.first(), 3);
        top[e] = RoundToDigits(y.last() - y[y.size() - 2], 3);
        btm[e] = RoundToDigits(y[1] - y.first(), 3);
    }
    TLine& l1 = segOlines[1];
    SetLineValue(l1, QStringLiteral("SegL="), RoundToDigits(lim.MaxX - lim.MinX, 3));
    SetLineValue(l1, QStringLiteral("Height="), h[0]);
    SetLineValue(l1, QStringLiteral("TopH="), top[0]);
    SetLineValue(l1, QStringLiteral("BtmH="), btm[0]);
    SetLineValue(l1, QStringLiteral("Height1="), h[1]);
    SetLineValue(l1, QStringLiteral("TopH1="), top[1]);
    SetLineValue(l1, QStringLiteral("BtmH1="), btm[1]);
    leftH = h[0];
    rightH = h[1];
}

TOLinesSet TGirderProfileSections::GetBeamSegOlinesSet()
{
    isConstantSectionBeam = true;
    TOLinesSet result{TOLines()};
    if (O156Olines.size() < 2)
        return result;
    const int n = int(RoundToDigits(Value(O156Olines[1], "SegCount="), 0));
    for (int i = 1; i <= n; ++i) {
        TOLines seg{TLine()};
        for (qsizetype k = 1; k < O156Olines.size(); ++k)
            if (int(RoundToDigits(Value(O156Olines[k], "SegXh="), 0)) == i)
                seg.append(O156Olines[k]);
        if (seg.size() < 2)
            continue;
        double l = 0, r = 0;
        CalculateSectionEndHeightOfOfSegOlines(l, r, seg);
        result.append(seg);
    }
    // One section only when depth, slabs and webs agree at every end.
    if (result.size() > 1) {
        const TLine& f = result[1][1];
        const int webs = int(RoundToDigits(Value(f, "WebCount="), 0));
        for (qsizetype i = 1; i < result.size(); ++i) {
            const TLine& s = result[i][1];
            const auto differs = [&](const char* key, const char* ref) {
                return std::abs(Value(s, key) - Value(f, ref)) > 0.002;
            };
            bool same = !differs("Height=", "Height=") && !differs("Height1=", "Height=") &&
                        !differs("TopH=", "TopH=") && !differs("TopH1=", "TopH=") && !differs("BtmH=", "BtmH=") &&
                        !differs("BtmH1=", "BtmH=") && !differs("WebW=", "WebW=") && !differs("WebW1=", "WebW=");
            for (int k = 1; k <= webs && same; ++k)
                same = std::abs(WebWidthKey(s, k, 1) - WebWidthKey(f, k, 1)) <= 0.002 &&
                       std::abs(WebWidthKey(s, k, 2) - WebWidthKey(f, k, 1)) <= 0.002;
            if (!same)
                isConstantSectionBeam = false;
        }
    }
    return result;
}

void TGirderProfileSections::IntialLizeBoxSectionLoad()
{
    BeamSegOlinesSet = GetBeamSegOlinesSet();
    if (webWidthDataOlines.size() < 2) {
        webWidthDataOlines = {TLine()};
        for (qsizetype i = 1; i < BeamSegOlinesSet.size(); ++i)
            webWidthDataOlines.append(BeamSegOlinesSet[i][1]);
    }
    ExtractBoxSecOlinesWebOlines();
}

void TGirderProfileSections::ExtractBoxSecOlinesWebOlines(bool)
{
    if (webWidthOlines.size() < 2)
        webWidthOlines = GetBridgeHorizantalPlaneOlinesFromWebDataOlines(webWidthDataOlines);
}

double TGirderProfileSections::GetMinHeightOfBaseHorLine(const TOLines& secOlines)
{
    TSectionLoops s;
    if (!LoopsOf(secOlines, s) || s.cells.isEmpty())
        return 0;
    const auto largest = std::max_element(s.cells.begin(), s.cells.end(),
                                          [](const TPoly& a, const TPoly& b) { return PolyArea(a) < PolyArea(b); });
    TCell c;
    if (!ParseCell(*largest, c))
        return 0;
    return RoundToDigits(BoxOf(s.outer).y1 - (c.box.y1 - std::min(c.hTL, c.hTR)), 3);
}

TOLines TGirderProfileSections::GetBridgeHorizantalPlaneOlinesFromWebDataOlines(const TOLines& data) const
{
    TOLines plan{TLine()};
    TSectionLoops s;
    if (O156Olines.size() < 2 || data.size() < 2 || !LoopsOf(Sec153Olines, s) || s.cells.isEmpty())
        return plan;
    TCell first;
    if (!ParseCell(s.cells.first(), first))
        return plan;
    const TBox outer = BoxOf(s.outer);
    const double y = CellCutY(first, Sec153Olines[1], outer.y1, GetMinHeightOfBaseHorLine(Sec153Olines));
    QList<double> faces = PolyCutsAtY(s.outer, y);
    for (const TPoly& c : s.cells)
        faces.append(PolyCutsAtY(c, y));
    faces = SortedDistinct(faces);
    if (faces.size() < 4)
        return plan;
    const TOlinesLimit lim = GetOlinesLimit(O156Olines);
    const double ay = lim.MaxY + 2;
    // Y across the section from its left outer face: the middle-web centres, the right face.
    QList<double> centres;
    for (qsizetype i = 2; i + 2 < faces.size(); i += 2)
        centres.append(ay + (faces[i] + faces[i + 1]) / 2 - faces.first());
    const double yr = ay + faces.last() - faces.first();
    const int webCount = int(RoundToDigits(Value(data[1], "WebCount="), 0));
    double x = lim.MinX;
    for (qsizetype j = 1; j < data.size(); ++j) {
        const TLine& d = data[j];
        const double segL = Value(d, "SegL="), w0 = Value(d, "WebW="), w1 = Value(d, "WebW1=");
        const double x1 = x + segL;
        plan.append(Seg({x, ay}, {x1, ay}));
        plan.append(Seg({x, ay + w0}, {x1, ay + w1}));
        plan.append(Seg({x, yr}, {x1, yr}));
        plan.append(Seg({x, yr - w0}, {x1, yr - w1}));
        for (int k = 1; k <= webCount && k <= centres.size(); ++k) {
            const double yc = centres[k - 1], a = WebWidthKey(d, k, 1), b = WebWidthKey(d, k, 2);
            plan.append(Seg({x, yc - a / 2}, {x1, yc - b / 2}));
            plan.append(Seg({x, yc + a / 2}, {x1, yc + b / 2}));
        }
        if (j == 1)
            plan.append(Seg({x, ay}, {x, yr}));
        plan.append(Seg({x1, ay}, {x1, yr}));
        x = x1;
    }
    for (qsizetype i = 1; i < plan.size(); ++i) {
        plan[i].LineColor = 12639424;
        plan[i].LineGroupUseType = kGirderPlanKind;
    }
    return plan;
}

TOLines TGirderProfileSections::ExtractBoxSecOlines(const TLine& v)
{
    TOLines sec = Sec153Olines;
    if (sec.size() < 2 || O156Olines.size() < 2)
        return {};
    SetLineValue(sec[1], QStringLiteral("HengPo="), Value(O156Olines[1], "HengPo="));
    if (isConstantSectionBeam)
        return sec;
    TSectionLoops s;
    if (!LoopsOf(sec, s))
        return {};
    const bool sloped = Value(sec[1], "HengPo=") != 0;
    const TBox ob = BoxOf(s.outer);
    double leftTop = ob.y0;
    for (const TUserDefPoint& q : s.outer)
        if (std::abs(q.X - ob.x0) <= kEps)
            leftTop = std::max(leftTop, q.Y);
    const double hs = sloped ? ob.y1 - ob.y0 : leftTop - ob.y0;
    // One bottom flange between the two outer web faces.
    if (PolyCutsAtY(s.outer, ob.y0 + 0.1).size() != 2)
        return {};
    const double x = v.Points[0].X;
    const QList<double> z = VerticalCuts(O156Olines, x);
    if (z.size() != 4)
        return {};
    const double hg = z[3] - z[0], tb = z[1] - z[0], tt = z[3] - z[2];
    const double delta = hg - hs, newBottom = ob.y0 - delta;
    // The flange moved down, the outer web faces lengthened along their slope.
    TPoly outer = s.outer;
    const qsizetype n = outer.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (std::abs(s.outer[i].Y - ob.y0) > kEps)
            continue;
        const TUserDefPoint prev = s.outer[(i + n - 1) % n], next = s.outer[(i + 1) % n];
        const TUserDefPoint* face = nullptr;
        if (std::abs(prev.Y - ob.y0) > kEps)
            face = &prev;
        else if (std::abs(next.Y - ob.y0) > kEps)
            face = &next;
        if (face && std::abs(face->Y - s.outer[i].Y) > kEps)
            outer[i] = Cross(*face, s.outer[i], {0, newBottom}, {1, newBottom});
        else
            outer[i].Y = newBottom;
    }
    const TBox nb = BoxOf(outer);
    double topRef = nb.y1;
    if (!sloped) {
        topRef = nb.y0;
        for (const TUserDefPoint& q : outer)
            if (std::abs(q.X - nb.x0) <= kEps)
                topRef = std::max(topRef, q.Y);
    }
    const TSeg ut{{nb.x0, topRef - tt}, {nb.x1, topRef - tt}}, ub{{nb.x0, nb.y0 + tb}, {nb.x1, nb.y0 + tb}};
    QList<TCell> cells;
    QList<TPoly> cellPolys;
    for (const TPoly& p : s.cells) {
        TCell c;
        if (!ParseCell(p, c))
            return {};
        const TUserDefPoint mt{(c.box.x0 + c.box.x1) / 2, c.box.y1}, mb{mt.X, c.box.y0};
        const TUserDefPoint nt = Cross(mt, mb, ut.a, ut.b), nbt = Cross(mt, mb, ub.a, ub.b);
        const TPoly moved = BuildCell(c, c.top.Moved(nt.X - mt.X, nt.Y - mt.Y),
                                      c.bottom.Moved(nbt.X - mb.X, nbt.Y - mb.Y), c.left, c.right, false);
        TCell m;
        if (!ParseCell(moved, m))
            return {};
        cells.append(m);
        cellPolys.append(moved);
    }
    // Web widths of the plan at the position, the plan's faces in the same
    // left-to-right order as the section's.
    if (!cells.isEmpty() && webWidthOlines.size() > 1) {
        std::sort(cellPolys.begin(), cellPolys.end(),
                  [](const TPoly& a, const TPoly& b) { return BoxOf(a).x0 < BoxOf(b).x0; });
        cells.clear();
        for (const TPoly& p : cellPolys) {
            TCell c;
            ParseCell(p, c);
            cells.append(c);
        }
        const double y = CellCutY(cells.first(), O156Olines[1], nb.y1, 0);
        QList<double> sx = PolyCutsAtY(outer, y);
        for (const TPoly& c : cellPolys)
            sx.append(PolyCutsAtY(c, y));
        sx = SortedDistinct(sx);
        // At a segment joint the plan lines starting there count; at the
        // plan's end those ending there.
        const qsizetype F = cells.size();
        QList<double> g;
        for (const bool starting : {true, false}) {
            g.clear();
            for (qsizetype i = 1; i < webWidthOlines.size(); ++i) {
                const TLine& l = webWidthOlines[i];
                const double a = std::min(l.Points[0].X, l.Points[1].X);
                const double b = std::max(l.Points[0].X, l.Points[1].X);
                const bool in = starting ? x >= a - kEps && x < b - kEps : x > a + kEps && x <= b + kEps;
                if (!in || b - a < kEps)
                    continue;
                g.append(l.Points[0].Y +
                         (l.Points[1].Y - l.Points[0].Y) * (x - l.Points[0].X) / (l.Points[1].X - l.Points[0].X));
            }
            g = SortedDistinct(g);
            if (g.size() == 2 * F + 2)
                break;
        }
        if (sx.size() == 2 * F + 2 && g.size() == 2 * F + 2) {
            QList<double> t(2 * F + 2);
            for (qsizetype j = 0; j <= F; ++j) {
                const double q = g[2 * j + 1] - g[2 * j], sl = sx[2 * j], sr = sx[2 * j + 1];
                const double e = (q - (sr - sl)) / 2;
                t[2 * j] = j == 0 ? sl : (j == F ? sr - q : sl - e);
                t[2 * j + 1] = j == 0 ? sl + q : (j == F ? sr : sr + e);
            }
            for (qsizetype j = 0; j < F; ++j) {
                const TCell& c = cells[j];
                const double dl = t[2 * j + 1] - sx[2 * j + 1], dr = t[2 * j + 2] - sx[2 * j + 2];
                cellPolys[j] = BuildCell(c, c.top, c.bottom, c.left.Moved(dl, 0), c.right.Moved(dr, 0), true);
            }
        }
    }
    TOLines result = PolyLines(outer);
    if (result.size() < 2)
        return {};
    const TLine& p1 = O156Olines[1];
    const TUserDefPoint3D a = result[1].Points[0], b = result[1].Points[1];
    result[1] = p1;
    result[1].Points[0] = a;
    result[1].Points[1] = b;
    result[1].po = {};
    result[1].r = 0;
    for (const TPoly& c : cellPolys)
        result.append(PolyLines(c).mid(1));
    return result;
}

TOLinesSet TGirderProfileSections::GetSectOlines10AccordingArrowOlines(const TOLines& arrows)
{
    TOLinesSet result{TOLines()};
    for (qsizetype i = 1; i < arrows.size(); ++i) {
        const TOLines s = ExtractBoxSecOlines(arrows[i]);
        if (s.size() < 2)
            continue;
        const TOlinesLimit lim = GetOlinesLimit(s);
        const TOLines moved =
            MoveOlinesByOffset(s, arrows[i].Points[0].X - (lim.MinX + lim.MaxX) / 2, arrows[i].Points[0].Y - lim.MaxY);
        const TOLines obj = CreateSectionOlinesFromOutline(moved, false);
        if (obj.size() > 1)
            result.append(obj);
    }
    return result;
}

TOLinesSet TGirderProfileSections::GetAllBridgeSecOlinesSet()
{
    BeamSegOlinesSet = GetBeamSegOlinesSet();
    arrowOlines = {TLine()};
    for (qsizetype i = 1; i < BeamSegOlinesSet.size(); ++i) {
        const TOlinesLimit lim = GetOlinesLimit(BeamSegOlinesSet[i]);
        arrowOlines.append(Seg({lim.MinX + 0.0002, lim.MaxY + 10}, {lim.MinX + 0.0002, lim.MaxY - 10}));
        if (i + 1 == BeamSegOlinesSet.size())
            arrowOlines.append(Seg({lim.MaxX - 0.0002, lim.MaxY + 10}, {lim.MaxX - 0.0002, lim.MaxY - 10}));
    }
    return GetSectOlines10AccordingArrowOlines(arrowOlines);
}

TOLines TGirderProfileSections::GetBeamDitributedLoadOlines()
{
    BeamSegOlinesSet = GetBeamSegOlinesSet();
    const double q2 = Value(orgDataLoadLine, "RenQun="), q1 = Value(orgDataLoadLine, "MuBan=");
    const double rho = Value(orgDataLoadLine, "RongZhong="), q3 = Value(orgDataLoadLine, "ZhengDao=");
    const double u1 = Value(orgDataLoadLine, "U1="), u2 = Value(orgDataLoadLine, "U2=");
    const double maxH = Value(orgDataLoadLine, "MaxH=") == 0 ? 4 : Value(orgDataLoadLine, "MaxH=");
    QList<TSeg> tops;
    QList<double> loads;
    for (qsizetype i = 1; i < BeamSegOlinesSet.size(); ++i) {
        const TOlinesLimit lim = GetOlinesLimit(BeamSegOlinesSet[i]);
        tops.append({{lim.MinX, lim.MaxY}, {lim.MaxX, lim.MaxY}});
        for (const double x : {lim.MinX + 0.0002, lim.MaxX - 0.0002}) {
            const TOLines s = ExtractBoxSecOlines(Seg({x, lim.MaxY + 10}, {x, lim.MaxY - 10}));
            TSectionLoops l;
            if (s.size() < 2 || !LoopsOf(s, l))
                throw TarvolaError(QStringLiteral("有的截面尺寸不合理，操作失败！"));
            double area = PolyArea(l.outer);
            for (const TPoly& c : l.cells)
                area -= PolyArea(c);
            const TBox b = BoxOf(l.outer);
            const double w = b.x1 - b.x0;
            loads.append(RoundToDigits(u1 * (rho * area + q1 * w) + u2 * (q3 + q2) * w, 1));
        }
    }
    if (tops.isEmpty())
        throw TarvolaError(QStringLiteral("主梁纵断面没有节段，操作失败！"));
    const double pmax = *std::max_element(loads.begin(), loads.end());
    if (!(pmax > 0))
        throw TarvolaError(QStringLiteral("主梁荷载为0，请检查荷载参数！"));
    TOLines result{TLine()}, arrows{TLine()}, joins{TLine()};
    for (qsizetype i = 0; i < tops.size(); ++i) {
        result.append(Seg(tops[i].a, tops[i].b));
        TUserDefPoint tip[2];
        for (int e = 0; e < 2; ++e) {
            const TUserDefPoint base = e == 0 ? tops[i].a : tops[i].b;
            const double p = loads[2 * i + e];
            tip[e] = {base.X, base.Y + p / pmax * maxH};
            TLine a = Seg(base, tip[e]);
            SetLineValue(a, QStringLiteral("P="), p);
            arrows.append(a);
        }
        joins.append(Seg(tip[0], tip[1]));
    }
    result.append(arrows.mid(1));
    result.append(joins.mid(1));
    const double up = ViewerLengthToUser(100);
    for (qsizetype i = 1; i < result.size(); ++i) {
        result[i].Points[0].Y += up;
        result[i].Points[1].Y += up;
        result[i].LineColor = 255;
        result[i].LineGroupUseType = kLineLoadKind;
    }
    return result;
}
