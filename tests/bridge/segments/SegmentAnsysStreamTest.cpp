// The APDL stream of a girder model written from raw data lines composed in
// the tests: keypoint numbering of blocks and piers, the pier solids in the
// stream's axes, plates under loads and supports, tendons with their own
// area and initial strain, and self weight.
#include "PrintQString.h"
#include "segments/SegmentAnsysStream.h"

#include "records/CalcWarnings.h"
#include "records/TarvolaError.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

QString Num(double v) { return QString::number(v, 'g', 15); }

QString LeftBlock(int s, int b, const QList<std::array<double, 3>>& c, const QString& side = QStringLiteral("l"))
{
    QString t =
        QStringLiteral("ansys%1Block.LineStr:=segXh=%2blockXh=%3").arg(side == u"l" ? u"L" : u"R").arg(s).arg(b);
    for (int i = 0; i < c.size(); ++i)
        for (int a = 0; a < 3; ++a)
            t += QStringLiteral("%1pt%2%3=").arg(side).arg(i + 1).arg(QChar(u"xyz"[a])) + Num(c[i][a]);
    return t;
}

QString RightBlock(int s, int b, const QList<std::array<double, 3>>& c)
{
    return LeftBlock(s, b, c, QStringLiteral("r"));
}

// Corners of a block face at x: across ±3, from the top (z 0) to 2 below.
QList<std::array<double, 3>> Face(double x) { return {{x, 3, 0}, {x, -3, 0}, {x, -3, -2}, {x, 3, -2}}; }

// The keypoint lines "k,N,X,Y,Z" of the stream as number → (X, Y, Z).
QMap<QString, std::array<double, 3>> Keypoints(const QStringList& s)
{
    QMap<QString, std::array<double, 3>> k;
    for (const QString& l : s) {
        const QStringList f = l.split(u',');
        if (f.size() == 5 && f[0] == u"k" && !f[1].isEmpty())
            k[f[1]] = {f[2].toDouble(), f[3].toDouble(), f[4].toDouble()};
    }
    return k;
}

qsizetype Count(const QStringList& s, const QString& prefix)
{
    return std::count_if(s.begin(), s.end(), [&](const QString& l) { return l.startsWith(prefix); });
}

double NumberAfter(const QStringList& s, const QString& prefix)
{
    for (const QString& l : s)
        if (l.startsWith(prefix))
            return l.mid(prefix.size()).section(u' ', 0, 0).toDouble();
    return NAN;
}

// A tendon's record line as the extraction writes it after the point lines.
QString TendonRecord(double sigma, int psbClass = 3)
{
    return QStringLiteral("yylSgbLineStr:=<T1>psbClass=%1gN=2gshuN=19gshD=9kzhiYingLi=%2").arg(psbClass).arg(sigma);
}

} // namespace

TEST(SegmentAnsysStream, EmptyWindowGivesTheFixedLines)
{
    const QStringList s = CreateBridgeAnsysStream({}, 0);
    ASSERT_EQ(s.size(), 32);
    EXPECT_EQ(s[0], u"!1.前处理");
    EXPECT_EQ(s[8], u"MP,DENS,1,26     !定义混凝土容重26kN/m3");
    EXPECT_EQ(s[18], u"!创建实体");
    EXPECT_EQ(s[22], u"esize,1      !定义网个格划分大小");
    EXPECT_EQ(s[27], u"cm,liangti,volu         !定义梁体组件");
    // 26 kN/m³ as weight density under a unit acceleration (not 26 × 9.8).
    EXPECT_EQ(s.mid(28), (QStringList{u"acel,,,1"_qs, u"allsel"_qs, u"!/solu"_qs, u"!solve"_qs}));
    // Lines of blanks count, but hold no tag.
    EXPECT_EQ(CreateBridgeAnsysStream({QString(), u"   "_qs}, 0).size(), 32);
}

