#include "../GeoTestSupport.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "objects/SamePointTests.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/CalcWarnings.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(GeoEquality, ObjectsCompareLineByLineInOrder)
{
    const TLine a = Seg(0, 0, 1, 0), b = Seg(1, 0, 1, 1);
    EXPECT_FALSE(IsGeometricSameOlines(Obj({a, b}), Obj({b, a})));
    EXPECT_TRUE(IsGeometricSameOlines(Obj({a, b}), Obj({Seg(1, 0, 0, 0), b})));
    EXPECT_TRUE(IsSameOlinesWithProperty(TOLines{}, TOLines{}));
    TLine c = a;
    c.LineColor = 255;
    EXPECT_FALSE(IsSameOlinesWithProperty(Obj({a}), Obj({c})));
    TLine d = a;
    d.ControlValue = 42; // neither index nor group number take part
    d.LineGroupXh = 3;
    EXPECT_TRUE(IsSameOlinesWithProperty(Obj({a}), Obj({d})));

    const TLine arc = Arc(5, 0, 0, 5, 0, 0, 5);
    EXPECT_TRUE(IsGeometricSameOlines(Obj({arc}), Obj({Arc(0, 5, 5, 0, 0, 0, -5)})));

    TOLinesSet s;
    AppendOlinesToSet(Obj({a}), s);
    AppendOlinesToSet(Obj({b}), s);
    EXPECT_FALSE(HasRepeatedOlinesInSet(s));
    AppendOlinesToSet(Obj({d}), s);
    EXPECT_TRUE(HasRepeatedOlinesInSet(s));
    DeleteOlinesFromSet(s, Obj({a}));
    ASSERT_EQ(High(s), 1);
    EXPECT_TRUE(IsOlinesInSet(Obj({b}), s));
}

TEST(GeoEquality, CoveredAndRepeatedLines)
{
    TOLines o = Obj({Seg(0, 0, 10, 0), Seg(2, 0, 5, 0)});
    TOLines kept = DeleteOlinesCoveredLines(o);
    ASSERT_EQ(High(kept), 1);
    EXPECT_EQ(kept[1].Points[1].X, 10);
    EXPECT_TRUE(o[2].lsDeleted); // the flag is written into the caller's object

    TOLines twins = Obj({Seg(0, 0, 10, 0), Seg(0, 0, 10, 0)});
    twins[2].LineColor = 255;
    kept = DeleteOlinesCoveredLines(twins);
    ASSERT_EQ(High(kept), 1);
    EXPECT_EQ(kept[1].LineColor, 255); // the second of two equal lines stays

    TOLines arcs = Obj({Seg(-10, 0, 10, 0), Arc(5, 0, -5, 0, 0, 0, 5)});
    EXPECT_EQ(High(DeleteOlinesCoveredLines(arcs)), 2);

    const TOLines rep = RemoveRepeatedLinesOfOlines(Obj({Seg(0, 0, 1, 0), Seg(1, 0, 0, 0), Seg(0, 0, 0, 1)}));
    EXPECT_EQ(High(rep), 2);

    TOLines n = Obj({Seg(0, 0, 10, 0)});
    AppendNoSameLineToOlines(Seg(10, 0, 0, 0), n);
    EXPECT_EQ(High(n), 1);
}

TEST(GeoEquality, OverlappingCoveringLinesWarnAndAnswerNo)
{
    TCalcWarnings warnings;
    const TOLines doubled = Obj({Seg(0, 0, 10, 0), Seg(0, 0, 10, 0)});
    EXPECT_FALSE(IsLineCoveredByOlines(Seg(2, 0, 5, 0), doubled));
    EXPECT_EQ(warnings.Texts(), QStringList{QStringLiteral("警告：有重合的单元线段，计算有误")});
    EXPECT_TRUE(GetOlinesLineCoveringLine(Seg(2, 0, 5, 0), doubled).isEmpty());

    const TOLines single = Obj({Seg(0, 0, 10, 0), Seg(0, 1, 10, 1)});
    EXPECT_TRUE(IsLineCoveredByOlines(Seg(2, 0, 5, 0), single));
    EXPECT_EQ(High(GetOlinesLineCoveringLine(Seg(2, 0, 5, 0), single)), 1);
}

