// The full-hall scaffold calculation object: its argument line from the
// layout, load and wind tables, the densified-pole store, the line loads
// against their closed-form integrals, the zones, the timbers' self weight,
// the pole and timber layout and the pole section keys.
#include "falsework/scaffold/ManTangCalculate.h"

#include "LongLineText.h"
#include "ThrownMessage.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

QString Str(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key)); }
double Num(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), 0); }

void AddChain(TOLines& o, const QList<TUserDefPoint>& pts)
{
    for (qsizetype i = 0; i < pts.size(); ++i)
        o.append(GetLineFromTwoPoint(pts[i], pts[(i + 1) % pts.size()]));
}

double Shoelace(const QList<TUserDefPoint>& p)
{
    double s = 0;
    for (qsizetype i = 0; i < p.size(); ++i)
        s += p[i].X * p[(i + 1) % p.size()].Y - p[(i + 1) % p.size()].X * p[i].Y;
    return std::abs(s) / 2;
}

const QList<TUserDefPoint> kOuter = {{0, 0}, {6, 0}, {6, 2}, {0, 2}};
const QList<TUserDefPoint> kCell = {{1.5, 0.3},  {4.5, 0.3},  {5, 0.5},  {5, 1.45},
                                    {3.5, 1.75}, {2.5, 1.75}, {1, 1.45}, {1, 0.5}};

// 6 wide, 2 high, one haunched cell.
TOLines OneCellBox()
{
    TOLines o{TLine()};
    AddChain(o, kOuter);
    AddChain(o, kCell);
    return o;
}

TOLines Table(const QStringList& values)
{
    TMyDrawGrid g;
    g.SetRowCount(int(values.size()) + 1);
    g.SetColCount(2);
    g.SetCells(1, 1, QStringLiteral("项目"));
    g.SetCells(1, 2, QStringLiteral("取值"));
    for (int r = 0; r < values.size(); ++r)
        g.SetCells(r + 2, 2, values[r]);
    return g.GetGridOlines();
}

QStringList LayoutRows()
{
    return {QStringLiteral("Φ48×3.5"),   QStringLiteral("1.2"),      QStringLiteral("0.45"),
            QStringLiteral("竹胶板"),    QStringLiteral("上纵下横"), QStringLiteral("10×10方木"),
            QStringLiteral("15×15方木"), QStringLiteral("0"),        QStringLiteral("0.3"),
            QStringLiteral("0.8"),       QStringLiteral("0.7")};
}

QStringList LoadRows()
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
    ParseFloat(l.lineStr, QStringLiteral("MaterialE="), kPropSeparator, 2.06e8, kPropTerminator, 15);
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

// The pole tube, two timbers and the bottom form, as a member table object.
TOLines Members(const QString& poleArg = QStringLiteral("205,125,400"))
{
    TGouJianGrid g;
    g.AddGouJian(MemberLine(QStringLiteral("Φ48×3.5"), 78.5, poleArg), Section(4, 48, 3.5));
    g.AddGouJian(MemberLine(QStringLiteral("10×10方木"), 6, QStringLiteral("12,1.3,400")), Section(5, 100, 100));
    g.AddGouJian(MemberLine(QStringLiteral("15×15方木"), 6, QStringLiteral("12,1.3,400")), Section(5, 150, 150));
    g.AddGouJian(MemberLine(QStringLiteral("竹胶板"), 9, QStringLiteral("50,1.5,400")), Section(5, 1000, 15));
    return g.GetOlines();
}

TOLines Verticals(const QList<double>& xs, double y0 = 0, double y1 = 1)
{
    TOLines o{TLine()};
    for (double x : xs)
        o.append(GetLineFromTwoPoint({x, y0}, {x, y1}));
    return o;
}

TOLines Bound(double x)
{
    TLine l = GetLineFromTwoPoint({x, -5}, {x, 5});
    l.LineGroupUseType = kMultiIndicatorLineKind;
    return {TLine(), l};
}

// A calculation on the one-cell box with the tables and members set.
struct Scaffold : TManTangCalculate
{
    explicit Scaffold(const TOLines& sec = OneCellBox(), QStringList layout = LayoutRows())
    {
        SetSectionOlines(sec);
        SetGJOlines(Members());
        SetBZOlines(Table(layout));
        SetHZOlines(Table(LoadRows()));
    }
};

} // namespace

