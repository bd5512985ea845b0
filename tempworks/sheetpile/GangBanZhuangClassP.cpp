#include "sheetpile/GangBanZhuangClassP.h"

#include "analysis/FrameAnalysis.h"
#include "builders/BeamBuilders.h"
#include "builders/ArchBuilders.h"
#include "builders/EleNumbering.h"
#include "loads/LoadCalculation.h"
#include "loads/LoadObjects.h"
#include "loads/LoadRegions.h"
#include "model/FrameModel.h"
#include "sections/report/EarthPressureReport.h"
#include "tempsupport/BoxSection.h"

#include "kernel/CanvasDraw.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineBasics.h"
#include "kernel/LineMeasure.h"
#include "kernel/TextObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesOrdering.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPoints.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

namespace {

constexpr double kPiD = 3.1415926535897932385;
constexpr double kWater = 10; // unit weight of water, kN/m³
constexpr TColor kRed = 255, kBlue = 0xFF0000, kGreen = 0x008000;

double Deg(double a) { return a * kPiD / 180; }
double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
void Set(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }
void SetAll(TOLines& o, const char* key, double v)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        Set(o[i], key, v);
}
double Y0(const TLine& l) { return GetLineStartPoint(l).Y; }
TOLines One(const TLine& l) { return TOLines{TLine(), l}; }
TOLines Rotated(TOLines o, const TUserDefPoint& c, double a) { return RotateOlinesAboutPoint(c, o, a); }
TUserDefPoint RotatedPoint(const TUserDefPoint& p, const TUserDefPoint& c, double a)
{
    const double dx = p.X - c.X, dy = p.Y - c.Y;
    return {c.X + dx * std::cos(a) - dy * std::sin(a), c.Y + dx * std::sin(a) + dy * std::cos(a)};
}
TLine RotatedLine(const TLine& l, const TUserDefPoint& c, double a) { return Rotated(One(l), c, a)[1]; }
// Layer name: the text between "<" and ">" of the boundary line.
QString LayerName(const TLine& l)
{
    const int a = l.lineStr.indexOf(QLatin1Char('<'));
    const int b = a < 0 ? -1 : l.lineStr.indexOf(QLatin1Char('>'), a + 1);
    return b < 0 ? QString() : l.lineStr.mid(a + 1, b - a - 1);
}
int Code(const TOLines& o) { return o.size() > 1 ? int(V(o[1], "TZX=")) : -1; }
bool IsCode(const TOLines& o, int c) { return o.size() > 1 && V(o[1], "TZX=") == c; }
TOLines MergeLines(const TOLinesSet& s)
{
    TOLines r{TLine()};
    for (qsizetype i = 1; i < s.size(); ++i)
        for (qsizetype j = 1; j < s[i].size(); ++j)
            r.append(s[i][j]);
    return r;
}
TOLines Moved(const TOLines& o, double dx, double dy)
{
    TOLines r = o;
    MoveOlinesInPlace(r, dx, dy);
    return r;
}
bool IsSkew(const TLine& l) { return V(l, "skew=") == 1; }
bool IsBase(const TLine& l) { return V(l, "BaseLine=") == 1; }
double Trunc(double v) { return std::trunc(v + 1e-9); }

// Shortest arrow drawn for a load that is not 0: its tail stays clear of the
// element under it for the solver's point tolerance (1e-4), however small
// the value against the diagram's largest.
constexpr double kMinArrow = 1e-3;

// A distributed load from a to b on the pile axis with the values Pa and Pb
// (kPa, rounded to 0.01), drawn at s kPa per drawing unit in n divisions.
// Each arrow points the way its value acts and carries its magnitude, so
// that the sign is taken once. Nothing is added when both values round to 0.
void AppendPileLoad(TOLinesSet& res, const TUserDefPoint& a, const TUserDefPoint& b, double Pa, double Pb, double s,
                    int n, double left, double right)
{
    Pa = RoundToDigits(Pa, 2);
    Pb = RoundToDigits(Pb, 2);
    if (Pa == 0 && Pb == 0)
        return;
    const auto arrow = [s](const TUserDefPoint& e, double P) {
        double len = P / s;
        if (P != 0 && std::abs(len) < kMinArrow)
            len = std::copysign(kMinArrow, P);
        TLine l = GetLineFromTwoPoint({e.X, e.Y + len}, e);
        Set(l, "p=", std::abs(P));
        return l;
    };
    TOLines load;
    CreateDistributedLoadOlines(arrow(a, Pa), arrow(b, Pb), n, left, right, load);
    SetAll(load, "leftNotShow=", left);
    SetAll(load, "BuXianShiR=", right);
    if (left == 0 || right == 0)
        SetAll(load, "D2=", 1);
    res.append(load);
}

} // namespace

// ---- feature lines --------------------------------------------------------

TOLinesSet TGBZCalculation::CheckLinesWithinPile(const TOLinesSet& s) const
{
    const double y1 = GetLineStartPoint(FgbzLine).Y, y2 = GetLineEndPoint(FgbzLine).Y;
    const double lo = std::min(y1, y2) - 1e-7, hi = std::max(y1, y2) + 1e-7;
    for (qsizetype i = 1; i < s.size(); ++i) {
        const TOlinesLimit b = GetOlinesLimit(s[i]);
        if (b.MinY < lo || b.MaxY > hi)
            throw TarvolaError(QStringLiteral("土层分解线在钢板桩之外，请删除或调整后再作计算"));
    }
    return s;
}

