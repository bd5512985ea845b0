// The 3D element model of element objects and spatial link objects, and
// the ANSYS streams of it: placement by reference planes and copies, the
// points of inclined-plane indicators, exact texts of the keypoint numbering
// of nodes, restraints, loads, sections and inclined planes; at most one
// main structure.
#include "ThrownMessage.h"
#include "bars/AnsysCmd3D.h"
#include "bars/Ele3DModel.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <gtest/gtest.h>

namespace {

TLine Seg(double x1, double y1, double x2, double y2, int kind = 20)
{
    TLine l;
    l.SetPoint(0, {x1, y1});
    l.SetPoint(1, {x2, y2});
    l.LineGroupUseType = kind;
    return l;
}

TLine With(TLine l, std::initializer_list<std::pair<const char*, double>> keys)
{
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

// A link object (kind 858) whose first line ends at (x, y).
TOLines Link(double x, double y, std::initializer_list<std::pair<const char*, double>> keys)
{
    return {TLine(), With(Seg(x - 1, y - 1, x, y, 858), keys)};
}

// Copy spacings (Z向, X向, Y向) as table 1 of the indicator.
void AddCopies(TOLines& link, const QList<std::array<double, 3>>& rows)
{
    TStringGridData grid(4, int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetCells(c + 1, r + 1, QString::number(rows[r][c]));
    link.append(SaveStringGridToOlines(link[1], grid, 1).mid(1));
}

void ExpectPoint(const TUserDefPoint3D& p, double x, double y, double z)
{
    EXPECT_NEAR(p.X, x, 1e-12);
    EXPECT_NEAR(p.Y, y, 1e-12);
    EXPECT_NEAR(p.Z, z, 1e-12);
}

const QString kLinkAttr = QStringLiteral("      !设置上面连接线的单元属性：包括材料属性、实常数及LINK8单元类型");
const QString kBeamAttr = QStringLiteral("     !设置上面连接线的单元属性：包括材料属性、实常数及BEAM44单元类型");

} // namespace

TEST(Ele3DModelTest, ReferencePlaneWithCopies)
{
    const TOLines ele{TLine(), Seg(0, 0, 2, 0), Seg(2, 0, 2, 3)};
    // coord 1 "ZY（X）", locating point (10, 0, 5), two copies 3 apart in Z.
    TOLines ind = Link(0, 0, {{"GT=", 7}, {"coord=", 1}, {"X=", 10}, {"Y=", 0}, {"Z=", 5}});
    AddCopies(ind, {{3, 0, 0}, {3, 0, 0}});
    TPointsSet3D pts;
    const TOLines m = GetElementOlines3D({TOLines(), ele}, {TOLines(), ind}, pts);
    ASSERT_EQ(m.size(), 1 + 6);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const TLine& a = m[1 + 2 * c];
        const TLine& b = m[2 + 2 * c];
        ExpectPoint(EleStart3D(a), 10, 0, 5 + 3 * c);
        ExpectPoint(EleEnd3D(a), 10, 0, 7 + 3 * c);
        ExpectPoint(EleEnd3D(b), 10, 3, 7 + 3 * c);
        EXPECT_EQ(a.LineGroupTag, 1 + 2 * c);
        EXPECT_EQ(b.LineGroupTag, 2 + 2 * c);
        EXPECT_EQ(a.tag1, 1 + 3 * c);
        EXPECT_EQ(a.tag2, 2 + 3 * c);
        EXPECT_EQ(b.tag1, 2 + 3 * c);
        EXPECT_EQ(b.tag2, 3 + 3 * c);
    }
    EXPECT_EQ(pts.size(), 1 + 9);

    // Copies 2 apart share their end points: one node each.
    TOLines close = Link(0, 0, {{"GT=", 7}, {"coord=", 1}, {"X=", 10}, {"Z=", 5}});
    AddCopies(close, {{2, 0, 0}});
    const TOLines m2 = GetElementOlines3D({TOLines(), ele}, {TOLines(), close}, pts);
    EXPECT_EQ(pts.size(), 1 + 5);
    EXPECT_EQ(m2[3].tag1, m2[1].tag2);

    // A copy spacing that is not a number stops with the conversion error.
    TOLines bad = Link(0, 0, {{"GT=", 7}, {"coord=", 1}});
    TStringGridData grid(4, 2);
    grid.SetCells(1, 1, QStringLiteral("3m"));
    bad.append(SaveStringGridToOlines(bad[1], grid, 1).mid(1));
    EXPECT_THROW(GetElementOlines3D({TOLines(), ele}, {TOLines(), bad}, pts), TarvolaError);
}

TEST(Ele3DModelTest, PlacementEqualsThePointMappingInEveryPlane)
{
    const TOLines ele{TLine(), Seg(1, 1, 4, 2), Seg(4, 2, 6, -1)};
    // Locating point (1, 1) in the drawing at (10, 20, 30) in space.
    struct Case
    {
        int coord;
        TUserDefPoint3D at42; // where the drawing point (4, 2) goes
    };
    // Up in the drawing is up in space in the vertical plane ZX.
    const Case cases[] = {{0, {13, 21, 30}}, {1, {10, 21, 33}}, {2, {13, 20, 31}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coord);
        const TOLines ind = Link(1, 1, {{"GT=", 7}, {"coord=", c.coord}, {"X=", 10}, {"Y=", 20}, {"Z=", 30}});
        const TOLines placed = GetEleOlines3DForLocalCoordinate(ele, ind[1]);
        ASSERT_EQ(placed.size(), 3);
        ExpectPoint(EleEnd3D(placed[1]), c.at42.X, c.at42.Y, c.at42.Z);
        for (qsizetype i = 1; i < ele.size(); ++i)
            for (int e = 0; e < 2; ++e) {
                TUserDefPoint3D p;
                ASSERT_TRUE(GetPoint3DOfEleOlines(ind, ele[i].ExtractPoint(e), p));
                const TUserDefPoint3D q = e == 0 ? EleStart3D(placed[i]) : EleEnd3D(placed[i]);
                ExpectPoint(q, p.X, p.Y, p.Z);
            }
    }
    // "DW=" not 0 or an unknown plane: nothing placed, no point.
    for (const TOLines& ind : {Link(1, 1, {{"GT=", 7}, {"DW=", 1}}), Link(1, 1, {{"GT=", 7}, {"coord=", 3}})}) {
        EXPECT_EQ(GetEleOlines3DForLocalCoordinate(ele, ind[1]).size(), 1);
        TUserDefPoint3D p;
        EXPECT_FALSE(GetPoint3DOfEleOlines(ind, {1, 1}, p));
    }
}

TEST(Ele3DModelTest, InclinedPlaneIndicatorsAndTheirPoints)
{
    const TOLines skew{TLine(), Seg(5, 5, 9, 5)};
    const TOLines o1 = Link(5, 5, {{"GT=", 8}, {"KWP=", 0}, {"ZBOK=", 1}, {"X=", 1}});
    const TOLines o2 = Link(6, 5, {{"GT=", 8}, {"KWP=", 0}, {"ZBOK=", 1}, {"X=", 2}});
    const TOLines x = Link(7, 5, {{"GT=", 8}, {"KWP=", 1}, {"ZBOK=", 1}, {"X=", 3}});
    const TOLines p = Link(8, 5, {{"GT=", 8}, {"KWP=", 2}, {"ZBOK=", 1}, {"Y=", 4}});
    const TOLines off = Link(50, 50, {{"GT=", 8}, {"KWP=", 2}});
    const TOLinesSet dirs = GetDirectionOlinesSetOfSkewEleOlines(skew, {TOLines(), p, o1, x, o2, off});
    ASSERT_EQ(dirs.size(), 4);
    EXPECT_EQ(dirs[1][1].ExtractPoint(1).X, 6); // the later origin
    EXPECT_EQ(dirs[2][1].ExtractPoint(1).X, 7);
    EXPECT_EQ(dirs[3][1].ExtractPoint(1).X, 8);
    // All known: their own coordinates.
    const TPointsSet3D known = GetPointsSet3DOfNumberLineOlinesSet(dirs, {}, {});
    ASSERT_EQ(known.size(), 4);
    ExpectPoint(known[1], 2, 0, 0);
    ExpectPoint(known[3], 0, 4, 0);

    // Through partners: the indicator "<A>" on the skew object, its partner
    // on an element object placed in plane ZY at X = 10.
    const TOLines wall{TLine(), Seg(20, 0, 20, 6)};
    TOLines face = Link(20, 0, {{"GT=", 7}, {"coord=", 1}, {"X=", 10}, {"Y=", 0}, {"Z=", 0}});
    TOLines a = Link(5, 5, {{"GT=", 8}, {"KWP=", 0}});
    SetLineAngleBracketText(a[1], QStringLiteral(" A "));
    TOLines partner = Link(20, 4, {{"GT=", 9}});
    SetLineAngleBracketText(partner[1], QStringLiteral("A"));
    TOLines b = Link(7, 5, {{"GT=", 8}, {"KWP=", 1}});
    TOLines bPartner = Link(20, 6, {{"GT=", 9}});
    const TOLinesSet links{TOLines(), face, a, partner, b, bPartner};
    const TPointsSet3D found = GetPointsSet3DOfNumberLineOlinesSet({TOLines(), a, b}, {TOLines(), wall, skew}, links);
    // "<A>" pairs with its partner at (20, 4) -> (10, 4, 0); b and its
    // partner have no number, so b pairs with the last other link without one.
    ASSERT_EQ(found.size(), 3);
    ExpectPoint(found[1], 10, 4, 0);
    ExpectPoint(found[2], 10, 6, 0);
}

namespace {

// Two elements over three nodes, a restraint and a point load.
TAnsys3DModel SmallModel()
{
    TAnsys3DModel m;
    m.materialLine = With(TLine(), {{"em=", 2e8}, {"u=", 0.3}, {"r=", 78.5}});
    TLine a = With(Seg(0, 0, 2, 0), {{"!=", 2}, {"a=", 0.1}, {"iy=", 0.002}, {"B=", 0.2}, {"H=", 0.3}});
    TLine b = With(Seg(2, 0, 2, 0), {{"!=", 1}, {"a=", 0.01}, {"Z2=", 3}});
    a.LineGroupTag = 1, a.tag1 = 1, a.tag2 = 2;
    b.LineGroupTag = 2, b.tag1 = 2, b.tag2 = 3;
    m.eleOlines3D = {TLine(), a, b};
    m.PtsSet3D = {TUserDefPoint3D(), {0, 0, 0}, {2, 0, 0}, {2, 0, 3}};
    TOLines data = Link(0, 0, {{"GT=", 0}});
    data.append(With(TLine(), {{"LDRS=", 1}, {"UX=", 100}, {"UY=", 100}, {"UZ=", 100}, {"ROTY=", 1}}));
    data.append(With(TLine(), {{"LDRS=", 2}, {"jdX=", 2}, {"jdZ=", 3}, {"PZ=", -10}, {"PX=", 0.01}}));
    m.LineOlinesSet = {TOLines(), data};
    m.selfWeight = true;
    return m;
}

const QStringList kTail = {QStringLiteral("SOLVE"),
                           QStringLiteral("/POST1"),
                           QStringLiteral("PLDISP,1"),
                           QStringLiteral("ETABLE,FXI,SMISC,1"),
                           QStringLiteral("ETABLE,FXJ,SMISC,7"),
                           QStringLiteral("ETABLE,FYI,SMISC,2"),
                           QStringLiteral("ETABLE,FYJ,SMISC,8"),
                           QStringLiteral("ETABLE,FZI,SMISC,3"),
                           QStringLiteral("ETABLE,FZJ,SMISC,9"),
                           QStringLiteral("ETABLE,MXI,SMISC,4"),
                           QStringLiteral("ETABLE,MXJ,SMISC,10"),
                           QStringLiteral("ETABLE,MYI,SMISC,5"),
                           QStringLiteral("ETABLE,MYJ,SMISC,11"),
                           QStringLiteral("ETABLE,MZI,SMISC,6"),
                           QStringLiteral("ETABLE,MZJ,SMISC,12"),
                           QStringLiteral("ETABLE,SMINI,NMISC,2"),
                           QStringLiteral("ETABLE,SMINJ,NMISC,4"),
                           QStringLiteral("PLLS,FXI,FXJ"),
                           QStringLiteral("PLLS,FYI,FYJ"),
                           QStringLiteral("PLLS,FZI,FZJ"),
                           QStringLiteral("PLLS,MXI,MXJ"),
                           QStringLiteral("PLLS,MYI,MYJ"),
                           QStringLiteral("PLLS,SMINI,SMINJ"),
                           QStringLiteral("PLLS,MZI,MZJ")};

} // namespace

TEST(Ansys3DTest, StreamWithoutSectionsExactly)
{
    const TAnsys3DModel m = SmallModel();
    QStringList want{
        QStringLiteral("!Tarvola之ANSYS命令流生成器"), QString(16, u' '), QStringLiteral("!1.前处理"),
        QStringLiteral("FINISH"), QStringLiteral("/CLEAR"), QStringLiteral("/Prep7"),
        QStringLiteral("!创建线，赋予线属性"), QStringLiteral("*DO,I,1,5,1"), QStringLiteral("ET,I,BEAM44"),
        QStringLiteral("*ENDDO"), QStringLiteral("ET,6,link8"), QStringLiteral("KEYOPT,3,7,1  "),
        QStringLiteral("KEYOPT,5,8,1 "), QStringLiteral("MP,EX,1,200000000"), QStringLiteral("MP,prxy,1,0.3"),
        QStringLiteral("MP,DENS,1,78.5"), QStringLiteral("k,1,0,0,0"), QStringLiteral("k,2,2,0,0"),
        QStringLiteral("k,3,2,0,3"),
        // No torsion constant: the bending one stands in.
        QStringLiteral("R,1,0.1,0.002,0.002,0.1,0.15"), QStringLiteral("LSEL,none"), QStringLiteral("L,1,2"),
        // In XY the element's own orientation, as in the plane stream.
        QStringLiteral("LATT,1,1,1"), QStringLiteral("R,2,0.01"), QStringLiteral("LSEL,none"), QStringLiteral("L,2,3"),
        QStringLiteral("LATT,1,2,6"), QStringLiteral("!==========划分网格=========="), QStringLiteral("LSEL,ALL"),
        QStringLiteral("LESIZE,ALL,,,1"), QStringLiteral("LMESH,all"), QStringLiteral("!定义约束"),
        QStringLiteral("k,4,0,0,0"), QStringLiteral("DK,4,UX      !定义X向约束位移"),
        QStringLiteral("DK,4,UY      !定义Y向约束位移"), QStringLiteral("DK,4,UZ      !定义Z向约束位移"),
        QStringLiteral("!定义荷载"), QStringLiteral("k,5,2,0,3"), QStringLiteral("fk,5,fz,-10"),
        QStringLiteral("NUMMRG,KP,0.005"), QStringLiteral("!释放自由度"), QStringLiteral("allsel,all"),
        // Gravity along -Z, the model's height.
        QStringLiteral("/SOLU"), QStringLiteral("acel,,,1   !需要计算结构自重")};
    want << kTail;
    EXPECT_EQ(GetAnsysAPDL3DText(m).join(u'\n'), want.join(u'\n'));
    // The axis model has no sections: the stream without them.
    QStringList none;
    EXPECT_FALSE(GetAnsysAPDL3DWithSectionText(m, none));
    EXPECT_EQ(GetAnsysAPDL3DStream(m), GetAnsysAPDL3DText(m));
    // A beam whose centroid lies 0.1 below its top and 0.2 above its bottom:
    // TKYB the bottom's distance, TKYT (the 22nd constant) the top's.
    TAnsys3DModel t = m;
    SetLineValue(t.eleOlines3D[1], QStringLiteral("ys="), 0.1);
    SetLineValue(t.eleOlines3D[1], QStringLiteral("yx="), 0.2);
    const QStringList text = GetAnsysAPDL3DText(t);
    const qsizetype r = text.indexOf(QStringLiteral("R,1,0.1,0.002,0.002,0.1,0.2"));
    ASSERT_GE(r, 0);
    EXPECT_EQ(text.mid(r + 1, 4), (QStringList{QStringLiteral("RMORE,,,,,,"), QStringLiteral("RMORE,,,,,,"),
                                               QStringLiteral("RMORE,,,,0.1"), QStringLiteral("LSEL,none")}));
}

TEST(Ansys3DTest, RestraintAndLoadKeypointNumbers)
{
    // Eight nodes, one restraint line, then point load, line load, point load.
    TAnsys3DModel m;
    TOLines ele{TLine()};
    for (int k = 1; k <= 7; ++k) {
        TLine l = With(Seg(k - 1, 0, k, 0), {{"!=", 1}, {"a=", 0.01}});
        l.LineGroupTag = k, l.tag1 = k, l.tag2 = k + 1;
        ele.append(l);
        m.PtsSet3D.append({double(k - 1), 0, 0});
    }
    m.PtsSet3D.prepend(TUserDefPoint3D());
    m.PtsSet3D.append({7, 0, 0});
    m.eleOlines3D = ele;
    TOLines data = Link(0, 0, {{"GT=", 0}});
    data.append(With(TLine(), {{"LDRS=", 1}, {"UX=", 100}, {"ROTZ=", 100}}));
    TOLines loads = Link(0, 0, {{"GT=", 0}});
    loads.append(With(TLine(), {{"LDRS=", 2}, {"jdX=", 1}, {"PY=", -5}}));
    // 10 at x = 1 rising to 20 at x = 5: elements 2 to 5 take their share.
    loads.append(With(TLine(), {{"LDRS=", 3}, {"jdX=", 1}, {"jdX1=", 5}, {"q1=", 10}, {"q2=", 20}, {"FACE=", 2}}));
    loads.append(With(TLine(), {{"LDRS=", 2}, {"jdX=", 3}, {"MZ=", 4}}));
    m.LineOlinesSet = {TOLines(), data, loads};
    const QStringList t = GetAnsysAPDL3DText(m);
    const qsizetype at = t.indexOf(QStringLiteral("!定义约束"));
    ASSERT_GT(at, 0);
    const QStringList want{QStringLiteral("!定义约束"),
                           QStringLiteral("k,9,0,0,0"),
                           QStringLiteral("DK,9,UX      !定义X向约束位移"),
                           QStringLiteral("DK,9,ROTZ      !定义绕Z轴约束转角"),
                           QStringLiteral("!定义荷载"),
                           QStringLiteral("k,10,1,0,0"),
                           QStringLiteral("fk,10,fy,-5"),
                           QStringLiteral("SFBEAM,2,2,PRES,10,12.5     !施加单元Y向线荷载"),
                           QStringLiteral("SFBEAM,3,2,PRES,12.5,15     !施加单元Y向线荷载"),
                           QStringLiteral("SFBEAM,4,2,PRES,15,17.5     !施加单元Y向线荷载"),
                           QStringLiteral("SFBEAM,5,2,PRES,17.5,20     !施加单元Y向线荷载"),
                           QStringLiteral("k,12,3,0,0"),
                           QStringLiteral("fk,12,mz,4"),
                           QStringLiteral("NUMMRG,KP,0.005")};
    EXPECT_EQ(t.mid(at, want.size()).join(u'\n'), want.join(u'\n'));
    // Without "计算外载" only the heading stays.
    m.loads = false;
    const QStringList u = GetAnsysAPDL3DText(m);
    EXPECT_EQ(u[u.indexOf(QStringLiteral("!定义荷载")) + 1], QStringLiteral("NUMMRG,KP,0.005"));
}

TEST(Ansys3DTest, ReleasesNameTheElementsOfTheModel)
{
    // A pinned-end element copied twice: every copy gets its release.
    const TOLines ele{TLine(), With(Seg(0, 0, 2, 0), {{"!=", 6}, {"a=", 0.1}}), With(Seg(2, 0, 4, 0), {{"!=", 2}})};
    TOLines ind = Link(0, 0, {{"GT=", 7}, {"coord=", 0}});
    AddCopies(ind, {{0, 0, 5}});
    TAnsys3DModel m;
    m.eleOlines3D = GetElementOlines3D({TOLines(), ele}, {TOLines(), ind}, m.PtsSet3D);
    const QStringList t = GetAnsysAPDL3DText(m);
    const qsizetype at = t.indexOf(QStringLiteral("!释放自由度"));
    EXPECT_EQ(t.mid(at + 1, 3), (QStringList{QStringLiteral("EMODIF,1,TYPE,5"), QStringLiteral("EMODIF,3,TYPE,5"),
                                             QStringLiteral("allsel,all")}));
}

namespace {

TOLines Circle(double r)
{
    TLine l;
    l.SetPoint(0, {r, 0});
    l.SetPoint(1, {r, 0});
    l.po = {0, 0};
    l.r = r;
    return l.LineGroupUseType = 153, TOLines{TLine(), l};
}

TOLines Rect()
{
    return {TLine(), Seg(0, 0, 0.2, 0, 153), Seg(0.2, 0, 0.2, 0.3, 153), Seg(0.2, 0.3, 0, 0.3, 153),
            Seg(0, 0.3, 0, 0, 153)};
}

} // namespace

TEST(Ansys3DTest, InclinedPlaneBlocksNumberTheirKeypointsAndElements)
{
    TAnsys3DModel m;
    m.sectionModel = true;
    m.AllSecOlinesSet = {TOLines(), Rect()};
    const TOLines bare{TLine(), Seg(30, 30, 31, 30)};
    const TOLines skew{TLine(), With(Seg(5, 5, 7, 5), {{"!=", 2}, {"SecID=", 1}}),
                       With(Seg(7, 5, 9, 5), {{"!=", 2}, {"SecID=", 1}})};
    m.pageEleOlinesSet = {TOLines(), bare, skew};
    m.LineOlinesSet = {TOLines(), Link(5, 5, {{"GT=", 8}, {"KWP=", 0}, {"ZBOK=", 1}, {"X=", 100}}),
                       Link(6, 5, {{"GT=", 8}, {"KWP=", 1}, {"ZBOK=", 1}, {"X=", 101}}),
                       Link(8, 5, {{"GT=", 8}, {"KWP=", 2}, {"ZBOK=", 1}, {"X=", 100}, {"Y=", 1}})};
    QStringList t;
    int ne = 6;
    EXPECT_EQ(SkewEleOlinesSetProcessing(m, 40, ne, t), 51);
    EXPECT_EQ(ne, 8);
    const QStringList want{
        QStringLiteral("K,41,100,0,0"), QStringLiteral("K,42,101,0,0"), QStringLiteral("K,43,100,1,0"),
        QStringLiteral("KWPLAN,,41,42,43"),
        // The object without indicators took position 1.
        QStringLiteral("CSKP,12,,41,42,43"), QStringLiteral("K,44,0,0,0"), QStringLiteral("K,45,2,0,0"),
        QStringLiteral("SECTYPE,1,BEAM,MESH"), QStringLiteral("SECREAD,MYSEC1,,,MESH"),
        QStringLiteral("LSEL,none      !默认选前一线段"), QStringLiteral("L,44,45          !连接两关键点为直线"),
        // The plane stream's orientation of a beam drawn along x: one unit up.
        QStringLiteral("k,46,0,1,0"), QStringLiteral("k,47,2,1,0"), QStringLiteral("LATT,1,,1,,46,47,1") + kBeamAttr,
        QStringLiteral("K,48,2,0,0"), QStringLiteral("K,49,4,0,0"), QStringLiteral("SECTYPE,1,BEAM,MESH"),
        QStringLiteral("SECREAD,MYSEC1,,,MESH"), QStringLiteral("LSEL,none      !默认选前一线段"),
        QStringLiteral("L,48,49          !连接两关键点为直线"), QStringLiteral("k,50,2,1,0"),
        QStringLiteral("k,51,4,1,0"), QStringLiteral("LATT,1,,1,,50,51,1") + kBeamAttr, QStringLiteral("CSYS,0")};
    EXPECT_EQ(t.join(u'\n'), want.join(u'\n'));

    // A truss line takes two keypoints and a real constant of its own number.
    const TOLines truss{TLine(), With(Seg(5, 5, 7, 5), {{"!=", 1}, {"a=", 0.004}})};
    QStringList u;
    int n = 10, beginNe = 8;
    SkeEleOlinesProcessing(m, n, beginNe, truss, {5, 5}, {6, 5}, u);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(beginNe, 9);
    EXPECT_EQ(
        u, (QStringList{QStringLiteral("K,11,0,0,0"), QStringLiteral("K,12,2,0,0"),
                        QStringLiteral("R,9,0.004      !定义实常数"), QStringLiteral("LSEL,none      !默认选前一线段"),
                        QStringLiteral("L,11,12          !连接两关键点为直线"),
                        QStringLiteral("LATT,1,9,6") + kLinkAttr}));
}

TEST(Ansys3DTest, InclinedPlaneBlocksOfTheAxisModelHaveRealConstantsAndTheNormalAsOrientation)
{
    // A beam along the drawing's x, a drawn height and a truss; the numbered
    // section must not be used.
    TAnsys3DModel m;
    m.AllSecOlinesSet = {TOLines(), Rect()};
    const TOLines bare{TLine(), Seg(30, 30, 31, 30)};
    const TOLines skew{
        TLine(),
        With(Seg(5, 5, 7, 5),
             {{"!=", 2}, {"SecID=", 1}, {"a=", 0.1}, {"iy=", 0.002}, {"ix=", 0.003}, {"B=", 0.2}, {"H=", 0.3}}),
        With(Seg(7, 5, 7, 5), {{"!=", 5}, {"SecID=", 1}, {"a=", 0.1}, {"iy=", 0.002}, {"Z2=", 2}}),
        With(Seg(7, 5, 9, 5), {{"!=", 1}, {"a=", 0.004}})};
    m.pageEleOlinesSet = {TOLines(), bare, skew};
    m.LineOlinesSet = {TOLines(), Link(5, 5, {{"GT=", 8}, {"KWP=", 0}, {"ZBOK=", 1}, {"X=", 100}}),
                       Link(6, 5, {{"GT=", 8}, {"KWP=", 1}, {"ZBOK=", 1}, {"X=", 101}}),
                       Link(8, 5, {{"GT=", 8}, {"KWP=", 2}, {"ZBOK=", 1}, {"X=", 100}, {"Y=", 1}})};
    QStringList t;
    int ne = 6;
    TEleReleases releases;
    EXPECT_EQ(SkewEleOlinesSetProcessing(m, 40, ne, t, &releases, false), 53);
    EXPECT_EQ(ne, 9);
    EXPECT_EQ(releases, (TEleReleases{{7, 2}, {8, 5}, {9, 1}}));
    const QStringList want{
        QStringLiteral("K,41,100,0,0"), QStringLiteral("K,42,101,0,0"), QStringLiteral("K,43,100,1,0"),
        QStringLiteral("KWPLAN,,41,42,43"), QStringLiteral("CSKP,12,,41,42,43"),
        // IZ in the plane, IY out of it; z on the plane's normal, its z.
        QStringLiteral("K,44,0,0,0"), QStringLiteral("K,45,2,0,0"), QStringLiteral("R,7,0.1,0.002,0.003,0.1,0.15"),
        QStringLiteral("LSEL,none"), QStringLiteral("L,44,45"), QStringLiteral("k,46,0,0,1"),
        QStringLiteral("k,47,2,0,1"), QStringLiteral("LATT,1,7,1,,46,47"),
        // A drawn height: the element's default for a beam along Z (y along
        // the drawing's y, so z = Z × Y = -X) written out.
        QStringLiteral("K,48,2,0,0"), QStringLiteral("K,49,2,0,2"), QStringLiteral("R,8,0.1,0.002,0.002,0,0"),
        QStringLiteral("LSEL,none"), QStringLiteral("L,48,49"), QStringLiteral("k,50,1,0,0"),
        QStringLiteral("k,51,1,0,2"), QStringLiteral("LATT,1,8,1,,50,51"), QStringLiteral("K,52,2,0,0"),
        QStringLiteral("K,53,4,0,0"), QStringLiteral("R,9,0.004"), QStringLiteral("LSEL,none"),
        QStringLiteral("L,52,53"), QStringLiteral("LATT,1,9,6"), QStringLiteral("CSYS,0")};
    EXPECT_EQ(t.join(u'\n'), want.join(u'\n'));
}

TEST(Ansys3DTest, StreamWithSections)
{
    TAnsys3DModel m = SmallModel();
    m.sectionModel = true;
    TOLines tube{TLine(), Circle(0.5)[1], Circle(0.48)[1]};
    SetLineValue(tube[1], QStringLiteral("OY="), 0.1);
    m.AllSecOlinesSet = {TOLines(), tube};
    SetLineValue(m.eleOlines3D[1], QStringLiteral("SecID="), 1);
    QStringList t;
    ASSERT_TRUE(GetAnsysAPDL3DWithSectionText(m, t));
    const qsizetype at = t.indexOf(QStringLiteral("K,1,0,0,0"));
    ASSERT_GT(at, 0);
    const QStringList want{QStringLiteral("K,1,0,0,0"),
                           QStringLiteral("K,2,2,0,0"),
                           QStringLiteral("K,3,2,0,3"),
                           QStringLiteral("SECTYPE,1,BEAM,CTUBE"),
                           QStringLiteral("SECDATA,0.48,0.5,16"),
                           QStringLiteral("SECOFFSET,USER,0.1,0"),
                           QStringLiteral("LSEL,none      !默认选前一线段"),
                           QStringLiteral("L,1,2          !连接两关键点为直线"),
                           QStringLiteral("k,4,0,1,0"),
                           QStringLiteral("k,5,2,1,0"),
                           QStringLiteral("LATT,1,,1,,4,5,1") + kBeamAttr,
                           QStringLiteral("R,2,0.01      !定义实常数"),
                           QStringLiteral("LSEL,none      !默认选前一线段"),
                           QStringLiteral("L,2,3          !连接两关键点为直线"),
                           QStringLiteral("LATT,1,2,6") + kLinkAttr,
                           QStringLiteral("!==========划分网格=========="),
                           QStringLiteral("LSEL,ALL"),
                           QStringLiteral("LESIZE,ALL,,,1"),
                           QStringLiteral("LMESH,all"),
                           QStringLiteral("!定义约束"),
                           QStringLiteral("k,6,0,0,0")};
    EXPECT_EQ(t.mid(at, want.size()).join(u'\n'), want.join(u'\n'));
    EXPECT_EQ(t.mid(t.size() - 6),
              (QStringList{QStringLiteral("/COLOR,OUTL,4"), QStringLiteral("/COLOR,WBAK,15"),
                           QStringLiteral(" /ESHAPE, 1, 1"), QStringLiteral("  /PBC, U, 1"),
                           QStringLiteral("  /PBC, ROT, 1"), QStringLiteral("  /PSF, PRES, NORM")}));
    // The inner circle first, whichever is drawn first.
    m.AllSecOlinesSet[1] = {TLine(), Circle(0.48)[1], Circle(0.5)[1]};
    ASSERT_TRUE(GetAnsysAPDL3DWithSectionText(m, t));
    EXPECT_TRUE(t.contains(QStringLiteral("SECDATA,0.48,0.5,16")));
}

TEST(Ansys3DTest, ModelTakesAtMostOneMainStructure)
{
    const TOLines ele{TLine(), With(Seg(0, 0, 2, 0), {{"!=", 2}, {"a=", 0.1}, {"iy=", 0.002}})};
    const TOLines plane = Link(0, 0, {{"GT=", 7}, {"coord=", 1}, {"X=", 10}});
    // A link object without "GT=" is a main structure too.
    const TOLines main0 = Link(5, 5, {{"GT=", 0}}), mainNoKey = Link(6, 6, {{"NUM=", 1}});
    const TOLines restraints = Link(7, 7, {{"GT=", 4}});
    struct Case
    {
        const char* name;
        TOLinesSet links;
        bool refused;
        double leadX; // end of the first link object of the model
    };
    const Case cases[] = {
        {"two main", {TOLines(), plane, main0, restraints, mainNoKey}, true, 0},
        {"two main, one without key", {TOLines(), mainNoKey, plane, main0}, true, 0},
        {"one main after the others", {TOLines(), plane, restraints, main0}, false, 5},
        {"no main", {TOLines(), plane, restraints}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAnsys3DModel m;
        const QString msg = ThrownMessage([&] {
            m = BuildAnsys3DModel({TOLines(), ele}, c.links, {TOLines(), ele}, TLine());
        });
        if (c.refused) {
            EXPECT_EQ(msg, QStringLiteral("有多条主结构对象!"));
            continue;
        }
        EXPECT_EQ(msg, QString());
        ASSERT_EQ(m.LineOlinesSet.size(), c.links.size());
        // The main structure leads, the others keep their order.
        EXPECT_EQ(m.LineOlinesSet[1][1].ExtractPoint(1).X, c.leadX);
        ASSERT_EQ(m.eleOlines3D.size(), 2);
        ExpectPoint(EleEnd3D(m.eleOlines3D[1]), 10, 0, 2);
    }
}

TEST(Ansys3DTest, OrientationKeypointsLieOnThePlacedPlanesNormal)
{
    // One beam drawn from (0, 0) to (dx, dy), placed at the origin: in ZY and
    // ZX its orientation keypoints are its ends moved along the plane's
    // normal, whatever "SV=" says; in XY it has none.
    struct Case
    {
        int coord;
        TUserDefPoint to;
        int sv;
        TUserDefPoint3D move;
    };
    const Case cases[] = {
        {2, {3, 0}, 0, {0, -1, 0}}, {2, {0, 3}, 1, {0, -1, 0}}, {2, {3, 4}, 2, {0, -1, 0}},
        {1, {3, 0}, 0, {-1, 0, 0}}, {1, {0, 3}, 2, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coord << ' ' << c.to.X << ',' << c.to.Y << " SV " << c.sv);
        const TOLines ele{
            TLine(), With(Seg(0, 0, c.to.X, c.to.Y), {{"!=", 2}, {"a=", 0.1}, {"iy=", 0.002}, {"SV=", double(c.sv)}})};
        const TOLines ind = Link(0, 0, {{"GT=", 7}, {"coord=", double(c.coord)}});
        TAnsys3DModel m;
        m.eleOlines3D = GetElementOlines3D({TOLines(), ele}, {TOLines(), ind}, m.PtsSet3D);
        const QStringList t = GetAnsysAPDL3DText(m);
        const TUserDefPoint3D a = EleStart3D(m.eleOlines3D[1]), b = EleEnd3D(m.eleOlines3D[1]);
        const qsizetype at = t.indexOf(QStringLiteral("L,1,2"));
        ASSERT_GT(at, 0);
        const auto K = [](qsizetype n, const TUserDefPoint3D& p, const TUserDefPoint3D& d) {
            return QStringLiteral("k,%1,%2,%3,%4").arg(n).arg(p.X + d.X).arg(p.Y + d.Y).arg(p.Z + d.Z);
        };
        EXPECT_EQ(t.mid(at + 1, 3), (QStringList{K(3, a, c.move), K(4, b, c.move), QStringLiteral("LATT,1,1,1,,3,4")}));
    }
    const TOLines ele{TLine(), With(Seg(0, 0, 3, 4), {{"!=", 2}, {"a=", 0.1}, {"iy=", 0.002}})};
    TAnsys3DModel m;
    m.eleOlines3D =
        GetElementOlines3D({TOLines(), ele}, {TOLines(), Link(0, 0, {{"GT=", 7}, {"coord=", 0}})}, m.PtsSet3D);
    const QStringList t = GetAnsysAPDL3DText(m);
    EXPECT_EQ(t[t.indexOf(QStringLiteral("L,1,2")) + 1], QStringLiteral("LATT,1,1,1"));
}

TEST(Ansys3DTest, SectionModelOrientsAsThePlaneStreamTurnedIntoThePlacedPlane)
{
    // One beam drawn from (0, 0) to (dx, dy), placed at the origin: its
    // orientation keypoints are its ends moved by the plane stream's "SV="
    // move of the beam as drawn, the drawing's x and y turned into the placed
    // plane; a move along the beam takes the rule of "SV=" 0. A hinge at its
    // end frees the turn about y, the in-plane one for these beams.
    struct Case
    {
        int coord;
        TUserDefPoint to;
        int sv;
        TUserDefPoint3D move;
    };
    const Case cases[] = {
        {0, {3, 4}, 1, {0, 1, 0}}, {0, {0, 3}, 0, {1, 0, 0}}, {2, {3, 0}, 0, {0, 0, 1}}, {2, {0, 3}, 0, {1, 0, 0}},
        {2, {3, 4}, 2, {1, 0, 0}}, {2, {3, 0}, 2, {0, 0, 1}}, {1, {3, 0}, 0, {0, 1, 0}}, {1, {0, 3}, 1, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coord << ' ' << c.to.X << ',' << c.to.Y << " SV " << c.sv);
        const TOLines ele{TLine(), With(Seg(0, 0, c.to.X, c.to.Y), {{"!=", 6}, {"SecID=", 1}, {"SV=", double(c.sv)}})};
        TAnsys3DModel m;
        m.sectionModel = true;
        m.AllSecOlinesSet = {TOLines(), Rect()};
        m.eleOlines3D = GetElementOlines3D(
            {TOLines(), ele}, {TOLines(), Link(0, 0, {{"GT=", 7}, {"coord=", double(c.coord)}})}, m.PtsSet3D);
        QStringList t;
        ASSERT_TRUE(GetAnsysAPDL3DWithSectionText(m, t));
        const TUserDefPoint3D a = EleStart3D(m.eleOlines3D[1]), b = EleEnd3D(m.eleOlines3D[1]);
        const auto K = [](qsizetype n, const TUserDefPoint3D& p, const TUserDefPoint3D& d) {
            return QStringLiteral("k,%1,%2,%3,%4").arg(n).arg(p.X + d.X).arg(p.Y + d.Y).arg(p.Z + d.Z);
        };
        const qsizetype at = t.indexOf(QStringLiteral("L,1,2          !连接两关键点为直线"));
        ASSERT_GT(at, 0);
        EXPECT_EQ(t.mid(at + 1, 2), (QStringList{K(3, a, c.move), K(4, b, c.move)}));
        EXPECT_TRUE(t.contains(QStringLiteral("KEYOPT,4,8,10")));
        EXPECT_TRUE(t.contains(QStringLiteral("EMODIF,1,TYPE,4")));
    }
}
