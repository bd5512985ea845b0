// Formwork loads: the vertical load per unit length, the lateral pressure of
// fresh concrete with its head formulas and refusals, large formwork, the
// documents and the element loads under a pressure diagram.
#include "formwork/MubanCalculate.h"
#include "SidePressureFace.h"
#include "ThrownMessage.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "loads/ConcreteSidePressure.h"
#include "model/FrameModel.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

TEST(FormworkLoads, VerticalLoadAndItsDocument)
{
    const TMubanVerticalInput in;
    // 26·1.2·1·0.6 + 3·1.2·0.6 + 2.5·1.4·0.6 + 2·1.4·0.6 + 2·1.4·0.6 + 0
    EXPECT_NEAR(MubanVerticalLoad(in), 26.34, 1e-12);
    const QStringList d = MubanVerticalDocument(in);
    EXPECT_EQ(d[0], QStringLiteral("=====单位长组合均布荷载计算======"));
    EXPECT_EQ(d[2], QStringLiteral("   P1=26*1.2*1*0.6=18.72kN/m"));
    EXPECT_TRUE(d.last().endsWith(QStringLiteral("=26.34kN/m")));
}

TEST(FormworkLoads, EffectiveHeadAndSettingTime)
{
    TMubanLateralInput in; // γ 25, T 20, V 2.5, by temperature
    TMubanLateralResult r = MubanLateralPressure(in, 3, -1);
    EXPECT_NEAR(r.h, 1.53 + 3.8 * 0.125, 1e-12); // V/T = 0.125 takes the second formula
    EXPECT_EQ(r.t0, 5.714);                      // 200/35 to 3 decimals
    EXPECT_EQ(r.Pmax1, RoundToDigits(0.22 * 25 * 5.714 * 1.2 * 1.15 * std::sqrt(2.5), 2));
    EXPECT_EQ(r.Pm, std::min(r.Pmax1, r.Pmax2));
    EXPECT_EQ(r.q, RoundToDigits(1.2 * r.Pm + 1.4 * 4, 2));
    const QStringList d = MubanLateralDocument(in);
    EXPECT_TRUE(d.contains(QStringLiteral("新浇混凝土的初凝时间T0=5.71  (h)")));
    EXPECT_TRUE(d.contains(QStringLiteral("因，V/T2.5/20>0.035")));
    // V/T exactly 0.035 takes the second formula, below it the first.
    in.T = 100;
    in.V = 3.5;
    EXPECT_NEAR(MubanLateralPressure(in, 3, -1).h, 1.53 + 3.8 * 0.035, 1e-12);
    in.V = 3.4;
    EXPECT_NEAR(MubanLateralPressure(in, 3, -1).h, 0.22 + 24.9 * 0.034, 1e-12);
}

TEST(FormworkLoads, TemperaturesAndRatesWithoutAValueAreRefused)
{
    for (const auto& [T, V, message] :
         {std::tuple{-15.0, 2.5, QStringLiteral("混凝土入模温度应大于0℃，数据有误，操作失败")},
          {-20.0, 2.5, QStringLiteral("混凝土入模温度应大于0℃，数据有误，操作失败")},
          {0.0, 2.5, QStringLiteral("混凝土入模温度应大于0℃，数据有误，操作失败")},
          {20.0, -0.1, QStringLiteral("混凝土的浇筑速度不能小于0，数据有误，操作失败")}}) {
        TMubanLateralInput in;
        in.T = T;
        in.V = V;
        EXPECT_EQ(ThrownMessage([&] { MubanLateralPressure(in, 3, -1); }), message) << T << " " << V;
        EXPECT_EQ(ThrownMessage([&] { MubanLateralDocument(in); }), message);
    }
}

TEST(FormworkLoads, LargeFormwork)
{
    EXPECT_NEAR(MubanLargeFormworkLoad(50, 1.2, 4, 1.4, 1), 65.6, 1e-12);
    EXPECT_NEAR(MubanLargeFormworkLoad(50, 1, 4, 0, 0.5), 25, 1e-12);
    const QStringList d = MubanLargeFormworkDocument(50, 1, 4, 0, 1, false);
    EXPECT_EQ(d[0], QStringLiteral("=====大钢模板刚度计算时侧压力计算结果======"));
    EXPECT_EQ(d.last(), QStringLiteral("混凝土侧压力F=(u1*F1+u2*F2)*DL=50  (kN/m)"));
}

