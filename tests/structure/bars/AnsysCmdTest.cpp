// The ANSYS stream of a plane bar model: exact texts of small models in the
// axis and the section model, keypoint numbering of supports and loads, the
// section mesh blocks of large and holed regions.
#include "bars/AnsysCmdP.h"
#include "bars/StreamText.h"

#include "FrameFixture.h"

#include "BarsTestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <numbers>

using namespace frametest;
using namespace barstest;

namespace {

TLine Beam(int k, int i, P a, int j, P b, int code)
{
    TLine l = Ele(k, i, a, j, b, Section{}, code);
    SetLineValue(l, QStringLiteral("u="), 0.3);
    SetLineValue(l, QStringLiteral("r="), 78.5);
    SetLineValue(l, QStringLiteral("B="), 0.2);
    SetLineValue(l, QStringLiteral("H="), 0.3);
    return l;
}

TOLinesSet Set(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s.append(o);
    return s;
}

const QStringList kHead{QStringLiteral("FINISH   !退出PREP7处理器"), QStringLiteral("/CLEAR     !清除当前数据"),
                        QStringLiteral("/Prep7    !进入prep7处理器")};
const QStringList kTypes{QStringLiteral("*DO,I,1,5,1     !连续定义5个单元类型参考号，单元类型为BEAM44"),
                         QStringLiteral("   ET,I,BEAM44"),
                         QStringLiteral("*ENDDO"),
                         QStringLiteral("ET,6,Link8    !定义第6个单元类型参考号，单元类型为Link8"),
                         QStringLiteral("KEYOPT,3,7,1    !定义单元左端绕Z轴角位移自由度释放类型号为3"),
                         QStringLiteral("KEYOPT,5,8,1   !定义单元右端绕Z轴角位移自由度释放类型号为5"),
                         QStringLiteral("MP,EX,1,206000000        !定义弹性模量"),
                         QStringLiteral("MP,prxy,1,0.3      !定义泊松比"),
                         QStringLiteral("MP,DENS,1,78.5       !定义单元容重")};
const QString kSel = QStringLiteral("LSEL,none      !默认选前一线段");
const QString kBeamAttr = QStringLiteral("     !设置上面连接线的单元属性：包括材料属性、实常数及BEAM44单元类型");
const QString kLinkAttr = QStringLiteral("      !设置上面连接线的单元属性：包括材料属性、实常数及LINK8单元类型");
const QStringList kMesh{QStringLiteral("!==========划分网格=========="), QStringLiteral("LSEL,ALL      !选择所有线段"),
                        QStringLiteral("LESIZE,ALL,,,1     !网格划分定义：一条线段一个单元"),
                        QStringLiteral("LMESH,ALL      !所有线段进行网格划分，形成单元")};
const QStringList kPost{QStringLiteral("SOLVE                  !结构力学求解计算"),
                        QStringLiteral("/POST1                 !进入后处理器"),
                        QStringLiteral("PLDISP,1               !显示变形"),
                        QStringLiteral("ETABLE,FXI,SMISC,1     !定义单元左端轴力表"),
                        QStringLiteral("ETABLE,FXJ,SMISC,7     !定义单元右端轴力表"),
                        QStringLiteral("ETABLE,FYI,SMISC,2     !定义单元左端Y向剪力表"),
                        QStringLiteral("ETABLE,FYJ,SMISC,8     !定义单元右端Y向剪力表"),
                        QStringLiteral("ETABLE,FZI,SMISC,3     !定义单元左端Z向剪力表"),
                        QStringLiteral("ETABLE,FZJ,SMISC,9     !定义单元右端Z向剪力表"),
                        QStringLiteral("ETABLE,MXI,SMISC,4     !定义单元左端绕X轴钮矩表"),
                        QStringLiteral("ETABLE,MXJ,SMISC,10    !定义单元右端绕X轴钮矩表"),
                        QStringLiteral("ETABLE,MYI,SMISC,5     !定义单元左端绕Y轴弯矩表"),
                        QStringLiteral("ETABLE,MYJ,SMISC,11    !定义单元右端绕Y轴弯矩表"),
                        QStringLiteral("ETABLE,MZI,SMISC,6     !定义单元左端绕Z轴弯矩表"),
                        QStringLiteral("ETABLE,MZJ,SMISC,12    !定义单元右端绕Z轴弯矩表"),
                        QStringLiteral("ETABLE,SMINI,NMISC,2"),
                        QStringLiteral("ETABLE,SMINJ,NMISC,4"),
                        QStringLiteral("PLLS,FXI,FXJ           !显示轴力"),
                        QStringLiteral("PLLS,FYI,FYJ           !显示剪力  "),
                        QStringLiteral("PLLS,MXI,MXJ           !显示扭矩"),
                        QStringLiteral("PLLS,MYI,MYJ           !显示绕Y轴的弯矩"),
                        QStringLiteral("PLLS,SMINI,SMINJ"),
                        QStringLiteral("PLLS,MZI,MZJ           !显示单元绕Z轴的弯矩")};

// A beam of two elements on a pin, with a post truss; supports of types 2,
// 4 (writes nothing, keeps its number) and 9 (sliding: its keypoint on the
// joint, not half a support length away).
TAnsysPlaneModel Portal()
{
    TAnsysPlaneModel m;
    TLine e2 = Beam(2, 2, {2, 0}, 3, {4, 0}, 4);
    SetLineValue(e2, QStringLiteral("ix="), 2e-4);
    m.eleOlines = Obj({Beam(1, 1, {0, 0}, 2, {2, 0}, 2), e2, Beam(3, 3, {4, 0}, 4, {4, -2}, 1)});
    TLine sliding = Line({4, -2}, {4, -2.4}, kSupportKind);
    SetLineValue(sliding, QStringLiteral("supportType="), 9);
    m.supOlines = Obj({Support({0, 0}, 2), Support({2, 0}, 4), sliding});
    m.LoadOlinesSet = Set({Force({2, 0}, 10, -kPi / 2), Force({4, 0}, 0.005, -kPi / 2), Moment({0, 0}, 5, kEleLoadKind),
                           Force({1, 0.5}, 3, 0)});
    m.disLoadOlinesSet = Set({Uniform({0, 0}, {2, 0}, 4)});
    return m;
}

} // namespace

