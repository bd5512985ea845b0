// The scaffold's pole checks (strength, stability with and without wind,
// foundation pressure), the stability factor from the reference curve and the
// whole transverse calculation.
#include "falsework/scaffold/ManTangCalculate.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "lines/LineIntersections.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "project/GouJianLookup.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QJsonArray>

#include <cmath>

namespace {

constexpr int kPhiCurvePage = 11;
constexpr int kPhiCurveMember = 7790;
constexpr TColor kPartColor = 0x808080;
// Section parts are shown as filled polygons ("填充多边形").
constexpr int kFilledPolygonUseType = 7999;

double R(double x, int n) { return RoundToDigits(x, n); }

bool Flag(const QString& text, const QString& key)
{
    bool b = false;
    return TryStrToBool(GetString(text, key), b) && b;
}

void PutFloat(QString& text, const char* key, double v)
{
    ParseFloat(text, QString::fromLatin1(key), kPropSeparator, v, kPropTerminator, 15);
}

void PutFlag(QString& text, const char* key, bool v)
{
    Parse(text, QString::fromLatin1(key), v ? QStringLiteral("-1") : QStringLiteral("0"));
}

TOLines OneLine(const TLine& l) { return {TLine(), l}; }

} // namespace

const TOLines& TFaiCurve::Curve()
{
    if (!FCurve)
        FCurve = LoadGouJianOlinesFromPage(kPhiCurvePage, kPhiCurveMember);
    return *FCurve;
}

double GetFaiOfLmd(double Lmd)
{
    TFaiCurve curve;
    return GetFaiOfLmd(Lmd, curve);
}

double GetFaiOfLmd(double Lmd, TFaiCurve& Curve)
{
    if (Lmd < 0)
        throw TarvolaError(QStringLiteral("λ不能小于0，计算失败"));
    const TOLines& curve = Curve.Curve();
    const TOlinesLimit lim = GetOlinesLimit(curve);
    const double x = lim.MinX + Lmd;
    const TLine cut = GetLineFromTwoPoint({x, lim.MinY - 100}, {x, lim.MinY + 100});
    const TPointsSet pts = GetLineOlinesIntersectionPoints(cut, curve);
    if (pts.size() > 1)
        return pts[1].Y;
    return 7320 / Lmd / Lmd;
}

void TManTangCalculate::CheckOneLiGan(const TLine& ArgLine, TLine& ResultLine)
{
    TFaiCurve curve;
    CheckOneLiGan(ArgLine, ResultLine, curve);
}

