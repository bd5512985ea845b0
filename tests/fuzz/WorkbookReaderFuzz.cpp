// A workbook from outside (.xlsx: a ZIP container of XML parts): reading it
// either gives sheets whose cells lie within the spreadsheet's bounds, or
// raises TarvolaError; read as a reference workbook it gives objects or
// raises TarvolaError, never anything else.
#include "FuzzSupport.h"

#include "excel/DataXlsReader.h"
#include "records/TarvolaError.h"
#include "workbook/WorkbookReader.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TWorkbook book;
    try {
        book = ReadXlsxWorkbook(bytes);
    } catch (const TarvolaError&) {
        return 0;
    }
    FUZZ_CHECK(!book.Sheets.isEmpty());
    for (const TWorkSheet& sheet : book.Sheets) {
        for (const auto& [key, cell] : sheet.Cells()) {
            FUZZ_CHECK(key.first >= 0 && key.first < 1048576);
            FUZZ_CHECK(key.second >= 0 && key.second < 16384);
            FUZZ_CHECK(cell.Kind != TCellKind::Number || std::isfinite(cell.Number));
        }
    }
    try {
        const TOLinesSet set = OlinesSetFromReferenceWorkbook(book);
        for (qsizetype k = 1; k < set.size(); ++k)
            FUZZ_CHECK(set[k].size() > 1);
    } catch (const TarvolaError&) {}
    return 0;
}
