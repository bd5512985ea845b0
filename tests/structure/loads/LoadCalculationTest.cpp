// Statics of drawn loads: resultants checked against closed forms, solved
// unknowns checked by an independent equilibrium sum.
#include "FrameFixture.h"

#include "loads/LoadCalculation.h"
#include "loads/LoadObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/MessageBox.h"

#include <gtest/gtest.h>

#include <random>

using namespace frametest;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TLine Arrow(P tail, P head, double p, int unknown = 0)
{
    TLine l = Line(tail, head, kJointLoadKind);
    SetLineValue(l, QStringLiteral("p="), p);
    if (unknown)
        SetLineValue(l, QStringLiteral("isUnknownP="), unknown);
    return l;
}

TLine Arc(P at, double p, double r, int unknown = 0)
{
    TLine l = Line(at, {at.X + std::abs(r), at.Y + std::abs(r)}, kJointLoadKind);
    l.po = {at.X + std::abs(r), at.Y};
    l.r = r;
    SetLineValue(l, QStringLiteral("p="), p);
    if (unknown)
        SetLineValue(l, QStringLiteral("isUnknownP="), unknown);
    return l;
}

TOLinesSet Set(std::initializer_list<TLine> lines)
{
    TOLinesSet s{TOLines()};
    for (const TLine& l : lines)
        s.append(Obj({l}));
    return s;
}

// Force and moment (about q) of arrows and arcs, from the drawn geometry.
struct Wrench
{
    double fx = 0, fy = 0, m = 0;
};
Wrench Sum(const TOLines& lines, P q)
{
    Wrench w;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const TLine& l = lines[i];
        const double p = Key(l, "p=");
        if (l.r != 0) {
            w.m += l.r > 0 ? p : -p;
            continue;
        }
        const P s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        const double len = std::hypot(e.X - s.X, e.Y - s.Y);
        const double fx = p * (e.X - s.X) / len, fy = p * (e.Y - s.Y) / len;
        w.fx += fx;
        w.fy += fy;
        w.m += (s.X - q.X) * fy - (s.Y - q.Y) * fx;
    }
    return w;
}

TOLines Flatten(const TOLinesSet& s)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < s.size(); ++i)
        for (qsizetype k = 1; k < s[i].size(); ++k)
            o.append(s[i][k]);
    return o;
}

// Known loads plus solved unknowns sum to nothing.
void ExpectEquilibrium(const TLoadCalculation& c, double tol = 1e-6)
{
    TOLines all = Flatten(c.KnownConcentratedLoadOlinesSet);
    all.append(Flatten(c.KnownLoadMomentOlinesSet).mid(1));
    all.append(Flatten(c.UnKnownConcentratedLoadOlinesSet).mid(1));
    all.append(Flatten(c.UnKnownLoadMomentOlinesSet).mid(1));
    for (qsizetype i = 1; i < all.size(); ++i)
        EXPECT_EQ(Key(all[i], "isUnknownP="), 0);
    const Wrench w = Sum(all, {3.7, -1.3});
    EXPECT_NEAR(w.fx, 0, tol);
    EXPECT_NEAR(w.fy, 0, tol);
    EXPECT_NEAR(w.m, 0, tol);
}

} // namespace

TEST(LoadCalculation, ParallelArrowsAndZeroResultant)
{
    MessageRecorder rec;
    TLoadCalculation c(Set({Arrow({0, 1}, {0, 0}, 10), Arrow({2, 1}, {2, 0}, 10)}));
    ASSERT_TRUE(c.StaticLoadCalculate());
    EXPECT_EQ(c.CalCulationType, 1);
    ASSERT_EQ(c.EquivalentLoadOlines.size(), 2);
    const TLine& r = c.EquivalentLoadOlines[1];
    EXPECT_EQ(Key(r, "p="), 20);
    EXPECT_NEAR(GetLineStartPoint(r).X, 1, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(r).X, 1, 1e-9);
    EXPECT_LT(GetLineEndPoint(r).Y, GetLineStartPoint(r).Y); // pointing down
    EXPECT_NEAR(GetLineLength(r), 70, 1e-9);                 // 70 pixels at scale 1

    TLoadCalculation z(Set({Arrow({0, 1}, {0, 0}, 10), Arrow({2, 0}, {2, 1}, 10)}));
    EXPECT_TRUE(z.StaticLoadCalculate());
    EXPECT_TRUE(z.EquivalentLoadOlines.isEmpty());
    EXPECT_EQ(rec.lastText(), kLoadZeroResultantText);
}

