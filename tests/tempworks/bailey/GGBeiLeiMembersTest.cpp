// The member calculations and the overall run of a small steel-pipe Bailey
// support: a one-cell box girder 24 m long on two Bailey groups, three big
// cross beams with two columns each. Load paths are checked by equilibrium
// (what a layer takes is what the layer above gives), limits at their
// bounds, the result set's layout and the result table with its packed set.
#include "falsework/bailey/GGBeiLeiCalculate.h"

#include "BaileyMemberTable.h"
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

using baileyfixture::Members;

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

namespace {

TLine Keys(const QList<std::pair<const char*, QString>>& keys) { return With(CreateDefaultLine(), keys); }

// A result set of the overall run's layout from its summary and check lines.
TOlinesSetSet ResultSet(const TLine& summary, const TOLines& zl, const TLine& column = TLine())
{
    const TOLines xhl{TLine(), Keys({{"Id=", QStringLiteral("7")}, {"VMax=", QStringLiteral("523.4")}})};
    const TOLines dhl{TLine(),
                      Keys({{"CigmaMax=", QStringLiteral("-99.5")},
                            {"RCigmaMax=", QStringLiteral("145")},
                            {"IsCheckCigma=", QStringLiteral("-1")}}),
                      Keys({{"CigmaMax=", QStringLiteral("150")}})};
    TOLinesSet summarySet{TOLines(), TOLines{TLine(), summary}, xhl, zl, dhl};
    TLine c = column;
    TOLinesSet columns{TOLines(), TOLines{TLine(), TLine(), c}};
    return {TOLinesSet(), summarySet, TOLinesSet{TOLines(), TOLines{TLine(), L(0, 0, 1, 0)}}, columns};
}

TMyDrawGrid Grid(const TOLines& table)
{
    TMyDrawGrid g;
    g.SetGridOlines(table);
    return g;
}

QByteArray Bytes(const TOlinesSetSet& s)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    SaveOlinesSetSetToStream(s, &buf);
    return b;
}

} // namespace

TEST(GGBeiLeiResult, EmptyTableOfTheGallery)
{
    TGGBeiLeiCalculate c;
    const TOLines t = c.CreateResultGrid(TOLines(), TOlinesSetSet());
    const TMyDrawGrid g = Grid(t);
    EXPECT_EQ(g.GetRowCount(), 10);
    EXPECT_EQ(g.GetColCount(), 5);
    EXPECT_EQ(g.GetCentreTitLe().Title, QStringLiteral("钢管贝雷支架计算成果表"));
    EXPECT_EQ(g.GetTopLeftTitLe().Title, QStringLiteral("贝雷梁计算模型：相当梁"));
    EXPECT_EQ(g.GetTopRightTitle().Title, QStringLiteral("荷载分配方法：支座反力法"));
    EXPECT_EQ(g.GetCells(2, 1), QStringLiteral("小横梁"));
    EXPECT_EQ(g.GetCells(5, 1), QStringLiteral("贝雷梁(0)"));
    EXPECT_EQ(g.GetCells(7, 1), QStringLiteral("大横梁"));
    EXPECT_EQ(g.GetCells(10, 1), QStringLiteral("钢管立柱"));
    EXPECT_EQ(g.GetCells(4, 3), QStringLiteral("1/0.000"));
    EXPECT_EQ(g.GetCells(10, 5), QStringLiteral("不符合要求"));
    EXPECT_EQ(t[1].LineColor, TColor(0xFF00FF));
    for (qsizetype i = 1; i < t.size(); ++i) {
        EXPECT_NE(t[i].LineGroupTag, kAttachmentLineTag);
        if (t[i].LineGroupUseType != kTextLineKind && t[i].LineGroupUseType != 110 &&
            t[i].LineGroupUseType != kArrowKind) {
            EXPECT_EQ(t[i].LineGroupUseType, kPipeBaileyResultTableKind) << i;
        }
    }
}

