// Electronic records (GSI-8 words and units, DAT tags and "#####" lines,
// missing readings), manual record files, the station table of both
// families and the fixed-width helpers.
#include "levelling/ShuiZhunCalc.h"

#include "persist/AnsiTextFile.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A GSI-8 measurement line: point word, distance word, reading word.
QString GsiLine(int n, const QString& point, char distUnit, const QString& dist, const QString& word, char readUnit,
                const QString& reading)
{
    return QStringLiteral("11%1+%2 32...%3+%4 %5.0%6+%7 ")
        .arg(n, 4, 10, QLatin1Char('0'))
        .arg(point.rightJustified(8, QLatin1Char('0')))
        .arg(QLatin1Char(distUnit))
        .arg(dist, word)
        .arg(QLatin1Char(readUnit))
        .arg(reading);
}

QStringList GsiStation(const QString& back, const QString& fore, int first = 1)
{
    return {
        GsiLine(first, back, '8', QStringLiteral("03699000"), QStringLiteral("331"), '8', QStringLiteral("00145741")),
        GsiLine(first + 1, fore, '8', QStringLiteral("03609000"), QStringLiteral("332"), '8',
                QStringLiteral("00102837")),
        GsiLine(first + 2, fore, '8', QStringLiteral("03608000"), QStringLiteral("336"), '8',
                QStringLiteral("00102838")),
        GsiLine(first + 3, back, '8', QStringLiteral("03700000"), QStringLiteral("335"), '8',
                QStringLiteral("00145742"))};
}

QString DatLine(const QString& point, const QString& tag, const QString& reading, const QString& dist)
{
    return QStringLiteral("For M5|Adr     1|KD1 %1 08:00:00   1|%2 %3 m   |HD %4 m   |      | ")
        .arg(point.leftJustified(9), tag, reading.rightJustified(13), dist.rightJustified(13));
}

QStringList Row(const TStringGridData& g, int r)
{
    QStringList l;
    for (int c = 0; c < g.ColCount(); ++c)
        l << g.Cells(c, r);
    return l;
}

QString Message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

} // namespace

TEST(LevelRecords, GsiBlockOfFourWordsFillsOneRowAndTheNextStartsTheNextRow)
{
    TLevelImportCounters c;
    TStringGridData t = NewHeadedGrid(ElectronicRecordHeadings());
    QStringList lines{QStringLiteral("410001+?......1 ")};
    lines << GsiStation(QStringLiteral("A12"), QStringLiteral("1"))
          << GsiStation(QStringLiteral("1"), QStringLiteral("B7"), 5);
    DaoRuGsiLines(c, lines, t);
    ASSERT_EQ(t.RowCount(), 3);
    EXPECT_EQ(Row(t, 1), (QStringList{"1", "1", "A12", "1", "36.99", "37", "36.09", "36.08", "1.45741", "1.45742",
                                      "1.02837", "1.02838"}));
    EXPECT_EQ(t.Cells(ecHouDian, 2), QStringLiteral("1"));
    EXPECT_EQ(t.Cells(ecQianDian, 2), QStringLiteral("B7"));
    EXPECT_EQ(t.Cells(ecCeZhan, 2), QStringLiteral("2"));
    EXPECT_EQ(c.Tcount1, 9);
    EXPECT_EQ(c.Tcount2, 3);
    EXPECT_EQ(c.nCount, 1);
}

