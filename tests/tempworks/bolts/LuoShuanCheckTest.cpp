// Bolt-group checks: capacities of one bolt, the shear of the governing bolt
// against an independent vector sum over random layouts, the tension cases,
// the refusals of inputs without an answer, the friction-type capacities and
// the reports as the .docx holds them (and as LibreOffice reads them).
#include "temporary/LuoShuanCheck.h"

#include "LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "docx/WordOMaths.h"
#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "sections/report/YaGanEWordFm.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

// Bolts of radius 10 at the given centres (drawing units mm), and a plate outline.
TOLines Bolts(const QList<TUserDefPoint>& centres, double radius = 10)
{
    TOLines o{TLine{}};
    for (const TUserDefPoint& c : centres)
        o.append(CreateCircleLine(c, radius));
    return o;
}

// A 2 × 2 group at 80 mm spacing.
TOLines Square() { return Bolts({{0, 0}, {80, 0}, {0, 80}, {80, 80}}); }

TBoltInputs Ordinary(int type)
{
    TBoltInputs in;
    in.DiameterText = QStringLiteral("M20");
    in.GradeText = QStringLiteral("Q235C级普通螺栓");
    in.Type = type;
    return in;
}

TBoltInputs Friction(int grade, int steel, int surface, int planes, int type)
{
    TBoltInputs in;
    in.Grade = grade;
    in.GradeText = FrictionBoltGrades()[grade];
    in.Steel = steel;
    in.Surface = surface;
    in.Planes = planes;
    in.Type = type;
    return in;
}

QString Message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

QString Text(const TYaGanEWordFm& fm) { return fm.WordApplication1.Document->PlainText(); }

QStringList FieldCodes(const TYaGanEWordFm& fm)
{
    QStringList codes;
    for (const TWordBlock& b : fm.WordApplication1.Document->Blocks())
        for (const TWordRun& r : b.Paragraph.Runs)
            if (!r.FieldCode.isEmpty())
                codes << r.FieldCode;
    return codes;
}

} // namespace

TEST(BoltGroup, LayoutOfCirclesOnly)
{
    TOLines o = Bolts({{0, 0}, {100, 0}, {0, 60}}, 10);
    o.append(CreateCircleLine({100, 60}, 20)); // a larger bolt weighs four times
    TLine plate;
    plate.SetPoint(0, {-50, -50});
    plate.SetPoint(1, {250, -50});
    o.append(plate); // not a bolt, only widens the box
    const TBoltLayout L = GetBoltLayout(o);
    ASSERT_EQ(L.Bolts.size(), 4);
    EXPECT_EQ(GetLuoShuanQunOlines(o).size(), 5);
    // Weights 1, 1, 1, 4 (areas ∝ r²).
    EXPECT_NEAR(L.Centre.X, (100 + 400) / 7.0, 1e-9);
    EXPECT_NEAR(L.Centre.Y, (60 + 240) / 7.0, 1e-9);
    EXPECT_DOUBLE_EQ(L.BottomY, 0);
    EXPECT_DOUBLE_EQ(L.TopY, 60);
    EXPECT_DOUBLE_EQ(L.BtmSumY2, 2 * 3600);
    EXPECT_DOUBLE_EQ(L.TopSumY2, 2 * 3600);
    EXPECT_DOUBLE_EQ(L.BtmYmax, 60);
    EXPECT_NEAR(L.CenYmax, 300 / 7.0, 1e-9);
    EXPECT_NEAR(L.BoxWidth, 300, 1e-9);
    EXPECT_DOUBLE_EQ(BoltDiameterOfText(QStringLiteral("M27")), 27);

    EXPECT_EQ(Message([] { GetBoltLayout(TOLines{TLine{}}); }), QStringLiteral("螺栓群对象中没有螺栓（整圆）！"));
}