void TManTangCalculate::CheckOneLiGan(const TLine& ArgLine, TLine& ResultLine, TFaiCurve& Curve)
{
    const QString& in = ArgLine.lineStr;
    auto g = [&](const char* key, double def) { return GetDouble(in, QString::fromLatin1(key), def); };
    const double P13 = g("P13=", 0), P2 = g("P2=", 0), P3 = g("P3=", 0), P4 = g("P4=", 0), Area = g("Area=", 0);
    const double L1 = g("L1=", 0), L2 = g("L2=", 0), L3 = g("L3=", 0), L4 = g("L4=", 0), Lh = g("Lh=", 0);
    const double K1 = g("K1=", 0), K2 = g("K2=", 0), Rou1 = g("Rou1=", 0), Rk = g("Rk=", 1.05), Pk = g("Pk=", 1.5);
    const double LGK1 = g("LGK1=", 0.9), LGK2 = g("LGK2=", 0.85), Wk = g("Wk=", 0);
    const double A = g("LGSecA=", 0), r = g("LGSecR=", 0), W = g("LGSecW=", 0);
    const double LGRou = g("LGRou=", 78.5), LGRN = g("LGRN=", 205);
    const bool zx = Flag(in, QStringLiteral("LGZXJM=")), sp = Flag(in, QStringLiteral("LGSPJM="));
    // Every one of these divides a formula: refuse what gives no finite value.
    const std::pair<const char*, double> divisors[] = {{"LGSecA", A}, {"LGSecR", r}, {"LGSecW", W},
                                                       {"L1", L1},    {"L2", L2},    {"L3", L3}};
    for (const auto& [name, value] : divisors)
        if (!(value > 0))
            throw TarvolaError(QStringLiteral("立杆计算参数%1=必须大于0，计算失败").arg(QString::fromLatin1(name)));

    ResultLine = ArgLine;
    QString& out = ResultLine.pageName;
    const double NQ1 = R(P13 * L1 * L2, 3), NQ2 = R(P2 * L1 * L2, 3);
    const double NG1 = R(Area * L2 * Rou1, 3), NG2 = R(P3 * L1 * L2, 3), NG3 = R(P4 * L1 * L2, 3);
    const double NG4 = R(((L4 / L3) * (L1 + L2) * A * 1e-6 + 1e-6 * A * L4) * LGRou * Rk, 3);
    PutFloat(out, "NQ1=", NQ1);
    PutFloat(out, "NQ2=", NQ2);
    PutFloat(out, "NG1=", NG1);
    PutFloat(out, "NG2=", NG2);
    PutFloat(out, "NG3=", NG3);
    PutFloat(out, "NG4=", NG4);
    const double N0 = R((NG1 + NG2 + NG3 + NG4) * K1 + (NQ1 + NQ2) * K2, 3);
    const double Nw0 = R((NQ1 + NQ2) * K2 * 0.9 + (NG1 + NG2 + NG3 + NG4) * K1, 3);
    PutFloat(out, "N0=", N0);
    PutFloat(out, "Nw0=", Nw0);
    const double L30 = sp ? L3 / 2 : L3;
    PutFloat(out, "L30=", L30);
    const double N = zx ? N0 / 2 : N0, Nw = zx ? Nw0 / 2 : Nw0;
    PutFloat(out, "N=", N);
    PutFloat(out, "Nw=", Nw);
    const double Xgm = R(N * 1000 / A, 2);
    PutFloat(out, "Xgm=", Xgm);
    PutFlag(out, "IsXgm=", Xgm < LGRN);
    const double L0 = R(2 * Lh + L30, 3);
    PutFloat(out, "L0=", L0);
    const double Lmd = R(L0 * 1000 / r, 2);
    PutFloat(out, "Lmd=", Lmd);
    const double Fai1 = R(GetFaiOfLmd(Lmd, Curve), 3);
    PutFloat(out, "Fai1=", Fai1);
    const double Fai = R(Fai1 * LGK1 * LGK2, 3);
    PutFloat(out, "Fai=", Fai);
    if (!(Fai > 0))
        throw TarvolaError(QStringLiteral("立杆稳定系数φ为0（λ=%1），计算失败").arg(Lmd));
    const double Xgm1 = R(N * 1000 / Fai / A, 2);
    PutFloat(out, "Xgm1=", Xgm1);
    PutFlag(out, "IsXgm1=", Xgm1 < LGRN);
    const double LGRN1 = R(Fai * A * LGRN / 1000, 3);
    PutFloat(out, "LGRN1=", LGRN1);
    PutFlag(out, "IsN=", N < LGRN1);
    const double Mw = R(1.4 * Wk * L2 * L30 * L30 / 10, 5);
    PutFloat(out, "Mw=", Mw);
    const double Xgm2 = R(Nw * 1000 / Fai / A + Mw * 1000 / W, 2);
    PutFloat(out, "Xgm2=", Xgm2);
    PutFlag(out, "IsXgm2=", Xgm2 < LGRN);
    // A longitudinally densified pole carries half the force over half the
    // plan area: the pressure on the ground is that of its own area.
    const double Pd = R(N / L1 / (zx ? L2 / 2 : L2) * Pk, 3);
    PutFloat(out, "Pd=", Pd);
}

TOLinesSet TManTangCalculate::CalculateOneLiGan(int LiGanId, const TLine& LiGanArg, TFaiCurve& Curve)
{
    TLine left, pole, right;
    try {
        GetVerLineRangeOfId(LGVerOlines, LiGanId, left, pole, right);
    } catch (const TarvolaError& e) {
        throw TarvolaError(QStringLiteral("立杆") + e.message());
    }
    pole.pageName = LiGanArg.pageName;
    pole.lineStr = LiGanArg.lineStr;
    Parse(pole.lineStr, QStringLiteral("Id="), QString::number(LiGanId));
    double w = 0;
    TOLinesSet parts;
    double area = 0;
    try {
        area = GetSectionAreaByTwoVerLine(left, right, w, parts);
    } catch (const TarvolaError& e) {
        throw TarvolaError(QStringLiteral("立杆:") + QString::number(LiGanId) + QStringLiteral("计算失败（") +
                           e.message() + QStringLiteral("）"));
    }
    PutFloat(pole.lineStr, "Area=", area);
    PutFloat(pole.lineStr, "L1=", w);
    for (auto it = FLGJMJson.begin(); it != FLGJMJson.end(); ++it) {
        const QJsonObject m = it.value().toObject();
        if (!m.contains(QStringLiteral("LiGanIds")))
            continue;
        bool hit = false;
        for (const QJsonValue& v : m.value(QStringLiteral("LiGanIds")).toArray())
            hit = hit || v.toInt() == LiGanId;
        if (!hit)
            continue;
        PutFlag(pole.lineStr, "LGZXJM=", m.value(QStringLiteral("ZX")).toBool());
        PutFlag(pole.lineStr, "LGSPJM=", m.value(QStringLiteral("SP")).toBool());
    }
    CheckOneLiGan(pole, pole, Curve);
    TOLinesSet result{TOLines(), OneLine(pole), OneLine(left), OneLine(right)};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        TOLines p = parts[i];
        SetOlinesUseTypeExceptTextAndArrow(kFilledPolygonUseType, p);
        SetOlinesLineColor(kPartColor, p);
        result.append(p);
    }
    return result;
}

namespace {

double PageNum(const TLine& l, const char* key) { return GetDouble(l.pageName, QString::fromLatin1(key), 0); }

} // namespace

