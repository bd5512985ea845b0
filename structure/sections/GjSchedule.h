#pragma once
// The bar schedule: a drawn table of the bars selected on the current page,
// one row per bar (name, diameter, single length, count, total length,
// weight), and below it a summary of the weight per diameter and in total.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QList>
#include <QStringList>

// Cell texts of the schedule of the bars (ordered as given): one row per
// bar, columns 1..6 (element 0 of each row empty), and the summary text.
struct TGjScheduleCells
{
    QList<QStringList> rows;
    QString summary;
};
TGjScheduleCells GetGjScheduleCells(const TOLinesSet& bars);

// The main table (header and bar rows, 1.6 s high, downwards from topLeft)
// and the summary table directly below it (one row 3 s high); s is the
// current text height. The result holds the two table objects.
TOLinesSet CreateGjScheduleOlines(TCanvas& canvas, const TUserDefPoint& topLeft, const TOLinesSet& bars, double s);

// The schedule of the bars selected on the current page (kind 1901,
// "gjType=" 1, line 1 selected), ordered by their numbers and added to the
// page at topLeft. False with the page unchanged when nothing is selected,
// and with a warning when no bar is selected or two bars share a name.
bool PlaceGjScheduleOfSelectedBars(TCanvas& canvas, const TUserDefPoint& topLeft);
