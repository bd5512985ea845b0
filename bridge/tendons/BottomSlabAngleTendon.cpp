#include "tendons/BottomSlabAngleTendon.h"

#include "tendons/BottomSlabTendon.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "segments/SegmentTendonLayouts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kDeg = std::numbers::pi / 180;

struct TVec2
{
    double x = 0, y = 0;
};

TVec2 Unit(const TUserDefPoint& a, const TUserDefPoint& b)
{
    const double l = std::hypot(b.X - a.X, b.Y - a.Y);
    return l > 0 ? TVec2{(b.X - a.X) / l, (b.Y - a.Y) / l} : TVec2{1, 0};
}

TUserDefPoint Add(const TUserDefPoint& p, const TVec2& v, double t) { return {p.X + v.x * t, p.Y + v.y * t}; }

// The lowest crossing of the vertical at x with the lines of o.
std::optional<TUserDefPoint> Lowest(double x, const TOLines& o)
{
    TPointsSet pts;
    GetLineOlinesCrossPoints(GetLineFromTwoPoint({x, -1e5}, {x, 1e5}), o, pts);
    std::optional<TUserDefPoint> low;
    for (qsizetype i = 1; i < pts.size(); ++i)
        if (!low || pts[i].Y < low->Y)
            low = pts[i];
    return low;
}

// The two lowest crossings' distance: the bottom slab's thickness at x.
double SlabAt(double x, const TOLines& o)
{
    TPointsSet pts;
    GetLineOlinesCrossPoints(GetLineFromTwoPoint({x, -1e5}, {x, 1e5}), o, pts);
    QList<double> y;
    for (qsizetype i = 1; i < pts.size(); ++i)
        y.append(pts[i].Y);
    std::sort(y.begin(), y.end());
    y.erase(std::unique(y.begin(), y.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }), y.end());
    return y.size() > 1 ? y[1] - y[0] : 0;
}

TUserDefPoint LowestOrThrow(double x, const TOLines& o)
{
    const std::optional<TUserDefPoint> p = Lowest(x, o);
    if (!p)
        throw TarvolaError(kMsgBottomTendonTooFewSegments);
    return *p;
}

TOLines Merged(const TOLinesSet& s) { return MergeOlinesSetToOlines(s); }

int Type(const TOLines& seg) { return int(std::lround(GetLineValue(seg[1], QStringLiteral("HLD=")))); }

// The bend of radius R where a path along din turns to dout at J: the
// tangent points and the 8 chords between them.
struct TBend
{
    TUserDefPoint in, out;
    QList<TLine> chords;
};
TBend Bend(const TUserDefPoint& J, const TVec2& din, const TVec2& dout, double R)
{
    const double cross = din.x * dout.y - din.y * dout.x, dot = din.x * dout.x + din.y * dout.y;
    const double theta = std::atan2(std::fabs(cross), dot); // deflection
    const double T = R * std::tan(theta / 2);
    TBend b;
    b.in = Add(J, din, -T);
    b.out = Add(J, dout, T);
    const TVec2 n = cross > 0 ? TVec2{-din.y, din.x} : TVec2{din.y, -din.x};
    const TUserDefPoint C = Add(b.in, n, R);
    const double a0 = std::atan2(b.in.Y - C.Y, b.in.X - C.X);
    double a1 = std::atan2(b.out.Y - C.Y, b.out.X - C.X);
    double sweep = a1 - a0;
    while (sweep > std::numbers::pi)
        sweep -= 2 * std::numbers::pi;
    while (sweep < -std::numbers::pi)
        sweep += 2 * std::numbers::pi;
    TUserDefPoint prev = b.in;
    for (int k = 1; k <= 8; ++k) {
        const double a = a0 + sweep * k / 8;
        const TUserDefPoint p = k == 8 ? b.out : TUserDefPoint{C.X + R * std::cos(a), C.Y + R * std::sin(a)};
        b.chords.append(GetLineFromTwoPoint(prev, p));
        prev = p;
    }
    return b;
}