// The head formula is chosen on the typed values: each pair is V/T = 0.035
// itself, although three of the double quotients fall one unit below it.
TEST(FormworkLoads, RatioOfExactly0035TakesTheSecondHeadFormulaEverywhere)
{
    for (const auto& [V, T] : {std::pair{0.7, 20.0}, {0.35, 10.0}, {1.4, 40.0}, {3.5, 100.0}}) {
        SCOPED_TRACE(testing::Message() << V << "/" << T);
        TMubanLateralInput in;
        in.V = V;
        in.T = T;
        // γ 25, K1 1.2, K2 1.15, F 4, u1 1.2, u2 1.4, H 1; t0 = 200/(T + 15) to 3 decimals.
        const double t0 = std::round(200 / (T + 15) * 1000) / 1000;
        const double h = 1.53 + 3.8 * 0.035; // 1.663; the first formula would give 1.0915
        const double pmax1 = std::round(0.22 * 25 * t0 * 1.2 * 1.15 * std::sqrt(V) * 100) / 100;
        const double pmax2 = std::round(1.2 * 25 * h * 100) / 100;
        const double q = std::round((1.2 * std::min(pmax1, pmax2) + 1.4 * 4) * 100) / 100;
        const TMubanLateralResult r = MubanLateralPressure(in, 3, -1);
        EXPECT_FALSE(r.firstHead);
        EXPECT_NEAR(r.h, h, 1e-12);
        EXPECT_NEAR(r.q, q, 1e-9);
        if (V == 0.7) {
            EXPECT_NEAR(r.q, 49.15, 1e-9); // not 44.89 of the first formula
        }
        // The document prints the branch it took, and the diagram of the same
        // inputs takes the same formula.
        const QStringList d = MubanLateralDocument(in);
        const QString v = FloatToStr(V), t = FloatToStr(T);
        EXPECT_TRUE(d.contains(QStringLiteral("因，V/T") + v + QStringLiteral("/") + t + QStringLiteral(">0.035")));
        EXPECT_TRUE(d.contains(QStringLiteral("有效压头高度h:=1.53+3.8×v/T=1.53+3.8×") + v + QStringLiteral("/") + t +
                               QStringLiteral("=1.66 （m）")));
        TLine line = GetLineFromTwoPoint({0, 0}, {0, 5});
        for (const auto& [k, x] : {std::pair{"RC=", 25.0},
                                   {"t0=", t0},
                                   {"K1=", 1.2},
                                   {"K2=", 1.15},
                                   {"V=", V},
                                   {"T=", T},
                                   {"U1=", 1.2},
                                   {"U2=", 1.4},
                                   {"ceP=", 4.0},
                                   {"showHeight=", 1.0}})
            SetLineValue(line, QString::fromLatin1(k), x);
        EXPECT_NEAR(CalculateConcreteSidePressure(line).h, h, 1e-12);
    }
    // Just below 0.035 in the typed decimals: the first formula.
    TMubanLateralInput in;
    in.V = 3499.99999995;
    in.T = 100000;
    const TMubanLateralResult r = MubanLateralPressure(in, 3, -1);
    EXPECT_TRUE(r.firstHead);
    EXPECT_NEAR(r.h, 0.22 + 24.9 * 0.0349999999995, 1e-9);
    EXPECT_TRUE(MubanLateralDocument(in).contains(QStringLiteral("因，V/T=3499.99999995/100000<0.035")));
}

TEST(FormworkLoads, TypedSettingTimeIsTakenAsItStands)
{
    TMubanLateralInput in;
    in.byTemperature = false;
    in.t0 = 6.12345;
    in.V = 2.5;
    const double pmax1 = std::round(0.22 * 25 * 6.12345 * 1.2 * 1.15 * std::sqrt(2.5) * 100) / 100; // 73.49
    ASSERT_NE(pmax1, std::round(0.22 * 25 * 6.123 * 1.2 * 1.15 * std::sqrt(2.5) * 100) / 100);
    for (const int digits : {3, 2}) {
        const TMubanLateralResult r = MubanLateralPressure(in, digits, -1);
        EXPECT_EQ(r.t0, 6.12345);
        EXPECT_NEAR(r.Pmax1, pmax1, 1e-9);
    }
    const QStringList d = MubanLateralDocument(in);
    EXPECT_TRUE(d.contains(QStringLiteral("新浇混凝土的初凝时间T0=6.12345  (h)")));
    EXPECT_TRUE(d.contains(QStringLiteral("Pmax1:=0.22×r×t0×K1×K2×sqrt(v)=0.22×25×6.12345×1.2×1.15×Sqrt(2.5)=") +
                           FloatToStr(pmax1) + QStringLiteral("  (kN/m2)")));
}