TEST(GeoEquality, MergeKeepsTextKindsAndCirclesAreHandled)
{
    TLine text = Seg(0, 5, 3, 5);
    text.LineGroupUseType = 110;
    TLine plain = Seg(0, 0, 1, 0);
    plain.LineGroupUseType = 20;
    const TOLines m = MergeOlinesSetNoSameLines({TOLines{}, Obj({plain, text}), Obj({Seg(1, 0, 0, 0)})});
    ASSERT_EQ(High(m), 2);
    EXPECT_EQ(m[1].LineGroupUseType, 0);
    EXPECT_EQ(m[2].LineGroupUseType, 110);

    TOLines c = Obj({Arc(2, 0, 2, 0, 0, 0, 2), Seg(0, 0, 1, 0)});
    MarkOlinesCirclesUnused(c);
    EXPECT_EQ(GetLineValue(c[1], "unUSE="), 1);
    DeleteOlinesCircles(c);
    EXPECT_EQ(High(c), 1);
}

TEST(GeoPoints, DistinctPointsAndIndexes)
{
    TPointsSet a;
    AppendPoint({1.00005, 1}, a);
    AppendNoSamePoint({1, 1}, a);
    EXPECT_EQ(High(a), 1);
    AppendNoSamePoint({1.0002, 1}, a);
    EXPECT_EQ(High(a), 2);

    const TPointsSet b{{}, {0, 0}, {5, 5}, {9, 9}, {5, 5}};
    EXPECT_EQ(GetPointIndex({5, 5}, b), 2);
    EXPECT_EQ(GetPointIndex({7, 7}, b), 0);

    const TOLines triangle = Obj({Seg(0, 0, 4, 0), Seg(4, 0, 0, 3), Seg(0, 3, 0, 0)});
    const TPointsSet corners = GetOlinesNoSameEndPoints(triangle);
    ASSERT_EQ(High(corners), 3);
    EXPECT_EQ(corners[1].X, 0);
    EXPECT_EQ(corners[2].X, 4);
    EXPECT_EQ(High(GetOlinesEndPoints(triangle)), 6);
}

TEST(GeoPoints, ChainedPointsRunBottomToTop)
{
    TPointsSet sorted;
    GetChainedPointsSet({{}, {5, 3}, {1, 1}, {2, 3}, {1, 1}}, sorted);
    ASSERT_EQ(High(sorted), 3);
    EXPECT_EQ(sorted[1].X, 1);
    EXPECT_EQ(sorted[2].X, 5);
    EXPECT_EQ(sorted[3].X, 2);

    GetChainedPointsSetReversed({{}, {5, 3}, {1, 1}, {2, 3}}, sorted);
    ASSERT_EQ(High(sorted), 3);
    EXPECT_EQ(sorted[1].X, 2); // reversed: (2, 3), (5, 3), (1, 1)
    EXPECT_EQ(sorted[3].X, 1);

    // Points that all coincide have no chain lines; they come back once.
    GetChainedPointsSet({{}, {1, 1}, {1, 1}, {1, 1}}, sorted);
    EXPECT_EQ(High(sorted), 1);
}

