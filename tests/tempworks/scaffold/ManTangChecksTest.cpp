// The scaffold's formwork and rib models against closed-form continuous-beam
// results, the member check's limits and messages, the pole check against a
// hand calculation, the stability factor curve and the whole transverse
// calculation.
#include "falsework/scaffold/ManTangCalculate.h"

#include "ClosedOutlineFixture.h"
#include "ThrownMessage.h"
#include "analysis/FrameAnalysis.h"
#include "builders/BeamBuilders.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SteelStability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

void AddChain(TOLines& o, const QList<TUserDefPoint>& pts)
{
    for (qsizetype i = 0; i < pts.size(); ++i)
        o.append(GetLineFromTwoPoint(pts[i], pts[(i + 1) % pts.size()]));
}

// 6 wide, 2 high, one cell.
TOLines Box()
{
    TOLines o{TLine()};
    AddChain(o, {{0, 0}, {6, 0}, {6, 2}, {0, 2}});
    AddChain(o, {{1.5, 0.3}, {4.5, 0.3}, {5, 0.5}, {5, 1.45}, {3.5, 1.75}, {2.5, 1.75}, {1, 1.45}, {1, 0.5}});
    return o;
}

TOLines Table(const QStringList& values) { return ValueTable(values); }

QStringList Layout(const QString& order)
{
    return {QStringLiteral("Φ48×3.5"),
            QStringLiteral("1.2"),
            QStringLiteral("0.45"),
            QStringLiteral("竹胶板"),
            order,
            QStringLiteral("10×10方木"),
            QStringLiteral("15×15方木"),
            QStringLiteral("0"),
            QStringLiteral("0.6"),
            QStringLiteral("0.9"),
            QStringLiteral("0.85")};
}

QStringList Loads()
{
    return {QStringLiteral("2.5"), QStringLiteral("1.5"),  QStringLiteral("1"),  QStringLiteral("2"),
            QStringLiteral("1.5"), QStringLiteral("0.75"), QStringLiteral("26"), QStringLiteral("1.2"),
            QStringLiteral("1.4"), QStringLiteral("1.05"), QStringLiteral("1.5")};
}

TLine MemberLine(const QString& name, double rou, const QString& arg)
{
    TLine l = CreateDefaultLine();
    Parse(l.lineStr, QStringLiteral("GouJianName="), name);
    ParseFloat(l.lineStr, QStringLiteral("MaterialR="), kPropSeparator, rou, kPropTerminator, 15);
    ParseFloat(l.lineStr, QStringLiteral("MaterialE="), kPropSeparator, 1e7, kPropTerminator, 15);
    Parse(l.lineStr, QStringLiteral("MaterialArg="), arg);
    return l;
}

TOLines Section(int lx, double a1, double a2)
{
    TLine arg = CreateDefaultLine();
    Parse(arg.lineStr, QStringLiteral("Arg1="), FloatToStr(a1));
    Parse(arg.lineStr, QStringLiteral("Arg2="), FloatToStr(a2));
    return TGouJianGrid::GetTypeSection(lx, arg);
}

TOLines Members()
{
    TGouJianGrid g;
    g.AddGouJian(MemberLine(QStringLiteral("Φ48×3.5"), 78.5, QStringLiteral("205,125,400")), Section(4, 48, 3.5));
    g.AddGouJian(MemberLine(QStringLiteral("10×10方木"), 6, QStringLiteral("12,1.3,400")), Section(5, 100, 100));
    g.AddGouJian(MemberLine(QStringLiteral("15×15方木"), 6, QStringLiteral("12,1.3,400")), Section(5, 150, 150));
    g.AddGouJian(MemberLine(QStringLiteral("竹胶板"), 9, QStringLiteral("50,1.5,400")), Section(5, 1000, 15));
    return g.GetOlines();
}

TOLines Verticals(double from, double step, int n)
{
    TOLines o{TLine()};
    for (int i = 0; i < n; ++i)
        o.append(GetLineFromTwoPoint({from + i * step, -1}, {from + i * step, 0}));
    return o;
}

