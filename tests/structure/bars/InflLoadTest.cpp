// Vehicle trains on influence lines: the vehicle tables entry by entry, the
// worst position of one vehicle on a simple span against the closed-form
// maximum moment, light-vehicle columns, jumps, and every class at every
// position near the ends of the grid.
#include "bars/InflLoad.h"
#include "bars/InflObject.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Line
{
    QList<double> x{0.0};
    QList<QList<double>> v{QList<double>(7, 0.0)};
    int n() const { return int(x.size()) - 2; }
};

// Points (x, ordinate of component 1).
Line MakeLine(std::initializer_list<std::pair<double, double>> pts)
{
    Line l;
    for (const auto& [x, y] : pts) {
        l.x.append(x);
        QList<double> row(7, 0.0);
        row[1] = y;
        l.v.append(row);
    }
    return l;
}

// Moment influence line of section a on a simple span L.
Line SpanMoment(double L, double a) { return MakeLine({{0, 0}, {a, a * (L - a) / L}, {L, 0}}); }

double Ordinate(const Line& l, double x)
{
    double best = 0;
    bool at = false;
    for (int k = 1; k <= l.n() + 1; ++k)
        if (std::abs(l.x[k] - x) < 1e-9) {
            best = at ? std::max(best, l.v[k][1]) : l.v[k][1];
            at = true;
        }
    if (at)
        return best;
    for (int k = 1; k <= l.n(); ++k)
        if (l.x[k] < x && x < l.x[k + 1])
            return l.v[k][1] + (x - l.x[k]) / (l.x[k + 1] - l.x[k]) * (l.v[k + 1][1] - l.v[k][1]);
    return 0;
}

struct Vehicle
{
    int cls;
    QList<double> loads;
    QList<double> spacing; // metres
    double lightMax, lightMin;
    int leftDis, rightDis;
};

// The classes as the bridge codes define them (kN, m).
const Vehicle kVehicles[] = {
    {1, {100, 50}, {4.0}, 70, 30, 45, 95},
    {2, {130, 70}, {4.0}, 100, 50, 45, 95},
    {3, {120, 120, 60}, {1.4, 4.0}, 130, 70, 70, 102},
    {4, {140, 140, 120, 120, 30}, {1.4, 7.0, 1.4, 3.0}, 130, 70, 70, 114},
    {7, {100, 100, 100, 100, 100}, {1.2, 1.0, 1.0, 1.2}, 0, 0, 0, 0},
    {8, {200, 200, 200, 200}, {1.2, 4.0, 1.2}, 0, 0, 0, 0},
    {9, {250, 250, 250, 250}, {1.2, 4.0, 1.2}, 0, 0, 0, 0},
    {10, {300, 300, 300, 300}, {1.2, 4.0, 1.2}, 0, 0, 0, 0},
};

TinflLoad Loaded(const Line& l, int cls)
{
    TinflLoad t;
    t.influnceLineLoadInitia(l.x, l.v, l.n(), cls);
    t.ldDatas = t.OneVariableInflenceLoad(1);
    return t;
}

// Sum of axle load times ordinate of the vehicles a result names.
double TrainValue(const Line& l, const Vehicle& v, const TinflResult& r, double sign)
{
    const int d = r.carDirection[0];
    double x = r.HeavyCarX[0], sum = 0;
    for (qsizetype k = 0; k < v.loads.size(); ++k) {
        if (k > 0)
            x += d * v.spacing[k - 1];
        sum += v.loads[k] * sign * Ordinate(l, x);
    }
    for (double lx : r.LightCarX[1].mid(1))
        if (lx > kNoLightCar + 0.1)
            sum += v.lightMax * sign * Ordinate(l, lx) + v.lightMin * sign * Ordinate(l, lx + d * 4.0);
    return sum;
}

} // namespace

