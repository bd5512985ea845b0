#include "sections/EccentricCompression.h"

#include "kernel/KernelTypes.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "sections/SectionCheckReport.h"

#include <algorithm>
#include <cmath>

namespace {

QString Num(double v) { return FloatToStr(v); }
QString R(double v, int n) { return ReportNumber(v, n); }

const QString kStars = QString(71, QLatin1Char('*'));
const QString kCrosses = QString(39, QLatin1Char('x'));

double RequireEccentricity(double Nd, double Md)
{
    if (!(Nd > 0))
        throw TarvolaError(QStringLiteral("轴向压力组合设计值<=0，无法计算偏心距，操作失败！"));
    if (Md == 0)
        throw TarvolaError(QStringLiteral("弯矩组合设计值为0，偏心距为0，应按轴心受压构件计算，操作失败！"));
    // The sign of the moment only names the more compressed side.
    return std::fabs(Md) / Nd;
}

} // namespace

double SupportLengthFactor(int support)
{
    static const double f[] = {0.5, 0.7, 1.0, 2.0};
    return support >= 0 && support < 4 ? f[support] : 1.0;
}

QString RebarGradeName(int gjClass)
{
    static const char* names[] = {"R235", "HRB335", "HRB400", "KL400"};
    return gjClass >= 0 && gjClass < 4 ? QString::fromLatin1(names[gjClass]) : QString();
}

void ConcreteUltimateStrain(int grade, double& ecu, double& beta)
{
    ecu = 0.0033;
    beta = 0.8;
    if (grade > 50) {
        ecu = (80 - grade) / 30.0 * 0.0003 + 0.003;
        beta = (80 - grade) / 30.0 * 0.06 + 0.74;
    }
}

double EccentricLimitRatio(int gjClass, int crClass)
{
    const double t = GetLimitCompressionZoneRatio(gjClass, crClass);
    if (t > 0)
        return t;
    const TGjDesignData g = GetGjDesignData(gjClass);
    const TConcreteData c = GetConcreteData(crClass);
    if (!(g.eg > 0) || c.markNumber == 0)
        return 0;
    double ecu = 0, beta = 0;
    ConcreteUltimateStrain(c.markNumber, ecu, beta);
    return beta / (1 + g.fsd / (g.eg * ecu));
}

double EccentricityFactor(double e0, double h, double h0, double l0, double i)
{
    if (!(i > 0) || l0 / i <= 17.5)
        return 1;
    const double z1 = std::min(1.0, 0.2 + 2.7 * e0 / h0);
    const double z2 = std::min(1.0, 1.15 - 0.01 * l0 / h);
    return 1 + (l0 / h) * (l0 / h) * z1 * z2 * h0 / (1400 * e0);
}

