#include "segments/VariableSectionGirder.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kTop = QStringLiteral("topLine=");
const QString kBtm = QStringLiteral("btmLine=");

TLine Seg(TUserDefPoint a, TUserDefPoint b) { return GetLineFromTwoPoint(a, b); }

TLine Keyed(TLine l, const QString& key, int v)
{
    SetLineValue(l, key, v);
    return l;
}

[[noreturn]] void Fail(const char16_t* text) { throw TarvolaError(QString::fromUtf16(text)); }

constexpr double kMaxZdmChords = 20000;

// The bottom edge: n chords of equal length on y = -hL - (hR - hL)(x/L)^m.
struct TEdge
{
    double L = 0, hL = 0, hR = 0, m = 1;
    int n = 0;
    double X(int i) const { return i * L / n; }
    double Y(double x) const { return -hL - (hR - hL) * std::pow(x / L, m); }
    // The point of the chord polyline at x; false outside it.
    bool At(double x, TUserDefPoint& p) const
    {
        if (n < 1 || x < -1e-9 || x > L + 1e-9)
            return false;
        x = std::clamp(x, 0.0, L);
        const int i = std::min(int(std::floor(x / (L / n))), n - 1);
        const double x0 = X(i), x1 = X(i + 1);
        const double y0 = Y(x0), y1 = Y(x1);
        p = {x, y0 + (y1 - y0) * (x - x0) / (x1 - x0)};
        return true;
    }
};

// The chords between the points at xa and xb (xa < xb), cut there.
QList<TLine> EdgeBetween(const TEdge& e, double xa, double xb)
{
    QList<TLine> out;
    TUserDefPoint a, b;
    e.At(xa, a);
    e.At(xb, b);
    TUserDefPoint from = a;
    for (int i = 1; i < e.n; ++i) {
        const double x = e.X(i);
        if (x <= xa + 1e-9 || x >= xb - 1e-9)
            continue;
        const TUserDefPoint v{x, e.Y(x)};
        out.append(Seg(from, v));
        from = v;
    }
    out.append(Seg(from, b));
    return out;
}

TUserDefPoint Raised(TUserDefPoint p, double dy) { return {p.X, p.Y + dy}; }

TLine Mirrored(TLine l, double axisX)
{
    for (int k = 0; k < 2; ++k) {
        TUserDefPoint p = l.ExtractPoint(k);
        p.X = 2 * axisX - p.X;
        l.SetPoint(k, p);
    }
    return l;
}

bool HasKey(const TLine& l, const QString& key, int v) { return std::abs(GetLineValue(l, key) - v) < 1e-7; }

// The single crossing of the vertical at x with the lines; false unless
// there is exactly one (coincident crossings count once).
bool SingleCrossing(double x, double yMid, const TOLines& lines, TUserDefPoint& p, double halfLength = 1000)
{
    TPointsSet pts;
    GetLineOlinesCrossPoints(Seg({x, yMid - halfLength}, {x, yMid + halfLength}), lines, pts);
    TPointsSet distinct{TUserDefPoint()};
    for (qsizetype i = 1; i < pts.size(); ++i)
        if (std::none_of(distinct.begin() + 1, distinct.end(),
                         [&](const TUserDefPoint& q) { return IsSamePoint(pts[i], q); }))
            distinct.append(pts[i]);
    if (distinct.size() != 2)
        return false;
    p = distinct[1];
    return true;
}

// The lines with the part between xa and xb (in X) taken out.
TOLines WithoutXRange(const TOLines& lines, double xa, double xb)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        TLine l = lines[i];
        TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        const bool flipped = e.X < s.X;
        if (flipped)
            std::swap(s, e);
        const auto at = [&](double x) {
            return TUserDefPoint{x, e.X - s.X > 1e-12 ? s.Y + (e.Y - s.Y) * (x - s.X) / (e.X - s.X) : s.Y};
        };
        QList<std::pair<TUserDefPoint, TUserDefPoint>> parts;
        if (e.X <= xa + 1e-9 || s.X >= xb - 1e-9) {
            parts.append({s, e});
        } else {
            if (s.X < xa - 1e-9)
                parts.append({s, at(xa)});
            if (e.X > xb + 1e-9)
                parts.append({at(xb), e});
        }
        for (auto [a, b] : parts) {
            if (flipped)
                std::swap(a, b);
            out.append(SetLineEnds(l, a, b));
        }
    }
    return out;
}

} // namespace

const QStringList& ZdmParameterKeys()
{
    static const QStringList keys = {
        QStringLiteral("leftH="),      QStringLiteral("rightH="),     QStringLiteral("beamL="),
        QStringLiteral("TopPlateH="),  QStringLiteral("btmPlateH1="), QStringLiteral("btmPlateH2="),
        QStringLiteral("topGenLeiH="), QStringLiteral("btmGenLeiH="), QStringLiteral("LeftW1="),
        QStringLiteral("leftW2="),     QStringLiteral("rightW1="),    QStringLiteral("rightW2="),
        QStringLiteral("leftTopH="),   QStringLiteral("leftBtmH="),   QStringLiteral("rightTopH="),
        QStringLiteral("rightBtmH="),  QStringLiteral("curveMi=")};
    return keys;
}