TEST(AnsysPlaneStream, AxisModelIsTheExactText)
{
    TAnsysPlaneModel m = Portal();
    m.selfWeight = true;
    QStringList want{QStringLiteral("       !平面杆件结构静力分析"), QString(16, u' '),
                     QStringLiteral("!==========前处理==========")};
    want << kHead << QStringLiteral("!创建线，赋予线属性") << kTypes;
    want << QStringLiteral("K,1,0,0        !定义关键点") << QStringLiteral("K,2,2,0        !定义关键点")
         << QStringLiteral("K,3,4,0        !定义关键点") << QStringLiteral("K,4,4,-2        !定义关键点");
    want << QStringLiteral("R,1,0.01,0.0001,0.0001,0.1,0.15      !定义实常数") << kSel
         << QStringLiteral("L,1,2          !连接两关键点为直线") << QStringLiteral("LATT,1,1,1") + kBeamAttr
         << QStringLiteral("R,2,0.01,0.0001,0.0002,0.1,0.15      !定义实常数") << kSel
         << QStringLiteral("L,2,3          !连接两关键点为直线") << QStringLiteral("LATT,1,2,1") + kBeamAttr
         << QStringLiteral("R,3,0.01      !定义实常数") << kSel << QStringLiteral("L,3,4          !连接两关键点为直线")
         << QStringLiteral("LATT,1,3,6") + kLinkAttr;
    want << kMesh << QStringLiteral("!==========定义约束==========") << QStringLiteral("K,5,0,0     !定义关键点")
         << QStringLiteral("DK,5,UX,,,,UY,UZ      !这是一个固定铰支座，节点的X、Y、Z三个方向的线位移被约束")
         << QStringLiteral("K,7,4,-2     !定义关键点")
         << QStringLiteral("DK,7,UY,,,,RotZ   !这是个水平滑动支座，Y向线位移和绕Z轴的角位移被约束");
    // Loads: keypoints 8 to 11 by the load's place in the set; the tiny force
    // writes its keypoint only, the arrow touching no element is left out.
    want << QStringLiteral("!==========定义荷载==========") << QStringLiteral("K,8,2,0     !定义关键点")
         << QStringLiteral("FK,8,FY,-10    !节点在Y方向的节点力") << QStringLiteral("K,9,4,0     !定义关键点")
         << QStringLiteral("K,10,0,0     !定义关键点")
         << QStringLiteral("FK,10,MZ,5    !节点绕Z方向的节点力矩,逆时针转为正")
         << QStringLiteral("SFBEAM,1,2,PRES,4,4     !施加单元Y向线荷载");
    want << QStringLiteral("NUMMRG,KP,0.005    !对所有关键点进行合并  ") << QStringLiteral("!以下为释放自由度      ")
         << QStringLiteral("EMODIF,2,TYPE,3       !对给定单元号2按第4类型进行自由度释放")
         << QStringLiteral("ALLSEL,ALL             !选择全部实体")
         << QStringLiteral("/SOLU                  !进入solu求解器")
         << QStringLiteral("ACEL,,1               !计算结构自重") << kPost;
    const QStringList got = GetAnsysAPDLText(m);
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
        ASSERT_EQ(got[i], want[i]) << "line " << i;
    EXPECT_EQ(got.size(), want.size());
}