// The polyline's first crossing with the ray from a through b (from a on),
// with the index of the polyline piece it lies on.
bool FirstCrossing(const QList<TUserDefPoint>& poly, const TUserDefPoint& a, const TUserDefPoint& b, TUserDefPoint& at,
                   qsizetype& piece)
{
    const TVec2 u = Unit(a, b);
    double best = 1e300;
    for (qsizetype i = 0; i + 1 < poly.size(); ++i) {
        const TUserDefPoint p = poly[i], q = poly[i + 1];
        const double ex = q.X - p.X, ey = q.Y - p.Y;
        const double den = u.x * ey - u.y * ex;
        if (std::fabs(den) < 1e-12)
            continue;
        const double t = ((p.X - a.X) * ey - (p.Y - a.Y) * ex) / den;
        const double s = ((p.X - a.X) * u.y - (p.Y - a.Y) * u.x) / den;
        if (t > 1e-9 && s >= -1e-9 && s <= 1 + 1e-9 && t < best) {
            best = t;
            at = Add(a, u, t);
            piece = i;
        }
    }
    return best < 1e300;
}

} // namespace

void CalculateLH2RH2OfBottomPsbOlines(double& LH2, double& RH2, double ang1, double ang2, double LD1, double LH1,
                                      double RD1, double RH1, double LD2, double RD2, const TOLines& leftEleSegOlines,
                                      const TOLines& RightEleSegOlines, const TOLinesSet& BeamEleSegOlinesSet)
{
    const TOLines all = Merged(BeamEleSegOlinesSet);
    const TUserDefPoint A = Add(LowestOrThrow(GetOlinesLimit(leftEleSegOlines).MinX + LD1, all), {0, 1}, LH1);
    const TUserDefPoint Q{A.X + LD2, A.Y - std::tan(ang1 * kDeg) * LD2};
    LH2 = Q.Y - LowestOrThrow(Q.X, all).Y;
    const TUserDefPoint Ar = Add(LowestOrThrow(GetOlinesLimit(RightEleSegOlines).MaxX - RD1, all), {0, 1}, RH1);
    const TUserDefPoint Qr{Ar.X - RD2, Ar.Y - std::tan(ang2 * kDeg) * RD2};
    RH2 = Qr.Y - LowestOrThrow(Qr.X, all).Y;
}

void CalculateAngleOfBottomPsbOlines(double& ang1, double& ang2, double& Ld1, double& Lh1, double ld2, double lh2,
                                     double& rd1, double& rh1, double rd2, double rh2, int beginE, int endE,
                                     const TOLinesSet& beamEleSegOlinesSet, bool autoAdjust)
{
    if (beginE < 1 || endE < 1 || beginE >= beamEleSegOlinesSet.size() || endE >= beamEleSegOlinesSet.size())
        throw TarvolaError(kMsgBottomTendonTooFewSegments);
    if (ld2 == 0 || rd2 == 0)
        throw TarvolaError(QStringLiteral("底板钢束的LD2或RD2为0，不能计算起弯角"));
    const TOLines all = Merged(beamEleSegOlinesSet);
    // One leg: the anchor x0 + dir·d1 and the point dir·d2 further.
    auto leg = [&](const TOLines& seg, double edge, double dir, double& d1, double& h1, double d2, double h2,
                   double& ang) {
        const double x1 = edge + dir * d1, x2 = x1 + dir * d2;
        const TUserDefPoint P1 = LowestOrThrow(x1, seg);
        std::optional<TUserDefPoint> P2 = Lowest(x2, seg);
        if (!P2)
            P2 = LowestOrThrow(x2, all);
        ang = RoundToDigits(std::atan(std::fabs((P1.Y + h1) - (P2->Y + h2)) / std::fabs(d2)) / kDeg, 3);
        if (!autoAdjust)
            return;
        h1 = RoundToDigits(SlabAt(x2, all) + 0.28, 3);
        switch (Type(seg)) {
        case 0:
            ang = 12;
            d1 = 0.6;
            break;
        case 3:
            ang = 30;
            d1 = 0;
            h1 = 1.6;
            break;
        default: break;
        }
    };
    const TOLines& L = beamEleSegOlinesSet[beginE];
    const TOLines& Rt = beamEleSegOlinesSet[endE];
    leg(L, GetOlinesLimit(L).MinX, 1, Ld1, Lh1, ld2, lh2, ang1);
    leg(Rt, GetOlinesLimit(Rt).MaxX, -1, rd1, rh1, rd2, rh2, ang2);
}

