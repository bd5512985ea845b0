// Plane curves between two tangent lines: closed forms on a table of
// deflections, element keys, circular curves, failures, and the round trip
// of built routes through a save, a reload and the centre-line reader.
#include "roaddesign/PlaneCurve.h"
#include "roaddesign/PlaneCurveTool.h"

#include "alignment/CenterLineCalculate.h"
#include "roaddesign/CurveSupport.h"
#include "roaddesign/OlinesLength.h"
#include "RouteFixture.h"
#include "roaddesign/TransitionChords.h"
#include "roaddesign/TransitionCurve.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "persist/OlinesStream.h"
#include "records/MessageBox.h"
#include "ThrownMessage.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// Line1 runs north into (0, 0); Line2 leaves it turned by alfa (positive: left).
void Tangents(double alfa, TLine& l1, TLine& l2)
{
    l1 = Segment(0, -1000, 0, 0);
    l2 = Segment(0, 0, -1000 * std::sin(alfa), 1000 * std::cos(alfa));
}

TOLines SaveAndReload(const TOLines& o)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    SaveOlinesToStream(o, &buffer);
    buffer.seek(0);
    TOLines back;
    LoadOlinesFromStream(&buffer, back);
    return back;
}

TLine StraightElement(const TUserDefPoint& a, const TUserDefPoint& b)
{
    TLine l = Segment(a.X, a.Y, b.X, b.Y);
    l.LineGroupUseType = kRouteCentreLineKind;
    SetKeys(l, {{"tcType=", 49}, {"segCount=", 1}});
    return l;
}

double ElementValue(const TCenterLineCalculate& calc, int i, const char* key)
{
    return GetDouble(calc.GetLine(i)->LineStr, QString::fromLatin1(key));
}

} // namespace

TEST(PlaneCurve, ClosedFormsOnDeflectionsLeftAndRight)
{
    MessageRecorder rec;
    const double R = 400, Ls = 100;
    const double p = GetTransitionShift(Ls, R), q = GetTransitionTangentOffset(Ls, R);
    for (double deg : {30.0, 60.0, 90.0, 120.0, 150.0}) {
        for (int side : {1, -1}) {
            const double alfa = deg * M_PI / 180;
            TLine l1, l2, arc;
            Tangents(side * alfa, l1, l2);
            const TOLines o = CreateSymmetricPlaneCurveOlines(l1, l2, Ls, R, arc);
            ASSERT_GT(o.size(), 3) << deg << side;
            const TLine& h = o[1];
            EXPECT_EQ(V(h, "tcType="), 100);
            EXPECT_EQ(V(h, "segCount="), o.size() - 1);
            EXPECT_NEAR(V(h, "T1="), (R + p) * std::tan(alfa / 2) + q, 1e-4) << deg << side;
            EXPECT_NEAR(V(h, "T2="), V(h, "T1="), 1e-4);
            EXPECT_NEAR(V(h, "W="), (R + p) / std::cos(alfa / 2) - R, 1e-4) << deg << side;
            EXPECT_NEAR(V(h, "L="), alfa * R + Ls, 1e-4) << deg << side;
            EXPECT_NEAR(V(h, "D="), 2 * V(h, "T1=") - V(h, "L="), 2e-4);
            EXPECT_NEAR(V(h, "ALFA="), side * alfa, 1e-8);
            EXPECT_EQ(V(h, "RZ="), side * R);
            EXPECT_EQ(V(h, "R="), R);
            EXPECT_EQ(V(h, "AA="), 200);
            EXPECT_NEAR(V(h, "P1="), p, 1e-4);
            EXPECT_NEAR(arc.r, side * R, 1e-9);
            // The head's centre and intersection point describe the curve as placed.
            const TUserDefPoint c = CurveSupport::GetPointKeys(h, QStringLiteral("pox="), QStringLiteral("poy="));
            EXPECT_NEAR(c.X, arc.po.X, 1e-6);
            EXPECT_NEAR(c.Y, arc.po.Y, 1e-6);
            EXPECT_NEAR(V(h, "jdx="), 0, 1e-8);
            EXPECT_NEAR(V(h, "jdy="), 0, 1e-8);
            // The curve starts and ends on the tangents and is continuous.
            EXPECT_NEAR(h.Points[0].X, 0, 1e-9);
            EXPECT_NEAR(GetOlinesLength(o), V(h, "L="), 1e-3);
            for (qsizetype i = 2; i < o.size(); ++i)
                ASSERT_TRUE(IsSamePoint(o[i - 1].ExtractPoint(1), o[i].ExtractPoint(0))) << i;
            EXPECT_NEAR(GetDistanceOfTwoPoint(o.last().ExtractPoint(1), {0, 0}), V(h, "T2="), 1e-4);
        }
    }
    EXPECT_TRUE(rec.entries().isEmpty());
}

