#pragma once
// Settlement observation objects (kind 1616): one campaign of monitoring
// points with their date, time, elevation and remark, kept as table 1 of
// the object below its chart symbol; line 1 holds the campaign's date
// between "<" and ">", its time between "{" and "}" and the point count
// "D1=". The campaigns of a page, read from left to right, give the
// time-settlement history of a point.
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Headings of the observation table (6 columns) and the analysis table (5).
QStringList ChenJiangHeadings();
QStringList AnalysisHeadings();
// The row label of observation row r: three blanks and the number.
QString ChenJiangRowLabel(int r);

// The campaign of an object: its table, date and time texts and "D1=".
struct TSettlementCampaign
{
    TStringGridData Table; // ChenJiangHeadings, rows 1 .. Count
    QString Date;
    QString Time;
    int Count = 0;
};
TSettlementCampaign LoadSettlementCampaign(const TOLines& object);
// The object of a campaign: the symbol at `corner`, then the cells of table
// 1 made from `templ` (the old object's line 1, or a plain line); line 1
// gets the date, the time and "D1=" = count; empty cells stay empty.
TOLines BuildSettlementObject(const TSettlementCampaign& c, const TLine& templ, const TUserDefPoint& corner);
// A first campaign of one empty point row, observed on `date` at `time`
// ("hh:mm:ss"), its symbol at `corner`: the object a user starts from.
TOLines CreateNewSettlementObject(const TUserDefPoint& corner, const QDate& date, const QString& time);

// The kind-1616 objects in campaign order: by the start of line 1 from left
// to right (starts within 1e-4 count as one place); objects at one place
// keep their given order.
QList<TOLines> GetArranged1616OlinesSet(const QList<TOLines>& objects);
// Every non-empty point name of the objects' tables, once, in order met.
QStringList ExtractCeDianData(const QList<TOLines>& objects);
// The analysis table of one point over the campaigns in order: one row per
// table row whose name equals the point (a point twice in a campaign gives
// two rows), with its date, elevation and remark (so "接管" typed in a
// campaign reaches the series).
TStringGridData ExtractPointSeries(const QList<TOLines>& campaigns, const QString& name);
// The analysis table of a settlement text file: a line a row, fields at
// "," trimmed ("点名,日期,高程,备注", at most five kept, the fifth in a
// sixth column), blank lines skipped. Raises TarvolaError when the file
// cannot be read.
TStringGridData ReadSettlementFile(const QString& path);
TStringGridData SettlementRowsFromLines(const QStringList& lines);

// The series of an analysis table: cumulative settlement S (mm, sinking
// negative) and whole days from the first row, arrays from 1. A "接管" row
// continues the curve: its settlement equals the previous one and later
// rows are measured from its elevation. Raises TarvolaError for an empty
// table, and naming the row for an elevation or a date that cannot be read.
struct TSettlementSeries
{
    QList<double> ChenJiangArray; // element 0 unused
    QList<int> DateArray;         // element 0 unused
    QList<QDate> Dates;           // element 0 unused
    QList<double> Heights;        // element 0 unused
    int Count() const { return int(ChenJiangArray.size()) - 1; }
};
TSettlementSeries BuildSettlementSeries(const TStringGridData& analysis);
// A date text of the tables ("yyyy/MM/dd", also "-" or "." separated);
// invalid when it reads as none.
QDate ParseSettlementDate(const QString& text);
QString SettlementDateText(const QDate& d);