void TGBZCalculation::SetO159OlinesSet(const TOLinesSet& s)
{
    FO159OlinesSet = s;
    std::array<TOLinesSet, 10> g;
    for (TOLinesSet& x : g)
        x = {TOLines()};
    for (qsizetype i = 1; i < s.size(); ++i) {
        const int c = Code(s[i]);
        if (c >= 0 && c <= 9 && IsCode(s[i], c))
            g[c].append(s[i]);
    }
    // Code 0: the pile, turned to run from its top down.
    if (g[0].size() < 2)
        throw TarvolaError(QStringLiteral("没有钢板桩特征线，操作失败"));
    if (g[0].size() > 2)
        throw TarvolaError(QStringLiteral("有多根钢板桩特征线，操作失败"));
    FgbzLine = g[0][1][1];
    if (GetLineStartPoint(FgbzLine).Y > GetLineEndPoint(FgbzLine).Y)
        basePt = GetLineStartPoint(FgbzLine);
    else {
        basePt = GetLineEndPoint(FgbzLine);
        if (GetLineStartPoint(FgbzLine).Y < GetLineEndPoint(FgbzLine).Y)
            FgbzLine = GetReverseLine(FgbzLine);
    }
    const double yToe = GetLineEndPoint(FgbzLine).Y;

    // The lowest boundary of a side must end at the pile's toe. Rounding noise
    // (1e-6) is accepted; a larger gap moves that boundary line of its object
    // onto the toe, keeping the object whole, and the user runs again.
    const auto alignLowest = [&](const TOLinesSet& group, const TOLines& ordered, const QString& message) {
        const TOlinesLimit box = GetOlinesLimit(ordered);
        if (std::abs(box.MinY - yToe) <= 1e-6)
            return;
        qsizetype oi = 0, li = 0;
        double low = 1e300;
        for (qsizetype i = 1; i < group.size(); ++i)
            for (qsizetype j = 1; j < group[i].size(); ++j) {
                const double y = std::min(GetLineStartPoint(group[i][j]).Y, GetLineEndPoint(group[i][j]).Y);
                if (y < low) {
                    low = y;
                    oi = i;
                    li = j;
                }
            }
        if (oi > 0) {
            TOLines fixedObject = group[oi];
            TLine& l = fixedObject[li];
            l.Points[0].Y = yToe;
            l.Points[1].Y = yToe;
            ReplaceMylinesOlinesOfLine(group[oi][1], fixedObject);
        }
        throw TarvolaError(message);
    };

    CheckLinesWithinPile(g[1]);
    if (g[1].size() < 2)
        throw TarvolaError(QStringLiteral("没有主动土压力土层分界线，操作失败"));
    FActiveHorOlines = GetArrangedOlinesFromTop(MergeLines(g[1]));
    alignLowest(g[1], FActiveHorOlines,
                QStringLiteral("最下层主动土压力分解线没有与钢板桩底部平齐，现已作调整，操作失败"));

    CheckLinesWithinPile(g[2]);
    if (g[2].size() < 2)
        throw TarvolaError(QStringLiteral("没有被动土压力土层分界线，操作失败"));
    FPassiveHorOlines = GetArrangedOlinesFromTop(MergeLines(g[2]));
    alignLowest(g[2], FPassiveHorOlines,
                QStringLiteral("最下层被动土压力分解线没有与钢板桩底部平齐，现已作调整，操作失败"));

    CheckLinesWithinPile(g[3]);
    if (g[3].size() < 2)
        throw TarvolaError(QStringLiteral("没有基坑顶部水平特征线，操作失败"));
    FTopSoilHorLine = g[3][1][1];
    if (GetOlinesLimit(FActiveHorOlines).MaxY >= Y0(FTopSoilHorLine))
        throw TarvolaError(QStringLiteral("主动土压力的水平特征线高于基坑顶部水平线，操作失败"));
    FActiveHorOlines.append(FTopSoilHorLine);
    FActiveHorOlines = GetArrangedOlinesFromTop(FActiveHorOlines);

    CheckLinesWithinPile(g[4]);
    if (g[4].size() < 2)
        throw TarvolaError(QStringLiteral("没有基坑底部水平特征线，操作失败"));
    FBottomSoilHorLine = GetLineFromLeftToRight(g[4][1][1]);
    FPassiveHorOlines.append(FBottomSoilHorLine);
    FPassiveHorOlines = GetArrangedOlinesFromTop(FPassiveHorOlines);

    CheckLinesWithinPile(g[5]);
    if (g[5].size() > 2)
        throw TarvolaError(QStringLiteral("有多条最高水位特征线，操作失败"));
    FWatterHorLine = CreateDefaultLine();
    FWatterHorLine.lsDeleted = true;
    if (g[5].size() == 2)
        FWatterHorLine = g[5][1][1];

    FWeiLingHorOlines = GetArrangedOlinesFromTop(MergeLines(g[6]));

    if (g[7].size() > 2)
        throw TarvolaError(QStringLiteral("有多于一个的满布附加均布荷载，操作失败"));
    Fq0Olines = g[7].size() == 2 ? g[7][1] : TOLines();
    if (g[8].size() > 2)
        throw TarvolaError(QStringLiteral("有多于一个的条形附加均布荷载，操作失败"));
    Fp0Olines = g[8].size() == 2 ? g[8][1] : TOLines();
    if (g[9].size() > 2)
        throw TarvolaError(QStringLiteral("有多于一个的矩形附加荷载，操作失败"));
    Fp1Olines = g[9].size() == 2 ? g[9][1] : TOLines();
}

QString TGBZCalculation::GetSoilName(int TZX)
{
    static const char16_t* const names[] = {u"粗砂",         u"中砂",
                                            u"细砂",         u"粉砂",
                                            u"轻亚粘土",     u"粘土",
                                            u"粉质粘土",     u"含卵石的粉质粘土",
                                            u"稍密卵石",     u"中密卵石",
                                            u"全风化泥岩",   u"强风化泥岩",
                                            u"中等风化泥岩", u"中等风化泥质砂岩"};
    return TZX >= 1 && TZX <= 14 ? QString::fromUtf16(names[TZX - 1]) : QString();
}

// ---- pressures ------------------------------------------------------------

TLine TGBZCalculation::GetPileSegmentBetweenLines(const TLine& upper, const TLine& lower) const
{
    const TUserDefPoint a = GetExtendedLinesCrossPoint(ExtendLine(upper, 1000, 1000), FgbzLine);
    TUserDefPoint b = GetExtendedLinesCrossPoint(ExtendLine(lower, 1000, 1000), FgbzLine);
    const double yToe = GetLineEndPoint(FgbzLine).Y;
    if (b.Y < yToe)
        b.Y = yToe;
    return GetLineFromTwoPoint(a, b);
}

TOLines TGBZCalculation::PressureObject(const TLine& segment, double v1, double v2, double sign, TColor color,
                                        const QString& marker) const
{
    const TUserDefPoint a = GetLineStartPoint(segment), b = GetLineEndPoint(segment);
    TLine base = GetLineFromTwoPoint(a, b);
    Set(base, "BaseLine=", 1);
    TLine up = GetLineFromTwoPoint(a, {a.X + sign * v1 * Ratiao, a.Y});
    Set(up, "P=", v1);
    TLine low = GetLineFromTwoPoint(b, {b.X + sign * v2 * Ratiao, b.Y});
    Set(low, "P=", v2);
    TLine skew = GetLineFromTwoPoint(GetLineEndPoint(up), GetLineEndPoint(low));
    Set(skew, "pa1=", v1);
    Set(skew, "pa2=", v2);
    Set(skew, "ratiao=", Ratiao);
    Set(skew, "skew=", 1);
    if (!marker.isEmpty())
        SetLineValue(skew, marker, 1);
    TOLines o{TLine(), base, up, low, skew};
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineColor = color;
    return o;
}

static TOLines MergedDiagram(const TOLinesSet& s, int index)
{
    TOLines o = MergeOlinesSetToOlines(s);
    SetAll(o, "gbzItemIndex=", index);
    return o;
}

TOLinesSet TGBZCalculation::GetActiveSoilPressureOlinesSet()
{
    if (Ratiao == 0)
        Ratiao = 0.02;
    if (FIsNeedWriteToWord)
        WriteToWord();
    TOLinesSet res{TOLines()};
    double sigma = 0, sumGH = 0, sumH = 0;
    for (qsizetype k = 2; k < FActiveHorOlines.size(); ++k) {
        const TLine& L = FActiveHorOlines[k];
        const double h = Y0(FActiveHorOlines[k - 1]) - Y0(L);
        const double fi = V(L, "fi="), c = V(L, "cc="), g = V(L, "rong=");
        const double Ka = std::pow(std::tan(Deg(45 - fi / 2)), 2);
        double pa1 = sigma * Ka - 2 * c * std::sqrt(Ka);
        double pa2 = sigma * Ka + g * h * Ka - 2 * c * std::sqrt(Ka);
        if (FIsNeedWriteToWord)
            WordWriteRankineActivePressure(WordApp, int(k - 1), LayerName(L), sigma, h, fi, c, g, Ka, pa1, pa2);
        pa1 = RoundToDigits(pa1, 2);
        pa2 = RoundToDigits(pa2, 2);
        res.append(PressureObject(GetPileSegmentBetweenLines(FActiveHorOlines[k - 1], L), pa1, pa2, 1, kRed, {}));
        sigma += g * h;
        sumGH += g * h;
        sumH += h;
    }
    FActivePresureOlines = MergedDiagram(res, 1);
    AverrageOutRong = sumH > 0 ? sumGH / sumH : 0;
    return res;
}

