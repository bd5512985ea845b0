#include "GaoTieBuBan.h"

#include "frames/BoundFrames.h"
#include "kernel/ArrayHelpers.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "setout/ProfileHeight.h"
#include "stakes/StakeLine.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHalfSpacing = kRailSpacing / 2;
constexpr TColor kRed = 255;
constexpr TColor kBlue = 0xFF0000;

double Key(const TLine& l, const QString& key) { return GetLineValue(l, key); }

TLine Segment(const TUserDefPoint& p, const TUserDefPoint& q, TColor colour)
{
    TLine l = GetLineFromTwoPoint(p, q);
    l.LineColor = colour;
    return l;
}

TUserDefPoint Start(const TLine& l) { return l.ExtractPoint(0); }
TUserDefPoint End(const TLine& l) { return l.ExtractPoint(1); }

// The point of the straight line through a and b at abscissa x.
TUserDefPoint PointAtX(const TUserDefPoint& a, const TUserDefPoint& b, double x)
{
    const double t = (x - a.X) / (b.X - a.X);
    return {x, a.Y + t * (b.Y - a.Y)};
}

double CellNumber(const TStringGridData& g, int col, int row) { return StrToFloat(g.Cells(col, row).trimmed()); }

// A superelevation cell: empty reads as 0, as the tables store empty cells.
double SuperCell(const TStringGridData& g, int col, int row)
{
    const QString t = g.Cells(col, row).trimmed();
    return t.isEmpty() ? 0 : StrToFloat(t);
}

TLine Marker(const TUserDefPoint& p, TColor colour, int tag, double height, int slab)
{
    TLine c = CreateCircleLine(p, 0.1);
    c.LineColor = colour;
    c.tag1 = tag;
    SetLineValue(c, QStringLiteral("Height="), height);
    SetLineValue(c, QStringLiteral("BanHao="), slab);
    return c;
}

// The plan position of a point offset from the route centre at chainage s,
// on the left or the right.
TUserDefPoint PlanPoint(const TOLines& route, double s, double offset, bool left)
{
    double dir = 0;
    TLine stake;
    // A stake of length 0 has no direction: take the route point from a unit stake.
    GetStakeLineOfOlinesAtChainage(route, dir, stake, s, std::max(offset, 1.0));
    if (stake.lsDeleted)
        throw TarvolaError(QStringLiteral("桩号 %1 不在线路中线上，无法计算平面坐标！").arg(FloatToStr(s)));
    if (offset < 1.0) {
        const TUserDefPoint a = Start(stake), b = End(stake);
        stake.SetPoint(0, {b.X + (a.X - b.X) * offset, b.Y + (a.Y - b.Y) * offset});
    }
    if (!left) {
        TLine flipped;
        FlipLineToOtherSide(stake, flipped);
        stake = flipped;
    }
    return Start(stake);
}

void SetPlanKeys(TLine& l, const QString& prefix, const TUserDefPoint& plan, double z)
{
    SetLineValue(l, prefix + QStringLiteral("X="), plan.X);
    SetLineValue(l, prefix + QStringLiteral("Y="), plan.Y);
    SetLineValue(l, prefix + QStringLiteral("Z="), z);
}

TUserDefPoint KeyPoint(const TLine& l, const QString& prefix)
{
    return {Key(l, prefix + QStringLiteral("X=")), Key(l, prefix + QStringLiteral("Y="))};
}

} // namespace

// ---- slab catalogue ------------------------------------------------------------

