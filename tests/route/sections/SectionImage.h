#pragma once
// An object of the page drawn offscreen into an image fitted around its
// extent, for checking what a renderer put where. With TARVOLA_TEST_IMAGES
// set the image is saved there for review.
#include "canvas/Canvas.h"
#include "objects/GeoObjects.h"
#include "records/DrawContext.h"
#include "records/PubTypes.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <functional>

struct SectionImage
{
    QImage Image;
    TDrawContext Ctx;

    // Draws olines with show into a w × h image showing its extent with a margin.
    SectionImage(const TOLines& olines, const std::function<void(TCanvas&, const TOLines&)>& show, const QString& name,
                 int w = 800, int h = 600, double margin = 0.15)
        : Image(w, h, QImage::Format_RGB32)
    {
        Image.fill(Qt::white);
        const TOlinesLimit l = GetOlinesLimit(olines);
        const double ew = std::max(l.MaxX - l.MinX, 1e-6), eh = std::max(l.MaxY - l.MinY, 1e-6);
        Ctx.Scale = std::max(ew / w, eh / h) * (1 + 2 * margin);
        Ctx.X0 = (l.MinX + l.MaxX) / 2 - Ctx.Scale * w / 2;
        Ctx.Y0 = (l.MinY + l.MaxY) / 2 - Ctx.Scale * h / 2;
        Ctx.Width = w;
        Ctx.Height = h;
        DrawContextScope scope(Ctx);
        {
            QPainter painter(&Image);
            TCanvas canvas(&painter);
            show(canvas, olines);
        }
        if (const char* dir = std::getenv("TARVOLA_TEST_IMAGES"))
            Image.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // Pixels of the colour within a screen rectangle (all of the image by default).
    int Count(QRgb colour, QRect area = {}) const
    {
        if (area.isNull())
            area = Image.rect();
        area = area.intersected(Image.rect());
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += Image.pixel(x, y) == colour;
        return n;
    }
    // Non-white pixels.
    int Inked(QRect area = {}) const
    {
        area = area.isNull() ? Image.rect() : area.intersected(Image.rect());
        return area.width() * area.height() - Count(qRgb(255, 255, 255), area);
    }
    QPoint ToScreen(double x, double y) const { return Ctx.ToScreen({x, y}).toPoint(); }
};