TEST(ManTangArgs, LayoutTableRowsAndTheirDefaults)
{
    Scaffold s;
    const TLine& a = s.GeneralArgLine();
    EXPECT_EQ(Str(a, "ZhiJiaName="), QStringLiteral("碗扣式"));
    EXPECT_EQ(Str(a, "LGName="), QStringLiteral("Φ48×3.5"));
    EXPECT_EQ(Str(a, "Lh="), QStringLiteral("0.450000000000000"));
    EXPECT_EQ(Str(a, "L3="), QStringLiteral("1.200000000000000"));
    EXPECT_EQ(Str(a, "XLName="), QStringLiteral("10×10方木"));
    EXPECT_EQ(Str(a, "L5="), QStringLiteral("0.300000000000000"));
    EXPECT_EQ(Str(a, "LGK1="), QStringLiteral("0.800000000000000"));
    EXPECT_EQ(Str(a, "LGK2="), QStringLiteral("0.700000000000000"));

    // Rows 11 and 12 are read only where the table has them: 10 rows keep
    // both standard factors, 11 rows take row 11 and keep the second.
    struct Case
    {
        int rows;
        double k1, k2;
    };
    for (const Case& c : {Case{10, 0.9, 0.85}, Case{11, 0.8, 0.85}, Case{12, 0.8, 0.7}}) {
        Scaffold t(OneCellBox(), LayoutRows().mid(0, c.rows - 1));
        EXPECT_EQ(Num(t.GeneralArgLine(), "LGK1="), c.k1) << c.rows;
        EXPECT_EQ(Num(t.GeneralArgLine(), "LGK2="), c.k2) << c.rows;
    }

    // Only the exact text "上横下纵" turns the rib order round.
    for (const auto& [cell, heng] : {std::pair{QStringLiteral("上横下纵"), true},
                                     {QStringLiteral("上纵下横"), false},
                                     {QString(), false},
                                     {QStringLiteral(" 上横下纵"), false}}) {
        QStringList rows = LayoutRows();
        rows[4] = cell;
        Scaffold t(OneCellBox(), rows);
        EXPECT_EQ(t.IsFisrtHeng(), heng) << cell.toStdString();
        EXPECT_EQ(Str(t.GeneralArgLine(), "IsFirstHeng="), heng ? QStringLiteral("-1") : QStringLiteral("0"));
    }

    // A number cell that is not a number stops the reading.
    QStringList bad = LayoutRows();
    bad[1] = QStringLiteral("一点二");
    TManTangCalculate u;
    EXPECT_THROW(u.SetBZOlines(Table(bad)), EConvertError);
    // An empty table reads nothing.
    s.SetBZOlines(TOLines());
    EXPECT_EQ(Str(s.GeneralArgLine(), "L3="), QStringLiteral("1.200000000000000"));
}

TEST(ManTangArgs, LoadTableReadsTheRibWeightOnlyWhenAsked)
{
    Scaffold s;
    const TLine& a = s.GeneralArgLine();
    EXPECT_EQ(Num(a, "P11="), 2.5);
    EXPECT_EQ(Num(a, "P2="), 2);
    EXPECT_EQ(Num(a, "Rou1="), 26);
    EXPECT_EQ(Num(a, "Pk="), 1.5);
    EXPECT_TRUE(Str(a, "P4=").isEmpty());
    s.SetIsP4Considered(true);
    s.SetHZOlines(Table(LoadRows()));
    EXPECT_EQ(Num(s.GeneralArgLine(), "P4="), 0.75);
    // Not considered: row 7 is ignored and the earlier value survives.
    s.SetIsP4Considered(false);
    QStringList rows = LoadRows();
    rows[5] = QStringLiteral("9");
    s.SetHZOlines(Table(rows));
    EXPECT_EQ(Num(s.GeneralArgLine(), "P4="), 0.75);
}

TEST(ManTangArgs, WindTableSetsAndClearsTheWindPressure)
{
    TFengHeZaiCalculateClass f;
    f.SetW0(0.5);
    f.SetK1(0.7);
    f.SetK2(0.8);
    f.SetK3(1.28);
    f.SetK4(1);
    Scaffold s;
    TLine out = CreateDefaultLine();
    s.AppendFengArgToLine(out);
    EXPECT_TRUE(out.lineStr.isEmpty()); // no wind table: no wind keys

    s.SetFengOlines(f.GetData());
    EXPECT_TRUE(s.IsCheckFeng());
    EXPECT_EQ(Num(s.GeneralArgLine(), "Wk="), 0.358);
    s.AppendFengArgToLine(out);
    EXPECT_EQ(Num(out, "FengWk="), 0.358);
    EXPECT_EQ(Num(out, "FengW0="), 0.5);
    EXPECT_EQ(Num(out, "FengK3="), 1.28);

    // Removing the table leaves no stale wind pressure behind.
    s.SetFengOlines(TOLines());
    EXPECT_FALSE(s.IsCheckFeng());
    EXPECT_EQ(Str(s.GeneralArgLine(), "IsCheckFeng="), QStringLiteral("0"));
    EXPECT_TRUE(Str(s.GeneralArgLine(), "Wk=").isEmpty());
}

