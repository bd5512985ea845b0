// Trolley measurement files from outside, as the rail tool's import reads
// them: the text file split into the preview grid, then read in the Amberg
// or the Trimble layout (the first byte picks layout, separator and start
// row). A file is either taken whole, every row recalculated and steppable,
// or refused with TarvolaError leaving the open record exactly as it was.
#include "FuzzSupport.h"

#include "persist/AnsiTextFile.h"
#include "rail/Veldmar.h"
#include "rail/VeldmarRead.h"
#include "records/TarvolaError.h"

namespace {

// A small record standing for the project open before the import.
TVeldmar OpenRecord()
{
    TVeldmar v;
    const QStringList lines{QStringLiteral("h"), QStringLiteral("A,1,100,0.1,0.2,0,0,0.3,0,0,0.4")};
    v.GetFormGrid2(SplitMeasurementLines(lines, QLatin1Char(','), 2), 0, 1);
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    if (size < 1)
        return 0;
    const QString file = FuzzScratchFile(".txt");
    if (!FuzzWriteFile(file, QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))))
        return 0;
    const bool trimble = data[0] & 1;
    const QChar separators[] = {QLatin1Char(' '), QLatin1Char(','), QLatin1Char('\t'), QLatin1Char(';')};
    const QChar separator = separators[(data[0] >> 1) & 3];
    const int startRow = 1 + (data[0] >> 3) % 4;

    TVeldmar v = OpenRecord();
    const TVeldmar before = v;
    TStringGridData grid;
    try {
        grid = SplitMeasurementLines(ReadTextFileLines(file), separator, startRow);
    } catch (const TarvolaError&) {
        return 0;
    }
    try {
        if (trimble)
            v.GetFormGrid2(grid, 2.5, -1);
        else
            v.GetFormGrid(grid, 0);
    } catch (const TarvolaError&) {
        FUZZ_CHECK(v.Count() == before.Count());
        for (int i = 0; i <= v.Count(); ++i)
            FUZZ_CHECK(v.GetLine(i)->LineStr == before.GetLine(i)->LineStr);
        return 0;
    }
    FUZZ_CHECK(v.Count() == grid.RowCount() - 1);
    // Every row taken is a number where the adjustment reads one.
    for (int i = 1; i <= v.Count(); ++i) {
        v.SetValue(17, i, v.Value(17, i) + 0.5);
        v.Update(i, i);
    }
    return 0;
}
