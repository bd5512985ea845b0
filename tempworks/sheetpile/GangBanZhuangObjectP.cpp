#include "sheetpile/GangBanZhuangObjectP.h"

#include "builders/EleNumbering.h"
#include "sections/report/YaGanEWordFm.h"
#include "sheetpile/GangBanZhuangClassP.h"
#include "drawings/FeatureObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "loads/LoadObjects.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kEps = 1e-9;

double Num(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
void Set(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

double Tan2(double deg) { return std::pow(std::tan(deg * std::numbers::pi / 180), 2); }

double PassiveFactor(const TSheetPileObjectData& d)
{
    double Ka = 0, Kp = 0;
    return d.KLK ? GetXiuZhengK(d.mcAngle, Ka, Kp) : 1.0;
}

// Distinct X of the crossings of the horizontal through y with the
// outer-wall profile (pressures taken as lengths).
QList<double> ProfileCrossings(double y, const TUserDefPoint& top, const TSheetPileObjectData& d)
{
    QList<double> xs;
    double ya = top.Y;
    for (const TSheetPileRow& r : d.Rows) {
        const double yb = ya - r.h;
        if (r.h > kEps && y <= ya + kEps && y >= yb - kEps) {
            const double x = top.X + r.q1 + (r.q2 - r.q1) * (ya - y) / r.h;
            if (std::none_of(xs.begin(), xs.end(), [x](double v) { return std::abs(v - x) < 1e-6; }))
                xs.append(x);
        }
        ya = yb;
    }
    return xs;
}

// Passive part at y (negative), 0 outside the embedded length.
double PassiveAt(double y, const TUserDefPoint& top, const TSheetPileObjectData& d)
{
    const double bottom = top.Y - d.H, toe = bottom - d.rutuX;
    if (d.rutuX <= kEps || y > bottom + kEps || y < toe - kEps)
        return 0;
    const double Kp = Tan2(45 + d.mcAngle / 2);
    const double pp = RoundToDigits(d.rutuX * Kp * d.jdR * PassiveFactor(d) + 2 * d.CC * std::sqrt(Kp), 2);
    return -pp * (bottom - y) / d.rutuX;
}

TLine Arrow(const TUserDefPoint& at, double length, double p)
{
    TLine a = GetLineFromTwoPoint({at.X + length, at.Y}, at);
    Set(a, "p=", p);
    return a;
}

TOLines Distributed(const TLine& a1, const TLine& a2, int n)
{
    TOLines load;
    CreateDistributedLoadOlines(a1, a2, n, 1, 1, load);
    for (qsizetype i = 1; i < load.size(); ++i) {
        Set(load[i], "leftNotShow=", 1);
        Set(load[i], "BuXianShiR=", 1);
    }
    return load;
}

} // namespace

TSheetPileTypeData GetGangBanZhuangJieMianTeXing(int Typ)
{
    static const TSheetPileTypeData t[] = {{400, 10.5, 0, 100, 61.18, 874}, {400, 13, 8.5, 145, 198, 1600},
                                           {400, 15.5, 11, 155, 236, 2037}, {420, 20.5, 12, 180, 303, 3000},
                                           {420, 22, 14, 220, 370, 4200},   {400, 15.5, 10.5, 155, 247, 2024}};
    if (Typ < 0 || Typ > 5)
        throw TarvolaError(QStringLiteral("钢板桩类型编号%1不在0~5之间，操作失败！").arg(Typ));
    return t[Typ];
}

const QStringList& SheetPileObjectTypeNames()
{
    static const QStringList names{QStringLiteral("拉森钢板桩II"), QStringLiteral("拉森钢板桩III"),
                                   QStringLiteral("拉森钢板桩IV"), QStringLiteral("拉森钢板桩V"),
                                   QStringLiteral("拉森钢板桩VI"), QStringLiteral("鞍IV")};
    return names;
}

double GetXiuZhengK(double phi, double& Ka, double& Kp)
{
    Ka = RoundToDigits(Tan2(45 - phi / 2), 3);
    Kp = RoundToDigits(Tan2(45 + phi / 2), 3);
    static const double x[] = {10, 15, 20, 25, 30, 35, 40}, y[] = {1.2, 1.4, 1.6, 1.7, 1.8, 2.0, 2.3};
    if (phi < 10 || phi > 40)
        return 1;
    for (int i = 0; i + 1 < 7; ++i)
        if (phi <= x[i + 1])
            return y[i] + (y[i + 1] - y[i]) * (phi - x[i]) / (x[i + 1] - x[i]);
    return 1;
}

TUserDefPoint SheetPileTopRight(const TOLines& O1215Lines)
{
    const TLine r = GetOlinesRightLine(O1215Lines);
    const TUserDefPoint a = GetLineStartPoint(r), b = GetLineEndPoint(r);
    return a.Y >= b.Y ? a : b;
}

double SheetPileMaxPressure(const TSheetPileObjectData& d)
{
    double m = 0;
    for (const TSheetPileRow& r : d.Rows)
        m = std::max({m, std::abs(r.q1), std::abs(r.q2)});
    if (m <= 0)
        throw TarvolaError(QStringLiteral("外侧墙水平压力值全部为0，无法绘制压力图，请输入压力值！"));
    return m;
}

double GetShuiPingYaLi(const TUserDefPoint& pt, const TOLines& O1215Lines, const TSheetPileObjectData& d)
{
    const TUserDefPoint top = SheetPileTopRight(O1215Lines);
    QList<double> xs = ProfileCrossings(pt.Y, top, d);
    const int at = O1215Lines.size() > 1 ? int(std::lround(Num(O1215Lines[1], "PtLccation="))) : 0;
    if (xs.size() == 2 && (at == 1 || at == 2)) {
        // The side of the jump asked for; the passive part counts there too.
        const double y = pt.Y + (at == 1 ? -0.001 : 0.001);
        xs = ProfileCrossings(y, top, d);
        return (xs.isEmpty() ? 0 : xs.first() - top.X) + PassiveAt(y, top, d);
    }
    return (xs.size() == 1 ? xs.first() - top.X : 0) + PassiveAt(pt.Y, top, d);
}

TOLinesSet CreateSideForceOlinesSet(const TOLines& O1215Lines, const TSheetPileObjectData& d, double s)
{
    const TUserDefPoint top = SheetPileTopRight(O1215Lines);
    TOLinesSet set{TOLines()};
    double y = top.Y;
    for (const TSheetPileRow& r : d.Rows) {
        const int n = int(r.h / 2);
        set.append(
            Distributed(Arrow({top.X, y}, r.q1 * s, r.q1), Arrow({top.X, y - r.h}, r.q2 * s, r.q2), n == 0 ? 2 : n));
        y -= r.h;
    }
    return set;
}

TOLines CreatePassiveSoilForceOlines(const TOLines& O1215Lines, const TSheetPileObjectData& d, double s)
{
    const TUserDefPoint top = SheetPileTopRight(O1215Lines);
    const double Kp = Tan2(45 + d.mcAngle / 2);
    const double pp = RoundToDigits(PassiveFactor(d) * Kp * d.jdR * d.rutuX + 2 * d.CC * std::sqrt(Kp), 1);
    const int n = int(std::lround(d.rutuX / 2));
    return Distributed(Arrow({top.X, top.Y - d.H - d.rutuX}, -pp * s, pp), Arrow({top.X, top.Y - d.H}, 0, 0),
                       n == 0 ? 2 : n);
}

TLine GetPassiveValueSoilPOlines(const TOLines& O1215Lines, const TSheetPileObjectData& d)
{
    const TUserDefPoint top = SheetPileTopRight(O1215Lines);
    const double Kp = Tan2(45 + d.mcAngle / 2);
    const double pp = RoundToDigits(d.rutuX * Kp * d.jdR * PassiveFactor(d) + 2 * d.CC * std::sqrt(Kp), 2);
    return GetLineFromTwoPoint({top.X - pp, top.Y - d.H - d.rutuX}, {top.X, top.Y - d.H});
}

TOLinesSet CreateSideForceOlinesSet2(TOLines& O1215Lines, const TSheetPileObjectData& d, double s2)
{
    const TUserDefPoint top = SheetPileTopRight(O1215Lines);
    QList<double> ys{top.Y, top.Y - d.H};
    double y = top.Y;
    for (const TSheetPileRow& r : d.Rows)
        ys.append(y -= r.h);
    std::sort(ys.begin(), ys.end(), std::greater<>());
    ys.erase(std::unique(ys.begin(), ys.end(), [](double a, double b) { return std::abs(a - b) < 1e-6; }), ys.end());
    TOLinesSet set{TOLines()};
    for (qsizetype i = 0; i + 1 < ys.size(); ++i) {
        const TUserDefPoint a{top.X, ys[i]}, b{top.X, ys[i + 1]};
        Set(O1215Lines[1], "PtLccation=", 1);
        const double pa = GetShuiPingYaLi(a, O1215Lines, d);
        Set(O1215Lines[1], "PtLccation=", 2);
        const double pb = GetShuiPingYaLi(b, O1215Lines, d);
        const int n = int(std::abs(ys[i] - ys[i + 1]));
        set.append(Distributed(Arrow(a, pa * s2, RoundToDigits(pa, 1)), Arrow(b, pb * s2, RoundToDigits(pb, 1)),
                               n == 0 ? 2 : n));
    }
    return set;
}

TOLines GetGangBanZhuangSupportLunKuoOlines(const TUserDefPoint& orgPt, const TSheetPileObjectData& d)
{
    TOLines o{TLine()};
    double sum = 0;
    for (double spacing : d.WalingSpacings) {
        sum += spacing;
        const TLine l = GetLineFromTwoPoint({orgPt.X, orgPt.Y - sum}, {orgPt.X + d.W, orgPt.Y - sum});
        o.append(l);
        o.append(GetParallelLine(l, 0.3));
    }
    return o;
}

TSheetPileObjectData ReadSheetPileObject(const TOLines& O1215Lines)
{
    TSheetPileObjectData d;
    if (O1215Lines.size() < 2)
        return d;
    const TLine& l = O1215Lines[1];
    d.H = Num(l, "H="), d.rutuX = Num(l, "rutuX="), d.W = Num(l, "W="), d.mcAngle = Num(l, "mcAngle=");
    d.TYP = int(std::lround(Num(l, "TYP="))), d.jdR = Num(l, "jdR="), d.CC = Num(l, "CC=");
    d.CengN = std::clamp(int(std::lround(Num(l, "CengN="))), 1, 20);
    d.zhiCount = std::clamp(int(std::lround(Num(l, "zhiCount="))), 1, 20);
    for (int i = 0; i < 6; ++i)
        d.d[i] = GetLineValue(l, QStringLiteral("d%1=").arg(i));
    d.DieJ = Num(l, "DieJ=") == 1, d.KLK = Num(l, "KLK=") == 1;
    TStringGridData g1(4, d.CengN + 1), g2(2, d.zhiCount + 1);
    LoadStringGridFromOlines(O1215Lines, g1, 1);
    LoadStringGridFromOlines(O1215Lines, g2, 2);
    for (int r = 1; r < g1.RowCount(); ++r) {
        double h = 0, q1 = 0, q2 = 0;
        TryStrToFloat(g1.Cells(1, r), h), TryStrToFloat(g1.Cells(2, r), q1), TryStrToFloat(g1.Cells(3, r), q2);
        d.Rows.append({h, q1, q2});
    }
    for (int r = 1; r < g2.RowCount(); ++r) {
        double v = 0;
        TryStrToFloat(g2.Cells(1, r), v);
        d.WalingSpacings.append(v);
    }
    return d;
}

TOLines BuildSheetPileObject(const TUserDefPoint& orgPt, const TSheetPileObjectData& d)
{
    TOLines o = CreateSheetPileOlines(orgPt, d.H, d.rutuX, d.W);
    TLine& l = o[1];
    Set(l, "mcAngle=", d.mcAngle), Set(l, "TYP=", d.TYP), Set(l, "jdR=", d.jdR), Set(l, "CengN=", d.CengN);
    Set(l, "CC=", d.CC), Set(l, "zhiCount=", d.zhiCount);
    for (int i = 0; i < 6; ++i)
        SetLineValue(l, QStringLiteral("d%1=").arg(i), d.d[i]);
    Set(l, "DieJ=", d.DieJ ? 1 : 0), Set(l, "KLK=", d.KLK ? 1 : 0);
    TStringGridData g1(4, int(d.Rows.size()) + 1), g2(2, int(d.WalingSpacings.size()) + 1);
    for (int r = 0; r < d.Rows.size(); ++r) {
        g1.SetCells(0, r + 1, QString::number(r + 1));
        g1.SetCells(1, r + 1, FloatToStr(d.Rows[r].h));
        g1.SetCells(2, r + 1, FloatToStr(d.Rows[r].q1));
        g1.SetCells(3, r + 1, FloatToStr(d.Rows[r].q2));
    }
    for (int r = 0; r < d.WalingSpacings.size(); ++r) {
        g2.SetCells(0, r + 1, QString::number(r + 1));
        g2.SetCells(1, r + 1, FloatToStr(d.WalingSpacings[r]));
    }
    const TLine templ = o[2];
    o.append(SaveStringGridToOlines(templ, g1, 1).mid(1));
    o.append(SaveStringGridToOlines(templ, g2, 2).mid(1));
    const TOLines walings = GetGangBanZhuangSupportLunKuoOlines(GetLineStartPoint(o[1]), d);
    for (qsizetype i = 1; i < walings.size(); ++i) {
        TLine w = walings[i];
        w.LineColor = o[1].LineColor;
        w.LineGroupUseType = o[1].LineGroupUseType;
        o.append(w);
    }
    return o;
}

double GetYaLiZeroPoint(TUserDefPoint& zeroPt, const TOLines& O1215Lines, const TSheetPileObjectData& d)
{
    zeroPt = {};
    if (O1215Lines.size() < 2)
        return 0;
    const TUserDefPoint o = GetLineStartPoint(O1215Lines[1]);
    zeroPt = o;
    const double length = d.H + d.rutuX + 10;
    const auto value = [&](double z) { return GetShuiPingYaLi({o.X, o.Y - z}, O1215Lines, d); };
    // Depths where the pressure may bend or jump; samples stay clear of them
    // (a jump has two values there) and sit just above and below each.
    QList<double> breaks{d.H, d.H + d.rutuX};
    double sum = 0;
    for (const TSheetPileRow& r : d.Rows)
        breaks.append(sum += r.h);
    constexpr double kSide = 1e-6;
    QList<double> zs;
    for (int k = 0; k * 0.2 <= length + kEps; ++k) {
        const double z = k * 0.2;
        if (std::none_of(breaks.begin(), breaks.end(), [z](double b) { return std::abs(z - b) < 10 * kSide; }))
            zs.append(z);
    }
    for (double b : breaks)
        for (double z : {b - kSide, b + kSide})
            if (z > 0 && z < length)
                zs.append(z);
    std::sort(zs.begin(), zs.end());
    int sign = 0;
    double a = 0;
    for (double z : zs) {
        const double v = value(z);
        if (sign == 0) {
            if (v != 0)
                sign = v > 0 ? 1 : -1, a = z;
            continue;
        }
        if (sign * v > 0) {
            a = z;
            continue;
        }
        double lo = a, hi = z;
        while (hi - lo > 1e-7) {
            const double m = (lo + hi) / 2;
            (sign * value(m) > 0 ? lo : hi) = m;
        }
        const double m = (lo + hi) / 2;
        zeroPt = {o.X, o.Y - m};
        return RoundToDigits(m, 4);
    }
    return 0;
}

TOLinesSet CreateDengZhiLiang(TOLines& O1215Lines, const TSheetPileObjectData& d, int tag, double s)
{
    if (O1215Lines.size() < 2)
        throw TarvolaError(QStringLiteral("钢板桩对象为空，操作失败！"));
    const TSheetPileTypeData type = GetGangBanZhuangJieMianTeXing(d.TYP);
    const TUserDefPoint o = RoundPoint(GetLineStartPoint(O1215Lines[1]), 5);
    const double D = d.H + d.rutuX;
    TUserDefPoint zp;
    const double zDepth = GetYaLiZeroPoint(zp, O1215Lines, d);
    if (zDepth <= 0 || zDepth + 1e-4 >= D)
        throw TarvolaError(QStringLiteral("没有压力零点,请修改桩长和入土深度后再计算！"));
    const double z = o.Y - RoundToDigits(zp.Y, 3);

    // Depths of the beam's joints and of its supports, down to the zero point.
    constexpr double kTol = 1e-6;
    QList<double> joints{0, d.H}, supports;
    double sum = 0;
    for (double w : d.WalingSpacings) {
        sum += w;
        joints.append(sum);
        if (sum < z - kTol)
            supports.append(sum);
    }
    supports.append(z);
    sum = 0;
    for (const TSheetPileRow& r : d.Rows)
        joints.append(sum += r.h);
    joints.erase(std::remove_if(joints.begin(), joints.end(), [z](double v) { return v < -kTol || v >= z - kTol; }),
                 joints.end());
    joints.append(z);
    std::sort(joints.begin(), joints.end());
    joints.erase(std::unique(joints.begin(), joints.end(), [](double a, double b) { return std::abs(a - b) < kTol; }),
                 joints.end());

    if (joints.size() < 2) // a zero point within the top millimetre leaves no beam
        throw TarvolaError(QStringLiteral("没有压力零点,请修改桩长和入土深度后再计算！"));
    const auto at = [&o](double depth) { return TUserDefPoint{o.X, o.Y - depth}; };
    TOLines ele{TLine()};
    for (qsizetype i = 0; i + 1 < joints.size(); ++i) {
        const double L = joints[i + 1] - joints[i];
        const double q = L / 0.5;
        const int n = std::abs(q - std::round(q)) < 1e-9 ? int(std::lround(q)) : int(q) + 1;
        for (int k = 0; k < n; ++k) {
            TLine l = GetLineFromTwoPoint(at(joints[i] + L * k / n), at(joints[i] + L * (k + 1) / n));
            l.LineGroupUseType = kEleObjectKind;
            ele.append(l);
        }
    }
    ele = SortAndNumberEleOlines(ele, true);
    for (qsizetype i = 1; i < ele.size(); ++i) {
        TLine& l = ele[i];
        const double iy = type.W / 1e6 * (type.H / 2) / 1000, a = type.area / 1e4, y = type.H / 2 / 1000;
        Set(l, "em=", 2e8), Set(l, "r=", 78), Set(l, "iy=", iy), Set(l, "iy1=", iy), Set(l, "a=", a);
        Set(l, "a1=", a), Set(l, "ys=", y), Set(l, "yx=", y), Set(l, "ys1=", y), Set(l, "yx1=", y);
    }
    ele = MoveOlinesByOffset(ele, 15, 0);
    TOLinesSet sups{TOLines()};
    for (qsizetype i = 0; i < supports.size(); ++i) {
        const TUserDefPoint p = at(supports[i]);
        sups.append(
            MoveOlinesByOffset(CreateSupportOlines(i == 0 ? 2 : 1, GetLineFromTwoPoint(p, {p.X - 10, p.Y})), 15, 0));
    }

    // One load object per element, the pressure at its upper end taken just
    // below that end and at its lower end just above it.
    TOLinesSet loads{TOLines()};
    for (qsizetype i = 1; i < ele.size(); ++i) {
        TUserDefPoint e1 = GetLineStartPoint(ele[i]), e2 = GetLineEndPoint(ele[i]);
        if (e1.Y < e2.Y)
            std::swap(e1, e2);
        Set(O1215Lines[1], "PtLccation=", 1);
        const double p1 = GetShuiPingYaLi(e1, O1215Lines, d);
        Set(O1215Lines[1], "PtLccation=", 2);
        const double p2 = GetShuiPingYaLi(e2, O1215Lines, d);
        loads.append(Distributed(Arrow(e1, p1 * s, RoundToDigits(p1, 2)), Arrow(e2, p2 * s, RoundToDigits(p2, 2)), 1));
    }

    TOLinesSet result{TOLines()};
    result.append(loads.mid(1));
    result.append(ele);
    result.append(sups.mid(1));
    if (tag == 100)
        for (qsizetype i = 1; i < result.size(); ++i) {
            RotateOlinesAboutPoint(o, result[i], std::numbers::pi / 2);
            result[i] = MoveOlinesByOffset(result[i], -15, -(D + 5));
        }
    return result;
}

QList<double> SheetPileWalingLayout(double h, int layout, double pitDepth, int& levels)
{
    static const QList<double> reactions{1, 0.6, 0.45, 0.36};
    static const QList<double> moments{1, 1.11, 0.88, 0.77, 0.70, 0.65, 0.61, 0.58};
    const QList<double>& f = layout == 1 ? moments : reactions;
    QList<double> spacings;
    double sum = 0;
    levels = 0;
    for (double k : f) {
        spacings.append(h * k);
        sum += h * k;
        if (sum < pitDepth)
            levels = int(spacings.size());
    }
    if (levels == 0)
        levels = int(f.size());
    return spacings;
}

double WriteSheetPileCantileverSpan(TYaGanEWordFm& fm, double gamma, double phi, double W, double& Ka)
{
    Ka = 0;
    fm.WordWriteKa(Ka, phi, 2);
    fm.WordWriteKp(0, phi, 2);
    Ka = RoundToDigits(Ka, 2);
    double h = 0;
    fm.WordWriteH(h, 200, W * 1000, gamma, Ka, 2);
    return RoundToDigits(h / 100, 3);
}

double SheetPileOverturningCheck(QStringList& lines)
{
    constexpr double D = 5, H = 13, q = 10, c = 25, phi = 20, gamma = 18.5;
    double Nq = 0, Nc = 0;
    const double K = TGBZCalculation::BasalHeave(phi, c, D, H, q, gamma, gamma, Nq, Nc);
    lines =
        QStringList{QStringLiteral("倾覆稳定性计算（固定取值，不读取窗体数据）："),
                    QStringLiteral("入土深度D=%1m，开挖深度H=%2m，地面荷载q=%3kN/m2").arg(D).arg(H).arg(q),
                    QStringLiteral("粘聚力c=%1kN/m2，内摩擦角φ=%2°，坑内外土容重γ=%3kN/m3").arg(c).arg(phi).arg(gamma),
                    QStringLiteral("Nq=%1").arg(FloatToStr(RoundToDigits(Nq, 3))),
                    QStringLiteral("Nc=%1").arg(FloatToStr(RoundToDigits(Nc, 3))),
                    QStringLiteral("K=(γ·D·Nq+c·Nc)/(γ·(H+D)+q)=%1").arg(FloatToStr(RoundToDigits(K, 3)))};
    return K;
}