struct Scaffold : TManTangCalculate
{
    explicit Scaffold(const QString& order = QStringLiteral("上纵下横"), double L2 = 0.9)
    {
        SetSectionOlines(Box());
        SetGJOlines(Members());
        SetBZOlines(Table(Layout(order)));
        SetHZOlines(Table(Loads()));
        SetLiGanZongXiangLen(L2);
        SetLiGanH(8);
        LGVerOlines = Verticals(0.3, 0.6, 10);
        SetZFMVerOlines(Verticals(0.15, 0.3, 20));
    }
    using TManTangCalculate::FGeneralArgLine;
};

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
double D(const QString& text, const char* key) { return GetDouble(text, QString::fromLatin1(key), 0); }
QString S(const QString& text, const char* key) { return GetString(text, QString::fromLatin1(key)); }

TOLines Kind(const TOLinesSet& model, int kind)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < model.size(); ++i)
        for (qsizetype k = 1; k < model[i].size(); ++k)
            if (model[i][k].LineGroupUseType == kind)
                o.append(model[i][k]);
    return o;
}

// The end moment of the elements meeting at x.
double MomentAt(const TOLinesSet& model, double x)
{
    const TOLines ele = Kind(model, kEleObjectKind);
    for (qsizetype k = 1; k < ele.size(); ++k)
        if (std::abs(ele[k].Points[1].X - x) < 1e-6)
            return V(ele[k], "f6=");
    return NAN;
}

} // namespace

TEST(ManTangRibs, LongitudinalSmallRibIsTheThreeSpanBeamUnderTheLargestTimberLoad)
{
    Scaffold s;
    TOLines loads;
    const TOLinesSet model = s.GetZongRibCalculationModel(s.GeneralArgLine(), loads, TOLines());
    ASSERT_GT(loads.size(), 2);
    const double q = D(loads[1].lineStr, "MaxEvenDistributedLoad=");
    const int id = int(D(loads[1].lineStr, "MaxEvenDistributedLoadId="));
    ASSERT_GT(q, 0);
    for (qsizetype i = 1; i < loads.size(); ++i)
        EXPECT_LE(D(loads[i].lineStr, "EvenDistributedLoad="), q + 1e-12);
    EXPECT_EQ(D(loads[id].lineStr, "EvenDistributedLoad="), q);
    // Continuous beam of three equal spans under the timber load and the
    // rib's own weight (10 x 10 cm at 6 kN/m³): -0.1wL² over the inner
    // supports, reactions 0.4wL at the ends and 1.1wL inside, to the
    // hundredths the end forces are kept in. (Rounded stage by stage, the
    // self weight's 0.005 kN·m was lost and the moment came out 0.5 % low.)
    const double L = 0.9, w = q + 6 * 0.1 * 0.1;
    EXPECT_NEAR(std::abs(MomentAt(model, L)), 0.1 * w * L * L, 0.005);
    EXPECT_NEAR(std::abs(MomentAt(model, 2 * L)), 0.1 * w * L * L, 0.005);
    const TOLines r = GetVerticalReactionOlines(model, 1);
    ASSERT_EQ(r.size(), 5);
    const double expected[] = {0.4, 1.1, 1.1, 0.4};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(std::abs(V(r[i + 1], "p=")), expected[i] * w * L, 0.01) << i;
}

namespace {

// A winged box 8 wide and 2 high, mirror-symmetric about x = 4: wings 0.2
// thick at the tips and 0.5 at the webs (x = 2 and 6), webs 0.4 thick, top
// and bottom slabs 0.25 thick.
TOLines WingedBox()
{
    TOLines o{TLine()};
    AddChain(o, {{2, 0}, {6, 0}, {6, 1.5}, {8, 1.8}, {8, 2}, {0, 2}, {0, 1.8}, {2, 1.5}});
    AddChain(o, {{2.4, 0.25}, {5.6, 0.25}, {5.6, 1.75}, {2.4, 1.75}});
    return o;
}

// Solid height of the winged box at x, from the side given (-1 left, +1
// right) where the height steps.
double WingedBoxHeight(double x, int side)
{
    const double m = x > 4 ? 8 - x : x;
    const int s = x > 4 ? -side : side;
    if (m < 2 || (m == 2 && s < 0))
        return 0.2 + 0.15 * m;
    if (m < 2.4 || (m == 2.4 && s < 0))
        return 2;
    return 0.5;
}

} // namespace

