// Element objects drawn by the page renderer: internal-force diagrams, colour
// bands and legend, deformed shape, release symbols and labels, checked at
// pixels of an off-screen picture (review pictures are written beside the
// test program).
#include "FrameFixture.h"

#include "StructureInstall.h"
#include "drawings/FrameDiagrams.h"
#include "drawings/FrameDisplay.h"
#include "drawings/FrameDisplayState.h"
#include "kernel/CanvasDraw.h"
#include "kinds/ObjectRenderDispatch.h"
#include "plot/PlotLine.h"
#include "records/DrawContext.h"
#include "records/PaintLabels.h"
#include "records/ObjectKinds.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace frametest;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// A 400 x 300 pixel window on the drawing area (0,0)-(20,15): 20 pixels a
// unit; the beams lie at Y = 7.5 (pixel row 150) from X = 5 to 15 (pixel
// columns 100 to 300).
class FrameDisplayTest : public ::testing::Test
{
protected:
    FrameDisplayTest() : m_scope(View()), image(400, 300, QImage::Format_RGB32) { image.fill(kWhite); }
    void SetUp() override { InstallStructure(); }
    static TDrawContext View()
    {
        TDrawContext c;
        c.Scale = 0.05;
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
        image.save(QStringLiteral("review/frame-%1.png").arg(review));
    }
    // Pixels of the colour in the box.
    int Count(const QRect& r, QRgb colour) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }
    int Ink(const QRect& r) const { return r.width() * r.height() - Count(r, kWhite); }
    bool Near(int x, int y, QRgb colour) const { return Count(QRect(x - 1, y - 1, 3, 3), colour) > 0; }

    DrawContextScope m_scope;
    QImage image;
};

// An element line k from joint i at a to j at b with end forces f1..f6 and
// end displacements d1..d6.
TLine Element(int k, int i, P a, int j, P b, std::array<double, 6> f, std::array<double, 6> d = {}, int code = 2)
{
    TLine l = Ele(k, i, a, j, b, Section(), code);
    l.LineColor = 0xFF0000; // blue
    for (int n = 0; n < 6; ++n) {
        SetLineValue(l, QStringLiteral("f%1=").arg(n + 1), f[size_t(n)]);
        SetLineValue(l, QStringLiteral("d%1=").arg(n + 1), d[size_t(n)]);
    }
    return l;
}

// A simply supported beam of two elements with its midspan moment M (sagging).
TOLines SaggingBeam(double M)
{
    return Obj({Element(1, 1, {5, 7.5}, 2, {10, 7.5}, {0, 10, 0, 0, -10, M}),
                Element(2, 2, {10, 7.5}, 3, {15, 7.5}, {0, -10, -M, 0, 10, 0})});
}

void SetDisplay(TOLines& o, std::initializer_list<std::pair<const char*, double>> keys)
{
    for (const auto& [k, v] : keys)
        SetLineValue(o[1], QString::fromLatin1(k), v);
}

} // namespace

TEST_F(FrameDisplayTest, MomentDiagramLiesOnTheTensionSideWithMagnitudeLabels)
{
    TOLines o = SaggingBeam(100);
    SetDisplay(o, {{"fdIndex=", 3}, {"elementMark=", 5}, {"fdMark=", 1}, {"maxH=", 2}});
    Draw(o, "moment");
    // The midspan ordinate runs 40 pixels down from the beam, the outline
    // joins it to the supports; nothing is drawn above the beam.
    EXPECT_TRUE(Near(200, 170, kBlack));
    EXPECT_TRUE(Near(200, 189, kBlack));
    EXPECT_TRUE(Near(150, 170, kBlack));
    EXPECT_EQ(Count(QRect(100, 100, 200, 45), kBlack), 0);
    // The beam itself in its own colour; the value label "100.00" below the ordinate.
    EXPECT_TRUE(Near(150, 150, kBlue));
    EXPECT_GT(Ink(QRect(150, 192, 100, 40)), 20);
    // The maxima are read from the same preparation, without painting.
    EXPECT_EQ(FrameDisplayState().MaxM, 100);
    EXPECT_EQ(FrameDisplayState().ExtremeElement, 1);
}

