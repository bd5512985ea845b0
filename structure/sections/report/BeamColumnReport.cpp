#include "sections/report/BeamColumnReport.h"

#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

QString V(double v) { return FloatToStr(v); }
double R(double v, int places) { return RoundToDigits(v, places); }

// The formula steps of the report, as Word's selection takes them.
struct TPen
{
    TWordApp& app;
    void Z() { WordAddMathZone(app); }
    void T(const QString& s) { WordTypeText(app, s); }
    void Br() { WordTypeText(app, QStringLiteral("\r")); }
    void Sub(const QString& a, const QString& b) { WordAddSubscript(app, a, b); }
    void Sup(const QString& a, const QString& b) { WordAddSuperscript(app, a, b); }
    void SubSup(const QString& a, const QString& sup, const QString& sub) { WordAddSubSuperscript(app, a, sup, sub); }
    void Frac(const QString& n, const QString& d) { WordAddFraction(app, n, d); }
    void Root() { WordAddRadical(app, QString(), QString()); }
    void Left(int n) { app.Selection().MoveLeft(1, n); }
    void Right(int n) { app.Selection().MoveRight(1, n); }
    void Up() { app.Selection().MoveUp(5, 1); }
    void Down() { app.Selection().MoveDown(5, 1); }
    // An empty fraction with the cursor in its numerator.
    void EmptyFrac()
    {
        Frac(QString(), QString());
        Left(1);
        Up();
    }
};

// The sign between a stress and the strength: a stress that reaches it fails.
QString Verdict(double sigma, double f)
{
    return sigma < f ? QStringLiteral("<") : sigma > f ? QStringLiteral(">") : QStringLiteral("=");
}

void Require(bool ok, const QString& what)
{
    if (!ok)
        throw TarvolaError(QStringLiteral("%1为0，无法进行压弯杆件计算！").arg(what));
}

double Euler(double E, double A, double lambdaX)
{
    return R(std::numbers::pi * std::numbers::pi * E * A / 1.1 / (lambdaX * lambdaX), 1);
}

// The equivalent moment factor from the end moments M1 and M2, its rule and its value; `sub` names the factor.
double WriteMomentFactor(TPen& p, double M1, double M2, const QString& lead, const QString& sub, const QString& tail)
{
    p.T(QStringLiteral("(1)由"));
    p.Z();
    p.Sub(QStringLiteral("M"), QStringLiteral("1"));
    p.T(QStringLiteral("=") + V(M1) + QStringLiteral("kNm ,"));
    p.Sub(QStringLiteral("M"), QStringLiteral("2"));
    p.T(QStringLiteral("=") + V(M2) + lead);
    p.Sub(QStringLiteral("β"), sub);
    if (!tail.isEmpty())
        p.T(tail);
    p.Br();
    p.Z();
    p.Sub(QStringLiteral("β"), sub);
    p.T(QStringLiteral("=0.65+0.35×"));
    p.EmptyFrac();
    p.Sub(QStringLiteral("M"), QStringLiteral("1"));
    p.Down();
    p.Sub(QStringLiteral("M"), QStringLiteral("2"));
    p.Right(1);
    p.T(QStringLiteral("=0.65+0.35×"));
    p.EmptyFrac();
    p.T(V(M1));
    p.Down();
    p.T(V(M2));
    p.Right(1);
    const double beta = 0.65 + 0.35 * M1 / M2;
    p.T(QStringLiteral("=") + V(beta));
    p.Right(2);
    p.Br();
    return beta;
}

} // namespace

double BeamColumnMomentFactor(double M1, double M2) { return 0.65 + 0.35 * (-M1 / M2); }

double FlexuralStabilityFactor(double lambdaY, double fy)
{
    const double phi = R(1.07 - lambdaY * lambdaY / 44000 * fy / 235, 2);
    return phi > 1.0 ? 1.0 : phi;
}