TEST(ManTangArgs, DensifiedPolesAndSpacings)
{
    TManTangCalculate s;
    const QString json = QStringLiteral(R"({"1":{"LGID":"3,7,10-12","LiGanIds":[3,7,10,11,12],"ZX":true,"SP":false}})");
    s.SetJiMiLiGan(json);
    EXPECT_EQ(Str(s.GeneralArgLine(), "LGJM="), json);
    EXPECT_EQ(s.LGJMJson().value(QStringLiteral("1")).toObject().value(QStringLiteral("LiGanIds")).toArray().size(), 5);
    // A text that is not a JSON object is refused and changes nothing.
    for (const QString& bad : {QStringLiteral("{\"1\":"), QStringLiteral("[1,2]"), QStringLiteral("3,7")}) {
        EXPECT_FALSE(ThrownMessage([&] { s.SetJiMiLiGan(bad); }).isEmpty()) << bad.toStdString();
        EXPECT_EQ(Str(s.GeneralArgLine(), "LGJM="), json);
        EXPECT_FALSE(s.LGJMJson().isEmpty());
    }
    s.SetJiMiLiGan(QString());
    EXPECT_TRUE(s.LGJMJson().isEmpty());

    EXPECT_TRUE(s.IsNeedReCalculate());
    s.SetLiGanH(10);
    EXPECT_EQ(Str(s.GeneralArgLine(), "L4="), QStringLiteral("10.000000000000000"));
    s.SetLiGanZongXiangLen(0.6);
    EXPECT_EQ(Num(s.GeneralArgLine(), "L2="), 0.6);
}

TEST(ManTangArgs, SmallRibCacheGoesStaleWithThePoleSpacingOnly)
{
    // A model stand-in: the reaction cache and its flag are what is tested.
    struct Stub : TManTangCalculate
    {
        int runs = 0;
        TOLinesSet CalculateHengSmallRibModel(const TLine&) override { return ++runs, TOLinesSet{TOLines()}; }
        TOLinesSet CalculateZongSmallRibModel(const TLine&, TOLines& loads) override
        {
            TLine l = CreateDefaultLine();
            Parse(l.lineStr, QStringLiteral("MaxEvenDistributedLoadId="), QStringLiteral("3"));
            loads = {TLine(), l};
            return ++runs, TOLinesSet{TOLines()};
        }
    } s;
    s.SetBZOlines(Table(LayoutRows()));
    s.CalculateSmallRib();
    EXPECT_FALSE(s.IsNeedReCalculate());
    EXPECT_EQ(s.ZFMLoadOLines().size(), 2);
    s.SetLiGanH(8);
    EXPECT_FALSE(s.IsNeedReCalculate());
    s.SetLiGanZongXiangLen(0.9);
    EXPECT_TRUE(s.IsNeedReCalculate());
    // Without a model the base reports it.
    TManTangCalculate base;
    EXPECT_FALSE(ThrownMessage([&] { base.CalculateSmallRib(); }).isEmpty());
}

