// The preview view: point mapping, fitting an object, and lines, short arcs,
// texts and arrow heads drawn on an image through it.
#include "sections/DrawArg.h"

#include "RouteFixture.h"
#include "canvas/Canvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage Paint(TDrawArg& v, const std::function<void(TCanvas&)>& draw)
{
    QImage img(v.Width, v.Height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    TCanvas c(&p);
    draw(c);
    return img;
}

bool Dark(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)).lightness() < 128; }

// Rows of the image that hold a dark pixel.
int InkRows(const QImage& img)
{
    int rows = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Dark(img, x, y)) {
                ++rows;
                break;
            }
    return rows;
}

} // namespace

TEST(DrawArg, MappingAndFitting)
{
    TDrawArg v;
    v.StartPoint = {100, 200};
    v.Blc = 0.5;
    v.Height = 400;
    const QPointF p = v.GetViewerPoint({110, 210});
    EXPECT_DOUBLE_EQ(p.x(), 20);
    EXPECT_DOUBLE_EQ(p.y(), 380);
    EXPECT_DOUBLE_EQ(v.GetUserLength(20), 10);
    EXPECT_DOUBLE_EQ(v.GetViewerLength(10), 20);
    v.Blc = 0; // a zero scale is taken as 1
    EXPECT_DOUBLE_EQ(v.GetViewerLength(10), 10);
    EXPECT_EQ(v.Blc, 1);

    // 200 × 50 on 400 × 400: full width, centred vertically.
    TDrawArg z;
    z.Width = z.Height = 400;
    z.ZoomOfOlines(Object({Segment(0, 0, 200, 50)}, 0));
    EXPECT_DOUBLE_EQ(z.Blc, 0.5);
    EXPECT_DOUBLE_EQ(z.StartPoint.X, 0);
    EXPECT_DOUBLE_EQ(z.StartPoint.Y, 25 - 200 * 0.5);
    z.ZoomOfOlines(TOLines{TLine()});
    EXPECT_EQ(z.Blc, 1);
}

TEST(DrawArg, ShortArcsTextsAndArrows)
{
    TDrawArg v;
    v.Width = v.Height = 60;
    v.Blc = 1;
    // A half circle of radius 4.5 pixels: its ends 9 apart, drawn as the chord.
    const QImage arc = Paint(v, [&](TCanvas& c) { v.DrawLine(c, Arc(20, 30, 29, 30, 24.5, 30, 4.5)); });
    EXPECT_TRUE(Dark(arc, 24, 30));
    EXPECT_FALSE(Dark(arc, 24, 25) || Dark(arc, 24, 35));

    // Without "TextH=" a text is 17 pixels high at any scale; below one pixel none.
    TLine text = Segment(2, 20, 50, 20);
    text.pageName = QStringLiteral("桩号");
    for (const double blc : {0.01, 10.0}) {
        TDrawArg s = v;
        s.Blc = blc;
        s.StartPoint = {0, 0};
        TLine t = text;
        t.SetPoint(0, {2 * blc, 20 * blc});
        t.SetPoint(1, {50 * blc, 20 * blc});
        const int rows = InkRows(Paint(s, [&](TCanvas& c) { s.DrawTextLine(c, t); }));
        EXPECT_GT(rows, 8) << blc;
        EXPECT_LE(rows, 18) << blc;
    }
    Parse(text.lineStr, QStringLiteral("TextH="), QStringLiteral("0.5"));
    EXPECT_EQ(InkRows(Paint(v, [&](TCanvas& c) { v.DrawTextLine(c, text); })), 0);

    // A filled arrow head of three points.
    TLine arrow = Segment(5, 30, 40, 30);
    for (const auto& [k, val] :
         {std::pair{"ArrowPts.1.X=", "40"}, std::pair{"ArrowPts.1.Y=", "30"}, std::pair{"ArrowPts.2.X=", "30"},
          std::pair{"ArrowPts.2.Y=", "35"}, std::pair{"ArrowPts.3.X=", "30"}, std::pair{"ArrowPts.3.Y=", "25"},
          std::pair{"IsArrowFill=", "-1"}})
        Parse(arrow.lineStr, QString::fromLatin1(k), QString::fromLatin1(val));
    const QImage head = Paint(v, [&](TCanvas& c) { v.DrawArrowLine(c, arrow); });
    EXPECT_TRUE(Dark(head, 33, 28)); // inside the filled triangle, off the line
}