double WordWriteRadiusOfGyration(TWordApp& app, const QString& a, double I, double A)
{
    TPen p{app};
    p.T(QStringLiteral("●截面绕") + a + QLatin1Char('-') + a + QStringLiteral("轴的旋转半径"));
    p.Br();
    p.Z();
    p.Sub(QStringLiteral("i"), a);
    p.T(QStringLiteral("="));
    p.Root();
    p.Left(1);
    p.Frac(QStringLiteral("I") + a, QStringLiteral("A"));
    p.Right(1);
    p.T(QStringLiteral("="));
    p.Root();
    p.Left(1);
    p.EmptyFrac();
    p.T(V(I));
    p.Down();
    p.T(V(A));
    p.Right(2);
    const double i = R(std::sqrt(I / A), 3);
    p.T(QStringLiteral("=") + V(i) + QStringLiteral("cm"));
    p.Right(1);
    return i;
}

void WordWriteSlenderness(TWordApp& app, const QString& a, double i, double L)
{
    TPen p{app};
    p.T(QStringLiteral("●截面绕") + a + QLatin1Char('-') + a + QStringLiteral("轴的长细比"));
    p.Br();
    p.Z();
    p.Sub(QStringLiteral("λ"), a);
    p.T(QStringLiteral("="));
    p.EmptyFrac();
    p.T(QStringLiteral("L"));
    p.Down();
    p.Sub(QStringLiteral("i"), a);
    p.Right(1);
    p.T(QStringLiteral("="));
    p.Frac(V(L), V(i));
    p.T(QStringLiteral("=") + V(R(L / i, 2)));
    p.Right(1);
}

void WordWriteSectionParameters(TWordApp& app, double Ix, double Iy, double A, double L, double y1, double y2,
                                double Ly)
{
    TPen p{app};
    const double ix1 = R(Ix * 1e8, 1), iy1 = R(Iy * 1e8, 1), a1 = R(A * 1e4, 1);
    p.T(QStringLiteral("构件截面的基本参数如下:"));
    p.Br();
    p.T(QStringLiteral("●截面高度H=") + V(y1 * 100 + y2 * 100) + QStringLiteral("cm"));
    p.Br();
    p.T(QStringLiteral("●惯性矩Ix=") + V(ix1));
    p.Z();
    p.Sup(QStringLiteral("cm"), QStringLiteral("4"));
    p.Br();
    p.T(QStringLiteral("●惯性矩Iy=") + V(iy1));
    p.Z();
    p.Sup(QStringLiteral("cm"), QStringLiteral("4"));
    p.Br();
    p.T(QStringLiteral("●截面面积A=") + V(a1));
    p.Z();
    p.Sup(QStringLiteral("cm"), QStringLiteral("2"));
    p.Br();
    // The moduli about the axis of bending, the axis of the W1x the checks use.
    const double w1 = R(iy1 / y1 / 100, 2), w2 = R(iy1 / y2 / 100, 2);
    if (y1 != y2) {
        p.T(QStringLiteral("●弯矩平面内上缘抗弯截面模量W1x=") + V(w1));
        p.Z();
        p.Sup(QStringLiteral("cm"), QStringLiteral("3"));
        p.Br();
        p.T(QStringLiteral("●弯矩平面内下缘抗弯截面模量W2x=") + V(w2));
        p.Z();
    } else {
        p.T(QStringLiteral("●弯矩平面内抗弯截面模量Wx=") + V(w1));
        p.Z();
    }
    p.Sup(QStringLiteral("cm"), QStringLiteral("3"));
    p.Br();
    const double ix = WordWriteRadiusOfGyration(app, QStringLiteral("x"), ix1, a1);
    p.Br();
    const double iy = WordWriteRadiusOfGyration(app, QStringLiteral("y"), iy1, a1);
    if (L != 0) {
        p.Br();
        WordWriteSlenderness(app, QStringLiteral("x"), ix, (Ly < 0 ? L : Ly) * 100);
        p.Br();
        WordWriteSlenderness(app, QStringLiteral("y"), iy, L * 100);
    }
}

