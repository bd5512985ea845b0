// The member calculations and the overall run of a small steel-pipe Bailey
// support: a one-cell box girder 24 m long on two Bailey groups, three big
// cross beams with two columns each. Load paths are checked by equilibrium
// (what a layer takes is what the layer above gives), limits at their
// bounds, the result set's layout and the result table with its packed set.
#include "falsework/bailey/GGBeiLeiCalculate.h"

#include "ThrownMessage.h"
#include "analysis/FrameAnalysis.h"
#include "records/TarvolaError.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "loads/LoadRegions.h"
#include "objects/GeoObjects.h"
#include "persist/OlinesStream.h"
#include "project/ProjectManagerEx.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "streams/LineStreams.h"

#include <QBuffer>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <zlib.h>

namespace {

[[maybe_unused]] QString Str(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key)); }
[[maybe_unused]] double Num(const TLine& l, const char* key)
{
    return GetDouble(l.lineStr, QString::fromLatin1(key), 0);
}
[[maybe_unused]] double Page(const TLine& l, const char* key)
{
    return GetDouble(l.pageName, QString::fromLatin1(key), 0);
}

TLine L(double x0, double y0, double x1, double y1) { return GetLineFromTwoPoint({x0, y0}, {x1, y1}); }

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

TOLines Profile()
{
    return TBeamZDM::ForceOlinesToBeamZDM({TLine(), L(0, 1, 0, -4), L(24, 1, 24, -4), L(0, 0, 24, 0),
                                           L(0, -0.25, 24, -0.25), L(0, -1.7, 24, -1.7), L(0, -2, 24, -2)});
}

