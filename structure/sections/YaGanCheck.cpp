#include "sections/YaGanCheck.h"

#include "sections/SteelStability.h"
#include "sections/report/YaGanEWordFm.h"

#include "objects/GeoObjects.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <cmath>

namespace {

QString N(double v) { return FloatToStr(v); }

double UnitOf(const TLine& line)
{
    const double u = GetLineValue(line, QStringLiteral("U="));
    return u == 0 ? 1 : u;
}

double Phi(int sectionClass, double normalised)
{
    if (sectionClass < 0 || sectionClass > 3)
        return 1;
    return GetWendingXishu(sectionClass, normalised);
}

void RequireSection(double A, double Ix, double Iy)
{
    if (!(A > 0) || !(Ix > 0) || !(Iy > 0) || !std::isfinite(A + Ix + Iy))
        throw TarvolaError(QStringLiteral("截面面积或惯性矩为0，无法进行压杆稳定计算！"));
}

// Lines 1 to 12 of the result (the lattice lines 13 and 14 go in between by the caller).
void HeadLines(TYaGanResult& r, const TYaGanSettings& s, double ix, double iy, double lx, double ly)
{
    QStringList& t = r.Lines;
    t << QStringLiteral("轴压力N:") + N(s.N) + QStringLiteral(" kN")
      << QStringLiteral("杆件截面面积A:") + N(RoundToDigits(r.A * 10000, 3)) + QStringLiteral(" cm2")
      << QStringLiteral("杆件惯性矩Ix:") + N(RoundToDigits(r.Ix * 1e8, 3)) + QStringLiteral(" cm4")
      << QStringLiteral("杆件惯性矩Iy:") + N(RoundToDigits(r.Iy * 1e8, 3)) + QStringLiteral(" cm4")
      << QStringLiteral("压杆长度系数ux:") + N(YaGanEndFactor(s.EndX))
      << QStringLiteral("压杆长度系数uy:") + N(YaGanEndFactor(s.EndY))
      << QStringLiteral("绕X-X轴弯曲失稳的截面类型为") + YaGanClassName(s.ClassX)
      << QStringLiteral("绕Y-Y轴弯曲失稳的截面类型为") + YaGanClassName(s.ClassY)
      << QStringLiteral("杆件回转半径rx:") + N(RoundToDigits(RoundToDigits(ix, 3) * 100, 4)) + QStringLiteral(" cm")
      << QStringLiteral("杆件回转半径ry:") + N(RoundToDigits(RoundToDigits(iy, 3) * 100, 4)) + QStringLiteral(" cm")
      << QStringLiteral("柔度系数RmtaX:") + N(RoundToDigits(lx, 3))
      << QStringLiteral("柔度系数RmtaY:") + N(RoundToDigits(ly, 3));
}

// Lines 15 to 20; a weaker coefficient of 0 warns and ends the check after line 16.
void TailLines(TYaGanResult& r)
{
    r.Lines << QStringLiteral("绕X轴失稳系数fx:") + N(r.phiX) << QStringLiteral("绕Y轴失稳系数fy:") + N(r.phiY);
    r.phi = r.phiX < r.phiY ? r.phiX : r.phiY;
    if (!(r.phi > 0)) {
        CalcWarning(QStringLiteral("稳定系数为0！"), MB_OK | MB_ICONWARNING, QStringLiteral("Tarvola 2017"));
        return;
    }
    const double Acm2 = RoundToDigits(r.A * 10000, 3);
    r.sigma = RoundToDigits(r.N / (r.phi * Acm2) * 10, 1);
    // A stress that reaches the design strength fails.
    r.Passed = r.sigma < r.f;
    r.Lines << QStringLiteral("最弱边稳定系数fi:") + N(r.phi)
            << QStringLiteral("计算应力 N/(fi*A)=") + N(r.sigma) + QStringLiteral("MPa")
            << QStringLiteral("抗压强度设计值:") + N(r.f) + QStringLiteral("MPa")
            << (r.Passed ? QStringLiteral("结论：计算压应力N/(fi*A)小于抗压强度设计值，满足压杆的稳定性要求")
                         : QStringLiteral("结论：计算压应力N/(fi*A)大于抗压强度设计值，不满足压杆的稳定性要求")) +
                   N(r.sigma);
    r.Completed = true;
}

// The single limb of a battened member: the lines wholly left of the vertical
// through the middle of the member's top edge, as a section object.
TOLines SingleLimb(const TOLines& member)
{
    const TLine top = GetOlinesTopLine(member);
    const double xm = (top.ExtractPoint(0).X + top.ExtractPoint(1).X) / 2;
    TOLines left{TLine()};
    for (qsizetype k = 1; k < member.size(); ++k) {
        const TLine& l = member[k];
        if (!l.lsDeleted && l.ExtractPoint(0).X < xm && l.ExtractPoint(1).X < xm)
            left.append(l);
    }
    const TOLines limb = CreateSectionOlinesFromOutline(left, true);
    if (limb.size() < 2)
        throw TarvolaError(QStringLiteral("格构压杆的单肢截面不是封闭轮廓，无法计算！"));
    return limb;
}

} // namespace

double YaGanEndFactor(int index)
{
    switch (index) {
    case 1: return 2;
    case 2: return 0.5;
    case 3: return 0.7;
    default: return 1;
    }
}

QString YaGanClassName(int index)
{
    static const char* const kNames[] = {"a类截面", "b类截面", "c类截面", "d类截面"};
    return index >= 0 && index <= 3 ? QString::fromUtf8(kNames[index]) : QString();
}

