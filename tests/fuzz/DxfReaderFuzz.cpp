// A DXF drawing from outside: reading it either gives entities with finite
// values in the reader's bounds, or raises TarvolaError; the objects made of
// its geometric entities are well formed.
#include "FuzzSupport.h"

#include "cad/DxfReader.h"
#include "place/CadImport.h"
#include "records/TarvolaError.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<TCadEntity> entities;
    try {
        entities = ReadDxfEntities(bytes);
    } catch (const TarvolaError&) {
        return 0;
    }
    FUZZ_CHECK(entities.size() <= kDxfMaxEntities);
    QList<TCadEntity> geometric;
    for (const TCadEntity& e : entities) {
        for (double v : {e.StartPoint.X, e.StartPoint.Y, e.EndPoint.X, e.EndPoint.Y, e.Center.X, e.Center.Y,
                         e.InsertionPoint.X, e.InsertionPoint.Y, e.Radius, e.ArcLength, e.Height, e.Rotation})
            FUZZ_CHECK(std::isfinite(v));
        FUZZ_CHECK(e.Coordinates.size() % 2 == 0);
        for (double v : e.Coordinates)
            FUZZ_CHECK(std::isfinite(v));
        // Texts are measured with the font, which needs a GUI application.
        if (!e.EntityName.endsWith(QLatin1String("Text")))
            geometric.append(e);
    }
    const TOLinesSet set = CadEntitiesToOlinesSet(geometric);
    for (qsizetype k = 1; k < set.size(); ++k)
        FUZZ_CHECK(set[k].size() > 1);
    return 0;
}