TEST(GeoPoints, LineXRangeIgnoresTheLineDirection)
{
    const TPointsSet pts{{}, {0, 0}, {2, 9}, {5, 1}, {5 + 5e-7, 3}, {7, 0}};
    const TPointsSet lr = GetPointsWithinLineXRange(pts, Seg(1, 0, 5, 0));
    const TPointsSet rl = GetPointsWithinLineXRange(pts, Seg(5, 0, 1, 0));
    ASSERT_EQ(High(lr), 3);
    ASSERT_EQ(High(rl), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(lr[i].X, rl[i].X);
}

namespace {
// The merge by a scan of every line kept before.
TOLines MergeByScan(const TOLinesSet& s)
{
    TOLines merged;
    for (qsizetype p = 1; p < s.size(); ++p)
        for (qsizetype j = 1; j < s[p].size(); ++j) {
            bool known = false;
            for (qsizetype k = 1; k < merged.size() && !known; ++k)
                known = IsGeometricSameLine(merged[k], s[p][j]);
            if (!known)
                AppendLineToOlines(merged, s[p][j]);
        }
    SetOlinesUseTypeExceptTextAndArrow(0, merged);
    return merged;
}

// The removal of repeats by a scan of every earlier line.
TOLines KeptByScan(const TOLines& both)
{
    QList<bool> repeated(both.size(), false);
    TOLines kept;
    for (qsizetype j = 1; j < both.size(); ++j) {
        for (qsizetype i = 1; i < j && !repeated[j]; ++i)
            repeated[j] = !repeated[i] && IsGeometricSameLine(both[i], both[j]);
        if (!repeated[j])
            AppendLineToOlinesKeepZero(kept, both[j]);
    }
    return kept;
}

void ExpectSameRecords(const TOLines& got, const TOLines& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 1; i < got.size(); ++i)
        ASSERT_TRUE(IsSameLineRecord(got[i], want[i])) << i;
}

// The library's merge and removal of repeated lines of a set, each against
// its plain scan.
void ExpectRepeatsAsByScan(const TOLinesSet& set)
{
    ExpectSameRecords(MergeOlinesSetNoSameLines(set), MergeByScan(set));
    const TOLines both = MergeOlinesSetToOlines(set);
    ExpectSameRecords(RemoveRepeatedLinesOfOlines(both), KeptByScan(both));
}

// Random lines on a small lattice: repeated lines, lines given backwards,
// ends moved by about the point distance (just within or beyond it), lines
// of no length, arcs beside their chords and arcs alike but for their ends.
TOLines RandomLatticeLines(std::mt19937& rng, int count)
{
    std::uniform_int_distribution<int> pick(0, 99);
    const auto node = [&] {
        TUserDefPoint p{double(pick(rng) % 4), double(pick(rng) % 4)};
        const int jitter = pick(rng) % 8;
        if (jitter < 3)
            p = p + TUserDefPoint{(jitter - 1) * 0.9e-4, (pick(rng) % 3 - 1) * 1.2e-4};
        return p;
    };
    TOLines o{TLine()};
    for (int i = 0; i < count; ++i) {
        const TUserDefPoint a = node();
        const TUserDefPoint b = pick(rng) < 5 ? a : node();
        TLine l = GetLineFromTwoPoint(a, b);
        l.tag1 = i;
        o.append(l);
        if (pick(rng) < 15)
            o.append(BuildReverseLine(l));
        const double len = GetLineLength(l);
        if (pick(rng) < 25 && len > 0.5) {
            TLine arc = l;
            arc.r = (pick(rng) % 2 ? 1 : -1) * (0.5 * len + pick(rng) % 2);
            const TUserDefPoint m = (a + b) / 2;
            const double h = std::sqrt(std::max(0.0, arc.r * arc.r - 0.25 * len * len));
            const TUserDefPoint n{-(b.Y - a.Y) / len, (b.X - a.X) / len};
            arc.po = m + (arc.r > 0 ? 1.0 : -1.0) * h * n;
            o.append(arc);
            if (pick(rng) < 30)
                o.append(arc);
        }
    }
    return o;
}
} // namespace

