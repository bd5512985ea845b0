#include "sections/FlexureCheck.h"

#include "kernel/KernelTypes.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "sections/GjData.h"
#include "sections/SectionCheckReport.h"
#include "sections/SectionMeasures.h"

#include <cmath>
#include <utility>

namespace {

QString Num(double v) { return FloatToStr(v); }
QString R(double v, int n) { return ReportNumber(v, n); }

// Bar totals of the record: areas (mm²) and centroid distances (m) from
// the bottom (X) and top (S) edges.
struct TBarTotals
{
    double AsX = 0, aX = 0, AsS = 0, aS = 0;
};

TBarTotals BarTotals(const TSectionData& d)
{
    TBarTotals t;
    double sumX = 0, sumS = 0;
    for (int k = 1; k <= std::min(d.layerCount, kSectionLayerMax); ++k) {
        double disS = 0, disX = 0, asS = 0, asX = 0;
        CalculateDistanceOfGangJinToTopFlangeOrBtmFlange(disS, disX, asS, asX, k, d);
        t.AsS += asS;
        sumS += asS * disS;
        t.AsX += asX;
        sumX += asX * disX;
    }
    t.aX = t.AsX > 1e-4 ? sumX / t.AsX : 0;
    t.aS = t.AsS > 1e-4 ? sumS / t.AsS : 0;
    return t;
}

// Depth at which the part above the cut has the given area (m²).
double DepthOfArea(const TOLines& section, double area, double h)
{
    if (area <= 0)
        return 0;
    if (CompressionZoneAtDepth(section, h).area < area)
        throw TarvolaError(QStringLiteral("受拉钢筋面积过大，受压区高度超出截面，操作失败！"));
    return IncreasingRoot([&](double x) { return CompressionZoneAtDepth(section, x).area - area; }, 0, h);
}

// Moment of the concrete of the zone above depth x about the tension steel
// at depth h0, kN·m.
double ConcreteMoment(const TOLines& section, double x, double h0, double fcd)
{
    const TCompressionZone z = CompressionZoneAtDepth(section, x);
    return fcd * (z.area * h0 - z.moment) * 1000;
}

QStringList Head(const QString& title) { return {QString(), title, QString()}; }

// The lines both flexure checks report, ending with the bars of the section.
void ResultLines(TFlexureResult& r, const QString& barText)
{
    r.lines = Head(QStringLiteral(" 截面承载能力计算结果"));
    if (!r.typeLine.isEmpty())
        r.lines << r.typeLine;
    r.lines << QStringLiteral("截面抗弯力矩(kN.m)：") + R(r.Mu, 1) << QStringLiteral("钢筋总面积(mm2)：") + R(r.As, 1)
            << QStringLiteral("钢筋重心(m)：") + R(r.a, 3) << QStringLiteral("配筋率：") + R(r.rho, 4)
            << QStringLiteral("最小配筋率：") + R(r.rhoMin, 4) << QStringLiteral("受压区高度(m)：") + R(r.x, 3)
            << QStringLiteral("最大受压区高度(m)：") + R(r.xb, 3) << QStringLiteral("受压高度界限系数：") + Num(r.xib);
    if (r.overReinforced)
        r.lines << QStringLiteral("受压区高度x=") + R(r.x, 3) + QStringLiteral(">最大受压区高度xb=") + R(r.xb, 3) +
                       QStringLiteral(",超筋截面，截面抗弯力矩按x=xb计算");
    r.lines << QStringLiteral("截面钢筋：") + barText;
}

// ξb and the limit depth ξb·h0 into the result; true when the zone found
// is deeper, so that the capacity is taken at ξb·h0 (JTG D62 5.2.2).
bool LimitDepth(TFlexureResult& r, int gjClass, int crClass)
{
    r.xib = GetLimitCompressionZoneRatio(gjClass, crClass);
    r.xb = r.h0 * r.xib;
    r.overReinforced = r.xib > 0 && r.x > r.xb;
    return r.overReinforced;
}

// The bar and concrete strengths, both required, and the section's height and
// edge widths, into the result.
std::pair<TGjDesignData, TConcreteData> ReadMaterials(TFlexureResult& r, const TOLines& section, int gjClass,
                                                      int crClass)
{
    const TGjDesignData g = GetGjDesignData(gjClass);
    const TConcreteData c = GetConcreteData(crClass);
    RequirePositive(c.fcd, QStringLiteral("混凝土标号有误，轴心抗压强度设计值为0，无法计算！"));
    RequirePositive(g.fsd, QStringLiteral("钢筋类别有误，抗拉强度设计值为0，无法计算！"));
    r.fcd = c.fcd;
    r.ftd = c.ftd;
    r.fsd = g.fsd;
    r.h = SectionHeight(section);
    GetSectionTopAndBottomWidthOfOlines(section, r.bTop, r.bBtm);
    return {g, c};
}

} // namespace