TEccentricResult CheckEccentricCompression(const TOLines& section, const TSectionData& data, const TEccentricInput& in)
{
    TEccentricResult r;
    const TConcreteData cr = GetConcreteData(data.crClass);
    const TGjDesignData gj = GetGjDesignData(in.gjClass);
    RequirePositive(cr.fcd, QStringLiteral("混凝土标号有误，轴心抗压强度设计值为0，无法计算！"));
    RequirePositive(gj.fsd, QStringLiteral("钢筋类别有误，抗拉强度设计值为0，无法计算！"));
    RequirePositive(data.Area, QStringLiteral("截面面积为0，无法计算回转半径！"));
    const double fcd = cr.fcd, fsd = gj.fsd, fsdp = gj.fsdp, Es = gj.eg;
    const double Asp = kPi * std::pow(in.dc / 1000, 2) / 4 * in.nc, As = kPi * std::pow(in.dt / 1000, 2) / 4 * in.nt;
    r.Ast = Asp + As;
    r.h = data.secYx + data.secYs;
    RequirePositive(r.h, QStringLiteral("截面高度为0，无法计算！"));
    r.h0 = r.h - in.as;
    RequirePositive(r.h0, QStringLiteral("截面有效高度<=0，钢筋重心在截面之外，无法计算！"));

    // Part one: the member as an axial column.
    r.L0 = in.L * SupportLengthFactor(in.support);
    r.Imin = std::min(data.Ixc, data.Iyc);
    r.i = std::sqrt(std::max(0.0, r.Imin) / data.Area);
    r.phi = GetRcColumnStabilityCoefficient(r.L0, r.i);
    r.rho = r.Ast / data.Area;
    r.Aeff = r.rho > 0.03 ? data.Area - r.Ast : data.Area;
    r.Nu1 = RoundByFormat(0.9 * r.phi * (fcd * r.Aeff + fsdp * r.Ast) * 1000, 2);
    const double design = in.gamma0 * in.Nd;
    r.stable = r.Nu1 > design;

    // Part two: the eccentric section, moments about the axial force, which
    // lies η·e0 above the centroid and c above the top edge.
    r.e0 = RequireEccentricity(in.Nd, in.Md);
    const double iy = std::sqrt(std::max(0.0, data.Iyc) / data.Area);
    r.eta = EccentricityFactor(r.e0, r.h, r.h0, r.L0, iy);
    r.c = r.eta * r.e0 - data.secYs;
    r.es = r.c + r.h0;
    r.esp = r.c + in.asc;
    r.xib = EccentricLimitRatio(in.gjClass, data.crClass);
    r.xb = r.xib * r.h0;
    ConcreteUltimateStrain(cr.markNumber, r.ecu, r.beta);
    auto S = [&](double x) { return CompressionZoneAtDepth(section, x, r.c).moment; };
    // Below depth −c the zone's moment about the force only grows.
    const double lower = std::max(1e-6, -r.c);
    const double large =
        IncreasingRoot([&](double x) { return fcd * S(x) + fsdp * Asp * r.esp - fsd * As * r.es; }, lower, r.h);
    r.small = large > r.xb;
    auto sigma = [&](double x) { return std::clamp(r.ecu * Es * (r.beta * r.h0 / x - 1), -fsdp, fsd); };
    if (!r.small) {
        r.x = large;
        r.sigma = fsd;
    } else {
        // The bars of the far side have not yielded. A zone that would
        // reach past the bottom is taken as the whole height (JTG 5.3.5):
        // there the force balance gives less than the moments about the
        // far bars, so it is the capacity.
        r.x = IncreasingRoot([&](double x) { return fcd * S(x) + fsdp * Asp * r.esp - sigma(x) * As * r.es; },
                             std::max(lower, r.xb), r.h);
        r.sigma = sigma(r.x);
    }
    const double Ac = CompressionZoneAtDepth(section, r.x, r.c).area;
    if (!r.small && Asp > 0 && r.x < 2 * in.asc && r.esp > 0)
        // The compression bars do not reach f'sd: moments about them (JTG 5.3.5).
        r.Nu = fsd * As * (r.h0 - in.asc) / r.esp * 1000;
    else
        r.Nu = (fcd * Ac + fsdp * Asp - r.sigma * As) * 1000;
    // A small-eccentricity force between the two bar groups may crush the
    // far side first (JTG 5.3.5): moments about the near bars with the whole
    // section at fcd and the far bars at f'sd, e' = h/2 − e0 − a's from the
    // centroid (η not applied, which would shorten e').
    r.eFar = data.secYs - r.e0 - in.asc;
    r.farSide = r.small && r.eFar > 0;
    if (r.farSide)
        r.NuFar = (fcd * data.Area * (data.secYs - in.asc) + fsdp * As * (r.h - in.as - in.asc)) * 1000 / r.eFar;
    r.capacity = r.Nu > design && (!r.farSide || r.NuFar > design);

    const QString grade = RebarGradeName(in.gjClass);
    QStringList& l = r.lines;
    l << kStars << QStringLiteral("              钢筋混凝土偏心受压构件承载能力计算结果") << kStars
      << QStringLiteral("一、稳定计算结果") << QStringLiteral("1、最小截面惯性矩:") + Num(r.Imin)
      << QStringLiteral("2、截面面积:") + Num(data.Area) << QStringLiteral("3、回转半径:") + R(r.i, 4)
      << QStringLiteral("4、杆件支点长度(m)：") + R(in.L, 4) << QStringLiteral("5、结构重要系数：") + in.gamma0Text
      << QStringLiteral("6、计算跨径(m)：") + R(r.L0, 4) << QStringLiteral("7、稳定系数：") + R(r.phi, 4)
      << QStringLiteral("9、混凝土轴心抗压强度Fcd(Mpa)：") + Num(fcd) << QStringLiteral("10、点筋类别：") + grade
      << QStringLiteral("11、点筋抗压强度Fsdp(MPa)：") + Num(fsdp)
      << QStringLiteral("12、钢筋根数：") + QString::number(in.nc + in.nt)
      << QStringLiteral("13、钢筋面积(mm2)：") + R(r.Ast * 1e6, 2) << QStringLiteral("14、配筋率：") + R(r.rho, 5);
    if (r.rho > 0.03)
        l << QStringLiteral("因配筋率大于3%扣除钢筋面积后的构件截面面积：") + Num(data.Area - r.Ast);
    l << QStringLiteral("15、截面承载能力(kN)：") + Num(r.Nu1)
      << QStringLiteral("16、轴向压力组合设计值(kN)：") + Num(design)
      << (r.stable ? QStringLiteral(" 17、vvvvvvvv最后结果vvvvvvvvv：稳定计算时，截面轴向承载力>轴向压力组合设计值,"
                                    "满足设计要求")
                   : QStringLiteral(" 17、xxxxxxxxx最后结果xxxxxxxx：稳定计算时，截面轴向承载力<轴向压力组合设计值,"
                                    "不满足设计要求"))
      << kStars << QStringLiteral("二、承载能力计算结果") << QStringLiteral(" 1、弯矩组合设计值：") + Num(in.Md)
      << QStringLiteral(" 2、轴力组合设计值：") + Num(in.Nd) << QStringLiteral(" 3、点筋类别：") + grade
      << QStringLiteral(" 4、点筋抗压强度Fsdp(MPa)：") + Num(fsdp)
      << QStringLiteral(" 5.1、受压较大边钢筋直径(mm)：") + in.dcText
      << QStringLiteral(" 5.2、受压较大边钢筋根数：") + QString::number(in.nc)
      << QStringLiteral(" 5.3、受压较大边钢筋面积(mm2)：") + R(Asp * 1e6, 1)
      << QStringLiteral(" 5.4、受压较大边钢筋重心到顶边距离：") + R(in.asc, 4)
      << QStringLiteral(" 6.1、受拉区或受压较小边钢筋直径(mm)：") + in.dtText
      << QStringLiteral(" 6.2、受拉区或受压较小边钢筋根数：") + QString::number(in.nt)
      << QStringLiteral(" 6.3、受拉区或受压较小边钢筋面积(mm2)：") + R(As * 1e6, 1)
      << QStringLiteral(" 6.4、拉区或受压较小边钢筋重心到底边距离：") + R(in.as, 4)
      << QStringLiteral(" 7、H0=") + R(r.h0, 4)
      << (iy > 0 && r.L0 / iy > 17.5 ? QStringLiteral(" 8、偏心距增大系数eta=") + R(r.eta, 4)
                                     : QStringLiteral(" 8、L0/i<=17.5,偏心距增大系数eta=1"))
      << QStringLiteral(" 9、轴向力作用点到受拉边或受压较小边钢筋合力作用点距离es=") + R(r.es, 5)
      << QStringLiteral(" 10、轴向力作用点到受压较大边钢筋合力作用点距离esp=") + R(r.esp, 5)
      << QStringLiteral(" 12、混凝土轴心抗压强度Fcd(Mpa)：") + Num(fcd)
      << (r.small ? QStringLiteral(" 13、偏心受压构件计算类型：小偏心受压构件")
                  : QStringLiteral(" 13、偏心受压构件计算类型：大偏心受压构件"))
      << QStringLiteral(" 14、受压区高度：") + R(r.x, 4) << QStringLiteral(" 15、受压高度界限系数：") + Num(r.xib);
    if (2 * in.asc >= r.x)
        l << kCrosses << QStringLiteral("   16、不符合规范：：受压区高度<2倍的受压较大边钢筋合力作用点到边缘的距离")
          << kCrosses;
    else
        l << QStringLiteral(" 16、受压区高度>2倍x受压较大边钢筋合力作用点到边缘的距离：") + Num(2 * in.asc);
    l << QStringLiteral(" 17、受拉区或受压较小边钢筋应力(MPa)：") + R(r.sigma, 2)
      << QStringLiteral(" 18、截面轴向承载力(kN)：") + R(r.Nu, 2);
    if (r.farSide)
        l << QStringLiteral(" 18.1、轴向力作用于两侧钢筋合力点之间，远离轴向力一侧混凝土压碎时截面轴向承载力(kN)：") +
                 R(r.NuFar, 2);
    l << QStringLiteral(" 19、轴向压力组合设计值(kN)：") + R(design, 2)
      << (r.capacity
              ? QStringLiteral(" 20、vvvvvvvv最后结果vvvvvvvvv：截面轴向承载力>轴向压力组合设计值,满足设计要求")
              : QStringLiteral(" 20、xxxxxxxxx最后结果xxxxxxxx：截面轴向承载力<轴向压力组合设计值,不满足设计要求"));
    return r;
}