TEST(BoltGroup, FarthestBoltAndDiameterQueries)
{
    // Centre (100/3, 100.0004/3), taken as (33.333, 33.333). From there the
    // third bolt as drawn lies farther than the second by a hair; as rounded
    // it would tie and lose to the second.
    TOLines o = Bolts({{0, 0}, {100, 0}, {0, 100.0004}});
    TLine plate;
    plate.SetPoint(0, {-20, -20});
    plate.SetPoint(1, {120, -20});
    o.append(plate);
    double sum = 0;
    const TUserDefPoint f = GetFarestPointOfLuoshuanQun(o, sum);
    EXPECT_DOUBLE_EQ(f.X, 0);
    EXPECT_DOUBLE_EQ(f.Y, 100);
    const double a = 33.333, b = 66.667;
    EXPECT_NEAR(sum, 4 * a * a + 2 * b * b, 1e-9);
    EXPECT_NEAR(GetBoltLayout(o).SumR2, sum, 1e-12);

    // Two bolts at one distance: the first in object order.
    const TUserDefPoint first = GetFarestPointOfLuoshuanQun(Bolts({{-50, 0}, {50, 0}, {0, 0}}), sum);
    EXPECT_DOUBLE_EQ(first.X, -50);
    EXPECT_DOUBLE_EQ(sum, 5000);

    // The shear check takes the corner bolt that direct shear (right, up) and
    // a counter-clockwise torque both push the same way: one of the farthest.
    const TOLines rect = Bolts({{0, 0}, {120, 0}, {0, 80}, {120, 80}, {60, 0}, {60, 80}});
    const TBoltShear s = BoltGroupShear(GetBoltLayout(rect), 100, 50, 5000, 2);
    const TUserDefPoint corner = GetBoltLayout(rect).Bolts[s.Bolt];
    const TUserDefPoint far = GetFarestPointOfLuoshuanQun(rect, sum);
    EXPECT_EQ(std::pair(corner.X, corner.Y), std::pair(120.0, 0.0));
    EXPECT_DOUBLE_EQ(std::hypot(far.X - 60, far.Y - 40), std::hypot(corner.X - 60, corner.Y - 40));
    EXPECT_DOUBLE_EQ(sum, 4 * (3600 + 1600) + 2 * 1600);

    int n = 0;
    EXPECT_DOUBLE_EQ(GetLuoShuangDiameter(o, QStringLiteral("M24"), n), 24);
    EXPECT_EQ(n, 3); // the plate is no bolt
    EXPECT_DOUBLE_EQ(GetGaoQiangLuoShuangDiameter(o, QStringLiteral("M30"), n), 30);
    EXPECT_DOUBLE_EQ(GetLuoShuangDiameter(o, QString(), n), 0);
}

TEST(BoltGroup, OrdinaryCapacitiesAndStrengths)
{
    const TOrdinaryBoltResult r = OrdinaryBoltCheck(Square(), Ordinary(kBoltTensionShear), nullptr);
    EXPECT_DOUBLE_EQ(r.Nvb, 40.8);
    EXPECT_DOUBLE_EQ(r.Ncb, 122);
    EXPECT_DOUBLE_EQ(r.Ae, 245);
    EXPECT_DOUBLE_EQ(r.Ntb, 41.65);
    // 100 − 21.5 ≤ 15·21.5: no reduction.
    EXPECT_DOUBLE_EQ(r.beta, 1);
    EXPECT_DOUBLE_EQ(r.Nminb, 40.8);

    // A row 1500 mm long: l1 > 60·d0 gives 0.7; 500 mm gives 1.1 − l1/150/d0.
    TBoltInputs in = Ordinary(kBoltShear);
    EXPECT_DOUBLE_EQ(OrdinaryBoltCheck(Bolts({{0, 0}, {1500, 0}}), in, nullptr).beta, 0.7);
    const TOrdinaryBoltResult mid = OrdinaryBoltCheck(Bolts({{0, 0}, {500, 0}}), in, nullptr);
    EXPECT_NEAR(mid.beta, 1.1 - (520 - 21.5) / 150 / 21.5, 1e-12);
    EXPECT_DOUBLE_EQ(mid.betaY, 1);

    // No strength above GB 50017-2003 Table 3.4.1-4: Q345 bearing 385 (C) and 510 (A, B).
    struct
    {
        int grade, steel;
        double fvb, ftb, fcb;
    } cases[] = {{0, 0, 130, 170, 305}, {0, 1, 130, 170, 385}, {1, 0, 170, 170, 400},
                 {1, 1, 170, 170, 510}, {2, 1, 170, 170, 510}, {2, -1, 170, 170, 0}};
    for (const auto& c : cases) {
        const TBoltStrength s = OrdinaryBoltStrength(c.grade, c.steel);
        EXPECT_EQ(s.fvb, c.fvb) << c.grade << c.steel;
        EXPECT_EQ(s.ftb, c.ftb) << c.grade << c.steel;
        EXPECT_EQ(s.fcb, c.fcb) << c.grade << c.steel;
    }
    in.Grade = 3; // the empty entry of the list
    EXPECT_EQ(Message([&] { OrdinaryBoltCheck(Square(), in, nullptr); }), QStringLiteral("请选择普通螺栓类型！"));
    in.Grade = 0;
    in.Steel = -1; // no bearing strength: no capacity to check against
    EXPECT_FALSE(Message([&] { OrdinaryBoltCheck(Square(), in, nullptr); }).isEmpty());
}

