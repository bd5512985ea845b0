#include "sections/report/EarthPressureReport.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kEq6 = QStringLiteral("      =");
const QString kEq7 = QStringLiteral("       =");

QString V(double v) { return FloatToStr(v); }
double R2(double v) { return RoundToDigits(v, 2); }
double R3(double v) { return RoundToDigits(v, 3); }

// The formula steps of the report, as Word's selection takes them.
struct TPen
{
    TWordApp& app;
    void Z() { WordAddMathZone(app); }
    void T(const QString& s) { WordTypeText(app, s); }
    void Br() { WordTypeText(app, kCrLf); }
    void Sub(const QString& a, const QString& b) { WordAddSubscript(app, a, b); }
    void Sup(const QString& a, const QString& b) { WordAddSuperscript(app, a, b); }
    void Frac(const QString& n, const QString& d) { WordAddFraction(app, n, d); }
    void Root(const QString& radicand) { WordAddRadical(app, QString(), radicand); }
    void Left(int n) { app.Selection().MoveLeft(1, n); }
    void Right(int n) { app.Selection().MoveRight(1, n); }
    void Up() { app.Selection().MoveUp(5, 1); }
    void Down() { app.Selection().MoveDown(5, 1); }
};

// The checks a report makes before it types: every number it shows or uses is finite.
void RequireFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            throw TarvolaError(QStringLiteral("计算参数不是有限数值，无法生成计算书！"));
}

void RequireNonNegative(double v, const QString& what)
{
    if (v < 0)
        throw TarvolaError(QStringLiteral("%1为负值，无法开方，无法生成计算书！").arg(what));
}

void RequirePositive(double v, const QString& what)
{
    if (!(v > 0))
        throw TarvolaError(QStringLiteral("%1为0或负值，无法生成计算书！").arg(what));
}

double RankineCoefficient(double phi, bool passive)
{
    RequireFinite({phi});
    if (phi < 0 || phi >= 90)
        throw TarvolaError(QStringLiteral("内摩擦角φ=%1°不在0°到90°之间，无法计算土压力系数！").arg(V(phi)));
    const double t = std::tan(std::numbers::pi / 4 + (passive ? 1 : -1) * phi * std::numbers::pi / 360);
    return RoundToPlaces(3, t * t);
}

void WriteCoefficient(TWordApp& app, double phi, bool passive)
{
    const double k = RankineCoefficient(phi, passive);
    TPen p{app};
    p.Br();
    p.T(passive ? QStringLiteral("被动土压力系数:") : QStringLiteral("主动土压力系数:"));
    p.Br();
    const QString sign = passive ? QStringLiteral("(45°+") : QStringLiteral("(45°-");
    p.Z();
    p.Sub(QStringLiteral("K"), passive ? QStringLiteral("p") : QStringLiteral("a"));
    p.T(QStringLiteral("="));
    p.Sup(QStringLiteral("tg"), QStringLiteral("2"));
    p.T(sign);
    p.Frac(QStringLiteral("φ"), QStringLiteral("2"));
    p.T(QStringLiteral(")"));
    p.Right(passive ? 1 : 2);
    p.Z();
    p.T(kEq7);
    p.Sup(QStringLiteral("tg"), QStringLiteral("2"));
    p.T(sign);
    p.Frac(V(phi) + QStringLiteral("°"), QStringLiteral("2"));
    p.T(QStringLiteral(")"));
    p.Right(2);
    p.Z();
    p.T(kEq7);
    p.T(V(k));
    p.Right(2);
    p.Br();
}

// The soil line of a layer: the water-free separator for a unit weight above 12.
void WriteSoilLine(TPen& p, const QString& name, double gamma, double phi, double C)
{
    p.T(QStringLiteral("土层名称：") + name +
        (gamma > 12 ? QStringLiteral(";浮容重γ=") : QStringLiteral("； 浮容重γ=")) + V(gamma) +
        QStringLiteral("kN/m³；摩擦角φ=") + V(phi) + QStringLiteral("°；黏聚力C=") + V(C) + QStringLiteral("kPa"));
}

// A pressure result "      =" v "kN/m²" ending its line.
void WritePressureValue(TPen& p, double v)
{
    p.Z();
    p.T(kEq6);
    p.Sup(V(v) + QStringLiteral("kN/m"), QStringLiteral("2"));
    p.Right(4);
    p.Br();
}

} // namespace