TEST(SegmentAnsysStream, BlockKeypointNumbers)
{
    const struct
    {
        int s, b;
        const char16_t *left, *right;
    } cases[] = {{1, 9, u"10091", u"20091"},   {1, 10, u"10101", u"20101"},  {1, 99, u"10991", u"20991"},
                 {1, 100, u"11001", u"21001"}, {1, 999, u"19991", u"29991"}, {3, 2, u"50021", u"60021"},
                 {10, 1, u"190011", u"200011"}};
    for (const auto& c : cases) {
        const QStringList s = CreateBridgeAnsysStream({LeftBlock(c.s, c.b, Face(0)), RightBlock(c.s, c.b, Face(4))}, 0);
        const auto k = Keypoints(s);
        const QString l = QString::fromUtf16(c.left), r = QString::fromUtf16(c.right);
        ASSERT_TRUE(k.contains(l)) << l.toStdString();
        ASSERT_TRUE(k.contains(r)) << r.toStdString();
        EXPECT_EQ(k[l][0], 0);
        EXPECT_EQ(k[r][0], 4);
        const QString lb = l.chopped(1), rb = r.chopped(1);
        const QString volume = QStringLiteral("v,%11,%12,%13,%14,%21,%22,%23,%24       !生成节段上的一个小体")
                                   .replace(u"%1"_qs, lb)
                                   .replace(u"%2"_qs, rb);
        EXPECT_EQ(Count(s, volume), 1) << volume.toStdString();
    }
    // Four-digit block texts would collide with the numbers of other faces.
    EXPECT_THROW(CreateBridgeAnsysStream({LeftBlock(1, 1000, Face(0))}, 0), TarvolaError);
}

TEST(SegmentAnsysStream, UnpairedBlockLines)
{
    const QStringList lone = CreateBridgeAnsysStream({LeftBlock(2, 1, Face(0))}, 0);
    EXPECT_EQ(Keypoints(lone).size(), 4);
    EXPECT_EQ(Count(lone, u"v,"_qs), 0);
    const QStringList right = CreateBridgeAnsysStream({RightBlock(2, 1, Face(4))}, 0);
    EXPECT_EQ(Count(right, u"v,30011,30012,30013,30014,40011"_qs), 1);
}

// A support line led by a long property text: its coordinates stand beyond
// the 255th character and are still read.
TEST(SegmentAnsysStream, LinesAreReadTo711Characters)
{
    const QString keys = QStringLiteral("TYP=0d1=1d2=1d3=1") + QStringLiteral("name=0").repeated(50);
    const QString line = QStringLiteral("ansysYueShu.LineStr:=") + keys + QStringLiteral("lptx=12.5lpty=-3lptz=0.75");
    ASSERT_GT(line.indexOf(u"lptx="_qs), 255);
    ASSERT_LT(line.size(), 711);
    const QStringList s = CreateBridgeAnsysStream({line}, 0);
    EXPECT_EQ(Count(s, u"cyl4,12.5,0.75,0.5"_qs), 1);
    EXPECT_EQ(Count(s, u"WPOFFS,,,-3"_qs), 1);
    EXPECT_EQ(Count(s, u"da,all,u"_qs), 3);
}

namespace {

QString Pier(int typ, double dt1, double dt2, const QString& extra = QString())
{
    return QStringLiteral("ansysPier.LineStr:=dyh=22TYP=%1DT1=%2DT2=%3DW1=2DW2=3DH1=4DH2=5")
               .arg(typ)
               .arg(dt1)
               .arg(dt2) +
           extra + QStringLiteral("pt1x=10pt2x=10pt1y=0pt2y=-20");
}

} // namespace