void CalculateDistanceOfGangJinToTopFlangeOrBtmFlange(double& disS, double& disX, double& asGjS, double& asGjX,
                                                      int level, const TSectionData& secData)
{
    disS = disX = asGjS = asGjX = 0;
    if (level < 1 || level > kSectionLayerMax)
        return;
    const int k = level - 1;
    const double as = secData.layerN[k] * kPi * secData.layerD[k] * secData.layerD[k] / 4;
    (secData.layerT[k] != 0 ? asGjS : asGjX) = as;
    const bool centre = std::lround(secData.cd) != 0;
    for (int i = 1; i <= level; ++i) {
        const int j = i - 1;
        double s = secData.layerH[j];
        if (i >= 2 && !centre)
            s +=
                GetGjOuterDiameter(secData.layerD[j - 1] / 1000) / 2 + GetGjOuterDiameter(secData.layerD[j] / 1000) / 2;
        (secData.layerT[j] != 0 ? disS : disX) += s;
    }
}

double FlexureMinimumReinforcementRatio(const TConcreteData& c, const TGjDesignData& g)
{
    RequirePositive(g.fsd, QStringLiteral("钢筋抗拉强度设计值为0，无法计算最小配筋率！"));
    return std::max(0.45 * c.ftd / g.fsd, 0.002);
}

double GetShouYaQuGaoDu(const TOLines& section, double asArea, const TConcreteData& crData,
                        const TGjDesignData& gjDesignData)
{
    if (!(crData.fcd > 0) || section.size() < 2)
        return 0;
    try {
        const double x = DepthOfArea(section, gjDesignData.fsd * asArea / crData.fcd / 1e6, SectionHeight(section));
        return RoundByFormat(x, 3);
    } catch (const TarvolaError&) {
        return 0;
    }
}

TFlexureResult CheckSinglyReinforcedFlexure(const TOLines& section, const TSectionData& data, int crClass,
                                            const QString& barText, const QString& concreteText)
{
    TFlexureResult r;
    const auto [g, c] = ReadMaterials(r, section, data.gjClass, crClass);
    const TBarTotals t = BarTotals(data);

    // The section the zone is cut from: with tension bars at the top only it
    // is a copy turned over, so that the former bottom edge is on top.
    TOLines work = section;
    r.h0 = r.h;
    if (t.aX > 1e-4 && t.aS < 1e-4) {
        r.typeLine = QStringLiteral("计算类型：下缘受拉的单筋截面");
        r.h0 = r.h - t.aX;
        r.As = t.AsX;
        r.a = t.aX;
    } else if (t.aX < 1e-4 && t.aS > 1e-4) {
        r.typeLine = QStringLiteral("计算类型：上缘受拉的单筋截面");
        TOLines copy = section;
        work = RotateOlinesAboutPoint(GetLineStartPoint(GetOlinesTopLine(section)), copy, kPi);
        r.h0 = r.h - t.aS;
        r.As = t.AsS;
        r.a = t.aS;
    } else if (t.aX > 1e-4 && t.aS > 1e-4) {
        r.typeLine = QStringLiteral("计算类型：双筋截面");
        r.h0 = r.h - t.aX;
        r.As = t.AsX;
        r.a = t.aX;
    }
    RequirePositive(r.h0, QStringLiteral("截面有效高度<=0，钢筋重心在截面之外，无法计算！"));
    r.bWeb = GetSectionMinWidthOfOlines(work);
    RequirePositive(r.bWeb, QStringLiteral("截面最小宽度为0，无法计算配筋率！"));

    r.x = DepthOfArea(work, g.fsd * r.As / c.fcd / 1e6, r.h);
    // The bar area the zone found balances (the given one unless the zone
    // reaches the bottom of the section).
    r.As = CompressionZoneAtDepth(work, r.x).area * c.fcd / g.fsd * 1e6;
    // An over-reinforced section is credited with its zone at ξb·h0 only.
    r.Mu = ConcreteMoment(work, LimitDepth(r, data.gjClass, crClass) ? r.xb : r.x, r.h0, c.fcd);
    r.rho = r.As / (r.bWeb * r.h0) / 1e6;
    r.rhoMin = FlexureMinimumReinforcementRatio(c, g);

    ResultLines(r, barText);
    r.lines << QStringLiteral("混凝土标号：") + concreteText
            << QStringLiteral("混凝土轴心抗压强度设计值(MPa)：") + Num(c.fcd)
            << QStringLiteral("混凝土轴心抗拉强度设计值(MPa)：") + Num(c.ftd)
            << QStringLiteral("截面上缘宽度(m)：") + R(r.bTop, 3) << QStringLiteral("截面下缘宽度(m)：") + R(r.bBtm, 3)
            << QStringLiteral("截面有效高度(m)：") + R(r.h0, 3);
    return r;
}