TEST(BoltGroup, ShearOfTheGoverningBoltOverRandomLayouts)
{
    // T = 0: the direct shear only, rounded to 1 decimal.
    TBoltInputs in = Ordinary(kBoltShear);
    in.Fx = 100;
    in.Fy = -70;
    const TOrdinaryBoltResult r0 = OrdinaryBoltCheck(Square(), in, nullptr);
    EXPECT_DOUBLE_EQ(r0.Shear.NvMax, RoundToDigits(std::hypot(25.0, 17.5), 1));
    EXPECT_EQ(r0.Shear.NxT, 0);

    QRandomGenerator rng(80);
    for (int k = 0; k < 200; ++k) {
        const int n = 2 + int(rng.bounded(9));
        QList<TUserDefPoint> pts;
        QList<double> radii;
        TOLines o{TLine{}};
        for (int i = 0; i < n; ++i) {
            pts.append({rng.bounded(400.0) - 200, rng.bounded(400.0) - 200});
            radii.append(5 + rng.bounded(10.0));
            o.append(CreateCircleLine(pts.last(), radii.last()));
        }
        const double Fx = rng.bounded(400.0) - 200, Fy = rng.bounded(400.0) - 200;
        const double T = rng.bounded(2e5) - 1e5;
        // The resultant of direct and torsional shear at every bolt, the torque
        // turning counter-clockwise about the area centroid.
        double ax = 0, ay = 0, a = 0;
        for (int i = 0; i < n; ++i) {
            const double w = radii[i] * radii[i];
            ax += w * pts[i].X;
            ay += w * pts[i].Y;
            a += w;
        }
        const double cx = ax / a, cy = ay / a;
        // The polar sum is taken with the centre and the bolts to 3 decimals.
        const auto r3 = [](double v) { return std::round(v * 1000) / 1000; };
        double J = 0;
        for (const TUserDefPoint& p : pts)
            J += (r3(p.X) - r3(cx)) * (r3(p.X) - r3(cx)) + (r3(p.Y) - r3(cy)) * (r3(p.Y) - r3(cy));
        double best = 0;
        for (const TUserDefPoint& p : pts) {
            const double vx = Fx / n - T * (p.Y - cy) / J;
            const double vy = Fy / n + T * (p.X - cx) / J;
            best = std::max(best, std::sqrt(vx * vx + vy * vy));
        }
        const TBoltShear s = BoltGroupShear(GetBoltLayout(o), Fx, Fy, T, 12);
        EXPECT_NEAR(s.NvMax, best, 1e-9 * std::max(1.0, best)) << k;
        EXPECT_NEAR(std::hypot(s.Nx, s.Ny), best, 1e-9 * std::max(1.0, best)) << k;
    }

    // A single bolt cannot carry a torque.
    in.T = 10;
    EXPECT_EQ(Message([&] {
                  OrdinaryBoltCheck(Bolts({{0, 0}}), in, nullptr);
              }),
              QStringLiteral("螺栓群只有一个螺栓或螺栓全部重合，无法承受扭矩T！"));
}

