#pragma once
// The values a levelling line passes through on its way from the record
// files to the adjusted heights: the electronic records, the station table
// and the level network. Every number is held with the text its table shows
// (a reading of a DAT file as it stands there, a computed value as its
// 15-digit text), so what a form shows, edits and hands on is the number
// computed with. Stations and records are numbered from 1: station i is
// Rows[i - 1].
#include "tables/StringGridData.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TLevelNumber
{
    QString Text;
    double Value = 0;
    bool IsNumber = false; // the text reads as a finite number

    static TLevelNumber FromText(const QString& text);
    // The value's text and the number that text reads as.
    static TLevelNumber FromValue(double value);
};

// One station of the electronic record table (columns of
// ElectronicRecordHeadings).
struct TLevelReadingRow
{
    QString CeZhan, XianLu, HouDian, QianDian;
    TLevelNumber HouJu1, HouJu2, QianJu1, QianJu2;
    TLevelNumber HouDu1, HouDu2, QianDu1, QianDu2;
};

struct TLevelRecords
{
    std::vector<TLevelReadingRow> Rows;
};

// One row of the station table (columns of StationTableHeadings).
struct TLevelStation
{
    QString CeZhan, XianLu, HouDian, QianDian;
    TLevelNumber HouJu, QianJu, JuCha, LeiJiJuCha;
    TLevelNumber HouDu, QianDu, GaoCha, LeiJiGaoCha;
};

struct TLevelStationTable
{
    std::vector<TLevelStation> Rows;
};

// A known point of the COSA text: name and height (m).
struct TLevelKnownPoint
{
    QString Name;
    TLevelNumber Height;
};

// An observation of the COSA text: from, to, height difference (m) and
// length (km).
struct TLevelSection
{
    QString From, To;
    TLevelNumber h, L;
};

struct TLevelNetwork
{
    std::vector<TLevelKnownPoint> Known;
    std::vector<TLevelSection> Observations;
};

// The tables as the forms show them: row 0 the headings (none for the
// network's two tables), one row per station or line from row 1. Reading a
// grid takes every row below the headings.
TStringGridData LevelRecordsGrid(const TLevelRecords& records);
TLevelRecords LevelRecordsOfGrid(const TStringGridData& grid);
TStringGridData LevelStationsGrid(const TLevelStationTable& stations);
TLevelStationTable LevelStationsOfGrid(const TStringGridData& grid);
void LevelNetworkGrids(const TLevelNetwork& network, TStringGridData& known, TStringGridData& observations);
TLevelNetwork LevelNetworkOfGrids(const TStringGridData& known, const TStringGridData& observations);
