#include "bars/MidasCmdP.h"
#include "bars/StreamText.h"

#include "FrameFixture.h"

#include "BarsTestSupport.h"
#include "MctStreamReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace frametest;
using namespace barstest;

namespace {

TLine RectEle(int k, int i, P a, int j, P b, int code = 2)
{
    TLine l = Ele(k, i, a, j, b, Section{}, code);
    SetLineValue(l, QStringLiteral("r="), 78.5);
    SetLineValue(l, QStringLiteral("xgLx="), 502);
    SetLineValue(l, QStringLiteral("W1="), 0.2);
    SetLineValue(l, QStringLiteral("H1="), 0.3);
    return l;
}

TOLinesSet Set(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s.append(o);
    return s;
}

} // namespace

TEST(MidasPlaneStream, SmallBeamIsTheExactText)
{
    const TOLines ele = Obj({RectEle(1, 1, {0, 0}, 2, {2, 0}), RectEle(2, 2, {2, 0}, 3, {4, 0}, 5)});
    TOLines moment = Moment({4, 0}, 5);
    moment[1].r = -0.3;
    moment[1].po = {3.7, 0};
    moment[1].SetPoint(1, {3.7, -0.3});
    TMidasCommandFlow flow;
    flow.SetBarEleOlinesSet(Set({ele, Force({2, 0}, 10, -kPi / 2), Uniform({2, 0}, {4, 0}, 5),
                                 Obj({Support({0, 0}, 2)}), Obj({Support({4, 0}, 1)}), moment}));
    QStringList recorded;
    const TStreamTextSink old = SetStreamTextSink([&](const QStringList& lines, bool copy) {
        recorded = lines;
        EXPECT_TRUE(copy);
    });
    flow.ExtractMidasCommandFlowData();
    SetStreamTextSink(old);
    const QStringList expected{
        QStringLiteral("*VERSION    "),
        QStringLiteral("8.2.1    "),
        QStringLiteral("*UNIT    ; Unit System"),
        QStringLiteral("; FORCE, LENGTH, HEAT, TEMPER"),
        QStringLiteral("kN   , m, KJ, C"),
        QStringLiteral(" "),
        QStringLiteral("*REBAR-MATL-CODE    ; Rebar Material Code "),
        QStringLiteral("; CONC_CODE, CONC_MDB, SRC_CODE, SRC_MDB "),
        QStringLiteral("JTG04(RC), HRB335, JTG04(RC), HRB335"),
        QStringLiteral(" "),
        QStringLiteral("*MATERIAL    ; Material "),
        QStringLiteral("1, USER , 1, 0, 0, , C, NO,0, 2,206000000,   0.3, 1.0000e-005,78.5,     0"),
        QStringLiteral(" "),
        QStringLiteral("*SECT-PSCVALUE "), // the version is declared once, in the header
        QStringLiteral("SECT=1,PSC,Sec1, CC, 0, 0, 0, 0, 0, 0,YES,VALU"),
        QStringLiteral("0, 0, 0, 0 , 0,0"),
        QStringLiteral("0,0,0,0, 0, 0, 0, 0,  0,0"),
        QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0"),
        QStringLiteral("1, 1, 1, 1"),
        QStringLiteral("YES, 0, 0, YES, , YES, , YES, , 0.1, YES, , YES, , YES,"),
        QStringLiteral("OPOLY=0,0,0.2,0,0.2,0.3,0,0.3"),
        QStringLiteral("*NODE    ; Nodes "),
        QStringLiteral("1,0,0,0"),
        QStringLiteral("2,2,0,0"),
        QStringLiteral("3,4,0,0"),
        QStringLiteral(" "),
        QStringLiteral("*ELEMENT    ; Elements "),
        QStringLiteral("1,BEAM,1,1,1,2,0"),
        QStringLiteral("2,BEAM,1,1,2,3,0"),
        QStringLiteral(" "),
        QStringLiteral("*FRAME-RLS    ; Beam End Release "),
        QStringLiteral("2,NO,000000, 0, 0, 0, 0, 0, 0"),
        QStringLiteral("        000010, 0, 0, 0, 0, 0, 0"),
        QStringLiteral(" "),
        QStringLiteral(" *CONSTRAINT    ; Supports"),
        QStringLiteral("1,111000"),
        QStringLiteral("3,011000"),
        QStringLiteral(" "),
        QStringLiteral("*STLDCASE    ; Static Load Cases "),
        QStringLiteral("节点荷载, D ,"),
        QStringLiteral("自重 , D ,"),
        QStringLiteral("梁单元分布或均布荷载 , D ,"),
        QStringLiteral("温度荷载 , D ,"),
        QStringLiteral(" "),
        QStringLiteral("*USE-STLD, 自重"),
        QStringLiteral("*SELFWEIGHT, 0, 0, -1,"),
        QStringLiteral("*USE-STLD, 节点荷载"),
        QStringLiteral(" "),
        QStringLiteral("*CONLOAD    ; Nodal Loads "),
        QStringLiteral("2,0,0,-10,0,0,0,"),
        QStringLiteral("3,0,0,0,0,5,0,"),
        QStringLiteral("*USE-STLD,梁单元分布或均布荷载"),
        QStringLiteral("*BEAMLOAD    ; Element Beam Loads"),
        QStringLiteral("2, BEAM   , UNILOAD, LZ, NO , NO, aDir[1], , , , 0,-5, 1,-5, 0, 0, 0, 0,"),
        QStringLiteral("*LOADCOMB    ; Combinations"),
        QStringLiteral("NAME=组合荷载, GEN, ACTIVE, 0, 0, , 0, 0"),
        QStringLiteral("ST, 节点荷载, 1, ST, 自重, 1, ST,   梁单元分布或均布荷载, 1,ST, 温度荷载, 1"),
        QStringLiteral(" "),
        QStringLiteral("*ENDDATA")};
    EXPECT_EQ(recorded, expected);
    EXPECT_EQ(recorded.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_EQ(Key(flow.FEleOlines[2], "MAT="), 1);
    EXPECT_EQ(Key(flow.FEleOlines[2], "SecID="), 1);
}

TEST(MidasPlaneStream, LoadsFollowTheSolversReading)
{
    const TLine e1 = RectEle(1, 1, {0, 0}, 2, {3, 3});
    const TLine e2 = RectEle(2, 2, {3, 3}, 3, {6, 3});
    const TOLines ele = Obj({e1, e2});
    struct Case
    {
        const char* name;
        TOLines load;
        QStringList lines;
    };
    const QString beam = QStringLiteral(", BEAM   , UNILOAD, ");
    const QString mid = QStringLiteral(", NO , NO, aDir[1], , , , ");
    const Case cases[] = {
        {"vertical load on an inclined element",
         Uniform({0, 0}, {3, 3}, 4),
         {QStringLiteral("1") + beam + QStringLiteral("GZ") + mid + QStringLiteral("0,-4, 1,-4, 0, 0, 0, 0,")}},
        {"load over part of an element",
         Uniform({3, 3}, {4.5, 3}, 2),
         {QStringLiteral("2") + beam + QStringLiteral("LZ") + mid + QStringLiteral("0,-2, 0.5,-2, 0, 0, 0, 0,")}},
        {"inclined load on a horizontal element: its components",
         WholeElement(e2, 2, -kPi / 4),
         {QStringLiteral("2") + beam + QStringLiteral("GX") + mid +
              QStringLiteral("0,1.414213562374, 1,1.414213562374, 0, 0, 0, 0,"),
          QStringLiteral("2") + beam + QStringLiteral("GZ") + mid +
              QStringLiteral("0,-1.414213562374, 1,-1.414213562374, 0, 0, 0, 0,")}},
        {"axial load on an inclined element: its components",
         WholeElement(e1, 1, kPi / 4),
         {QStringLiteral("1") + beam + QStringLiteral("GX") + mid +
              QStringLiteral("0,0.707106781187, 1,0.707106781187, 0, 0, 0, 0,"),
          QStringLiteral("1") + beam + QStringLiteral("GZ") + mid +
              QStringLiteral("0,0.707106781187, 1,0.707106781187, 0, 0, 0, 0,")}},
        {"concentrated element load inside an element",
         Force({4.5, 3}, 6, -kPi / 2, kEleLoadKind),
         {QStringLiteral("2, BEAM   , CONLOAD, GZ") + mid + QStringLiteral("0.5,-6, 0,0, 0, 0, 0, 0,")}},
    };
    for (const Case& c : cases) {
        TMidasCommandFlow flow;
        flow.SetBarEleOlinesSet(Set({ele, c.load, Obj({Support({0, 0}, 3)})}));
        const QStringList t = flow.GetMidasCommandText();
        const qsizetype at = t.indexOf(QStringLiteral("*BEAMLOAD    ; Element Beam Loads"));
        ASSERT_GT(at, 0) << c.name;
        EXPECT_EQ(t.mid(at + 1, c.lines.size()), c.lines) << c.name;
        EXPECT_EQ(t[at + 1 + c.lines.size()], QStringLiteral("*LOADCOMB    ; Combinations")) << c.name;
    }
}

TEST(MidasPlaneStream, MaterialsSectionsAndSupportsKeepDistinctThingsApart)
{
    TLine a = RectEle(1, 1, {0, 0}, 2, {2, 0});
    TLine b = RectEle(2, 2, {2, 0}, 3, {4, 0}, 0);
    SetLineValue(b, QStringLiteral("em="), 206000000.00000001); // the same after 7 decimals
    TLine c = RectEle(3, 3, {4, 0}, 4, {6, 0});
    SetLineValue(c, QStringLiteral("W1="), 0.21); // a different rectangle of nearly equal values
    SetLineValue(c, QStringLiteral("em="), 3.45e7);
    TLine horizontal = Line({6, 0}, {6.2, 0}, kSupportKind);
    SetLineValue(horizontal, QStringLiteral("supportType="), 1);
    TMidasCommandFlow flow;
    flow.SetBarEleOlinesSet(Set({Obj({a, b, c}), Obj({Support({0, 0}, 3)}), Obj({Support({2, 0}, 9)}),
                                 Obj({Support({4, 0}, 10)}), Obj({horizontal}), Obj({Support({6, 0}, 4)})}));
    const QStringList t = flow.GetMidasCommandText();
    EXPECT_TRUE(t.contains(QStringLiteral("2, USER , 2, 0, 0, , C, NO,0, 2,34500000,   0.2, 1.0000e-005,78.5,     0")));
    EXPECT_EQ(t.filter(QStringLiteral("SECT=")).size(), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("2,BEAM,1,1,2,3,0")));
    EXPECT_TRUE(t.contains(QStringLiteral("3,BEAM,2,2,3,4,0")));
    // A pinned bar: both ends released.
    EXPECT_TRUE(t.contains(QStringLiteral("2,NO,000010, 0, 0, 0, 0, 0, 0")));
    const qsizetype at = t.indexOf(QStringLiteral(" *CONSTRAINT    ; Supports"));
    EXPECT_EQ(t.mid(at + 1, 5),
              (QStringList{QStringLiteral("1,111111"), QStringLiteral("2,011111"), QStringLiteral("3,010111"),
                           QStringLiteral("4,110000"), QStringLiteral(" ")}));
}

