// Load objects, influence-line objects and temporary-works feature objects
// drawn by the page renderer: the texts they write (captured through the
// AutoCAD mirror), the colours and places of their strokes on an off-screen
// picture (review pictures are written beside the test program).
#include "FrameFixture.h"

#include "StructureInstall.h"
#include "drawings/FeatureObjects.h"
#include "drawings/InfluenceDrawing.h"
#include "drawings/LoadDrawing.h"
#include "loads/LoadObjects.h"
#include "kernel/CadMirror.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace frametest;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kBlack = qRgb(0, 0, 0);

struct TextCad : ICadMirrorDocument
{
    QStringList texts;
    QList<TUserDefPoint> at;
    void SetVariable(const QString&, const QVariant&) override {}
    void AddLine(const TUserDefPoint&, const TUserDefPoint&, int) override {}
    void AddCircle(const TUserDefPoint&, double, int) override {}
    void AddArc(const TUserDefPoint&, double, double, double, int) override {}
    void AddText(const QString& t, const TUserDefPoint& p, double, double, int) override
    {
        texts << t.trimmed();
        at << p;
    }
    void AddSolid(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, int) override
    {}
    void AddDimStyle(const QString&, const QString&) override {}
    void AddDimAligned(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const QVariantMap&) override {}
};

// A 400 x 300 pixel window on (0,0)-(20,15): 20 pixels a unit.
class LoadDrawingTest : public ::testing::Test
{
protected:
    LoadDrawingTest() : m_scope(View()), image(400, 300, QImage::Format_RGB32) { image.fill(kWhite); }
    void SetUp() override { InstallStructure(); }
    static TDrawContext View()
    {
        TDrawContext c;
        c.Scale = 0.05;
        c.Width = 400;
        c.Height = 300;
        return c;
    }
    // Draws the object (every line selected, so its texts reach the mirror)
    // on a fresh picture; returns the texts written.
    QStringList Draw(TOLines o, const QString& review)
    {
        image.fill(kWhite);
        for (qsizetype i = 1; i < o.size(); ++i)
            o[i].lsSelected = true;
        cad = TextCad();
        {
            QPainter p(&image);
            TCanvas canvas(&p);
            TCadMirrorPass pass(&cad);
            DrawOlinesSet(canvas, {TOLines(), o}, false);
        }
        QDir().mkpath("review");
        image.save(QStringLiteral("review/load-%1.png").arg(review));
        return cad.texts;
    }
    static QPoint Px(P p) { return {int(std::lround(p.X * 20)), int(std::lround(300 - p.Y * 20))}; }
    int Count(const QRect& r, QRgb colour) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.rect().contains(x, y) && image.pixel(x, y) == colour;
        return n;
    }
    bool Near(P p, QRgb colour, int d = 2) const
    {
        const QPoint c = Px(p);
        return Count(QRect(c.x() - d, c.y() - d, 2 * d + 1, 2 * d + 1), colour) > 0;
    }

    DrawContextScope m_scope;
    QImage image;
    TextCad cad;
};

TLine Keyed(TLine l, std::initializer_list<std::pair<const char*, double>> keys)
{
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

} // namespace

TEST_F(LoadDrawingTest, ConcentratedLoadArrows)
{
    // A negative load is drawn blue and turned: the head at the drawn start.
    TLine a = Keyed(Line({5, 10}, {5, 5}, kJointLoadKind), {{"p=", -12.346}});
    a.LineColor = 255;
    EXPECT_EQ(Draw(Obj({a}), "arrow-negative"), QStringList{QStringLiteral("12.35kN")});
    EXPECT_GT(Count(QRect(Px({5, 10}) - QPoint(3, 0), QSize(7, 8)), kBlue), 10); // filled head below (5,10)
    EXPECT_EQ(Count(image.rect(), kRed), 0);

    TLine arc = Keyed(Line({5, 5}, {8, 8}, kJointLoadKind), {{"p=", 20}});
    arc.po = {8, 5};
    arc.r = 3;
    EXPECT_EQ(Draw(Obj({arc}), "arrow-moment"), QStringList{QStringLiteral("m=20kN.m")});

    struct Case
    {
        P a, b;
        QString text;
    } unknown[] = {{{2, 5}, {6, 5}, QStringLiteral("H=?")},
                   {{5, 9}, {5, 5}, QStringLiteral("V=?")},
                   {{2, 2}, {5, 5}, QStringLiteral("R=?")}};
    for (const Case& c : unknown)
        EXPECT_EQ(Draw(Obj({Keyed(Line(c.a, c.b, kJointLoadKind), {{"p=", 30}, {"isUnknownP=", 1}})}), "arrow-unknown"),
                  QStringList{c.text});
    EXPECT_TRUE(
        Draw(Obj({Keyed(Line({5, 9}, {5, 5}, kEleLoadKind), {{"p=", 30}, {"shV=", 1}})}), "arrow-no-label").isEmpty());
    // A spatial load shows its six components.
    const QStringList six =
        Draw(Obj({Keyed(Line({5, 9}, {5, 5}, kJointLoadKind), {{"KJ=", 1}, {"YP=", -5}})}), "arrow-3d");
    EXPECT_EQ(six, (QStringList{"XP=0", "YP=-5", "ZP=0", "XM=0", "YM=0", "ZM=0"}));
}

