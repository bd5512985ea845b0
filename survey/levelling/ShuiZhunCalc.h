#pragma once
// Levelling records of the levelling form: the electronic record table
// filled from Leica GSI-8 and DiNi DAT files, the manual record files of the
// two record families (".dat1", ".dat2"), the station table built from
// either, and the fixed-width text helpers of the form's reports. Grids are
// addressed Cells(col, row) with row 0 the headings; every cell is text.
// Files are GB18030 text; a reader that meets bad input raises TarvolaError
// and leaves the table it was given as it was.
#include "levelling/ShuiZhunData.h"
#include "tables/StringGridData.h"

#include <QString>
#include <QStringList>

// Headings of the tables of the levelling form.
QStringList ElectronicRecordHeadings(); // 12 columns, "测站号" … "前视读数2"
QStringList StationTableHeadings();     // 12 columns, "测站号" … "累积高差"
QStringList YiErDengHeadings();         // first/second order record, 12 columns
QStringList SanSiDengHeadings();        // third/fourth order record, 14 columns
QStringList WangFanHeadings();          // forward/backward run, 5 columns

// Columns of the electronic record table.
enum TElectronicColumn
{
    ecCeZhan = 0,
    ecXianLu,
    ecHouDian,
    ecQianDian,
    ecHouJu1,
    ecHouJu2,
    ecQianJu1,
    ecQianJu2,
    ecHouDu1,
    ecHouDu2,
    ecQianDu1,
    ecQianDu2,
    ecCount
};

// Counters of the electronic import: the next reading (from 1, four to a
// station), the row of the next reading, and the levelling lines met.
struct TLevelImportCounters
{
    int Tcount1 = 1;
    int Tcount2 = 1;
    int nCount = 0;
};

// A table of `cols` columns holding only the heading row.
TStringGridData NewHeadedGrid(const QStringList& headings);

// The lines of a record file; the lower-case extension of the name picks
// the reader (".gsi", ".dat"), and messages name the file.
struct TLevelRecordFile
{
    QString Name;
    QStringList Lines;
};

// Reads one record file into the electronic record table; the lower-case
// extension picks the reader (".gsi", ".dat"), any other reads nothing and
// returns false. GSI: the measurement lines with a sight-distance word
// "32...u+" (unit digit u: 0 mm, 6 0.1 mm, 8 0.01 mm) carry the point word
// before it and the staff reading word after it (its own unit digit);
// the words 331, 332, 336 and 335 fill the first back, first fore, second
// fore and second back columns; a line holding "?......" starts a line.
// DAT: "Rb"/"Rf" lines with "KD", "HD" and the reading before the first
// "m" after the tag; "#####" lines are skipped, "Start-Line" starts a line.
// Raises TarvolaError naming the file's line or the station when the file
// cannot be read, a value is not a number, a unit is not one of the three,
// a station gets a reading it already has (a reading missing before) or
// the file ends within a station; the table and counters then stay as
// they were.
bool DaoRu(TLevelImportCounters& counters, const QString& path, TLevelRecords& records);
bool DaoRuFile(TLevelImportCounters& counters, const TLevelRecordFile& file, TLevelRecords& records);
bool DaoRu(TLevelImportCounters& counters, const QString& path, TStringGridData& table);
bool IsLevelRecordFile(const QString& name);
// The import command on the chosen files in order: "清空导入" (clear)
// starts from an empty table and fresh counters, "追加导入" continues the
// given ones. All files or none: on an error the table and the counters stay
// as they were. Returns the number of files of a known kind.
int ImportLevelFiles(const QStringList& paths, bool clear, TLevelImportCounters& counters, TLevelRecords& records);
int ImportLevelFiles(const QList<TLevelRecordFile>& files, bool clear, TLevelImportCounters& counters,
                     TLevelRecords& records);
int ImportLevelFiles(const QStringList& paths, bool clear, TLevelImportCounters& counters, TStringGridData& table);
// What the import says of files none of which is a record file, and of
// record files that hold no station (`names` as they are to be shown).
QString NotLevelRecordFilesMessage(const QStringList& names);
QString NoLevelStationsMessage(const QStringList& names);
// The two readers on the lines of a file (`file` names it in messages).
void DaoRuGsiLines(TLevelImportCounters& counters, const QStringList& lines, TLevelRecords& records,
                   const QString& file = {});
void DaoRuDatLines(TLevelImportCounters& counters, const QStringList& lines, TLevelRecords& records,
                   const QString& file = {});
void DaoRuGsiLines(TLevelImportCounters& counters, const QStringList& lines, TStringGridData& table,
                   const QString& file = {});
void DaoRuDatLines(TLevelImportCounters& counters, const QStringList& lines, TStringGridData& table,
                   const QString& file = {});

// Manual record files: one line per station, the cells of one grid row
// separated by ",". Reading raises TarvolaError when the file cannot be
// read; writing replaces the file in one step or raises (the old file then
// stays). A field holding "," cannot be written and raises.
QList<QStringList> ReadLuRuFile(const QString& path);
void WriteLuRuFile(const QString& path, const QList<QStringList>& rows);

// The station table from the electronic record table (CBCL) or from the
// manual records of a family (LuRuWanBi: `count` stations; the first family
// with the base-auxiliary difference D in metres, readings in cm; the second
// with the red-face constants K1 (staff "5") and K2 (staff "6") in mm,
// readings in mm). On a cell that is not a number the build stops there and
// false comes back; the rows written before stay (and the values of that
// station worked out before the bad cell).
bool CBCL(const TLevelRecords& records, TLevelStationTable& station);
bool CBCL(const TStringGridData& records, TStringGridData& station);
bool LuRuWanBi(const TStringGridData& records, bool firstFamily, int count, const QString& D, const QString& K1,
               const QString& K2, TLevelStationTable& station);
bool LuRuWanBi(const TStringGridData& records, bool firstFamily, int count, const QString& D, const QString& K1,
               const QString& K2, TStringGridData& station);

// The value with `decimals` decimals, padded on the left with blanks to the
// width (at most 30); a longer text comes back unpadded.
QString Formatstr(int width, int decimals, double value);
// The text padded on the left with blanks to the width.
QString Formatstr1(int width, const QString& text);