TEST(AnsysPlaneStream, SwitchesLeaveOutLoadsAndSelfWeight)
{
    TAnsysPlaneModel m = Portal();
    m.loads = false;
    m.selfWeight = false;
    const QStringList t = GetAnsysAPDLText(m);
    EXPECT_FALSE(t.contains(QStringLiteral("!==========定义荷载==========")));
    EXPECT_TRUE(t.filter(QStringLiteral("FK,")).isEmpty());
    EXPECT_TRUE(t.filter(QStringLiteral("SFBEAM")).isEmpty());
    EXPECT_FALSE(t.contains(QStringLiteral("ACEL,,1               !计算结构自重")));
    EXPECT_EQ(t.indexOf(QStringLiteral("NUMMRG,KP,0.005    !对所有关键点进行合并  ")),
              t.indexOf(QStringLiteral("DK,7,UY,,,,RotZ   !这是个水平滑动支座，Y向线位移和绕Z轴的角位移被约束")) + 1);
}

TEST(AnsysPlaneStream, ConcentratedLoadInsideAnElementIsRefusedNotLost)
{
    TAnsysPlaneModel m = Portal();
    m.LoadOlinesSet.append(Force({1, 0}, 7, -kPi / 2, kEleLoadKind));
    EXPECT_EQ(ErrorOf([&] { GetAnsysAPDLText(m); }),
              QStringLiteral("集中荷载P=7作用在X=1;Y=0处，不在单元节点上，请在该处分割单元后再生成ANSYS命令流！"));
    TAnsysPlaneModel empty;
    EXPECT_FALSE(ErrorOf([&] { GetAnsysAPDLText(empty); }).isEmpty());
}