double TGBZCalculation::GetPassiveEnlargeFactor(double fi) const
{
    if (FModifiedKp == -100 || fi < 10 || fi > 40)
        return 1;
    static const double x[] = {10, 15, 20, 25, 30, 35, 40}, y[] = {1.2, 1.4, 1.6, 1.7, 1.8, 2.0, 2.3};
    for (int i = 0; i + 1 < 7; ++i)
        if (fi <= x[i + 1])
            return y[i] + (y[i + 1] - y[i]) * (fi - x[i]) / (x[i + 1] - x[i]);
    return 1;
}

TOLinesSet TGBZCalculation::GetPassiveSoilPressureOlinesSet()
{
    if (Ratiao == 0)
        Ratiao = 0.02;
    TOLinesSet res{TOLines()};
    double sigma = 0, sumGH = 0, sumH = 0;
    for (qsizetype k = 2; k < FPassiveHorOlines.size(); ++k) {
        const TLine& L = FPassiveHorOlines[k];
        const double h = Y0(FPassiveHorOlines[k - 1]) - Y0(L);
        const double fi = V(L, "fi="), c = V(L, "cc="), g = V(L, "rong=");
        const double K = GetPassiveEnlargeFactor(fi);
        const double Kp = K * std::pow(std::tan(Deg(45 + fi / 2)), 2);
        const double pp1 = sigma * Kp + 2 * c * std::sqrt(Kp);
        const double pp2 = sigma * Kp + g * h * Kp + 2 * c * std::sqrt(Kp);
        if (FIsNeedWriteToWord)
            WordWriteRankinePassivePressure(WordApp, int(k - 1), LayerName(L), sigma, h, fi, c, g, Kp, pp1, pp2, K);
        res.append(PressureObject(GetPileSegmentBetweenLines(FPassiveHorOlines[k - 1], L), RoundToDigits(pp1, 2),
                                  RoundToDigits(pp2, 2), -1, kBlue, {}));
        sigma += g * h;
        sumGH += g * h;
        sumH += h;
    }
    FPassivePresureOlines = MergedDiagram(res, 2);
    SetPresureShowTag(FPassivePresureOlines);
    AverrageInRong = sumH > 0 ? sumGH / sumH : 0;
    return res;
}

TOLinesSet TGBZCalculation::GetWatterPressureOlinesSet()
{
    TOLinesSet res{TOLines()};
    FWatterPresureOlines.clear();
    if (FWatterHorLine.lsDeleted || FActiveHorOlines.size() < 2)
        return res;
    if (Ratiao == 0)
        Ratiao = 0.02;
    const QString marker = QStringLiteral("Water=");
    const double w = Y0(FWatterHorLine), Yg = Y0(FActiveHorOlines[1]);
    if (w > Yg) {
        const TLine seg = GetPileSegmentBetweenLines(GetHorizontalLineOfPoint(GetLineStartPoint(FWatterHorLine), 1),
                                                     FActiveHorOlines[1]);
        const double v = RoundToDigits(kWater * (Y0(seg) - GetLineEndPoint(seg).Y), 2);
        res.append(PressureObject(seg, 0, v, 1, kGreen, marker));
    }
    for (qsizetype k = 2; k < FActiveHorOlines.size(); ++k) {
        if (V(FActiveHorOlines[k], "rong=") >= 12)
            continue;
        const TLine seg = GetPileSegmentBetweenLines(FActiveHorOlines[k - 1], FActiveHorOlines[k]);
        const TUserDefPoint t = GetLineStartPoint(seg), b = GetLineEndPoint(seg);
        if (w >= t.Y && w >= b.Y)
            res.append(PressureObject(seg, RoundToDigits(kWater * (w - t.Y), 2), RoundToDigits(kWater * (w - b.Y), 2),
                                      1, kBlue, marker));
        else if (w <= t.Y && w >= b.Y)
            res.append(PressureObject(GetLineFromTwoPoint({t.X, w}, b), 0, RoundToDigits(kWater * (w - b.Y), 2), 1,
                                      kGreen, marker));
    }
    FWatterPresureOlines = res.size() > 1 ? MergedDiagram(res, 3) : TOLines();
    return res;
}

double TGBZCalculation::LayerKa(int k) const
{
    const double fi = V(FActiveHorOlines[k], "fi=");
    return std::pow(std::tan(Deg(45 - fi / 2)), 2);
}

// A surcharge's lateral pressure between two heights, split at the active
// boundaries so that each part takes the Ka of the layer it acts in (a part
// above the pit top takes the first layer's).
TOLines TGBZCalculation::SurchargeDiagram(const TOLines& load, int index)
{
    if (load.size() < 2)
        return {};
    if (FActiveHorOlines.size() < 3)
        throw TarvolaError(QStringLiteral("没有足够的土层特征线，操作失败"));
    if (Ratiao == 0)
        Ratiao = 0.02;
    const double q = V(load[1], "q=");
    double value = q, yTop = Y0(FActiveHorOlines[1]), yBot = Y0(FActiveHorOlines.last());
    QString marker = QStringLiteral("qline=");
    if (index != 4) {
        const TOlinesLimit box = GetOlinesLimit(load);
        const double b = box.MaxX - box.MinX, a = box.MinX - basePt.X;
        if (a < 0)
            throw TarvolaError(index == 5 ? QStringLiteral("条形基础荷载应该布置在钢板桩特征线的右侧")
                                          : QStringLiteral("矩形荷载应该布置在钢板桩特征线的右侧"));
        if (index == 5) {
            value = q * b / (b + 2 * a);
            marker = QStringLiteral("p0line=");
        } else {
            const double L = V(load[1], "L=");
            value = q * b * L / ((b + 2 * a) * (L + 2 * a));
            marker = QStringLiteral("p1line=");
        }
        yTop = box.MinY - a;
        yBot = box.MinY - (3 * a + b);
    }
    yBot = std::max(yBot, GetLineEndPoint(FgbzLine).Y);
    QList<double> cuts{yTop};
    for (qsizetype k = 2; k + 1 < FActiveHorOlines.size(); ++k) {
        const double y = Y0(FActiveHorOlines[k]);
        if (y < yTop - 1e-9 && y > yBot + 1e-9)
            cuts.append(y);
    }
    cuts.append(yBot);
    TOLinesSet parts{TOLines()};
    for (qsizetype i = 0; i + 1 < cuts.size(); ++i) {
        if (cuts[i] - cuts[i + 1] < 1e-9)
            continue;
        const double mid = (cuts[i] + cuts[i + 1]) / 2;
        int layer = 2;
        for (qsizetype k = 2; k < FActiveHorOlines.size(); ++k)
            if (mid <= Y0(FActiveHorOlines[k - 1]) && mid >= Y0(FActiveHorOlines[k]))
                layer = int(k);
        const double s = RoundToDigits(value * LayerKa(layer), 3);
        const TLine seg = GetPileSegmentBetweenLines(GetHorizontalLineOfPoint({basePt.X, cuts[i]}, 1),
                                                     GetHorizontalLineOfPoint({basePt.X, cuts[i + 1]}, 1));
        parts.append(PressureObject(seg, s, s, 1, kBlue, marker));
    }
    return parts.size() > 1 ? MergedDiagram(parts, index) : TOLines();
}

TOLines TGBZCalculation::GetFq0PressureOlines() { return Fq0PressureOlines = SurchargeDiagram(Fq0Olines, 4); }
TOLines TGBZCalculation::GetFp0PressureOlines() { return Fp0PressureOlines = SurchargeDiagram(Fp0Olines, 5); }
TOLines TGBZCalculation::GetFp1PressureOlines() { return Fp1PressureOlines = SurchargeDiagram(Fp1Olines, 6); }

