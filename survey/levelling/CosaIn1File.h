#pragma once
// The COSA levelling network text ".in1" and the extraction of sections
// between benchmarks from the station table. One record a line, fields
// separated by ",", no heading: a known point "name,height(m)" or an
// observation "from,to,height difference(m),length(km)". A line is split at
// its first three commas (the fourth field runs to the end of the line);
// lines with no comma or with exactly two are not records. Files are
// GB18030 text ended by CR LF.
#include "levelling/ShuiZhunData.h"
#include "tables/StringGridData.h"

#include <QString>
#include <QStringList>

enum TIn1LineKind
{
    lkNone,
    lkKnownPoint,
    lkObservation
};

// The kind of a line and its fields as they stand (not trimmed).
TIn1LineKind SplitIn1Line(const QString& line, QStringList& fields);

// The known points (name, height) and the observations (from, to, height
// difference, length), trimmed, in the order of the lines; row 0 of the
// tables left empty.
TLevelNetwork ReadLevelNetwork(const QStringList& lines);
void RichEditToStringGrid(const QStringList& lines, TStringGridData& known, TStringGridData& observations);
// The line "name,height" of a known point.
QString KnownPointLine(const TLevelKnownPoint& point);
// The five columns of a forward or backward run: the heading row and one row
// per observation line, its running number from 1 and the four fields as
// they stand.
TStringGridData OpenToStringGrid(const QStringList& lines, const QStringList& headings);

// Raises TarvolaError when the file cannot be read.
QStringList ReadIn1File(const QString& path);
// Replaces the file in one step; raises TarvolaError when it cannot be
// written (an old file then stays as it was).
void WriteIn1File(const QString& path, const QStringList& lines);

// How the section ends (benchmarks) are recognised.
enum TShiBieMoShi
{
    smAutoLetter, // "自动识别", "首位为字母": the first character a Latin letter
    smAutoAll,    // "自动识别", "全部提取": every point
    smPointFile,  // "点号文件": a name of the point-number list, exactly
    smRules       // "人工识别": the first matching rule "count,text"
};

struct TIn1Recognition
{
    TShiBieMoShi mode = smRules;
    QStringList pointFile; // point-number list
    QStringList rules;     // "3,DBM": the first 3 characters; "0,JM4": the whole name
};

// Whether a point name ends a section. Raises TarvolaError naming a rule
// whose count is not a whole number from 0 on.
bool PointQualifies(const TIn1Recognition& how, const QString& name);

struct TIn1Extraction
{
    QStringList lines;  // observation lines in running order
    QStringList points; // the recognised points, each once, in order met
};

// Sums the stations between two recognised points into sections: the
// height difference is the sum of the stations' height differences from the
// station that opened the section to the one that closed it, the length the
// sum of their back and fore distances in kilometres. A section that never
// closes writes nothing. Raises TarvolaError naming the station whose cell
// is not a number (nothing is extracted then).
TIn1Extraction ExtractIn1Sections(const TLevelStationTable& station, const TIn1Recognition& how);
TIn1Extraction ExtractIn1Sections(const TStringGridData& station, const TIn1Recognition& how);

// The points listed for identification: the back point of every station
// row in order, then the fore point of the last row.
QStringList StationPointList(const TLevelStationTable& station);
QStringList StationPointList(const TStringGridData& station);