TEST(ManTangLoads, DiagramIntegratesToTheSectionLoadPerStrip)
{
    Scaffold s;
    const double L = 1.5, P1 = 2.5, P2 = 2, P3 = 1.5, P4 = 0.75, K1 = 1.2, K2 = 1.4, Rou = 26;
    const TOLines d = s.GetLineHeZai(L, P1, P2, P3, P4, 0.5, true);
    ASSERT_GT(d.size(), 2);
    EXPECT_EQ(d[1].LineGroupUseType, kLineLoadKind);
    auto load = [&](double A, double W) { return K1 * ((P3 + P4) * L * W + Rou * L * A) + K2 * (P1 + P2) * L * W; };
    double area = 0, ratio = 0;
    const double A = Shoelace(kOuter) - Shoelace(kCell);
    EXPECT_NEAR(TBoxSection::CalculataSumLineLoad(d, area, ratio, true), load(A, 6), 1e-5 * load(A, 6));
    // The solid web strip 0..1: 2 deep.
    const TLine v0 = GetLineFromTwoPoint({0, -10}, {0, 10}), v1 = GetLineFromTwoPoint({1, -10}, {1, 10});
    EXPECT_NEAR(TBoxSection::CalculateLocalSumLineLoad(d, area, ratio, true, v0, v1), load(2, 1), 1e-5 * load(2, 1));

    // Chosen loads: none leaves the concrete alone; the crowd load by number.
    auto ordinates = [](const TOLines& o) {
        QList<double> p;
        for (qsizetype i = 1; i < o.size(); ++i)
            p.append(GetLineValue(o[i], QStringLiteral("P=")));
        return p;
    };
    EXPECT_EQ(ordinates(s.GetLineHeZaiEx(L, 9, 0)), ordinates(s.GetLineHeZai(L, 0, 0, 0, 0, 0.2, false)));
    EXPECT_EQ(ordinates(s.GetLineHeZaiEx(L, 1, kAllLoads)), ordinates(s.GetLineHeZai(L, 2.5, 2, 1.5, 0, 0.2, false)));
    EXPECT_EQ(ordinates(s.GetLineHeZaiP13()), ordinates(s.GetLineHeZai(1, 1, 2, 1.5, 0, 0.2, false)));
}

TEST(ManTangLoads, LoadChoiceMessages)
{
    Scaffold s;
    EXPECT_EQ(ThrownMessage([&] { s.GetLineHeZaiEx(0.001, 1, kAllLoads); }),
              QStringLiteral("线荷载计算长度0.0010错误"));
    EXPECT_TRUE(ThrownMessage([&] { s.GetLineHeZaiEx(0.0011, 1, kAllLoads); }).isEmpty());
    EXPECT_EQ(ThrownMessage([&] { s.GetLineHeZaiEx(1, 7, lcPeople); }), QStringLiteral("人群荷载取值序号7错误"));
    EXPECT_TRUE(ThrownMessage([&] { s.GetLineHeZaiEx(1, 7, lcStrike); }).isEmpty());
    // The concrete alone, as a closed outline, against K1·Rou·L·A.
    const TOLines c = s.GetLineHeZai(2, 0, 0, 0, 0, 0.2, true);
    double area = 0, ratio = 0;
    const double A = Shoelace(kOuter) - Shoelace(kCell);
    EXPECT_NEAR(TBoxSection::CalculataSumLineLoad(c, area, ratio, true), 1.2 * 26 * 2 * A, 1e-5 * 62.4 * A);
    s.ParseLoadArgLine();
    EXPECT_EQ(Num(s.LoadArgLine(), "P1="), 2.5);
}

TEST(ManTangLoads, ZonesBetweenBoundaryLines)
{
    Scaffold s;
    s.BDOlinesSet = {TOLines(), Bound(6), Bound(0), Bound(1), Bound(1.00001)};
    const TOLines z = s.GetFenQuArgOlines();
    ASSERT_EQ(z.size(), 3);
    EXPECT_NEAR(Num(z[1], "Area="), 2, 1e-9);
    EXPECT_NEAR(Num(z[1], "W="), 1, 1e-9);
    EXPECT_NEAR(Num(z[1], "Area=") + Num(z[2], "Area="), Shoelace(kOuter) - Shoelace(kCell), 1e-9);
    s.BDOlinesSet = {TOLines(), Bound(7), Bound(9)};
    EXPECT_TRUE(s.GetFenQuArgOlines().isEmpty()); // outside the section: no zones, no error
    s.BDOlinesSet = {TOLines(), Bound(2), Bound(2.00001)};
    EXPECT_EQ(ThrownMessage([&] { s.GetFenQuArgOlines(); }), QStringLiteral("边界线少于2条，计算失败"));

    TOLines left, right;
    TOLinesSet zones;
    TManTangCalculate::GetFenQuOlinesSet(Verticals({-1, 0.5, 1, 4, 5}), Verticals({0, 1, 3}), left, right, zones);
    ASSERT_EQ(zones.size(), 2);    // the empty zone 1..3 is left out
    EXPECT_EQ(zones[1].size(), 3); // 0.5 and the line on the inner boundary
    EXPECT_EQ(left.size(), 2);
    EXPECT_EQ(right.size(), 3);
}