TEST(FormworkLoads, FiguresBeyondAnyRealLoadAreRefusedNamingTheField)
{
    const QString tail = QStringLiteral("，计算结果超出合理范围，数据有误，操作失败");
    const auto lateral = [](auto set) {
        return [set] {
            TMubanLateralInput in;
            set(in);
            MubanLateralDocument(in);
        };
    };
    struct Case
    {
        std::function<void()> run;
        QString fault;
    } cases[] = {
        {lateral([](TMubanLateralInput& in) { in.H = 1e308; }), QStringLiteral("计算区域宽度或高度过大")},
        {lateral([](TMubanLateralInput& in) { in.H = 1e14; }), QStringLiteral("计算区域宽度或高度过大")},
        {lateral([](TMubanLateralInput& in) { in.gamma = 1e308; }), QStringLiteral("新浇筑钢筋混凝土过大")},
        {lateral([](TMubanLateralInput& in) {
             in.byTemperature = false;
             in.t0 = 1e300;
         }),
         QStringLiteral("初凝固时间过大")},
        {lateral([](TMubanLateralInput& in) { in.T = 1e-300; }), QStringLiteral("混凝土入模温度过小")},
        {lateral([](TMubanLateralInput& in) { in.u2 = 1e300; }), QStringLiteral("振捣混凝土侧压力组合系数过大")},
        {[] { MubanLargeFormworkLoad(50, 1.2, 4, 1.4, 1e308); }, QStringLiteral("计算区域宽度或高度过大")},
        {[] { MubanLargeFormworkDocument(1e300, 1.2, 4, 1.4, 1, true); }, QStringLiteral("混凝土最大侧压力过大")},
        {[] {
             TMubanVerticalInput in;
             in.w = QStringLiteral("1e308");
             MubanVerticalDocument(in);
         },
         QStringLiteral("计算区域宽过大")},
        {[] {
             TMubanVerticalInput in;
             in.Q6 = QStringLiteral("1e300");
             in.k6 = QStringLiteral("1");
             MubanVerticalLoad(in);
         },
         QStringLiteral("其它荷载过大")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThrownMessage(c.run), c.fault + tail);
    // A large but real load passes.
    TMubanLateralInput in;
    in.H = 1000;
    EXPECT_NO_THROW(MubanLateralPressure(in, 2, 2));
}

namespace {

// Pressure of the worked diagram at height y above its bottom: the closed
// forms of fresh concrete (γ 25, t0 6, K1 1.2, K2 1.15, V 2.5, T 20; u1 1.2,
// u2 1.4, F 4) on a face H high: F1 = 0.22·γ·t0·K1·K2·√V, h = 1.53 +
// 3.8·V/T, F2 = K1·γ·h, Pmax = u1·min(F1, F2) + u2·F, constant up to H − h,
// then straight down to 0 at the top.
struct TWorkedDiagram
{
    double H;
    double F1 = std::round(0.22 * 25 * 6 * 1.2 * 1.15 * std::sqrt(2.5) * 100) / 100;
    double h = 1.53 + 3.8 * 2.5 / 20;
    double F2 = std::round(1.2 * 25 * h * 100) / 100;
    double Pmax = 1.2 * std::min(F1, F2) + 1.4 * 4;
    double at(double y) const { return y < 0 || y > H ? 0 : y <= H - h ? Pmax : Pmax * (H - y) / h; }
};

TOLines WorkedDiagram(double H, bool right)
{
    TLine face = WorkedSidePressureFace(H, right);
    TOLines d;
    CreateConcreteSidePressureOlines(face, d);
    return d;
}

struct TForceMoment
{
    double force = 0, moment = 0;
};

// Reference: the pressure integrated numerically over the element's span
// [s0, s1] along the face (s from the bottom), the moment about s0.
TForceMoment IntegratedPressure(const TWorkedDiagram& p, double s0, double s1)
{
    TForceMoment r;
    const int steps = 20000;
    const double L = std::abs(s1 - s0);
    for (int j = 0; j < steps; ++j) {
        const double x = (j + 0.5) / steps * L;
        const double dq = p.at(s0 + (s1 > s0 ? x : -x)) * L / steps;
        r.force += dq;
        r.moment += dq * x;
    }
    return r;
}

// The solver's reading of the loads on element k: the pieces' resultant and
// their moment about the element's start, each piece over its own span.
TForceMoment SolverElementLoad(const TEleLoadTable& t, int k)
{
    TForceMoment r;
    for (qsizetype i = 1; i < t.Loadxx.size(); ++i) {
        if (t.Loadxx[i][1] != k)
            continue;
        EXPECT_EQ(t.Loadxx[i][2], 2); // normal to the element, no axial part
        const double q1 = t.dff[i][1], q2 = t.dff[i][2], a = t.dff[i][3], c = t.dff[i][4];
        r.force += (q1 + q2) / 2 * c;
        r.moment += q1 * (c * c / 2 + a * c) + (q2 - q1) * (c * c / 3 + a * c / 2);
    }
    return r;
}

} // namespace

// Each element along the face carries the diagram's pressure: the solver's
// reading of the loads on each element, summed, gives the force and the
// moment about the element's start that the pressure integrated over the
// element's span gives.
TEST(FormworkLoads, ElementLoadsFollowTheDiagramAlongTheFace)
{
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "diagram on the right" : "diagram on the left");
        const TWorkedDiagram p{5};
        ASSERT_NEAR(p.Pmax, 77.78, 1e-9);
        const TOLines d = WorkedDiagram(5, right);
        // Along the face: within the constant part, across the shoulder
        // (2.995), up to the top, one drawn downward, one running past the
        // top, one above it; and one across the face.
        const std::pair<TUserDefPoint, TUserDefPoint> ends[] = {{{0, 0.5}, {0, 2.5}}, {{0, 2.5}, {0, 4.5}},
                                                                {{0, 4.7}, {0, 4.5}}, {{0, 4.7}, {0, 5.6}},
                                                                {{0, 5.6}, {0, 7}},   {{0, 1}, {1, 1}}};
        TOLines ele{TLine()};
        for (const auto& [a, b] : ends) {
            ele.append(GetLineFromTwoPoint(a, b));
            ele.last().LineGroupTag = int(ele.size()) - 1;
        }
        const TOLinesSet loads = MubanElementLoads(d, ele, 0.3, 0.05);
        // One piece each, two across the shoulder, none above the top and none across.
        ASSERT_EQ(loads.size(), 1 + 5);
        for (qsizetype i = 1; i < loads.size(); ++i) {
            EXPECT_EQ(loads[i][1].LineGroupUseType, kDistributedLoadKind);
            EXPECT_EQ(loads[i][1].LineColor, 255);
        }
        const TEleLoadTable t = GetEleLoadCalculationData(ele, loads, {TLine()});
        for (qsizetype k = 1; k < ele.size(); ++k) {
            SCOPED_TRACE(k);
            const double y0 = GetLineStartPoint(ele[k]).Y, y1 = GetLineEndPoint(ele[k]).Y;
            const TForceMoment ref = IntegratedPressure(p, y0, y1), got = SolverElementLoad(t, int(k));
            // The diagram on the left pushes towards +X: for an element
            // running up that is the negative local normal.
            const double sign = (right == (y1 > y0)) ? 1 : -1;
            EXPECT_NEAR(got.force, sign * ref.force, 1e-4);
            EXPECT_NEAR(got.moment, sign * ref.moment, 1e-4);
        }
        // The element across the shoulder: 77.78 up to it, then down to
        // 77.78 · 0.5 / 2.005 = 19.40 at its end.
        const TDistributedLoadOnEle up = GetDistributedLoadOnEle(loads[2], ele),
                                    down = GetDistributedLoadOnEle(loads[3], ele);
        ASSERT_TRUE(up.found && down.found);
        EXPECT_NEAR(std::abs(up.q1), 77.78, 1e-9);
        EXPECT_NEAR(std::abs(up.q2), 77.78, 1e-9);
        EXPECT_NEAR(up.c, 5 - p.h - 2.5, 1e-9);
        EXPECT_NEAR(std::abs(down.q2), 77.78 * 0.5 / 2.005, 1e-7); // kept to 8 decimals
        EXPECT_NEAR(std::round(std::abs(down.q2) * 100) / 100, 19.40, 1e-12);
        // Arrows as long as the diagram is wide there (1 at Pmax), on its side.
        const TLine arrow = loads[1][2];
        EXPECT_NEAR(GetLineLength(arrow), 1, 1e-9);
        EXPECT_NEAR(GetLineStartPoint(arrow).X, right ? 1 : -1, 1e-9);
        EXPECT_NEAR(GetLineValue(arrow, QStringLiteral("arrowSize=")), 0.05, 1e-12);
        EXPECT_EQ(loads[1].size(), 1 + 1 + 8); // 2 / 0.3 → 6, plus 1: 7 intervals
    }
    // The triangle: a 1.5 m face within the effective head falls from Pmax at
    // its bottom to 0 at its top.
    const TOLines tri = WorkedDiagram(1.5, false);
    const TOLinesSet loads = MubanElementLoads(tri, {TLine(), GetLineFromTwoPoint({0, 0}, {0, 0.75})}, 8, 0.1);
    ASSERT_EQ(loads.size(), 2);
    EXPECT_NEAR(GetLineValue(loads[1][1], QStringLiteral("q1=")), 77.78, 1e-9);
    EXPECT_NEAR(GetLineValue(loads[1][1], QStringLiteral("q2=")), 77.78 / 2, 1e-9);
    EXPECT_EQ(loads[1].size(), 1 + 1 + 4); // shorter than a step: still 3 intervals
}