TEST(LoadCalculation, ComponentsOfOneArrow)
{
    const double t = kPi / 6;
    for (double p : {10.0, -10.0}) {
        TLoadCalculation c(Set({Arrow({0, 0}, {std::cos(t), std::sin(t)}, p)}));
        ASSERT_TRUE(c.StaticLoadCalculate());
        EXPECT_EQ(c.CalCulationType, 5);
        ASSERT_EQ(c.EquivalentLoadOlines.size(), 3);
        // The components carry the same force as the arrow, also for a
        // negative value (which acts against the arrow).
        const Wrench w = Sum(c.EquivalentLoadOlines, {0, 0});
        EXPECT_NEAR(w.fx, p * std::cos(t), 1e-7);
        EXPECT_NEAR(w.fy, p * std::sin(t), 1e-7);
        EXPECT_NEAR(Key(c.EquivalentLoadOlines[1], "p="), 8.66025404, 1e-8);
        EXPECT_EQ(Key(c.EquivalentLoadOlines[2], "p="), 5);
    }
    TLoadCalculation v(Set({Arrow({0, 1}, {0, 0}, 4)}));
    ASSERT_TRUE(v.StaticLoadCalculate());
    ASSERT_EQ(v.EquivalentLoadOlines.size(), 2);
    EXPECT_TRUE(IsVerticalLine(v.EquivalentLoadOlines[1]));
}

TEST(LoadCalculation, NonParallelResultant)
{
    TLoadCalculation c(Set({Arrow({0, 0}, {1, 0}, 3), Arrow({5, 2}, {5, 1}, 4)}));
    ASSERT_TRUE(c.StaticLoadCalculate());
    EXPECT_EQ(c.CalCulationType, 4);
    ASSERT_EQ(c.EquivalentLoadOlines.size(), 2);
    const TLine& r = c.EquivalentLoadOlines[1];
    EXPECT_EQ(Key(r, "p="), 5);
    EXPECT_EQ(Key(r, "arrowSize="), 2);
    EXPECT_NEAR(GetLineStartPoint(r).X, 5, 1e-9); // from the crossing of the two lines
    EXPECT_NEAR(GetLineStartPoint(r).Y, 0, 1e-9);
}

TEST(LoadCalculation, SimplySupportedBeamReactions)
{
    // 30 kN at 1 m on a 4 m beam: 22.5 and 7.5 kN.
    TLoadCalculation c(Set({Arrow({1, 1}, {1, 0}, 30), Arrow({0, -1}, {0, 0}, 1, 1), Arrow({4, -1}, {4, 0}, 1, 1)}));
    ASSERT_TRUE(c.StaticLoadCalculate());
    EXPECT_EQ(c.CalCulationType, 3);
    EXPECT_NEAR(Key(c.UnKnownConcentratedLoadOlinesSet[1][1], "p="), 22.5, 1e-8);
    EXPECT_NEAR(Key(c.UnKnownConcentratedLoadOlinesSet[2][1], "p="), 7.5, 1e-8);
    EXPECT_GT(GetLineEndPoint(c.UnKnownConcentratedLoadOlinesSet[1][1]).Y, -0.5); // still pointing up
    ExpectEquilibrium(c);

    // Drawn pointing down, a reaction comes back reversed.
    TLoadCalculation d(Set({Arrow({1, 1}, {1, 0}, 30), Arrow({0, 1}, {0, 0}, 1, 1), Arrow({4, -1}, {4, 0}, 1, 1)}));
    ASSERT_TRUE(d.StaticLoadCalculate());
    EXPECT_NEAR(GetLineStartPoint(d.UnKnownConcentratedLoadOlinesSet[1][1]).Y, 0, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(d.UnKnownConcentratedLoadOlinesSet[1][1]).Y, 1, 1e-12);
    ExpectEquilibrium(d);
}

