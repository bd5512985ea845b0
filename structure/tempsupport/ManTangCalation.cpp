#include "tempsupport/ManTangCalation.h"

#include "analysis/FrameAnalysis.h"
#include "builders/BeamBuilders.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "loads/LoadObjects.h"
#include "loads/LoadRegions.h"
#include "model/FrameModel.h"
#include "objects/GeoObjects.h"
#include "objects/SmallGeometry.h"
#include "pagestore/PageLineStore.h"
#include "place/OlinesPlace.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "sections/SectionRegions.h"
#include "tables/TableProcess.h"
#include "tempsupport/BoxSectionLoad.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSame = 1e-6;

TLine Seg(const TUserDefPoint& a, const TUserDefPoint& b) { return GetLineFromTwoPoint(a, b); }

QList<double> SortedDistinct(QList<double> v, double tol = kSame)
{
    std::sort(v.begin(), v.end());
    QList<double> out;
    for (double x : v)
        if (out.isEmpty() || x - out.last() > tol)
            out.append(x);
    return out;
}

// Heights where the vertical at x cuts the object, from the bottom, without repeats.
QList<double> VerticalCuts(const TOLines& o, double x)
{
    QList<double> ys;
    const TOlinesLimit lim = GetOlinesLimit(o);
    for (const TUserDefPoint& p :
         TLineHelper::GetIntersectPointsWithOlines(Seg({x, lim.MinY - 10}, {x, lim.MaxY + 10}), o))
        ys.append(p.Y);
    return SortedDistinct(ys);
}

QList<double> HorizontalCuts(const TOLines& o, double y, double x0, double x1)
{
    QList<double> xs;
    for (const TUserDefPoint& p : TLineHelper::GetIntersectPointsWithOlines(Seg({x0, y}, {x1, y}), o))
        xs.append(p.X);
    return SortedDistinct(xs);
}

double Value(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// X of the pole lines, sorted from the left.
QList<double> PoleXs(const TOLines& poles)
{
    QList<double> xs;
    for (qsizetype i = 1; i < poles.size(); ++i)
        xs.append(poles[i].Points[0].X);
    std::sort(xs.begin(), xs.end());
    return xs;
}

TLine PoleLine(double x, double top)
{
    TLine l = Seg({x, top}, {x, top - 4});
    l.LineGroupUseType = kScaffoldPoleKind;
    l.LineColor = 0xFF0000;
    SetLineValue(l, QStringLiteral("Hor="), 1);
    SetLineValue(l, QStringLiteral("JX="), 4);
    return l;
}

// The outline's end at the point: the smaller or larger X of the first line through it.
double FaceEndX(const TOLines& s, double x, double y, bool larger)
{
    for (qsizetype i = 1; i < s.size(); ++i) {
        const TLine& l = s[i];
        if (l.IsArc())
            continue;
        if (GetPointDistanceToSegment({x, y}, l) <= 1e-6)
            return larger ? std::max(l.Points[0].X, l.Points[1].X) : std::min(l.Points[0].X, l.Points[1].X);
    }
    return x;
}

TOLines SpanPolyline(const QList<double>& xs, double y, const TLine& keys)
{
    TOLines spans{TLine()};
    for (qsizetype i = 0; i + 1 < xs.size(); ++i)
        spans.append(Seg({xs[i], y}, {xs[i + 1], y}));
    if (spans.size() > 1) {
        const TUserDefPoint3D p0 = spans[1].Points[0], p1 = spans[1].Points[1];
        spans[1] = keys;
        spans[1].Points[0] = p0;
        spans[1].Points[1] = p1;
        spans[1].po = {};
        spans[1].r = 0;
    }
    return spans;
}

} // namespace

TLine TManTangCalation::GetMantangOrgDataLine(const TOLines& olines)
{
    TLine line = TTableProcess::GetLoadZuHeParameterOrgDataLine(olines);
    const TOLines t = TTableProcess::GetManTangBasicParameterTable(olines);
    const bool transverseFirst = TTableProcess::GetCellString(t, 7, 3).trimmed() == QStringLiteral("是");
    const int small = transverseFirst ? 10 : 8, big = transverseFirst ? 8 : 10;
    SetLineValue(line, QStringLiteral("xlW="), TTableProcess::GetTableRowValue(t, small));
    SetLineValue(line, QStringLiteral("xlH="), TTableProcess::GetTableRowValue(t, small + 1));
    SetLineValue(line, QStringLiteral("dlW="), TTableProcess::GetTableRowValue(t, big));
    SetLineValue(line, QStringLiteral("dlH="), TTableProcess::GetTableRowValue(t, big + 1));
    SetLineValue(line, QStringLiteral("DL="), TTableProcess::GetTableRowValue(t, 12) / 100);
    return line;
}

