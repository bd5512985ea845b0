#include "objects/SmallGeometry.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TLine L(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

} // namespace

TEST(SmallGeometry, ClosedPolygons)
{
    // Two unit squares sharing the edge x = 1, one line given twice.
    const TOLines squares{TLine(),       L(0, 0, 1, 0), L(1, 0, 2, 0), L(2, 0, 2, 1), L(2, 1, 1, 1),
                          L(1, 1, 0, 1), L(0, 1, 0, 0), L(1, 0, 1, 1), L(0, 1, 0, 0)};
    const TOLinesSet polys = GetClosedPolygonsOfOlines(squares);
    ASSERT_EQ(polys.size(), 3);
    for (qsizetype i = 1; i < polys.size(); ++i) {
        ASSERT_EQ(polys[i].size(), 5) << i;
        double len = 0;
        for (qsizetype k = 1; k < polys[i].size(); ++k) {
            len += GetLineLength(polys[i][k]);
            // Each line starts where the one before ends.
            const TLine& prev = polys[i][k == 1 ? 4 : k - 1];
            EXPECT_EQ(GetLineStartPoint(polys[i][k]), GetLineEndPoint(prev)) << i << "," << k;
        }
        EXPECT_NEAR(len, 4, 1e-12);
    }
    EXPECT_TRUE(GetClosedPolygonsOfOlines({TLine(), L(0, 0, 1, 0), L(1, 0, 1, 1), L(1, 1, 2, 1)}).isEmpty());

    // A half circle closed by its diameter is a region of two lines; the same
    // arc walked there and back encloses nothing.
    TLine arc = L(1, 0, -1, 0);
    arc.r = 1;
    const TOLinesSet half = GetClosedPolygonsOfOlines({TLine(), L(-1, 0, 1, 0), arc});
    ASSERT_EQ(half.size(), 2);
    ASSERT_EQ(half[1].size(), 3);
    EXPECT_TRUE(half[1][1].IsArc() != half[1][2].IsArc());
    double len = 0;
    for (qsizetype k = 1; k < half[1].size(); ++k)
        len += GetLineLength(half[1][k]);
    EXPECT_NEAR(len, 2 + M_PI, 1e-9);
    EXPECT_TRUE(GetClosedPolygonsOfOlines({TLine(), arc, BuildReverseLine(arc)}).isEmpty());
}

TEST(SmallGeometry, SymbolsAndArcs)
{
    const TOLines brk = GetBreakLineOlines(L(0, 0, 10, 0), 1, 2);
    ASSERT_EQ(brk.size(), 6);
    const TUserDefPoint corners[] = {{0, 0}, {4, 0}, {5, 2}, {5, -2}, {6, 0}, {10, 0}};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(GetLineStartPoint(brk[i]), corners[i - 1]) << i;
        EXPECT_EQ(GetLineEndPoint(brk[i]), corners[i]) << i;
    }

    TLine half = L(1, 0, -1, 0);
    half.r = 1;
    EXPECT_NEAR(GetArcBulge(half), 1 - 1e-6, 1e-12);
    EXPECT_EQ(GetArcBulge(L(0, 0, 1, 1)), 0);

    const TLine l3 = GetLine3DFromTwoPoint({1, 2, 3}, {4, 5, 6.5});
    EXPECT_EQ(l3.ControlValue, 1);
    EXPECT_EQ(GetLineValue(l3, "Z1="), 3);
    EXPECT_EQ(GetLineValue(l3, "Z2="), 6.5);

    // The arc of radius 5 from (0, 0) to (8, 0) about (4, 3) sags to y = -2.
    EXPECT_NEAR(GetArcDepthAtX(0, 8, 4, 5), 2, 1e-9);
    EXPECT_NEAR(GetArcDepthAtX(0, 8, 0, 5), 0, 1e-9);
    EXPECT_EQ(GetArcDepthAtX(0, 8, 9, 5), 0);
    EXPECT_NEAR(GetArcDepthAtX(2, 8, 8, 5), 2, 1e-9);
    EXPECT_THROW(GetArcDepthAtX(0, 8, 4, 3), TarvolaError);

    const TLine polar = GetLineFromPointByPolar({1, 1}, 2, M_PI / 2);
    EXPECT_NEAR(GetLineEndPoint(polar).X, 1, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(polar).Y, 3, 1e-12);
}

