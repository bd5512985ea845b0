// Draws the sketches of the top-cap pad variants of the parametric creation
// dialog from the top-cap builder at the dialog's defaults: "墩帽垫石1.bmp"
// .. "墩帽垫石6.bmp", and "墩帽垫石I.bmp" (the cap alone) in the folder given.
#include "piers/QHJGWSketch.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tarvola_padpics OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    for (int variant = -1; variant < 6; ++variant) {
        const QString suffix = variant < 0 ? QStringLiteral("I") : QString::number(variant + 1);
        const QString title = QStringLiteral("墩帽垫石") + suffix;
        const QImage image = DrawQHJGWSketch(PadVariantSketchOlines(variant), 360, 260, title);
        if (!image.save(folder.filePath(title + QStringLiteral(".bmp")), "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(title)));
            return 1;
        }
    }
    return 0;
}