// The value labels of one paint never cover one another: at a joint where
// two elements meet with the same moment the value is written once; where a
// moment acts at the joint the two values stand apart along the ordinate;
// the load arrows drawn at one point move their labels on past each other.
TEST_F(FrameDisplayTest, ValueLabelsOfOnePaintDoNotCoverOneAnother)
{
    struct TCase
    {
        const char* review;
        double left, right; // moments either side of the middle joint
        int labels;
    };
    for (const TCase& c : {TCase{"labels-joint", 100, 100, 1}, TCase{"labels-moment", 100, 60, 2}}) {
        SCOPED_TRACE(c.review);
        DrawContextScope paint(View()); // one paint
        image.fill(kWhite);
        TOLines o = Obj({Element(1, 1, {5, 7.5}, 2, {10, 7.5}, {0, 10, 0, 0, -10, c.left}),
                         Element(2, 2, {10, 7.5}, 3, {15, 7.5}, {0, -10, -c.right, 0, 10, 0})});
        SetDisplay(o, {{"fdIndex=", 3}, {"elementMark=", 5}, {"fdMark=", 1}, {"maxH=", 2}});
        TOLines down{TLine()}, up{TLine()};
        for (auto [p, to] : {std::pair{P{10, 10}, &down}, std::pair{P{10, 10.2}, &up}}) {
            TLine a = Line({p.X, p.Y + 2}, p, kJointLoadKind);
            SetLineValue(a, QStringLiteral("p="), to == &down ? 10 : 25);
            to->append(a);
        }
        {
            QPainter p(&image);
            TCanvas canvas(&p);
            DrawOlinesSet(canvas, {TOLines(), o, down, up}, false);
        }
        QDir().mkpath("review");
        image.save(QStringLiteral("review/frame-%1.png").arg(QLatin1String(c.review)));
        ASSERT_TRUE(PaintValueLabels());
        const TPaintLabels& labels = *PaintValueLabels();
        QStringList texts;
        for (const auto& [r, t] : labels)
            texts << t;
        EXPECT_EQ(texts.count(QStringLiteral("100.00")), 1) << texts.join(u' ').toStdString();
        EXPECT_EQ(texts.count(QStringLiteral("60.00")), c.labels - 1);
        EXPECT_EQ(texts.count(QStringLiteral("10kN")), 1);
        EXPECT_EQ(texts.count(QStringLiteral("25kN")), 1);
        for (qsizetype i = 0; i < labels.size(); ++i)
            for (qsizetype k = i + 1; k < labels.size(); ++k)
                EXPECT_FALSE(labels[i].first.intersects(labels[k].first))
                    << labels[i].second.toStdString() << " " << labels[k].second.toStdString();
    }
}

TEST_F(FrameDisplayTest, AxialForceOfAnElementDrawnRightToLeftIsDrawnAsIfReversed)
{
    // Ni = 10, Nj = -10 on an element from right to left: a compression of
    // 10 over the whole bar, drawn to the right of the reversed line (below)
    // and labelled -10 in red (the start value after reversal is positive).
    TOLines o = Obj({Element(1, 1, {15, 7.5}, 2, {5, 7.5}, {10, 0, 0, -10, 0, 0}, {}, 0)});
    SetDisplay(o, {{"fdIndex=", 1}, {"elementMark=", 5}, {"fdMark=", 1}, {"maxH=", 1}});
    Draw(o, "axial-reversed");
    EXPECT_TRUE(Near(200, 170, kBlack));
    EXPECT_TRUE(Near(100, 160, kBlack));
    EXPECT_EQ(Count(QRect(110, 120, 180, 25), kBlack), 0);
    EXPECT_GT(Count(QRect(0, 0, 400, 300), kRed), 10);
    // The truss symbol: circles on both end points.
    EXPECT_GT(Count(QRect(294, 144, 12, 12), kBlack), 4);
}

TEST_F(FrameDisplayTest, ColourBandsAndTheLegendUnderAWideModel)
{
    TOLines o = SaggingBeam(100);
    SetDisplay(o, {{"fdIndex=", 3}, {"elementMark=", 5}, {"fdMark=", 0}, {"maxH=", 1}});
    Draw(o, "bands");
    // Near midspan the values are close to the largest: red band; near the
    // supports they are small: blue and the next bands.
    EXPECT_TRUE(Near(190, 158, kRed));
    EXPECT_TRUE(Near(210, 158, kRed));
    EXPECT_EQ(Count(QRect(100, 100, 200, 45), kRed), 0);
    // Legend 40 pixels under the object's box, nine boxes over its width:
    // the first blue, the last red, labels below it.
    EXPECT_EQ(image.pixel(111, 196), kBlue);
    EXPECT_EQ(image.pixel(289, 196), kRed);
    EXPECT_EQ(image.pixel(200, 196), qRgb(0, 255, 0));
    EXPECT_GT(Ink(QRect(100, 203, 200, 50)), 30);
    EXPECT_EQ(FrameDisplayState().DiagramMin, 0);
    EXPECT_EQ(FrameDisplayState().DiagramMax, 100);
}

