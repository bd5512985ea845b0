#include "canvas/Canvas.h"
#include "canvas/RasterLines.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

// Lines drawn into the image bits are the pixels the painter draws for the
// same line with a flat-capped pen one pixel wide: every style, lines in and
// far out of the image, steep and flat, both directions, in a clip.
TEST(RasterLines, DrawThePaintersPixels)
{
    const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    const QSize size(61, 47);
    const QRect clips[] = {QRect(0, 0, size.width(), size.height()), QRect(7, 5, 30, 20)};
    QRandomGenerator rng(11);
    QImage painted(size, QImage::Format_RGB32), written(size, QImage::Format_RGB32);
    int differing = 0, drawn = 0;
    for (int n = 0; n < 40000; ++n) {
        const Qt::PenStyle style = styles[n % 5];
        const QRect clip = clips[(n / 5) % 2];
        // Mostly near the image, some far out of it, some long.
        const int reach = n % 10 == 0 ? 4000 : n % 3 == 0 ? 200 : 80;
        const QPoint a(rng.bounded(-reach, reach), rng.bounded(-reach, reach));
        const QPoint b = n % 4 == 0 ? QPoint(a.x() + rng.bounded(-3, 4), a.y() + rng.bounded(-3, 4))
                                    : QPoint(rng.bounded(-reach, reach), rng.bounded(-reach, reach));
        if (a == b)
            continue;
        const QColor color = QColor::fromRgb(rng.generate() | 0xff000000);
        painted.fill(Qt::white);
        written.fill(Qt::white);
        {
            QPainter p(&painted);
            if (clip != QRect(QPoint(0, 0), size))
                p.setClipRect(clip);
            p.setPen(QPen(QBrush(color), 1, style, Qt::FlatCap, Qt::BevelJoin));
            p.drawLine(a, b);
        }
        TRasterLines lines(reinterpret_cast<uint32_t*>(written.bits()), size.width(), size.height(),
                           int(written.bytesPerLine() / 4), clip);
        const QPen pen(QBrush(color), 1, style);
        std::vector<double> pattern;
        if (style != Qt::SolidLine)
            for (double v : pen.dashPattern())
                pattern.push_back(v);
        lines.SetPen(color.rgba(), pattern);
        lines.DrawLine(a.x(), a.y(), b.x(), b.y());
        drawn += painted != QImage(size, QImage::Format_RGB32);
        if (painted != written && ++differing <= 5)
            ADD_FAILURE() << "line " << a.x() << "," << a.y() << " - " << b.x() << "," << b.y() << " style "
                          << int(style) << " clip " << clip.x() << "," << clip.y();
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 30000);
}

// The canvas's lines are the painter's lines in any painter state: where
// it writes them into the image itself (a plain 32-bit image) and where it
// leaves them to the painter (transform, clip, antialiasing, xor, opacity,
// another format), and the painter keeps the pen of the last line.
TEST(RasterLines, CanvasLinesArePainterLinesInEveryState)
{
    struct State
    {
        const char* name;
        QImage::Format format;
        std::function<void(QPainter&)> set;
        TPenMode mode = pmCopy;
    };
    const State states[] = {
        {"plain", QImage::Format_RGB32, [](QPainter&) {}},
        {"premultiplied", QImage::Format_ARGB32_Premultiplied, [](QPainter&) {}},
        {"translated", QImage::Format_RGB32, [](QPainter& p) { p.translate(3, -2); }},
        {"scaled window", QImage::Format_RGB32, [](QPainter& p) { p.setWindow(0, 0, 40, 30); }},
        {"moved viewport", QImage::Format_RGB32, [](QPainter& p) { p.setViewport(5, 5, 80, 60); }},
        {"clipped", QImage::Format_RGB32, [](QPainter& p) { p.setClipRect(10, 8, 40, 30); }},
        {"antialiased", QImage::Format_RGB32, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }},
        {"half opaque", QImage::Format_RGB32, [](QPainter& p) { p.setOpacity(0.5); }},
        {"not premultiplied", QImage::Format_ARGB32, [](QPainter&) {}},
        {"xor", QImage::Format_RGB32, [](QPainter&) {}, pmNotXor},
        {"black", QImage::Format_RGB32, [](QPainter&) {}, pmBlack},
    };
    const TLineStyle styles[] = {psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear};
    QRandomGenerator rng(5);
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        QImage canvasImage(80, 60, s.format), painterImage(80, 60, s.format);
        canvasImage.fill(Qt::white);
        painterImage.fill(Qt::white);
        QPainter a(&canvasImage), b(&painterImage);
        s.set(a);
        s.set(b);
        TCanvas canvas(&a);
        TColor last = 0;
        for (int n = 0; n < 300; ++n) {
            const QPoint p(rng.bounded(-20, 100), rng.bounded(-20, 80)), q(rng.bounded(-20, 100), rng.bounded(-20, 80));
            canvas.Pen.Color = last = TColor(rng.bounded(0xFFFFFF));
            canvas.Pen.Style = styles[n % 6];
            canvas.Pen.Mode = s.mode;
            canvas.MoveTo(p.x(), p.y());
            canvas.LineTo(q.x(), q.y());
            QPen pen(QBrush(ColorFromTColor(s.mode == pmBlack ? clBlack : last)), 1, Qt::SolidLine, Qt::FlatCap,
                     Qt::BevelJoin);
            pen.setStyle(QtPenStyle(canvas.Pen.Style));
            b.setCompositionMode(s.mode == pmNotXor ? QPainter::RasterOp_NotSourceXorDestination
                                                    : QPainter::CompositionMode_SourceOver);
            b.setPen(pen);
            if (p == q)
                b.drawPoint(q);
            else
                b.drawLine(p, q);
        }
        EXPECT_EQ(canvas.painter()->pen().color(), ColorFromTColor(s.mode == pmBlack ? clBlack : last));
        a.end();
        b.end();
        EXPECT_TRUE(canvasImage == painterImage);
    }
}