double& ZdmParameter(TZdmParameters& p, int index)
{
    double* f[] = {&p.leftH,      &p.rightH,     &p.beamL,     &p.TopPlateH, &p.btmPlateH1, &p.btmPlateH2,
                   &p.topGenLeiH, &p.btmGenLeiH, &p.leftW1,    &p.leftW2,    &p.rightW1,    &p.rightW2,
                   &p.leftTopH,   &p.leftBtmH,   &p.rightTopH, &p.rightBtmH, &p.curveMi};
    return *f[std::clamp(index, 0, 16)];
}

TZdmParameters ReadZdmParameters(const TLine& line1)
{
    TZdmParameters p;
    for (int i = 0; i < ZdmParameterKeys().size(); ++i)
        ZdmParameter(p, i) = GetLineValue(line1, ZdmParameterKeys()[i]);
    return p;
}

void WriteZdmParameters(TLine& line1, const TZdmParameters& p)
{
    TZdmParameters q = p;
    for (int i = 0; i < ZdmParameterKeys().size(); ++i)
        SetLineValue(line1, ZdmParameterKeys()[i], ZdmParameter(q, i));
}

TOLines BuildZdmProfile(const TZdmParameters& p, bool reversed)
{
    const double L = p.beamL, t = p.TopPlateH, gt = p.topGenLeiH, gb = p.btmGenLeiH;
    const double A = p.leftW1 + p.leftW2, B = p.rightW1 + p.rightW2;
    TEdge edge;
    edge.L = L;
    edge.hL = p.leftH;
    edge.hR = p.rightH;
    edge.m = p.curveMi;
    // Chords of 0.5: a girder longer than 10 km is no girder, and its chords
    // would not fit in memory.
    if (!(L <= 0.5 * kMaxZdmChords))
        Fail(u"数据不合理，操作失败!");
    edge.n = L > 0 ? int(std::floor(L / 0.5 + 1e-9)) : 0;

    TUserDefPoint QA, QB;
    if (!edge.At(A, QA) || !edge.At(L - B, QB) || QB.X - QA.X < 1e-9)
        Fail(u"数据不合理，操作失败!");
    TUserDefPoint DL, DR;
    if (!edge.At(p.leftW1, DL) || !edge.At(L - p.rightW1, DR))
        Fail(u"原始数据不合理，操作失败!");

    const TLine T = Keyed(Seg({0, 0}, {L, 0}), kTop, 1);
    const TLine S1 = Keyed(Seg({A, -t}, {L - B, -t}), kTop, 2);
    const TLine S2 = Keyed(Seg({A, -t - gt}, {L - B, -t - gt}), kTop, 3);
    QList<TLine> bottom;
    for (int i = 0; i < edge.n; ++i)
        bottom.append(Keyed(Seg({edge.X(i), edge.Y(edge.X(i))}, {edge.X(i + 1), edge.Y(edge.X(i + 1))}), kBtm, 1));
    QList<TLine> slab, haunch;
    const auto thickness = [&](double x) {
        return p.btmPlateH1 + (x - QA.X) / (QB.X - QA.X) * (p.btmPlateH2 - p.btmPlateH1);
    };
    for (const TLine& c : EdgeBetween(edge, QA.X, QB.X)) {
        const TUserDefPoint a = GetLineStartPoint(c), b = GetLineEndPoint(c);
        const TLine s = Seg(Raised(a, thickness(a.X)), Raised(b, thickness(b.X)));
        slab.append(Keyed(s, kBtm, 2));
        haunch.append(Keyed(MoveLineByOffset(s, 0, gb), kBtm, 3));
    }

    // An end zone: its face at x from the bottom edge to the deck top, set
    // back at both ends, joined to the slab and haunch ends.
    const auto endZone = [&](TUserDefPoint bottomPt, double topSet, double btmSet, bool left) {
        const TUserDefPoint U{bottomPt.X, -topSet}, D{bottomPt.X, bottomPt.Y + btmSet};
        const auto end = [left](const TLine& l) { return left ? GetLineStartPoint(l) : GetLineEndPoint(l); };
        const TLine& s = left ? slab.first() : slab.last();
        const TLine& h = left ? haunch.first() : haunch.last();
        return QList<TLine>{Seg(D, U),      Seg(U, end(S1)), Seg(U, end(S2)),
                            Seg(D, end(s)), Seg(D, end(h)),  Seg(end(s), end(S1))};
    };

    TOLines o{TLine(), T, S1, S2, Seg({0, -p.leftH}, {0, 0}), Seg({L, -p.rightH}, {L, 0})};
    for (const QList<TLine>* group : {&bottom, &slab, &haunch})
        o.append(*group);
    o.append(endZone(DL, p.leftTopH, p.leftBtmH, true));
    o.append(endZone(DR, p.rightTopH, p.rightBtmH, false));

    if (reversed) {
        // Mirrored about the right edge and moved back onto the same place.
        const TUserDefRect box = TOlinesHelper::GetLimit(o);
        for (qsizetype i = 1; i < o.size(); ++i)
            o[i] = MoveLineByOffset(Mirrored(o[i], box.Right), -(box.Right - box.Left), 0);
    }
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineColor = kVariableSectionGirderColor;
        o[i].LineGroupUseType = kVariableSectionGirderKind;
    }
    WriteZdmParameters(o[1], p);
    return o;
}