void TGBZCalculation::SetPresureShowTag(TOLines& PresureOlines)
{
    for (qsizetype i = 1; i < PresureOlines.size(); ++i) {
        const TLine& l = PresureOlines[i];
        if (std::abs(GetLineEndPoint(l).X - GetLineStartPoint(l).X) <= 1e-6)
            Set(PresureOlines[i], "Tag=", 1);
    }
}

static void Combine(const TOLines& a, const TOLines& b, TOLines& out)
{
    if (b.size() < 2) {
        out = a;
        return;
    }
    TOLines bases{TLine()};
    for (const TOLines* d : {&a, &b})
        for (qsizetype i = 1; i < d->size(); ++i)
            if (IsBase((*d)[i]))
                bases.append((*d)[i]);
    // The result stays where its inputs lie.
    CombinePressureOlines(GetLineStartPoint(GetOlinesBottomLine(bases)), a, b, out);
}

TOLines TGBZCalculation::ClipActivePressureOlines() const
{
    const TOLines& d = F103ActivePresureOlines;
    double yb = 1e300;
    for (qsizetype i = 1; i < d.size(); ++i)
        if (IsBase(d[i]))
            yb = std::min({yb, GetLineStartPoint(d[i]).Y, GetLineEndPoint(d[i]).Y});
    const double eps = 1e-9;
    TOLines kept{TLine()};
    for (qsizetype i = 1; i < d.size(); ++i) {
        TLine l = d[i];
        if (!IsSkew(l)) {
            kept.append(l);
            continue;
        }
        const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        const bool sUp = s.Y >= yb - eps, eUp = e.Y >= yb - eps;
        if (sUp && eUp) {
            kept.append(l);
            continue;
        }
        if (!sUp && !eUp)
            continue;
        const double t = (yb - s.Y) / (e.Y - s.Y);
        const TUserDefPoint x{s.X + t * (e.X - s.X), yb};
        if (sUp && !IsSamePoint(x, s)) {
            l.SetPoint(1, x);
            kept.append(l);
        } else if (!sUp && !IsSamePoint(x, e)) {
            l.SetPoint(0, x);
            kept.append(l);
        }
    }
    // Ordinates left hanging (their outer end touches nothing) go.
    const auto touched = [&kept](qsizetype self, const TUserDefPoint& p) {
        for (qsizetype j = 1; j < kept.size(); ++j)
            if (j != self && (IsSamePoint(p, GetLineStartPoint(kept[j])) || IsSamePoint(p, GetLineEndPoint(kept[j]))))
                return true;
        return false;
    };
    TOLines res{TLine()};
    for (qsizetype i = 1; i < kept.size(); ++i) {
        const TLine& l = kept[i];
        if (V(l, "P=") != 0 && (!touched(i, GetLineStartPoint(l)) || !touched(i, GetLineEndPoint(l))))
            continue;
        res.append(l);
    }
    return res;
}

TOLines TGBZCalculation::CalculateAllPresuureOlines()
{
    GetActiveSoilPressureOlinesSet();
    GetPassiveSoilPressureOlinesSet();
    GetWatterPressureOlinesSet();
    GetFq0PressureOlines();
    GetFp0PressureOlines();
    GetFp1PressureOlines();
    const double a = kPiD / 2;
    F103ActivePresureOlines = Rotated(FActivePresureOlines, basePt, a);
    F103PassivePresureOlines = Rotated(FPassivePresureOlines, basePt, a);
    F103WatterPresureOlines = Rotated(FWatterPresureOlines, basePt, a);
    F103q0PressureOlines = Rotated(Fq0PressureOlines, basePt, a);
    F103p0PressureOlines = Rotated(Fp0PressureOlines, basePt, a);
    F103p1PressureOlines = Rotated(Fp1PressureOlines, basePt, a);
    // Built afresh on every run, so a second run adds nothing twice.
    FAll103PresureOlinesSet = {TOLines(), F103ActivePresureOlines, F103PassivePresureOlines};
    double shift = 0;
    QList<TOLines> shifted;
    for (const TOLines* d :
         {&F103WatterPresureOlines, &F103q0PressureOlines, &F103p0PressureOlines, &F103p1PressureOlines}) {
        if (d->size() < 2)
            continue;
        shift += 6;
        shifted.append(Moved(*d, 0, shift));
        FAll103PresureOlinesSet.append(shifted.last());
    }
    for (TOLines* d : {&F103ActivePresureOlines, &F103PassivePresureOlines, &F103WatterPresureOlines,
                       &F103q0PressureOlines, &F103p0PressureOlines, &F103p1PressureOlines})
        SetPresureShowTag(*d);
    for (qsizetype i = 1; i < FAll103PresureOlinesSet.size(); ++i)
        SetPresureShowTag(FAll103PresureOlinesSet[i]);
    TOLines total = ClipActivePressureOlines();
    for (const TOLines& d : shifted) {
        TOLines out;
        Combine(total, d, out);
        total = out;
    }
    SetAll(total, "gbzItemIndex=", 7);
    F103AllPresureOlines = total;
    Combine(F103AllPresureOlines, F103PassivePresureOlines, F103allActiveAndPassivePresureOlines);
    SetAll(F103allActiveAndPassivePresureOlines, "gbzItemIndex=", 8);
    return {};
}

// ---- models ---------------------------------------------------------------

TUserDefPoint TGBZCalculation::ToWork(const TUserDefPoint& p) const { return RotatedPoint(p, basePt, kPiD / 2); }

void TGBZCalculation::CalculatePresureValue(double& P1, double& P2, const TUserDefPoint& pt1, const TUserDefPoint& pt2,
                                            const TOLines& LineLoadOlines) const
{
    double yb = 0;
    for (qsizetype i = 1; i < LineLoadOlines.size(); ++i)
        if (IsBase(LineLoadOlines[i])) {
            yb = Y0(LineLoadOlines[i]);
            break;
        }
    const double c = GetLoadPerUnitOfRegion(LineLoadOlines);
    // The ordinate of the diagram's outline over the sample: the skew lines
    // that span it (a cut through the line ends next to it would count them
    // within the kernel's point tolerance and read the neighbouring value).
    const auto at = [&](TUserDefPoint p) {
        double v = 0, best = -1;
        for (qsizetype i = 1; i < LineLoadOlines.size(); ++i) {
            const TLine& l = LineLoadOlines[i];
            if (!IsSkew(l))
                continue;
            const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
            if (!(std::min(a.X, b.X) < p.X && p.X < std::max(a.X, b.X)))
                continue;
            const double y = a.Y + (b.Y - a.Y) * (p.X - a.X) / (b.X - a.X);
            if (std::abs(y - yb) >= 1e-6 && std::abs(y - yb) > best) {
                best = std::abs(y - yb);
                v = c * (y - yb);
            }
        }
        return v;
    };
    P1 = at({pt1.X + 0.0001, pt1.Y});
    P2 = at({pt2.X - 0.0001, pt2.Y});
}

double TGBZCalculation::GetMaxLineLoadValue(const TOLines& LineLoadOlines) const
{
    TPointsSet pts{TUserDefPoint()}, sorted;
    for (qsizetype i = 1; i < LineLoadOlines.size(); ++i)
        for (const TUserDefPoint& p : {GetLineStartPoint(LineLoadOlines[i]), GetLineEndPoint(LineLoadOlines[i])})
            pts.append({p.X, basePt.Y});
    GetArrangedNoSamePointsSet(pts, sorted);
    double m = -100;
    for (qsizetype i = 1; i + 1 < sorted.size(); ++i) {
        double p1 = 0, p2 = 0;
        CalculatePresureValue(p1, p2, sorted[i], sorted[i + 1], LineLoadOlines);
        m = std::max({m, std::abs(p1), std::abs(p2)});
    }
    return m;
}