TOLines Table(int kind, const QStringList& values)
{
    TMyDrawGrid g;
    g.SetRowCount(int(values.size()) + 1);
    g.SetColCount(2);
    for (int r = 0; r < values.size(); ++r)
        g.SetCells(r + 2, 2, values[r]);
    TOLines o = g.GetGridOlines();
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

TLine MemberLine(const QString& name, double rou, double e, const QString& arg)
{
    TLine l = CreateDefaultLine();
    Parse(l.lineStr, QStringLiteral("GouJianName="), name);
    ParseFloat(l.lineStr, QStringLiteral("MaterialR="), kPropSeparator, rou, kPropTerminator, 15);
    ParseFloat(l.lineStr, QStringLiteral("MaterialE="), kPropSeparator, e, kPropTerminator, 15);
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
    g.AddGouJian(MemberLine(QStringLiteral("Φ48×3.5"), 78.5, 2.06e8, QStringLiteral("205,125,400")),
                 Section(4, 48, 3.5));
    g.AddGouJian(MemberLine(QStringLiteral("10×10方木"), 6, 1e7, QStringLiteral("12,1.3,400")), Section(5, 100, 100));
    g.AddGouJian(MemberLine(QStringLiteral("15×15方木"), 6, 1e7, QStringLiteral("12,1.3,400")), Section(5, 150, 150));
    g.AddGouJian(MemberLine(QStringLiteral("竹胶板"), 9, 1e7, QStringLiteral("50,1.5,400")), Section(5, 1000, 15));
    g.AddGouJian(MemberLine(QStringLiteral("小横梁"), 78.5, 2.06e8, QStringLiteral("145,85,400")),
                 Section(5, 200, 300));
    g.AddGouJian(MemberLine(QStringLiteral("大横梁"), 78.5, 2.06e8, QStringLiteral("145,85,400")),
                 Section(5, 400, 600));
    g.AddGouJian(MemberLine(QStringLiteral("钢管"), 78.5, 2.06e8, QStringLiteral("215,125,400")), Section(4, 630, 10));
    return g.GetOlines();
}

TOLines Verticals(double from, double step, int n, double y0 = -1, double y1 = 0)
{
    TOLines o{TLine()};
    for (int i = 0; i < n; ++i)
        o.append(L(from + i * step, y0, from + i * step, y1));
    return o;
}

TLine With(TLine l, const QList<std::pair<const char*, QString>>& keys)
{
    for (const auto& [k, v] : keys)
        Parse(l.lineStr, QString::fromLatin1(k), v);
    return l;
}

struct Support : TGGBeiLeiCalculate
{
    Support()
    {
        SetBeamZdmOlines(Profile());
        SetSectionOlines(Box());
        SetGJOlines(Members());
        SetBZOlines(Table(0, {QStringLiteral("Φ48×3.5"), QStringLiteral("1.2"), QStringLiteral("0.45"),
                              QStringLiteral("竹胶板"), QStringLiteral("上纵下横"), QStringLiteral("10×10方木"),
                              QStringLiteral("15×15方木"), QStringLiteral("0"), QStringLiteral("0.6"),
                              QStringLiteral("0.9"), QStringLiteral("0.85")}));
        SetHZOlines(
            Table(0, {QStringLiteral("2.5"), QStringLiteral("1.5"), QStringLiteral("1"), QStringLiteral("2"),
                      QStringLiteral("1.5"), QStringLiteral("0.75"), QStringLiteral("26"), QStringLiteral("1.2"),
                      QStringLiteral("1.4"), QStringLiteral("1.05"), QStringLiteral("1.5")}));
        SetGGBLBZOlines(
            Table(kPipeBaileyLayoutTableKind, {QStringLiteral("否"), QStringLiteral("否"), QStringLiteral("钢管"),
                                               QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("大横梁"),
                                               QStringLiteral("小横梁"), QStringLiteral("0"), QStringLiteral("1")}));
        SetLiGanZongXiangLen(0.9);
        SetLiGanH(8);
        LGVerOlines = Verticals(0.3, 0.6, 10);
        SetZFMVerOlines(Verticals(0.15, 0.3, 20));
        ZLGVerOlines = Verticals(0.45, 0.9, 26, -8, 0);
        // Small cross beams at 2.25, 6.75 and 11.25 along the girder.
        SetXHLOlines(Verticals(2.25, 4.5, 3, -3, 0));
        // Two groups of two trusses 0.45 m apart under the webs.
        SetBLHorVerOlines({TLine(), With(L(1.5, 0, 1.5, -1.5), {{"BLType=", QStringLiteral("0")}}),
                           With(L(4.5, 0, 4.5, -1.5), {{"BLType=", QStringLiteral("0")}})});
        // Plan: the trusses along the girder (section X → plan −Y).
        TOLines plan{TLine()};
        for (double y : {1.275, 1.725, 4.275, 4.725})
            plan.append(With(L(0, -y, 24, -y), {{"BeiLeiCount=", QStringLiteral("8")}}));
        SetBLPMHorOlines1(plan);
        SetBLPMHorOlines({TLine(), With(L(0, -1.5, 24, -1.5), {{"BeiLeiCount=", QStringLiteral("8")}}),
                          With(L(0, -4.5, 24, -4.5), {{"BeiLeiCount=", QStringLiteral("8")}})});
        TOLines dhl{TLine()};
        TOLinesSet gg{TOLines()};
        for (double x : {0.5, 12.0, 23.5}) {
            dhl.append(With(L(x, 0, x, -6), {{"GGLZH1=", QStringLiteral("10.000000000000000")}}));
            gg.append({TLine(), L(x, -1.5, x + 0.2, -1.5), L(x, -4.5, x + 0.2, -4.5)});
        }
        SetDHLOlines(dhl);
        SetGGVerOlinesSet(gg);
    }
};

TOLines Kind(const TOLinesSet& model, int kind)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < model.size(); ++i)
        for (qsizetype k = 1; k < model[i].size(); ++k)
            if (model[i][k].LineGroupUseType == kind)
                o.append(model[i][k]);
    return o;
}

// The sum of vertical arrows, upward positive.
double SumUp(const TOLines& o)
{
    double s = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        s += GetLineValue(o[i], QStringLiteral("p=")) * (o[i].Points[0].Y < o[i].Points[1].Y ? 1 : -1);
    return s;
}

double SumP(const TOLines& o)
{
    double s = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        s += GetLineValue(o[i], QStringLiteral("p="));
    return s;
}

// The poles' whole forces over the given girder length.
double PoleForces(Support& s, double L2)
{
    s.SetLiGanZongXiangLen(L2);
    const TOLinesSet poles = s.CalculateHorAllLiGan();
    double n = 0;
    for (qsizetype i = 1; i < poles.size(); ++i)
        n += Page(poles[i][1], "N0=");
    return n;
}

bool SameSection(const TOLines& a, const TOLines& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 1; i < a.size(); ++i)
        if (!IsGeometricSameLine(a[i], b[i]))
            return false;
    return true;
}

void SetArg(TGGBeiLeiCalculate& c, const char* key, const QString& v)
{
    TLine& a = const_cast<TLine&>(c.GGBLArgLine());
    Parse(a.lineStr, QString::fromLatin1(key), v);
}