// A sloped face, and one leaning the other way turned about its foot: the
// elements that end at the diagram's top carry the falling pressure over
// their whole length down to 0 there, as every other element carries its
// part of the diagram.
TEST(FormworkLoads, ElementLoadsOnSlopedAndTurnedFormsReachTheTop)
{
    struct Case
    {
        const char* name;
        double lean; // horizontal offset of the top per 5 m of height
        bool right;
        double turn; // radians, about the foot
        int elements;
        bool topDown; // the top element drawn from A downward
    } cases[] = {{"1:20", 0.25, true, 0, 7, false},
                 {"1:20 the other way, turned -60°", -0.25, false, -std::numbers::pi / 3, 7, true},
                 {"1:20, five elements", 0.25, false, 0, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TUserDefPoint b{0, 0}, a{c.lean, 5};
        TLine face = WorkedSidePressureFace(5, c.right);
        face = SetLineEnds(face, a, b);
        TOLines d;
        CreateConcreteSidePressureOlines(face, d);
        const auto turned = [&](const TLine& l) {
            TLine r = RotateLineAroundPoint(b, l, c.turn);
            CopyLineAttributes(r, l);
            return r;
        };
        for (qsizetype i = 1; i < d.size(); ++i)
            d[i] = turned(d[i]);
        // The face cut into equal elements from B up to A itself, drawn up
        // and down in turn.
        const auto down = [&](int k) { return (c.elements - k) % 2 == (c.topDown ? 1 : 0); };
        TOLines ele{TLine()};
        for (int k = 0; k < c.elements; ++k) {
            const TUserDefPoint p = b + (a - b) * (double(k) / c.elements);
            const TUserDefPoint q = k + 1 == c.elements ? a : b + (a - b) * (double(k + 1) / c.elements);
            ele.append(turned(down(k) ? GetLineFromTwoPoint(q, p) : GetLineFromTwoPoint(p, q)));
            ele.last().LineGroupTag = k + 1;
        }
        const double H = std::hypot(c.lean, 5.0);
        const TWorkedDiagram p{H};
        const TOLinesSet loads = MubanElementLoads(d, ele, 0.3, 0.05);
        const TEleLoadTable t = GetEleLoadCalculationData(ele, loads, {TLine()});
        for (int k = 1; k <= c.elements; ++k) {
            SCOPED_TRACE(k);
            double s0 = H * (k - 1) / c.elements, s1 = H * k / c.elements;
            if (down(k - 1))
                std::swap(s0, s1);
            const TForceMoment ref = IntegratedPressure(p, s0, s1), got = SolverElementLoad(t, k);
            ASSERT_GT(ref.force, 1);
            EXPECT_NEAR(std::abs(got.force), ref.force, 1e-4);
            EXPECT_NEAR(got.moment * (got.force < 0 ? -1 : 1), ref.moment, 1e-4);
        }
        // The top element's last piece falls to exactly 0 at A, marked so.
        const TOLines& top = loads.last();
        EXPECT_EQ(GetLineValue(top[1], c.topDown ? QStringLiteral("q1=") : QStringLiteral("q2=")), 0);
        EXPECT_EQ(GetLineValue(top[1], QStringLiteral("TYP=")), c.topDown ? 1 : 2);
    }
}
