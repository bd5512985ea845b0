#include "levelling/ShuiZhunCalc.h"

#include "persist/AnsiTextFile.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

QStringList Utf8List(std::initializer_list<const char*> texts)
{
    QStringList l;
    for (const char* t : texts)
        l << QString::fromUtf8(t);
    return l;
}

// Slots of the four readings of a station and their columns.
enum TReadingSlot
{
    rsBack1 = 0,
    rsFore1,
    rsFore2,
    rsBack2
};
const int kSlotDistance[4] = {ecHouJu1, ecQianJu1, ecQianJu2, ecHouJu2};
const int kSlotReading[4] = {ecHouDu1, ecQianDu1, ecQianDu2, ecHouDu2};

[[noreturn]] void FileLineError(const QString& file, int line, const QString& what)
{
    throw TarvolaError(QStringLiteral("文件“%1”第%2行%3").arg(QFileInfo(file).fileName()).arg(line).arg(what));
}

// One file's readings into a table: rows follow the reading counter, and a
// station that gets a reading twice has lost one before.
class TReadingWriter
{
public:
    TReadingWriter(TLevelImportCounters& c, TStringGridData& t, const QString& file) : m_c(c), m_t(t), m_file(file)
    {
        if (m_t.ColCount() < ecCount)
            m_t.SetColCount(ecCount);
    }
    // Starts the row of the current station.
    void Row()
    {
        m_t.SetRowCount(m_c.Tcount2 + 1);
        m_t.SetCells(ecCeZhan, m_c.Tcount2, QString::number(m_c.Tcount2));
        m_t.SetCells(ecXianLu, m_c.Tcount2, QString::number(m_c.nCount));
    }
    void Put(int slot, const QString& distance, const QString& reading, int line)
    {
        if (m_filled & (1 << slot))
            FileLineError(m_file, line,
                          QStringLiteral("：第%1测站的读数重复，该站缺少读数或次序有误，未导入。").arg(m_c.Tcount2));
        m_filled |= 1 << slot;
        m_t.SetCells(kSlotDistance[slot], m_c.Tcount2, distance);
        m_t.SetCells(kSlotReading[slot], m_c.Tcount2, reading);
    }
    void Advance()
    {
        ++m_c.Tcount1;
        UpdateStation();
    }
    void UpdateStation()
    {
        const int station = (m_c.Tcount1 + 3) / 4;
        if (station != m_c.Tcount2)
            m_filled = 0;
        m_c.Tcount2 = station;
    }
    void Finish(int lines) const
    {
        if ((m_c.Tcount1 - 1) % 4 != 0)
            FileLineError(m_file, lines,
                          QStringLiteral("：文件在第%1测站内结束，该站读数不完整，未导入。").arg(m_c.Tcount2));
    }

private:
    TLevelImportCounters& m_c;
    TStringGridData& m_t;
    QString m_file;
    int m_filled = 0;
};

// A GSI-8 word's data: sign and 8 digits in the given unit, in metres.
QString GsiValue(const QString& line, int head, const QString& file, int lineNo, const char* what)
{
    if (head + 15 > line.size())
        FileLineError(file, lineNo, QStringLiteral("的%1数据不完整。").arg(QString::fromUtf8(what)));
    const QChar unit = line[head + 5];
    const QChar sign = line[head + 6];
    const QString data = line.mid(head + 7, 8);
    double divisor = 0;
    if (unit == QLatin1Char('0'))
        divisor = 1000;
    else if (unit == QLatin1Char('6'))
        divisor = 10000;
    else if (unit == QLatin1Char('8'))
        divisor = 100000;
    else
        FileLineError(file, lineNo,
                      QStringLiteral("的%1单位“%2”无法识别（只识别0、6、8）。").arg(QString::fromUtf8(what), unit));
    double v = 0;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{8}$"));
    if ((sign != QLatin1Char('+') && sign != QLatin1Char('-')) || !digits.match(data).hasMatch() ||
        !TryStrToFloat(data, v))
        FileLineError(file, lineNo, QStringLiteral("的%1“%2”不是有效的数值。").arg(QString::fromUtf8(what), data));
    return FloatToStr((sign == QLatin1Char('-') ? -v : v) / divisor);
}