TEST_F(LoadDrawingTest, UniformAndDistributedLoadLabels)
{
    // Header of a rectangular surcharge.
    TLine header = Keyed(Line({2, 8}, {10, 8}, kDistributedLoadKind),
                         {{"q=", 2.5}, {"qSh=", 1}, {"ManBu=", 3}, {"L=", 4}, {"D3=", 1}});
    header.tag1 = 100;
    TLine arrow1 = Line({2, 8}, {2, 6}, kDistributedLoadKind);
    TLine arrow2 = Line({10, 8}, {10, 6}, kDistributedLoadKind);
    header.LineColor = arrow1.LineColor = arrow2.LineColor = 255;
    EXPECT_EQ(Draw(Obj({header, arrow1, arrow2}), "uniform"), QStringList{QStringLiteral("矩形2.5kPa(L=4m)")});
    EXPECT_TRUE(Near({10, 6.2}, kRed)); // arrow heads
    SetLineValue(header, QStringLiteral("D3="), 0);
    EXPECT_EQ(Draw(Obj({header, arrow1, arrow2}), "uniform-bare"), QStringList{QStringLiteral("2.5")});

    // End arrows of a distributed load.
    TLine left = Keyed(Line({2, 9}, {2, 6}, kDistributedLoadKind),
                       {{"isDistributedLoad=", 1}, {"arrowSize=", 0.3}, {"q1=", 5}, {"D2=", 1}, {"D1=", 0}});
    left.tag1 = 100;
    EXPECT_EQ(Draw(Obj({left}), "distributed"), QStringList{QStringLiteral("5kN/m")});
    SetLineValue(left, QStringLiteral("leftNotShow="), 1);
    EXPECT_TRUE(Draw(Obj({left}), "distributed-hidden").isEmpty());

    // Axle labels: the first non-zero weight.
    TLine axle = Keyed(Line({5, 9}, {5, 6}, kVehicleLiveLoadKind), {{"w2=", 140}});
    EXPECT_EQ(Draw(Obj({axle}), "axle"), QStringList{QStringLiteral("140kN")});
    EXPECT_TRUE(Draw(Obj({Line({5, 9}, {5, 6}, kVehicleLiveLoadKind)}), "axle-none").isEmpty());
}

TEST_F(LoadDrawingTest, AxialLoadVehicleAndCrawler)
{
    // An axial uniform load along an element: green arrows, the element marker dotted.
    TLine p1 = Keyed(Line({2, 5}, {5, 5}, kDistributedLoadKind), {{"AxisLoad=", 1}, {"q=", 8}, {"qSh=", 1}});
    TLine p2 = Line({5, 5}, {8, 5}, kDistributedLoadKind);
    TLine marker = Line({2, 5}, {8, 5}, kDistributedLoadKind);
    p1.LineColor = p2.LineColor = marker.LineColor = 255;
    EXPECT_EQ(Draw(Obj({p1, p2, marker}), "axial"), QStringList{QStringLiteral("8kN/m")});
    EXPECT_GT(Count(QRect(Px({3, 5}) - QPoint(0, 1), QSize(30, 3)), kGreen), 10);

    TLine outline = Keyed(Line({2, 6}, {10, 6}, kVehicleLoadKind), {{"TYP=", 1}, {"Side=", 1}});
    TLine wheel = Keyed(Line({4, 9}, {4, 6}, kVehicleLoadKind), {{"p=", 70}});
    wheel.LineColor = 255;
    const QStringList texts = Draw(Obj({outline, wheel}), "vehicle");
    EXPECT_TRUE(texts.contains(QStringLiteral("汽车荷载")));
    EXPECT_TRUE(texts.contains(QStringLiteral("70kN")));

    TLine crawler = Keyed(Line({2, 6}, {10, 6}, kCrawlerLoadKind), {{"TYP=", 1}, {"q=", 56}, {"Side=", 1}});
    EXPECT_TRUE(Draw(Obj({crawler}), "crawler").contains(QStringLiteral("履带车荷载q=56kN/m")));
}

