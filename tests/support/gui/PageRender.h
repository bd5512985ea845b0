#pragma once
// Drawing sets of objects with the page renderers into images.
#include "canvas/Canvas.h"
#include "kernel/CadMirror.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QStringList>

#include <algorithm>

// The set fitted into an image of the given size (inside a 20-pixel margin),
// saved beside the test binary under `name` for review.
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

// The set drawn in the current view (the caller's DrawContextScope) on a
// white image of the given size; saved under `name` in the folder
// TARVOLA_TEST_IMAGES names when that is set and a name given.
inline QImage DrawInCurrentView(const TOLinesSet& set, int width, int height, const QString& name = QString())
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TCanvas canvas(&painter);
        DrawOlinesSet(canvas, set, false);
    }
    if (!name.isEmpty() && qEnvironmentVariableIsSet("TARVOLA_TEST_IMAGES"))
        image.save(qEnvironmentVariable("TARVOLA_TEST_IMAGES") + QLatin1Char('/') + name);
    return image;
}

// The texts a drawing hands to the AutoCAD mirror: text, height and place.
struct TMirroredTexts : ICadMirrorDocument
{
    QStringList texts;
    QList<double> heights;
    QList<TUserDefPoint> at;
    void SetVariable(const QString&, const QVariant&) override {}
    void AddLine(const TUserDefPoint&, const TUserDefPoint&, int) override {}
    void AddCircle(const TUserDefPoint&, double, int) override {}
    void AddArc(const TUserDefPoint&, double, double, double, int) override {}
    void AddText(const QString& t, const TUserDefPoint& p, double h, double, int) override
    {
        texts << t.trimmed();
        heights << h;
        at << p;
    }
    void AddSolid(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, int) override
    {}
    void AddDimStyle(const QString&, const QString&) override {}
    void AddDimAligned(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const QVariantMap&) override {}
};

// The set drawn in the current view into `image` (saved as `file` in the
// temporary folder), and the texts that its selected copies hand to the
// AutoCAD mirror.
inline TMirroredTexts DrawMirrored(const TOLinesSet& set, int width, int height, const QString& file, QImage& image)
{
    image = DrawInCurrentView(set, width, height);
    image.save(QDir::temp().filePath(file));
    TOLinesSet selected = set;
    for (TOLines& o : selected)
        for (TLine& l : o)
            l.lsSelected = true;
    TMirroredTexts cad;
    QImage scratch(width, height, QImage::Format_RGB32);
    {
        QPainter p(&scratch);
        TCanvas canvas(&p);
        TCadMirrorPass pass(&cad);
        DrawOlinesSet(canvas, selected, false);
    }
    return cad;
}
