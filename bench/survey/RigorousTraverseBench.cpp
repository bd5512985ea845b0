#include "traverse/RigorousTraverse.h"

#include "records/NumberText.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A connecting traverse of n stations winding east in sides of 180 to 220 m,
// its angles and sides taken from the true stations with small deterministic
// errors (a few seconds, a few millimetres), oriented by azimuths.
TRigorousTraverseInput WindingTraverse(int n)
{
    const double pi = std::acos(-1.0);
    std::vector<double> X(n), Y(n), az(n + 1);
    az[0] = 80; // A -> B
    X[0] = 3000000, Y[0] = 500000;
    for (int j = 1; j < n; ++j) {
        az[j] = 90 + 25 * std::sin(j * 0.37);
        const double s = 200 + 20 * std::sin(j * 1.3);
        X[j] = X[j - 1] + s * std::cos(az[j] * pi / 180);
        Y[j] = Y[j - 1] + s * std::sin(az[j] * pi / 180);
    }
    az[n] = 95; // C -> D
    TRigorousTraverseInput in;
    const auto angleText = [](double deg) {
        const double sec = std::round(deg * 3600 * 10) / 10;
        const int d = int(sec / 3600), m = int((sec - d * 3600) / 60);
        return QStringLiteral("%1,%2,%3").arg(d).arg(m).arg(FloatToStr(sec - d * 3600 - m * 60));
    };
    for (int i = 0; i < n; ++i) {
        in.names << QStringLiteral("P%1").arg(i + 1);
        // Left angle at station i from the side arriving to the side leaving.
        double beta = std::fmod(az[i + 1] - (az[i] + 180) + 720, 360.0) + 3 * std::sin(i * 2.1) / 3600;
        in.angles << angleText(beta);
        const double s = i + 1 < n ? std::hypot(X[i + 1] - X[i], Y[i + 1] - Y[i]) + 0.004 * std::cos(i * 0.9) : 0;
        in.sides << (i + 1 < n ? FloatToStr(std::round(s * 1000) / 1000) : QString());
    }
    in.Edit1 = angleText(az[0]), in.Edit3 = angleText(az[n]);
    in.BX = FloatToStr(X[0]), in.BY = FloatToStr(Y[0]);
    in.CX = FloatToStr(std::round(X[n - 1] * 1000) / 1000), in.CY = FloatToStr(std::round(Y[n - 1] * 1000) / 1000);
    in.mBeta = QStringLiteral("5"), in.sideA = QStringLiteral("2"), in.sideB = QStringLiteral("2");
    in.sideForm = spLinear;
    return in;
}

} // namespace

// The least-squares adjustment of a 1,000-station connecting traverse and its
// report (unknowns 1996; the normal matrix is banded).
static void RigorousTraverseAdjustment(benchmark::State& state)
{
    const TRigorousTraverseInput in = WindingTraverse(int(state.range(0)));
    for (auto _ : state) {
        const TRigorousTraverseResult r = AdjustRigorousTraverse(in);
        benchmark::DoNotOptimize(r.sigma0);
    }
}
BENCHMARK(RigorousTraverseAdjustment)->Arg(1000)->Unit(benchmark::kMillisecond);

static void RigorousTraverseReportOf1000(benchmark::State& state)
{
    const TRigorousTraverseInput in = WindingTraverse(1000);
    const TRigorousTraverseResult r = AdjustRigorousTraverse(in);
    for (auto _ : state) {
        const QStringList lines = RigorousTraverseReport(in, r);
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(RigorousTraverseReportOf1000)->Unit(benchmark::kMillisecond);
