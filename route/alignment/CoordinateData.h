#pragma once
// The coordinate table object (kind 7683): survey points along the route
// centre line, each by its coordinates (format 1), by chainage and offset
// (format 2) or by chainage, offset and skew angle (format 3), completed from
// the active centre line, and a small summary table drawn on the page.
//
// Point records carry delimited keys: "P=" name, "X=" northing (drawing y),
// "Y=" easting (drawing x), "K=" chainage text, "L=" offset (positive right),
// "A=" skew angle (radians, format 3), "LenDis=" position, "A1=" azimuth.
#include "table/DrawGridP.h"

#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QDate>
#include <QStringList>

class TCoordinateData
{
public:
    TCoordinateData();

    int DataFormat() const { return FDataFormat; }
    void SetDataFormat(int f) { FDataFormat = f; }
    QDate Date() const { return FDate; }
    void SetDate(const QDate& d) { FDate = d; }
    QString Mark() const { return FMark; }
    void SetMark(const QString& m) { FMark = m; }
    int PtCount() const { return FPtCount; }
    QString StartK() const { return FStartK; }
    QString EndK() const { return FEndK; }
    const TOLines& Data() const { return FData; }
    TMyDrawGrid& ShowGrid() { return FShowGrid; }
    TLine& BaseLine() { return FBaseLine; }

    // Loads an object; an empty one changes nothing.
    void SetData(const TOLines& olines);
    // Reads the points from text lines in the current format and completes
    // them from the project's active centre line (or the given one). A cell
    // that is not empty and not a number (a chainage, an angle), or a line
    // with more fields than the format has, raises TarvolaError naming its
    // row and text; nothing changes then.
    void SetDMXData(const QStringList& lines);
    void SetDMXData(const QStringList& lines, const TOLines& centreLine);
    // The whole object: summary table ("LineType=" 1) and point records ("LineType=" 2, hidden).
    TOLines GetData();
    // Sets the format and writes one text line per point.
    void GetFormatData(int format, QStringList& lines);
    // Renderer of kind 7683: the summary table only.
    static void Show7683Olines(TCanvas& canvas, const TOLines& olines);
    // The header text of a format ("序号,X,Y", ...); empty for another value.
    static QString FormatHeader(int format);

private:
    void ReadLines(const QStringList& lines, const TOLines* centreLine);
    void CalculateData(TOLines& points, const TOLines* centreLine) const;

    TMyDrawGrid FShowGrid;
    TOLines FData;
    int FDataFormat = 1;
    QDate FDate;
    QString FStartK = QStringLiteral("0");
    QString FEndK = QStringLiteral("0");
    QString FMark;
    int FPtCount = 0;
    TLine FBaseLine;
};
