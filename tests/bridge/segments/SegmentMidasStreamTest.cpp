// The MCT stream of a girder model written from raw data lines composed in
// the tests: the fixed blocks, a small model compared whole, pier sections,
// the failures, tendon properties and prestress, boundary groups, rigid
// links, beam loads and construction stages.
#include "GirderSegmentFixtures.h"
#include "MctStreamChecks.h"
#include "PrintQString.h"
#include "segments/SegmentEndSections.h"
#include "segments/SegmentMidasStream.h"

#include "records/CalcWarnings.h"
#include "records/PropertyText.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

namespace {

QStringList Lines(const char16_t* text) { return QString::fromUtf16(text).split(u'\n'); }

// Line 3 of a girder segment for each of n elements: 6 × 1 rectangles.
TOLines Sections(int n)
{
    TOLines s{TLine()};
    for (int i = 0; i < n; ++i) {
        TLine l;
        l.lineStr = TEndSectionTextService::Text(RectOutline(0, 0, 6, 1), RectOutline(0, 0, 6, 1));
        s.append(l);
    }
    return s;
}

QString Ele(int dyh, int j1, int j2, double x1, double x2)
{
    return QStringLiteral("ele.LineStr:=dyh=%1CB=2pt1x=%2pt1z=0pt2x=%3pt2z=0jdh1=%4jdh2=%5")
        .arg(dyh)
        .arg(x1)
        .arg(x2)
        .arg(j1)
        .arg(j2);
}

QString Pier(const QString& keys, double dyh, int j1, int j2, double top = -1, double foot = -11)
{
    return QStringLiteral("pier.LineStr:=") + keys +
           QStringLiteral("dyh=%1pt1x=3pt1z=%2pt2x=3pt2z=%3jdh1=%4jdh2=%5").arg(dyh).arg(top).arg(foot).arg(j1).arg(j2);
}

QString SupportStep(int node, int step)
{
    return QStringLiteral("SupSgjd.lineStr:=JDH=%1TYP=0d1=1d2=1d3=1d4=0d5=0d6=0SGB=%2").arg(node).arg(step);
}

QString TendonProperty(const QString& keys)
{
    return QStringLiteral("yylSgbLineStr:=<T1>mozu=0.25pianCha=0.0015sChi=0.3") + keys;
}

QStringList Between(const QStringList& s, const QString& from, const QString& to)
{
    const qsizetype a = s.indexOf(from), b = s.indexOf(to, a);
    return a < 0 || b < 0 ? QStringList() : s.mid(a, b - a);
}

// The fixed blocks of the stream before "*NODE" and the rows of an empty
// model from "*STLDCASE" on, with n construction steps.
const char16_t* const kHead = uR"(;Tarvola 悬臂施工命令流 ———— Midas版本：8.21
*UNIT    ; Unit System
kN  , M,KJ,C
 
*MATERIAL    ; Material 
  1, STEEL, Strand1470  , 0, 0, , C, NO,0.02, 1, JTG04(S) , , Strand1470  
  2, STEEL, Strand1570  , 0, 0, , C, NO,0.02, 1, JTG04(S) , , Strand1570  
  3, STEEL, Strand1720  , 0, 0, , C, NO,0.02, 1, JTG04(S) , , Strand1720  
  4, STEEL, Strand1860  , 0, 0, , C, NO,0.02, 1, JTG04(S) , , Strand1860  
  5, CONC , C30 , 0, 0, , C, NO,0.05, 1, JTG04(RC)  , , C30      
  6, CONC , C40 , 0, 0, , C, NO,0.05, 1, JTG04(RC)  , , C40      
  7, CONC , C45 , 0, 0, , C, NO,0.05, 1, JTG04(RC)  , , C45      
  8, CONC , C50 , 0, 0, , C, NO,0.05, 1, JTG04(RC)  , , C50   
  9, CONC , C55 , 0, 0, , C, NO,0.05, 1, JTG04(RC)  , , C55      
  10, CONC , C60 , 0, 0, , C, NO,0.05, 1, JTG04(RC)  , , C60      
 
*TDM-TYPE    ; Time Dependent Material     
  NAME=C30, JTG, 30000, 70, 1, 5, 3     
  NAME=C40, JTG, 40000, 70, 1, 5, 3    
  NAME=C50, JTG, 50000, 70, 1, 5, 3    
  NAME=C45, JTG, 45000, 70, 1, 5, 3    
  NAME=C55, JTG, 55000, 70, 1, 5, 3    
  NAME=C60, JTG, 60000, 70, 1, 5, 3    
 
*TDM-ELAST     
  NAME=c30, CODE, CEB-FIP, 30000, 2  
  NAME=c40, CODE, CEB-FIP, 40000, 2  
  NAME=c50, CODE, CEB-FIP, 50000, 2  
  NAME=c45, CODE, CEB-FIP, 45000, 2  
  NAME=c55, CODE, CEB-FIP, 55000, 2  
  NAME=c60, CODE, CEB-FIP, 60000, 2    
 
*TDM-LINK    ; Time Dependent Material Link   
   5, C30 ,C30  
   6, C40 , C40 
   8, C50 , C50 
   7, C45 , C45 
   9, C55 , C55 
   10, C60 , C60
 )";

