// The line load object: rescaling, its resultant between reference lines,
// and element loads on a bar model checked against the plane-frame solver.
#include "FrameFixture.h"

#include "space/LineLoadObject.h"
#include "kernel/LineConstruct.h"
#include "records/GEOUnit.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

struct Ord
{
    double x, q;
};

// A diagram on the base y = y0 drawn at `scale` kN/m per metre: one ordinate
// per entry (two at one X make a step), the tops joined left to right, and
// the base line. Entries with an equal X keep their order.
TOLines Diagram(std::initializer_list<Ord> ords, double scale = 10, double y0 = 0, bool topsRightToLeft = false)
{
    TOLines o{TLine()};
    QList<P> tops;
    for (const Ord& d : ords) {
        TLine l = Line({d.x, y0}, {d.x, y0 + d.q / scale}, kLineLoadKind);
        SetLineValue(l, QStringLiteral("P="), d.q);
        o.append(l);
        tops.append({d.x, y0 + d.q / scale});
    }
    for (qsizetype i = 1; i < tops.size(); ++i) {
        if (std::abs(tops[i].X - tops[i - 1].X) < 1e-9)
            continue; // the step itself is the second ordinate
        o.append(topsRightToLeft ? Line(tops[i], tops[i - 1], kLineLoadKind)
                                 : Line(tops[i - 1], tops[i], kLineLoadKind));
    }
    o.append(Line({ords.begin()->x, y0}, {(ords.end() - 1)->x, y0}, kLineLoadKind));
    return o;
}

double P_(const TLine& l) { return GetLineValue(l, QStringLiteral("p=")); }

struct Totals
{
    double H = 0, V = 0;
};

} // namespace

