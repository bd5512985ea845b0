#include "earthwork/RoadbedSection.h"

#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "lines/PolylineEdit.h"
#include "roaddesign/OlinesLength.h"

#include <algorithm>
#include <cmath>

namespace {

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

double Round(double v, int decimals) { return RoundToDigits(v, decimals); }

// Y of the polyline made of the lines with "LeftPoduLine=" side at x; false
// when no line spans x.
bool PolylineYAt(const TOLines& graph, int side, double x, double& y)
{
    for (qsizetype i = 2; i < graph.size(); ++i) {
        const TLine& l = graph[i];
        if (std::lround(Key(l, "LeftPoduLine=")) != side)
            continue;
        const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
        const double lo = std::min(a.X, b.X), hi = std::max(a.X, b.X);
        if (x < lo - 1e-6 || x > hi + 1e-6)
            continue;
        y = hi - lo < 1e-12 ? a.Y : a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
        return true;
    }
    return false;
}

} // namespace

double RecordedRouteLength(const TOLines& centerLine) { return centerLine.isEmpty() ? 0 : centerLine[0].tagD; }

int GetCrossSlopesAtChainage(const TOLines& graph, double chainage, double& left, double& right)
{
    left = right = 0;
    if (graph.size() < 2)
        return -1;
    const TLine& axis = graph[1];
    const double s0 = Key(axis, "lich0=") * 1000 + Key(axis, "m0="),
                 sE = Key(axis, "lichE=") * 1000 + Key(axis, "miE=");
    if (chainage < s0 - 0.001 || chainage > sE + 0.001)
        return -1;
    const TUserDefPoint o = GetLineStartPoint(axis);
    const double x = o.X + std::clamp(chainage - s0, 0.0, std::max(0.0, sE - s0));
    double yl = 0, yr = 0;
    if (!PolylineYAt(graph, 1, x, yl) || !PolylineYAt(graph, 2, x, yr))
        return -1;
    left = (yl - o.Y) / 100;
    right = (yr - o.Y) / 100;
    return 0;
}

TRoadWidthTable ReadRoadWidthTable(const TOLines& table)
{
    static const char* const kKeys[6] = {"LeftW1=", "LeftW2=", "LeftW3=", "RightW1=", "RightW2=", "RightW3="};
    TRoadWidthTable t;
    for (qsizetype i = 1; i < table.size(); ++i) {
        t.K.append(Key(table[i], "Lich=") * 1000 + Key(table[i], "Mi="));
        for (int w = 0; w < 6; ++w)
            t.W[w].append(Key(table[i], kKeys[w]));
    }
    return t;
}

double InterpolateRoadWidth(const QList<double>& K, const QList<double>& W, int transition, double x)
{
    const qsizetype n = std::min(K.size(), W.size()) - 1;
    for (qsizetype i = 1; i < n; ++i) {
        const double xa = K[i], xb = K[i + 1];
        if (x < xa || x > xb)
            continue;
        const double ya = W[i], yb = W[i + 1];
        if (x == xa)
            return ya;
        if (x == xb || xb - xa <= 0)
            return yb;
        if (std::fabs(yb - ya) <= 1e-6)
            return ya;
        const double L = xb - xa;
        if (transition == wtLinear)
            return ya + (yb - ya) * (x - xa) / L;
        if (transition != wtQuartic)
            return 0;
        const double delta = std::fabs(yb - ya);
        if (yb > ya) {
            const double k = (x - xa) / L;
            return ya + delta * (4 * k * k * k - 3 * k * k * k * k);
        }
        const double k = (xb - x) / L;
        return yb + delta * (4 * k * k * k - 3 * k * k * k * k);
    }
    return 0;
}

std::array<double, 6> GetRoadWidthsAtChainage(TRoadWidthTable table, int transition, double routeLength, double x)
{
    std::array<double, 6> out{};
    const qsizetype n = table.K.size() - 1;
    if (n < 1)
        return out;
    if (std::fabs(table.K[n] - routeLength) < 0.001)
        table.K[n] = routeLength;
    if (x < table.K[1] || x > table.K[n])
        return out;
    for (int w = 0; w < 6; ++w) {
        const QList<double>& W = table.W[w];
        double width = 0;
        for (qsizetype i = 1; i < n; ++i) {
            if (!(table.K[i] <= x && x <= table.K[i + 1]))
                continue;
            // Each band is decided by its own rows: a pair that barely
            // changes keeps its first width.
            if (std::fabs(W[i + 1] - W[i]) <= 0.001)
                width = W[i];
            else
                width = InterpolateRoadWidth(table.K, W, transition, x);
            break;
        }
        if (n == 1 && x == table.K[1])
            width = W[1];
        out[w] = Round(width, 3);
    }
    return out;
}

double CrownSlopeOfCrossSlopeTable(const TOLines& table)
{
    for (qsizetype i = 1; i < table.size(); ++i) {
        const double l = Key(table[i], "LeftPoDu1="), r = Key(table[i], "RightPoDu1=");
        if (l == r && l < 0)
            return std::fabs(l) / 100;
    }
    return 0;
}