const char16_t* const kLoadCases = uR"(*STLDCASE    ; Static Load Cases 
     self , CS, 自重
     预应力钢束  , CS, 钢束预应力
     挂蓝   , CS, 挂篮
     节段安装   , CS, 节段安装
     整体温变   , CS, 整体温变
     局部温变   , CS, 局部温变
  二期恒载, D ,二期恒载
 
*LOAD-GROUP;荷载组
   self;自重
   挂篮
   预应力钢束
   节段安装
   整体温变
   局部温变
   二期恒载)";

const char16_t* const kStageComments = uR"(*STAGE; Define Construction Stage 
; NAME=NAME, DURATION, bSAVESTAGE, bSAVESTEP  ; line 1 
; STEP=DAY1, DAY2, ...                        ; line 2 
; AELEM=GROUP1, AGE1, GROUP2, AGE2, ...       ; line 3 
; DELEM=GROUP1, REDIST1, GROUP2, REDIST2, ... ; line 4 
; ABNDR=BGROUP1, POS1, BGROUP2, POS2, ...     ; line 5 
; DBNDR=BGROUP1, BGROUP2, ...                 ; line 6
; ALOAD=LGROUP1, DAY1, LGROUP2, DAY2, ...     ; line 7 
; DLOAD=LGROUP1, DAY1, LGROUP2, DAY2, ...     ; line 8)";

} // namespace

TEST(SegmentMidasStream, EmptyWindowGivesTheFixedBlocks)
{
    const TSegmentMidasStream s = CreateSegmentMidasStream({}, {}, 0, false);
    ASSERT_TRUE(s.failure.isEmpty());
    QStringList expected = Lines(kHead);
    expected << Lines(uR"(*NODE    ; Nodes 
 
*ELEMENT    ; Elements 
 

*SECTION
 
*GROUP    ; Group 
 
*BNDR-GROUP    ; Boundary Group 
 
*CONSTRAINT    ; Supports 
 
*ELASTICLINK 
 )");
    expected << Lines(kLoadCases);
    expected << Lines(uR"( 
*TDN-PROPERTY    ; Tendon Property 
 
*TDN-PROFILE   ; Tendon Profile 
 
*USE-STLD, self 
*SELFWEIGHT, 0, 0, -1.04, self 
*USE-STLD, 预应力钢束 
*TDN-PRESTRESS    ; Tendon Prestress Loads
; End of data for load case [预应力钢束]
*USE-STLD, 挂蓝 
*CONLOAD    ; Nodal Loads 
; End of data for load case [挂蓝]
*USE-STLD, 二期恒载 
*BEAMLOAD    ; Element Beam Loads 
;  End of data for load case [二期恒载] ----------
 )");
    expected << Lines(kStageComments);
    expected << Lines(uR"(   NAME=阶段:1, 12, YES, YES
      STEP=7
      AELEM=阶段:1,30
      ABNDR=墩梁刚性连接1, ORIGINAL, 第1施工步约束, ORIGINAL
      ALOAD=self, first,预应力钢束1,7,挂蓝1,first 
   NAME=阶段:1, 60, YES, NO
  STEP=7
  NAME=阶段:2, 3650, YES, NO
   STEP=7
      AELEM=阶段:2,6)");
    EXPECT_EQ(s.lines, expected);
    // Lines of blanks hold no tag and no profile row.
    EXPECT_EQ(CreateSegmentMidasStream({QString(), QStringLiteral("   ")}, {}, 0, false).lines, expected);
}