TOLinesSet TGBZCalculation::GetGangBanZhuangElementOlinesLoadOlinesSet(const TOLines& eleOlines,
                                                                       const TOLines& LineLoadOlines) const
{
    const double M = GetMaxLineLoadValue(LineLoadOlines);
    const double s = M / 2.5;
    TOLinesSet res{TOLines()};
    if (!(M > 0))
        return res;
    for (qsizetype i = 1; i < eleOlines.size(); ++i) {
        // The ends from the left, so that the samples inside the element
        // fall on its side of a jump also when the line runs leftwards.
        TUserDefPoint e1 = GetLineStartPoint(eleOlines[i]), e2 = GetLineEndPoint(eleOlines[i]);
        if (e2.X < e1.X)
            std::swap(e1, e2);
        double P1 = 0, P2 = 0;
        CalculatePresureValue(P1, P2, e1, e2, LineLoadOlines);
        double left = std::abs(P1 - M) < 0.01 ? 0 : 1, right = std::abs(P2 - M) < 0.01 ? 0 : 1;
        if (left == 0 && right == 0) {
            if (P1 > P2)
                right = 1;
            if (P1 < P2)
                left = 1;
        }
        // A net pressure that changes sign inside the element acts one way
        // up to its zero and the other way after it: two loads.
        if (RoundToDigits(P1, 2) * RoundToDigits(P2, 2) < 0) {
            const double t = P1 / (P1 - P2);
            const TUserDefPoint z{e1.X + t * (e2.X - e1.X), e1.Y + t * (e2.Y - e1.Y)};
            if (GetDistanceOfTwoPoint(e1, z) >= kMinArrow)
                AppendPileLoad(res, e1, z, P1, 0, s, 1, left, 1);
            if (GetDistanceOfTwoPoint(z, e2) >= kMinArrow)
                AppendPileLoad(res, z, e2, 0, P2, s, 1, 1, right);
            continue;
        }
        AppendPileLoad(res, e1, e2, P1, P2, s, 1, left, right);
    }
    return res;
}

TSheetPileSectionData TGBZCalculation::GetSheetPileSectionData(int typ)
{
    // Type 0's area is given per pile; the table keeps every area per metre
    // of wall, so it is 61.18 cm² over the pile width 0.4 m.
    static const TSheetPileSectionData t[] = {
        {QStringLiteral("拉森钢板桩II"), 400, 10.5, 0, 100, 61.18 / 0.4, 874},
        {QStringLiteral("拉森钢板桩III"), 400, 13, 8.5, 145, 198, 1600},
        {QStringLiteral("拉森钢板桩IV"), 400, 15.5, 11, 155, 236, 2037},
        {QStringLiteral("拉森钢板桩V"), 420, 20.5, 12, 180, 303, 3000},
        {QStringLiteral("拉森钢板桩VI"), 420, 22, 14, 220, 370, 4200},
        {QStringLiteral("鞍IV"), 400, 15.5, 10.5, 155, 247, 2040},
        {QStringLiteral("SPU-III"), 400, 13, 13, 125, 191, 1340},
        {QStringLiteral("SPU-IV"), 400, 15.5, 15.5, 170, 242.5, 2270},
        {QStringLiteral("SPU-IIIw"), 600, 13.4, 13.4, 180, 173.2, 1800},
        {QStringLiteral("SPU-IVw"), 600, 18, 18, 210, 225.5, 2700},
    };
    if (typ < 0 || typ > 9)
        throw TarvolaError(QStringLiteral("钢板桩类型TYP=%1没有截面数据，操作失败").arg(typ));
    return t[typ];
}

void TGBZCalculation::SetSheetPileElementSection(TOLines& eleOlines) const
{
    const TSheetPileSectionData d = GetSheetPileSectionData(int(std::trunc(V(FgbzLine, "TYP="))));
    // A U-pile wall bends about the interlock axis, h from the outer fibre:
    // I = W·h, and the fibre distance h keeps the stress M/W.
    const double I = d.W / 1e6 * d.h / 1000, A = d.A / 1e4, y = d.h / 1000;
    for (qsizetype i = 1; i < eleOlines.size(); ++i) {
        TLine& l = eleOlines[i];
        Set(l, "em=", 2e8);
        Set(l, "r=", 78);
        Set(l, "iy=", I);
        Set(l, "iy1=", I);
        Set(l, "a=", A);
        Set(l, "a1=", A);
        for (const char* k : {"ys=", "yx=", "ys1=", "yx1="})
            Set(l, k, y);
        Set(l, "uQ=", 0);
    }
}

TLine TGBZCalculation::GetGangBanZhuangZeroPointVerLine() const
{
    TLine none = CreateDefaultLine();
    none.lsDeleted = true;
    if (FMomentZeroPtU != -100) {
        if (FWeiLingHorOlines.size() < 2)
            throw TarvolaError(QStringLiteral("没有围囹水平特征线，无法按y=αh确定弯矩零点位置，操作失败"));
        const double h = std::abs(Y0(FWeiLingHorOlines.last()) - Y0(FBottomSoilHorLine));
        return RotatedLine(GetParallelLine(FBottomSoilHorLine, -FMomentZeroPtU * h), basePt, kPiD / 2);
    }
    const double xTop = ToWork(GetLineStartPoint(FBottomSoilHorLine)).X;
    const double xToe = ToWork(GetLineStartPoint(FPassiveHorOlines.last())).X;
    const double lo = std::min(xTop, xToe) - 1e-5, hi = std::max(xTop, xToe) + 1e-5;
    const TOLines& N = F103allActiveAndPassivePresureOlines;
    TLine base;
    bool found = false;
    for (qsizetype i = 1; i < N.size(); ++i)
        if (IsBase(N[i])) {
            base = N[i];
            found = true;
        }
    if (!found)
        return none;
    const double yb = Y0(base);
    // The zero point is the shallowest depth below the pit bottom where the
    // net pressure stops being positive: where a skew line crosses the base,
    // or where one starts at or below it after a jump across 0 at a layer
    // boundary (the ordinate there spans the base; no skew line crosses it).
    double zero = std::numeric_limits<double>::infinity();
    for (qsizetype i = 1; i < N.size(); ++i) {
        if (!IsSkew(N[i]))
            continue;
        TUserDefPoint a = GetLineStartPoint(N[i]), b = GetLineEndPoint(N[i]);
        if (b.X < a.X)
            std::swap(a, b);
        if (b.X - a.X < 1e-9)
            continue;
        const double x0 = std::max(a.X, lo), x1 = std::min(b.X, hi);
        if (x1 < x0)
            continue;
        const auto v = [&](double x) { return a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X) - yb; };
        const double v0 = v(x0), v1 = v(x1);
        if (v0 <= 1e-9)
            zero = std::min(zero, x0);
        else if (v1 <= 1e-9)
            zero = std::min(zero, x0 + (x1 - x0) * v0 / (v0 - v1));
    }
    if (!std::isfinite(zero))
        return none;
    return GetVerticalLineOfPoint({zero, yb}, 10);
}

namespace {

TOLines VerticalLines(const TPointsSet& pts, double maxX)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < pts.size(); ++i)
        if (pts[i].X <= maxX + 1e-9)
            o.append(GetVerticalLineOfPoint(pts[i], 10));
    return o.size() > 1 ? GetArrangedOlinesFromLeft(o) : o;
}

TPointsSet Sorted(const TPointsSet& p)
{
    TPointsSet s;
    GetArrangedNoSamePointsSet(p, s);
    return s.isEmpty() ? TPointsSet{TUserDefPoint()} : s;
}

