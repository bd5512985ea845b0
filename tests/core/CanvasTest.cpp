#include "canvas/Canvas.h"

#include <gtest/gtest.h>

#include <thread>

TEST(Canvas, ColourValuesAreBgr)
{
    EXPECT_EQ(ColorFromTColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromTColor(clBlue), QColor(0, 0, 255));
    EXPECT_EQ(TColorFromColor(QColor(1, 2, 3)), 0x030201);
}

TEST(Canvas, LinesArcsAndTextLandWhereExpected)
{
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        TCanvas c(&p);
        c.Pen.Color = clRed;
        c.MoveTo(10, 10);
        c.LineTo(90, 10);
        // Upper half of a circle about (50, 50) of radius 30: from the ray to
        // the right, counter-clockwise on screen, to the ray to the left.
        c.Pen.Color = clBlue;
        c.Arc(20, 20, 80, 80, 80, 50, 20, 50);
    }
    EXPECT_EQ(img.pixelColor(50, 10), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(50, 20), QColor(0, 0, 255));     // top of the arc
    EXPECT_EQ(img.pixelColor(50, 79), QColor(255, 255, 255)); // bottom untouched
}

TEST(Canvas, TextIsAnchoredAtTopLeft)
{
    QImage img(200, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        TCanvas c(&p);
        c.Brush.Style = bsClear;
        c.Font.Height = 20;
        c.TextOut(100, 30, QStringLiteral("桥"));
    }
    bool inkBelowRight = false, inkAboveLeft = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            if (img.pixelColor(x, y) == Qt::white)
                continue;
            if (x >= 100 && y >= 30)
                inkBelowRight = true;
            else
                inkAboveLeft = true;
        }
    EXPECT_TRUE(inkBelowRight);
    EXPECT_FALSE(inkAboveLeft);
}

// The measuring canvas measures as any canvas of its font, and each thread
// has its own.
TEST(Canvas, OneMeasuringCanvasPerThread)
{
    TCanvas& m = MeasuringCanvas();
    EXPECT_EQ(&m, &MeasuringCanvas());
    EXPECT_EQ(m.painter(), nullptr);
    TCanvas plain;
    EXPECT_EQ(m.TextWidth(QStringLiteral("K1+000 中")), plain.TextWidth(QStringLiteral("K1+000 中")));
    TCanvas* other = nullptr;
    std::thread t([&] { other = &MeasuringCanvas(); });
    t.join();
    EXPECT_NE(other, &m);
}
