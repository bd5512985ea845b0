#pragma once
// Draws a set of objects with the page renderers into an image of the given
// size (all objects fitted inside a 20-pixel margin) and saves it beside the
// test binary under `name` for review.
#include "canvas/Canvas.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>

inline QImage RenderOlinesSet(const TOLinesSet& set, int width, int height, const QString& name)
{
    TOLines all{TLine()};
    for (qsizetype i = 1; i < set.size(); ++i)
        all.append(set[i].mid(1));
    const TUserDefRect box = TOlinesHelper::GetLimit(all);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TCanvas canvas(&painter);
        TDrawContext ctx = DrawContext();
        const double scale = std::max(box.Width() / (width - 40), box.Height() / (height - 40));
        ctx.Scale = scale;
        ctx.X0 = box.Left - 20 * scale;
        ctx.Y0 = box.Bottom - 20 * scale;
        ctx.Width = width;
        ctx.Height = height;
        const DrawContextScope scope(ctx);
        DrawOlinesSet(canvas, set, false);
    }
    image.save(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    return image;
}