// Text of a DAT field: from `start` up to two characters before the next
// "m" after it; empty without one.
QString DatField(const QString& line, int start)
{
    const int m = int(line.indexOf(QLatin1Char('m'), start));
    if (start < 0 || m < 0)
        return QString();
    return line.mid(start, std::max(0, m - 1 - start)).trimmed();
}

// A DAT field that must hold a finite number, as it stands in the file.
QString DatNumber(const QString& text, const QString& file, int lineNo, const char* what)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        FileLineError(file, lineNo, QStringLiteral("的%1“%2”不是有效的数值。").arg(QString::fromUtf8(what), text));
    return text;
}

double Num(const TStringGridData& g, int col, int row)
{
    double v = 0;
    if (!TryStrToFloat(g.Cells(col, row), v) || !std::isfinite(v))
        throw EConvertError(QString());
    return v;
}

} // namespace

QStringList ElectronicRecordHeadings()
{
    return Utf8List({"测站号", "线路号", "后视点号", "前视点号", "后视距1", "后视距2", "前视距1", "前视距2",
                     "后视读数1", "后视读数2", "前视读数1", "前视读数2"});
}

QStringList StationTableHeadings()
{
    return Utf8List({"测站号", "线路号", "后视点号", "前视点号", "后视距", "前视距", "视距差", "累积差", "后视读数",
                     "前视读数", "高差", "累积高差"});
}

QStringList YiErDengHeadings()
{
    return Utf8List({"测站号", "线路号", "后视点号", "后视上丝", "后视下丝", "后视基分划", "后视辅分划", "前视点号",
                     "前视上丝", "前视下丝", "前视基分划", "前视辅分划"});
}

QStringList SanSiDengHeadings()
{
    return Utf8List({"测站号", "线路号", "后视点号", "后视尺号", "后视上丝", "后视下丝", "后视黑视", "后视红视",
                     "前视点号", "前视尺号", "前视上丝", "前视下丝", "前视黑视", "前视红视"});
}

QStringList WangFanHeadings() { return Utf8List({"序号", "起点点号", "终点点号", "观测高差(m)", "观测距离(KM)"}); }

TStringGridData NewHeadedGrid(const QStringList& headings)
{
    TStringGridData g(int(headings.size()), 1);
    for (int c = 0; c < headings.size(); ++c)
        g.SetCells(c, 0, headings[c]);
    return g;
}

void DaoRuGsiLines(TLevelImportCounters& counters, const QStringList& lines, TStringGridData& table,
                   const QString& file)
{
    static const QRegularExpression distanceWord(QStringLiteral("32\\.\\.\\.[0-9][+-]"));
    TReadingWriter w(counters, table, file);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.contains(QStringLiteral("?......")))
            ++counters.nCount;
        const QRegularExpressionMatch m = distanceWord.match(line);
        if (!m.hasMatch())
            continue;
        int slot = -1;
        if (line.contains(QStringLiteral(" 331")))
            slot = rsBack1;
        else if (line.contains(QStringLiteral(" 332")))
            slot = rsFore1;
        else if (line.contains(QStringLiteral(" 336")))
            slot = rsFore2;
        else if (line.contains(QStringLiteral(" 335")))
            slot = rsBack2;
        // A sight that is none of the four readings of a station (an
        // intermediate sight) is not counted, so it shifts no station.
        if (slot < 0)
            continue;
        const int b = int(m.capturedStart());
        const QString distance = GsiValue(line, b, file, i + 1, "视距");
        const QString reading = GsiValue(line, b + 16, file, i + 1, "读数");
        QString point = line.mid(std::max(0, b - 9), b >= 9 ? 8 : std::max(0, b - 1));
        while (point.startsWith(QLatin1Char('0')))
            point.remove(0, 1);
        w.Row();
        w.Put(slot, distance, reading, i + 1);
        if (slot == rsBack1)
            table.SetCells(ecHouDian, counters.Tcount2, point);
        if (slot == rsFore1)
            table.SetCells(ecQianDian, counters.Tcount2, point);
        w.Advance();
    }
    w.Finish(int(lines.size()));
}