TEST(SmallGeometry, IncircleDistancesVersion)
{
    const TLine c = GetInscribedCircleOfTriangle({0, 0}, {3, 0}, {0, 4});
    EXPECT_NEAR(c.po.X, 1, 1e-12);
    EXPECT_NEAR(c.po.Y, 1, 1e-12);
    EXPECT_NEAR(c.r, 1, 1e-12);
    EXPECT_EQ(GetLineStartPoint(c), GetLineEndPoint(c));
    EXPECT_NEAR(GetLineStartPoint(c).X, 2, 1e-12);
    EXPECT_THROW(GetInscribedCircleOfTriangle({0, 0}, {1, 1}, {2, 2}), TarvolaError);
    EXPECT_THROW(GetInscribedCircleOfTriangle({1, 1}, {1, 1}, {1, 1}), TarvolaError);

    EXPECT_NEAR(GetPointDistanceToSegmentOfPoints({5, 3}, {0, 0}, {10, 0}), 3, 1e-12);
    EXPECT_NEAR(GetPointDistanceToSegment({13, 4}, L(0, 0, 10, 0)), 5, 1e-12);

    int a = -1, b = -1, r = -1, n = -1;
    GetAppVersionNumbers(a, b, r, n);
    EXPECT_EQ(a, 2017);
    EXPECT_EQ(GetAppVersionStr(), QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(r).arg(n));
}

namespace {

bool SameBits(const TLine& a, const TLine& b)
{
    for (int i = 0; i < 2; ++i)
        if (a.Points[i].X != b.Points[i].X || a.Points[i].Y != b.Points[i].Y)
            return false;
    return a.po.X == b.po.X && a.po.Y == b.po.Y && a.r == b.r && a.tag1 == b.tag1 && a.tag2 == b.tag2 &&
           a.tagD == b.tagD && a.lineStr == b.lineStr;
}

// Random line figures on a small lattice: shared and repeated lines, lines
// given backwards, ends moved by less than the point tolerance, dangling
// chains, arcs with their chords and equal ways round (ties).
TOLines RandomFigure(unsigned seed)
{
    unsigned s = seed * 2654435761u + 12345u;
    const auto next = [&s](int n) {
        s = s * 1103515245u + 12345u;
        return int((s >> 8) % unsigned(n));
    };
    const auto node = [&](int side) {
        TUserDefPoint p{double(next(side)), double(next(side))};
        if (next(6) == 0)
            p = p + TUserDefPoint{2e-5 * (next(5) - 2), 2e-5 * (next(5) - 2)};
        return p;
    };
    const int side = 3 + next(4);
    const int count = 3 + next(30);
    TOLines o{TLine()};
    for (int i = 0; i < count; ++i) {
        const TUserDefPoint a = node(side);
        TUserDefPoint b = node(side);
        if (next(5) == 0 && o.size() > 1)
            b = GetLineEndPoint(o.last());
        TLine l = GetLineFromTwoPoint(next(2) ? a : b, next(2) ? b : a);
        o.append(l);
        if (next(8) == 0)
            o.append(BuildReverseLine(l));
        if (next(6) == 0 && GetLineLength(l) > 0.5) {
            TLine arc = l;
            arc.r = (next(2) ? 1 : -1) * (0.5 * GetLineLength(l) + next(3));
            const TUserDefPoint m = (a + b) / 2;
            const double h = std::sqrt(std::max(0.0, arc.r * arc.r - 0.25 * GetLineLength(l) * GetLineLength(l)));
            const TUserDefPoint n{-(b.Y - a.Y) / GetLineLength(l), (b.X - a.X) / GetLineLength(l)};
            arc.po = m + (arc.r > 0 ? 1.0 : -1.0) * h * n;
            o.append(arc);
        }
    }
    return o;
}

} // namespace

TEST(SmallGeometry, ClosedPolygonsMatchTheAllPairsSearch)
{
    int withRegions = 0;
    for (unsigned seed = 0; seed < 3000; ++seed) {
        const TOLines o = RandomFigure(seed);
        const TOLinesSet fast = GetClosedPolygonsOfOlines(o);
        const TOLinesSet slow = GetClosedPolygonsOfOlinesAllPairs(o);
        ASSERT_EQ(fast.size(), slow.size()) << seed;
        withRegions += slow.size() > 1;
        for (qsizetype i = 1; i < slow.size(); ++i) {
            ASSERT_EQ(fast[i].size(), slow[i].size()) << seed << " polygon " << i;
            for (qsizetype k = 1; k < slow[i].size(); ++k)
                ASSERT_TRUE(SameBits(fast[i][k], slow[i][k])) << seed << " polygon " << i << " line " << k;
        }
    }
    // The figures are not all open chains.
    EXPECT_GT(withRegions, 1000);
}