struct Log : IGGBeiLeiLogSink
{
    QStringList lines;
    void Clear() override { lines.clear(); }
    void AppendLine(const QString& t) override { lines.append(t); }
};

struct Progress : IGGBeiLeiProgressSink
{
    int max = -1;
    QList<int> positions;
    void SetRange(int, int m) override { max = m; }
    void SetPosition(int v) override { positions.append(v); }
};

// Self weight of a rectangular member b × h (m) over length l at 78.5 kN/m³.
double Weight(double b, double h, double l) { return b * h * 78.5 * l; }

} // namespace

TEST(GGBeiLeiMembers, SmallCrossBeamCarriesThePolesWhole)
{
    Support s;
    // Pole 2 is densified along the girder: the beam still takes its whole force.
    s.SetJiMiLiGan(QStringLiteral(R"({"1":{"LGID":"2","LiGanIds":[2],"ZX":true,"SP":false}})"));
    const TOLines before = s.SectionOlines();
    TLine check;
    for (int bad : {0, 4})
        EXPECT_EQ(ThrownMessage([&] { s.CalculateXHLById(bad, check, false, QString()); }),
                  QStringLiteral("小横梁序号无效"));
    const TOLinesSet model = s.CalculateXHLById(1, check, true, QStringLiteral("第1根小横梁计算成果表"));
    EXPECT_TRUE(SameSection(s.SectionOlines(), before));
    EXPECT_DOUBLE_EQ(s.GeneralArgLine().lineStr.isEmpty() ? 0 : Num(s.GeneralArgLine(), "L2="), 0.9);
    // "XHLLen=" 0: as wide as the girder.
    const TOlinesLimit box = GetOlinesLimit(Kind(model, kEleObjectKind));
    EXPECT_NEAR(box.MinX, 0, 1e-9);
    EXPECT_NEAR(box.MaxX, 6, 1e-9);
    Support plain;
    plain.SetJiMiLiGan(QStringLiteral(R"({"1":{"LGID":"2","LiGanIds":[2],"ZX":true,"SP":false}})"));
    const double poles = PoleForces(plain, 0.9);
    // The model's arrows carry their loads to 0.1 kN.
    EXPECT_NEAR(SumP(Kind(model, kJointLoadKind)), poles, 0.3);
    EXPECT_NEAR(SumUp(s.XHLVerReactForceOlines()), SumP(Kind(model, kJointLoadKind)) + Weight(0.2, 0.3, 6), 0.05);
    // Overhanging ends: the supports from the right, the first from the left fixed.
    TOLines supports{TLine()};
    for (qsizetype i = 1; i < model.size(); ++i)
        if (model[i][1].LineGroupUseType == kSupportKind)
            supports.append(model[i][1]);
    ASSERT_EQ(supports.size(), 5);
    EXPECT_GT(supports[1].Points[0].X, supports[4].Points[0].X);
    EXPECT_EQ(GetLineValue(supports[4], QStringLiteral("supportType=")), 2);
    EXPECT_EQ(Str(check, "IsCheckCigma="), "-1");
    EXPECT_EQ(model.last()[1].LineGroupUseType, kDrawGridKind);

    // A beam shorter than the outer trusses reaches them; a missing member
    // leaves the section as it was.
    SetArg(s, "XHLLen=", QStringLiteral("3"));
    const TOlinesLimit shorter = GetOlinesLimit(Kind(s.CalculateXHLById(2, check, false, QString()), kEleObjectKind));
    EXPECT_NEAR(shorter.MinX, 1.275, 1e-9);
    EXPECT_NEAR(shorter.MaxX, 4.725, 1e-9);
    SetArg(s, "XHLName=", QStringLiteral("无此构件"));
    EXPECT_FALSE(ThrownMessage([&] { s.CalculateXHLById(1, check, false, QString()); }).isEmpty());
    EXPECT_TRUE(SameSection(s.SectionOlines(), before));
}