void WordWriteBeamColumnStrength(TWordApp& app, double N, double A, double gammaX, double Wx, double Mx, double f)
{
    TPen p{app};
    p.T(QStringLiteral("压弯杆件强度计算结果如下:"));
    p.Br();
    p.Z();
    p.T(QStringLiteral("●材料的缩性发展系数:"));
    p.Sub(QStringLiteral("γ"), QStringLiteral("x"));
    p.T(QStringLiteral(" =") + V(gammaX));
    p.Br();
    p.T(QStringLiteral("●轴向压力N=:") + V(N) + QStringLiteral("kN"));
    p.Br();
    p.T(QStringLiteral("●截面最大弯矩Mx=") + V(Mx) + QStringLiteral("kNm"));
    p.Br();
    p.Z();
    p.Frac(QStringLiteral("N"), QStringLiteral("A"));
    p.T(QStringLiteral("+"));
    p.EmptyFrac();
    p.Sub(QStringLiteral("M"), QStringLiteral("x"));
    p.Down();
    p.Sub(QStringLiteral("γ"), QStringLiteral("x"));
    p.Sub(QStringLiteral("W"), QStringLiteral("x"));
    p.Right(1);
    p.Br();
    p.Z();
    p.T(QStringLiteral("="));
    p.Frac(V(N), V(A));
    p.T(QStringLiteral("+"));
    p.EmptyFrac();
    p.T(V(Mx));
    p.Down();
    p.T(V(gammaX) + QStringLiteral("×") + V(Wx));
    p.Right(1);
    p.T(QStringLiteral("="));
    const double sigma = R((N / A + Mx / gammaX / Wx) / 1000, 1);
    p.T(V(sigma) + QStringLiteral("MPa"));
    p.T(QStringLiteral(":\r"));
    p.Z();
    p.T(Verdict(sigma, f) + QStringLiteral("[f]=") + V(f) + QStringLiteral("MPa"));
    p.T(sigma >= f ? QStringLiteral(", 不满足强度度要求。") : QStringLiteral(",  满足强度度要求。"));
}