TOLines TManTangCalation::GetIntialManTangHorOlines() const
{
    const TOLines& s = ActiveSec153Olines;
    if (s.size() < 2)
        throw TarvolaError(QStringLiteral("没有箱梁截面，无法布置满堂支架立杆！"));
    const TOlinesLimit lim = GetOlinesLimit(s);
    const double ym = (lim.MinY + lim.MaxY) / 2;
    QList<double> xs = HorizontalCuts(s, ym, lim.MinX - 10, lim.MaxX + 10);
    if (xs.size() < 2)
        throw TarvolaError(QStringLiteral("箱梁截面不封闭，无法布置满堂支架立杆！"));
    // Outer web faces widened to the ends of their (possibly inclined) lines.
    const qsizetype n = xs.size();
    QList<std::pair<qsizetype, bool>> faces{{0, false}, {n - 1, true}};
    if (n >= 4)
        faces = {{0, false}, {1, true}, {n - 2, false}, {n - 1, true}};
    QList<double> bounds = xs;
    for (const auto& [i, larger] : faces)
        bounds[i] = FaceEndX(s, xs[i], ym, larger);
    bounds << lim.MinX << lim.MaxX;
    bounds = SortedDistinct(bounds);

    QList<double> poles;
    for (qsizetype z = 0; z + 1 < bounds.size(); ++z) {
        const double c = bounds[z], e = bounds[z + 1];
        const QList<double> a = VerticalCuts(s, c + 0.001), b = VerticalCuts(s, e - 0.001);
        const double depth = std::max(a.isEmpty() ? 0 : a.last() - a.first(), b.isEmpty() ? 0 : b.last() - b.first());
        double step = depth >= 1.5 ? 0.3 : 0.6;
        if (a.size() == 4 && b.size() == 4)
            step = 0.6; // a cell: top and bottom slab
        // At least one pole in every zone, also one narrower than the spacing;
        // a width of whole spacings keeps its last pole whatever the binary
        // noise of the zone's ends (1.1 to 2.3 is 1.1999999999999997 wide).
        const int k =
            std::max(0, step == 0.3 ? int(RoundToDigits((e - c) / 0.3, 0)) : int(std::trunc((e - c) / 0.6 + 1e-9)) - 1);
        const double shift = (c + e) / 2 - (c + (c + k * step)) / 2;
        for (int j = 0; j <= k; ++j)
            poles.append(c + j * step + shift);
    }
    std::sort(poles.begin(), poles.end());
    // Spacings snapped to the two grid steps, the row rebuilt from its
    // leftmost pole towards +X in left-to-right order.
    QList<double> row{poles.first()};
    for (qsizetype i = 1; i < poles.size(); ++i) {
        const double h = poles[i] - poles[i - 1];
        row.append(row.last() + (h < 0.31 ? 0.3 : 0.6));
    }
    const double shift = (lim.MinX + lim.MaxX) / 2 - (row.first() + row.last()) / 2;
    TOLines out{TLine()};
    for (double x : row)
        out.append(PoleLine(x + shift, lim.MinY));
    return out;
}

void TManTangCalation::CalculateZongXiangLength(double& zongL1, double& zongL2) const
{
    const QList<double> x = PoleXs(ManTangLiGanZongOlines);
    if (x.size() < 3)
        throw TarvolaError(QStringLiteral("满堂支架纵向立杆少于3根，无法计算纵向间距！"));
    const double active = RoundToDigits(ActiveLiganLine.Points[0].X, 3);
    qsizetype i = -1;
    for (qsizetype j = 0; j < x.size(); ++j)
        if (RoundToDigits(x[j], 3) == active)
            i = j;
    if (i < 0)
        throw TarvolaError(QStringLiteral("计算立杆不在满堂支架纵向立杆中！"));
    const qsizetype last = x.size() - 1;
    const qsizetype a = i == 0 ? 1 : (i == last ? i - 1 : i);
    zongL1 = RoundToDigits(x[a] - x[a - 1], 3);
    zongL2 = RoundToDigits(x[a + 1] - x[a], 3);
}