TEST(GGBeiLeiResult, BlocksOfTheGoverningMembers)
{
    TGGBeiLeiCalculate c;
    const TOLines zl{TLine(),
                     Keys({}),
                     Keys({}),
                     Keys({{"MMax=", QStringLiteral("-125.5")},
                           {"RMMax=", QStringLiteral("788.2")},
                           {"IsCheckM=", QStringLiteral("True")},
                           {"NMax1=", QStringLiteral("-300")}}),
                     Keys({{"NMax3=", QStringLiteral("171")}}),
                     Keys({{"QMax=", QStringLiteral("-80")}, {"IsCheckQ=", QStringLiteral("0")}})};
    const TLine column = [] {
        TLine l;
        l.pageName = Keys({{"Xgm=", QStringLiteral("-12.34")},
                           {"RXgm=", QStringLiteral("215")},
                           {"IsCheckXgm=", QStringLiteral("-1")}})
                         .lineStr;
        return l;
    }();
    // Equivalent beam, moment from beam 3, shear from beam 5: 12 rows.
    TMyDrawGrid g = Grid(c.CreateResultGrid(TOLines(), ResultSet(Keys({{"IsXDL=", QStringLiteral("-1")},
                                                                       {"IsSplit=", QStringLiteral("-1")},
                                                                       {"MaxXHLId=", QStringLiteral("1")},
                                                                       {"MaxZLId1=", QStringLiteral("3")},
                                                                       {"MaxZLId2=", QStringLiteral("5")},
                                                                       {"MaxDHLId=", QStringLiteral("1")},
                                                                       {"MaxGGId1=", QStringLiteral("1")},
                                                                       {"MaxGGId2=", QStringLiteral("2")}}),
                                                                 zl, column)));
    EXPECT_EQ(g.GetRowCount(), 12);
    EXPECT_EQ(g.GetTopRightTitle().Title, QStringLiteral("荷载分配方法：区域分割法"));
    EXPECT_EQ(g.GetCells(2, 1), QStringLiteral("小横梁(7)"));
    EXPECT_EQ(g.GetCells(4, 3), QStringLiteral("1/523.400"));
    EXPECT_EQ(g.GetCells(5, 1), QStringLiteral("贝雷梁(3-弯矩)"));
    EXPECT_EQ(g.GetCells(5, 2), QStringLiteral("最大弯矩(kN·M)"));
    EXPECT_EQ(g.GetCells(5, 3), QStringLiteral("125.500"));
    EXPECT_EQ(g.GetCells(5, 5), QStringLiteral("符合要求"));
    EXPECT_EQ(g.GetCellTextColor(5, 5), TColor(0x008000));
    EXPECT_EQ(g.GetCells(7, 1), QStringLiteral("贝雷梁(5-剪力)"));
    EXPECT_EQ(g.GetCells(8, 3), QStringLiteral("-80.000"));
    EXPECT_EQ(g.GetCells(8, 5), QStringLiteral("不符合要求"));
    EXPECT_EQ(g.GetCells(9, 1), QStringLiteral("大横梁(1)"));
    EXPECT_EQ(g.GetCells(9, 3), QStringLiteral("99.500"));
    EXPECT_EQ(g.GetCells(12, 1), QStringLiteral("钢管立柱(1-2)"));
    EXPECT_EQ(g.GetCells(12, 3), QStringLiteral("-12.340"));
    EXPECT_EQ(g.GetCells(12, 5), QStringLiteral("符合要求"));

    // Truss, governing beams 2, 2 and 4: 17 rows; all equal: 11.
    const auto truss = [&](const char* a, const char* b, const char* d) {
        return Grid(c.CreateResultGrid(TOLines(), ResultSet(Keys({{"IsXDL=", QStringLiteral("0")},
                                                                  {"MaxZLId1=", QString::fromLatin1(a)},
                                                                  {"MaxZLId2=", QString::fromLatin1(b)},
                                                                  {"MaxZLId3=", QString::fromLatin1(d)},
                                                                  {"MaxDHLId=", QStringLiteral("2")}}),
                                                            zl)));
    };
    g = truss("2", "2", "4");
    EXPECT_EQ(g.GetRowCount(), 17);
    EXPECT_EQ(g.GetTopLeftTitLe().Title, QStringLiteral("贝雷梁计算模型：贝雷桁架"));
    EXPECT_EQ(g.GetCells(5, 1), QStringLiteral("贝雷梁(2-水平杆)"));
    EXPECT_EQ(g.GetCells(8, 1), QStringLiteral("贝雷梁(2-竖杆)"));
    EXPECT_EQ(g.GetCells(11, 1), QStringLiteral("贝雷梁(4-斜杆)"));
    EXPECT_EQ(g.GetCells(13, 2), QStringLiteral("斜杆最大轴力(kN)"));
    EXPECT_EQ(g.GetCells(13, 3), QStringLiteral("171.000"));
    EXPECT_EQ(g.GetCells(14, 1), QStringLiteral("大横梁(2)"));
    EXPECT_EQ(g.GetCells(14, 3), QStringLiteral("150.000"));
    EXPECT_EQ(g.GetCells(17, 1), QStringLiteral("钢管立柱(0-0)"));
    EXPECT_EQ(truss("3", "3", "3").GetRowCount(), 11);
    EXPECT_EQ(truss("3", "3", "3").GetCells(5, 3), QStringLiteral("300.000"));

    // Section-steel longitudinal beams (a 7740 support, no "MaxZLId2="):
    // the governing beam's own stress checks, not an empty Bailey block.
    TOLines steel{TLine(),
                  Keys({{"CigmaMax=", QStringLiteral("88")},
                        {"RCigmaMax=", QStringLiteral("145")},
                        {"IsCheckCigma=", QStringLiteral("-1")}}),
                  Keys({{"NoCheck=", QStringLiteral("-1")}})};
    const auto steelTable = [&](const char* id) {
        return Grid(c.CreateResultGrid(TOLines(), ResultSet(Keys({{"IsBL=", QStringLiteral("0")},
                                                                  {"IsXDL=", QStringLiteral("-1")},
                                                                  {"MaxZLId1=", QString::fromLatin1(id)}}),
                                                            steel)));
    };
    g = steelTable("1");
    EXPECT_EQ(g.GetRowCount(), 11);
    EXPECT_EQ(g.GetCells(5, 1), QStringLiteral("纵梁(1)"));
    EXPECT_EQ(g.GetCells(5, 2), QStringLiteral("最大正应力(MPa)"));
    EXPECT_EQ(g.GetCells(5, 3), QStringLiteral("88.000"));
    EXPECT_EQ(g.GetCells(5, 5), QStringLiteral("符合要求"));
    EXPECT_EQ(g.GetCells(8, 1), QStringLiteral("大横梁(0)"));
    EXPECT_EQ(steelTable("2").GetCells(5, 5), QStringLiteral("未验算"));
    // A position beyond its list shows an empty check line.
    EXPECT_EQ(steelTable("9").GetCells(5, 3), QStringLiteral("0.000"));
}