TEST(ManTangLoads, TimberSelfWeightPerPlanArea)
{
    Scaffold s;
    s.SetLiGanZongXiangLen(0.9);
    s.SetZFMVerOlines(Verticals({5, 1, 2, 3, 4}));
    const double W = 6, L2 = 0.9, rho = 6, aX = 0.01, aD = 0.0225;
    TLine l = CreateDefaultLine();
    s.AppendFangMuArgToLine(l);
    // "上纵下横": one transverse big rib per pole spacing, five small ribs along.
    EXPECT_EQ(Num(l, "HFMCount="), 1);
    EXPECT_EQ(Num(l, "ZFMCount="), 5);
    EXPECT_NEAR(Num(l, "HFMArea="), aD, 1e-12);
    EXPECT_EQ(Num(l, "P4="), RoundToDigits((rho * aD * W + rho * aX * L2 * 5) / (L2 * W), 3));
    EXPECT_EQ(Num(l, "BeamSecWidth="), 6);

    QStringList rows = LayoutRows();
    rows[4] = QStringLiteral("上横下纵");
    Scaffold h(OneCellBox(), rows);
    h.SetLiGanZongXiangLen(0.9);
    h.SetZFMVerOlines(Verticals({1, 2, 3}));
    TLine m = CreateDefaultLine();
    h.AppendFangMuArgToLine(m);
    EXPECT_NEAR(Num(m, "HFMCount="), 3, 1e-12); // 0.9 / 0.3 small ribs across
    EXPECT_EQ(Num(m, "P4="), RoundToDigits((rho * aX * W * 3 + rho * aD * L2 * 3) / (L2 * W), 3));

    // Spacings that would leave no finite value are refused.
    h.SetLiGanZongXiangLen(0);
    EXPECT_EQ(ThrownMessage([&] { h.AppendFangMuArgToLine(m); }), QStringLiteral("立杆纵向间距L2必须大于0，计算失败"));
    rows[8] = QStringLiteral("0");
    Scaffold z(OneCellBox(), rows);
    z.SetLiGanZongXiangLen(0.9);
    EXPECT_EQ(ThrownMessage([&] { z.AppendFangMuArgToLine(m); }), QStringLiteral("横梁布置间距L5必须大于0，计算失败"));
}

TEST(ManTangLayout, GroupsOfEqualSpacing)
{
    struct Case
    {
        QList<double> xs;
        QList<int> groupSizes;
    };
    for (const Case& c :
         {Case{{0.6005 + 0.6, 0, 0.6}, {2}}, Case{{0, 0.6, 1.5}, {1, 1}}, Case{{0, 0.3, 0.6, 0.9, 1.5, 2.1}, {3, 2}}}) {
        TOLines v = Verticals(c.xs);
        const TOLinesSet g = TManTangCalculate::GetGroupVerLine(v);
        QList<int> sizes;
        for (qsizetype i = 1; i < g.size(); ++i)
            sizes.append(int(g[i].size()) - 1);
        EXPECT_EQ(sizes, c.groupSizes);
        EXPECT_EQ(v[1].Points[0].X, 0); // ordered in place
        EXPECT_NEAR(Num(v[2], "Dis="), v[2].Points[0].X - v[1].Points[0].X, 1e-12);
    }
    TOLines one = Verticals({2});
    const TOLinesSet g = TManTangCalculate::GetGroupVerLine(one);
    ASSERT_EQ(g.size(), 2);
    EXPECT_TRUE(Str(g[1][1], "Dis=").isEmpty());
}

TEST(ManTangLayout, InitialPolesNumberedEveryFifth)
{
    // A solid slab 7.5 wide and 1 deep: poles 0.6 apart, twelve of them.
    TOLines slab{TLine()};
    AddChain(slab, {{0, 0}, {7.5, 0}, {7.5, 1}, {0, 1}});
    Scaffold s(slab);
    const TOLinesSet set = s.GetInitializeBuZhiOfSec();
    QList<int> shown;
    int poles = 0;
    for (qsizetype i = 1; i < set.size(); ++i) {
        if (set[i][1].LineGroupUseType != kTransversePoleKind)
            continue;
        ++poles;
        EXPECT_EQ(Str(set[i][1], "Id="), QString::number(poles));
        EXPECT_EQ(set[i][1].LineColor, 0x008000);
        if (GetBoolean(set[i][1].lineStr, QStringLiteral("IsNeedShow=")))
            shown.append(poles);
    }
    ASSERT_EQ(poles, 12);
    EXPECT_EQ(shown, (QList<int>{1, 5, 10, 12}));
    // The poles end under the small and the big rib: 0.1 + 0.15 below the slab.
    EXPECT_NEAR(set[1][1].Points[1].Y, -0.25, 1e-9);
    // "上纵下横" without timber positions: small ribs 0.3 apart along the bottom.
    QList<double> ribs;
    int transverse = 0;
    for (qsizetype i = 13; i < set.size(); ++i) {
        if (set[i][1].LineGroupUseType == kLongitudinalTimberKind)
            ribs.append(GetOlinesLimit(set[i]).MinX);
        transverse += set[i][1].LineGroupUseType == kTransverseTimberKind;
    }
    EXPECT_EQ(transverse, 1);
    ASSERT_GE(ribs.size(), 20);
    for (qsizetype i = 1; i < ribs.size(); ++i)
        EXPECT_NEAR(ribs[i] - ribs[i - 1], 0.3, 1e-9);
}