void WordWriteActiveCoefficient(TWordApp& app, double phi) { WriteCoefficient(app, phi, false); }

void WordWritePassiveCoefficient(TWordApp& app, double phi) { WriteCoefficient(app, phi, true); }

void WordWriteRankineActivePressure(TWordApp& app, int layerNo, const QString& layerName, double q, double H,
                                    double phi, double C, double gamma, double Ka, double Pa1, double Pa2)
{
    RequireFinite({q, H, phi, C, gamma, Ka, Pa1, Pa2});
    const double q1 = R3(q), H1 = R3(H), Ka1 = R3(Ka), Pa11 = R3(Pa1), Pa21 = R3(Pa2);
    RequireNonNegative(Ka1, QStringLiteral("主动土压力系数Ka"));
    RankineCoefficient(phi, false);

    TPen p{app};
    p.T(QString::number(layerNo) + QStringLiteral("、第") + QString::number(layerNo) +
        QStringLiteral("土层郎肯主动土层土压力计算:"));
    p.Br();
    WriteSoilLine(p, layerName, gamma, phi, C);
    WordWriteActiveCoefficient(app, phi);
    p.T(QStringLiteral("土层顶面主动土压力："));
    p.Br();
    p.Z();
    p.T(QStringLiteral("Pa1=qKa-2C"));
    p.Root(QStringLiteral("Ka"));
    p.Br();
    p.Z();
    p.T(kEq6);
    p.T(V(q1) + QStringLiteral("×") + V(Ka1) + QStringLiteral("-2×") + V(C) + QStringLiteral("×"));
    p.Root(V(Ka1));
    WritePressureValue(p, R3(Pa11));
    p.T(QStringLiteral("土层底面主动土压力："));
    p.Br();
    p.Z();
    p.T(QStringLiteral("Pa2=(q+γH)Ka-2C"));
    p.Root(QStringLiteral("Ka"));
    p.Br();
    p.Z();
    p.T(kEq6);
    p.T(QStringLiteral("(") + V(q1) + QStringLiteral("+") + V(gamma) + QStringLiteral("×") + V(H1) +
        QStringLiteral(")×") + V(Ka1) + QStringLiteral("-2×") + V(C) + QStringLiteral("×"));
    p.Root(V(Ka1));
    WritePressureValue(p, R3(Pa21));
}

void WordWriteRankinePassivePressure(TWordApp& app, int layerNo, const QString& layerName, double q, double H,
                                     double phi, double C, double gamma, double Kp, double Pp1, double Pp2, double K)
{
    RequireFinite({q, H, phi, C, gamma, Kp, Pp1, Pp2, K});
    const double q1 = R3(q), H1 = R3(H), Kp1 = R3(Kp), Pp11 = R3(Pp1), Pp21 = R3(Pp2), K1 = R3(K);
    RequireNonNegative(Kp1, QStringLiteral("被动土压力系数Kp"));
    RankineCoefficient(phi, true);

    TPen p{app};
    p.T(QString::number(layerNo) + QStringLiteral("、第") + QString::number(layerNo) +
        QStringLiteral("土层朗肯被动土层土压力计算:"));
    p.Br();
    WriteSoilLine(p, layerName, gamma, phi, C);
    WordWritePassiveCoefficient(app, phi);
    // The plain coefficient is only shown with an enlargement factor above 1, which is never 0.
    if (K1 > 1) {
        p.T(QStringLiteral("被动土压力扩大系数K=") + V(K1));
        p.Br();
        p.T(QStringLiteral("Kp=K×Kp=") + V(K1) + QStringLiteral("×") + V(R3(Kp / K)) + QStringLiteral("=") + V(Kp1));
        p.Br();
    }
    p.T(QStringLiteral("土层顶面被动土压力："));
    p.Br();
    p.Z();
    p.T(QStringLiteral("Pp1=qKp+2C"));
    p.Root(QStringLiteral("Kp"));
    p.Br();
    p.Z();
    p.T(kEq6);
    p.T(V(q1) + QStringLiteral("×") + V(Kp1) + QStringLiteral("+2×") + V(C) + QStringLiteral("×"));
    p.Root(V(Kp1));
    WritePressureValue(p, R3(Pp11));
    p.T(QStringLiteral("土层底面被动土压力："));
    p.Br();
    p.Z();
    p.T(QStringLiteral("Pp2=(q+γH)Kp+2C"));
    p.Root(QStringLiteral("Kp"));
    p.Br();
    p.Z();
    p.T(kEq6);
    p.T(QStringLiteral("(") + V(q1) + QStringLiteral("+") + V(gamma) + QStringLiteral("×") + V(H1) +
        QStringLiteral(")×") + V(Kp1) + QStringLiteral("+2×") + V(C) + QStringLiteral("×"));
    p.Root(V(Kp1));
    WritePressureValue(p, R3(Pp21));
}

