// The whole-bridge tendon layout's pieces of a balanced-cantilever girder,
// the location of a tendon in it and the pour number each tendon is
// tensioned at.
#include "GirderSegmentFixtures.h"
#include "PrintQString.h"
#include "segments/TendonCollectors.h"
#include "segments/WholeBridgeTendons.h"
#include "tendons/WebTendon.h"

#include "kernel/LineConstruct.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Segments of the given lengths and types ("HLD="), 2 deep from x 0,
// numbered 1.. with pour numbers sgb.
TOLinesSet Girder(const QList<std::pair<double, int>>& segs, const QList<int>& sgb = {})
{
    TOLinesSet s{TOLines()};
    double x = 0;
    for (qsizetype i = 0; i < segs.size(); ++i) {
        TOLines g = SegmentAt(x, segs[i].first, 2, 2, int(i + 1));
        SetLineValue(g[1], QStringLiteral("HLD="), segs[i].second);
        SetLineValue(g[1], QStringLiteral("sgb="), i < sgb.size() ? sgb[i] : 0);
        s.append(g);
        x += segs[i].first;
    }
    return s;
}

QList<int> Numbers(const TOLinesSet& s)
{
    QList<int> out;
    for (qsizetype i = 1; i < s.size(); ++i)
        out << int(GetLineValue(s[i][1], QStringLiteral("dyh=")));
    return out;
}

TOLines Tendon(const QList<TUserDefPoint>& pts)
{
    TOLines t{TLine()};
    for (qsizetype i = 1; i < pts.size(); ++i) {
        TLine l = GetLineFromTwoPoint(pts[i - 1], pts[i]);
        l.LineGroupUseType = kTendonKind;
        t.append(l);
    }
    return t;
}

} // namespace

TEST(WholeBridgeTendons, PiecesOfATwoPierGirder)
{
    // side 3, closure 2, arms 0, pier-top 1; the second T has a longer
    // right arm, the middle span two closures in the second girder.
    const TOLinesSet g = Girder({{3, 3},
                                 {2, 2},
                                 {3, 0},
                                 {3, 0},
                                 {4, 1},
                                 {3, 0},
                                 {3, 0},
                                 {2, 2},
                                 {3, 0},
                                 {3, 0},
                                 {4, 1},
                                 {3, 0},
                                 {3, 0},
                                 {3, 0},
                                 {2, 2},
                                 {3, 3}});
    const TWholeBridgePieces p = GetWholeBridgePieces(g);
    ASSERT_EQ(p.tees.size(), 2);
    EXPECT_EQ(Numbers(p.tees[0]), (QList<int>{3, 4, 5, 6, 7}));
    // Arms of 6 and 9 about the block: only the symmetric part.
    EXPECT_EQ(Numbers(p.tees[1]), (QList<int>{9, 10, 11, 12, 13}));
    EXPECT_EQ(Numbers(p.leftSide), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(Numbers(p.rightSide), (QList<int>{12, 13, 14, 15, 16}));
    // The middle span about its closure 8, and the part after the last
    // block (12 to 15, the last segment left out) about the side closure:
    // 1 m to its right end, so only the closure itself.
    ASSERT_EQ(p.midSpans.size(), 2);
    EXPECT_EQ(Numbers(p.midSpans[0]), (QList<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(Numbers(p.midSpans[1]), (QList<int>{15}));

    // A middle span holding two closures gets no mid-span piece.
    const TOLinesSet two =
        Girder({{3, 3}, {2, 2}, {3, 0}, {4, 1}, {3, 0}, {2, 2}, {2, 2}, {3, 0}, {4, 1}, {3, 0}, {2, 2}, {3, 3}});
    const TWholeBridgePieces q = GetWholeBridgePieces(two);
    for (const TOLinesSet& s : q.midSpans)
        EXPECT_FALSE(Numbers(s).contains(6)) << Numbers(s).size();
}

TEST(WholeBridgeTendons, LocationAndTensionOrder)
{
    const TOLinesSet g = Girder({{3, 3}, {3, 0}, {2, 2}, {3, 0}, {4, 1}}, {1, 5, 9, 4, 2});
    // A bottom tendon from the cantilever segment through the closure.
    const TOLines bottom = Tendon({{4, -1.7}, {5, -1.8}, {7, -1.8}, {8.5, -1.7}});
    const TOLines top = Tendon({{8.5, -0.3}, {14, -0.3}});
    EXPECT_EQ(GetPsbOlinesLocationType(bottom, g), 1);
    EXPECT_EQ(GetPsbOlinesLocationType(top, g), 0);
    EXPECT_EQ(GetPsbOlinesLocationType(Tendon({{30, 5}, {31, 5}}), g), -100);

    const TOLinesSet t = GetTendonsInTensionOrder(TOLinesSet{TOLines(), bottom, top}, g);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(GetLineValue(t[1][1], QStringLiteral("sgb=")), 9); // the closure's pour number
    EXPECT_EQ(GetLineValue(t[2][1], QStringLiteral("sgb=")), 4); // the segment it starts in

    // Refusals: outside, not numbered yet, segments that do not meet.
    EXPECT_THROW(GetTendonsInTensionOrder(TOLinesSet{TOLines(), Tendon({{30, 5}, {31, 5}})}, g), TarvolaError);
    try {
        GetTendonsInTensionOrder(TOLinesSet{TOLines(), top}, Girder({{3, 3}, {3, 0}}, {1, 2}));
        ADD_FAILURE();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), kMsgTensionOrderNotNumbered);
    }
    TOLinesSet gap = g;
    gap[2] = SegmentAt(3.5, 3, 2, 2, 2);
    SetLineValue(gap[2][1], QStringLiteral("sgb="), 5);
    try {
        GetTendonsInTensionOrder(TOLinesSet{TOLines(), top}, gap);
        ADD_FAILURE();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), kMsgTensionOrderMisaligned);
    }
}