// On random section figures (repeated lines, lines a little off, arcs of
// one circle, lines of no length) merged with a second figure, and on
// random lattice lines: the merge and the removal of repeats through the
// index of line points keep what a scan of every earlier line keeps.
TEST(GeoEquality, RepeatsFoundByIndexAsByScan)
{
    std::mt19937 rng(9);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const TOLines a = RandomSectionFigure(rng, 1 + round * 4);
        TOLines b = RandomSectionFigure(rng, 3 + round);
        for (qsizetype i = 1; i < a.size(); i += 3)
            b.append(i % 2 ? a[i] : BuildReverseLine(a[i]));
        b[1].LineGroupUseType = 20;
        const TOLinesSet set{TOLines{}, a, TOLines{}, b};
        ExpectRepeatsAsByScan(set);
    }
    std::mt19937 lattice(62);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const int count = round % 50 == 0 ? 150 : 2 + round % 40;
        const TOLinesSet set{TOLines{}, RandomLatticeLines(lattice, count), RandomLatticeLines(lattice, count / 2 + 1)};
        ExpectRepeatsAsByScan(set);
    }
    // A few lines (lattice lines, chain lines again, turned round or moved by
    // about the point distance) before a chain from left to right whose
    // lines meet exactly, a hair apart or a gap apart, some shorter than a
    // chain line may be; or a whole chain twice.
    std::uniform_real_distribution<double> u(0, 1);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        TOLines chain{TLine()};
        double x = -10, y = 0;
        while (x < 10) {
            const double step = u(rng) < 0.1 ? 1e-3 + 2e-4 * (u(rng) - 0.5) : 0.5 + u(rng);
            TUserDefPoint a{x + (u(rng) < 0.05 ? 2e-3 : 0), y + (u(rng) < 0.05 ? 1e-12 : 0)};
            x += step;
            y += u(rng) - 0.5;
            chain.append(Seg(a.X, a.Y, x, y));
        }
        TOLines head = RandomLatticeLines(lattice, round % 7);
        for (int k = 0; k < round % 5; ++k) {
            TLine l = chain[1 + int(u(rng) * (chain.size() - 1))];
            if (k % 2)
                l = BuildReverseLine(l);
            if (k == 3)
                l.Points[0].X += 1.2e-4 * (u(rng) - 0.5);
            AppendLineToOlinesKeepZero(head, l);
        }
        const TOLinesSet set =
            round % 10 == 9 ? TOLinesSet{TOLines{}, chain, chain} : TOLinesSet{TOLines{}, head, chain};
        ExpectRepeatsAsByScan(set);
    }
    // Short lines before a chain, their ends a little less or more than the
    // point distance apart in x, some of them arcs: lines the same or not
    // whose ends lie just apart in x or just not.
    std::uniform_int_distribution<int> step(0, 4);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        TOLines chain{TLine()};
        for (int i = 0; i < 12; ++i)
            chain.append(Seg(i, std::sin(i), i + 1, std::sin(i + 1)));
        TOLines head{TLine()};
        for (int k = 0; k < 10; ++k) {
            const TUserDefPoint a{3 + 0.7e-4 * step(rng), 0.3e-4 * step(rng)};
            const TUserDefPoint b = a + TUserDefPoint{0.7e-4 * step(rng) - 1.4e-4, 0.3e-4 * step(rng)};
            TLine l = Seg(a.X, a.Y, b.X, b.Y);
            if (k % 4 == 3) {
                l.r = 1;
                l.po = GetLineMiddlePoint(l) + TUserDefPoint{0, -1};
            }
            head.append(l);
        }
        const TOLinesSet set{TOLines{}, head, chain};
        ExpectRepeatsAsByScan(set);
    }
}

// Points at distances around the tolerance (a few units of the last place
// either side of it, along and across the axes, at small and large
// coordinates), not numbers and infinite; lines whose ends lie so, arcs and
// lines of no length: the quick tests answer as the full ones.
TEST(GeoEquality, QuickSameTestsAnswerAsTheFullOnes)
{
    std::mt19937 rng(13);
    std::uniform_real_distribution<double> u(-1, 1);
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    QList<TUserDefPoint> offsets{{nan, 0}, {0, inf}, {inf, inf}, {0, 0}};
    for (double d : {1e-4, 0.995e-4, 1.005e-4, 0.99e-4, 1.01e-4, 2e-4, 5e-5})
        for (int ulps = -3; ulps <= 3; ++ulps) {
            const double e = d + ulps * 1.4e-20;
            offsets << TUserDefPoint{e, 0} << TUserDefPoint{0, -e}
                    << TUserDefPoint{e / std::sqrt(2.0), e / std::sqrt(2.0)};
        }
    int same = 0;
    for (double base : {0.0, 1.0, 3e5, 4e6})
        for (const TUserDefPoint& off : offsets)
            for (int n = 0; n < 4; ++n) {
                const TUserDefPoint p{base + u(rng), base + u(rng)};
                const TUserDefPoint q = n % 2 ? p + off : p - off;
                ASSERT_EQ(IsSamePointQuick(p, q), IsSamePoint(p, q)) << p.X << " " << off.X << " " << off.Y;
                same += IsSamePoint(p, q);
                const TLine far = Seg(q.X, q.Y, p.X + 3, p.Y);
                for (const TLine& a : {Seg(p.X, p.Y, p.X + 3, p.Y), Seg(p.X, p.Y, p.X, p.Y), far,
                                       Arc(p.X, p.Y, p.X + 2, p.Y, p.X + 1, p.Y, 1)})
                    for (const TLine& b :
                         {Seg(q.X, q.Y, p.X + 3, p.Y), Seg(p.X + 3, p.Y, q.X, q.Y), Seg(q.X, q.Y, q.X, q.Y),
                          Arc(q.X, q.Y, p.X + 2, p.Y, p.X + 1, p.Y, 1), Arc(q.X, q.Y, p.X + 2, p.Y, p.X + 1, p.Y, -1)})
                        ASSERT_EQ(IsGeometricSameLineQuick(a, b), IsGeometricSameLine(a, b));
            }
    EXPECT_GT(same, 0);
}