void WordWriteSheetPileActivePressure(TWordApp& app, bool intro, double gamma, double H, double t, double q, double Ka,
                                      double C)
{
    RequireFinite({gamma, H, t, q, Ka, C});
    RequireNonNegative(Ka, QStringLiteral("主动土压力系数Ka"));
    const double pa0 = Ka * q - 2 * C * std::sqrt(Ka);
    const bool zeroBlock = pa0 < 0 && C != 0;
    double z0 = 0;
    if (zeroBlock) {
        // Ka is positive here: with Ka 0 the head pressure is 0.
        RequirePositive(gamma, QStringLiteral("土体容重γ"));
        z0 = R3(2 * C / gamma / std::sqrt(Ka) - q / gamma);
    }
    const double pa = R3(Ka * (q + gamma * (H + t)) - 2 * C * std::sqrt(Ka));
    RequireFinite({pa0, z0, pa});

    TPen p{app};
    if (intro) {
        p.T(QStringLiteral("由土体容重γ=") + V(gamma) + QStringLiteral("kN/m³,基坑开挖深度H=") + V(H) +
            QStringLiteral("m,钢板桩入土深度") + V(t) + QStringLiteral("m,主动土压力系数"));
        p.Z();
        p.Sub(QStringLiteral("K"), QStringLiteral("a"));
        p.Right(1);
        p.T(QStringLiteral("=") + V(Ka) + QStringLiteral(",土体粘聚力c=") + V(C) +
            (C != 0 ? QStringLiteral("kPa,可计算桩顶主动土压力Pa0和桩底主动土压力kPa：")
                    : QStringLiteral("kPa,可计算桩底主动土压力kPa：")) +
            kCrLf);
    }
    if (pa0 > 0 && C != 0) {
        p.Z();
        p.T(QStringLiteral("Pa0=qKa-2×C"));
        p.Root(QStringLiteral("Ka"));
        p.Br();
        p.Z();
        p.T(kEq6);
        p.T(V(q) + QStringLiteral("×") + V(Ka) + QStringLiteral("-2×") + V(C) + QStringLiteral("×"));
        p.Root(V(Ka));
        p.Br();
        p.Z();
        p.T(kEq6);
        p.Sup(V(R2(pa0)) + QStringLiteral("kN/m"), QStringLiteral("2"));
        p.Right(4);
        p.Br();
    }
    if (zeroBlock) {
        p.T(QStringLiteral("因为Pa0<0，需要计算主动土压力0点位置Z0") + kCrLf);
        p.Z();
        p.T(QStringLiteral("Z0="));
        p.Frac(QStringLiteral("2C"), QStringLiteral("γ"));
        // Back into the denominator, behind γ, for the root.
        p.Left(1);
        p.Root(QStringLiteral("Ka"));
        p.Right(1);
        p.T(QStringLiteral("-"));
        p.Frac(QStringLiteral("q"), QStringLiteral("γ"));
        p.Br();
        p.Z();
        p.T(kEq6);
        p.Frac(QStringLiteral("2×") + V(C), V(gamma));
        p.Left(1);
        p.Root(V(Ka));
        p.Right(1);
        p.T(QStringLiteral("-"));
        p.Frac(V(q), V(gamma));
        p.Br();
        p.Z();
        p.T(kEq6);
        p.T(V(z0) + QStringLiteral("m"));
        p.Br();
    }
    const QString subst = QStringLiteral("(") + V(gamma) + QStringLiteral("×(") + V(H) + QStringLiteral("+") + V(t) +
                          QStringLiteral(")+") + V(q) + QStringLiteral(")×") + V(Ka);
    p.Z();
    if (C == 0) {
        p.T(QStringLiteral("Pa=(r×(H+t)+q)Ka"));
        p.Br();
        p.Z();
        p.T(kEq6);
        p.T(subst);
        p.Br();
    } else {
        p.T(QStringLiteral("Pa=(r×(H+t)+q)Ka-2×C"));
        p.Root(QStringLiteral("Ka"));
        p.Br();
        p.Z();
        p.T(kEq6);
        p.T(subst + QStringLiteral("-2×") + V(C) + QStringLiteral("×"));
        p.Root(V(Ka));
        p.Br();
    }
    WritePressureValue(p, R2(pa));
}