TLine ExtractDataLine(const QString& str)
{
    const QStringList fields = (str + QLatin1Char(',')).split(QLatin1Char(','));
    TLine l = GetLineFromTwoPoint({0, 0}, {10, 0});
    SetLineValue(l, QStringLiteral("BianHao="), StrToFloat(fields.value(0).trimmed()));
    SetLineValue(l, QStringLiteral("BanL="), StrToFloat(fields.value(1).trimmed()));
    int count = 0;
    for (qsizetype i = 2; i < fields.size(); ++i) {
        const QString f = fields[i].trimmed();
        if (f.isEmpty())
            continue;
        const double v = StrToFloat(f);
        if (v <= 0)
            continue;
        SetLineValue(l, QStringLiteral("d%1=").arg(++count), v);
    }
    SetLineValue(l, QStringLiteral("CaoCount="), count);
    return l;
}

QStringList GuiDaoBanTypeList(const QStringList& catalogue)
{
    QStringList types;
    for (const QString& line : catalogue) {
        const QString first = line.section(QLatin1Char(','), 0, 0).trimmed();
        if (!first.isEmpty())
            types << QStringLiteral("P") + first;
    }
    return types;
}

QString FindGuiDaoBanCatalogueLine(const QStringList& catalogue, const QString& label)
{
    for (const QString& line : catalogue)
        if (QStringLiteral("P") + line.section(QLatin1Char(','), 0, 0).trimmed() == label)
            return line;
    return {};
}

QString GuiDaoBanLabel(double typeNumber) { return QStringLiteral("P") + FloatToStr(typeNumber); }

TOLines GetGuiDaoBanOlines(const QStringList& catalogue, const QString& label, const TStringGridData& project,
                           const TUserDefPoint& corner)
{
    const QString line = FindGuiDaoBanCatalogueLine(catalogue, label);
    if (line.isEmpty())
        throw EConvertError(QStringLiteral("轨道板型号 %1 在轨道板信息中不存在！").arg(label));
    const TLine data = ExtractDataLine(line);
    const double L = Key(data, QStringLiteral("BanL=")) / 1000;
    const double W = CellNumber(project, 2, 6), E = CellNumber(project, 2, 7), D = CellNumber(project, 2, 8);
    if (!(L > 0) || !(W > 0))
        throw TarvolaError(QStringLiteral("轨道板 %1 的长度或宽度不大于0！").arg(label));
    TOLines o = CreateRectOlines(corner, L, W);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineColor = kBlue;
    SetLineValue(o[1], QStringLiteral("BanL="), L);
    const TLine centre = GetOlinesTopLineAtCenter(o);
    // Bolt lines along the slab at +D, +E, −E, −D of its centre line.
    const TLine bolts[4] = {GetParallelLine(centre, D / 2), GetParallelLine(centre, E / 2),
                            GetParallelLine(centre, -E / 2), GetParallelLine(centre, -D / 2)};
    double p = 0;
    const int count = int(std::lround(Key(data, QStringLiteral("CaoCount="))));
    for (int j = 1; j <= count; ++j) {
        p += Key(data, QStringLiteral("d%1=").arg(j)) / 1000;
        for (int b = 0; b < 4; ++b) {
            TLine c = CreateCircleLine(GetPointOfLineAtLength(bolts[b], p), 0.1);
            c.LineColor = kRed;
            c.tag1 = b + 1;
            c.tagD = p;
            AppendLineToOlinesKeepZero(o, c);
        }
    }
    return o;
}

// ---- track cross-section -------------------------------------------------------

TTrackSectionDims TrackSectionDimsFromProject(const TStringGridData& project)
{
    TTrackSectionDims d;
    d.A = CellNumber(project, 2, 6);
    d.E = CellNumber(project, 2, 7);
    d.D = CellNumber(project, 2, 8);
    d.C = CellNumber(project, 2, 9);
    d.F = CellNumber(project, 2, 10);
    d.B = CellNumber(project, 2, 11);
    return d;
}