// Rectangular piers: corners from the section sizes, upper face (43...) at
// the pier top, lower face (44...) at its foot; along the bridge X, across Y.
TEST(SegmentAnsysStream, RectangularPierSolids)
{
    const QStringList hollow = CreateBridgeAnsysStream({Pier(1, 0.5, 0.6)}, 0);
    const auto k = Keypoints(hollow);
    ASSERT_EQ(k.size(), 16);
    // Upper face: DW1 2 along, DH1 4 across, wall 0.5.
    const std::array<double, 3> want[] = {{11, 2, 0},     {9, 2, 0},     {9, -2, 0},     {11, -2, 0},
                                          {10.5, 1.5, 0}, {9.5, 1.5, 0}, {9.5, -1.5, 0}, {10.5, -1.5, 0}};
    for (int c = 0; c < 8; ++c)
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(k[QStringLiteral("43000%1").arg(c + 1)][a], want[c][a], 1e-12) << c << a;
    // Lower face corner 7: −DH2/2 + DT2 across, px − DW2/2 + DT2 along.
    EXPECT_NEAR(k[u"440007"_qs][0], 10 - 1.5 + 0.6, 1e-12);
    EXPECT_NEAR(k[u"440007"_qs][1], -2.5 + 0.6, 1e-12);
    EXPECT_NEAR(k[u"440007"_qs][2], -20, 1e-12);
    EXPECT_EQ(Count(hollow, u"v,430001,430002,430006,430005,440001,440002,440006,440005"_qs), 1);
    EXPECT_EQ(Count(hollow, u"v,"_qs), 4);

    for (const QString& solid : {Pier(2, 0.5, 0), Pier(1, 0, 0)}) {
        const QStringList s = CreateBridgeAnsysStream({solid}, 0);
        EXPECT_EQ(Keypoints(s).size(), 8);
        EXPECT_EQ(Count(s, u"v,430001,430002,430003,430004,440001,440002,440003,440004"_qs), 1);
    }
    // Walls on one face only, or a negative wall: no solid, and a warning.
    for (const QString& bad : {Pier(1, 0.5, 0), Pier(0, -0.2, -0.2), Pier(5, 0, 0)}) {
        TCalcWarnings warnings;
        const QStringList s = CreateBridgeAnsysStream({bad}, 0);
        EXPECT_EQ(Keypoints(s).size(), 0);
        EXPECT_EQ(warnings.Texts().size(), 1);
    }
}

// Round-ended piers: 20 points per half circle from 0 to π, centres DH apart
// across the pier.
TEST(SegmentAnsysStream, RoundEndedPierSolids)
{
    const QStringList solid = CreateBridgeAnsysStream({Pier(0, 0, 0)}, 0);
    auto k = Keypoints(solid);
    ASSERT_EQ(k.size(), 80);
    EXPECT_EQ(Count(solid, u"v,"_qs), 19);
    const double r = 1; // DW1 / 2
    for (int i : {0, 7, 19}) {
        const double t = i * std::numbers::pi / 19;
        const auto& right = k[QStringLiteral("4300%1").arg(i + 10)];
        const auto& left = k[QStringLiteral("4300%1").arg(i + 30)];
        EXPECT_NEAR(right[0], 10 + r * std::cos(t), 1e-12);
        EXPECT_NEAR(right[1], 2 + r * std::sin(t), 1e-12);
        EXPECT_NEAR(left[1], -2 - r * std::sin(t), 1e-12);
    }
    // The last point closes the half circle exactly on the diameter.
    EXPECT_EQ(k[u"430029"_qs][1], 2);
    EXPECT_EQ(k[u"430029"_qs][0], 9);
    EXPECT_EQ(Count(solid, u"v,430018,430019,430039,430038,440018,440019,440039,440038"_qs), 1);

    const QStringList hollow = CreateBridgeAnsysStream({Pier(0, 0.3, 0.3)}, 0);
    k = Keypoints(hollow);
    ASSERT_EQ(k.size(), 160);
    EXPECT_NEAR(k[u"440060"_qs][1], 2.5 + (1.5 - 0.3) * std::sin(10 * std::numbers::pi / 19), 1e-12);
    EXPECT_EQ(Count(hollow, u"v,"_qs), 2 * 19 + 2);
    EXPECT_EQ(Count(hollow, u"v,430029,430069,430089,430049,440029,440069,440089,440049"_qs), 1);

    // DH 0: a circular pier, both halves about one centre.
    const QString circle = QStringLiteral("ansysPier.LineStr:=dyh=1TYP=0DW1=2DW2=2pt1x=0pt2x=0pt1y=0pt2y=-5");
    k = Keypoints(CreateBridgeAnsysStream({circle}, 0));
    EXPECT_NEAR(k[u"10019"_qs][1], std::sin(9 * std::numbers::pi / 19), 1e-12);
    EXPECT_EQ(k[u"10039"_qs][1], -k[u"10019"_qs][1]);
    EXPECT_EQ(k[u"10039"_qs][0], k[u"10019"_qs][0]);
    // The pier's own keys come first and win.
    k = Keypoints(CreateBridgeAnsysStream({Pier(2, 0, 0, u"pt1x=30"_qs)}, 0));
    EXPECT_NEAR(k[u"430001"_qs][0], 31, 1e-12);
}