// Under a narrow model the legend's numbers still stand apart: each of its
// two rows of labels shows its numbers as separate runs of ink.
TEST_F(FrameDisplayTest, LegendNumbersUnderANarrowModelDoNotMeet)
{
    TOLines o = Obj({Element(1, 1, {1, 7.5}, 2, {2, 7.5}, {0, 10, 0, 0, -10, 12345.67}),
                     Element(2, 2, {2, 7.5}, 3, {3, 7.5}, {0, -10, -12345.67, 0, 10, 0})});
    SetDisplay(o, {{"fdIndex=", 3}, {"elementMark=", 5}, {"fdMark=", 0}, {"maxH=", 1}});
    Draw(o, "narrow-legend");
    // The legend's boxes: the row of blue to red under the model.
    int boxes = -1;
    for (int y = 160; y < 300 && boxes < 0; ++y)
        if (Count(QRect(0, y, 400, 1), kBlue) > 5 && Count(QRect(0, y, 400, 1), kRed) > 5)
            boxes = y;
    ASSERT_GT(boxes, 0);
    int below = boxes;
    while (below < 300 && Count(QRect(0, below, 400, 1), kBlue) > 5)
        ++below;
    // The numbers of a band of rows: runs of ink split by gaps wider than
    // those between the digits of a number.
    const auto numbers = [this](int top, int bottom) {
        int n = 0, blank = 1000;
        for (int x = 0; x < 400; ++x) {
            if (Ink(QRect(x, top, 1, bottom - top)) > 0) {
                n += blank >= 5;
                blank = 0;
            } else {
                ++blank;
            }
        }
        return n;
    };
    // Nine numbers in two rows, told apart by the blank pixel rows between.
    const auto inked = [this](int y) { return Ink(QRect(0, y, 400, 1)) > 0; };
    int y = below;
    while (y < 300 && inked(y)) // the boxes' outline
        ++y;
    QList<int> rows; // first and past-last pixel rows of each row of numbers
    while (y < 300 && rows.size() < 4) {
        while (y < 300 && inked(y) == (rows.size() % 2 == 1))
            ++y;
        rows << y;
    }
    ASSERT_EQ(rows.size(), 4);
    const int first = numbers(rows[0], rows[1]), second = numbers(rows[2], rows[3]);
    EXPECT_EQ(first + second, 9) << first << " " << second;
    EXPECT_EQ(FrameDisplayState().DiagramMax, 12345.67);
}

TEST_F(FrameDisplayTest, DeformedShapeFollowsTheScaledDisplacements)
{
    // Midspan deflection 10 mm drawn 1 unit (20 pixels) long. The beam
    // elements bend with the end slopes of a uniformly loaded span: at the
    // quarter point 0.7125 of the midspan deflection (14 pixels), where the
    // straight chord would be at 10.
    const double theta = 3.2; // mrad, qL³/24EI for 10 mm at midspan of 10 m
    TOLines o = Obj({Element(1, 1, {5, 7.5}, 2, {10, 7.5}, {}, {0, 0, -theta, 0, -10, 0}),
                     Element(2, 2, {10, 7.5}, 3, {15, 7.5}, {}, {0, -10, 0, 0, 0, theta})});
    SetDisplay(o, {{"elementMark=", 6}, {"maxH=", 1}});
    Draw(o, "deformed");
    EXPECT_TRUE(Near(200, 170, kRed));
    // From the supports (the element line covers the joints themselves).
    EXPECT_TRUE(Near(105, 151, kRed));
    EXPECT_TRUE(Near(295, 151, kRed));
    EXPECT_TRUE(Near(150, 164, kRed));
    EXPECT_TRUE(Near(250, 164, kRed));
    EXPECT_EQ(Count(QRect(140, 158, 21, 3), kRed), 0);
    EXPECT_EQ(FrameDisplayState().DiagramExtreme, 10);

    // A truss bar is drawn as its displaced chord.
    image.fill(kWhite);
    TOLines bars = o;
    for (qsizetype k = 1; k < bars.size(); ++k)
        SetLineValue(bars[k], QStringLiteral("!="), 0);
    Draw(bars, "deformed-truss");
    EXPECT_TRUE(Near(150, 160, kRed));
}