TOLines GetChaoGaoOlinesAtStaightSegment(const TTrackSectionDims& d)
{
    const double bolt = (d.D - d.E) / 2;
    const double l = (d.B - d.A) / 2;
    const double half = d.A / 2;
    TOLines o{TLine()};
    const TLine lines[9] = {
        Segment({0, 0}, {0, -d.C}, kRed),
        Segment({-bolt, -d.C}, {bolt, -d.C}, kRed),
        Segment({kRailSpacing, 0}, {kRailSpacing, -d.C}, kRed),
        Segment({kRailSpacing - bolt, -d.C}, {kRailSpacing + bolt, -d.C}, kRed),
        Segment({kHalfSpacing - half, -d.F}, {kHalfSpacing + half, -d.F}, kRed),
        Segment({kHalfSpacing - half - l, -d.F - 0.04 * l}, {kHalfSpacing - half, -d.F}, kBlue),
        Segment({kHalfSpacing + half, -d.F}, {kHalfSpacing + half + l, -d.F}, kBlue),
        Segment({0, 0}, {kRailSpacing, 0}, kRed),
        Segment({kHalfSpacing, 0}, {kHalfSpacing, -d.F}, 0),
    };
    // Every line stays, zero-length ones too: readers address them by index.
    for (const TLine& line : lines)
        AppendLineToOlinesKeepZero(o, line);
    return o;
}

TOLines GetChaoGaoOlinesAtCurveSegmnetEx(const TTrackSectionDims& d, double chaoGao, double left)
{
    if (!(std::abs(chaoGao) <= kRailSpacing))
        throw TarvolaError(
            QStringLiteral("超高 %1 m 超过轨距 1.505 m，请检查超高值（单位为米）！").arg(FloatToStr(chaoGao)));
    TOLines o = GetChaoGaoOlinesAtStaightSegment(d);
    const double b = o[3].Points[0].X - o[1].Points[0].X;
    const double theta = std::asin(chaoGao / b);
    const bool leftHigh = left == 1;
    if (leftHigh)
        RotateOlinesAboutPoint(Start(o[3]), o, -theta);
    else
        RotateOlinesAboutPoint(Start(o[1]), o, theta);
    SetLineValue(o[1], QStringLiteral("Left="), left);
    SetLineValue(o[1], QStringLiteral("PianXin="), o[9].Points[1].X - o[9].Points[0].X);

    const TUserDefPoint c0 = End(o[9]);
    const TUserDefPoint s5 = Start(o[5]), e5 = End(o[5]);
    if (leftHigh) {
        const TUserDefPoint p = PointAtX(s5, e5, c0.X - 1.2);
        const TUserDefPoint outer{p.X - 0.25, p.Y - 0.01};
        o[6] = Segment(outer, PointAtX(outer, p, s5.X), 0);
        o[7] = Segment(e5, PointAtX(s5, e5, c0.X + 1.45), 0);
    } else {
        const TUserDefPoint p = PointAtX(s5, e5, c0.X + 1.2);
        const TUserDefPoint outer{p.X + 0.25, p.Y - 0.01};
        o[7] = Segment(PointAtX(p, outer, e5.X), outer, 0);
        o[6] = Segment(PointAtX(s5, e5, c0.X - 1.45), s5, 0);
    }
    return o;
}

double SuperelevationSideFlag(const QString& text, int row)
{
    const QString side = text.trimmed();
    if (side == QStringLiteral("左"))
        return 1;
    if (side == QStringLiteral("右"))
        return 0;
    throw TarvolaError(QStringLiteral("超高表第 %1 行的超高位置应为“左”或“右”！").arg(row));
}

void GetSuperelevationAtChainage(TStringGridData& table, double s, double& chaoGao, double& left)
{
    chaoGao = 0;
    left = 0;
    for (int r = 1; r < table.RowCount(); ++r) {
        const double s0 = SuperCell(table, 1, r), h0 = SuperCell(table, 2, r);
        const double s1 = SuperCell(table, 3, r), h1 = SuperCell(table, 4, r);
        // A row of zero length (an empty row stored as "0") covers nothing.
        if (s0 == s1)
            continue;
        table.SetCells(5, r, table.Cells(5, r).trimmed());
        left = SuperelevationSideFlag(table.Cells(5, r), r);
        if (s0 <= s && s <= s1) {
            chaoGao = h0 + (s - s0) / (s1 - s0) * (h1 - h0);
            return;
        }
    }
}

