#include "standard/StationModel.h"

#include "builders/EleNumbering.h"
#include "loads/LoadObjects.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {

using P = TUserDefPoint;

constexpr double kModelArrowHeight = 1.6;
constexpr double kModelGap = 16;

void Set(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }
double Get(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

int Pieces(double len, double a) { return a > 0 ? std::max(1, StationDivisionCount(len, a)) : 1; }

void AppendDivided(TOLines& out, const TLine& l, int n, const char* key, double value)
{
    const TOLines parts = GetEvenDividedOlinesOfLine(l, n);
    for (qsizetype k = 1; k < parts.size(); ++k) {
        TLine p = parts[k];
        Set(p, key, value);
        out.append(p);
    }
}

TOLines Group(const TOLines& frame, const char* key, int value)
{
    TOLines g{TLine()};
    for (qsizetype k = 1; k < frame.size(); ++k)
        if (LineHasKey(frame[k], key) && TruncToInt(Get(frame[k], key)) == value)
            g.append(frame[k]);
    return g;
}

double ArrowHeight(double q) { return q / 80 * kModelArrowHeight; }

struct TWallContext
{
    const TStationInput* In;
    std::array<double, 11> G;
    P Base;
    TLine Left, Right;
};

// The combined pressures at the start and end of a wall piece (right wall:
// the piece as it runs, top to bottom).
void WallPressures(const TWallContext& c, const TLine& piece, bool right, double& q1, double& q2)
{
    const TStationInput& in = *c.In;
    const auto& V = in.Loads;
    const TLine& E = right ? c.Right : c.Left;
    const double H = GetLineLength(E);
    const P a = GetLineStartPoint(piece), b = GetLineEndPoint(piece);
    const double depth = c.Base.Y - (a.Y + b.Y) / 2;
    // Earth pressure of the segment the piece's middle lies in; none outside them.
    double es = 0, ee = 0, D = 0;
    for (const TStationEarthSegment& s : in.Earth) {
        const double top = D;
        D += s.Height;
        if (top < depth && depth < D && s.Height > 0) {
            const double yTop = c.Base.Y - top;
            es = s.P1 + (s.P2 - s.P1) * (yTop - a.Y) / s.Height;
            ee = s.P1 + (s.P2 - s.P1) * (yTop - b.Y) / s.Height;
            break;
        }
    }
    // Water and seismic pressure act on the whole wall, whatever the earth
    // segments cover.
    const auto water = [&](double y) {
        return H > 0 ? V[slWaterTop] + (V[slWaterBottom] - V[slWaterTop]) * (c.Base.Y - y) / H : V[slWaterTop];
    };
    const double seismic = (right ? -1 : 1) * c.G[10] * V[slSeismic];
    q1 = c.G[9] * es + c.G[3] * water(a.Y) + seismic;
    q2 = c.G[9] * ee + c.G[4] * water(b.Y) + seismic;
}

} // namespace

std::array<double, 11> StationCombinationFactors(int calcType)
{
    std::array<double, 11> g;
    g.fill(1.0);
    g[0] = 0;
    if (calcType == 0) {
        for (int i : {1, 3, 4, 5, 6, 7, 8, 9})
            g[size_t(i)] = 1.485;
        g[2] = 1.54;
        g[10] = 1.54;
    } else {
        if (calcType == 2)
            g[2] = 0.9;
        // The serviceability combinations hold no seismic action.
        g[10] = 0;
    }
    return g;
}