TOLines TManTangCalation::PlacedHorPoles(double margin) const
{
    const TOlinesLimit lim = GetOlinesLimit(ActiveSec153Olines);
    const QList<double> xs = PoleXs(ManTangHorOlines);
    TOLines out{TLine()};
    if (xs.isEmpty())
        return out;
    const double shift = (lim.MinX + lim.MaxX) / 2 - (xs.first() + xs.last()) / 2;
    for (double x : xs)
        if (x + shift >= lim.MinX - margin && x + shift <= lim.MaxX + margin)
            out.append(PoleLine(x + shift, lim.MinY));
    return out;
}

TOLines TManTangCalation::GetLiGanAxisForceArrows(const TOLines& loadRegion) const
{
    double l1 = 0, l2 = 0;
    CalculateZongXiangLength(l1, l2);
    TOLines region = loadRegion, scaled;
    ScaleStripLoadOfOlines(region, scaled, std::max(l1, l2));
    const QList<double> x = PoleXs(PlacedHorPoles(0.001));
    if (x.isEmpty())
        throw TarvolaError(QStringLiteral("箱梁截面下没有满堂支架立杆！"));
    const double y = GetOlinesLimit(scaled).MinY;
    QList<double> b;
    for (qsizetype i = 0; i + 1 < x.size(); ++i)
        b.append((x[i] + x[i + 1]) / 2);
    if (b.isEmpty()) {
        b = {x[0] - 0.3, x[0] + 0.3};
    } else {
        const double first = b.first() - (x.size() > 1 ? x[1] - x[0] : 0);
        const double lastB = b.last() + (x.size() > 1 ? x.last() - x[x.size() - 2] : 0);
        b.prepend(first);
        b.append(lastB);
    }
    TOLines arrows{TLine()};
    for (qsizetype j = 0; j + 1 < b.size() && j < x.size(); ++j) {
        TLine a = TLineLoadProcess::GetLoadValueAtHorBaseLine(scaled, Seg({b[j], y}, {b[j + 1], y}));
        const double dx = x[j] - (a.Points[0].X);
        a.Points[0].X += dx;
        a.Points[1].X += dx;
        arrows.append(a);
    }
    return arrows;
}

TOLines TManTangCalation::GetManTangLiGanLoadOlines(double arrowSize) const
{
    const QList<double> x = PoleXs(PlacedHorPoles(0.001));
    if (x.isEmpty())
        throw TarvolaError(QStringLiteral("箱梁截面下没有满堂支架立杆！"));
    const TOlinesLimit lim = GetOlinesLimit(ActiveSec153Olines);
    // Half-way to each neighbour, half a spacing outside the outer poles,
    // within the section's top edge.
    QList<double> b;
    if (x.size() == 1) {
        b = {lim.MinX, lim.MaxX};
    } else {
        b.append(x[0] - (x[1] - x[0]) / 2);
        for (qsizetype i = 0; i + 1 < x.size(); ++i)
            b.append((x[i] + x[i + 1]) / 2);
        b.append(x.last() + (x.last() - x[x.size() - 2]) / 2);
    }
    for (double& v : b)
        v = std::clamp(v, lim.MinX, lim.MaxX);
    b = SortedDistinct(b, 1e-4);

    const TLine& keys = ActiveLiganLine;
    const double L = Value(keys, "ZongXiangL="), rho = Value(keys, "RongZhong=");
    const double q1 = Value(keys, "MuBan="), q2 = Value(keys, "RenQun="), q3 = Value(keys, "ZhengDao=");
    const double u1 = Value(keys, "U1="), u2 = Value(keys, "U2=");
    TOLines arrows{TLine()};
    for (qsizetype j = 0; j + 1 < b.size(); ++j) {
        const double w = b[j + 1] - b[j];
        const TOLinesSet loops = GetOlinesClosedLoops(CutSecOlinesBetweenVerticals(ActiveSec153Olines, b[j], b[j + 1]));
        double area = 0, g = 0, sx = 0, sy = 0;
        int parts = 0;
        for (qsizetype k = 1; k < loops.size(); ++k) {
            const TOLines part = CreateSectionOlinesFromOutline(loops[k], false);
            if (part.size() < 2)
                continue;
            const TSectionData d = GetSectionDataOfSecOlines(part);
            const TOlinesLimit box = GetOlinesLimit(part);
            area += d.Area;
            g = RoundToDigits(g + d.Area * rho * L, 1);
            sx += box.MinX + d.xc;
            sy += box.MinY + d.secYx;
            ++parts;
        }
        if (parts == 0)
            continue;
        const TUserDefPoint at{sx / parts, sy / parts};
        TLine arrow = Seg(at, {at.X, at.Y - 3});
        arrow.LineGroupUseType = kJointLoadKind;
        arrow.LineColor = 255;
        SetLineValue(arrow, QStringLiteral("p="), RoundToDigits(u1 * (g + q1 * w * L) + u2 * (q2 + q3) * w * L, 1));
        SetLineValue(arrow, QStringLiteral("Area="), area);
        SetLineValue(arrow, QStringLiteral("Width="), w);
        SetLineValue(arrow, QStringLiteral("arrowSize="), arrowSize);
        arrows.append(arrow);
    }
    return arrows;
}