TPointsSet StartsAt(const TOLines& o, double ya)
{
    TPointsSet pts{TUserDefPoint()};
    for (qsizetype i = 1; i < o.size(); ++i)
        AppendNoSamePoint({GetLineStartPoint(o[i]).X, ya}, pts);
    return pts;
}

} // namespace

double TGBZCalculation::WalingLoad(const TLine& r)
{
    const double p = V(r, "p=");
    return RoundToDigits(GetLineStartPoint(r).Y > GetLineEndPoint(r).Y ? -p : p, 2);
}

double TGBZCalculation::ReactionAtLevel(double x) const
{
    for (qsizetype i = 1; i < FGbzVerReactionOLines.size(); ++i) {
        const TLine& r = FGbzVerReactionOLines[i];
        if (std::abs(GetLineStartPoint(r).X - x) < 1e-4 || std::abs(GetLineEndPoint(r).X - x) < 1e-4)
            return WalingLoad(r);
    }
    return 0;
}

TOLinesSet TGBZCalculation::GetGangBanZhuangElementOlines(double eleL)
{
    const TOLines& N = F103allActiveAndPassivePresureOlines;
    if (N.size() < 2)
        throw TarvolaError(QStringLiteral("没有总压力图，操作失败"));
    const double ya = GetOlinesLimit(N).MinY;
    TPointsSet diagram = StartsAt(N, ya);
    TPointsSet supports{TUserDefPoint()};
    for (qsizetype i = 1; i < FWeiLingHorOlines.size(); ++i)
        AppendNoSamePoint({ToWork(GetLineStartPoint(FWeiLingHorOlines[i])).X, ya}, supports);
    const TLine probe = GetVerticalLineOfPoint({ToWork(GetLineEndPoint(FBottomSoilHorLine)).X, ya}, 10);
    const TLine pile = RotatedLine(FgbzLine, basePt, kPiD / 2);
    AppendNoSamePoint({GetLineStartPoint(pile).X, ya}, diagram);
    AppendNoSamePoint({GetLineEndPoint(pile).X, ya}, diagram);
    diagram = Sorted(diagram);
    TLine beam = GetLineFromTwoPoint(diagram[1], diagram.last());
    TLine z = GetGangBanZhuangZeroPointVerLine();
    if (z.lsDeleted)
        z = probe;
    const TUserDefPoint p{RoundToDigits(GetLineStartPoint(z).X, 5), ya};
    AppendNoSamePoint(p, supports);
    AppendNoSamePoint(p, diagram);
    supports = Sorted(supports);
    diagram = Sorted(diagram);
    const TOLines supportLines = VerticalLines(supports, p.X), splitLines = VerticalLines(diagram, p.X);
    Set(beam, "MAXLEN=", eleL);
    SetLineEndPoint(p, beam);
    const TOLinesSet built = CreateBeamModelOfSupportAndLoadLines(splitLines, supportLines, beam);
    TOLines ele;
    TOLinesSet loads, sups;
    ExtractModelOlinesByUseType(built, ele, loads, sups);
    SetSheetPileElementSection(ele);
    TOLines newEle;
    TBoxSection().GetElementLoadOlinesSetUnderLineLoadOlines(N, ele, newEle, 2.5);
    newEle = SortAndNumberEleOlines(newEle, false);
    SetSheetPileElementSection(newEle);
    const TOLinesSet pressure = GetGangBanZhuangElementOlinesLoadOlinesSet(newEle, N);
    Set(newEle[1], "SW=", -1);
    TOLinesSet model{TOLines(), newEle};
    for (qsizetype i = 1; i < sups.size(); ++i)
        model.append(sups[i]);
    for (qsizetype i = 1; i < pressure.size(); ++i)
        model.append(pressure[i]);
    FgbzResultOlinesSet = CalculateFrameModel(model);
    FGbzVerReactionOLines = GetVerticalReactionOlines(FgbzResultOlinesSet, 1);
    if (FGbzVerReactionOLines.size() > 1) {
        Set(FGbzVerReactionOLines[1], "NoInverse=", 2);
        FGbzVerReactionOLines = GetArrangedOlinesFromLeft(FGbzVerReactionOLines);
    }
    return model;
}

double TGBZCalculation::GetSoilElaticValue(const TLine& ElasticLine, double W, double H)
{
    const double y = Y0(ElasticLine), yb = Y0(FBottomSoilHorLine);
    for (qsizetype k = 2; k < FPassiveHorOlines.size(); ++k) {
        const double yu = Y0(FPassiveHorOlines[k - 1]), yl = Y0(FPassiveHorOlines[k]);
        if (yu >= y - 0.001 && yl <= y + 0.001) {
            const TLine& L = FPassiveHorOlines[k];
            const double fi = V(L, "fi="), c = V(L, "cc=");
            double m = V(L, "m=");
            if (Fvb <= 10)
                Fvb = 10;
            if (m <= 0)
                m = (0.2 * fi * fi - fi + c) / Fvb * 1000;
            return W * H * m * std::abs(y - yb);
        }
    }
    return 1e8;
}

TOLinesSet TGBZCalculation::GetGangBanZhuangElementOlinesForElasticMethod(double eleL)
{
    const TOLines& A = F103AllPresureOlines;
    if (A.size() < 2)
        throw TarvolaError(QStringLiteral("没有总主动压力图，操作失败"));
    const double ya = GetOlinesLimit(A).MinY;
    TPointsSet diagram = StartsAt(A, ya);
    TPointsSet walings{TUserDefPoint()};
    for (qsizetype i = 1; i < FWeiLingHorOlines.size(); ++i)
        AppendNoSamePoint({ToWork(GetLineStartPoint(FWeiLingHorOlines[i])).X, ya}, walings);
    const double yb = Y0(FBottomSoilHorLine), yt = Y0(FPassiveHorOlines.last());
    const int n = int(Trunc((yb - yt) / eleL));
    if (n < 1)
        throw TarvolaError(QStringLiteral("钢板桩入土深度小于单元长度，无法布置土弹簧，操作失败"));
    const double delta = (yb - yt) / n;
    TOLines springLines{TLine()};
    TPointsSet springs{TUserDefPoint()};
    TLine sl = GetParallelLine(FBottomSoilHorLine, -delta / 2);
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            sl = GetParallelLine(sl, -delta);
        springLines.append(sl);
        springs.append({ToWork(GetLineStartPoint(sl)).X, ya});
    }
    diagram = Sorted(diagram);
    walings = Sorted(walings);
    TLine beam = GetLineFromTwoPoint(diagram[1], diagram.last());
    Set(beam, "MAXLEN=", eleL);
    TPointsSet all = walings;
    for (qsizetype i = 1; i < springs.size(); ++i)
        all.append(springs[i]);
    const TOLines supportLines = VerticalLines(Sorted(all), 1e300), splitLines = VerticalLines(diagram, 1e300);
    const TOLinesSet built = CreateBeamModelOfSupportAndLoadLines(splitLines, supportLines, beam);
    TOLines ele;
    TOLinesSet loads, sups;
    ExtractModelOlinesByUseType(built, ele, loads, sups);
    SetSheetPileElementSection(ele);
    FSprings.clear();
    // The support lines by the X of their joints, so that each spring finds
    // its supports without a pass over all of them.
    std::multimap<double, std::pair<qsizetype, qsizetype>> byX;
    for (qsizetype s = 1; s < sups.size(); ++s)
        for (qsizetype j = 1; j < sups[s].size(); ++j)
            byX.emplace(GetSupportJointPoint(sups[s][j]).X, std::pair{s, j});
    for (qsizetype i = 1; i < springs.size(); ++i) {
        const double k = GetSoilElaticValue(springLines[i], 1, delta);
        FSprings.append({yb - Y0(springLines[i]), k});
        for (auto it = byX.lower_bound(springs[i].X - 1e-4); it != byX.end() && it->first <= springs[i].X + 1e-4;
             ++it) {
            TLine& line = sups[it->second.first][it->second.second];
            TSupportData d = GetSupportData(line);
            d.e1 = 0;
            d.e2 = k;
            d.e3 = 0;
            SetSupportData(line, d);
        }
    }
    TOLines newEle;
    TBoxSection().GetElementLoadOlinesSetUnderLineLoadOlines(A, ele, newEle, 1.5);
    SetSheetPileElementSection(newEle);
    const TOLinesSet pressure = GetGangBanZhuangElementOlinesLoadOlinesSet(newEle, A);
    Set(newEle[1], "SW=", -1);
    TOLinesSet model{TOLines(), newEle};
    for (qsizetype i = 1; i < sups.size(); ++i)
        model.append(sups[i]);
    for (qsizetype i = 1; i < pressure.size(); ++i)
        model.append(pressure[i]);
    FgbzResultOlinesSet = CalculateFrameModel(model);
    FGbzVerReactionOLines = GetVerticalReactionOlines(FgbzResultOlinesSet, 1);
    if (FGbzVerReactionOLines.size() > 1)
        FGbzVerReactionOLines = GetArrangedOlinesFromLeft(FGbzVerReactionOLines);
    return model;
}