TEST(GGBeiLeiMembers, TransverseDistributionByReactionsOrRegions)
{
    Support s;
    const TOLines reactions = s.GetZLVerLoadOlines(false);
    ASSERT_EQ(reactions.size(), 5);
    const QList<double> xs{1.275, 1.725, 4.275, 4.725};
    double sum = 0;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(reactions[k].Points[0].X, xs[k - 1], 1e-9);
        sum += GetLineValue(reactions[k], QStringLiteral("p="));
    }
    EXPECT_NEAR(Num(reactions[1], "SumP="), sum, 1e-9);
    // The inner trusses hold the overhangs down: negative shares at their X.
    EXPECT_LT(GetLineValue(reactions[2], QStringLiteral("p=")), 0);
    EXPECT_NEAR(GetLineValue(reactions[1], QStringLiteral("p=")), GetLineValue(reactions[4], QStringLiteral("p=")),
                0.011);
    Support poles;
    EXPECT_NEAR(sum, PoleForces(poles, 1) + Weight(0.2, 0.3, 6), 0.05);
    EXPECT_NEAR(TGGBeiLeiCalculate::GetZLLoadKById(2, reactions),
                GetLineValue(reactions[2], QStringLiteral("p=")) / sum, 1e-12);
    EXPECT_EQ(ThrownMessage([&] { TGGBeiLeiCalculate::GetZLLoadKById(5, reactions); }),
              QStringLiteral("序号无效，计算纵梁横向分配系数"));
    // Region split chosen without boundary lines: the reactions.
    EXPECT_NEAR(Num(s.GetZLVerLoadOlines(true)[1], "SumP="), sum, 1e-9);

    // Two regions split at 3: each region's poles shared by its two trusses.
    s.SetSecBDOlines(Verticals(0, 3, 3, -1, 3));
    const TOLines regions = s.GetZLVerLoadOlines(true);
    ASSERT_EQ(regions.size(), 5);
    EXPECT_NEAR(GetLineValue(regions[1], QStringLiteral("p=")), GetLineValue(regions[2], QStringLiteral("p=")), 1e-12);
    EXPECT_NEAR(Num(regions[1], "SumP="), PoleForces(poles, 1), 0.01);
    s.SetSecBDOlines(Verticals(0.5, 2.5, 3, -1, 3));
    EXPECT_EQ(ThrownMessage([&] { s.GetZLVerLoadOlines(true); }),
              QStringLiteral("边界线绘制有误，应包含截面左右边界，横向分配系数计算失败"));
    s.SetSecBDOlines({TLine(), L(0, -1, 0, 3), L(1, -1, 1, 3), L(3, -1, 3, 3), L(6, -1, 6, 3)});
    EXPECT_EQ(ThrownMessage([&] { s.GetZLVerLoadOlines(true); }),
              QStringLiteral("区域分割或立杆布置及纵梁布置不合理，立杆分组数与贝雷分组数不等，横向分配系数计算失败"));
}

TEST(GGBeiLeiMembers, LongitudinalBeamsRebuildTheirLoadsWithTheMethod)
{
    Support s;
    TLine check;
    EXPECT_EQ(ThrownMessage([&] { s.CalculateZLById(5, check, true, true, false, false, QString()); }),
              QStringLiteral("纵梁序号无效"));
    s.CalculateZLById(1, check, true, true, false, false, QString());
    const double byReactions = Num(check, "LoadK=");
    EXPECT_NEAR(byReactions,
                GetLineValue(s.ZLVerLoadOlines()[1], QStringLiteral("p=")) / Num(s.ZLVerLoadOlines()[1], "SumP="),
                1e-12);
    EXPECT_FALSE(Str(check, "MMax=").isEmpty());
    EXPECT_FALSE(Str(check, "IsCheckQ=").isEmpty());
    s.SetSecBDOlines(Verticals(0, 3, 3, -1, 3));
    s.CalculateZLById(1, check, true, true, true, false, QString());
    EXPECT_NEAR(Num(check, "LoadK="), 0.25, 1e-12); // two equal regions, two trusses each
    s.CalculateZLById(1, check, true, true, false, false, QString());
    EXPECT_NEAR(Num(check, "LoadK="), byReactions, 1e-12);
    // The truss model: the girder load on the top chord's joints, carried
    // with the bars' weight to the supports.
    const TOLinesSet truss = s.CalculateZLById(1, check, true, false, false, false, QString());
    const TOLines bars = Kind(truss, kEleObjectKind);
    double weight = 0;
    for (qsizetype i = 1; i < bars.size(); ++i)
        weight += GetLineValue(bars[i], QStringLiteral("r=")) * GetLineValue(bars[i], QStringLiteral("a=")) *
                  GetLineLength(bars[i]);
    const double joints = SumP(Kind(truss, kJointLoadKind));
    TOLines girder = s.GetBeamZdmLineLoad(3, 1, false);
    const TOlinesLimit top = GetOlinesLimit(bars);
    const double whole = GetRegionLoadBetweenVerLines(girder, L(top.MinX, 0, top.MinX, 1), L(top.MaxX, 0, top.MaxX, 1));
    EXPECT_NEAR(joints, whole * Num(check, "LoadK="), 0.01 * whole);
    EXPECT_NEAR(SumUp(GetVerticalReactionOlines(truss, 1)), joints + weight, 0.05);
    EXPECT_FALSE(Str(check, "NMax3=").isEmpty());
    EXPECT_FALSE(Str(check, "VMax=").isEmpty());
    EXPECT_TRUE(Str(check, "MMax=").isEmpty());
}

