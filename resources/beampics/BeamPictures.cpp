// Draws the sketches of the girder design dialog and the bearing layout of
// the beam template form from the segment builder at the dialogs' defaults:
// "主梁纵断面设计1.bmp" .. "主梁纵断面设计5.bmp" and "梁体支座布置.bmp" in the folder given.
#include "piers/QHJGWSketch.h"
#include "templates/BeamZDMFramP.h"

#include "records/TarvolaError.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool Save(const QDir& folder, const QString& file, const TOLines& lines, int w, int h, const QString& title)
{
    const QString path = folder.filePath(QFileInfo(file).fileName());
    if (DrawQHJGWSketch(lines, w, h, title).save(path, "BMP"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tarvola_beampics OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    const char16_t* const titles[5] = {u"总控设计参数", u"0#块设计模式I", u"0#设计模式II", u"边直线段设计模式",
                                       u"简支梁参数"};
    try {
        for (int sheet = 0; sheet < 5; ++sheet)
            if (!Save(folder, BeamDesignSketchFile(sheet), BeamDesignSketchOlines(sheet), 420, 180,
                      QString::fromUtf16(titles[sheet])))
                return 1;
        if (!Save(folder, BeamBearingSketchFile(), BeamBearingSketchOlines(), 300, 300,
                  QStringLiteral("支座布置 A B C D")))
            return 1;
    } catch (const TarvolaError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