TEST(MidasPlaneStream, ModelInSpaceKeepsItsCoordinatesAndNoLoadsMeansNoLoadBlocks)
{
    TLine a = RectEle(1, 1, {0, 1}, 2, {2, 1});
    SetLineValue(a, QStringLiteral("Z1="), 3);
    SetLineValue(a, QStringLiteral("Z2="), 3.5);
    TMidasCommandFlow flow;
    flow.FIs3DStructure = true;
    flow.SetBarEleOlinesSet(Set({Obj({a})}));
    const QStringList t = flow.GetMidasCommandText();
    const qsizetype at = t.indexOf(QStringLiteral("*NODE    ; Nodes "));
    EXPECT_EQ(t.mid(at + 1, 2), (QStringList{QStringLiteral("1,0,1,3"), QStringLiteral("2,2,1,3.5")}));
    EXPECT_FALSE(t.contains(QStringLiteral("*USE-STLD, 节点荷载")));
    EXPECT_FALSE(t.contains(QStringLiteral("*BEAMLOAD    ; Element Beam Loads")));
    EXPECT_TRUE(t.contains(QStringLiteral("*SELFWEIGHT, 0, 0, -1,")));
    EXPECT_EQ(t.last(), QStringLiteral("*ENDDATA"));
}

TEST(MidasPlaneStream, PortalFrameWithEveryLoadKindAndSupportType)
{
    // Posts 0..4 at x 0 and 6, the beam in two elements; supports 3 and 2 at
    // the feet, a roller (1) and a sliding support (9) on the beam's joints.
    const TOLines ele = Obj({RectEle(1, 1, {0, 0}, 2, {0, 4}), RectEle(2, 2, {0, 4}, 3, {3, 4}),
                             RectEle(3, 3, {3, 4}, 4, {6, 4}), RectEle(4, 5, {6, 0}, 4, {6, 4})});
    TLine roller = Line({3, 4}, {3, 3.8}, kSupportKind);
    SetLineValue(roller, QStringLiteral("supportType="), 1);
    TLine slide = Line({6, 4}, {6.2, 4}, kSupportKind);
    SetLineValue(slide, QStringLiteral("supportType="), 9);
    TMidasCommandFlow flow;
    flow.SetBarEleOlinesSet(
        Set({ele, Force({0, 4}, 8, 0), Force({1.5, 4}, 6, -kPi / 2, kEleLoadKind), Uniform({3, 4}, {6, 4}, 5),
             Obj({Support({0, 0}, 3)}), Obj({Support({6, 0}, 2)}), Obj({roller}), Obj({slide})}));
    const QStringList t = flow.GetMidasCommandText();
    const qsizetype nodes = t.indexOf(QStringLiteral("*NODE    ; Nodes "));
    ASSERT_GT(nodes, 0);
    EXPECT_EQ(
        t.mid(nodes),
        (QStringList{QStringLiteral("*NODE    ; Nodes "),
                     QStringLiteral("1,0,0,0"),
                     QStringLiteral("2,0,0,4"),
                     QStringLiteral("3,3,0,4"),
                     QStringLiteral("4,6,0,4"),
                     QStringLiteral("5,6,0,0"),
                     QStringLiteral(" "),
                     QStringLiteral("*ELEMENT    ; Elements "),
                     QStringLiteral("1,BEAM,1,1,1,2,0"),
                     QStringLiteral("2,BEAM,1,1,2,3,0"),
                     QStringLiteral("3,BEAM,1,1,3,4,0"),
                     QStringLiteral("4,BEAM,1,1,5,4,0"),
                     QStringLiteral(" "),
                     QStringLiteral("*FRAME-RLS    ; Beam End Release "),
                     QStringLiteral(" "),
                     QStringLiteral(" *CONSTRAINT    ; Supports"),
                     QStringLiteral("1,111111"),
                     QStringLiteral("5,111000"),
                     QStringLiteral("3,011000"),
                     QStringLiteral("4,110111"),
                     QStringLiteral(" "),
                     QStringLiteral("*STLDCASE    ; Static Load Cases "),
                     QStringLiteral("节点荷载, D ,"),
                     QStringLiteral("自重 , D ,"),
                     QStringLiteral("梁单元分布或均布荷载 , D ,"),
                     QStringLiteral("温度荷载 , D ,"),
                     QStringLiteral(" "),
                     QStringLiteral("*USE-STLD, 自重"),
                     QStringLiteral("*SELFWEIGHT, 0, 0, -1,"),
                     QStringLiteral("*USE-STLD, 节点荷载"),
                     QStringLiteral(" "),
                     QStringLiteral("*CONLOAD    ; Nodal Loads "),
                     QStringLiteral("2,8,0,0,0,0,0,"),
                     QStringLiteral("*USE-STLD,梁单元分布或均布荷载"),
                     QStringLiteral("*BEAMLOAD    ; Element Beam Loads"),
                     QStringLiteral("2, BEAM   , CONLOAD, GZ, NO , NO, aDir[1], , , , 0.5,-6, 0,0, 0, 0, 0, 0,"),
                     QStringLiteral("3, BEAM   , UNILOAD, LZ, NO , NO, aDir[1], , , , 0,-5, 1,-5, 0, 0, 0, 0,"),
                     QStringLiteral("*LOADCOMB    ; Combinations"),
                     QStringLiteral("NAME=组合荷载, GEN, ACTIVE, 0, 0, , 0, 0"),
                     QStringLiteral("ST, 节点荷载, 1, ST, 自重, 1, ST,   梁单元分布或均布荷载, 1,ST, 温度荷载, 1"),
                     QStringLiteral(" "),
                     QStringLiteral("*ENDDATA")}));
}