TEST(LineLoadObject, TotalLoadOfFlatTriangularAndReversedDiagrams)
{
    struct Case
    {
        const char* name;
        TOLines diagram;
        TOLinesSet refs;
        int parts;
        double total, x;
    };
    TOLines arrows{TLine(), Line({1, 3}, {1, -1}, 14), Line({3, 3}, {3, -1}, 14)};
    const Case cases[] = {
        {"flat", Diagram({{0, 10}, {4, 10}}), {}, 1, 40, 2},
        // The zero ordinate at X = 0 has no length: the scale comes from the next one.
        {"triangle", Diagram({{0, 0}, {3, 6}}), {}, 2, 9, 2},
        {"triangle drawn right to left", Diagram({{0, 0}, {3, 6}}, 10, 0, true), {}, 2, 9, 2},
        {"flat between arrows at 1 and 3", Diagram({{0, 10}, {4, 10}}), {TOLines(), arrows}, 1, 20, 2},
        {"trapezoid", Diagram({{0, 4}, {6, 10}}, 5, 2), {}, 2, 42, 6.0 * (4 + 2 * 10) / (3 * 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TOLines refs = LineLoad::ReferenceVerticals(c.refs.isEmpty() ? TOLinesSet{TOLines()} : c.refs);
        const TOLinesSet parts =
            refs.size() == 3 ? LineLoad::PartLoads(c.diagram, &refs[1], &refs[2]) : LineLoad::PartLoads(c.diagram);
        EXPECT_EQ(parts.size() - 1, c.parts);
        const TOLines total = LineLoad::TotalLoad(c.diagram, c.refs.isEmpty() ? TOLinesSet{TOLines()} : c.refs, 0.25);
        ASSERT_EQ(total.size(), 2);
        EXPECT_NEAR(P_(total[1]), c.total, 1e-9);
        EXPECT_NEAR(GetLineStartPoint(total[1]).X, c.x, 1e-9);
        EXPECT_NEAR(GetLineStartPoint(total[1]).X, GetLineEndPoint(total[1]).X, 1e-9);
        EXPECT_LT(GetLineEndPoint(total[1]).Y, GetLineStartPoint(total[1]).Y); // downwards
        EXPECT_EQ(GetLineValue(total[1], QStringLiteral("arrowSize=")), 0.25);
    }
    // The triangle's parts: a rectangle of 0 at 1.5 and a triangle of 9 at 2.
    const TOLinesSet parts = LineLoad::PartLoads(Diagram({{0, 0}, {3, 6}}));
    EXPECT_EQ(P_(parts[1][1]), 0);
    EXPECT_NEAR(GetLineStartPoint(parts[1][1]).X, 1.5, 1e-12);
    EXPECT_NEAR(P_(parts[2][1]), 9, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(parts[2][1]).X, 2, 1e-12);
}

TEST(LineLoadObject, HeightAndValueChangesAndObjectsWithoutScale)
{
    const TOLines d = Diagram({{0, 6}, {2, 3}, {5, 6}}, 10); // height 0.6
    EXPECT_NEAR(LineLoad::DiagramHeight(d), 0.6, 1e-12);
    const TOLines h = LineLoad::WithHeight(d, 1.2);
    EXPECT_NEAR(LineLoad::DiagramHeight(h), 1.2, 1e-12);
    for (qsizetype i = 1; i < d.size(); ++i)
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(h[i].ExtractPoint(k).Y, 2 * d[i].ExtractPoint(k).Y, 1e-12);
            EXPECT_EQ(h[i].ExtractPoint(k).X, d[i].ExtractPoint(k).X);
        }
    const QList<LineLoad::TOrdinate> before = LineLoad::Ordinates(d), after = LineLoad::Ordinates(h);
    ASSERT_EQ(after.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(after[i].P, before[i].P);
    EXPECT_NEAR(LineLoad::Scale(h), 5, 1e-12);

    const TOLines s = LineLoad::WithScaledValues(d, 1.5);
    EXPECT_EQ(LineLoad::Ordinates(s)[0].P, 9);
    EXPECT_EQ(LineLoad::Ordinates(LineLoad::WithScaledValues(Diagram({{0, 10}, {1, 10}}), 1.5))[0].P, 15);
    for (qsizetype i = 1; i < d.size(); ++i)
        EXPECT_TRUE(IsSamePoint(s[i].ExtractPoint(1), d[i].ExtractPoint(1)));

    // A flat line has no height and no ordinate: refused, not divided by zero.
    const TOLines flat{TLine(), Line({0, 0}, {4, 0}, kLineLoadKind)};
    EXPECT_THROW(LineLoad::WithHeight(flat, 1), TarvolaError);
    EXPECT_THROW(LineLoad::Scale(flat), TarvolaError);
    EXPECT_THROW(LineLoad::TotalLoad(flat, {TOLines()}, 1), TarvolaError);
    EXPECT_THROW(LineLoad::LoadBarModel(flat, Obj({Ele(1, 1, {0, 0}, 2, {4, 0})}), 0.5, 0.5, 1), TarvolaError);
    EXPECT_THROW(LineLoad::WithHeight(d, 0), TarvolaError);
}

namespace {

// The model solved under the loads: its supports at the given points.
Totals Solve(const LineLoad::TBarLoading& r, std::initializer_list<std::pair<P, int>> supports)
{
    Model m;
    m.ele = r.model;
    for (const auto& [at, type] : supports)
        m.sup.append(Support(at, type));
    for (qsizetype i = 1; i < r.loads.size(); ++i)
        m.loads << r.loads[i];
    m.solveLoads();
    Totals t;
    for (qsizetype n = 1; n < m.s.appfResult.hvm.size(); ++n) {
        t.H += m.s.appfResult.hvm[n].H;
        t.V += m.s.appfResult.hvm[n].V;
    }
    return t;
}

} // namespace

TEST(LineLoadBarModel, FlatDiagramOnOneBeamCarriesItsTotal)
{
    const TOLines d = Diagram({{0, 10}, {4, 10}}, 10, 2);
    const LineLoad::TBarLoading r = LineLoad::LoadBarModel(d, Obj({Ele(1, 1, {0, 0}, 2, {4, 0})}), 0.5, 0.5, 0.3);
    ASSERT_EQ(r.model.size(), 2);
    ASSERT_EQ(r.loads.size(), 2);
    const TOLines& load = r.loads[1];
    EXPECT_EQ(GetLineValue(load[1], QStringLiteral("q=")), 10);
    EXPECT_NEAR(GetLineValue(load[1], QStringLiteral("height=")), 0.5, 1e-12);
    EXPECT_EQ(load[1].tag1, 100);
    EXPECT_EQ(load[1].tag2, 9); // 4 m at 0.5 per arrow, plus one
    EXPECT_EQ(load.size(), 2 + 10);
    EXPECT_NEAR(GetLineStartPoint(load[1]).Y, 0.5, 1e-12);
    for (qsizetype i = 1; i < load.size(); ++i) {
        EXPECT_EQ(load[i].LineGroupUseType, kDistributedLoadKind);
        EXPECT_EQ(load[i].LineColor, 255);
    }
    EXPECT_EQ(GetLineValue(load[2], QStringLiteral("arrowSize=")), 0.3);
    EXPECT_NEAR(Solve(r, {{{0, 0}, 2}, {{4, 0}, 1}}).V, 40, 1e-6);
}

TEST(LineLoadBarModel, StepBreaksTheBeamAndEachPartTakesItsMean)
{
    // 10 kN/m over 0..4, 20 kN/m over 4..10, above a beam from 0 to 10.
    const TOLines d = Diagram({{0, 10}, {4, 10}, {4, 20}, {10, 20}}, 10, 3);
    const LineLoad::TBarLoading r = LineLoad::LoadBarModel(d, Obj({Ele(1, 1, {0, 0}, 2, {10, 0})}), 0.5, 1, 0.3);
    ASSERT_EQ(r.model.size(), 3);
    ASSERT_EQ(r.loads.size(), 3);
    QList<double> qs;
    for (qsizetype i = 1; i < r.loads.size(); ++i)
        qs << GetLineValue(r.loads[i][1], QStringLiteral("q="));
    std::sort(qs.begin(), qs.end());
    EXPECT_EQ(qs, (QList<double>{10, 20}));
    // Only the load of the largest intensity is marked for its label.
    for (qsizetype i = 1; i < r.loads.size(); ++i) {
        const bool max = GetLineValue(r.loads[i][1], QStringLiteral("q=")) == 20;
        EXPECT_EQ(GetLineValue(r.loads[i][1], QStringLiteral("qSh=")), max ? 1 : 0);
        EXPECT_EQ(GetLineValue(r.loads[i].last(), QStringLiteral("D3=")), max ? 1 : 0);
        EXPECT_NEAR(GetLineValue(r.loads[i][1], QStringLiteral("height=")), max ? 0.5 : 0.25, 1e-12);
    }
    // Reactions equal the diagram's total, 10·4 + 20·6.
    const Totals t = Solve(r, {{{0, 0}, 2}, {{10, 0}, 1}});
    EXPECT_NEAR(t.V, 10 * 4 + 20 * 6, 1e-6);
    EXPECT_NEAR(t.H, 0, 1e-6);
}

TEST(LineLoadBarModel, BrokenMembersKeepTheirOldEndReleases)
{
    const struct
    {
        int code, first, second;
    } cases[] = {{0, 3, 5}, {1, 4, 6}, {2, 2, 2}, {3, 3, 2}, {4, 4, 2}, {5, 2, 5}, {6, 2, 6}};
    const TOLines d = Diagram({{0, 10}, {4, 10}, {4, 20}, {10, 20}}, 10, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const LineLoad::TBarLoading r =
            LineLoad::LoadBarModel(d, Obj({Ele(1, 1, {0, 0}, 2, {10, 0}, {}, c.code)}), 0.5, 1, 0.3);
        ASSERT_EQ(r.model.size(), 3);
        int left = 1, right = 2;
        if (std::min(GetLineStartPoint(r.model[1]).X, GetLineEndPoint(r.model[1]).X) > 1)
            std::swap(left, right);
        EXPECT_EQ(GetLineValue(r.model[left], QStringLiteral("!=")), c.first);
        EXPECT_EQ(GetLineValue(r.model[right], QStringLiteral("!=")), c.second);
    }
}

TEST(LineLoadBarModel, TwoSpansAtTheMaximumAndAMemberOutsideTheDiagram)
{
    // Two spans under a flat diagram and a third one beyond it.
    const TOLines d = Diagram({{0, 12}, {8, 12}}, 10, 2);
    const LineLoad::TBarLoading r = LineLoad::LoadBarModel(
        d, Obj({Ele(1, 1, {0, 0}, 2, {4, 0}), Ele(2, 2, {4, 0}, 3, {8, 0}), Ele(3, 3, {8, 0}, 4, {12, 0})}), 0.5, 0.5,
        0.3);
    ASSERT_EQ(r.model.size(), 4);
    ASSERT_EQ(r.loads.size(), 3);
    int first = 0, later = 0;
    for (qsizetype i = 1; i < r.loads.size(); ++i) {
        EXPECT_EQ(GetLineValue(r.loads[i][1], QStringLiteral("q=")), 12);
        (GetLineValue(r.loads[i][1], QStringLiteral("qSh=")) == 1 ? first : later)++;
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(later, 1);
    EXPECT_NEAR(Solve(r, {{{0, 0}, 2}, {{4, 0}, 1}, {{8, 0}, 1}, {{12, 0}, 1}}).V, 96, 1e-6);
}
