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
constexpr TLevelNumber TLevelReadingRow::*kSlotDistance[4] = {&TLevelReadingRow::HouJu1, &TLevelReadingRow::QianJu1,
                                                              &TLevelReadingRow::QianJu2, &TLevelReadingRow::HouJu2};
constexpr TLevelNumber TLevelReadingRow::*kSlotReading[4] = {&TLevelReadingRow::HouDu1, &TLevelReadingRow::QianDu1,
                                                             &TLevelReadingRow::QianDu2, &TLevelReadingRow::HouDu2};

[[noreturn]] void FileLineError(const QString& file, int line, const QString& what)
{
    throw TarvolaError(QStringLiteral("文件“%1”第%2行%3").arg(QFileInfo(file).fileName()).arg(line).arg(what));
}

// One file's readings into the records: rows follow the reading counter,
// and a station that gets a reading twice has lost one before.
class TReadingWriter
{
public:
    TReadingWriter(TLevelImportCounters& c, TLevelRecords& t, const QString& file) : m_c(c), m_t(t), m_file(file) {}
    // Starts the row of the current station (the rows after it are dropped).
    TLevelReadingRow& Row()
    {
        m_t.Rows.resize(size_t(std::max(1, m_c.Tcount2)));
        TLevelReadingRow& row = m_t.Rows.back();
        row.CeZhan = QString::number(m_c.Tcount2);
        row.XianLu = QString::number(m_c.nCount);
        return row;
    }
    TLevelReadingRow& Put(int slot, const TLevelNumber& distance, const TLevelNumber& reading, int line)
    {
        if (m_filled & (1 << slot))
            FileLineError(m_file, line,
                          QStringLiteral("：第%1测站的读数重复，该站缺少读数或次序有误，未导入。").arg(m_c.Tcount2));
        m_filled |= 1 << slot;
        TLevelReadingRow& row = Row();
        row.*kSlotDistance[slot] = distance;
        row.*kSlotReading[slot] = reading;
        return row;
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
    TLevelRecords& m_t;
    QString m_file;
    int m_filled = 0;
};

// A GSI-8 word's data: sign and 8 digits in the given unit, in metres.
TLevelNumber GsiValue(const QString& line, int head, const QString& file, int lineNo, const char* what)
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
    return TLevelNumber::FromValue((sign == QLatin1Char('-') ? -v : v) / divisor);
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
TLevelNumber DatNumber(const QString& text, const QString& file, int lineNo, const char* what)
{
    const TLevelNumber n = TLevelNumber::FromText(text);
    if (!n.IsNumber)
        FileLineError(file, lineNo, QStringLiteral("的%1“%2”不是有效的数值。").arg(QString::fromUtf8(what), text));
    return n;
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

void DaoRuGsiLines(TLevelImportCounters& counters, const QStringList& lines, TLevelRecords& records,
                   const QString& file)
{
    static const QRegularExpression distanceWord(QStringLiteral("32\\.\\.\\.[0-9][+-]"));
    TReadingWriter w(counters, records, file);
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
        const TLevelNumber distance = GsiValue(line, b, file, i + 1, "视距");
        const TLevelNumber reading = GsiValue(line, b + 16, file, i + 1, "读数");
        QString point = line.mid(std::max(0, b - 9), b >= 9 ? 8 : std::max(0, b - 1));
        while (point.startsWith(QLatin1Char('0')))
            point.remove(0, 1);
        TLevelReadingRow& row = w.Put(slot, distance, reading, i + 1);
        if (slot == rsBack1)
            row.HouDian = point;
        if (slot == rsFore1)
            row.QianDian = point;
        w.Advance();
    }
    w.Finish(int(lines.size()));
}

void DaoRuDatLines(TLevelImportCounters& counters, const QStringList& lines, TLevelRecords& records,
                   const QString& file)
{
    TReadingWriter w(counters, records, file);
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
            const TLevelNumber reading = DatNumber(DatField(line, c + 3), file, i + 1, "读数");
            const int kd = int(line.indexOf(QStringLiteral("KD")));
            const QString point = kd < 0 ? QString() : line.mid(kd + 3, 10).trimmed();
            const int hd = int(line.indexOf(QStringLiteral("HD")));
            const TLevelNumber distance = DatNumber(hd < 0 ? QString() : DatField(line, hd + 2), file, i + 1, "视距");
            const int slot = back ? (odd ? rsBack1 : rsBack2) : (odd ? rsFore2 : rsFore1);
            TLevelReadingRow& row = w.Put(slot, distance, reading, i + 1);
            (back ? row.HouDian : row.QianDian) = point;
            ++counters.Tcount1;
        }
        w.UpdateStation();
    }
    w.Finish(int(lines.size()));
}

void DaoRuGsiLines(TLevelImportCounters& counters, const QStringList& lines, TStringGridData& table,
                   const QString& file)
{
    TLevelRecords records = LevelRecordsOfGrid(table);
    DaoRuGsiLines(counters, lines, records, file);
    table = LevelRecordsGrid(records);
}