TOLinesSet TGBZCalculation::CalculateWeiLine()
{
    const qsizetype nLines = FWeiLingHorOlines.size() - 1, nEle = FeleOlinesSet.size() - 1;
    if (std::max<qsizetype>(nLines, 0) != std::max<qsizetype>(nEle, 0))
        throw TarvolaError(QStringLiteral("水平的围囹特征线数与围囹杆件杆件有限元数不等，操作失败"));
    for (qsizetype i = 1; i < FeleOlinesSet.size(); ++i)
        for (qsizetype j = i + 1; j < FeleOlinesSet.size(); ++j)
            if (std::abs(GetOlinesLimit(FeleOlinesSet[i]).MaxY - GetOlinesLimit(FeleOlinesSet[j]).MaxY) < 1e-4)
                throw TarvolaError(QStringLiteral("围囹没有上下错开布置，所创建围囹不能判别属于哪一层围囹,操作失败"));
    FeleOlinesSet = GetChainArrangedOlinesSet(FeleOlinesSet);
    GetGangBanZhuangElementOlines(0.3);
    TOLinesSet res{TOLines()};
    for (qsizetype j = 1; j < FeleOlinesSet.size(); ++j) {
        // The reaction at the level of waling line j: a level whose reaction
        // fell below the reporting threshold carries 0, and the others keep
        // their own walings.
        const double x = ReactionAtLevel(ToWork(GetLineStartPoint(FWeiLingHorOlines[j])).X);
        const TOLinesSet ring = CreateWeiLineModelOlinesSet(GetOuterContourLines(FeleOlinesSet[j]), x);
        res.append(FeleOlinesSet[j]);
        for (qsizetype i = 1; i < ring.size(); ++i)
            res.append(ring[i]);
    }
    return res;
}

// ---- checks ---------------------------------------------------------------

TOLinesSet TGBZCalculation::GetRotatedOLinesSet(TOLinesSet& temOlinesSet, double ALFA) const
{
    for (qsizetype i = 1; i < temOlinesSet.size(); ++i) {
        temOlinesSet[i] = Rotated(temOlinesSet[i], basePt, ALFA);
        SetAll(temOlinesSet[i], "ROT=", 1);
    }
    return temOlinesSet;
}

void TGBZCalculation::WriteToWord()
{
    if (WordApp.Document)
        return;
    StartWordDocument(WordApp, false, kSheetPileReport);
    SetWordParagraphFormat(WordApp, 0, 2, 0, 0, 0.5, 0);
    SetWordFont(WordApp, QStringLiteral("宋体"), 0, 12, 0, 0);
}

TOLinesSet TGBZCalculation::GetLineLoadOlinesSetFromSoilPresureOlines(const TOLines& PressueOlines,
                                                                      const TPointsSet& addedPtsSet) const
{
    TOLinesSet res{TOLines()};
    if (PressueOlines.size() < 2)
        return res;
    const double M = GetMaxLineLoadValue(PressueOlines);
    const double SegL = V(PressueOlines[1], "SegLAuto=");
    TPointsSet pts{TUserDefPoint()}, sorted;
    for (qsizetype i = 1; i < PressueOlines.size(); ++i) {
        AppendNoSamePoint(GetLineStartPoint(PressueOlines[i]), pts);
        AppendNoSamePoint(GetLineEndPoint(PressueOlines[i]), pts);
    }
    AppendNoSamePoints(addedPtsSet, pts);
    for (qsizetype i = 1; i < pts.size(); ++i)
        pts[i].Y = basePt.Y;
    GetArrangedNoSamePointsSet(pts, sorted);
    if (!(M > 0))
        return res;
    const double s = M / 2.5;
    for (qsizetype i = 1; i + 1 < sorted.size(); ++i) {
        const TUserDefPoint pt1 = sorted[i], pt2 = sorted[i + 1];
        const double l = pt2.X - pt1.X;
        if (l < 1e-6)
            continue;
        const int n = SegL > 0 ? int(std::trunc(l / SegL)) + 1 : 1;
        double P1 = 0, P2 = 0;
        CalculatePresureValue(P1, P2, pt1, pt2, PressueOlines);
        double left = std::abs(P1 - M) < 0.01 ? 0 : 1, right = std::abs(P2 - M) < 0.01 ? 0 : 1;
        if (left == 0 && right == 0) {
            if (P1 > P2)
                right = 1;
            if (P1 < P2)
                left = 1;
        }
        AppendPileLoad(res, pt1, pt2, P1, P2, s, n, left, right);
    }
    return res;
}

QString TGBZCalculation::KickOutText(double hp, double Ep, double ha, double Ea, double& K)
{
    if (!(ha * Ea != 0))
        throw TarvolaError(QStringLiteral("主动侧没有等效荷载，无法计算钢板桩踢脚稳定系数，操作失败"));
    if (!(hp * Ep != 0))
        throw TarvolaError(QStringLiteral("被动侧没有等效荷载，无法计算钢板桩踢脚稳定系数，操作失败"));
    K = RoundToDigits(hp * Ep / (ha * Ea), 3);
    return QStringLiteral("钢板桩踢脚稳定系数:K=") + FloatToStr(RoundToDigits(hp, 3)) + QStringLiteral("*") +
           FloatToStr(RoundToDigits(Ep, 3)) + QStringLiteral("/") + FloatToStr(RoundToDigits(ha, 3)) +
           QStringLiteral("/") + FloatToStr(RoundToDigits(Ea, 3)) + QStringLiteral("=") + FloatToStr(K);
}

double TGBZCalculation::BasalHeave(double phi, double c, double D, double H, double q, double gIn, double gOut,
                                   double& Nq, double& Nc)
{
    const double t = std::tan(Deg(phi));
    Nq = std::exp(kPiD * t) * std::pow(std::tan(Deg(45 + phi / 2)), 2);
    // At φ = 0 (Nq = 1) the quotient tends to π + 2.
    Nc = std::abs(t) < 1e-12 ? kPiD + 2 : (Nq - 1) / t;
    const double den = gOut * (H + D) + q;
    if (!(den > 0))
        throw TarvolaError(QStringLiteral("基坑外侧土重与超载之和为0，无法计算抗隆起稳定系数，操作失败"));
    return (gIn * D * Nq + c * Nc) / den;
}