// Two girder elements on one pier element with a support under its foot,
// two construction steps, a traveller and a tendon.
TEST(SegmentMidasStream, SmallModelWhole)
{
    TEndSectionTextService service;
    const QStringList raw{
        Ele(1, 1, 2, 0, 3) + QStringLiteral("HengZai=-160"),
        Ele(2, 2, 3, 3, 6),
        Pier(QStringLiteral("CB=0TYP=2DW1=2DH1=3DW2=2.5DH2=3.5"), 3, 4, 5),
        QStringLiteral("supLine.LineStr:=pox=3poz=-11jdh=6"),
        QStringLiteral("link.LineStr:=LJD1=4LJD2=2"),
        QStringLiteral("阶段:1,,1 3 "),
        QStringLiteral("阶段:2,,2 "),
        QStringLiteral("阶段:3,,"),
        QStringLiteral("阶段:4,,"),
        SupportStep(6, 1),
        SupportStep(6, 2),
        QStringLiteral("LoadSgjd.lineStr:=JDH=3TYP=1p3=-600p5=600WC=2jdh=3SGB=2"),
        QStringLiteral("NAME=T1,2×19,1to2, 0, 0, ROUND, 2D"),
        QStringLiteral(",USER, 0, 0"),
        QStringLiteral("STRAIGHT, 0, 0, 0, X, 0, 0"),
        QStringLiteral("0, YES, Y, 0"),
        QStringLiteral("Y=0,0,NO,0,0,NONE,,,"),
        QStringLiteral("Y=6,0,NO,0,0,NONE,,,"),
        QStringLiteral("Z=0,-0.3,NO,0,0,NONE,,,"),
        QStringLiteral("Z=6,-0.3,NO,0,0,NONE,,,"),
        TendonProperty(QStringLiteral("psbClass=4gN=2kDia=90kzhiYingLi=1395zlType=0HuiSuo=0.006gshD=9gshuN=19")),
        QStringLiteral("yylCal.lineStr:=<T1>SGB=2mozu=0.25psbClass=4gN=2kDia=90kzhiYingLi=1395zlType=0gshuN=19"),
    };
    TCalcWarnings warnings;
    const TSegmentMidasStream s = CreateSegmentMidasStream(raw, Sections(2), 2, false);
    ASSERT_TRUE(s.failure.isEmpty()) << s.failure.toStdString();
    EXPECT_TRUE(warnings.IsEmpty());
    EXPECT_EQ(s.lines.mid(0, Lines(kHead).size()), Lines(kHead));

    EXPECT_EQ(Between(s.lines, QStringLiteral("*NODE    ; Nodes "), QStringLiteral("*VERSION")),
              Lines(uR"(*NODE    ; Nodes 
1,0,0,0
2,3,0,0
3,6,0,0
4,3,0,-1
5,3,0,-11
6,3,0,-11
 
*ELEMENT    ; Elements 
1,BEAM,8,1,1,2,0
2,BEAM,8,2,2,3,0
3,BEAM,6,3,4,5,0
 )"));
    // One tapered section a girder element, named by its number.
    const QStringList sections = Between(s.lines, QStringLiteral("*VERSION"), QStringLiteral("*SECTION"));
    ASSERT_GE(sections.size(), 3);
    EXPECT_EQ(sections.mid(0, 3), (QStringList{u"*VERSION"_qs, u"8.2.1"_qs, u"*SECT-PSCVALUE "_qs}));
    EXPECT_EQ(sections.filter(QStringLiteral(",TAPERED,")),
              (QStringList{u"SECT=1,TAPERED,jm-1, CT, 0, 0, 0, 0, 0, 0,0,0,YES,VALU,1,1"_qs,
                           u"SECT=2,TAPERED,jm-2, CT, 0, 0, 0, 0, 0, 0,0,0,YES,VALU,1,1"_qs}));
    EXPECT_EQ(sections.filter(QStringLiteral("OPOLY=YES,")).size(), 2);

    QStringList rest = Lines(uR"(*SECTION
3,TAPERED ,3, CC, 0, 0, 0, 0, 0, 0, 0, 0, YES, SB  , 1, 1, USER
          2 ,3 ,0,  0, 0, 0, 0, 0, 2.5 ,3.5 , 0,  0, 0, 0, 0, 0
 
*GROUP    ; Group 
节点组,6  
阶段:1,,1 3 
阶段:2,,2 
阶段:3,,
阶段:4,,
 
*BNDR-GROUP    ; Boundary Group 
   墩梁刚性连接1
   墩梁刚性连接2
   第1施工步约束 
   第2施工步约束 
 
*CONSTRAINT    ; Supports 
6,111000,    第1施工步约束 
5,111000,    第1施工步约束 
6,111000,    第2施工步约束 
5,111000,    第2施工步约束 
 
*ELASTICLINK 
1,4,2, RIGID,     0, NO, 0.5, 0.5,墩梁刚性连接1
2,4,2, RIGID,     0, NO, 0.5, 0.5,墩梁刚性连接2
 )");
    rest << Lines(kLoadCases);
    rest << Lines(uR"(   挂蓝1
   挂蓝2
 预应力钢束1
 预应力钢束2
 
*TDN-PROPERTY    ; Tendon Property 
  2×19, INTERNAL,4,0.00532,0.127279220613579,2, 0,0.25,0.0015,  1.86326e+006, 160000, POST,0.006,0.006, YES, 0, NO,0.3, 187000 
 
*TDN-PROFILE   ; Tendon Profile 
NAME=T1,2×19,1to2, 0, 0, ROUND, 2D
,USER, 0, 0
STRAIGHT, 0, 0, 0, X, 0, 0
0, YES, Y, 0
Y=0,0,NO,0,0,NONE,,,
Y=6,0,NO,0,0,NONE,,,
Z=0,-0.3,NO,0,0,NONE,,,
Z=6,-0.3,NO,0,0,NONE,,,
 
*USE-STLD, self 
*SELFWEIGHT, 0, 0, -1.04, self 
*USE-STLD, 预应力钢束 
*TDN-PRESTRESS    ; Tendon Prestress Loads
    T1, STRESS, BOTH,1395000,1395000, 1,  预应力钢束2
; End of data for load case [预应力钢束]
*USE-STLD, 挂蓝 
*CONLOAD    ; Nodal Loads 
      3, 0, 0, -600, 0, 600, 0,挂蓝2
; End of data for load case [挂蓝]
*USE-STLD, 二期恒载 
*BEAMLOAD    ; Element Beam Loads 
1, BEAM   , UNILOAD, GZ, NO , NO, aDir[1], , , , 0,-160.0000, 1,-160.0000, 0, 0, 0, 0, 二期恒载, NO, 0, 0, NO
2, BEAM   , UNILOAD, GZ, NO , NO, aDir[1], , , , 0,-160.0000, 1,-160.0000, 0, 0, 0, 0, 二期恒载, NO, 0, 0, NO
;  End of data for load case [二期恒载] ----------
 )");
    rest << Lines(kStageComments);
    rest << Lines(uR"(   NAME=阶段:1, 12, YES, YES
      STEP=7
      AELEM=阶段:1,30,节点组,0
      ABNDR=墩梁刚性连接1, ORIGINAL, 第1施工步约束, ORIGINAL
      ALOAD=self, first,预应力钢束1,7,挂蓝1,first 
   NAME=阶段:2, 9, YES, YES
      STEP=7
      AELEM=阶段:2,6
      ABNDR=墩梁刚性连接2, ORIGINAL, 第2施工步约束, ORIGINAL 
      DBNDR=墩梁刚性连接1, 第1施工步约束
      ALOAD=预应力钢束2,7,  挂蓝2,LAST
      DLOAD= 挂蓝1,first 
   NAME=阶段:3, 60, YES, NO
  STEP=7
  NAME=阶段:4, 3650, YES, NO
   STEP=7
      AELEM=阶段:4,6)");
    EXPECT_EQ(s.lines.mid(s.lines.indexOf(QStringLiteral("*SECTION"))), rest);
    EXPECT_EQ(MctUndefinedNames(s.lines), QStringList());
}

// The pier type and wall thickness choose the section; a hollow pier
// without walls is solid, a type of no shape stops the stream.
TEST(SegmentMidasStream, PierSections)
{
    const struct
    {
        const char* keys;
        const char16_t *shape, *dims;
    } cases[] = {
        {"TYP=1DT1=0.5DW1=4DH1=3HX1=0.2DT2=0.6DW2=5DH2=3.5HX2=0.3", u"B",
         u"4 ,3 ,0.2 ,0.5 ,0 ,0.5,0,0 ,5 ,3.5 ,0.3 ,0.6 ,0 ,0.6,0,0 "},
        {"TYP=0DT1=0DW1=2DH1=3DW2=2.5DH2=3", u"STRK", u"2 ,5 ,0 ,0,0,0,0,0,2.5 ,5.5 ,0 ,0,0,0,0,0"},
        {"TYP=0DT1=0.4DW1=2DH1=3DT2=0.5DW2=2DH2=3", u"TRK", u"2 ,5 ,0.4 ,0,0,0,0,0,2 ,5 ,0.5 ,0,0,0,0,0"},
        {"TYP=2DW1=2DH1=3DW2=2DH2=3", u"SB", u"2 ,3 ,0,  0, 0, 0, 0, 0, 2 ,3 , 0,  0, 0, 0, 0, 0"},
        {"TYP=1DT1=0DW1=2DH1=3DW2=2DH2=3", u"SB", u"2 ,3 ,0,  0, 0, 0, 0, 0, 2 ,3 , 0,  0, 0, 0, 0, 0"},
        {"TYP=0DT1=0DW1=2DH1=0DW2=2.5", u"SR", u"2 , 0, 0,0, 0, 0, 0, 0,2.5 , 0, 0, 0,0, 0, 0,  0"},
        {"TYP=0DT1=0.3DW1=2DH1=0DW2=2", u"P", u"2 ,  0, 0, 0,0, 0, 0, 0, 2 , 0, 0, 0, 0, 0,0,  0"},
    };
    for (const auto& c : cases) {
        const TSegmentMidasStream s =
            CreateSegmentMidasStream({Pier(QString::fromLatin1(c.keys), 5, 1, 2)}, {}, 1, false);
        ASSERT_TRUE(s.failure.isEmpty()) << c.keys;
        const qsizetype at = s.lines.indexOf(QStringLiteral("*SECTION"));
        ASSERT_GE(at, 0);
        EXPECT_EQ(s.lines.mid(at + 1, 2),
                  (QStringList{QStringLiteral("5,TAPERED ,5, CC, 0, 0, 0, 0, 0, 0, 0, 0, YES, %1  , 1, 1, USER")
                                   .arg(QString::fromUtf16(c.shape)),
                               QStringLiteral("          ") + QString::fromUtf16(c.dims)}))
            << c.keys;
    }
    const TSegmentMidasStream bad =
        CreateSegmentMidasStream({Pier(QStringLiteral("TYP=3DW1=2"), 5, 1, 2)}, {}, 1, false);
    EXPECT_EQ(bad.failure, QStringLiteral("第5号桥墩单元的截面类型\"TYP=\"3无截面，操作失败!"));
    EXPECT_EQ(bad.lines.last(), QStringLiteral("*SECTION"));
}

// Pier lines in element order; an end node written unless the next line
// starts at the same node and point; a line of a broken element number is
// left out.
TEST(SegmentMidasStream, PierNodesAndOrder)
{
    const QStringList raw{
        Pier(QStringLiteral("TYP=2"), 24, 26, 27, -6, -11),  Pier(QStringLiteral("TYP=2"), 21, 22, 23, -1, -6),
        Pier(QStringLiteral("TYP=2"), 23, 25, 26, -1, -6),   Pier(QStringLiteral("TYP=2"), 22, 23, 24, -6, -11),
        Pier(QStringLiteral("TYP=2"), 25, 28, 29, -11, -13), Pier(QStringLiteral("TYP=2"), 2.5, 30, 31)};
    const TSegmentMidasStream s = CreateSegmentMidasStream(raw, {}, 1, false);
    ASSERT_TRUE(s.failure.isEmpty());
    EXPECT_EQ(Between(s.lines, QStringLiteral("*NODE    ; Nodes "), QStringLiteral(" ")).mid(1),
              (QStringList{u"22,3,0,-1"_qs, u"23,3,0,-6"_qs, u"24,3,0,-11"_qs, u"25,3,0,-1"_qs, u"26,3,0,-6"_qs,
                           u"27,3,0,-11"_qs, u"28,3,0,-11"_qs, u"29,3,0,-13"_qs}));
    EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*ELEMENT    ; Elements ")),
              (QStringList{u"21,BEAM,6,21,22,23,0"_qs, u"22,BEAM,6,22,23,24,0"_qs, u"23,BEAM,6,23,25,26,0"_qs,
                           u"24,BEAM,6,24,26,27,0"_qs, u"25,BEAM,6,25,28,29,0"_qs}));
    EXPECT_EQ(MctUndefinedNames(s.lines).filter(QStringLiteral("node ")), QStringList());
}