TEST_F(LoadDrawingTest, InfluenceLineObject)
{
    // Element 3, Mi: two segments over joints 1-2-3; maxM 500.
    auto seg = [](P a, P b, int t1, int t2, double f, double g) {
        TLine l = Keyed(Line(a, b, kInfluenceLineKind), {{"fdIndex=", 3}, {"f3=", f}, {"g3=", g}, {"maxM=", 500}});
        l.tag1 = t1;
        l.tag2 = t2;
        return l;
    };
    TLine s1 = seg({4, 5}, {9, 5}, 1, 2, 0, 500);
    SetLineValue(s1, QStringLiteral("ie="), 3);
    // The second segment is stored the other way: its f ordinate stands at its end point.
    const TLine s2 = seg({14, 5}, {9, 5}, 3, 2, -250, 0);
    const QStringList texts = Draw(Obj({s1, s2}), "influence");
    EXPECT_TRUE(texts.contains(QStringLiteral("单元3之Mi影响线")));
    EXPECT_TRUE(texts.contains(QStringLiteral("0.500")));
    EXPECT_TRUE(texts.contains(QStringLiteral("0.250")));
    EXPECT_FALSE(texts.contains(QStringLiteral("0.000"))); // zero ordinates get no label
    // 500 of 500 is 60 pixels to the left of the travel (up) at (9,5).
    EXPECT_TRUE(Near({9, 5 + 2.5}, kBlack, 1));
    // The second segment is drawn turned (tag1 > tag2), 9 -> 14: its f ordinate
    // -250 stands at its stored end (9,5), 30 pixels to the right of the travel (down).
    EXPECT_TRUE(Near({9, 5 - 1.5 + 0.05}, kBlack, 1));
    EXPECT_FALSE(Near({14, 5 - 1.5 + 0.05}, kBlack, 1));
    EXPECT_EQ(GetInfluenceLineTitle(Obj({Keyed(Line({0, 0}, {1, 0}, kInfluenceLineKind), {{"fdIndex=", 0}})})),
              QString());
}

TEST_F(LoadDrawingTest, FeatureObjectLabels)
{
    // Trestle: a main beam shows its label only with "SH=" 1; the line is red either way.
    TLine main = Keyed(Line({3, 8}, {12, 8}, 161), {{"TZX=", 28}});
    EXPECT_TRUE(Draw(Obj({main}), "trestle-hidden").isEmpty());
    EXPECT_TRUE(Near({7, 8}, kRed, 1));
    SetLineValue(main, QStringLiteral("SH="), 1);
    EXPECT_EQ(Draw(Obj({main}), "trestle"), QStringList{QStringLiteral("主H")});

    // Sheet-pile soil layers: layer 1 is shifted 18 pixels right of layer 2; no "m" when 0.
    TLine layer = Keyed(Line({3, 8}, {12, 8}, 159), {{"TZX=", 2}, {"rong=", 18}, {"fi=", 30}, {"cc=", 10}});
    layer.lineStr = QStringLiteral("<粘土>") + layer.lineStr;
    QStringList t = Draw(Obj({layer}), "sheetpile-layer2");
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0], QStringLiteral("粘土, γ=18kN/m3"));
    EXPECT_EQ(t[1], QStringLiteral("ϕ=30° ;C=10kPa"));
    const double x2 = cad.at[0].X;
    SetLineValue(layer, QStringLiteral("TZX="), 1);
    SetLineValue(layer, QStringLiteral("m="), 5000);
    t = Draw(Obj({layer}), "sheetpile-layer1");
    EXPECT_EQ(t[1], QStringLiteral("ϕ=30° ;C=10kPa;m=5000kN/m4"));
    EXPECT_NEAR(cad.at[0].X - x2, 18 * 0.05, 1e-9);
    EXPECT_TRUE(Near({7, 8}, kGreen, 1));

    // Pile line label by type; surcharge line drawn as a uniform load, the object unchanged.
    TLine pile = Keyed(Line({3, 12}, {3, 4}, 159), {{"TZX=", 0}, {"TYP=", 2}});
    EXPECT_EQ(Draw(Obj({pile}), "sheetpile-pile"), QStringList{QStringLiteral("钢板桩(拉森IV)")});
    TOLines surcharge = Obj({Keyed(Line({3, 10}, {9, 10}, 159), {{"TZX=", 8}, {"q=", 20}}), Line({3, 10}, {3, 8}, 159),
                             Line({9, 10}, {9, 8}, 159)});
    surcharge[1].tag1 = 100;
    const TOLines before = surcharge;
    EXPECT_EQ(Draw(surcharge, "sheetpile-surcharge"), QStringList{QStringLiteral("条形20kPa")});
    EXPECT_TRUE(Near({9, 8.3}, kBlue));
    EXPECT_EQ(surcharge[1].lineStr, before[1].lineStr);

    // Pipe support features, boundary labels and the steel section name.
    EXPECT_EQ(Draw(Obj({Keyed(Line({3, 8}, {12, 8}, 157), {{"TZX=", 5}, {"DD=", 426}, {"Dt=", 8}})}), "pipe"),
              (QStringList{QStringLiteral("管Z"), QStringLiteral("ϕ426×8mm")}));
    EXPECT_EQ(Draw(Obj({Keyed(Line({3, 8}, {12, 8}, 152), {{"JX=", 1}, {"BeiLeiDir=", 1}})}), "boundary"),
              QStringList{QStringLiteral("贝雷")});
    EXPECT_EQ(Draw(Obj({Keyed(Line({3, 8}, {12, 8}, 158), {{"xgLx=", 2}, {"xgGg=", 4}, {"nSec=", 2}})}), "steel"),
              QStringList{QStringLiteral("2[10")});
    EXPECT_EQ(Draw(Obj({Keyed(Line({3, 8}, {12, 8}, 160), {{"TZX=", 11}})}), "basket"),
              QStringList{QStringLiteral("吊Z")});
    EXPECT_EQ(Draw(Obj({Keyed(Line({3, 8}, {12, 8}, 7750), {{"TZX=", 3}})}), "box"),
              QStringList{QStringLiteral("内围囹")});
}