TEST(InflLoadTest, VehicleTablesEntryByEntry)
{
    for (const Vehicle& v : kVehicles) {
        SCOPED_TRACE(v.cls);
        TinflLoad t;
        t.ldType = v.cls;
        std::array<double, 5> p;
        t.GetHeavyCarAxleLoad(p);
        std::array<int, 4> s;
        t.GetHeavyCarAxleLoadDis(s);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(p[k], k < v.loads.size() ? v.loads[k] : 0.0) << k;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(s[k], k < v.spacing.size() ? int(std::lround(v.spacing[k] / 0.2)) : 0) << k;
        double pMax, pMin;
        t.GetLightCarAxleLoad(pMax, pMin);
        EXPECT_EQ(pMax, v.lightMax);
        EXPECT_EQ(pMin, v.lightMin);
        int left, right;
        t.GetLeftAndRightDis(left, right);
        EXPECT_EQ(left, v.leftDis);
        EXPECT_EQ(right, v.rightDis);
        // The drawn vehicle is the loaded one.
        const TVehicleDiagramRow* d = VehicleDiagramRow(v.cls);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->heavyAxles, v.loads.size());
        for (qsizetype k = 0; k < v.loads.size(); ++k)
            EXPECT_EQ(d->heavyLoads[k], v.loads[k]);
        for (qsizetype k = 0; k < v.spacing.size(); ++k)
            EXPECT_DOUBLE_EQ(d->heavySpacing[k], v.spacing[k]);
        EXPECT_EQ(d->lightAxles, v.lightMax > 0 ? 2 : 0);
    }
    for (int cls : {0, 5, 6, 11, -1}) {
        TinflLoad t;
        t.ldType = cls;
        std::array<double, 5> p;
        t.GetHeavyCarAxleLoad(p);
        double pMax, pMin;
        t.GetLightCarAxleLoad(pMax, pMin);
        EXPECT_EQ(p[0] + pMax + pMin, 0) << cls;
        EXPECT_EQ(VehicleDiagramRow(cls), nullptr) << cls;
    }
    // The crawler is loaded whole: 500 kN.
    TinflLoad crawler;
    crawler.ldType = 7;
    std::array<double, 5> p;
    crawler.GetHeavyCarAxleLoad(p);
    EXPECT_EQ(p[0] + p[1] + p[2] + p[3] + p[4], 500);
}

TEST(InflLoadTest, ApexLoadingOfAShortSpan)
{
    const Line l = MakeLine({{0, 0}, {5, 1}, {10, 0}});
    TinflLoad t = Loaded(l, 1);
    EXPECT_EQ(t.ndCount, 90);
    EXPECT_EQ(t.lightCarNumberMax, 102);
    const TldData& pa = t.ldDatas.paData;
    EXPECT_DOUBLE_EQ(pa.maxV, 110);
    EXPECT_DOUBLE_EQ(pa.heavyCarPosX, 5.0);
    EXPECT_EQ(pa.ldDirection, 1);
    const TinflResult r = t.GetInflResult(pa, 1);
    ASSERT_EQ(r.LightCarX.size(), 7);
    ASSERT_EQ(r.LightCarX[1].size(), 103);
    for (int i = 1; i <= 102; ++i)
        EXPECT_EQ(r.LightCarX[1][i], kNoLightCar);
    EXPECT_EQ(r.maxV[0][0], 110);
    // A line positive everywhere has no negative area: the best is 0, with
    // the vehicle off the line at the first node.
    EXPECT_DOUBLE_EQ(t.ldDatas.naData.maxV, 0);
    EXPECT_DOUBLE_EQ(t.ldDatas.naData.heavyCarPosX, -4);
    // All zero ordinates: 0 on both areas.
    const TinflLoad z = Loaded(MakeLine({{0, 0}, {10, 0}}), 3);
    EXPECT_EQ(z.ldDatas.paData.maxV, 0);
    EXPECT_EQ(z.ldDatas.naData.maxV, 0);
}

TEST(InflLoadTest, GridOfALineOffTheStepKeepsTheCallersLine)
{
    const Line l = MakeLine({{0, 0}, {5, 1}, {10.05, 0.5}});
    TinflLoad t;
    t.influnceLineLoadInitia(l.x, l.v, l.n(), 8);
    EXPECT_EQ(t.ndCount, 51 + 40);
    EXPECT_DOUBLE_EQ(t.inflL, 10.05);
    EXPECT_DOUBLE_EQ(t.inflX[3], 10.05);
    EXPECT_DOUBLE_EQ(l.x[3], 10.05);
    // The end ordinate counts where it stands, not stretched to 10.2.
    EXPECT_DOUBLE_EQ(t.GetInflValueAt(10.05, 1), 0.5);
    EXPECT_DOUBLE_EQ(t.GetInflValueAt(10.1, 1), 0);
}