TEST(LoadCalculation, GeneralSystemsWithMoments)
{
    // Three unknowns, the first two parallel: the pair (1, 3) is used.
    TLoadCalculation three(Set({Arrow({2, 1}, {2, 0}, 12), Arrow({2.5, 0}, {3.5, 0}, 5), Arrow({0, -1}, {0, 0}, 1, 1),
                                Arrow({4, -1}, {4, 0}, 1, 1), Arrow({-1, 0}, {0, 0}, 1, 1)}));
    ASSERT_TRUE(three.StaticLoadCalculate());
    EXPECT_EQ(three.CalCulationType, 3);
    ExpectEquilibrium(three);

    // An unknown moment with two unknown forces: the arc is reversed exactly
    // when the needed moment turns against its radius.
    for (double r : {0.3, -0.3}) {
        TLoadCalculation m(Set({Arrow({3, 1}, {3, 0}, 10), Arrow({0, -1}, {0, 0}, 1, 1), Arrow({-1, 0}, {0, 0}, 1, 1),
                                Arc({0, 0}, 1, r, 1)}));
        ASSERT_TRUE(m.StaticLoadCalculate());
        const TLine& arc = m.UnKnownLoadMomentOlinesSet[1][1];
        EXPECT_NEAR(Key(arc, "p="), 30, 1e-8);
        EXPECT_GT(arc.r, 0); // a fixed end under a load to its right turns anticlockwise
        ExpectEquilibrium(m);
    }

    // A cantilever: one unknown force and one unknown moment.
    TLoadCalculation cant(Set({Arrow({2, 1}, {2, 0}, 6), Arrow({0, -1}, {0, 0}, 1, 1), Arc({0, 0}, 1, 0.3, 1)}));
    ASSERT_TRUE(cant.StaticLoadCalculate());
    EXPECT_NEAR(Key(cant.UnKnownConcentratedLoadOlinesSet[1][1], "p="), 6, 1e-8);
    EXPECT_NEAR(Key(cant.UnKnownLoadMomentOlinesSet[1][1], "p="), 12, 1e-8);
    ExpectEquilibrium(cant);

    // A known moment on a simply supported beam with two unknown reactions.
    TLoadCalculation km(Set(
        {Arrow({1, 1}, {1, 0}, 8), Arc({2, 0}, 4, 0.3), Arrow({0, -1}, {0, 0}, 1, 1), Arrow({4, -1}, {4, 0}, 1, 1)}));
    ASSERT_TRUE(km.StaticLoadCalculate());
    EXPECT_EQ(km.CalCulationType, 3);
    ExpectEquilibrium(km);
}