TOLinesSet TManTangCalculate::CalculateHorAllLiGan()
{
    if (LGVerOlines.size() < 2)
        throw TarvolaError(QStringLiteral("基准截面下无碗扣立杆，操作失败！"));
    TLine arg = FGeneralArgLine;
    AppendLiGanSecArgToLine(arg);
    AppendFangMuArgToLine(arg);
    TOLinesSet result{TOLines()};
    TFaiCurve curve;
    double maxN = 0, maxPd = 0, rn2 = -1, rn3 = -1;
    int maxId = 0;
    for (int i = 1; i < LGVerOlines.size(); ++i) {
        const TOLinesSet one = CalculateOneLiGan(i, arg, curve);
        const TLine& pole = one[1][1];
        const double N = PageNum(pole, "N="), Pd = PageNum(pole, "Pd="), rn1 = PageNum(pole, "LGRN1=");
        if (N > maxN) {
            maxN = N;
            maxId = i;
        }
        maxPd = std::max(maxPd, Pd);
        (Flag(pole.lineStr, QStringLiteral("LGSPJM=")) ? rn3 : rn2) = rn1;
        TOLines joined{TLine()};
        for (qsizetype k = 1; k < one.size(); ++k)
            for (qsizetype j = 1; j < one[k].size(); ++j) {
                TLine l = one[k][j];
                if (GetDistanceOfTwoPoint(l.ExtractPoint(0), l.ExtractPoint(1)) < 1e-6 && l.r == 0)
                    continue;
                Parse(l.lineStr, QStringLiteral("LineType="), QString::number(k));
                joined.append(l);
            }
        result.append(joined);
    }
    QString& head = result[1][1].pageName;
    Parse(head, QStringLiteral("MaxId="), QString::number(maxId));
    PutFloat(head, "PdMax=", maxPd);
    PutFloat(head, "LGRN2=", rn2);
    PutFloat(head, "LGRN3=", rn3);
    return result;
}

TOLinesSet TManTangCalculate::CalculateHorAllLiGanAxisForce()
{
    if (LGVerOlines.size() < 2)
        throw TarvolaError(QStringLiteral("基准截面下无碗扣立杆，操作失败！"));
    TLine arg = FGeneralArgLine;
    AppendLiGanSecArgToLine(arg);
    AppendFangMuArgToLine(arg);
    TOLinesSet result{TOLines()};
    TFaiCurve curve;
    for (int i = 1; i < LGVerOlines.size(); ++i) {
        TLine pole = CalculateOneLiGan(i, arg, curve)[1][1];
        SetLineValue(pole, QStringLiteral("p="), PageNum(pole, "N="));
        pole.LineGroupUseType = kJointLoadKind;
        pole.LineColor = 255;
        result.append(OneLine(pole));
    }
    return result;
}

TOlinesSetSet TManTangCalculate::CalculateHorAll()
{
    TLine arg = FGeneralArgLine;
    AppendLiGanSecArgToLine(arg);
    AppendFangMuArgToLine(arg);
    AppendFengArgToLine(arg);
    TOLinesSet set1{TOLines(), OneLine(arg)};
    for (const char* key : {"DMName=", "XLName=", "DLName=", "LGName="}) {
        TLine prop;
        TOLines o = FGouJian.GetGouJianOfName(GetString(FGeneralArgLine.lineStr, QString::fromLatin1(key)), prop);
        o.append(prop);
        set1.append(o);
    }
    if (LGVerOlines.size() < 2)
        throw TarvolaError(QStringLiteral("基准截面下无碗扣立杆，操作失败！"));
    // Sets are counted from 1 like the objects inside them.
    TOlinesSetSet result{TOLinesSet(), set1};
    for (const TOLines* lines : {&LGVerOlines, &FZFMVerOlines}) {
        TOLines v = *lines;
        TOLinesSet groups;
        const double first = GetFirstLeftDisOfVerOlines(v, groups);
        if (groups.size() > 1 && groups[1].size() > 1) {
            PutFloat(groups[1][1].lineStr, "FirstLeftDis=", first);
            Parse(groups[1][1].lineStr, QStringLiteral("Count="), QString::number(v.size() - 1));
        }
        result.append(groups);
    }
    TOLinesSet layout = UpdataBuZhiOfSec(LGVerOlines, FZFMVerOlines);
    layout.append(FSecOlines);
    result.append(layout);
    struct TLevel
    {
        TOLinesSet (TManTangCalculate::*Model)();
        TLine (TManTangCalculate::*Check)(TOLinesSet&) const;
    };
    const TLevel levels[] = {{&TManTangCalculate::CalculateDiMo, &TManTangCalculate::CheckDiMo},
                             {&TManTangCalculate::CalculateSmallRib, &TManTangCalculate::CheckSmallRib},
                             {&TManTangCalculate::CalculateBigRib, &TManTangCalculate::CheckBigRib}};
    for (const TLevel& level : levels) {
        TOLinesSet model = (this->*level.Model)();
        AppendDimVerLineToBeamMode(model);
        const TLine check = (this->*level.Check)(model);
        result.append(model);
        result.append(TOLinesSet{TOLines(), OneLine(check)});
    }
    result.append(CalculateHorAllLiGan());
    return result;
}
