// Reading and writing one property value on lines whose property text is 50
// to 2,000 characters long, with the wanted key last (the longest search).
// Page loads read many values per line; these numbers show what one costs.
#include "records/PropertyText.h"

#include <benchmark/benchmark.h>

namespace {

const QString kKey = QStringLiteral("Target=");

// Numeric text: K1=12.5K2=12.5... then Target=3.25, split at 255 characters
// into lineStr and pageName as stored lines are.
TLine NumericLine(int length)
{
    QString t;
    for (int i = 1; t.size() + 20 < length; ++i)
        t += QStringLiteral("K%1=12.5").arg(i);
    t += kKey + QStringLiteral("3.25");
    TLine line;
    line.lineStr = t.left(kNumericTextLimit);
    line.pageName = t.mid(kNumericTextLimit);
    return line;
}

// Delimited text: <T>K1=<S>12.5<T>K2=<S>12.5<T>... then Target=.
QString DelimitedText(int length)
{
    QString s;
    for (int i = 1; s.size() + 20 < length; ++i)
        Parse(s, QStringLiteral("K%1=").arg(i), QStringLiteral("12.5"));
    Parse(s, kKey, QStringLiteral("3.25"));
    return s;
}

void LengthArgs(benchmark::internal::Benchmark* b)
{
    for (int n : {50, 200, 500, 1000, 2000})
        b->Arg(n);
}

void NumericGet(benchmark::State& state)
{
    const TLine line = NumericLine(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GetLineValue(line, kKey));
}
BENCHMARK(NumericGet)->Apply(LengthArgs);

void NumericSet(benchmark::State& state)
{
    const TLine line = NumericLine(int(state.range(0)));
    double v = 0;
    for (auto _ : state) {
        TLine copy = line;
        SetLineValue(copy, kKey, v += 0.5);
        benchmark::DoNotOptimize(copy.lineStr.constData());
    }
}
BENCHMARK(NumericSet)->Apply(LengthArgs);

void DelimitedGet(benchmark::State& state)
{
    const QString s = DelimitedText(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GetDouble(s, kKey));
}
BENCHMARK(DelimitedGet)->Apply(LengthArgs);

void DelimitedSet(benchmark::State& state)
{
    const QString s = DelimitedText(int(state.range(0)));
    int v = 0;
    for (auto _ : state) {
        QString copy = s;
        Parse(copy, kKey, QString::number(++v));
        benchmark::DoNotOptimize(copy.constData());
    }
}
BENCHMARK(DelimitedSet)->Apply(LengthArgs);

} // namespace
