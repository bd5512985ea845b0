// A levelling record from outside (GSI, DAT, manual ".dat1"/".dat2", COSA
// ".in1", a settlement text): every reader either reads it or raises TarvolaError, and a
// refused import leaves the table and the counters as they were. What the
// readers return keeps the table's shape: twelve columns, rows numbered from
// 1, four readings to a station; an adjustment or a settlement series
// either comes out finite or is refused.
#include "FuzzSupport.h"

#include "levelling/CosaIn1File.h"
#include "levelling/ShuiZhunCalc.h"
#include "levelling/ShuiZhunPingCha.h"
#include "settlement/ChenJiangPCalc.h"
#include "records/TarvolaError.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* ext : {".GSI", ".dat"}) {
        const QString file = FuzzScratchFile(ext);
        if (!FuzzWriteFile(file, bytes))
            return 0;
        TLevelImportCounters c;
        c.Tcount1 = 5;
        c.Tcount2 = 2;
        TStringGridData t = NewHeadedGrid(ElectronicRecordHeadings());
        t.SetRowCount(2);
        t.SetCells(ecHouDian, 1, QStringLiteral("kept"));
        const TStringGridData before = t;
        try {
            FUZZ_CHECK(ImportLevelFiles({file}, false, c, t) == 1);
        } catch (const TarvolaError&) {
            FUZZ_CHECK(c.Tcount1 == 5 && c.Tcount2 == 2 && c.nCount == 0);
            FUZZ_CHECK(t.RowCount() == before.RowCount() && t.Cells(ecHouDian, 1) == QStringLiteral("kept"));
            continue;
        }
        FUZZ_CHECK((c.Tcount1 - 1) % 4 == 0 && c.Tcount2 == (c.Tcount1 + 3) / 4);
        FUZZ_CHECK(t.ColCount() == ecCount && t.RowCount() >= 2 && t.RowCount() <= c.Tcount2 + 1);
        FUZZ_CHECK(t.Cells(ecHouDian, 1) == QStringLiteral("kept"));
        TStringGridData station;
        CBCL(t, station);
        FUZZ_CHECK(station.RowCount() == t.RowCount());
        QFile::remove(file);
    }
    const QString manual = FuzzScratchFile(".dat2");
    if (!FuzzWriteFile(manual, bytes))
        return 0;
    try {
        const QList<QStringList> rows = ReadLuRuFile(manual);
        TStringGridData rec(14, int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int col = 0; col < rows[r].size() && col < 14; ++col)
                rec.SetCells(col, r + 1, rows[r][col]);
        TStringGridData station;
        LuRuWanBi(rec, false, int(rows.size()), {}, QStringLiteral("4787"), QStringLiteral("4687"), station);
        FUZZ_CHECK(station.RowCount() == rows.size() + 1);
    } catch (const TarvolaError&) {}
    try {
        const QStringList lines = ReadIn1File(manual);
        TStringGridData known, obs;
        RichEditToStringGrid(lines, known, obs);
        FUZZ_CHECK(known.ColCount() == 2 && obs.ColCount() == 4);
        FUZZ_CHECK(known.RowCount() + obs.RowCount() <= lines.size() + 2);
        const TStringGridData run = OpenToStringGrid(lines, WangFanHeadings());
        FUZZ_CHECK(run.RowCount() == obs.RowCount());
        if (obs.RowCount() <= 200) {
            try {
                const TLevelAdjustment a = AdjustLevelNetwork(known, obs);
                FUZZ_CHECK(std::isfinite(a.m0) && a.t == a.Pname.size());
                for (int j = 1; j <= a.t; ++j)
                    FUZZ_CHECK(std::isfinite(a.H[size_t(j)]) && std::isfinite(a.mH[size_t(j)]));
                FUZZ_CHECK(!LevelAdjustmentReport(a).isEmpty());
            } catch (const TarvolaError&) {}
        }
    } catch (const TarvolaError&) {}
    try {
        const TStringGridData rows = ReadSettlementFile(manual);
        FUZZ_CHECK(rows.ColCount() == 6);
        const TSettlementSeries s = BuildSettlementSeries(rows);
        FUZZ_CHECK(s.Count() == rows.RowCount() - 1 && s.DateArray.size() == s.ChenJiangArray.size());
        for (int r = 1; r <= s.Count(); ++r)
            FUZZ_CHECK(std::isfinite(s.ChenJiangArray[r]) && s.DateArray[r] >= 0);
    } catch (const TarvolaError&) {}
    QFile::remove(manual);
    return 0;
}