TEST(LevelRecords, GsiUnitDigitsOfDistanceAndReadingWordsAreRead)
{
    struct Case
    {
        char unit;
        const char* expected;
    } cases[] = {{'8', "0.12345"}, {'6', "1.2345"}, {'0', "12.345"}};
    for (const Case& k : cases) {
        TLevelImportCounters c;
        TStringGridData t = NewHeadedGrid(ElectronicRecordHeadings());
        QStringList lines = GsiStation(QStringLiteral("A"), QStringLiteral("B"));
        lines[0] = GsiLine(1, QStringLiteral("A"), k.unit, QStringLiteral("00012345"), QStringLiteral("331"), k.unit,
                           QStringLiteral("00012345"));
        DaoRuGsiLines(c, lines, t);
        EXPECT_EQ(t.Cells(ecHouJu1, 1), QString::fromLatin1(k.expected)) << k.unit;
        EXPECT_EQ(t.Cells(ecHouDu1, 1), QString::fromLatin1(k.expected)) << k.unit;
    }
    // Feet (unit 1) are refused with the line named.
    TLevelImportCounters c;
    TStringGridData t = NewHeadedGrid(ElectronicRecordHeadings());
    QStringList lines = GsiStation(QStringLiteral("A"), QStringLiteral("B"));
    lines[2] = GsiLine(3, QStringLiteral("B"), '8', QStringLiteral("00012345"), QStringLiteral("336"), '1',
                       QStringLiteral("00012345"));
    EXPECT_TRUE(Message([&] { DaoRuGsiLines(c, lines, t); }).contains(QStringLiteral("第3行")));
}

TEST(LevelRecords, GsiPointNumberLosesItsLeadingZeros)
{
    TLevelImportCounters c;
    TStringGridData t = NewHeadedGrid(ElectronicRecordHeadings());
    QStringList lines = GsiStation(QStringLiteral("00000A12"), QStringLiteral("DBM5042"));
    DaoRuGsiLines(c, lines, t);
    EXPECT_EQ(t.Cells(ecHouDian, 1), QStringLiteral("A12"));
    EXPECT_EQ(t.Cells(ecQianDian, 1), QStringLiteral("DBM5042"));
}

TEST(LevelRecords, AMissingReadingIsNamedByItsStationAndTheTableStays)
{
    QTemporaryDir dir;
    QStringList lines = GsiStation(QStringLiteral("A"), QStringLiteral("1"));
    lines << GsiStation(QStringLiteral("1"), QStringLiteral("B"), 5);
    lines.removeAt(6); // station 2 loses its second fore reading
    const QString gsi = dir.filePath(QStringLiteral("line.GSI"));
    WriteTextFileLines(gsi, lines);

    TLevelImportCounters c;
    TStringGridData t = NewHeadedGrid(ElectronicRecordHeadings());
    t.SetRowCount(2);
    t.SetCells(ecHouDian, 1, QStringLiteral("typed"));
    const QString m = Message([&] { ImportLevelFiles({gsi}, true, c, t); });
    EXPECT_TRUE(m.contains(QStringLiteral("第2测站"))) << m.toStdString();
    EXPECT_EQ(t.Cells(ecHouDian, 1), QStringLiteral("typed"));
    EXPECT_EQ(c.Tcount1, 1);

    // A file that ends within a station is refused too.
    lines = GsiStation(QStringLiteral("A"), QStringLiteral("1"));
    lines.removeLast();
    WriteTextFileLines(gsi, lines);
    EXPECT_TRUE(Message([&] { ImportLevelFiles({gsi}, true, c, t); }).contains(QStringLiteral("第1测站")));
    // A file that cannot be read is named.
    EXPECT_FALSE(Message([&] { ImportLevelFiles({dir.filePath(QStringLiteral("none.GSI"))}, true, c, t); }).isEmpty());
}