TEST(ManTangRibs, TimberLoadIsTheLargestIntensityOfItsTributaryTimesItsWidth)
{
    Scaffold s;
    s.SetSectionOlines(WingedBox());
    const int n = 27; // 0.1 .. 7.9, symmetric about the middle
    s.SetZFMVerOlines(Verticals(0.1, 0.3, n));
    const TOLines loads = s.GetZFMLoadOlines(s.GeneralArgLine());
    ASSERT_EQ(loads.size(), n + 1);
    // Line load of a unit length: (template + concrete) x K1 + (people +
    // strike) x K2, the concrete's height read off the box.
    const TLine& a = s.GeneralArgLine();
    const auto q = [&](double h) {
        const auto arg = [&](const char* key) { return D(a.lineStr, key); };
        return (arg("P3=") + arg("Rou1=") * h) * arg("K1=") + (arg("P11=") + arg("P2=")) * arg("K2=");
    };
    ASSERT_NEAR(q(2), 70.5, 1e-9) << "the web's line load of this load table";
    const double breaks[] = {0, 2, 2.4, 5.6, 6, 8};
    double largest = 0;
    for (int i = 1; i <= n; ++i) {
        const double x = 0.1 + 0.3 * (i - 1);
        const double xl = i == 1 ? 0 : x - 0.15, xr = i == n ? 8 : x + 0.15;
        double top = std::max(q(WingedBoxHeight(xl, 1)), q(WingedBoxHeight(xr, -1)));
        for (double b : breaks)
            if (b >= xl && b <= xr)
                top = std::max({top, q(WingedBoxHeight(b, -1)), q(WingedBoxHeight(b, 1))});
        const double w = xr - xl;
        EXPECT_NEAR(D(loads[i].lineStr, "EvenDistributedLoadWidth="), w, 1e-9) << i;
        // "P=" is the intensity to 0.1 kN/m.
        EXPECT_NEAR(D(loads[i].lineStr, "EvenDistributedLoad="), top * w, 0.05 * w + 1e-9) << i;
        // Mirrored timbers carry the same.
        EXPECT_NEAR(D(loads[i].lineStr, "EvenDistributedLoad="), D(loads[n + 1 - i].lineStr, "EvenDistributedLoad="),
                    1e-9)
            << i;
        largest = std::max(largest, top * w);
    }
    // The timbers over the webs: 70.5 kN/m (not 70.3 of a scale rounded at
    // the wing tip) over 0.3 m.
    EXPECT_NEAR(largest, 70.5 * 0.3, 1e-9);
    EXPECT_NEAR(D(loads[1].lineStr, "MaxEvenDistributedLoad="), 70.5 * 0.3, 1e-9);
}

TEST(ManTangRibs, MovingReactionsReachHalfTheSpanInWholeSteps)
{
    // Offsets k·0.1 for whole k up to L2/2: 0.3 is reached for L2 0.6,
    // where adding 0.1 three times would pass it.
    struct Case
    {
        double L2;
        QList<double> offsets;
    };
    for (const Case& c : {Case{0.6, {0, 0.1, 0.2, 0.3}}, Case{1.0, {0, 0.1, 0.2, 0.3, 0.4, 0.5}},
                          Case{0.9, {0, 0.1, 0.2, 0.3, 0.4}}, Case{0.1, {0}}}) {
        const QList<double> got = GetMovingLoadOffsets(c.L2);
        ASSERT_EQ(got.size(), c.offsets.size()) << c.L2;
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.offsets[i], 1e-12);
    }
    // The big rib on the small ribs' reactions keeps a loaded, solved model.
    Scaffold s(QStringLiteral("上横下纵"), 0.6);
    s.CalculateSmallRib();
    ASSERT_GT(s.SmallRibVerReactForceOlines().size(), 2);
    const TOLinesSet big = s.CalculateBigRib();
    EXPECT_GT(Kind(big, kJointLoadKind).size(), 2);
    EXPECT_GT(std::abs(MomentAt(big, 0.6)), 0);
    EXPECT_GT(s.ZFMLoadOLines().size(), 1);
}