void WordWriteInPlaneStability(TWordApp& app, double N, double A, double W1x, double Mx, double f, double M1, double M2,
                               double classCode, double phiX, double, double lambdaX, double gammaX, double E)
{
    TPen p{app};
    p.T(QStringLiteral("实腹式压弯杆在弯矩作用平面内稳定计算结果如下:"));
    p.Br();
    const double beta = WriteMomentFactor(p, M1, M2, QStringLiteral("kNm,  可计算等效弯矩系数"), QStringLiteral("mx"),
                                          QStringLiteral(":"));
    static const char* const kClass[] = {"a", "b", "c", "d"};
    const double whole = std::trunc(classCode);
    p.T(whole >= 0 && whole <= 3 ? QStringLiteral("(2)按%1类截面查询不计弯矩作用时的轴心受压构件的稳定系数")
                                       .arg(QString::fromLatin1(kClass[int(whole)]))
                                 : QString());
    p.Z();
    p.Sub(QStringLiteral("φ"), QStringLiteral("x"));
    p.T(QStringLiteral("=") + V(phiX));
    p.Br();
    p.T(QStringLiteral("(3)由E=") + V(E) + QStringLiteral("kN/m2,") + QStringLiteral("A=") + V(A) +
        QStringLiteral("m2,"));
    p.Z();
    p.Sub(QStringLiteral("λ"), QStringLiteral("x"));
    p.T(QStringLiteral("=") + V(lambdaX) + QStringLiteral("可计算参数"));
    p.SubSup(QStringLiteral("N"), QStringLiteral("’"), QStringLiteral("Ex"));
    p.T(QStringLiteral(":\r"));
    p.Z();
    p.SubSup(QStringLiteral("N"), QStringLiteral("’"), QStringLiteral("Ex"));
    p.T(QStringLiteral("="));
    p.EmptyFrac();
    p.Sup(QStringLiteral("π"), QStringLiteral("2"));
    p.T(QStringLiteral("EA"));
    p.Down();
    p.SubSup(QStringLiteral("1.1λ"), QStringLiteral("2"), QStringLiteral("x"));
    p.Right(1);
    p.T(QStringLiteral("="));
    p.EmptyFrac();
    p.Sup(QStringLiteral("π"), QStringLiteral("2"));
    p.T(QStringLiteral("×") + V(E) + QStringLiteral("×") + V(A));
    p.Down();
    p.T(QStringLiteral("1.1×"));
    p.Sup(V(lambdaX), QStringLiteral("2"));
    p.Right(1);
    p.T(QStringLiteral("="));
    const double nEx = Euler(E, A, lambdaX);
    p.T(V(RoundToPlaces(1, nEx)) + QStringLiteral("kN"));
    p.Br();
    p.Z();
    p.T(QStringLiteral("(4)材料的缩性发展系数:"));
    p.Sub(QStringLiteral("γ"), QStringLiteral("x"));
    p.T(QStringLiteral(" =") + V(gammaX));
    p.Br();
    p.Z();
    p.T(QStringLiteral("(5)弯矩作用平面内受压最大纤维的抗弯截面模量:"));
    p.Sub(QStringLiteral("W"), QStringLiteral("1x"));
    p.T(QStringLiteral(" =") + V(R(W1x * 1e6, 2)));
    p.Sup(QStringLiteral("cm"), QStringLiteral("3"));
    p.Br();
    p.T(QStringLiteral("(6)轴力N=") + V(N) + QStringLiteral("kN"));
    p.Br();
    p.T(QStringLiteral("(7)最大截面弯矩Mx=") + V(Mx) + QStringLiteral("kNm"));
    p.Br();
    p.T(QStringLiteral("(8)弯矩作用平面内的稳定计算:"));
    p.Br();
    p.Z();
    p.Frac(QStringLiteral("N"), QString());
    p.Left(1);
    p.Down();
    p.Sub(QStringLiteral("φ"), QStringLiteral("x"));
    p.T(QStringLiteral("A"));
    p.Right(1);
    p.T(QStringLiteral("+"));
    p.EmptyFrac();
    p.Sub(QStringLiteral("β"), QStringLiteral("mx"));
    p.Sub(QStringLiteral("M"), QStringLiteral("x"));
    p.Down();
    p.Sub(QStringLiteral("γ"), QStringLiteral("x"));
    p.Sub(QStringLiteral("W"), QStringLiteral("1x"));
    p.T(QStringLiteral("(1-"));
    p.T(QStringLiteral("0.8×N/"));
    p.SubSup(QStringLiteral("N"), QStringLiteral("’"), QStringLiteral("Ex"));
    p.T(QStringLiteral(")"));
    p.Right(1);
    p.Br();
    p.Z();
    p.T(QStringLiteral("="));
    p.Frac(V(N), V(phiX) + QStringLiteral("×") + V(A));
    p.T(QStringLiteral("+"));
    p.Frac(V(RoundToPlaces(3, beta)) + QStringLiteral("×") + V(Mx),
           V(gammaX) + QStringLiteral("×") + V(W1x) + QStringLiteral("×(1-") + QStringLiteral("0.8") +
               QStringLiteral("×") + V(N) + QStringLiteral("/") + V(RoundToPlaces(3, nEx)) + QStringLiteral(")"));
    p.Br();
    const double sigma = (N / phiX / A + beta * Mx / (W1x * (1 - 0.8 * N / nEx)) / gammaX) / 1000;
    p.Z();
    p.T(QStringLiteral("=") + V(RoundToPlaces(1, sigma)) + QStringLiteral("MPa"));
    p.T(Verdict(sigma, f) + QStringLiteral("[f]=") + V(f) +
        (sigma >= f ? QStringLiteral("MPa,不满足压杆稳定性要求") : QStringLiteral("MPa,满足压杆稳定性要求")));
}

double WordWriteFlexuralStabilityFactor(TWordApp& app, double lambdaY, double fy)
{
    TPen p{app};
    p.T(QStringLiteral("受弯构件的稳定系数"));
    p.Z();
    p.Sub(QStringLiteral("φ"), QStringLiteral("b"));
    p.T(QStringLiteral("计算"));
    p.Br();
    p.Z();
    p.Sub(QStringLiteral("φ"), QStringLiteral("b"));
    p.T(QStringLiteral("=1.07-"));
    p.EmptyFrac();
    p.SubSup(QStringLiteral("λ"), QStringLiteral("2"), QStringLiteral("y"));
    p.Down();
    p.T(QStringLiteral("44000"));
    p.Right(1);
    p.T(QStringLiteral("×"));
    p.EmptyFrac();
    p.Sub(QStringLiteral("f"), QStringLiteral("y"));
    p.Down();
    p.T(QStringLiteral("235"));
    p.Right(1);
    p.Br();
    p.Z();
    p.T(QStringLiteral("=1.07-"));
    p.EmptyFrac();
    p.Sup(V(lambdaY), QStringLiteral("2"));
    p.Down();
    p.T(QStringLiteral("44000"));
    p.Right(1);
    p.T(QStringLiteral("×"));
    p.EmptyFrac();
    p.T(V(fy));
    p.Down();
    p.T(QStringLiteral("235"));
    p.Right(1);
    const double raw = R(1.07 - lambdaY * lambdaY / 44000 * fy / 235, 2);
    p.T(QStringLiteral("=") + V(raw));
    if (raw > 1.0) {
        p.T(QStringLiteral(">1.0,取"));
        p.Sub(QStringLiteral("φ"), QStringLiteral("b"));
        p.T(QStringLiteral("=1.0"));
    }
    return FlexuralStabilityFactor(lambdaY, fy);
}