namespace {

// An attachment store of the test: ids to bytes, counting what is stored.
struct RecordingStore : ILineStreamStore
{
    QMap<int, QByteArray> bytes;
    int appended = 0;
    bool GetLineStream(const TLine& line, QByteArray& out, bool& isPicture) override
    {
        const int id = int(line.tagD);
        if (line.LineGroupTag != kAttachmentLineTag || !bytes.contains(id))
            return false;
        out = bytes[id];
        isPicture = false;
        return true;
    }
    void AppendLineStream(TLine& line, const QByteArray& b, bool) override
    {
        ++appended;
        const int id = int(bytes.size()) + 100;
        bytes[id] = b;
        line.LineGroupTag = kAttachmentLineTag;
        line.tagD = id;
    }
};

} // namespace

TEST(GGBeiLeiResult, PackedSetOfARunKeepsItsAttachment)
{
    Support s;
    const TOlinesSetSet run = s.CalculatAllGouJian(QStringLiteral("1"), true, false);
    TGGBeiLeiCalculate c;
    const TOLines t = c.CreateResultGrid(TOLines(), run);
    EXPECT_EQ(Grid(t).GetRowCount(), Str(run[1][1][1], "MaxZLId1=") == Str(run[1][1][1], "MaxZLId2=") ? 10 : 12);
    ASSERT_EQ(t[1].LineGroupTag, kAttachmentLineTag);
    for (qsizetype i = 2; i < t.size(); ++i)
        EXPECT_EQ(t[i].LineGroupTag, 0) << i;
    QByteArray stored;
    bool picture = true;
    ASSERT_TRUE(GetLineStream(t[1], stored, picture));
    EXPECT_FALSE(picture);
    const QByteArray payload = Bytes(run);
    const uint32_t n =
        uint8_t(stored[0]) | uint8_t(stored[1]) << 8 | uint8_t(stored[2]) << 16 | uint32_t(uint8_t(stored[3])) << 24;
    EXPECT_EQ(n, uint32_t(payload.size()));
    EXPECT_EQ(uint8_t(stored[4]), 0x78);
    EXPECT_EQ(uint8_t(stored[5]), 0x01);
    QByteArray inflated(payload.size(), '\0');
    uLongf size = uLongf(inflated.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size,
                         reinterpret_cast<const Bytef*>(stored.constData() + 4), uLong(stored.size() - 4)),
              Z_OK);
    EXPECT_EQ(inflated, payload);

    c.ExtractResultGridOlines(t);
    EXPECT_EQ(Bytes(c.ResultOLinesSetSet()), payload);
    EXPECT_EQ(c.ResultGridOlines().size(), t.size());

    // Saved again over the old table: the same attachment, new bytes.
    TOlinesSetSet changed = run;
    changed[2].append(TOLines{TLine(), L(5, 5, 6, 6)});
    const TOLines again = c.CreateResultGrid(t, changed);
    EXPECT_EQ(again[1].tagD, t[1].tagD);
    c.ExtractResultGridOlines(again);
    EXPECT_EQ(Bytes(c.ResultOLinesSetSet()), Bytes(changed));
    c.ExtractResultGridOlines(t);
    EXPECT_EQ(Bytes(c.ResultOLinesSetSet()), Bytes(changed));

    // A damaged attachment is reported and leaves the set empty.
    TLine damaged = t[1];
    const QByteArray junk("\x10\0\0\0garbage", 11);
    AppendLineStream(damaged, &junk, false);
    EXPECT_FALSE(ThrownMessage([&] { c.ExtractResultGridOlines(t); }).isEmpty());
    EXPECT_TRUE(c.ResultOLinesSetSet().isEmpty());
    // Without an attachment: nothing to unpack.
    TOLines plain = t;
    plain[1].LineGroupTag = 0;
    c.ExtractResultGridOlines(plain);
    EXPECT_TRUE(c.ResultOLinesSetSet().isEmpty());
}