double GetPermitCigMa(const TOLines& section, int material) { return GetSteelDesignStrengthOfSec(section, material); }

namespace {

// The section of the member, its strength and its effective lengths.
void ReadMember(const TOLines& member, const TYaGanSettings& s, TYaGanResult& r)
{
    if (member.size() < 2)
        throw TarvolaError(QStringLiteral("压杆没有截面！"));
    const TLine& first = member[1];
    const double U = UnitOf(first);
    r.Ix = GetLineValue(first, QStringLiteral("Iyc=")) / U;
    r.Iy = GetLineValue(first, QStringLiteral("Ixc=")) / U;
    r.A = GetLineValue(first, QStringLiteral("area="));
    RequireSection(r.A, r.Ix, r.Iy);
    r.N = s.N;
    r.f = GetPermitCigMa(member, s.Material);
    r.l0x = s.L * YaGanEndFactor(s.EndX);
    r.l0y = s.L * YaGanEndFactor(s.EndY);
}

} // namespace

TYaGanResult ShiFuYaGanWenDingJsuan(const TOLines& member, const TYaGanSettings& s)
{
    TYaGanResult r;
    ReadMember(member, s, r);
    const double ix = std::sqrt(r.Ix / r.A), iy = std::sqrt(r.Iy / r.A);
    const double lx = r.l0x / ix, ly = r.l0y / iy;
    const double k = std::sqrt((s.Material == 1 ? 345.0 : 235.0) / 235);
    r.phiX = Phi(s.ClassX, k * lx);
    r.phiY = Phi(s.ClassY, k * ly);
    HeadLines(r, s, ix, iy, lx, ly);
    TailLines(r);
    return r;
}

TYaGanResult GeGouShiYaGanWenDingJsuan(const TOLines& member, const TOLines& side, const TYaGanSettings& s)
{
    TYaGanResult r;
    if (side.size() < 2) {
        CalcWarning(QStringLiteral("格构压杆计算时,需要布置缀件的截面！"), MB_OK | MB_ICONWARNING,
                    QStringLiteral("Tarvola 2017"));
        return r;
    }
    ReadMember(member, s, r);
    const double ix = RoundToDigits(std::sqrt(r.Ix / r.A), 3), iy = RoundToDigits(std::sqrt(r.Iy / r.A), 3);
    if (!(ix > 0) || !(iy > 0))
        throw TarvolaError(QStringLiteral("截面回转半径为0，无法进行压杆稳定计算！"));
    const double lx = RoundToDigits(r.l0x / ix, 3), ly = RoundToDigits(r.l0y / iy, 3);
    const TLine& sideFirst = side[1];
    r.sideIx = GetLineValue(sideFirst, QStringLiteral("Iyc=")) / UnitOf(sideFirst);
    double l0y = 0;
    if (s.Lacing) {
        r.sideA = GetLineValue(sideFirst, QStringLiteral("area="));
        r.sideIy = GetLineValue(sideFirst, QStringLiteral("Ixc=")) / UnitOf(sideFirst);
        if (!(r.sideA > 0))
            throw TarvolaError(QStringLiteral("缀条截面面积为0，无法计算换算长细比！"));
        l0y = std::sqrt(ly * ly + 27 * r.A / (2 * r.sideA));
    } else {
        const TOLines limb = SingleLimb(member);
        const double I1 = GetLineValue(limb[1], QStringLiteral("Ixc=")) / UnitOf(limb[1]);
        r.sideA = GetLineValue(limb[1], QStringLiteral("area="));
        r.sideIy = I1;
        if (!(r.sideA > 0) || !(I1 > 0))
            throw TarvolaError(QStringLiteral("单肢截面面积或惯性矩为0，无法计算！"));
        r.Battens = true;
        r.l01 = s.L01;
        r.lambda1 = RoundToDigits(s.L01 / std::sqrt(I1 / r.sideA), 3);
        l0y = std::sqrt(ly * ly + r.lambda1 * r.lambda1);
    }
    l0y = RoundToDigits(l0y, 3);
    const double k = std::sqrt((s.Material == 1 ? 345.0 : 235.0) / 235);
    r.phiX = Phi(s.ClassX, k * lx);
    r.phiY = Phi(s.ClassY, k * l0y);
    HeadLines(r, s, ix, iy, lx, ly);
    if (r.Battens)
        r.Lines << QStringLiteral("单肢对平行于虚轴自身形心轴的柔度系数rmta1:") + N(r.lambda1);
    r.Lines << QStringLiteral("绕虚轴的柔度系数rmtoy:") + N(l0y);
    TailLines(r);
    return r;
}

void FillYaGanReportInputs(TYaGanEWordFm& fm, const TYaGanResult& r)
{
    fm.EditLx = N(r.l0x);
    fm.Editly = N(r.l0y);
    fm.EditIx = N(RoundToDigits(r.Ix * 1e8, 3) / 1e8);
    fm.EditIy = N(RoundToDigits(r.Iy * 1e8, 3) / 1e8);
    fm.EditA = N(RoundToDigits(r.A * 10000, 3) / 10000);
    fm.EditRongXuSigma = N(r.f);
    fm.Editfaix = N(r.phiX);
    fm.EditFaiy = N(r.phiY);
    fm.EditF = N(r.N);
    fm.lo1 = N(r.Battens ? r.l01 : 0);
    fm.rmta1 = N(r.Battens ? r.lambda1 : 0);
    fm.EditSideA = N(r.sideA);
    fm.EditSideIx = N(r.sideIx);
    fm.EditSideIy = N(r.sideIy);
}