TEST(LoadCalculation, RefusalsAndMessages)
{
    MessageRecorder rec;
    // Nothing known.
    TLoadCalculation none(Set({Arrow({0, 1}, {0, 0}, 1, 1)}));
    EXPECT_FALSE(none.StaticLoadCalculate());
    EXPECT_EQ(none.CalCulationType, 0);
    EXPECT_TRUE(rec.entries().isEmpty());

    // Concurrent: three unknowns, and two parallel unknowns.
    TLoadCalculation c3(Set({Arrow({0, 1}, {0, 0}, 5), Arrow({1, 0}, {0, 0}, 1, 1), Arrow({-1, 0}, {0, 0}, 1, 1),
                             Arrow({1, 1}, {0, 0}, 1, 1)}));
    EXPECT_FALSE(c3.StaticLoadCalculate());
    EXPECT_EQ(rec.lastText(), QStringLiteral("汇交平面力系中，未知的集中力多于2个或为0，不能计算，操作失败!"));
    TLoadCalculation cp(Set({Arrow({0, 1}, {0, 0}, 5), Arrow({1, 0}, {0, 0}, 1, 1), Arrow({-1, 0}, {0, 0}, 1, 1)}));
    EXPECT_FALSE(cp.StaticLoadCalculate());
    EXPECT_EQ(rec.lastText(), QStringLiteral("汇交平面力系中，未知的集中力平行，不能计算，操作失败!"));

    // General: four unknowns; an unknown moment with three unknowns.
    TLoadCalculation g4(Set({Arrow({2, 1}, {2, 0}, 5), Arrow({0, -1}, {0, 0}, 1, 1), Arrow({4, -1}, {4, 0}, 1, 1),
                             Arrow({-1, 0}, {0, 0}, 1, 1), Arrow({5, 0}, {4, 0}, 1, 1)}));
    EXPECT_FALSE(g4.StaticLoadCalculate());
    EXPECT_EQ(rec.lastText(), QStringLiteral("一般平面力系中，未知的集中力多于3个或为0，不能计算，操作失败!"));
    TLoadCalculation m3(Set({Arrow({2, 1}, {2, 0}, 5), Arrow({0, -1}, {0, 0}, 1, 1), Arrow({4, -1}, {4, 0}, 1, 1),
                             Arrow({-1, 0}, {0, 0}, 1, 1), Arc({0, 0}, 1, 0.3, 1)}));
    EXPECT_FALSE(m3.StaticLoadCalculate());
    EXPECT_EQ(rec.lastText(), QStringLiteral("一般平面力系中，未知的集中力多于2个或为0，不能计算，操作失败!"));

    // Three unknowns through one point while the known load misses it.
    rec.clear();
    TLoadCalculation ec(Set({Arrow({2, 1}, {2, 0}, 5), Arrow({1, 0}, {0, 0}, 1, 1), Arrow({0, -1}, {0, 0}, 1, 1),
                             Arrow({-1, -1}, {0, 0}, 1, 1)}));
    EXPECT_FALSE(ec.StaticLoadCalculate());
    ASSERT_GE(rec.entries().size(), 1);
    EXPECT_TRUE(rec.entries().first().text.contains(QStringLiteral("EC=1000")));

    // Two unknown reactions on one line cannot take a moment: refused, not divided by zero.
    rec.clear();
    TLoadCalculation co(Set({Arrow({1, 1}, {1, 0}, 5), Arrow({0, -1}, {0, 0}, 1, 1), Arrow({0, -3}, {0, -2}, 1, 1)}));
    EXPECT_FALSE(co.StaticLoadCalculate());
    EXPECT_TRUE(rec.entries().first().text.contains(QStringLiteral("EC=1000")));

    // An unknown moment with two parallel unknown forces: refused, no value
    // made of a division by zero.
    TLoadCalculation pm(Set({Arrow({2, 1}, {2, 0}, 5), Arrow({0, -1}, {0, 0}, 1, 1), Arrow({4, -1}, {4, 0}, 1, 1),
                             Arc({0, 0}, 1, 0.3, 1)}));
    EXPECT_FALSE(pm.StaticLoadCalculate());
    for (qsizetype i = 1; i < pm.UnKnownConcentratedLoadOlinesSet.size(); ++i)
        EXPECT_TRUE(std::isfinite(Key(pm.UnKnownConcentratedLoadOlinesSet[i][1], "p=")));
    EXPECT_TRUE(std::isfinite(Key(pm.UnKnownLoadMomentOlinesSet[1][1], "p=")));

    // A value of isUnknownP= other than 0 and 1 leaves the arrow out.
    TLoadCalculation ign(Set({Arrow({0, 1}, {0, 0}, 5), Arrow({3, 1}, {3, 0}, 5, 2)}));
    ASSERT_TRUE(ign.StaticLoadCalculate());
    EXPECT_EQ(ign.CalCulationType, 5);
}