TOLines TManTangCalation::GetSectionLoadRegion() const
{
    TBoxSectionLoad load;
    load.orgDataLoadLine = orgDataLoadLine;
    const TOLines region = load.GetHorDistributedLoadOlines(ActiveSec153Olines);
    if (region.size() < 2)
        throw TarvolaError(QStringLiteral("箱梁截面没有横向分布荷载，无法计算满堂支架！"));
    return region;
}

TOLinesSet TManTangCalation::GetLiGanHorizontalArrangement() const
{
    const TOLines& s = ActiveSec153Olines;
    const TOlinesLimit lim = GetOlinesLimit(s);
    const double w = Value(orgDataLoadLine, "xlW=") / 100, h = Value(orgDataLoadLine, "xlH=") / 100;
    const double bigH = Value(orgDataLoadLine, "dlH=") / 100;
    const double d = Value(orgDataLoadLine, "xlD=") == 0 ? 0.3 : Value(orgDataLoadLine, "xlD=");
    const auto rect = [](double x0, double y0, double x1, double y1, TColor c) {
        TOLines r{TLine(), Seg({x0, y0}, {x1, y0}), Seg({x1, y0}, {x1, y1}), Seg({x1, y1}, {x0, y1}),
                  Seg({x0, y1}, {x0, y0})};
        for (qsizetype i = 1; i < r.size(); ++i)
            r[i].LineColor = c;
        return r;
    };
    TOLinesSet set{TOLines(), s};
    const double len = lim.MaxX - lim.MinX;
    const int copies = int(std::trunc(len / d)) + 1;
    const double x0 = (lim.MinX + lim.MaxX) / 2 - (copies - 1) * d / 2;
    if (w > 0 && h > 0)
        for (int i = 0; i < copies; ++i)
            set.append(rect(x0 + i * d - w / 2, lim.MinY - h, x0 + i * d + w / 2, lim.MinY, 0xFF00FF));
    const double bigTop = lim.MinY - h;
    set.append(rect(lim.MinX, bigTop - bigH, lim.MaxX, bigTop, 255));
    const TOLines poles = PlacedHorPoles(1e30);
    for (qsizetype i = poles.size() - 1; i >= 1; --i) {
        TLine p = poles[i];
        p.Points[0].Y = bigTop - bigH;
        p.Points[1].Y = bigTop - bigH - 4;
        std::swap(p.Points[0], p.Points[1]);
        p.LineColor = 0xFFFF00;
        set.append(TOLines{TLine(), p});
    }
    return set;
}

TOLinesSet TManTangCalation::GetLiGanAxisForce(const TOLines& loadRegion) const
{
    const TOLines arrows = GetLiGanAxisForceArrows(loadRegion);
    TOLinesSet set = GetLiGanHorizontalArrangement();
    double bottom = 1e30;
    for (qsizetype i = 1; i < set.size(); ++i)
        bottom = std::min(bottom, GetOlinesLimit(set[i]).MinY);
    for (qsizetype i = 1; i < arrows.size(); ++i) {
        TLine a = arrows[i];
        const double top = std::max(a.Points[0].Y, a.Points[1].Y);
        a.Points[0].Y += bottom - 3.1 - top;
        a.Points[1].Y += bottom - 3.1 - top;
        set.append(TOLines{TLine(), a});
    }
    return set;
}

