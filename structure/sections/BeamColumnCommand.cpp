#include "sections/BeamColumnCommand.h"

#include "sections/SteelStability.h"
#include "sections/report/BeamColumnReport.h"

#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <limits>

int BeamColumnClassCode(const TOLines& section)
{
    if (section.size() < 2)
        return 0;
    const int type = TruncToInt(GetLineValue(section[1], QStringLiteral("xgLx=")));
    if (type != 1 && type != 2 && type != 4)
        return 0;
    double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
    for (qsizetype k = 1; k < section.size(); ++k) {
        if (section[k].lsDeleted)
            continue;
        for (int e = 0; e < 2; ++e) {
            const TUserDefPoint p = section[k].ExtractPoint(e);
            x0 = std::min(x0, p.X), x1 = std::max(x1, p.X);
            y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
        }
    }
    const double w = x1 - x0, h = y1 - y0;
    return h > 0 && w / h > 0.8 ? 1 : 0;
}

TBeamColumnData BeamColumnDataOf(const TOLines& section, const TBeamColumnInputs& in)
{
    if (section.size() < 2)
        throw TarvolaError(QStringLiteral("没有截面对象！"));
    const double m1 = StrToFloat(in.M1), m2 = StrToFloat(in.M2), n = StrToFloat(in.N), l = StrToFloat(in.L);
    const double ly = StrToFloat(in.Ly);
    const double gammaX = StrToFloat(in.GammaX);

    const TLine& first = section[1];
    double U = GetLineValue(first, QStringLiteral("U="));
    if (U == 0)
        U = 1;
    TBeamColumnData d;
    d.Ix = GetLineValue(first, QStringLiteral("Ixc=")) / U;
    d.Iy = GetLineValue(first, QStringLiteral("Iyc=")) / U;
    d.A = GetLineValue(first, QStringLiteral("area="));
    d.Y1 = GetLineValue(first, QStringLiteral("secYs="));
    d.Y2 = GetLineValue(first, QStringLiteral("secYx="));
    if (!(d.A > 0) || !(d.Ix > 0) || !(d.Iy > 0) || !(d.Y1 > 0) || !(d.Y2 > 0))
        throw TarvolaError(QStringLiteral("截面面积、惯性矩或形心距离为0，无法进行压弯杆件计算！"));
    d.LambdaX = RoundToDigits(l / std::sqrt(d.Iy / d.A), 3);
    d.LambdaOther = RoundToDigits(ly / std::sqrt(d.Ix / d.A), 3);
    d.W1x = RoundToDigits(d.Iy / d.Y1 * 1e6, 3) / 1e6;
    d.M1 = m1;
    d.M2 = m2;
    d.Mx = std::max(std::abs(m1), std::abs(m2));
    d.Fy = in.Grade == 1 ? 345 : 235;
    d.E = 206000000;
    d.ClassCode = BeamColumnClassCode(section);
    // Each plane buckles over its own length: phiX over L in the plane of
    // bending, phiY over Ly out of it. A plane's factor is looked up over its
    // own length only, so a long L does not refuse a member held out of the
    // plane at shorter spacing.
    const double s = std::sqrt(d.Fy / 235.0);
    d.PhiX = GetWendingXishu(int(d.ClassCode), s * l / std::sqrt(d.Iy / d.A));
    d.PhiY = GetWendingXishu(in.ClassOther, s * ly / std::sqrt(d.Ix / d.A));
    if (d.PhiX == 0 || d.PhiY == 0)
        throw TarvolaError(QStringLiteral("构件长细比超出稳定系数表的范围，请减小计算长度或加大截面"));
    d.Ly = ly;
    d.F = GetSteelDesignStrengthOfSec(section, in.Grade);
    d.N = n;
    d.GammaX = gammaX;
    d.ClassCode = BeamColumnClassCode(section);
    d.Eta = 1.0;
    d.Unused16 = 0.8;
    d.Unused17 = 0.9;
    d.L = l;
    return d;
}

TOLines RunBeamColumnCheck(TWordApp& app, const TOLines& section, const TBeamColumnInputs& in)
{
    const TBeamColumnData d = BeamColumnDataOf(section, in);
    const double m1 = d.M1, m2 = d.M2, n = d.N, l = d.L, gammaX = d.GammaX;

    StartWordDocument(app, in.NewDocument, QStringLiteral("压弯构件验算"));
    SetWordParagraphFormat(app, 0, 2.0f, 0, 0, 1.0f, 1);
    SetWordFont(app, QStringLiteral("宋体"), 0, 12, 0, 0);
    WordWriteBeamColumnCheck(app, d);
    ShowWordDocument(app);

    TOLines out = section;
    TLine& line = out[out.size() > 2 ? 2 : 1];
    SetLineValue(line, QStringLiteral("V1="), m1);
    SetLineValue(line, QStringLiteral("V2="), m2);
    SetLineValue(line, QStringLiteral("V3="), n);
    SetLineValue(line, QStringLiteral("V4="), l);
    SetLineValue(line, QStringLiteral("V5="), d.Ly);
    SetLineValue(line, QStringLiteral("V6="), in.Grade);
    SetLineValue(line, QStringLiteral("V7="), gammaX);
    SetLineValue(line, QStringLiteral("V8="), in.ClassOther);
    return out;
}
