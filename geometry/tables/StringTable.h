#pragma once
// A grid of strings drawn as a table object (kind 111): the ruled cell grid
// in red and one centred text object per non-empty cell. Every array is
// counted from 1 (element 0 is present and never read): row heights lay the
// rows upwards when positive and downwards when negative, column widths lay
// the columns from left to right. The texts take the default text height in
// force (the text style of the drawing context). The second line of each
// cell's text carries the cell's row in tag1 and its column in tag2. A row
// shorter than the column count leaves its missing cells empty.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QStringList>

TOLines CreateStringTableOlines(TCanvas& canvas, const TUserDefPoint& basePoint, const QList<double>& rowHeights,
                                const QList<double>& colWidths, const QList<QStringList>& cells);

// The four sides of every cell, column by column and row by row within a
// column, each shared side once (at its first place); default attributes.
TOLines GetCellGridOlines(const TUserDefPoint& basePoint, const QList<double>& colWidths,
                          const QList<double>& rowHeights);

// The centred texts of one row (strings counted from 1), each text's second
// line tagged with its column in tag2.
TOLines CreateStringRowOlines(TCanvas& canvas, const TUserDefPoint& basePoint, const QList<double>& colWidths,
                              double rowHeight, const QStringList& strings);

// The texts of a grid of cells addressed by column and row, both from 1.
class TGridProcess
{
public:
    TGridProcess() = default;

    QList<double> SegDisX; // column widths, from 1
    QList<double> SegDisY; // row heights, from 1
    TUserDefPoint basePt;  // corner of cell (1, 1)
    int RowCount = 0;
    int ColCount = 0;

    void SetCell(int col, int row, const QString& text);
    QString Cell(int col, int row) const;
    double GetCellWidth(int aCol) const { return SegDisX.value(aCol); }
    double GetCellHeight(int aRow) const { return SegDisY.value(aRow); }
    TUserDefPoint GetCellMiddPoint(int aRow, int aCol) const;
    // Rows 1..RowCount, columns 1..ColCount: the centred text of every
    // non-empty cell at its middle point, tag2 = column on its second line.
    TOLines GetStringGridOlines(TCanvas& canvas) const;

private:
    QList<QStringList> strGrid; // [col][row]
};
