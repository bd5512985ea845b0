#pragma once
// Plan types of railway piers on curves (kind 1218 "铁路桥墩"): the pile cap,
// the pier body (round-ended or rectangular), the pile group (uniform or
// quincunx) and the numbered feature points that the stake-out lists.
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"

#include <QStringList>

// The dimension table of a pier type, in the order of its nine rows.
struct TTieLuPierDims
{
    double W = 14, H = 9.1;    // pile cap across and along the line
    double W1 = 5.8, H1 = 3.7; // pier body across and along the line
    double a = 4, b = 3.3;     // pile spacings across and along the line
    double r = 0.75;           // pile radius
    int rows = 3, cols = 3;    // pile rows, piles in a row
};

// Row labels and defaults of the dimension table.
const QStringList& TieLuPierDimLabels();
const QStringList& TieLuPierDimDefaults();

// The nine cell texts as dimensions. A cell that is not a number, or a pile
// count that is not a whole number, raises TarvolaError naming the row.
TTieLuPierDims ReadTieLuPierDims(const QStringList& cells);

// Pier body outline W by H with its lower-left corner at base: layouts 2 and
// 3 a rectangle, 0 and 1 two straight edges and two half circles outside it.
TOLines GetQiaoDunOlines(const TUserDefPoint& base, double W, double H, int layout);
// Pile circles for a cap W by H at base, centred in it (tag1 row, tag2 number).
TOLines GetZhuangJiOlines(const TUserDefPoint& base, double W, double H, const TTieLuPierDims& d, int layout);
// The whole plan at the lower-left corner of copyOlines (circles left out),
// turned by −π/2 as the type is stored.
TOLines CreateTieLuQiaoDun(const TOLines& copyOlines, const TTieLuPierDims& d, int layout, int displayMode);

// Lines of o other than full circles.
TOLines OlinesWithoutCircles(const TOLines& o);
// Extent of o without its full circles (of o itself when it has only circles).
TUserDefRect ExtentWithoutCircles(const TOLines& o);
