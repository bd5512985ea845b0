#include "StructureInstall.h"
#include "drawings/SpatialDrawings.h"
#include "drawings/StageDrawings.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoPrimitives.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TLine L(double x1, double y1, double x2, double y2, int kind, const QString& keys = QString())
{
    TLine l = GetLineFromTwoPoint({x1, y1}, {x2, y2});
    l.LineGroupUseType = kind;
    l.lineStr = keys;
    return l;
}

// A 400 x 300 image over the drawing area x 0..40, y 0..30.
class BridgeDrawings : public ::testing::Test
{
protected:
    BridgeDrawings() : m_scope(View()), image(400, 300, QImage::Format_RGB32) { image.fill(Qt::white); }
    void SetUp() override
    {
        InstallStructure();
        SegmentDisplaySetting() = 0;
    }
    static TDrawContext View()
    {
        TDrawContext c;
        c.Scale = 0.1;
        c.Width = 400;
        c.Height = 300;
        return c;
    }
    void Draw(const TOLines& o, const QString& review)
    {
        {
            QPainter p(&image);
            TCanvas canvas(&p);
            DrawOlinesSet(canvas, {TOLines(), o}, false);
        }
        QDir().mkpath("review");
        image.save(QStringLiteral("review/bridge-%1.png").arg(review));
    }
    template <class Pred>
    int CountIf(QRect r, Pred pred) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += pred(QColor(image.pixel(x, y)));
        return n;
    }
    static bool Bluish(const QColor& c) { return c.blue() > 150 && c.red() < 110 && c.green() < 110; }
    static bool Reddish(const QColor& c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
    int Count(QRect r, QRgb c) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixel(x, y) == c;
        return n;
    }

    DrawContextScope m_scope;
    QImage image;
};

TOLines Box(double x0, double y0, double x1, double y1, int kind, const QString& keys)
{
    return {TLine(), L(x0, y1, x1, y1, kind, keys), L(x1, y1, x1, y0, kind), L(x1, y0, x0, y0, kind),
            L(x0, y0, x0, y1, kind)};
}

} // namespace

TEST_F(BridgeDrawings, SegmentLabelsAndHatching)
{
    const TLine seg = L(0, 0, 1, 0, 95, QStringLiteral("dyh=7jdh1=3jdh2=4CB=2lq=28"));
    EXPECT_EQ(SegmentLabels(seg, 5), QStringList{QStringLiteral("C=50")});
    EXPECT_EQ(SegmentLabels(L(0, 0, 1, 0, 95, QStringLiteral("CB=45")), 5), QStringList{QStringLiteral("C=45")});
    EXPECT_EQ(SegmentLabels(seg, 2), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_TRUE(SegmentLabels(seg, 0).isEmpty());

    // A closure segment: black cross-hatching in a yellow outline, whatever the setting.
    SegmentDisplaySetting() = 1;
    Draw(Box(10, 10, 30, 20, 95, QStringLiteral("HLD=2dyh=7")), QStringLiteral("closure"));
    EXPECT_GT(Count(QRect(110, 110, 180, 80), qRgb(0, 0, 0)), 500);        // hatch inside (y 10..20 → rows 100..200)
    EXPECT_GT(Count(QRect(110, 110, 180, 80), qRgb(255, 255, 255)), 3000); // not a solid fill
    // The element number's marker: a red circle of radius 12 pixels, 7 above the label line.
    EXPECT_GT(CountIf(QRect(186, 75, 28, 12), Reddish), 15);
    EXPECT_GT(CountIf(QRect(186, 90, 10, 10), Reddish), 3);
    // A pier segment with setting 6 shows no label: nothing above its box.
    image.fill(Qt::white);
    SegmentDisplaySetting() = 6;
    Draw(Box(10, 10, 30, 20, 96, QStringLiteral("lq=28")), QStringLiteral("pier"));
    EXPECT_EQ(Count(QRect(0, 0, 400, 95), qRgb(255, 255, 255)), 400 * 95);
}

TEST_F(BridgeDrawings, MonitoringElevationsAndSectionTable)
{
    TLine l = L(5, 5, 5, 10, 1216, QStringLiteral("VERL=1BMP=1pt1y=100.1234pt2y=101YGD1=15RD1=1"));
    EXPECT_NEAR(FormworkBottomElevation(l), 100.138, 1e-9);
    EXPECT_NEAR(FormworkTopElevation(l), 101.015, 1e-9);
    SetLineValue(l, QStringLiteral("RD1="), 0);
    EXPECT_NEAR(FormworkBottomElevation(l), 100.123, 1e-9);

    TOLines sec = Box(10, 10, 20, 20, 153, QStringLiteral("SH=1area=0.5Ixc=0.02Iyc=0.03U=0secYs=0.4secYx=0.6x0=0.5"));
    SetLineAngleBracketText(sec[1], QStringLiteral("S1"));
    const QStringList rows = SectionPropertyRows(sec);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Name=S1"), QStringLiteral("A=5000cm2"),
                                 QStringLiteral("Ix=3000000cm4"), QStringLiteral("Iy=2000000cm4"),
                                 QStringLiteral("H=100cm"), QStringLiteral("Yc=40cm"), QStringLiteral("Xc=50cm")}));
    Draw(sec, QStringLiteral("section"));
    EXPECT_GT(Count(QRect(0, 0, 400, 300), qRgb(255, 0, 0)), 50); // the red axes
}