void WordWriteOutOfPlaneStress(TWordApp& app, double N, double phiY, double A, double eta, double betaTx, double Mx,
                               double phiB, double W1x, double f)
{
    TPen p{app};
    p.T(QStringLiteral("(3)弯矩作用平面外稳定计算结果:"));
    p.Br();
    p.Z();
    p.EmptyFrac();
    p.T(QStringLiteral("N"));
    p.Down();
    p.Sub(QStringLiteral("φ"), QStringLiteral("y"));
    p.T(QStringLiteral("A"));
    p.Right(1);
    p.T(QStringLiteral("+η"));
    p.EmptyFrac();
    p.Sub(QStringLiteral("β"), QStringLiteral("tx"));
    p.Sub(QStringLiteral("M"), QStringLiteral("x"));
    p.Down();
    p.Sub(QStringLiteral("φ"), QStringLiteral("b"));
    p.Sub(QStringLiteral("W"), QStringLiteral("1x"));
    p.Right(1);
    p.Br();
    p.Z();
    p.T(QStringLiteral("="));
    p.EmptyFrac();
    p.T(V(N));
    p.Down();
    p.T(V(phiY));
    p.T(QStringLiteral("×"));
    p.T(V(A));
    p.Right(1);
    p.T(QStringLiteral("+") + V(eta) + QStringLiteral("×"));
    p.EmptyFrac();
    p.T(V(betaTx));
    p.T(QStringLiteral("×"));
    p.T(V(Mx));
    p.Down();
    p.T(V(phiB));
    p.T(QStringLiteral("×"));
    p.T(V(W1x));
    p.Right(1);
    const double sigma = R((N / phiY / A + eta * betaTx * Mx / phiB / W1x) / 1000, 1);
    p.Br();
    p.Z();
    p.T(QStringLiteral("=") + V(sigma) + QStringLiteral("MPa"));
    p.Right(1);
    p.T(Verdict(sigma, f) + QStringLiteral("[f]=") + V(f) +
        (sigma >= f ? QStringLiteral("MPa,不满足构件的整体稳定性要求")
                    : QStringLiteral("MPa,满足构件的整体稳定性要求")));
}

void WordWriteOutOfPlaneStability(TWordApp& app, double M1, double M2, double A, double I, double L, double fy,
                                  double N, double phiY, double eta, double Mx, double W1x, double f)
{
    TPen p{app};
    p.T(QStringLiteral("实腹式压弯杆在弯矩作用平面外稳定计算结果如下:"));
    p.Br();
    const double beta =
        WriteMomentFactor(p, M1, M2, QStringLiteral("kNm, 可计算面外等效弯矩系数"), QStringLiteral("tx"), QString());
    p.T(QStringLiteral("(2)均匀弯矩作用时受弯构件的整体稳定系数"));
    p.Z();
    p.Sub(QStringLiteral("φ"), QStringLiteral("b"));
    p.Br();
    WordWriteRadiusOfGyration(app, QStringLiteral("y"), I * 1e8, A * 1e4);
    p.Br();
    const double iy = R(std::sqrt(I / A), 5);
    const double lambdaY = R(L / iy, 1);
    WordWriteSlenderness(app, QStringLiteral("y"), iy, L);
    p.Br();
    p.T(QStringLiteral("●"));
    const double phiB = WordWriteFlexuralStabilityFactor(app, lambdaY, fy);
    p.Br();
    WordWriteOutOfPlaneStress(app, N, phiY, A, eta, beta, Mx, phiB, W1x, f);
}