TEST(ManTangLayout, SectionDrawingWithTransverseSmallRibs)
{
    QStringList rows = LayoutRows();
    rows[4] = QStringLiteral("上横下纵");
    Scaffold s(OneCellBox(), rows);
    const TOLinesSet set = s.UpdataBuZhiOfSec(Verticals({0.5, 3, 5.5}, -8, -1), TOLines());
    ASSERT_EQ(set.size(), 1 + 3 + 1 + 3);
    // Poles topped 0.1 + 0.15 below the section, one big rib on each.
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(set[i][1].Points[1].Y, -0.25, 1e-9);
    EXPECT_EQ(set[4][1].LineGroupUseType, kTransverseTimberKind);
    EXPECT_NEAR(GetOlinesLimit(set[4]).MinY, -0.1, 1e-9);
    for (int i = 5; i <= 7; ++i) {
        EXPECT_EQ(set[i][1].LineGroupUseType, kLongitudinalTimberKind);
        EXPECT_EQ(Str(set[i][1], "IsNotCanEdit="), QStringLiteral("-1"));
        EXPECT_NEAR(GetOlinesBottomMidPoint(set[i]).X, set[i - 4][1].Points[0].X, 1e-9);
        EXPECT_NEAR(GetOlinesLimit(set[i]).MaxY, -0.1, 1e-9);
    }
    // Without a section nothing is drawn.
    TManTangCalculate none;
    EXPECT_EQ(none.UpdataBuZhiOfSec(Verticals({1}), TOLines()).size(), 1);
}

TEST(ManTangLayout, PolesOnTheProfile)
{
    Scaffold s;
    EXPECT_EQ(ThrownMessage([&] { s.UpdataBuZhiOfZDM(Verticals({1})); }), QStringLiteral("主梁纵断面为空"));
    TOLines profile{TLine()};
    AddChain(profile, {{0, 10}, {20, 10}, {20, 12}, {0, 12}});
    s.SetBeamZdmOlines(profile);
    const TOLines ground{TLine(), GetLineFromTwoPoint({-5, 1}, {10, 1}), GetLineFromTwoPoint({10, 1}, {25, 4})};
    const TOLinesSet noGround = s.UpdataBuZhiOfZDM(Verticals({5, 30}));
    ASSERT_EQ(noGround.size(), 2); // the pole at 30 misses the girder and is left out
    EXPECT_NEAR(noGround[1][1].Points[1].Y, 10, 1e-9);
    EXPECT_NEAR(noGround[1][1].Points[0].Y, 0, 1e-9); // the profile's bottom 10 lower
    s.DMXOlines = ground;
    const TOLinesSet onGround = s.UpdataBuZhiOfZDM(Verticals({5, 15}));
    ASSERT_EQ(onGround.size(), 3);
    EXPECT_NEAR(onGround[1][1].Points[0].Y, 1, 1e-9);
    EXPECT_NEAR(onGround[2][1].Points[0].Y, 2, 1e-9);
}

TEST(ManTangLayout, TributaryLengthOfALongitudinalPole)
{
    TManTangCalculate s;
    EXPECT_EQ(ThrownMessage([&] { s.GetZDMVerLenOfVerLine(Verticals({0})[1]); }), QStringLiteral("纵断面立杆为空"));
    s.ZLGVerOlines = Verticals({0});
    EXPECT_EQ(s.GetZDMVerLenOfVerLine(Verticals({0})[1]), 0.6);
    s.ZLGVerOlines = Verticals({0, 0.9, 1.8});
    EXPECT_NEAR(s.GetZDMVerLenOfVerLine(Verticals({0.9})[1]), 0.9, 1e-12);
    EXPECT_NEAR(s.GetZDMVerLenOfVerLine(Verticals({0})[1]), 0.9, 1e-12);
    // A pole 0.9 to the left and a boundary 0.3 to the right.
    s.ZLGVerOlines = Verticals({0, 0.9});
    s.BDOlinesSet = {TOLines(), Bound(1.2)};
    EXPECT_NEAR(s.GetZDMVerLenOfVerLine(Verticals({0.9})[1]), 0.75, 1e-12);
    // No pole stands there: nothing is carried.
    EXPECT_EQ(s.GetZDMVerLenOfVerLine(Verticals({0.5})[1]), 0);
}

