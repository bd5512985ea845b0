// Writes the report templates into the folder given, beside the executable.
#include "report/SondrelTemplates.h"

#include "records/TarvolaError.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sondrel_templates <folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    try {
        BuildManTangTemplate().SaveToFile(dir.filePath(QString::fromUtf8(kManTangTemplateName)));
        BuildGGBeiLeiTemplate().SaveToFile(dir.filePath(QString::fromUtf8(kGGBeiLeiTemplateName)));
    } catch (const TarvolaError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