void DaoRuDatLines(TLevelImportCounters& counters, const QStringList& lines, TStringGridData& table,
                   const QString& file)
{
    TLevelRecords records = LevelRecordsOfGrid(table);
    DaoRuDatLines(counters, lines, records, file);
    table = LevelRecordsGrid(records);
}

bool IsLevelRecordFile(const QString& name)
{
    const QString ext = QFileInfo(name).suffix().toLower();
    return ext == QLatin1String("gsi") || ext == QLatin1String("dat");
}

bool DaoRuFile(TLevelImportCounters& counters, const TLevelRecordFile& file, TLevelRecords& records)
{
    if (!IsLevelRecordFile(file.Name))
        return false;
    TLevelImportCounters c = counters;
    TLevelRecords t = records;
    if (QFileInfo(file.Name).suffix().toLower() == QLatin1String("gsi"))
        DaoRuGsiLines(c, file.Lines, t, file.Name);
    else
        DaoRuDatLines(c, file.Lines, t, file.Name);
    counters = c;
    records = std::move(t);
    return true;
}

bool DaoRu(TLevelImportCounters& counters, const QString& path, TLevelRecords& records)
{
    return IsLevelRecordFile(path) && DaoRuFile(counters, {path, ReadTextFileLines(path)}, records);
}

bool DaoRu(TLevelImportCounters& counters, const QString& path, TStringGridData& table)
{
    TLevelRecords records = LevelRecordsOfGrid(table);
    if (!DaoRu(counters, path, records))
        return false;
    table = LevelRecordsGrid(records);
    return true;
}

namespace {

// The import command over files taken one after the other by `read`; all
// files or none.
template <class Files, class Read>
int ImportInOrder(const Files& files, const Read& read, bool clear, TLevelImportCounters& counters,
                  TLevelRecords& records)
{
    TLevelImportCounters c = clear ? TLevelImportCounters() : counters;
    TLevelRecords t = clear ? TLevelRecords() : records;
    int known = 0;
    for (const auto& f : files)
        known += read(c, f, t) ? 1 : 0;
    if (known == 0)
        return 0;
    counters = c;
    records = std::move(t);
    return known;
}

} // namespace

int ImportLevelFiles(const QStringList& paths, bool clear, TLevelImportCounters& counters, TLevelRecords& records)
{
    return ImportInOrder(
        paths, [](TLevelImportCounters& c, const QString& p, TLevelRecords& t) { return DaoRu(c, p, t); }, clear,
        counters, records);
}

int ImportLevelFiles(const QList<TLevelRecordFile>& files, bool clear, TLevelImportCounters& counters,
                     TLevelRecords& records)
{
    return ImportInOrder(files, DaoRuFile, clear, counters, records);
}

int ImportLevelFiles(const QStringList& paths, bool clear, TLevelImportCounters& counters, TStringGridData& table)
{
    TLevelRecords records = LevelRecordsOfGrid(table);
    const int known = ImportLevelFiles(paths, clear, counters, records);
    if (known > 0)
        table = LevelRecordsGrid(records);
    return known;
}

QString NotLevelRecordFilesMessage(const QStringList& names)
{
    return QStringLiteral("所选文件“%1”不是GSI或DAT格式的水准记录，未导入数据，表格保持不变。")
        .arg(names.join(QStringLiteral("”、“")));
}

QString NoLevelStationsMessage(const QStringList& names)
{
    return QStringLiteral("文件“%1”中没有可读取的水准测站记录，未导入数据，表格保持不变。")
        .arg(names.join(QStringLiteral("”、“")));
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

double Num(const TLevelNumber& n)
{
    if (!n.IsNumber)
        throw EConvertError(QString());
    return n.Value;
}

// The difference of two values of a station and its running sum over the
// stations so far.
void DifferenceAndSum(const TLevelStation* before, const TLevelNumber& a, const TLevelNumber& b, TLevelNumber& diff,
                      TLevelNumber& sum, TLevelNumber TLevelStation::*sumColumn)
{
    diff = TLevelNumber::FromValue(Num(a) - Num(b));
    sum = before ? TLevelNumber::FromValue(Num(diff) + Num(before->*sumColumn)) : diff;
}

void DistanceSums(TLevelStationTable& t, size_t i)
{
    TLevelStation& s = t.Rows[i];
    DifferenceAndSum(i > 0 ? &t.Rows[i - 1] : nullptr, s.HouJu, s.QianJu, s.JuCha, s.LeiJiJuCha,
                     &TLevelStation::LeiJiJuCha);
}

void HeightSums(TLevelStationTable& t, size_t i)
{
    TLevelStation& s = t.Rows[i];
    DifferenceAndSum(i > 0 ? &t.Rows[i - 1] : nullptr, s.HouDu, s.QianDu, s.GaoCha, s.LeiJiGaoCha,
                     &TLevelStation::LeiJiGaoCha);
}

TLevelNumber Mean(const TLevelNumber& a, const TLevelNumber& b)
{
    return TLevelNumber::FromValue((Num(a) + Num(b)) / 2);
}

// The station table as a grid of at least 12 columns keeps its headings
// and further columns; its rows are those of the stations.
void WriteStationTable(const TLevelStationTable& t, TStringGridData& station)
{
    if (station.ColCount() < 12)
        station.SetColCount(12);
    for (int r = 1; r < station.RowCount(); ++r)
        for (int c = 0; c < station.ColCount(); ++c)
            station.SetCells(c, r, QString());
    station.SetRowCount(int(t.Rows.size()) + 1);
    const TStringGridData g = LevelStationsGrid(t);
    for (int r = 1; r < g.RowCount(); ++r)
        for (int c = 0; c < 12; ++c)
            station.SetCells(c, r, g.Cells(c, r));
}

} // namespace

