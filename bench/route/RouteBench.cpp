// Chainage-to-coordinate queries and point inversions on routes of 50 and 500
// elements (straights, clothoids and arcs, turning left and right in turn):
// as stake lines, and as the numeric queries that build none.
#include "alignment/CenterLineCalculate.h"

#include "records/PropertyText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

TLine Line(const TUserDefPoint& a, const TUserDefPoint& b)
{
    TLine l;
    l.ControlValue = 1;
    l.LineGroupUseType = 1605;
    l.SetPoint(0, a);
    l.SetPoint(1, b);
    return l;
}

TUserDefPoint Meet(const TUserDefPoint& p, double a, const TUserDefPoint& q, double b)
{
    const double ux = std::sin(a), uy = std::cos(a), vx = std::sin(b), vy = std::cos(b);
    const double t = ((q.X - p.X) * vy - (q.Y - p.Y) * vx) / (ux * vy - uy * vx);
    return {p.X + t * ux, p.Y + t * uy};
}

// 4 × groups + tail elements.
TOLines MakeRoute(int groups, int tail, double& length)
{
    TOLines o{TLine()};
    TUserDefPoint p{500000, 3000000};
    double a = 0.3;
    length = 0;
    const double R = 400, Ls = 70, Lc = 90;
    auto key = [](TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); };
    auto straight = [&](double len) {
        const TUserDefPoint e{p.X + len * std::sin(a), p.Y + len * std::cos(a)};
        TLine l = Line(p, e);
        key(l, "tcType=", 49);
        key(l, "segCount=", 1);
        o.append(l);
        p = e;
        length += len;
    };
    auto clothoid = [&](int isLeft, bool out) {
        TUserDefPoint e;
        const double r1 = out ? R : 1e30, r2 = out ? 1e30 : R;
        TCenterLineCalculate::GetEleLenDisPoint(p, isLeft, 40, a, r1, r2, Ls, Ls, e);
        const double b = TCenterLineCalculate::GetEleTangentAngle(isLeft, a, r1, r2, Ls, Ls);
        const TUserDefPoint jd = Meet(p, a, e, b);
        TLine l = Line(p, e);
        key(l, "tcType=", 51);
        key(l, "segCount=", 1);
        key(l, "R=", R);
        key(l, "ls=", Ls);
        key(l, "reverse=", out ? 1 : 0);
        key(l, "ROT=", isLeft);
        key(l, "jdx=", jd.X);
        key(l, "jdy=", jd.Y);
        o.append(l);
        p = e;
        a = b;
        length += Ls;
    };
    auto arc = [&](int isLeft) {
        TUserDefPoint e;
        TCenterLineCalculate::GetEleLenDisPoint(p, isLeft, 40, a, R, R, Lc, Lc, e);
        TLine l = Line(p, e);
        l.po = {p.X + R * std::sin(a + isLeft * M_PI / 2), p.Y + R * std::cos(a + isLeft * M_PI / 2)};
        l.r = -isLeft * R;
        key(l, "tcType=", 50);
        key(l, "segCount=", 1);
        o.append(l);
        a = TCenterLineCalculate::GetEleTangentAngle(isLeft, a, R, R, Lc, Lc);
        p = e;
        length += Lc;
    };
    for (int k = 0; k < groups; ++k) {
        const int side = k % 2 ? -1 : 1;
        straight(120);
        clothoid(side, false);
        arc(side);
        clothoid(side, true);
    }
    const double tails[] = {120, 80, 100, 60};
    for (int k = 0; k < tail; ++k)
        straight(tails[k % 4]);
    return o;
}

struct Route
{
    TCenterLineCalculate calc;
    double length = 0;
    std::vector<double> positions;
    std::vector<TUserDefPoint> points;

    explicit Route(int elements)
    {
        calc.GetFromCs1605Olines(elements == 50 ? MakeRoute(12, 2, length) : MakeRoute(124, 4, length));
        for (int i = 0; i < 100000; ++i) {
            const double d = length * (i + 0.5) / 100000;
            positions.push_back(d);
            const TLine s = calc.GetStakeLine(d, (i % 2 ? 1 : -1) * 7.5, M_PI / 2);
            points.push_back(s.ExtractPoint(0));
        }
    }
};

const Route& TheRoute(int elements)
{
    static const Route fifty(50), fiveHundred(500);
    return elements == 50 ? fifty : fiveHundred;
}

// 100,000 positions along the route, each a stake line.
void BM_ChainageToCoordinate(benchmark::State& state)
{
    const Route& r = TheRoute(int(state.range(0)));
    for (auto _ : state) {
        for (double d : r.positions)
            benchmark::DoNotOptimize(r.calc.GetStakeLine(d, 0, 0));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(r.positions.size()));
}

// The same positions as point and heading.
void BM_PointAtLenDis(benchmark::State& state)
{
    const Route& r = TheRoute(int(state.range(0)));
    for (auto _ : state) {
        for (double d : r.positions) {
            TUserDefPoint p;
            double heading;
            benchmark::DoNotOptimize(r.calc.GetPointAtLenDis(d, p, heading));
            benchmark::DoNotOptimize(p);
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(r.positions.size()));
}

// 100,000 points 7.5 m off the route, each a stake line.
void BM_PointInversion(benchmark::State& state)
{
    const Route& r = TheRoute(int(state.range(0)));
    for (auto _ : state) {
        for (const TUserDefPoint& p : r.points)
            benchmark::DoNotOptimize(r.calc.GetStakeLineOfPoint(p));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(r.points.size()));
}

// The same points as position and offset.
void BM_StationOfPoint(benchmark::State& state)
{
    const Route& r = TheRoute(int(state.range(0)));
    for (auto _ : state) {
        for (const TUserDefPoint& p : r.points) {
            TRouteStation st;
            benchmark::DoNotOptimize(r.calc.GetStationOfPoint(p, st));
            benchmark::DoNotOptimize(st);
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(r.points.size()));
}

} // namespace

BENCHMARK(BM_ChainageToCoordinate)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointAtLenDis)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointInversion)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StationOfPoint)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
