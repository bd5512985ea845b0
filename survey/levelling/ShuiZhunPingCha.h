#pragma once
// Least-squares adjustment of a level network with the known heights held
// fixed (by a weight of 1e20 on their normal equations), and its text
// report. The input is the COSA text split into known points (name,
// height in m) and observations (from, to, height difference in m, length
// in km), row 0 of both tables left empty. Weights are 1 / L. A forward and
// a backward observation of one section are merged into their weighted mean
// (the length of the first kept); observations in the same direction stay.
#include "levelling/CosaIn1File.h"
#include "levelling/ShuiZhunCalc.h"
#include "levelling/ShuiZhunData.h"
#include "tables/StringGridData.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TLevelObservation
{
    int From = 0; // point indices from 1
    int To = 0;
    double h = 0;  // height difference (m)
    double L = 0;  // length (km)
    double p = 0;  // weight 1 / L
    double v = 0;  // residual (m)
    double mh = 0; // mean error of the adjusted height difference (m)
};

struct TLevelAdjustment
{
    QStringList Pname;                  // point i is Pname[i - 1]: the known points first
    int k = 0;                          // known points
    int t = 0;                          // all points
    std::vector<double> Known;          // known heights, index from 1
    std::vector<double> H0;             // approximate heights, index from 1
    std::vector<double> H;              // adjusted heights
    std::vector<double> mH;             // their mean errors (m)
    std::vector<TLevelObservation> Obs; // the n observations after merging
    double pvv = 0;
    double m0 = 0;     // mean error of unit weight (m)
    double TotalL = 0; // km
    int n() const { return int(Obs.size()); }
};

// Adjusts the network. Raises TarvolaError with "数据有误，请检查！" for a field
// that is not a number, and with a message naming the cause for a network
// without a known point, a point not tied to a known height, a length not
// above 0, or no redundant observation (n + k − t = 0).
TLevelAdjustment AdjustLevelNetwork(const TLevelNetwork& network);
TLevelAdjustment AdjustLevelNetwork(const TStringGridData& known, const TStringGridData& observations);

// The report lines ("水准网平差成果"), each led by six blanks.
QStringList LevelAdjustmentReport(const TLevelAdjustment& a);

// Inverts in place the symmetric positive definite matrix of order n held in
// a (row-major, (n + 1) × (n + 1), indices from 1; only its upper triangle is
// read) by the square-root-free Cholesky reduction without pivoting.
void ReduceSolvingInverseMatrix(std::vector<double>& a, int n);

// The adjustment of a COSA text: the network it holds, its adjustment and
// the report. Raises TarvolaError as AdjustLevelNetwork.
struct TLevelHeights
{
    TLevelNetwork Network;
    TLevelAdjustment Adjustment;
    QStringList Report;
};
TLevelHeights AdjustLevelText(const QStringList& cosaLines);

// The COSA text of extracted sections with the known points entered one
// after the other, each put on top of the text.
QStringList CosaTextWithKnownPoints(const TIn1Extraction& sections, const QList<TLevelKnownPoint>& known);

// A levelling line from its record files to the adjusted heights, the way
// the levelling form takes it: the files imported afresh in order, the
// station table, the sections between the points `how` recognises, the known
// points entered on top of their text, and its adjustment. Raises
// TarvolaError with the form's messages: bad records, files of no known
// kind or without a station, a station table with a bad cell ("数据有误！"),
// a bad rule, and a network that cannot be adjusted.
struct TLevelRun
{
    TLevelImportCounters Counters;
    TLevelRecords Records;
    TLevelStationTable Stations;
    TIn1Extraction Sections;
    QStringList CosaLines;
    TLevelHeights Heights;
};
TLevelRun LevelFilesToHeights(const QList<TLevelRecordFile>& files, const TIn1Recognition& how,
                              const QList<TLevelKnownPoint>& known);