bool CBCL(const TLevelRecords& records, TLevelStationTable& station)
{
    station.Rows.assign(records.Rows.size(), TLevelStation());
    try {
        for (size_t i = 0; i < records.Rows.size(); ++i) {
            const TLevelReadingRow& r = records.Rows[i];
            TLevelStation& s = station.Rows[i];
            s.CeZhan = r.CeZhan;
            s.XianLu = r.XianLu;
            s.HouDian = r.HouDian;
            s.QianDian = r.QianDian;
            s.HouJu = Mean(r.HouJu1, r.HouJu2);
            s.QianJu = Mean(r.QianJu1, r.QianJu2);
            DistanceSums(station, i);
            s.HouDu = Mean(r.HouDu1, r.HouDu2);
            s.QianDu = Mean(r.QianDu1, r.QianDu2);
            HeightSums(station, i);
        }
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

bool CBCL(const TStringGridData& records, TStringGridData& station)
{
    TLevelStationTable t;
    const bool ok = CBCL(LevelRecordsOfGrid(records), t);
    WriteStationTable(t, station);
    return ok;
}

bool LuRuWanBi(const TStringGridData& records, bool firstFamily, int count, const QString& D, const QString& K1,
               const QString& K2, TLevelStationTable& station)
{
    count = std::max(0, count);
    station.Rows.assign(size_t(count), TLevelStation());
    double d = 0, k1 = 0, k2 = 0;
    if (firstFamily ? !TryStrToFloat(D, d) : !TryStrToFloat(K1, k1) || !TryStrToFloat(K2, k2))
        return false;
    auto num = [&](int col, int r) { return Num(TLevelNumber::FromText(records.Cells(col, r))); };
    // The mean reading of a sight of the second family, none for a staff
    // that is neither No. 5 nor No. 6.
    auto redBlack = [&](int staffCol, int blackCol, int redCol, int r) {
        const QString staff = records.Cells(staffCol, r).trimmed();
        if (staff != QLatin1String("5") && staff != QLatin1String("6"))
            return TLevelNumber();
        const double k = staff == QLatin1String("5") ? k1 : k2;
        return TLevelNumber::FromValue((num(blackCol, r) - k + num(redCol, r)) / 2000);
    };
    try {
        for (int r = 1; r <= count; ++r) {
            const size_t i = size_t(r - 1);
            TLevelStation& s = station.Rows[i];
            s.CeZhan = records.Cells(0, r);
            s.XianLu = records.Cells(1, r);
            s.HouDian = records.Cells(2, r);
            s.QianDian = records.Cells(firstFamily ? 7 : 8, r);
            if (firstFamily) {
                s.HouJu = TLevelNumber::FromValue(num(3, r) - num(4, r));
                s.QianJu = TLevelNumber::FromValue(num(8, r) - num(9, r));
            } else {
                s.HouJu = TLevelNumber::FromValue((num(4, r) - num(5, r)) / 10);
                s.QianJu = TLevelNumber::FromValue((num(10, r) - num(11, r)) / 10);
            }
            DistanceSums(station, i);
            if (firstFamily) {
                s.HouDu = TLevelNumber::FromValue((num(5, r) - 100 * d + num(6, r)) / 200);
                s.QianDu = TLevelNumber::FromValue((num(10, r) - 100 * d + num(11, r)) / 200);
            } else {
                s.HouDu = redBlack(3, 6, 7, r);
                s.QianDu = redBlack(9, 12, 13, r);
            }
            HeightSums(station, i);
        }
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

bool LuRuWanBi(const TStringGridData& records, bool firstFamily, int count, const QString& D, const QString& K1,
               const QString& K2, TStringGridData& station)
{
    TLevelStationTable t;
    const bool ok = LuRuWanBi(records, firstFamily, count, D, K1, K2, t);
    WriteStationTable(t, station);
    return ok;
}

QString Formatstr(int width, int decimals, double value)
{
    return Formatstr1(std::min(width, 30), FormatFixed(value, decimals));
}

QString Formatstr1(int width, const QString& text)
{
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}