TEST(ManTangRibs, TransverseRibOverThePolesAndBottomFormOverTheTimbers)
{
    Scaffold s;
    const TOLinesSet form = s.CalculateDiMo();
    // Spans between the slab ends and the 20 timbers.
    EXPECT_EQ(Kind(form, kSupportKind).size() - 1 + Kind(form, kSupportKind + 1).size() - 1, 22);
    const TOLinesSet small = s.CalculateSmallRib();
    const TOLinesSet big = s.CalculateBigRib();
    const TOLines sup = GetVerticalReactionOlines(big, 1);
    EXPECT_EQ(sup.size() - 1, 10); // one per pole

    // A loaded width beyond the outer poles ends in cantilevers.
    Scaffold t;
    t.LGVerOlines = Verticals(1.5, 0.6, 6);
    const TOLinesSet cant = t.CalculateBigRib();
    const TOLines ele = Kind(cant, kEleObjectKind);
    double minX = 1e9, maxX = -1e9;
    for (qsizetype k = 1; k < ele.size(); ++k) {
        minX = std::min(minX, ele[k].Points[0].X);
        maxX = std::max(maxX, ele[k].Points[1].X);
    }
    EXPECT_LT(minX, 1.5 - 1e-6);
    EXPECT_EQ(GetVerticalReactionOlines(cant, 1).size() - 1, 6); // one per pole
}

TEST(ManTangRibs, DimensionChainPerRunOfEqualSpansKeepsThePageSettings)
{
    Scaffold s;
    TOLines loads;
    TOLinesSet model = s.GetZongRibCalculationModel(s.GeneralArgLine(), loads, TOLines());
    const TLine before = ActiveDimLine();
    const qsizetype n = model.size();
    TManTangCalculate::AppendDimVerLineToBeamMode(model);
    ASSERT_EQ(model.size(), n + 1); // four supports 0.9 apart: one run
    EXPECT_EQ(model.last()[1].LineGroupUseType, kDimensionKind);
    EXPECT_EQ(GetDimensionValueText(model.last()[1]), QStringLiteral("3×0.9"));
    EXPECT_EQ(ActiveDimLine().lineStr, before.lineStr);
}

TEST(ManTangRibs, MemberCheckLimitsAndMessages)
{
    // One 2 m span under 10 kN/m of the 10×10 timber, without self weight.
    auto model = [](double q) {
        TOLines spans{TLine(), GetLineFromTwoPoint({0, 0}, {2, 0})};
        SetLineValue(spans[1], QStringLiteral("MaxEleL="), 0.1);
        TOLinesSet m = CreateBeamModelOfEvenLoad(spans, q);
        for (qsizetype i = 1; i < m.size(); ++i)
            if (m[i].size() > 1 && m[i][1].LineGroupUseType == kEleObjectKind)
                ApplyGouJianToEleOlines(m[i], MemberLine(QStringLiteral("方木"), 0, QString()), Section(5, 100, 100));
        return CalculateFrameModel(m);
    };
    TOLinesSet m = model(10);
    TLine r;
    TOLines marks;
    // σ = M/W = 5 kN·m / (0.1³/6) = 30 MPa; τ = 1.5·Q/A = 1.5 MPa.
    TManTangCalculate::CheckGouJianOfBeamModel(MemberLine(QStringLiteral("方木"), 6, QStringLiteral("40,2,100")), m, r,
                                               QStringLiteral("成果表"), true, 0.5, marks);
    EXPECT_NEAR(std::abs(D(r.lineStr, "CigmaMax=")), 30, 0.1);
    EXPECT_NEAR(std::abs(D(r.lineStr, "QtMax=")), 1.5, 0.05) << "the section's own shear coefficient";
    EXPECT_EQ(S(r.lineStr, "IsCheckCigma="), QStringLiteral("-1"));
    EXPECT_EQ(marks.size(), 6);
    // A stress or shear stress equal to its allowable passes; 0.01 MPa over it fails.
    const double sigma = std::abs(D(r.lineStr, "CigmaMax=")), tau = std::abs(D(r.lineStr, "QtMax="));
    for (const auto& [over, verdict] : {std::pair{0.0, "-1"}, std::pair{0.01, "0"}}) {
        TOLinesSet m2 = model(10);
        TManTangCalculate::CheckGouJianOfBeamModel(MemberLine(QStringLiteral("方木"), 6,
                                                              FloatToStr(sigma - over) + QStringLiteral(",") +
                                                                  FloatToStr(tau - over) + QStringLiteral(",100")),
                                                   m2, r, QString(), false, 0.5, marks);
        EXPECT_EQ(S(r.lineStr, "IsCheckCigma="), QString::fromLatin1(verdict)) << over;
        EXPECT_EQ(S(r.lineStr, "IsCheckQt="), QString::fromLatin1(verdict)) << over;
    }

    // Without any deflection the ratio is finite and passes.
    TOLinesSet still = model(0);
    TManTangCalculate::CheckGouJianOfBeamModel(MemberLine(QStringLiteral("方木"), 6, QStringLiteral("40,2,400")), still,
                                               r, QString(), true, 0.5, marks);
    EXPECT_EQ(D(r.lineStr, "VMax="), kNoDeflectionRatio);
    EXPECT_EQ(S(r.lineStr, "IsCheckV="), QStringLiteral("-1"));
    for (qsizetype i = 1; i < still.size(); ++i)
        for (qsizetype k = 1; k < still[i].size(); ++k)
            EXPECT_FALSE(still[i][k].pageName.contains(QStringLiteral("inf"))) << still[i][k].pageName.toStdString();

    // Fewer than three allowables are refused.
    TOLinesSet m3 = model(10);
    EXPECT_NE(ThrownMessage([&] {
                  TManTangCalculate::CheckGouJianOfBeamModel(
                      MemberLine(QStringLiteral("方木"), 6, QStringLiteral("40,2")), m3, r, QString(), false, 0.5,
                      marks);
              }).indexOf(QStringLiteral("MaterialArg=")),
              -1);
}