// One girder block over one pier, a load on the deck and a support under the
// pier foot, all in one frame: X along, Y across, Z up, Z 0 at the deck; the
// girder top is at drawing Y 50.
TEST(SegmentAnsysStream, OnePierModelSharesTheAxes)
{
    const double deck = 50;
    const QStringList raw = {
        LeftBlock(1, 1, Face(8)),
        RightBlock(1, 1, Face(12)),
        QStringLiteral("ansysPier.LineStr:=dyh=2TYP=2DW1=2DW2=2DH1=3DH2=3pt1x=10pt2x=10pt1y=50pt2y=30"),
        QStringLiteral("ansysLoad.LineStr:=TYP=1p3=-600jdLoadXh=1lptx=10lpty=56lptz=0"),
        QStringLiteral("ansysYueShu.LineStr:=TYP=0d1=1d2=1d3=1jdSupXh=1lptx=10lpty=30lptz=0"),
    };
    const QStringList s = CreateBridgeAnsysStream(raw, deck);
    const auto k = Keypoints(s);
    // The pier's top face lies in the deck plane, within the block's length
    // and centred across it like the block; its foot 20 lower.
    for (int c = 1; c <= 4; ++c) {
        const auto& top = k[QStringLiteral("3000%1").arg(c)];
        EXPECT_EQ(top[2], k[u"10011"_qs][2]);
        EXPECT_GE(top[0], 8);
        EXPECT_LE(top[0], 12);
        EXPECT_LE(std::abs(top[1]), 3);
        EXPECT_EQ(k[QStringLiteral("4000%1").arg(c)][2], -20);
    }
    EXPECT_EQ(k[u"30001"_qs][1] + k[u"30003"_qs][1], k[u"10011"_qs][1] + k[u"10012"_qs][1]);
    // The load plate on the deck at the load's station; a downward load is a
    // positive pressure of 600 / (π·0.25) on its upward face.
    EXPECT_EQ(Count(s, u"cyl4,10,0,0.5    "_qs), 1);
    EXPECT_NEAR(NumberAfter(s, u"sfa,all,1,pres,"_qs), 600 / (std::numbers::pi * 0.25), 1e-9);
    // The support plate in the plane of the pier foot, the working plane put
    // back after it.
    const qsizetype w = s.indexOf(u"WPOFFS,,,-20"_qs);
    ASSERT_GE(w, 0);
    EXPECT_EQ(s[w + 1], u"cyl4,10,0,0.5");
    EXPECT_EQ(s[w + 2], u"WPOFFS,,,20");
    // Weight acts down Z.
    EXPECT_EQ(Count(s, u"acel,,,1"_qs), 1);
}