TEST_F(BridgeDrawings, NodeRestraintsLoadsAndSpatialLinks)
{
    // Restraint: six triangles round the end of line 7, two of them fixed.
    TOLines r{TLine()};
    const TUserDefPoint p{20, 15};
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3, b = a + M_PI / 3;
        r.append(L(p.X + 8 * std::cos(a), p.Y + 8 * std::sin(a), p.X + 8 * std::cos(b), p.Y + 8 * std::sin(b), 97));
    }
    r.append(L(0, 0, p.X, p.Y, 97));
    r[1].lineStr = QStringLiteral("d1=1d2=1");
    Draw(r, QStringLiteral("restraint"));
    const int lime = Count(QRect(0, 0, 400, 300), qRgb(0, 255, 0));
    EXPECT_GT(lime, 4500);
    EXPECT_LT(lime, 6500); // two of six triangles (each about 2770 pixels)

    TLine load = L(0, 0, 1, 1, 97, QStringLiteral("TYP=1WC=2p3=-50p6=12"));
    EXPECT_EQ(NodeLoadLabelRows(load),
              (QStringList{QStringLiteral("FT: Pz=-50 ;"), QStringLiteral("        Mz=12 ;")}));
    const TLine small = L(0, 0, 1, 1, 97, QStringLiteral("TYP=1p1=0.001"));
    EXPECT_EQ(NodeLoadLabelRows(small), (QStringList{QStringLiteral("YB:"), QStringLiteral("       ")}));
    // The loaded point (the end of line 1 as stored) in a blue circle of 6 pixels.
    image.fill(Qt::white);
    Draw({TLine(), L(10, 10, 20, 20, 97, QStringLiteral("TYP=1WC=2p3=-50"))}, QStringLiteral("node-load"));
    EXPECT_GT(CountIf(QRect(193, 93, 15, 15), Bluish), 10);

    // A spatial link with "CHK=" 1: the line and its head only.
    image.fill(Qt::white);
    Draw({TLine(), L(10, 10, 20, 20, 858, QStringLiteral("GT=0CHK=1"))}, QStringLiteral("link-hidden"));
    const int hidden = Count(QRect(0, 0, 400, 300), qRgb(255, 255, 255));
    image.fill(Qt::white);
    Draw({TLine(), L(10, 10, 20, 20, 858, QStringLiteral("GT=0"))}, QStringLiteral("link"));
    EXPECT_LT(Count(QRect(0, 0, 400, 300), qRgb(255, 255, 255)), hidden - 300); // cross and labels
    // A secondary member turning vertically: its rotation arc in blue below E.
    image.fill(Qt::white);
    Draw({TLine(), L(10, 10, 20, 20, 858, QStringLiteral("GT=1"))}, QStringLiteral("link-rotating"));
    EXPECT_GT(CountIf(QRect(170, 103, 60, 16), Bluish), 30);

    // A reference plane ZX labels its Z at the top end of the cross through
    // E (200, 100), as it places the drawing's up along Z; nothing at the
    // bottom end.
    image.fill(Qt::white);
    Draw({TLine(), L(10, 10, 20, 20, 858, QStringLiteral("GT=7coord=2"))}, QStringLiteral("link-plane-zx"));
    EXPECT_GT(Count(QRect(202, 40, 20, 30), qRgb(0, 0, 0)), 10);
    EXPECT_EQ(Count(QRect(202, 135, 20, 30), qRgb(0, 0, 0)), 0);
}