// An element numbered 0 stops before its row, pier nodes below the girder's
// before the pier's; neither goes to the clipboard.
TEST(SegmentMidasStream, Failures)
{
    TEndSectionTextService service;
    for (double dyh : {0.0, 0.00005}) {
        const TSegmentMidasStream s = CreateSegmentMidasStream(
            {Ele(1, 1, 2, 0, 3), Ele(2, 2, 3, 3, 6).replace(u"dyh=2"_qs, u"dyh="_qs + QString::number(dyh, 'f', 5))},
            Sections(2), 1, false);
        EXPECT_EQ(s.failure, QStringLiteral("出现单元号为0的情况，请单元编码后再操作!"));
        EXPECT_TRUE(s.failureAsksOkCancel);
        EXPECT_EQ(s.lines.last(), QStringLiteral("1,BEAM,8,1,1,2,0"));
    }
    const QStringList girder{Ele(1, 1, 2, 0, 3), Ele(2, 20, 21, 3, 6)};
    const TSegmentMidasStream low =
        CreateSegmentMidasStream(girder + QStringList{Pier(QStringLiteral("TYP=2"), 3, 20, 19)}, Sections(2), 1, false);
    EXPECT_EQ(low.failure, QStringLiteral(" 桥墩单元节点号小于主梁单元节点号 ，操作失败"));
    EXPECT_FALSE(low.failureAsksOkCancel);
    EXPECT_EQ(low.lines.last(), QStringLiteral("2,BEAM,8,2,20,21,0"));
    const TSegmentMidasStream high =
        CreateSegmentMidasStream(girder + QStringList{Pier(QStringLiteral("TYP=2"), 3, 21, 22)}, Sections(2), 1, false);
    EXPECT_TRUE(high.failure.isEmpty());

    // A girder element without its own end sections.
    TOLines sections = Sections(2);
    sections[2].lineStr.clear();
    const TSegmentMidasStream bare = CreateSegmentMidasStream(girder, sections, 1, false);
    EXPECT_EQ(bare.failure, QStringLiteral("第2号主梁单元没有端截面数据，操作失败!"));
    EXPECT_EQ(CreateSegmentMidasStream(girder, Sections(1), 1, false).failure, bare.failure);
}