TOLines GetStationWallPieces(const TOLines& wall, QList<TStationEarthSegment>& earth, double maxLength)
{
    TOLines pieces{TLine()};
    if (wall.size() < 2)
        return pieces;
    QList<P> nodes;
    const auto addPoint = [](QList<P>& list, const P& p) {
        for (const P& q : list)
            if (GetDistanceOfTwoPoint(p, q) < 1e-4)
                return;
        list.append(p);
    };
    for (qsizetype k = 1; k < wall.size(); ++k) {
        addPoint(nodes, GetLineStartPoint(wall[k]));
        addPoint(nodes, GetLineEndPoint(wall[k]));
    }
    const auto bottomUp = [](const P& a, const P& b) { return a.Y < b.Y; };
    std::sort(nodes.begin(), nodes.end(), bottomUp);
    const TLine left = GetOlinesLeftLine(wall);
    const P top = GetLineEndPoint(left);
    const double bottomY = GetLineStartPoint(left).Y;

    // Cut points from the top down; each snapped onto a node within 0.1.
    QList<P> cuts{top};
    double D = 0;
    for (const TStationEarthSegment& s : earth) {
        D += s.Height;
        cuts.append(P(top.X, top.Y - D));
    }
    bool moved = false;
    for (P& c : cuts) {
        const P before = c;
        for (const P& n : nodes) {
            const double d = GetDistanceOfTwoPoint(before, n);
            if (d < 0.1 && d > 0.001) {
                c = n;
                moved = true;
            }
        }
    }
    if (moved)
        for (qsizetype k = 0; k < earth.size(); ++k)
            earth[k].Height = cuts[k].Y - cuts[k + 1].Y;

    // Cut points below the wall's foot would make members hanging below the
    // bottom slab: they are left out.
    QList<P> all = nodes;
    for (const P& c : cuts)
        if (c.Y > bottomY - 1e-4 && c.Y < top.Y + 1e-4)
            addPoint(all, c);
    std::sort(all.begin(), all.end(), bottomUp);
    for (qsizetype i = 0; i + 1 < all.size(); ++i) {
        const TLine l = GetLineFromTwoPoint(all[i], all[i + 1]);
        AppendDivided(pieces, l, Pieces(GetLineLength(l), maxLength), "COL=", 1);
    }
    return pieces;
}