TOLines CreateBottomPsbOlinesByAngle(double LD1, double LH1, double ang1, double RD1, double RH1, double ang2,
                                     double DH, double BeginE, double endE, double R,
                                     const TOLinesSet& BeamEleSegOlinesSet)
{
    const qsizetype b = qsizetype(std::trunc(BeginE)), e = qsizetype(std::trunc(endE));
    if (b < 1 || e >= BeamEleSegOlinesSet.size() || e - b + 1 < 2)
        throw TarvolaError(kMsgBottomTendonTooFewSegments);
    if (!(R > 0))
        throw TarvolaError(QStringLiteral("曲线半径必须大于0，修改不成功"));
    const double LD2 = 1, RD2 = 1;
    double LH2 = 0, RH2 = 0;
    CalculateLH2RH2OfBottomPsbOlines(LH2, RH2, ang1, ang2, LD1, LH1, RD1, RH1, LD2, RD2, BeamEleSegOlinesSet[b],
                                     BeamEleSegOlinesSet[e], BeamEleSegOlinesSet);
    TOLinesSet spanned{TOLines()};
    spanned.append(BeamEleSegOlinesSet.mid(b, e - b + 1));
    const TOLines bottom = GetGirderBottomChain(spanned);
    if (bottom.size() < 2)
        throw TarvolaError(kMsgBottomTendonTooFewSegments);
    // The run DH above the bottom: the bottom chain's vertices offset, each
    // where the neighbouring offset lines meet; 30 longer at both ends.
    QList<TLine> off;
    for (qsizetype i = 1; i < bottom.size(); ++i)
        off.append(GetParallelLine(bottom[i], DH));
    QList<TUserDefPoint> run;
    run.append(
        Add(GetLineStartPoint(off.first()), Unit(GetLineEndPoint(off.first()), GetLineStartPoint(off.first())), 30));
    for (qsizetype i = 0; i + 1 < off.size(); ++i) {
        const TVec2 u = Unit(GetLineStartPoint(off[i]), GetLineEndPoint(off[i]));
        const TVec2 v = Unit(GetLineStartPoint(off[i + 1]), GetLineEndPoint(off[i + 1]));
        run.append(std::fabs(u.x * v.y - u.y * v.x) < 1e-12 ? GetLineEndPoint(off[i])
                                                            : GetExtendedLinesCrossPoint(off[i], off[i + 1]));
    }
    run.append(Add(GetLineEndPoint(off.last()), Unit(GetLineStartPoint(off.last()), GetLineEndPoint(off.last())), 30));

    const TOlinesLimit lb = GetOlinesLimit(spanned[1]), rb = GetOlinesLimit(spanned.last());
    const TUserDefPoint A = Add(LowestOrThrow(lb.MinX + LD1, bottom), {0, 1}, LH1);
    const TUserDefPoint B = Add(LowestOrThrow(lb.MinX + LD1 + LD2, bottom), {0, 1}, LH2);
    const TUserDefPoint Ar = Add(LowestOrThrow(rb.MaxX - RD1, bottom), {0, 1}, RH1);
    const TUserDefPoint Br = Add(LowestOrThrow(rb.MaxX - RD1 - RD2, bottom), {0, 1}, RH2);
    TUserDefPoint J, Jr;
    qsizetype pl = 0, pr = 0;
    if (!FirstCrossing(run, A, B, J, pl) || !FirstCrossing(run, Ar, Br, Jr, pr) || pr < pl || (pr == pl && Jr.X <= J.X))
        throw TarvolaError(kMsgBottomTendonUnreasonable);
    const TBend left = Bend(J, Unit(A, B), Unit(run[pl], run[pl + 1]), R);
    const TBend right = Bend(Jr, Unit(run[pr], run[pr + 1]), Unit(Jr, Ar), R);

    TOLines t{TLine()};
    t.append(GetLineFromTwoPoint(A, left.in));
    t.append(left.chords);
    TUserDefPoint at = left.out;
    for (qsizetype i = pl + 1; i <= pr; ++i) {
        t.append(GetLineFromTwoPoint(at, run[i]));
        at = run[i];
    }
    t.append(GetLineFromTwoPoint(at, right.in));
    t.append(right.chords);
    t.append(GetLineFromTwoPoint(right.out, Ar));
    if (!isCanPsbOlines(t))
        throw TarvolaError(kMsgBottomTendonUnreasonable);
    TPsbData d;
    SetPsbDataOfOlines(t, d);
    TBottomSlabTendonParams p;
    p.LD1 = LD1;
    p.LH1 = LH1;
    p.LD2 = LD2;
    p.LH2 = LH2;
    p.RD1 = RD1;
    p.RH1 = RH1;
    p.RD2 = RD2;
    p.RH2 = RH2;
    p.DH = DH;
    SetBottomSlabTendonKeys(t, p);
    return t;
}