TEST_F(LoadDrawingTest, PressureAndLineLoadDiagrams)
{
    auto value = [](P a, P b, double p) { return Keyed(Line(a, b, 114), {{"Tag=", 1}, {"P=", p}}); };
    TOLines soil = Obj({Keyed(Line({5, 12}, {5, 4}, 114), {{"gbzItemIndex=", 2}}), value({5, 10}, {8, 10}, 12.5),
                        value({5, 6}, {5, 6.0}, 0), value({5, 4}, {10, 4}, 30)});
    QStringList t = Draw(soil, "pressure");
    EXPECT_TRUE(t.contains(QStringLiteral("12.5")));
    EXPECT_TRUE(t.contains(QStringLiteral("30")));
    EXPECT_FALSE(t.contains(QStringLiteral("0")));
    EXPECT_TRUE(t.contains(QStringLiteral("σp")));

    for (qsizetype i = 1; i < soil.size(); ++i)
        soil[i].LineGroupUseType = 103;
    TLine vertical = Keyed(Line({9, 4}, {9, 9}, 103), {{"Tag=", 1}, {"P=", 0}});
    soil.append(vertical);
    t = Draw(soil, "lineload");
    EXPECT_TRUE(t.contains(QStringLiteral("0")));
    EXPECT_FALSE(t.contains(QStringLiteral("12.5"))); // not a vertical line
    EXPECT_TRUE(t.contains(QStringLiteral("线荷载集度(kN/m)")));
}

TEST(FeatureBuilders, SheetPileAndCollinearLoads)
{
    const TOLines pile = CreateSheetPileOlines({2, 10}, 6, 4, 8);
    ASSERT_GT(pile.size(), 8);
    EXPECT_EQ(GetLineValue(pile[1], QStringLiteral("H=")), 6);
    EXPECT_EQ(GetLineValue(pile[1], QStringLiteral("rutuX=")), 4);
    EXPECT_EQ(GetLineValue(pile[1], QStringLiteral("W=")), 8);
    for (qsizetype i = 1; i < pile.size(); ++i) {
        EXPECT_EQ(pile[i].LineGroupUseType, kSheetPileKind);
        EXPECT_EQ(pile[i].LineColor, TColor(0x0000FF));
    }
    const TOlinesLimit box = GetOlinesLimit(pile);
    EXPECT_NEAR(box.MinX, 1.9, 1e-9); // the pile's thickness away from the pit
    EXPECT_NEAR(box.MaxX, 10.1, 1e-9);
    EXPECT_NEAR(box.MinY, 0, 1e-9);
    EXPECT_NEAR(box.MaxY, 10, 1e-9);

    // Top members of a beam model: the value shown on the middle load.
    for (const auto& [count, shown] : {std::pair{1, 1}, {4, 2}, {5, 2}, {6, 3}}) {
        TOLines ele{TLine()};
        for (int i = 0; i < count; ++i)
            ele.append(Ele(i + 1, i + 1, {2.0 * i, 3}, i + 2, {2.0 * i + 2, 3}));
        ele.append(Ele(count + 1, 1, {0, 3}, count + 3, {0, 0})); // a leg, not loaded
        const TOLinesSet loads = CreateEvenLoadsOnCollinearEleOlines(ele, 12, 0.6, 2);
        ASSERT_EQ(loads.size(), count + 1);
        for (int k = 1; k <= count; ++k)
            EXPECT_EQ(GetLineValue(loads[k][1], QStringLiteral("qSh=")), k == shown ? 1 : 0) << count << " " << k;
        EXPECT_NEAR(GetOlinesLimit(loads[1]).MinY, 3, 1e-9); // heads on the beam, header 0.6 above
        EXPECT_NEAR(GetOlinesLimit(loads[1]).MaxY, 3.6, 1e-9);
    }
}