TEST(GGBeiLeiMembers, ColumnSectionAndStability)
{
    Support s;
    const QString sec = s.GetGGLiZhuSectionProperty();
    const double A = std::numbers::pi / 4 * (630.0 * 630 - 610.0 * 610);
    EXPECT_NEAR(GetDouble(sec, QStringLiteral("SecA=")), A, 0.01);
    EXPECT_NEAR(GetDouble(sec, QStringLiteral("SecR=")), std::sqrt((630.0 * 630 + 610.0 * 610) / 16), 0.01);
    EXPECT_DOUBLE_EQ(GetDouble(sec, QStringLiteral("RXgm=")), 215);

    TLine c;
    c.lineStr = sec;
    ParseFloat(c.lineStr, QStringLiteral("L="), kPropSeparator, 10, kPropTerminator, 15);
    ParseFloat(c.lineStr, QStringLiteral("N="), kPropSeparator, 2000, kPropTerminator, 15);
    TGGBeiLeiCalculate::CalculateGGLiZhuStability(c);
    const double lmd = Page(c, "Lmd="), fai = Page(c, "Fai="), xgm = Page(c, "Xgm=");
    EXPECT_NEAR(lmd, 10000 / GetDouble(sec, QStringLiteral("SecR=")), 0.001);
    EXPECT_GT(fai, 0.8);
    EXPECT_LT(fai, 1);
    EXPECT_NEAR(xgm, 2000 * 1000 / (fai * GetDouble(sec, QStringLiteral("SecA="))), 0.005);
    EXPECT_EQ(GetString(c.pageName, QStringLiteral("IsCheckXgm=")), "-1");
    // σ equal to the allowable fails.
    ParseFloat(c.lineStr, QStringLiteral("RXgm="), kPropSeparator, xgm, kPropTerminator, 15);
    TGGBeiLeiCalculate::CalculateGGLiZhuStability(c);
    EXPECT_EQ(GetString(c.pageName, QStringLiteral("IsCheckXgm=")), "0");
    // No effective length: refused, not checked as a column that cannot buckle.
    ParseFloat(c.lineStr, QStringLiteral("L="), kPropSeparator, 0, kPropTerminator, 15);
    EXPECT_TRUE(
        ThrownMessage([&] { TGGBeiLeiCalculate::CalculateGGLiZhuStability(c); }).contains(QStringLiteral("GGLZH1=")));
}

TEST(GGBeiLeiMembers, BaileyCountRoundsUp)
{
    Support s;
    TLine check;
    s.CalculateBeiLeiSimpleById(1, check);
    const double M = std::abs(Num(check, "MMax="));
    ASSERT_GT(M, 0);
    SetArg(s, "BeiLeiRQ=", QStringLiteral("1e9"));
    // K·|M|/RM → beams (at least 2) → groups of two.
    const struct
    {
        double ratio;
        int groups;
    } cases[] = {{4.5, 3}, {4, 2}, {3, 2}, {5, 3}, {1, 1}, {0.2, 1}};
    for (const auto& k : cases) {
        SetArg(s, "BeiLeiRM=", QString::number(M / k.ratio, 'g', 17));
        EXPECT_EQ(s.CalculateBeiLeiByEqualBeamModel(s.BLPMHorOlines1()[1], s.DHLOlines()), k.groups) << k.ratio;
    }
    SetArg(s, "BeiLeiRM=", QString::number(M / 4.5, 'g', 17));
    EXPECT_EQ(s.GetInitialBeileiHorCount(check), 3);
    SetArg(s, "K=", QStringLiteral("2"));
    EXPECT_EQ(s.GetInitialBeileiHorCount(check), 5);
    // The last beam carries from 9 m to the girder's end.
    EXPECT_EQ(s.GetMaxLoadXHLId(), 3);
    TOLines two{TLine(), L(6, -3, 6, 0), L(18, -3, 18, 0)};
    s.SetXHLOlines(two);
    EXPECT_EQ(s.GetMaxLoadXHLId(), 1); // equal loads: the first
}

