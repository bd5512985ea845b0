// Point rows of the coordinate table object (formats 1 "序号,X,Y", 2
// "序号,桩号,平距", 3 "序号,桩号,平距,偏角"; the first byte picks the format)
// placed on a straight route: reading them either gives points or raises
// TarvolaError, and the points written in every format read again.
#include "FuzzSupport.h"

#include "alignment/CoordinateData.h"
#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

namespace {

// A straight route of 1000 m running north from (0, 0).
TOLines Route()
{
    TLine l = GetLineFromTwoPoint({0, 0}, {0, 1000});
    SetLineValue(l, QStringLiteral("tcType="), 49);
    SetLineValue(l, QStringLiteral("segCount="), 1);
    l.LineGroupUseType = 1605;
    return TOLines{TLine(), l};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUpGui();
    if (size < 1)
        return 0;
    static const TOLines route = Route();
    const int format = data[0] % 3 + 1;
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split(QLatin1Char('\n'));
    TCoordinateData d;
    d.SetDataFormat(format);
    try {
        d.SetDMXData(lines, route);
        const TOLines o = d.GetData();
        FUZZ_CHECK(o.size() >= 1);
        TCoordinateData back;
        back.SetData(o);
        for (int f = 1; f <= 3; ++f) {
            QStringList written;
            d.GetFormatData(f, written);
            TCoordinateData again;
            again.SetDataFormat(f);
            again.SetDMXData(written, route);
        }
    } catch (const TarvolaError&) {}
    return 0;
}