TEST(ManTangPoles, StabilityFactorFollowsTheClassBCurveThenEuler)
{
    for (int l = 0; l <= 250; ++l)
        EXPECT_NEAR(GetFaiOfLmd(l), GetWendingXishuB(l), 1e-9) << l;
    EXPECT_NEAR(GetFaiOfLmd(57.5), (GetWendingXishuB(57) + GetWendingXishuB(58)) / 2, 1e-9);
    EXPECT_EQ(RoundToDigits(GetFaiOfLmd(300), 3), 0.081);
    EXPECT_EQ(ThrownMessage([] { GetFaiOfLmd(-1); }), QStringLiteral("λ不能小于0，计算失败"));
}

TEST(ManTangPoles, OnePoleByHand)
{
    TLine a = CreateDefaultLine();
    const std::pair<const char*, double> in[] = {
        {"P13=", 1},   {"P2=", 2},   {"P3=", 1.5},     {"P4=", 0.75},     {"Area=", 0.5},   {"L1=", 0.6},
        {"L2=", 0.9},  {"L3=", 1.2}, {"L4=", 8},       {"Lh=", 0.45},     {"K1=", 1.2},     {"K2=", 1.4},
        {"Rou1=", 26}, {"Wk=", 0.5}, {"LGSecA=", 489}, {"LGSecR=", 15.8}, {"LGSecW=", 5.08}};
    for (const auto& [k, v] : in)
        ParseFloat(a.lineStr, QString::fromLatin1(k), kPropSeparator, v, kPropTerminator, 15);
    TLine r;
    TManTangCalculate::CheckOneLiGan(a, r);
    // NQ1 0.54, NQ2 1.08, NG1 11.7, NG2 0.81, NG3 0.405,
    // NG4 ((8/1.2)·1.5·489e-6 + 489e-6·8)·78.5·1.05 = 0.726.
    EXPECT_EQ(D(r.pageName, "NG1="), 11.7);
    EXPECT_EQ(D(r.pageName, "NG4="), 0.726);
    // N0 = 13.641·1.2 + 1.62·1.4 = 18.637; L0 = 2.1, λ = 132.91.
    EXPECT_EQ(D(r.pageName, "N0="), 18.637);
    EXPECT_EQ(D(r.pageName, "Lmd="), 132.91);
    const double fai1 =
        RoundToDigits(GetWendingXishuB(132) + 0.91 * (GetWendingXishuB(133) - GetWendingXishuB(132)), 3);
    EXPECT_EQ(D(r.pageName, "Fai1="), fai1);
    const double fai = RoundToDigits(fai1 * 0.9 * 0.85, 3);
    EXPECT_EQ(D(r.pageName, "Xgm1="), RoundToDigits(18.637 * 1000 / fai / 489, 2));
    EXPECT_EQ(D(r.pageName, "Pd="), RoundToDigits(18.637 / 0.6 / 0.9 * 1.5, 3));
    EXPECT_EQ(S(r.pageName, "IsXgm="), QStringLiteral("-1"));

    // Densified along the bridge: half the force, the same ground pressure.
    Parse(a.lineStr, QStringLiteral("LGZXJM="), QStringLiteral("-1"));
    TLine z;
    TManTangCalculate::CheckOneLiGan(a, z);
    EXPECT_EQ(D(z.pageName, "N="), 18.637 / 2);
    EXPECT_EQ(D(z.pageName, "N0="), 18.637);
    EXPECT_EQ(D(z.pageName, "Pd="), D(r.pageName, "Pd="));

    // Horizontal bars densified: half the step in L0 and in the wind moment.
    Parse(a.lineStr, QStringLiteral("LGSPJM="), QStringLiteral("-1"));
    TManTangCalculate::CheckOneLiGan(a, z);
    EXPECT_EQ(D(z.pageName, "L0="), 1.5);
    EXPECT_EQ(D(z.pageName, "Mw="), RoundToDigits(1.4 * 0.5 * 0.9 * 0.6 * 0.6 / 10, 5));

    // A stress equal to the strength fails.
    ParseFloat(a.lineStr, QStringLiteral("LGRN="), kPropSeparator, D(r.pageName, "Xgm="), kPropTerminator, 15);
    DeleteKey(a.lineStr, QStringLiteral("LGZXJM="));
    DeleteKey(a.lineStr, QStringLiteral("LGSPJM="));
    TManTangCalculate::CheckOneLiGan(a, z);
    EXPECT_EQ(S(z.pageName, "IsXgm="), QStringLiteral("0"));

    // Values every formula divides by are required.
    for (const char* k : {"LGSecA=", "LGSecR=", "LGSecW=", "L1=", "L2=", "L3="}) {
        TLine b = a;
        DeleteKey(b.lineStr, QString::fromLatin1(k));
        EXPECT_NE(ThrownMessage([&] { TManTangCalculate::CheckOneLiGan(b, z); }).indexOf(QStringLiteral("必须大于0")),
                  -1)
            << k;
    }
}