TFlexureResult CheckDoublyReinforcedFlexure(const TOLines& section, const TSectionData& data, const QString& barText)
{
    TFlexureResult r;
    const auto [g, c] = ReadMaterials(r, section, data.gjClass, data.crClass);
    const TBarTotals t = BarTotals(data);
    if ((t.aX > 1e-4) != (t.aS > 1e-4))
        throw TarvolaError(QStringLiteral("不是双筋布置，操作失败！"));
    if (t.aX > 1e-4)
        r.typeLine = QStringLiteral("计算类型：双筋截面");
    r.As = t.AsX;
    r.a = t.aX;
    r.AsC = t.AsS;
    r.aC = t.aS;
    r.h0 = r.h - t.aX;
    RequirePositive(r.h0, QStringLiteral("截面有效高度<=0，钢筋重心在截面之外，无法计算！"));
    r.bWeb = GetSectionMinWidthOfOlines(section);
    RequirePositive(r.bWeb, QStringLiteral("截面最小宽度为0，无法计算配筋率！"));

    // fcd·Ac(x) = fsd·As − f'sd·A's; Mu about the tension steel.
    const double force = g.fsd * r.As - g.fsdp * r.AsC; // N
    r.x = DepthOfArea(section, force / c.fcd / 1e6, r.h);
    if (LimitDepth(r, data.gjClass, data.crClass))
        // Over-reinforced: the zone is credited at ξb·h0 only.
        r.Mu = ConcreteMoment(section, r.xb, r.h0, c.fcd) + g.fsdp * r.AsC * (r.h0 - r.aC) / 1000;
    else if (r.AsC > 0 && r.x < 2 * r.aC)
        // The compression bars do not reach f'sd: moments about them alone.
        r.Mu = g.fsd * r.As * (r.h0 - r.aC) / 1000;
    else
        r.Mu = ConcreteMoment(section, r.x, r.h0, c.fcd) + g.fsdp * r.AsC * (r.h0 - r.aC) / 1000;
    r.rho = r.As / (r.bWeb * r.h0) / 1e6;
    r.rhoMin = FlexureMinimumReinforcementRatio(c, g);

    ResultLines(r, barText);
    return r;
}