// Without the line-format service the girder sections cannot be read: the
// stream stops with its message before the first section.
TEST(SegmentMidasStream, MissingLineFormatService)
{
    const TSegmentMidasStream s = CreateSegmentMidasStream({Ele(1, 1, 2, 0, 3)}, Sections(1), 1, false);
    EXPECT_EQ(s.failure, LineFormatServiceMissingMessage());
    EXPECT_EQ(s.lines.last(), QStringLiteral(" "));
}

// The strand area of the strand type, the tendon's area and duct, and its
// material from the strand grade of its steel class.
TEST(SegmentMidasStream, TendonProperties)
{
    const double areas[] = {25.1, 39.3, 56.5, 37.7, 58.9, 84.8, 54.8, 74.2, 98.7, 140, 150, 191, 112, 165, 223};
    for (int t = 0; t < 15; ++t) {
        TLine l;
        SetLineValue(l, QStringLiteral("gshD="), t);
        double a = -1;
        EXPECT_TRUE(GetPsbRealDiameter(l, a));
        EXPECT_EQ(a, areas[t]) << t;
    }
    for (double t : {-1.0, 15.0, 2.5}) {
        TLine l;
        l.lineStr = QStringLiteral("gshD=") + QString::number(t);
        double a = -1;
        EXPECT_FALSE(GetPsbRealDiameter(l, a)) << t;
    }

    const struct
    {
        const char* keys;
        const char16_t* row;
    } cases[] = {
        // 2 · 19 · 140 mm² and √2 · 90 mm; class 4 is fpk 1860, class 3 fpk 1720.
        {"psbClass=4gN=2kDia=90HuiSuo=0.006gshD=9gshuN=19",
         u"  2×19, INTERNAL,4,0.00532,0.127279220613579,2, 0,0.25,0.0015,  1.86326e+006, 160000, POST,0.006,0.006, "
         u"YES, "
         u"0, NO,0.3, 187000 "},
        {"psbClass=3gN=1kDia=70HuiSuo=0.006gshD=6gshuN=12", u"  1×12, INTERNAL,3,0.0006576,0.07,2, 0,0.25,0.0015,  "
                                                            u"1.86326e+006, 160000, POST,0.006,0.006, YES, 0, NO,0.3, "
                                                            u"187000 "},
    };
    for (const auto& c : cases) {
        const TSegmentMidasStream s =
            CreateSegmentMidasStream({TendonProperty(QString::fromLatin1(c.keys))}, {}, 1, false);
        ASSERT_TRUE(s.failure.isEmpty()) << c.keys;
        EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*TDN-PROPERTY    ; Tendon Property ")),
                  QStringList{QString::fromUtf16(c.row)});
    }
    EXPECT_EQ(CreateSegmentMidasStream({TendonProperty(QStringLiteral("psbClass=4gN=2gshD=15gshuN=19"))}, {}, 1, false)
                  .failure,
              QStringLiteral("钢束T1的钢绞线类型\"gshD=\"15不在钢绞线表中，操作失败!"));
    // A screw-thread bar class is no strand grade of the material table.
    EXPECT_EQ(CreateSegmentMidasStream({TendonProperty(QStringLiteral("psbClass=50gN=2gshD=9gshuN=19"))}, {}, 1, false)
                  .failure,
              QStringLiteral("钢束T1的预应力钢材不是1470、1570、1720或1860级钢绞线，操作失败!"));
}