TEST(LevelRecords, DatReadingsFillRowsAndHashLinesAreSkipped)
{
    TLevelImportCounters c;
    TStringGridData t = NewHeadedGrid(ElectronicRecordHeadings());
    const QStringList lines{
        QStringLiteral("For M5|Adr     2|TO  Start-Line         BFFB     1|"),
        DatLine(QStringLiteral("SX5054"), QStringLiteral("Rb"), QStringLiteral("1.67899"), QStringLiteral("21.660")),
        DatLine(QStringLiteral("201"), QStringLiteral("Rf"), QStringLiteral("2.33426"), QStringLiteral("21.550")),
        QStringLiteral("For M5|Adr     7|KD1 201      08:01:00   1|Rb #####        |      | "),
        DatLine(QStringLiteral("201"), QStringLiteral("Rf"), QStringLiteral("2.33427"), QStringLiteral("21.540")),
        DatLine(QStringLiteral("SX5054"), QStringLiteral("Rb"), QStringLiteral("1.67898"), QStringLiteral("21.670")),
        DatLine(QStringLiteral("201"), QStringLiteral("Rb"), QStringLiteral("1.1"), QStringLiteral("30.1")),
        DatLine(QStringLiteral("JM4"), QStringLiteral("Rf"), QStringLiteral("1.2"), QStringLiteral("30.2")),
        DatLine(QStringLiteral("JM4"), QStringLiteral("Rf"), QStringLiteral("1.3"), QStringLiteral("30.3")),
        DatLine(QStringLiteral("201"), QStringLiteral("Rb"), QStringLiteral("1.4"), QStringLiteral("30.4")),
    };
    DaoRuDatLines(c, lines, t);
    ASSERT_EQ(t.RowCount(), 3);
    EXPECT_EQ(Row(t, 1), (QStringList{"1", "1", "SX5054", "201", "21.660", "21.670", "21.550", "21.540", "1.67899",
                                      "1.67898", "2.33426", "2.33427"}));
    EXPECT_EQ(Row(t, 2),
              (QStringList{"2", "1", "201", "JM4", "30.1", "30.4", "30.2", "30.3", "1.1", "1.4", "1.2", "1.3"}));

    // Rb, Rf, Rb: the station lost a fore reading.
    TLevelImportCounters c2;
    TStringGridData t2 = NewHeadedGrid(ElectronicRecordHeadings());
    const QStringList bad{lines[1], lines[2], lines[5], lines[6]};
    EXPECT_TRUE(Message([&] { DaoRuDatLines(c2, bad, t2); }).contains(QStringLiteral("第1测站")));
}

TEST(LevelRecords, TwoFilesClearedImportFollowEachOtherAndCountTheirLines)
{
    QTemporaryDir dir;
    QStringList a{QStringLiteral("410001+?......1 ")};
    a << GsiStation(QStringLiteral("A"), QStringLiteral("1"))
      << GsiStation(QStringLiteral("1"), QStringLiteral("B"), 5);
    QStringList b{QStringLiteral("410001+?......1 ")};
    b << GsiStation(QStringLiteral("B"), QStringLiteral("C"));
    WriteTextFileLines(dir.filePath(QStringLiteral("a.gsi")), a);
    WriteTextFileLines(dir.filePath(QStringLiteral("b.GSI")), b);
    WriteTextFileLines(dir.filePath(QStringLiteral("c.txt")), b);

    TLevelImportCounters c;
    c.nCount = 7;
    TStringGridData t = NewHeadedGrid(ElectronicRecordHeadings());
    t.SetRowCount(6);
    t.SetCells(ecHouDu1, 5, QStringLiteral("stale"));
    EXPECT_EQ(
        ImportLevelFiles({dir.filePath(QStringLiteral("a.gsi")), dir.filePath(QStringLiteral("b.GSI"))}, true, c, t),
        2);
    ASSERT_EQ(t.RowCount(), 4); // the clear mode left no stale row
    EXPECT_EQ(t.Cells(ecHouDian, 3), QStringLiteral("B"));
    EXPECT_EQ(t.Cells(ecXianLu, 2), QStringLiteral("1"));
    EXPECT_EQ(t.Cells(ecXianLu, 3), QStringLiteral("2"));
    // Appending continues the counters.
    EXPECT_EQ(ImportLevelFiles({dir.filePath(QStringLiteral("b.GSI"))}, false, c, t), 1);
    EXPECT_EQ(t.RowCount(), 5);
    EXPECT_EQ(t.Cells(ecCeZhan, 4), QStringLiteral("4"));
    EXPECT_EQ(t.Cells(ecXianLu, 4), QStringLiteral("3"));
    // A ".txt" file imports nothing.
    const TStringGridData before = t;
    EXPECT_EQ(ImportLevelFiles({dir.filePath(QStringLiteral("c.txt"))}, true, c, t), 0);
    EXPECT_EQ(t.RowCount(), before.RowCount());
}