TEST(BoltGroup, OrdinaryTensionCases)
{
    // Two rows 80 apart, four bolts: Σc = 4·40² = 6400, ymax 40.
    TBoltInputs in = Ordinary(kBoltTension);
    in.N = 100;
    in.M = 1000; // N/n = 25 > M·ymax/Σc = 6.25: small eccentricity
    TOrdinaryBoltResult r = OrdinaryBoltCheck(Square(), in, nullptr);
    EXPECT_EQ(r.TensionCase, 0);
    EXPECT_DOUBLE_EQ(r.NtMax, 25 + 1000 * 40 / 6400.0);
    in.M = -1000;
    EXPECT_DOUBLE_EQ(OrdinaryBoltCheck(Square(), in, nullptr).NtMax, 25 + 1000 * 40 / 6400.0);

    // Large eccentricity about the bottom row: e = 8000/100 = 80, e′ = 40 + 80 = 120,
    // M′ = 12000, Σb = 2·80² = 12800, ymax 80: N1 = 12000·80/12800 = 75.
    in.M = 8000;
    r = OrdinaryBoltCheck(Square(), in, nullptr);
    EXPECT_EQ(r.TensionCase, 1);
    EXPECT_DOUBLE_EQ(r.NtMax, 75);
    EXPECT_TRUE(
        r.Summary.contains(QStringLiteral("      【结论】：螺栓实际承受最大拉力>螺栓承载能力设计值，检算不通过")));

    // Pure moment about the bottom row: N1 = 8000·80/12800 = 50.
    in.N = 0;
    r = OrdinaryBoltCheck(Square(), in, nullptr);
    EXPECT_EQ(r.TensionCase, 3);
    EXPECT_DOUBLE_EQ(r.NtMax, 50);

    // Rows at 0, 200 and 300 under a pure moment of 10000: the group turns
    // about the row on its compressed side and the moment is taken up by
    // tensions proportional to the distances from that row. About the bottom
    // row (M > 0): 10000·300/(200² + 300²) = 23.1; about the top row (M < 0):
    // 10000·300/(300² + 100²) = 30.0.
    const TOLines rows = Bolts({{0, 0}, {0, 200}, {0, 300}});
    for (const auto& [m, nt] : {std::pair{10000.0, 23.1}, std::pair{-10000.0, 30.0}}) {
        SCOPED_TRACE(m);
        in.M = m;
        r = OrdinaryBoltCheck(rows, in, nullptr);
        EXPECT_EQ(r.TensionCase, 3);
        EXPECT_DOUBLE_EQ(r.NtMax, nt);
    }
    // Turned upside down, the group under −M carries what it carried under M.
    in.M = 10000;
    const double up = OrdinaryBoltCheck(rows, in, nullptr).NtMax;
    in.M = -10000;
    EXPECT_DOUBLE_EQ(OrdinaryBoltCheck(Bolts({{0, 0}, {0, -200}, {0, -300}}), in, nullptr).NtMax, up);
    in.M = 8000;

    // Refusals: bolts on one horizontal line with M, and a compressive N.
    EXPECT_EQ(Message([&] {
                  OrdinaryBoltCheck(Bolts({{0, 0}, {80, 0}}), in, nullptr);
              }),
              QStringLiteral("螺栓全部位于同一水平线上，无法承受弯矩M！"));
    in.N = -10;
    EXPECT_FALSE(Message([&] { OrdinaryBoltCheck(Square(), in, nullptr); }).isEmpty());
}

TEST(BoltGroup, OrdinaryCombinedReportAndSummary)
{
    // Fx 200 on four bolts: 50 per bolt; N 200: 50 per bolt.
    TBoltInputs in = Ordinary(kBoltTensionShear);
    in.N = 200;
    TYaGanEWordFm fm;
    const TOrdinaryBoltResult r = OrdinaryBoltCheck(Square(), in, &fm);
    EXPECT_DOUBLE_EQ(r.Shear.NvMax, 50);
    EXPECT_DOUBLE_EQ(r.NtMax, 50);
    EXPECT_DOUBLE_EQ(r.Ratio, RoundToDigits(std::hypot(50 / 40.8, 50 / 41.65), 2));
    // A ratio above 1 is said so in the summary.
    EXPECT_TRUE(r.Summary.contains(QStringLiteral("结论：强度条件1不满足要求，请修改设计后计算")));
    const QString text = Text(fm);
    EXPECT_TRUE(text.contains(QStringLiteral("------普通螺栓计算书------")));
    EXPECT_TRUE(text.contains(QStringLiteral("/1000=1×π×20×20/4×130/1000=40.8kN")));
    EXPECT_TRUE(text.contains(QStringLiteral(">1  不满足强度检算的第一条件！")));
    const QStringList codes = FieldCodes(fm);
    EXPECT_TRUE(codes.contains(QStringLiteral("EQ \\s(b ,v)")));
    EXPECT_TRUE(codes.contains(QStringLiteral("EQ \\f(M×y1,m×Σy\\s(2,i))")));
    EXPECT_TRUE(codes.contains(QStringLiteral("EQ \\r(,(\\f(50,40.8))\\s\\up4(2)+(\\f(50,41.65))\\s\\up4(2))")));
    // The shear type writes no tension lines.
    TYaGanEWordFm shear;
    OrdinaryBoltCheck(Square(), Ordinary(kBoltShear), &shear);
    EXPECT_FALSE(Text(shear).contains(QStringLiteral("有效面积")));
    EXPECT_TRUE(Text(shear).contains(QStringLiteral("检算不通过!")));
}