// One prestress row a tendon by its tensioning mode, under its name or its
// number; another mode or no step is reported and written nowhere.
TEST(SegmentMidasStream, PrestressRows)
{
    const QString stress = QStringLiteral("yylCal.lineStr:=<N%1>BianHao=%1SGB=%2kzhiYingLi=1395zlType=%3");
    const QStringList raw{stress.arg(1).arg(1).arg(0), stress.arg(2).arg(2).arg(1), stress.arg(3).arg(3).arg(2),
                          stress.arg(4).arg(1).arg(3), stress.arg(5).arg(0).arg(0), stress.arg(6).arg(4).arg(0)};
    for (bool numbered : {false, true}) {
        TCalcWarnings warnings;
        const TSegmentMidasStream s = CreateSegmentMidasStream(raw, {}, 3, numbered);
        auto name = [&](int k) { return numbered ? QString::number(k) : QStringLiteral("N%1").arg(k); };
        EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*TDN-PRESTRESS    ; Tendon Prestress Loads")),
                  (QStringList{QStringLiteral("    %1, STRESS, BOTH,1395000,1395000, 1,  预应力钢束1").arg(name(1)),
                               QStringLiteral("    %1, STRESS, BEGIN,1395000,0 , 1,  预应力钢束2").arg(name(2)),
                               QStringLiteral("    %1, STRESS, END,0,1395000 , 1,  预应力钢束3").arg(name(3))}));
        EXPECT_EQ(warnings.Texts(),
                  (QStringList{QStringLiteral("钢束%1的张拉方式\"zlType=\"3无效，未写入其张拉力!").arg(name(4)),
                               QStringLiteral("钢束%1没有施工步(SGB=0)，未写入其张拉力!").arg(name(5)),
                               QStringLiteral("钢束%1没有施工步(SGB=4)，未写入其张拉力!").arg(name(6))}));
    }
}

