// A COSA traverse file ".in2" from outside: reading it gives a connecting
// traverse the dialog can hold (3 to 1000 named stations, angles of 0 to
// 360°, positive sides, numeric coordinates and precisions) or raises
// TarvolaError; what was read writes a file that reads back to the same
// traverse.
#include "FuzzSupport.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "traverse/CosaIn2File.h"

#include <cmath>

namespace {

bool IsNumber(const QString& text)
{
    double v = 0;
    return TryStrToFloat(text, v) && std::isfinite(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    static const QString file = FuzzScratchFile(".in2");
    if (!FuzzWriteFile(file, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    TRigorousTraverseInput in;
    try {
        in = ReadIn2File(file);
    } catch (const TarvolaError&) {
        return 0;
    }
    const int n = in.count();
    FUZZ_CHECK(n >= 3 && n <= 1000);
    FUZZ_CHECK(in.angles.size() == n && in.sides.size() == n);
    FUZZ_CHECK(in.byCoordinates && !in.rightAngles && in.sideForm == spQuadratic);
    for (const QString& s :
         {in.mBeta, in.sideA, in.sideB, in.Edit1, in.Edit2, in.Edit3, in.Edit4, in.BX, in.BY, in.CX, in.CY})
        FUZZ_CHECK(IsNumber(s));
    for (int i = 0; i < n; ++i) {
        FUZZ_CHECK(!in.names[i].isEmpty() && !in.names[i].contains(QLatin1Char(',')));
        const double a = GetRealAngleOfDuFenMiao(in.angles[i]);
        FUZZ_CHECK(a >= 0 && a < 360);
        double s = 0;
        FUZZ_CHECK(in.sides[i].isEmpty() || (TryStrToFloat(in.sides[i], s) && s > 0 && std::isfinite(s)));
    }
    // Written again, the traverse reads back alike (the last side is not written).
    bool sidesComplete = true;
    for (int i = 0; i + 1 < n; ++i)
        sidesComplete = sidesComplete && !in.sides[i].isEmpty();
    if (!sidesComplete)
        return 0;
    const TRigorousTraverseInput back = In2FileInput(In2FileLines(in));
    FUZZ_CHECK(back.names == in.names);
    FUZZ_CHECK(back.sides.mid(0, n - 1) == in.sides.mid(0, n - 1));
    FUZZ_CHECK(back.sideA == in.sideA && back.sideB == in.sideB && back.BX == in.BX && back.CY == in.CY &&
               back.Edit1 == in.Edit1 && back.Edit4 == in.Edit4);
    FUZZ_CHECK(std::fabs(StrToFloat(back.mBeta) - StrToFloat(in.mBeta)) <=
               1e-12 * (1 + std::fabs(StrToFloat(in.mBeta))));
    for (int i = 0; i < n; ++i) {
        double d = std::fabs(GetRealAngleOfDuFenMiao(back.angles[i]) - GetRealAngleOfDuFenMiao(in.angles[i]));
        d = std::min(d, 360 - d);
        FUZZ_CHECK(d * 3600 < 1e-6);
    }
    return 0;
}