TStationModel BuildStationModel(const TUserDefPoint& basePt, const TStationInput& input)
{
    TStationInput in = input;
    TStationModel m;
    const TOLines frame = BuildStationFrame(basePt, in);
    TWallContext ctx{&in, StationCombinationFactors(in.CalcType), basePt, GetOlinesLeftLine(frame),
                     GetOlinesRightLine(frame)};
    const auto& V = in.Loads;
    const auto& G = ctx.G;
    const int levels = int(in.StoryHeights.size()) + 1, verticals = int(in.BayWidths.size()) + 1;
    const double a = in.MaxElementLength == 0 ? 2.0 : in.MaxElementLength;
    const double d = V[slSpringSpacing];

    QList<TOLines> slabs;
    for (int r = 1; r <= levels; ++r) {
        TOLines level{TLine()};
        const TOLines lines = Group(frame, "ROW=", r);
        for (qsizetype k = 1; k < lines.size(); ++k)
            AppendDivided(level, lines[k], Pieces(GetLineLength(lines[k]), r < levels ? a : d), "ROW=", r);
        slabs.append(level);
    }
    QList<TOLines> walls;
    for (int c = 1; c <= verticals; ++c) {
        const TOLines lines = Group(frame, "COL=", c);
        TOLines v{TLine()};
        if (c == 1 || c == verticals) {
            v = GetStationWallPieces(lines, in.Earth, in.MaxElementLength);
            for (qsizetype k = 1; k < v.size(); ++k)
                Set(v[k], "COL=", c);
        } else
            for (qsizetype k = 1; k < lines.size(); ++k)
                AppendDivided(v, lines[k], Pieces(GetLineLength(lines[k]), d), "COL=", c);
        walls.append(v);
    }
    m.EarthHeights.clear();
    for (const TStationEarthSegment& s : in.Earth)
        m.EarthHeights.append(s.Height);

    TOLines ele{TLine()};
    for (const TOLines& l : slabs)
        ele.append(l.mid(1));
    for (const TOLines& l : walls)
        ele.append(l.mid(1));
    const P p0 = GetOlinesTopLeftPoint(ele), q = GetOlinesBottomLeftPoint(ele);
    const double dx = 0, dy = q.Y - kModelGap - p0.Y;

    // Slab loads; the middle piece of a level shows the value.
    m.Loads = TOLinesSet{TOLines()};
    for (int r = 1; r <= levels; ++r) {
        const TOLines& level = slabs[r - 1];
        const qsizetype n = level.size() - 1;
        const double value =
            RoundToDigits(r == 1       ? G[1] * V[slOverburden] + G[2] * V[slSurcharge]
                          : r < levels ? G[6] * V[slFinishes] + G[7] * V[slEquipment] + G[8] * V[slCrowd]
                                       : G[5] * V[slBuoyancy],
                          1);
        for (qsizetype k = 1; k <= n; ++k) {
            const TLine base = r == levels ? GetReverseLine(level[k]) : level[k];
            TOLines o;
            CreateEvenLoadOlines(base, 2, o, value, ArrowHeight(value));
            if (o.size() < 2)
                continue;
            if (n > 1 && k == n / 2) {
                Set(o[1], "qSh=", 1);
                if (r == 1)
                    for (qsizetype j = 1; j < o.size(); ++j)
                        Set(o[j], "D3=", 1);
            }
            m.Loads.append(o);
        }
    }
    // Side walls: outside pressure, drawn on the left of the piece as it runs.
    for (int side = 0; side < 2; ++side) {
        const TOLines& w = side == 0 ? walls.first() : walls.last();
        const qsizetype n = w.size() - 1;
        for (qsizetype k = 1; k <= n; ++k) {
            const TLine piece = side == 0 ? w[k] : GetReverseLine(w[k]);
            double q1 = 0, q2 = 0;
            WallPressures(ctx, piece, side == 1, q1, q2);
            q1 = RoundToDigits(q1, 1);
            q2 = RoundToDigits(q2, 1);
            double leftNotShow = 1, buXianShiR = 1;
            if (side == 0) {
                leftNotShow = k == 1 ? 0 : 1;
                buXianShiR = k == n ? 0 : 1;
            } else {
                buXianShiR = k == 1 ? 0 : 1;
                leftNotShow = k == n ? 0 : 1;
            }
            TOLines o;
            CreateDistributedLoadBetweenOffsets(piece, 2, o, ArrowHeight(q1), ArrowHeight(q2), q1, q2, leftNotShow,
                                                buXianShiR);
            if (o.size() > 1)
                m.Loads.append(o);
        }
    }

    // Springs at every bottom piece's start and at the last one's end, and
    // the horizontal restraint at the bottom-left corner.
    const TOLines& bottom = slabs.last();
    QList<TStationSpring> springs;
    for (qsizetype k = 1; k < bottom.size(); ++k) {
        springs.append({GetLineStartPoint(bottom[k]), 0});
        if (k == bottom.size() - 1)
            springs.append({GetLineEndPoint(bottom[k]), 0});
    }
    SetStationSpringStiffness(springs, V[slSpringStiffness]);
    m.Supports = TOLinesSet{TOLines()};
    for (const TStationSpring& s : springs) {
        TOLines o = CreateSupportOlines(1, GetLineFromTwoPoint(s.At, P(s.At.X, s.At.Y - 1)));
        if (o.size() > 1)
            Set(o[1], "k2=", s.Stiffness);
        m.Supports.append(o);
    }
    const P corner = GetLineStartPoint(ctx.Left);
    m.Supports.append(CreateSupportOlines(1, GetLineFromTwoPoint(corner, P(corner.X - 1, corner.Y))));

    m.Elements = SortAndNumberEleOlines(MoveOlinesByOffset(ele, dx, dy), true);
    MoveOlinesSetByOffset(m.Loads, dx, dy);
    MoveOlinesSetByOffset(m.Supports, dx, dy);
    return m;
}

void AppendStationModelToPage(const TStationModel& model, double linkValue)
{
    const auto linked = [&](TOLines o) {
        for (qsizetype k = 1; k < o.size(); ++k)
            Set(o[k], "ObjFlag=", linkValue);
        return o;
    };
    AppendOlinesToMylines(linked(model.Elements));
    for (qsizetype i = 1; i < model.Loads.size(); ++i)
        AppendOlinesToMylines(linked(model.Loads[i]));
    for (qsizetype i = 1; i < model.Supports.size(); ++i)
        AppendOlinesToMylines(linked(model.Supports[i]));
}