TEST(PlaneCurve, UnequalAndZeroTransitions)
{
    TLine l1, l2, arc;
    Tangents(M_PI / 3, l1, l2);
    const TOLines u = CreatePlaneCurveOlines(l1, l2, 100, 60, 400, arc);
    ASSERT_FALSE(u.isEmpty());
    EXPECT_EQ(V(u[1], "AA="), 0);
    EXPECT_EQ(V(u[1], "AA1="), 200);
    EXPECT_EQ(V(u[1], "AA2="), 154.919334);
    EXPECT_EQ(V(u[1], "ls1="), 100);
    EXPECT_EQ(V(u[1], "ls2="), 60);

    // No transitions: one arc element whose tangent-curve difference is 2T − L.
    const TOLines c = CreatePlaneCurveOlines(l1, l2, 0, 0, 400, arc);
    ASSERT_EQ(c.size(), 2);
    const TLine& h = c[1];
    const double T = 400 * std::tan(M_PI / 6);
    EXPECT_EQ(V(h, "tcType="), 50);
    EXPECT_NEAR(V(h, "T="), T, 1e-6);
    EXPECT_EQ(V(h, "R1="), 400);
    EXPECT_EQ(V(h, "R2="), 400);
    EXPECT_NEAR(V(h, "W="), 400 / std::cos(M_PI / 6) - 400, 1e-6);
    EXPECT_NEAR(V(h, "D="), 2 * T - 400 * M_PI / 3, 2e-4);

    // Only an entry transition with an arc of no length: the arc disappears.
    const double alfa = 100.0 / 800 + 0.00001 / 400;
    Tangents(alfa, l1, l2);
    const TOLines v = CreatePlaneCurveOlines(l1, l2, 100, 0, 400, arc);
    ASSERT_FALSE(v.isEmpty());
    EXPECT_EQ(V(v[1], "RZ="), 400);
    for (qsizetype i = 1; i < v.size(); ++i)
        EXPECT_EQ(V(v[i], "%Z="), 0);
}