void DaoRuDatLines(TLevelImportCounters& counters, const QStringList& lines, TStringGridData& table,
                   const QString& file)
{
    TReadingWriter w(counters, table, file);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.contains(QStringLiteral("#####")))
            continue;
        if (line.contains(QStringLiteral("Start-Line")))
            ++counters.nCount;
        for (const QString& tag : {QStringLiteral("Rb"), QStringLiteral("Rf")}) {
            const int c = int(line.indexOf(tag));
            if (c < 0)
                continue;
            const bool back = tag == QLatin1String("Rb");
            const bool odd = counters.Tcount1 % 2 == 1;
            const QString reading = DatNumber(DatField(line, c + 3), file, i + 1, "读数");
            const int kd = int(line.indexOf(QStringLiteral("KD")));
            const QString point = kd < 0 ? QString() : line.mid(kd + 3, 10).trimmed();
            const int hd = int(line.indexOf(QStringLiteral("HD")));
            const QString distance = DatNumber(hd < 0 ? QString() : DatField(line, hd + 2), file, i + 1, "视距");
            const int slot = back ? (odd ? rsBack1 : rsBack2) : (odd ? rsFore2 : rsFore1);
            w.Row();
            w.Put(slot, distance, reading, i + 1);
            table.SetCells(back ? ecHouDian : ecQianDian, counters.Tcount2, point);
            ++counters.Tcount1;
        }
        w.UpdateStation();
    }
    w.Finish(int(lines.size()));
}

bool DaoRu(TLevelImportCounters& counters, const QString& path, TStringGridData& table)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext != QLatin1String("gsi") && ext != QLatin1String("dat"))
        return false;
    const QStringList lines = ReadTextFileLines(path);
    TLevelImportCounters c = counters;
    TStringGridData t = table;
    if (ext == QLatin1String("gsi"))
        DaoRuGsiLines(c, lines, t, path);
    else
        DaoRuDatLines(c, lines, t, path);
    counters = c;
    table = t;
    return true;
}

int ImportLevelFiles(const QStringList& paths, bool clear, TLevelImportCounters& counters, TStringGridData& table)
{
    TLevelImportCounters c = clear ? TLevelImportCounters() : counters;
    TStringGridData t = clear ? NewHeadedGrid(ElectronicRecordHeadings()) : table;
    int known = 0;
    for (const QString& p : paths)
        known += DaoRu(c, p, t) ? 1 : 0;
    if (known == 0)
        return 0;
    counters = c;
    table = t;
    return known;
}

QList<QStringList> ReadLuRuFile(const QString& path)
{
    QList<QStringList> rows;
    for (const QString& line : ReadTextFileLines(path))
        if (!line.trimmed().isEmpty())
            rows.append(line.split(QLatin1Char(',')));
    return rows;
}

void WriteLuRuFile(const QString& path, const QList<QStringList>& rows)
{
    QStringList lines;
    for (int r = 0; r < rows.size(); ++r) {
        for (const QString& f : rows[r])
            if (f.contains(QLatin1Char(',')))
                throw TarvolaError(QStringLiteral("第%1测站的“%2”含有分隔符“,”，无法保存记录文件！").arg(r + 1).arg(f));
        lines << rows[r].join(QLatin1Char(','));
    }
    WriteTextFileLines(path, lines);
}

