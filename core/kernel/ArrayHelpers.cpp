#include "ArrayHelpers.h"

#include "kernel/TextHelpers.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

double TextToFloatDef(const QString& text, double def)
{
    double v = 0;
    return TryStrToFloat(text, v) ? v : def;
}

int RoundUpTo50(int n)
{
    int r = n / 50 * 50;
    if (r < n)
        r += 50;
    return r;
}

void PadLeftStr(QString& text, int n)
{
    if (text.size() < n)
        text.prepend(QString(n - text.size(), QLatin1Char(' ')));
}

double SumDoubleArray(const TDoubleArray& a)
{
    double s = 0;
    for (qsizetype i = 1; i < a.size(); ++i)
        s += a[i];
    return s;
}

double MinOfDoubleArray(const TDoubleArray& a)
{
    double m = 1e30;
    for (qsizetype i = 1; i < a.size(); ++i)
        m = std::min(m, a[i]);
    return m;
}

double MaxOfDoubleArray(const TDoubleArray& a)
{
    double m = -1e30;
    for (qsizetype i = 1; i < a.size(); ++i)
        m = std::max(m, a[i]);
    return m;
}

TDoubleArray RemoveValueFromDoubleArray(const TDoubleArray& a, double x)
{
    TDoubleArray out;
    for (qsizetype i = 1; i < a.size(); ++i)
        if (a[i] != x)
            AppendFloatToArray(out, a[i]);
    return out;
}

TDoubleArray SortDoubleArray(const TDoubleArray& a)
{
    TDoubleArray values;
    for (qsizetype i = 1; i < a.size(); ++i)
        if (!std::isnan(a[i]))
            values.append(a[i]);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    if (!values.isEmpty())
        values.prepend(0);
    return values;
}

TDoubleArray GetCumulativeArray(const TDoubleArray& a, double s)
{
    TDoubleArray out(std::max<qsizetype>(a.size(), 1) + 1, 0);
    out[1] = s;
    for (qsizetype i = 1; i < a.size(); ++i)
        out[i + 1] = out[i] + a[i];
    return out;
}

namespace {

// The first point 1..n for which better(candidate, best) holds against all before it.
template <typename Better>
TUserDefPoint ExtremePoint(const TPointsSet& p, Better better)
{
    if (p.size() < 2)
        return {};
    TUserDefPoint best = p[1];
    for (qsizetype i = 2; i < p.size(); ++i)
        if (better(p[i], best))
            best = p[i];
    return best;
}

} // namespace

TUserDefPoint GetTopPointOfPoints(const TPointsSet& p)
{
    return ExtremePoint(p, [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.Y > b.Y; });
}

TUserDefPoint GetBottomPointOfPoints(const TPointsSet& p)
{
    return ExtremePoint(p, [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.Y < b.Y; });
}

TUserDefPoint GetLeftPointOfPoints(const TPointsSet& p)
{
    return ExtremePoint(p, [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.X < b.X; });
}

TUserDefPoint GetRightPointOfPoints(const TPointsSet& p)
{
    return ExtremePoint(p, [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.X > b.X; });
}

void SetPointsCoordinate(TPointsSet& p, const QString& key, double value)
{
    for (qsizetype i = 1; i < p.size(); ++i) {
        if (key == QLatin1String("X="))
            p[i].X = value;
        else if (key == QLatin1String("Y="))
            p[i].Y = value;
    }
}

void SolveQuadraticEquation(double a, double b, double c, double& x1, double& x2)
{
    if (a == 0)
        throw TarvolaError(QStringLiteral("二次项系数为0，无法求解一元二次方程！"));
    const double disc = b * b - 4 * a * c;
    if (!(disc >= 0))
        throw TarvolaError(QStringLiteral("一元二次方程无实数根！"));
    const double r1 = (-b + std::sqrt(disc)) / (2 * a);
    const double r2 = (-b - std::sqrt(disc)) / (2 * a);
    if (!std::isfinite(r1) || !std::isfinite(r2))
        throw TarvolaError(QStringLiteral("一元二次方程的根超出数值范围！"));
    x1 = r1;
    x2 = r2;
}

void AppendStrToArray(const QString& text, QStringList& strings)
{
    if (strings.isEmpty())
        strings.append(QString());
    strings.append(text);
}

void InsertRowIntoStringTable(const QStringList& row, TStringTable& table, int& m, int c, int k)
{
    if (k < 1 || k > m + 1 || c < 0)
        throw EArgumentOutOfRange(QStringLiteral("插入行号超出表格范围"));
    const auto cell = [](const TStringTable& t, int i, int j) { return i < t.size() ? t[i].value(j) : QString(); };
    TStringTable out(m + 2, QStringList(c + 1));
    for (int i = 1; i <= m + 1; ++i) {
        for (int j = 1; j <= c; ++j) {
            if (i < k)
                out[i][j] = cell(table, i, j);
            else if (i == k)
                out[i][j] = row.value(j);
            else
                out[i][j] = cell(table, i - 1, j);
        }
    }
    table = out;
    ++m;
}