std::array<double, 9> GetSectionPointElevations(int rotatedType, double h0, double c, double d, double l1, double l2,
                                                double l3, double r1, double r2, double r3, double uL, double uR,
                                                double vL, double vR, double i0)
{
    std::array<double, 9> h{};
    const double a = c / 2;
    auto side = [&](double base, double u, double w1, double w2, double w3, double v, double off, int at) {
        h[at] = base + u * off;
        h[at + 1] = base + u * (off + w1);
        h[at + 2] = base + u * (off + w1 + w2);
        h[at + 3] = h[at + 2] + v * w3;
    };
    switch (rotatedType) {
    case 0:
    case 1: {
        double base = h0;
        // Superelevated (equal and opposite lane slopes): turning about the
        // inner carriageway edge raises the whole section by (u − i0)·d, so
        // that edge keeps the crowned elevation and the section stays
        // continuous at the centre.
        if (rotatedType == 1 && std::fabs(uL) == std::fabs(uR) && uL != uR)
            base = h0 + (std::max(uL, uR) - i0) * d;
        h[0] = base;
        side(base, uL, l1, l2, l3, vL, a, 1);
        side(base, uR, r1, r2, r3, vR, a, 5);
        break;
    }
    case 2:
        h[0] = h0;
        side(h0, uL, l1, l2, l3, vL, 0, 1);
        side(h0, uR, r1, r2, r3, vR, 0, 5);
        h[1] = h[5] = h0;
        break;
    default: return h;
    }
    for (double& v : h)
        v = Round(v, 4);
    return h;
}

namespace {

constexpr TColor kEdgeBlue = 0xFF0000;

void AppendLines(TOLines& to, const TOLines& from)
{
    for (qsizetype i = 1; i < from.size(); ++i)
        to.append(from[i]);
}

} // namespace

TOLines CreateOffsetLinesOfRouteByChainages(const TOLines& centerLine, const QList<double>& K, const QList<double>& W,
                                            int transition)
{
    TOLines out{centerLine.isEmpty() ? TLine() : centerLine[0]};
    const qsizetype n = std::min(K.size(), W.size()) - 1;
    if (centerLine.size() < 2 || n < 2)
        return out;
    const double s = Key(centerLine[1], "lich0=") * 1000 + Key(centerLine[1], "m0=");
    QList<double> k = K;
    const double T = RecordedRouteLength(centerLine);
    if (std::fabs(k[n] - T) < 0.001)
        k[n] = T;
    for (qsizetype i = 1; i < n; ++i) {
        TOLines piece = GetOlinesPartBetweenLengths(centerLine, k[i] - s, k[i + 1] - s);
        if (piece.size() < 2)
            continue;
        const double lambda = piece[0].tagD;
        const double dW = W[i + 1] - W[i];
        if (W[i] == 0 && W[i + 1] == 0) {
            for (qsizetype j = 1; j < piece.size(); ++j)
                piece[j].LineColor = kEdgeBlue;
            AppendLines(out, piece);
        } else if (std::fabs(dW) < 0.001 && W[i] != 0) {
            TOLines off = OffsetOlines(piece, W[i]);
            for (qsizetype j = 1; j < off.size(); ++j) {
                if (off[j].IsArc() && GetOlinesLength(TOLines{TLine(), off[j]}) < 0.3)
                    off[j].r = 0;
                off[j].LineColor = kEdgeBlue;
            }
            AppendLines(out, off);
        } else if (std::fabs(dW) > 0.001 && lambda >= 0.5) {
            const int m = std::max(1, int(std::nearbyint(lambda)));
            const double step = lambda / m;
            for (int j = 1; j <= m; ++j) {
                TOLines sub = GetOlinesPartBetweenLengths(piece, (j - 1) * step, j * step);
                if (sub.size() < 2)
                    continue;
                const double w1 = InterpolateRoadWidth(k, W, transition, k[i] + (j - 1) * step);
                const double w2 = InterpolateRoadWidth(k, W, transition, k[i] + j * step);
                TOLines first = sub, second = sub;
                const TOLines a = OffsetOlines(first, w1);
                const TOLines b = OffsetOlines(second, w2);
                if (a.size() < 2 || b.size() < 2)
                    continue;
                TLine chord = MakeLineOfTwoPoints(GetLineStartPoint(a[1]), GetLineEndPoint(b[b.size() - 1]));
                out.append(chord);
            }
        }
    }
    // The edge is a plain drawn line, not another route object.
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i].LineGroupUseType = 0;
    return out;
}

TOLines CreateWidthGraphOlines(const QList<double>& K, const QList<double>& W)
{
    TOLines g{TLine()};
    const qsizetype n = std::min(K.size(), W.size()) - 1;
    for (qsizetype i = 1; i < n; ++i)
        g.append(MakeLineOfTwoPoints({K[i] - K[1], W[i]}, {K[i + 1] - K[1], W[i + 1]}));
    return g;
}