TEST(ManTangPoles, WholeTransverseCalculation)
{
    Scaffold s;
    s.SetJiMiLiGan(QStringLiteral(R"({"1":{"LGID":"2","LiGanIds":[2],"ZX":true,"SP":false}})"));
    const TOlinesSetSet all = s.CalculateHorAll();
    // Eleven sets from index 1, as the report reads them.
    ASSERT_EQ(all.size(), 12);
    EXPECT_TRUE(all[0].isEmpty());
    const TOLinesSet& poles = all[11];
    ASSERT_EQ(poles.size() - 1, 10);
    const QString& head = poles[1][1].pageName;
    // Pole 2 is densified: half the force of the same pole without.
    Scaffold plain;
    const TOLinesSet plainPoles = plain.CalculateHorAllLiGan();
    EXPECT_EQ(D(poles[2][1].pageName, "N="), D(plainPoles[2][1].pageName, "N=") / 2);
    EXPECT_EQ(D(poles[2][1].pageName, "Pd="), D(plainPoles[2][1].pageName, "Pd="));
    EXPECT_EQ(D(poles[3][1].pageName, "N="), D(plainPoles[3][1].pageName, "N="));
    EXPECT_GT(D(head, "PdMax="), 0);
    EXPECT_EQ(D(head, "LGRN3="), -1);
    EXPECT_GT(D(head, "LGRN2="), 0);
    for (int set : {6, 8, 10})
        EXPECT_FALSE(S(all[set][1][1].lineStr, "IsCheckCigma=").isEmpty()) << set;
    EXPECT_EQ(D(all[2][1][1].lineStr, "Count="), 10);

    Scaffold none;
    none.LGVerOlines.clear();
    EXPECT_EQ(ThrownMessage([&] { none.CalculateHorAll(); }), QStringLiteral("基准截面下无碗扣立杆，操作失败！"));
}