TFlexureDesignResult DesignFlexureReinforcement(const TOLines& section, const TFlexureDesignInput& in)
{
    TFlexureDesignResult r;
    const TGjDesignData g = GetGjDesignData(in.gjClass);
    const TConcreteData c = GetConcreteData(in.crClass);
    RequirePositive(c.fcd, QStringLiteral("混凝土标号有误，轴心抗压强度设计值为0，无法计算！"));
    RequirePositive(g.fsd, QStringLiteral("钢筋类别有误，抗拉强度设计值为0，无法计算！"));
    RequirePositive(in.d, QStringLiteral("受拉钢筋直径为0，无法计算！"));
    double bTop = 0, bBtm = 0;
    GetSectionTopAndBottomWidthOfOlines(section, bTop, bBtm);
    const double h = SectionHeight(section);
    r.xib = GetLimitCompressionZoneRatio(in.gjClass, in.crClass);
    r.h0 = h - in.as;
    RequirePositive(r.h0, QStringLiteral("截面有效高度<=0，钢筋重心在截面之外，无法计算！"));
    const double bWeb = GetSectionMinWidthOfOlines(section);
    RequirePositive(bWeb, QStringLiteral("截面最小宽度为0，无法计算配筋率！"));
    r.xb = r.h0 * r.xib;
    const double M = in.M * in.gamma0;
    if (ConcreteMoment(section, r.xb, r.h0, c.fcd) < M)
        throw TarvolaError(QStringLiteral("超出混凝土受压区，请重新拟订截面尺寸!"), MB_OK | MB_ICONWARNING, QString());
    r.x = IncreasingRoot([&](double x) { return ConcreteMoment(section, x, r.h0, c.fcd) - M; }, 0, r.xb);
    r.As = CompressionZoneAtDepth(section, r.x).area * c.fcd / g.fsd * 1e6;
    r.Mu = ConcreteMoment(section, r.x, r.h0, c.fcd);
    r.rhoMin = FlexureMinimumReinforcementRatio(c, g);
    const double bar = kPi * in.d * in.d / 4;
    r.n = int(std::floor(r.As / bar)) + 1;
    r.AsSel = r.n * bar;
    r.rho = r.AsSel / (bWeb * r.h0) / 1e6;
    r.xSel = GetShouYaQuGaoDu(section, r.AsSel, c, g);

    const QString rho = R(r.rho, 4), rhoMin = R(r.rhoMin, 4), xSel = Num(r.xSel), xb = R(r.xb, 3);
    r.lines = Head(QStringLiteral(" 截面钢筋计算结果：下缘受拉"));
    r.lines << QStringLiteral("截面抗弯力矩(kN.m)：") + R(r.Mu, 1)
            << QStringLiteral("截面弯矩设计值(kN.m)：") + in.momentText
            << QStringLiteral("计算钢筋总面积(mm2)：") + R(r.As, 1)
            << QStringLiteral("选用钢筋根数：") + QString::number(r.n)
            << QStringLiteral("选用钢筋直径(mm)：") + in.diameterText
            << QStringLiteral("选用钢筋总面积(mm2)：") + R(r.AsSel, 1) << QStringLiteral("钢筋重心(m)：") + R(in.as, 3)
            << QStringLiteral("配筋率：") + rho << QStringLiteral("最小配筋率：") + rhoMin;
    if (r.rho > r.rhoMin)
        r.lines << QStringLiteral("受拉区配筋率p=") + rho + QStringLiteral(">最小配筋率pmin=") + rhoMin +
                       QStringLiteral(",满足最小配筋率要求");
    else
        r.lines << QStringLiteral("受拉区配筋率p=") + rho + QStringLiteral("<最小配筋率pmin=") + rhoMin +
                       QStringLiteral(",不满足最小配筋率要求，需要重新拟定配筋参数");
    r.lines << QStringLiteral("最大受压区高度(m)：") + xb << QStringLiteral("受压高度界限系数Xb：") + Num(r.xib)
            << QStringLiteral("受压区高度(m)：") + xSel;
    if (r.xSel >= r.xb)
        r.lines << QStringLiteral("受压区配筋率X=") + xSel + QStringLiteral(">最大允许受压区高度Xb=") + xb +
                       QStringLiteral(",不满足最大配筋率要求，需要重新拟定配筋参数");
    else
        r.lines << QStringLiteral("受压区高度X=") + xSel + QStringLiteral("<最大允许受压区高度Xb=") + xb +
                       QStringLiteral(",满足最大配筋率要求");
    r.lines << QStringLiteral("受拉钢筋：") + in.gjText << QStringLiteral("受拉钢筋抗拉强度设计值(MPa)：") + Num(g.fsd)
            << QStringLiteral("混凝土标号：") + in.crText
            << QStringLiteral("混凝土轴心抗压强度设计值(MPa)：") + Num(c.fcd)
            << QStringLiteral("混凝土轴心抗拉强度设计值(MPa)：") + Num(c.ftd)
            << QStringLiteral("截面上缘宽度(m)：") + R(bTop, 3) << QStringLiteral("截面下缘宽度(m)：") + R(bBtm, 3)
            << QStringLiteral("截面有效高度(m)：") + R(r.h0, 3);
    return r;
}

QList<TUserDefPoint> GetLayerBarCentres(const TOLines& section, const TSectionData& data, int k)
{
    QList<TUserDefPoint> pts;
    if (k < 1 || k > kSectionLayerMax || section.size() < 2)
        return pts;
    double disS = 0, disX = 0, asS = 0, asX = 0;
    CalculateDistanceOfGangJinToTopFlangeOrBtmFlange(disS, disX, asS, asX, k, data);
    const TOlinesLimit b = GetOlinesLimit(section);
    // Each layer on the line of its own side.
    const double y = data.layerT[k - 1] != 0 ? b.MaxY - disS : b.MinY + disX;
    const double xm = (b.MinX + b.MaxX) / 2;
    double D = 0, N = 0, S = 0;
    GetSectionLayerData(data, k, D, N, S);
    const long n = std::lround(N);
    for (long j = 0; j < n; ++j)
        pts.append({xm + (j - (n - 1) / 2.0) * S, y});
    return pts;
}