TLine TManTangCalation::RibModelLine(const char* w, const char* h) const
{
    TLine keys = orgDataLoadLine;
    const double bw = Value(keys, w) / 100, bh = Value(keys, h) / 100;
    SetLineValue(keys, QStringLiteral("MaxEleL="), 0.1);
    SetLineValue(keys, QStringLiteral("xgLx="), 502);
    SetLineValue(keys, QStringLiteral("W1="), bw == 0 ? 0.1 : bw);
    SetLineValue(keys, QStringLiteral("H1="), bh == 0 ? 0.1 : bh);
    SetEleMaterialByType(keys, 2);
    return keys;
}

TOLinesSet TManTangCalation::GetSmallRibCalculationResultForLongitudinalFirst(const TOLines& loadRegion) const
{
    double l1 = 0, l2 = 0;
    CalculateZongXiangLength(l1, l2);
    TLine keys = RibModelLine("xlW=", "xlH=");
    SetLineValue(keys, QStringLiteral("qH="), 0.16);
    const double q = RoundToDigits(Value(orgDataLoadLine, "DL=") * GetLoadValueOfRegion(loadRegion), 1);
    const TOlinesLimit lim = GetOlinesLimit(loadRegion);
    const double x0 = lim.MinX, y = lim.MinY - 4;
    const TOLines spans = SpanPolyline({x0, x0 + l1, x0 + l1 + l2, x0 + l1 + 2 * l2}, y, keys);
    return CalculateFrameModel(CreateBeamModelOfEvenLoad(spans, q));
}

TOLinesSet TManTangCalation::GetSmallRibCalculationResultForHorizantalFirst(const TOLines& loadRegion) const
{
    TOLines region = loadRegion, scaled;
    ScaleStripLoadOfOlines(region, scaled, Value(orgDataLoadLine, "DL="));
    const QList<double> x = PoleXs(PlacedHorPoles(0.01));
    if (x.size() < 2)
        throw TarvolaError(QStringLiteral("箱梁截面下的满堂支架立杆少于2根！"));
    const TLine keys = RibModelLine("xlW=", "xlH=");
    const TOLines spans = SpanPolyline(x, GetOlinesLimit(scaled).MinY - 4, keys);
    return CalculateFrameModel(CreateBeamModelOfLineLoad(scaled, spans));
}

namespace {

// The arrow of a load "p=" at x, pointing down onto the beam at y.
TLine LoadArrowAt(double x, double y, double p, double h)
{
    TLine a = Seg({x, y + h}, {x, y});
    a.LineGroupUseType = kJointLoadKind;
    a.LineColor = 255;
    SetLineValue(a, QStringLiteral("p="), p);
    return a;
}

double MaxBendingMoment(const TOLinesSet& solved)
{
    double m = 0;
    for (qsizetype i = 1; i < solved.size(); ++i)
        if (solved[i].size() > 1 && solved[i][1].LineGroupUseType == kEleObjectKind)
            for (qsizetype k = 1; k < solved[i].size(); ++k)
                m = std::max({m, std::abs(Value(solved[i][k], "f3=")), std::abs(Value(solved[i][k], "f6="))});
    return m;
}

} // namespace

TOLinesSet TManTangCalation::GetBigRibCalculationResultForHorizongtalFirst(const TOLines& reactions) const
{
    if (reactions.size() < 2)
        throw TarvolaError(QStringLiteral("小楞没有支座反力，无法计算大楞！"));
    double l1 = 0, l2 = 0;
    CalculateZongXiangLength(l1, l2);
    const double L = std::max(l1, l2);
    const double p = std::abs(GetLineValue(GetMaxLoadLine(reactions), QStringLiteral("p=")));
    const TOlinesLimit lim = GetOlinesLimit(reactions);
    const double x0 = lim.MinX, y = lim.MaxY;
    TLine keys = RibModelLine("dlW=", "dlH=");
    SetLineValue(keys, QStringLiteral("LoadH="), 0.3);
    SetLineValue(keys, QStringLiteral("SupL="), 0.2);
    SetLineValue(keys, QStringLiteral("Bound="), 1);
    const double d = Value(orgDataLoadLine, "DL=") == 0 ? 0.3 : Value(orgDataLoadLine, "DL=");
    const TOLines spans = SpanPolyline({x0, x0 + L, x0 + 2 * L, x0 + 3 * L}, y, keys);
    const int copies = int(std::trunc(3 * L / d + 1e-9)) + 1;
    const double first = x0 + 1.5 * L - (copies - 1) * d / 2;
    TOLinesSet best;
    double bestM = -1;
    for (int step = 0; step * 0.1 <= L / 2 + 1e-9; ++step) {
        TOLines loads{TLine()};
        for (int i = 0; i < copies; ++i)
            loads.append(LoadArrowAt(first + i * d + step * 0.1, y, p, 0.3));
        const TOLinesSet solved = CalculateFrameModel(CreateBeamModelOfConcentratedLoad(loads, spans));
        const double m = MaxBendingMoment(solved);
        if (m > bestM) {
            bestM = m;
            best = solved;
        }
    }
    return best;
}