TEST(ManTangLayout, PoleSectionKeysOfTheTube)
{
    Scaffold s;
    TLine l = CreateDefaultLine();
    s.AppendLiGanSecArgToLine(l);
    const double D = 48, d = 41, pi = std::numbers::pi;
    const double A = RoundToDigits(pi * (D * D - d * d) / 4, 0);
    const double I = RoundToDigits(pi * (std::pow(D, 4) - std::pow(d, 4)) / 64, 0);
    EXPECT_EQ(Num(l, "LGSecA="), A);
    EXPECT_EQ(Num(l, "LGSecA="), 489);
    EXPECT_EQ(Num(l, "LGSecI="), I);
    EXPECT_EQ(Num(l, "LGSecY="), 24);
    EXPECT_EQ(Num(l, "LGSecW="), RoundToDigits(I / 24 * 0.001, 2));
    EXPECT_EQ(Num(l, "LGSecW="), 5.08);
    EXPECT_EQ(Num(l, "LGSecR="), RoundToDigits(std::sqrt(I / A), 1));
    EXPECT_EQ(Num(l, "LGSecR="), 15.8);
    EXPECT_EQ(Num(l, "LGRou="), 78.5);
    EXPECT_EQ(Num(l, "LGRN="), 205);

    TManTangCalculate t;
    t.SetGJOlines(Members(QStringLiteral("无")));
    t.SetBZOlines(Table(LayoutRows()));
    EXPECT_FALSE(ThrownMessage([&] { t.AppendLiGanSecArgToLine(l); }).isEmpty());
}

TEST(ManTangLayout, LinesByPosition)
{
    const TOLines v = Verticals({3, 1, 2});
    TLine found = CreateDefaultLine();
    struct Case
    {
        double x;
        bool left;
        double expected; // -1: none
    };
    for (const Case& c :
         {Case{0.5, true, -1}, Case{0.5, false, 1}, Case{2, true, 2}, Case{2, false, 2}, Case{2.0005, true, 2},
          Case{2.5, true, 2}, Case{2.5, false, 3}, Case{4, true, -1}, Case{1.9995, false, 2}}) {
        found.lsDeleted = false;
        TManTangCalculate::GetNearVerLineOfLine(v, Verticals({c.x})[1], found, c.left);
        if (c.expected < 0) {
            EXPECT_TRUE(found.lsDeleted) << c.x << c.left;
        } else {
            EXPECT_FALSE(found.lsDeleted) << c.x << c.left;
            EXPECT_EQ(found.Points[0].X, c.expected) << c.x << c.left;
        }
    }

    Scaffold s;
    TLine left, pole, right;
    s.GetVerLineRangeOfId(Verticals({2.5}), 1, left, pole, right);
    EXPECT_EQ(left.Points[0].X, 0);
    EXPECT_EQ(right.Points[0].X, 6);
    EXPECT_EQ(pole.Points[0].X, 2.5);
    s.GetVerLineRangeOfId(Verticals({1, 2, 4}), 2, left, pole, right);
    EXPECT_EQ(left.Points[0].X, 1.5);
    EXPECT_EQ(right.Points[0].X, 3);
    EXPECT_EQ(ThrownMessage([&] { s.GetVerLineRangeOfId(Verticals({1}), 2, left, pole, right); }),
              QStringLiteral("序号2无效"));

    TOLines between;
    TManTangCalculate::GetOlinesBetweenTwoVerLine(Verticals({0.9995, 1.5, 2.0009, 2.1}), Verticals({1})[1], between,
                                                  Verticals({2})[1]);
    EXPECT_EQ(between.size(), 4);
}

