#include "SteelStability.h"

#include "lines/OlinesIntersections.h"
#include "objects/GeoObjects.h"
#include "kernel/LineBasics.h"
#include "kernel/LineMeasure.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {
#include "StabilityTables.inc"

const std::span<const double> kTables[4] = {kPhiClassA, kPhiClassB, kPhiClassC, kPhiClassD};

double Lookup(std::span<const double> table, double x)
{
    if (std::isnan(x))
        throw TarvolaError(QStringLiteral("长细比无效，无法计算稳定系数"));
    if (x <= 0)
        return 1;
    const double last = double(table.size() - 1);
    // 0 marks a slenderness beyond the table, for the callers to report; it
    // is not faded out over the unit above the table's end.
    if (x > last)
        return 0;
    const auto k = size_t(std::floor(x));
    const double h = table[k];
    const double l = k + 1 < table.size() ? table[k + 1] : h;
    return RoundToDigits(h + (x - double(k)) * (l - h), 3);
}

std::span<const double> Curve(int sectionClass)
{
    if (sectionClass < 0 || sectionClass > 3)
        throw TarvolaError(QStringLiteral("截面分类应为a类、b类、c类或d类截面"));
    return kTables[sectionClass];
}

double Mu(int end)
{
    switch (end) {
    case 1: return 2;
    case 2: return 0.5;
    case 3: return 0.7;
    default: return 1;
    }
}

// Distance of the first two crossings of the scan line with the outline,
// ordered by `key`; -1 with fewer than two.
template <typename Key>
double FirstGap(const TLine& scan, const TOLines& outline, Key key)
{
    TPointsSet points;
    GetLineOlinesCrossPoints(scan, outline, points);
    QList<TUserDefPoint> p;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const bool repeated = std::any_of(
            p.begin(), p.end(), [&](const TUserDefPoint& q) { return GetDistanceOfTwoPoint(q, points[i]) < 1e-6; });
        if (!repeated)
            p.append(points[i]);
    }
    if (p.size() < 2)
        return -1;
    std::sort(p.begin(), p.end(), [&](const TUserDefPoint& a, const TUserDefPoint& b) { return key(a) < key(b); });
    return GetDistanceOfTwoPoint(p[0], p[1]);
}
} // namespace

double GetWendingXishuA(double x) { return Lookup(kTables[0], x); }
double GetWendingXishuB(double x) { return Lookup(kTables[1], x); }
double GetWendingXishuC(double x) { return Lookup(kTables[2], x); }
double GetWendingXishuD(double x) { return Lookup(kTables[3], x); }
double GetWendingXishu(int sectionClass, double x) { return Lookup(Curve(sectionClass), x); }

double GetSecStabilityFactor(const TOLines& section, int grade, double length, int endY, int endX, int classY,
                             int classX, double& phiX)
{
    const std::span<const double> cy = Curve(classY);
    const std::span<const double> cx = Curve(classX);
    if (section.size() < 2)
        throw TarvolaError(QStringLiteral("截面对象无效，无法计算稳定系数"));
    const TLine& l = section[1];
    double u = GetLineValue(l, QStringLiteral("U="));
    if (u == 0)
        u = 1;
    const double area = GetLineValue(l, QStringLiteral("area="));
    const double iyc = GetLineValue(l, QStringLiteral("Iyc=")) / u;
    const double ixc = GetLineValue(l, QStringLiteral("Ixc=")) / u;
    if (!(area > 0) || !(iyc > 0) || !(ixc > 0))
        throw TarvolaError(QStringLiteral("截面的面积或惯性矩为0，无法计算稳定系数"));
    const double iy = std::sqrt(iyc / area), ix = std::sqrt(ixc / area);
    const double s = std::sqrt((grade == 1 ? 345.0 : 235.0) / 235.0);
    phiX = Lookup(cx, s * Mu(endX) * length / ix);
    const double phiY = Lookup(cy, s * Mu(endY) * length / iy);
    if (phiX == 0 || phiY == 0)
        throw TarvolaError(QStringLiteral("构件长细比超出稳定系数表的范围，请减小计算长度或加大截面"));
    return phiY;
}

double GetThickestPlateOfSec(const TOLines& outline)
{
    const TLine top = GetOlinesTopLine(outline);
    const TLine left = GetOlinesLeftLine(outline);
    const TUserDefPoint tl = top.ExtractPoint(0), tr = top.ExtractPoint(1);
    const TUserDefPoint lb = left.ExtractPoint(0), lt = left.ExtractPoint(1);
    const double minX = std::min(tl.X, tr.X), maxX = std::max(tl.X, tr.X);
    const double minY = std::min(lb.Y, lt.Y), maxY = std::max(lb.Y, lt.Y);
    const double w = maxX - minX, h = maxY - minY;
    if (!(w > 0) || !(h > 0))
        throw TarvolaError(QStringLiteral("截面轮廓无效，无法确定钢板厚度"));
    // Scan lines reach a little beyond the box so that they surely meet its edges.
    const double mx = w * 0.01, my = h * 0.01;
    double t = -1;
    for (int i = 1; i <= 9; ++i) {
        const double x = minX + i * w / 10;
        const double g = FirstGap(LineDataToLine({{x, minY - my}, {x, maxY + my}}), outline,
                                  [](const TUserDefPoint& p) { return p.Y; });
        if (g >= 0 && std::fabs(g - h) > 0.001)
            t = std::max(t, g);
        const double y = maxY - i * h / 10;
        const double gh = FirstGap(LineDataToLine({{minX - mx, y}, {maxX + mx, y}}), outline,
                                   [](const TUserDefPoint& p) { return p.X; });
        if (gh >= 0 && std::fabs(gh - w) > 0.001)
            t = std::max(t, gh);
    }
    // Every cut ran through the full depth or width: a solid plate, whose
    // thickness is its smaller side (not the thin-plate step).
    if (t < 0)
        t = std::min(w, h);
    return t * 1000;
}

double GetSteelDesignStrength(int grade, double thicknessMm)
{
    const double t = std::round(thicknessMm * 1e6) / 1e6;
    if (t > 100)
        throw TarvolaError(QStringLiteral("钢板厚度%1mm超过100mm，规范未给出其设计强度").arg(t));
    if (grade == 1)
        return t <= 16 ? 310 : t <= 35 ? 295 : t <= 50 ? 265 : 250;
    return t <= 16 ? 215 : t <= 40 ? 205 : t <= 60 ? 200 : 190;
}

double GetSteelDesignStrengthOfSec(const TOLines& outline, int grade)
{
    return GetSteelDesignStrength(grade, GetThickestPlateOfSec(outline));
}
