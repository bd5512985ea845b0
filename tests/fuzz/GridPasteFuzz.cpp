// A table pasted from a spreadsheet (rows on lines, fields separated by
// tabs) into a string grid of the object forms: the pasted lines, the rows
// made of them and one pasted column; a text that is no chainage stays as
// typed, so nothing raises.
#include "FuzzSupport.h"

#include "table/GridAndExcelP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = PastedTableLines(text);
    {
        TStringGridData grid(5, 1);
        const int rows = ImportExcelDataToGrid(grid, text);
        FUZZ_CHECK(rows == lines.size());
        FUZZ_CHECK(grid.RowCount() >= rows + 1);
    }
    TStringGridData grid(4, 6);
    for (int c = 0; c < 4; ++c)
        InsertExcelColumnToGrid(grid, c, text);
    FUZZ_CHECK(grid.RowCount() == 6 && grid.ColCount() == 4);
    return 0;
}