TOLines GetChaoGaoOlinesAtCurveSegmnet(const TTrackSectionDims& d, TStringGridData& superTable, const TOLines& zdm,
                                       const TOLines& route, double s)
{
    double h = 0, left = 0;
    GetSuperelevationAtChainage(superTable, s, h, left);
    TOLines o = GetChaoGaoOlinesAtCurveSegmnetEx(d, h, left);
    if (zdm.size() < 2)
        throw TarvolaError(QStringLiteral("没有找到线路纵断面对象，无法计算高程！"));
    const double H = GetDesignHeightAtChainage(zdm, s);
    if (H == kNoDesignHeight)
        throw TarvolaError(QStringLiteral("桩号 %1 不在线路纵断面范围内，无法计算高程！").arg(FloatToStr(s)));
    const double refY = left == 1 ? o[3].Points[0].Y : o[1].Points[0].Y;
    MoveOlinesInPlace(o, 0, H - refY);
    if (route.size() < 2)
        return o;
    const double cx = o[9].Points[0].X;
    auto put = [&](TLine& line, const TUserDefPoint& p, bool onLeft, const QString& prefix) {
        SetPlanKeys(line, prefix, PlanPoint(route, s, std::abs(p.X - cx), onLeft), p.Y);
    };
    put(o[2], Start(o[2]), true, QStringLiteral("Pt1"));
    put(o[2], End(o[2]), true, QStringLiteral("Pt2"));
    put(o[4], Start(o[4]), false, QStringLiteral("Pt1"));
    put(o[4], End(o[4]), false, QStringLiteral("Pt2"));
    put(o[6], Start(o[6]), true, QStringLiteral("Pt"));
    put(o[7], End(o[7]), false, QStringLiteral("Pt"));
    put(o[5], Start(o[5]), true, QStringLiteral("Pt1"));
    put(o[5], End(o[5]), false, QStringLiteral("Pt2"));
    return o;
}

QList<QStringList> SegmentSuperelevationTable(const TTrackSectionDims& d, double h0, double h1, double left)
{
    QList<QStringList> rows{{QString(), QStringLiteral("超高"), QStringLiteral("底座中线偏移"), QStringLiteral("h1"),
                             QStringLiteral("h2"), QStringLiteral("h3"), QStringLiteral("h4")}};
    const double hmax = std::max(h0, h1);
    // The steps are counted, so the last height is hmax itself, not a sum of 0.005s.
    const int steps = std::max(1, int(std::ceil(hmax / 0.005 - 1e-9)));
    for (int i = 1; i <= steps; ++i) {
        const double h = i * 0.005;
        const TOLines o = GetChaoGaoOlinesAtCurveSegmnetEx(d, h, left);
        auto mm = [](double v) { return FloatToStr(RoundToDigits(v * 1000, 1)); };
        rows << QStringList{QString(),
                            FloatToStr(RoundToDigits(h * 1000, 6)),
                            mm(Key(o[1], QStringLiteral("PianXin="))),
                            mm(o[5].Points[0].Y),
                            mm(o[6].Points[0].Y),
                            mm(o[5].Points[1].Y),
                            mm(o[7].Points[1].Y)};
    }
    return rows;
}

// ---- arrangement along a span -------------------------------------------------------

