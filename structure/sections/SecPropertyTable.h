#pragma once
// The section property table: one row per section object with its name,
// second moments, area, centroid, height, section moduli and radii of
// gyration in centimetre units, as a drawn table object under the sections
// or as text lines for the result window.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"

#include <QList>
#include <QStringList>

// Header row and one row per section (12 columns). Columns 8 to 12 are
// rounded to 2 decimals, columns 2 to 7 as well when `roundAll`. A section
// whose area, fibre distances or centroid distance is 0 stops with a
// TarvolaError naming it.
QList<QStringList> SecPropertyTableRows(const TOLinesSet& sections, bool roundAll);
// The text form: six lines per section.
QStringList SecPropertyTextLines(const TOLinesSet& sections);
// The table object (kind 111) with its title "截面特性表", placed
// `pixelsDown` screen pixels below the bottom-left corner of the sections,
// with text height h of the page's table texts and the stored default
// height hd for the title.
TOLines CreateSecPropertyTableOlines(TCanvas& canvas, const TOLinesSet& sections, double h, double hd,
                                     double pixelsDown = 40);