TEST(AnsysPlaneStream, SectionModelMeshesEachSectionAndOrientsTheBeams)
{
    TAnsysPlaneModel m = Portal();
    for (qsizetype k = 1; k < m.eleOlines.size(); ++k) {
        SetLineValue(m.eleOlines[k], QStringLiteral("xgLx="), 502);
        SetLineValue(m.eleOlines[k], QStringLiteral("W1="), 0.2);
        SetLineValue(m.eleOlines[k], QStringLiteral("H1="), k == 3 ? 0.2 : 0.3);
    }
    m.sectionModel = true;
    m.loads = false;
    const QStringList t = GetAnsysAPDLText(m);
    ASSERT_EQ(m.AllSecOlinesSet.size(), 3);
    EXPECT_EQ(Key(m.eleOlines[1], "SecID="), 1);
    EXPECT_EQ(Key(m.eleOlines[2], "SecID="), 1);
    EXPECT_EQ(Key(m.eleOlines[3], "SecID="), 2);
    // Section 1: the 0.2 × 0.3 rectangle hanging from its top middle.
    const qsizetype at = t.indexOf(QStringLiteral("/Prep7    !进入prep7处理器"));
    QStringList corners;
    for (const QString& k : t.mid(at + 1, 4)) {
        EXPECT_TRUE(k.endsWith(QStringLiteral("        !定义关键点")));
        corners << k.section(u',', 2, 3).section(u' ', 0, 0);
    }
    corners.sort();
    EXPECT_EQ(corners, (QStringList{QStringLiteral("-0.1,-0.3"), QStringLiteral("-0.1,0"), QStringLiteral("0.1,-0.3"),
                                    QStringLiteral("0.1,0")}));
    EXPECT_EQ(
        t.mid(at + 5, 5),
        (QStringList{QStringLiteral("A,1,2,3,4     !第1面域"), QStringLiteral("ET,1,PLANE82        !PLANE82面域定义"),
                     QStringLiteral("ESIZE,0.2        !网分数据定义"), QStringLiteral("AMESH,ALL        !网格划分"),
                     QStringLiteral("SECWRITE,MYSEC1        !写入截面名称")}));
    EXPECT_TRUE(t.contains(QStringLiteral("SECWRITE,MYSEC2        !写入截面名称")));
    EXPECT_FALSE(t.contains(QStringLiteral("!创建线，赋予线属性")));
    // Beams read their section; the horizontal ones are oriented one unit
    // up (keypoints after the 4 nodes), the truss keeps its real constant.
    const qsizetype e1 = t.indexOf(QStringLiteral("SECTYPE,1,BEAM,MESH"));
    ASSERT_GE(e1, 0);
    EXPECT_EQ(t.mid(e1, 7),
              (QStringList{QStringLiteral("SECTYPE,1,BEAM,MESH"), QStringLiteral("SECREAD,MYSEC1,,,MESH"), kSel,
                           QStringLiteral("L,1,2          !连接两关键点为直线"), QStringLiteral("k,5,0,1,0"),
                           QStringLiteral("k,6,2,1,0"), QStringLiteral("LATT,1,,1,,5,6,1") + kBeamAttr}));
    EXPECT_TRUE(t.contains(QStringLiteral("k,7,2,1,0")));
    EXPECT_TRUE(t.contains(QStringLiteral("LATT,1,,1,,7,8,1") + kBeamAttr));
    EXPECT_TRUE(t.contains(QStringLiteral("R,3,0.01      !定义实常数")));
    // Supports are numbered after the orientation keypoints.
    EXPECT_TRUE(t.contains(QStringLiteral("K,9,0,0     !定义关键点")));

    // The axis model ignores the sections.
    m.sectionModel = false;
    EXPECT_TRUE(GetAnsysAPDLText(m).contains(QStringLiteral("!创建线，赋予线属性")));
}

TEST(AnsysPlaneStream, VerticalBeamIsOrientedSideways)
{
    TAnsysPlaneModel m;
    TLine post = Beam(1, 1, {0, 0}, 2, {0, 3}, 2);
    SetLineValue(post, QStringLiteral("xgLx="), 500);
    SetLineValue(post, QStringLiteral("W1="), 0.3);
    m.eleOlines = Obj({post});
    m.sectionModel = true;
    const QStringList t = GetAnsysAPDLText(m);
    // Along Y in space (same X, same Z): one unit in +X.
    EXPECT_TRUE(t.contains(QStringLiteral("k,3,1,0,0")));
    EXPECT_TRUE(t.contains(QStringLiteral("k,4,1,3,0")));
}