namespace {

// Columns 6, 7, 10 and 11 of a station row from the texts just written.
void DifferenceAndSum(TStringGridData& s, int row, int a, int b, int diff, int sum)
{
    s.SetCells(diff, row, FloatToStr(Num(s, a, row) - Num(s, b, row)));
    s.SetCells(sum, row, row == 1 ? s.Cells(diff, row) : FloatToStr(Num(s, diff, row) + Num(s, sum, row - 1)));
}

void StartStationTable(TStringGridData& station, int rows)
{
    if (station.ColCount() < 12)
        station.SetColCount(12);
    for (int r = 1; r < station.RowCount(); ++r)
        for (int c = 0; c < station.ColCount(); ++c)
            station.SetCells(c, r, QString());
    station.SetRowCount(rows);
}

} // namespace

bool CBCL(const TStringGridData& records, TStringGridData& station)
{
    StartStationTable(station, std::max(1, records.RowCount()));
    try {
        for (int r = 1; r < records.RowCount(); ++r) {
            for (int c = 0; c < 4; ++c)
                station.SetCells(c, r, records.Cells(c, r));
            station.SetCells(4, r, FloatToStr((Num(records, ecHouJu1, r) + Num(records, ecHouJu2, r)) / 2));
            station.SetCells(5, r, FloatToStr((Num(records, ecQianJu1, r) + Num(records, ecQianJu2, r)) / 2));
            DifferenceAndSum(station, r, 4, 5, 6, 7);
            station.SetCells(8, r, FloatToStr((Num(records, ecHouDu1, r) + Num(records, ecHouDu2, r)) / 2));
            station.SetCells(9, r, FloatToStr((Num(records, ecQianDu1, r) + Num(records, ecQianDu2, r)) / 2));
            DifferenceAndSum(station, r, 8, 9, 10, 11);
        }
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

bool LuRuWanBi(const TStringGridData& records, bool firstFamily, int count, const QString& D, const QString& K1,
               const QString& K2, TStringGridData& station)
{
    count = std::max(0, count);
    StartStationTable(station, count + 1);
    double d = 0, k1 = 0, k2 = 0;
    if (firstFamily ? !TryStrToFloat(D, d) : !TryStrToFloat(K1, k1) || !TryStrToFloat(K2, k2))
        return false;
    // The mean reading of a sight of the second family, empty for a staff
    // that is neither No. 5 nor No. 6.
    auto redBlack = [&](int staffCol, int blackCol, int redCol, int r) {
        const QString staff = records.Cells(staffCol, r).trimmed();
        if (staff != QLatin1String("5") && staff != QLatin1String("6"))
            return QString();
        const double k = staff == QLatin1String("5") ? k1 : k2;
        return FloatToStr((Num(records, blackCol, r) - k + Num(records, redCol, r)) / 2000);
    };
    try {
        for (int r = 1; r <= count; ++r) {
            for (int c = 0; c < 3; ++c)
                station.SetCells(c, r, records.Cells(c, r));
            station.SetCells(3, r, records.Cells(firstFamily ? 7 : 8, r));
            if (firstFamily) {
                station.SetCells(4, r, FloatToStr(Num(records, 3, r) - Num(records, 4, r)));
                station.SetCells(5, r, FloatToStr(Num(records, 8, r) - Num(records, 9, r)));
            } else {
                station.SetCells(4, r, FloatToStr((Num(records, 4, r) - Num(records, 5, r)) / 10));
                station.SetCells(5, r, FloatToStr((Num(records, 10, r) - Num(records, 11, r)) / 10));
            }
            DifferenceAndSum(station, r, 4, 5, 6, 7);
            if (firstFamily) {
                station.SetCells(8, r, FloatToStr((Num(records, 5, r) - 100 * d + Num(records, 6, r)) / 200));
                station.SetCells(9, r, FloatToStr((Num(records, 10, r) - 100 * d + Num(records, 11, r)) / 200));
            } else {
                station.SetCells(8, r, redBlack(3, 6, 7, r));
                station.SetCells(9, r, redBlack(9, 12, 13, r));
            }
            DifferenceAndSum(station, r, 8, 9, 10, 11);
        }
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

QString Formatstr(int width, int decimals, double value)
{
    return Formatstr1(std::min(width, 30), FormatFixed(value, decimals));
}

QString Formatstr1(int width, const QString& text)
{
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}