TEST_F(FrameDisplayTest, LabelModesAndStageActivity)
{
    struct Case
    {
        double mode;
        double txType;
        const char* review;
    };
    // Mode 1 element numbers, 2 joint numbers, 7 with txType 2 the length "5".
    for (const Case& c : {Case{1, 0, "mode1"}, Case{2, 0, "mode2"}, Case{7, 2, "mode7"}}) {
        image.fill(kWhite);
        TOLines o = SaggingBeam(100);
        SetDisplay(o, {{"fdIndex=", 3}, {"elementMark=", c.mode}, {"txType=", c.txType}, {"fdMark=", 1}, {"maxH=", 2}});
        Draw(o, c.review);
        SCOPED_TRACE(c.review);
        // Labels but no diagram.
        EXPECT_EQ(Count(QRect(100, 160, 200, 30), kBlack), 0);
        if (c.mode == 2) {
            // Joint numbers beside the three joints.
            EXPECT_GT(Ink(QRect(100, 125, 20, 23)), 5);
            EXPECT_GT(Ink(QRect(200, 125, 20, 23)), 5);
            EXPECT_GT(Ink(QRect(300, 125, 20, 23)), 5);
        } else {
            // One label beside each element, in the element's colour.
            for (int x : {120, 220})
                EXPECT_GT(Ink(QRect(x, 125, 60, 23)) + Ink(QRect(x, 153, 60, 22)), 5) << x;
        }
    }

    // Diagrams only of elements with asmNum not 0 and not below delNum.
    for (const auto& [asmNum, delNum, drawn] : {std::tuple{3, 3, true}, {3, 4, false}, {0, 0, false}}) {
        image.fill(kWhite);
        TOLines o = SaggingBeam(100);
        SetDisplay(o, {{"fdIndex=", 3}, {"elementMark=", 5}, {"fdMark=", 1}, {"maxH=", 2}});
        for (qsizetype k = 1; k < o.size(); ++k) {
            SetLineValue(o[k], QStringLiteral("asmNum="), asmNum);
            SetLineValue(o[k], QStringLiteral("delNum="), delNum);
        }
        Draw(o, QStringLiteral("stage-%1-%2").arg(asmNum).arg(delNum));
        EXPECT_EQ(Near(200, 180, kBlack), drawn) << asmNum << " " << delNum;
    }

    // A line with "XY=" 1 is not drawn, but its values still raise the maxima.
    image.fill(kWhite);
    TOLines o = SaggingBeam(100);
    SetDisplay(o, {{"elementMark=", 1}});
    SetLineValue(o[2], QStringLiteral("XY="), 1);
    SetLineValue(o[2], QStringLiteral("f3="), -300);
    Draw(o, "hidden-line");
    EXPECT_TRUE(Near(150, 150, kBlue));
    EXPECT_EQ(Count(QRect(205, 140, 90, 20), kBlue), 0);
    EXPECT_EQ(FrameDisplayState().MaxM, 300);
}

TEST(FrameDiagrams, ColourBands)
{
    struct Case
    {
        double min, max, v;
        int band;
    };
    for (const Case& c : {Case{0, 8, 4, 5},
                          {0, 8, 0.5, 2},
                          {0, 8, 0.49, 1},
                          {0, 8, 7.5, 9},
                          {0, 8, 8, 9},
                          {0, 8, -1, 1},
                          {0, 8, 9, 9},
                          {5, 5, 5, 9},
                          {-4, 4, 0, 5}})
        EXPECT_EQ(GetDiagramColorBand(c.min, c.max, c.v), c.band) << c.v;
    EXPECT_EQ(GetDiagramBandColor(1), 0xFF0000);
    EXPECT_EQ(GetDiagramBandColor(5), 0x00FF00);
    EXPECT_EQ(GetDiagramBandColor(0), 0x0000FF);
}

TEST_F(FrameDisplayTest, SameDisplacementLinkDrawnWithEndCircles)
{
    // Without "userL=" the circles are 0.3 units (6 pixels) in radius, 0.3
    // inside the ends; the line runs between them.
    TLine link = Line({5, 7.5}, {15, 7.5}, kSameDisplacementLinkKind);
    link.LineColor = 0xFF0000;
    {
        QPainter p(&image);
        TCanvas canvas(&p);
        canvas.Pen.Color = clBlack;
        PlotLine(canvas, link);
    }
    image.save(QStringLiteral("review/frame-link.png"));
    EXPECT_TRUE(Near(106, 144, kBlack));
    EXPECT_TRUE(Near(294, 156, kBlack));
    EXPECT_TRUE(Near(200, 150, kBlue));
    EXPECT_EQ(image.pixel(106, 150), kWhite);
    EXPECT_EQ(image.pixel(294, 150), kWhite);
}