TUserDefPoint ZdmDeckLeftEnd(const TOLines& o)
{
    if (o.size() < 2)
        return {};
    const TUserDefPoint s = GetLineStartPoint(o[1]), e = GetLineEndPoint(o[1]);
    return e.X < s.X ? e : s;
}

TOLines CutZdmDiaphragm(const TOLines& o, double d, double w, double g)
{
    if (o.size() < 2)
        Fail(u"原始图形不合理，操作失败!");
    const TUserDefRect box = TOlinesHelper::GetLimit(o);
    const double x0 = box.Left;
    const double x1 = x0 + d - w / 2 - g, x2 = x0 + d - w / 2, x3 = x0 + d + w / 2, x4 = x0 + d + w / 2 + g;
    TOLines others{TLine()}, slab{TLine()}, haunch{TLine()}, under{TLine()}, topHaunch{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        if (HasKey(l, kBtm, 2))
            slab.append(l);
        else if (HasKey(l, kBtm, 3))
            haunch.append(l);
        else if (HasKey(l, kTop, 2))
            under.append(l);
        else if (HasKey(l, kTop, 3))
            topHaunch.append(l);
        else
            others.append(l);
    }
    const double yMid = (box.Top + box.Bottom) / 2;
    TUserDefPoint P[9];
    const struct
    {
        double x;
        const TOLines* lines;
    } cuts[8] = {{x1, &under}, {x1, &slab}, {x2, &topHaunch}, {x2, &haunch},
                 {x4, &under}, {x4, &slab}, {x3, &topHaunch}, {x3, &haunch}};
    for (int k = 0; k < 8; ++k)
        if (!SingleCrossing(cuts[k].x, yMid, *cuts[k].lines, P[k + 1]))
            Fail(u"原始图形不合理，操作失败!");

    TOLines out = others;
    out[0] = o[0];
    out.append(WithoutXRange(slab, P[2].X, P[6].X).mid(1));
    out.append(WithoutXRange(haunch, P[4].X, P[8].X).mid(1));
    out.append(WithoutXRange(under, P[1].X, P[5].X).mid(1));
    out.append(WithoutXRange(topHaunch, P[3].X, P[7].X).mid(1));
    for (const auto& [a, b] : {std::pair{1, 3}, {3, 4}, {4, 2}, {5, 7}, {7, 8}, {8, 6}}) {
        TLine l = Seg(P[a], P[b]);
        l.LineGroupUseType = kVariableSectionGirderKind;
        out.append(l);
    }
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i].LineColor = kVariableSectionGirderColor;
    const int n = TruncToInt(GetLineValue(out[1], QStringLiteral("gbNum="))) + 1;
    SetLineValue(out[1], QStringLiteral("gbNum="), n);
    SetLineValue(out[1], QStringLiteral("gbD%1=").arg(n), d);
    SetLineValue(out[1], QStringLiteral("gbW%1=").arg(n), w);
    SetLineValue(out[1], QStringLiteral("gbG%1=").arg(n), g);
    return out;
}

TOLines RecutZdmDiaphragms(const TOLines& fresh, const TLine& oldLine1)
{
    TOLines out = fresh;
    const int n = TruncToInt(GetLineValue(oldLine1, QStringLiteral("gbNum=")));
    for (int i = 1; i <= n; ++i) {
        try {
            out = CutZdmDiaphragm(out, GetLineValue(oldLine1, QStringLiteral("gbD%1=").arg(i)),
                                  GetLineValue(oldLine1, QStringLiteral("gbW%1=").arg(i)),
                                  GetLineValue(oldLine1, QStringLiteral("gbG%1=").arg(i)));
        } catch (const TarvolaError&) {
            // Outside the new drawing: this diaphragm is not cut again.
        }
    }
    return out;
}

TOLines ZdmSegmentLines(const TOLines& o, const TOLines& verticals)
{
    TOLines deck{TLine()}, bottom{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (HasKey(o[i], kTop, 1))
            deck.append(o[i]);
        else if (HasKey(o[i], kBtm, 1))
            bottom.append(o[i]);
    }
    TOLines out{TLine()};
    if (deck.size() < 2 || bottom.size() < 2)
        return out;
    for (qsizetype i = 1; i < verticals.size(); ++i) {
        const TUserDefPoint a = GetLineStartPoint(verticals[i]), b = GetLineEndPoint(verticals[i]);
        const double lo = std::min(a.Y, b.Y) - 10, hi = std::max(a.Y, b.Y) + 10;
        TUserDefPoint top, btm;
        if (SingleCrossing(a.X, (lo + hi) / 2, deck, top, (hi - lo) / 2) &&
            SingleCrossing(a.X, (lo + hi) / 2, bottom, btm, (hi - lo) / 2))
            out.append(Seg(top, btm));
    }
    return out;
}