TEST(GGBeiLeiResult, ReadingBackReusesTheAttachmentsInside)
{
    RecordingStore store;
    store.bytes[7] = QByteArray("picture");
    ILineStreamStore* previous = GetLineStreamStore();
    SetLineStreamStore(&store);
    TLine attached = L(0, 0, 1, 0);
    attached.LineGroupTag = kAttachmentLineTag;
    attached.tagD = 7;
    Parse(attached.lineStr, QStringLiteral("LineStreamID="), QStringLiteral("7"));
    const TOlinesSetSet set{TOLinesSet(), TOLinesSet{TOLines(), TOLines{TLine(), attached}}};
    TGGBeiLeiCalculate c;
    const TOLines t = c.CreateResultGrid(TOLines(), set);
    c.ExtractResultGridOlines(t);
    SetLineStreamStore(previous);
    ASSERT_EQ(c.ResultOLinesSetSet().size(), 2);
    const TLine& back = c.ResultOLinesSetSet()[1][1][1];
    EXPECT_EQ(back.tagD, 7);
    EXPECT_EQ(back.LineGroupTag, kAttachmentLineTag);
    EXPECT_EQ(store.appended, 0);
    EXPECT_EQ(store.bytes.size(), 1);
}

TEST(GGBeiLeiMembers, TrussDeflectionIsTheSagOfEachRealSpan)
{
    // The truss over big cross beams 6 m apart, and the same with a second
    // beam 0.1 m beside the first: the added support changes the sag of the
    // 5.9 m span next to it a little and holds none of its own (its bars sit
    // on the two supports), so the governing ratio stays that of a real span.
    const auto ratio = [](std::initializer_list<double> beams) {
        Support s;
        TOLines dhl{TLine()};
        TOLinesSet gg{TOLines()};
        for (double x : beams) {
            dhl.append(With(L(x, 0, x, -6), {{"GGLZH1=", QStringLiteral("10.000000000000000")}}));
            gg.append({TLine(), L(x, -1.5, x + 0.2, -1.5), L(x, -4.5, x + 0.2, -4.5)});
        }
        s.SetDHLOlines(dhl);
        s.SetGGVerOlinesSet(gg);
        TLine check;
        s.CalculateZLById(1, check, true, false, false, false, QString());
        return std::abs(Num(check, "VMax="));
    };
    const double plain = ratio({0, 6, 12, 18, 24}), paired = ratio({0, 0.1, 6, 12, 18, 24});
    EXPECT_GT(plain, 300);
    EXPECT_NEAR(paired, plain, 0.05 * plain);
}