TEST_F(BridgeDrawings, StagePlanAndMonitoringObjects)
{
    // Three stages side by side, four lines each: green, blue and aqua boxes
    // in yellow outlines.
    TOLines plan{TLine()};
    for (int k = 0; k < 3; ++k) {
        const TOLines b = Box(2 + 12 * k, 8, 10 + 12 * k, 14, 98, QString());
        plan.append(b.mid(1));
    }
    Draw(plan, QStringLiteral("stage-plan"));
    EXPECT_GT(Count(QRect(25, 165, 70, 50), qRgb(0, 128, 0)), 3000);
    EXPECT_GT(Count(QRect(145, 165, 70, 50), qRgb(0, 0, 255)), 3000);
    EXPECT_GT(Count(QRect(265, 165, 70, 50), qRgb(0, 255, 255)), 3000);
    EXPECT_GT(Count(QRect(0, 0, 400, 300), qRgb(255, 255, 0)), 200);

    // A plain monitoring object: the scaled length of a shown line and the
    // name below in blue; "U=" 0 counts as 1 instead of dividing by zero.
    image.fill(Qt::white);
    TOLines watch{TLine(), L(5, 20, 25, 20, 1216, QStringLiteral("SHOW=1U=0")), L(25, 20, 25, 15, 1216)};
    SetLineAngleBracketText(watch[1], QStringLiteral("监测点A"));
    const TOLines stored = watch;
    Draw(watch, QStringLiteral("monitoring"));
    EXPECT_GT(Count(QRect(0, 0, 400, 300), qRgb(0, 0, 255)), 30);
    for (qsizetype i = 1; i < watch.size(); ++i) {
        EXPECT_EQ(watch[i].LineColor, stored[i].LineColor);
        EXPECT_EQ(watch[i].lineStr, stored[i].lineStr);
    }

    // Formwork elevations: two measuring lines with chainage, length, number
    // and both elevations.
    image.fill(Qt::white);
    TOLines elev{TLine(), L(10, 5, 10, 12, 1217, QStringLiteral("IS=1shK=1shH=1shSEC=1DiMoBiaoGao=1shBiaoGao=1VERL=1")),
                 L(25, 5, 25, 14, 1217, QStringLiteral("VERL=1YGD1=15RD1=1"))};
    Draw(elev, QStringLiteral("formwork-elevations"));
    EXPECT_GT(CountIf(QRect(0, 0, 400, 300), Bluish), 30);        // chainages
    EXPECT_GT(Count(QRect(0, 0, 400, 300), qRgb(0, 128, 0)), 30); // lengths and numbers
}

TEST_F(BridgeDrawings, NamesOfSteelShapesOnlyWhenAskedAndOfInformationObjects)
{
    // A steel shape (106) shows its name along line 1 only with "NM=" 1.
    const auto shape = [](const char* keys) {
        TOLines o = Box(10, 10, 30, 20, 106, QString::fromLatin1(keys));
        SetLineAngleBracketText(o[1], QStringLiteral("I20a"));
        return o;
    };
    Draw(shape("NM=0"), QStringLiteral("steel-unnamed"));
    const int unnamed = Count(QRect(0, 0, 400, 300), qRgb(255, 255, 255));
    image.fill(Qt::white);
    Draw(shape("NM=1"), QStringLiteral("steel-named"));
    EXPECT_LT(Count(QRect(0, 0, 400, 300), qRgb(255, 255, 255)), unnamed - 30);
    EXPECT_EQ(Count(QRect(105, 105, 190, 90), qRgb(255, 255, 255)), 190 * 90); // nothing inside the box

    // An information object (910) always shows its name above its top edge.
    image.fill(Qt::white);
    TOLines info = Box(10, 10, 30, 20, 910, QString());
    SetLineAngleBracketText(info[1], QStringLiteral("档案"));
    Draw(info, QStringLiteral("information"));
    EXPECT_LT(Count(QRect(0, 70, 400, 28), qRgb(255, 255, 255)), 400 * 28 - 30);
}