void WordWriteSheetPilePassivePressure(TWordApp& app, bool intro, double gamma, double t, double Kp, double C)
{
    RequireFinite({gamma, t, Kp, C});
    RequireNonNegative(Kp, QStringLiteral("被动土压力系数Kp"));
    const double pp0 = R3(2 * C * std::sqrt(Kp));
    const double pp = R3(2 * C * std::sqrt(Kp) + Kp * gamma * t);
    RequireFinite({pp0, pp});

    TPen p{app};
    if (intro) {
        p.T(QStringLiteral("由土体容重γ=") + V(gamma) + QStringLiteral("KN/m³,钢板桩入土深度") + V(t) +
            QStringLiteral("m,被动土压力系数"));
        p.Z();
        p.Sub(QStringLiteral("K"), QStringLiteral("p"));
        p.Right(1);
        p.T(QStringLiteral("=") + V(Kp) + QStringLiteral(",土体粘聚力c=") + V(C) +
            QStringLiteral("KPa,可计算基顶和基底被动土压力Pp0,Pp：") + kCrLf);
    }
    if (C != 0) {
        p.Z();
        p.T(QStringLiteral("Pp0=2C"));
        p.Root(QStringLiteral("Kp"));
        p.Br();
        p.Z();
        p.T(kEq6);
        p.T(QStringLiteral("2×") + V(C) + QStringLiteral("×"));
        p.Root(V(Kp));
        p.Right(4);
        p.Br();
        WritePressureValue(p, pp0);
    }
    p.Z();
    if (C != 0) {
        p.T(QStringLiteral("Pp=γtKp+2C"));
        p.Root(QStringLiteral("Kp"));
    } else {
        p.T(QStringLiteral("Pp=γtKp"));
    }
    p.Br();
    p.Z();
    p.T(kEq6);
    p.T(V(gamma) + QStringLiteral("×") + V(t) + QStringLiteral("×") + V(Kp));
    if (C != 0) {
        p.T(QStringLiteral("+2×") + V(C) + QStringLiteral("×"));
        p.Root(V(Kp));
    }
    p.Right(4);
    p.Br();
    WritePressureValue(p, pp);
}

void WordWriteSheetPileEmbedment(TWordApp& app, bool intro, double P0, double gamma, double K, double Kp, double Ka)
{
    RequireFinite({P0, gamma, K, Kp, Ka});
    RequirePositive(gamma, QStringLiteral("土体容重γ"));
    if (!(K * Kp - Ka > 0))
        throw TarvolaError(QStringLiteral("K×Kp=%1不大于Ka=%2，无法计算钢板桩入土深度！").arg(V(K * Kp), V(Ka)));
    RequireNonNegative(P0, QStringLiteral("压力零点处剪力P0"));
    const double x = RoundToPlaces(2, std::sqrt(6 * P0 / (gamma * (K * Kp - Ka))));
    RequireFinite({x});

    TPen p{app};
    if (intro) {
        p.T(QStringLiteral("由"));
        p.Z();
        p.Sub(QStringLiteral("P"), QStringLiteral("0"));
        p.Right(1);
        p.T(QStringLiteral("=") + V(P0) + QStringLiteral("kN,土体容重γ=") + V(gamma) +
            QStringLiteral("KN/m³,主动土压力系数"));
        p.Z();
        p.Sub(QStringLiteral("K"), QStringLiteral("a"));
        p.Right(1);
        p.T(QStringLiteral("=") + V(Ka) + QStringLiteral(",被动土压力系数"));
        p.Z();
        p.Sub(QStringLiteral("K"), QStringLiteral("p"));
        p.Right(1);
        p.T(QStringLiteral("=") + V(Kp) + QStringLiteral(",可计算x："));
        p.Br();
    }
    p.Z();
    p.T(QStringLiteral("x="));
    p.Root(QString());
    p.Left(1);
    p.Frac(QString(), QString());
    p.Left(1);
    p.Up();
    p.Sub(QStringLiteral("6P"), QStringLiteral("0"));
    p.Down();
    p.T(QStringLiteral("γ(K·"));
    p.Sub(QStringLiteral("K"), QStringLiteral("p"));
    p.T(QStringLiteral("-"));
    p.Sub(QStringLiteral("K"), QStringLiteral("a"));
    p.T(QStringLiteral(")"));
    p.Right(3);
    p.Br();
    p.Z();
    p.T(QStringLiteral("    ="));
    p.Root(QString());
    p.Left(1);
    p.Frac(QStringLiteral("6×") + V(P0), V(gamma) + QStringLiteral("×(") + V(K) + QStringLiteral("×") + V(Kp) +
                                             QStringLiteral("-") + V(Ka) + QStringLiteral(")"));
    p.Right(3);
    p.Br();
    p.Z();
    p.T(QStringLiteral("    ="));
    p.T(V(x) + QStringLiteral("m"));
    p.Right(2);
    p.Br();
}

