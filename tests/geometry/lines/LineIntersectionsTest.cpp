#include "../GeoTestSupport.h"
#include "lines/LineIntersections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
QList<TUserDefPoint> PointsOf(const TPointsSet& a)
{
    return a.isEmpty() ? QList<TUserDefPoint>{} : QList<TUserDefPoint>(a.begin() + 1, a.end());
}

void ExpectPoints(const TPointsSet& got, const QList<TUserDefPoint>& want)
{
    const QList<TUserDefPoint> g = PointsOf(got);
    ASSERT_EQ(g.size(), want.size());
    for (int i = 0; i < g.size(); ++i) {
        EXPECT_NEAR(g[i].X, want[i].X, 1e-7) << "point " << i;
        EXPECT_NEAR(g[i].Y, want[i].Y, 1e-7) << "point " << i;
    }
}

TPointsSet Pts(std::initializer_list<TUserDefPoint> ps)
{
    TPointsSet a{TUserDefPoint{}};
    for (const TUserDefPoint& p : ps)
        a.append(p);
    return a;
}
} // namespace

TEST(LineIntersections, Segments)
{
    struct Case
    {
        const char* name;
        TLine a, b;
        QList<TUserDefPoint> want;
    };
    const QList<Case> cases = {
        {"crossing", Seg(0, 0, 2, 2), Seg(0, 2, 2, 0), {{1, 1}}},
        {"touching ends", Seg(0, 0, 0, 5), Seg(0, 5, 3, 5), {{0, 5}}},
        {"only on extensions", Seg(0, 0, 1, 0), Seg(3, 1, 3, 2), {}},
        {"parallel", Seg(0, 0, 1, 0), Seg(0, 1, 1, 1), {}},
        {"collinear", Seg(0, 0, 2, 0), Seg(1, 0, 3, 0), {}},
        {"both vertical", Seg(0, 0, 0, 1), Seg(1, 0, 1, 1), {}},
        {"zero length", Seg(1, 1, 1, 1), Seg(0, 0, 2, 2), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPoints(GetSegmentsIntersection(c.a, c.b), c.want);
        ExpectPoints(GetLinesIntersectionPoints(c.a, c.b), c.want);
    }
    ExpectPoints(GetExtendedLinesIntersection(Seg(0, 0, 1, 0), Seg(3, 1, 3, 2)), {{3, 0}});
}

TEST(LineIntersections, SegmentWithArc)
{
    const TLine circle = CreateCircleLine({0, 0}, 5);
    const TLine upper = Arc(5, 0, -5, 0, 0, 0, 5);  // counter-clockwise over the top
    const TLine bigArc = Arc(5, 0, 0, -5, 0, 0, 5); // 270 degrees, missing the lower right quarter
    struct Case
    {
        const char* name;
        TLine s, c;
        QList<TUserDefPoint> want;
    };
    const QList<Case> cases = {
        {"through a circle", Seg(-10, 3, 10, 3), circle, {{-4, 3}, {4, 3}}},
        {"tangent", Seg(-10, 5, 10, 5), upper, {{0, 5}}},
        {"misses", Seg(-10, 6, 10, 6), circle, {}},
        {"through the centre", Seg(0, -10, 0, 10), upper, {{0, 5}}},
        {"start inside, foot behind the start", Seg(3, 0, 10, 0), circle, {{5, 0}}},
        {"ends on the arc", Seg(0, 0, 3, 4), upper, {{3, 4}}},
        {"arc over 180 degrees", Seg(-10, -3, 10, -3), bigArc, {{-4, -3}}},
        {"zero length", Seg(5, 0, 5, 0), circle, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPoints(GetLineArcIntersectionPoints(c.s, c.c), c.want);
        ExpectPoints(GetLinesIntersectionPoints(c.c, c.s), c.want);
    }
}

TEST(LineIntersections, ArcWithArc)
{
    struct Case
    {
        const char* name;
        TLine a, b;
        QList<TUserDefPoint> want;
    };
    const QList<Case> cases = {
        {"two points", CreateCircleLine({0, 0}, 5), CreateCircleLine({8, 0}, 5), {{4, 3}, {4, -3}}},
        {"centres on one vertical", CreateCircleLine({0, 0}, 5), CreateCircleLine({0, 8}, 5), {{-3, 4}, {3, 4}}},
        {"touching outside", CreateCircleLine({0, 0}, 2), CreateCircleLine({5, 0}, 3), {{2, 0}}},
        {"touching inside", CreateCircleLine({0, 0}, 5), CreateCircleLine({2, 0}, 3), {{5, 0}}},
        {"apart", CreateCircleLine({0, 0}, 1), CreateCircleLine({5, 0}, 1), {}},
        {"one inside the other", CreateCircleLine({0, 0}, 5), CreateCircleLine({1, 0}, 1), {}},
        {"concentric", CreateCircleLine({0, 0}, 5), CreateCircleLine({0, 0}, 3), {}},
        {"arcs of the circles not overlapping", Arc(5, 0, -5, 0, 0, 0, 5), Arc(8, -5, 8, 5, 8, 0, 5), {}},
        {"arcs of one circle touching at an end", Arc(5, 0, 0, 5, 0, 0, 5), Arc(0, 5, -5, 0, 0, 0, 5), {{0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPoints(GetArcsIntersectionPoints(c.a, c.b), c.want);
    }
}

TEST(LineIntersections, OverObjectsAndTheSelection)
{
    const TLine l = Seg(0, 0, 10, 0);
    // The equal line is skipped; both lines through (5,0) give the point once.
    const TOLines o = Obj({Seg(10, 0, 0, 0), Seg(5, -1, 5, 1), Seg(4, -1, 6, 1), Seg(8, -1, 8, 1)});
    ExpectPoints(GetLineOlinesIntersectionPoints(l, o), {{5, 0}, {8, 0}});

    ResetPage();
    TOLines page = Obj({Seg(2, -1, 2, 1), Seg(3, -1, 3, 1), l});
    page[1].lsSelected = true;
    page[3].lsSelected = true;
    AppendOlinesToMylines(page);
    ExpectPoints(GetSelectedLinesIntersectionPoints(l), {{2, 0}});
    ResetPage();

    const TPointsSet p = Pts({{1, 1}, {1.00008, 1}, {1.00015, 1}, {2, 2}});
    ExpectPoints(RemoveSamePoints(p), {{1, 1}, {2, 2}});
    ExpectPoints(GetNoSamePointsSet(p), {{1, 1}, {1.00015, 1}, {2, 2}});
    ExpectPoints(RemovePointFromPoints(p, {1, 1}), {{1.00015, 1}, {2, 2}});
    EXPECT_TRUE(RemoveSamePoints({}).isEmpty());
}

namespace {
// The crossings of a pair through the kernel's extended-line crossing and
// the on-line tests, and gathered over an object pair by pair: the plain
// path the gathering by boxes and without point arrays is checked against.
TPointsSet PairCrossingsThroughTheKernel(const TLine& a, const TLine& b)
{
    const bool sa = std::fabs(a.r) < 1e-7, sb = std::fabs(b.r) < 1e-7;
    if (!sa || !sb)
        return sa ? GetLineArcIntersectionPoints(a, b)
                  : (sb ? GetLineArcIntersectionPoints(b, a) : GetArcsIntersectionPoints(a, b));
    TPointsSet out;
    const TPointsSet p = GetExtendedLinesIntersection(a, b);
    if (p.size() == 2 && IsPointOnLineOrArc(p[1], a) && IsPointOnLineOrArc(p[1], b))
        out = Pts({p[1]});
    return out;
}

TPointsSet CrossingsPairByPair(const TLine& line, const TOLines& o)
{
    TPointsSet out;
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (IsGeometricSameLine(o[i], line))
            continue;
        const TPointsSet p = PairCrossingsThroughTheKernel(o[i], line);
        for (qsizetype k = 1; k < p.size(); ++k) {
            bool known = false;
            for (qsizetype j = 1; j < out.size(); ++j)
                known = known || IsSamePoint(out[j], p[k]);
            if (!known)
                out = out.isEmpty() ? Pts({p[k]}) : (out << p[k]);
        }
    }
    return out;
}

void ExpectSameBits(const TPointsSet& got, const TPointsSet& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 1; i < got.size(); ++i) {
        EXPECT_TRUE(SameBits(got[i].X, want[i].X) && SameBits(got[i].Y, want[i].Y)) << "point " << i;
    }
}
} // namespace

// Segments on a small grid (parallel, collinear, touching, of no length) and
// random ones; then every line of random section figures, and long vertical
// lines, over the figure.
TEST(LineIntersections, SameBitsAsPairByPairThroughTheKernel)
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> g(0, 4);
    std::uniform_real_distribution<double> u(-10, 10);
    for (int n = 0; n < 20000; ++n) {
        const TLine a = n % 2 ? Seg(g(rng), g(rng), g(rng), g(rng)) : Seg(u(rng), u(rng), u(rng), u(rng));
        const TLine b = n % 2 ? Seg(g(rng), g(rng), g(rng), g(rng)) : Seg(u(rng), u(rng), u(rng), u(rng));
        SCOPED_TRACE(n);
        ExpectSameBits(GetSegmentsIntersection(a, b), PairCrossingsThroughTheKernel(a, b));
        ExpectSameBits(GetLinesIntersectionPoints(a, b), PairCrossingsThroughTheKernel(a, b));
    }
    // Pairs whose second segment ends near the first one's line, on one side
    // or across, within a few 1e-4 of it (where a point is still taken as on
    // a line) and up to a few 1e-3 off, near the origin and far from it.
    std::uniform_real_distribution<double> off(-3e-3, 3e-3), t(-0.5, 1.5);
    for (int n = 0; n < 40000; ++n) {
        const double far = n % 3 == 0 ? 0 : (n % 3 == 1 ? 3e5 : 4e7);
        const TUserDefPoint s{far + u(rng), u(rng)}, e{far + u(rng), u(rng)};
        const TUserDefPoint d = e - s;
        const double len = std::hypot(d.X, d.Y);
        if (len == 0)
            continue;
        const TUserDefPoint nrm{-d.Y / len, d.X / len};
        const auto near = [&](double along, double by) {
            return TUserDefPoint{s.X + d.X * along + nrm.X * by, s.Y + d.Y * along + nrm.Y * by};
        };
        const double o1 = n % 5 == 0 ? 0 : off(rng);
        const double o2 = n % 7 == 0 ? o1 : (n % 2 ? std::copysign(std::fabs(off(rng)), o1) : off(rng));
        const TLine a = Seg(s.X, s.Y, e.X, e.Y);
        const TUserDefPoint x = near(t(rng), o1), y = near(n % 11 == 0 ? 1.0 : t(rng), o2);
        const TLine b = Seg(x.X, x.Y, y.X, y.Y);
        SCOPED_TRACE(n);
        ExpectSameBits(GetSegmentsIntersection(a, b), PairCrossingsThroughTheKernel(a, b));
        ExpectSameBits(GetSegmentsIntersection(b, a), PairCrossingsThroughTheKernel(b, a));
    }
    for (int round = 0; round < 30; ++round) {
        const TOLines o = RandomSectionFigure(rng, 5 + round * 3);
        TOLines probes = o;
        for (double x = -31; x < 31; x += 0.37)
            probes.append(Seg(x, -1e5, x, 1e5));
        for (qsizetype i = 1; i < probes.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << " line " << i);
            ExpectSameBits(GetLineOlinesIntersectionPoints(probes[i], o), CrossingsPairByPair(probes[i], o));
        }
    }
}