void WordWriteBeamColumnCheck(TWordApp& app, TBeamColumnData d)
{
    // M1 becomes the end moment of smaller magnitude (exchanged on equal ones).
    if (std::abs(d.M1) >= std::abs(d.M2))
        std::swap(d.M1, d.M2);
    // In the sign of the factor's rule: positive ratio in single curvature.
    const double m1 = d.M1 == 0 ? 0.0 : -d.M1;

    Require(d.A > 0, QStringLiteral("截面面积A"));
    Require(d.Y1 > 0 && d.Y2 > 0, QStringLiteral("形心至截面边缘距离"));
    Require(d.Ix > 0 && d.Iy > 0, QStringLiteral("截面惯性矩"));
    Require(d.W1x > 0, QStringLiteral("抗弯截面模量W1x"));
    Require(d.GammaX > 0, QStringLiteral("塑性发展系数γx"));
    Require(d.LambdaX > 0, QStringLiteral("长细比λx"));
    Require(d.PhiX > 0 && d.PhiY > 0, QStringLiteral("稳定系数"));
    Require(d.M2 != 0, QStringLiteral("杆端弯矩"));
    Require(R(d.Ix * 1e8, 1) > 0 && R(d.Iy * 1e8, 1) > 0 && R(d.A * 1e4, 1) > 0, QStringLiteral("截面参数"));
    const double nEx = Euler(d.E, d.A, d.LambdaX);
    Require(nEx > 0, QStringLiteral("N'Ex"));
    // At 1.25 N'Ex the amplifier 1/(1 − 0.8N/N'Ex) passes infinity and turns
    // negative: the bending term would then lower the stress of a member
    // already buckled in the plane, and the check pass.
    if (!(1 - 0.8 * d.N / nEx > 0))
        throw TarvolaError(
            QStringLiteral("轴力N=%1kN不小于1.25N'Ex=%2kN，构件在弯矩作用平面内失稳，无法进行压弯杆件计算！")
                .arg(V(d.N), V(R(1.25 * nEx, 1))));
    const double iy = R(std::sqrt(d.Ix / d.A), 5);
    Require(iy > 0, QStringLiteral("回转半径iy"));
    const double ly = d.Ly > 0 ? d.Ly : d.L;
    const double lambdaY = R(ly / iy, 1);
    const double phiB = FlexuralStabilityFactor(lambdaY, d.Fy);
    if (!(phiB > 0))
        throw TarvolaError(
            QStringLiteral("λy=%1时受弯构件的稳定系数φb=%2不大于0，无法进行平面外稳定计算！").arg(V(lambdaY), V(phiB)));
    if (lambdaY > 120 * std::sqrt(235 / d.Fy))
        CalcWarning(QStringLiteral("λy=%1超出φb近似公式的适用范围（λy≤120√(235/fy)=%2）！")
                        .arg(V(lambdaY), V(R(120 * std::sqrt(235 / d.Fy), 1))));

    SetWordParagraphFormat(app, 0, 2, 4, 0, 0, 1);
    WordTypeText(app, QStringLiteral("一、"));
    WordWriteSectionParameters(app, d.Ix, d.Iy, d.A, d.L, d.Y1, d.Y2, ly);
    WordTypeText(app, QStringLiteral("\r"));
    SetWordParagraphFormat(app, 0, 2, 4, 0, 0, 2);
    WordTypeText(app, QStringLiteral("二、"));
    WordWriteBeamColumnStrength(app, d.N, d.A, d.GammaX, d.W1x, d.Mx, d.F);
    WordTypeText(app, QStringLiteral("\r"));
    WordTypeText(app, QStringLiteral("三、"));
    WordWriteInPlaneStability(app, d.N, d.A, d.W1x, d.Mx, d.F, m1, d.M2, d.ClassCode, d.PhiX, d.PhiY, d.LambdaX,
                              d.GammaX, d.E);
    WordTypeText(app, QStringLiteral("\r"));
    WordTypeText(app, QStringLiteral("四、"));
    WordWriteOutOfPlaneStability(app, m1, d.M2, d.A, d.Ix, ly, d.Fy, d.N, d.PhiY, d.Eta, d.Mx, d.W1x, d.F);
    WordTypeText(app, QStringLiteral("\r"));
}