TEST(WholeBridgeTendons, TheSegmentIndexAnswersAsTheScansOverTheWholeSet)
{
    // A girder with an empty slot, a segment laid over two others and an
    // element number given twice, the tendons anywhere along and beyond it.
    TOLinesSet g = Girder({{3, 3}, {3, 0}, {2, 2}, {3, 0}, {4, 1}, {3, 0}, {2, 2}, {3, 3}}, {30, 5, 9, 4, 2, 4, 9, 30});
    g.insert(3, TOLines());
    TOLines over = SegmentAt(4.5, 4, 2, 2, 6);
    g.append(over);
    SetLineValue(g[7][1], QStringLiteral("dyh="), 2);
    const TSegmentScopeIndex index(g);
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> x(-2, 26), len(0.05, 9);
    for (int k = 0; k < 400; ++k) {
        const double a = k < 20 ? 3.0 * (k % 10) - 0.1 : x(gen);
        const TOLines t = Tendon({{a, -1.5}, {a + len(gen), -1.6}});
        int b1 = 0, e1 = 0, b2 = 0, e2 = 0;
        GetPsbElementScope(b1, e1, t, g);
        index.Scope(b2, e2, t);
        EXPECT_EQ(std::pair(b1, e1), std::pair(b2, e2)) << a;
    }
    for (int dyh = -1; dyh <= 10; ++dyh)
        EXPECT_EQ(index.Position(dyh), GetBridgeElementPosition(dyh, g)) << dyh;
}

TEST(WholeBridgeTendons, TensionOrderOfManyTendonsAsEachIsLocatedAlone)
{
    // Three T-structures; tendons top and bottom at random along the girder.
    QList<std::pair<double, int>> pieces{{3, 3}, {3, 3}, {2, 2}};
    QList<int> pours{30, 30, 25};
    for (int t = 0; t < 3; ++t) {
        for (int k = 4; k >= 1; --k)
            pieces << std::pair{3.0, 0}, pours << k;
        pieces << std::pair{4.0, 1}, pours << 0;
        for (int k = 1; k <= 4; ++k)
            pieces << std::pair{3.0, 0}, pours << k;
        pieces << std::pair{2.0, 2}, pours << 26 + t;
    }
    pieces << std::pair{3.0, 3}, pours << 30;
    const TOLinesSet g = Girder(pieces, pours);
    const double length = GetOlinesLimit(g[g.size() - 1]).MaxX;
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> x(0.2, length - 6), len(0.5, 6);
    TOLinesSet tendons{TOLines()};
    for (int k = 0; k < 120; ++k) {
        const double a = x(gen), y = k % 2 ? -0.3 : -1.7;
        tendons.append(Tendon({{a, y}, {a + 1, y - 0.05}, {a + len(gen), y}}));
    }
    const TOLinesSet out = GetTendonsInTensionOrder(tendons, g);
    ASSERT_EQ(out.size(), tendons.size());
    int closures = 0;
    for (qsizetype i = 1; i < tendons.size(); ++i) {
        int b = 0, e = 0;
        GetPsbElementScope(b, e, tendons[i], g);
        double sgb = GetLineValue(GetBridgeElementOlines(b, g)[1], QStringLiteral("sgb="));
        if (GetPsbOlinesLocationType(tendons[i], g) == 1)
            for (qsizetype s = 1; s < g.size(); ++s) {
                if (GetLineValue(g[s][1], QStringLiteral("HLD=")) != 2)
                    continue;
                const TOlinesLimit cb = GetOlinesLimit(g[s]);
                TPointsSet pts;
                GetLineOlinesCrossPoints(GetLineFromTwoPoint({cb.MinX, cb.MinY}, {cb.MinX, cb.MaxY}), tendons[i], pts);
                if (!pts.isEmpty()) {
                    sgb = GetLineValue(g[s][1], QStringLiteral("sgb="));
                    ++closures;
                    break;
                }
            }
        EXPECT_EQ(GetLineValue(out[i][1], QStringLiteral("sgb=")), sgb) << i;
    }
    EXPECT_GT(closures, 5);
}