// An "SV=" move along the beam, or none, would put the orientation keypoint
// on the beam's line: the beam then takes the rule of "SV=" 0.
TEST(AnsysPlaneStream, OrientationKeypointNeverLiesOnTheBeamsLine)
{
    struct Case
    {
        TUserDefPoint to;
        int sv;
        QString k3, k4;
    };
    const Case cases[] = {
        {{0, 3}, 1, QStringLiteral("k,3,1,0,0"), QStringLiteral("k,4,1,3,0")}, // up the post: sideways
        {{4, 0}, 2, QStringLiteral("k,3,0,1,0"), QStringLiteral("k,4,4,1,0")}, // along the beam: up
        {{4, 0}, 7, QStringLiteral("k,3,0,1,0"), QStringLiteral("k,4,4,1,0")}, // no move: up
        {{0, 3}, 2, QStringLiteral("k,3,1,0,0"), QStringLiteral("k,4,1,3,0")}, // as asked
        {{4, 0}, 1, QStringLiteral("k,3,0,1,0"), QStringLiteral("k,4,4,1,0")},
        {{3, 4}, 2, QStringLiteral("k,3,1,0,0"), QStringLiteral("k,4,4,4,0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.X << ',' << c.to.Y << " SV " << c.sv);
        TAnsysPlaneModel m;
        TLine beam = Beam(1, 1, {0, 0}, 2, c.to, 2);
        SetLineValue(beam, QStringLiteral("xgLx="), 500);
        SetLineValue(beam, QStringLiteral("W1="), 0.3);
        SetLineValue(beam, QStringLiteral("SV="), c.sv);
        m.eleOlines = Obj({beam});
        m.sectionModel = true;
        const QStringList t = GetAnsysAPDLText(m);
        EXPECT_TRUE(t.contains(c.k3)) << t.join(u'\n').toStdString();
        EXPECT_TRUE(t.contains(c.k4));
    }
}

TEST(AnsysSectionMesh, LargeRegionsAreFansOfAreasOfAtMost18Keypoints)
{
    // A 40-gon: areas 1..18, 18..34 closed by 1, 34..40 closed by 1, joined.
    TOLines poly{TLine()};
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n, b = 2 * kPi * (i + 1) / n;
        poly.append(Line({std::cos(a), std::sin(a)}, {std::cos(b), std::sin(b)}, 153));
    }
    const QStringList t = GetAnsysSectionMeshBlock(1, poly, true);
    const QStringList areas = t.filter(QRegularExpression(QStringLiteral("^A,")));
    ASSERT_EQ(areas.size(), 3);
    EXPECT_EQ(areas[0], QStringLiteral("A,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"));
    EXPECT_EQ(areas[1], QStringLiteral("A,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,1"));
    EXPECT_EQ(areas[2], QStringLiteral("A,34,35,36,37,38,39,40,1"));
    EXPECT_EQ(t[t.indexOf(areas[2]) + 1], QStringLiteral("aadd,ALL     !第1面域"));
    // Every boundary edge i → i+1 lies in exactly one area, none has more
    // than 18 keypoints.
    QList<int> covered(n + 1, 0);
    for (const QString& a : areas) {
        const QStringList f = a.mid(2).split(u',');
        EXPECT_LE(f.size(), 18);
        for (qsizetype i = 0; i + 1 < f.size(); ++i)
            if (f[i + 1].toInt() == f[i].toInt() + 1)
                ++covered[f[i].toInt()];
    }
    covered[n] = 1; // 40 → 1 closes the last area
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(covered[i], 1) << i;
    EXPECT_EQ(t.filter(QStringLiteral("K,")).size(), n);

    // 18 lines: one area; the 3D comment set has no comments.
    TOLines square{TLine()};
    for (int i = 0; i < 18; ++i)
        square.append(poly[i + 1]);
    square.append(Line(FrameGeo::EndPoint(poly[18]), FrameGeo::StartPoint(poly[1]), 153));
    EXPECT_EQ(GetAnsysSectionMeshBlock(2, square, false).filter(QRegularExpression(QStringLiteral("^A,"))).size(), 2);
}

TEST(AnsysSectionMesh, TubeIsAnOuterAreaWithItsHoleSubtracted)
{
    TLine e = Beam(1, 1, {0, 0}, 2, {2, 0}, 2);
    SetLineValue(e, QStringLiteral("xgLx="), 501);
    SetLineValue(e, QStringLiteral("W1="), 0.4);
    SetLineValue(e, QStringLiteral("H1="), 0.01);
    TOLines ele = Obj({e});
    TOLinesSet sections;
    ASSERT_EQ(NumberAnsysEleSections(ele, sections), 1);
    const QStringList t = GetAnsysSectionMeshBlock(1, sections[1], true);
    // Circles become chords (no one-keypoint areas), the hole is cut out.
    EXPECT_GT(t.filter(QStringLiteral("K,")).size(), 20);
    EXPECT_TRUE(t.contains(QStringLiteral("CM,SECOUT,AREA")));
    EXPECT_TRUE(t.contains(QStringLiteral("ASBA,SECOUT,SECHOLE")));
    // The keypoints hang from the top middle: the highest is at Y 0.
    double top = -1;
    for (const QString& k : t.filter(QStringLiteral("K,")))
        top = std::max(top, k.split(u',')[3].split(u' ')[0].toDouble());
    EXPECT_NEAR(top, 0, 1e-4);
    // The regions (runs of keypoints: the outer circle, then the hole) keep
    // the tube's π(D² − d²)/4 and π(D⁴ − d⁴)/64 (30 chords of 0.1 mm
    // keypoints lost 0.73 % of them).
    std::vector<std::vector<std::array<double, 2>>> runs;
    bool inRun = false;
    for (const QString& line : t) {
        const bool k = line.startsWith(QStringLiteral("K,"));
        if (k) {
            const QStringList f = line.section(u'!', 0, 0).trimmed().split(u',');
            if (!inRun)
                runs.emplace_back();
            runs.back().push_back({f[2].toDouble(), f[3].toDouble()});
        }
        inRun = k;
    }
    ASSERT_EQ(runs.size(), 2u);
    double A = 0, Sy = 0, Iyy = 0, Izz = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        double a = 0, sy = 0, iyy = 0, izz = 0;
        const auto& p = runs[r];
        for (size_t i = 0; i < p.size(); ++i) {
            const auto& u = p[i];
            const auto& v = p[(i + 1) % p.size()];
            const double c = u[0] * v[1] - v[0] * u[1];
            a += c / 2;
            sy += (u[1] + v[1]) * c / 6;
            iyy += (u[1] * u[1] + u[1] * v[1] + v[1] * v[1]) * c / 12;
            izz += (u[0] * u[0] + u[0] * v[0] + v[0] * v[0]) * c / 12;
        }
        const double sign = (a < 0 ? -1 : 1) * (r == 0 ? 1 : -1);
        A += sign * a, Sy += sign * sy, Iyy += sign * iyy, Izz += sign * izz;
    }
    const double D = 0.4, d = 0.38, I = kPi * (std::pow(D, 4) - std::pow(d, 4)) / 64;
    EXPECT_NEAR(A / (kPi * (D * D - d * d) / 4), 1, 1e-6);
    EXPECT_NEAR((Iyy - Sy * Sy / A) / I, 1, 1e-6);
    EXPECT_NEAR(Izz / I, 1, 1e-6);
}