TSlabArrangement ArrangeGuiDaoBan(const QStringList& catalogue, const QList<TSlabInSequence>& slabs, double start,
                                  TStringGridData& project, TStringGridData& superTable, const TOLines& zdm,
                                  const TOLines& route)
{
    if (route.size() < 2)
        throw TarvolaError(QStringLiteral("没有找到唯一的线路中线对象，无法布板！"));
    if (zdm.size() < 2)
        throw TarvolaError(QStringLiteral("没有找到线路纵断面对象，无法计算高程！"));
    const TTrackSectionDims dims = TrackSectionDimsFromProject(project);
    const double baseW = dims.B;
    TSlabArrangement out;
    auto section = [&](double s) { return GetChaoGaoOlinesAtCurveSegmnet(dims, superTable, zdm, route, s); };
    double cur = start, gapBefore = 0;
    for (qsizetype k = 1; k <= slabs.size(); ++k) {
        const TSlabInSequence& slab = slabs[k - 1];
        const TOLines type = GetGuiDaoBanOlines(catalogue, slab.label, project, {0, 0});
        const double L = Key(type[1], QStringLiteral("BanL="));
        const double gapAfter = slab.gapAfter;
        const double end = cur + L;
        const int no = int(k);

        // Slab: outline over [cur, end], bolt holes at the distinct fastener chainages.
        // The four circles of one fastener share its distance: one set of holes each.
        TDoubleArray fasteners{0};
        for (qsizetype i = 1; i < type.size(); ++i)
            if (type[i].IsCircle())
                fasteners.append(cur + type[i].tagD);
        fasteners = SortDoubleArray(fasteners);
        TOLines holes{TLine()}, corners{TLine()};
        for (qsizetype f = 1; f < fasteners.size(); ++f) {
            const TOLines sec = section(fasteners[f]);
            const QString p1 = QStringLiteral("Pt1"), p2 = QStringLiteral("Pt2");
            AppendLineToOlinesKeepZero(holes, Marker(KeyPoint(sec[2], p1), kRed, 1, Key(sec[2], p1 + "Z="), no));
            AppendLineToOlinesKeepZero(holes, Marker(KeyPoint(sec[2], p2), kRed, 2, Key(sec[2], p2 + "Z="), no));
            AppendLineToOlinesKeepZero(holes, Marker(KeyPoint(sec[4], p1), kRed, 3, Key(sec[4], p1 + "Z="), no));
            AppendLineToOlinesKeepZero(holes, Marker(KeyPoint(sec[4], p2), kRed, 4, Key(sec[4], p2 + "Z="), no));
        }
        TUserDefPoint c[4];
        double ch[4];
        for (int e = 0; e < 2; ++e) {
            const TOLines sec = section(e == 0 ? cur : end);
            c[2 * e] = KeyPoint(sec[5], QStringLiteral("Pt1"));
            ch[2 * e] = Key(sec[5], QStringLiteral("Pt1Z="));
            c[2 * e + 1] = KeyPoint(sec[5], QStringLiteral("Pt2"));
            ch[2 * e + 1] = Key(sec[5], QStringLiteral("Pt2Z="));
        }
        for (int i = 0; i < 4; ++i)
            AppendLineToOlinesKeepZero(corners, Marker(c[i], 0, 5 + i, ch[i], no));
        TOLines slabObject{TLine()};
        const int edges[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
        for (const auto& e : edges) {
            TLine l = Segment(c[e[0]], c[e[1]], kBlue);
            if (e[0] + 1 == e[1] && e[0] % 2 == 0) {
                SetLineValue(l, QStringLiteral("Pt%1H=").arg(5 + e[0]), ch[e[0]]);
                SetLineValue(l, QStringLiteral("Pt%1H=").arg(5 + e[1]), ch[e[1]]);
            }
            AppendLineToOlinesKeepZero(slabObject, l);
        }
        for (qsizetype i = 1; i < holes.size(); ++i)
            slabObject.append(holes[i]);

        // Base plate between the middles of the gaps around the slab.
        const double sa = cur - gapBefore / 2, sb = end + gapAfter / 2;
        TUserDefPoint bc[4];
        double bh[4];
        TOLines stakes{TLine()};
        for (int e = 0; e < 2; ++e) {
            const double s = e == 0 ? sa : sb;
            const TOLines sec = section(s);
            bc[2 * e] = KeyPoint(sec[6], QStringLiteral("Pt"));
            bh[2 * e] = Key(sec[6], QStringLiteral("PtZ="));
            bc[2 * e + 1] = KeyPoint(sec[7], QStringLiteral("Pt"));
            bh[2 * e + 1] = Key(sec[7], QStringLiteral("PtZ="));
            double dir = 0;
            TLine stake;
            GetStakeLineOfOlinesAtChainage(route, dir, stake, s, baseW);
            if (stake.lsDeleted)
                throw TarvolaError(QStringLiteral("桩号 %1 不在线路中线上，无法布板！").arg(FloatToStr(s)));
            SetLineValue(stake, QStringLiteral("BanHao="), no);
            AppendLineToOlinesKeepZero(stakes, stake);
        }
        TOLines plate{TLine()}, plateCorners{TLine()};
        for (const auto& e : edges) {
            TLine l = Segment(bc[e[0]], bc[e[1]], 0);
            if (e[0] + 1 == e[1] && e[0] % 2 == 0) {
                SetLineValue(l, QStringLiteral("Pt%1H=").arg(9 + e[0]), bh[e[0]]);
                SetLineValue(l, QStringLiteral("Pt%1H=").arg(9 + e[1]), bh[e[1]]);
            }
            SetLineValue(l, QStringLiteral("BanHao="), no);
            AppendLineToOlinesKeepZero(plate, l);
        }
        TLine mid = GetLineFromTwoPoint({(bc[0].X + bc[1].X) / 2, (bc[0].Y + bc[1].Y) / 2},
                                        {(bc[2].X + bc[3].X) / 2, (bc[2].Y + bc[3].Y) / 2});
        SetLineValue(mid, QStringLiteral("BanHao="), no);
        AppendLineToOlinesKeepZero(plate, mid);
        for (int i = 0; i < 4; ++i) {
            TLine m = Marker(bc[i], 0, 9 + i, bh[i], no);
            m.tagD = i < 2 ? sa : sb;
            AppendLineToOlinesKeepZero(plateCorners, m);
        }

        AppendOlinesToSet(slabObject, out.GuiDaoBanOlinesSet);
        AppendOlinesToSet(holes, out.luoSunKongOlinesSet);
        AppendOlinesToSet(corners, out.GuidaobanCornerOlinesSet);
        AppendOlinesToSet(plate, out.DiZuoBanOlinesSet);
        AppendOlinesToSet(plateCorners, out.DizuoBanCornerOlinesSet);
        AppendOlinesToSet(stakes, out.diZuoBanStakeOlinesSet);
        out.slabStarts << cur;
        cur = end + gapAfter;
        gapBefore = gapAfter;
    }
    return out;
}

QList<QStringList> MarkerCoordinateTable(const TOLinesSet& markers, const QString& spanNumber,
                                         const QString& pointHeader)
{
    QList<QStringList> rows{{QStringLiteral(" 序号"), QStringLiteral("左梁孔号"), pointHeader, QStringLiteral(" X"),
                             QStringLiteral(" Y"), QStringLiteral(" H")}};
    int n = 0;
    for (qsizetype i = 1; i < markers.size(); ++i)
        for (qsizetype j = 1; j < markers[i].size(); ++j) {
            const TLine& m = markers[i][j];
            const TUserDefPoint p = RoundPoint(m.po, 4);
            rows << QStringList{QString::number(++n),
                                spanNumber,
                                QStringLiteral("B%1-%2").arg(int(Key(m, QStringLiteral("BanHao=")))).arg(m.tag1),
                                FloatToStr(p.Y),
                                FloatToStr(p.X),
                                FloatToStr(Key(m, QStringLiteral("Height=")))};
        }
    return rows;
}
