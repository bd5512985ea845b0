// A levelling record from outside (GSI, DAT, manual ".dat1"/".dat2", COSA
// ".in1", a settlement text): every reader either reads it or raises TarvolaError, and a
// refused import leaves the records and the counters as they were. What the
// readers return keeps the table's shape: rows numbered from 1, four
// readings to a station; the path from the record file to the adjusted
// heights, an adjustment of a COSA text or a settlement series either comes
// out finite or is refused.
#include "FuzzSupport.h"

#include "levelling/CosaIn1File.h"
#include "levelling/ShuiZhunCalc.h"
#include "levelling/ShuiZhunPingCha.h"
#include "persist/AnsiTextFile.h"
#include "settlement/ChenJiangPCalc.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

void CheckHeights(const TLevelHeights& h)
{
    const TLevelAdjustment& a = h.Adjustment;
    FUZZ_CHECK(std::isfinite(a.m0) && a.t == a.Pname.size() && a.k <= int(h.Network.Known.size()));
    for (int j = 1; j <= a.t; ++j)
        FUZZ_CHECK(std::isfinite(a.H[size_t(j)]) && std::isfinite(a.mH[size_t(j)]));
    FUZZ_CHECK(!h.Report.isEmpty());
}

} // namespace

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
        TLevelRecords t;
        t.Rows.resize(1);
        t.Rows[0].HouDian = QStringLiteral("kept");
        try {
            FUZZ_CHECK(ImportLevelFiles(QStringList{file}, false, c, t) == 1);
        } catch (const TarvolaError&) {
            FUZZ_CHECK(c.Tcount1 == 5 && c.Tcount2 == 2 && c.nCount == 0);
            FUZZ_CHECK(t.Rows.size() == 1 && t.Rows[0].HouDian == QStringLiteral("kept"));
            QFile::remove(file);
            continue;
        }
        FUZZ_CHECK((c.Tcount1 - 1) % 4 == 0 && c.Tcount2 == (c.Tcount1 + 3) / 4);
        FUZZ_CHECK(t.Rows.size() >= 1 && int(t.Rows.size()) <= c.Tcount2);
        FUZZ_CHECK(t.Rows[0].HouDian == QStringLiteral("kept"));
        FUZZ_CHECK(LevelRecordsGrid(t).ColCount() == ecCount);
        // The whole path from the file to the heights, the ends of the
        // example run held.
        try {
            TIn1Recognition how;
            how.mode = smAutoLetter;
            const TLevelRun run =
                LevelFilesToHeights({{file, ReadTextFileLines(file)}}, how,
                                    {{QStringLiteral("DBM5042"), TLevelNumber::FromText(QStringLiteral("1256.312"))},
                                     {QStringLiteral("DBM5045"), TLevelNumber::FromText(QStringLiteral("1259.403"))}});
            FUZZ_CHECK(!run.Records.Rows.empty() && run.Stations.Rows.size() == run.Records.Rows.size());
            FUZZ_CHECK(run.CosaLines.size() == run.Sections.lines.size() + 2);
            CheckHeights(run.Heights);
        } catch (const TarvolaError&) {}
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
        TLevelStationTable station;
        LuRuWanBi(rec, false, int(rows.size()), {}, QStringLiteral("4787"), QStringLiteral("4687"), station);
        FUZZ_CHECK(station.Rows.size() == size_t(rows.size()));
    } catch (const TarvolaError&) {}
    try {
        const QStringList lines = ReadIn1File(manual);
        const TLevelNetwork network = ReadLevelNetwork(lines);
        FUZZ_CHECK(network.Known.size() + network.Observations.size() <= size_t(lines.size()));
        const TStringGridData run = OpenToStringGrid(lines, WangFanHeadings());
        FUZZ_CHECK(run.RowCount() == int(network.Observations.size()) + 1);
        if (network.Observations.size() <= 200) {
            try {
                CheckHeights(AdjustLevelText(lines));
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