TEST(ManTangInput, ObjectsFromTheFrame)
{
    ClearMylinesStore();
    auto kind = [](TOLines o, int k) {
        for (qsizetype i = 1; i < o.size(); ++i)
            o[i].LineGroupUseType = k;
        return o;
    };
    auto at = [](TOLines o, double dx, double dy) { return MoveOlinesByOffset(o, dx, dy); };
    TOLines frame{TLine()};
    AddChain(frame, {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}}); // tables are large
    AppendOlinesToMylines(kind(frame, kRectangleKind));
    TOLines profile{TLine()};
    AddChain(profile, {{0, 40}, {20, 40}, {20, 42}, {0, 42}});
    AppendOlinesToMylines(kind(profile, kGirderProfileKind));
    AppendOlinesToMylines(kind(OneCellBox(), kSectionKind));
    auto table = [](const QStringList& rows, int k) {
        TOLines o = Table(rows);
        SetOlinesUseTypeExceptTextAndArrow(k, o);
        return o;
    };
    AppendOlinesToMylines(at(table(LayoutRows(), kScaffoldLayoutTableKind), -900, 900));
    AppendOlinesToMylines(at(table(LoadRows(), kStandardLoadTableKind), -600, 900));
    AppendOlinesToMylines(at(Members(), 300, 900));
    TOLines pole{TLine(), GetLineFromTwoPoint({3, -1}, {3, -8})};
    AppendOlinesToMylines(kind(pole, kTransversePoleKind));
    AppendOlinesToMylines(kind(at(pole, -2, 0), kTransversePoleKind));

    TManTangCalculate s;
    // No wind table is no error.
    const TOLines probe = kind(TOLines{TLine(), GetLineFromTwoPoint({0, 0}, {1, 0})}, 0);
    ASSERT_EQ(ThrownMessage([&] { s.ExtractInitializeData(probe); }), QString());
    EXPECT_EQ(Str(s.GeneralArgLine(), "LGName="), QStringLiteral("Φ48×3.5"));
    EXPECT_FALSE(s.IsCheckFeng());
    ASSERT_EQ(s.LGVerOlines.size(), 3);
    EXPECT_EQ(s.LGVerOlines[1].Points[0].X, 1);
    EXPECT_EQ(s.LGVerOlines[1].Points[0].Y, -8); // turned to run upwards
    EXPECT_EQ(s.GouJianGrid().Count(), 4);

    // Poles standing on small cross beams in the section's frame start on their top.
    TOLines beam{TLine()};
    AddChain(beam, {{-1, -3}, {7, -3}, {7, -2.5}, {-1, -2.5}});
    AppendOlinesToMylines(kind(beam, kSmallCrossBeamKind));
    const TOLinesSet onBeams = s.UpdataBuZhiOfSec(s.LGVerOlines, TOLines());
    EXPECT_NEAR(onBeams[1][1].Points[0].Y, -2.5, 1e-9);
    EXPECT_NEAR(onBeams[1][1].Points[1].Y, -0.25, 1e-9);

    // A second profile stops the reading before any table is read.
    AppendOlinesToMylines(kind(at(profile, 0, 10), kGirderProfileKind));
    TManTangCalculate t;
    EXPECT_EQ(
        ThrownMessage([&] { t.ExtractInitializeData(probe); }),
        QStringLiteral("框选范围内必须有且只能有1个主梁纵断面对象（找到2个）。主梁纵断面对象由画好的纵断面轮廓线和"
                       "节段分界线经“对象强制转化”中的“一般主梁纵断面对象”得到，画计算模式框时把它框在框内。"));
    EXPECT_TRUE(Str(t.GeneralArgLine(), "LGName=").isEmpty());
    ClearMylinesStore();
}

// The longitudinal ribs drawn on given verticals take their verticals' whole
// texts, 254 to 2,000 characters (delimited keys past the 255th character of
// lineStr, numbers continued in pageName).
TEST(ManTangLayout, RibsOnVerticalsCarryTheirWholeText)
{
    for (const int length : kLongTextLengths) {
        SCOPED_TRACE(length);
        Scaffold s(OneCellBox(), LayoutRows());
        TOLines ribLines = Verticals({1, 2.5, 4});
        QList<TLongText> texts;
        for (qsizetype i = 1; i < ribLines.size(); ++i)
            texts.append(WriteLongText(ribLines[i], length + int(i)));
        const TOLinesSet set = s.UpdataBuZhiOfSec(Verticals({0.5, 3, 5.5}, -8, -1), ribLines);
        int ribs = 0;
        for (qsizetype i = 1; i < set.size(); ++i) {
            if (set[i].size() < 2 || set[i][1].LineGroupUseType != kLongitudinalTimberKind)
                continue;
            ASSERT_LT(ribs, texts.size());
            EXPECT_TRUE(ReadsLongText(set[i][1], texts[ribs])) << "rib " << ribs;
            ++ribs;
        }
        EXPECT_EQ(ribs, 3);
    }
}