double TGBZCalculation::CalculateBasalHeaveFactor()
{
    // φ and c of the embedded part, each layer weighted by its thickness.
    double sumH = 0, sumPhi = 0, sumC = 0;
    for (qsizetype k = 2; k < FPassiveHorOlines.size(); ++k) {
        const double h = Y0(FPassiveHorOlines[k - 1]) - Y0(FPassiveHorOlines[k]);
        sumH += h;
        sumPhi += h * V(FPassiveHorOlines[k], "fi=");
        sumC += h * V(FPassiveHorOlines[k], "cc=");
    }
    const double phi = sumH > 0 ? sumPhi / sumH : 0, c = sumH > 0 ? sumC / sumH : 0;
    const double D = std::abs(Y0(FPassiveHorOlines.last()) - Y0(FBottomSoilHorLine));
    const double H = std::abs(Y0(FTopSoilHorLine) - Y0(FBottomSoilHorLine));
    const double q = Fq0Olines.size() > 1 ? V(Fq0Olines[1], "q=") : 0;
    double Nq = 0, Nc = 0;
    FKw = BasalHeave(phi, c, D, H, q, AverrageInRong, AverrageOutRong, Nq, Nc);
    if (FIsNeedWriteToWord) {
        WriteToWord();
        const auto r = [](double v) { return RoundToDigits(v, 3); };
        WordWriteBasalHeaveCheck(WordApp, r(H), r(D), r(AverrageInRong), r(AverrageOutRong), r(phi), c, q, r(Nq),
                                 r(Nc));
    }
    return FKw;
}

TOLinesSet TGBZCalculation::TiJiaoWenDingXingJiSuan()
{
    if (FWeiLingHorOlines.size() < 2)
        throw TarvolaError(QStringLiteral("没有围囹水平特征线，无法计算踢脚稳定，操作失败"));
    const double a = kPiD / 2;
    TLine pile = FgbzLine;
    pile.lineStr.clear();
    pile.pageName.clear();
    pile.tag1 = pile.tag2 = 0;
    pile.tagD = 0;
    pile.LineGroupTag = 0;
    pile.LineGroupUseType = kPolyLineKind;
    const TLine far = MoveLineByOffset(pile, 0.2, 0);
    TOLines rect{TLine(), pile, GetLineFromTwoPoint(GetLineEndPoint(pile), GetLineEndPoint(far)), GetReverseLine(far),
                 GetLineFromTwoPoint(GetLineStartPoint(far), GetLineStartPoint(pile))};
    for (qsizetype i = 1; i < rect.size(); ++i)
        rect[i].LineColor = kGreen;
    const TOLines pileObj = Rotated(One(pile), basePt, a), rectObj = Rotated(rect, basePt, a);

    const TOlinesLimit wb = GetOlinesLimit(FWeiLingHorOlines);
    const TOLines walings = Rotated(Moved(FWeiLingHorOlines, basePt.X - wb.MaxX, 0), basePt, a);
    const TUserDefPoint w = GetLineEndPoint(walings.last());
    const double arrowSize = ViewerLengthToUser(3);
    ActivePageArrowSize() = arrowSize;
    const auto dimKeys = [](TLine& l) {
        Set(l, "dimH=", 1);
        Set(l, "textH=", 1.5);
        Set(l, "dimOffset=", 0);
        Set(l, "textHoffset=", 0);
        Set(l, "textVoffSet=", 0);
        Set(l, "arrowSize=", 0.2);
        Set(l, "precision=", 3);
        Set(l, "scale=", 1);
        Set(l, "arrowType=", 2);
        l.LineColor = kBlue;
    };

    TOLines active = F103AllPresureOlines;
    if (active.size() > 1)
        Set(active[1], "SegLAuto=", 0.5);
    const TOLinesSet activeLoads = GetLineLoadOlinesSetFromSoilPresureOlines(active, TPointsSet{TUserDefPoint(), w});
    TOLinesSet kept{TOLines()};
    for (qsizetype i = 1; i < activeLoads.size(); ++i)
        if (GetLineMiddlePoint(GetOlinesTopLine(activeLoads[i])).X > w.X)
            kept.append(activeLoads[i]);
    TOLines passive = F103PassivePresureOlines;
    if (passive.size() > 1)
        Set(passive[1], "SegLAuto=", 0.5);
    const TOLinesSet passiveLoads = GetLineLoadOlinesSetFromSoilPresureOlines(passive, TPointsSet{TUserDefPoint()});

    TOLinesSet res{TOLines()};
    for (qsizetype i = 1; i < passiveLoads.size(); ++i)
        res.append(passiveLoads[i]);
    double Ep = 0, hp = 0, Ea = 0, ha = 0;
    if (passiveLoads.size() > 1) {
        TLoadCalculation lc(passiveLoads);
        if (lc.StaticLoadCalculate())
            for (qsizetype i = 1; i < lc.EquivalentLoadOlines.size(); ++i) {
                TLine arrow = MoveLineByOffset(lc.EquivalentLoadOlines[i], 0, -5);
                arrow.LineColor = kBlue;
                Set(arrow, "arrowSize=", arrowSize);
                res.append(One(arrow));
                TLine lever = GetLineFromTwoPoint({GetLineEndPoint(arrow).X, basePt.Y}, {w.X, basePt.Y});
                hp = GetLineLength(lever);
                dimKeys(lever);
                TOLines dim;
                CreateDimensionOlines(lever, dim, 4);
                res.append(Moved(dim, 0, -5));
                Ep = V(arrow, "p=");
            }
    }
    for (qsizetype i = 1; i < walings.size(); ++i)
        res.append(One(walings[i]));
    if (kept.size() > 1) {
        TLoadCalculation lc(kept);
        if (lc.StaticLoadCalculate())
            for (qsizetype i = 1; i < lc.EquivalentLoadOlines.size(); ++i) {
                TLine arrow = SetLineLengthAtEnd(lc.EquivalentLoadOlines[i], 3);
                Set(arrow, "arrowSize=", arrowSize);
                arrow = MoveLineByOffset(arrow, 0, 5);
                arrow.LineColor = kBlue;
                res.append(One(arrow));
                TLine lever = GetLineFromTwoPoint({GetLineStartPoint(arrow).X, basePt.Y}, {w.X, basePt.Y});
                ha = GetLineLength(lever);
                dimKeys(lever);
                TOLines dim;
                CreateDimensionOlines(lever, dim, -3);
                res.append(Moved(dim, 0, 6));
                Ea = V(arrow, "p=");
            }
    }
    const QString text = KickOutText(hp, Ep, ha, Ea, FK);
    FEp = RoundToDigits(Ep, 3);
    Fhp = RoundToDigits(hp, 3);
    FEa = RoundToDigits(Ea, 3);
    Fha = RoundToDigits(ha, 3);
    res.insert(1, rectObj);
    res.insert(1, pileObj);
    for (qsizetype i = 1; i < kept.size(); ++i)
        res.append(Moved(kept[i], 0, 0.2));
    GetRotatedOLinesSet(res, -a);
    TOLines all{TLine()};
    for (qsizetype i = 1; i < res.size(); ++i)
        for (qsizetype j = 1; j < res[i].size(); ++j)
            all.append(res[i][j]);
    const TOlinesLimit box = GetOlinesLimit(all);
    TOLines t = CreateSmallTextOlines({0, 0}, text, 14);
    const TOlinesLimit tb = GetOlinesLimit(t);
    t = Moved(t, (box.MinX + box.MaxX) / 2 - (tb.MinX + tb.MaxX) / 2, box.MinY - 2 - tb.MaxY);
    res.append(t);
    CalculateBasalHeaveFactor();
    return res;
}

void TGBZCalculation::FinishReport()
{
    if (WordApp.Document)
        ShowWordDocument(WordApp);
}
