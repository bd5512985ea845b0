// tarvola_xlsread FILE: reads a legacy .xls workbook with FreeXL and writes
// its sheets and cells to standard output. The program runs this in a
// process of its own, so that whatever a damaged or hostile file makes the
// parser read lies in this process's memory, never in the program's.
//
// Output (native byte order, read by the workbook reader):
//   "TXLS1\n"
//   'S' u32 n, n bytes UTF-8          a sheet; its cells follow
//   'N' u32 row, u32 col, f64         a number cell
//   'T' u32 row, u32 col, u32 n, n bytes UTF-8   a text cell
//   'E'                               the end
// Exit status 0 when the whole workbook was written, 1 when it is unreadable
// or protected, 2 on wrong use.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <freexl.h>

namespace {

// The spreadsheet's own bounds, as for .xlsx files.
constexpr unsigned kMaxRows = 1048576;
constexpr unsigned kMaxCols = 16384;

void put(const void* p, size_t n) { std::fwrite(p, 1, n, stdout); }
void putU32(uint32_t v) { put(&v, sizeof v); }
void putText(const char* s)
{
    const size_t n = std::strlen(s);
    putU32(uint32_t(n));
    put(s, n);
}

int readWorkbook(const char* fileName)
{
    const void* h = nullptr;
    if (freexl_open(fileName, &h) != FREEXL_OK || !h)
        return 1;
    unsigned int info = 0;
    unsigned int sheets = 0;
    if ((freexl_get_info(h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) ||
        freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0) {
        freexl_close(h);
        return 1;
    }
    put("TXLS1\n", 6);
    for (unsigned int i = 0; i < sheets && i < 0xFFFF; ++i) {
        const char* name = nullptr;
        freexl_get_worksheet_name(h, (unsigned short)i, &name);
        put("S", 1);
        putText(name ? name : "");
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(h, (unsigned short)i) != FREEXL_OK ||
            freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK)
            continue;
        for (unsigned int r = 0; r < rows && r < kMaxRows; ++r) {
            for (unsigned int c = 0; c < cols && c < kMaxCols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(h, r, (unsigned short)c, &v) != FREEXL_OK)
                    continue;
                double number = 0;
                switch (v.type) {
                case FREEXL_CELL_INT: number = double(v.value.int_value); break;
                case FREEXL_CELL_DOUBLE: number = v.value.double_value; break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (v.value.text_value && *v.value.text_value) {
                        put("T", 1);
                        putU32(r);
                        putU32(c);
                        putText(v.value.text_value);
                    }
                    continue;
                default: continue;
                }
                put("N", 1);
                putU32(r);
                putU32(c);
                put(&number, sizeof number);
            }
        }
    }
    put("E", 1);
    freexl_close(h);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    return readWorkbook(argv[1]);
}