namespace {

double SumP(const TOLines& lines)
{
    double s = 0;
    for (qsizetype k = 1; k < lines.size(); ++k)
        s += GetLineValue(lines[k], QStringLiteral("p="));
    return s;
}

} // namespace

TEST(ManTangCrossBeam, LineLoadModelCarriesTheTributaryLengthAndRestoresTheObject)
{
    Scaffold s;
    s.SetIsEqualSec(true);
    const TOLines section = s.SectionOlines();
    const QString l2 = S(s.FGeneralArgLine.lineStr, "L2=");
    const TLine cut = GetLineFromTwoPoint({10, 0}, {10, 3});
    const TLine beam = GetLineFromTwoPoint({100, 50}, {107, 50}); // only length and direction count
    const TOLines down = Verticals(0.5, 1.25, 5);
    const auto total = [&](double zdmL) {
        TOLinesSet m;
        s.GetSmallHorBeamEleOlinesSetAtVerLine(cut, beam, m, zdmL, down);
        EXPECT_EQ(m[1][1].LineGroupUseType, kEleObjectKind);
        const TOlinesLimit box = GetOlinesLimit(m[1]);
        EXPECT_NEAR(box.MinX, -0.5, 1e-9); // centred under the 6 m section
        EXPECT_NEAR(box.MaxX, 6.5, 1e-9);
        EXPECT_NEAR(box.MinY, 30, 1e-9);
        // Solved, the supports take the whole load.
        return SumP(GetVerticalReactionOlines(CalculateFrameModel(m), 0.1));
    };
    // The reactions grow with the tributary length by equal steps (the
    // beam's own weight stays).
    const double one = total(0.6), two = total(1.2), three = total(1.8);
    EXPECT_GT(two - one, 1);
    EXPECT_NEAR(three - two, two - one, (two - one) * 0.002);
    EXPECT_EQ(s.SectionOlines().size(), section.size());
    EXPECT_EQ(S(s.FGeneralArgLine.lineStr, "L2="), l2);
}