TEST(LevelRecords, ManualRecordFilesRoundTripAndRefuseCommas)
{
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("r.dat2"));
    const QList<QStringList> rows{
        {"1", "1", "BM1", "5", "1930", "1722", "1826", "6612", "1", "6", "1251", "1011", "1131", "5819"},
        {"2", "1", "1", "6", "", "", "", "", "K1+2", "5", "", "", "", ""}};
    WriteLuRuFile(f, rows);
    EXPECT_EQ(ReadLuRuFile(f), rows);
    EXPECT_TRUE(Message([&] { WriteLuRuFile(f, {{"1", "a,b"}}); }).contains(QStringLiteral("第1测站")));
    EXPECT_EQ(ReadLuRuFile(f), rows); // the refused save left the file alone
    EXPECT_FALSE(Message([&] { ReadLuRuFile(dir.filePath(QStringLiteral("none.dat1"))); }).isEmpty());
}

// A record file whose bytes are no text of its encoding was read with
// replacement characters and written back with them.
TEST(LevelRecords, ManualRecordFilesThatDoNotDecodeAreRefused)
{
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("r.dat1"));
    auto utf16 = [](std::initializer_list<char16_t> units) {
        QByteArray b("\xFF\xFE", 2);
        for (char16_t u : units)
            b.append(char(u & 0xFF)).append(char(u >> 8));
        return b;
    };
    const QByteArray cases[] = {
        utf16({u'1', u',', 0xD800, u',', u'2', u'\r', u'\n'}), // lone high surrogate
        utf16({u'1', u',', 0xDC00, u'\r', u'\n'}),             // lone low surrogate
        utf16({u'1', u',', u'2', 0xD83D}),                     // cut after a high surrogate
        utf16({u'1', u',', u'2'}) + "x",                       // odd byte count
        QByteArray("1,\xFF,2\r\n"),                            // no GB18030 character
        QByteArray("1,\xD6"),                                  // cut within a character
        QByteArray("\xEF\xBB\xBF"
                   "1,\xED\xA0\x80\r\n"), // a surrogate in UTF-8
    };
    for (const QByteArray& c : cases) {
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c);
        out.close();
        EXPECT_TRUE(Message([&] { ReadLuRuFile(f); }).contains(QStringLiteral("未能读取"))) << c.toHex().constData();
    }
    // A character beyond the basic plane, as a pair, reads and is written back.
    QFile out(f);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(utf16({u'1', u',', 0xD83D, 0xDE00, u'\r', u'\n'}));
    out.close();
    TTextFileEncoding enc;
    const QStringList lines = ReadTextFileLines(f, &enc);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("1,") + QString::fromUcs4(U"\U0001F600"));
    WriteTextFileLines(f, lines, enc);
    EXPECT_EQ(ReadTextFileLines(f), lines);
}