TEST(PlaneCurve, CurvesThatCannotBeFittedAreEmpty)
{
    TLine l1, l2, arc;
    Tangents(M_PI / 3, l1, l2);
    struct Case
    {
        const char* name;
        TLine a, b;
        double ls1, ls2, r;
        QString message;
    };
    const QList<Case> cases = {
        {"zero radius", l1, l2, 100, 100, 0, kMsgPlaneCurveArguments},
        {"negative radius", l1, l2, 100, 100, -400, kMsgPlaneCurveArguments},
        {"negative transition", l1, l2, -100, 100, 400, kMsgPlaneCurveArguments},
        {"straight on", l1, Segment(0, 0, 0, 1000), 100, 100, 400, kMsgParallelTangents},
        {"transitions longer than the turn", l1, l2, 500, 500, 400, kMsgTransitionsTooLong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThrownMessage([&] { CreatePlaneCurveOlines(c.a, c.b, c.ls1, c.ls2, c.r, arc); }), c.message)
            << c.name;
}

TEST(PlaneCurve, ByTangentLengthAndThreeObjects)
{
    TLine l1, l2, arc;
    Tangents(M_PI / 3, l1, l2);
    const double T = (400 + GetTransitionShiftOfClothoid(100, 400)) * std::tan(M_PI / 6) +
                     GetTransitionTangentOffsetOfClothoid(100, 400);
    // Lines given the other way round are oriented first.
    const TOLines o = CreatePlaneCurveOlinesByTangentLength(BuildReverseLine(l1), l2, T, 100, arc);
    ASSERT_FALSE(o.isEmpty());
    EXPECT_NEAR(V(o[1], "R="), 400, 1e-6);

    EXPECT_EQ(ThrownMessage([&] { CreatePlaneCurveOlinesByTangentLength(l1, l2, 1e9, 100, arc); }),
              kMsgTangentLengthUnreachable);

    const TOLinesSet set = CreatePlaneCurveOlinesSet(l1, l2, 100, 60, 400);
    ASSERT_EQ(set.size(), 4);
    EXPECT_EQ(V(set[1][1], "tcType="), 51);
    EXPECT_EQ(V(set[1][1], "reverse="), 0);
    EXPECT_EQ(V(set[1][1], "segCount="), set[1].size() - 1);
    EXPECT_EQ(V(set[3][1], "tcType="), 51);
    EXPECT_EQ(V(set[3][1], "resverse="), 1);
    // The exit transition is listed as the reversed one it is.
    TOLines chain{TLine()};
    for (qsizetype k = 1; k < set.size(); ++k)
        chain = ConcatOlines(chain, set[k]);
    const QStringList listing = ListPlaneCurveElements(chain);
    EXPECT_EQ(listing.filter(QStringLiteral("逆向完全型缓和曲线")).size(), 1);
    EXPECT_EQ(listing.filter(QStringLiteral("正向完全型缓和曲线")).size(), 1);
    EXPECT_EQ(V(set[1][1], "ls2="), 60);
    EXPECT_NEAR(set[2][1].r, 400, 1e-9);
}

TEST(PlaneCurve, CircularCurves)
{
    const TLine l1 = Segment(0, -500, 0, 0), l2 = Segment(0, 0, -500, 0); // left, right angle
    const TLine t = CreateCircularCurveByTangent(l1, l2, 100);
    EXPECT_NEAR(V(t, "R="), 100, 1e-6);
    EXPECT_NEAR(V(t, "W="), 41.421356, 1e-6);
    EXPECT_NEAR(V(t, "ALFA="), M_PI / 2, 1e-8);
    EXPECT_EQ(V(t, "tcType="), 50);
    EXPECT_EQ(t.LineGroupUseType, kRouteCentreLineKind);
    EXPECT_NEAR(t.po.X, -100, 1e-6);
    EXPECT_NEAR(t.po.Y, -100, 1e-6);

    // R 400 with an interior angle of 120°, turning right.
    TLine a, b;
    Tangents(-M_PI / 3, a, b);
    const TLine r = CreateCircularCurveByRadius(a, b, 400);
    EXPECT_NEAR(V(r, "T="), 230.940108, 1e-6);
    EXPECT_NEAR(V(r, "W="), 61.880215, 1e-6);
    EXPECT_EQ(r.r, -400);
    EXPECT_EQ(V(r, "R="), 400);
    EXPECT_NEAR(GetLineLength(r), 400 * M_PI / 3, 1e-6);

    const TLine e = CreateCircularCurveByExternalDistance(a, b, 61.880215);
    EXPECT_NEAR(V(e, "R="), -400, 1e-4);
    EXPECT_NEAR(V(e, "ALFA="), -M_PI / 3, 1e-8);
    EXPECT_NEAR(V(e, "T="), 230.940108, 1e-4);

    EXPECT_EQ(ThrownMessage([&] { CreateCircularCurveByRadius(l1, Segment(0, 0, 0, 100), 400); }),
              kMsgParallelTangents);
    EXPECT_EQ(ThrownMessage([&] { CreateCircularCurveByTangent(l1, l2, 0); }), kMsgCircleArguments);
    EXPECT_EQ(ThrownMessage([&] { CreateCircularCurveByExternalDistance(l1, l2, NAN); }), kMsgCircleArguments);
}

// A route built from these elements keeps its transition lengths through a
// save, a reload and the centre-line reader, and the reader's geometry meets
// the drawn lines.
TEST(PlaneCurve, RouteRoundTripThroughTheCentreLineReader)
{
    TLine l1, l2, arc;
    Tangents(M_PI / 3, l1, l2);
    const TOLines curve = CreatePlaneCurveOlines(l1, l2, 100, 60, 400, arc);
    ASSERT_FALSE(curve.isEmpty());
    TOLines route{TLine(), StraightElement({0, -1000}, curve[1].ExtractPoint(0))};
    route = ConcatOlines(route, curve);
    route.append(StraightElement(curve.last().ExtractPoint(1), l2.ExtractPoint(1)));

    // Transition into R 400, down to R 200, back up to 400, and out to a straight.
    TLine endT;
    const TOLines t1 = CreateTransitionOlinesFromTangent(Segment(5000, 0, 5000, -10), 100, 400, endT);
    const TOLines t2 = GetUncompleteTransitionCurveOlines(endT, 50, 400, 200, endT);
    const TOLines t3 = GetInverseUncompleteTransitionCurveOlines(endT, 50, 200, 400, endT);
    const TOLines t4 = CreateInverseTransitionOlines(endT, 100, 400, endT);
    TOLines chain = ConcatOlines(ConcatOlines(ConcatOlines(t1, t2), t3), t4);

    struct Case
    {
        const char* name;
        TOLines route;
        QList<double> lengths; // of the elements read back
        QList<int> types;
    };
    const double T1 = V(curve[1], "T1="), T2 = V(curve[1], "T2="), L = V(curve[1], "L=");
    const QList<Case> cases = {
        {"straight, combined curve, straight", route, {1000 - T1, 100, L - 160, 60, 1000 - T2}, {1, 3, 2, 3, 1}},
        {"transitions between radii", chain, {100, 50, 50, 100}, {3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        const TOLines back = SaveAndReload(c.route);
        TCenterLineCalculate calc;
        ASSERT_TRUE(calc.GetFromCs1605Olines(back)) << c.name;
        ASSERT_EQ(calc.GetCount(), c.lengths.size()) << c.name;
        double total = 0;
        for (int i = 1; i <= calc.GetCount(); ++i) {
            EXPECT_EQ(calc.GetLine(i)->LineType, c.types[i - 1]) << c.name << i;
            EXPECT_NEAR(ElementValue(calc, i, "Ls="), c.lengths[i - 1], 1e-4) << c.name << i;
            total += c.lengths[i - 1];
        }
        EXPECT_NEAR(calc.GetEndLenDis(), total, 1e-3) << c.name;
        const TLine endStake = calc.GetStakeLine(calc.GetEndLenDis(), 0, 0);
        EXPECT_NEAR(GetDistanceOfTwoPoint(endStake.ExtractPoint(1), c.route.last().ExtractPoint(1)), 0, 1e-3) << c.name;
    }
}

// Combined curves without an arc line (an arc of 0.01 or less taken into the
// one transition, or transitions that take the whole deflection) read back
// with their true transition lengths, the curve's whole length, and elements
// whose computed ends meet the drawn lines.
TEST(PlaneCurve, CurvesWithoutArcLineRoundTrip)
{
    struct Case
    {
        const char* name;
        double alfa, ls1, ls2;
        QList<int> types;          // of the curve's elements
        const char* key = nullptr; // symmetric length written under this key in place of "ls1="/"ls2="
    };
    const double R = 400, gap = 0.005 / R;
    const QList<Case> cases = {
        {"entry transition, arc 0.005, left", 100 / (2 * R) + gap, 100, 0, {3, 2}},
        {"entry transition, arc 0.005, right", -(100 / (2 * R) + gap), 100, 0, {3, 2}},
        {"exit transition, arc 0.005, left", 80 / (2 * R) + gap, 0, 80, {2, 3}},
        {"exit transition, arc 0.005, right", -(80 / (2 * R) + gap), 0, 80, {2, 3}},
        {"transitions take the deflection, left", 200 / (2 * R), 100, 100, {3, 3}},
        {"transitions take the deflection, right", -160 / (2 * R), 100, 60, {3, 3}},
        {"symmetric, length in ls=", 200 / (2 * R), 100, 100, {3, 3}, "ls="},
        {"symmetric, length in LS=", -200 / (2 * R), 100, 100, {3, 3}, "LS="},
    };
    for (const Case& c : cases) {
        TLine l1, l2, arc;
        Tangents(c.alfa, l1, l2);
        MessageRecorder rec;
        TOLines curve = CreatePlaneCurveOlines(l1, l2, c.ls1, c.ls2, R, arc);
        ASSERT_FALSE(curve.isEmpty()) << c.name << " " << rec.lastText().toStdString();
        if (c.key)
            SetKeys(curve[1], {{"ls1=", 0}, {"ls2=", 0}, {c.key, c.ls1}});
        for (qsizetype i = 1; i < curve.size(); ++i)
            ASSERT_NE(V(curve[i], "%Z="), 1) << c.name;
        TOLines route{TLine(), StraightElement({0, -1000}, curve[1].ExtractPoint(0))};
        route = ConcatOlines(route, curve);
        route.append(StraightElement(curve.last().ExtractPoint(1), l2.ExtractPoint(1)));

        TCenterLineCalculate calc;
        ASSERT_TRUE(calc.GetFromCs1605Olines(SaveAndReload(route))) << c.name;
        ASSERT_EQ(calc.GetCount(), c.types.size() + 2) << c.name;
        const double L = V(curve[1], "L=");
        const QList<double> lengths = c.ls1 == 0   ? QList<double>{L - c.ls2, c.ls2}
                                      : c.ls2 == 0 ? QList<double>{c.ls1, L - c.ls1}
                                                   : QList<double>{c.ls1, c.ls2};
        for (int i = 2; i <= calc.GetCount() - 1; ++i) {
            const TMyLine* el = calc.GetLine(i);
            EXPECT_EQ(el->LineType, c.types[i - 2]) << c.name << i;
            EXPECT_NEAR(ElementValue(calc, i, "Ls="), lengths[i - 2], 1e-6) << c.name << i;
            EXPECT_EQ(ElementValue(calc, i, "IsLeft="), c.alfa > 0 ? -1 : 1) << c.name << i;
            // The element's own law carries its start to its end.
            TUserDefPoint end;
            const double ls = ElementValue(calc, i, "Ls=");
            TCenterLineCalculate::GetEleLenDisPoint(
                {el->StartPoint().X, el->StartPoint().Y}, int(ElementValue(calc, i, "IsLeft=")), 40,
                ElementValue(calc, i, "SA="), ElementValue(calc, i, "R1="), ElementValue(calc, i, "R2="), ls, ls, end);
            EXPECT_NEAR(GetDistanceOfTwoPoint(end, {el->EndPoint().X, el->EndPoint().Y}), 0, 1e-4) << c.name << i;
        }
        const TUserDefPoint curveEnd = curve.last().ExtractPoint(1);
        EXPECT_NEAR(calc.GetLine(calc.GetCount())->StartPoint().X, curveEnd.X, 1e-9) << c.name;
        EXPECT_NEAR(calc.GetLine(calc.GetCount())->StartPoint().Y, curveEnd.Y, 1e-9) << c.name;
        const double T1 = V(curve[1], "T1="), T2 = V(curve[1], "T2=");
        EXPECT_NEAR(calc.GetEndLenDis(), 2000 - T1 - T2 + L, 1e-3) << c.name;
        const TLine endStake = calc.GetStakeLine(calc.GetEndLenDis(), 0, 0);
        EXPECT_NEAR(GetDistanceOfTwoPoint(endStake.ExtractPoint(1), l2.ExtractPoint(1)), 0, 1e-3) << c.name;
        EXPECT_TRUE(rec.entries().isEmpty()) << c.name;
    }
}

namespace {

// The clothoid of parameter A at length l by Simpson's rule on its defining
// integrals x = ∫cos(s²/2A²) ds, y = ∫sin(s²/2A²) ds, independent of the
// series the builder uses.
void ClothoidByQuadrature(double l, double A, double& x, double& y)
{
    const int n = 20000;
    const double h = l / n;
    x = y = 0;
    for (int i = 0; i <= n; ++i) {
        const double s = i * h, w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        const double t = s * s / (2 * A * A);
        x += w * std::cos(t);
        y += w * std::sin(t);
    }
    x *= h / 3;
    y *= h / 3;
}

} // namespace

TEST(PlaneCurve, SymmetricCurveMatchesTheClothoidIntegral)
{
    struct Case
    {
        double R, Ls, alfa;
    };
    // Up to transitions that together take the whole deflection (the last:
    // no arc is left between them).
    const Case cases[] = {{400, 100, 30 * M_PI / 180},
                          {100, 150, 120 * M_PI / 180},
                          {30, 90, 175 * M_PI / 180},
                          {20, 50, 179 * M_PI / 180},
                          {100, 100, 1.0}};
    for (const Case& k : cases) {
        const double tau = k.Ls / (2 * k.R);
        double xs = 0, ys = 0;
        ClothoidByQuadrature(k.Ls, std::sqrt(k.Ls * k.R), xs, ys);
        const double p = ys - k.R * (1 - std::cos(tau)), q = xs - k.R * std::sin(tau);
        const double T = (k.R + p) * std::tan(k.alfa / 2) + q, E = (k.R + p) / std::cos(k.alfa / 2) - k.R;
        for (int side : {1, -1}) {
            TLine l1, l2, arc;
            Tangents(side * k.alfa, l1, l2);
            const TOLines o = CreateSymmetricPlaneCurveOlines(l1, l2, k.Ls, k.R, arc);
            ASSERT_GT(o.size(), 2) << k.R << " " << k.Ls << " " << side;
            EXPECT_NEAR(V(o[1], "T1="), T, 1e-4) << k.R << " " << k.Ls << " " << side;
            EXPECT_NEAR(V(o[1], "T2="), T, 1e-4) << k.R << " " << k.Ls << " " << side;
            EXPECT_NEAR(V(o[1], "W="), E, 1e-4) << k.R << " " << k.Ls << " " << side;
            EXPECT_NEAR(V(o[1], "P1="), p, 1e-4);
            EXPECT_NEAR(V(o[1], "Q1="), q, 1e-4);
            // The curve ends on the exit tangent at T from the intersection point.
            const TUserDefPoint end = GetOlinesEndPoint(o);
            EXPECT_NEAR(end.X, -T * std::sin(side * k.alfa), 1e-3);
            EXPECT_NEAR(end.Y, T * std::cos(side * k.alfa), 1e-3);
        }
    }
}

TEST(PlaneCurve, TransitionsTurningPastTheDeflectionAreRefused)
{
    struct Case
    {
        double ls1, ls2, R, deg;
        bool fits;
    };
    const Case cases[] = {
        {150, 150, 100, 45, false},                           // 1.5 rad of transitions at 0.785 rad
        {400, 400, 30, 90, false},                            // curled many times round: refused at once
        {400, 400, 30, 179, false}, {0, 200, 100, 45, false}, // one transition alone too long
        {0, 150, 100, 45, true},                              // 0.75 rad within 0.785 rad
        {78, 78, 100, 45, true},
    };
    for (const Case& k : cases) {
        TLine l1, l2, arc;
        Tangents(k.deg * M_PI / 180, l1, l2);
        const QString thrown = ThrownMessage([&] { CreatePlaneCurveOlines(l1, l2, k.ls1, k.ls2, k.R, arc); });
        EXPECT_EQ(thrown, k.fits ? QString() : kMsgTransitionsTooLong) << k.ls1 << " " << k.ls2 << " " << k.R;
    }
}