// The rows of a line without tag pass unchanged; a tendon whose name holds a
// tag word keeps its rows, tagged lines never enter the profiles.
TEST(SegmentMidasStream, ProfileRows)
{
    const QStringList rows{u"NAME=load1,1×12,1to2, 0, 0, ROUND, 2D"_qs, u"NAME=pier2,1×12,1to2, 0, 0, ROUND, 2D"_qs,
                           u",USER, 0, 0"_qs, u"Z=0,-0.3,NO,0,0,NONE,,,"_qs, u"Ele.LineStr:=dyh=1"_qs};
    const QStringList tagged{u"loadLine=1"_qs, u"PierBottom.LineStr:=dyh=1"_qs, u"阶段:1,,"_qs,
                             u"link.LineStr:=LJD1=1LJD2=2"_qs};
    const TSegmentMidasStream s = CreateSegmentMidasStream(tagged + rows, {}, 1, false);
    EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*TDN-PROFILE   ; Tendon Profile ")), rows);
    // The pier bottom list is written nowhere.
    EXPECT_EQ(s.lines.filter(QStringLiteral("PierBottom")), QStringList());
}

// Each boundary group once, for every step and the steps the support lines
// name; constraints follow the support lines; the rigid links repeat per
// step.
TEST(SegmentMidasStream, BoundaryGroupsConstraintsAndLinks)
{
    const QStringList raw{QStringLiteral("supLine.LineStr:=pox=1poz=-2jdh=9"),
                          QStringLiteral("link.LineStr:=LJD1=9LJD2=1"),
                          QStringLiteral("link.LineStr:=LJD1=9LJD2=2"),
                          SupportStep(9, 1),
                          SupportStep(9, 1),
                          SupportStep(9, 2),
                          SupportStep(9, 1)};
    const TSegmentMidasStream s = CreateSegmentMidasStream(raw, {}, 3, false);
    EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*BNDR-GROUP    ; Boundary Group ")),
              (QStringList{u"   墩梁刚性连接1"_qs, u"   墩梁刚性连接2"_qs, u"   墩梁刚性连接3"_qs,
                           u"   第1施工步约束 "_qs, u"   第2施工步约束 "_qs, u"   第3施工步约束 "_qs}));
    EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*CONSTRAINT    ; Supports ")).size(), 4);
    QStringList links;
    for (int f = 0; f < 2; ++f)
        for (int j = 1; j <= 3; ++j)
            links << QStringLiteral("%1,9,%2, RIGID,     0, NO, 0.5, 0.5,墩梁刚性连接%3")
                         .arg(f * 3 + j)
                         .arg(f + 1)
                         .arg(j);
    EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*ELASTICLINK ")), links);
    EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*GROUP    ; Group ")), QStringList{u"节点组,9  "_qs});
    EXPECT_TRUE(MctBlock(CreateSegmentMidasStream(raw, {}, 0, false).lines, QStringLiteral("*ELASTICLINK ")).isEmpty());
}

