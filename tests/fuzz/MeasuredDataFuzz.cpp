// Measured ground data from outside, placed on a straight route: the rows of
// the measured-data object in its three formats (the first byte picks the
// format). Reading either stores points or raises TarvolaError storing
// nothing; a survey stored and loaded again keeps its points.
#include "FuzzSupport.h"

#include "alignment/RouteProject.h"
#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/DiMianDataP.h"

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
    static const bool pages = [] {
        const TOlinesSetSet set{TOLinesSet(), TOLinesSet{TOLines(), Route()}};
        RouteProject::SetPagesProvider([set]() { return set; });
        return true;
    }();
    (void)pages;
    const QStringList rows =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split(QLatin1Char('\n'));
    const int format = data[0] % 3 + 1;
    TDiMianData d;
    d.SetDataFormat(format);
    try {
        d.SetDMXData({QStringLiteral("10,1,100")});
    } catch (const TarvolaError&) {}
    const TOLines before = d.DataOlines();
    try {
        d.SetDMXData(rows);
    } catch (const TarvolaError&) {
        // A refused survey stores nothing.
        FUZZ_CHECK(d.DataOlines().size() == before.size());
        return 0;
    }
    try {
        const TOLines o = d.GetData();
        TDiMianData back;
        back.SetData(o);
        FUZZ_CHECK(back.PtCount() == d.PtCount());
        QStringList written;
        d.GetFormatData(data[0] / 3 % 3 + 1, written);
        d.GetOlinesSetFormDataByLenDis(0.5, true, 5);
    } catch (const TarvolaError&) {}
    return 0;
}