TEST(SegmentAnsysStream, SurfaceLoadPlates)
{
    auto corner = [](int n, int j, double x, double y) {
        return QStringLiteral("ansysMLoad.LineStr:=TYP=1Mian=1p3=-4mLoadXh=%1area=2jdXh=%2lptx=%3lpty=%4lptz=0")
            .arg(n)
            .arg(j)
            .arg(x)
            .arg(y);
    };
    // Drawn clockwise (seen from above): taken the other way round.
    const QStringList cw = CreateBridgeAnsysStream(
        {corner(1, 1, 10, 0), corner(1, 2, 12, 0), corner(1, 3, 12, -1), corner(1, 4, 10, -1)}, 0);
    EXPECT_EQ(Count(cw, u"numoff,kp,4"_qs), 1);
    EXPECT_EQ(Count(cw, u"k,3,12,-1,0"_qs), 1);
    EXPECT_EQ(Count(cw, u"a,1,4,3,2"_qs), 1);
    EXPECT_EQ(NumberAfter(cw, u"sfa,all,1,pres,"_qs), 2); // 4 kN down over 2 m²
    const QStringList ccw = CreateBridgeAnsysStream(
        {corner(1, 1, 10, -1), corner(1, 2, 12, -1), corner(1, 3, 12, 0), corner(1, 4, 10, 0)}, 0);
    EXPECT_EQ(Count(ccw, u"a,1,2,3,4"_qs), 1);
    // Three corners write their keypoints only; a fifth corner and a load
    // without number write nothing.
    const QStringList three = CreateBridgeAnsysStream(
        {corner(1, 1, 0, 0), corner(1, 2, 1, 0), corner(1, 3, 1, 1), corner(1, 5, 0, 1), corner(0, 1, 5, 5)}, 0);
    EXPECT_EQ(three.size(), 32 + 1 + 3);
}

TEST(SegmentAnsysStream, TendonsWithTheirAreaAndInitialStrain)
{
    const QStringList raw = {
        u"NAME=1,area=0.00532psbJdXh=1ptx=0,pty=0ptz=-0.5"_qs,
        u"NAME=1,area=0.00532psbJdXh=2ptx=5,pty=0ptz=-1"_qs,
        u"NAME=1,area=0.00532psbJdXh=3ptx=10,pty=0ptz=-0.5END=1"_qs,
        u"NAME=2,area=0.0028psbJdXh=1ptx=3,pty=1ptz=-0.2END=1"_qs,
        TendonRecord(1395),
        TendonRecord(1200, 4),
    };
    const QStringList s = CreateBridgeAnsysStream(raw, 0);
    EXPECT_EQ(Count(s, u"numoff,kp,1"_qs), 4);
    EXPECT_EQ(Count(s, u"k,,5,0,-1"_qs), 1);
    EXPECT_EQ(Count(s, u"*do,i,1,2"_qs), 1);
    EXPECT_EQ(Count(s, u"*do,i,1,0"_qs), 1); // a tendon of one point
    // σcon / Ep of strands (1.95E5 MPa), each tendon in its own set.
    const qsizetype r1 = s.indexOf(QRegularExpression(u"r,4,.*"_qs));
    ASSERT_GE(r1, 0);
    const QStringList f1 = s[r1].split(u',');
    EXPECT_EQ(f1[2].toDouble(), 0.00532);
    EXPECT_NEAR(f1[3].toDouble(), 1395.0 / 195000, 1e-15);
    EXPECT_EQ(s[r1 + 1], u"latt,2,4,2");
    const qsizetype r2 = s.indexOf(QRegularExpression(u"r,5,.*"_qs));
    ASSERT_GE(r2, 0);
    EXPECT_NEAR(s[r2].split(u',')[3].toDouble(), 1200.0 / 195000, 1e-15);
    EXPECT_EQ(s[r2 + 1], u"latt,2,5,2");
    EXPECT_EQ(s.filter(u"r,2,"_qs).size(), 0);

    // A tendon without its record, or without area, stops the stream.
    EXPECT_THROW(CreateBridgeAnsysStream(raw.mid(0, 5), 0), TarvolaError);
    EXPECT_THROW(CreateBridgeAnsysStream({u"NAME=1psbJdXh=1ptx=0,pty=0ptz=0END=1"_qs, TendonRecord(1395)}, 0),
                 TarvolaError);
}