// Lengths a few units of the last place around 1e-6, along and across the
// axes; points near lines (on them, beyond their ends and beside them by
// about the point distance and the quick test's margin), at small and large
// coordinates, arcs, lines of tiny radius, not numbers and infinite: the
// quick length and on-line tests answer as the full ones.
TEST(GeoEquality, QuickLengthAndOnLineTestsAnswerAsTheFullOnes)
{
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> u(-1, 1);
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    int shorter = 0, on = 0, off = 0;
    for (double base : {0.0, 1.0, 3e5, 4e6, 1e15})
        for (double len : {1e-6, 0.995e-6, 1.005e-6, 0.99e-6, 1.01e-6, 5e-7, 2e-6})
            for (int ulps = -3; ulps <= 3; ++ulps) {
                const double d = len + ulps * 2e-22;
                const TUserDefPoint a{base + u(rng), base + u(rng)};
                for (const TUserDefPoint& step : {TUserDefPoint{d, 0}, TUserDefPoint{0, -d},
                                                  TUserDefPoint{d / std::sqrt(2.0), d / std::sqrt(2.0)}}) {
                    TLine l = Seg(a.X, a.Y, a.X + step.X, a.Y + step.Y);
                    ASSERT_EQ(IsShorterThanKept(l), GetLineLength(l) < 1e-6) << base << " " << d;
                    shorter += IsShorterThanKept(l);
                    l.r = 1e-8;
                    ASSERT_EQ(IsShorterThanKept(l), GetLineLength(l) < 1e-6);
                }
            }
    for (const TLine& l : {Seg(nan, 0, 0, 0), Seg(0, 0, inf, 0), Seg(inf, 0, inf, 1)})
        ASSERT_EQ(IsShorterThanKept(l), GetLineLength(l) < 1e-6);
    for (double base : {0.0, 2.5, 3e5, 4e6, 1e13})
        for (int n = 0; n < 200; ++n) {
            const TUserDefPoint a{base + 10 * u(rng), base + 10 * u(rng)};
            const TUserDefPoint b =
                n % 5 == 0 ? TUserDefPoint{a.X, a.Y + 3 * u(rng)} : a + TUserDefPoint{5 * u(rng), 5 * u(rng)};
            TLine l = Seg(a.X, a.Y, b.X, b.Y);
            if (n % 7 == 0)
                l = Arc(a.X, a.Y, b.X, b.Y, (a.X + b.X) / 2, (a.Y + b.Y) / 2, 0.5 * GetLineLength(l));
            if (n % 11 == 0)
                l.r = 5e-7;
            const double t = 1.4 * u(rng) - 0.2;
            const TUserDefPoint along = a + t * (b - a);
            for (double gap : {0.0, 0.9e-4, 1e-4, 1.1e-4, 1.5e-4, 1.6e-4, 3e-4})
                for (const TUserDefPoint& q : {along + TUserDefPoint{gap, 0}, along - TUserDefPoint{0, gap},
                                               a - TUserDefPoint{gap, gap} / std::sqrt(2.0), b + TUserDefPoint{gap, 0},
                                               TUserDefPoint{nan, a.Y}, TUserDefPoint{inf, inf}}) {
                    const bool full = IsPointOnLineOrArc(q, l);
                    ASSERT_EQ(IsPointOnLineOrArcQuick(q, l), full) << base << " " << n << " " << gap;
                    (full ? on : off) += 1;
                }
        }
    const TLine bad = Seg(nan, 0, 1, 1);
    ASSERT_EQ(IsPointOnLineOrArcQuick({0.5, 0.5}, bad), IsPointOnLineOrArc({0.5, 0.5}, bad));
    EXPECT_GT(shorter, 0);
    EXPECT_GT(on, 0);
    EXPECT_GT(off, 0);
}