void WordWriteBasalHeaveCheck(TWordApp& app, double H, double D, double gamma2, double gamma1, double phi, double C,
                              double q0, double Nq, double Nc)
{
    // (Nq − 1)/tan φ is 0/0 at φ = 0; its limit there is π + 2.
    if (phi == 0 && !std::isfinite(Nc))
        Nc = std::numbers::pi + 2;
    RequireFinite({H, D, gamma2, gamma1, phi, C, q0, Nq, Nc});
    const double d1 = R3(gamma2 * D * Nq + C * Nc);
    const double d2 = R3(gamma1 * (H + D) + q0);
    if (d2 == 0)
        throw TarvolaError(QStringLiteral("坑外土体荷载D2为0，无法进行抗隆起稳定性计算！"));
    const double kw = R3(d1 / d2);
    RequireFinite({d1, d2, kw});

    TPen p{app};
    p.Br();
    p.T(QStringLiteral("抗隆起稳定性计算："));
    p.Br();
    p.Z();
    p.T(QStringLiteral("Nq="));
    p.Sup(QStringLiteral("tg"), QStringLiteral("2"));
    p.T(QStringLiteral("(45°+"));
    p.Frac(QStringLiteral("φ"), QStringLiteral("2"));
    p.T(QStringLiteral(")"));
    p.Sup(QStringLiteral("e"), QStringLiteral("πtan(φ)"));
    p.Br();
    p.Z();
    p.T(QStringLiteral("  ="));
    p.Sup(QStringLiteral("tg"), QStringLiteral("2"));
    p.T(QStringLiteral("(45°+"));
    p.Frac(V(phi), QStringLiteral("2"));
    p.T(QStringLiteral(")"));
    p.Sup(QStringLiteral("×2.7183"), QStringLiteral("3.1415tan(") + V(phi) + QStringLiteral(")"));
    p.T(QStringLiteral("  =") + V(Nq));
    p.Br();
    p.Z();
    p.T(QStringLiteral("Nc=(Nq-1)/tan(φ)"));
    p.Br();
    p.Z();
    p.T(QStringLiteral("  ="));
    p.T(QStringLiteral("(") + V(Nq) + QStringLiteral("-1)/tan(") + V(phi) + QStringLiteral(")"));
    p.T(QStringLiteral("  =") + V(Nc));
    p.Br();
    p.T(QStringLiteral("D1=γ2×D×Nq+C×Nc="));
    p.T(V(gamma2) + QStringLiteral("×") + V(D) + QStringLiteral("×") + V(Nq) + QStringLiteral("+") + V(C) +
        QStringLiteral("×") + V(Nc));
    p.T(QStringLiteral("=") + V(d1));
    p.Br();
    p.T(QStringLiteral("D2=γ1×(H+D)+q0="));
    p.T(V(gamma1) + QStringLiteral("×(") + V(H) + QStringLiteral("+") + V(D) + QStringLiteral(")+") + V(q0));
    p.T(QStringLiteral("=") + V(d2));
    p.Br();
    p.T(QStringLiteral("Kw=D1/D2="));
    p.T(V(d1) + QStringLiteral("/") + V(d2) + QStringLiteral("=") + V(kw) +
        (kw < 1.2 ? QStringLiteral("<1.2,不满足抗隆起稳定性要求！") : QStringLiteral(">=1.2,满足抗隆起稳定性要求！")));
    p.Br();
}
