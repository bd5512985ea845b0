#pragma once
// The calculation table of an adjusted traverse in the surveyors' layout,
// drawn as one page object of cell frames and texts: the connecting and the
// closed traverse with their check block, the open traverse, and the
// non-oriented traverse with its remark block, each under its title, date
// and signature texts.
#include "traverse/PinChaCalc.h"

// Sizes in drawing units: row height h (column widths are multiples of it),
// text height t, left indent of the check lines.
struct TTraverseTableSizes
{
    double h = 1, t = 0.5, indent = 1.5;
};

// The table of the adjustment r of the input in, top-left at origin. Every
// text is a copy of `carrier` (the traverse object's first line, cleared),
// so it takes that line's colour; only the check and remark lines colour
// themselves (red a failed check, blue the others). maxL sizes the point
// column of the connecting table (1.2·maxL·h); coordDecimals rounds its
// coordinates. The lines keep the kinds the builders give them.
TOLines CreateTraverseCalculationTable(const TPinChaInput& in, const TPinChaResult& r, const TLine& carrier,
                                       const TUserDefPoint& origin, const TTraverseTableSizes& sizes, int maxL,
                                       int coordDecimals);

// The title of the table of a traverse kind.
QString TraverseTableTitle(int kind, const QString& gradeName);

// The four check lines under the connecting and the closed table, from the
// figures of the adjustment (jsResult, element 0 unused); a failed check is
// the ">" form.
struct TTraverseCheckLine
{
    QString Text;
    bool Fails = false;
};
QList<TTraverseCheckLine> TraverseCheckLines(const QList<double>& jsResult);
// A sum of angles of a full circle, whose degree text would fold to 0 as the
// text of a direction does.
bool IsFullCircleSum(double radians);
// The degree text of the absolute value of a sum of angles, with minutes and
// seconds in two digits (padded) or as they come: a full circle reads
// 360:00:00, not 0:00:00.
QString AngleSumDmsText(double radians, bool padded);
// The sum of the corrected angles of a closed traverse of n grid rows: the
// full circle of a four-point polygon shows its angle sum n·180 − 540 as a
// plain number ("360"); any other sum its degree text.
QString ClosedAngleSumText(double radians, int n, bool padded);
