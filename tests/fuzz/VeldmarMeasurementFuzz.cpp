// Trolley measurement files from outside, as the rail tool's import reads
// them: the text file split into the preview grid, then read in the Amberg
// or the Trimble layout (the first byte picks layout, separator and start
// row). A file is either taken whole, every number cell read as the number
// it holds, every row recalculated and steppable, or refused with
// TarvolaError leaving the open record exactly as it was.
#include "FuzzSupport.h"

#include "persist/AnsiTextFile.h"
#include "rail/Veldmar.h"
#include "rail/VeldmarDts.h"
#include "rail/VeldmarRead.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <iterator>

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
    // Every number cell is taken as the number it holds (an empty one as 0),
    // and the chainage with the correction added.
    struct Cell
    {
        int key, col;
    };
    static const Cell kAmberg[] = {{4, 4},   {5, 5},   {6, 6},   {7, 7},   {16, 16}, {17, 17}, {18, 18},
                                   {19, 19}, {20, 20}, {39, 31}, {40, 32}, {41, 33}, {42, 34}};
    static const Cell kTrimble[] = {{4, 3}, {5, 4}, {6, 7}, {7, 10}, {39, 5}, {40, 6}, {41, 8}, {42, 9}};
    const double ddk = trimble ? 2.5 : 0;
    for (int i = 1; i <= v.Count(); ++i) {
        for (const Cell& c : trimble ? QList<Cell>(std::begin(kTrimble), std::end(kTrimble))
                                     : QList<Cell>(std::begin(kAmberg), std::end(kAmberg))) {
            const QString cell = grid.Cells(c.col, i);
            double want = 0, got = 0;
            FUZZ_CHECK(cell.trimmed().isEmpty() || TryStrToFloat(cell, want));
            FUZZ_CHECK(TryStrToFloat(v.Text(c.key, i), got));
            FUZZ_CHECK(got == want);
        }
        double chainage = 0;
        FUZZ_CHECK(TryStrToFloat(grid.Cells(trimble ? 2 : 3, i), chainage));
        FUZZ_CHECK(std::fabs(v.Value(3, i) - (chainage + ddk)) <= 1e-9 * std::max(1.0, std::fabs(chainage + ddk)));
    }
    // What was taken is written to a data-set file that reads back: the
    // chainage bound of the readers is that of the writer.
    TVeldmar written;
    try {
        LoadDtsDocument(written, DtsDocument(v));
    } catch (const TarvolaError& e) {
        FUZZ_CHECK(e.message().isEmpty());
    }
    FUZZ_CHECK(written.Count() == v.Count());
    // Every row taken is a number where the adjustment reads one.
    for (int i = 1; i <= v.Count(); ++i) {
        v.SetValue(17, i, v.Value(17, i) + 0.5);
        v.Update(i, i);
    }
    return 0;
}