TEST(LoadCalculation, DistributedLoadsBecomeArrows)
{
    TOLines uniform;
    CreateEvenLoadOlines(Line({0, 0}, {4, 0}, 0), 4, uniform, 10, 1);
    TLoadCalculation u(TOLinesSet{TOLines(), uniform});
    ASSERT_TRUE(u.StaticLoadCalculate());
    EXPECT_EQ(u.CalCulationType, 5);
    const Wrench wu = Sum(u.EquivalentLoadOlines, {2, 0});
    EXPECT_NEAR(wu.fy, -40, 1e-8);
    EXPECT_NEAR(wu.m, 0, 1e-8); // acting at the middle

    // q1 = 0, q2 = 6 over 3 m: 9 kN at 2 m, acting the way the arrows point.
    TLine left = Line({0, 1}, {0, 0}, 0), right = Line({3, 1}, {3, 0}, 0);
    SetLineValue(left, QStringLiteral("p="), 0);
    SetLineValue(right, QStringLiteral("p="), 6);
    TOLines tri;
    CreateDistributedLoadOlines(left, right, 3, 0, 0, tri);
    TLoadCalculation t(TOLinesSet{TOLines(), tri});
    const TOLines eq = t.GetEquivalentConcentratedLoadOfDistributedOlines(tri);
    ASSERT_EQ(eq.size(), 2);
    const Wrench wt = Sum(eq, {0, 0});
    EXPECT_NEAR(wt.fy, -9, 1e-8);
    EXPECT_NEAR(wt.m, -9 * 2, 1e-8);
    // Both ends zero: no load, no arrow.
    SetLineValue(right, QStringLiteral("p="), 0);
    TOLines zero;
    CreateDistributedLoadOlines(Line({0, 1}, {0, 0}, 0), Line({3, 1}, {3, 0}, 0), 3, 0, 0, zero);
    SetLineValue(zero[1], QStringLiteral("TYP="), 3);
    EXPECT_EQ(t.GetEquivalentConcentratedLoadOfDistributedOlines(zero).size(), 0);
}

TEST(LoadCalculation, RandomSystemsBalanceAndResultantsMatch)
{
    std::mt19937 rng(20261218);
    std::uniform_real_distribution<double> coord(-5, 5), val(1, 50), ang(0, 2 * kPi);
    const auto randomArrow = [&](double p, int unknown) {
        const P head{coord(rng), coord(rng)};
        const double t = ang(rng);
        return Arrow({head.X - std::cos(t), head.Y - std::sin(t)}, head, p, unknown);
    };
    MessageRecorder rec;
    int solved = 0;
    for (int trial = 0; trial < 200; ++trial) {
        // Known arrows and a distributed load, reduced to one arrow: same force
        // and the same moment about any point as the loads themselves.
        TOLinesSet known{TOLines()};
        const int n = 2 + trial % 4;
        for (int i = 0; i < n; ++i)
            known.append(Obj({randomArrow(val(rng) * (i % 2 ? -1 : 1), 0)}));
        const double L = 1 + val(rng) / 10, q1 = val(rng) / 5, q2 = val(rng) / 5;
        TLine la = Line({0, 2}, {0, 1}, 0), ra = Line({L, 2}, {L, 1}, 0);
        SetLineValue(la, QStringLiteral("p="), q1);
        SetLineValue(ra, QStringLiteral("p="), q2);
        TOLines dist;
        CreateDistributedLoadOlines(la, ra, 4, 0, 0, dist);
        known.append(dist);
        Wrench exact = Sum(Flatten(known.mid(0, n + 1)), {0, 0});
        exact.fy -= L * (q1 + q2) / 2;
        exact.m -= L * L * (q1 / 2 + (q2 - q1) / 3); // closed-form moment of the trapezoid about (0, 0)

        TLoadCalculation r(known);
        ASSERT_TRUE(r.StaticLoadCalculate());
        if (r.EquivalentLoadOlines.size() < 2)
            continue;
        const Wrench w = Sum(r.EquivalentLoadOlines, {0, 0});
        EXPECT_NEAR(w.fx, exact.fx, 1e-6);
        EXPECT_NEAR(w.fy, exact.fy, 1e-6);
        EXPECT_NEAR(w.m, exact.m, 1e-5 * std::max(1.0, std::abs(exact.m)));

        // The same loads held by three unknown supports of random lines.
        TOLinesSet sys = known;
        for (int i = 0; i < 3; ++i)
            sys.append(Obj({randomArrow(1, 1)}));
        TLoadCalculation s(sys);
        if (s.StaticLoadCalculate()) {
            ++solved;
            ExpectEquilibrium(s, 1e-5);
        }
    }
    EXPECT_GT(solved, 180); // only near-degenerate support layouts may fail
}