// The worst position of one vehicle on a simple span gives the absolute
// maximum moment: the critical axle over the section at L/2 + e/2, with e the
// distance from the resultant; M = R (L/2 + e/2)^2 / L - moment of the axles
// ahead of it. The section lies off the 0.2-m grid.
TEST(InflLoadTest, SingleVehicleOnASimpleSpanGivesTheClosedFormMaximumMoment)
{
    struct Case
    {
        int cls;
        double L;
        double e;        // resultant to critical axle
        double critical; // critical axle's offset
        double aheadMoment;
    };
    // 挂车-80/100/120: axles at 0, 1.2, 5.2, 6.4; resultant at 3.2; axle 3
    // (5.2) critical, e = 2, axles ahead at 5.2 and 4.0 from it.
    const Case cases[] = {{8, 20.5, 2.0, 5.2, 200 * 5.2 + 200 * 4.0},
                          {9, 31.3, 2.0, 5.2, 250 * 5.2 + 250 * 4.0},
                          {10, 17.9, 2.0, 5.2, 300 * 5.2 + 300 * 4.0},
                          // 履带-50: five 100 kN at 0, 1.2, 2.2, 3.2, 4.4: the middle axle over midspan.
                          {7, 12.7, 0.0, 2.2, 100 * 2.2 + 100 * 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        double R = 0;
        for (const Vehicle& v : kVehicles)
            if (v.cls == c.cls)
                for (double p : v.loads)
                    R += p;
        const double xc = c.L / 2 + c.e / 2;
        const double expected = R * xc * xc / c.L - c.aheadMoment;
        const TinflLoad t = Loaded(SpanMoment(c.L, xc), c.cls);
        EXPECT_NEAR(t.ldDatas.paData.maxV, expected, 1e-9 * expected);
        EXPECT_NEAR(t.ldDatas.paData.heavyCarPosX, xc - c.critical, 1e-9);
        EXPECT_EQ(t.ldDatas.paData.ldDirection, 1);
    }
}

// A line given as cubics between its points (ordinates and slopes at the
// ends) is loaded as those cubics: y = x·(L − x)·(L + x)/L over one interval
// of L = 20.1 with 0 at both ends, so that the straight line would give
// nothing; the best place of the train lies on no grid node and puts no axle
// on a point of the line. Expected by a scan of the train's total in steps
// of 0.1 mm.
TEST(InflLoadTest, AnIntervalWithSlopesIsLoadedAsItsCubic)
{
    const double L = 20.1;
    const auto y = [L](double x) { return x <= 0 || x >= L ? 0.0 : x * (L - x) * (L + x) / L; };
    const Line line = MakeLine({{0, 0}, {L, 0}});
    for (const int cls : {7, 8}) {
        SCOPED_TRACE(cls);
        const Vehicle* v = nullptr;
        for (const Vehicle& c : kVehicles)
            if (c.cls == cls)
                v = &c;
        ASSERT_NE(v, nullptr);
        double best = 0, bestX = 0;
        for (double x = -8; x <= L; x += 1e-4) {
            double total = 0, at = x;
            for (qsizetype k = 0; k < v->loads.size(); ++k) {
                at += k > 0 ? v->spacing[k - 1] : 0.0;
                total += v->loads[k] * y(at);
            }
            if (total > best) {
                best = total;
                bestX = x;
            }
        }
        TinflLoad t;
        t.influnceLineLoadInitia(line.x, line.v, line.n(), cls);
        t.SetIntervalSlopes(1, {0.0, L}, {0.0, -2 * L});
        t.ldDatas = t.OneVariableInflenceLoad(1);
        EXPECT_NEAR(t.ldDatas.paData.maxV, best, 1e-7 * best);
        EXPECT_NEAR(t.ldDatas.paData.heavyCarPosX, bestX, 1e-3);
        // The straight line between the two points holds nothing.
        EXPECT_EQ(Loaded(line, cls).ldDatas.paData.maxV, 0);
    }
}

TEST(InflLoadTest, LightVehiclesStandClearOfTheHeavyOneAndAddUp)
{
    // Mid-span moment of a 40 m span (ordinate 10 at 20 m), 汽车-10: the
    // heavy vehicle at the apex (1400), a light one ahead at 11 m (610) and
    // one behind at 39 m (35).
    const Line span = SpanMoment(40, 20);
    TinflLoad t = Loaded(span, 1);
    const TldData& pa = t.ldDatas.paData;
    EXPECT_NEAR(pa.maxV, 2045, 1e-9);
    EXPECT_NEAR(pa.heavyCarPosX, 20, 1e-9);
    const TinflResult r = t.GetInflResult(pa, 1);
    EXPECT_NEAR(r.LightCarX[1][1], 11, 1e-9);
    EXPECT_NEAR(r.LightCarX[1][2], 39, 1e-9);
    EXPECT_EQ(r.LightCarX[1][3], kNoLightCar);

    // Two spans with a negative area, every motor class: the named vehicles
    // give the total, light vehicles stay 19 m apart and clear of the gaps.
    const Line twoSpans = MakeLine({{0, 0}, {12, 6}, {30, 0}, {45, -4}, {60, 0}, {90, 0}});
    for (const Vehicle& v : kVehicles) {
        if (v.lightMax == 0)
            continue;
        TinflLoad u = Loaded(twoSpans, v.cls);
        for (bool positive : {true, false}) {
            SCOPED_TRACE(testing::Message() << v.cls << (positive ? " +" : " -"));
            const TldData& d = positive ? u.ldDatas.paData : u.ldDatas.naData;
            const TinflResult res = u.GetInflResult(d, 1);
            EXPECT_NEAR(TrainValue(twoSpans, v, res, positive ? 1 : -1), d.maxV, 1e-6);
            QList<double> lights;
            for (double x : res.LightCarX[1].mid(1))
                if (x > kNoLightCar + 0.1)
                    lights.append(x);
            std::sort(lights.begin(), lights.end());
            for (qsizetype i = 1; i < lights.size(); ++i)
                EXPECT_GE(lights[i] - lights[i - 1], 19 - 1e-9);
            for (double x : lights) {
                const double rel = d.ldDirection * (x - d.heavyCarPosX);
                EXPECT_TRUE(rel <= -v.leftDis * 0.2 + 1e-9 || rel >= v.rightDis * 0.2 - 1e-9) << x;
            }
        }
    }
}

TEST(InflLoadTest, JumpsAndBackwardPositions)
{
    // Shear at 8 m of a 20 m span: +0.6 just after, -0.4 just before.
    const Line shear = MakeLine({{0, 0}, {8, -0.4}, {8, 0.6}, {20, 0}});
    TinflLoad t;
    t.influnceLineLoadInitia(shear.x, shear.v, shear.n(), 8);
    EXPECT_DOUBLE_EQ(t.GetInflValueAt(8, 1), 0.6);
    t.isPositiveLoad = false;
    EXPECT_DOUBLE_EQ(t.GetInflValueAt(8, 1), 0.4);
    t.isPositiveLoad = true;
    t.isForwardLoad = false;
    EXPECT_DOUBLE_EQ(t.GetInflValueAt(12, 1), 0.6);
    // 汽车-20 on it: the heavy vehicle's axles face the jump.
    TinflLoad u = Loaded(shear, 3);
    const Vehicle& v = kVehicles[2];
    const TinflResult r = u.GetInflResult(u.ldDatas.paData, 1);
    EXPECT_NEAR(TrainValue(shear, v, r, 1), u.ldDatas.paData.maxV, 1e-9);
    EXPECT_NEAR(u.ldDatas.paData.heavyCarPosX, 8, 1e-9);
}

TEST(InflLoadTest, EveryClassAtEveryPositionStaysInsideItsTables)
{
    const Line lines[] = {MakeLine({{0, 0}, {0.1, 1}}), MakeLine({{0, 1}, {3, 0}}),
                          // Largest at the far end: the heavy vehicle near the grid's end.
                          MakeLine({{0, 0}, {10.05, 2}}), MakeLine({{0, 0}, {0, 1}, {7, 1}, {7, -1}, {9.9, 0}}),
                          MakeLine({{0, 0}, {12, 6}, {30, 0}, {45, -4}, {60, 0}, {180, 3}})};
    for (const Line& l : lines)
        for (int cls = -1; cls <= 12; ++cls) {
            SCOPED_TRACE(testing::Message() << cls << " L=" << l.x.last());
            TinflLoad t;
            if (cls == 5) {
                t.selfP = {120, 80, 80, 0, 0};
                t.selfX = {3.1, 1.3, 0, 0};
            }
            t.influnceLineLoadInitia(l.x, l.v, l.n(), cls);
            t.ldDatas = t.OneVariableInflenceLoad(1);
            for (const TldData* d : {&t.ldDatas.paData, &t.ldDatas.naData}) {
                EXPECT_TRUE(std::isfinite(d->maxV));
                EXPECT_EQ(d->u1.size(), t.ndCount + 2);
                const TinflResult r = t.GetInflResult(*d, 1);
                EXPECT_EQ(r.LightCarX[1].size(), t.lightCarNumberMax + 1);
            }
            for (int node = -5; node <= t.ndCount + 130; node += 7)
                EXPECT_TRUE(std::isfinite(t.GetNodeInflValue(node, 1) + t.GetlightCarLoadValue(node, 6)));
        }
}

TEST(InflLoadTest, BadLinesAreRefused)
{
    const Line ok = MakeLine({{0, 0}, {5, 1}, {10, 0}});
    TinflLoad t;
    EXPECT_THROW(t.influnceLineLoadInitia(ok.x, ok.v, 0, 1), TarvolaError);
    EXPECT_THROW(t.influnceLineLoadInitia(ok.x, ok.v, 3, 1), TarvolaError);
    EXPECT_THROW(t.influnceLineLoadInitia(MakeLine({{0, 0}, {5, 1}, {4, 0}}).x, ok.v, 2, 1), TarvolaError);
    const Line nan = MakeLine({{0, 0}, {5, NAN}, {6, 0}});
    EXPECT_THROW(t.influnceLineLoadInitia(nan.x, nan.v, 2, 1), TarvolaError);
    EXPECT_THROW(t.influnceLineLoadInitia(MakeLine({{0, 0}, {2e4, 1}}).x, MakeLine({{0, 0}, {2e4, 1}}).v, 1, 1),
                 TarvolaError);
    t.influnceLineLoadInitia(ok.x, ok.v, 2, 1);
    EXPECT_THROW(t.OneVariableInflenceLoad(7), TarvolaError);
}

TEST(InflLoadTest, InfluenceObjectPointsAndVehicleDiagram)
{
    // Three pieces, continuous, then one with a jump at its start.
    auto piece = [](double x1, double x2, double f, double g) {
        TLine l;
        l.SetPoint(0, {x1, 5});
        l.SetPoint(1, {x2, 5});
        l.LineGroupUseType = 1500;
        SetLineValue(l, QStringLiteral("fdIndex="), 3);
        SetLineValue(l, QStringLiteral("f3="), f);
        SetLineValue(l, QStringLiteral("g3="), g);
        return l;
    };
    TOLines o{TLine(), piece(0, 4, 0, 2000), piece(4, 10, 2000, 5000), piece(10, 20, 5000, 0)};
    TInflData d = GetInfluenceLineData(o);
    EXPECT_EQ(d.inflNodeNum, 3);
    EXPECT_EQ(d.inflX, (QList<double>{0, 0, 4, 10, 20}));
    EXPECT_EQ(d.inflV1, (QList<double>{0, 0, 2000, 5000, 0}));
    o.append(piece(20, 25, 1000, 0));
    d = GetInfluenceLineData(o);
    EXPECT_EQ(d.inflNodeNum, 5);
    EXPECT_EQ(d.inflX.mid(4), (QList<double>{20, 20, 25}));

    // 挂车-120 at the worst place: four 300 kN axles drawn 1.2, 4.0, 1.2 apart.
    const TOLines simple{TLine(), piece(0, 10, 0, 5000 * 0.5), piece(10, 20, 5000 * 0.5, 0)};
    const TInflLiveLoad r = GetInfluenceLineLiveLoad(simple, 10, true, 0.5, 2, 0.3);
    ASSERT_EQ(r.diagram.size(), 1 + 5);
    const double X = r.result.HeavyCarX[0];
    const double at[4] = {0, 1.2, 5.2, 6.4};
    for (int k = 0; k < 4; ++k) {
        const TLine& axle = r.diagram[2 + k];
        EXPECT_NEAR(axle.Points[0].X, X + at[k], 1e-9);
        EXPECT_NEAR(axle.Points[0].Y, 5 + 2, 1e-12);
        EXPECT_NEAR(axle.Points[1].Y, 5 + 0.5, 1e-12);
        EXPECT_EQ(GetLineValue(axle, QStringLiteral("w%1=").arg(k + 1)), 300);
        EXPECT_EQ(GetLineValue(axle, QStringLiteral("arrowSize=")), 0.3);
        EXPECT_EQ(axle.LineGroupUseType, 64);
        EXPECT_EQ(axle.LineColor, TColor(0xFF0000));
    }
    // Ordinates per 1000 kN: the extreme is in kN·m.
    EXPECT_NEAR(r.extreme, r.result.maxV[0][0] / 1000, 1e-9);
    EXPECT_TRUE(r.text.startsWith(QStringLiteral("挂车-120 Mi最大值=")));
    // No negative area: nothing.
    EXPECT_EQ(GetInfluenceLineLiveLoad(simple, 10, false, 0.5, 2, 0.3).diagram.size(), 0);
}