TCircularEccentricResult CheckCircularEccentricCompression(const TOLines& section, const TSectionData& data,
                                                           const TCircularEccentricInput& in)
{
    TCircularEccentricResult r;
    const TLine* first = section.size() > 1 ? &section[1] : nullptr;
    r.R = first && first->IsArc() ? std::fabs(first->r) : 0;
    if (in.n < 6)
        throw TarvolaError(QStringLiteral("纵向受力钢筋的根数<6,不符合规范要求!"));
    if (2 * r.R < 0.4 - 1e-9)
        throw TarvolaError(QStringLiteral("圆形截面直径<0.4m,不符合规范要求!"));
    if (in.ds < 12 - 1e-9)
        throw TarvolaError(QStringLiteral("纵向钢筋的直径<12mm,不符合规范要求!"));
    if (in.a < 0.059 - 1e-9)
        throw TarvolaError(QStringLiteral("纵向钢筋的保护层厚度<60mm,不符合规范要求!"));
    const TConcreteData cr = GetConcreteData(in.crClass);
    const TGjDesignData gj = GetGjDesignData(in.gjClass);
    RequirePositive(cr.fcd, QStringLiteral("混凝土标号有误，轴心抗压强度设计值为0，无法计算！"));
    RequirePositive(gj.eg, QStringLiteral("钢筋类别有误，弹性模量为0，无法计算！"));
    RequirePositive(data.Area, QStringLiteral("截面面积为0，无法计算回转半径！"));
    const double h = data.secYx + data.secYs, h0 = h - in.a;
    RequirePositive(h0, QStringLiteral("截面有效高度<=0，钢筋重心在截面之外，无法计算！"));
    const double e0 = RequireEccentricity(in.Nd, in.Md);
    r.L0 = in.L * SupportLengthFactor(in.support);
    r.eta = EccentricityFactor(e0, h, h0, r.L0, std::sqrt(std::max(0.0, data.Iyc) / data.Area));
    r.c = r.eta * e0 - data.secYs;
    double beta = 0;
    ConcreteUltimateStrain(cr.markNumber, r.ecu, beta);
    const double fcd = cr.fcd, fsdp = gj.fsdp, Es = gj.eg, ey = fsdp / Es;
    const double Abar = kPi * std::pow(in.ds / 1000, 2) / 4, rb = r.R - in.a;

    // Bar stresses (compression positive) for the neutral axis at depth x.
    struct TBar
    {
        double y, l;
    };
    QList<TBar> bars;
    for (int k = 0; k < in.n; ++k) {
        const double y = rb * std::sin(2 * kPi * k / in.n);
        bars.append({y, r.c + r.R - y});
    }
    auto stress = [&](double x, double y) {
        const double e = r.ecu * (x - r.R + y) / x;
        return e >= ey ? fsdp : (e <= -ey ? -fsdp : Es * e);
    };
    auto blockFactor = [&](double x) {
        const double xi = x / (2 * r.R);
        return xi <= 1 ? 0.8 : 1.067 - 0.267 * xi;
    };
    auto W = [&](double x) {
        double w = fcd * CompressionZoneAtDepth(section, blockFactor(x) * x, r.c).moment;
        for (const TBar& b : bars)
            w += stress(x, b.y) * Abar * b.l;
        return w;
    };
    // Steps of 2 mm from 2a/0.8 until the moment about the force changes
    // sign, then bisection between the last two depths.
    double prev = 2.5 * in.a, x = prev + 0.002;
    const double w1 = W(x);
    double wx = w1;
    while (wx * w1 >= 0) {
        prev = x;
        x += 0.002;
        if (x / (2 * r.R) > 1.5)
            throw TarvolaError(QStringLiteral("kisi>1.5,系统未作处理!"));
        wx = W(x);
    }
    double lo = prev, hi = x;
    for (int k = 0; k < 60 && hi - lo > 1e-9; ++k) {
        const double m = (lo + hi) / 2;
        ((W(m) * w1 > 0) ? lo : hi) = m;
    }
    r.x = (lo + hi) / 2;
    r.beta = blockFactor(r.x);
    r.Ac = CompressionZoneAtDepth(section, r.beta * r.x, r.c).area;
    for (const TBar& b : bars)
        r.barForce += stress(r.x, b.y) * Abar;
    r.Nu = (fcd * r.Ac + r.barForce) * 1000;
    const double design = in.gamma0 * in.Nd;
    r.capacity = r.Nu > design;

    QStringList& l = r.lines;
    l << kStars << QStringLiteral("              圆心截面钢筋混凝土偏心受压构件承载能力计算结果") << kStars
      << QStringLiteral(" 1 杆件长度：") + in.lengthText << QStringLiteral(" 2 计算长度：") + Num(r.L0)
      << QStringLiteral(" 3 杆件直径：") + Num(2 * r.R) << QStringLiteral(" 5、混凝土轴心抗压强度Fcd(Mpa)：") + Num(fcd)
      << QStringLiteral(" 6、点筋类型：") + in.gjText << QStringLiteral(" 7、点筋直径(mm)：") + in.dsText
      << QStringLiteral(" 8、点筋根数：") + QString::number(in.n)
      << QStringLiteral(" 9、点筋抗压\\抗压设计强度：") + Num(fsdp) << QStringLiteral(" 10、点筋弹性模量：") + Num(Es)
      << QStringLiteral(" 11、点筋中心到边缘的距离：") + in.aText
      << QStringLiteral(" 12、总点筋面积：") + R(in.n * Abar * 1e6, 1)
      << QStringLiteral(" 13、偏心距增大系数：") + R(r.eta, 4)
      << QStringLiteral(" 14、轴向力组合设计值(kN)：") + R(design, 1)
      << QStringLiteral(" 15、弯矩组合设计值(kN.m)：") + R(in.Md, 1)
      << QStringLiteral(" 16、截面轴向承载力(kN)：") + R(r.Nu, 1)
      << (r.capacity
              ? QStringLiteral(" 17、vvvvvvvv最后结果vvvvvvvvv：截面轴向承载力>轴向压力组合设计值,满足设计要求")
              : QStringLiteral(" 17、xxxxxxxxx最后结果xxxxxxxx：截面轴向承载力<轴向压力组合设计值,不满足设计要求"));
    return r;
}
