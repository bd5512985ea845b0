#include "HlArchAxis.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "records/CalcWarnings.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

// Divisions above which the 0.2 mm refinement warns.
constexpr int kMaxRefinedDivisions = 200000;

double Chord(const TUserDefPoint& a, const TUserDefPoint& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

} // namespace

void THlArchAxis::DepositValue()
{
    if (!(ArchAxisData.m > 1))
        throw TarvolaError(QStringLiteral("拱轴系数必须大于1"));
    if (!(ArchAxisData.L0 > 0))
        throw TarvolaError(QStringLiteral("跨径必须大于0"));
    m = ArchAxisData.m;
    L0 = ArchAxisData.L0;
    Ratio = ArchAxisData.Ratio;
    Camber = ArchAxisData.Camber;
    ArchFootH = ArchAxisData.ArchFootH;
}

int THlArchAxis::DefaultDivCount(double L0)
{
    if (L0 <= 100)
        return 48;
    if (L0 <= 200)
        return 96;
    if (L0 <= 300)
        return 144;
    return 192;
}

double THlArchAxis::Y0(double x) const
{
    const double f = Ratio * L0;
    const double k = std::log(m + std::sqrt(m * m - 1));
    const double xi = (x - L0 / 2) / (L0 / 2);
    return f - (std::cosh(k * xi) - 1) * f / (m - 1);
}

double THlArchAxis::GetCamberValueOfX(double x) const { return (1 - 4 * x * x / (L0 * L0)) * Camber; }

double THlArchAxis::GetArchAxisY(double x) const { return Y0(x) + GetCamberValueOfX(x - L0 / 2); }

TDoubleArray THlArchAxis::GetArchAxisJointCamberValue()
{
    DepositValue();
    if (divCount < 1)
        throw TarvolaError(QStringLiteral("拱轴段数必须大于0"));
    TDoubleArray c(divCount + 2, 0.0);
    for (int i = 1; i <= divCount + 1; ++i)
        c[i] = GetCamberValueOfX((i - 1) * L0 / divCount - L0 / 2);
    return c;
}

TDoubleArray THlArchAxis::GetArchAxisJointCamberValueByHorSegDis(const TDoubleArray& HorSegDis)
{
    DepositValue();
    const int n = int(HorSegDis.size()) - 1;
    TDoubleArray c(std::max(n, 0) + 2, 0.0);
    c[1] = GetCamberValueOfX(-L0 / 2);
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        sum += HorSegDis[i];
        c[i + 1] = GetCamberValueOfX(sum - L0 / 2);
    }
    return c;
}

TOLines THlArchAxis::CreateArchAxisEgobject()
{
    DepositValue();
    axisL = 0;
    divCount = ArchAxisData.divCount != 0 ? ArchAxisData.divCount : DefaultDivCount(L0);
    const TDoubleArray c = GetArchAxisJointCamberValue();
    const double d = L0 / divCount;
    TOLines o{TLine()};
    auto joint = [&](int i) {
        const double x = L0 / 2 - i * d;
        return TUserDefPoint{x, Y0(x + L0 / 2) + c[i + 1]};
    };
    TUserDefPoint p = joint(0);
    for (int i = 0; i < divCount; ++i) {
        const TUserDefPoint q = joint(i + 1);
        AppendLineToOlines(o, GetLineFromTwoPoint(p, q));
        p = q;
    }
    return o;
}

void THlArchAxis::RefinementPasses()
{
    double previous;
    do {
        previous = axisL;
        axisL = 0;
        divCount += 400;
        const TDoubleArray c = GetArchAxisJointCamberValue();
        ArchAxisLine = TPointsSet(divCount + 2);
        for (int i = 1; i <= divCount + 1; ++i) {
            const double x = (i - 1) * L0 / divCount;
            ArchAxisLine[i] = {x, Y0(x) + c[i]};
            if (i >= 2)
                axisL += Chord(ArchAxisLine[i - 1], ArchAxisLine[i]);
        }
    } while ((axisL - previous) * 1000 >= 0.2);
    if (divCount > kMaxRefinedDivisions)
        CalcWarning(QStringLiteral("悬链线精度为0.2mm,分段数超过20000"), MB_OK | MB_ICONWARNING, QStringLiteral(" "));
}

