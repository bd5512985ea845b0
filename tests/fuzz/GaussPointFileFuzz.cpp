// A coordinate file of the Gauss projection from outside (".BL", ".XY"):
// reading it gives rows of exactly the fields asked for, or raises
// TarvolaError; the numbers of a row go through the projection without
// undefined behaviour, and a finite result stays finite.
#include "FuzzSupport.h"

#include "projection/GaoSiHuanDaP.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    static const QString file = FuzzScratchFile(".BL");
    if (!FuzzWriteFile(file, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    QList<QStringList> rows;
    try {
        rows = ReadGaussPointFile(file, 3);
    } catch (const TarvolaError&) {
        return 0;
    }
    static const TGaussEllipsoid ell = GaussInitEllipsoid(1 / 298.3, 6378245);
    for (const QStringList& row : rows) {
        FUZZ_CHECK(row.size() == 3);
        double a = 0, b = 0;
        if (!TryStrToFloat(row[1], a) || !TryStrToFloat(row[2], b) || !std::isfinite(a) || !std::isfinite(b))
            continue;
        // Forward: packed longitude and latitude about the meridian 111°.
        const double L = PackedDmsToDegree(a), B = PackedDmsToDegree(b);
        if (std::fabs(B) < 89 && std::fabs(L - 111) < 10) {
            double x = 0, y = 0;
            GaussForward(ell, B * M_PI / 180, (L - 111) * M_PI / 180, x, y);
            FUZZ_CHECK(std::isfinite(x) && std::isfinite(y));
        }
        // Inverse: plane coordinates within the zone.
        if (std::fabs(a) < 1e7 && std::fabs(b - 500000) < 1e6) {
            double lat = 0, lon = 0;
            GaussInverse(ell, a, b - 500000, lat, lon);
            DegreeToPackedDms(lat);
            DegreeToPackedDms(lon);
        }
    }
    return 0;
}