// The element loads of the line-load model at a girder cut add up to the
// section's load over the tributary length: (template + concrete of the
// section's area) x K1 + (people + strike) x K2 over its width, the
// intensities taken at the region's unrounded scale.
TEST(ManTangCrossBeam, LineLoadModelCarriesTheSectionLoadByStatics)
{
    TOLines slab{TLine()}, thin{TLine()};
    AddChain(slab, {{0, 0}, {7, 0}, {7, 0.9}, {0, 0.9}});
    AddChain(thin, {{0, 0}, {5, 0}, {5, 0.35}, {0, 0.35}});
    const struct
    {
        const char* name;
        TOLines section;
        double area, width, zdmL;
    } cases[] = {
        // Wings 2 x (0.2 + 0.5) / 2 each, webs 0.4 x 2, the slabs between.
        {"winged box", WingedBox(), 2 * 0.7 + 2 * 0.8 + 3.2 * 0.5, 8, 0.9},
        {"slab", slab, 7 * 0.9, 7, 1.2},
        {"thin slab", thin, 5 * 0.35, 5, 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scaffold s;
        s.SetSectionOlines(c.section);
        s.SetIsEqualSec(true);
        const TLine& a = s.GeneralArgLine();
        const auto arg = [&](const char* key) { return D(a.lineStr, key); };
        const double expected =
            c.zdmL * ((arg("P3=") + arg("P4=")) * c.width * arg("K1=") + arg("Rou1=") * c.area * arg("K1=") +
                      (arg("P13=") + arg("P2=")) * c.width * arg("K2="));
        const TLine cut = GetLineFromTwoPoint({10, 0}, {10, 3});
        const TLine beam = GetLineFromTwoPoint({0, 0}, {c.width + 1, 0});
        TOLinesSet m;
        s.GetSmallHorBeamEleOlinesSetAtVerLine(cut, beam, m, c.zdmL, Verticals(0.5, 1, int(c.width)));
        double total = 0, elements = 0;
        for (qsizetype k = 1; k < m.size(); ++k) {
            const TOLines& o = m[k];
            if (o.size() < 3 || o[1].LineGroupUseType != kDistributedLoadKind)
                continue;
            // q over the loaded element: from the first arrow's head to the last's.
            total += V(o[1], "q=") * GetDistanceOfTwoPoint(GetLineEndPoint(o[2]), GetLineEndPoint(o.last()));
            ++elements;
        }
        ASSERT_GT(elements, 3);
        // Each element's q is kept to 0.01 kN/m.
        EXPECT_NEAR(total, expected, 0.005 * c.width);
    }
}

TEST(ManTangCrossBeam, CompoundLoadModelKeepsTheSpacingAndZeroLoads)
{
    Scaffold s;
    s.SetIsEqualSec(true);
    s.ExtractLoadArgFromGrid(Table(Loads()), 1); // the section's own load values
    const QString l2 = S(s.FGeneralArgLine.lineStr, "L2=");
    const TLine cut = GetLineFromTwoPoint({10, 0}, {10, 3});
    const TLine beam = GetLineFromTwoPoint({0, 0}, {8, 0});
    TOLines up{TLine()};
    for (double x : {0.5, 1.5, 2.5, 3.5, 4.5, 5.5})
        up.append(GetLineFromTwoPoint({x, -1}, {x, 3})); // across the section
    const TOLines down = Verticals(0.25, 1.1, 6);
    TOLinesSet m;
    s.GetSmallHorBeamEleOlinesSetAtVerLine(cut, beam, m, 1.5, down, up);
    // The object's longitudinal spacing is its own again.
    EXPECT_EQ(S(s.FGeneralArgLine.lineStr, "L2="), l2);
    const TOLines expected = s.GetVerCompoundLoadOlines(up, 1.5);
    TOLines arrows{TLine()};
    for (qsizetype k = 1; k < m.size(); ++k)
        if (m[k][1].LineGroupUseType == kJointLoadKind)
            arrows.append(m[k][1]);
    ASSERT_EQ(arrows.size(), expected.size());
    for (qsizetype k = 1; k < arrows.size(); ++k)
        EXPECT_NEAR(GetLineValue(arrows[k], QStringLiteral("p=")),
                    RoundToDigits(GetLineValue(expected[k], QStringLiteral("p=")), 2), 1e-9);
    EXPECT_GT(SumP(arrows), 10);
    // The girder's loads press the beam down: the supports take them on top
    // of the beam's own weight, which they alone carry under zero loads.
    const double loaded = SumP(GetVerticalReactionOlines(CalculateFrameModel(m), 0.1));
    // A compound load of 0 stays 0: no stand-in force appears.
    s.GetSmallHorBeamEleOlinesSetAtVerLine(cut, beam, m, 0, down, up);
    EXPECT_NEAR(loaded - SumP(GetVerticalReactionOlines(CalculateFrameModel(m), 0.1)), SumP(arrows),
                0.2); // reactions to 2 decimals
    int zeros = 0;
    for (qsizetype k = 1; k < m.size(); ++k)
        if (m[k][1].LineGroupUseType == kJointLoadKind) {
            EXPECT_EQ(GetLineValue(m[k][1], QStringLiteral("p=")), 0);
            ++zeros;
        }
    EXPECT_EQ(zeros, up.size() - 1);

    // A cut that misses the girder stops and leaves the object as it was.
    Scaffold noProfile;
    const QString before = S(noProfile.FGeneralArgLine.lineStr, "L2=");
    EXPECT_EQ(ThrownMessage([&] { noProfile.GetSmallHorBeamEleOlinesSetAtVerLine(cut, beam, m, 2.5, down, up); }),
              QStringLiteral("剖切位置未切到主梁，无法建立小横梁计算模型"));
    EXPECT_EQ(S(noProfile.FGeneralArgLine.lineStr, "L2="), before);
    EXPECT_EQ(noProfile.SectionOlines().size(), Box().size());
}