TEST(StationTable, FirstOrderMeanReadingAndRunningSums)
{
    TStringGridData rec = NewHeadedGrid(YiErDengHeadings());
    rec.SetRowCount(4);
    const QStringList rows[3] = {
        {"1", "1", "A", "168.969", "138.969", "153.969", "455.519", "1", "180.991", "151.891", "166.441", "467.991"},
        {"2", "1", "1", "166.982", "138.282", "152.632", "454.182", "2", "134.412", "98.412", "116.412", "417.962"},
        {"3", "1", "2", "196.266", "175.266", "185.766", "487.316", "B", "156.178", "117.478", "136.828", "438.373"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 12; ++c)
            rec.SetCells(c, r + 1, rows[r][c]);
    TStringGridData st = NewHeadedGrid(StationTableHeadings());
    st.SetRowCount(9); // an earlier, longer build
    st.SetCells(5, 8, QStringLiteral("old"));
    ASSERT_TRUE(LuRuWanBi(rec, true, 3, QStringLiteral("3.0155"), {}, {}, st));
    EXPECT_EQ(st.RowCount(), 4);
    EXPECT_EQ(st.Cells(8, 1), QStringLiteral("1.53969"));
    EXPECT_EQ(st.Cells(3, 3), QStringLiteral("B"));
    EXPECT_EQ(st.Cells(4, 1), QStringLiteral("30"));
    double sum6 = 0, sum10 = 0;
    for (int r = 1; r <= 3; ++r) {
        sum6 += StrToFloat(st.Cells(6, r));
        sum10 += StrToFloat(st.Cells(10, r));
        EXPECT_NEAR(StrToFloat(st.Cells(10, r)), StrToFloat(st.Cells(8, r)) - StrToFloat(st.Cells(9, r)), 1e-12);
    }
    EXPECT_NEAR(StrToFloat(st.Cells(7, 3)), sum6, 1e-12);
    EXPECT_NEAR(StrToFloat(st.Cells(11, 3)), sum10, 1e-12);
    // A reading that is not a number stops the build.
    rec.SetCells(10, 2, QStringLiteral("x"));
    EXPECT_FALSE(LuRuWanBi(rec, true, 3, QStringLiteral("3.0155"), {}, {}, st));
}

TEST(StationTable, ThirdOrderStaffConstantsAndAnUnknownStaff)
{
    TStringGridData rec = NewHeadedGrid(SanSiDengHeadings());
    rec.SetRowCount(3);
    const QStringList rows[2] = {
        {"1", "1", "A", "5", "1384", "1084", "1234", "6021", "1", "6", "1500", "1200", "1350", "6037"},
        {"2", "1", "1", "7", "1384", "1084", "1234", "6021", "B", "5", "1500", "1200", "1350", "6137"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 14; ++c)
            rec.SetCells(c, r + 1, rows[r][c]);
    TStringGridData st;
    EXPECT_FALSE(LuRuWanBi(rec, false, 2, {}, QStringLiteral("4787"), QStringLiteral("4687"), st));
    // The first station is complete; the second stops at its empty reading.
    EXPECT_EQ(st.Cells(8, 1), QStringLiteral("1.234"));
    EXPECT_EQ(st.Cells(9, 1), QStringLiteral("1.35"));
    EXPECT_EQ(st.Cells(4, 1), QStringLiteral("30"));
    EXPECT_EQ(st.Cells(11, 1), QStringLiteral("-0.116"));
    EXPECT_TRUE(st.Cells(8, 2).isEmpty());
    EXPECT_TRUE(st.Cells(10, 2).isEmpty());
    rec.SetCells(3, 2, QStringLiteral("6"));
    EXPECT_TRUE(LuRuWanBi(rec, false, 2, {}, QStringLiteral("4787"), QStringLiteral("4687"), st));
    EXPECT_EQ(st.Cells(8, 2), QStringLiteral("1.284"));
}

TEST(StationTable, ElectronicMeansAndABadCell)
{
    TLevelImportCounters c;
    TStringGridData t = NewHeadedGrid(ElectronicRecordHeadings());
    DaoRuGsiLines(c, GsiStation(QStringLiteral("A"), QStringLiteral("B")), t);
    TStringGridData st;
    ASSERT_TRUE(CBCL(t, st));
    EXPECT_EQ(st.Cells(4, 1), QStringLiteral("36.995"));
    EXPECT_EQ(st.Cells(5, 1), QStringLiteral("36.085"));
    EXPECT_EQ(st.Cells(8, 1), QStringLiteral("1.457415"));
    EXPECT_EQ(st.Cells(10, 1), QStringLiteral("0.42904"));
    t.SetCells(ecQianJu2, 1, QString());
    EXPECT_FALSE(CBCL(t, st));
}

TEST(LevelText, FormatstrPadsToAtMostThirtyAndFormatstr1Never)
{
    EXPECT_EQ(Formatstr(12, 3, 1.5), QStringLiteral("       1.500"));
    EXPECT_EQ(Formatstr(40, 3, 1.5).size(), 30);
    EXPECT_EQ(Formatstr(2, 3, 1.5), QStringLiteral("1.500"));
    EXPECT_EQ(Formatstr1(2, QStringLiteral("DBM5042")), QStringLiteral("DBM5042"));
    EXPECT_EQ(Formatstr1(40, QStringLiteral("A")).size(), 40);
}