TEST(GGBeiLeiOverall, RunOrderLogProgressAndEquilibrium)
{
    Support s;
    Log log;
    Progress progress;
    s.SetLogList(&log);
    s.SetProgressBar(&progress);
    const TOlinesSetSet r = s.CalculatAllGouJian(QStringLiteral("3,1,2"), true, true);
    ASSERT_EQ(r.size(), 3 + 4 + 3 + 3);
    const TOLinesSet& summarySet = r[1];
    ASSERT_EQ(summarySet.size(), 5);
    const TLine& sum = summarySet[1][1];
    EXPECT_EQ(Str(sum, "XHLIds="), "3,1,2");
    EXPECT_EQ(Str(sum, "IsSplit="), "0"); // no boundary lines
    EXPECT_EQ(Str(sum, "IsXDL="), "-1");
    EXPECT_EQ(Str(sum, "ZLCount="), "4");
    EXPECT_EQ(Str(sum, "GGCount="), "3");
    // Sorted: beams 1, 2, 3, each with its own check line.
    ASSERT_EQ(summarySet[2].size(), 4);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Str(summarySet[2][i], "Id="), QString::number(i));
    const int first = int(log.lines.indexOf(QRegularExpression(QStringLiteral(".*小横梁1  M=.*"))));
    const int third = int(log.lines.indexOf(QRegularExpression(QStringLiteral(".*小横梁3  M=.*"))));
    EXPECT_GE(first, 0);
    EXPECT_GT(third, first);
    EXPECT_TRUE(log.lines[0].endsWith(QStringLiteral(":  开始计算小横梁(3,1,2)")));
    EXPECT_TRUE(log.lines.last().endsWith(QStringLiteral("计算完成！")));
    EXPECT_TRUE(log.lines.filter(QStringLiteral("支座反力")).size() >= 2);
    EXPECT_EQ(progress.max, 10);
    ASSERT_GE(progress.positions.size(), 2);
    EXPECT_EQ(progress.positions[progress.positions.size() - 2], 10);
    EXPECT_EQ(progress.positions.last(), 0);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(Str(summarySet[3][j], "Id="), QString::number(j));
        EXPECT_EQ(Str(summarySet[3][j], "IsXDL="), "-1");
        EXPECT_FALSE(Str(summarySet[3][j], "LoadK=").isEmpty());
        EXPECT_TRUE(Str(summarySet[3][j], "CigmaMax=").isEmpty()); // no cross-beam keys carried over
    }
    // Σ column forces = Σ loads the big cross beams carry + their weight.
    const TOLinesSet& columns = r.last();
    ASSERT_EQ(columns.size(), 4);
    double n = 0;
    for (qsizetype k = 1; k < columns.size(); ++k) {
        ASSERT_EQ(columns[k].size(), 3);
        for (qsizetype p = 1; p < columns[k].size(); ++p) {
            EXPECT_EQ(Str(columns[k][p], "Id1="), QString::number(k));
            EXPECT_EQ(Str(columns[k][p], "Id2="), QString::number(p));
            n += Num(columns[k][p], "N=");
        }
    }
    double loads = 0;
    for (const TOLines& o : s.ZLVerReactForceOlinesSet())
        loads -= SumUp(o);
    EXPECT_NEAR(n, loads + 3 * Weight(0.4, 0.6, 6), 0.3);
    const int g1 = int(Num(sum, "MaxGGId1=")), g2 = int(Num(sum, "MaxGGId2="));
    EXPECT_FALSE(GetString(columns[g1][g2].pageName, QStringLiteral("Xgm=")).isEmpty());

    // A big cross beam without the columns' effective length stops the run.
    Support noLength;
    TOLines dhl = noLength.DHLOlines();
    dhl[2].lineStr.clear();
    noLength.SetDHLOlines(dhl);
    EXPECT_TRUE(ThrownMessage([&] {
                    noLength.CalculatAllGouJian(QStringLiteral("1"), true, false);
                }).contains(QStringLiteral("第2根大横梁")));
    EXPECT_EQ(ThrownMessage([&] { noLength.CalculatAllGouJian(QStringLiteral("1,4"), true, false); }),
              QStringLiteral("小横梁序号无效"));
}