TEST(BoltGroup, FrictionCapacities)
{
    struct
    {
        int grade, steel, surface, planes, diameter;
        double P, mu, Nvb, Ntb;
    } cases[] = {
        {0, 0, 0, 1, 1, 110, 0.45, 44.55, 88}, // 8.8 M20 Q235 喷沙, one plane
        {1, 1, 1, 2, 3, 225, 0.40, 162, 180},  // 10.9 M24 Q345 喷沙后涂无机富锌漆, two planes
        {0, 1, 2, 1, 0, 70, 0.50, 31.5, 56},   // 喷沙后生赤锈 on Q345
    };
    for (const auto& c : cases) {
        TBoltInputs in = Friction(c.grade, c.steel, c.surface, c.planes, kBoltShear);
        in.DiameterText = FrictionBoltDiameters()[c.diameter];
        const TFrictionBoltResult r = FrictionBoltCheck(Square(), in, c.diameter, nullptr);
        EXPECT_DOUBLE_EQ(r.P, c.P);
        EXPECT_DOUBLE_EQ(r.mu, c.mu);
        EXPECT_NEAR(r.Nvb, c.Nvb, 1e-12);
        EXPECT_NEAR(r.Ntb, c.Ntb, 1e-12);
    }
    EXPECT_DOUBLE_EQ(GetMoCaXingGaoQiangLuoShuanKangHuaXishu(-1, 0), 0.45);
    EXPECT_DOUBLE_EQ(GetMoCaXingGaoQiangLuoShuanYuLaLi(1, -1), 100);
    // A compressive bolt force does not raise the capacity.
    EXPECT_NEAR(FrictionShearCapacity(1, 0.45, 110, -40), 44.55, 1e-12);
    TBoltInputs none = Friction(0, 0, 0, 1, kBoltShear);
    none.Grade = -1;
    EXPECT_EQ(Message([&] { FrictionBoltCheck(Square(), none, 1, nullptr); }),
              QStringLiteral("请选择摩擦型高强螺栓类型！"));
}

TEST(BoltGroup, FrictionTensionAndShear)
{
    // N 160 on four bolts: Nt 40, Nvb2 = 0.9·1·0.45·(110 − 50) = 24.3; Fx 120: 30 per bolt.
    TBoltInputs in = Friction(0, 0, 0, 1, kBoltTensionShear);
    in.DiameterText = QStringLiteral("M20");
    in.Fx = 120;
    in.N = 160;
    TYaGanEWordFm fm;
    const TFrictionBoltResult r = FrictionBoltCheck(Square(), in, 1, &fm);
    EXPECT_DOUBLE_EQ(r.Nt, 40);
    EXPECT_DOUBLE_EQ(r.Nvb2, 24.3);
    EXPECT_DOUBLE_EQ(r.Shear.NvMax, 30);
    // The summary checks the capacity the report checks.
    EXPECT_TRUE(r.Summary.contains(QStringLiteral("结论：螺栓承压剪力>螺栓承载能力设计值，检算不通过")));
    const QString text = Text(fm);
    EXPECT_TRUE(text.contains(QStringLiteral("=0.9×1×0.45×(110-1.25×40)=24.3kN;")));
    EXPECT_TRUE(text.contains(QStringLiteral("不满足强度检算的第一条件！")));
    EXPECT_TRUE(text.contains(QStringLiteral("满足强度检算的第二条件！")));

    // The tension type with M = 0: Nt = N/n and no bending conclusion.
    in.Type = kBoltTension;
    const TFrictionBoltResult t = FrictionBoltCheck(Square(), in, 1, nullptr);
    EXPECT_DOUBLE_EQ(t.Nt, 40);
    EXPECT_FALSE(t.Summary.contains(QStringLiteral("结论：螺栓抗弯计算系按小偏心方法计算")));
    EXPECT_TRUE(t.Summary.contains(QStringLiteral("      螺栓实际承受最大拉力<=螺栓承载能力设计值，检算通过")));
}

TEST(BoltGroup, ReportOpensInLibreOffice)
{
    QTemporaryDir dir;
    QStringList opened;
    SetExportFolder(dir.path());
    SetDefaultProgramOpener([&](const QString& f) {
        opened << f;
        return true;
    });
    TBoltInputs in = Ordinary(kBoltTensionShear);
    in.N = 40;
    in.T = 2000;
    TYaGanEWordFm fm;
    OrdinaryBoltCheck(Square(), in, &fm);
    ShowWordDocument(fm.WordApplication1);
    SetDefaultProgramOpener({});
    SetExportFolder(QString());
    ASSERT_EQ(opened.size(), 1);
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString fodt = ConvertWithLibreOffice(opened[0], QStringLiteral("fodt"), dir.path());
    ASSERT_FALSE(fodt.isEmpty());
    QFile f(fodt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("螺栓抗剪承载力:")));
    EXPECT_TRUE(xml.contains(QStringLiteral("满足强度检算的第二条件！")));
}