TEST(MidasPlaneStream, TemperatureCaseWritesElementTemperaturesAndGradients)
{
    // Top 20 °C, bottom 10 °C over 0.1 + 0.1 m: 15 °C at the centroid and a
    // difference of +10 (top − bottom) over 0.2 m; a uniform 5 °C has no
    // gradient; an element without temperatures is left out.
    TLine a = RectEle(1, 1, {0, 0}, 2, {2, 0}), b = RectEle(2, 2, {2, 0}, 3, {4, 0}),
          c = RectEle(3, 3, {4, 0}, 4, {6, 0});
    for (TLine* l : {&a, &b}) {
        SetLineValue(*l, QStringLiteral("ys="), 0.1);
        SetLineValue(*l, QStringLiteral("yx="), 0.1);
    }
    SetLineValue(a, QStringLiteral("t1="), 20);
    SetLineValue(a, QStringLiteral("t2="), 10);
    SetLineValue(b, QStringLiteral("t1="), 5);
    SetLineValue(b, QStringLiteral("t2="), 5);
    TMidasCommandFlow flow;
    flow.SetBarEleOlinesSet(Set({Obj({a, b, c})}));
    const QStringList t = flow.GetMidasCommandText();
    const qsizetype at = t.indexOf(QStringLiteral("*USE-STLD, 温度荷载"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(t.mid(at, 8),
              (QStringList{QStringLiteral("*USE-STLD, 温度荷载"), QStringLiteral("*ELTEMPER    ; Element Temperatures"),
                           QStringLiteral("; ELEM_LIST, TEMPER, GROUP"), QStringLiteral("1, 15, "),
                           QStringLiteral("2, 5, "), QStringLiteral("*TEMPGRAD    ; Temperature Gradient"),
                           QStringLiteral("; ELEM_LIST, TZ, TY, bUSEHZ, HZ, bUSEHY, HY, GROUP"),
                           QStringLiteral("1, 10, 0, NO, 0.2, NO, 0, ")}));
    EXPECT_EQ(t[at + 8], QStringLiteral("*LOADCOMB    ; Combinations"));

    TMidasCommandFlow none;
    none.SetBarEleOlinesSet(Set({Obj({c})}));
    EXPECT_FALSE(none.GetMidasCommandText().contains(QStringLiteral("*USE-STLD, 温度荷载")));
}

TEST(MidasPlaneStream, SpringConstantsMakePointSpringsInPlaceOfRestraints)
{
    const TOLines ele = Obj({RectEle(1, 1, {0, 0}, 2, {2, 0}), RectEle(2, 2, {2, 0}, 3, {4, 0})});
    TLine fixed = Support({0, 0}, 3), middle = Support({2, 0}, 1);
    SetLineValue(fixed, QStringLiteral("k3="), 80000);
    SetLineValue(middle, QStringLiteral("k2="), 5000);
    TMidasCommandFlow flow;
    flow.SetBarEleOlinesSet(Set({ele, Obj({fixed}), Obj({middle}), Obj({Support({4, 0}, 1)})}));
    const QStringList t = flow.GetMidasCommandText();
    const qsizetype at = t.indexOf(QStringLiteral(" *CONSTRAINT    ; Supports"));
    ASSERT_GE(at, 0);
    // The fixed end keeps its translations; the middle support is the spring alone.
    EXPECT_EQ(t.mid(at + 1, 8), (QStringList{QStringLiteral("1,111000"), QStringLiteral("3,011000"),
                                             QStringLiteral(" "), QStringLiteral("*SPRING    ; Point Spring Supports"),
                                             QStringLiteral("; NODE_LIST, Type, SDx, SDy, SDz, SRx, SRy, SRz, GROUP"),
                                             QStringLiteral("1, LINEAR, 0, 0, 0, 0, 80000, 0, "),
                                             QStringLiteral("2, LINEAR, 0, 0, 5000, 0, 0, 0, "), QStringLiteral(" ")}));
    EXPECT_EQ(t[at + 9], QStringLiteral("*STLDCASE    ; Static Load Cases "));
}

TEST(MidasPlaneStream, TubeAndRectangleSectionsReadBackAsTheirClosedForms)
{
    // A 630 × 10 tube and a 0.4 × 0.8 rectangle, written by their definition
    // keys and read back from the stream's polygons: the tube's circles keep
    // π(D² − d²)/4 and π(D⁴ − d⁴)/64 (30 chords of the circles gave 0.73 %
    // less area).
    TLine tube = RectEle(1, 1, {0, 0}, 2, {2, 0}), rect = RectEle(2, 2, {2, 0}, 3, {4, 0});
    SetLineValue(tube, QStringLiteral("xgLx="), 501);
    SetLineValue(tube, QStringLiteral("W1="), 0.63);
    SetLineValue(tube, QStringLiteral("H1="), 0.01);
    SetLineValue(rect, QStringLiteral("W1="), 0.4);
    SetLineValue(rect, QStringLiteral("H1="), 0.8);
    TMidasCommandFlow flow;
    flow.SetBarEleOlinesSet(Set({Obj({tube, rect}), Obj({Support({0, 0}, 1)}), Obj({Support({4, 0}, 2)})}));
    const mctread::Stream st = mctread::ReadMctStream(flow.GetMidasCommandText());
    ASSERT_TRUE(st.unread.isEmpty()) << st.unread.join(u'\n').toStdString();
    const double pi = std::numbers::pi, D = 0.63, d = 0.61;
    const struct
    {
        int element;
        double A, Iy, Iz;
    } want[] = {{1, pi * (D * D - d * d) / 4, pi * (std::pow(D, 4) - std::pow(d, 4)) / 64,
                 pi * (std::pow(D, 4) - std::pow(d, 4)) / 64},
                {2, 0.32, 0.4 * std::pow(0.8, 3) / 12, 0.8 * std::pow(0.4, 3) / 12}};
    for (const auto& w : want) {
        const spaceframe::Element& e = st.model.elements.at(st.element.at(w.element));
        EXPECT_NEAR(e.A / w.A, 1, 1e-6) << w.element;
        EXPECT_NEAR(e.Iy / w.Iy, 1, 1e-6) << w.element;
        EXPECT_NEAR(e.Iz / w.Iz, 1, 1e-6) << w.element;
    }
}