TOLinesSet TManTangCalation::GetBigRibCalculationResultForLongitudinalFirst(const TOLines& reactions,
                                                                            const TOLines& loadRegion) const
{
    if (reactions.size() < 2)
        throw TarvolaError(QStringLiteral("小楞没有支座反力，无法计算大楞！"));
    const QList<double> x = PoleXs(ManTangHorOlines);
    if (x.size() < 2)
        throw TarvolaError(QStringLiteral("箱梁截面下的满堂支架立杆少于2根！"));
    const double p = std::abs(GetLineValue(GetMaxLoadLine(reactions), QStringLiteral("p=")));
    TLine keys = RibModelLine("dlW=", "dlH=");
    SetLineValue(keys, QStringLiteral("LoadH="), 0.3);
    SetLineValue(keys, QStringLiteral("SupL="), 0.2);
    SetLineValue(keys, QStringLiteral("Bound="), 1);
    double y = 0;
    for (qsizetype i = 1; i < ManTangHorOlines.size(); ++i)
        y = std::max(y, ManTangHorOlines[i].Points[0].Y);
    const TOLines spans = SpanPolyline(x, y, keys);
    const double d = Value(orgDataLoadLine, "DL=") == 0 ? 0.3 : Value(orgDataLoadLine, "DL=");
    const TOlinesLimit r = GetOlinesLimit(loadRegion);
    const double w = GetLoadValueOfRegion(loadRegion), width = r.MaxX - r.MinX;
    const int copies = int(std::trunc(width / d + 1e-9)) + 1;
    const double first = (r.MinX + r.MaxX) / 2 - (copies - 1) * d / 2;
    TOLines loads{TLine()};
    for (int i = copies - 1; i >= 0; --i) {
        const double xi = first + i * d, dist = xi - r.MinX;
        const double l = dist < 0 || dist > width ? 0 : GetLineLoadAtDistance(loadRegion, dist);
        loads.append(LoadArrowAt(xi, y, w == 0 ? 0 : RoundToDigits(p * l / w, 1), 0.3));
    }
    return CalculateFrameModel(CreateBeamModelOfConcentratedLoad(loads, spans));
}

TOLinesSet TManTangCalation::ManTangInnitialLize() const
{
    // The pole's own line carries the load and model keys.
    TManTangCalation c = *this;
    c.orgDataLoadLine = ActiveLiganLine;
    double l1 = 0, l2 = 0;
    c.CalculateZongXiangLength(l1, l2);
    const TOLines region = c.GetSectionLoadRegion();
    TOLines reactions = GetVerticalReactionOlines(c.GetSmallRibCalculationResultForHorizantalFirst(region), 0.3);
    for (qsizetype i = 1; i < reactions.size(); ++i)
        SetLineValue(reactions[i], QStringLiteral("ZongXiangL="), std::max(l1, l2));
    const TOLinesSet models[] = {c.GetBigRibCalculationResultForHorizongtalFirst(reactions),
                                 c.GetBigRibCalculationResultForLongitudinalFirst(reactions, region)};
    // Each model three times side by side: as solved, its bending moments
    // without the load arrows, and its element numbers.
    struct TView
    {
        int fdIndex, elementMark;
        bool loads;
    };
    const TView views[] = {{0, 0, true}, {3, 5, false}, {0, 6, true}};
    TOLinesSet placed{TOLines()};
    for (const TOLinesSet& model : models) {
        const TOLinesSet at = PlaceOlinesSetOnNearestRectangle(model, 1, 5);
        for (int v = 0; v < 3; ++v)
            for (qsizetype i = 1; i < at.size(); ++i) {
                if (at[i].size() < 2 || (!views[v].loads && at[i][1].LineGroupUseType == kJointLoadKind))
                    continue;
                TOLines o = MoveOlinesByOffset(at[i], 2.8 * v, 0);
                if (o[1].LineGroupUseType == kEleObjectKind)
                    for (qsizetype k = 1; k < o.size(); ++k) {
                        SetLineValue(o[k], QStringLiteral("fdIndex="), views[v].fdIndex);
                        SetLineValue(o[k], QStringLiteral("elementMark="), views[v].elementMark);
                    }
                placed.append(o);
            }
    }
    AppendOlinesSetToMylines(placed);
    return placed;
}