void THlArchAxis::GetArchAxisJointPoint(int iniDivCount)
{
    axisL = 0;
    divCount = iniDivCount;
    RefinementPasses();
}

double THlArchAxis::GetArchAxisL()
{
    // Starts afresh: a length left by an earlier computation of the same axis
    // would stop the refinement after its first pass.
    axisL = 0;
    divCount = 1000;
    RefinementPasses();
    return axisL;
}

double THlArchAxis::GetArchAxisS(int& jntNum, int iniDivCount, double x)
{
    DepositValue();
    if (x < 0 || x > L0)
        throw TarvolaError(QStringLiteral("计算位置超出跨径范围"));
    GetArchAxisJointPoint(iniDivCount);
    double s = 0;
    for (int i = 1; i <= divCount; ++i) {
        s += Chord(ArchAxisLine[i], ArchAxisLine[i + 1]);
        if (ArchAxisLine[i].X <= x && x <= ArchAxisLine[i + 1].X) {
            jntNum = i;
            return s;
        }
    }
    // x = L0 above the last joint's rounded X: the whole axis.
    jntNum = divCount;
    return s;
}

TDoubleArray THlArchAxis::GetArchAxisSegS(QList<int>& segJointNum, int iniDivCount, const TDoubleArray& xs)
{
    const int n = int(xs.size()) - 1;
    TDoubleArray s(std::max(n, 0) + 1, 0.0);
    segJointNum = QList<int>(std::max(n, 0) + 1, 0);
    for (int i = 1; i <= n; ++i)
        s[i] = GetArchAxisS(segJointNum[i], iniDivCount, xs[i]);
    return s;
}

TDoubleArray THlArchAxis::GetArchAxisSegL(const TDoubleArray& xs)
{
    const int n = int(xs.size()) - 1;
    TDoubleArray l(std::max(n, 0), 0.0);
    int j = 0;
    for (int i = 1; i <= n - 1; ++i)
        l[i] = GetArchAxisS(j, 10000, xs[i + 1]) - GetArchAxisS(j, 10000, xs[i]);
    return l;
}

TOLines THlArchAxis::CreateArchAxisOlinesByHorSegDis(const TDoubleArray& horSegDis)
{
    axisL = 0;
    divCount = int(horSegDis.size()) - 1;
    const TDoubleArray c = GetArchAxisJointCamberValueByHorSegDis(horSegDis);
    ArchAxisLine = TPointsSet(divCount + 2);
    double x = 0;
    TOLines o{TLine()};
    for (int i = 1; i <= divCount + 1; ++i) {
        if (i >= 2)
            x += horSegDis[i - 1];
        ArchAxisLine[i] = {x, Y0(x) + c[i]};
        if (i >= 2) {
            o.append(MakeLineOfTwoPoints(ArchAxisLine[i - 1], ArchAxisLine[i]));
            axisL += Chord(ArchAxisLine[i - 1], ArchAxisLine[i]);
        }
    }
    return o;
}

TOLines THlArchAxis::GetArchSegOlines(int segIndex, int divideCount)
{
    DepositValue();
    if (segIndex < 1 || segIndex >= segX.size() || divideCount < 1)
        throw TarvolaError(QStringLiteral("节段序号或细分段数有误"));
    double x0 = 0;
    for (int i = 1; i < segIndex; ++i)
        x0 += segX[i];
    const double len = segX[segIndex];
    ArchAxisLine = TPointsSet(divideCount + 2);
    TOLines o{TLine()};
    for (int j = 0; j <= divideCount; ++j) {
        const double x = x0 + j * len / divideCount;
        ArchAxisLine[j + 1] = {x, GetArchAxisY(x)};
        if (j >= 1)
            o.append(MakeLineOfTwoPoints(ArchAxisLine[j], ArchAxisLine[j + 1]));
    }
    return o;
}

void THlArchAxis::HlArchAxisFreeMemory() { ArchAxisLine.clear(); }