TEST(AnsysPlaneStream, ShownThroughTheSinkOnTheClipboard)
{
    QStringList shown;
    bool copied = false;
    const TStreamTextSink old = SetStreamTextSink([&](const QStringList& l, bool c) {
        shown = l;
        copied = c;
    });
    TAnsysPlaneModel m = Portal();
    ShowAnsysAPDL(m);
    SetStreamTextSink(old);
    EXPECT_TRUE(copied);
    EXPECT_EQ(shown.last(), QStringLiteral("PLLS,MZI,MZJ           !显示单元绕Z轴的弯矩"));
}

TEST(AnsysPlaneStream, SecondMaterialSpringsAndEveryArrowOfALoadObject)
{
    TAnsysPlaneModel m = Portal();
    SetLineValue(m.eleOlines[2], QStringLiteral("em="), 3.25e7);
    // The pin at 0 gets a horizontal spring (its vertical restraint stays),
    // the fixed end a rotational one.
    SetLineValue(m.supOlines[1], QStringLiteral("k1="), 5000);
    m.supOlines.append(Support({4, -2}, 3));
    SetLineValue(m.supOlines[4], QStringLiteral("k3="), 80000);
    // One object of two arrows: the second takes the number after the last
    // object's keypoint (T+S+P = 4+4+4).
    TOLines two = Force({2, 0}, 10, -kPi / 2);
    two.append(Force({4, 0}, 7, -kPi / 2)[1]);
    m.LoadOlinesSet[1] = two;
    const QStringList t = GetAnsysAPDLText(m);
    const qsizetype mp = t.indexOf(QStringLiteral("MP,EX,1,206000000        !定义弹性模量"));
    ASSERT_GE(mp, 0);
    EXPECT_EQ(t.mid(mp, 6), (QStringList{QStringLiteral("MP,EX,1,206000000        !定义弹性模量"),
                                         QStringLiteral("MP,prxy,1,0.3      !定义泊松比"),
                                         QStringLiteral("MP,DENS,1,78.5       !定义单元容重"),
                                         QStringLiteral("MP,EX,2,32500000        !定义弹性模量"),
                                         QStringLiteral("MP,prxy,2,0.3      !定义泊松比"),
                                         QStringLiteral("MP,DENS,2,78.5       !定义单元容重")}));
    EXPECT_TRUE(t.contains(QStringLiteral("LATT,1,1,1") + kBeamAttr));
    EXPECT_TRUE(t.contains(QStringLiteral("LATT,2,2,1") + kBeamAttr));
    EXPECT_TRUE(t.contains(QStringLiteral("LATT,1,3,6") + kLinkAttr));
    EXPECT_TRUE(
        t.contains(QStringLiteral("DK,5,UY,,,,UZ  !这是一个竖向活动支座，Y向位移被约束，同时也约束了Z向的线位移")));
    EXPECT_TRUE(
        t.contains(QStringLiteral("DK,8,UX,,,,UY,UZ      !这是一个固定铰支座，节点的X、Y、Z三个方向的线位移被约束")));
    EXPECT_TRUE(t.contains(QStringLiteral("K,13,4,0     !定义关键点")));
    EXPECT_TRUE(t.contains(QStringLiteral("FK,13,FY,-7    !节点在Y方向的节点力")));
    // Springs: real sets after the elements', bases one unit below their
    // joints, numbered after every other keypoint; the restraint of the
    // fixed end without its rotation is the pin's.
    const qsizetype at = t.indexOf(QStringLiteral("!==========定义弹性支座=========="));
    ASSERT_GE(at, 0);
    EXPECT_EQ(
        t.mid(at + 7, 16),
        (QStringList{QStringLiteral("R,4,5000      !定义弹簧刚度"), QStringLiteral("K,14,0,-1     !定义弹簧基础关键点"),
                     kSel, QStringLiteral("L,1,14          !连接节点与弹簧基础"),
                     QStringLiteral("LATT,1,4,7      !设置弹簧的单元属性：弹簧刚度及COMBIN14单元类型"),
                     QStringLiteral("LESIZE,ALL,,,1"), QStringLiteral("LMESH,ALL"),
                     QStringLiteral("DK,14,ALL,0     !弹簧基础固定"), QStringLiteral("R,5,80000      !定义弹簧刚度"),
                     QStringLiteral("K,15,4,-3     !定义弹簧基础关键点"), kSel,
                     QStringLiteral("L,4,15          !连接节点与弹簧基础"),
                     QStringLiteral("LATT,1,5,9      !设置弹簧的单元属性：弹簧刚度及COMBIN14单元类型"),
                     QStringLiteral("LESIZE,ALL,,,1"), QStringLiteral("LMESH,ALL"),
                     QStringLiteral("DK,15,ALL,0     !弹簧基础固定")}));
    EXPECT_EQ(t[at + 23], QStringLiteral("LSEL,ALL      !选择所有线段"));
    EXPECT_EQ(t[at + 24], QStringLiteral("NUMMRG,KP,0.005    !对所有关键点进行合并  "));
}