// Dead loads by element number; every step from 2 to n enters whether or
// not it has support lines; the load groups follow n.
TEST(SegmentMidasStream, BeamLoadsAndStages)
{
    TEndSectionTextService service;
    const QStringList girder{Ele(5, 1, 2, 0, 3) + QStringLiteral("HengZai=-12.5"), Ele(7, 2, 3, 3, 6)};
    const TSegmentMidasStream s = CreateSegmentMidasStream(girder, Sections(2), 3, false);
    ASSERT_TRUE(s.failure.isEmpty());
    const QStringList loads = MctBlock(s.lines, QStringLiteral("*BEAMLOAD    ; Element Beam Loads "));
    ASSERT_EQ(loads.size(), 2);
    EXPECT_TRUE(loads[0].startsWith(
        QStringLiteral("5, BEAM   , UNILOAD, GZ, NO , NO, aDir[1], , , , 0,-12.5000, 1,-12.5000,")));
    EXPECT_TRUE(loads[1].startsWith(QStringLiteral("7, BEAM")));
    EXPECT_EQ(s.lines.filter(QRegularExpression(QStringLiteral("^   NAME="))),
              (QStringList{u"   NAME=阶段:1, 12, YES, YES"_qs, u"   NAME=阶段:2, 9, YES, YES"_qs,
                           u"   NAME=阶段:3, 9, YES, YES"_qs, u"   NAME=阶段:4, 60, YES, NO"_qs}));
    EXPECT_TRUE(s.lines.contains(QStringLiteral("      DBNDR=墩梁刚性连接2, 第2施工步约束")));
    EXPECT_TRUE(s.lines.contains(QStringLiteral("  NAME=阶段:5, 3650, YES, NO")));
    const QStringList groups = MctBlock(s.lines, QStringLiteral("*LOAD-GROUP;荷载组"));
    EXPECT_EQ(groups.mid(7), (QStringList{u"   挂蓝1"_qs, u"   挂蓝2"_qs, u"   挂蓝3"_qs, u" 预应力钢束1"_qs,
                                          u" 预应力钢束2"_qs, u" 预应力钢束3"_qs}));
    // n = 1: the first stage and the two closing ones.
    const TSegmentMidasStream one = CreateSegmentMidasStream(girder, Sections(2), 1, false);
    EXPECT_EQ(one.lines.filter(QStringLiteral("NAME=阶段:")).size(), 3);
}

// A line is read whole, however long; a stage line is written whole.
TEST(SegmentMidasStream, LongLines)
{
    const QString pad = QStringLiteral("x").repeated(689);
    const QString stage = QStringLiteral("阶段:1,,") + QStringLiteral("1 ").repeated(400);
    const QStringList raw{QStringLiteral("supLine.LineStr:=") + pad + QStringLiteral("jdh=7"),
                          QStringLiteral("supLine.LineStr:=") + pad + QStringLiteral("xxxxjdh=8"),
                          QStringLiteral("supLine.LineStr:=") + pad.repeated(3) + QStringLiteral("jdh=9"), stage};
    const TSegmentMidasStream s = CreateSegmentMidasStream(raw, {}, 1, false);
    EXPECT_EQ(MctBlock(s.lines, QStringLiteral("*NODE    ; Nodes ")),
              (QStringList{u"7,0,0,0"_qs, u"8,0,0,0"_qs, u"9,0,0,0"_qs}));
    EXPECT_TRUE(MctBlock(s.lines, QStringLiteral("*GROUP    ; Group ")).contains(stage));
}