TOLinesSet TManTangCalation::GetManTangLiGanGroupOlinesSet() const
{
    const QList<double> x = PoleXs(ManTangLiGanZongOlines);
    TOLinesSet result{TOLines()};
    if (x.isEmpty())
        return result;
    const auto object = [&](const QList<double>& xs) {
        TOLines o{TLine()};
        for (double v : xs)
            for (qsizetype i = 1; i < ManTangLiGanZongOlines.size(); ++i)
                if (ManTangLiGanZongOlines[i].Points[0].X == v) {
                    o.append(ManTangLiGanZongOlines[i]);
                    break;
                }
        return o;
    };
    QList<QList<double>> groups{{x[0]}};
    for (qsizetype i = 1; i < x.size(); ++i) {
        if (x[i] - x[i - 1] >= 1.8)
            groups.append(QList<double>());
        groups.last().append(x[i]);
    }
    const double active = ActiveLiganLine.Points[0].X;
    QList<double> chosen = x;
    for (const QList<double>& g : groups)
        if (std::any_of(g.begin(), g.end(), [&](double v) { return std::abs(v - active) < 1.8; }))
            chosen = g;
    if (chosen.size() <= 2) {
        result.append(object(chosen));
        return result;
    }
    QList<double> run{chosen[0], chosen[1]};
    double e = RoundToDigits(chosen[1] - chosen[0], 3);
    for (qsizetype i = 2; i < chosen.size(); ++i) {
        const double h = RoundToDigits(chosen[i] - chosen[i - 1], 3);
        if (std::abs(h - e) < 0.001) {
            run.append(chosen[i]);
            continue;
        }
        result.append(object(run));
        run = {chosen[i - 1], chosen[i]};
        e = h;
    }
    result.append(object(run));
    return result;
}

double TLineLoadProcess::GetLoadValueAtPoint(const TOLines& region, const TUserDefPoint& loadPt)
{
    // The region's scale, from the unrounded load where the drawing kept one.
    const double intensity = GetLoadPerUnitOfRegion(region);
    const QList<double> ys = VerticalCuts(region, loadPt.X);
    return ys.size() == 2 ? (ys[1] - ys[0]) * intensity : 0;
}

TLine TLineLoadProcess::GetLoadValueAtHorBaseLine(const TOLines& region, const TLine& base)
{
    const double a = std::min(base.Points[0].X, base.Points[1].X), b = std::max(base.Points[0].X, base.Points[1].X);
    const double y = GetOlinesLimit(region).MinY;
    QList<double> xs{a, b};
    for (qsizetype i = 1; i < region.size(); ++i)
        for (const TUserDefPoint3D& p : region[i].Points)
            if (p.X > a && p.X < b)
                xs.append(p.X);
    xs = SortedDistinct(xs);
    double sum = 0;
    for (qsizetype i = 0; i + 1 < xs.size(); ++i) {
        const double p = xs[i] + 5e-4, q = xs[i + 1] - 5e-4;
        if (q <= p)
            continue;
        sum += (GetLoadValueAtPoint(region, {p, y}) + GetLoadValueAtPoint(region, {q, y})) / 2 * (xs[i + 1] - xs[i]);
    }
    const double mx = (a + b) / 2, my = (base.Points[0].Y + base.Points[1].Y) / 2;
    TLine arrow = Seg({mx, my + 1.5}, {mx, my - 1.5});
    SetLineValue(arrow, QStringLiteral("p="), RoundToDigits(sum, 1));
    arrow.LineGroupUseType = kJointLoadKind;
    arrow.LineColor = 255;
    return arrow;
}
