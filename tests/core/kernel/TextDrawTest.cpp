#include "KernelDrawSupport.h"
#include "canvas/Canvas.h"
#include "kernel/TextDraw.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
const QString kText = QStringLiteral("桥梁");

// Draws with a view in which drawing (0,0) is pixel (50, 150) and one unit is 10 pixels.
QRect DrawnBox(const std::function<void(TCanvas&)>& draw, QImage* out = nullptr)
{
    DrawFixture f(200, 200, -5, -5, 0.1);
    {
        QPainter p(&f.image);
        TCanvas canvas(&p);
        draw(canvas);
    }
    if (out)
        *out = f.image;
    return f.InkBox();
}

TLine Horizontal(double x1, double x2)
{
    TLine l = TLineHelper::GetLineFromTwoPoint({x1, 0}, {x2, 0});
    SetLineValue(l, QStringLiteral("textH="), 2);
    return l;
}
} // namespace

TEST(TextDraw, TextAlongLineSitsOnTheLineAndReadsLeftToRight)
{
    QImage forward, backward, kept;
    const QRect a = DrawnBox([](TCanvas& c) { DrawTextAlongLine(c, Horizontal(0, 10), kText); }, &forward);
    const QRect b = DrawnBox([](TCanvas& c) { DrawTextAlongLine(c, Horizontal(10, 0), kText); }, &backward);
    ASSERT_FALSE(a.isNull());
    // Lower edge on y = 0 (pixel row 150), 20 pixels high, centred on x = 5 (pixel 100).
    EXPECT_LE(a.bottom(), 151);
    EXPECT_GE(a.top(), 128);
    EXPECT_NEAR(a.center().x(), 100, 3);
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(a, b);
    // ControlValue 100 keeps the drawn direction: the text hangs upside down below the line.
    const QRect c = DrawnBox(
        [](TCanvas& cv) {
            TLine l = Horizontal(10, 0);
            l.ControlValue = 100;
            DrawTextAlongLine(cv, l, kText);
        },
        &kept);
    EXPECT_GE(c.top(), 149);
    EXPECT_TRUE(DrawnBox([](TCanvas& cv) { DrawTextAlongLine(cv, Horizontal(0, 0.0005), kText); }).isNull());
}

TEST(TextDraw, CircleAroundTextFollowsTheLongerSide)
{
    const QRect plain = DrawnBox([](TCanvas& c) { DrawTextAlongLine(c, Horizontal(0, 10), QStringLiteral("1")); });
    const QRect circled = DrawnBox([](TCanvas& c) {
        TLine l = Horizontal(0, 10);
        SetLineValue(l, QStringLiteral("CIR="), 1);
        DrawTextAlongLine(c, l, QStringLiteral("1"));
    });
    // Short text: radius h/2 + 2 pixels = 12 pixels about the text's middle.
    EXPECT_FALSE(plain.isNull());
    EXPECT_NEAR(circled.width(), 25, 2);
    EXPECT_NEAR(circled.height(), 25, 2);
}

TEST(TextDraw, TextEntityAlignment)
{
    auto entity = [](int align) {
        TLine l = TLineHelper::GetLineFromTwoPoint({0, 0}, {10, 0});
        l.pageName = kText;
        Parse(l.lineStr, QStringLiteral("TextH="), QStringLiteral("2"));
        if (align)
            Parse(l.lineStr, QStringLiteral("TextAlign="), QString::number(align));
        return DrawnBox([l](TCanvas& c) { DrawAlignedText(c, l); });
    };
    const QRect left = entity(1), centre = entity(0), right = entity(3);
    EXPECT_NEAR(left.left(), 50, 2);    // starts at the line's start
    EXPECT_NEAR(right.right(), 150, 2); // ends at the line's end
    EXPECT_NEAR(centre.center().x(), 100, 3);
    EXPECT_LE(centre.bottom(), 151); // without TextVAlign the lower edge is on the line
    EXPECT_GE(centre.top(), 128);
}

TEST(TextDraw, TextObjectLineIsWrittenBelowItsUpperEdge)
{
    TLine l = TLineHelper::GetLineFromTwoPoint({0, 2}, {8, 2});
    l.LineGroupUseType = 110;
    l.tagD = 2;
    l.pageName = kText;
    l.LineColor = clRed;
    QImage img;
    const QRect box = DrawnBox([l](TCanvas& c) { DrawTextLine(c, l); }, &img);
    ASSERT_FALSE(box.isNull());
    EXPECT_GE(box.top(), 129); // upper edge y = 2 -> pixel row 130
    EXPECT_LE(box.bottom(), 151);
    EXPECT_GE(box.left(), 49);
    // Drawn in the line's colour.
    bool red = false;
    for (int x = box.left(); x <= box.right() && !red; ++x)
        for (int y = box.top(); y <= box.bottom() && !red; ++y)
            red = img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).blue() < 100;
    EXPECT_TRUE(red);
}

TEST(TextDraw, MirrorGetsTextAtItsBaseline)
{
    RecordingCad cad;
    DrawnBox([&cad](TCanvas& c) {
        TCadMirrorPass pass(&cad);
        TLine l = Horizontal(0, 10);
        l.lsSelected = true;
        DrawTextAlongLine(c, l, kText);
        l.lsSelected = false;
        DrawTextAlongLine(c, l, kText);
    });
    ASSERT_EQ(cad.calls.size(), 1);
    // Insertion 0.1 h above the line, at 0.75 of the height.
    EXPECT_TRUE(cad.calls[0].contains(",0.2 h1.5 rot0 ")) << cad.calls[0].toStdString();
}

// A stored height or angle that is no usable number (a typed 1e308, a NaN
// read from a damaged page) draws at a bounded size, never with an undefined
// conversion; the font stays within what a sheet can show.
TEST(TextDraw, HeightsAndAnglesBeyondAnyScreenDrawBounded)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double h : {1e308, -1e308, inf, nan, 3e9}) {
        TLine l = Horizontal(0, 10);
        SetLineValue(l, QStringLiteral("textH="), h);
        DrawnBox([&](TCanvas& c) { DrawTextAlongLine(c, l, kText); });
    }
    TLine tilted = TLineHelper::GetLineFromTwoPoint({0, 0}, {nan, 1});
    SetLineValue(tilted, QStringLiteral("textH="), 2);
    DrawnBox([&](TCanvas& c) { DrawTextAlongLine(c, tilted, kText); });

    QImage image(10, 10, QImage::Format_RGB32);
    QPainter p(&image);
    TCanvas canvas(&p);
    for (const int height : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        canvas.Font.Height = height;
        EXPECT_EQ(canvas.qfont().pixelSize(), 100000) << height;
    }
    canvas.Font.Height = 0;
    EXPECT_EQ(canvas.qfont().pixelSize(), 1);
}
